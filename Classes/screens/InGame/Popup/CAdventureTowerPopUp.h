#pragma once
// The notice of an adventure tower move on the board; the give-up button answers on the adventure map.
#include "CUIPopUp.h"

class CAdventureTowerPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 15;

    static CAdventureTowerPopUp* node();
    bool initAdventureTowerPopUp();
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

protected:
    CAdventureTowerPopUp() = default;
};
