#pragma once
// Fixed game rules as free functions: structure flags of a square, currency and channel kinds,
// mission kinds and their cycles and reset moments, money grades, event-kind sets, family
// permission bits, and local-time resets. No state. Times are 64-bit seconds since the epoch
// read in the device's local zone through the C library; days come from the C library except
// where 86,400 s is added.
#include <cstdint>

#include "wire/StructInfo.h"

enum MISSION_TYPE {
    MISSION_TYPE_NONE = 0,
    MISSION_TYPE_DAILY = 1,
    MISSION_TYPE_WEEK = 2,
    MISSION_TYPE_MONTH = 3,
    MISSION_TYPE_QUIESCENCE = 4,
    MISSION_TYPE_NEW = 5,
    MISSION_TYPE_NORMAL = 6,
    MISSION_TYPE_ALL = 7,
    MISSION_TYPE_ITEM = 8,
    MISSION_TYPE_FAMILY = 9,
    MISSION_TYPE_MAX = 10,
};

// Mission ids come in bands of 100,000,000.
constexpr long long MISSION_EVENT_SEQ_START = 100000000LL;
constexpr long long MISSION_WEEK_EVENT_SEQ_START = 200000000LL;
constexpr long long MISSION_MONTH_EVENT_SEQ_START = 300000000LL;
constexpr long long MISSION_QUIESCENCE_EVENT_SEQ_START = 400000000LL;
constexpr long long MISSION_NEWUSER_EVENT_SEQ_START = 500000000LL;
constexpr long long MISSION_NORMAL_USER_EVENT_SEQ_START = 600000000LL;
constexpr long long MISSION_ALL_USER_EVENT_SEQ_START = 700000000LL;
constexpr long long MISSION_FAMILY_EVENT_SEQ_START = 800000000LL;
constexpr long long MISSION_ITEM_EVENT_SEQ_START = 900000000LL;

// Bit numbers of a family member's permission word. The type is fixed so that a bit number read
// from a control's name (any int) is a value of the enum, which the range checks then refuse.
enum eFAMILY_PERMIT : int {
    FM_PERMIT_INVITE = 1,
    FM_PERMIT_JOIN_ANSWER = 2,
    FM_PERMIT_KICK = 3,
    FM_PERMIT_FUNITURE = 4,
    FM_PERMIT_RING = 5,
    FM_PERMIT_INFO = 6,
    FM_PERMIT_GRADE = 7,
    FM_PERMIT_MAX = 8,
};

// Login channels.
enum { SNS_WEND_JP = 6, SNS_WEND_GUEST = 7, SNS_VESTAN = 11 };

// --- structure flags (a kind above 4 is never built and is ignored when set) ---
bool IsStructSame(const stSTRUCT_INFO& a, const stSTRUCT_INFO& b);
bool IsStructSame(const stSTRUCT_CELL& a, const stSTRUCT_CELL& b);
void SetStructBuild(stSTRUCT_INFO& s, int kind);
void SetStructBuild(stSTRUCT_CELL& s, int kind);
void SetStructEmpty(stSTRUCT_INFO& s, int kind);
void SetStructEmpty(stSTRUCT_CELL& s, int kind);
bool IsStructBuild(const stSTRUCT_INFO& s, int kind);
bool IsStructBuild(const stSTRUCT_CELL& s, int kind);
bool IsEmptyStruct(const stSTRUCT_INFO& s);
bool IsEmptyStruct(const stSTRUCT_CELL& s);
bool IsOnlyStructBuild(const stSTRUCT_INFO& s, int kind);
bool IsOnlyStructBuild(const stSTRUCT_CELL& s, int kind);
// Land, villa, building and hotel stand and the landmark flag is 0.
bool CanBuildLandMark(const stSTRUCT_INFO& s);
// Marks in out what s still lacks (land only for mode 1 and 2); whether anything was marked.
bool GetCanBuildStruct(const stSTRUCT_INFO& s, int mode, stSTRUCT_INFO* out);

// --- kinds and channels ---
bool IS_RECV_ALL_CURRENCY(int currency);
bool CheckItemTypeToCurrency(int itemType);
bool IsWendSNS(int channel);
bool IsWendGuest(int channel);
bool IsVestanSNS(int channel);
bool IsOnlyEvent(int eventKind);
bool IsTermEvent(int eventKind);

// --- family bits ---
bool IsFamilyPlayTimeType(char a, char b);
bool CheckFamilyPermit(int word, eFAMILY_PERMIT p);
void SetFamilyPermit(int& word, eFAMILY_PERMIT p, bool on);

// --- numbers ---
MISSION_TYPE GetMissionType(long long id);
// Money grade 1 to 9.
int GetLevel(long long money);
double GetWinPro(int wins, int losses);
// (now - start) >= limit in unsigned 32-bit arithmetic, so the counter may wrap.
bool CheckTimeOut(unsigned now, unsigned start, unsigned limit);
bool CheckDatFileCount(int count, const char* name, bool flag);

// --- local times ---
int64_t GetResetTime(int64_t t);
int64_t GetMidnightTime(int64_t t);
int64_t GetResetTime_Monday(int64_t t);
int64_t GetResetTime_Monthly1stDday(int64_t t);
// Today at hour:00:00 when t is before that hour, else that moment + 86,400 s; 0 on failure.
int64_t GetNextResetTime(int hour, int64_t t);
int GetMissionCycleIndex(int64_t t, int type);
int64_t GetMissionResetTime(int64_t t, int type, const long long& offset);
int64_t GetMissionEndTime(int64_t t, int type, const long long& offset);
// A 14-digit number YYYYMMDDhhmmss as local-time epoch seconds; 0 for any other length.
int64_t timeValueToEpoch(int64_t value);
// years since 1900 × 10,000 + month (0-11) × 100 + day, now.
int GetNowIntDate();
// years since 1900 × 10^8 + month (0-11) × 10^6 + day × 10^4 + hour × 100 + minute, now.
long long GetNowInt64DateTime();
