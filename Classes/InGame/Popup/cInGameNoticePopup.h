#pragma once
// The notice of a rule that changed during the match. Opened by the board with its arguments, which it keeps
// for its answer; its layout and buttons come with its own screen.
#include <string>

#include "InGame/Popup/CUIPopUp.h"

class cInGameNoticePopup : public CUIPopUp {
public:
    static constexpr int kKind = 34;

    static cInGameNoticePopup* node();
    bool initNoticePopUp(const char* text);
    const std::string& getText() const { return m_text; }

protected:
    cInGameNoticePopup() = default;
    std::string m_text;
};
