#pragma once
// The notice asking which tower the piece moves to. Opened by the board with its arguments, which it keeps
// for its answer; its layout and buttons come with its own screen.
#include "InGame/Popup/CUIPopUp.h"

class CAdventureTowerPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 15;

    static CAdventureTowerPopUp* node();
    bool initAdventureTowerPopUp();

protected:
    CAdventureTowerPopUp() = default;
};
