#pragma once
// The HUD of a player on the winter festival map: its layout "hud_<n>_bobsleigh", the map guide
// button on this device's own HUD in its first four set-ups outside scripted tutorials, and the
// boarding icon that marks the bobsleigh's driver or a passenger.
#include "screens/InGame/CUIHud.h"

enum WINTER_FESTIVAL_MAP_HUD_BOARDING_ICON {
    WFHUD_ICON_NONE = 0,
    WFHUD_ICON_DRIVER = 1,
    WFHUD_ICON_PASSENGER = 2,
};

class WinterFestivalMapUIHud : public CUIHud {
public:
    static constexpr int kMapKind = 16;
    static constexpr int kGuideShows = 3;  // shown while the saved count is at most this
    static constexpr int kIconFadeAction = 256;

    static WinterFestivalMapUIHud* node();
    static CUIHud* createUIHud() { return node(); }
    ~WinterFestivalMapUIHud() override;

    ZqString getHudMSceneName(int position) override;
    void doHud(const _ITEM_INFO* card, int serverPNum, int position, bool noPopup) override;

    // Shows the driver (1) or passenger (2) icon, looping, or fades the shown one out (0).
    void showBoardingIcon(int icon);

protected:
    WinterFestivalMapUIHud() = default;

    int m_icon = WFHUD_ICON_NONE;
};
