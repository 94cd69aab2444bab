/*
 * Creates the control map's betting game, autoreleased, or null if allocation or init fails; play
 * comes from cMiniGame.
 */
#include "InGame/Maps/Control/cControlMiniGame.h"

#include <new>

cControlMiniGame* cControlMiniGame::node() {
    auto* game = new (std::nothrow) cControlMiniGame();
    if (!game) return nullptr;
    if (!game->init()) {
        game->release();
        return nullptr;
    }
    game->autorelease();
    return game;
}

cControlMiniGame::~cControlMiniGame() = default;
