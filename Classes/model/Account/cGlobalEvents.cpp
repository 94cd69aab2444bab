// The client state's events and term events, the event notices with the banner and the
// nearest-ending notice, the time-line (sharing) events, the common attendance progress, the
// cube end alert and the reward texts of level-ups and streaks.

#include <algorithm>
#include <cstring>

#include "wire/NetText.h"
#include "shell/cSceneNavigator.h"
#include "cAccountHost.h"
#include "cGlobal.h"
#include "cInventory.h"
#include "cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/MissionTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/SafeFormat.h"
#include "ui/Text/StringUtil.h"
#include "model/cOption.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace {
constexpr int kCubeSlots = 3;
// The icon kinds are the first argument of GetIconInfo, while kIconDia and kIconGold are ids
// within the reward kind.
constexpr int kIconKindReward = 2;
constexpr int kIconKindLuckyItem = 1;
constexpr int kIconDia = 2;
constexpr int kIconGold = 5;

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

// Returns its own std::string copy, so callers may replace placeholders in it without touching the
// string table.
std::string text(const char* key) {
    return cStringTable::sharedClass()->getText(key).str();
}

// The name field has a fixed width, so its size is passed along to bound the read. An unknown item
// gives an empty string, which the reward texts below take as "leave this part out".
std::string itemName(const cGlobal* global, int itemId) {
    const _ITEM_INFO* row = global->GetItemInfo(itemId);
    if (!row) return std::string();
    return text(nettext::FieldString(row->itemNameIndex, sizeof row->itemNameIndex).c_str());
}

// "%s" for the first part of a list, ", %s" (or the separator given) after it.
void appendPart(std::string& out, const std::string& part, const char* separator) {
    // Skipping empty parts keeps an absent item from leaving a stray separator: "A", "" and "B"
    // give "A, B".
    if (part.empty()) return;
    if (!out.empty()) out += separator;
    out += part;
}

// Unlike appendPart this adds a line break even for an empty part, so callers check for empty
// first.
void appendLine(std::string& out, const std::string& part) {
    if (!out.empty()) out += "\n";
    out += part;
}
}  // namespace

// --- events ---

bool cGlobal::checkValidEvent(int kind) const {
    cEventInfo* event = m_pInventory ? m_pInventory->GetEventInfoByKind(kind) : nullptr;
    if (!event) return false;
    const _EVENT_INFO_CL* info = event->GetEventInfo();
    int64_t now = getServerTime();
    // Both ends of the period are inclusive: with a period of 100 to 200, the event still counts
    // at 200 and no longer at 201.
    return info->STATE != 0 && info->START_DATETIME <= now && now <= info->END_DATETIME;
}

bool cGlobal::checkEventEnableByAccomplish(int kind) const {
    cEventInfo* event = m_pInventory ? m_pInventory->GetEventInfoByKind(kind) : nullptr;
    if (!event) return false;
    cEventUserInfo* progress = m_pInventory->GetEventUserInfoByKind(kind);
    // A player with no progress record counts as having accomplished 0. Only the first accomplish
    // slot and the first condition option are compared, and the test is for inequality, so
    // progress past the target also leaves the event enabled.
    int32_t accomplished = progress ? progress->GetEventUserInfo()->ACCOMPLISH[0] : 0;
    return accomplished != event->GetEventInfo()->CONDITION_OPTION[0];
}

cEventUserInfo* cGlobal::GetEventUserInfoByKind(int kind) const {
    return m_pInventory ? m_pInventory->GetEventUserInfoByKind(kind) : nullptr;
}

// Not a pure query: the first call after the reset date also zeroes the join count. The result
// only says whether a term event of this kind exists, not whether a reset took place.
bool cGlobal::CheckTermEvent(int kind) {
    cTermEventInfo* term = m_pInventory ? m_pInventory->GetTermEventInfoByKind(kind) : nullptr;
    if (!term) return false;
    TERM_EVENT_INFO* info = term->GetTermEventInfo();
    if (!term->getIsResetted() && info->resetDate < getServerTime()) {
        // The flag makes the reset happen once; without it each later call would wipe the joins
        // counted since the reset date.
        term->setIsResetted(true);
        info->joinCount = 0;
    }
    return true;
}

