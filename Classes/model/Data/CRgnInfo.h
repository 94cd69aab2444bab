/*
 * One object holds all the rule tables by value and answers questions about them through const
 * methods. SetGlobalDataManager comes first, then LoadRgnInfo, which runs the private load steps;
 * after that the getters just read. Prices and tolls start from the seed's copy of a board, while
 * the map-variant getters search their tables by a number or a combined key. Pointers handed out
 * lead into the object's own members, so they can't outlive it.
 */
#pragma once
// The fixed rules of the boards: per map kind the squares with their type, colour group and
// the prices of each property kind, scaled once per seed; build limits, tourist-spot and
// beach toll ratios, chance cards, turn states, the free-charge interval and the player
// levels; and the toll, price and level answers the match screens ask for.
#include <cstdint>
#include <map>
#include <vector>

#include "wire/StructInfo.h"
#include "RgnRecords.h"

class GlobalDataManager;

// Getters take no lock, so no thread may read while another one loads.
class CRgnInfo {
public:
    CRgnInfo();
    virtual ~CRgnInfo() = default;

    // Loading
    void SetGlobalDataManager(GlobalDataManager* manager) { m_pGlobalData = manager; }
    // names holds RGN_FILE_COUNT entries (null where no file is passed). Null on success, else
    // the name of the first table that failed.
    const char* LoadRgnInfo(const char* const names[RGN_FILE_COUNT]);
    // Also runs as a step of LoadRgnInfo. A call of its own adds to the boss groups already held.
    bool LoadBossSkill(const char* path);

    // Boards
    const stMapRgnInfo* GetMapRgnInfo(int mapKind) const;
    int GetPosTypeBlockNum(const stMapRgnInfo* rgn, int seed, int posType, int nth) const;
    int GetLimitBuild(int mapKind, int propertyKind) const;
    static int GetLineNum(int square);

    // Prices and tolls (signed 64-bit; bad arguments answer 0)
    int64_t GetRealConPrice(int mapKind, int seed, int square, const stSTRUCT_INFO* s, int64_t* discount,
                            double discountRate, bool firstOnly) const;
    // extra may be null; otherwise it receives the bonus part, which the result already includes.
    int64_t GetRealSellPrice(int mapKind, int seed, int square, const stSTRUCT_INFO* s, int64_t* extra,
                             double conDiscountRate, double sellBonusRate) const;
    int64_t GetRealTakePrice(int mapKind, int seed, int square, const stSTRUCT_INFO* s) const;
    int64_t GetRealTollPrice(int mapKind, int seed, int square, const stSTRUCT_INFO* s, int bossId,
                             bool applyEffects) const;
    double GetOptionTollMoneyMutil(const stSTRUCT_INFO* s) const;
    // Multiplies *toll in place; a null s sets it to 0.
    void GetOptionTollMoney(int64_t* toll, const stSTRUCT_INFO* s, int bossId) const;
    const BOSS_SKILL* GetBossAttackCounter(int bossId, int skillType) const;

