#pragma once
// The notice of a trip to one of the player's own lands; cancel gives it up.
#include "CUIPopUp.h"

class CTravelMyLandMoveChoicePopup : public CUIPopUp {
public:
    static constexpr int kKind = 56;

    static CTravelMyLandMoveChoicePopup* node();
    bool initTravelMyLandMoveChoicePopup();
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

protected:
    CTravelMyLandMoveChoicePopup() = default;
};
