/*
 * Turns a raw watchable-game record into room information and builds the two popups for watching a
 * game: the confirmation and the map download. The watchgame functions read the record by byte
 * offset and reject missing or unusable ones before a layout is loaded. Both popups can start from
 * a user id, whose record is looked up in cGlobal, or from room information that is already
 * filled. Whichever way is taken, the result is kept in m_info and passed to
 * cGlobal::enterObserveRoom when the player agrees.
 */
#include "cObserveGamePopups.h"

#include <cstring>

#include "model/Family/cFamilyMemberInfo.h"
#include "screens/Family/cFamilyManager.h"
#include "ui/LayoutControls.h"
#include "ui/Text/UiText.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/cSoundManager.h"
#include "engine/Log.h"

namespace {
constexpr const char* kWatchFile = "spr/watch_result_ui.zqspr";

// Copies the bytes instead of casting the pointer, because a field may sit at an offset that does
// not suit its type: the 8-byte unique key starts at 20. The caller must keep at plus the size of
// T within the record; nothing here checks it.
template <class T>
T fieldAt(const FRIEND_OBSERVE_GAME_INFO_RESULT& record, size_t at) {
    T value{};
    std::memcpy(&value, reinterpret_cast<const char*>(&record) + at, sizeof value);
    return value;
}
}  // namespace

namespace watchgame {
// Shared with enterroom::isValidRoom, so a change to this range also affects joining a room.
bool isValidMapKind(int mapKind) { return mapKind >= 0 && mapKind <= 18; }

// Fills out only when the record is accepted; on false the caller's value is untouched. The
// offsets follow the order noted below: four-byte fields from 0, the unique key at 20 to 27, the
// watchers at 28. A group or channel of 0 is refused silently, a map kind outside 0 to 18 is also
// logged.
bool roomInfoOf(const FRIEND_OBSERVE_GAME_INFO_RESULT* record, int observerKind, stEnterObserveRoomInfo& out) {
    if (!record) return false;
    // group, channel, room, map kind, seed, unique key, watchers, then the user id
    const int32_t group = fieldAt<int32_t>(*record, 0);
    const int32_t channel = fieldAt<int32_t>(*record, 4);
    if (group == 0 || channel == 0) return false;
    const int32_t map = fieldAt<int32_t>(*record, 12);
    if (!isValidMapKind(map)) {
        engine::logError("watchgame: watchable game with map kind %d, not shown", static_cast<int>(map));
        return false;
    }
    // Clears what the caller had in out, so fields that are not set below do not keep values from
    // an earlier game.
    out = stEnterObserveRoomInfo{};
    out.observerKind = observerKind;
    out.groupNum = group;
    out.channelNum = channel;
    out.roomNum = fieldAt<int32_t>(*record, 8);
    out.mapKind = fieldAt<int32_t>(*record, 12);
    out.uniqueKey = fieldAt<int64_t>(*record, 20);
    out.enterValue = record->i64UserUID;
    return true;
}

// Looks at group and channel and not at the map kind: a record with both set and map kind 19
// passes here but is refused by roomInfoOf.
bool isWatchable(const FRIEND_OBSERVE_GAME_INFO_RESULT* record) {
    return record && fieldAt<int32_t>(*record, 0) != 0 && fieldAt<int32_t>(*record, 4) != 0;  // group, channel
}
// Returns the stored number without a range check; pass it through isValidMapKind before using it
// to choose a map.
int32_t mapKind(const FRIEND_OBSERVE_GAME_INFO_RESULT& record) { return fieldAt<int32_t>(record, 12); }
int32_t currentObserveNum(const FRIEND_OBSERVE_GAME_INFO_RESULT& record) { return fieldAt<int32_t>(record, 28); }
}  // namespace watchgame

// ---- confirmation ----

