#pragma once
// The HUD of a player on the slime map. This device's own HUD shows the map's item button
// ("btn_FlySlime" in the place of "<btn>blackhole").
#include "screens/InGame/CUIHud.h"

class CSlimeUIHud : public CUIHud {
public:
    static CSlimeUIHud* node();
    static CUIHud* creatUIHud() { return node(); }
    ~CSlimeUIHud() override;
    void doHud(const _ITEM_INFO* card, int serverPNum, int position, bool noPopup) override;

protected:
    CSlimeUIHud() = default;
};
