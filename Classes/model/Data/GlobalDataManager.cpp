/*
 * Loads the global option table and its companions, scales some options for each seed, and
 * publishes the result as global constants. Values pass from the file into m_loaded, from there
 * into m_applied, where the server's forced values are laid on top, and from row 0 of m_applied
 * into the globals. LoadDataFile runs this chain in a fixed order and puts m_loaded back if a step
 * fails. The remaining methods are lookups over the loaded rows: the time windows of champion
 * mode, auto matching and bonus penalties, the weekly reset time, and the seed and entry cost
 * tables.
 */
#include "GlobalDataManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <memory>

#include "model/Account/cGlobal.h"
#include "GlobalGameConstants.h"

namespace {

// Options whose value differs from seed to seed. LoadSeedInfo multiplies them, while reloads and
// forced values leave them alone. An index listed twice would be scaled twice.
const int kScaledOptions[] = {0, 1, 2, 3, 9, 16, 22, 23, 24, 33, 34, 117, 118, 119};

// Makes one number that sorts like the time of day: 9:05 becomes 905 and 10:00 becomes 1000. It is
// fit for comparing only, since 1000 - 959 is 41, not one minute.
int hm(int hour, int minute) { return hour * 100 + minute; }

// Both ends count as inside, so a window from 9:00 to 10:30 still matches at 10:30. The start has
// to be no later than the end on the same day: with 2300 and 100 no time passes both tests.
template <class T>
bool inWindow(const T& r, int hour, int minute) {
    const int t = hm(hour, minute);
    return t >= hm(r.iStartHour, r.iStartMin) && t <= hm(r.iEndHour, r.iEndMin);
}

// How one option index reaches its global constant.
enum class Copy { Whole, Low32, Cap10000, NonZero };
// The target has no type, so the compiler cannot check it against the copy mode. Whole needs an
// int64_t, Low32 and Cap10000 an int, NonZero a bool. Whole on an int would write eight bytes over
// four.
struct OptionTarget {
    int option;
    Copy copy;
    void* target;
};

// ApplyOptionData uses the option number as an index without a check, so it must be below
// kOptionCount. No scaled option belongs here, because only the row of seed 0 is read. Options
// that need arithmetic or a limit, such as 98 or 194, are handled in ApplyOptionData instead.
const OptionTarget kOptionTargets[] = {
    {19, Copy::Whole, &MIN_GAME_PLAY_RONDEL_MONEY}, {20, Copy::Whole, &MAX_INIT_MONEY},
    {21, Copy::Whole, &MAX_RONDEL_MONEY}, {35, Copy::Whole, &MAX_COIN},
    {41, Copy::Whole, &MAX_S_POINT}, {42, Copy::Whole, &MAX_RECV_S_POINT},
    {43, Copy::Cap10000, &MAX_INVENTORY_CHARACTERCARD}, {44, Copy::Low32, &MAX_INVENTORY_DICE},
    {45, Copy::Whole, &MAX_LOGIN_REWARD}, {47, Copy::Low32, &SEND_SPOINT_EXP[4]},
    {48, Copy::Low32, &SEND_SPOINT_EXP[5]}, {49, Copy::Low32, &MAX_SEND_SPOINT_EXP},
    {50, Copy::Whole, &MAX_GOLD}, {51, Copy::Low32, &MAX_INSTANT_ITEM},
    {53, Copy::Low32, &MAX_CHANGE_FRIEND_PLAY_TICKET}, {54, Copy::Whole, &LIMIT_SEND_SPOINT_TIME},
    {55, Copy::Whole, &LIMIT_INVITE_FRIEND_TIME}, {57, Copy::Whole, &MAX_APP_REVIEW_REWARD},
    {58, Copy::Whole, &LIMIT_RECV_SPOINT_COUNT}, {59, Copy::Low32, &MAX_CHANGE_SEND_SPOINT_COUNT},
    {60, Copy::Low32, &MAX_CHANGE_SEND_SPOINT_QUIESCENCE_COUNT}, {62, Copy::Low32, &MAX_LOSE_CONSECUTIVE_CHARGE_COUNT},
    {63, Copy::Low32, &LOSE_CONSECUTIVE_CHECK_COUNT},
    {65, Copy::Low32, &FREE_RANDOMBOX_ITEMINFO_UID[0]}, {66, Copy::Low32, &FREE_RANDOMBOX_ITEMINFO_UID[1]},
    {67, Copy::Low32, &FREE_RANDOMBOX_ITEMINFO_UID[2]}, {68, Copy::Low32, &FREE_RANDOMBOX_ITEMINFO_UID[3]},
    {69, Copy::Low32, &FREE_RANDOMBOX_ITEMINFO_PRICE[0]}, {70, Copy::Low32, &FREE_RANDOMBOX_ITEMINFO_PRICE[1]},
    {71, Copy::Low32, &SEND_SPOINT_EXP[1]}, {72, Copy::Low32, &SEND_SPOINT_EXP[2]},
    {73, Copy::Low32, &SEND_SPOINT_EXP[3]}, {74, Copy::Low32, &SEND_SPOINT_EXP[7]},
    {75, Copy::Cap10000, &MAX_SKILL_INVENTORY}, {76, Copy::Whole, &MAX_GETGOLD_TEAM},
    {77, Copy::Whole, &MAX_GETGOLD_PRIVATE2}, {78, Copy::Whole, &MAX_GETGOLD_PRIVATE3},
    {79, Copy::Whole, &MAX_GETGOLD_PRIVATE4}, {80, Copy::Whole, &MAX_GETRANK_TEAM},
    {81, Copy::Whole, &MAX_GETRANK_PRIVATE2}, {82, Copy::Whole, &MAX_GETRANK_PRIVATE3},
    {83, Copy::Whole, &MAX_GETRANK_PRIVATE4}, {84, Copy::Whole, &MAX_ABUSEDEFENCE_RANKSCORE},
    {85, Copy::Whole, &MAX_ABUSEDEFENCE_PLAYCOUNT}, {86, Copy::Whole, &MAX_ABUSEDEFENCE_TIME},
    {87, Copy::Whole, &INIT_COIN}, {88, Copy::Whole, &INIT_GOLD}, {89, Copy::Whole, &INIT_SPOINT},
    {90, Copy::NonZero, &FIRST_USE_COIN_P}, {91, Copy::NonZero, &FIRST_USE_GOLD_P},
    {92, Copy::NonZero, &FIRST_USE_SPOINT_P}, {93, Copy::Low32, &MAX_EASYMODE_LEVEL},
    {94, Copy::Low32, &SEND_SPOINT_EXP[9]}, {95, Copy::Low32, &SEND_SPOINT_EXP[10]},
    {96, Copy::Low32, &SEND_SPOINT_EXP[11]}, {97, Copy::Low32, &SEND_SPOINT_EXP[12]},
    {99, Copy::Whole, &SOCIAL_RECHARGE_TIME}, {101, Copy::Low32, &MAX_CHARACTERTICKCOUNT},
    {102, Copy::Whole, &MAX_MYSTICPOWDER}, {103, Copy::Whole, &INIT_MYSTICPOWDER},
    {104, Copy::Whole, &EVENT_MAIL_READ_LIMIT_TIME}, {106, Copy::Low32, &MAX_FRIEND_RANK_SHIELD},
    {107, Copy::Low32, &NEWBIE_MIN_LEVEL}, {108, Copy::Low32, &NEWBIE_MAX_LEVEL},
    {109, Copy::Whole, &LOGIN_UPDATE_INTERVAL}, {110, Copy::Whole, &LOGOUT_CHECK_INTERVAL},
    {111, Copy::Whole, &LOGIN_CHECK_INTERVAL}, {112, Copy::Whole, &SOCIAL_FRINED_PLAY_BONUS},
    {113, Copy::Whole, &BOOKMARK_FRINED_PLAY_BONUS}, {114, Copy::Low32, &MAX_LUCKYMILEAGE},
    {116, Copy::Low32, &SEND_SPOINT_EXP[13]}, {133, Copy::Low32, &FREE_RANDOMBOX_ITEMINFO_UID[4]},
    {134, Copy::Low32, &FIRST_TUTORIAL_INDEX}, {135, Copy::Low32, &SINGLE_TUTORIAL_INDEX},
    {136, Copy::Low32, &NAMECHANGE_TUTORIAL_INDEX}, {137, Copy::Low32, &MAX_AVAILABLE_DICE_COUNT},
    {138, Copy::Low32, &SUBSCRIPTION_RESET_TIME}, {139, Copy::Low32, &BASECAMP_REPAIR_PER_STARTPOS},
    {140, Copy::Low32, &BASECAMP_REPAIR_PER_BASECAMPPOS}, {141, Copy::Low32, &MAX_BASECAMP_ENERGY},
    {143, Copy::Low32, &BASECAMP_REPAIR_PER_SEED_PER_STARTPOS}, {144, Copy::Low32, &BASECAMP_REPAIR_PER_SEED_PER_BASECAMPPOS},
    {145, Copy::Low32, &BASECAMP_UPGRADE1_SEED_PER}, {146, Copy::Low32, &BASECAMP_UPGRADE2_SEED_PER},
    {147, Copy::Low32, &BASECAMP_CARDLEVEL_ATTACK_OFF}, {152, Copy::Low32, &ZOMBIEKING_CRITICAL_ATTACK_DAMAGE},
    {161, Copy::Whole, &ZOMBIMAP_ABUSING_DEF}, {162, Copy::Low32, &ZOMBIEKING_ATTACKDICE_SAME_2_NUM_PERCENT},
    {163, Copy::Low32, &ZOMBIEKING_ATTACKDICE_SAME_3_NUM_PERCENT}, {164, Copy::Low32, &TREASURE_MAX_BONUS_STAGE},
    {165, Copy::Low32, &TREASURE_PERCENT_BONUS_STAGE}, {166, Copy::Low32, &TREASURE_MAX_TODAY_PVP},
    {167, Copy::Low32, &TREASURE_MAX_TODAY_PVE}, {168, Copy::Low32, &TREASURE_SEARCH_GOLD},
    {169, Copy::Low32, &TREASURE_SEARCH_GOLD_PER}, {170, Copy::Low32, &TREASURE_DICE_CHANGE_GOLD},
    {171, Copy::Low32, &TREASURE_DICE_CHANGE_GOLD_PER}, {172, Copy::Low32, &TREASURE_SEARCH_DURATION_SEC},
    {173, Copy::Low32, &TREASURE_LIMIT_JOIN_LEVEL}, {174, Copy::Low32, &TREASURE_SEARCH_MAX},
    {175, Copy::Low32, &TREASURE_DICE_CHANGE_MAX}, {176, Copy::Whole, &MAX_PIECE},
    {177, Copy::Whole, &INIT_PIECE}, {178, Copy::Low32, &PKCHANNEL_LEVEL_LIMIT},
    {179, Copy::Low32, &MAX_JEWEL_QUANTITY}, {180, Copy::Low32, &LIMIT_SNSINVITEFRIEND_COUNT},
    {181, Copy::Low32, &MAX_MAIL_LIMIT_DATE}, {182, Copy::Whole, &READ_MAIL_LIMIT_DATE},
    {184, Copy::Low32, &TEMPLE_CHOICE_LAND_UP_RANGE}, {185, Copy::Low32, &TEMPLE_CHOICE_BUILD_UP_RANGE},
    {186, Copy::Low32, &TEMPLE_LAND_UP_POSSIBLE_TURN}, {187, Copy::Low32, &TEMPLE_START_CHANGE_TURN},
    {189, Copy::Low32, &VOODOO_CONTROLCENTER_ACTIVE_TURN}, {190, Copy::Low32, &RANDOM_BUILD_MAX_RANGE},
    {191, Copy::Low32, &FORCECHANGE_SELECT_RANGE}, {192, Copy::Low32, &NEW_USER_PACKAGE_LEVEL},
    {196, Copy::Low32, &S_PLUS_MIX_MATERIAL_SKILLUID}, {197, Copy::Low32, &LIMIT_MY_REGISTERED_COUNT},
    {200, Copy::Whole, &LIMIT_MISSION_CHECKDATE}, {201, Copy::Low32, &CLAWCRANE_PULLOUT_RANGE},
    {202, Copy::Low32, &PULL_OUT_SELECT_COUNT}, {203, Copy::Low32, &JACKPOT_START_TURN},
    {204, Copy::Low32, &EVENT_PULLOUT_RATE}, {205, Copy::Low32, &BLOCKING_START_TURN},
    {206, Copy::Low32, &WORLD_TOUR_DIA_PER_MIN}, {207, Copy::Low32, &WORLD_TOUR_MAX_TRAVEL_TIME_CONTINENT},
    {208, Copy::Low32, &WORLD_TOUR_MIN_PER_CELL}, {209, Copy::Low32, &WORLD_TOUR_CELL_IN_BLOCK},
    {210, Copy::Low32, &WORLD_TOUR_TUTORIAL_END_REGION_COUNT}, {211, Copy::Low32, &WORLD_TOUR_TUTORIAL_SECOND_TRAVEL_SEC},
    {212, Copy::Low32, &STOCKID_CHAMPION_MODE_TICKET}, {213, Copy::Low32, &MAX_BUY_CHAMPION_MODE_TICKET},
    {214, Copy::Low32, &STOCKID_CHAMPION_MODE_TICKET_GOLD}, {215, Copy::Low32, &MAX_BUY_CHAMPION_MODE_TICKET_GOLD},
    {216, Copy::Low32, &FREETICKET_BUSINESS}, {217, Copy::Low32, &FREETICKET_FIRST},
    {219, Copy::Low32, &OPT_DIAMILEAGE_MAX}, {221, Copy::Low32, &OPT_DIAMILEAGE_PERCENT},
    {222, Copy::Low32, &OPT_DIAMILEAGE_GET_MIN}, {223, Copy::Low32, &OPT_DIAMILEAGE_GET_BASE_POINT},
    {224, Copy::Low32, &SUBSCRIPTION_OVERLAP_DAY},
    {226, Copy::Low32, &FREE_RANDOMBOX_ITEMINFO_UID[5]}, {227, Copy::Low32, &FREE_RANDOMBOX_ITEMINFO_UID[6]},
    {228, Copy::Low32, &WATERCANNON_ACTIVE_TURN}, {229, Copy::Low32, &SEND_SPOINT_EXP[8]},
    {230, Copy::Low32, &SEND_SPOINT_FAIL_GOLD}, {231, Copy::Low32, &OPT_BUFF_SYSTEM_REBUY_DAY},
    {234, Copy::Low32, &MAX_CARD_MATERIAL_COUNT}, {236, Copy::Low32, &FLYINGATTACK_ACTIVE_TURN},
    {237, Copy::Low32, &FLYING_KINGSLIME_START_TURN}, {238, Copy::Low32, &FLYINGATTACK_AIM_SYNC_DELAY},
    {239, Copy::Low32, &FLYING_KINGSLIME_BUFF_START_PER}, {240, Copy::Low32, &FLYING_KINGSLIME_BUFF_ADD_PER},
    {241, Copy::Low32, &FLYING_KINGSLIME_DELAY_TURN}, {243, Copy::Low32, &TRAVELINSURANCE_RP_VALUE},
    {244, Copy::Low32, &GAMELOSE_RP_VALUE}, {245, Copy::Low32, &OLD_DAILY_BONUS_ON_OFF},
    {246, Copy::Low32, &DAILY_BONUS_GAME_ON_OFF}, {247, Copy::Low32, &DAILY_BONUS_GAME_RESET_TIME},
    {248, Copy::Low32, &DAILY_BONUS_GAME_RESET_TIME_EVENT}, {249, Copy::Low32, &DAILY_BONUS_GAME_RESET_TIME_AUTO_POPUP},
    {250, Copy::Low32, &DAILY_BONUS_GAME_CARD_OPEN_MAX_COUNT}, {251, Copy::Low32, &DAILY_BONUS_GAME_BUY_ADD_CHANCE_MAX_COUNT},
    {252, Copy::Low32, &CLOVER_RECV_BONUSITEM_LIMITTIME},
};

// Keeps the low 32 bits and does not clamp: 4294967301 becomes 5, while -1 stays -1.
int low32(int64_t v) { return static_cast<int>(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)))); }

