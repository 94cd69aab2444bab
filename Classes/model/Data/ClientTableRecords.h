#pragma once
// Client-only display tables of the data-file manager that load with the generic loaders
// The record bodies stay opaque until their family names the fields; each holds the bytes
// of one file record unchanged, so the generic load rules (size, keys, order) apply already.
#include <cstddef>
#include <cstdint>

#include "DataFileLoader.h"

#pragma pack(push, 1)
// "Data/EventStoreClient.dat": one reward of a shop package (several rows a package key).
// Text keys are NUL-padded and not always terminated; read them with their width.
struct SHOP_PACKAGE_ITEM {
    int32_t packageKey;  // the event-store row's EventStoreDataUID
    int32_t itemId;      // the reward
    int32_t amount;      // for a character card reward: the card's item id
    int32_t grade;       // of a card reward
    char slotScene[128]; // layout of the package slot (first row of a package)
    char titleKey[16];   // popup title and the slot's information line
    char infoKey[16];    // the popup's information line
    int32_t infoButton;  // 1: the row gets an information button
    char descKey[16];    // "0": none
    int32_t limitKind;   // information line: 1 count, 2 remaining time, 3 both
    uint8_t unused200[4];
};
static_assert(sizeof(SHOP_PACKAGE_ITEM) == 204, "SHOP_PACKAGE_ITEM is 204 bytes");
static_assert(offsetof(SHOP_PACKAGE_ITEM, titleKey) == 144 && offsetof(SHOP_PACKAGE_ITEM, infoButton) == 176 &&
                  offsetof(SHOP_PACKAGE_ITEM, limitKind) == 196,
              "package row layout");
struct stMapSelectDownloadInfo { uint8_t raw[16]; };
static_assert(sizeof(stMapSelectDownloadInfo) == 16, "stMapSelectDownloadInfo is 16 bytes");
// The slide timing of the water cannon map for one slide length (times in ms).
struct _stWaterCannonMoveInfo {
    int32_t iKey;             // the number of squares to slide
    int32_t iStartHeight;     // jump height on the jet start square
    int32_t iStartTime;       // jump time on the jet start square
    int32_t iBaseStep;        // base step time on the jet
    int32_t iSpeedUpFrom;     // first step offset from the start that speeds up
    int32_t iSpeedUpStep;     // speed-up per step (subtracted)
    int32_t iSpeedUpTo;       // last step offset of the speed-up, first of the slow-down
    int32_t iSlowDownStep;    // slow-down per step (added)
    int32_t iLastStep;        // time of the step onto the destination square
    int32_t iFirstWait;       // extra wait before the first step after the jet start
};
static_assert(sizeof(_stWaterCannonMoveInfo) == 40, "_stWaterCannonMoveInfo is 40 bytes");
struct stPieceShopDifine { uint8_t raw[24]; };
static_assert(sizeof(stPieceShopDifine) == 24, "stPieceShopDifine is 24 bytes");
struct stPieceShopLayout1 { uint8_t raw[196]; };
static_assert(sizeof(stPieceShopLayout1) == 196, "stPieceShopLayout1 is 196 bytes");
struct MAP_ROTATION_SEED_OPEN_TIME { uint8_t raw[16]; };
static_assert(sizeof(MAP_ROTATION_SEED_OPEN_TIME) == 16, "MAP_ROTATION_SEED_OPEN_TIME is 16 bytes");
struct stDiaAttendanceGauge { uint8_t raw[8]; };
static_assert(sizeof(stDiaAttendanceGauge) == 8, "stDiaAttendanceGauge is 8 bytes");
struct stStackItemData { uint8_t raw[8]; };
static_assert(sizeof(stStackItemData) == 8, "stStackItemData is 8 bytes");
// "Data/LuckyItemDictionary.dat": how the screens present one lucky item (several rows an id;
// the first counts). Text fields are NUL-padded and not always terminated: read them with their
// full width.
struct _LuckyItemDictionary {
    int32_t id;  // the lucky item's skill id
    char nameKey[80];
    union {
        char infoKey[116];  // the information text key
        // The description templates, one 12-byte key a description mode (current level, maximum
        // level, in-game HUD 1 to 3, dual sub 1 to 3, basic); the first is the information key.
        char descriptionKeys[9][12];
    };
    char soundName[64];     // plays when the item is used in a match; "-1": none
    char conditionKey[16];  // the encyclopedia's condition line
    int32_t tagCode;
    int32_t shown;        // 1: listed in the encyclopedia
    int32_t numberOrder;  // the encyclopedia's number sort
    int32_t mark;         // 0 none, 1 new, 2 hot, 3 event
    uint8_t unused296[20];
    char pictureFile[64];   // fewer than two characters: the screen keeps its own sprite file
    char pictureScene[20];
    int32_t order;  // the listing order; below 1: last
};
static_assert(sizeof(_LuckyItemDictionary) == 404, "_LuckyItemDictionary is 404 bytes");
static_assert(offsetof(_LuckyItemDictionary, nameKey) == 4 && offsetof(_LuckyItemDictionary, infoKey) == 84 &&
                  offsetof(_LuckyItemDictionary, descriptionKeys) == 84 &&
                  offsetof(_LuckyItemDictionary, soundName) == 200,
              "lucky-item dictionary layout");
