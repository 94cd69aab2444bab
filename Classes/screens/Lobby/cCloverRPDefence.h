#pragma once
// Ranking-point protection paid in clovers: one switch per channel, kept in the engine's
// key-value settings store, the reasons for which protection is free, the check buttons of the
// channel items and the protection price after a lost match. All static.
#include <cstdint>
#include <string>

struct GAMEOVERUSERINFO;
class CCZqUILayer;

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
    // The settings name of a seed's channel; empty outside 0..7. The easy seed has a name of its
    // own so that its switch does not move the jackpot channel's.
    static std::string getSeedNameBySeedType(int seed);
    // The name of a channel tag (0..6); empty outside.
    static std::string getChannelNameByTag(int tag);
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
    // The check buttons and clover texts of one channel item (sceneName is not used).
    static void setIsVisibelCheckCloverRPDefence(CCZqUILayer* itemLayer, const char* sceneName, int tag);
    // A press of "<_btn>check_on_<name>" (on false) or "<_btn>check_off_<name>" (on true).
    static void updateCheckCloverRPDefence(const char* controlName, bool on);
    // The local player's protection record after a match (zero without a match or player).
    static _stRPDefenceValue getRPDefenceValue();

private:
    static std::string settingsKey(int seed);
};
