/*
 * Creates the zombie map's pieces; createPlayer returns what initPlayer returns, or null when no
 * piece could be made.
 */
#include "InGame/Maps/Zombie/CZombiePlayer.h"
#include "InGame/MapProcess/MapFactory.h"

#include <new>

CZombiePlayer::~CZombiePlayer() = default;

CZombiePlayer* CZombiePlayer::node() { return mapfactory::initialised(new (std::nothrow) CZombiePlayer()); }

CObjectPlayer* CZombiePlayer::createPlayer(const _ITEM_INFO* item, int colour, int slot) {
    CZombiePlayer* piece = node();
    return piece ? piece->initPlayer(item, colour, slot) : nullptr;
}
