/*
 * Converts a player's record to and from the small JSON text exchanged between nearby devices.
 * Sending goes through fromOwnPlayer and then toPayload; receiving goes through parsePayload,
 * which checks size, shape and id before it changes the object. The invitation time is not part of
 * the payload and is filled from the friend list, which needs the parsed user id.
 */
#include "BluetoothFriendInfo.h"

#include <cerrno>
#include <cinttypes>
#include <cstdlib>
#include <cstring>

#include <cjson/cJSON.h>

#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "engine/Log.h"
#include "engine/Utf8Cut.h"

namespace {
// The order must match the values arrays in toPayload and parsePayload, which pair names and
// strings by index.
constexpr const char* kMembers[] = {"uuid", "sns_uuid", "sns_nickname", "sns_picture", "nickname"};

// The size bound matters for a field that is full and has no NUL.
std::string fieldText(const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); }

// A string member, or empty when missing or not a string; false when it is too long.
bool member(const cJSON* object, const char* name, std::string& out) {
    out.clear();
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, name);
    // A number such as "uuid":5 counts as missing, leaving the string empty; parsePayload then
    // refuses it if the member is required.
    if (!cJSON_IsString(item) || !item->valuestring) return true;
    const std::size_t length = std::strlen(item->valuestring);
    if (length > BluetoothFriendInfo::MAX_MEMBER_BYTES) return false;
    out.assign(item->valuestring, length);
    return true;
}
}  // namespace

bool parseUserId(const std::string& text, int64_t& out) {
    // Twenty characters is the longest valid form, "-9223372036854775808".
    if (text.empty() || text.size() > 20) return false;
    std::size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    // Refuses the leading blanks and plus sign that strtoll would accept.
    for (std::size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return false;
    // strtoll doesn't clear errno on success, so an old ERANGE would reject a good number;
    // 9223372036854775808 passes the digit check and is caught by this test.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno == ERANGE || !end || *end != '\0') return false;
    out = static_cast<int64_t>(value);
    return true;
}

void copyCutUtf8(char* field, std::size_t size, const std::string& text) {
    if (!field || size == 0) return;
    // One byte is kept for the NUL, so a field of size 1 receives the empty string.
    const std::size_t n = engine::utf8CutLength(text.data(), text.size(), size - 1);
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}

bool BluetoothFriendInfo::fromOwnPlayer(BluetoothFriendInfo& out) {
    cPlayer* me = gGlobal ? gGlobal->GetMyPlayerInfoInLobby() : nullptr;
    if (!me) return false;
    const USERINFO* u = me->GetUserInfo();
    char uid[32];
    std::snprintf(uid, sizeof uid, "%" PRId64, static_cast<int64_t>(u->userUID));
    // Starts from defaults, which also sets invitingTime back to -1.
    out = BluetoothFriendInfo();
    out.uuid = uid;
    out.userId = u->userUID;
    out.snsUuid = fieldText(u->snsUID, sizeof u->snsUID);
    out.snsNickname = fieldText(u->snsNickName, sizeof u->snsNickName);
    out.snsPicture = fieldText(u->snsPicURL, sizeof u->snsPicURL);
    out.nickname = fieldText(u->NickName, sizeof u->NickName);
    // The SNS nickname and picture may be empty.
    return !out.uuid.empty() && !out.snsUuid.empty() && !out.nickname.empty();
}

std::string BluetoothFriendInfo::toPayload() const {
    cJSON* object = cJSON_CreateObject();
    if (!object) return std::string();
    const std::string* values[] = {&uuid, &snsUuid, &snsNickname, &snsPicture, &nickname};
    for (std::size_t i = 0; i < 5; ++i) cJSON_AddStringToObject(object, kMembers[i], values[i]->c_str());
    char* printed = cJSON_PrintUnformatted(object);
    // The text is copied before its buffer is freed; a failed print yields an empty string.
    std::string out = printed ? printed : "";
    cJSON_free(printed);
    cJSON_Delete(object);
    return out;
}

bool BluetoothFriendInfo::parsePayload(const std::string& payload) {
    if (payload.empty()) return false;
    if (payload.size() > MAX_PAYLOAD_BYTES) {
        engine::logError("Bluetooth: payload of %zu bytes refused", payload.size());
        return false;
    }
    cJSON* object = cJSON_ParseWithLength(payload.data(), payload.size());
    // A failed parse gives null, which is not an object either, so this branch covers both cases
    // and cJSON_Delete accepts the null.
    if (!cJSON_IsObject(object)) {
        engine::logError("Bluetooth: payload is not a JSON object");
        cJSON_Delete(object);
        return false;
    }
    // Filled on the side, so a refused payload leaves this object unchanged.
    BluetoothFriendInfo read;
    std::string* values[] = {&read.uuid, &read.snsUuid, &read.snsNickname, &read.snsPicture, &read.nickname};
    bool fits = true;
    for (std::size_t i = 0; i < 5 && fits; ++i) fits = member(object, kMembers[i], *values[i]);
    // The members are already copied, so the tree can go before the checks that may return early.
    cJSON_Delete(object);
    if (!fits) {
        engine::logError("Bluetooth: payload member too long");
        return false;
    }
    if (read.uuid.empty() || read.snsUuid.empty() || read.nickname.empty()) return false;
    if (!parseUserId(read.uuid, read.userId)) {
        engine::logError("Bluetooth: payload uuid is not a 64-bit number");
        return false;
    }
    // The picture is fetched by the row, so only an encrypted web address is kept.
    if (read.snsPicture.compare(0, 8, "https://") != 0) read.snsPicture.clear();
    // Carried over because the assignment below replaces every field and would reset it to -1.
    read.invitingTime = invitingTime;
    *this = read;
    return true;
}

void BluetoothFriendInfo::takeFriendInvitingTime() {
    cFriendInfo* f = gGlobal ? gGlobal->getFriendInfo(userId) : nullptr;
    // A time of zero or less leaves the current value in place.
    if (f && f->getUpdateInvitingTime() > 0.0f) invitingTime = f->getUpdateInvitingTime();
}
