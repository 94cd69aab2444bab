#pragma once
// The language choice: a check mark on the chosen flag, and OK on another language asks to
// restart the client in it. Codes come from button names, so only plain locale codes (letters
// and "_", at most 8) are taken.
#include <string>

#include "ui/CCZqPopupEx.h"

class CCZqSprite;

class cLangSelectPopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 184;
    static constexpr int kRestartBoxTag = 185;
    static constexpr const char* kButtonPrefix = "<btn>lang_flag_";

    static cLangSelectPopup* ShowLangSelectPopup();
    static cLangSelectPopup* node();
    static bool isPlainLocaleCode(const std::string& code);

    bool initLangSelect();
    void InitLangSelect();
    // Stores a non-empty code and moves the check mark onto its flag; whether a code is stored.
    bool setLanguageSelect(const std::string& code);
    void OnCommand(engine::Node* node, void* command);
    void OnCommandRestart(engine::Node* node, void* command);

private:
    cLangSelectPopup() = default;
    std::string m_code;
    CCZqSprite* m_check = nullptr;
};
