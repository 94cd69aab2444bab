/*
 * Holds the client's static item data in memory and hands it out read-only. Each load method fills
 * one or more containers from data files, and the getters then search or expose those same
 * containers, so a table must be loaded before its getter finds anything. Most tables follow one
 * pattern of member, loader, getter and a line in clearListedTables, while items, server
 * modifications, roulettes, buffs, furniture and tutorial rewards have members of their own. The
 * derived client class overrides the item lookup, so item reads that should honour its fallback
 * must go through the virtual GetItemInfo. There is no locking here, so loading and reading from
 * different threads needs outside ordering.
 */
#pragma once
// The static item data: the item list with its character index and reward modifications,
// and the item tables that the item list reaches (roulettes, buffs, furniture, tutorial
// rewards). Lookups return read-only pointers valid until the next load or Clear, or null.
#include <cstdint>
#include <list>
#include <map>
#include <vector>

#include "Util/Data/ItemRecords.h"
#include "Util/Data/ItemTableRecords.h"

// Owns every table by value, so copying a manager copies all the rows, and pointers taken from the
// first still point into the first. Pass it by pointer or reference, which also keeps the virtual
// calls working, since a by-value copy into the base type drops the client part.
class RondelItemManager {
public:
    RondelItemManager();
    // Virtual, so a call through a base pointer reaches an override if there is one;
    // RondelItemManagerClient does not override it.
    virtual bool LoadTutorialReward(const char* path);
    // The virtual destructor lets a RondelItemManagerClient be deleted through a RondelItemManager
    // pointer.
    virtual ~RondelItemManager() = default;
    // Every rule that needs an item record goes through here, so the client's fallback applies.
    virtual const _ITEM_INFO* GetItemInfo(int id);

    // Empties every table and index.
    void Clear();

    // Item list
    bool LoadItemInfoList(const char* path);
    // Looks only in the loaded item list and does not pass through GetItemInfo. With the client's
    // fallback in play, a false here therefore does not mean that GetItemInfo would return null
    // for the same id.
    bool FindItemInfo(int id) const { return m_itemInfo.count(id) != 0; }
    // The reference is a live view and not a snapshot. Do not hold iterators into it across a
    // reload or Clear.
    const std::map<int, _ITEM_INFO>& GetItemInfoMap() const { return m_itemInfo; }
    // Keyed by character type, not by item id, although the values are full item records. Looking
    // up an item id here finds nothing or an unrelated card.
    const std::map<int, _ITEM_INFO>& GetCharacterTypeToItemInfoMap() const { return m_characterIndex; }

    // Reward modifications sent by the server
    void SetItemModifyInfo(const std::list<_ITEM_MODIFY_INFO>& list);
    // The server's values live in m_forceModify, apart from the file's values in m_baseModify, so
    // both sets exist side by side. SetItemModifyInfo takes the server's list, so it has to come
    // before this call for new values to count.
    void ApplyForceItemModifyInfo();
    void RestoreItemModifyInfo();
    // Returns the server's table, keyed by itemInfoUID with rewardSPointEXP as the value. It does
    // not show the values that came with the file.
    const std::map<int, int>& GetItemModifyInfoList() const { return m_forceModify; }

    // Roulettes: rows with running probability sums, per roulette number
    bool LoadRouletteProbability(const char* path, int roulette);
    // The returned pointer carries no row count, so it does not tell the caller where the
    // roulette's rows end.
    const ROULETTE_REWARD* GetRouletter(int roulette) const;
    const ROULETTE_REWARD* GetRouletterReward(int roulette, int i) const;
    // Totals are stored per roulette number in a map of their own, beside the rows, so code that
    // changes a roulette's rows must keep its total in step.
    int GetRouletteTotal(int roulette) const;

    // Buffs, furniture, tutorial rewards
    bool LoadBuffTable(const char* path) { return LoadExcelDataToMap(&m_buffTable, path); }
    // The id is the key under which LoadBuffTable stored the row, so this needs that table loaded
    // first. Test the result before use, as an unknown id gives null.
    const _BUFF_SYSTEM_DATA_INFO* GetBuffSystemDataInfo(int buffId) const;
    bool LoadFamilyFurnitureInfo(const char* path) { return LoadExcelDataToMap(&m_furniture, path); }
    const FAMILY_FURNITURE_INFO* GetFamilyFurnitureInfo(int id) const;
    // Gives the whole table for callers that need to walk it, such as a search by something other
    // than the furniture id. Iteration runs in ascending key order, not file order.
    const std::map<int, FAMILY_FURNITURE_INFO>& GetFamilyFurnitureMap() const { return m_furniture; }
    // Reads the one table whose loader is virtual, so what is found here depends on the manager
    // type that did the loading.
    const TUTORIAL_REWARD_INFO* GetTutorialReward(int index) const;

