#pragma once
// The alien high/low of the space map: a shot flies to the alien of the chosen side, which
// cheers or falls as the server drew.
#include "cHighLowGame.h"

class cAlien : public cHighLowGame {
public:
    static constexpr float kShotWait = 0.4f;
    static constexpr float kAlienWait = 1.2f;

    static cAlien* node();
    bool init() override;
    CCZqPopupX* getMiniGameBg() override { return m_pPopBonusGame; }

    bool InitBonusGame(const SScBettingMacau* record) override;
    void SetBettingResult(const SScBettingMacauResult* result) override;
    void alienThrowEnd(float dt);

    MINIGAME_MEMBER(CCZqPopupX*, PopBonusGame);

protected:
    cAlien() = default;
};
