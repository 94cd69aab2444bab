// The lobby's messages about invitations and bookmarks: room invitations, the social network's
// invitations and inviters, the social experience, the bookmark list and its relation changes,
// invitation timers and friends who came back.
#include <cstring>
#include <string>
#include <vector>

#include "wire/AnswerReaders.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Popup/CSendCheerUpPointInGamePopup.h"
#include "client/cNet.h"
#include "screens/Platform/BluetoothInterface.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Friend/CFriendManagerPopup.h"
#include "screens/Friend/cFriendInfoScene.h"
#include "screens/Friend/cReviveGiftPopup.h"
#include "LobbyMessageReader.h"
#include "cLobbyEvent.h"
#include "cLobbyScene.h"
#include "screens/Room/cRoomScene.h"
#include "model/Social/SocialInviteRecords.h"
#include "model/Social/cSNSManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/SocialRecords.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "screens/Common/CStateMachine.h"
#include "model/GlobalTags.h"
#include "model/PopupOrders.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"
#include "engine/Log.h"

namespace {
// Does nothing when the friend manager is not open, so the handlers call it without checking. It
// recounts from stored data, so call it after the data was updated.
void refreshFriendManagerInviteCount() {
    if (auto* manager = dynamic_cast<CFriendManagerPopup*>(
            cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_CFriendManagerPopup_POPUP)))
        manager->refreshInviteFriendCount();
}

// This value and the next three are the invitation types RecvRoomInvite switches on. An invitation
// of any other type is dropped.
constexpr int kInviteNearby = 2;
constexpr int kInviteFriend = 0;
constexpr int kInviteBookmark = 1;
constexpr int kInviteFamily = 3;
// The kind of event looked up in the inventory when new tickets arrive; only while that event runs
// does RecvSPointExp show the reward box.
constexpr int kSocialPointEvent = 7;
constexpr int kCheerUpExp = 15;
// One timer entry is 73 bytes: the friend's id text in bytes 0 to 48, the 8-byte time limit in
// bytes 49 to 56, and 16 more bytes that are not read.
constexpr int kInviteTimerSize = 73;
constexpr int kInviteTimerTime = 49;
constexpr int kBookMarkRelationAt = 16;
// The name field covers 65 bytes from offset 57, that is bytes 57 to 121 of the record.
constexpr int kBookMarkNameAt = 57;
constexpr int kBookMarkNameWidth = 65;
// Friend types as RecvBookMarkRemoved tests them: with 2 the entry goes away entirely, with 3 the
// friend remains as a social network friend.
constexpr int kBookMarkOnly = 2;
constexpr int kBookMarkBoth = 3;

// The room invitation's fields, as its reader took them (the texts terminated).
struct RoomInvite {
    int64_t inviter;
    int32_t group;
    int32_t channel;
    int32_t room;
    int64_t roomKey;
    int32_t type;
    int32_t seed;
    // Both texts are borrowed pointers taken from the answer, so a RoomInvite must not be used
    // after the answer it was made from is gone. RecvRoomInvite copies them into strings.
    const char* nickName;
    const char* picture;
    int32_t mapKind;
};

// The initialiser is positional: its order must follow the order of the struct's fields, and
// swapping two fields of the same type would still compile.
RoomInvite roomInvite(const CSC_INVITE_FRIEND& a) {
    return {a.n64Value0,
            static_cast<int32_t>(a.nValue1),
            static_cast<int32_t>(a.nValue2),
            static_cast<int32_t>(a.nValue3),
            a.n64Value4,
            static_cast<int32_t>(a.nValue5),
            static_cast<int32_t>(a.nValue6),
            a.szText65,
            a.szText513,
            static_cast<int32_t>(a.nValue9)};
}

