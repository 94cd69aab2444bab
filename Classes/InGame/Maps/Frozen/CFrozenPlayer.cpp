/*
 * Creates the frozen map's pieces in two stages: node() makes an initialised, autoreleased piece,
 * and createPlayer() sets it up with item, colour and slot. Either returns null if the first stage
 * fails.
 */
#include "InGame/Maps/Frozen/CFrozenPlayer.h"

#include <new>

CFrozenPlayer* CFrozenPlayer::node() {
    auto* piece = new (std::nothrow) CFrozenPlayer();
    if (!piece) return nullptr;
    if (!piece->init()) {
        piece->release();
        return nullptr;
    }
    piece->autorelease();
    return piece;
}

CObjectPlayer* CFrozenPlayer::createPlayer(const _ITEM_INFO* item, int colour, int slot) {
    CFrozenPlayer* piece = node();
    // Autoreleased: the pool frees a piece that is not kept.
    return piece ? piece->initPlayer(item, colour, slot) : nullptr;
}

CFrozenPlayer::~CFrozenPlayer() = default;
