// The lobby's common attendance events: when they are open, when their popup comes up by itself,
// when they close and when the device reminds the player to attend. The time rules themselves are
// in CommonAttendTimes.
#include <cstring>
#include <string>
#include <vector>

#include "screens/Attendance/CommonAttendTimes.h"
#include "screens/Attendance/cDiaAttendanceBase.h"
#include "screens/Attendance/cDiaAttendanceEvent.h"
#include "cIndicatorPopup.h"
#include "cLobbyScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/SocialRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/RondelItemManager.h"
#include "model/GlobalTags.h"
#include "model/PopupOrders.h"
#include "model/cPopUpManager.h"
#include "model/cTutorialManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "ui/Text/UiText.h"

namespace {
constexpr int kAttendDia = attend_type_dia;

cGlobal* global() { return cGlobal::sharedClass(); }
using uitext::text;
int zoneHours() { return global()->getServerTimeZone(); }
// Null when the account holds no progress for the kind; the functions below check for that and
// answer false or 0 or do nothing.
stCOMMON_ATTEND_PROGRESS* progressOf(int type) { return global()->getCommonAttendProgress(type); }

// Gives null when the item manager is not there yet or the index is unknown, which the callers
// treat like an event that is not running.
const COMMON_ATTEND* attendGroup(int index) {
    RondelItemManager* items = global()->getRondelItemManager();
    if (!items) return nullptr;
    const auto& groups = items->GetCommonAttendGroup();
    auto it = groups.find(index);
    return it == groups.end() ? nullptr : &it->second;
}

// Looks the popup up by its order, and gives null when nothing is queued there or when what is
// there has another class.
cDiaAttendanceBase* openDiaPopup() {
    return dynamic_cast<cDiaAttendanceBase*>(cPopUpManager::sharedClass()->getChildByOrder(popup_order_dia_attendance_event));
}
}  // namespace

// While days are left the answer is true whatever countReward says. Once every day is attended,
// countReward decides whether an open reward step still counts: with 7 of 7 days and a rewardCount
// of 1, the result is true with countReward and false without it.
bool cLobbyScene::GetIsPossibleNextCommonAttendace(int type, bool countReward) {
    const stCOMMON_ATTEND_PROGRESS* p = progressOf(type);
    if (!p) return false;
    if (p->iMaxAttendCount != p->CommonAttendMyInfo.attendCount) return p->iMaxAttendCount > p->CommonAttendMyInfo.attendCount;
    return countReward && p->CommonAttendMyInfo.rewardCount < 2;
}

bool cLobbyScene::GetIsPossibleCommonAttendaceToday(int type, int64_t now) {
    const stCOMMON_ATTEND_PROGRESS* p = progressOf(type);
    if (!p) return false;
    // The one-per-day rule holds only for the diamond kind. An updateTime of 0 or less leaves no
    // earlier day to compare with, so today counts as open.
    if (type != kAttendDia || p->CommonAttendMyInfo.updateTime <= 0) return true;
    return attendtimes::differentZoneDays(p->CommonAttendMyInfo.updateTime, now, zoneHours());
}

int64_t cLobbyScene::GetCommonAttendCloseTimeByUser(int type) {
    const stCOMMON_ATTEND_PROGRESS* p = progressOf(type);
    return p ? p->CommonAttendMyInfo.expireTime : 0;
}

int64_t cLobbyScene::GetCommonAttendCloseTimeByEvent(int type) {
    const stCOMMON_ATTEND_PROGRESS* p = progressOf(type);
    cInventory* inventory = global()->getInventory();
    if (!p || !inventory) return 0;
    cEventInfo* event = inventory->GetEventInfo(p->CommonAttendMyInfo.EVENT_SEQ);
    return event ? event->getEventInfo().END_DATETIME : 0;
}

// Gives 0 until the last day is attended, so 0 means "no early close" and not a time. After that
// it is the coming midnight, computed anew from the server time on each call.
int64_t cLobbyScene::GetCommonAttendCloseTimeByLastAttend(int type) {
    const stCOMMON_ATTEND_PROGRESS* p = progressOf(type);
    if (!p || p->CommonAttendMyInfo.attendCount < p->iMaxAttendCount) return 0;
    return global()->getServerTime() + cUtil::GetRemainingTimeUntilMidnight();
}