SCENE currentScene() { return cSceneManager::sharedClass()->getCurSceneID(); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Room invitation (4414)

void cLobbyScene::RecvRoomInvite(char* data, int length) {
    CSC_INVITE_FRIEND answer;
    if (!readAnswer(answer, data, length)) return;
    const RoomInvite invite = roomInvite(answer);
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    // Without the player's record the options that may refuse an invitation cannot be read, so the
    // invitation is dropped.
    if (!me) return;
    const USER_OPTION option = me->GetUserInfo()->OPTION;
    const std::string nick = invite.nickName;
    const std::string picture = invite.picture;
    // Each type has its own gate, and a refusal returns before anything is stored, so an
    // invitation accepted earlier keeps its data.
    switch (invite.type) {
    // A nearby invitation depends on no option; its inviter, name and picture are handed to the
    // Bluetooth side.
    case kInviteNearby: BluetoothInterface::sharedClass()->setInvite(invite.inviter, nick, picture); break;
    case kInviteFriend:
        if (option.isHideFlag != 0) return;
        break;
    case kInviteBookmark:
        if (option.bookmarkFriendOption != 0) return;
        break;
    case kInviteFamily:
        // The family manager both takes the inviter and decides: when it answers false, the
        // invitation ends here.
        if (!cFamilyManager::sharedClass()->setInviteInfo(invite.inviter)) return;
        break;
    default: return;
    }
    const int64_t inviter = invite.inviter;
    const int64_t roomKey = invite.roomKey;
    const int64_t type = invite.type;
    const int32_t mapKind = invite.mapKind;
    const int32_t seed = invite.seed;
    // From here on the invitation is accepted. Its room address, type, map and seed go into the
    // global state, which holds one invitation at a time, so a later one overwrites it.
    g->setFriendInvite(true);
    g->setFriendInviteUID(inviter);
    g->setFriendInviteGroupNum(static_cast<int16_t>(invite.group));
    g->setFriendInviteChannelNum(static_cast<int16_t>(invite.channel));
    g->setFriendInviteRoomNum(static_cast<int16_t>(invite.room));
    g->setFriendInviteRoomNumUniqueKey(roomKey);
    g->setFriendInviteType(type);
    g->setFriendInviteMapKind(mapKind);
    g->setFriendInviteSeedType(seed);
    // Called last, once every field is stored, so that whatever responds to the invitation finds
    // it complete.
    cSceneManager::sharedClass()->CheckFriendInviteResponse(static_cast<int>(type));
}

// ---------------------------------------------------------------------------------------------
// Social network invitations (4502, 8073, 8074) and timers (8004)

void cLobbyScene::RecvSnsInvite(char* data, int length) {
    // Handles the answer to an invitation sent through the social network: the count, the friend's
    // waiting time, and the row and panels that show them.
    CSC_SNS_INVITE_FRIEND answer;
    if (!readAnswer(answer, data, length)) return;
    const int32_t result = static_cast<int32_t>(answer.nValue0);
    const int32_t count = static_cast<int32_t>(answer.nValue1);
    const std::string friendId = answer.szText65;
    const int64_t limit = answer.n64Value5;
    cGlobal* g = cGlobal::sharedClass();
    // The player's count is replaced only when the result is not 0; the waiting time below is
    // updated for any result.
    if (result != 0)
        if (cPlayer* me = g->GetMyPlayerInfoInLobby()) me->GetUserInfo()->inviteCount = count;
    cFriendInfo* f = g->getSnsFriendInfo(friendId);
    // The answer gives a moment in server time, while the friend keeps the time left. A limit of
    // 1000 at server time 940 is stored as 60; a limit already past gives a negative number.
    if (f) f->setUpdateAppInvitingTime(static_cast<float>(limit - g->getServerTime()));
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (engine::Node* panel = popups->getInstantPopupByTag(tagPOPMGR_instant_cLobbyEvent_RANK_REWARD_POPUP)) {
        // The board's own count is updated even if the invited friend is unknown; the row's timer
        // and reward effect need the friend.
        if (auto* board = dynamic_cast<cLobbyEvent*>(panel)) board->UpdateInviteCount();
        if (f)
            if (cFriendInfoScene* row = cUtil::GetFriendInfoFromLobbyFriendInvitePop(f->getUserUID())) {
                // The row's timer is started after the remaining time was stored on the friend
                // above.
                row->StartAppInvitingTime();
                row->ShowInviteRewardEffect(result, count, panel);
            }
    }
    refreshFriendManagerInviteCount();
}

// Reads every timer first, then applies them, and on the first message of kind 3 also opens the
// invitation on the rows that have no time left.
void cLobbyScene::RecvInviteTimers(char* data, int length) {
    LobbyMessageReader r(data, length);
    const int32_t kind = r.take<int32_t>();
    const int32_t n = r.take<int32_t>();
    if (!r.ok()) return;
    // Checked before anything is reserved, so the size of the allocation below is limited by the
    // body that really arrived and not by the number it claims.
    if (!r.fits(n, kInviteTimerSize)) {
        engine::logError("lobby: invitation timers claim %d entries beyond the body; dropped", n);
        return;
    }
    struct Timer {
        std::string id;
        int64_t limit;
    };
    std::vector<Timer> timers;
    timers.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const char* entry = r.bytes(kInviteTimerSize);
        if (!entry) return;
        Timer t;
        // The text is limited to the 49 bytes of its field, so an unterminated id cannot run on
        // into the time limit behind it.
        t.id = LobbyMessageReader::text(entry, kInviteTimerTime);
        // Offset 49 is not aligned for an 8-byte integer, hence the copy instead of a direct read.
        std::memcpy(&t.limit, entry + kInviteTimerTime, sizeof t.limit);
        timers.push_back(t);
    }
    cGlobal* g = cGlobal::sharedClass();
    // Ids that match no known friend are passed over. For the others the limit is turned into time
    // left, as in RecvSnsInvite, and a visible row starts its timer.
    for (const Timer& t : timers)
        if (cFriendInfo* f = g->getFriendInfo(t.id)) {
            f->setUpdateAppInvitingTime(static_cast<float>(t.limit - g->getServerTime()));
            if (cFriendInfoScene* row = cUtil::GetFriendInfoFromLobby(f->getUserUID())) row->StartAppInvitingTime();
        }
    // The flag makes this run once. It must follow the loop above: a friend whose timer was just
    // set to more than 0 is left out, and only those at 0 or below have their row updated.
    if (kind == 3 && !g->getIsRecvFriendInviteList()) {
        g->setIsRecvFriendInviteList(true);
        for (const auto& entry : *cSNSManager::getInstance()->getFriendMap())
            if (entry.second && entry.second->checkSnsFriendInfo() && entry.second->getUpdateAppInvitingTime() <= 0.0f)
                if (cFriendInfoScene* row = cUtil::GetFriendInfoFromLobby(entry.second->getUserUID()))
                    row->UpdateAppInvite();
    }
}