void applyTarget(const OptionTarget& t, int64_t v) {
    switch (t.copy) {
    case Copy::Whole: *static_cast<int64_t*>(t.target) = v; break;
    case Copy::Low32: *static_cast<int*>(t.target) = low32(v); break;
    // The value is cut to 32 bits before the cap: 20000 gives 10000, and a negative value passes
    // through unchanged.
    case Copy::Cap10000: *static_cast<int*>(t.target) = std::min(low32(v), 10000); break;
    // Tests the full 64 bits, so 4294967296 counts as true although its low half is zero.
    case Copy::NonZero: *static_cast<bool*>(t.target) = v != 0; break;
    }
}

}  // namespace

// With the tables zeroed, GetOptionData gives 0 until a load succeeds.
GlobalDataManager::GlobalDataManager() {
    std::memset(m_loaded, 0, sizeof(m_loaded));
    std::memset(m_applied, 0, sizeof(m_applied));
    std::memset(m_seedCfg, 0, sizeof(m_seedCfg));
}

bool GlobalDataManager::IsScaledOption(int index) {
    for (int s : kScaledOptions)
        if (s == index) return true;
    return false;
}

// After the first successful load this does nothing. The seed file is not read again, so clearing
// would lose the scaled options and the seed settings for good. m_applied is left alone in either
// case.
void GlobalDataManager::Clear() {
    if (!m_firstLoad) return;
    std::memset(m_loaded, 0, sizeof(m_loaded));
    std::memset(m_seedCfg, 0, sizeof(m_seedCfg));
}

