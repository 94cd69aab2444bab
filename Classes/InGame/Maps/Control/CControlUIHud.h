#pragma once
// A player's HUD on the control map: its own HUD scene and the forced-move mark of its player.
#include "InGame/CUIHud.h"

class CControlUIHud : public CUIHud {
public:
    static constexpr const char* kBudooHudFile = "spr/budooHud.zqspr";
    static constexpr const char* kForceMoveLayer = "<_layer>forcemove";

    static CControlUIHud* node();
    static CUIHud* creatUIHud() { return node(); }
    ~CControlUIHud() override;

    ZqString getHudMSceneName(int position) override;
    // The mark plays in the HUD's forced-move layer while on; off empties the layer.
    void showForceMoveHudUI(bool on);

protected:
    CControlUIHud() = default;
};
