/*
 * Lists the paths of the board, boss, zombie and crane data files in fixed slots, so that a file
 * is picked by its eRGN_FILE position.
 */
#include "RgnFileNames.h"

// The null slots hold places open: without the four after slot 4, FreeTicket.dat would move from
// RGN_FILE_FREETICKET (9) to 5.
const char* const kRgnFileNames[RGN_FILE_COUNT] = {
    "Data/RgnInfo", "Data/TourPrice.dat", "Data/BeachPrice.dat", "Data/GoldenKey.dat", "Data/TurnState.dat",
    nullptr, nullptr, nullptr, nullptr, "Data/FreeTicket.dat", "Data/PlayerLv.dat", nullptr,
    "Data/WaitingRoomBoardRatio.dat", "Data/BossAtt.dat", "Data/BossSkill.dat", "Data/BossDice.dat",
    "Data/UserAtt.dat", "Data/BaseCamp.dat", "Data/BaseCampDice.dat", "Data/StructChargeRecovery.dat",
    "Data/StructAttack.dat", "Data/BomberAttack.dat", "Data/TourShield.dat", "Data/UserAttDomi.dat",
    "Data/ZombiOption.dat", "Data/Zombi.dat", "Data/ZombiAttackMulti.dat", "Data/HumanWinOption.dat",
    "Data/ZombiDashOption.dat", "Data/ZombiPlusDamage.dat", "Data/HiddenCardGKPro.dat",
    "Data/TempleDownLandCondition.dat", nullptr, "Data/FrozenRipoffPrices.dat", nullptr, nullptr,
    "Data/CraneProbability.dat", "Data/CraneOption.dat", "Data/CranePullOutType.dat", nullptr, nullptr,
    "Data/FlyingItemInfo.dat", nullptr, nullptr, nullptr,
};
