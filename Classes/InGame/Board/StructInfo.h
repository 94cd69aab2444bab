#pragma once
// A square's ownership and structures record, as the server sends it (40 per board), and the
// board's five-flag copy of its buildings.
#include <cstdint>

enum enPROPERTY_KIND {
    PROPERTY_LAND = 0,
    PROPERTY_VILLA = 1,
    PROPERTY_BUILDING = 2,
    PROPERTY_HOTEL = 3,
    PROPERTY_LANDMARK = 4,
    PROPERTY_KIND_MAX = 5,
};

#pragma pack(push, 1)
// The board's copy of a square's buildings: one flag per property kind, 1 = built.
struct stSTRUCT_CELL {
    uint8_t cCell[5];
};
static_assert(sizeof(stSTRUCT_CELL) == 5, "stSTRUCT_CELL is 5 bytes");

struct stSTRUCT_INFO {
    bool bOwnerFlag;
    int32_t OwnerServPNum;
    uint8_t stStruct[5];  // built flags: land, villa, building, hotel, landmark
    int32_t iPayTollCnt;
    int8_t cGKApplyServerPnum;
    int8_t cBlackOutCnt;
    int8_t cDiseaseWideCnt;
    int8_t cYellowSandCnt;
    int8_t cOlympicCnt;
    bool bMonopolyFlag;
    bool bFestivalFlag;
    int64_t tSaveTaxMoney;
    int8_t cBlackHole;
    int32_t iGateBlock;
    bool bOpenNight;
    bool bBossReward;
    int8_t cBossCounterCnt;
    int32_t topCount;
    int8_t cSandHell;
    int8_t cBeDrowned;
    int8_t cBaseCampLevel;
    int32_t iBaseCampMaxHp;
    int32_t iBaseCampCurHp;
    int32_t iBaseCampEnergy;
    int32_t iBaseCampAttack;
    int32_t iWeakPoint;
    int8_t cBomb;
    bool bDummy;
    int32_t iBombSvrPNum;
    int8_t cLandMarkLevel;
    bool bTempBaseCamp;
    int8_t cSkillMyLandPassMoneyToX2;
    int8_t cSkillDesertIslandToAllPassMoneyX2;
    bool bIsLandUp;
    uint8_t cLandMarkPassMoneyx2;
    uint8_t cChanceMyLandPassMoneyToX2;
    uint8_t ucPassMoneyMultiCnt;
    uint8_t cFestivalFirecrakerMultiCnt;
    uint8_t cFestivalFirecrakerCnt;
    uint8_t cPassStartRandRgnX2Cnt;
    uint8_t cTakeOverMoneyDefX2;
    bool bIsFrozen;
    int8_t cStillPassMulti;
    bool bMultiStealLock;
    uint8_t bBackOwnerType;
    int32_t bBackOwnerPNum;
    int8_t cOwnerRollbackCnt;
    int32_t iOwnerRollbackPNum;
    int8_t cPetPassMoneyx2;
    bool bDisable;
    bool bOwnerInstallMagnet;
    int8_t cOwnerInstalledMagnetCnt;
    int8_t cOwnerInstalledMagnetRange;
    int32_t iOwnerInstalledSeq;
    int32_t iOwnerInstalledMagnetPNum;
};
static_assert(sizeof(stSTRUCT_INFO) == 108, "stSTRUCT_INFO is 108 bytes");
#pragma pack(pop)
