#pragma once
// The penalty kick of the korea map: the kick shows the side the server drew and whether the
// guess was right; watchers read who plays in the "v62_1087" text.
#include "cHighLowGame.h"

class cFootBall : public cHighLowGame {
public:
    static cFootBall* node();
    bool init() override;
    CCZqPopupX* getMiniGameBg() override { return m_pPopLasvegas; }

    bool InitBonusGame(const SScBettingMacau* record) override;
    void SetBettingResult(const SScBettingMacauResult* result) override;
    void FootBallThrowEnd(float dt);

    // The kick scene of an outcome and guess.
    static const char* kickScene(int outcome, bool won);

    MINIGAME_MEMBER(CCZqPopupX*, PopLasvegas);

protected:
    cFootBall() = default;
};