// Returns nullptr on success, otherwise the path of the file that was refused. m_applied and the
// forced list are touched only once the steps have passed, so a failed reload leaves the option
// values in force.
const char* GlobalDataManager::LoadDataFile(const char* optionPath, const char* seedPath, const char* conWinPath,
                                            const char* groupPath) {
    // A group refused at a later step leaves the loaded option table as it was, so that a copy
    // of it over the applied table (forced options, their restore) never shows half a load.
    auto kept = std::make_unique<int64_t[]>(kSeedCount * kOptionCount);
    std::memcpy(kept.get(), m_loaded, sizeof(m_loaded));
    // Gathering the steps in one lambda gives their early returns a single place where m_loaded is
    // put back.
    auto steps = [&]() -> const char* {
        Clear();
        if (!LoadOptionData(optionPath)) return optionPath;
        std::map<int, stOption_Group> groups;
        if (!LoadExcelDataToMap(&groups, groupPath) || groups.size() != static_cast<size_t>(kOptionGroupCount))
            return groupPath;
        // The groups are read into a local map and swapped in only after the count check, so a
        // refused file leaves the old groups standing.
        m_optionGroups.swap(groups);
        // Has to follow the swap, because the lookup reads m_optionGroups. A missing entry gives
        // -1, so a missing or zero value keeps the present MAX_QUESCENCE_DAY.
        const int64_t quiescence = GetOptionGroupValue(OG_QUIESCENCE_GRADE, 0);
        if (quiescence > 0) MAX_QUESCENCE_DAY = low32(quiescence);
        // Needs the raw options already in m_loaded, because the scaling is done in place. A
        // second pass would compound it: 1000 at 150 percent becomes 1500, then 2250.
        if (m_firstLoad && !LoadSeedInfo(seedPath)) return seedPath;
        if (!LoadConwinDate(conWinPath)) return conWinPath;
        return nullptr;
    };
    // If the first load fails, m_firstLoad stays true, so the next attempt clears the tables and
    // reads the seed file again.
    if (const char* failed = steps()) {
        std::memcpy(m_loaded, kept.get(), sizeof(m_loaded));
        return failed;
    }
    // The server's forced values are dropped until it sends them again.
    m_forceOptions.clear();
    // The copy has to come before ApplyOptionData, which reads m_applied and not m_loaded.
    copyLoadedToApplied();
    ApplyOptionData();
    m_firstLoad = false;
    return nullptr;
}