cObserveGameEnterRoomPopup* cObserveGameEnterRoomPopup::node() {
    auto* popup = new cObserveGameEnterRoomPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cObserveGameEnterRoomPopup::initObserveGameEnterRoomPopup(const stEnterObserveRoomInfo& info, const std::string& nickName) {
    if (!initWithMultiSceneOfFile(kWatchFile, "pop_watch", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cObserveGameEnterRoomPopup::onCommand);
    setIsKeypad_closePopupEnabled(true);
    m_info = info;
    uilayout::setLabel(this, "<text>Q_watch", uitext::replaced("v62_1034", "##NickName##", nickName));
    return true;
}

bool cObserveGameEnterRoomPopup::initObserveGameEnterRoomPopup(long long userUID, bool family) {
    stEnterObserveRoomInfo info{};
    // A user without a watchable game may yield no record; roomInfoOf accepts null and answers
    // false, so no separate test is needed.
    if (!watchgame::roomInfoOf(cGlobal::sharedClass()->getObserveGameInfo(userUID), family ? 2 : 0, info)) return false;
    return family ? initFamily(info, userUID) : initFriend(info, userUID);
}

// Supplies the friend's name for the question. An id that is not in the friend list fails before
// the layout is loaded.
bool cObserveGameEnterRoomPopup::initFriend(const stEnterObserveRoomInfo& info, long long userUID) {
    cFriendInfo* friendInfo = cGlobal::sharedClass()->getFriendInfo(userUID);
    if (!friendInfo) return false;
    return initObserveGameEnterRoomPopup(info, friendInfo->getName());
}

bool cObserveGameEnterRoomPopup::initFamily(const stEnterObserveRoomInfo& info, long long userUID) {
    cFamilyMemberInfo* member = cFamilyManager::sharedClass()->getMember(userUID);
    if (!member) return false;
    const stFAMILY_MEMBER_INFO& record = member->getFamilyMemberInfo();
    // The nickname is a fixed array that may be filled to the end without a terminator, so its
    // length is limited to the array size.
    return initObserveGameEnterRoomPopup(info, std::string(record.szNickName, strnlen(record.szNickName, sizeof record.szNickName)));
}

void cObserveGameEnterRoomPopup::onCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (uilayout::isCommand(name, "<btn>watchBtn")) {
        cGlobal::sharedClass()->enterObserveRoom(m_info);
        closePopup(nullptr);
    } else if (uilayout::isCommand(name, "<btn>noBtn")) {
        closePopup(nullptr);
    }
}

// ---- map download ----

cObserveGameMapDownloadPopup* cObserveGameMapDownloadPopup::node() {
    auto* popup = new cObserveGameMapDownloadPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cObserveGameMapDownloadPopup::initObserveGameMapDownloadPopup(stEnterObserveRoomInfo& info) {
    // Needed for callers that pass room information directly; on the record path roomInfoOf has
    // already tested the same range.
    if (!watchgame::isValidMapKind(info.mapKind)) {
        engine::logError("cObserveGameMapDownloadPopup: map kind %d out of range, not shown", static_cast<int>(info.mapKind));
        return false;
    }
    m_info = info;
    return initDownload(info.mapKind);
}

// The first conversion serves as the test, and setRoomInfo repeats it to fill m_info. The overload
// called last then receives m_info itself, so its assignment copies the member onto itself, which
// changes nothing.
bool cObserveGameMapDownloadPopup::initObserveGameMapDownloadPopup(const FRIEND_OBSERVE_GAME_INFO_RESULT* record) {
    stEnterObserveRoomInfo info{};
    if (!watchgame::roomInfoOf(record, 0, info)) return false;
    setRoomInfo(record);
    return initObserveGameMapDownloadPopup(m_info);
}

bool cObserveGameMapDownloadPopup::initObserveGameMapDownloadPopup(long long userUID) {
    return initObserveGameMapDownloadPopup(cGlobal::sharedClass()->getObserveGameInfo(userUID));
}

void cObserveGameMapDownloadPopup::setRoomInfo(const FRIEND_OBSERVE_GAME_INFO_RESULT* record) {
    stEnterObserveRoomInfo info{};
    // A refused record leaves the previous m_info in place, and the caller is not told.
    if (watchgame::roomInfoOf(record, 0, info)) m_info = info;
}

// Reached from the base class once the map is downloaded and yes is pressed. It relies on m_info
// having been set before initDownload.
void cObserveGameMapDownloadPopup::enterRoom() { cGlobal::sharedClass()->enterObserveRoom(m_info); }
