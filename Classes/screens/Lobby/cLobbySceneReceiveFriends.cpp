// The lobby's messages about friends and social points: the friend detail, accepting and
// sending clovers, the invited friend being busy, login states, the sent and received clover
// lists, a user's options and new clovers. Invitations and bookmarks:
// cLobbySceneReceiveSocial.cpp. Every record is read whole first; a short body is ignored.
#include <cstring>
#include <string>
#include <vector>

#include "model/Family/cFamilyMemberInfo.h"
#include "wire/AnswerReaders.h"
#include "wire/NetText.h"
#include "wire/NetProtocol.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqPopupEx.h"
#include "screens/Family/cFamilyDetailPopups.h"
#include "screens/Family/cFamilyManageTabPopup.h"
#include "screens/Family/cFamilyMemberManageTabUI.h"
#include "screens/Family/cMyFamilyPopup.h"
#include "screens/Family/cFamilyFriendInviteSlot.h"
#include "screens/Family/cFamilyHomeScene.h"
#include "screens/Family/cFamilyManager.h"
#include "model/Friend/FriendDetailRecords.h"
#include "screens/Friend/cFriendInfoScene.h"
#include "screens/Friend/cFriendListScene.h"
#include "LobbyMessageReader.h"
#include "cLobbyScene.h"
#include "screens/Mail/cMailBoxPopup.h"
#include "screens/Room/cRoomScene.h"
#include "model/Social/cSNSManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Account/cReceiveSocialPointInfo.h"
#include "model/Account/cSendSocialPointInfo.h"
#include "model/GlobalTags.h"
#include "ui/Text/SafeFormat.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "ui/Text/UiText.h"