// The file is a bare array of 64-bit values in which the position is the option index. Fewer than
// kOptionCount values are refused, and extra ones are ignored. The checks come before any write to
// m_loaded.
bool GlobalDataManager::LoadOptionData(const char* path) {
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    if (!file.found() || !file.wholeRecords(sizeof(int64_t))) return false;
    if (file.count(sizeof(int64_t)) < static_cast<size_t>(kOptionCount)) return false;
    int64_t values[kOptionCount];
    std::memcpy(values, file.data(), sizeof(values));
    // On the first load each seed row starts as the same unscaled copy, which LoadSeedInfo then
    // scales row by row.
    if (m_firstLoad) {
        std::memset(m_loaded, 0, sizeof(m_loaded));
        for (int s = 0; s < kSeedCount; ++s) std::memcpy(m_loaded[s], values, sizeof(values));
    } else {
        // On a reload the scaled options keep their values from the first load, since raw values
        // here would wipe out the seed ratios. The others are refreshed in each row alike.
        for (int s = 0; s < kSeedCount; ++s)
            for (int i = 0; i < kOptionCount; ++i)
                if (!IsScaledOption(i)) m_loaded[s][i] = values[i];
    }
    return true;
}

// A file that is not found is no failure: the settings stay zero, the ratio is 0, and the scaled
// options and seed limits become 0. A file that is found but too short is refused.
bool GlobalDataManager::LoadSeedInfo(const char* path) {
    if (!m_firstLoad) return true;
    std::memset(m_seedCfg, 0, sizeof(m_seedCfg));
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    if (file.found()) {
        if (!file.wholeRecords(sizeof(stSEED_CFG)) || file.count(sizeof(stSEED_CFG)) < static_cast<size_t>(kSeedCount))
            return false;
        std::memcpy(m_seedCfg, file.data(), sizeof(m_seedCfg));
    }
    for (int s = 0; s < kSeedCount; ++s) {
        // The ratio is a percentage, so 300 gives a factor of 3. With option 0 at 20000 and a
        // limit of 50, limitsSeedMoney turns from a percentage into the amount 10000, and only
        // then does option 0 grow to 60000.
        const double p = m_seedCfg[s].iSeedRatio / 100.0;
        // The limit is a percentage of option 0 before option 0 is itself scaled.
        m_seedCfg[s].limitsSeedMoney = datafile::truncToInt64(
            static_cast<double>(m_loaded[s][0]) * static_cast<double>(m_seedCfg[s].limitsSeedMoney) / 100.0);
        for (int i : kScaledOptions)
            m_loaded[s][i] = datafile::truncToInt64(static_cast<double>(m_loaded[s][i]) * p);
    }
    return true;
}