// Takes the event's sequence number, not the kind that CheckTermEvent uses, and returns false when
// no such term event is held.
bool cGlobal::StopTermEvent(int64_t eventSeq) {
    if (!m_pInventory || !m_pInventory->GetTermEventInfo(eventSeq)) return false;
    m_pInventory->DelTermEventInfo(eventSeq);
    return true;
}

// --- notices and banners ---

int cGlobal::getEventNearEndKind() const {
    const std::vector<NOTICE_INFO>& notices = m_noticeLists[0];
    int64_t now = getServerTime();
    const NOTICE_INFO* nearest = nullptr;
    for (const NOTICE_INFO& n : notices) {
        // The start is exclusive and the end inclusive, so a notice starting exactly now is not
        // yet running here, whereas checkValidEvent would accept an event with that start.
        if (n.STATE != 1 || !(n.START_DATETIME < now && now <= n.END_DATETIME)) continue;
        // The strict comparison keeps the earlier list entry when two notices end at the same
        // time.
        if (!nearest || n.END_DATETIME < nearest->END_DATETIME) nearest = &n;
    }
    if (nearest) return nearest->KIND;
    // The fallback takes the enabled notice with the latest start and ignores the period, so it
    // may have ended already or not have begun. With no enabled notice the result is -1.
    const NOTICE_INFO* latest = nullptr;
    for (const NOTICE_INFO& n : notices) {
        if (n.STATE != 1) continue;
        if (!latest || n.START_DATETIME > latest->START_DATETIME) latest = &n;
    }
    return latest ? latest->KIND : -1;
}

bool cGlobal::EventNotice(int kind) {
    setNoticeKind(kind);
    return true;
}

// --- time-line events ---

const OWNED_TIMELINE_EVENT* cGlobal::GetTimeLineEvent(int kind) const {
    if (kind <= 0) return nullptr;
    // The result points into m_timeLineEvents, so it must not be kept across a change to that
    // container.
    for (const OWNED_TIMELINE_EVENT& e : m_timeLineEvents)
        if (e.timelineKind == kind) return &e;
    return nullptr;
}

// Narrows GetTimeLineEvent to an event that can still be joined: shown, reward paid and below the
// daily limit. With a limit of 3, a join count of 2 passes and 3 gives null.
const OWNED_TIMELINE_EVENT* cGlobal::ChecktTimeLineEvent(int kind) const {
    if (kind < 1) return nullptr;
    const OWNED_TIMELINE_EVENT* e = GetTimeLineEvent(kind);
    if (!e || !e->showEventDialog || !e->rewardPaid) return nullptr;
    return e->joinCount < e->rewardLimitPerDay ? e : nullptr;
}

// Adds up the values of the buffs that still have uses left. The filter must stay the same as in
// getTimeLineBuffRemainCount, or the two sums would describe different events. For example, value
// 10 with 3 uses and value 20 with 0 uses give 10 here and 3 there.
int cGlobal::getTimeLineBuffMagnification() const {
    int sum = 0;
    for (const OWNED_TIMELINE_EVENT& e : m_timeLineEvents)
        if (e.showEventDialog && e.rewardPaid && e.buffCount > 0) sum += e.buffValue;
    return sum;
}

int cGlobal::getTimeLineBuffRemainCount() const {
    int sum = 0;
    for (const OWNED_TIMELINE_EVENT& e : m_timeLineEvents)
        if (e.showEventDialog && e.rewardPaid && e.buffCount > 0) sum += e.buffCount;
    return sum;
}

