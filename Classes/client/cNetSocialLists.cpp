// The batched lists of the friend screens: the friend list the server ranks (the own id and
// every playing friend) and the friends whose games may be watched. Both go in messages of at
// most 200 ids, 0.01 s apart on the current scene.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "cNet.h"
#include "wire/CCommMsg.h"
#include "wire/NetProtocol.h"
#include "model/Social/cSNSManager.h"
#include "shell/cSceneNavigator.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {
constexpr int kFriendListSmall = 3;  // the whole list fits one message
// Used when the list needs more than one message; every batch then carries it, the last one
// included.
constexpr int kFriendListLarge = 0;

// Rounds up: 0 ids give 0 batches, 200 give 1 and 201 give 2.
int batchesOf(size_t n) {
    return static_cast<int>((n + cNet::kListBatch - 1) / cNet::kListBatch);
}
}  // namespace

void cNet::SendCS_ASK_FRIEND_LIST() {
    cSNSManager* sns = cSNSManager::getInstance();
    cGlobal* global = cGlobal::sharedClass();
    cPlayer* me = global->GetMyPlayerInfoInLobby();
    if (!sns || !me) return;
    // Entries left by an upload that has not finished still hold a reference each; clearing the
    // vector alone would leak them.
    for (cFriendInfo* f : m_friendUploadList) f->release();
    m_friendUploadList.clear();
    const USERINFO* user = me->GetUserInfo();
    cFriendInfo* own = new cFriendInfo();  // the list's reference
    // The length is bounded by the array, so an id that fills it without a closing NUL is still
    // read correctly.
    own->setUID(std::string(user->snsUID, strnlen(user->snsUID, sizeof user->snsUID)));
    m_friendUploadList.push_back(own);
    for (const auto& e : *sns->getFriendMap()) {
        if (!e.second) break;
        if (!e.second->getIsFriend()) continue;
        // Later batches read these entries after a delay, so the list holds its own reference;
        // sendFriendBatch gives it back.
        e.second->retain();
        m_friendUploadList.push_back(e.second);
    }
    size_t n = m_friendUploadList.size();
    // The own entry is always in the list, so back() is valid even for a player without friends.
    global->setSendFriendLastUID(m_friendUploadList.back()->getUID());
    global->setRankscoreSendCount(batchesOf(n));
    // The own entry counts: 199 friends make 200 ids and one message, 200 friends make 201 ids and
    // two.
    int kind = n <= static_cast<size_t>(kListBatch) ? kFriendListSmall : kFriendListLarge;
    SendFriendList(reinterpret_cast<void*>(static_cast<intptr_t>(kind)));
}

void cNet::SendFriendList(void* kind) {
    sendFriendBatch(static_cast<int>(reinterpret_cast<intptr_t>(kind)));
}

// The delayed callback receives only a node, so the kind comes from the member stored by the batch
// before.
void cNet::sendNextFriendBatch(engine::Node*) {
    sendFriendBatch(m_friendBatchKind);
}

// Every batch goes out, each with the list's kind: the server ranks the whole friend list.
void cNet::sendFriendBatch(int kind) {
    if (m_friendUploadList.empty()) return;
    // Only kind 1 changes on the wire, to 2; the 3 and 0 chosen by SendCS_ASK_FRIEND_LIST pass
    // unchanged.
    const uint16_t wireKind = static_cast<uint16_t>(kind == 1 ? 2 : kind);
    const uint16_t width = kUserIdWidth;
    size_t take = std::min<size_t>(m_friendUploadList.size(), kListBatch);
    std::vector<char> ids;
    uint16_t count = 0;
    for (size_t i = 0; i < take; ++i) {
        std::string uid = m_friendUploadList[i]->getUID();
        // A skipped id is left out of the count too, so the count always matches the fields that
        // follow. Its entry is still released and erased with the batch.
        if (uid.size() >= width) continue;  // a field holds 63 characters and its NUL
        uid.resize(width, '\0');
        ids.insert(ids.end(), uid.begin(), uid.end());
        ++count;
    }
    CCommMsg msg;
    // The order is kind, field width, count, ids. The pushes stop at the first failure and nothing
    // is sent; the empty test avoids pushing a block of no bytes.
    if (msg.SetHeader(netid::CS_ASK_FRIEND_LIST) && msg.PushData(&wireKind, 2) && msg.PushData(&width, 2) &&
        msg.PushData(&count, 2) && (ids.empty() || msg.PushData(ids.data(), static_cast<int>(ids.size()))))
        sendToGamePacket(msg.GetBuffer(), msg.GetTotalSize());
    // Gives back the references first, while the pointers are still in the list.
    for (size_t i = 0; i < take; ++i) m_friendUploadList[i]->release();
    m_friendUploadList.erase(m_friendUploadList.begin(),
                             m_friendUploadList.begin() + static_cast<long>(take));
    if (m_friendUploadList.empty()) return;
    m_friendBatchKind = kind;
    engine::Node* scene = cSceneNavigator::get().getCurScene();
    // The remaining entries keep their references until a later batch or a new
    // SendCS_ASK_FRIEND_LIST releases them.
    if (!scene) return;
    scene->runAction(engine::Sequence::create(engine::DelayTime::create(kObserveBatchDelay),
                                              engine::CallFuncN::create(this, &cNet::sendNextFriendBatch),
                                              nullptr));
}

void cNet::SendCS_FRIEND_OBSERVE_LIST() {
    cGlobal* global = cGlobal::sharedClass();
    if (global->GetOptionGroupValue(2, 2) == 0) return;
    global->clearObserveGameInfo();
    global->setSendFriendObserveListTime(global->getServerTime());
    global->setSendFriendObserveListCount(0);
    // Drops ids left by an earlier run, so a follow-up still waiting cannot send them.
    m_pendingObserveList.clear();
    cSNSManager* sns = cSNSManager::getInstance();
    if (!sns) return;
    for (const auto& e : *sns->getFriendMap()) {
        cFriendInfo* f = e.second;
        if (!f) continue;
        // An SNS entry needs the friend flag. Any other entry is taken unless it is a bookmark
        // whose type is not EachRegistered, so one that is neither SNS nor bookmark is taken too.
        bool take = f->checkSnsFriendInfo()
                        ? f->getIsFriend()
                        : !(f->checkBookFriendInfo() &&
                            f->peekBookMarkInfo().friendType != eBookmarkFriendType_EachRegistered);
        if (take) m_pendingObserveList.push_back(f->getUID());
    }
    if (m_pendingObserveList.empty()) return;
    // Set before the first batch leaves: 450 ids are announced as 3 messages. With no ids it stays
    // at the 0 set above.
    global->setSendFriendObserveListCount(batchesOf(m_pendingObserveList.size()));
    SendCS_FRIEND_OBSERVE_LIST(nullptr);
}
