#pragma once
// The notice of a black hole's square on the board; the give-up button sends no square.
#include "CUIPopUp.h"

class CBlackHolePopUp : public CUIPopUp {
public:
    static constexpr int kKind = 12;

    static CBlackHolePopUp* node();
    bool initBlackHolePopUp();
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

protected:
    CBlackHolePopUp() = default;
};
