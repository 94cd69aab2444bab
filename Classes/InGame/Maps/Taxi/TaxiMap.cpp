/*
 * Holds one set of taxi-map state for the whole process: four seat records and one retained taxi,
 * shared by the board, pieces and taxi.
 */
#include "InGame/Maps/Taxi/TaxiMap.h"

#include "InGame/Maps/Taxi/TaxiMapObjectTaxi.h"

namespace {
TaxiMap::PlayerRecord g_players[TaxiMap::kSlots];
TaxiMapObjectTaxi* g_taxi = nullptr;
}  // namespace

TaxiMap::PlayerRecord* TaxiMap::getMapPlayer(int slot) {
    return slot >= 0 && slot < kSlots ? &g_players[slot] : nullptr;
}

void TaxiMap::resetMapPlayers() {
    for (PlayerRecord& record : g_players) record = PlayerRecord{};
}

TaxiMapObjectTaxi* TaxiMap::getTaxi() { return g_taxi; }

void TaxiMap::setTaxi(TaxiMapObjectTaxi* taxi) {
    // Setting the same taxi again leaves its reference count unchanged.
    if (taxi == g_taxi) return;
    if (taxi) taxi->retain();
    TaxiMapObjectTaxi* old = g_taxi;
    g_taxi = taxi;
    if (old) old->release();
}