    // ---- item tables loaded by the generic rules ----
public:
    // The pattern of all one-line loaders below: the container's element type selects the record
    // layout and key rule, and the loader's result is returned unchanged. Only the caller ties a
    // path to a method, so a path meant for another table is read with this table's layout. Check
    // the result, because the getters cannot tell a failed load from a table without the row.
    bool LoadEventCraneSpacialPullOut(const char* path) {
        return LoadExcelDataToMap(&m_EVENT_CRANE_SPACIAL_PULLOUTMap, path);
    }
    bool LoadCardMixLuckyPrice(const char* path) {
        return LoadExcelDataToMap(&m_MIX_CARD_PRICEMap, path);
    }
    bool LoadBoxTypeInfo(const char* path) {
        return LoadExcelDataToMap(&m_BOX_TYPE_INFOMap, path);
    }
    // A multimap can hold several rows under one key, so this table has no getter that returns a
    // single row.
    bool LoadTermDailyRewardEventProbabilityInfo(const char* path) {
        return LoadExcelDataToMultiMap(&m_TERM_DEAILY_REWARD_PROBABILITY_TABLEMultiMap, path);
    }
    bool LoadCubeDataInfo(const char* path) {
        return LoadExcelDataToMap(&m_CUBE_DATA_INFOMap, path);
    }
    bool LoadMultiAttendDataInfo(const char* path) {
        return LoadExcelDataToMap(&m_L45_MULTI_ATTEND_REWARD_INFOMap, path);
    }
    bool Load_Ticket_Grow_Data(const char* path) {
        return LoadExcelDataToMap(&m_TICKET_GROWMap, path);
    }
    bool LoadJewelInfo(const char* path) {
        return LoadExcelDataToMap(&m_JEWEL_INFOMap, path);
    }
    bool LoadTreasureCardGrade(const char* path) {
        return LoadExcelDataToMap(&m_TREASURE_CARD_GRADEMap, path);
    }
    // Reads the same file twice, once into a map for lookup by key and once into a vector. A map
    // holds one row for each key, while the vector has room for rows whose keys are equal, which
    // matters when rows are to be weighed against each other.
    bool LoadTreasurePveStage(const char* path) {
        bool ok = true;
        // The call stands to the left of && ok so that it runs whatever ok holds. Written as ok &&
        // Load..., a failed first load would skip the second. If the map load fails and the vector
        // load succeeds, ok goes true, false, false: the method reports failure although the
        // vector was loaded.
        ok = LoadExcelDataToMap(&m_TREASURE_PVE_STAGEMap, path) && ok;
        ok = LoadExcelDataToVector(&m_TREASURE_PVE_STAGEVec, path) && ok;
        return ok;
    }
    // Both loads run here too, and one failure is enough for false. Afterwards the map and the
    // vector may disagree, so do not use either on a false result.
    bool LoadTreasureDiceProbarbility(const char* path) {
        bool ok = true;
        ok = LoadExcelDataToMap(&m_TREASURE_DICE_PROBARBILITYMap, path) && ok;
        ok = LoadExcelDataToVector(&m_TREASURE_DICE_PROBARBILITYVec, path) && ok;
        return ok;
    }
    bool LoadTreasureRetryPrice(const char* path) {
        return LoadExcelDataToMap(&m_TREASURE_RETRY_PRICEMap, path);
    }
    // Fills a map and a vector like the other paired treasure tables. ItemTableRecords.h has no
    // DataKeyRule for this record, whereas it has one for the stage, dice and attack tables, so do
    // not assume a composite key when calling the getter.
    bool LoadTreasureDefenceCardChance(const char* path) {
        bool ok = true;
        ok = LoadExcelDataToMap(&m_TREASURE_DEFENCE_CARD_CHANCEMap, path) && ok;
        ok = LoadExcelDataToVector(&m_TREASURE_DEFENCE_CARD_CHANCEVec, path) && ok;
        return ok;
    }
    // The rows go into both containers in one call, so pass the same path only once. Loading one
    // of the two elsewhere would let them drift apart.
    bool LoadTreasureAttackReward(const char* path) {
        bool ok = true;
        ok = LoadExcelDataToMap(&m_TREASURE_ATTACK_REWARDMap, path) && ok;
        ok = LoadExcelDataToVector(&m_TREASURE_ATTACK_REWARDVec, path) && ok;
        return ok;
    }
    bool LoadTreasureDiceTimeRange(const char* path) {
        return LoadExcelDataToMap(&m_TREASURE_DICE_TIME_RANGEMap, path);
    }
    bool LoadTreasureDifficultyOption(const char* path) {
        return LoadExcelDataToMap(&m_TREASURE_DIFFICULY_OPTIONMap, path);
    }
    bool LoadPieceInfo(const char* path) {
        return LoadExcelDataToMap(&m_PIECE_INFOMap, path);
    }
    bool LoadNewUserPackageDaily(const char* path) {
        return LoadExcelDataToMap(&m_NewUserPackageDailyMap, path);
    }
    // Goes through LoadExcelDataToMapOnoff, the only table in this class to do so. A change made
    // to the plain map loader need not reach it, so check this table separately.
    bool LoadNewCollection(const char* path) {
        return LoadExcelDataToMapOnoff(&m_NEW_COLLECTION_INFOMap, path);
    }
    bool LoadWorldTourContinents(const char* path) {
        return LoadExcelDataToMap(&m_WORLD_TOUR_CONTINENTMap, path);
    }
    bool LoadWorldTourRegions(const char* path) {
        return LoadExcelDataToMap(&m_WORLD_TOUR_REGIONMap, path);
    }
    // MAP_EVENT_INFO has a four-part key, and the multimap still allows several rows with the same
    // four values. Read them with equal_range rather than find, which gives just one of them.
    bool LoadMapEventInfo(const char* path) {
        return LoadExcelDataToMultiMap(&m_MAP_EVENT_INFOMultiMap, path);
    }
    // Several rows may share a key here as well.
    bool LoadMapRotateOpenTime(const char* path) {
        return LoadExcelDataToMultiMap(&m_MAP_ROTATION_OPEN_TIMEMultiMap, path);
    }
    bool LoadNationalFlagData(const char* path) {
        return LoadExcelDataToMap(&m_NATIONAL_FLAGMap, path);
    }
    // Despite the plural in the name, one path fills one map.
    bool LoadPeriodItemTables(const char* path) {
        return LoadExcelDataToMap(&m_stPERIOD_ITEMMap, path);
    }
    // Returns the name of the first file that failed, or null.
    const char* LoadMissionTables() {
        // Loading stops at the first failure and nothing is rolled back. If MissionItem.dat fails,
        // the missions are already loaded and the reward map has not been touched, so after a
        // non-null result the three tables may not belong together.
        if (!LoadExcelDataToMap(&m_MISSIONMap, "Data/Mission.dat")) return "Data/Mission.dat";
        if (!LoadExcelDataToMap(&m_MISSION_ITEMMap, "Data/MissionItem.dat")) return "Data/MissionItem.dat";
        // The path is written twice on each of these lines, once to load and once to report.
        // Change both together, or the caller is told the wrong file name.
        if (!LoadExcelDataToMap(&m_MISSION_REWARDMap, "Data/MissionReward.dat")) return "Data/MissionReward.dat";
        // Null means success, the opposite sense of the bool loaders: if (LoadMissionTables())
        // enters the failure branch.
        return nullptr;
    }
    // Returns the name of the first file that failed, or null.
    const char* LoadFamilyMissionTable() {
        // Levels and member points go into vectors and only the rewards into a map, so a reward
        // can be looked up by key while the other two have to be walked or indexed.
        if (!LoadExcelDataToVector(&m_stFAMILY_MISSION_LEVELVec, "Data/FamilyMissionLevel.dat")) return "Data/FamilyMissionLevel.dat";
        if (!LoadExcelDataToMap(&m_stFAMILY_MISSION_REWARDMap, "Data/FamilyMissionReward.dat")) return "Data/FamilyMissionReward.dat";
        // The file is called FamilyMissionNumber.dat but fills the member point table. By this
        // step the levels and rewards are loaded, and they stay so if this one fails.
        if (!LoadExcelDataToVector(&m_stFAMILY_MISSION_MEMBER_POINTVec, "Data/FamilyMissionNumber.dat")) return "Data/FamilyMissionNumber.dat";
        return nullptr;
    }
    bool LoadInstantPriceInfo(const char* path) {
        return LoadExcelDataToMap(&m_INSTANT_PRICE_INFOMap, path);
    }
    // Fills a multimap, as does LoadEventResellSkill below, so one key can lead to several rows in
    // each. The two tables have separate record types and separate files.
    bool LoadEventResellCard(const char* path) {
        return LoadExcelDataToMultiMap(&m_EVENT_RESELL_CARDMultiMap, path);
    }
    bool LoadEventResellSkill(const char* path) {
        return LoadExcelDataToMultiMap(&m_EVENT_RESELL_SKILLMultiMap, path);
    }
    bool LoadEventMacouReward(const char* path) {
        return LoadExcelDataToMap(&m_EVENT_MACOU_REWARDMap, path);
    }
    bool LoadHiddenShopInfo(const char* path) {
        return LoadExcelDataToMap(&m_stHIDDEN_SHOPMap, path);
    }
    bool LoadChampionInfo(const char* path) {
        return LoadExcelDataToMap(&m_CHAMPION_INFOMap, path);
    }
    // The names change along the way: what is loaded here as a fix package is read back through
    // GetPackageTicketInfo, and its rewards through GetPackageTicketReward.
    bool LoadFixPackageInfo(const char* path) {
        return LoadExcelDataToMap(&m_PackageTicketInfoMap, path);
    }
    bool LoadFixPackageRewardInfo(const char* path) {
        return LoadExcelDataToMap(&m_PackageTicketRewardMap, path);
    }
    bool LoadJackpotChampionInfo(const char* path) {
        return LoadExcelDataToMap(&m_JACKPOT_CHAMPION_INFOMap, path);
    }
    // Shares its record type with LoadChampionMatchScoreModifier but fills the map, while that one
    // fills a vector. The two members are independent, so loading one neither replaces nor
    // supplies the other.
    bool LoadJackpotChampionMatchScoreModifier(const char* path) {
        return LoadExcelDataToMap(&m_CHAMPION_MATCH_SCORE_MODIFIERMap, path);
    }
    bool LoadJewelTradeInfo(const char* path) {
        return LoadExcelDataToMap(&m_JEWEL_TRADE_INFOMap, path);
    }
    bool LoadRPSReward(const char* path) {
        return LoadExcelDataToMap(&m_RPS_REWARDMap, path);
    }
    bool LoadShopPackages(const char* path) {
        return LoadExcelDataToMap(&m_SHOP_PACKAGEMap, path);
    }
    // Rows in a vector have no key lookup. Callers get the whole list from the matching Vec getter
    // and search it themselves.
    bool LoadAttendDataInfo(const char* path) {
        return LoadExcelDataToVector(&m_ATTEND_REWARD_INFOVec, path);
    }
    bool LoadCubeTimeInfo(const char* path) {
        return LoadExcelDataToVector(&m_CUBE_TIME_INFOVec, path);
    }
    // Not the same table as LoadCubeReward below. This one holds _CUBE_REWARD_INFO rows and that
    // one CubeRewardInfo rows, so mixing up the paths would read a file with the wrong layout.
    bool LoadCubeRewardInfo(const char* path) {
        return LoadExcelDataToVector(&m_CUBE_REWARD_INFOVec, path);
    }
    // The daily bonus game is spread over three loaders: settings and added chances go into maps,
    // rewards into a vector. Each reports only on its own file, so the caller has to check all
    // three.
    bool LoadDailyBonusGameSetTable(const char* path) {
        return LoadExcelDataToMap(&m_DAILY_BONUS_GAMEMap, path);
    }
    bool LoadDailyBonusGameRewardTable(const char* path) {
        return LoadExcelDataToVector(&m_DAILY_BONUS_GAME_REWARDVec, path);
    }
    bool LoadDailyBonusGameAddChanceTable(const char* path) {
        return LoadExcelDataToMap(&m_DAILY_BONUS_GAME_ADD_CHANCEMap, path);
    }
    bool LoadPieceStoreList(const char* path) {
        return LoadExcelDataToMap(&m_NEW_PIECE_STOREMap, path);
    }
    bool LoadJewlboxProbability(const char* path) {
        return LoadExcelDataToVector(&m_JewelProbabilityInfoVec, path);
    }
    // Fills m_CubeRewardInfoVec, which is read through GetCubeRewardInfoVec and not through the
    // similarly named GetCUBE_REWARD_INFOVec.
    bool LoadCubeReward(const char* path) {
        return LoadExcelDataToVector(&m_CubeRewardInfoVec, path);
    }
    bool LoadChampionSeason(const char* path) {
        return LoadExcelDataToVector(&m_CHAMPION_SEASONVec, path);
    }
    // Uses the vector, so rows with equal keys can stand side by side, unlike in the map that the
    // jackpot variant fills.
    bool LoadChampionMatchScoreModifier(const char* path) {
        return LoadExcelDataToVector(&m_CHAMPION_MATCH_SCORE_MODIFIERVec, path);
    }
    bool LoadBingoCompleteReward(const char* path) {
        return LoadExcelDataToVector(&m_BINGO_COMPLETE_REWARDVec, path);
    }
    bool LoadJackpotChampionSeason(const char* path) {
        return LoadExcelDataToVector(&m_JACKPOT_CHAMPION_SEASONVec, path);
    }
    bool LoadJackpotChampionAttendanceFee(const char* path) {
        return LoadExcelDataToVector(&m_JACKPOT_ATTENDANCE_FEEVec, path);
    }
    bool LoadJackpotChampionRankingReward(const char* path) {
        return LoadExcelDataToVector(&m_JACKPOT_RANKING_REWARDVec, path);
    }
    bool LoadFirstCreateCardInfo(const char* path) {
        return LoadExcelDataToVector(&m_FIRST_CREATE_CARD_INFOVec, path);
    }
    // Returns the name of the first file that failed, or null.
    const char* LoadCommonAttend() {
        // Attend.dat is read first and is kept even when AttendDay.dat then fails, so a non-null
        // result can leave attendance entries without the days that belong to them.
        if (!LoadExcelDataToMap(&m_COMMON_ATTENDMap, "Data/Attend.dat")) return "Data/Attend.dat";
        if (!LoadExcelDataToVector(&m_COMMON_ATTEND_DAYVec, "Data/AttendDay.dat")) return "Data/AttendDay.dat";
        // As with the mission tables, null is the good result.
        return nullptr;
    }
    bool LoadCardUpgradeInfo(const char* path) {
        return LoadExcelDataToVector(&m_CARD_UPGRADE_INFOVec, path);
    }
    // Calls DataFileUtil::load directly, with the path first and the container by reference, where
    // the other loaders here pass the container's address first. Keep this in mind when changing
    // the generic loaders, since this table does not start from them.
    bool LoadServerCheckReward(const char* path) {
        return DataFileUtil::load(path, m_SERVER_CHECK_REWARD_INFOVec);
    }
    bool LoadDailyReward(const char* path) {
        return LoadExcelDataToVector(&m_DAILY_GOLD_REWARDVec, path);
    }
    bool LoadRPSWinLoseData(const char* path) {
        return LoadExcelDataToVector(&m_RPS_WIN_LOSE_DATAVec, path);
    }
    // The treasure defence gold and win tables are vectors, so finding the row for a treasureLevel
    // or a defenceWin count is left to the caller.
    bool LoadTreasureGoldPerMin(const char* path) {
        return LoadExcelDataToVector(&m_TREASURE_DEFENCE_GOLD_PER_MINVec, path);
    }
    bool LoadTreasureWinReward(const char* path) {
        return LoadExcelDataToVector(&m_TREASURE_DEFENCE_WIN_REWARDVec, path);
    }
    bool LoadConWinEventValue(const char* path) {
        return LoadExcelDataToVector(&m_CONWIN_MODE_EVENTVec, path);
    }
    // Loads the fixed CP amounts by finishType. The events and the stock rewards of the same mode
    // have their own loaders and can fail independently.
    bool LoadConWinModeCpReward(const char* path) {
        return LoadExcelDataToVector(&m_CONWIN_MODE_CP_REWARDVec, path);
    }
    bool LoadConWinModeStockReward(const char* path) {
        return LoadExcelDataToVector(&m_CONWIN_MODE_STOCK_REWARDVec, path);
    }
    bool LoadClassEnchant(const char* path) {
        return LoadExcelDataToVector(&m_CLASS_ENCHANT_INFOVec, path);
    }
    bool LoadInteractiveTutorialGroup(const char* path) {
        return LoadExcelDataToVector(&m_Interactive_TutorialGroup_OriDataVec, path);
    }
    // Read back through GetLimitEquipInfo; the loader and the getter share no common name.
    bool LoadEquipLimitedInSeedData(const char* path) {
        return LoadExcelDataToMap(&m_LimitEquipInfoMap, path);
    }
    // The pattern of all single-row getters: find is used because operator[] would insert an empty
    // row for an unknown key and is not allowed in a const method. The result points into the
    // map's own node, which does not move when other keys are added but is gone once the row is
    // erased or the map cleared. Null means that the key is absent, which is also the answer
    // before the table is loaded.
    const _EVENT_CRANE_SPACIAL_PULLOUT* GetEVENT_CRANE_SPACIAL_PULLOUT(int key) const { auto it = m_EVENT_CRANE_SPACIAL_PULLOUTMap.find(key); return it == m_EVENT_CRANE_SPACIAL_PULLOUTMap.end() ? nullptr : &it->second; }
    // Returned by reference to avoid copying the table. Bind it to a const reference, because
    // plain auto would copy every row.
    const std::map<int, _EVENT_CRANE_SPACIAL_PULLOUT>& GetEVENT_CRANE_SPACIAL_PULLOUTMap() const { return m_EVENT_CRANE_SPACIAL_PULLOUTMap; }
    const MIX_CARD_PRICE* GetMIX_CARD_PRICE(int key) const { auto it = m_MIX_CARD_PRICEMap.find(key); return it == m_MIX_CARD_PRICEMap.end() ? nullptr : &it->second; }
    const std::map<int, MIX_CARD_PRICE>& GetMIX_CARD_PRICEMap() const { return m_MIX_CARD_PRICEMap; }
    const _BOX_TYPE_INFO* GetBOX_TYPE_INFO(int key) const { auto it = m_BOX_TYPE_INFOMap.find(key); return it == m_BOX_TYPE_INFOMap.end() ? nullptr : &it->second; }
    const std::map<int, _BOX_TYPE_INFO>& GetBOX_TYPE_INFOMap() const { return m_BOX_TYPE_INFOMap; }
    // Use equal_range(key) to get the rows of one key. An unknown key gives an empty range, so the
    // loop simply does not run and no null test is needed.
    const std::multimap<int, _TERM_DEAILY_REWARD_PROBABILITY_TABLE>& GetTERM_DEAILY_REWARD_PROBABILITY_TABLEMultiMap() const { return m_TERM_DEAILY_REWARD_PROBABILITY_TABLEMultiMap; }
    const _CUBE_DATA_INFO* GetCUBE_DATA_INFO(int key) const { auto it = m_CUBE_DATA_INFOMap.find(key); return it == m_CUBE_DATA_INFOMap.end() ? nullptr : &it->second; }
    const std::map<int, _CUBE_DATA_INFO>& GetCUBE_DATA_INFOMap() const { return m_CUBE_DATA_INFOMap; }
    const L45_MULTI_ATTEND_REWARD_INFO* GetL45_MULTI_ATTEND_REWARD_INFO(int key) const { auto it = m_L45_MULTI_ATTEND_REWARD_INFOMap.find(key); return it == m_L45_MULTI_ATTEND_REWARD_INFOMap.end() ? nullptr : &it->second; }
    const std::map<int, L45_MULTI_ATTEND_REWARD_INFO>& GetL45_MULTI_ATTEND_REWARD_INFOMap() const { return m_L45_MULTI_ATTEND_REWARD_INFOMap; }
    const TICKET_GROW* GetTICKET_GROW(int key) const { auto it = m_TICKET_GROWMap.find(key); return it == m_TICKET_GROWMap.end() ? nullptr : &it->second; }
    const std::map<int, TICKET_GROW>& GetTICKET_GROWMap() const { return m_TICKET_GROWMap; }
    const JEWEL_INFO* GetJEWEL_INFO(int key) const { auto it = m_JEWEL_INFOMap.find(key); return it == m_JEWEL_INFOMap.end() ? nullptr : &it->second; }
    const std::map<int, JEWEL_INFO>& GetJEWEL_INFOMap() const { return m_JEWEL_INFOMap; }
    const TREASURE_CARD_GRADE* GetTREASURE_CARD_GRADE(int key) const { auto it = m_TREASURE_CARD_GRADEMap.find(key); return it == m_TREASURE_CARD_GRADEMap.end() ? nullptr : &it->second; }
    const std::map<int, TREASURE_CARD_GRADE>& GetTREASURE_CARD_GRADEMap() const { return m_TREASURE_CARD_GRADEMap; }
    // The key is the composite of difficulty, stageOrWin and stageID built by DataKeyRule, not a
    // plain stageID. Passing 15 for stage 15 of difficulty 2 would miss the row.
    const TREASURE_PVE_STAGE* GetTREASURE_PVE_STAGE(int key) const { auto it = m_TREASURE_PVE_STAGEMap.find(key); return it == m_TREASURE_PVE_STAGEMap.end() ? nullptr : &it->second; }
    const std::map<int, TREASURE_PVE_STAGE>& GetTREASURE_PVE_STAGEMap() const { return m_TREASURE_PVE_STAGEMap; }
    // Use this list, not the map, when every row of the file counts, for example when summing the
    // percent values of a group.
    const std::vector<TREASURE_PVE_STAGE>& GetTREASURE_PVE_STAGEVec() const { return m_TREASURE_PVE_STAGEVec; }
    // Takes the composite of totalDice and diceID, so diceID alone is not enough to find a row.
    const TREASURE_DICE_PROBARBILITY* GetTREASURE_DICE_PROBARBILITY(int key) const { auto it = m_TREASURE_DICE_PROBARBILITYMap.find(key); return it == m_TREASURE_DICE_PROBARBILITYMap.end() ? nullptr : &it->second; }
    const std::map<int, TREASURE_DICE_PROBARBILITY>& GetTREASURE_DICE_PROBARBILITYMap() const { return m_TREASURE_DICE_PROBARBILITYMap; }
    const std::vector<TREASURE_DICE_PROBARBILITY>& GetTREASURE_DICE_PROBARBILITYVec() const { return m_TREASURE_DICE_PROBARBILITYVec; }
    // Takes the composite of difficulty and stage: difficulty 2 and stage 15 combine to 2015.
    const TREASURE_RETRY_PRICE* GetTREASURE_RETRY_PRICE(int key) const { auto it = m_TREASURE_RETRY_PRICEMap.find(key); return it == m_TREASURE_RETRY_PRICEMap.end() ? nullptr : &it->second; }
    const std::map<int, TREASURE_RETRY_PRICE>& GetTREASURE_RETRY_PRICEMap() const { return m_TREASURE_RETRY_PRICEMap; }
    // The key is whatever the general rule picks for this record. To gather the rows of a groupID,
    // walk the vector below.
    const TREASURE_DEFENCE_CARD_CHANCE* GetTREASURE_DEFENCE_CARD_CHANCE(int key) const { auto it = m_TREASURE_DEFENCE_CARD_CHANCEMap.find(key); return it == m_TREASURE_DEFENCE_CARD_CHANCEMap.end() ? nullptr : &it->second; }
    const std::map<int, TREASURE_DEFENCE_CARD_CHANCE>& GetTREASURE_DEFENCE_CARD_CHANCEMap() const { return m_TREASURE_DEFENCE_CARD_CHANCEMap; }
    const std::vector<TREASURE_DEFENCE_CARD_CHANCE>& GetTREASURE_DEFENCE_CARD_CHANCEVec() const { return m_TREASURE_DEFENCE_CARD_CHANCEVec; }
    // Takes the composite of treasureLevel and stageWin.
    const TREASURE_ATTACK_REWARD* GetTREASURE_ATTACK_REWARD(int key) const { auto it = m_TREASURE_ATTACK_REWARDMap.find(key); return it == m_TREASURE_ATTACK_REWARDMap.end() ? nullptr : &it->second; }
    const std::map<int, TREASURE_ATTACK_REWARD>& GetTREASURE_ATTACK_REWARDMap() const { return m_TREASURE_ATTACK_REWARDMap; }
    const std::vector<TREASURE_ATTACK_REWARD>& GetTREASURE_ATTACK_REWARDVec() const { return m_TREASURE_ATTACK_REWARDVec; }
    const TREASURE_DICE_TIME_RANGE* GetTREASURE_DICE_TIME_RANGE(int key) const { auto it = m_TREASURE_DICE_TIME_RANGEMap.find(key); return it == m_TREASURE_DICE_TIME_RANGEMap.end() ? nullptr : &it->second; }
    const std::map<int, TREASURE_DICE_TIME_RANGE>& GetTREASURE_DICE_TIME_RANGEMap() const { return m_TREASURE_DICE_TIME_RANGEMap; }
    const TREASURE_DIFFICULY_OPTION* GetTREASURE_DIFFICULY_OPTION(int key) const { auto it = m_TREASURE_DIFFICULY_OPTIONMap.find(key); return it == m_TREASURE_DIFFICULY_OPTIONMap.end() ? nullptr : &it->second; }
    const std::map<int, TREASURE_DIFFICULY_OPTION>& GetTREASURE_DIFFICULY_OPTIONMap() const { return m_TREASURE_DIFFICULY_OPTIONMap; }
    const _PIECE_INFO* GetPIECE_INFO(int key) const { auto it = m_PIECE_INFOMap.find(key); return it == m_PIECE_INFOMap.end() ? nullptr : &it->second; }
    const std::map<int, _PIECE_INFO>& GetPIECE_INFOMap() const { return m_PIECE_INFOMap; }
    const NewUserPackageDaily* GetNewUserPackageDaily(int key) const { auto it = m_NewUserPackageDailyMap.find(key); return it == m_NewUserPackageDailyMap.end() ? nullptr : &it->second; }
    const std::map<int, NewUserPackageDaily>& GetNewUserPackageDailyMap() const { return m_NewUserPackageDailyMap; }
    // A null here tells only that no row is in the map; it does not say whether the file had one.
    const NEW_COLLECTION_INFO* GetNEW_COLLECTION_INFO(int key) const { auto it = m_NEW_COLLECTION_INFOMap.find(key); return it == m_NEW_COLLECTION_INFOMap.end() ? nullptr : &it->second; }
    const std::map<int, NEW_COLLECTION_INFO>& GetNEW_COLLECTION_INFOMap() const { return m_NEW_COLLECTION_INFOMap; }
    const _WORLD_TOUR_CONTINENT* GetWORLD_TOUR_CONTINENT(int key) const { auto it = m_WORLD_TOUR_CONTINENTMap.find(key); return it == m_WORLD_TOUR_CONTINENTMap.end() ? nullptr : &it->second; }
    const std::map<int, _WORLD_TOUR_CONTINENT>& GetWORLD_TOUR_CONTINENTMap() const { return m_WORLD_TOUR_CONTINENTMap; }
    // The key joins the first two int32_t values of the record, the first times 100 plus the
    // second, so 3 and 7 combine to 307.
    const _WORLD_TOUR_REGION* GetWORLD_TOUR_REGION(int key) const { auto it = m_WORLD_TOUR_REGIONMap.find(key); return it == m_WORLD_TOUR_REGIONMap.end() ? nullptr : &it->second; }
    const std::map<int, _WORLD_TOUR_REGION>& GetWORLD_TOUR_REGIONMap() const { return m_WORLD_TOUR_REGIONMap; }
    // Keys join four values from the record, so a range query needs all four. Rows whose leading
    // values match lie next to each other in the map as long as the lower parts stay below 100.
    const std::multimap<int, MAP_EVENT_INFO>& GetMAP_EVENT_INFOMultiMap() const { return m_MAP_EVENT_INFOMultiMap; }
    const std::multimap<int, MAP_ROTATION_OPEN_TIME>& GetMAP_ROTATION_OPEN_TIMEMultiMap() const { return m_MAP_ROTATION_OPEN_TIMEMultiMap; }
    const _NATIONAL_FLAG* GetNATIONAL_FLAG(int key) const { auto it = m_NATIONAL_FLAGMap.find(key); return it == m_NATIONAL_FLAGMap.end() ? nullptr : &it->second; }
    const std::map<int, _NATIONAL_FLAG>& GetNATIONAL_FLAGMap() const { return m_NATIONAL_FLAGMap; }
    const stPERIOD_ITEM* GetstPERIOD_ITEM(int key) const { auto it = m_stPERIOD_ITEMMap.find(key); return it == m_stPERIOD_ITEMMap.end() ? nullptr : &it->second; }
    const std::map<int, stPERIOD_ITEM>& GetstPERIOD_ITEMMap() const { return m_stPERIOD_ITEMMap; }
    const _MISSION* GetMISSION(int key) const { auto it = m_MISSIONMap.find(key); return it == m_MISSIONMap.end() ? nullptr : &it->second; }
    const std::map<int, _MISSION>& GetMISSIONMap() const { return m_MISSIONMap; }
    // Takes the composite of the leading int32_t and the two bytes after it, not a plain mission
    // number.
    const _MISSION_ITEM* GetMISSION_ITEM(int key) const { auto it = m_MISSION_ITEMMap.find(key); return it == m_MISSION_ITEMMap.end() ? nullptr : &it->second; }
    const std::map<int, _MISSION_ITEM>& GetMISSION_ITEMMap() const { return m_MISSION_ITEMMap; }
    const _MISSION_REWARD* GetMISSION_REWARD(int key) const { auto it = m_MISSION_REWARDMap.find(key); return it == m_MISSION_REWARDMap.end() ? nullptr : &it->second; }
    const std::map<int, _MISSION_REWARD>& GetMISSION_REWARDMap() const { return m_MISSION_REWARDMap; }
    // Built like the mission item key: values 5, 1 and 2 combine to 50102.
    const stFAMILY_MISSION_REWARD* GetstFAMILY_MISSION_REWARD(int key) const { auto it = m_stFAMILY_MISSION_REWARDMap.find(key); return it == m_stFAMILY_MISSION_REWARDMap.end() ? nullptr : &it->second; }
    const std::map<int, stFAMILY_MISSION_REWARD>& GetstFAMILY_MISSION_REWARDMap() const { return m_stFAMILY_MISSION_REWARDMap; }
    // An empty vector is the state before loading and after clearing, so test for it before
    // calling front() or indexing.
    const std::vector<stFAMILY_MISSION_LEVEL>& GetstFAMILY_MISSION_LEVELVec() const { return m_stFAMILY_MISSION_LEVELVec; }
    const std::vector<stFAMILY_MISSION_MEMBER_POINT>& GetstFAMILY_MISSION_MEMBER_POINTVec() const { return m_stFAMILY_MISSION_MEMBER_POINTVec; }
    const INSTANT_PRICE_INFO* GetINSTANT_PRICE_INFO(int key) const { auto it = m_INSTANT_PRICE_INFOMap.find(key); return it == m_INSTANT_PRICE_INFOMap.end() ? nullptr : &it->second; }
    const std::map<int, INSTANT_PRICE_INFO>& GetINSTANT_PRICE_INFOMap() const { return m_INSTANT_PRICE_INFOMap; }
    const std::multimap<int, _EVENT_RESELL_CARD>& GetEVENT_RESELL_CARDMultiMap() const { return m_EVENT_RESELL_CARDMultiMap; }
    const std::multimap<int, _EVENT_RESELL_SKILL>& GetEVENT_RESELL_SKILLMultiMap() const { return m_EVENT_RESELL_SKILLMultiMap; }
    const EVENT_MACOU_REWARD* GetEVENT_MACOU_REWARD(int key) const { auto it = m_EVENT_MACOU_REWARDMap.find(key); return it == m_EVENT_MACOU_REWARDMap.end() ? nullptr : &it->second; }
    const std::map<int, EVENT_MACOU_REWARD>& GetEVENT_MACOU_REWARDMap() const { return m_EVENT_MACOU_REWARDMap; }
    const _stHIDDEN_SHOP* GetstHIDDEN_SHOP(int key) const { auto it = m_stHIDDEN_SHOPMap.find(key); return it == m_stHIDDEN_SHOPMap.end() ? nullptr : &it->second; }
    const std::map<int, _stHIDDEN_SHOP>& GetstHIDDEN_SHOPMap() const { return m_stHIDDEN_SHOPMap; }
    const CHAMPION_INFO* GetCHAMPION_INFO(int key) const { auto it = m_CHAMPION_INFOMap.find(key); return it == m_CHAMPION_INFOMap.end() ? nullptr : &it->second; }
    const std::map<int, CHAMPION_INFO>& GetCHAMPION_INFOMap() const { return m_CHAMPION_INFOMap; }
    const PackageTicketInfo* GetPackageTicketInfo(int key) const { auto it = m_PackageTicketInfoMap.find(key); return it == m_PackageTicketInfoMap.end() ? nullptr : &it->second; }
    const std::map<int, PackageTicketInfo>& GetPackageTicketInfoMap() const { return m_PackageTicketInfoMap; }
    const PackageTicketReward* GetPackageTicketReward(int key) const { auto it = m_PackageTicketRewardMap.find(key); return it == m_PackageTicketRewardMap.end() ? nullptr : &it->second; }
    const std::map<int, PackageTicketReward>& GetPackageTicketRewardMap() const { return m_PackageTicketRewardMap; }
    const JACKPOT_CHAMPION_INFO* GetJACKPOT_CHAMPION_INFO(int key) const { auto it = m_JACKPOT_CHAMPION_INFOMap.find(key); return it == m_JACKPOT_CHAMPION_INFOMap.end() ? nullptr : &it->second; }
    const std::map<int, JACKPOT_CHAMPION_INFO>& GetJACKPOT_CHAMPION_INFOMap() const { return m_JACKPOT_CHAMPION_INFOMap; }
    // Looks in the map filled by LoadJackpotChampionMatchScoreModifier. The key comes from byte 4
    // of the record, so do not pass the value of its first four bytes.
    const CHAMPION_MATCH_SCORE_MODIFIER* GetCHAMPION_MATCH_SCORE_MODIFIER(int key) const { auto it = m_CHAMPION_MATCH_SCORE_MODIFIERMap.find(key); return it == m_CHAMPION_MATCH_SCORE_MODIFIERMap.end() ? nullptr : &it->second; }
    const std::map<int, CHAMPION_MATCH_SCORE_MODIFIER>& GetCHAMPION_MATCH_SCORE_MODIFIERMap() const { return m_CHAMPION_MATCH_SCORE_MODIFIERMap; }
    const JEWEL_TRADE_INFO* GetJEWEL_TRADE_INFO(int key) const { auto it = m_JEWEL_TRADE_INFOMap.find(key); return it == m_JEWEL_TRADE_INFOMap.end() ? nullptr : &it->second; }
    const std::map<int, JEWEL_TRADE_INFO>& GetJEWEL_TRADE_INFOMap() const { return m_JEWEL_TRADE_INFOMap; }
    const RPS_REWARD* GetRPS_REWARD(int key) const { auto it = m_RPS_REWARDMap.find(key); return it == m_RPS_REWARDMap.end() ? nullptr : &it->second; }
    const std::map<int, RPS_REWARD>& GetRPS_REWARDMap() const { return m_RPS_REWARDMap; }
    const _SHOP_PACKAGE* GetSHOP_PACKAGE(int key) const { auto it = m_SHOP_PACKAGEMap.find(key); return it == m_SHOP_PACKAGEMap.end() ? nullptr : &it->second; }
    const std::map<int, _SHOP_PACKAGE>& GetSHOP_PACKAGEMap() const { return m_SHOP_PACKAGEMap; }
    // Rows are reached by position here. A position is valid only for the current load, so store
    // the row's own values rather than its index.
    const std::vector<_ATTEND_REWARD_INFO>& GetATTEND_REWARD_INFOVec() const { return m_ATTEND_REWARD_INFOVec; }
    const std::vector<_CUBE_TIME_INFO>& GetCUBE_TIME_INFOVec() const { return m_CUBE_TIME_INFOVec; }
    const std::vector<_CUBE_REWARD_INFO>& GetCUBE_REWARD_INFOVec() const { return m_CUBE_REWARD_INFOVec; }
    const _DAILY_BONUS_GAME* GetDAILY_BONUS_GAME(int key) const { auto it = m_DAILY_BONUS_GAMEMap.find(key); return it == m_DAILY_BONUS_GAMEMap.end() ? nullptr : &it->second; }
    const std::map<int, _DAILY_BONUS_GAME>& GetDAILY_BONUS_GAMEMap() const { return m_DAILY_BONUS_GAMEMap; }
    const std::vector<_DAILY_BONUS_GAME_REWARD>& GetDAILY_BONUS_GAME_REWARDVec() const { return m_DAILY_BONUS_GAME_REWARDVec; }
    const _DAILY_BONUS_GAME_ADD_CHANCE* GetDAILY_BONUS_GAME_ADD_CHANCE(int key) const { auto it = m_DAILY_BONUS_GAME_ADD_CHANCEMap.find(key); return it == m_DAILY_BONUS_GAME_ADD_CHANCEMap.end() ? nullptr : &it->second; }
    const std::map<int, _DAILY_BONUS_GAME_ADD_CHANCE>& GetDAILY_BONUS_GAME_ADD_CHANCEMap() const { return m_DAILY_BONUS_GAME_ADD_CHANCEMap; }
    const _NEW_PIECE_STORE* GetNEW_PIECE_STORE(int key) const { auto it = m_NEW_PIECE_STOREMap.find(key); return it == m_NEW_PIECE_STOREMap.end() ? nullptr : &it->second; }
    const std::map<int, _NEW_PIECE_STORE>& GetNEW_PIECE_STOREMap() const { return m_NEW_PIECE_STOREMap; }
    const std::vector<JewelProbabilityInfo>& GetJewelProbabilityInfoVec() const { return m_JewelProbabilityInfoVec; }
    const std::vector<CubeRewardInfo>& GetCubeRewardInfoVec() const { return m_CubeRewardInfoVec; }
    const std::vector<CHAMPION_SEASON>& GetCHAMPION_SEASONVec() const { return m_CHAMPION_SEASONVec; }
    // Filled by LoadChampionMatchScoreModifier alone. It can be empty while the map of the same
    // record type is full, and the other way round.
    const std::vector<CHAMPION_MATCH_SCORE_MODIFIER>& GetCHAMPION_MATCH_SCORE_MODIFIERVec() const { return m_CHAMPION_MATCH_SCORE_MODIFIERVec; }
    const std::vector<BINGO_COMPLETE_REWARD>& GetBINGO_COMPLETE_REWARDVec() const { return m_BINGO_COMPLETE_REWARDVec; }
    const std::vector<JACKPOT_CHAMPION_SEASON>& GetJACKPOT_CHAMPION_SEASONVec() const { return m_JACKPOT_CHAMPION_SEASONVec; }
    const std::vector<JACKPOT_ATTENDANCE_FEE>& GetJACKPOT_ATTENDANCE_FEEVec() const { return m_JACKPOT_ATTENDANCE_FEEVec; }
    const std::vector<JACKPOT_RANKING_REWARD>& GetJACKPOT_RANKING_REWARDVec() const { return m_JACKPOT_RANKING_REWARDVec; }
    const std::vector<_FIRST_CREATE_CARD_INFO>& GetFIRST_CREATE_CARD_INFOVec() const { return m_FIRST_CREATE_CARD_INFOVec; }
    const std::vector<COMMON_ATTEND_DAY>& GetCOMMON_ATTEND_DAYVec() const { return m_COMMON_ATTEND_DAYVec; }
    // Gives the attendance entry itself. Its days are in the separate COMMON_ATTEND_DAY list
    // above, loaded by the same LoadCommonAttend call.
    const COMMON_ATTEND* GetCOMMON_ATTEND(int key) const { auto it = m_COMMON_ATTENDMap.find(key); return it == m_COMMON_ATTENDMap.end() ? nullptr : &it->second; }
    const std::map<int, COMMON_ATTEND>& GetCOMMON_ATTENDMap() const { return m_COMMON_ATTENDMap; }
    const std::vector<_CARD_UPGRADE_INFO>& GetCARD_UPGRADE_INFOVec() const { return m_CARD_UPGRADE_INFOVec; }
    const std::vector<SERVER_CHECK_REWARD_INFO>& GetSERVER_CHECK_REWARD_INFOVec() const { return m_SERVER_CHECK_REWARD_INFOVec; }
    const std::vector<DAILY_GOLD_REWARD>& GetDAILY_GOLD_REWARDVec() const { return m_DAILY_GOLD_REWARDVec; }
    const std::vector<RPS_WIN_LOSE_DATA>& GetRPS_WIN_LOSE_DATAVec() const { return m_RPS_WIN_LOSE_DATAVec; }
    const std::vector<TREASURE_DEFENCE_GOLD_PER_MIN>& GetTREASURE_DEFENCE_GOLD_PER_MINVec() const { return m_TREASURE_DEFENCE_GOLD_PER_MINVec; }
    const std::vector<TREASURE_DEFENCE_WIN_REWARD>& GetTREASURE_DEFENCE_WIN_REWARDVec() const { return m_TREASURE_DEFENCE_WIN_REWARDVec; }
    const std::vector<_CONWIN_MODE_EVENT>& GetCONWIN_MODE_EVENTVec() const { return m_CONWIN_MODE_EVENTVec; }
    const std::vector<_CONWIN_MODE_CP_REWARD>& GetCONWIN_MODE_CP_REWARDVec() const { return m_CONWIN_MODE_CP_REWARDVec; }
    const std::vector<_CONWIN_MODE_STOCK_REWARD>& GetCONWIN_MODE_STOCK_REWARDVec() const { return m_CONWIN_MODE_STOCK_REWARDVec; }
    const std::vector<CLASS_ENCHANT_INFO>& GetCLASS_ENCHANT_INFOVec() const { return m_CLASS_ENCHANT_INFOVec; }
    const std::vector<Interactive_TutorialGroup_OriData>& GetInteractive_TutorialGroup_OriDataVec() const { return m_Interactive_TutorialGroup_OriDataVec; }
    // Null here can mean either that no limit is listed for the key or that the table was not
    // loaded, so check the load result where the difference matters.
    const LimitEquipInfo* GetLimitEquipInfo(int key) const { auto it = m_LimitEquipInfoMap.find(key); return it == m_LimitEquipInfoMap.end() ? nullptr : &it->second; }
    const std::map<int, LimitEquipInfo>& GetLimitEquipInfoMap() const { return m_LimitEquipInfoMap; }
    // Empties the tables of the generic section and no others: items, modifications, roulettes,
    // buffs, furniture and tutorial rewards are left alone here. Every pointer and iterator
    // obtained from these tables is invalid afterwards. A new table needs its own line in this
    // list, otherwise its old rows outlive the call.
    void clearListedTables() {
        m_EVENT_CRANE_SPACIAL_PULLOUTMap.clear();
        m_MIX_CARD_PRICEMap.clear();
        m_BOX_TYPE_INFOMap.clear();
        m_TERM_DEAILY_REWARD_PROBABILITY_TABLEMultiMap.clear();
        m_CUBE_DATA_INFOMap.clear();
        m_L45_MULTI_ATTEND_REWARD_INFOMap.clear();
        m_TICKET_GROWMap.clear();
        m_JEWEL_INFOMap.clear();
        m_TREASURE_CARD_GRADEMap.clear();
        m_TREASURE_PVE_STAGEMap.clear();
        // A table kept both as a map and as a vector must have both cleared, or one view would
        // still show rows that the other has lost.
        m_TREASURE_PVE_STAGEVec.clear();
        m_TREASURE_DICE_PROBARBILITYMap.clear();
        m_TREASURE_DICE_PROBARBILITYVec.clear();
        m_TREASURE_RETRY_PRICEMap.clear();
        m_TREASURE_DEFENCE_CARD_CHANCEMap.clear();
        m_TREASURE_DEFENCE_CARD_CHANCEVec.clear();
        m_TREASURE_ATTACK_REWARDMap.clear();
        m_TREASURE_ATTACK_REWARDVec.clear();
        m_TREASURE_DICE_TIME_RANGEMap.clear();
        m_TREASURE_DIFFICULY_OPTIONMap.clear();
        m_PIECE_INFOMap.clear();
        m_NewUserPackageDailyMap.clear();
        m_NEW_COLLECTION_INFOMap.clear();
        m_WORLD_TOUR_CONTINENTMap.clear();
        m_WORLD_TOUR_REGIONMap.clear();
        m_MAP_EVENT_INFOMultiMap.clear();
        m_MAP_ROTATION_OPEN_TIMEMultiMap.clear();
        m_NATIONAL_FLAGMap.clear();
        m_stPERIOD_ITEMMap.clear();
        m_MISSIONMap.clear();
        m_MISSION_ITEMMap.clear();
        m_MISSION_REWARDMap.clear();
        m_stFAMILY_MISSION_REWARDMap.clear();
        m_stFAMILY_MISSION_LEVELVec.clear();
        m_stFAMILY_MISSION_MEMBER_POINTVec.clear();
        m_INSTANT_PRICE_INFOMap.clear();
        m_EVENT_RESELL_CARDMultiMap.clear();
        m_EVENT_RESELL_SKILLMultiMap.clear();
        m_EVENT_MACOU_REWARDMap.clear();
        m_stHIDDEN_SHOPMap.clear();
        m_CHAMPION_INFOMap.clear();
        m_PackageTicketInfoMap.clear();
        m_PackageTicketRewardMap.clear();
        m_JACKPOT_CHAMPION_INFOMap.clear();
        m_CHAMPION_MATCH_SCORE_MODIFIERMap.clear();
        m_JEWEL_TRADE_INFOMap.clear();
        m_RPS_REWARDMap.clear();
        m_SHOP_PACKAGEMap.clear();
        // Clearing a vector destroys the rows but normally keeps its capacity, so this makes the
        // tables empty without giving all their memory back.
        m_ATTEND_REWARD_INFOVec.clear();
        m_CUBE_TIME_INFOVec.clear();
        m_CUBE_REWARD_INFOVec.clear();
        m_DAILY_BONUS_GAMEMap.clear();
        m_DAILY_BONUS_GAME_REWARDVec.clear();
        m_DAILY_BONUS_GAME_ADD_CHANCEMap.clear();
        m_NEW_PIECE_STOREMap.clear();
        m_JewelProbabilityInfoVec.clear();
        m_CubeRewardInfoVec.clear();
        m_CHAMPION_SEASONVec.clear();
        // This is the vector of the plain champion table; the jackpot map with the same record
        // type is cleared further up.
        m_CHAMPION_MATCH_SCORE_MODIFIERVec.clear();
        m_BINGO_COMPLETE_REWARDVec.clear();
        m_JACKPOT_CHAMPION_SEASONVec.clear();
        m_JACKPOT_ATTENDANCE_FEEVec.clear();
        m_JACKPOT_RANKING_REWARDVec.clear();
        m_FIRST_CREATE_CARD_INFOVec.clear();
        m_COMMON_ATTEND_DAYVec.clear();
        m_COMMON_ATTENDMap.clear();
        m_CARD_UPGRADE_INFOVec.clear();
        m_SERVER_CHECK_REWARD_INFOVec.clear();
        m_DAILY_GOLD_REWARDVec.clear();
        m_RPS_WIN_LOSE_DATAVec.clear();
        m_TREASURE_DEFENCE_GOLD_PER_MINVec.clear();
        m_TREASURE_DEFENCE_WIN_REWARDVec.clear();
        m_CONWIN_MODE_EVENTVec.clear();
        m_CONWIN_MODE_CP_REWARDVec.clear();
        m_CONWIN_MODE_STOCK_REWARDVec.clear();
        m_CLASS_ENCHANT_INFOVec.clear();
        m_Interactive_TutorialGroup_OriDataVec.clear();
        m_LimitEquipInfoMap.clear();
    }
private:
    // These members stand in the same order as the lines in clearListedTables, which makes a
    // forgotten table easy to spot. They are private, so derived classes read them through the
    // public getters.
    std::map<int, _EVENT_CRANE_SPACIAL_PULLOUT> m_EVENT_CRANE_SPACIAL_PULLOUTMap;
    std::map<int, MIX_CARD_PRICE> m_MIX_CARD_PRICEMap;
    std::map<int, _BOX_TYPE_INFO> m_BOX_TYPE_INFOMap;
    std::multimap<int, _TERM_DEAILY_REWARD_PROBABILITY_TABLE> m_TERM_DEAILY_REWARD_PROBABILITY_TABLEMultiMap;
    std::map<int, _CUBE_DATA_INFO> m_CUBE_DATA_INFOMap;
    std::map<int, L45_MULTI_ATTEND_REWARD_INFO> m_L45_MULTI_ATTEND_REWARD_INFOMap;
    std::map<int, TICKET_GROW> m_TICKET_GROWMap;
    std::map<int, JEWEL_INFO> m_JEWEL_INFOMap;
    std::map<int, TREASURE_CARD_GRADE> m_TREASURE_CARD_GRADEMap;
    std::map<int, TREASURE_PVE_STAGE> m_TREASURE_PVE_STAGEMap;
    // Holds the same file as the map before it, in a container that does not need unique keys.
    // LoadTreasurePveStage writes both.
    std::vector<TREASURE_PVE_STAGE> m_TREASURE_PVE_STAGEVec;
    std::map<int, TREASURE_DICE_PROBARBILITY> m_TREASURE_DICE_PROBARBILITYMap;
    std::vector<TREASURE_DICE_PROBARBILITY> m_TREASURE_DICE_PROBARBILITYVec;
    std::map<int, TREASURE_RETRY_PRICE> m_TREASURE_RETRY_PRICEMap;
    std::map<int, TREASURE_DEFENCE_CARD_CHANCE> m_TREASURE_DEFENCE_CARD_CHANCEMap;
    // Twin of the map above, written by the same loader. Treat the two as one table when adding
    // code that loads or clears.
    std::vector<TREASURE_DEFENCE_CARD_CHANCE> m_TREASURE_DEFENCE_CARD_CHANCEVec;
    std::map<int, TREASURE_ATTACK_REWARD> m_TREASURE_ATTACK_REWARDMap;
    std::vector<TREASURE_ATTACK_REWARD> m_TREASURE_ATTACK_REWARDVec;
    std::map<int, TREASURE_DICE_TIME_RANGE> m_TREASURE_DICE_TIME_RANGEMap;
    std::map<int, TREASURE_DIFFICULY_OPTION> m_TREASURE_DIFFICULY_OPTIONMap;
    std::map<int, _PIECE_INFO> m_PIECE_INFOMap;
    std::map<int, NewUserPackageDaily> m_NewUserPackageDailyMap;
    std::map<int, NEW_COLLECTION_INFO> m_NEW_COLLECTION_INFOMap;
    std::map<int, _WORLD_TOUR_CONTINENT> m_WORLD_TOUR_CONTINENTMap;
    std::map<int, _WORLD_TOUR_REGION> m_WORLD_TOUR_REGIONMap;
    std::multimap<int, MAP_EVENT_INFO> m_MAP_EVENT_INFOMultiMap;
    std::multimap<int, MAP_ROTATION_OPEN_TIME> m_MAP_ROTATION_OPEN_TIMEMultiMap;
    std::map<int, _NATIONAL_FLAG> m_NATIONAL_FLAGMap;
    std::map<int, stPERIOD_ITEM> m_stPERIOD_ITEMMap;
    std::map<int, _MISSION> m_MISSIONMap;
    std::map<int, _MISSION_ITEM> m_MISSION_ITEMMap;
    std::map<int, _MISSION_REWARD> m_MISSION_REWARDMap;
    std::map<int, stFAMILY_MISSION_REWARD> m_stFAMILY_MISSION_REWARDMap;
    std::vector<stFAMILY_MISSION_LEVEL> m_stFAMILY_MISSION_LEVELVec;
    std::vector<stFAMILY_MISSION_MEMBER_POINT> m_stFAMILY_MISSION_MEMBER_POINTVec;
    std::map<int, INSTANT_PRICE_INFO> m_INSTANT_PRICE_INFOMap;
    std::multimap<int, _EVENT_RESELL_CARD> m_EVENT_RESELL_CARDMultiMap;
    std::multimap<int, _EVENT_RESELL_SKILL> m_EVENT_RESELL_SKILLMultiMap;
    std::map<int, EVENT_MACOU_REWARD> m_EVENT_MACOU_REWARDMap;
    std::map<int, _stHIDDEN_SHOP> m_stHIDDEN_SHOPMap;
    std::map<int, CHAMPION_INFO> m_CHAMPION_INFOMap;
    std::map<int, PackageTicketInfo> m_PackageTicketInfoMap;
    std::map<int, PackageTicketReward> m_PackageTicketRewardMap;
    std::map<int, JACKPOT_CHAMPION_INFO> m_JACKPOT_CHAMPION_INFOMap;
    // Distinct from m_CHAMPION_MATCH_SCORE_MODIFIERVec below, which has a loader of its own.
    std::map<int, CHAMPION_MATCH_SCORE_MODIFIER> m_CHAMPION_MATCH_SCORE_MODIFIERMap;
    std::map<int, JEWEL_TRADE_INFO> m_JEWEL_TRADE_INFOMap;
    std::map<int, RPS_REWARD> m_RPS_REWARDMap;
    std::map<int, _SHOP_PACKAGE> m_SHOP_PACKAGEMap;
    std::vector<_ATTEND_REWARD_INFO> m_ATTEND_REWARD_INFOVec;
    std::vector<_CUBE_TIME_INFO> m_CUBE_TIME_INFOVec;
    std::vector<_CUBE_REWARD_INFO> m_CUBE_REWARD_INFOVec;
    std::map<int, _DAILY_BONUS_GAME> m_DAILY_BONUS_GAMEMap;
    std::vector<_DAILY_BONUS_GAME_REWARD> m_DAILY_BONUS_GAME_REWARDVec;
    std::map<int, _DAILY_BONUS_GAME_ADD_CHANCE> m_DAILY_BONUS_GAME_ADD_CHANCEMap;
    std::map<int, _NEW_PIECE_STORE> m_NEW_PIECE_STOREMap;
    std::vector<JewelProbabilityInfo> m_JewelProbabilityInfoVec;
    // Easily confused with m_CUBE_REWARD_INFOVec above; the element type tells them apart.
    std::vector<CubeRewardInfo> m_CubeRewardInfoVec;
    std::vector<CHAMPION_SEASON> m_CHAMPION_SEASONVec;
    std::vector<CHAMPION_MATCH_SCORE_MODIFIER> m_CHAMPION_MATCH_SCORE_MODIFIERVec;
    std::vector<BINGO_COMPLETE_REWARD> m_BINGO_COMPLETE_REWARDVec;
    std::vector<JACKPOT_CHAMPION_SEASON> m_JACKPOT_CHAMPION_SEASONVec;
    std::vector<JACKPOT_ATTENDANCE_FEE> m_JACKPOT_ATTENDANCE_FEEVec;
    std::vector<JACKPOT_RANKING_REWARD> m_JACKPOT_RANKING_REWARDVec;
    std::vector<_FIRST_CREATE_CARD_INFO> m_FIRST_CREATE_CARD_INFOVec;
    std::vector<COMMON_ATTEND_DAY> m_COMMON_ATTEND_DAYVec;
    std::map<int, COMMON_ATTEND> m_COMMON_ATTENDMap;
    std::vector<_CARD_UPGRADE_INFO> m_CARD_UPGRADE_INFOVec;
    std::vector<SERVER_CHECK_REWARD_INFO> m_SERVER_CHECK_REWARD_INFOVec;
    std::vector<DAILY_GOLD_REWARD> m_DAILY_GOLD_REWARDVec;
    std::vector<RPS_WIN_LOSE_DATA> m_RPS_WIN_LOSE_DATAVec;
    std::vector<TREASURE_DEFENCE_GOLD_PER_MIN> m_TREASURE_DEFENCE_GOLD_PER_MINVec;
    std::vector<TREASURE_DEFENCE_WIN_REWARD> m_TREASURE_DEFENCE_WIN_REWARDVec;
    std::vector<_CONWIN_MODE_EVENT> m_CONWIN_MODE_EVENTVec;
    std::vector<_CONWIN_MODE_CP_REWARD> m_CONWIN_MODE_CP_REWARDVec;
    std::vector<_CONWIN_MODE_STOCK_REWARD> m_CONWIN_MODE_STOCK_REWARDVec;
    std::vector<CLASS_ENCHANT_INFO> m_CLASS_ENCHANT_INFOVec;
    std::vector<Interactive_TutorialGroup_OriData> m_Interactive_TutorialGroup_OriDataVec;
    std::map<int, LimitEquipInfo> m_LimitEquipInfoMap;
public:

protected:
    // Not virtual, so it gives the same lookup whichever manager type it is called on. Derived
    // classes need it because m_itemInfo is private, and an override of GetItemInfo can use it
    // without calling itself again.
    const _ITEM_INFO* findItem(int id) const;

private:
    // Takes the table as an argument, and both m_baseModify and m_forceModify have the matching
    // type of itemInfoUID to rewardSPointEXP.
    void applyModifyTable(const std::map<int, int>& table);