// Joins only the player's own expiry and the event's end. The early close of a completed event is
// left out here and comes in through GetCommonAttendEffectiveClose.
int64_t cLobbyScene::GetCommonAttendCloseTime(int type) {
    return attendtimes::closeTime(GetCommonAttendCloseTimeByUser(type), GetCommonAttendCloseTimeByEvent(type));
}

// closeTime must already carry the zone shift; both callers in this file add it first.
int64_t cLobbyScene::GetCommonAttendCloseRemainingTime(int64_t closeTime) {
    return attendtimes::closeRemaining(closeTime, global()->getServerTime(), zoneHours());
}

bool cLobbyScene::GetIsActiveCommonAttendaceEvent(int type) {
    const stCOMMON_ATTEND_PROGRESS* p = progressOf(type);
    if (!p) return false;
    const COMMON_ATTEND* group = attendGroup(p->CommonAttendMyInfo.index);
    if (!group || group->onoff == 0) return false;
    // Reads the stored close time, so UpdateCommonAttendProgressCloseTime has to run first. The
    // early close of a completed event plays no part here.
    return GetCommonAttendCloseRemainingTime(getCommonAttendCloseTimeOf(type) + attendtimes::zoneShift(zoneHours())) > 0;
}

bool cLobbyScene::IsDiaAttendaceServiceReady() {
    if (!GetIsActiveCommonAttendaceEvent(kAttendDia) || !GetIsPossibleNextCommonAttendace(kAttendDia, true)) return false;
    // Reached with a day or a reward step left. With days left the service is ready at once; with
    // only the reward step left, it is ready just on the day of the last attendance, when today is
    // already used up.
    return GetIsPossibleNextCommonAttendace(kAttendDia, false) ||
           !GetIsPossibleCommonAttendaceToday(kAttendDia, global()->getServerTime());
}

bool cLobbyScene::GetIsPossibleShowCommonAttendace(bool needTutorials) {
    if (needTutorials && !cTutorialManager::sharedClass()->isAllClearMytutorialGroup()) return false;
    return !cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cMatchIndicatorPopup);
}

int cLobbyScene::GetSelectDiaAttendaceDay() {
    const stCOMMON_ATTEND_PROGRESS* p = progressOf(kAttendDia);
    if (!p) return 0;
    // With 3 of 7 days attended and no reward count, the day to mark is 4. A rewardCount above 0
    // keeps it at 3, and a full card stays at 7 instead of going to 8.
    if (p->CommonAttendMyInfo.attendCount == p->iMaxAttendCount || p->CommonAttendMyInfo.rewardCount != 0) return p->CommonAttendMyInfo.attendCount;
    return p->CommonAttendMyInfo.attendCount + 1;
}

cDiaAttendanceBase* cLobbyScene::ShowDiaAttendaceEventPopup(bool first) {
    if (cDiaAttendanceBase* open = openDiaPopup()) return open;
    cDiaAttendanceBase* popup = cDiaAttendanceBase::node();
    if (!popup) return nullptr;
    // The panel is filled before it is queued, while StartUI is handed to the popup manager as a
    // callback.
    popup->InitUI(first);
    CCZqPopup::setDefaultPopupOpenActionType(kPopupOpenActionType_FadeIn);
    cPopUpManager::sharedClass()->insertOrderPopup(popup, popup_order_dia_attendance_event, SCENE_LOBBY, false, true,
                                                   [popup] { popup->StartUI(); });
    return popup;
}

void cLobbyScene::ShowCommonAttendaceEventPopup(int type, bool first) {
    if (type != kAttendDia) return;
    if (first) {
        // Set before the checks below, so a player who has already attended today still gets the
        // next reminder although no popup opens.
        SetDiaAttendaceEventPushAlarm();
        if (!GetIsPossibleCommonAttendaceToday(kAttendDia, global()->getServerTime()) ||
            !GetIsPossibleNextCommonAttendace(kAttendDia, false))
            return;
    }
    if (GetIsActiveCommonAttendaceEvent(kAttendDia)) ShowDiaAttendaceEventPopup(first);
}