// Receives one page of the inviters and asks for the next until all are held.
void cLobbyScene::RecvFacebookInviters(char* data, int length) {
    LobbyMessageReader r(data, length);
    const int32_t n = r.take<int32_t>();
    const int32_t total = r.take<int32_t>();
    if (!r.ok()) return;
    if (!r.fits(n, sizeof(_SCsFaceBookInviteInfo))) {
        engine::logError("lobby: inviters page claims %d entries beyond the body; dropped", n);
        return;
    }
    std::vector<_SCsFaceBookInviteInfo> entries;
    entries.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        _SCsFaceBookInviteInfo e = r.take<_SCsFaceBookInviteInfo>();
        // The last byte of each text is set to zero because the fields come straight from the
        // message and are later read as C strings.
        e.snsUID[sizeof e.snsUID - 1] = '\0';
        e.friendNickName[sizeof e.friendNickName - 1] = '\0';
        entries.push_back(e);
    }
    if (!r.ok()) return;
    // The player's count takes the total over all pages, not the number of entries in this one.
    if (cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby()) me->GetUserInfo()->inviteCount = total;
    cSNSManager* sns = cSNSManager::getInstance();
    for (const _SCsFaceBookInviteInfo& e : entries) sns->addSendInvitersList(e);
    const int held = sns->getInviteRecordCount();
    // The number held serves as the position of the next page. With a total of 50 and 20 held
    // after this page, the next request is sent with 20. An empty page ends the exchange, which
    // would otherwise repeat the same request forever.
    if (held < total && n > 0) cNet::sharedClass()->SendCS_ASK_FACEBOOK_INVITE_LIST(held);
}