namespace {

constexpr int kErrorRecvSPoint = 36;
constexpr int kErrorSendSPoint = 34;
constexpr int kFamilyKind = 2;
constexpr int kBonusEvent = 126;
// Byte size of one entry as RecvSendSPoint reads it: three int32 fields, 12 bytes, and the
// remaining 28 for the _SendSPointTable. It has to change together with the reads in that loop.
constexpr int kSendResultSize = 40;
constexpr int kBusyAlertZ = 10;
constexpr float kBusyScaleSeconds = 0.075f;
constexpr float kBusyStaySeconds = 5.0f;
constexpr int kMyFamilyPopupTag = 636;

using uitext::text;

// The search resumes behind the inserted value, so a value that itself contains the mark is not
// expanded again and the loop ends. With value "50", "##dia## + ##dia##" becomes "50 + 50". The
// mark must not be empty, because an empty string is found at every position.
std::string replaced(std::string body, const std::string& mark, const std::string& value) {
    for (size_t at = body.find(mark); at != std::string::npos; at = body.find(mark, at + value.size()))
        body.replace(at, mark.size(), value);
    return body;
}

SCENE currentScene() { return cSceneManager::sharedClass()->getCurSceneID(); }

// The friend list of the room's invite popup, or null.
engine::Node* roomFriendList() {
    // The popup exists only while it is open, so callers must expect null. The list itself is the
    // popup's child with tag 1.
    engine::Node* popup = cPopUpManager::sharedClass()->getInstantPopupByTag(cRoomScene::tagPOPMGR_instant_cRoomFriendListPopup);
    return popup ? popup->getChildByTag(1) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Friend detail (4202)

void cLobbyScene::RecvFriendDetail(char* data, int length) {
    LobbyMessageReader r(data, length);
    // The result is checked on its own before the record is read, so a refusal is reported even
    // when no record follows it.
    const int32_t result = r.take<int32_t>();
    if (!r.ok()) return;
    if (result != 0) {
        cMessageBox::ShowMessageBoxError("s1669", "s1829");
        return;
    }
    // The record is a local, and the calls below get its address. A popup that wants the data
    // after this method returns has to keep its own copy.
    _FRIEND_DETAIL_INFO detail = r.take<_FRIEND_DETAIL_INFO>();
    if (!r.ok()) return;
    const SCENE scene = currentScene();
    if (scene == SCENE_LOBBY) {
        SetFriendDetail(&detail);
        return;
    }
    if (scene != SCENE_FAMILY_HOME) return;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // The invite popup comes before the family popup, and only one of the two gets the detail. A
    // popup that is not open yields null, and dynamic_cast passes null on, so the next case is
    // tried.
    if (auto* invite = dynamic_cast<cFamilyFriendInvitePopup*>(
            popups->getInstantPopupByTag(tagPOPMGR_instant_FamilyFriendInvitePopup)))
        invite->showFriendDetail(&detail);
    else if (auto* mine = dynamic_cast<cMyFamilyPopup*>(popups->getInstantPopupByTag(kMyFamilyPopupTag)))
        mine->showFriendDetail(&detail);
    // Tested independently of the pair above, so the member tab can show the same answer as well.
    if (auto* manage =
            dynamic_cast<cFamilyManageTabPopup*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cFamilyManageTabPopup)))
        if (cFamilyMemberManageTabUI* tab = manage->getFamilyMemberManageTabUI()) tab->showFriendDetail(&detail);
    // The character popup is closed first and the home scene then shows the detail in its place.
    // If it exists but is hidden, it stays and the home scene is not asked.
    if (engine::Node* character = popups->getInstantPopupByTag(tagPOPMGR_instant_FamilyCharacterInfoPopup)) {
        if (character->isVisible()) {
            popups->removeInstantPopupByTag(tagPOPMGR_instant_FamilyCharacterInfoPopup);
            if (auto* home = dynamic_cast<cFamilyHomeScene*>(cSceneManager::sharedClass()->getCurScene()))
                home->showFriendDetail(&detail);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Clovers accepted (4203) and sent (4204)

void cLobbyScene::RecvAcceptSPoint(char* data, int length) {
    LobbyMessageReader r(data, length);
    const int32_t result = r.take<int32_t>();
    const int64_t receiveId = r.take<int64_t>();
    if (!r.ok()) return;
    // With this result no clover was taken, so the received list and its total stay as they are
    // and only the gift count is refreshed.
    if (result == kErrorRecvSPoint) {
        UpdateGiftCount();
        return;
    }
    cGlobal* g = cGlobal::sharedClass();
    std::map<int64_t, cReceiveSocialPointInfo*>* received = g->getReceiveSPList();
    // An id of -1 stands for accepting all clovers at once; any other id names a single entry of
    // the received list.
    if (receiveId == -1) {
        int senders = 0;
        for (const auto& entry : *received)
            if (entry.second && CheckFriendListCloverButtonVisible(entry.second->GetInfo()->sendUserUID)) ++senders;
        // With at least one matching sender the message box takes over and the list is left
        // untouched here. Only without one is the list emptied and requested anew.
        if (senders > 0) {
            cMessageBox::ShowAllAutoSendClover(senders);
        } else {
            // The map holds plain pointers and clear() would not release them, so each entry is
            // released first.
            for (auto& entry : *received)
                if (entry.second) entry.second->release();
            received->clear();
            g->setTotalReceiveSPCount(0);
            // RecvReceiveSPList takes -1 as the start of a new list and drops what it holds. The
            // reset therefore comes before the request.
            g->setLastOwnedReceiveSPUid(-1);
            SendReceiveSPList();
        }
    } else {
        auto it = received->find(receiveId);
        // An id that is not in the list changes nothing, so a repeated answer for the same clover
        // does not lower the total twice.
        if (it != received->end() && it->second) {
            cReceiveSocialPointInfo* entry = it->second;
            // The bonus is worked out while the entry is still in the list, since both arguments
            // come from the entry.
            const int bonusKind = g->GetEventBonusType(entry->GetInfo(), entry->getBonusLeftTime());
            cInventory* inventory = g->getInventory();
            // Null without an inventory or without such an event. The bonus messages below need
            // the event's data, so each of them tests it again.
            cEventInfo* event = inventory ? inventory->GetEventInfoByKind(kBonusEvent) : nullptr;
            // The check returns the friend, or null if the sender does not qualify. A friend gets
            // the auto-send box, in its bonus form only if a bonus kind and the event are both
            // present; otherwise kinds 2 and 3 just show a text.
            if (cFriendInfo* sender = CheckFriendListCloverButtonVisible(entry->GetInfo()->sendUserUID)) {
                if (bonusKind != 0 && event) cMessageBox::ShowAutoSendCloverForBonus(sender, event, bonusKind);
                else cMessageBox::ShowAutoSendClover(sender);
            } else if ((bonusKind == 2 || bonusKind == 3) && event) {
                // Kind 2 and kind 3 differ only in the text chosen. A CURRENCY_VALUE of 5 puts "5"
                // in place of each ##dia##.
                const std::string body = replaced(text(bonusKind == 2 ? "v67_1244" : "v67_1232"), "##dia##",
                                                  std::to_string(static_cast<long long>(event->GetEventInfo()->CURRENCY_VALUE)));
                cMessageBox::ShowZqStringMessageBoxNotAddChild(6, ZqString(body.c_str()), ZqString(""));
            }
            // Removal comes last because the branches above still read the entry; the pointer must
            // not be used after this.
            MapRemove(*received, receiveId);
            g->setTotalReceiveSPCount(g->getTotalReceiveSPCount() - 1);
        }
    }
    // Runs after either branch, once the list has its new content, so the mailbox is not redrawn
    // from the old one.
    if (auto* box = dynamic_cast<cMailBoxPopup*>(GetMailBoxPopup())) box->UpdateList(0);
    UpdateGiftCount();
}

// Works in two passes: all entries are read into a vector, then applied. A body that breaks off
// halfway thus leaves no partly updated lists, buttons or effects.
void cLobbyScene::RecvSendSPoint(char* data, int length) {
    LobbyMessageReader r(data, length);
    const int32_t n = r.take<int32_t>();
    if (!r.ok()) return;
    // Must precede the reserve below: its cast to size_t would turn a negative count into an
    // enormous one.
    if (!r.fits(n, kSendResultSize)) {
        engine::logError("lobby: clover send answer claims %d entries beyond its body; dropped", n);
        return;
    }
    // Filled field by field in the order of the body, never copied as a block, so padding in this
    // struct does not matter.
    struct Entry {
        int32_t result;
        int32_t bonus;
        int32_t kind;
        _SendSPointTable send;
    };
    std::vector<Entry> entries;
    entries.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        Entry e{};
        e.result = r.take<int32_t>();
        e.bonus = r.take<int32_t>();
        e.kind = r.take<int32_t>();
        e.send = r.take<_SendSPointTable>();
        entries.push_back(e);
    }
    if (!r.ok()) return;
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    // The field size is passed along to bound the read of the nickname. Without a player the name
    // is empty and the push is still built.
    const std::string nick =
        me ? LobbyMessageReader::text(me->GetUserInfo()->NickName, sizeof me->GetUserInfo()->NickName) : std::string();
    std::string push;
    std::vector<std::string> pushTo;
    for (const Entry& e : entries) {
        // A refused send only disables the button on that friend's row, if he has one. Nothing is
        // recorded for him and the remaining entries are still handled.
        if (e.result == kErrorSendSPoint) {
            if (cFriendInfoScene* row = cUtil::GetFriendInfoFromLobby(e.send.recvUserUID)) row->disableSPSendBtn();
            continue;
        }
        // The new object is handed either to the family manager or to the sent map. If the map
        // refuses it, nobody else holds it, so it is released here.
        auto* sent = new cSendSocialPointInfo();
        sent->SetInfo(&e.send);
        if (e.kind == kFamilyKind) {
            cFamilyManager::sharedClass()->setSendSocialPointInfo(sent);  // under the receiver's uid
        } else if (!MapInsert(*g->getSendSPList(), e.send.uID, sent)) {
            sent->release();
        }
        if (e.kind != kFamilyKind) {
            // A receiver who is not in the friend list gets neither a push nor an effect, although
            // his entry has been recorded above.
            if (cFriendInfo* f = g->getFriendInfo(e.send.recvUserUID)) {
                // The nickname is only the argument of the checked format, never a format.
                std::string format = text("s1717");
                // The bonus text is appended before formatting, so both parts go through the
                // checked format as one. If that fails, the unformatted text is used instead.
                if (e.bonus != 0) format += text("s3264");
                std::string message;
                if (!SafeFormat::format(message, format.c_str(), "s", nick.c_str())) message = format;
                push = message;
                pushTo.push_back(f->getUID());
                if (cFriendInfoScene* row = cUtil::GetFriendInfoFromLobby(e.send.recvUserUID)) {
                    engine::Node* from = row->getSendOffNode();
                    engine::Node* to = row->getPhotoNode();
                    // The effect runs between two nodes of the row and needs both; the limit time
                    // starts even without it.
                    if (from && to) cUtil::AddSocialPointEffectLobby(from, to, e.bonus);
                    row->StartLimitTime();
                }
            }
            if (e.kind == 0 && e.bonus == 0) cMessageBox::ShowMessageBoxForPopupManager(6, "s3580", "");
        } else if (currentScene() == SCENE_FAMILY_HOME) {
            if (auto* mine = dynamic_cast<cMyFamilyPopup*>(
                    cPopUpManager::sharedClass()->getInstantPopupByTag(kMyFamilyPopupTag))) {
                // The member's button is disabled before the send-all button is updated, so that
                // the latter is updated with this send already applied.
                mine->disableSPSendBtnOfMember(e.send.recvUserUID);
                mine->updateCloverAllSendBtnEnable();
            }
        }
    }
    UpdateGiftCount();
    // One call serves all receivers, with the text built for the last friend in the answer. Family
    // sends add nobody to the list, so an answer with only those sends no push.
    if (!pushTo.empty()) KaroQuillstarSManager::sharedClass()->sendPushNotification(push, pushTo);
}

// ---------------------------------------------------------------------------------------------
// Invited friend busy (4317)

void cLobbyScene::RecvInviteBusy(char* data, int length) {
    LobbyMessageReader r(data, length);
    const int64_t uid = r.take<int64_t>();
    const int32_t state = r.take<int32_t>();
    if (!r.ok()) return;
    cFriendInfo* f = cGlobal::sharedClass()->getFriendInfo(uid);
    // The answer may arrive after the player has left the room, or name someone who is no friend;
    // both are dropped.
    if (!f || currentScene() != SCENE_ROOM) return;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // With the friend list open, the state is shown in the friend's row, or else in his family
    // slot. The return below applies even if neither is found, so the alert appears only while the
    // list is closed.
    if (cRoomScene::CheckFriendList()) {
        if (cFriendInfoScene* row = cUtil::GetFriendInfoFromRoom(uid)) {
            row->ShowInviteBusy(state);
        } else if (auto* list = dynamic_cast<cFriendListScene*>(roomFriendList())) {
            if (cFamilyFriendInviteSlot* slot = list->getFamilySlot(uid)) slot->ShowInviteBusy(state);
        }
        return;
    }
    // An earlier alert may still be up under the same tag. It is removed so that the tag belongs
    // to the new one, which closeInviteBusyAlert later looks up.
    popups->removeInstantPopupByTag(tagPOPMGR_instant_CCZqPopupEx_RejectInvitePopup);
    CCZqPopupEx* alert = CCZqPopupEx::simplePopup("spr/lobby_pop.zqspr", "match_alert1", false, kPopupOpenActionType_None);
    if (!alert) return;
    if (CCZqFont* label = alert->getControlAsCCZqFont("<text>alret1")) {
        std::string body;
        if (!SafeFormat::format(body, text("gs1173").c_str(), "s", f->getName().c_str())) body = text("gs1173");
        label->setText(body.c_str());
    }
    // A result of -1 means the alert was not added to the scene, so no animation is started on it.
    if (popups->instantPopupCurSceneAddChild(alert, tagPOPMGR_instant_CCZqPopupEx_RejectInvitePopup, kBusyAlertZ, false) ==
        -1)
        return;
    // The alert starts flat, opens in 0.075 s, stays 5 s and folds up in 0.075 s. It is closed
    // after about 5.15 s without any input.
    alert->setScaleY(0.0f);
    alert->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kBusyScaleSeconds, 1.0f, 1.0f), engine::DelayTime::create(kBusyStaySeconds),
        engine::ScaleTo::create(kBusyScaleSeconds, 1.0f, 0.0f),
        engine::CallFuncN::create(this, &cLobbyScene::closeInviteBusyAlert), nullptr));
}

