/*
 * Creates the map process and its elevator betting game. The base sees each message first; a
 * betting start or result is then also passed to ReceiveBettingMiniGame.
 */
#include "InGame/Maps/Zombie/cZombieMap.h"

#include <new>

#include "InGame/Maps/Zombie/cElevatorZombie.h"
#include "Net/NetProtocol.h"

cZombieMap* cZombieMap::node() {
    auto* map = new (std::nothrow) cZombieMap();
    if (!map) return nullptr;
    if (!map->init()) {
        delete map;
        return nullptr;
    }
    map->autorelease();
    return map;
}

cZombieMap::~cZombieMap() = default;

// The return type is the general mini game, so the caller needs no knowledge of the elevator
// class.
cMiniGame* cZombieMap::createBettingMiniGame() { return cElevatorZombie::node(); }

void cZombieMap::OnReceive(int id, char* data, int length) {
    cMapBase::OnReceive(id, data, length);
    if (id == netid::SC_BETTING_MACAU || id == netid::SC_BETTING_MACAU_RESULT) ReceiveBettingMiniGame(data, id, length);
}
