#pragma once
// The taxi map's records the board and squares read: each seat's taxi-map player record and the
// taxi. The map process itself is built with the taxi map; until then these are held here.
#include <cstdint>

class TaxiMapObjectTaxi;

class TaxiMap {
public:
    static constexpr int kSlots = 4;
    // A seat's taxi-map state: whether its player rides the taxi.
    struct PlayerRecord {
        uint8_t bRideTaxi = 0;
    };
    // The record of a client slot 0..3, or null.
    static PlayerRecord* getMapPlayer(int slot);
    // Every seat back to walking (a new match).
    static void resetMapPlayers();

    // The taxi on the board, or null.
    static TaxiMapObjectTaxi* getTaxi();
    // Keeps the taxi (retained), releasing the one kept before; null forgets it.
    static void setTaxi(TaxiMapObjectTaxi* taxi);
};
