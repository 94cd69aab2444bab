#pragma once
// The one-line notice of a chance card's effect. Opened by the board with its arguments, which it keeps for
// its answer; its layout and buttons come with its own screen.
#include <string>

#include "InGame/Popup/CUIPopUp.h"

class CChanceNoticePopUp : public CUIPopUp {
public:
    static constexpr int kKind = 28;

    static CChanceNoticePopUp* node();
    bool initChanceNoticePopUp(const char* text);
    const std::string& getText() const { return m_text; }

protected:
    CChanceNoticePopUp() = default;
    std::string m_text;
};
