#pragma once
// The choice of a city taken over from afar. Opened by the board with its arguments, which it keeps for its
// answer; its layout and buttons come with its own screen.
#include "InGame/Popup/CUIPopUp.h"

class CRemoteTakeOverSelectPopup : public CUIPopUp {
public:
    static constexpr int kKind = 54;

    static CRemoteTakeOverSelectPopup* node();
    bool initRemoteTakeOverSelectPopup(int value);
    int getValue() const { return m_value; }

protected:
    CRemoteTakeOverSelectPopup() = default;
    int m_value = 0;
};
