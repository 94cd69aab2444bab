#pragma once
// The HUD of a player on the frozen map. This device's own HUD shows the map's guide button
// ("btn_frozen") in its first four set-ups, outside scripted tutorials; a tap opens the map
// information page through the base HUD's commands.
#include "screens/InGame/CUIHud.h"

class CFrozenUIHud : public CUIHud {
public:
    static constexpr int kGuideShows = 3;  // shown while the saved count is at most this

    static CFrozenUIHud* node();
    static CUIHud* creatUIHud() { return node(); }
    ~CFrozenUIHud() override;
    void doHud(const _ITEM_INFO* card, int serverPNum, int position, bool noPopup) override;

protected:
    CFrozenUIHud() = default;
};
