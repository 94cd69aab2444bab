#include "InGame/Maps/Taxi/TaxiMap.h"

namespace {
TaxiMap::PlayerRecord g_players[TaxiMap::kSlots];
}  // namespace

TaxiMap::PlayerRecord* TaxiMap::getMapPlayer(int slot) {
    return slot >= 0 && slot < kSlots ? &g_players[slot] : nullptr;
}

void TaxiMap::resetMapPlayers() {
    for (PlayerRecord& record : g_players) record = PlayerRecord{};
}