// Row order matters for this table: CheckChampionTime takes the first row that matches, and
// GetConWinResetTime reads its start time from the front row.
bool GlobalDataManager::LoadConwinDate(const char* path) { return LoadExcelDataToVector(&m_conWinDates, path); }
bool GlobalDataManager::LoadAutoMatchDateData(const char* path) { return LoadExcelDataToVector(&m_autoMatchDates, path); }
bool GlobalDataManager::LoadAutoMatchClassRateData(const char* path) { return LoadExcelDataToMap(&m_classRates, path); }
bool GlobalDataManager::LoadAutoMatchClassEnterCostData(const char* path) {
    return LoadExcelDataToVector(&m_classEnterCosts, path);
}
bool GlobalDataManager::LoadBonusPenaltyTimeData(const char* path) {
    return LoadExcelDataToVector(&m_bonusPenaltyTimes, path);
}

// The unsigned casts turn a negative number into a huge one, so one comparison covers both ends of
// the range. The 0 for a bad index looks the same as a stored 0.
int64_t GlobalDataManager::GetOptionData(int seed, int index) const {
    if (static_cast<unsigned>(seed) >= static_cast<unsigned>(kSeedCount) ||
        static_cast<unsigned>(index) >= static_cast<unsigned>(kOptionCount))
        return 0;
    return m_applied[seed][index];
}

