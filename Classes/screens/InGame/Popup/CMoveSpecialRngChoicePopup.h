#pragma once
// The notice of a special-square move on the board (it keeps no kind number; hung under tag 50).
#include "CUIPopUp.h"

class CMoveSpecialRngChoicePopup : public CUIPopUp {
public:

    static CMoveSpecialRngChoicePopup* node();
    bool initMoveSpecialRngChoicePopup();
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);
    static constexpr int kTag = 50;

protected:
    CMoveSpecialRngChoicePopup() = default;
};
