/*
 * Reads the login answers by binding the body and copying fields out in wire order through take.
 * Results reach the members only after every field has been read, so a short body returns 0 and
 * leaves the earlier values in place.
 */
#include "LoginAnswerReaders.h"

#include <cstring>

namespace {
// Checks the remaining length first, then copies bytewise, so a field may start at any address.
bool take(CCommMsg& msg, void* out, int n) {
    void* p = nullptr;
    if (n > msg.GetRemaining() || !msg.TakeData(&p, n) || !p) return false;
    std::memcpy(out, p, static_cast<size_t>(n));
    return true;
}
}  // namespace

int CSC_ACCEPT_LOGIN::GetBody(char* data, int len) {
    if (!BindBody(data, len)) return 0;
    LOGININFO info;
    WEEK_DATA w;
    int64_t now = 0, limit = 0;
    int32_t zone = 0;
    if (!take(*this, &info, sizeof info) || !take(*this, &w, sizeof w) || !take(*this, &now, 8) ||
        !take(*this, &limit, 8) || !take(*this, &zone, 4))
        return 0;
    loginInfo = info;
    week = w;
    serverTime = now;
    limitAddSPointTime = limit;
    timeZone = zone;
    return 1;
}

int CSC_RESULT_CREATE_GAME_CHAR::GetBody(char* data, int len) {
    if (!BindBody(data, len)) return 0;
    int32_t result = 0, flag = 0;
    char name[65];
    if (!take(*this, &result, 4) || !take(*this, name, 65) || !take(*this, &flag, 4)) return 0;
    iResult = result;
    // The wire name fills 65 bytes and may lack a terminator; the zeroed 66th byte supplies it.
    std::memset(szNickName, 0, sizeof szNickName);
    std::memcpy(szNickName, name, sizeof name);
    nationalFlag = flag;
    return 1;
}

int CSC_SERVER_TIME::GetBody(char* data, int len) {
    if (!BindBody(data, len)) return 0;
    int64_t now = 0;
    if (!take(*this, &now, 8)) return 0;
    serverTime = now;
    return 1;
}

int CSC_FIXED_BODY::GetFixed(char* data, int len, int skip, void* out, int size) {
    if (!BindBody(data, len) || skip < 0 || size < 0) return 0;
    void* p = nullptr;
    // A skip of 0 takes nothing, and the record starts at the first body byte.
    if (skip > 0 && (skip > GetRemaining() || !TakeData(&p, skip))) return 0;
    return take(*this, out, size) ? 1 : 0;
}
