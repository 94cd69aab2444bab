#pragma once
// The claw crane map's betting game on the layer frame: the map process makes it on 4712, starts
// it with the record and hands it every 4713 result.
#include "InGame/Bonus/cMiniGame.h"

class cClawCraneMiniGame : public cMiniGame {
public:
    static cClawCraneMiniGame* node();
    ~cClawCraneMiniGame() override;

protected:
    cClawCraneMiniGame() = default;
};