void cLobbyScene::ShowFirstCommonAttendaceEventPopup() {
    if (!GetIsPossibleShowCommonAttendace(true)) return;
    auto* list = global()->getCommonAttendProgressList();
    if (!list) return;
    // The kinds are collected first, so that no iterator into the account's list is held while the
    // calls below work on that account.
    std::vector<int> types;
    for (const auto& kv : *list)
        if (!kv.second.bIsFirstShow) types.push_back(kv.first);
    for (int type : types) {
        ShowCommonAttendaceEventPopup(type, true);
        // Called even when the popup stayed closed, for example because today is already attended.
        // If the check at the top fails, no kind gets here and a later call can try again.
        global()->SetFirstShowCommonAttendancePopup(type);
    }
}

void cLobbyScene::InitCommonAttendaceEvent() {
    // The close times come first, because the popup and the reminder both test them through
    // GetIsActiveCommonAttendaceEvent.
    UpdateCommonAttendProgressCloseTime();
    ShowFirstCommonAttendaceEventPopup();
}

void cLobbyScene::UpdateCommonAttendProgressCloseTime() {
    if (auto* list = global()->getCommonAttendProgressList())
        for (auto& kv : *list) kv.second.iCloseTime = GetCommonAttendCloseTime(kv.first);
    // The lobby also handles server messages while another scene is showing; the close timer is
    // restarted only when the lobby is the current scene.
    if (cSceneManager::sharedClass()->getCurSceneID() == SCENE_LOBBY) SetCloseCommonAttendEventSchedule();
}

int64_t cLobbyScene::getCommonAttendCloseTimeOf(int type) const {
    const stCOMMON_ATTEND_PROGRESS* p = progressOf(type);
    return p ? p->iCloseTime : 0;
}

int64_t cLobbyScene::GetCommonAttendEffectiveClose(int type) {
    const stCOMMON_ATTEND_PROGRESS* p = progressOf(type);
    if (!p) return 0;
    const int64_t byLast = GetCommonAttendCloseTimeByLastAttend(type);
    const int64_t close = getCommonAttendCloseTimeOf(type);
    // If the stored close is 10000 and midnight comes at 9000, a completed event closes at 9000.
    // An uncompleted one has byLast 0 and keeps 10000.
    return byLast > 0 && byLast < close ? byLast : close;
}

void cLobbyScene::SetCloseCommonAttendEventSchedule() {
    auto* list = global()->getCommonAttendProgressList();
    if (!list || !list->count(kAttendDia)) return;
    const int64_t close = GetCommonAttendEffectiveClose(kAttendDia);
    const int64_t remaining = GetCommonAttendCloseRemainingTime(close + attendtimes::zoneShift(zoneHours()));
    // Drops the earlier timer, since the close time may have moved since it was set.
    unschedule(&cLobbyScene::UpdateCloseDiaAttendaceEventSchedule);
    // A close time already passed is handled at once, without waiting for a timer.
    if (remaining <= 0) {
        UpdateCloseDiaAttendaceEventSchedule(0.0f);
        return;
    }
    scheduleOnce(&cLobbyScene::UpdateCloseDiaAttendaceEventSchedule, static_cast<float>(remaining));
}

// Runs from the timer or directly from SetCloseCommonAttendEventSchedule. The notice appears only
// if the popup was open, but the menu and the reminders are updated either way.
void cLobbyScene::UpdateCloseDiaAttendaceEventSchedule(float) {
    unschedule(&cLobbyScene::UpdateCloseDiaAttendaceEventSchedule);
    if (openDiaPopup()) {
        cPopUpManager::sharedClass()->removeByOrder(popup_order_dia_attendance_event);
        cUtil::ShowGuideNotice(text("v68_1548").c_str(), true, true);
    }
    UpdateDiaAttendaceEventMenu(true, false);
    DeleteAllDiaAttendaceEventPushAlarm();
}

