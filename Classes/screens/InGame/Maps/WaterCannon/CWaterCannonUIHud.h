#pragma once
// The HUD of a player on the water cannon map. This device's own HUD shows the map's guide
// button ("btn_WaterFactory") while the saved guide count is at most 3, outside scripted
// tutorials; a tap opens the map information page through the base HUD's commands.
#include "screens/InGame/CUIHud.h"

class CWaterCannonUIHud : public CUIHud {
public:
    static constexpr int kGuideShows = 3;

    static CWaterCannonUIHud* node();
    static CUIHud* creatUIHud() { return node(); }
    ~CWaterCannonUIHud() override;
    void doHud(const _ITEM_INFO* card, int serverPNum, int position, bool noPopup) override;

protected:
    CWaterCannonUIHud() = default;
};
