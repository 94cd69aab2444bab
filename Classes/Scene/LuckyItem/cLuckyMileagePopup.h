#pragma once
// The lucky-mileage shop (instant popup 459), opened from the lucky-item scene's mileage panel
// or from the draw popup: its layout and its close button.
#include "RenderBridge/CCZqPopupEx.h"

class cLuckyMileagePopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 459;

    static cLuckyMileagePopup* node();
    // "mileage_popup_gacha" from the draw popup, else "mileage_popup"; false without it.
    bool initLuckyMileagePopup(bool gacha);
    void OnCommand(engine::Node* sender, void* command);

protected:
    cLuckyMileagePopup() = default;
};
