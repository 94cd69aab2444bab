#pragma once
// The taxi map's player HUD: a lap flag with the lap count (the final flag from one lap before
// the win), its plus, minus and final-fail effects, the flying lap effect from the start square,
// and the taxi-ride icon.
#include "screens/InGame/CUIHud.h"

class TaxiMapUIHud : public CUIHud {
public:
    static constexpr int kTagFlag = 1017, kTagFinalFlag = 1018, kTagParticle = 1019;
    static constexpr const char* kHudFile = "spr/hud.zqspr";

    static TaxiMapUIHud* node();
    static CUIHud* createUIHud() { return node(); }
    ~TaxiMapUIHud() override = default;

    ZqString getHudMSceneName(int position) override;
    void setDefaultHud(const _ITEM_INFO* card, CCZqPopupX* hud, cPlayer* player) override;
    void doHud(const _ITEM_INFO* card, int serverPNum, int position, bool noPopup) override;
    ZqString getPopularPointRecvEffect(int position) override;
    ZqString getPopularPointBubble(int position) override;

    void showRideTaxiIcon(bool on);
    // Shows the record's lap count; the argument marks an update from a pass over the start.
    void updateLapCount(bool passStart);
    // The lap flies from the start square to the HUD, then the piece counts it.
    void ShowPassStartLapCountEffect();
    int getShownLapCount() const { return m_shownLaps; }

protected:
    TaxiMapUIHud() = default;
    void spawnAfterimage(float dt);
    void endParticle(engine::Node* sender);

    int m_shownLaps = 0;
};
