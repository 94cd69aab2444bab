#pragma once
// The claw crane map's wire records (packed, little-endian), its memory-only records, the
// goods kinds and judgement codes, and the crane shuffle every client lays the goods out with.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

enum PullChoiceType {
    PULL_CHOICE_TYPE_BUILD = 0,
    PULL_CHOICE_TYPE_GOLD = 1,
    PULL_CHOICE_TYPE_BOMB = 2,
    PULL_CHOICE_TYPE_MAGNET = 3,
    PULL_CHOICE_TYPE_EVENT = 4,
    PULL_CHOICE_TYPE_MAX = 5,
};

enum PullOutFailType {
    PULL_OUT_FAIL_TYPE_NONE = 0,
    PULL_OUT_FAIL_TYPE_BLOCKING = 1,
    PULL_OUT_FAIL_TYPE_BLOCKING_FAIL = 2,
};

enum BombType {
    BOMB_TYPE_CREATE = 0,
    BOMB_TYPE_EXPLOSION_MOVE = 1,
    BOMB_TYPE_EXPLOSION = 2,
    BOMB_TYPE_CREATE_EXPLOSION = 3,
};

// Crane option types (first argument of CRgnInfo::GetCraneOption). The client reads 2, 3 and 4;
// the others set the server's odds.
enum CraneOptionType {
    TYPE_JACKPOT_MAX_PERCENT = 0,
    TYPE_EVENT_PULLOUT_MAX_COUNT = 1,
    TYPE_MAX_HAVE_BLOCKING_COUNT = 2,
    TYPE_ONE_PULL_OUT_MAX_HAVE_BLOCKING_COUNT = 3,
    TYPE_LIMIT_ADD_BLOCKING_COUNT = 4,
    TYPE_BLOCKING_SUCCESS_PERCENT = 5,
    TYPE_BLOCKING_PERCENT_DICLINE_TURN = 6,
    TYPE_BLOCKING_DICLINE_TURN_PERCENT_DICLINE = 7,
    TYPE_LAST_USER_ADD_BLOCKING_PERCENT = 8,
    TYPE_BLOCKING_FAIL_ADD_BLOCKING_PERCENT = 9,
    TYPE_BLOCKING_SUCCESS_DICLINE_BLOCKING_PERCENT = 10,
    TYPE_JACKPOT_MIN_ADD_PERCENT = 11,
    TYPE_JACKPOT_MAX_ADD_PERCENT = 12,
    TYPE_ADD_PULLOUT_START_TURN = 13,
    TYPE_MAX_PULLOUT_PERCENT = 14,
    TYPE_TURN_ADD_JACKPOT_PERCENT = 15,
    TYPE_TURN_ADD_JACKPOT_START_TURN = 16,
    MAX_CRANE_OPTION_COUNT = 17,
};

namespace clawcrane {
constexpr int kMapKind = 11;
constexpr int kDisturbItem = 70031;
// Server messages and client requests of the map.
constexpr int SC_PULL_OUT_DOLL_CHOICE = 20000;
constexpr int SC_PULL_OUT_DOLL_CHOICE_DONE = 20001;
constexpr int SC_PULL_OUT_BUILD_POS_CHOICE = 20002;
constexpr int SC_PULL_OUT_BUILD_POS_CHOICE_DONE = 20003;
constexpr int SC_PULL_OUT_BUILD_POS_CHOICE_DONE_LAST_EFFECT = 20004;
constexpr int SC_PULL_OUT_FAIL = 20005;
constexpr int SC_MONEY_BOMB_INFO = 20006;
constexpr int SC_SEND_BUFF_STATE = 20007;
constexpr int SC_SEND_CRANE_END_JACKPOT = 20008;
constexpr int SC_CRANE_ADD_PRODUCT_ALERT = 20009;
constexpr int SC_SEND_GAME_INFO_CLANEMAP = 20010;
constexpr int CS_PULL_OUT_DOLL_CHOICE_DONE = 21000;
constexpr int CS_PULL_OUT_DOLL_CHOICE_DONE_EFFECT = 21001;
constexpr int CS_PULL_OUT_BUILD_POS_CHOICE_DONE = 21002;
constexpr int CS_PULL_OUT_BUILD_POS_CHOICE_DONE_EFFECT = 21003;
constexpr int CS_PULL_OUT_BUILD_POS_CHOICE_DONE_LAST_EFFECT = 21004;
constexpr int CS_PULL_OUT_BLOCKING = 21005;
constexpr int CS_BUY_INSTANCE_ITEM_IN_GAME = 6046;

// The crane shuffle: a linear congruential generator seeded by the server, swapping from the
// back, so every client shows the same order.
template <class T>
void craneShuffle(std::vector<T>& list, uint32_t seed) {
    uint32_t state = seed;
    for (size_t i = list.size() > 0 ? list.size() - 1 : 0; i >= 1; --i) {
        state = state * 214013u + 2531011u;
        const size_t j = ((state >> 16) & 0x7FFFu) % (i + 1);
        std::swap(list[i], list[j]);
    }
}

// A text field of a table row read within its bytes: up to its first NUL or its end.
inline std::string fieldText(const char* field, size_t bytes) {
    size_t n = 0;
    while (n < bytes && field[n] != '\0') ++n;
    return std::string(field, n);
}

// A sound name the crane plays: a bare file name, not "-1", with no "/", "\\" or "..".
inline bool isBareSoundName(const std::string& name) {
    if (name.empty() || name == "-1") return false;
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}
}  // namespace clawcrane

