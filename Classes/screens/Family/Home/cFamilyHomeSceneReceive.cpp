// The family home's answers: the route table, and the family-wide answers (the observe list of
// the members, a search shown as ranking, a family's record by request kind).
#include <cstring>

#include "client/cNet.h"
#include "wire/MessageRoutes.h"
#include "FamilyHomeLists.h"
#include "screens/Family/cFamilyChangeNamePopup.h"
#include "screens/Family/cFamilyDetailPopups.h"
#include "screens/Family/cFamilyInfoManageTabUI.h"
#include "screens/Family/cFamilyManageTabPopup.h"
#include "screens/Family/cFamilyMemberGradeChangePopup.h"
#include "screens/Family/cFamilyMemberManageTabUI.h"
#include "screens/Family/cFamilyHomeScene.h"
#include "screens/Family/cFamilyInfoPopup.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Family/cFamilyMessageBox.h"
#include "screens/Family/cFamilyNoticePopup.h"
#include "screens/Family/cMyFamilyPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "shell/cPopupHost.h"
#include "model/Account/SocialRecords.h"
#include "model/Account/cGlobal.h"
#include "model/cPopUpManager.h"
#include "engine/Log.h"

namespace {
using Handler = void (cFamilyHomeScene::*)(char*, int);
// Byte sizes of the wire fields, from which the routes below build their lengths.
constexpr int kInt = 4;
constexpr int kLong = 8;
constexpr int kShort = 2;
constexpr int kFurniture = static_cast<int>(sizeof(stFurniture));

// Each row pairs a message id with a body length and a handler. The handlers below copy their
// leading fields without a length test of their own, so the length has to cover them: the observe
// list needs 1 + 2 = 3 bytes, the family record 4 + 4 + 554 = 562. The search list has 0 here
// because its message class does the reading and reports failure.
constexpr netroute::Route<Handler> kRoutes[] = {
    {netid::CSC_FRIEND_OBSERVE_LIST, 1 + kShort, &cFamilyHomeScene::OnFRIEND_OBSERVE_LIST},
    {netid::CSC_FAM_SEARCH_LIST, 0, &cFamilyHomeScene::OnFAM_SEARCH_LIST},
    {netid::SC_FAM_CHECK_NAME, kLong, &cFamilyHomeScene::OnFAM_CHECK_NAME},
    {netid::SC_FAM_INFO, 2 * kInt + static_cast<int>(sizeof(stFAMILY_INFO)), &cFamilyHomeScene::OnFAM_INFO},
    {netid::CSC_FAM_MEMBER_LIST, kLong + kShort, &cFamilyHomeScene::OnFAM_MEMBER_LIST},
    {netid::SC_FAM_LEAVE, kInt, &cFamilyHomeScene::OnFAM_LEAVE},
    {netid::SC_FAM_DESTROY, kInt, &cFamilyHomeScene::OnFAM_DESTROY},
    {netid::CSC_FAM_JOIN_ANS_LIST, 0, &cFamilyHomeScene::OnFAM_JOIN_ANS_LIST},
    {netid::SC_FAM_KICK, kInt, &cFamilyHomeScene::OnFAM_KICK},
    {netid::CSC_FAM_MEMBER_ADD_LIST, 0, &cFamilyHomeScene::OnFAM_MEMBER_ADD_LIST},
    {netid::CSC_FAM_MEMBER_REMOVE_LIST, 0, &cFamilyHomeScene::OnFAM_MEMBER_REMOVE_LIST},
    {netid::SC_FAM_MEMBER_COLOR, kInt, &cFamilyHomeScene::OnFAM_MEMBER_COLOR},
    {netid::CSC_FAM_HOME_ENTER_LIST, 0, &cFamilyHomeScene::OnFAM_HOME_ENTER_LIST},
    {netid::SC_FAM_HOME_MOVE, kInt, &cFamilyHomeScene::OnFAM_HOME_MOVE},
    {netid::CSC_FAM_HOME_EXIT_LIST, 0, &cFamilyHomeScene::OnFAM_HOME_EXIT_LIST},
    {netid::CSC_FAM_CHAT_LIST, 0, &cFamilyHomeScene::OnFAM_CHAT_LIST},
    {netid::CSC_FAMILY_SPOINT_SEND_LIST, 0, &cFamilyHomeScene::OnFAMILY_SPOINT_SEND_LIST},
    {netid::SC_FAMILY_RANK_INFO, 0, &cFamilyHomeScene::receiveRankInfo},
    {netid::CSC_FAMILY_RANK_LIST, 0, &cFamilyHomeScene::receiveRankList},
    {netid::SC_FAMILY_CHANGE_FURNITURE, kLong + kFurniture + kInt, &cFamilyHomeScene::OnFAMILY_CHANGE_FURNITURE},
    {netid::SC_FAMILY_FURNITURE_LIST, kInt + kShort, &cFamilyHomeScene::OnFAMILY_FURNITURE_LIST},
    {netid::SC_FAMILY_FURNITURE_GET_BUFF, kLong + kInt + kFurniture, &cFamilyHomeScene::OnFAMILY_FURNITURE_GET_BUFF},
    {netid::CSC_FAMILY_GET_BUFF_COUNT_LIST, 0, &cFamilyHomeScene::OnFAMILY_GET_BUFF_COUNT_LIST},
    {netid::SC_FAMILY_FURNITURE_EXTENSION, kLong + kFurniture, &cFamilyHomeScene::OnFAMILY_FURNITURE_EXTENSION},
    {netid::SC_UPDATE_FAMILY_RING, kLong + static_cast<int>(sizeof(stFAMILY_RING)), &cFamilyHomeScene::OnUPDATE_FAMILY_RING},
    {netid::CSC_FAM_MEMBER_GRADE_LIST, 0, &cFamilyHomeScene::OnFAM_MEMBER_GRADE_LIST},
    {netid::CSC_FAMILY_RANK_REWARD, 0, &cFamilyHomeScene::receiveRankReward},
};
// A new route must be inserted at the place of its id; appended out of order, it stops the build
// here.
static_assert(netroute::Sorted(kRoutes), "the home's routes are sorted by id");

// The observe list message carries a kind, and lists of any other kind are left alone by this
// scene.
constexpr uint8_t kFamilyObserveKind = 12;
constexpr int kObserveGameSize = static_cast<int>(sizeof(FRIEND_OBSERVE_GAME_INFO_RESULT));
constexpr int kTagInvitePopup = 783;
}  // namespace

