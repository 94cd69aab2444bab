// Requests of the friend, mail, social-point (clover), chat, cheering and sharing screens. The
// batched friend and observe lists are in cNetSocialLists.cpp.
#include <algorithm>
#include <cstring>

#include "cNet.h"
#include "cNetRequest.h"
#include "model/Readers/ListRequests.h"
#include "wire/NetProtocol.h"
#include "wire/SocialRequests.h"
#include "shell/cSceneNavigator.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {
// Passed to Set as the kind of the watch-list message; each follow-up batch carries it again.
constexpr uint8_t kFriendObserveKind = 1;

// Works for any message type that has GetBuffer and GetTotalSize. A message without a buffer or
// with no bytes is dropped silently, so callers get no sign that nothing was sent.
template <class M>
void sendList(cNet* net, M& msg) {
    if (msg.GetBuffer() && msg.GetTotalSize() > 0) net->sendToGamePacket(msg.GetBuffer(), msg.GetTotalSize());
}
}  // namespace

// --- social points and mail ---

void cNet::SendCS_SPOINT_SEND_LIST() {
    cNetRequest(netid::CS_SPOINT_SEND_LIST).toGame(this);
}

void cNet::SendCS_SPOINT_RECEIVE_LIST(long long lastUid) {
    cNetRequest(netid::CS_SPOINT_RECEIVE_LIST).i64(lastUid).toGame(this);
}

void cNet::SendCS_ASK_RECEIVED_SPOINT(long long a, long long b) {
    cNetRequest(netid::CS_ASK_RECEIVED_SPOINT).i64(a).i64(b).toGame(this);
}

void cNet::SendCS_ASK_SEND_SPOINT(const SEND_SPOINT_INFO* gifts, int count) {
    // The count travels in 16 bits, so a larger one would be cut: 65536 would go out as 0 with its
    // records still behind it. A count of 0 with a non-null pointer still sends a message, holding
    // no records.
    if (!gifts || count < 0 || count > 0xFFFF) return;
    cNetRequest request(netid::CS_ASK_SEND_SPOINT);
    request.u16(static_cast<uint16_t>(count));
    // The records follow the count back to back, with each one's memory layout serving as its wire
    // layout.
    for (int i = 0; i < count; ++i) request.raw(&gifts[i], sizeof gifts[i]);
    request.toGame(this);
}

void cNet::SendCS_MAIL_BOX_LIST(long long lastUid) {
    cNetRequest(netid::CS_MAIL_BOX_LIST).i64(lastUid).toGame(this);
}

void cNet::SendCS_MAIL_BOX_LIMIT_DATE_LIST(long long lastUid) {
    cNetRequest(netid::CS_MAIL_BOX_LIMIT_DATE_LIST).i64(lastUid).toGame(this);
}

void cNet::SendCS_RECEIVED_MAILBOX(long long mail) {
    cNetRequest(netid::CS_RECEIVED_MAILBOX).i64(mail).toGame(this);
}

void cNet::SendCS_RECV_ALL_CURRENCY_IN_MAIL(long long lastUid) {
    cNetRequest(netid::CS_RECV_ALL_CURRENCY_IN_MAIL).i64(lastUid).toGame(this);
}

void cNet::SendCS_SEND_MAILBOX(int a, const char* text, int b, const char* text2, int c) {
    cNetRequest(netid::CS_SEND_MAILBOX)
        .i32(a)
        .textEmptyWhenLonger(text, 65)
        .i32(b)
        .textEmptyWhenLonger(text2, 257)
        .i32(c)
        .toGame(this);
}

// --- friends, bookmarks and invitations ---

void cNet::SendCS_ASK_FRIEND_INFO(int dbConnectId, long long userUID) {
    cNetRequest(netid::CS_ASK_FRIEND_INFO).i32(dbConnectId).i64(userUID).toGame(this);
}

// Sends the message as Set leaves it, with no id added.
void cNet::SendCS_ASK_LOGIN_FRIENDINFO() {
    CCS_ASK_LOGIN_FRIENDINFO msg;
    if (!msg.Set()) return;
    sendList(this, msg);
}

