#pragma once
// The HUD of a player on the planet map. This device's own HUD shows the map's guide button
// ("btn_planet") while the saved guide count of the planet map is at most 3, outside scripted
// tutorials; a tap opens the map information page through the base HUD's commands.
#include "screens/InGame/CUIHud.h"

class CPlanetUIHud : public CUIHud {
public:
    static constexpr int kMapKind = 15;
    static constexpr int kGuideShows = 3;

    static CPlanetUIHud* node();
    static CUIHud* creatUIHud() { return node(); }
    ~CPlanetUIHud() override;
    void doHud(const _ITEM_INFO* card, int serverPNum, int position, bool noPopup) override;

protected:
    CPlanetUIHud() = default;
};
