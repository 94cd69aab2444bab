#pragma once
// The temple map's betting game on the layer frame: the map process makes it on 4712, starts it
// with the record and hands it every 4713 result.
#include "InGame/Bonus/cMiniGame.h"

class cLineCatch : public cMiniGame {
public:
    static cLineCatch* node();
    ~cLineCatch() override;

protected:
    cLineCatch() = default;
};
