/*
 * Runs the member tab of the family management popup, with the join requests in one list and the
 * members in the other. Initialisation copies the family record, loads the scene and fills both
 * lists from the family manager; afterwards the update methods change single rows, ticks or
 * counts. The ticks live in the rows, and the tab counts them again whenever it decides whether
 * the answer buttons are enabled. Accepting or rejecting asks for confirmation and then sends the
 * ticked uids in one request. Sending leaves the rows alone: updateJoinOrRejectMember removes a
 * request once its answer is passed in.
 */
#include "ui/Text/UiText.h"
#include "cFamilyMemberManageTabUI.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "client/cNet.h"
#include "wire/PacketRecords.h"
#include "ui/CCZqScrollLayer.h"
#include "FamilyUi.h"
#include "cFamilyDetailPopups.h"
#include "cFamilyInfoPopup.h"
#include "cFamilyManager.h"
#include "cFamilyMemberListBar.h"
#include "cFamilyMessageBox.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/OptionGroupCodes.h"
#include "model/GlobalTags.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "engine/Log.h"

namespace {
using familyui::enable;
using familyui::named;
using familyui::setLabel;
using familyui::show;
using uitext::text;

constexpr const char* kTitle = "v62_1381";

// Gives 0 when there is no player record; the lists then treat no real uid as the player's own.
int64_t myUid() {
    const cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    return me ? static_cast<int64_t>(me->GetUserInfo()->userUID) : 0;
}

}  // namespace

cFamilyMemberManageTabUI* cFamilyMemberManageTabUI::node() {
    auto* tab = new cFamilyMemberManageTabUI();
    if (!tab->init()) {
        delete tab;
        return nullptr;
    }
    tab->autorelease();
    return tab;
}

bool cFamilyMemberManageTabUI::initFamilyMemberManageTabUI(const stFAMILY_INFO& family) {
    // A copy, from which the member count, the limit and the family id are later read.
    // updateFamilyInfo has to replace it when the record changes.
    m_family = family;
    if (!initWithMultiSceneOfFile(cFamilyMessageBox::kFile, "member_manage", false, kPopupOpenActionType_None)) {
        engine::logError("family member tab: no scene member_manage in %s", cFamilyMessageBox::kFile);
        return false;
    }
    setCommandTarget(this, &cFamilyMemberManageTabUI::OnCommand);
    adjustUINodeToPivot(true);
    // The tab lies inside the management popup, so the back key must not close the tab alone;
    // onBackKey removes the whole popup instead.
    setIsKeypad_closePopupEnabled(false);
    setCommandClickBackKey(this, &cFamilyMemberManageTabUI::onBackKey);
    show(this, "<btn>btn_sorting01", false);
    show(this, "<btn>btn_sorting02", false);
    // The lists are filled before the counts, because the count updates also set the "none" texts
    // from the number of rows. The answer buttons start disabled, as new rows are unticked.
    updateJoinWaitUserList();
    updateFamilyMemberList();
    updateJoinUserAndMemberCount();
    updateJoinRejectAndAcceptBtn(false);
    return true;
}

void cFamilyMemberManageTabUI::onBackKey() {
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cFamilyManageTabPopup);
}

// Both lists are looked up by name on each call and can be null when the scene lacks them, which
// the callers allow for.
CCZqScrollLayer* cFamilyMemberManageTabUI::getJoinWaitList() const { return getControlAsCCZqScrollLayer("<scroll>list01"); }
CCZqScrollLayer* cFamilyMemberManageTabUI::getMemberList() const { return getControlAsCCZqScrollLayer("<scroll>list02"); }

// ---- counts ----

void cFamilyMemberManageTabUI::updateJoinWaitCount() {
    std::string text = uitext::text("v62_1327");
    // The count is the manager's number of requests, not the number of rows, and the maximum comes
    // from the option table.
    STRINGUTIL::replace(text, "##JoinMemberCount##", cFamilyManager::sharedClass()->getJoinWaitUserCount());
    STRINGUTIL::replace(text, "##JoinMemberMax##",
                        static_cast<long long>(cGlobal::sharedClass()->GetOptionGroupValue(1, OPT_FAMILY_ReadyMemberMaxCount)));
    setLabel(this, "<text>num01", text);
    updateEmptyTexts();
}

void cFamilyMemberManageTabUI::updateFamilyMemberCount() {
    std::string text = uitext::text("v62_1300");
    // Both numbers come from the m_family copy and not from the rows, so a new count shows only
    // after updateFamilyInfo has stored the new record.
    STRINGUTIL::replace(text, "##NowMember##", static_cast<int>(m_family.MemberCount));
    STRINGUTIL::replace(text, "##MaxMember##", static_cast<int>(m_family.MaxMemberCount));
    setLabel(this, "<text>num02", text);
    updateEmptyTexts();
}