    // Map-variant tables (adventure, conquest, zombie, temple, frozen, claw crane, slime)
    const stBossAttInfo* GetBossAtt(int square) const;
    int GetBossDiceAddDamagePer(int diceValue) const;
    const stUserAttInfo* GetUserAtt(int kind, int n) const;
    const stBaseCampInfo* GetBaseCamp(int group, int n) const;
    int GetBaseCampDiceAddDamagePer(int diceValue) const;
    int GetStructRecovery(int key) const;
    int GetLandMarkRecovery(int key) const;
    const _STRUCT_ATTACK* GetStructAttack(int side) const;
    const _BOMBER_ATTACK* GetBomberAttack(int level) const;
    // Gives the attack value for one square, while the overload above returns the record of a
    // level.
    int GetBomberAttack(const stSTRUCT_INFO& s) const;
    int GetTopBomberLevel() const { return m_topBomberLevel; }
    const _TOUR_SHIELD* GetTourShield(int key) const;
    const USER_ATT_DOMI* GetUserAttDomi(int kind, int n) const;
    const stZombiKingInfo* GetZombiInfo(int kind) const;
    int GetZombiAttackMulti(bool flag, int level) const;
    int GetZombiPlusDamage(int key) const;
    int GetRipoffPrices(int key) const;
    int GetCraneOption(int crane, int itemType, int special) const;
    const stPullOutType* GetPullOutType(int id) const;
    const std::vector<stCraneProbability>& GetCraneProbabilityList() const { return m_craneProbability; }
    const stFlyingItemInfo* GetFlyingItemInfo(int a, int b) const;
    int GetBossDiceWeightSum() const { return m_bossDiceWeightSum; }
    int GetBaseCampDiceWeightSum() const { return m_baseCampDiceWeightSum; }
    // Conquest board computations over the 40 square records of the running match.
    int GetOwendStructAttack(const stSTRUCT_INFO* squares, int seed, int player, int& landmarkAttack, int& structAttack) const;
    int GetTempBaseCampAttack(const stSTRUCT_INFO* squares, int seed, int player, int bonus) const;
    int GetOwendTourBeachReduce(const stSTRUCT_INFO* squares, int seed, int player) const;

    // Other tables
    const stGoldenKeyInfo& GetGkTypeData(int type) const;
    const stFreeChargeInfo& GetFreeChargeInfo() const { return m_freeCharge; }
    const stTOUR_BEACH_PRICE_RATIO& GetTourPriceRatio() const { return m_tourRatio; }
    const stTOUR_BEACH_PRICE_RATIO& GetBeachPriceRatio() const { return m_beachRatio; }
    int GetExpToLevel(int exp) const;
    int GetLevelToMaxExp(int level) const;
    bool GetLevelTableInfo(int index, stLevelTableInfo& out) const;

    // Per-seed option values and rates of the global data
    int64_t GetWithdrawInitMoney(int seed) const { return option(seed, 0); }
    int64_t GetWithdrawMoney(int seed) const { return option(seed, 1); }
    int64_t GetEscapeCharge(int seed) const { return option(seed, 2); }
    int64_t GetSpaceTravelPrice(int seed) const { return option(seed, 3); }
    int64_t GetEventCreatePrice(int seed) const { return option(seed, 9); }
    int64_t GetDonation(int seed) const { return option(seed, 16); }
    // The two rates are fractions, so an option value of 10 gives 0.1.
    double GetTaxRate(int seed) const { return GetOptionDataRate(seed, 13); }
    double GetLoanFee(int seed) const { return GetOptionDataRate(seed, 18); }
    double GetOptionDataRate(int seed, int optionIndex) const;
    double GetGameChargeRate(int seed) const;
    int64_t GetSeedLimitMoney(int seed) const;

private:
    const char* loadBuildLimits(const char* base);
    const char* loadRegions(const char* base);
    bool loadGoldenKeys(const char* name);
    bool loadTurnStates(const char* name);
    void scaleSeeds();
    bool loadFreeCharge(const char* name);
    bool loadLevels(const char* name);
    static void deriveIndexes(stMapRgnInfo& rgn);
    const char* loadVariantTables(const char* const names[RGN_FILE_COUNT]);
    bool loadBossAtt(const char* path);
    bool loadBossDice(const char* path);
    bool loadUserAtt(const char* path);
    bool loadBaseCamp(const char* path);
    bool loadStructRecovery(const char* path);
    // The flag is tested as well, because the player number alone doesn't show that the square is
    // owned.
    bool ownsSquare(const stSTRUCT_INFO& s, int player) const { return s.bOwnerFlag != 0 && s.OwnerServPNum == player; }
    // Null when an argument is unusable, which the price methods answer with 0.
    const stRgnInfo* square(int mapKind, int seed, int square, const stSTRUCT_INFO* s) const;
    int64_t sumBuilt(const stRgnInfo& sq, const stSTRUCT_INFO& s, int price) const;
    int64_t option(int seed, int index) const;
    const char* failWith(const char* formatted);