// An out-of-range seed falls back to row 0, so the result is never null. After a load,
// limitsSeedMoney in it is an amount, no longer the percentage from the file.
const stSEED_CFG* GlobalDataManager::GetSeedCfg(int seed) const {
    if (static_cast<unsigned>(seed) >= static_cast<unsigned>(kSeedCount)) seed = 0;
    return &m_seedCfg[seed];
}

// Returns -1 for a missing entry. The key is checked before it is narrowed to int, so an oversized
// group or index cannot wrap round and match another entry.
int64_t GlobalDataManager::GetOptionGroupValue(int group, int index) const {
    const int64_t key = stOption_Group::GetKey(group, index);
    if (!datafile::keyFits<int>(key)) return -1;
    auto it = m_optionGroups.find(static_cast<int>(key));
    return it == m_optionGroups.end() ? -1 : it->second.option_value;
}

// Drops the forced values from m_applied. The globals still show the old state until
// ApplyOptionData runs, so the two calls belong together.
void GlobalDataManager::copyLoadedToApplied() { std::memcpy(m_applied, m_loaded, sizeof(m_applied)); }

// The new list replaces the old one and is not merged with it. Since m_applied is first reset from
// m_loaded, an option forced earlier but absent from the new list goes back to its file value.
void GlobalDataManager::SetForceOptionData(const std::list<_OPTION_DATA>& list) {
    m_forceOptions = list;
    copyLoadedToApplied();
    ApplyOptionData();
}

// Has the same effect as SetForceOptionData with an empty list.
void GlobalDataManager::RestoreOptionData() {
    m_forceOptions.clear();
    copyLoadedToApplied();
    ApplyOptionData();
}

