#pragma once
// Ranking-point protection paid in clovers: one switch per channel class, kept in the engine's
// key-value settings store, and the reasons for which protection is free. All static. (So far
// the switches and the free-protection check the room requests need; of the free reasons only
// the new-player one is judged until the buff, event and champion-event records are built. The
// check buttons of the channel list and the protection price after a lost match come with the
// channel select and result screens.)
#include <cstdint>
#include <string>

struct GAMEOVERUSERINFO;

// The protection price after a lost match, from the player's game-over row.
struct _stRPDefenceValue {
    int64_t hundredUnits = 0;
    int64_t currencyValue = 0;
    int64_t rankScoreShield = 0;
    int64_t notDefenceScore = 0;
    uint8_t shieldInsuranceUse = 0;

    void set(const GAMEOVERUSERINFO& row);
    bool isShow() const;
    int64_t getRPDefenceScore() const { return rankScoreShield - notDefenceScore; }
    int64_t getNotRPDefenceScore() const { return notDefenceScore; }
    int64_t getCurrencyValue() const { return currencyValue; }
};

class cCloverRPDefence {
public:
    enum eFREE_REASON {
        FREE_NONE = 0,
        FREE_NEWBIE = 1,
        FREE_BUFF = 2,
        FREE_EVENT = 3,
        FREE_CHAMPION_EVENT = 4,
    };

    // Feature switch 26.
    static bool isFunctionOn();
    // The settings name of a seed's channel; empty outside 0..7.
    static std::string getSeedNameBySeedType(int seed);
    // The channel's switch (seed -1: the selected one). Off while the feature is off. With
    // clearIfFree, a switch that is on while protection is free is switched off and stored.
    static bool getIsCloverRPDefenceUse(int seed, bool clearIfFree);
    // Stores the switch of seeds 0..7 (always off while the feature is off) and flushes.
    static void setIsCloverRPDefenceUse(int seed, bool on);
    // Whether the start of a match takes a clover.
    static bool getIsCloverUse();
    static int checkFreeRPDefence(int seed);
    // True when switching protection on is refused because it is free; with show, the reason's
    // message box.
    static bool checkError(bool use, int seed, bool show);
    // The local player's protection record after a match (zero without a match or player).
    static _stRPDefenceValue getRPDefenceValue();

private:
    static std::string settingsKey(int seed);
};