// Closes by tag rather than by the node passed in, so it removes whichever popup holds the tag at
// that moment.
void cLobbyScene::closeInviteBusyAlert(engine::Node*) {
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_CCZqPopupEx_RejectInvitePopup);
}

// ---------------------------------------------------------------------------------------------
// Login states (4401, 4402, 4403)

void cLobbyScene::RecvFriendLoginList(char* data, int length) {
    constexpr int kIdText = 64;
    CSC_ASK_FRIEND_LIST answer;
    if (!readAnswer(answer, data, length)) return;
    const uint32_t n = answer.nValue2;
    // Each id fills a fixed field of 64 bytes, so 3 ids need 192 list bytes. The count is tested
    // before it sizes the vector or moves the read position.
    if (!blockHolds(answer, n, kIdText)) {
        netroute::LogRefusal("lobby: login list claims %u ids beyond its %u list bytes; dropped", n,
                         answer.nDataSize);
        return;
    }
    std::vector<std::string> ids;
    ids.reserve(n);
    for (uint32_t i = 0; i < n; ++i)
        ids.push_back(nettext::FieldString(answer.pData + size_t{i} * kIdText, kIdText));
    cGlobal* g = cGlobal::sharedClass();
    // Only the listed friends are touched; nobody is set to logged out here. The same id may be
    // both an SNS friend and a bookmark, so the two are looked up separately.
    for (const std::string& id : ids) {
        if (cFriendInfo* sns = g->getSnsFriendInfo(id)) {
            sns->setIsLogin(true);
            sns->setQuiescence(false);
        }
        // The relation byte 188 of the bookmark record: 2 hides the login.
        if (cFriendInfo* mark = g->getBookMarkFriendInfo(id)) mark->setIsLogin(mark->peekBookMarkInfo().userOption[2] != 2);
    }
}