#pragma pack(push, 1)
struct stPullOutInfo {
    int32_t iGachaType = -1;
    int32_t iValue = 0;
    int32_t iMulti = 0;
    int32_t bJackPot = 0;
};
static_assert(sizeof(stPullOutInfo) == 16, "stPullOutInfo is 16 bytes");

inline bool isSamePullOutInfo(const stPullOutInfo& a, const stPullOutInfo& b) {
    return a.iGachaType == b.iGachaType && a.iValue == b.iValue;
}

struct stMoneyBombInfo {
    int32_t iOwner = -1;
    int32_t iRgnNum = -1;
    int32_t m_iDamage = 0;
    int32_t m_iJackPot = 0;
};
static_assert(sizeof(stMoneyBombInfo) == 16, "stMoneyBombInfo is 16 bytes");

struct SScPullOutDollChoice {
    int32_t iSvrPNum;
    stPullOutInfo PullOutInfo[5];
    int64_t i64ServerTime;
};
static_assert(sizeof(SScPullOutDollChoice) == 92, "SScPullOutDollChoice is 92 bytes");

struct SScPullOutDollChoiceDone {
    int32_t iSvrPNum;
    stPullOutInfo PullOutInfo;
};
static_assert(sizeof(SScPullOutDollChoiceDone) == 20, "SScPullOutDollChoiceDone is 20 bytes");

struct SScPullOutBuildPosChoice {
    int32_t iSvrPNum;
    int32_t iPullOutRange;
};
struct SScPullOutBuildPosChoiceDone {
    int32_t iSvrPNum;
    int32_t iRgnNum;
};
struct SScPullOutFail {
    int32_t iBlockingPNum;
    int32_t iPullOutPNum;
    int32_t iFailType;
};
static_assert(sizeof(SScPullOutFail) == 12, "SScPullOutFail is 12 bytes");

struct SScMoneyBombInfo {
    int32_t iSvrPNum;
    int32_t iBombType;
    int32_t bEnemyBomb;
    stMoneyBombInfo MoneyBombInfo;
};
static_assert(sizeof(SScMoneyBombInfo) == 28, "SScMoneyBombInfo is 28 bytes");

struct SScCraneAddProductAlert {
    int32_t iSvrPNum;
    int32_t iProductType[5];
};
static_assert(sizeof(SScCraneAddProductAlert) == 24, "SScCraneAddProductAlert is 24 bytes");

struct SScSendGameInfoCraneMap {
    int32_t iUnused;
    int32_t iPullOutPNum;
    stPullOutInfo PullOutInfo[5];
    stPullOutInfo ChoiceInfo;
    int32_t iTargetRgnPos;
};
static_assert(sizeof(SScSendGameInfoCraneMap) == 108, "SScSendGameInfoCraneMap is 108 bytes");

struct SCsPullOutDollChoiceDone {
    int32_t iSvrPNum;
    int32_t iGachaType;
    int32_t bUsed;
};
static_assert(sizeof(SCsPullOutDollChoiceDone) == 12, "SCsPullOutDollChoiceDone is 12 bytes");

struct SCsPullOutBuildPosChoiceDone {
    int32_t iSvrPNum;
    int32_t iRgnNum;
};
#pragma pack(pop)

// The bomb the map knows of (memory only).
struct stCRANE_MAP_BOMB_INFO {
    bool bActive = false;
    bool bEnemyBomb = false;
    alignas(4) stMoneyBombInfo info;
    void init() {
        bActive = false;
        bEnemyBomb = false;
        info = stMoneyBombInfo{};
    }
};

// The two dolls shown for one goods slot (memory only): exactly one is the real goods.
struct stCRANE_MAP_PULL_OUT_INFO {
    bool bFirstReal = false;
    bool bFirstValid = false;
    alignas(4) stPullOutInfo first;
    bool bSecondReal = false;
    bool bSecondValid = false;
    alignas(4) stPullOutInfo second;
};