// Set has to come before Add, since it begins the message that Add extends. If either fails,
// nothing is sent.
void cNet::SendCS_ASK_LOGIN_FRIENDINFO(long long uid) {
    CCS_ASK_LOGIN_FRIENDINFO msg;
    if (!msg.Set() || !msg.Add(&uid)) return;
    sendList(this, msg);
}

// All ids go in one message, unlike the batched lists. An empty vector sends the same message as
// the overload without arguments.
void cNet::SendCS_ASK_LOGIN_FRIENDINFO(std::vector<long long>& uids) {
    if (uids.size() > 0xFFFF) return;
    CCS_ASK_LOGIN_FRIENDINFO msg;
    if (!msg.Set()) return;
    // One failed Add drops the whole request; a partly filled list is not sent.
    for (long long& uid : uids)
        if (!msg.Add(&uid)) return;
    sendList(this, msg);
}

void cNet::SendCS_ASK_LOGIN_BOOKMARK_FRIENDINFO() {
    cNetRequest(netid::CS_ASK_LOGIN_BOOKMARK_FRIENDINFO).toGame(this);
}

// Ids of computer players are dropped here without notice to the caller. SendCS_DEL_BOOKMARKFRIEND
// has no such test.
void cNet::SendCS_ADD_BOOKMARKFRIEND(long long uid) {
    if (cGlobal::Is_AIPlayer(uid)) return;
    cNetRequest(netid::CS_ADD_BOOKMARKFRIEND).i64(uid).toGame(this);
}

void cNet::SendCS_DEL_BOOKMARKFRIEND(long long uid) {
    cNetRequest(netid::CS_DEL_BOOKMARKFRIEND).i64(uid).toGame(this);
}

void cNet::SendCS_ASK_BOOKMARK_FRIEND_LIST() {
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    // The request carries the player's own UID, so nothing is sent until the lobby player exists.
    if (!me) return;
    cNetRequest(netid::CS_ASK_BOOKMARK_FRIEND_LIST).i32(0).i64(me->GetUserInfo()->userUID).toGame(this);
}

void cNet::SendCS_INVITE_FRIEND(long long uid, const std::string& name, int a, int b, eInviteType type,
                                int c) {
    // Only the low 16 bits of a are sent: 70000 goes out as 4464. The type and the name go before
    // b and c, unlike the parameter order.
    cNetRequest(netid::CS_INVITE_FRIEND)
        .i64(uid)
        .i16(static_cast<int16_t>(a & 0xFFFF))
        .i32(type)
        .textEmptyWhenLonger(name.c_str(), 65)
        .i32(b)
        .i32(c)
        .toGame(this);
}

void cNet::SendCS_SNS_INVITE_FRIEND(const char* id) {
    cNetRequest(netid::CS_SNS_INVITE_FRIEND).textEmptyWhenLonger(id, 65).toGame(this);
}

void cNet::SendCS_Invite_FriendList() {
    cNetRequest(netid::CS_Invite_FriendList).toGame(this);
}

void cNet::SendCS_CHOICE_RETURN_RECOMMENDER(long long uid) {
    cNetRequest(netid::CS_CHOICE_RETURN_RECOMMENDER).i64(uid).toGame(this);
}

// At most 200 ids a message; the last message goes out even when it holds none.
void cNet::SendCS_FACEBOOK_INVITE_REGIST(const std::vector<std::string>& ids) {
    const unsigned short kKind = 3;
    CCS_FACEBOOK_INVITE_REGIST msg;
    // Starts the first message; a failure here sends nothing at all.
    if (!msg.Set(kKind, kUserIdWidth)) return;
    int inMessage = 0;
    for (const std::string& id : ids) {
        // A failure here abandons the message being filled and the ids after it, but full messages
        // sent earlier in the loop stay sent.
        if (!msg.Add(id.c_str())) return;
        // The same object is reused, so Set must start it afresh and the counter must return to 0
        // after each full message. 250 ids go as 200 and 50; 400 go as 200, 200 and a final
        // message with none.
        if (++inMessage == kListBatch) {
            sendList(this, msg);
            if (!msg.Set(kKind, kUserIdWidth)) return;
            inMessage = 0;
        }
    }
    sendList(this, msg);
}

