#pragma once
// The treasure mode's shared numbers: the set size, the lucky items' treasure kinds and the
// daily limits' option keys.

constexpr int MAX_TREASURE_CARD = 3;  // cards in an attack or defence set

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
