#pragma once
// Readers of the answers the login scene's receiver takes: the login acceptance, the character
// creation answer, the common attendance progress and the league lists. Each GetBody binds the
// received body and fails (0) when a field is missing; the records are copied out.
#include <cstddef>
#include <cstdint>

#include "wire/CCommListMsg.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/SocialRecords.h"
#include "model/Data/LeagueTableRecords.h"

#pragma pack(push, 1)
struct LOGININFO {
    USERINFO UI;
    int64_t userUID;
    int16_t GroupNo;
    int16_t ChanNo;
    uint8_t bGamePlayDisconnetReconnetFlag;
};
#pragma pack(pop)
static_assert(sizeof(LOGININFO) == 2720, "LOGININFO is 2,720 bytes");
static_assert(offsetof(LOGININFO, GroupNo) == 2715, "GroupNo at 2715");
static_assert(offsetof(LOGININFO, ChanNo) == 2717, "ChanNo at 2717");

class CSC_ACCEPT_LOGIN : public CCommMsg {
public:
    static constexpr int kBodyLength = 2760;
    int GetBody(char* data, int len) override;
    LOGININFO loginInfo{};
    WEEK_DATA week{};
    int64_t serverTime = 0;
    int64_t limitAddSPointTime = 0;
    int32_t timeZone = 0;
};

class CSC_RESULT_CREATE_GAME_CHAR : public CCommMsg {
public:
    int GetBody(char* data, int len) override;
    int32_t iResult = 0;
    char szNickName[66] = {};  // 65 on the wire, always terminated here
    int32_t nationalFlag = 0;
};

// One int64 body: the server's current time.
class CSC_SERVER_TIME : public CCommMsg {
public:
    int GetBody(char* data, int len) override;
    int64_t serverTime = 0;
};

using CSC_COMMON_ATTEND_LIST = CCommListMsg<COMMON_ATTEND_MYINFO>;

// An int32 the client does not read, then the list.
template <class T>
class CSC_LEAGUE_INFO_LIST : public CCommListMsg<T> {
public:
    int GetBody(char* data, int len) override {
        if (!this->BindBody(data, len)) return 0;
        void* skipped = nullptr;
        if (!this->TakeData(&skipped, 4)) return 0;
        return this->_Get();
    }
};
using CSC_CHAMPION_LEAGUE_INFO_LIST = CSC_LEAGUE_INFO_LIST<ChampionLeague>;
using CSC_JACKPOT_CHAMPION_LEAGUE_INFO_LIST = CSC_LEAGUE_INFO_LIST<Jackpot_ChampionLeague>;

// A fixed-size body taken whole: the leading bytes the client skips, then a record of n bytes.
class CSC_FIXED_BODY : public CCommMsg {
public:
    // Copies `size` bytes that follow `skip` bytes into out; 0 when the body is shorter.
    int GetFixed(char* data, int len, int skip, void* out, int size);
};