void cLobbyScene::RecvInviteFriendState(char* data, int length) {
    LobbyMessageReader r(data, length);
    const int64_t id = r.take<int64_t>();
    const int32_t state = r.take<int32_t>();
    if (!r.ok()) return;
    // The state has to be changed before the friend manager recounts its invitations below.
    cSNSManager::getInstance()->updateInviteFriend("", id, state);
    refreshFriendManagerInviteCount();
}

// ---------------------------------------------------------------------------------------------
// Social experience (4504)

void cLobbyScene::RecvSPointExp(char* data, int length) {
    CSC_UPDATE_SEND_SPOINT_EXP answer;
    if (!readAnswer(answer, data, length)) return;
    const int32_t exp = static_cast<int32_t>(answer.nValue[0]);
    const int32_t tickets = static_cast<int32_t>(answer.nValue[1]);
    const int32_t dormantSends = static_cast<int32_t>(answer.nValue[2]);
    const int32_t expType = static_cast<int32_t>(answer.nTail[0]);
    const int32_t value = static_cast<int32_t>(answer.nTail[1]);
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    if (!me) return;
    USERINFO* user = me->GetUserInfo();
    // The old values are saved before they are overwritten; both the reward box and the change
    // test further down compare against them.
    const int32_t oldExp = user->sendSPointExp;
    const int32_t oldTickets = user->characterTicketCount;
    user->sendSPointExp = exp;
    bool rewardBox = false;
    if (cInventory* inventory = g->getInventory())
        if (cEventInfo* event = inventory->GetEventInfoByKind(kSocialPointEvent)) {
            const _EVENT_INFO_CL* info = event->GetEventInfo();
            const int64_t now = g->getServerTime();
            // The box needs a running event, with state 1 and both ends of the period included,
            // and a rise in tickets. From 2 to 3 tickets inside the period shows it; from 3 to 3
            // or from 3 to 2 does not.
            rewardBox = info->STATE == 1 && info->START_DATETIME <= now && now <= info->END_DATETIME &&
                        oldTickets < tickets;
        }
    user->characterTicketCount = tickets;
    user->sendSPointQuiescenceCount = dormantSends;
    UpdateGiftPoint();
    const Ms_DestServerInfo* server = g->getGameServerInfo();
    const bool changed = oldExp != exp || oldTickets != tickets;
    // The experience type is processed only if the points or the tickets changed, and not on a
    // server marked with bTest. Missing server info counts as not marked.
    if (!(server && server->bTest != 0) && changed) procSPointExpType(expType, value);
    if (rewardBox)
        if (cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(6, "s2695", "")) {
            box->SetBtnText("s2696", nullptr);
            // The box was made without a parent and is queued for the lobby, so it can be earned
            // in another scene.
            cPopUpManager::sharedClass()->insertOrderPopup(box, popup_order_lobby_event_freeticket_reward, SCENE_LOBBY,
                                                          false, true);
        }
    UpdateFriendListCloverButtons();
    // Applies only to someone watching a game who receives cheer-up experience. The list is
    // fetched, extended and set back as a whole.
    if (g->getWatchingObserveGame() && currentScene() == SCENE_INGAME && expType == kCheerUpExp) {
        std::vector<int64_t> cheers = g->getCheerUpValueList();
        cheers.push_back(value);
        g->setCheerUpValueList(cheers);
        // The gauge moves only if a game exists, its scene is a CStateMachine and the cheer popup
        // is on it. If any of these is missing, the value is still kept in the list above.
        CInGameData* game = CInGameData::instanceIfAny();
        auto* match = game ? dynamic_cast<CStateMachine*>(game->getSceneGame()) : nullptr;
        if (auto* cheer = match ? dynamic_cast<CSendCheerUpPointInGamePopup*>(match->getChildWithZorderTag(
                                      CSendCheerUpPointInGamePopup::kLayer, CSendCheerUpPointInGamePopup::kKind))
                                : nullptr)
            cheer->UpdateGauge(value);
    }
}

