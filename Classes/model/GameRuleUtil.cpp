/*
 * Answers small rule questions: which buildings stand or can be added, what group a kind belongs
 * to, which permit bits are set, and when local days, weeks and months begin. Both building
 * records are first copied into Flags, so one set of checks serves both. The calendar functions
 * split a time into local fields, change them and let makeLocal turn them back into seconds, so
 * their results depend on the time zone of the device. No state is kept between calls; setters
 * write into the caller's object.
 */
#include "GameRuleUtil.h"
#include "model/Account/cGlobal.h"
#include "MathUtil.h"

#include <ctime>

namespace {

// Both records must hold at least this many flags, and the PROPERTY_ values used as indexes below
// must stay under it.
constexpr int kKinds = 5;

// The five flags of either record, copied out (fields of a packed record are never referenced).
struct Flags {
    uint8_t f[kKinds];
};

Flags flagsOf(const stSTRUCT_INFO& s) {
    Flags out;
    for (int k = 0; k < kKinds; ++k) out.f[k] = s.stStruct[k];
    return out;
}
Flags flagsOf(const stSTRUCT_CELL& s) {
    Flags out;
    for (int k = 0; k < kKinds; ++k) out.f[k] = s.cCell[k];
    return out;
}
void setFlag(stSTRUCT_INFO& s, int kind, uint8_t v) {
    // A kind outside 0 to 4 is ignored without a report, so the record stays unchanged.
    if (kind >= 0 && kind < kKinds) s.stStruct[kind] = v;
}
void setFlag(stSTRUCT_CELL& s, int kind, uint8_t v) {
    if (kind >= 0 && kind < kKinds) s.cCell[kind] = v;
}

// Compares the raw bytes, whereas built and empty look for exactly 1. Flags of 0 and 2 both count
// as not built, yet they make two records differ.
bool same(const Flags& a, const Flags& b) {
    for (int k = 0; k < kKinds; ++k)
        if (a.f[k] != b.f[k]) return false;
    return true;
}
bool built(const Flags& s, int kind) { return kind >= 0 && kind < kKinds && s.f[kind] == 1; }
bool empty(const Flags& s) {
    for (int k = 0; k < kKinds; ++k)
        if (s.f[k] == 1) return false;
    return true;
}
bool onlyBuilt(const Flags& s, int kind) {
    // This also rejects a kind out of range, so the loop runs with a valid one.
    if (!built(s, kind)) return false;
    for (int k = 0; k < kKinds; ++k)
        if (k != kind && s.f[k] == 1) return false;
    return true;
}

bool localTime(int64_t t, tm& out) {
    const time_t tt = static_cast<time_t>(t);
    // localtime_r fills the caller's own tm rather than a shared buffer. On false the fields must
    // not be used, and callers return 0 or -1 instead.
    return localtime_r(&tt, &out) != nullptr;
}

int64_t makeLocal(tm& t) {
    t.tm_isdst = -1;  // daylight saving as the C library sees the date
    // mktime also carries fields that are out of range, which the callers rely on: day 0 becomes
    // the last day of the month before. It gives -1 for a time it cannot represent.
    return static_cast<int64_t>(mktime(&t));
}

// Keeps the low 32 bits and reads them as signed: 4294967301 becomes 5, and 4294967295 becomes -1.
int64_t low32(const long long& v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }

}  // namespace

// --- structure flags ---

bool IsStructSame(const stSTRUCT_INFO& a, const stSTRUCT_INFO& b) { return same(flagsOf(a), flagsOf(b)); }
bool IsStructSame(const stSTRUCT_CELL& a, const stSTRUCT_CELL& b) { return same(flagsOf(a), flagsOf(b)); }
void SetStructBuild(stSTRUCT_INFO& s, int kind) { setFlag(s, kind, 1); }
void SetStructBuild(stSTRUCT_CELL& s, int kind) { setFlag(s, kind, 1); }
void SetStructEmpty(stSTRUCT_INFO& s, int kind) { setFlag(s, kind, 0); }
void SetStructEmpty(stSTRUCT_CELL& s, int kind) { setFlag(s, kind, 0); }
bool IsStructBuild(const stSTRUCT_INFO& s, int kind) { return built(flagsOf(s), kind); }
bool IsStructBuild(const stSTRUCT_CELL& s, int kind) { return built(flagsOf(s), kind); }
bool IsEmptyStruct(const stSTRUCT_INFO& s) { return empty(flagsOf(s)); }
bool IsEmptyStruct(const stSTRUCT_CELL& s) { return empty(flagsOf(s)); }
bool IsOnlyStructBuild(const stSTRUCT_INFO& s, int kind) { return onlyBuilt(flagsOf(s), kind); }
bool IsOnlyStructBuild(const stSTRUCT_CELL& s, int kind) { return onlyBuilt(flagsOf(s), kind); }

