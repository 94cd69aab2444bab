#pragma once
// The recording choice of the lobby and the match HUD (instant popup 806): record the screen or
// broadcast it, each button enabled only where the device can.
#include "ui/CCZqPopupEx.h"

class cRecordPopup : public CCZqPopupEx {
public:
    static constexpr int kInstantTag = 806;
    static cRecordPopup* node();
    // Shows a new one on the current scene.
    static cRecordPopup* open();
    void OnCommand(engine::Node* sender, void* command);

private:
    cRecordPopup() = default;
    bool build();
};
