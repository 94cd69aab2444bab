#pragma once
// The game-wide rule data: 258 option values per seed (room class), the seed configuration,
// option groups, the champion-league and automatic-matching calendars, class rates and
// entrance costs. Money options are scaled per seed on the first load only; the server may
// force option values, and every change is copied into the global game constants.
#include <cstdint>
#include <list>
#include <map>
#include <vector>

#include "GlobalDataRecords.h"
#include "model/ResultCodes.h"

class GlobalDataManager {
public:
    static constexpr int kOptionCount = 258;
    static constexpr int kSeedCount = 7;
    static constexpr int kOptionGroupCount = OptionGroupDefineCount;

    GlobalDataManager();
    virtual ~GlobalDataManager() = default;

    // Loading. LoadDataFile returns null on success, else the path of the first file that failed.
    const char* LoadDataFile(const char* optionPath, const char* seedPath, const char* conWinPath, const char* groupPath);
    bool LoadOptionData(const char* path);
    bool LoadSeedInfo(const char* path);
    bool LoadConwinDate(const char* path);
    bool LoadAutoMatchDateData(const char* path);
    bool LoadAutoMatchClassRateData(const char* path);
    bool LoadAutoMatchClassEnterCostData(const char* path);
    bool LoadBonusPenaltyTimeData(const char* path);
    // Empties the loaded table and the seed configuration, only before the first complete load.
    void Clear();

    // Options
    int64_t GetOptionData(int seed, int index) const;
    const stSEED_CFG* GetSeedCfg(int seed) const;
    int64_t GetOptionGroupValue(int group, int index) const;
    void SetForceOptionData(const std::list<_OPTION_DATA>& list);
    void RestoreOptionData();
    const std::list<_OPTION_DATA>& GetForceOptionData() const { return m_forceOptions; }
    virtual void ApplyOptionData();
    static bool IsScaledOption(int index);

    // Champion-league calendar (times compared as hour × 100 + minute, both ends inclusive)
    const CONWIN_MODE_DATE* CheckChampionTime(int mode, int hour, int minute) const;
    int CheckChampionOpen(int mode, int hour, int minute, bool team, int mapId, int* rewardsOut) const;
    int GetChampionDateInDay(int mode, int hour, int minute, std::vector<CONWIN_MODE_DATE>& out) const;
    int64_t GetConWinResetTime() const;
    int64_t GetConWinResetTime(int64_t now) const;  // with an injected clock

    // Automatic matching
    const AUTO_MATCH_DATE* CheckAutoMatchingTime(int mode, int hour, int minute) const;
    int GetAutoMatchingDateInDay(int mode, int hour, int minute, std::vector<AUTO_MATCH_DATE>& out) const;
    int GetAutoMatchingSeedByPercent(int percent) const;
    const AUTO_MATCH_CLASS_ENTER_COST* GetAutoMatchClassEnterCost(int seedClass, int flag) const;
    bool CheckGameResultBonusPenaltyTime(int mode, int hour, int minute) const;

    const std::vector<CONWIN_MODE_DATE>& GetConWinDates() const { return m_conWinDates; }
    const std::map<int, stOption_Group>& GetOptionGroups() const { return m_optionGroups; }

private:
    void copyLoadedToApplied();

    int64_t m_loaded[kSeedCount][kOptionCount];
    int64_t m_applied[kSeedCount][kOptionCount];
    stSEED_CFG m_seedCfg[kSeedCount];
    std::list<_OPTION_DATA> m_forceOptions;
    std::map<int, stOption_Group> m_optionGroups;
    std::vector<CONWIN_MODE_DATE> m_conWinDates;
    std::vector<AUTO_MATCH_DATE> m_autoMatchDates;
    std::map<int, AUTO_MATCH_CLASS_RATE> m_classRates;
    std::vector<AUTO_MATCH_CLASS_ENTER_COST> m_classEnterCosts;
    std::vector<BONUS_PENALTY_TIME> m_bonusPenaltyTimes;
    bool m_firstLoad = true;
};