bool CanBuildLandMark(const stSTRUCT_INFO& s) {
    const Flags f = flagsOf(s);
    // The four lower buildings must all stand. The landmark flag must be exactly 0, so any other
    // value there refuses.
    return f.f[PROPERTY_LAND] == 1 && f.f[PROPERTY_VILLA] == 1 && f.f[PROPERTY_BUILDING] == 1 &&
           f.f[PROPERTY_HOTEL] == 1 && f.f[PROPERTY_LANDMARK] == 0;
}

bool GetCanBuildStruct(const stSTRUCT_INFO& s, int mode, stSTRUCT_INFO* out) {
    if (!out) return false;
    const Flags f = flagsOf(s);
    bool any = false;
    auto consider = [&](int kind) {
        if (built(f, kind)) return;
        // Flags are set in out but not cleared, so the caller should pass an empty record. With
        // land and villa built and mode 0, out gains building, hotel and landmark.
        setFlag(*out, kind, 1);
        any = true;
    };
    consider(PROPERTY_LAND);
    // In modes 1 and 2 land is the one kind offered, so the result is false once the land is
    // built.
    if (mode == 1 || mode == 2) return any;
    consider(PROPERTY_VILLA);
    consider(PROPERTY_BUILDING);
    consider(PROPERTY_HOTEL);
    consider(PROPERTY_LANDMARK);
    return any;
}

// --- kinds and channels ---

bool IS_RECV_ALL_CURRENCY(int c) {
    // coin, social, gold, mystic powder, piece, dia mileage, new piece, social-point experience
    return c == 2 || c == 4 || c == 5 || c == 10 || c == 13 || c == 14 || c == 16 || c == 17;
}

bool CheckItemTypeToCurrency(int t) {
    // coin, social point, gold, mystic powder, piece, dia mileage, currency, new piece, sp exp
    return t == 0 || t == 6 || t == 7 || t == 27 || t == 38 || t == 48 || t == 49 || t == 61 || t == 63;
}

// The guest channel counts as a Wend channel too; use IsWendGuest to tell it apart.
bool IsWendSNS(int channel) { return channel == SNS_WEND_JP || channel == SNS_WEND_GUEST; }
bool IsWendGuest(int channel) { return channel == SNS_WEND_GUEST; }
bool IsVestanSNS(int channel) { return channel == SNS_VESTAN; }

bool IsOnlyEvent(int kind) {
    // No kind in this list is also in IsTermEvent, and a kind in neither list gives false from
    // both.
    switch (kind) {
    case 2:    // EVENT_KIND_PERIOD
    case 3:    // EVENT_KIND_MONEY_INCREASE
    case 4:    // EVENT_KIND_INFINITE_PLAY
    case 6:    // EVENT_KIND_QUIESCENCE
    case 7:    // EVENT_KIND_FREETICKET
    case 21:   // EVENT_KIND_RP_INCREASE
    case 22:   // EVENT_KIND_EXP_INCREASE
    case 24:   // EVENT_KIND_GOLD_CLOVER
    case 25:   // EVENT_KIND_ALLOW_ACCESS_LIST
    case 31:   // EVENT_KIND_LOCALPUSH
    case 86:   // EVENT_KIND_PIECE_GAMEREAULT_FEVER
    case 90:   // EVENT_KIND_RPS
    case 92:   // EVENT_KIND_URF_SKILL
    case 94:   // EVENT_KIND_CARD_RESELLING_TABLE
    case 97:   // EVENT_KIND_PIECE_SELLING_ITEM
    case 100:
    case 101:  // EVENT_KIND_RP_DECREASE
    case 116:  // EVENT_KIND_WORLD_TOUR
    case 117:  // EVENT_KIND_MAP_CURRENCY_EVENT
    case 118:  // EVENT_KIND_DIAMILEAGE
    case 121:  // EVENT_KIND_CLAWCRANE_PULLOUT
        return true;
    default: return false;
    }
}