    int32_t m_limitBuild[RGN_MAP_KIND_COUNT][RGN_PROPERTY_KINDS];
    // Keyed by map kind. Each board holds its squares once per seed, and the copies differ by the
    // seed's price scaling.
    std::map<int, stMapRgnInfo> m_rgnMap;
    // Three steps are read, in percent, for an iPayTollCnt of 1, 2 and 3 or more.
    stTOUR_BEACH_PRICE_RATIO m_tourRatio;
    stTOUR_BEACH_PRICE_RATIO m_beachRatio;
    // The index equals the record's iType, which the loader checks.
    stGoldenKeyInfo m_goldenKey[RGN_GOLDENKEY_COUNT];
    stTurnStateInfo m_turnState[RGN_TURNSTATE_COUNT];
    // iFreeChargeInterval is in milliseconds here, although the file gives minutes.
    stFreeChargeInfo m_freeCharge;
    // Row 0 is level 1.
    std::vector<stLevelTableInfo> m_levels;
    // Not owned: the destructor leaves it alone, so it has to outlive every call that reads seeds
    // or options.
    GlobalDataManager* m_pGlobalData = nullptr;
    // By boss ID, from records with iGroupClass 1. The map below takes class 0, and the toll
    // reduction reads that one.
    std::map<int, BOSS_SKILL_GROUP> m_bossRewardPercent;
    std::map<int, BOSS_SKILL_GROUP> m_bossCounterPercent;
    std::map<int, stBossAttInfo> m_bossAtt;
    std::vector<BOSS_DICE> m_bossDice;
    // Changes together with m_bossDice, as it must equal the sum of the weights in that list.
    int m_bossDiceWeightSum = 0;
    // Keyed by iValue[1] + iValue[2] * 1000.
    std::map<int, stUserAttInfo> m_userAtt;
    // Keyed by the record's own iValue[2], which has to equal group * 10000 + n to be found.
    std::map<int, stBaseCampInfo> m_baseCamp;
    std::vector<BASECAMP_DICE> m_baseCampDice;
    int m_baseCampDiceWeightSum = 0;
    std::map<int, stStructRecovery> m_structRecovery;
    // Keyed by board side, 1 to 4.
    std::map<int, _STRUCT_ATTACK> m_structAttack;
    std::map<int, _BOMBER_ATTACK> m_bomberAttack;
    // Highest key of m_bomberAttack, or 0 when that table is empty.
    int m_topBomberLevel = 0;
    // Keyed by the iPayTollCnt of a tour or beach square.
    std::map<int, _TOUR_SHIELD> m_tourShield;
    std::map<int, USER_ATT_DOMI> m_userAttDomi;
    stZombiOption m_zombiOption[RGN_ZOMBI_OPTION_COUNT];
    stZombiKingInfo m_zombi[RGN_ZOMBI_COUNT];
    stZombiAttackMulti m_zombiAttackMulti;
    stHumanWinOption m_humanWinOption[RGN_HUMAN_WIN_COUNT];
    stZombiDashOption m_zombiDashOption[RGN_ZOMBI_DASH_COUNT];
    // Order matters: a later record overrides an earlier one with the same key.
    std::vector<ZOMBI_PLUS_DAMAGE> m_zombiPlusDamage;
    stTempleDownLandCondition m_templeDownLand[RGN_TEMPLE_CONDITION_COUNT];
    std::vector<stRipoffPrices> m_ripoffPrices;
    std::vector<stCraneProbability> m_craneProbability;
    stCraneOption m_craneOption[RGN_CRANE_OPTION_COUNT];
    std::vector<stPullOutType> m_pullOutType;
    std::map<int, stFlyingItemInfo> m_flyingItemInfo;
    char m_failName[260];  // formatted name of a failed build-limit or region file
};
