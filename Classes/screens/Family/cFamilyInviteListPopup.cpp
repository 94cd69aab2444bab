/*
 * Shows the family invites held by cFamilyManager and sends the player's answer to the server.
 * makeInviteList() creates a row for each invite that has not ended and sets a one-shot timer for
 * the earliest end; when it fires, the list is rebuilt, or the popup closes if no invite is left.
 * Each row runs its own countdown timer, separate from the list's. Both kinds of timer work from
 * the server time in cGlobal, not the device clock. A row reaches the list popup through its
 * instant popup tag to record which button was pressed.
 */
#include "cFamilyInviteListPopup.h"

#include <cstring>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqScrollLayer.h"
#include "FamilyUi.h"
#include "cFamilyEmblem.h"
#include "cFamilyManager.h"
#include "cFamilyMessageBox.h"
#include "shell/cPopupHost.h"
#include "model/Account/cGlobal.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/Log.h"

namespace {
using familyui::named;
constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;
constexpr int64_t kMinute = 60;
// At most this many bytes of a family name are read, so a name without a terminating zero inside
// them is cut there instead of being read past.
constexpr size_t kNameChars = 32;

std::string filled(const char* key, const char* placeholder, long long value) {
    std::string text = cStringTable::sharedClass()->getText(key).c_str();
    STRINGUTIL::replace(text, placeholder, value);
    return text;
}

// Null when the list is not open, or when the popup under that tag is of another type.
cFamilyInviteListPopup* openList() {
    return dynamic_cast<cFamilyInviteListPopup*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyInviteListPopup::kTag));
}
}  // namespace

// ---- one invite ----

cFamilyInviteInfoScene* cFamilyInviteInfoScene::node() {
    auto* row = new cFamilyInviteInfoScene();
    if (!row->init() || !row->initInfoScene()) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

bool cFamilyInviteInfoScene::initInfoScene() {
    if (!initWithMultiSceneOfFile(cFamilyMessageBox::kFile, "family_invite_list")) {
        engine::logError("family invite row: no scene family_invite_list in %s", cFamilyMessageBox::kFile);
        return false;
    }
    setCommandTarget(this, &cFamilyInviteInfoScene::OnCommand);
    return true;
}

// The end is tested before anything is filled in, and an invite ending exactly now already counts
// as over. The caller should drop a row that returns false, since it is still blank.
bool cFamilyInviteInfoScene::makeInfoScene(const stFamInviteInfo& invite) {
    const int64_t end = invite.EndDateTime;
    if (cGlobal::sharedClass()->getServerTime() >= end) return false;
    m_famId = invite.FamID;
    m_endTime = end;
    m_name.assign(invite.FamName, strnlen(invite.FamName, kNameChars));
    if (engine::Node* holder = getControl("<_layer>emblem")) {
        const stEMBLEM_INFO emblem = invite.FamEmblem;
        if (cFamilyEmblem* drawn = cFamilyEmblem::create(holder->getContentSize(), emblem)) holder->addChild(drawn);
    }
    if (CCZqFont* name = getControlAsCCZqFont("<_text>family_name")) name->setText(m_name.c_str());
    // The id itself is stored in the pointer value, so the user data must not be dereferenced or
    // freed. OnCommand below does not read it and takes the id from m_famId.
    for (const char* button : {"<btn>family_visit", "<btn>family_visit_no", "<btn>family_visit_yes"})
        if (engine::Node* b = getControl(button)) b->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(m_famId)));
    setTimeStr();
    return true;
}

// Only the largest whole unit is shown, rounded down. The wait is normally one such unit, but when
// just one is left it drops to the next smaller unit, because the text is about to change over.
// With 7500 seconds left the text says 2 hours and the wait is 3600; then 3900 seconds are left,
// the text says 1 hour and the wait becomes 60.
std::string cFamilyInviteInfoScene::timeText(int64_t remaining, float& nextUpdate) {
    nextUpdate = 0;
    // Empty text and a wait of 0 end the countdown, since setTimeStr sets no timer for 0.
    if (remaining <= 0) return std::string();
    const int64_t days = remaining / kDay;
    if (days >= 1) {
        nextUpdate = days == 1 ? static_cast<float>(kHour) : static_cast<float>(kDay);
        return filled("v64_1330", "##InviteDay##", days);
    }
    const int64_t hours = remaining % kDay / kHour;
    if (hours >= 1) {
        nextUpdate = hours == 1 ? static_cast<float>(kMinute) : static_cast<float>(kHour);
        return filled("v64_1331", "##InviteHour##", hours);
    }
    const int64_t minutes = remaining % kHour / kMinute;
    if (minutes >= 1) {
        nextUpdate = minutes == 1 ? 1.0f : static_cast<float>(kMinute);
        return filled("v64_1332", "##InviteMin##", minutes);
    }
    nextUpdate = 1.0f;
    return filled("v64_1333", "##InviteSec##", remaining % kMinute);
}