void cFamilyHomeScene::OnReceive(int id, char* body, int length) {
    // A message that Admit gives no route for ends here without effect. Otherwise the handler is
    // called through its member pointer on this scene.
    if (const auto* route = netroute::Admit(kRoutes, "family home", id, body, length))
        (this->*route->handler)(body, length);
}

// Reads the int32 that opens the body. On failure the error box is already shown here, so a caller
// only has to return.
bool cFamilyHomeScene::resultOk(const char* body) {
    int32_t result = 0;
    std::memcpy(&result, body, 4);
    if (result == kSuccess) return true;
    cFamilyMessageBox::showError(result);
    return false;
}

bool cFamilyHomeScene::isCurrent() { return cSceneManager::sharedClass()->getCurSceneID() == SCENE_FAMILY_HOME; }

// Null when no popup is open under the tag or it is of another type, so callers must test the
// result.
cMyFamilyPopup* cFamilyHomeScene::openMyFamilyPopup() {
    return dynamic_cast<cMyFamilyPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cMyFamilyPopup::kTag));
}

// uint8 list kind (12 for the family), uint16 count, count x 48-byte watchable games.
void cFamilyHomeScene::OnFRIEND_OBSERVE_LIST(char* body, int length) {
    uint8_t kind = 0;
    uint16_t count = 0;
    std::memcpy(&kind, body, 1);
    // Copied bytewise because the count starts at offset 1, where reading it through a uint16
    // pointer would be misaligned.
    std::memcpy(&count, body + 1, 2);
    // Leaves before the page counter is touched, so another kind of list cannot use up a page the
    // family is waiting for.
    if (kind != kFamilyObserveKind) return;
    cGlobal* g = cGlobal::sharedClass();
    // Three games need 3 x 48 = 144 bytes after the 3-byte head. If the body is shorter, the whole
    // page is dropped, but it still counts as received below, so the refresh can finish.
    if (length - 3 < count * kObserveGameSize) {
        engine::logError("family observe list: %d games do not fit %d bytes", count, length);
        count = 0;
    }
    cFamilyManager* family = cFamilyManager::sharedClass();
    for (int i = 0; i < count; ++i) {
        FRIEND_OBSERVE_GAME_INFO_RESULT game{};
        std::memcpy(&game, body + 3 + i * kObserveGameSize, sizeof game);
        g->addObserveGameInfo(game);
        const int64_t uid = game.i64UserUID;
        const int64_t points = game.i64WeeklyPopularPoint;
        // The members are given the record held by cGlobal, since the local copy ends with this
        // pass of the loop.
        auto* stored = const_cast<FRIEND_OBSERVE_GAME_INFO_RESULT*>(g->getObserveGameInfo(uid));
        // The same user can be both in the search results and in the own family; whichever records
        // exist are updated.
        for (cFamilyMemberInfo* m : {family->getSearchMemberData(uid), family->getMemberData(uid)}) {
            if (!m) continue;
            m->setPopularPoint(points);
            m->setObserveInfo(stored);
        }
    }
    const int pages = g->getSendFamilyObserveListCount();
    g->setSendFamilyObserveListCount(pages > 0 ? pages - 1 : 0);  // never below 0
    // Tested on the count before the decrement: with 3 pages pending this one leaves 2 and
    // returns, and the last one goes on to redraw. An unexpected page at 0 redraws nothing.
    if (pages != 1) return;
    if (cMyFamilyPopup* popup = openMyFamilyPopup()) {
        popup->updateFamilyMemberList();
        // Time since the refresh became allowed again, negative while the interval still runs:
        // requested at 1000 with an interval of 30, the time 1010 gives -20.
        popup->setRefreshButton(g->getServerTime() - (g->getSendFamilyObserveListTime() + g->GetOptionGroupValue(2, 1)));
        popup->setRefreshRequested(false);
    }
}

