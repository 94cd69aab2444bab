/*
 * Creates the conquest betting game and forwards each guess's result to the betting frame.
 */
#include "InGame/Maps/Conquest/cBomb.h"

#include <new>

cBomb* cBomb::node() {
    auto* game = new (std::nothrow) cBomb();
    if (!game) return nullptr;
    if (!game->init()) {
        game->release();
        return nullptr;
    }
    game->autorelease();
    return game;
}

cBomb::~cBomb() = default;

// The pointer refers to the by-value parameter, so it is valid only during this call.
void cBomb::SetMacaoResult(SScBettingMacauResult result) { SetBettingResult(&result); }