// Expects m_applied to be a fresh copy of m_loaded. Forced values go in first, so that the globals
// below are derived from them too.
void GlobalDataManager::ApplyOptionData() {
    for (const _OPTION_DATA& f : m_forceOptions) {
        // Scaled options are skipped because one forced number would overwrite the different value
        // of each seed. If an index occurs twice in the list, the later entry wins.
        if (f.iOptionIndex < 0 || f.iOptionIndex >= kOptionCount || IsScaledOption(f.iOptionIndex)) continue;
        for (int s = 0; s < kSeedCount; ++s) m_applied[s][f.iOptionIndex] = static_cast<int64_t>(f.iOptionValue);
    }
    // Row 0 can stand for the other seeds because the options read below are not scaled and so are
    // equal in each row.
    const int64_t* o = m_applied[0];
    for (const OptionTarget& t : kOptionTargets) applyTarget(t, o[t.option]);
    // Minutes to seconds plus one day, in 64 bits: a large option must not wrap.
    const int64_t resetDate = datafile::mulAddSaturated(o[98], 60, 86400);
    // Three limits share this one value: an option of 300 gives 300 × 60 + 86400 = 104400.
    RESET_FRIEND_PLAY_TICKET_DATE = resetDate;
    RESET_SEND_SPOINT_COUNT_DATE = resetDate;
    RESET_LOSE_CONSECUTIVE_COUNT_DATE = resetDate;
    WIN_CONSECUTIVE_MAINTAIN_TIME = low32(o[105]);
    // Never falls below 1000: an option of 30 gives 30000, while 0 or a negative value gives 1000.
    LIMITEDSALE_UPDATETIME = std::max<int64_t>(datafile::mulAddSaturated(o[194], 1000, 0), 1000);
    LIMITEDSALE_LIST_INTERVAL = std::max(low32(o[195]), 3);
    // The option holds a positive amount and the global its negative, so 500 becomes -500. With 0
    // or less the global keeps its present value.
    if (o[225] > 0) RANKSCORE_SUBTRACTION_LIMIT = -o[225];  // positive, so negation cannot overflow
    // The value already in the global acts as a ceiling: with 100 there, an option of 40 gives 40
    // and one of 250 leaves 100.
    LIMITED_SELL_COUNT_CARD = std::min(LIMITED_SELL_COUNT_CARD, low32(o[232]));
    LIMITED_SELL_COUNT_SKILL = std::min(LIMITED_SELL_COUNT_SKILL, low32(o[233]));
    // These entries come from the option groups and not from the table, so m_optionGroups must be
    // loaded first. A missing group entry arrives here as -1.
    SEND_SPOINT_EXP[15] = low32(GetOptionGroupValue(OG_OBSERVER, 6));
    SEND_SPOINT_EXP[16] = low32(GetOptionGroupValue(OG_FAMILY, 27));
    MAX_NEW_PIECE_NOMAL = GetOptionGroupValue(OG_STORE, 1);
    MAX_NEW_PIECE = GetOptionGroupValue(OG_STORE, 2);
}

// If windows overlap, the first row in table order wins. The pointer leads into m_conWinDates, so
// it must not be kept across a reload.
const CONWIN_MODE_DATE* GlobalDataManager::CheckChampionTime(int mode, int hour, int minute) const {
    for (const CONWIN_MODE_DATE& r : m_conWinDates)
        if (r.iGroup == mode && r.iState != eCONWIN_NOT_USED && inWindow(r, hour, minute)) return &r;
    return nullptr;
}

// The order of the checks decides which code the caller sees: time first, then team, then map.
// Only the row found by CheckChampionTime is examined, so the maps of a later overlapping row are
// not considered.
int GlobalDataManager::CheckChampionOpen(int mode, int hour, int minute, bool team, int mapId, int* rewardsOut) const {
    const CONWIN_MODE_DATE* r = CheckChampionTime(mode, hour, minute);
    if (!r) return RC_CHAMPION_TIMEOUT;
    if (team && r->iState != eCONWIN_INJECT_TEAM) return RC_CHAMPION_NOT_SUPPORT_TEAM;
    for (int i = 0; i < 5; ++i) {
        const int m = r->iMap[i];
        // -1 marks an empty map slot and is tested by itself, so a mapId of -1 does not match one.
        if (m == -1 || m != mapId) continue;
        // Written only on success. The caller's array must have room for the whole of iEvent.
        if (rewardsOut) std::memcpy(rewardsOut, r->iEvent, sizeof(r->iEvent));
        return RC_SUCCESS;
    }
    return RC_CHAMPION_NOT_SUPPORT_MAP;
}

// Fills out with the mode's rows in use, whether open now or not, and returns the position of the
// open one. -1 means that none is open, though out may still hold rows.
int GlobalDataManager::GetChampionDateInDay(int mode, int hour, int minute, std::vector<CONWIN_MODE_DATE>& out) const {
    out.clear();
    if (m_conWinDates.empty()) return -1;
    int found = -1;
    for (const CONWIN_MODE_DATE& r : m_conWinDates) {
        if (r.iGroup != mode || r.iState == eCONWIN_NOT_USED) continue;
        out.push_back(r);
        // The index counts within out, not within m_conWinDates. With overlapping windows the last
        // match stays, whereas CheckChampionTime returns the first.
        if (inWindow(r, hour, minute)) found = static_cast<int>(out.size()) - 1;
    }
    return found;
}