// Each found family becomes a ranking row, filed by rank (by the family count when unranked).
void cFamilyHomeScene::OnFAM_SEARCH_LIST(char* body, int length) {
    // An answer arriving after the user has left the home is dropped whole.
    if (!isCurrent()) return;
    // Done before the body is read and the popup looked up, so neither an unreadable answer nor a
    // closed popup skips it.
    cPopupHost::get().BuildIndicator(false);
    CSC_FAM_SEARCH_LIST msg;
    if (!msg.Get(body, length)) engine::logError("family search as ranking: unreadable body of %d bytes", length);
    RankList rows;
    stFAMILY_INFO info{};
    for (int i = 0; msg.GetAt(i, &info); ++i) {
        stSC_FAMILY_RANK_INFO row{};
        row.info.FamID = info.FamID;
        row.info.FamilyRank = info.FamilyRank;
        row.info.FamilyRankScore = info.Family_RP;
        row.info.FamilyRankTotCount = info.FamilyRankTotCount;
        row.EmblemInfo = info.EmblemInfo;
        std::memcpy(row.FamName, info.FamName, sizeof row.FamName);
        // The copy takes the full width of the field, so the last byte is forced to 0 to end the
        // name; a name filling the whole field loses that byte.
        row.FamName[sizeof row.FamName - 1] = '\0';
        const int rank = info.FamilyRank;
        // An unranked family among 5000 is filed under 5000, which puts it at the end of the list
        // instead of ahead of rank 1.
        rows.emplace(rank > 0 ? rank : static_cast<int>(info.FamilyRankTotCount), row);
    }
    cMyFamilyPopup* popup = openMyFamilyPopup();
    if (!popup) return;
    if (!rows.empty()) {
        popup->updateFamilySearchRankList(rows);
        popup->setSearchSliding(true);
    } else {
        popup->ShowNoRankNotiText(false);
        popup->setSearchSliding(false);
    }
}

// int64 family id holding the name; -1 when the name is free.
void cFamilyHomeScene::OnFAM_CHECK_NAME(char* body, int) {
    auto* popup = dynamic_cast<cFamilyChangeNamePopup*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyChangeNamePopup::kTag));
    // The answer matters only to the open rename popup; once that is closed, no message box
    // appears either.
    if (!popup) return;
    int64_t holder = 0;
    std::memcpy(&holder, body, 8);
    // Only -1 means free. Any other value, 0 included, is treated as a family already holding the
    // name.
    const bool free = holder == -1;
    popup->setUniqueName(free);
    cFamilyMessageBox::showOk(free ? "v62_1219" : "v62_1220", "v62_1252", cFamilyManager::kTagGeneral);
}

