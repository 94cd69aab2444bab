#pragma once
// The choice of the square along the line the piece moves to. Opened by the board with its arguments, which
// it keeps for its answer; its layout and buttons come with its own screen.
#include "InGame/Popup/CUIPopUp.h"

class CSelectWantMovePopUp : public CUIPopUp {
public:
    static constexpr int kKind = 10;

    static CSelectWantMovePopUp* node();
    bool initSelectWantMovePopUp(bool flag);
    bool getFlag() const { return m_flag; }

protected:
    CSelectWantMovePopUp() = default;
    bool m_flag = false;
};
