#pragma once
// The control map's betting game on the layer frame: the map process makes it on 4712, starts it
// with the record and hands it every 4713 result.
#include "InGame/Bonus/cMiniGame.h"

class cControlMiniGame : public cMiniGame {
public:
    static cControlMiniGame* node();
    ~cControlMiniGame() override;

protected:
    cControlMiniGame() = default;
};
