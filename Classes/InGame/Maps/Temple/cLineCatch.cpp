/*
 * Creates the betting game autoreleased; a failed init releases it and gives null.
 */
#include "InGame/Maps/Temple/cLineCatch.h"

#include <new>

cLineCatch* cLineCatch::node() {
    auto* game = new (std::nothrow) cLineCatch();
    if (!game) return nullptr;
    if (!game->init()) {
        game->release();
        return nullptr;
    }
    game->autorelease();
    return game;
}

cLineCatch::~cLineCatch() = default;
