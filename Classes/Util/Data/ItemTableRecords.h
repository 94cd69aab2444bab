#pragma once
// Item tables of the item table manager that load with the generic loaders
// The record bodies stay opaque until their family names the fields; each holds the bytes
// of one file record unchanged, so the generic load rules (size, keys, order) apply already.
#include <cstdint>

#include "Util/Data/DataFileLoader.h"

#pragma pack(push, 1)
struct _EVENT_CRANE_SPACIAL_PULLOUT { uint8_t raw[359]; };
static_assert(sizeof(_EVENT_CRANE_SPACIAL_PULLOUT) == 359, "_EVENT_CRANE_SPACIAL_PULLOUT is 359 bytes");
struct MIX_CARD_PRICE { uint8_t raw[28]; };
static_assert(sizeof(MIX_CARD_PRICE) == 28, "MIX_CARD_PRICE is 28 bytes");
struct _BOX_TYPE_INFO { uint8_t raw[132]; };
static_assert(sizeof(_BOX_TYPE_INFO) == 132, "_BOX_TYPE_INFO is 132 bytes");
struct _TERM_DEAILY_REWARD_PROBABILITY_TABLE { uint8_t raw[24]; };
static_assert(sizeof(_TERM_DEAILY_REWARD_PROBABILITY_TABLE) == 24, "_TERM_DEAILY_REWARD_PROBABILITY_TABLE is 24 bytes");
struct _CUBE_DATA_INFO { uint8_t raw[288]; };
static_assert(sizeof(_CUBE_DATA_INFO) == 288, "_CUBE_DATA_INFO is 288 bytes");
struct L45_MULTI_ATTEND_REWARD_INFO { uint8_t raw[140]; };
static_assert(sizeof(L45_MULTI_ATTEND_REWARD_INFO) == 140, "L45_MULTI_ATTEND_REWARD_INFO is 140 bytes");
struct TICKET_GROW { uint8_t raw[344]; };
static_assert(sizeof(TICKET_GROW) == 344, "TICKET_GROW is 344 bytes");
struct JEWEL_INFO { uint8_t raw[100]; };
static_assert(sizeof(JEWEL_INFO) == 100, "JEWEL_INFO is 100 bytes");
struct TREASURE_CARD_GRADE { uint8_t raw[24]; };
static_assert(sizeof(TREASURE_CARD_GRADE) == 24, "TREASURE_CARD_GRADE is 24 bytes");
struct TREASURE_PVE_STAGE { uint8_t raw[56]; };
static_assert(sizeof(TREASURE_PVE_STAGE) == 56, "TREASURE_PVE_STAGE is 56 bytes");
struct TREASURE_DICE_PROBARBILITY { uint8_t raw[24]; };
static_assert(sizeof(TREASURE_DICE_PROBARBILITY) == 24, "TREASURE_DICE_PROBARBILITY is 24 bytes");
struct TREASURE_RETRY_PRICE { uint8_t raw[12]; };
static_assert(sizeof(TREASURE_RETRY_PRICE) == 12, "TREASURE_RETRY_PRICE is 12 bytes");
struct TREASURE_DEFENCE_CARD_CHANCE { uint8_t raw[76]; };
static_assert(sizeof(TREASURE_DEFENCE_CARD_CHANCE) == 76, "TREASURE_DEFENCE_CARD_CHANCE is 76 bytes");
struct TREASURE_ATTACK_REWARD { uint8_t raw[72]; };
static_assert(sizeof(TREASURE_ATTACK_REWARD) == 72, "TREASURE_ATTACK_REWARD is 72 bytes");
struct TREASURE_DICE_TIME_RANGE { uint8_t raw[12]; };
static_assert(sizeof(TREASURE_DICE_TIME_RANGE) == 12, "TREASURE_DICE_TIME_RANGE is 12 bytes");
struct TREASURE_DIFFICULY_OPTION { uint8_t raw[8]; };
static_assert(sizeof(TREASURE_DIFFICULY_OPTION) == 8, "TREASURE_DIFFICULY_OPTION is 8 bytes");
struct _PIECE_INFO { uint8_t raw[120]; };
static_assert(sizeof(_PIECE_INFO) == 120, "_PIECE_INFO is 120 bytes");
struct NewUserPackageDaily { uint8_t raw[21]; };
static_assert(sizeof(NewUserPackageDaily) == 21, "NewUserPackageDaily is 21 bytes");
struct NEW_COLLECTION_INFO { uint8_t raw[476]; };
static_assert(sizeof(NEW_COLLECTION_INFO) == 476, "NEW_COLLECTION_INFO is 476 bytes");
struct _WORLD_TOUR_CONTINENT { uint8_t raw[65]; };
static_assert(sizeof(_WORLD_TOUR_CONTINENT) == 65, "_WORLD_TOUR_CONTINENT is 65 bytes");
struct _WORLD_TOUR_REGION { uint8_t raw[185]; };
static_assert(sizeof(_WORLD_TOUR_REGION) == 185, "_WORLD_TOUR_REGION is 185 bytes");
struct MAP_EVENT_INFO { uint8_t raw[136]; };
static_assert(sizeof(MAP_EVENT_INFO) == 136, "MAP_EVENT_INFO is 136 bytes");
struct MAP_ROTATION_OPEN_TIME { uint8_t raw[20]; };
static_assert(sizeof(MAP_ROTATION_OPEN_TIME) == 20, "MAP_ROTATION_OPEN_TIME is 20 bytes");
struct _NATIONAL_FLAG { uint8_t raw[36]; };
static_assert(sizeof(_NATIONAL_FLAG) == 36, "_NATIONAL_FLAG is 36 bytes");
struct stPERIOD_ITEM { uint8_t raw[35]; };
static_assert(sizeof(stPERIOD_ITEM) == 35, "stPERIOD_ITEM is 35 bytes");
struct _MISSION { uint8_t raw[409]; };
static_assert(sizeof(_MISSION) == 409, "_MISSION is 409 bytes");
struct _MISSION_ITEM { uint8_t raw[230]; };
static_assert(sizeof(_MISSION_ITEM) == 230, "_MISSION_ITEM is 230 bytes");
struct _MISSION_REWARD { uint8_t raw[224]; };
static_assert(sizeof(_MISSION_REWARD) == 224, "_MISSION_REWARD is 224 bytes");
struct stFAMILY_MISSION_REWARD { uint8_t raw[46]; };
static_assert(sizeof(stFAMILY_MISSION_REWARD) == 46, "stFAMILY_MISSION_REWARD is 46 bytes");
struct INSTANT_PRICE_INFO { uint8_t raw[32]; };
static_assert(sizeof(INSTANT_PRICE_INFO) == 32, "INSTANT_PRICE_INFO is 32 bytes");
struct _EVENT_RESELL_CARD { uint8_t raw[16]; };
static_assert(sizeof(_EVENT_RESELL_CARD) == 16, "_EVENT_RESELL_CARD is 16 bytes");
struct _EVENT_RESELL_SKILL { uint8_t raw[12]; };
static_assert(sizeof(_EVENT_RESELL_SKILL) == 12, "_EVENT_RESELL_SKILL is 12 bytes");
struct EVENT_MACOU_REWARD { uint8_t raw[48]; };
static_assert(sizeof(EVENT_MACOU_REWARD) == 48, "EVENT_MACOU_REWARD is 48 bytes");
struct _stHIDDEN_SHOP { uint8_t raw[136]; };
static_assert(sizeof(_stHIDDEN_SHOP) == 136, "_stHIDDEN_SHOP is 136 bytes");
struct CHAMPION_INFO { uint8_t raw[108]; };
static_assert(sizeof(CHAMPION_INFO) == 108, "CHAMPION_INFO is 108 bytes");
struct PackageTicketInfo { uint8_t raw[16]; };
static_assert(sizeof(PackageTicketInfo) == 16, "PackageTicketInfo is 16 bytes");
struct PackageTicketReward { uint8_t raw[340]; };
static_assert(sizeof(PackageTicketReward) == 340, "PackageTicketReward is 340 bytes");
struct JACKPOT_CHAMPION_INFO { uint8_t raw[116]; };
static_assert(sizeof(JACKPOT_CHAMPION_INFO) == 116, "JACKPOT_CHAMPION_INFO is 116 bytes");
struct CHAMPION_MATCH_SCORE_MODIFIER { uint8_t raw[12]; };
static_assert(sizeof(CHAMPION_MATCH_SCORE_MODIFIER) == 12, "CHAMPION_MATCH_SCORE_MODIFIER is 12 bytes");
struct JEWEL_TRADE_INFO { uint8_t raw[36]; };
static_assert(sizeof(JEWEL_TRADE_INFO) == 36, "JEWEL_TRADE_INFO is 36 bytes");
struct RPS_REWARD { uint8_t raw[72]; };
static_assert(sizeof(RPS_REWARD) == 72, "RPS_REWARD is 72 bytes");
struct _SHOP_PACKAGE { uint8_t raw[16]; };
static_assert(sizeof(_SHOP_PACKAGE) == 16, "_SHOP_PACKAGE is 16 bytes");
struct _ATTEND_REWARD_INFO { uint8_t raw[80]; };
static_assert(sizeof(_ATTEND_REWARD_INFO) == 80, "_ATTEND_REWARD_INFO is 80 bytes");
struct _CUBE_TIME_INFO { uint8_t raw[32]; };
static_assert(sizeof(_CUBE_TIME_INFO) == 32, "_CUBE_TIME_INFO is 32 bytes");
struct _CUBE_REWARD_INFO { uint8_t raw[20]; };
static_assert(sizeof(_CUBE_REWARD_INFO) == 20, "_CUBE_REWARD_INFO is 20 bytes");
struct _DAILY_BONUS_GAME { uint8_t raw[32]; };
static_assert(sizeof(_DAILY_BONUS_GAME) == 32, "_DAILY_BONUS_GAME is 32 bytes");
struct _DAILY_BONUS_GAME_REWARD { uint8_t raw[110]; };
static_assert(sizeof(_DAILY_BONUS_GAME_REWARD) == 110, "_DAILY_BONUS_GAME_REWARD is 110 bytes");
struct _DAILY_BONUS_GAME_ADD_CHANCE { uint8_t raw[12]; };
static_assert(sizeof(_DAILY_BONUS_GAME_ADD_CHANCE) == 12, "_DAILY_BONUS_GAME_ADD_CHANCE is 12 bytes");
struct _NEW_PIECE_STORE { uint8_t raw[512]; };
static_assert(sizeof(_NEW_PIECE_STORE) == 512, "_NEW_PIECE_STORE is 512 bytes");
struct JewelProbabilityInfo { uint8_t raw[12]; };
static_assert(sizeof(JewelProbabilityInfo) == 12, "JewelProbabilityInfo is 12 bytes");
struct CubeRewardInfo { uint8_t raw[20]; };
static_assert(sizeof(CubeRewardInfo) == 20, "CubeRewardInfo is 20 bytes");
struct CHAMPION_SEASON { uint8_t raw[24]; };
static_assert(sizeof(CHAMPION_SEASON) == 24, "CHAMPION_SEASON is 24 bytes");
struct BINGO_COMPLETE_REWARD { uint8_t raw[128]; };
static_assert(sizeof(BINGO_COMPLETE_REWARD) == 128, "BINGO_COMPLETE_REWARD is 128 bytes");
struct JACKPOT_CHAMPION_SEASON { uint8_t raw[28]; };
static_assert(sizeof(JACKPOT_CHAMPION_SEASON) == 28, "JACKPOT_CHAMPION_SEASON is 28 bytes");
struct JACKPOT_ATTENDANCE_FEE { uint8_t raw[28]; };
static_assert(sizeof(JACKPOT_ATTENDANCE_FEE) == 28, "JACKPOT_ATTENDANCE_FEE is 28 bytes");
struct JACKPOT_RANKING_REWARD { uint8_t raw[68]; };
static_assert(sizeof(JACKPOT_RANKING_REWARD) == 68, "JACKPOT_RANKING_REWARD is 68 bytes");
struct _FIRST_CREATE_CARD_INFO { uint8_t raw[72]; };
static_assert(sizeof(_FIRST_CREATE_CARD_INFO) == 72, "_FIRST_CREATE_CARD_INFO is 72 bytes");
struct COMMON_ATTEND_DAY { uint8_t raw[81]; };
static_assert(sizeof(COMMON_ATTEND_DAY) == 81, "COMMON_ATTEND_DAY is 81 bytes");
struct _CARD_UPGRADE_INFO { uint8_t raw[28]; };
static_assert(sizeof(_CARD_UPGRADE_INFO) == 28, "_CARD_UPGRADE_INFO is 28 bytes");
struct SERVER_CHECK_REWARD_INFO { uint8_t raw[32]; };
static_assert(sizeof(SERVER_CHECK_REWARD_INFO) == 32, "SERVER_CHECK_REWARD_INFO is 32 bytes");
struct DAILY_GOLD_REWARD { uint8_t raw[80]; };
static_assert(sizeof(DAILY_GOLD_REWARD) == 80, "DAILY_GOLD_REWARD is 80 bytes");
struct RPS_WIN_LOSE_DATA { uint8_t raw[64]; };
static_assert(sizeof(RPS_WIN_LOSE_DATA) == 64, "RPS_WIN_LOSE_DATA is 64 bytes");
struct TREASURE_DEFENCE_GOLD_PER_MIN { uint8_t raw[40]; };
static_assert(sizeof(TREASURE_DEFENCE_GOLD_PER_MIN) == 40, "TREASURE_DEFENCE_GOLD_PER_MIN is 40 bytes");
struct TREASURE_DEFENCE_WIN_REWARD { uint8_t raw[40]; };
static_assert(sizeof(TREASURE_DEFENCE_WIN_REWARD) == 40, "TREASURE_DEFENCE_WIN_REWARD is 40 bytes");
struct _CONWIN_MODE_EVENT { uint8_t raw[12]; };
static_assert(sizeof(_CONWIN_MODE_EVENT) == 12, "_CONWIN_MODE_EVENT is 12 bytes");
struct _CONWIN_MODE_CP_REWARD { uint8_t raw[96]; };
static_assert(sizeof(_CONWIN_MODE_CP_REWARD) == 96, "_CONWIN_MODE_CP_REWARD is 96 bytes");
struct _CONWIN_MODE_STOCK_REWARD { uint8_t raw[188]; };
static_assert(sizeof(_CONWIN_MODE_STOCK_REWARD) == 188, "_CONWIN_MODE_STOCK_REWARD is 188 bytes");
struct stFAMILY_MISSION_LEVEL { uint8_t raw[8]; };
static_assert(sizeof(stFAMILY_MISSION_LEVEL) == 8, "stFAMILY_MISSION_LEVEL is 8 bytes");
struct stFAMILY_MISSION_MEMBER_POINT { uint8_t raw[8]; };
static_assert(sizeof(stFAMILY_MISSION_MEMBER_POINT) == 8, "stFAMILY_MISSION_MEMBER_POINT is 8 bytes");
struct CLASS_ENCHANT_INFO { uint8_t raw[52]; };
static_assert(sizeof(CLASS_ENCHANT_INFO) == 52, "CLASS_ENCHANT_INFO is 52 bytes");
struct Interactive_TutorialGroup_OriData { uint8_t raw[12]; };
static_assert(sizeof(Interactive_TutorialGroup_OriData) == 12, "Interactive_TutorialGroup_OriData is 12 bytes");
struct COMMON_ATTEND { uint8_t raw[40]; };
static_assert(sizeof(COMMON_ATTEND) == 40, "COMMON_ATTEND is 40 bytes");
struct LimitEquipInfo { uint8_t raw[44]; };
static_assert(sizeof(LimitEquipInfo) == 44, "LimitEquipInfo is 44 bytes");
#pragma pack(pop)