void cFamilyMemberManageTabUI::updateJoinUserAndMemberCount() {
    updateJoinWaitCount();
    updateFamilyMemberCount();
}

// Goes by the rows really in the lists, so it has to run after each insert or removal. A missing
// list counts as empty.
void cFamilyMemberManageTabUI::updateEmptyTexts() {
    CCZqScrollLayer* waits = getJoinWaitList();
    CCZqScrollLayer* members = getMemberList();
    show(this, "<text>none_wait_user", !waits || waits->getItemCount() == 0);
    show(this, "<text>none_family_member", !members || members->getItemCount() == 0);
}

// Refreshes the texts only; the rows of both lists stay as they are.
void cFamilyMemberManageTabUI::updateFamilyInfo(const stFAMILY_INFO& family) {
    m_family = family;
    updateJoinUserAndMemberCount();
}

// ---- lists ----

// Every applicant gets a row, oldest request first; two requests of one second are ordered by
// uid rather than folded into one row.
void cFamilyMemberManageTabUI::updateJoinWaitUserList() {
    CCZqScrollLayer* list = getJoinWaitList();
    if (!list) return;
    std::vector<std::pair<int64_t, int64_t>> order;  // (JoinDT, uid)
    for (const auto& entry : cFamilyManager::sharedClass()->getJoinWaitUserList()) {
        const int64_t joined = entry.second.getFamilyMemberInfo().JoinDT;
        order.emplace_back(joined, entry.first);
    }
    // Pairs compare by time and then by uid: (100, 7), (100, 3) and (90, 9) come out as uids 9, 3,
    // 7.
    std::sort(order.begin(), order.end());
    const int64_t me = myUid();
    // The lock spans the removal and the batch insert, so the list is not updated for each row;
    // visibility is worked out once after the unlock.
    list->lockUpdateItem();
    list->removeAllItems();
    std::vector<engine::Node*> rows;  // the rows join the list in one batch
    for (const auto& key : order) {
        if (key.second == me) continue;
        cFamilyMemberListBar* row = cFamilyMemberListBar::node();
        // Request rows are built at once, not reserved, and a row whose scene fails to load is
        // left out.
        if (row && row->initFamilyMemberListBar(FAMILY_MEMBER_LIST_JOIN_WAIT, key.second, false)) rows.push_back(row);
    }
    list->addItems(rows);
    list->unlockUpdateItem();
    list->updateItemVisible();
    // The new rows are all unticked, so the select-all button returns to its unticked form.
    show(this, "<btn>all_check_on", false);
    show(this, "<btn>all_check_off", true);
    updateEmptyTexts();
}

void cFamilyMemberManageTabUI::updateFamilyMemberList() {
    CCZqScrollLayer* list = getMemberList();
    cFamilyManager* family = cFamilyManager::sharedClass();
    // While the manager has no members the current rows are left untouched.
    if (!list || family->getMemberList()->empty()) return;
    // The pointers refer to entries of the manager's list and are used only within this call; they
    // must not be kept, since that list can change.
    std::vector<const cFamilyMemberInfo*> members;
    for (const auto& entry : *family->getMemberList()) members.push_back(&entry.second);
    // By grade, and within a grade by the time the membership was granted.
    std::stable_sort(members.begin(), members.end(), lessByMemberJoinResultTime);
    // Being stable, this second sort keeps the time order among members of equal grade. Swapping
    // the two sorts would make the time the main order.
    std::stable_sort(members.begin(), members.end(), lessByMemberGrade);
    const int64_t me = myUid();
    // Set before the rows are added, since reserved rows are built only through
    // scrollOnChangeVisible; without the delegate they would stay blank.
    list->setDelegate(this);
    list->lockUpdateItem();
    list->removeAllItems();
    // The first row is built to learn the rows' size; the others keep their place and build
    // their scene as they scroll into view. The rows join the list in one batch.
    std::vector<engine::Node*> rows;
    engine::Size size;
    for (const cFamilyMemberInfo* m : members) {
        const int64_t uid = m->getFamilyMemberInfo().userUID;
        cFamilyMemberListBar* row = cFamilyMemberListBar::node();
        if (!row) continue;
        // Tests for an empty batch instead of the first member: if the first row fails, the next
        // one is fully built in its place, so a size is known before any row is reserved.
        const bool made = rows.empty() ? row->initFamilyMemberListBar(FAMILY_MEMBER_LIST_MANAGE, uid, uid == me)
                                       : row->reserveFamilyMemberListBar(FAMILY_MEMBER_LIST_MANAGE, uid, uid == me, size);
        if (!made) continue;
        if (rows.empty()) size = row->getContentSize();
        rows.push_back(row);
    }
    list->addItems(rows);
    list->unlockUpdateItem();
    list->updateItemVisible();
    updateEmptyTexts();
}

