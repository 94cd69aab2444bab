#pragma once
// The HUD of a temple match, made by the temple board for every seat. The local player's HUD
// shows the temple guide button in the first four temple matches.
#include "screens/InGame/CUIHud.h"

class CTempleUIHud : public CUIHud {
public:
    static constexpr int kGuideShownUpTo = 3;
    static constexpr const char* kHudFile = "spr/hud.zqspr";

    static CTempleUIHud* node();
    static CUIHud* creatUIHud() { return node(); }
    ~CTempleUIHud() override;
    bool init() override;
    void doHud(const _ITEM_INFO* card, int serverPNum, int position, bool noPopup) override;

protected:
    CTempleUIHud() = default;
};
