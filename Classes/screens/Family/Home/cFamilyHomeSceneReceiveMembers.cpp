// The family home's member answers: the member list, leaving, disbanding, join answers,
// kicks, members added and removed, the clovers sent and the members' grades.
#include <cstring>
#include <set>

#include "client/cNet.h"
#include "ui/CCZqScrollLayer.h"
#include "screens/Chat/cChatUiPopup.h"
#include "FamilyHomeLists.h"
#include "screens/Family/cFamilyDetailPopups.h"
#include "screens/Family/cFamilyManageTabPopup.h"
#include "screens/Family/cFamilyMemberManageTabUI.h"
#include "screens/Family/cFamilyHomeScene.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Family/cFamilyMemberListBar.h"
#include "screens/Family/cFamilyMessageBox.h"
#include "screens/Family/cMyFamilyPopup.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/cOption.h"
#include "model/cPopUpManager.h"
#include "engine/Log.h"

namespace {
// The manage popup is found by this tag alone, so the value has to agree with the tag it is put up
// under.
constexpr int kTagManageTabPopup = 637;

// Null unless the manage popup is open, so each handler tests it before it touches the tab. The
// tab belongs to the popup and is looked up afresh for each answer instead of being kept.
cFamilyMemberManageTabUI* memberTab() {
    auto* popup = dynamic_cast<cFamilyManageTabPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(kTagManageTabPopup));
    return popup ? popup->getFamilyMemberManageTabUI() : nullptr;
}

// Gives 0 when the lobby holds no player info.
int64_t myUid() {
    const cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    return me ? me->GetUserInfo()->userUID : 0;
}

// A list answer that does not read counts as empty, with one log line.
template <class List>
void readList(List& msg, char* body, int length, const char* what) {
    // A failed read is only logged and the caller carries on, so the code behind the loops, such
    // as the tab updates, still runs.
    if (!msg.Get(body, length)) engine::logError("family home: unreadable %s of %d bytes", what, length);
}
}  // namespace

// int64 family id, uint16 count, count x 141-byte member records.
void cFamilyHomeScene::OnFAM_MEMBER_LIST(char* body, int length) {
    constexpr int kHead = 10;
    constexpr int kRecord = static_cast<int>(sizeof(stFAMILY_MEMBER_INFO));
    int64_t famId = 0;
    uint16_t count = 0;
    std::memcpy(&famId, body, 8);
    std::memcpy(&count, body + 8, 2);
    cFamilyManager* family = cFamilyManager::sharedClass();
    if (!family->isMyFamily(famId)) return;  // another family's list fills no member map
    // Two records need 2 x 141 = 282 bytes after the 10-byte head, 292 in all. A shorter body
    // counts as no records, but the refreshes after the loop still run.
    if (length - kHead < count * kRecord) {
        engine::logError("family member list: %d records do not fit %d bytes", count, length);
        count = 0;
    }
    for (int i = 0; i < count; ++i) {
        stFAMILY_MEMBER_INFO record{};
        std::memcpy(&record, body + kHead + i * kRecord, sizeof record);
        // The status sorts each record into the members or the join requests; a record with
        // another status is passed over. Nothing is cleared beforehand, so a member absent from
        // this list is not removed by it.
        if (record.MemberStatus == FM_STATUS_MEMBER)
            family->addMember(record);
        else if (record.MemberStatus == FM_STATUS_JOIN_REQUEST)
            family->updateJoinWaitUser(record);
    }
    // Only a popup that has asked for a refresh causes this further request; an open popup alone
    // does not.
    if (cMyFamilyPopup* popup = openMyFamilyPopup(); popup && popup->getRefreshRequested())
        cNet::sharedClass()->SendCS_FAMILY_OBSERVE_LIST();
    if (cChatUiPopup* chat = cChatUiPopup::get()) chat->UpdateOnlineFamily(true);
    family->updateFamilyOnlineCount();
}

// A refused leave changes nothing. On success the family data is dropped and both nickname options
// go back to shown, so hiding names in one family does not carry over to the next.
void cFamilyHomeScene::OnFAM_LEAVE(char* body, int) {
    if (!resultOk(body)) return;
    cFamilyManager::sharedClass()->clearFamilyManager();
    if (cOption* option = cGlobal::sharedClass()->getOption()) {
        option->setFamilyOtherNickNameShow(true);
        option->setFamilyMyNickNameShow(true);
    }
}

// Drops the family data as leaving does, but leaves the nickname options as they are.
void cFamilyHomeScene::OnFAM_DESTROY(char* body, int) {
    if (!resultOk(body)) return;
    cFamilyManager::sharedClass()->clearFamilyManager();
}

