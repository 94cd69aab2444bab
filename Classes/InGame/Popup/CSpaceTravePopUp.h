#pragma once
// The notice asking which square the world tour flies to. Opened by the board with its arguments, which it
// keeps for its answer; its layout and buttons come with its own screen.
#include "InGame/Popup/CUIPopUp.h"

class CSpaceTravePopUp : public CUIPopUp {
public:
    static constexpr int kKind = 11;

    static CSpaceTravePopUp* node();
    bool initSpaceTravePopUp(int travelKind);
    int getTravelKind() const { return m_travelKind; }

protected:
    CSpaceTravePopUp() = default;
    int m_travelKind = 0;
};