template <>
struct DataKeyRule<L45_MULTI_ATTEND_REWARD_INFO> {
    static int key(const L45_MULTI_ATTEND_REWARD_INFO& r) { return datafile::compositeKey(static_cast<int64_t>(datafile::readAt<int32_t>(r, 4)) * 10000 + static_cast<int64_t>(datafile::readAt<int32_t>(r, 0))); }
};
template <>
struct DataKeyRule<TICKET_GROW> {
    static int key(const TICKET_GROW& r) { return datafile::compositeKey(static_cast<int64_t>(datafile::readAt<int32_t>(r, 0)) * 10 + static_cast<int64_t>(datafile::readAt<int32_t>(r, 8))); }
};
template <>
struct DataKeyRule<JEWEL_INFO> {
    static int key(const JEWEL_INFO& r) { return datafile::compositeKey(static_cast<int64_t>(datafile::readAt<int32_t>(r, 4))); }
};
template <>
struct DataKeyRule<TREASURE_PVE_STAGE> {
    static int key(const TREASURE_PVE_STAGE& r) { return datafile::compositeKey(static_cast<int64_t>(datafile::readAt<int32_t>(r, 0)) * 1000000 + static_cast<int64_t>(datafile::readAt<int32_t>(r, 4)) * 1000 + static_cast<int64_t>(datafile::readAt<int32_t>(r, 8))); }
};
template <>
struct DataKeyRule<TREASURE_DICE_PROBARBILITY> {
    static int key(const TREASURE_DICE_PROBARBILITY& r) { return datafile::compositeKey(static_cast<int64_t>(datafile::readAt<int32_t>(r, 0)) * 1000 + static_cast<int64_t>(datafile::readAt<int32_t>(r, 4))); }
};
template <>
struct DataKeyRule<TREASURE_RETRY_PRICE> {
    static int key(const TREASURE_RETRY_PRICE& r) { return datafile::compositeKey(static_cast<int64_t>(datafile::readAt<int32_t>(r, 0)) * 1000 + static_cast<int64_t>(datafile::readAt<int32_t>(r, 4))); }
};
template <>
struct DataKeyRule<TREASURE_ATTACK_REWARD> {
    static int key(const TREASURE_ATTACK_REWARD& r) { return datafile::compositeKey(static_cast<int64_t>(datafile::readAt<int32_t>(r, 0)) * 100 + static_cast<int64_t>(datafile::readAt<int32_t>(r, 4))); }
};
template <>
struct DataKeyRule<_WORLD_TOUR_REGION> {
    static int key(const _WORLD_TOUR_REGION& r) { return datafile::compositeKey(static_cast<int64_t>(datafile::readAt<int32_t>(r, 0)) * 100 + static_cast<int64_t>(datafile::readAt<int32_t>(r, 4))); }
};
template <>
struct DataKeyRule<MAP_EVENT_INFO> {
    static int key(const MAP_EVENT_INFO& r) { return datafile::compositeKey(static_cast<int64_t>(datafile::readAt<int32_t>(r, 4)) * 1000000 + static_cast<int64_t>(datafile::readAt<int32_t>(r, 8)) * 10000 + static_cast<int64_t>(datafile::readAt<int32_t>(r, 12)) * 100 + static_cast<int64_t>(datafile::readAt<int32_t>(r, 16))); }
};
template <>
struct DataKeyRule<stPERIOD_ITEM> {
    static int key(const stPERIOD_ITEM& r) { return datafile::compositeKey(static_cast<int64_t>(datafile::readAt<int32_t>(r, 0)) * 10 + static_cast<int64_t>(datafile::readAt<uint8_t>(r, 4))); }
};
template <>
struct DataKeyRule<_MISSION_ITEM> {
    static int key(const _MISSION_ITEM& r) { return datafile::compositeKey(static_cast<int64_t>(datafile::readAt<int32_t>(r, 0)) * 10000 + static_cast<int64_t>(datafile::readAt<uint8_t>(r, 4)) * 100 + static_cast<int64_t>(datafile::readAt<uint8_t>(r, 5))); }
};
template <>
struct DataKeyRule<stFAMILY_MISSION_REWARD> {
    static int key(const stFAMILY_MISSION_REWARD& r) { return datafile::compositeKey(static_cast<int64_t>(datafile::readAt<int32_t>(r, 0)) * 10000 + static_cast<int64_t>(datafile::readAt<uint8_t>(r, 4)) * 100 + static_cast<int64_t>(datafile::readAt<uint8_t>(r, 5))); }
};
template <>
struct DataKeyRule<INSTANT_PRICE_INFO> {
    static int key(const INSTANT_PRICE_INFO& r) { return datafile::compositeKey(static_cast<int64_t>(datafile::readAt<int32_t>(r, 0)) * 100 + static_cast<int64_t>(datafile::readAt<int32_t>(r, 4))); }
};
template <>
struct DataKeyRule<EVENT_MACOU_REWARD> {
    static int key(const EVENT_MACOU_REWARD& r) { return datafile::compositeKey(static_cast<int64_t>(datafile::readAt<int32_t>(r, 0)) * 1000 + static_cast<int64_t>(datafile::readAt<int32_t>(r, 4))); }
};
template <>
struct DataKeyRule<PackageTicketReward> {
    static int key(const PackageTicketReward& r) { return datafile::compositeKey(static_cast<int64_t>(datafile::readAt<int32_t>(r, 0)) * 100 + static_cast<int64_t>(datafile::readAt<int32_t>(r, 4))); }
};
template <>
struct DataKeyRule<CHAMPION_MATCH_SCORE_MODIFIER> {
    static int key(const CHAMPION_MATCH_SCORE_MODIFIER& r) { return datafile::compositeKey(static_cast<int64_t>(datafile::readAt<int32_t>(r, 4))); }
};
template <>
struct DataKeyRule<RPS_REWARD> {
    static int key(const RPS_REWARD& r) { return datafile::compositeKey(static_cast<int64_t>(datafile::readAt<int32_t>(r, 4))); }
};
template <>
struct DataKeyRule<_SHOP_PACKAGE> {
    static int key(const _SHOP_PACKAGE& r) { return datafile::compositeKey(static_cast<int64_t>(datafile::readAt<int32_t>(r, 0)) + 200000000); }
};
template <>
struct DataKeyRule<_NEW_PIECE_STORE> {
    static int key(const _NEW_PIECE_STORE& r) { return datafile::compositeKey(static_cast<int64_t>(datafile::readAt<int32_t>(r, 4))); }
};
