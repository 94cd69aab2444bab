#pragma once
// A player's HUD on the control map: its own HUD scene, the forced-move mark of its player and,
// on this device's own HUD in its first control matches, the map information button.
#include "screens/InGame/CUIHud.h"

class CControlUIHud : public CUIHud {
public:
    static constexpr const char* kBudooHudFile = "spr/budooHud.zqspr";
    static constexpr const char* kForceMoveLayer = "<_layer>forcemove";
    static constexpr const char* kInfoButton = "<btn>budooInfo";
    static constexpr int kMapKind = 9;
    static constexpr int kGuideShows = 3;  // the button shows while the map's guide count is at most this

    static CControlUIHud* node();
    static CUIHud* creatUIHud() { return node(); }
    ~CControlUIHud() override;

    void doHud(const _ITEM_INFO* card, int serverPNum, int position, bool noPopup) override;
    ZqString getHudMSceneName(int position) override;
    // The base's commands, then the map information page while the turn has started.
    void onCommand(engine::Node* sender, void* name) override;
    // The mark plays in the HUD's forced-move layer while on; off empties the layer.
    void showForceMoveHudUI(bool on);

protected:
    CControlUIHud() = default;
};
