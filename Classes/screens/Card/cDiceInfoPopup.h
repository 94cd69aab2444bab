#pragma once
// The equip tab's shortcut to the dice scene: its button leaves for the dice scene with the way
// back leading to the equip tab.
#include "ui/CCZqResizablePopupEx.h"

class cDiceInfoPopup : public CCZqResizablePopupEx {
public:
    static constexpr int kInstantTag = 395;
    static cDiceInfoPopup* node();
    // Builds the layout; false without it.
    bool initPopup();
    void OnCommand(engine::Node* node, void* command);

private:
    cDiceInfoPopup() = default;
};
