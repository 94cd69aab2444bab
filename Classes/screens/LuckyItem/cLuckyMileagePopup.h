#pragma once
// The lucky-mileage shop (instant popup 459), opened from the lucky-item scene's mileage panel or
// from the draw popup: the mileage shop items with their icons and names; a tap asks to spend
// the points (box 379) when the player has them, and its yes sends the purchase.
#include <vector>

#include "ui/CCZqPopupEx.h"

class cLuckyMileagePopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 459;
    static constexpr int kConfirmTag = 379;

    static cLuckyMileagePopup* node();
    // "mileage_popup_gacha" from the draw popup, else "mileage_popup"; false without it.
    bool initLuckyMileagePopup(bool gacha);
    void OnCommand(engine::Node* sender, void* command);

protected:
    cLuckyMileagePopup() = default;

private:
    std::vector<int> m_items;
    int m_pending = 0;
};
