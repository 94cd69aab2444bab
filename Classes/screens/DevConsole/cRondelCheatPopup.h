#pragma once
// The developer console's cheat popup: a text field for a command and six quick commands;
// "send" hands the command to the match scene's cheat request.
#include <string>

#include "ui/CCZqPopupEx.h"
#include "ui/CTextField.h"

namespace engine {
class Ref;
}

class cRondelCheatPopup : public CCZqPopupEx, public CustomIMEDelegate {
public:
    static constexpr int kQuickCount = 6;
    static constexpr int kFieldTag = 1;
    static constexpr int kInputLimit = 128;
    static constexpr const char* kQuickCommands[kQuickCount] = {"/move ",         "/next",     "/bankrupt",
                                                               "/sendmailitem ", "/allmaxlv", "/maxskill"};

    static cRondelCheatPopup* node();
    bool init() override;
    void InitGreetingInput();
    void drawSubMenu();
    void InputCheat(engine::Ref* sender);
    void OnCommand(engine::Node* sender, void* command);
    // The popup asks nothing of the typed text itself.
    void OnInput(const std::string& text) { (void)text; }

    void TextFieldAttachWithIME(engine::TextFieldTTF* field) override { (void)field; }
    void TextFieldDetachWithIME(engine::TextFieldTTF* field) override { (void)field; }

protected:
    cRondelCheatPopup() = default;

private:
    int m_lastQuick = -1;
    bool m_building = false;
    CTextFieldTTFExt* m_field = nullptr;  // a child of the field layer
};
