#pragma once
// The notice that asks for the camp a temporary camp attacks; the choice is a tap on a square in state 17.
#include "screens/InGame/Popup/CUIPopUp.h"

class CDominianTempBaseAttackChoosePopUp : public CUIPopUp {
public:
    static constexpr int kKind = 20;
    static CDominianTempBaseAttackChoosePopUp* node();
    ~CDominianTempBaseAttackChoosePopUp() override;
    // False when its scene cannot be built.
    bool initDominianTempBaseAttackChoosePopUp();

protected:
    CDominianTempBaseAttackChoosePopUp() = default;
};
