#pragma once
// The notice that asks for the camp to attack; the choice is a tap on a square in state 15.
#include "screens/InGame/Popup/CUIPopUp.h"

class CDominianBaseAttackChoosePopUp : public CUIPopUp {
public:
    static constexpr int kKind = 17;
    static CDominianBaseAttackChoosePopUp* node();
    ~CDominianBaseAttackChoosePopUp() override;
    // False when its scene cannot be built.
    bool initDominianBaseAttackChoosePopUp();

protected:
    CDominianBaseAttackChoosePopUp() = default;
};
