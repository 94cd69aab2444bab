#pragma once
// The alien high/low of the space map: a shot flies to the alien of the chosen side, which
// cheers or falls as the server drew.
#include "cMiniGame.h"

class cAlien : public cMiniGame {
public:
    static constexpr float kShotWait = 0.4f;
    static constexpr float kAlienWait = 1.2f;

    static cAlien* node();
    ~cAlien() override;
    bool init() override;
    CCZqPopupX* getMiniGameBg() override { return m_pPopBonusGame; }
    CCZqAnimationUILayerEx* getUserNameLayer() override { return m_pUserGame; }

    bool InitBonusGame(const SScBettingMacau* record) override;
    void SetBettingResult(const SScBettingMacauResult* result) override;
    void alienThrowEnd(float dt);

    MINIGAME_MEMBER(CCZqPopupX*, PopBonusGame);
    MINIGAME_MEMBER(CCZqAnimationUILayerEx*, UserGame);
    MINIGAME_MEMBER(engine::Node*, MultipleLayer);
    MINIGAME_MEMBER(CCZqAnimationUILayerEx*, ResultLose);
    MINIGAME_MEMBER(CCZqAnimationUILayerEx*, ResultWinMini);
    MINIGAME_MEMBER(CCZqAnimationUILayerEx*, ResultWinYou);
    MINIGAME_MEMBER(CCZqAnimationUILayerEx*, ResultStopWin);

protected:
    cAlien() = default;
};
