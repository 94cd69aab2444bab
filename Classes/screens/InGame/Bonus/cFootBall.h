#pragma once
// The penalty kick of the korea map: the kick shows the side the server drew and whether the
// guess was right; watchers read who plays in the "v62_1087" text.
#include "cMiniGame.h"

class cFootBall : public cMiniGame {
public:
    static cFootBall* node();
    ~cFootBall() override;
    bool init() override;
    CCZqPopupX* getMiniGameBg() override { return m_pPopLasvegas; }
    CCZqAnimationUILayerEx* getUserNameLayer() override { return m_pUserGame; }

    bool InitBonusGame(const SScBettingMacau* record) override;
    void SetBettingResult(const SScBettingMacauResult* result) override;
    void FootBallThrowEnd(float dt);

    // The kick scene of an outcome and guess.
    static const char* kickScene(int outcome, bool won);

    MINIGAME_MEMBER(CCZqPopupX*, PopLasvegas);
    MINIGAME_MEMBER(CCZqAnimationUILayerEx*, UserGame);
    MINIGAME_MEMBER(engine::Node*, MultipleLayer);
    MINIGAME_MEMBER(CCZqAnimationUILayerEx*, ResultLose);
    MINIGAME_MEMBER(CCZqAnimationUILayerEx*, ResultWinMini);
    MINIGAME_MEMBER(CCZqAnimationUILayerEx*, ResultWinYou);
    MINIGAME_MEMBER(CCZqAnimationUILayerEx*, ResultStopWin);

protected:
    cFootBall() = default;
};
