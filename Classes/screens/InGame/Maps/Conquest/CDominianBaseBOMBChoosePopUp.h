#pragma once
// The notice that asks for the camp to bomb; the choice is a tap on a square in state 16.
#include "screens/InGame/Popup/CUIPopUp.h"

class CDominianBaseBOMBChoosePopUp : public CUIPopUp {
public:
    static constexpr int kKind = 19;
    static CDominianBaseBOMBChoosePopUp* node();
    ~CDominianBaseBOMBChoosePopUp() override;
    // False when its scene cannot be built.
    bool initDominianBaseBOMBChoosePopUp();

protected:
    CDominianBaseBOMBChoosePopUp() = default;
};