// ---------------------------------------------------------------------------------------------
// Bookmarks (4730, 4732, 4733, 4734) and friends who came back (8029)

void cLobbyScene::applyBookMarkRecord(const BookMarkFriendInfo& record) {
    // The map is keyed by the social network id, read within the limits of its field.
    // RecvBookMarkList and RecvBookMarkRelation both store their records through this method.
    const std::string key = LobbyMessageReader::text(record.snsUID, sizeof record.snsUID);
    cSNSManager::FriendMap* friends = cSNSManager::getInstance()->getFriendMap();
    // A friend already in the map is updated in place and keeps its object, so pointers held
    // elsewhere stay valid and no second entry appears.
    if (cFriendInfo* known = MapGet(*friends, key)) {
        known->setBookMarkInfo(record);
        return;
    }
    // The reference that comes with new passes to the map; RecvBookMarkRemoved releases it when
    // the entry is taken out.
    cFriendInfo* f = new cFriendInfo();
    f->setBookMarkInfo(record);
    (*friends)[key] = f;
}

void cLobbyScene::RecvBookMarkList(char* data, int length) {
    LobbyMessageReader r(data, length);
    const int32_t n = r.take<int32_t>();
    if (!r.ok()) return;
    if (!r.fits(n, sizeof(BookMarkFriendInfo))) {
        engine::logError("lobby: bookmark list claims %d entries beyond the body; dropped", n);
        return;
    }
    std::vector<BookMarkFriendInfo> records;
    records.reserve(static_cast<size_t>(n));
    // All records are read before the first is applied, so a body that fails midway changes
    // neither the friends nor the flag.
    for (int i = 0; i < n; ++i) records.push_back(r.take<BookMarkFriendInfo>());
    if (!r.ok()) return;
    // Set even when the list is empty: it records that the answer came, not that there are
    // bookmarks.
    cGlobal::sharedClass()->setReceivedBoomarkFriendList(true);
    // Records are added or updated; bookmarks absent from this list are not removed here.
    for (const BookMarkFriendInfo& record : records) applyBookMarkRecord(record);
}

void cLobbyScene::RecvBookMarkRelation(char* data, int length) {
    LobbyMessageReader r(data, length);
    // The raw bytes are kept beside the struct because two fields of this message are read by
    // offset, while the rest is used through the record.
    const char* raw = r.bytes(sizeof(BookMarkFriendInfo));
    if (!r.ok() || !raw) return;
    BookMarkFriendInfo record{};
    std::memcpy(&record, raw, sizeof record);
    // This answer's relation state and name sit at bytes 16 and 57 of the record, as the
    // server sends it for this message.
    int32_t state = 0;
    std::memcpy(&state, raw + kBookMarkRelationAt, sizeof state);
    const std::string name = LobbyMessageReader::text(raw + kBookMarkNameAt, kBookMarkNameWidth);
    cGlobal* g = cGlobal::sharedClass();
    // The add-friend name and alert are reset first, so that the handler chosen below starts
    // without those of an earlier answer.
    g->setAddFriendNickName(ZqString(""));
    g->setAddFriendAlertIndex(static_cast<emFriendAlert>(0));
    // At most one handler runs. For any other state none does, but the record is still stored and
    // the display refreshed.
    if (state == eBookmarkFriendType_ImRegistered) g->ImRegistered(name.c_str());
    else if (state == eBookmarkFriendType_EachRegistered) g->procEachRegistered(name.c_str(), record.friendUserUID);
    else if (state == eBookmarkFriendType_RegisteredSomeone) g->procRegisteredSomeone(name.c_str());
    // Stored before the lobby list is redrawn, so the redraw already includes this friend.
    applyBookMarkRecord(record);
    if (currentScene() == SCENE_LOBBY) {
        cSceneManager::sharedClass()->refreshBookMarkFriend();
    } else if (auto* room = dynamic_cast<cRoomScene*>(cSceneManager::sharedClass()->getCurScene())) {
        const int64_t friendId = record.friendUserUID;
        // In a room there is no friend list to redraw; the player's entry there is given the new
        // state instead.
        room->SetPlayerInfoAsBookmarkFriend(friendId, state);
    }
    UpdateNewUI_RightSlideButton();
}

