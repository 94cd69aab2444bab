// The event tabs' lists: the account's events that a row of the daily-mission table lists,
// whether each is finished, and how many run now.
#include <algorithm>

#include "cCollectionEventInfoList.h"
#include "cCollectionScene.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"

namespace {

// Number of goal entries compared, index by index, between CONDITION_OPTION and ACCOMPLISH.
constexpr int kGoals = 8;
// The CONDITION_KIND for which one reached goal is enough; with other kinds all set goals must be
// reached.
constexpr int kAnyGoal = 1;

// The events of the account that a row of the category lists, each once.
std::vector<_EVENT_INFO_CL> matchingEvents(int category) {
    std::vector<_EVENT_INFO_CL> out;
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    cDataFileManager* data = cDataFileManager::sharedClass();
    if (!inventory || !data) return out;
    // Rows of the category are gathered once, so each event is then compared with these alone.
    std::vector<EventMissionRow> rows;
    for (const _EventDailyMission& raw : data->getEventDailyMissionList()) {
        EventMissionRow row = EventMissionRow::from(raw);
        if (row.category == category) rows.push_back(row);
    }
    for (const auto& e : inventory->getEventInfo()) {
        if (!e.second) continue;
        const _EVENT_INFO_CL event = e.second->getEventInfo();
        // any_of stops at the first matching row, so an event matched by two rows is still added
        // once.
        if (std::any_of(rows.begin(), rows.end(), [&](const EventMissionRow& r) { return r.matches(event); })) out.push_back(event);
    }
    return out;
}

}  // namespace

// Category 0 compares the first counter with the first option. Other categories count goals: with
// options 10 and 20 and progress 10 and 5, one of two is reached, which finishes the event for
// kind 1 and not for the others.
bool cCollectionScene::IsEventFinished(const _EVENT_INFO_CL& event, int category) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    cEventUserInfo* user = inventory ? inventory->GetEventUserInfo(event.EVENT_SEQ) : nullptr;
    const _EVENT_USER_INFO_CL* progress = user ? user->GetEventUserInfo() : nullptr;
    if (category == 0) {
        const int current = progress ? int{progress->ACCOMPLISH[0]} : 0;
        return current >= event.CONDITION_OPTION[0];
    }
    int goals = 0, reached = 0;
    for (int i = 0; i < kGoals; ++i) {
        const int goal = event.CONDITION_OPTION[i];
        // Entries of zero or less are unset and count neither as goals nor as reached.
        if (goal <= 0) continue;
        ++goals;
        if (progress && progress->ACCOMPLISH[i] >= goal) ++reached;
    }
    // Without this an event with no goals would pass the last test as 0 == 0.
    if (goals == 0) return false;
    return event.CONDITION_KIND == kAnyGoal ? reached > 0 : reached == goals;
}

std::vector<cCollectionScene::ListedEvent> cCollectionScene::GetEventList(int category) {
    std::vector<ListedEvent> listed;
    for (const _EVENT_INFO_CL& event : matchingEvents(category)) listed.push_back({event, IsEventFinished(event, category)});
    // Unfinished events come first, then the lower EVENT_SEQ: 5 finished with 9 and 7 open gives
    // 7, 9, 5.
    std::stable_sort(listed.begin(), listed.end(), [](const ListedEvent& a, const ListedEvent& b) {
        if (a.finished != b.finished) return !a.finished;
        return a.info.EVENT_SEQ < b.info.EVENT_SEQ;
    });
    return listed;
}

// Server time decides, so the device clock has no say in which tabs count as active.
int cCollectionScene::getEventDailyMissionCount(int category) {
    const int64_t now = cGlobal::sharedClass()->getServerTime();
    int count = 0;
    for (const _EVENT_INFO_CL& event : matchingEvents(category)) {
        const int64_t start = event.START_DATETIME;
        const int64_t end = event.END_DATETIME;
        // The end is excluded: for 100 to 200, time 199 counts and 200 does not.
        if (start <= now && now < end) ++count;
    }
    return count;
}