    // The owner of the item records. Pointers into it stay valid while their entry exists, even
    // when other items are added, but not past a clear.
    std::map<int, _ITEM_INFO> m_itemInfo;
    // Because the values are copies, a later change to a record in m_itemInfo does not show here
    // unless the copy is updated as well.
    std::map<int, _ITEM_INFO> m_characterIndex;  // characterType -> copy of the card item
    // Keeps the file's values apart from the item records, so that they are still known when a
    // record's rewardSPointEXP is changed.
    std::map<int, int> m_baseModify;             // itemInfoUID -> rewardSPointEXP of the file
    // Not part of the file data: it comes from the server's list, so reloading a file cannot bring
    // it back once it is cleared.
    std::map<int, int> m_forceModify;            // itemInfoUID -> rewardSPointEXP of the server
    // The rows of one roulette lie next to each other in their vector. Growing that vector can
    // move them, which would invalidate row pointers already handed out.
    std::map<int, std::vector<ROULETTE_REWARD>> m_roulettes;
    // Uses the same roulette numbers as m_roulettes. Add, replace and remove entries in both maps
    // together.
    std::map<int, int> m_rouletteTotals;
    // This table and the next two are outside the generic section, so clearListedTables does not
    // empty them.
    std::map<int, _BUFF_SYSTEM_DATA_INFO> m_buffTable;
    std::map<int, FAMILY_FURNITURE_INFO> m_furniture;
    std::map<int, TUTORIAL_REWARD_INFO> m_tutorialRewards;
};