int64_t GlobalDataManager::GetConWinResetTime() const { return GetConWinResetTime(cGlobal::sharedClass()->getDeviceTime()); }

// Gives the next weekly reset after now, in the device's local time zone, or 0 without champion
// rows. On Thursday the 16th the day works out as 16 + 2 - 4 = 14, which has passed, so the result
// is the 21st.
int64_t GlobalDataManager::GetConWinResetTime(int64_t now) const {
    if (m_conWinDates.empty()) return 0;
    time_t t = static_cast<time_t>(now);
    struct tm lt;
    localtime_r(&t, &lt);
    lt.tm_mday = lt.tm_mday + 2 - lt.tm_wday;  // this week's Tuesday
    // One hour before the start in the first row. A start hour of 0 gives -1, which mktime turns
    // into 23:00 on Monday; it also carries a day of zero or less into the previous month.
    lt.tm_hour = m_conWinDates.front().iStartHour - 1;
    lt.tm_min = m_conWinDates.front().iStartMin;
    lt.tm_sec = 0;
    // Lets mktime work out whether daylight saving applies on the target day, rather than reuse
    // the setting of the present day.
    lt.tm_isdst = -1;
    time_t reset = std::mktime(&lt);
    // The comparison is strict, so at the very moment of the reset the following week's time is
    // returned.
    if (now < static_cast<int64_t>(reset)) return static_cast<int64_t>(reset);
    lt.tm_mday += 7;
    // The first mktime call has filled in a definite daylight saving flag. Clearing it again keeps
    // the same clock time if the clocks change within the coming week.
    lt.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&lt));
}

// A start hour of -1 marks a row that is not in use. It needs its own test, because -1 with minute
// 0 gives -100, which any time of day would pass as a start.
const AUTO_MATCH_DATE* GlobalDataManager::CheckAutoMatchingTime(int mode, int hour, int minute) const {
    for (const AUTO_MATCH_DATE& r : m_autoMatchDates)
        if (r.iGroup == mode && r.iStartHour != -1 && inWindow(r, hour, minute)) return &r;
    return nullptr;
}

// Works like GetChampionDateInDay: out receives the mode's usable rows, and the result is an index
// into out, or -1 when none is open.
int GlobalDataManager::GetAutoMatchingDateInDay(int mode, int hour, int minute, std::vector<AUTO_MATCH_DATE>& out) const {
    out.clear();
    if (m_autoMatchDates.empty()) return -1;
    int found = -1;
    for (const AUTO_MATCH_DATE& r : m_autoMatchDates) {
        if (r.iGroup != mode || r.iStartHour == -1) continue;
        out.push_back(r);
        if (inWindow(r, hour, minute)) found = static_cast<int>(out.size()) - 1;
    }
    return found;
}

// Walks the rows in ascending key order and takes the first whose rate is strictly below percent.
// With rates 70, 40 and 0, a percent of 55 picks the second row and 40 picks the third. The rates
// have to fall as the keys rise, or an early low rate hides the rows behind it.
int GlobalDataManager::GetAutoMatchingSeedByPercent(int percent) const {
    if (m_classRates.empty()) return 0;
    for (const auto& kv : m_classRates)
        if (kv.second.iRankRate < percent) return kv.second.iSeedType;
    // Reached when no rate is below percent, for example with percent 0 and a lowest rate of 0.
    // The last row then serves as the default.
    return m_classRates.rbegin()->second.iSeedType;
}

// Both the seed type and the flag must match exactly. There is no fallback row, so callers have to
// handle null.
const AUTO_MATCH_CLASS_ENTER_COST* GlobalDataManager::GetAutoMatchClassEnterCost(int seedClass, int flag) const {
    for (const AUTO_MATCH_CLASS_ENTER_COST& r : m_classEnterCosts)
        if (r.iSeedType == seedClass && r.iAllClass == flag) return &r;
    return nullptr;
}

// Needs only a yes or no, so overlapping rows make no difference here. An empty table gives false.
bool GlobalDataManager::CheckGameResultBonusPenaltyTime(int mode, int hour, int minute) const {
    for (const BONUS_PENALTY_TIME& r : m_bonusPenaltyTimes)
        if (r.iGroup == mode && r.iStartHour != -1 && inWindow(r, hour, minute)) return true;
    return false;
}
