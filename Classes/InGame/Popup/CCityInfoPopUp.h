#pragma once
// The information of a tapped square. Opened by the board with its arguments, which it keeps for its
// answer; its layout and buttons come with its own screen.
#include "InGame/Popup/CUIPopUp.h"

class CCityInfoPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 45;

    static CCityInfoPopUp* node();
    virtual bool initCityInfoPopUp(int square);
    int getSquare() const { return m_square; }

protected:
    CCityInfoPopUp() = default;
    int m_square = 0;
};