bool IsTermEvent(int kind) {
    switch (kind) {
    case 5:    // EVENT_KIND_TERMDAILYREWARD
    case 23:   // EVENT_KIND_RANKING_BOAST
    case 32:   // EVENT_KIND_REWARD_GAME_RESULT
    case 98:   // EVENT_KIND_REWARD_GAME_RESULT_PIECE
    case 119:  // EVENT_KIND_TERM_PLAY_LOSE
    case 120:  // EVENT_KIND_TERM_BOAST_SCORE
    case 129:  // EVENT_KIND_AUTOCLASS_RESULT_NEWPIECE
        return true;
    default: return false;
    }
}

// --- family bits ---

bool IsFamilyPlayTimeType(char a, char b) { return (a & b) != 0; }

bool CheckFamilyPermit(int word, eFAMILY_PERMIT p) {
    if (p < 0 || p > 31) return false;
    // The shift is done unsigned so that permit 31, the sign bit, reads like the others. A word of
    // 5 has permits 0 and 2.
    return (static_cast<uint32_t>(word) >> p & 1u) != 0;
}

void SetFamilyPermit(int& word, eFAMILY_PERMIT p, bool on) {
    if (p < 0 || p > 31) return;
    uint32_t w = static_cast<uint32_t>(word);
    // The shift binds tighter than the or: word 5 with permit 1 switched on becomes 7, and
    // switching permit 0 off then gives 6.
    w = on ? (w | 1u << p) : (w & ~(1u << p));
    word = static_cast<int>(w);
}

// --- numbers ---

MISSION_TYPE GetMissionType(long long id) {
    if (id < MISSION_EVENT_SEQ_START) return MISSION_TYPE_NONE;
    // The higher range is tested first: an id past both bounds is an item mission, and swapping
    // the two tests would make it a family mission.
    if (id >= MISSION_ITEM_EVENT_SEQ_START) return MISSION_TYPE_ITEM;
    if (id >= MISSION_FAMILY_EVENT_SEQ_START) return MISSION_TYPE_FAMILY;
    return static_cast<MISSION_TYPE>(id / MISSION_EVENT_SEQ_START);
}

int GetLevel(long long money) {
    static const long long kBounds[8] = {4999999LL,   19999999LL,   99999999LL,   299999999LL,
                                         999999999LL, 2999999999LL, 9999999999LL, 49999999999LL};
    for (int i = 0; i < 8; ++i)
        if (money <= kBounds[i]) return i + 1;
    return 9;
}

double GetWinPro(int wins, int losses) {
    // Added as doubles so that two large counts cannot overflow int. Three wins and one loss give
    // 75; no games at all give 0 instead of a division by zero.
    const double total = static_cast<double>(wins) + static_cast<double>(losses);
    if (total == 0) return 0;
    return static_cast<double>(wins) / total * 100.0;
}

// The unsigned difference survives a wrap of the counter: now 5 and start 4294967290 are 11 apart.
// A start later than now gives a huge difference and usually counts as timed out.
bool CheckTimeOut(unsigned now, unsigned start, unsigned limit) { return now - start >= limit; }

bool CheckDatFileCount(int, const char*, bool) { return true; }

// --- local times ---

int64_t GetResetTime(int64_t t) {
    tm lt{};
    if (!localTime(t, lt)) return 0;
    lt.tm_hour = lt.tm_min = lt.tm_sec = 0;
    return makeLocal(lt);
}

int64_t GetMidnightTime(int64_t t) { return GetResetTime(t); }

int64_t GetResetTime_Monday(int64_t t) {
    tm lt{};
    if (!localTime(t, lt)) return 0;
    // Monday subtracts 0 and Wednesday 2. On Wednesday 1 May this leaves day -1, which mktime
    // carries back to 29 April.
    lt.tm_mday -= (lt.tm_wday + 6) % 7;  // a Sunday belongs to the week that began six days before
    lt.tm_hour = lt.tm_min = lt.tm_sec = 0;
    return makeLocal(lt);
}

int64_t GetResetTime_Monthly1stDday(int64_t t) {
    tm lt{};
    if (!localTime(t, lt)) return 0;
    lt.tm_mday = 1;
    lt.tm_hour = lt.tm_min = lt.tm_sec = 0;
    return makeLocal(lt);
}

