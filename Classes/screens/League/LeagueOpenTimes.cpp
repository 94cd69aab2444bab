/*
 * Turns the game's current clock into countdowns, a list of opening windows and a periodically
 * refreshed balloon. The functions keep no state of their own: the blinking and the balloon live
 * as tagged actions and child nodes, and those tags are how a later call finds them again.
 * fillOpenTimes rebuilds its list from the manager's rows on each call, while showBalloon leaves
 * an existing balloon alone.
 */
#include "LeagueOpenTimes.h"

#include <cstdio>
#include <ctime>
#include <vector>

#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqScrollLock.h"
#include "ui/CCZqUILayer.h"
#include "LeagueUi.h"
#include "model/League/cLeagueManager.h"
#include "model/Account/cGlobal.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace leagueui {
namespace {
constexpr int kPulseTag = 77;
constexpr float kBalloonTick = 0.8f;
}

// A time equal to now already counts as tomorrow's, so a time of day never gives 0. At 23:30:00, a
// target of 01:00 lies 81000 s back, and adding 86400 gives 5400 s.
int64_t secondsUntil(int hour, int minute) {
    tm* clock = cGlobal::sharedClass()->getNowTime();
    const int64_t now = clock->tm_hour * 3600 + clock->tm_min * 60 + clock->tm_sec;
    int64_t target = static_cast<int64_t>(hour) * 3600 + static_cast<int64_t>(minute) * 60;
    if (target <= now) target += 86400;
    return target - now;
}

// 3725 gives "01:02:05". Hours are not wrapped into days: 90000 gives "25:00:00".
std::string clockText(int64_t left) {
    char text[32] = "00:00:00";
    if (left > 0)
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(left / 3600), static_cast<int>(left % 3600 / 60),
                      static_cast<int>(left % 60));
    return text;
}

void fillOpenTimes(CCZqScrollLayer* list, int leagueType, int leagueId, const char* file, const char* rowScene,
                   bool twoDigitNumber) {
    if (!list) return;
    CCZqScrollLock lock(list);
    // Emptied before the rows are fetched, so a league without rows shows an empty list instead of
    // the previous one.
    list->removeAllItems();
    const std::vector<CHAMPION_MAP_OPEN_TIME>* rows = cLeagueManager::sharedClass()->getLeagueOpenTimeList(leagueType, leagueId);
    if (!rows) return;
    cGlobal* g = cGlobal::sharedClass();
    tm* clock = g->getNowTime();
    // Times are compared as hour * 100 + minute, so 21:30 is 2130. This orders correctly but must
    // not be used for differences in minutes.
    const int now = clock->tm_hour * 100 + clock->tm_min;
    int passed = 0;
    bool runningSeen = false;
    for (const CHAMPION_MAP_OPEN_TIME& row : *rows) {
        CCZqUILayer* item = CCZqUILayer::simpleUI(file, rowScene);
        if (!item) continue;
        // The list stacks its rows by their size: a row is as large as its layout.
        item->setContentSize(item->getUIRect().size);
        const int open = row.openHour * 100 + row.openMinute;
        // A close hour below the open hour means the next day: 22:00 to 01:00 becomes 2200 to
        // 2500.
        const int close = row.closeHour * 100 + row.closeMinute + (row.closeHour < row.openHour ? 2400 : 0);
        int startHour = row.openHour;
        int endHour = row.closeHour;
        // Only the displayed hours are converted; the comparisons use the row's own hours.
        g->LocalHourChangeServerHour(startHour, endHour);
        char two[5][8];
        std::snprintf(two[0], sizeof two[0], "%02d", startHour);
        std::snprintf(two[1], sizeof two[1], "%02d", endHour);
        std::snprintf(two[2], sizeof two[2], "%02d", row.openMinute);
        std::snprintf(two[3], sizeof two[3], "%02d", row.closeMinute);
        std::snprintf(two[4], sizeof two[4], twoDigitNumber ? "%02d" : "%d", row.openTimeKey);
        const std::string shown = text("s6489", {{"##NUMBER##", two[4]},
                                                 {"##STARTTIMEHOUR##", two[0]},
                                                 {"##ENDTIMEHOUR##", two[1]},
                                                 {"##STARTTIMEMIN##", two[2]},
                                                 {"##ENDTIMEMIN##", two[3]}});
        // For 2200 to 2500, 23:00 runs because it is not before the opening; 00:30 runs because
        // 2430 is not past 2500; 02:00 does not, because 2600 is. The closing minute itself still
        // counts as running.
        const bool running = close >= 2400 ? !(now < open && now + 2400 > close) : (open <= now && now <= close);
        if (running) {
            runningSeen = true;
            setLabel(item, "<_text>ing1", shown);
            show(item, "<text>time1", false);
        } else {
            setLabel(item, "<text>time1", shown);
            show(item, "<scene>ing1", false);
            show(item, "<_text>ing1", false);
            // Counts windows closed before now, up to the first running one. It serves as an item
            // index below, which relies on the rows being in time order. A row whose layout failed
            // to load is neither added nor counted, so the index stays in step.
            if (!runningSeen && close < now) ++passed;
        }
        list->addItem(item);
    }
    // Covers an empty list as well as a day whose windows have all closed: no scrolling and no
    // blinking.
    if (passed >= list->getItemCount()) return;
    list->scrollToItemByIndex(passed, 0.0f, 0.0f);
    if (runningSeen) return;
    if (engine::Node* next = list->getItemByIndex(passed)) {
        next->stopActionByTag(kPulseTag);
        // One cycle takes 3.5 s: 2 s at rest, a half-second dim to 196, a half-second hold and a
        // half-second return to full opacity.
        engine::Action* pulse = engine::RepeatForever::create(engine::Sequence::create(
            engine::DelayTime::create(2.0f), engine::FadeTo::create(0.5f, 196), engine::DelayTime::create(0.5f),
            engine::FadeTo::create(0.5f, 255), nullptr));
        pulse->setTag(kPulseTag);
        next->runAction(pulse);
    }
}

// Showing again while the tagged child exists changes nothing, so the first callback stays in use
// and a new one is ignored. Whatever the callback captures must stay valid until the balloon is
// hidden.
void showBalloon(CCZqLayer* holder, const char* file, int tag, bool show,
                 const std::function<void(CCZqAnimationUILayerEx*)>& update) {
    if (!holder) return;
    if (!show) {
        if (engine::Node* balloon = holder->getChildByTag(tag)) balloon->stopAllActions();
        holder->removeChildByTag(tag);
        return;
    }
    if (holder->getChildByTag(tag)) return;
    CCZqAnimationUILayerEx* balloon = CCZqAnimationUILayerEx::simpleUI(file, "time");
    if (!balloon) return;
    balloon->aniSetPlayLoop(true);
    holder->addChild(balloon, 0, tag);
    // The action runs on the balloon it captures, so the raw pointer is used only while that node
    // runs its actions. The callback is captured by value because it outlives this call.
    balloon->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(kBalloonTick), engine::CallFunc::create([update, balloon] { update(balloon); }), nullptr)));
    // The sequence begins with its delay, so without this call the layout's initial content would
    // show for the first 0.8 s.
    update(balloon);
}
}  // namespace leagueui
