#pragma once
// The pinball betting mini-game of the adventure map, on the layer frame: the frame's own
// record copies.
#include "InGame/Bonus/cMiniGame.h"

class cPinball : public cMiniGame {
public:
    static cPinball* node() {
        auto* game = new cPinball();
        if (!game->init()) {
            game->release();
            return nullptr;
        }
        game->autorelease();
        return game;
    }

protected:
    cPinball() = default;
};
