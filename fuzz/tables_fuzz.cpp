// Feeds arbitrary bytes to the data-table loaders: the generic loaders, the global data
// manager, the board and map-variant tables, the item manager's tables (items, roulettes,
// cards, enchants, shop, leagues, missions, family, world tour) and the skill tables. One input
// is split into memory files of the content root, then one group of loaders reads them and the
// lookups and price computations of that group run over what loaded. One group an input keeps
// each run short, so the target runs as many inputs a second as the other readers.
//
// Input: [group: 1 byte] then chunks of [file number: 1 byte][length: 2 bytes, little-endian]
// [bytes]. The group (modulo kGroups) picks the loaders; the file number picks a name of kFiles
// (modulo its size), a later chunk for the same file replaces it, and a chunk cut short by the
// end of the input keeps what is there.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "wire/StructInfo.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/DataFileLoader.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/RgnFileNames.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "engine/Log.h"
#include "zqrender/ZqFileUtils.h"
#include "zqrender/ZqMemoryFiles.h"

namespace {

// File names as the client passes them; the board files are the region base with a map kind.
const char* const kFiles[] = {
    "Data/Option.dat", "Data/SeedCfg.dat", "Data/ConWin.dat", "Data/Option_Group.dat",
    "Data/AutoTime.dat", "Data/Rate.dat", "Data/Cost.dat", "Data/Bonus.dat",
    "Data/RgnInfo.dat", "Data/RgnInfo0.dat", "Data/RgnInfo1.dat", "Data/RgnInfo2.dat", "Data/RgnInfo6.dat",
    "Data/TourPrice.dat", "Data/BeachPrice.dat", "Data/GoldenKey.dat", "Data/TurnState.dat",
    "Data/FreeTicket.dat", "Data/PlayerLv.dat", "Data/WaitingRoomBoardRatio.dat", "Data/BossAtt.dat",
    "Data/BossSkill.dat", "Data/BossDice.dat", "Data/UserAtt.dat", "Data/BaseCamp.dat", "Data/BaseCampDice.dat",
    "Data/StructChargeRecovery.dat", "Data/StructAttack.dat", "Data/BomberAttack.dat", "Data/TourShield.dat",
    "Data/UserAttDomi.dat", "Data/ZombiOption.dat", "Data/Zombi.dat", "Data/ZombiAttackMulti.dat",
    "Data/HumanWinOption.dat", "Data/ZombiDashOption.dat", "Data/ZombiPlusDamage.dat", "Data/HiddenCardGKPro.dat",
    "Data/TempleDownLandCondition.dat", "Data/FrozenRipoffPrices.dat", "Data/CraneProbability.dat",
    "Data/CraneOption.dat", "Data/CranePullOutType.dat", "Data/FlyingItemInfo.dat",
    "ServerData/ItemInfoList.dat", "ServerData/RouletteProbability_1.dat", "ServerData/SkillTypeList.dat",
    "ServerData/skill_type.dat", "ServerData/SkillUIDList.dat", "ServerData/SkillStoreList.dat",
    "ServerData/GetCardItemGradeToSkill.dat", "ServerData/SkillSlotInfo.dat", "ServerData/SkillEnchantRate.dat",
    "ServerData/SkillEnchantPrice.dat", "ServerData/SubAbility.dat", "ServerData/MixPrice.dat",
    "ServerData/SkillEnchantSP.dat", "ServerData/EventFixedSubAbility.dat", "ServerData/PrivateSkill.dat",
    "ServerData/SkillProbability_Merged.dat", "ServerData/SkillParticularEnchant.dat", "Data/Generic.dat",
    // the item manager's card, enchant, shop, league, mission, family and world-tour tables
    "Data/FirstCreateCardInfo.dat", "Data/AbilityCorrect.dat", "Data/GetCardProbability.dat",
    "Data/GetCardAbility_0.dat", "Data/CardLevelExpTable_0.dat", "Data/CardMixPoint.dat", "Data/CardMixRate.dat",
    "Data/GetCardSkinMix.dat", "Data/CardMixLuckyPrice.dat", "Data/GetCardExp.dat", "Data/GetCardExpRaito.dat",
    "Data/EnchantRate.dat", "Data/GetCardSkin.dat", "Data/CardUpgrade.dat", "Data/ClassEnchant.dat",
    "Data/ClassEnchant_SP.dat", "Data/DiceEnchantInfo.dat", "Data/DiceAbility_all.dat", "Data/StoreList.dat",
    "Data/PieceInfo.dat", "Data/MileageStore.dat", "Data/InstantPrice.dat", "Data/championSeason.dat",
    "Data/championLeagueInfo.dat", "Data/championReward.dat", "Data/championSetting.dat",
    "Data/championOpenTime.dat", "Data/championleagueGroup.dat", "Data/jackpotSeason.dat",
    "Data/jackpotLeagueInfo.dat", "Data/jackpotReward.dat", "Data/jackpotSetting.dat", "Data/jackpotOpenTime.dat",
    "Data/jackpotleagueGroup.dat", "Data/jackpotAttendanceFee.dat", "Data/jackpotRankingReward.dat",
    "Data/Mission.dat", "Data/MissionItem.dat", "Data/MissionReward.dat", "Data/FamilyMissionLevel.dat",
    "Data/FamilyMissionReward.dat", "Data/FamilyMissionNumber.dat", "Data/FamilyFurniture.dat",
    "Data/FamilyPermit.dat", "Data/FamilyRankReward.dat", "Data/WorldTour_Continents.dat",
    "Data/WorldTour_Regions.dat",
};
constexpr size_t kFileCount = sizeof(kFiles) / sizeof(kFiles[0]);

void Boards(const CRgnInfo& rgn) {
    stSTRUCT_INFO built{};
    built.bOwnerFlag = true;
    built.OwnerServPNum = 1;
    for (int k = 0; k < 5; ++k) built.stStruct[k] = 1;
    built.iPayTollCnt = 3;
    built.bTempBaseCamp = true;
    built.iBaseCampAttack = 7;
    built.cBomb = 1;
    built.cLandMarkLevel = 1;
    for (int map : {0, 1, 2, 6}) {
        const stMapRgnInfo* board = rgn.GetMapRgnInfo(map);
        for (int seed = 0; seed < RGN_SEED_COUNT; seed += 3) {
            for (int square = 0; square < RGN_MAX_SQUARES; square += 3) {
                int64_t extra = 0;
                (void)rgn.GetRealConPrice(map, seed, square, &built, &extra, 0.1, false);
                (void)rgn.GetRealSellPrice(map, seed, square, &built, &extra, 0.1, 0.2);
                (void)rgn.GetRealTakePrice(map, seed, square, &built);
                (void)rgn.GetRealTollPrice(map, seed, square, &built, 1, true);
            }
            if (board) (void)rgn.GetPosTypeBlockNum(board, seed, 1, 0);
        }
        (void)rgn.GetLimitBuild(map, 1);
    }
    std::vector<stSTRUCT_INFO> squares(RGN_MAX_SQUARES, built);
    int landmark = 0, structure = 0;
    (void)rgn.GetOwendStructAttack(squares.data(), 0, 1, landmark, structure);
    (void)rgn.GetTempBaseCampAttack(squares.data(), 0, 1, 5);
    (void)rgn.GetOwendTourBeachReduce(squares.data(), 0, 1);
    int64_t toll = 1000;
    rgn.GetOptionTollMoney(&toll, &built, 1);
    (void)rgn.GetBossAttackCounter(1, 1);
    for (int v = 0; v < 13; ++v) {
        (void)rgn.GetBossDiceAddDamagePer(v);
        (void)rgn.GetBaseCampDiceAddDamagePer(v);
    }
    (void)rgn.GetUserAtt(1, 1);
    (void)rgn.GetBaseCamp(1, 1);
    (void)rgn.GetZombiAttackMulti(true, 2);
    (void)rgn.GetCraneOption(0, 3, 1);
    (void)rgn.GetFlyingItemInfo(1, 1);
}

// The item manager's card, enchant and dice tables, in the order the client loads them.
void LoadCardGroup(RondelItemManager& r) {
    r.LoadFirstCreateCardInfo("Data/FirstCreateCardInfo.dat");
    r.LoadAbilityCorrect("Data/AbilityCorrect.dat");
    r.LoadCreateCardProbability("Data/GetCardProbability.dat");
    r.LoadCreateCardAbility("Data/GetCardAbility_", "Data/CardLevelExpTable_");
    r.LoadCardGradeMixPoint("Data/CardMixPoint.dat");
    r.LoadCardMixRate("Data/CardMixRate.dat");
    r.LoadCharacterCardSkinMix("Data/GetCardSkinMix.dat");
    r.LoadCardMixLuckyPrice("Data/CardMixLuckyPrice.dat");
    r.LoadCardEnchantDefaultExp("Data/GetCardExp.dat");
    r.LoadCardEnchantExpRatio("Data/GetCardExpRaito.dat");
    r.LoadCardEnchantRate("Data/EnchantRate.dat");
    r.LoadCharacterCardSkin("Data/GetCardSkin.dat");
    r.LoadCardUpgradeInfo("Data/CardUpgrade.dat");
    r.LoadClassEnchant("Data/ClassEnchant.dat");
    r.LoadClassEnchantSPData("Data/ClassEnchant_SP.dat");
    r.LoadDiceEnchantInfo("Data/DiceEnchantInfo.dat", "Data/DiceAbility_all.dat");
}

// Its shop, league, mission, family and world-tour tables, in the client's order.
void LoadLaterGroup(RondelItemManager& r) {
    r.LoadPieceStoreList("Data/StoreList.dat");
    r.LoadPieceInfo("Data/PieceInfo.dat");
    r.LoadMileageStore("Data/MileageStore.dat");
    r.LoadInstantPriceInfo("Data/InstantPrice.dat");
    r.LoadChampionSeason("Data/championSeason.dat");
    r.LoadChampionInfo("Data/championLeagueInfo.dat");
    r.LoadChampionReward("Data/championReward.dat");
    r.LoadChampionSetting("Data/championSetting.dat");
    r.LoadChampionMapOpenTime("Data/championOpenTime.dat");
    r.LoadChampionLeagueGroup("Data/championleagueGroup.dat");
    r.LoadJackpotChampionSeason("Data/jackpotSeason.dat");
    r.LoadJackpotChampionInfo("Data/jackpotLeagueInfo.dat");
    r.LoadJackpotChampionReward("Data/jackpotReward.dat");
    r.LoadJackpotChampionSetting("Data/jackpotSetting.dat");
    r.LoadJackpotChampionMapOpenTime("Data/jackpotOpenTime.dat");
    r.LoadJackpotChampionLeagueGroup("Data/jackpotleagueGroup.dat");
    r.LoadJackpotChampionAttendanceFee("Data/jackpotAttendanceFee.dat");
    r.LoadJackpotChampionRankingReward("Data/jackpotRankingReward.dat");
    r.LoadMissionTables("Data/Mission.dat", "Data/MissionItem.dat", "Data/MissionReward.dat");
    (void)r.LoadFamilyMissionTable("Data/FamilyMissionLevel.dat", "Data/FamilyMissionReward.dat",
                                   "Data/FamilyMissionNumber.dat");
    r.LoadFamilyFurnitureInfo("Data/FamilyFurniture.dat");
    r.LoadFamilyPermit("Data/FamilyPermit.dat");
    r.LoadFamilyRankReward("Data/FamilyRankReward.dat");
    r.LoadWorldTourContinents("Data/WorldTour_Continents.dat");
    r.LoadWorldTourRegions("Data/WorldTour_Regions.dat");
}

// The groups of loaders an input can pick.
enum Group { kGlobal, kBoard, kItems, kCards, kLater, kSkills, kGeneric, kGroups };

void Generic() {
    const char* path = "Data/Generic.dat";
    std::map<int, stOption_Group> groups;
    LoadExcelDataToMap(&groups, path);
    std::multimap<int, BOSS_DICE> dice;
    LoadExcelDataToMultiMap(&dice, path);
    std::vector<CONWIN_MODE_DATE> dates;
    LoadExcelDataToVector(&dates, path);
    long long count = 4;
    AUTO_MATCH_DATE fixed[4];
    LoadExcelData(path, count, fixed, true);
    int exact = 3;
    std::vector<BONUS_PENALTY_TIME> ex(2);
    LoadExcelDataEx(path, exact, &ex, false);
    std::vector<_OPTION_DATA> appended;
    DataFileUtil::load(path, appended);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](engine::LogLevel, const std::string&) {});
    // No folder is set: a table the input does not hold is simply absent.
    ZqFileUtils::Reset();
    ZqFileUtils::SetIsPopupNotify(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    srand48(1);  // the draws of roulettes and sub-abilities, the same for every run of an input
    const int group = data[0] % kGroups;
    std::map<size_t, std::string> files;
    size_t at = 1;
    while (at < size) {
        size_t file = data[at++] % kFileCount;
        size_t length = 0;
        if (at < size) length = data[at++];
        if (at < size) length |= size_t(data[at++]) << 8;
        if (length > size - at) length = size - at;
        files[file].assign(reinterpret_cast<const char*>(data + at), length);
        at += length;
    }
    for (const auto& f : files) ZqMemoryFiles::Set(kFiles[f.first], f.second.data(), f.second.size());

    GlobalDataManager global;
    switch (group) {
        case kGlobal:
            global.LoadDataFile("Data/Option.dat", "Data/SeedCfg.dat", "Data/ConWin.dat", "Data/Option_Group.dat");
            global.LoadAutoMatchDateData("Data/AutoTime.dat");
            global.LoadAutoMatchClassRateData("Data/Rate.dat");
            global.LoadAutoMatchClassEnterCostData("Data/Cost.dat");
            global.LoadBonusPenaltyTimeData("Data/Bonus.dat");
            for (int g = -1; g < OG_MAX + 1; ++g) (void)global.GetOptionGroupValue(g, 0);
            (void)global.GetOptionGroupValue(32767, 32767);
            (void)global.GetOptionGroupValue(-32768, -32768);
            break;
        case kBoard: {
            // The board reads the option groups of the global data.
            global.LoadDataFile("Data/Option.dat", "Data/SeedCfg.dat", "Data/ConWin.dat", "Data/Option_Group.dat");
            CRgnInfo rgn;
            rgn.SetGlobalDataManager(&global);
            rgn.LoadRgnInfo(kRgnFileNames);
            Boards(rgn);
            break;
        }
        case kItems: {
            RondelItemManager items;
            items.LoadItemInfoList("ServerData/ItemInfoList.dat");
            items.LoadRouletteProbability("ServerData/RouletteProbability_1.dat", 1);
            for (int i = 0; i < 4; ++i) {
                (void)items.GetRouletter(1);
                (void)items.GetRouletterReward(1, i);
            }
            break;
        }
        case kCards: {
            RondelItemManager items;
            LoadCardGroup(items);
            break;
        }
        case kLater: {
            RondelItemManager items;
            LoadLaterGroup(items);
            break;
        }
        case kSkills: {
            SkillManager skills;
            skills.Initialize();
            (void)skills.GetRandSubSkillType(nullptr);
            break;
        }
        default:
            Generic();
            break;
    }
    // Nothing of the input outlives it: with as many frees as allocations, libFuzzer has no
    // reason to run the input a second time to look for a leak.
    ZqMemoryFiles::Clear();
    return 0;
}
