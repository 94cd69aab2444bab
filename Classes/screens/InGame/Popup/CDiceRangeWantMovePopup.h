#pragma once
// The notice of a move within the reach of a dice roll; cancel gives it up.
#include "CUIPopUp.h"

class CDiceRangeWantMovePopup : public CUIPopUp {
public:
    static constexpr int kKind = 57;

    static CDiceRangeWantMovePopup* node();
    bool initDiceRangeWantMovePopup();
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

protected:
    CDiceRangeWantMovePopup() = default;
};