// The record must hold at least kCommonAttendCheckSize (68) bytes, as that many are copied. The
// raw copy is kept before the lookups, so getCommonAttendCheckResult has it even when the group or
// the progress is not found.
void cLobbyScene::SetCommonAttendCheckResult(const char* record) {
    if (!record) return;
    std::memcpy(m_commonAttendCheck, record, sizeof m_commonAttendCheck);
    m_hasCommonAttendCheck = true;
    int32_t index = 0;
    int32_t rewardValue = 0;
    COMMON_ATTEND_MYINFO my{};
    // The fields are copied out by byte offset, because the record is a plain char buffer with no
    // promise of alignment.
    std::memcpy(&index, record + 4, sizeof index);
    std::memcpy(&my, record + 12, sizeof my);
    std::memcpy(&rewardValue, record + 60, sizeof rewardValue);
    const COMMON_ATTEND* group = attendGroup(index);
    if (!group) return;
    const int type = group->contentsType;
    stCOMMON_ATTEND_PROGRESS* p = progressOf(type);
    if (!p) return;
    // Has to come before the close times are recomputed, as these read expireTime and EVENT_SEQ
    // from this progress.
    p->CommonAttendMyInfo = my;
    if (type != kAttendDia) {
        UpdateCommonAttendProgressCloseTime();
        return;
    }
    auto* popup = dynamic_cast<cDiaAttendanceEvent*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_dia_attendance_event));
    if (!popup) return;
    popup->UpdateUI(false);
    // Without a reward in the answer, redrawing the popup is enough.
    if (my.rewardCount < 1) return;
    popup->SetAttendanceRewardScene(rewardValue, my.rewardCount);
    SetDiaAttendaceEventPushAlarm();
    UpdateCommonAttendProgressCloseTime();
}

void cLobbyScene::ShowCommonAttendaceDisableMessage(int type) {
    if (type == kAttendDia) cUtil::ShowGuideNotice(text("v68_1500").c_str(), true, true);
}

void cLobbyScene::DeleteAllDiaAttendaceEventPushAlarm() {
    const stCOMMON_ATTEND_PROGRESS* p = progressOf(kAttendDia);
    const int count = attendtimes::reminderCount(p ? p->iMaxAttendCount : 0);
    // The ids run from kReminderBaseId upwards: a count of 7 cancels the base to the base plus 6.
    // SetDiaAttendaceEventPushAlarm numbers its reminder from the same base, so keep the two in
    // step.
    for (int day = 1; day <= count; ++day) cUtil::CancelNotification(attendtimes::kReminderBaseId - 1 + day);
}

void cLobbyScene::SetDiaAttendaceEventPushAlarm() {
    // Old reminders go first, so each early return below leaves none pending.
    DeleteAllDiaAttendaceEventPushAlarm();
    if (!GetIsActiveCommonAttendaceEvent(kAttendDia) || !GetIsPossibleNextCommonAttendace(kAttendDia, false)) return;
    if (!global()->GetMyPlayerInfoInLobby()) return;
    const stCOMMON_ATTEND_PROGRESS* p = progressOf(kAttendDia);
    const int64_t now = global()->getServerTime();
    const int64_t delay =
        attendtimes::reminderDelay(now, zoneHours(), GetIsPossibleCommonAttendaceToday(kAttendDia, now));
    const int64_t shift = attendtimes::zoneShift(zoneHours());
    // No reminder is set for a time after the close: with a close at 5000, now at 4000 and a delay
    // of 2000, 5000 is below 6000 and nothing is sent. The shift stands on both sides and does not
    // change the result.
    if (getCommonAttendCloseTimeOf(kAttendDia) + shift < now + shift + delay) return;
    // attendCount is below the maximum here, as checked above, so after 3 attended days the id is
    // the base plus 3, which the cancel loop reaches at day 4.
    cUtil::SendClientPush(attendtimes::kReminderBaseId + p->CommonAttendMyInfo.attendCount, delay, nullptr, nullptr, false);
}
