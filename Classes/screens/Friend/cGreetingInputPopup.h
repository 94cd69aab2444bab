#pragma once
// The popup in which the player types the greeting of his profile (instant popup 228). The text
// passes the bad-word filter, is cut to the greeting limit in characters, kept in the player's
// record and sent to the server; the detail popup that opened it then shows it.
#include <string>

#include "ui/CCZqPopupEx.h"
#include "ui/CTextField.h"

class cFriendDetail;

class cGreetingInputPopup : public CCZqPopupEx, public CustomIMEDelegate {
public:
    // Characters a greeting may hold: the program-wide input limit (the text field keeps twice
    // the value).
    static constexpr int kGreetingLimit = CTextFieldTTFExt::kCharLimit;
    static constexpr size_t kGreetingBytes = 513;
    static constexpr float kKeyboardDelay = 0.5f;

    static cGreetingInputPopup* node();
    bool init() override;
    void onEnterTransitionDidFinish() override;
    // The keyboard's slide and callbacks on the field and its parent end with the popup.
    void onExit() override;

    virtual bool getIsChange() const { return m_isChange; }
    virtual void setIsChange(bool v) { m_isChange = v; }
    virtual std::string getGreeting() const { return m_greeting; }
    virtual void setGreeting(std::string v) { m_greeting = std::move(v); }
    virtual int getUserNum() const { return m_userNum; }
    virtual void setUserNum(int v) { m_userNum = v; }
    virtual CTextField* getTextField() const { return m_textField; }
    virtual void setTextField(CTextField* v) { m_textField = v; }

    void InitGreetingInput(bool isChange, int userNum, cFriendDetail* detail);
    void onScheduleKeyboardOpen(float dt);
    void OnRetry(engine::Node* node, void* name);
    void OnCommand(engine::Node* node, void* name);
    void TextFieldAttachWithIME(engine::TextFieldTTF*) override {}
    void TextFieldDetachWithIME(engine::TextFieldTTF*) override {}

    // text cut after limit characters (UTF-8), never inside a character.
    static std::string CutCharacters(const std::string& text, int limit);
    // text cut to at most maxBytes bytes, before the character that would not fit.
    static std::string CutBytes(const std::string& text, size_t maxBytes);

protected:
    cGreetingInputPopup() = default;

private:
    bool m_isChange = false;
    std::string m_greeting;
    int m_userNum = -1;
    CTextField* m_textField = nullptr;     // a child of the content
    CTextFieldTTFExt* m_entry = nullptr;  // a child of the content
    cFriendDetail* m_detail = nullptr;    // not owned
    bool m_building = false;
};