// Takes a bookmark away. What happens to the friend depends on whether the bookmark was the only
// tie.
void cLobbyScene::RecvBookMarkRemoved(char* data, int length) {
    LobbyMessageReader r(data, length);
    const int64_t uid = r.take<int64_t>();
    const int16_t state = r.take<int16_t>();
    if (!r.ok()) return;
    cGlobal* g = cGlobal::sharedClass();
    cFriendInfo* f = g->getBookMarkFriendInfo(uid);
    // A denied removal, or an unknown uid, leaves the friend alone; only the side button is
    // updated.
    if (f && state != eBookmarkFriendType_Denied) {
        if (f->getFriendType() == kBookMarkOnly) {
            cSNSManager::FriendMap* friends = cSNSManager::getInstance()->getFriendMap();
            // The map is keyed by the social network id but the message carries a uid, so the
            // entry is found by comparing the object pointer.
            for (auto it = friends->begin(); it != friends->end(); ++it)
                if (it->second == f) {
                    // The entry is erased before the release, so the map never holds a pointer to
                    // an object that may be gone. The break is needed because erasing made the
                    // iterator invalid.
                    friends->erase(it);
                    f->release();
                    break;
                }
        } else if (f->getFriendType() == kBookMarkBoth) {
            // This friend also comes from the social network, so only the bookmark part is dropped
            // and the object stays in the map.
            f->setFriendType(FRIEND_TYPE_SNS);
        }
        if (currentScene() == SCENE_LOBBY) cSceneManager::sharedClass()->refreshBookMarkFriend();
    }
    UpdateNewUI_RightSlideButton();
}

// The global state applies the change; the list is redrawn afterwards, and only when the lobby is
// the current scene.
void cLobbyScene::RecvBookMarkUpdate(char* data, int length) {
    LobbyMessageReader r(data, length);
    const BookMarkFriendInfo record = r.take<BookMarkFriendInfo>();
    if (!r.ok()) return;
    cGlobal::sharedClass()->procUpdateBookMarkInfo(record);
    if (currentScene() == SCENE_LOBBY) cSceneManager::sharedClass()->refreshBookMarkFriend();
}

void cLobbyScene::RecvReturnedFriends(char* data, int length) {
    LobbyMessageReader r(data, length);
    const uint16_t n = r.take<uint16_t>();
    if (!r.ok()) return;
    // The count is an unsigned 16-bit number, so at most 65535 ids of 8 bytes each are checked
    // against the body.
    if (!r.fits(n, sizeof(int64_t))) {
        engine::logError("lobby: returned friends claim %d ids beyond the body; dropped", n);
        return;
    }
    std::vector<int64_t> ids;
    ids.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) ids.push_back(r.take<int64_t>());
    if (!r.ok()) return;
    cGlobal* g = cGlobal::sharedClass();
    // Works on the list already held, so the ids of this message are added to those of earlier
    // ones.
    std::vector<int64_t> returned = g->getReturnedFriendList();
    for (int64_t id : ids) {
        // An id of 0 is not looked up at all. Of the others, only those found and marked as
        // friends are kept, so an id the client does not know is dropped.
        cFriendInfo* f = id != 0 ? g->getFriendInfo(id) : nullptr;
        if (f && f->getIsFriend()) returned.push_back(id);
    }
    // Stored before the popup is built, so that the new list is in the global state by the time
    // the popup fills itself.
    g->setReturnedFriendList(returned);
    // The test is on the whole list, not on this message: if earlier friends are still held, the
    // popup is queued even when no new id passed.
    if (returned.empty() || g->isDeliberationServer()) return;
    if (cReviveGiftPopup* popup = cReviveGiftPopup::node()) {
        popup->InitInviteMeFriendList(false);
        cPopUpManager::sharedClass()->insertOrderPopup(popup, popup_order_lobby_revive_gift_popup, SCENE_LOBBY, false, true);
    }
}
