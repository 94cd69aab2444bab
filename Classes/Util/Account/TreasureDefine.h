#pragma once
// The treasure mode's shared numbers: difficulties, set and stage sizes, the guide's tutorial,
// the lucky items' treasure kinds and the daily limits' option keys.

enum TREASURE_DIFFICULTY {
    TREASURE_DIFFICULTY_START = 0,
    TREASURE_DIFFICULTY_EASY = 1,
    TREASURE_DIFFICULTY_NORAML = 2,
    TREASURE_DIFFICULTY_HARD = 3,
    TREASURE_DIFFICULTY_MAX = 3,
};

constexpr int MAX_TREASURE_CARD = 3;   // cards in an attack or defence set
constexpr int MAX_TREASURE_STAGE = 5;
constexpr int TREASURE_BONUS_STAGE = 99;
enum TREASURE_STAGE {
    TREASURE_STAGE_1 = 1,
    TREASURE_STAGE_2 = 2,
    TREASURE_STAGE_3 = 3,
    TREASURE_STAGE_4 = 4,
    TREASURE_STAGE_5 = 5,
    TREASURE_STAGE_6 = 6,
};
// The tutorial whose completion lets the daily guide question be offered.
constexpr int TREASURE_TUTORIAL_INDEX = 7;

// Where a lucky item may be used (its skill record's treasureType).
enum TREASURE_LUCKY_ITEM_KIND {
    TR_ONLY_IN_GAME = -1,  // never in the treasure mode
    TR_BOTH_PVE_PVE = 0,   // PvE and PvP attack
    TR_ONLY_PVE = 1,
    TR_ONLY_PVP = 2,       // PvP attack
    TR_ONLY_DEFENCE = 3,
};

// Keys of option table 0: PvP attacks and PvE plays per day.
constexpr int Type_Max_Today_Pvp = 166;
constexpr int Type_Max_Today_Pve = 167;
