#pragma once
// The notice of a forced move of another piece: the player taps the target square; cancel gives up.
#include "CUIPopUp.h"

class CShadowWantForceMoveSelectPopup : public CUIPopUp {
public:
    static constexpr int kKind = 52;

    static CShadowWantForceMoveSelectPopup* node();
    bool initShadowWantForceMoveSelectPopup();
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

protected:
    CShadowWantForceMoveSelectPopup() = default;
};