// Serves login and logout alike, with the direction given by the flag. Unlike the list above, it
// finds friends by their numeric uid.
void cLobbyScene::RecvFriendLogin(char* data, int length, bool login) {
    LobbyMessageReader r(data, length);
    const int64_t uid = r.take<int64_t>();
    if (!r.ok()) return;
    cGlobal* g = cGlobal::sharedClass();
    cFriendInfo* sns = g->getSnsFriendInfo(uid);
    cFriendInfo* mark = g->getBookMarkFriendInfo(uid);
    if (sns) {
        sns->setIsLogin(login);
        sns->setQuiescence(false);
    }
    if (mark) mark->setIsLogin(login);
    // A friend logging out refreshes the room's list only when he is bookmarked.
    const bool refresh = login ? (sns || mark) : mark != nullptr;
    // The list is rebuilt only for the room's master. On a login either kind of friend is enough.
    if (refresh && currentScene() == SCENE_ROOM && g->IsMaster()) cRoomScene::UpdateFriendList();
    // Family members are kept apart from friends, so this runs even when the uid matched neither
    // lookup above.
    if (cFamilyMemberInfo* member = cFamilyManager::sharedClass()->getMemberData(uid)) member->setIsOnline(login);
}

// ---------------------------------------------------------------------------------------------
// Sent (4404) and received (4405) clover lists, options (4408)