// Called directly once and then by its own timer. Dropping a pending timer first keeps a direct
// call from leaving two running. timeText writes the next wait into m_nextUpdate through its
// reference parameter.
void cFamilyInviteInfoScene::setTimeStr(float) {
    unschedule(&cFamilyInviteInfoScene::setTimeStr);
    const std::string text = timeText(m_endTime - cGlobal::sharedClass()->getServerTime(), m_nextUpdate);
    if (CCZqFont* time = getControlAsCCZqFont("<_text>time")) time->setText(text.c_str());
    if (m_nextUpdate > 0) scheduleOnce(&cFamilyInviteInfoScene::setTimeStr, m_nextUpdate);
}

// Does nothing when the list popup is not open.
void cFamilyInviteInfoScene::setListPopupState(int state) {
    if (cFamilyInviteListPopup* list = openList()) list->setListState(state);
}

void cFamilyInviteInfoScene::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    const bool visit = named(command, "<btn>family_visit");
    // Visit and accept send the same request; the state stored in the list popup is the only thing
    // here that tells them apart.
    if (visit || named(command, "<btn>family_visit_yes")) {
        cNet::sharedClass()->SendCS_FAM_INFO(m_famId, 3);
        setListPopupState(visit ? LIST_POPUP_STATE_VISIT : LIST_POPUP_STATE_ACCEPT);
        cPopupHost::get().BuildIndicator(true);
    } else if (named(command, "<btn>family_visit_no")) {
        // Refusing only sends the request: the row stays and the list state is left as it was.
        cNet::sharedClass()->SendCS_FAMILY_INVITE_REFUSAL(m_famId);
    }
}

// ---- the list ----

cFamilyInviteListPopup* cFamilyInviteListPopup::node() {
    auto* popup = new cFamilyInviteListPopup();
    if (!popup->init() || !popup->initInviteList()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cFamilyInviteListPopup::initInviteList() {
    if (!initWithMultiSceneOfFile(cFamilyMessageBox::kFile, "family_pop_invite", true, kPopupOpenActionType_Default)) {
        engine::logError("family invite list: no scene family_pop_invite in %s", cFamilyMessageBox::kFile);
        return false;
    }
    // The result is not used, so the popup also opens when no invite is running, just without
    // rows.
    makeInviteList();
    setCommandTarget(this, &cFamilyInviteListPopup::OnCommand);
    preventTouchOutside(true);
    return true;
}

bool cFamilyInviteListPopup::makeInviteList() {
    const std::map<int64_t, stFamInviteInfo>& invites = cFamilyManager::sharedClass()->getFamilyRecvInviteListRef();
    if (invites.empty()) return false;
    CCZqScrollLayer* list = getControlAsCCZqScrollLayer("<scroll>list");
    // Without the scroll control the answer is still true, so a refresh does not close the popup
    // for that reason.
    if (!list) return true;
    list->removeAllItems();
    list->setScrollType(0);
    int64_t earliest = 0;
    bool added = false;
    for (const auto& entry : invites) {
        cFamilyInviteInfoScene* row = cFamilyInviteInfoScene::node();
        // A row that is refused here was already autoreleased by node(), so it needs no delete.
        if (!row || !row->makeInfoScene(entry.second)) continue;
        list->addItemWithTag(row, static_cast<int>(entry.first));
        const int64_t end = entry.second.EndDateTime;
        // The flag marks whether earliest holds a real end yet; compared with its initial 0, no
        // later end would ever be smaller. Ends of 500 and then 300 leave 300.
        if (!added || end < earliest) earliest = end;
        added = true;
    }
    if (!added) return false;
    const int64_t now = cGlobal::sharedClass()->getServerTime();
    // The old timer goes first, so a rebuild moves the refresh instead of adding to it. With the
    // time at 1000 and the earliest end at 1600, it fires after 600 seconds.
    unschedule(&cFamilyInviteListPopup::refreshInviteList);
    if (earliest > now) scheduleOnce(&cFamilyInviteListPopup::refreshInviteList, static_cast<float>(earliest - now));
    return true;
}

// The invite whose end has come now fails the test in makeInfoScene and gets no row.
void cFamilyInviteListPopup::refreshInviteList(float) {
    unschedule(&cFamilyInviteListPopup::refreshInviteList);
    if (!makeInviteList()) closePopup(nullptr);
}

void cFamilyInviteListPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (named(command, "<btn>close")) closePopup(nullptr);
}