int64_t GetNextResetTime(int hour, int64_t t) {
    tm lt{};
    if (!localTime(t, lt)) return 0;
    // The comparison is strict, so with hour 5 a time of 04:59 gives 05:00 today, while 05:00
    // itself already gives the next day.
    const bool before = lt.tm_hour < hour;
    lt.tm_hour = hour;
    lt.tm_min = lt.tm_sec = 0;
    const int64_t today = makeLocal(lt);
    if (today == -1) return 0;
    return before ? today : today + 86400;
}

int GetMissionCycleIndex(int64_t t, int type) {
    switch (type) {
    case 1: {
        tm lt{};
        return localTime(t, lt) ? lt.tm_wday : -1;
    }
    // Alternates between 7 and 8 by whole weeks since the epoch. These weeks turn on Thursday at
    // 00:00 UTC, not at local midnight as the weekday case does.
    case 2: return 7 + static_cast<int>(t / 604800 % 2);
    case 3: {
        tm lt{};
        if (!localTime(t, lt)) return -1;
        // tm_mon counts from 0, so January gives 10 and February gives 9.
        return (lt.tm_mon % 2 == 1) ? 9 : 10;
    }
    case 4: case 5: case 6: case 7: case 8: return type + 7;
    default: return -1;
    }
}

int64_t GetMissionResetTime(int64_t t, int type, const long long& offset) {
    const int64_t o = low32(offset);
    switch (type) {
    // The shift is taken off before the day is cut and put back afterwards. With an offset of
    // 18000 the day starts at 05:00, so 03:00 still belongs to the day that began at 05:00
    // yesterday.
    case 1: return GetResetTime(t - o) + o;
    case 2: return GetResetTime_Monday(t - o) + o;
    case 3: return GetResetTime_Monthly1stDday(t - o) + o;
    default: return o;
    }
}

int64_t GetMissionEndTime(int64_t t, int type, const long long& offset) {
    const int64_t o = low32(offset);
    tm lt{};
    switch (type) {
    case 1:
        if (!localTime(t, lt)) return 0;
        if (offset < 0) lt.tm_mday += 1;
        lt.tm_hour = 23;
        lt.tm_min = lt.tm_sec = 59;
        return makeLocal(lt) + o;
    case 2:
        if (!localTime(t, lt)) return 0;
        lt.tm_mday += 7 - lt.tm_wday;  // the coming Sunday, the next one on a Sunday
        lt.tm_hour = 23;
        lt.tm_min = lt.tm_sec = 59;
        return makeLocal(lt) + o;
    case 3:
        if (!localTime(t - o, lt)) return 0;
        lt.tm_mon += 1;
        lt.tm_hour = lt.tm_min = lt.tm_sec = 0;
        return makeLocal(lt) + o;
    default: return 0;
    }
}

int64_t timeValueToEpoch(int64_t value) {
    // Accepts exactly 14 digits, read as year, month, day, hour, minute and second in local time:
    // 20240305123000 is 5 March 2024, 12:30:00. Other values give 0.
    if (value < 10000000000000LL || value > 99999999999999LL) return 0;
    tm t{};
    t.tm_sec = static_cast<int>(value % 100);
    t.tm_min = static_cast<int>(value / 100 % 100);
    t.tm_hour = static_cast<int>(value / 10000 % 100);
    t.tm_mday = static_cast<int>(value / 1000000 % 100);
    t.tm_mon = static_cast<int>(value / 100000000 % 100) - 1;
    t.tm_year = static_cast<int>(value / 10000000000LL) - 1900;
    return makeLocal(t);
}

int GetNowIntDate() {
    tm lt{};
    if (!localTime(cGlobal::sharedClass()->getDeviceTime(), lt)) return 0;
    return lt.tm_year * 10000 + lt.tm_mon * 100 + lt.tm_mday;
}

long long GetNowInt64DateTime() {
    tm lt{};
    if (!localTime(cGlobal::sharedClass()->getDeviceTime(), lt)) return 0;
    // The LL factors keep the sum in 64 bits: a tm_year of 124 alone contributes 12400000000,
    // which is past the range of int.
    return lt.tm_year * 100000000LL + lt.tm_mon * 1000000LL + lt.tm_mday * 10000LL + lt.tm_hour * 100LL + lt.tm_min;
}