void cLobbyScene::RecvSendSPList(char* data, int length) {
    LobbyMessageReader r(data, length);
    const int32_t n = r.take<int32_t>();
    if (!r.ok()) return;
    if (!r.fits(n, sizeof(_SendSPointTable))) {
        engine::logError("lobby: sent clover list claims %d entries beyond its body; dropped", n);
        return;
    }
    std::vector<_SendSPointTable> entries;
    entries.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) entries.push_back(r.take<_SendSPointTable>());
    if (!r.ok()) return;
    cGlobal* g = cGlobal::sharedClass();
    // The first list to arrive also updates the rows of the SNS friends. The flag keeps later
    // answers from repeating this while it stays set.
    if (!g->getIsRecvSPSendList()) {
        g->setIsRecvSPSendList(true);
        for (const auto& entry : *cSNSManager::getInstance()->getFriendMap())
            if (entry.second && entry.second->checkSnsFriendInfo())
                if (cFriendInfoScene* row = cUtil::GetFriendInfoFromLobby(entry.second->getUserUID())) row->UpdateSPSend();
    }
    // The answer replaces the sent list completely: the old entries are released and dropped
    // before the new ones go in.
    std::map<int64_t, cSendSocialPointInfo*>* sent = g->getSendSPList();
    for (auto& entry : *sent)
        if (entry.second) entry.second->release();
    sent->clear();
    for (const _SendSPointTable& e : entries) {
        auto* info = new cSendSocialPointInfo();
        info->SetInfo(&e);
        // The map was just emptied, so an insert can fail only over an id that occurs twice in
        // this answer; the second object is released.
        if (!MapInsert(*sent, e.uID, info)) info->release();
        if (cFriendInfoScene* row = cUtil::GetFriendInfoFromLobby(e.recvUserUID)) row->StartLimitTime();
    }
    if (cPopUpManager::sharedClass()->getSceneOrderPopupCount(SCENE_LOBBY) < 1) showGoldCloverEvent(sent);
    // The banner is shown anew only if it is already on screen.
    if (getChildByTag(tagLOBBY_ROOT_CCZqPopupEx_COMMON_EVENT_BANNER)) {
        g->setIsShowEventBanner(false);
        showEventBanner();
    }
    // Set last, when the map is filled. An answer dropped further up leaves the flag as it was.
    g->setCompleteSpointSendList(true);
}