// Returns a printf-style format, so the caller's arguments must match the chosen variant. With a
// template id there are eight: region, feed number, template id, object, title, main text, sub
// text and thumbnail url. Without it the third is dropped and seven remain.
const char* cGlobal::GetWendTimeLineString(bool withTemplateId) {
    if (withTemplateId)
        return "{\t\"content\"\t:\t{\t\"region\"\t:\t\"%s\"\t,\t\"feedNo\"\t:\t%d\t,\t\"template\"\t:\t{\t"
               "\"templateId\"\t:\t%d\t,\t\"dynamicObjs\"\t:\t{\t\"object\"\t:\t\"%s\"\t}\t,"
               "\t\"titleText\"\t:\t"
               "\"%s\"\t,\t\"mainText\"\t:\t\"%s\"\t,\t\"subText\"\t:\t\"%s\"\t}\t,\t\"thumbnail\"\t:\t{\t"
               "\"url\"\t:\t\"%s\"\t}\t}\t}";
    return "{\t\"content\"\t:\t{\t\"region\"\t:\t\"%s\"\t,\t\"feedNo\"\t:\t%d\t,\t\"template\"\t:\t{\t"
           "\"dynamicObjs\"\t:\t{\t\"object\"\t:\t\"%s\"\t}\t,\t\"titleText\"\t:\t\"%s\"\t,\t\"mainText\"\t:"
           "\t"
           "\"%s\"\t,\t\"subText\"\t:\t\"%s\"\t}\t,\t\"thumbnail\"\t:\t{\t\"url\"\t:\t\"%s\"\t}\t}\t}";
}

// --- common attendance ---

void cGlobal::addCommonAttendProgress(const COMMON_ATTEND_MYINFO& info) {
    RondelItemManager* items = getRondelItemManager();
    if (!items) return;
    const auto& groups = items->GetCommonAttendGroup();
    auto group = groups.find(info.index);
    // Both the group and the day row must be in the item tables; progress that refers to unknown
    // data is dropped.
    if (group == groups.end() || !items->GetCommonAttendDay(info.index, info.rewardIdx)) return;
    enAttendType type = group->second.contentsType;
    // Entries are keyed by the group's contents type rather than its index, and the first one
    // stays: a second message of the same type changes nothing, so the shown flag survives too.
    if (m_commonAttend.count(type)) return;
    stCOMMON_ATTEND_PROGRESS entry;
    entry.bIsFirstShow = false;
    entry.iMaxAttendCount = group->second.day;
    std::memcpy(&entry.CommonAttendMyInfo, &info, sizeof info);
    m_commonAttend.emplace(type, entry);
}

stCOMMON_ATTEND_PROGRESS* cGlobal::getCommonAttendProgress(enAttendType type) {
    auto it = m_commonAttend.find(type);
    return it == m_commonAttend.end() ? nullptr : &it->second;
}

std::map<enAttendType, stCOMMON_ATTEND_PROGRESS>* cGlobal::getCommonAttendProgressList() {
    // An empty list is reported as null, so a caller has to test the pointer before iterating.
    return m_commonAttend.empty() ? nullptr : &m_commonAttend;
}

void cGlobal::SetFirstShowCommonAttendancePopup(enAttendType type) {
    // Goes through the lookup rather than operator[], so marking an unknown type does not create a
    // blank entry.
    if (stCOMMON_ATTEND_PROGRESS* entry = getCommonAttendProgress(type)) entry->bIsFirstShow = true;
}

bool cGlobal::GetIsFirstShowCommonAttendancePopup(enAttendType type) const {
    auto it = m_commonAttend.find(type);
    return it != m_commonAttend.end() && it->second.bIsFirstShow;
}

// --- cube end alert ---

