#include "engine/ActionInstant.h"
#include "InGame/Maps/ClawCrane/cClawCraneMiniGame.h"

#include <new>

cClawCraneMiniGame* cClawCraneMiniGame::node() {
    auto* game = new (std::nothrow) cClawCraneMiniGame();
    if (!game) return nullptr;
    if (!game->init()) {
        game->release();
        return nullptr;
    }
    game->autorelease();
    return game;
}

cClawCraneMiniGame::~cClawCraneMiniGame() = default;