static_assert(offsetof(_LuckyItemDictionary, conditionKey) == 264 && offsetof(_LuckyItemDictionary, tagCode) == 280 &&
                  offsetof(_LuckyItemDictionary, shown) == 284 && offsetof(_LuckyItemDictionary, numberOrder) == 288 &&
                  offsetof(_LuckyItemDictionary, mark) == 292,
              "lucky-item dictionary layout");
static_assert(offsetof(_LuckyItemDictionary, pictureFile) == 316 &&
                  offsetof(_LuckyItemDictionary, pictureScene) == 380 && offsetof(_LuckyItemDictionary, order) == 400,
              "lucky-item dictionary layout");
struct _CardPackSpr { uint8_t raw[324]; };
static_assert(sizeof(_CardPackSpr) == 324, "_CardPackSpr is 324 bytes");
struct _LuckyItemGachaSpr { uint8_t raw[200]; };
static_assert(sizeof(_LuckyItemGachaSpr) == 200, "_LuckyItemGachaSpr is 200 bytes");
struct _CharacterSprInfo { uint8_t raw[644]; };
static_assert(sizeof(_CharacterSprInfo) == 644, "_CharacterSprInfo is 644 bytes");
struct VipPopupInfo { uint8_t raw[644]; };
static_assert(sizeof(VipPopupInfo) == 644, "VipPopupInfo is 644 bytes");
struct _ClientPush { uint8_t raw[40]; };
static_assert(sizeof(_ClientPush) == 40, "_ClientPush is 40 bytes");
struct _TicketExpire { uint8_t raw[68]; };
static_assert(sizeof(_TicketExpire) == 68, "_TicketExpire is 68 bytes");
struct _SkillTypeEffectInfo { uint8_t raw[56]; };
static_assert(sizeof(_SkillTypeEffectInfo) == 56, "_SkillTypeEffectInfo is 56 bytes");
struct _stShopCategoryInfo { uint8_t raw[76]; };
static_assert(sizeof(_stShopCategoryInfo) == 76, "_stShopCategoryInfo is 76 bytes");
struct _stFamilyFurnitureLayout { uint8_t raw[140]; };
static_assert(sizeof(_stFamilyFurnitureLayout) == 140, "_stFamilyFurnitureLayout is 140 bytes");
struct stOrbitMoveInfo { uint8_t raw[12]; };
static_assert(sizeof(stOrbitMoveInfo) == 12, "stOrbitMoveInfo is 12 bytes");
struct stHudScaleInfo { uint8_t raw[16]; };
static_assert(sizeof(stHudScaleInfo) == 16, "stHudScaleInfo is 16 bytes");
struct _stMapDisplayInfo { uint8_t raw[160]; };
static_assert(sizeof(_stMapDisplayInfo) == 160, "_stMapDisplayInfo is 160 bytes");
struct stPieceShopLayout2 { uint8_t raw[88]; };
static_assert(sizeof(stPieceShopLayout2) == 88, "stPieceShopLayout2 is 88 bytes");
struct stPieceShopLayout3 { uint8_t raw[280]; };
static_assert(sizeof(stPieceShopLayout3) == 280, "stPieceShopLayout3 is 280 bytes");
// A league emblem of an icon group for a range of win counts: the group and the range, then the emblem's
// back, front and effect scene names of "spr/cp_emblem.zqspr".
struct LEAGUE_ICON {
    int32_t group;
    int32_t minWin;
    int32_t maxWin;
    char backScene[16];
    char frontScene[16];
    char effectScene[16];
};
static_assert(sizeof(LEAGUE_ICON) == 60, "LEAGUE_ICON is 60 bytes");
struct _AI_REWARD_INFO { uint8_t raw[24]; };
static_assert(sizeof(_AI_REWARD_INFO) == 24, "_AI_REWARD_INFO is 24 bytes");
struct _GameGuide { uint8_t raw[44]; };
static_assert(sizeof(_GameGuide) == 44, "_GameGuide is 44 bytes");
struct _QuickMatchData { uint8_t raw[24]; };
static_assert(sizeof(_QuickMatchData) == 24, "_QuickMatchData is 24 bytes");
struct _EventDailyMission { uint8_t raw[72]; };
static_assert(sizeof(_EventDailyMission) == 72, "_EventDailyMission is 72 bytes");
struct EventBalloon { uint8_t raw[119]; };
static_assert(sizeof(EventBalloon) == 119, "EventBalloon is 119 bytes");
struct _JewelTradeBoxInfo { uint8_t raw[8]; };
static_assert(sizeof(_JewelTradeBoxInfo) == 8, "_JewelTradeBoxInfo is 8 bytes");
// One row of the frozen map's slide speeds, for slides of iMinSlipCount..iMaxSlipCount steps.
struct _stFrozenMoveInfo {
    int32_t iMinSlipCount;      // lowest slip step count of the row
    int32_t iMaxSlipCount;      // highest slip step count of the row
    float fSpeedIncrement;      // speed added per slide step (units per second)
    float fStartSpeed;          // start speed (units per second)
    float fSpeedFactor;         // factor applied to the speed after each slide step
    float fMaxSpeed;            // speed cap (units per second; -1: none)
    float fIceStepSeconds;      // duration of the step onto the ice
    float fOwnedLandingWait;    // extra wait at the end of a slide onto an owned square (seconds)
};
static_assert(sizeof(_stFrozenMoveInfo) == 32, "_stFrozenMoveInfo is 32 bytes");
struct stDiaAttendanceSetParsing {
    int32_t key;
    int32_t value;
};
static_assert(sizeof(stDiaAttendanceSetParsing) == 8, "stDiaAttendanceSetParsing is 8 bytes");
struct stTreasurePvpNickName {
    char nickName[64];
};
static_assert(sizeof(stTreasurePvpNickName) == 64, "stTreasurePvpNickName is 64 bytes");
struct stAlarmInfo { uint8_t raw[168]; };
static_assert(sizeof(stAlarmInfo) == 168, "stAlarmInfo is 168 bytes");
struct stFamilyPlayTime {
    int32_t value;  // bit value
    char textKey[16];
    char name[16];
};
static_assert(sizeof(stFamilyPlayTime) == 36, "stFamilyPlayTime is 36 bytes");
struct stFamilyPlayRegion {
    int32_t id;
    int32_t type;
    char textKey[16];
    char name[16];
};
static_assert(sizeof(stFamilyPlayRegion) == 40, "stFamilyPlayRegion is 40 bytes");
struct stFamilyEmblem {
    int32_t eType;
    int32_t id;
    int32_t displayOrder;
    uint8_t rest[32];
};
static_assert(sizeof(stFamilyEmblem) == 44, "stFamilyEmblem is 44 bytes");
struct stFamilyEmblemColor {
    uint8_t id;
    uint8_t displayOrder;
    uint8_t color[3];
};
static_assert(sizeof(stFamilyEmblemColor) == 5, "stFamilyEmblemColor is 5 bytes");
struct stFamilyNotice {
    int32_t eKind;
    int32_t id;
    uint8_t rest[32];
};
static_assert(sizeof(stFamilyNotice) == 40, "stFamilyNotice is 40 bytes");
struct _stFamilyMoveArea { uint8_t raw[12]; };
static_assert(sizeof(_stFamilyMoveArea) == 12, "_stFamilyMoveArea is 12 bytes");
struct stNoneTableEventItemInfo { uint8_t raw[12]; };
static_assert(sizeof(stNoneTableEventItemInfo) == 12, "stNoneTableEventItemInfo is 12 bytes");
struct stBlockTextDegree { uint8_t raw[12]; };
static_assert(sizeof(stBlockTextDegree) == 12, "stBlockTextDegree is 12 bytes");
struct stNowMoneyOffset { uint8_t raw[12]; };
static_assert(sizeof(stNowMoneyOffset) == 12, "stNowMoneyOffset is 12 bytes");
struct stSKillEffectChangeInfo { uint8_t raw[204]; };
static_assert(sizeof(stSKillEffectChangeInfo) == 204, "stSKillEffectChangeInfo is 204 bytes");
struct stDialogBalloonInfo { uint8_t raw[48]; };
static_assert(sizeof(stDialogBalloonInfo) == 48, "stDialogBalloonInfo is 48 bytes");
struct stInteractiveMapPlay { uint8_t raw[28]; };
static_assert(sizeof(stInteractiveMapPlay) == 28, "stInteractiveMapPlay is 28 bytes");
// The attendance set: the daily values of records 1 to 7, the further values of records 8 to 10
// (the tenth is the number of dummy friends).
struct stDiaAttendanceSet {
    int32_t dayValue[7];
    int32_t extraValue[3];
};
#pragma pack(pop)

template <>
struct DataKeyRule<MAP_ROTATION_SEED_OPEN_TIME> {
    static int key(const MAP_ROTATION_SEED_OPEN_TIME& r) { return datafile::compositeKey(static_cast<int64_t>(datafile::readAt<int32_t>(r, 0)) * 10 + static_cast<int64_t>(datafile::readAt<int32_t>(r, 4))); }
};
