#include "InGame/Maps/Zombie/CZombiePlayer.h"

#include <new>

CZombiePlayer::~CZombiePlayer() = default;

CZombiePlayer* CZombiePlayer::node() {
    auto* piece = new (std::nothrow) CZombiePlayer();
    if (!piece) return nullptr;
    if (!piece->init()) {
        delete piece;
        return nullptr;
    }
    piece->autorelease();
    return piece;
}

CObjectPlayer* CZombiePlayer::createPlayer(const _ITEM_INFO* item, int colour, int slot) {
    CZombiePlayer* piece = node();
    return piece ? piece->initPlayer(item, colour, slot) : nullptr;
}