void cGlobal::AlertCubeEndStateTimer(float) {
    // Dropping the pending callback first lets this be called directly at any time, for instance
    // after the cubes change, without leaving two timers running.
    UnscheduleCubeEndStateTimer();
    cOption* option = getOption();
    double lastViewed = option ? option->getLastCubeViewedTime() : 0.0;
    int64_t now = getServerTime();
    // Zero stands for "no unfinished cube", which works because only times left above zero are
    // stored here.
    int64_t nearest = 0;
    for (int slot = 0; slot < kCubeSlots && m_pInventory; ++slot) {
        cCubeItem* cube = m_pInventory->GetCubeItemInSlot(slot);
        if (!cube) continue;
        int64_t end = cube->GetCubeItem()->completeTime;
        int64_t left = end - now;
        if (left > 0) {
            // A finished cube raises the alert only if it ended after the player last viewed the
            // cubes. With the last view at 500, an end at 480 stays quiet and one at 520 alerts.
            if (nearest == 0 || left < nearest) nearest = left;
        } else if (static_cast<double>(end) > lastViewed) {
            // Saving only when the flag changes avoids writing the options again for every
            // finished cube.
            if (option && !option->getShowCubeState()) {
                option->setShowCubeState(true);
                option->SaveData();
            }
            if (cSceneNavigator::get().getCurSceneID() == SCENE_LOBBY) cAccountHost::get().UpdateNewUI();
        }
    }
    // Arms the callback for the cube that finishes next; that run looks at all slots again and
    // arms the following one. When no cube is unfinished, nothing is scheduled.
    if (nearest > 0)
        scheduler()->schedule(engine::Callback<float>(this, &cGlobal::AlertCubeEndStateTimer), 0.0f, 0,
                              static_cast<float>(nearest), false);
}

void cGlobal::UnscheduleCubeEndStateTimer() {
    scheduler()->unschedule(engine::Callback<float>(this, &cGlobal::AlertCubeEndStateTimer));
}

// --- reward texts ---

std::string cGlobal::GetSkillNameFromSkillStoreList(int index) const {
    SkillManager* skills = getSkillManager();
    const _SKILL_STORE_INFO* entry = skills ? skills->GetSkillStoreInfo(index) : nullptr;
    if (!entry || !gDataFileMan) return std::string();
    int32_t skill = entry->skillUID;
    if (const _IconInfo* icon = gDataFileMan->GetIconInfo(kIconKindLuckyItem, skill))
        return text(nettext::FieldString(icon->nameKey, sizeof icon->nameKey).c_str());
    if (const _LuckyItemDictionary* row = gDataFileMan->GetLuckyItemDictionary(skill)) {
        std::string key = nettext::FieldString(row->nameKey, sizeof row->nameKey);
        return text(key.c_str());
    }
    return std::string();
}

std::string cGlobal::GetLevelUpItemText(int level) const {
    stLevelTableInfo row{};
    // The reward for reaching a level sits in the row of the level before it: level 10 reads row
    // 9.
    if (!m_pRgnInfo || !m_pRgnInfo->GetLevelTableInfo(level - 1, row)) return std::string();
    int32_t icon = row.iRewardIcon;
    int32_t amount = row.iRewardCount;
    int32_t firstItem = 0;
    int32_t secondItem = 0;
    int32_t storeIndex = 0;
    // The reward bytes hold three 32-bit values in a row: two item ids at offsets 0 and 4 and a
    // skill store index at offset 8. Copying them out avoids reading integers through a byte
    // pointer.
    std::memcpy(&firstItem, row.cReward, 4);
    std::memcpy(&secondItem, row.cReward + 4, 4);
    std::memcpy(&storeIndex, row.cReward + 8, 4);
    std::string out;
    if (amount > 0 && gDataFileMan) {
        if (const _IconInfo* info = gDataFileMan->GetIconInfo(kIconKindReward, icon)) {
            out = text(nettext::FieldString(info->nameKey, sizeof info->nameKey).c_str());
            // A text may use either placeholder. Neither contains the other, so the order of the
            // two replacements does not matter.
            STRINGUTIL::replace(out, "##AMOUNT##", amount);
            STRINGUTIL::replace(out, "##COMMA_AMOUNT##", cUtil::NumToMoney(amount, -1, "_").c_str());
        }
    }
    appendPart(out, itemName(this, firstItem), ", ");
    appendPart(out, itemName(this, secondItem), ", ");
    appendPart(out, GetSkillNameFromSkillStoreList(storeIndex), ", ");
    return out;
}

