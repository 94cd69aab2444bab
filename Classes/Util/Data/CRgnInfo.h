#pragma once
// The fixed rules of the boards: per map kind the squares with their type, colour group and
// the prices of each property kind, scaled once per seed; build limits, tourist-spot and
// beach toll ratios, chance cards, turn states, the free-charge interval and the player
// levels; and the toll, price and level answers the match screens ask for.
#include <cstdint>
#include <map>
#include <vector>

#include "InGame/Board/StructInfo.h"
#include "Util/Data/RgnRecords.h"

class GlobalDataManager;

class CRgnInfo {
public:
    CRgnInfo();
    virtual ~CRgnInfo() = default;

    // Loading
    void SetGlobalDataManager(GlobalDataManager* manager) { m_pGlobalData = manager; }
    // names holds RGN_FILE_COUNT entries (null where no file is passed). Null on success, else
    // the name of the first table that failed.
    const char* LoadRgnInfo(const char* const names[RGN_FILE_COUNT]);
    bool LoadBossSkill(const char* path);

    // Boards
    const stMapRgnInfo* GetMapRgnInfo(int mapKind) const;
    int GetPosTypeBlockNum(const stMapRgnInfo* rgn, int seed, int posType, int nth) const;
    int GetLimitBuild(int mapKind, int propertyKind) const;
    static int GetLineNum(int square);

    // Prices and tolls (signed 64-bit; bad arguments answer 0)
    int64_t GetRealConPrice(int mapKind, int seed, int square, const stSTRUCT_INFO* s, int64_t* discount,
                            double discountRate, bool firstOnly) const;
    int64_t GetRealSellPrice(int mapKind, int seed, int square, const stSTRUCT_INFO* s, int64_t* extra,
                             double conDiscountRate, double sellBonusRate) const;
    int64_t GetRealTakePrice(int mapKind, int seed, int square, const stSTRUCT_INFO* s) const;
    int64_t GetRealTollPrice(int mapKind, int seed, int square, const stSTRUCT_INFO* s, int bossId,
                             bool applyEffects) const;
    double GetOptionTollMoneyMutil(const stSTRUCT_INFO* s) const;
    void GetOptionTollMoney(int64_t* toll, const stSTRUCT_INFO* s, int bossId) const;
    const BOSS_SKILL* GetBossAttackCounter(int bossId, int skillType) const;

    // Other tables
    const stGoldenKeyInfo& GetGkTypeData(int type) const;
    const stFreeChargeInfo& GetFreeChargeInfo() const { return m_freeCharge; }
    const stTurnStateInfo* GetTurnState(int i) const;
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
    const stRgnInfo* square(int mapKind, int seed, int square, const stSTRUCT_INFO* s) const;
    int64_t sumBuilt(const stRgnInfo& sq, const stSTRUCT_INFO& s, int price) const;
    int64_t option(int seed, int index) const;
    const char* failWith(const char* formatted);

    int32_t m_limitBuild[RGN_MAP_KIND_COUNT][RGN_PROPERTY_KINDS];
    std::map<int, stMapRgnInfo> m_rgnMap;
    stTOUR_BEACH_PRICE_RATIO m_tourRatio;
    stTOUR_BEACH_PRICE_RATIO m_beachRatio;
    stGoldenKeyInfo m_goldenKey[RGN_GOLDENKEY_COUNT];
    stTurnStateInfo m_turnState[RGN_TURNSTATE_COUNT];
    stFreeChargeInfo m_freeCharge;
    std::vector<stLevelTableInfo> m_levels;
    GlobalDataManager* m_pGlobalData = nullptr;
    std::map<int, BOSS_SKILL_GROUP> m_bossRewardPercent;
    std::map<int, BOSS_SKILL_GROUP> m_bossCounterPercent;
    char m_failName[260];  // formatted name of a failed build-limit or region file
};