// The client's variant: a fallback to default items (client options 54 and 55).
class RondelItemManagerClient : public RondelItemManager {
public:
    // Not const, like the base method, so it cannot be called through a const manager reference.
    // FindItemInfo and findItem can, but they do not go through this override.
    const _ITEM_INFO* GetItemInfo(int id) override;
    // Only sets the flag and touches no table, so it can be called before or after loading.
    // Pointers that callers already hold do not change.
    void SetUseDefaultItem(bool use) { m_useDefaultItem = use; }
    bool GetUseDefaultItem() const { return m_useDefaultItem; }

    // m_furniture is private to the base class, so this has to read it through the base's public
    // getters.
    int GetFurnitureToStockID(int startId, int furnitureId) const;
    // Returns the rows by value, so unlike the pointer lookups the list stays usable after a
    // reload or Clear, though it then shows the old data. An empty vector stands for no rows, so
    // no null test is needed.
    std::vector<FAMILY_FURNITURE_INFO> getFurnitureList(int group) const;
    // The amount and the result are 64 bits wide. Keep them so in callers, since storing the
    // result in an int would cut off large values.
    int64_t GetBuffTypeToValue(int buffId, int64_t amount) const;

private:
    // Starts false, and in this class only SetUseDefaultItem changes it. It belongs to the client
    // object and not to the loaded data.
    bool m_useDefaultItem = false;
};