void cFamilyHomeScene::OnFAM_JOIN_ANS_LIST(char* body, int length) {
    CSC_FAM_JOIN_ANS_LIST msg;
    // An unreadable body ends the handler here, before the tab and the lobby emblem are touched,
    // unlike the list handlers that go through readList and carry on.
    if (!msg.Get(body, length)) {
        engine::logError("family join answers: unreadable body of %d bytes", length);
        return;
    }
    cFamilyManager* family = cFamilyManager::sharedClass();
    cFamilyMemberManageTabUI* tab = memberTab();
    bool accepted = false;
    stSC_FAM_JOIN_ANS answer{};
    for (int i = 0; msg.GetAt(i, &answer); ++i) {
        const int64_t uid = answer.userUID;
        if (answer.result == FM_STATUS_MEMBER) {
            // The waiting entry holds the full member record, while the answer is read only for
            // its user and result. It must therefore be fetched before removeJoinWaitUser at the
            // end of the pass. The record is a local copy, so the accept call does not work on the
            // entry's own storage.
            if (cFamilyMemberInfo* waiting = family->getJoinWaitUser(uid)) {
                stFAMILY_MEMBER_INFO record = waiting->getFamilyMemberInfo();
                family->acceptJoinWaitUser(&record);
            }
            // Set even when no waiting entry was found, since the server has accepted the user all
            // the same.
            accepted = true;
        }
        if (tab) tab->updateJoinOrRejectMember(answer);
        // Accepted or rejected, an answered request no longer waits.
        family->removeJoinWaitUser(uid);
    }
    // The totals and buttons are refreshed once, after the whole batch, when the waiting list has
    // its final content.
    if (tab) {
        tab->updateFamilyInfo(family->getFamilyInfo());
        tab->updateJoinUserAndMemberCount();
        tab->updateJoinRejectAndAcceptBtn(tab->isEnableJoinProcess());
    }
    // One notice covers the batch, and a single acceptance decides it: one accepted and two
    // rejected users give v62_1185, three rejected give v62_1184. An answer without entries shows
    // none.
    if (msg.GetCount() > 0) cFamilyMessageBox::showNotice(accepted ? "v62_1185" : "v62_1184");
    if (auto* lobby = dynamic_cast<cLobbyScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_LOBBY)))
        lobby->UpdateFamilyEmblem();
}

// int32 result, int64 the kicked user. The kicked member always leaves the manager's list;
// only the popups' rows depend on the user's own kick right.
void cFamilyHomeScene::OnFAM_KICK(char* body, int length) {
    if (!resultOk(body)) return;
    // Four bytes of result and eight of user id make the 12 needed. The result is tested first
    // because a refusal is not expected to carry an id.
    if (length < 12) {
        engine::logError("family kick: body of %d bytes", length);
        return;
    }
    int64_t uid = 0;
    std::memcpy(&uid, body + 4, 8);
    cFamilyManager* family = cFamilyManager::sharedClass();
    // The user was kicked: the whole family is cleared instead of one member, and the scene
    // changes only if the home is the one showing.
    if (uid == myUid()) {
        family->clearFamilyManager();
        if (isCurrent()) cSceneManager::sharedClass()->ChangeScene(SCENE_LOBBY);
        return;
    }
    // Read once and used twice, so the rows and the notice follow the same answer even though the
    // member is removed in between.
    const bool kickRight = family->checkPermit(FM_PERMIT_KICK);
    if (kickRight) {
        if (cFamilyMemberManageTabUI* tab = memberTab()) tab->updateKickMember(uid);
        if (cMyFamilyPopup* popup = openMyFamilyPopup()) popup->updateKickMember(uid);
    }
    // Comes after the popups have dropped their rows, so the manager still knows the member while
    // they do it.
    family->removeMember(uid);
    if (kickRight) cFamilyMessageBox::showNotice("v62_1368");
}

void cFamilyHomeScene::OnFAM_MEMBER_ADD_LIST(char* body, int length) {
    CSC_FAM_MEMBER_ADD_LIST msg;
    readList(msg, body, length, "member additions");
    cFamilyManager* family = cFamilyManager::sharedClass();
    stFAMILY_MEMBER_INFO record{};
    // The first pass changes only the manager. A new member also leaves the join requests, so that
    // nobody is listed as both.
    for (int i = 0; msg.GetAt(i, &record); ++i) {
        family->addMember(record);
        family->removeJoinWaitUser(record.userUID);
    }
    if (cFamilyMemberManageTabUI* tab = memberTab()) {
        tab->updateFamilyInfo(family->getFamilyInfo());
        tab->updateFamilyMemberList();
        tab->updateJoinWaitUserList();
        tab->updateJoinUserAndMemberCount();
        // The second pass reads the same message again from index 0, once the tab has rebuilt its
        // lists from the manager. Each addition is passed on as an accepted join answer, so the
        // tab handles both through one method.
        for (int i = 0; msg.GetAt(i, &record); ++i) tab->updateJoinOrRejectMember({record.userUID, FM_STATUS_MEMBER});
    }
}

