#pragma once
// The frozen map's betting game on the layer frame: the map process makes it on 4712, starts it
// with the record and hands it every 4713 result.
#include "InGame/Bonus/cMiniGame.h"

class CFrozenMiniGame : public cMiniGame {
public:
    static CFrozenMiniGame* node();
    ~CFrozenMiniGame() override;

protected:
    CFrozenMiniGame() = default;
};
