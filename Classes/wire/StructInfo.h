#pragma once
// A square's ownership and structures record, as the server sends it (40 per board), and the
// board's five-flag copy of its buildings. Flags are bytes rather than bool: the server may
// send any value; read them as != 0.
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
    uint8_t bOwnerFlag;
    int32_t OwnerServPNum;
    uint8_t stStruct[5];  // built flags: land, villa, building, hotel, landmark
    int32_t iPayTollCnt;
    int8_t cGKApplyServerPnum;
    int8_t cBlackOutCnt;
    int8_t cDiseaseWideCnt;
    int8_t cYellowSandCnt;
    int8_t cOlympicCnt;
    uint8_t bMonopolyFlag;
    uint8_t bFestivalFlag;
    int64_t tSaveTaxMoney;
    int8_t cBlackHole;
    int32_t iGateBlock;
    uint8_t bOpenNight;
    uint8_t bBossReward;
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
    uint8_t bDummy;
    int32_t iBombSvrPNum;
    int8_t cLandMarkLevel;
    uint8_t bTempBaseCamp;
    int8_t cSkillMyLandPassMoneyToX2;
    int8_t cSkillDesertIslandToAllPassMoneyX2;
    uint8_t bIsLandUp;
    uint8_t cLandMarkPassMoneyx2;
    uint8_t cChanceMyLandPassMoneyToX2;
    uint8_t ucPassMoneyMultiCnt;
    uint8_t cFestivalFirecrakerMultiCnt;
    uint8_t cFestivalFirecrakerCnt;
    uint8_t cPassStartRandRgnX2Cnt;
    uint8_t cTakeOverMoneyDefX2;
    uint8_t bIsFrozen;
    int8_t cStillPassMulti;
    uint8_t bMultiStealLock;
    uint8_t bBackOwnerType;
    int32_t bBackOwnerPNum;
    int8_t cOwnerRollbackCnt;
    int32_t iOwnerRollbackPNum;
    int8_t cPetPassMoneyx2;
    uint8_t bDisable;
    uint8_t bOwnerInstallMagnet;
    int8_t cOwnerInstalledMagnetCnt;
    int8_t cOwnerInstalledMagnetRange;
    int32_t iOwnerInstalledSeq;
    int32_t iOwnerInstalledMagnetPNum;
};
static_assert(sizeof(stSTRUCT_INFO) == 108, "stSTRUCT_INFO is 108 bytes");
#pragma pack(pop)
