/*
 * Creates the frozen map's betting game, autoreleased, or null if allocation or init fails; play
 * comes from cMiniGame.
 */
#include "InGame/Maps/Frozen/CFrozenMiniGame.h"

#include <new>

CFrozenMiniGame* CFrozenMiniGame::node() {
    auto* game = new (std::nothrow) CFrozenMiniGame();
    if (!game) return nullptr;
    if (!game->init()) {
        game->release();
        return nullptr;
    }
    game->autorelease();
    return game;
}

CFrozenMiniGame::~CFrozenMiniGame() = default;
