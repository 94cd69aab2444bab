#pragma once
// The "<input>" control of the extended screens: the program's text field drawn by a styled
// label from the text table, with a done callback when the keyboard goes down, a callback on
// every text change, and finer rules for where the screen slides while the keyboard is up.
#include <string>

#include "CCZqTextFieldTTF.h"

class CCZqFontEx;

enum eTextFieldMoveAlign {
    eTextFieldMoveAlign_Default = 0,
    eTextFieldMoveAlign_Top = 1,
    eTextFieldMoveAlign_Center = 2,
    eTextFieldMoveAlign_Bottom = 3,
    eTextFieldMoveAlign_InputTop = 4,
    eTextFieldMoveAlign_InputCenter = 5,
    eTextFieldMoveAlign_InputBottom = 6,
};

class CCZqTextFieldEx : public CCZqTextFieldTTF, public CCZqCustomIMEDelegate {
public:
    // The description is a text-table key (";slink" makes a link-style label) or a
    // scroll-text option script naming its font key.
    static CCZqTextFieldEx* create(const char* description, const engine::Size& size, const engine::Vec2& position);
    bool initWithCCZqFontEx(const char* description, const engine::Size& size, const engine::Vec2& position);

    template <class T, class U>
    void setCallback(T* target, void (U::*fn)(const std::string&)) {
        m_doneCallback = engine::Callback<const std::string&>(target, fn);
    }
    template <class T, class U>
    void setSetStringCallback(T* target, void (U::*fn)(const std::string&)) {
        m_setStringCallback = engine::Callback<const std::string&>(target, fn);
    }
    void setMovePositionTopFix(bool on) { m_movePositionTopFix = on; }
    bool getMovePositionTopFix() const { return m_movePositionTopFix; }
    void setMovePositionBottomFix(bool on) { m_movePositionBottomFix = on; }
    bool getMovePositionBottomFix() const { return m_movePositionBottomFix; }
    void setMovePositionAlign(int align) { m_movePositionAlign = align; }
    int getMovePositionAlign() const { return m_movePositionAlign; }
    static void setDefAddExtraEditUI(bool on) { m_bDefAddExtraEditUI = on; }
    static bool getDefAddExtraEditUI() { return m_bDefAddExtraEditUI; }

    bool getUseWordBreak() const;
    void setUseWordBreak(bool on);
    CCZqFontEx* getLabel() const;

    void setString(const std::string& text) override;
    void customKeyboardWillShow() override;
    void customKeyboardWillHide() override;
    void showMovePosition() override;
    bool onTextFieldDeleteBackward(engine::TextFieldTTF* sender, const char* deleted, std::size_t length) override;
    void onEnter() override;

private:
    CCZqTextFieldEx() = default;

    engine::Callback<const std::string&> m_doneCallback;
    engine::Callback<const std::string&> m_setStringCallback;
    bool m_movePositionTopFix = false;
    bool m_movePositionBottomFix = false;
    int32_t m_movePositionAlign = eTextFieldMoveAlign_Default;
    static bool m_bDefAddExtraEditUI;
};