// Builds a reserved row when it becomes visible. Rows already built return from fill() at once,
// and a row that scrolls out of view keeps its scene.
void cFamilyMemberManageTabUI::scrollOnChangeVisible(engine::Node* item, bool visible) {
    if (auto* row = visible ? dynamic_cast<cFamilyMemberListBar*>(item) : nullptr) row->fill();
}

// Adds a member row only for an accepted request whose member is already in the manager, so the
// manager has to be updated first. The search for an existing row keeps a repeated answer from
// adding a second one.
void cFamilyMemberManageTabUI::updateJoinOrRejectMember(const stSC_FAM_JOIN_ANS& answer) {
    const int64_t uid = answer.userUID;
    const int32_t result = answer.result;
    CCZqScrollLayer* members = getMemberList();
    if (result == FM_STATUS_MEMBER && members && cFamilyManager::sharedClass()->getMember(uid) &&
        !cFamilyMemberListBar::GetMemberListBarAtScrollLayer(members, uid)) {
        cFamilyMemberListBar* row = cFamilyMemberListBar::node();
        if (row && row->initFamilyMemberListBar(FAMILY_MEMBER_LIST_MANAGE, uid, uid == myUid())) {
            // The new member goes to the top whatever his grade, where he can be seen at once; the
            // next updateFamilyMemberList sorts him into place.
            members->insertItem(0, row);
            members->scrollToItem(row, 0, 0.075f);
        }
    }
    // Done for every result, since an answered request no longer belongs in this list.
    if (CCZqScrollLayer* waits = getJoinWaitList())
        if (cFamilyMemberListBar* row = cFamilyMemberListBar::GetMemberListBarAtScrollLayer(waits, uid)) waits->removeItem(row);
    updateEmptyTexts();
}

void cFamilyMemberManageTabUI::updateKickMember(int64_t uid) {
    if (CCZqScrollLayer* members = getMemberList())
        if (cFamilyMemberListBar* row = cFamilyMemberListBar::GetMemberListBarAtScrollLayer(members, uid)) members->removeItem(row);
    // Also called when no row was found; it refreshes the "none" texts along with the count.
    updateFamilyMemberCount();
}

// ---- selection ----

cFamilyMemberListBar* cFamilyMemberManageTabUI::joinWaitRow(int i) const {
    // Null for a missing list or an item of another class, so callers test each row.
    CCZqScrollLayer* list = getJoinWaitList();
    return list ? dynamic_cast<cFamilyMemberListBar*>(list->getItemByIndex(i)) : nullptr;
}

int cFamilyMemberManageTabUI::getSelectedWaitUserCount() const {
    CCZqScrollLayer* list = getJoinWaitList();
    int count = 0;
    for (int i = 0; list && i < list->getItemCount(); ++i)
        if (cFamilyMemberListBar* row = joinWaitRow(i)) count += row->isSelected() ? 1 : 0;
    return count;
}

// Needs both the permit and at least one tick, so ticks alone do not enable the answer buttons.
bool cFamilyMemberManageTabUI::isEnableJoinProcess() const {
    return cFamilyManager::sharedClass()->checkPermit(FM_PERMIT_JOIN_ANSWER) && getSelectedWaitUserCount() > 0;
}

void cFamilyMemberManageTabUI::updateJoinRejectAndAcceptBtn(bool enabled) {
    enable(this, "<btn>join_accept", enabled);
    enable(this, "<btn>join_reject", enabled);
}

void cFamilyMemberManageTabUI::updateWaitUserSelectOfList(int64_t uid, bool selected) {
    if (cFamilyMemberListBar* row = cFamilyMemberListBar::GetMemberListBarAtScrollLayer(getJoinWaitList(), uid))
        row->updateWaitUserSelect(selected);
    // A single change always shows select-all as unticked, even if every row is now ticked: after
    // ticking the last of three requests by hand, "<btn>all_check_off" is still shown.
    show(this, "<btn>all_check_on", false);
    show(this, "<btn>all_check_off", true);
    updateJoinRejectAndAcceptBtn(isEnableJoinProcess());
}