// int32 result, int32 request kind, 554-byte family record.
void cFamilyHomeScene::OnFAM_INFO(char* body, int length) {
    (void)length;
    // A failed request has shown its error by now, and the record behind the result is not used.
    if (!resultOk(body)) return;
    int32_t kind = 0;
    std::memcpy(&kind, body + 4, 4);
    stFAMILY_INFO info{};
    // The record starts at offset 8, after the two int32 fields.
    std::memcpy(&info, body + 8, sizeof info);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    cFamilyManager* family = cFamilyManager::sharedClass();
    // The family card and the own family's records redraw the grade popup's permits; another
    // family's record leaves it alone.
    bool permits = false;
    // The request kind decides who gets the record: the open ranking popup, a new info card, or,
    // in the default case, the stored data and open popups of the own family.
    switch (kind) {
        case eFAM_INFO_REQUEST_TYPE_RANK:
            if (cMyFamilyPopup* popup = openMyFamilyPopup()) {
                // An invite popup still open is closed before the ranking popup shows the family's
                // record.
                if (auto* invite = dynamic_cast<cFamilyFriendInvitePopup*>(popups->getInstantPopupByTag(kTagInvitePopup)))
                    invite->closePopup(nullptr);
                popup->updateFamilyInfoBtn();
                popup->setDisplayFamilyInfo(info);
            }
            break;
        // Kind 3 is acted on by the family enter scene's own receiver while it is current.
        case eFAM_INFO_REQUEST_TYPE_INFO:
            break;
        // Another family's card: the info popup (in a match, the match's own child).
        case eFAM_INFO_REQUEST_TYPE_POPUP:
            cFamilyInfoPopup::show(&info);
            permits = true;
            break;
        default: {
            const int64_t famId = info.FamID;
            // A record of another family ends here, before the emblem notice is looked at, so a
            // pending notice waits for the own family's answer.
            if (!family->isMyFamily(famId)) break;
            permits = true;
            if (kind == eFAM_INFO_RESPONSE_TYPE_EMBLEM && family->getEmblemChangeNotice()) {
                // The flag works once: it is cleared along with showing the box, so later emblem
                // answers stay quiet until it is set again.
                family->setEmblemChangeNotice(false);
                cFamilyMessageBox::showOk("v62_1414", "v62_1415", cFamilyManager::kTagGeneral);
            }
            // Stored before the updates below, because several of them, such as
            // updateFamilyStatusUI and the grade popup's, are passed no record and have to find
            // the new data elsewhere.
            family->setFamilyInfo(info);
            // The scene keeps its own copy of the visited family's record, which is refreshed only
            // while the home is current and the visited family is the own one.
            if (isCurrent() && m_visitFamID == famId) m_visitFamilyInfo = info;
            // Either tab can be absent while the manage popup is open, so each is tested
            // separately.
            if (auto* manage = dynamic_cast<cFamilyManageTabPopup*>(popups->getInstantPopupByTag(cFamilyManageTabPopup::kTag))) {
                if (cFamilyInfoManageTabUI* infoTab = manage->getFamilyInfoManageTabUI()) infoTab->updateFamilyInfo(info);
                if (cFamilyMemberManageTabUI* memberTab = manage->getFamilyMemberManageTabUI()) {
                    memberTab->updateFamilyInfo(info);
                    memberTab->updateJoinWaitCount();
                    memberTab->updateFamilyMemberCount();
                }
            }
            // The status display is not redrawn while the scene manager reports a reconnect in
            // progress; the stored record is already updated by then.
            if (!cSceneManager::sharedClass()->IsStayReconnected()) updateFamilyStatusUI();
            if (auto* notice = dynamic_cast<cFamilyNoticePopup*>(popups->getChildByOrder(cFamilyNoticePopup::kOrder)))
                notice->updateFamName(info.FamName);
            break;
        }
    }
    // Runs after the switch, when an own family's new record is already in the manager.
    if (permits)
        if (auto* grades = dynamic_cast<cFamilyMemberGradeChangePopup*>(
                popups->getInstantPopupByTag(cFamilyMemberGradeChangePopup::kTag))) {
            grades->updatePermitArray();
            grades->updatePermitKindByGrade();
        }
    // Outside the switch, so the first successful answer of any kind shows a pending rename
    // notice, and clearing the flag keeps it to one box.
    if (family->getNameChangeNotice()) {
        family->setNameChangeNotice(false);
        cFamilyMessageBox::showOk("v64_1426", "v62_1186", cFamilyManager::kTagGeneral);
    }
}