// Takes each id out of the members, the join requests and the search results, because the message
// does not say which of them holds it. The views are rebuilt once, after the last removal.
void cFamilyHomeScene::OnFAM_MEMBER_REMOVE_LIST(char* body, int length) {
    CSC_FAM_MEMBER_REMOVE_LIST msg;
    readList(msg, body, length, "member removals");
    cFamilyManager* family = cFamilyManager::sharedClass();
    UNION_INT64 id{};
    for (int i = 0; msg.GetAt(i, &id); ++i) {
        const int64_t uid = id.n64;
        family->removeMember(uid);
        family->removeJoinWaitUser(uid);
        if (family->getSearchMember(uid)) family->removeSearchMember(uid);
    }
    if (cFamilyMemberManageTabUI* tab = memberTab()) {
        tab->updateFamilyMemberList();
        tab->updateJoinWaitUserList();
        tab->updateJoinUserAndMemberCount();
    }
    if (cMyFamilyPopup* popup = openMyFamilyPopup()) popup->updateFamilyMemberList();
}

// The sent clovers replace the manager's list; a later record of an entry id already read is
// dropped.
void cFamilyHomeScene::OnFAMILY_SPOINT_SEND_LIST(char* body, int length) {
    CSC_FAMILY_SPOINT_SEND_LIST msg;
    readList(msg, body, length, "clover send list");
    std::vector<_SendSPointTable> rows;
    std::set<int64_t> seen;
    _SendSPointTable row{};
    // insert reports whether the id was new, so entry ids 5, 7, 5 give two rows, 5 and 7, with the
    // first 5 kept. The vector keeps the order of arrival, which the set alone would lose.
    for (int i = 0; msg.GetAt(i, &row); ++i)
        if (seen.insert(row.uID).second) rows.push_back(row);
    // An empty result replaces the list too, so an unreadable answer leaves no sent clovers
    // listed.
    cFamilyManager::sharedClass()->replaceSendSocialPointList(rows);
}

// Writes new grades into the stored records, then into the rows on screen. The two row lists are
// looked up once before the loop; either is null while its popup is closed, and the grades are
// stored regardless.
void cFamilyHomeScene::OnFAM_MEMBER_GRADE_LIST(char* body, int length) {
    CSC_FAM_MEMBER_GRADE_LIST msg;
    readList(msg, body, length, "member grades");
    cFamilyManager* family = cFamilyManager::sharedClass();
    cMyFamilyPopup* popup = openMyFamilyPopup();
    CCZqLayer* view = popup ? popup->getMyFamilyUserUI() : nullptr;
    auto* list = view ? dynamic_cast<CCZqUILayer*>(view) : nullptr;
    CCZqScrollLayer* scroll = list ? list->getControlAsCCZqScrollLayer("<scroll>list") : nullptr;
    cFamilyMemberManageTabUI* tab = memberTab();
    CCZqScrollLayer* manageRows = tab ? tab->getMemberList() : nullptr;
    stSC_FAM_MEMBER_GRADE grade{};
    for (int i = 0; msg.GetAt(i, &grade); ++i) {
        const int64_t uid = grade.userUID;
        const uint8_t value = static_cast<uint8_t>(grade.MemberGrade);
        // A search result is a separate entry from the member, so it gets the grade as well, and
        // does so even for a user who is not in the member map.
        if (cFamilyMemberInfo* searched = family->getSearchMember(uid)) searched->getFamilyMemberInfo().MemberGrade = value;
        cFamilyMemberInfo* member = family->getMember(uid);
        if (!member) continue;
        member->getFamilyMemberInfo().MemberGrade = value;
        // The same member can have a row in both lists. A closed list or a missing row is passed
        // over without stopping the other.
        for (CCZqScrollLayer* rows : {manageRows, scroll}) {
            cFamilyMemberListBar* bar = rows ? cFamilyMemberListBar::GetMemberListBarAtScrollLayer(rows, uid) : nullptr;
            if (!bar) continue;
            bar->setGrade(member, false);
            bar->setMemberGradeIcon(member);
        }
    }
    // Done last, because the user's own grade may be among those that changed.
    updateManageButton();
}