void cNet::SendCS_ASK_FACEBOOK_INVITE_LIST(int value) {
    cNetRequest(netid::CS_ASK_FACEBOOK_INVITE_LIST).i32(value).toGame(this);
}

void cNet::SendCS_ASK_FACEBOOK_INVITE_REWARD(long long uid) {
    cNetRequest(netid::CS_ASK_FACEBOOK_INVITE_REWARD).i64(uid).toGame(this);
}

void cNet::SendCS_ASK_WEND_TIMELINE(long long uid, const char* text, const char* text2) {
    cNetRequest(netid::CS_ASK_WEND_TIMELINE)
        .i64(uid)
        .textEmptyWhenLonger(text, 257)
        .textEmptyWhenLonger(text2, 1025)
        .toGame(this);
}

// --- chat and cheering ---

void cNet::SendCS_CHATDATA(int a, long long uid, char kind, const char* text, int b, int c) {
    // On the wire c comes before b, the reverse of the parameter order; swapping them back would
    // exchange the two values for the reader.
    cNetRequest(netid::CS_CHATDATA)
        .i32(a)
        .i64(uid)
        .u8(static_cast<uint8_t>(kind))
        .counted(text, kMaxChatText)
        .i32(c)
        .i32(b)
        .toGame(this);
}

void cNet::SendCS_SEND_CHEERUP_POINT(eSELECT_OBSERVER_TYPE type, int a, long long uid, const char* name,
                                     bool flag) {
    cNetRequest(netid::CS_SEND_CHEERUP_POINT)
        .i32(type)
        .i32(a)
        .i64(uid)
        .textEmptyWhenLonger(name, 65)
        .boolean(flag)
        .toGame(this);
}

void cNet::SendCS_ASK_SENT_CHEERUP_POINT_LIST() {
    cNetRequest(netid::CS_ASK_SENT_CHEERUP_POINT_LIST).toGame(this);
}

// --- watchable games (batches shared by the friends' and the family's lists) ---

void cNet::SendCS_FRIEND_OBSERVE_LIST(engine::Node*) {
    // The cast names the overload that takes a node. The one without arguments rebuilds the
    // pending list, so using it as the follow-up would start the list again instead of continuing
    // it.
    sendObserveBatch(kFriendObserveKind,
                     static_cast<void (cNet::*)(engine::Node*)>(&cNet::SendCS_FRIEND_OBSERVE_LIST));
}

// The first 200 pending ids go out; the rest follow 0.01 s later on the current scene, so a
// long list never fills one message. Without a scene the rest stays pending.
void cNet::sendObserveBatch(uint8_t kind, void (cNet::*next)(engine::Node*)) {
    // Also ends a chain whose list was cleared while a follow-up was waiting.
    if (m_pendingObserveList.empty()) return;
    size_t take = std::min<size_t>(m_pendingObserveList.size(), kListBatch);
    CCS_FRIEND_OBSERVE_LIST msg;
    // A failed Set leaves the pending ids in place, but schedules no follow-up for them.
    if (!msg.Set(kind)) return;
    for (size_t i = 0; i < take; ++i) msg.Add(m_pendingObserveList[i].c_str());
    sendList(this, msg);
    // The ids just handled leave the front before the follow-up is scheduled, so the next call
    // starts at the first unsent one. 450 pending ids take three calls: 200, 200 and 50.
    m_pendingObserveList.erase(m_pendingObserveList.begin(),
                               m_pendingObserveList.begin() + static_cast<long>(take));
    if (m_pendingObserveList.empty()) return;
    engine::Node* scene = cSceneNavigator::get().getCurScene();
    // Ids left here wait until the next call of this method, unless SendCS_FRIEND_OBSERVE_LIST()
    // clears them first to build a new list.
    if (!scene) return;
    // After the delay, next runs on this client and comes back here through its own
    // sendObserveBatch call, so each batch schedules at most one more.
    scene->runAction(engine::Sequence::create(engine::DelayTime::create(kObserveBatchDelay),
                                              engine::CallFuncN::create(this, next), nullptr));
}
