#pragma once
// A one-line notice. Opened by the board with its arguments, which it keeps for its
// answer; its layout and buttons come with its own screen.
#include <string>

#include "InGame/Popup/CUIPopUp.h"

class CNoticePopUp : public CUIPopUp {
public:
    static constexpr int kKind = 30;

    static CNoticePopUp* node();
    bool initNoticePopUp(const char* text);
    const std::string& getText() const { return m_text; }

protected:
    CNoticePopUp() = default;
    std::string m_text;
};