// Takes the list in portions: the total counts all clovers, while n counts the entries in this
// answer. The last uid tells whether a portion starts a new list or continues the one held.
void cLobbyScene::RecvReceiveSPList(char* data, int length) {
    CSC_SPOINT_RECEIVE_LIST answer;
    if (!readAnswer(answer, data, length)) return;
    const int32_t total = static_cast<int32_t>(answer.nValue0);
    const uint32_t n = answer.nValue2;
    if (!blockHolds(answer, n, sizeof(_ReceiveSPointTable))) {
        netroute::LogRefusal("lobby: received clover list claims %u entries beyond its %u list bytes; dropped", n,
                         answer.nDataSize);
        return;
    }
    std::vector<_ReceiveSPointTable> entries(n);
    // Copied bytewise because the list bytes need not be aligned for the record type.
    for (uint32_t i = 0; i < n; ++i)
        std::memcpy(&entries[i], answer.pData + size_t{i} * sizeof(_ReceiveSPointTable),
                    sizeof(_ReceiveSPointTable));
    cGlobal* g = cGlobal::sharedClass();
    std::map<int64_t, cReceiveSocialPointInfo*>* received = g->getReceiveSPList();
    // With -1 the held list is dropped first; with any other value the entries are added to it.
    if (g->getLastOwnedReceiveSPUid() == -1) {
        for (auto& entry : *received)
            if (entry.second) entry.second->release();
        received->clear();
    }
    g->setTotalReceiveSPCount(total);
    for (_ReceiveSPointTable& e : entries) {
        // Ends the name inside its field, so a name that fills the field completely cannot be read
        // past its end.
        e.nickName[sizeof e.nickName - 1] = '\0';
        const int64_t id = e.uID;
        // Entries already held are kept and no object is made for them. If 7 and 8 are held and 8
        // and 9 arrive, only 9 is added and the last uid becomes 9.
        if (received->count(id) == 0) {
            auto* info = new cReceiveSocialPointInfo();
            info->SetInfo(&e);
            MapInsert(*received, id, info);
        }
    }
    // An empty answer keeps the previous last uid. Otherwise it is the last entry in the order of
    // the answer, not the highest key of the map.
    if (!entries.empty()) {
        const int64_t last = entries.back().uID;
        g->setLastOwnedReceiveSPUid(last);
    }
    UpdateGiftCount();
    if (currentScene() == SCENE_LOBBY)
        if (auto* box = dynamic_cast<cMailBoxPopup*>(GetMailBoxPopup())) box->UpdateList(0);
}

void cLobbyScene::RecvUserOption(char* data, int length) {
    LobbyMessageReader r(data, length);
    // The first 12 bytes are not used here, but have to be consumed to reach the uid.
    r.bytes(12);
    const int64_t uid = r.take<int64_t>();
    const uint8_t refuseSP = r.take<uint8_t>();
    const uint8_t hideLogin = r.take<uint8_t>();
    const uint8_t refuseInvite = r.take<uint8_t>();
    if (!r.ok()) return;
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    // The player's own options are stored as the raw bytes and end the method. For other users
    // they become booleans on the friend records.
    if (me && me->GetUserInfo()->userUID == uid) {
        me->GetUserInfo()->OPTION.isSPointRejectFlag = refuseSP;
        me->GetUserInfo()->OPTION.isHideFlag = hideLogin;
        me->GetUserInfo()->OPTION.bookmarkFriendOption = refuseInvite;
        cSceneManager::sharedClass()->UpdateOption();
        return;
    }
    if (cFriendInfo* f = g->getFriendInfo(uid)) {
        f->setSPBlocked(refuseSP != 0);
        f->setHideLoginInfo(hideLogin != 0);
        // The option shows in a different place in each scene: a single row in the lobby, the
        // whole friend list in the room. Elsewhere only the record changes.
        if (currentScene() == SCENE_LOBBY) {
            if (cFriendInfoScene* row = cUtil::GetFriendInfoFromLobby(uid)) row->UpdateSPSend();
        } else if (currentScene() == SCENE_ROOM) {
            cRoomScene::UpdateFriendList();
        }
    }
    // The invite option is kept on the bookmark record only, which has its own lookup and is
    // updated even if the uid is not in the friend list.
    if (cFriendInfo* mark = g->getBookMarkFriendInfo(uid)) mark->setRefuseInvite(refuseInvite != 0);
}