void cFamilyMemberManageTabUI::updateAllWaitUserBtn(bool selected) {
    CCZqScrollLayer* list = getJoinWaitList();
    for (int i = 0; list && i < list->getItemCount(); ++i)
        if (cFamilyMemberListBar* row = joinWaitRow(i)) row->updateWaitUserSelect(selected);
    show(this, "<btn>all_check_on", selected);
    show(this, "<btn>all_check_off", !selected);
    // Comes after the loop, because isEnableJoinProcess counts the ticks the loop has just set.
    updateJoinRejectAndAcceptBtn(isEnableJoinProcess());
}

void cFamilyMemberManageTabUI::showFriendDetail(_FRIEND_DETAIL_INFO* detail) { familydetail::showMemberDetail(detail); }

// ---- buttons ----

void cFamilyMemberManageTabUI::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (named(command, "<btn>closeBtn") || named(command, "<btn>close")) {
        cPopUpManager::sharedClass()->instantPopupCloseByTag(tagPOPMGR_instant_cFamilyManageTabPopup, true);
        return;
    }
    // The four request buttons are gathered so that one permit check covers them all; any other
    // command ends here.
    const bool joinButton = named(command, "<btn>all_check_off") || named(command, "<btn>all_check_on") ||
                            named(command, "<btn>join_reject") || named(command, "<btn>join_accept");
    if (!joinButton) return;
    if (!cFamilyManager::sharedClass()->checkPermit(FM_PERMIT_JOIN_ANSWER)) {
        cFamilyMessageBox::showNotice("v64_1315");
        return;
    }
    if (named(command, "<btn>all_check_off")) {
        // The name gives the present state: pressing the unticked button ticks every row, and
        // pressing the ticked one clears them.
        updateAllWaitUserBtn(true);
    } else if (named(command, "<btn>all_check_on")) {
        updateAllWaitUserBtn(false);
    } else if (named(command, "<btn>join_reject")) {
        cFamilyMessageBox::showYesNo("v62_1412", kTitle, kTagRejectConfirm, this, &cFamilyMemberManageTabUI::OnCommandJoinReject);
    } else {
        const long long members = m_family.MemberCount;
        const long long limit = m_family.MaxMemberCount;
        // Reaching the limit exactly is allowed. With 28 members and a limit of 30, two ticked
        // requests pass (30 < 30 is false), while three give 30 < 31 and only show a message.
        if (limit < members + getSelectedWaitUserCount())
            cFamilyMessageBox::showOk("v64_1382", kTitle, cFamilyManager::kTagGeneral);
        else
            cFamilyMessageBox::showYesNo("v62_1413", kTitle, kTagAcceptConfirm, this, &cFamilyMemberManageTabUI::OnCommandJoinAccept);
    }
}

void cFamilyMemberManageTabUI::OnCommandJoinReject(engine::Node*, void* command) {
    // The question closes on any button, but only "<btn>ok" goes on to send.
    cPopUpManager::sharedClass()->instantPopupCloseByTag(kTagRejectConfirm, true);
    if (named(command, "<btn>ok")) processJoinANS(false);
}

void cFamilyMemberManageTabUI::OnCommandJoinAccept(engine::Node*, void* command) {
    cPopUpManager::sharedClass()->instantPopupCloseByTag(kTagAcceptConfirm, true);
    if (named(command, "<btn>ok")) processJoinANS(true);
}

// Reads the ticks when the question is confirmed, not when the button was pressed, so a request
// whose row has been removed in between is not sent.
void cFamilyMemberManageTabUI::processJoinANS(bool accept) {
    std::vector<stCS_FAM_JOIN_ANS> entries;
    CCZqScrollLayer* list = getJoinWaitList();
    for (int i = 0; list && i < list->getItemCount(); ++i) {
        cFamilyMemberListBar* row = joinWaitRow(i);
        // A ticked row is also skipped when its request is no longer in the manager.
        if (!row || !row->isSelected() || !row->getMember()) continue;
        stCS_FAM_JOIN_ANS entry{};
        entry.userUID = row->getUID();
        entry.Answer = static_cast<uint8_t>(accept ? FM_STATUS_MEMBER : FM_STATUS_REJECT);
        entries.push_back(entry);
    }
    const int64_t famId = m_family.FamID;
    // Without a valid family id or any remaining entry nothing is sent, and no message is shown.
    if (famId <= 0 || entries.empty()) return;
    cNet::sharedClass()->SendCS_FAM_JOIN_ANS_LIST(famId, entries);
}