std::string cGlobal::GetConWinModeStockRewardText(const _CONWIN_MODE_STOCK_REWARD& reward) const {
    std::string out;
    int32_t dia = reward.rewardDia;
    int32_t gold = reward.rewardGold;
    // The reserved bytes carry three ids: the first is a skill store index and the other two are
    // item ids, hence the separate handling below.
    int32_t ids[3] = {0, 0, 0};
    std::memcpy(ids, reward.reserved12, sizeof ids);
    if (dia > 0 && gDataFileMan)
        if (const _IconInfo* info = gDataFileMan->GetIconInfo(kIconKindReward, kIconDia)) {
            out = text(nettext::FieldString(info->nameKey, sizeof info->nameKey).c_str());
            STRINGUTIL::replace(out, "##COMMA_AMOUNT##", dia);
        }
    if (gold > 0 && gDataFileMan)
        if (const _IconInfo* info = gDataFileMan->GetIconInfo(kIconKindReward, kIconGold)) {
            std::string part = text(nettext::FieldString(info->nameKey, sizeof info->nameKey).c_str());
            STRINGUTIL::replace(part, "##COMMA_AMOUNT##", gold);
            appendLine(out, part);
        }
    std::string store = GetSkillNameFromSkillStoreList(ids[0]);
    if (!store.empty()) appendLine(out, store);
    for (int i = 1; i < 3; ++i) {
        std::string name = itemName(this, ids[i]);
        if (!name.empty()) appendLine(out, name);
    }
    return out;
}

// --- free charges ---

namespace {
constexpr int kMaxFreeCharges = 5;
constexpr int64_t kMillisecondsPerSecond = 1000;
}  // namespace

int cGlobal::GetFreeChargeCount() const {
    // Counts whole intervals since the last free charge, capped at kMaxFreeCharges. With 1800000
    // ms the interval is 1800 s, so 4000 s elapsed gives 2 charges.
    if (!m_pRgnInfo || !m_pMyPlayer) return 0;
    // The board tables hold the interval in milliseconds, the server time is in seconds.
    const int64_t interval = m_pRgnInfo->GetFreeChargeInfo().iFreeChargeInterval / kMillisecondsPerSecond;
    // Also guards the division below, since an interval under 1000 ms becomes 0 seconds.
    if (interval <= 0) return 0;
    const int64_t last = m_pMyPlayer->GetUserInfo()->FreeChargedDay;
    const int64_t elapsed = getServerTime() - last;
    if (elapsed <= 0) return 0;
    return static_cast<int>(std::min<int64_t>(kMaxFreeCharges, elapsed / interval));
}

int64_t cGlobal::GetFreeChargeLeftTime() const {
    if (!m_pRgnInfo || !m_pMyPlayer) return 0;
    const int64_t interval = m_pRgnInfo->GetFreeChargeInfo().iFreeChargeInterval / kMillisecondsPerSecond;
    if (interval <= 0) return 0;
    const int count = GetFreeChargeCount();
    // At the cap no further charge builds up, so there is nothing to wait for.
    if (count >= kMaxFreeCharges) return 0;
    const int64_t last = m_pMyPlayer->GetUserInfo()->FreeChargedDay;
    const int64_t elapsed = std::max<int64_t>(0, getServerTime() - last);
    // Subtracts the part of the current interval already spent: with 1800 s and 4000 s elapsed,
    // 1800 - (4000 - 3600) leaves 1400. A last charge in the future is clamped to 0 elapsed and
    // gives the full interval.
    return interval - (elapsed - count * interval);
}

const stChampionLeagueEventValue* cGlobal::getChampionLeagueEventValue(int index) const {
    auto it = m_championEventValues.find(index);
    return it == m_championEventValues.end() ? nullptr : &it->second;
}

void cGlobal::setChampionLeagueEventValue(int index, const stChampionLeagueEventValue& value) {
    // Only indexes 0 to 5 are stored; others are ignored, and a repeated index overwrites the
    // earlier value.
    if (index < 0 || index >= 6) return;
    m_championEventValues[index] = value;
}
