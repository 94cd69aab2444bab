#pragma once
// The conquest map's betting mini-game, on the betting frame: the frame's round, stakes and
// result steps; a guess's result arrives through SetMacaoResult.
#include "InGame/Bonus/BettingRecords.h"
#include "InGame/Bonus/cMiniGame.h"

class cBomb : public cMiniGame {
public:
    static cBomb* node();
    ~cBomb() override;
    // One guess's result (the 64-byte record, by value).
    void SetMacaoResult(SScBettingMacauResult result);

protected:
    cBomb() = default;
};
