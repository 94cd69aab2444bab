// The diamond attendance as the lobby opens it and the server answers its check-ins: the day list
// and the selected day, the capsule and pickaxe buttons with their requests, the reward toasts,
// the end of the day's mining and of the whole event, the intro, the mine gauge by the hour and
// the friends who pop up to mine.
#include <cstring>
#include <string>
#include <vector>

#include "LobbyNoticeFixture.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "screens/Attendance/cDiaAttendanceBase.h"
#include "screens/Attendance/cDiaAttendanceEvent.h"
#include "screens/Attendance/cDiaAttendanceFriendSlot.h"
#include "model/Account/SocialRecords.h"
#include "model/Data/CardTableRecords.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/EventTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/GlobalTags.h"
#include "model/MathUtil.h"
#include "model/PopupOrders.h"
#include "engine/MenuItem.h"
#include "support/ScopedRestore.h"

namespace {

using lobbynotice::LobbyNoticeTest;
using lobbypanel::layer;
using lobbypanel::multi;
using lobbypanel::put;
using lobbypanel::scene;
using lobbypanel::text;

// The table rows in loadEvent, the layouts in diaFile and the expectations all use these three, so
// the event's length, its gold day and its reward change together.
constexpr int kDays = 7;
constexpr int kGoldDay = 3;
constexpr int kGem = 5001;

// The rect is written as left, top, right, bottom with y growing upwards: box(name, 200, 500, 50,
// 50) gives [200, 550, 250, 500].
std::string box(const std::string& name, int x, int y, int w, int h) {
    return R"({"name": ")" + name + R"(", "kind": "script", "script": {"text": "l", "rect": [)" + std::to_string(x) +
           ", " + std::to_string(y + h) + ", " + std::to_string(x + w) + ", " + std::to_string(y) + "]}}";
}
// A number control that draws its figures from the "digits" scene, which is why diaFile also hands
// digitScene() to the file builder.
std::string imgnum(const std::string& name) {
    return R"({"name": ")" + name + R"(", "kind": "script", "text": "digits, main, x, 0, 0, l, c", "script": {"rect": [0, 20, 200, 0]}})";
}

// Spots are written with two digits, so spot 3 is "<layer>photo_03". photoSpot builds its lookups
// with the same function, which keeps layout and test in step.
std::string attendanceName(int spot) {
    char name[32];
    std::snprintf(name, sizeof name, "<layer>photo_%02d", spot);
    return name;
}

// "spr/pop_daily_bonus.zqspr" with the diamond attendance's layouts and the day number scenes.
std::string diaFile() {
    std::vector<std::string> event = {lobbypanel::scroll("<scroll>list"), scene("<btn>capsule"), scene("<btn>pick"),
                                      scene("<btn>pick_gold"), scene("<scene>arrow02"), scene("<btn>close"),
                                      box("<layer>gauge_20", 0, 0, 40, 20), text("<text>phrase_close", 40),
                                      box("<layer>tooltip_complete", 300, 300, 10, 10), box("<layer>tooltip", 310, 310, 10, 10),
                                      box("<layer>dia_effect", 200, 200, 40, 40)};
    // Each spot gets its own x, 100 to 500, because photoSpot tells the spots apart by position
    // alone.
    for (int i = 1; i <= 5; ++i) event.push_back(box(attendanceName(i), 100 * i, 500, 50, 50));
    // Serves both "list" and "list_gold": a gold day has the same controls as a plain one and
    // differs in the number scene it draws.
    const std::vector<std::string> day = {layer("<_layer>item"),   text("<_text>item", 40), text("<_text>item_d", 70),
                                          scene("<scene>text"),    scene("<scene>text_d"),  scene("<scene>attend"),
                                          scene("<scene>attend_d"), layer("<layer>list_gold_fx", 100),
                                          scene("<scene>bg_select"), scene("<scene>select_box"), scene("<scene>get_reward")};
    const std::vector<std::string> face = {layer("<_layer>item"), text("<_text>item_reward"), scene("<_scene>text"),
                                           scene("<scene>attend_reward"), scene("<scene>text_bg_reward"),
                                           scene("<scene>attend_reward_empty"), scene("<scene>arrow01")};
    std::vector<std::string> numbers;
    // Four scene names for each day; day 3 gives "03", "03_d", "03_gold" and "03_gold_d". The
    // opening test reads "03_gold" back from the gold day's slot.
    for (int d = 1; d <= kDays; ++d)
        for (const char* format : {"%02d", "%02d_d", "%02d_gold", "%02d_gold_d"}) {
            char name[16];
            std::snprintf(name, sizeof name, format, d);
            numbers.push_back(name);
        }
    return lobbypanel::file(
        {multi("bg_black", {scene("<scene>bg_black")}), multi("intro", {}), multi("attend_bg", {}), multi("bg_fx", {}),
         multi("attend_event", event), multi("list", day), multi("list_gold", day), multi("list_gold_fx", {}),
         multi("reward", face), multi("reward_gold", face), multi("gauge_get_eft", {imgnum("<_imgNum>num")}),
         multi("7days_fx", {}), multi("reward_open_fx", {}), multi("normal_pickaxe", {}), multi("gold_pickaxe", {}),
         multi("tooltip_tomorrow_access", {text("<text>body")}), multi("tooltip_complete", {}),
         multi("friend", {box("<layer>friend", 0, 0, 40, 40), scene("<scene>frame_circle"), text("<_text>text", 50),
                          text("<_text>text_dia", 80)}),
         multi("friend_end", {}), multi("ui_mask", {scene("<scene>m")})},
        numbers, lobbypanel::digitScene());
}

class LobbyDiaAttendanceTest : public LobbyNoticeTest {
protected:
    // The layouts, the strings and the event tables are all in place before enterLobby, so the
    // lobby starts with the event already known.
    void SetUp() override {
        LobbyNoticeTest::SetUp();
        extra.write("spr/pop_daily_bonus.zqspr", diaFile());
        extra.write("spr/gauge.zqspr", lobbypanel::file({multi("gauge_attendant_dia", {scene("<scene>bar"), box("<bound>", 0, 0, 40, 20)})}));
        ZqFileUtils::ClearSearchPath();
        // Short texts the tests can compare whole. The item name goes in for %s: gem_key is "a
        // gem", so the first reward's toast reads "You got a gem" and the second's "You mined a
        // gem"; a friend's name fills "%s mines".
        cStringTable* t = cStringTable::sharedClass();
        for (const auto& kv : std::vector<std::pair<const char*, const char*>>{
                 {"v68_1256", "You got %s"}, {"v68_1257", "You mined %s"}, {"v68_1252", "%s mines"},
                 {"gem_key", "a gem"}, {"v68_1547", "a new day"}})
            t->setText(kv.first, kv.second);
        loadEvent();
        enterLobby();
    }
    void TearDown() override {
        // Some tests install their own random source; clearing it here keeps fixed draws from
        // reaching the next test.
        SetRandomValueSource(nullptr);
        LobbyNoticeTest::TearDown();
    }

    // Group 1 of kDays days with day kGoldDay a gold day, each day a gem.
    void loadEvent() {
        // The tables are tied together by numbers: the group's index 1 is the one setProgress and
        // answer use, each day row carries rewardIdx 1 as the progress does, and each day's first
        // reward names kGem, which the item row resolves to the text key gem_key.
        COMMON_ATTEND group{};
        group.index = 1;
        group.day = kDays;
        group.onoff = 1;
        group.contentsType = 1;
        std::vector<COMMON_ATTEND_DAY> days(kDays);
        for (int d = 1; d <= kDays; ++d) {
            // Days count from 1 and the vector from 0, so day 3 is row 2, the only row with
            // specialScene set.
            COMMON_ATTEND_DAY& row = days[static_cast<size_t>(d - 1)];
            std::memset(&row, 0, sizeof row);
            row.rewardIdx = 1;
            row.day = d;
            row.reward[0].stockid = kGem;
            row.specialScene = d == kGoldDay ? 1 : 0;
        }
        // The data files are the raw bytes of the structs laid end to end with no header, so their
        // size is the row count times the struct size.
        extra.write("Data/Attend.dat", std::string(reinterpret_cast<const char*>(&group), sizeof group));
        extra.write("Data/AttendDay.dat", std::string(reinterpret_cast<const char*>(days.data()), days.size() * sizeof days[0]));
        _ITEM_INFO gem{};
        gem.itemInfoUID = kGem;
        gem.currencyType = 1;
        std::snprintf(gem.itemNameIndex, sizeof gem.itemNameIndex, "gem_key");
        extra.write("Data/ItemList.dat", std::string(reinterpret_cast<const char*>(&gem), sizeof gem));
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(items.LoadCommonAttend("Data/Attend.dat", "Data/AttendDay.dat"));
        ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
        inventory = g->getInventory();
        // The inventory's own manager is kept in savedItems before the test's tables take its
        // place; swapping these two lines would lose it.
        savedItems = inventory->getRondelItemManager();
        inventory->setRondelItemManager(&items);
    }
    // The server clock at a time of the day kNow falls on, in zone 0.
    void setTime(int hour, int minute) {
        // Taking kNow % 86400 away leaves midnight, and the time of day is added to that:
        // setTime(12, 30) is midnight plus 45000 s. Call it before setProgress, which counts the
        // expiry from this clock.
        clock = kNow - (kNow % 86400) + hour * 3600 + minute * 60;
        g->setServerTimeZone(0);
    }
    // Replaces the player's whole progress with one record for group 1 that expires ten days after
    // the clock. rewardCount is how many of the day's two rewards are taken, and updateTime
    // decides whether the last check-in counts as today's.
    void setProgress(int attendCount, int rewardCount, int64_t updateTime) {
        COMMON_ATTEND_MYINFO my{};
        my.index = 1;
        my.rewardIdx = 1;
        my.attendCount = attendCount;
        my.rewardCount = rewardCount;
        my.updateTime = updateTime;
        my.expireTime = clock + 10 * 86400;
        // Clearing first leaves a single record even when a test calls this several times, as the
        // loop over progress cases does.
        g->clearCommonAttendProgress();
        g->addCommonAttendProgress(my);
        ASSERT_NE(g->getCommonAttendProgress(1), nullptr);
        lobby->UpdateCommonAttendProgressCloseTime();
    }
    // Opened from the lobby's button; the event popup once the queue has shown the backdrop
    // (the event, or the intro that comes before it).
    cDiaAttendanceEvent* open(bool first = false) {
        // Waits up to 40 frames of 0.05 s, 2 s in all, and stops as soon as either popup is up.
        // When the intro comes first the result is null, and the caller has to step past the intro
        // and then ask event().
        base = lobby->ShowDiaAttendaceEventPopup(first);
        for (int i = 0; i < 40 && base && !event() && !intro(); ++i) frames(1, 0.05f);
        return event();
    }
    static engine::Node* intro() {
        return cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_dia_attendance_intro);
    }
    // Looked up by tag on every call and not kept, so after a close it gives null and not a stale
    // pointer.
    cDiaAttendanceEvent* event() {
        return dynamic_cast<cDiaAttendanceEvent*>(
            cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_dia_attendance_event));
    }
    // The check-in answer: the progress after it and the first reward.
    void answer(int attendCount, int rewardCount) {
        // Starts from a copy of the current record, so setProgress must have run first. The counts
        // are the totals after the check-in, not increments, and updateTime is set to now so that
        // the attendance counts as today's.
        COMMON_ATTEND_MYINFO my = g->getCommonAttendProgress(1)->CommonAttendMyInfo;
        my.attendCount = attendCount;
        my.rewardCount = rewardCount;
        my.updateTime = clock;
        // The body is 68 bytes, zeroed, so whatever is not written below reads as 0. The int32 at
        // 0 stays 0, 4 holds 1, 8 the attend count, 12 the whole progress record and 60 the
        // reward's item id.
        std::vector<char> body(68, 0);
        put<int32_t>(body, 4, 1);
        put<int32_t>(body, 8, attendCount);
        put(body, 12, my);
        put<int32_t>(body, 60, kGem);
        receive(netid::SC_COMMON_ATTEND_CHECK_RESULT, body);
    }
    void press(cDiaAttendanceEvent* popup, const char* name) { popup->OnCommand(nullptr, const_cast<char*>(name)); }
    // False for a null node and for one that is not a menu item, so an absent button counts as
    // dead.
    static bool enabled(engine::Node* node) {
        auto* item = dynamic_cast<engine::MenuItem*>(node);
        return item && item->isEnabled();
    }
    static bool shown(engine::Node* node) { return node && node->isVisible(); }
    // "(none)" marks a node that is null or not a text, which keeps it apart from a text that is
    // empty.
    static std::string textOf(engine::Node* node) {
        auto* font = dynamic_cast<CCZqFont*>(node);
        return font ? font->getText().c_str() : "(none)";
    }
    engine::Node* ctl(cDiaAttendanceEvent* popup, const char* name) { return popup->content()->getControl(name); }
    // The capsule's face is a child layer of the button, found by tag; null when the button
    // carries none.
    CCZqUILayer* face(cDiaAttendanceEvent* popup) {
        return dynamic_cast<CCZqUILayer*>(ctl(popup, "<btn>capsule")->getChildByTag(cDiaAttendanceEvent::kFaceTag));
    }
    // The day whose slot is drawn selected (its select background shown); 0 when none is, -1 when more are.
    static int selectedDay(cDiaAttendanceEvent* popup) {
        int day = 0;
        // The first selected day is stored and a second one turns it to -1. Since -1 is not 0
        // either, a third keeps it at -1.
        for (int d = 1; d <= kDays; ++d)
            if (shown(popup->GetRewardItemSlot(d)->ui->getControl("<scene>bg_select"))) day = day == 0 ? d : -1;
        return day;
    }
    // Which of the selected day's two rewards the buttons offer, as drawn: 0 the capsule (the first reward)
    // live and a pickaxe shown but dead, 1 the capsule dead and a pickaxe live, 2 the capsule dead, no pickaxe
    // and the day marked taken; -1 for any other look.
    int rewardStep(cDiaAttendanceEvent* popup) {
        // The capsule is judged by whether it is enabled, not by whether it is visible, so step 2
        // can be checked right after the second answer, before the 3.5 s in which the buttons go
        // have passed.
        const bool capsule = enabled(ctl(popup, "<btn>capsule"));
        engine::Node* pick = ctl(popup, "<btn>pick");
        engine::Node* gold = ctl(popup, "<btn>pick_gold");
        // A plain day uses pick and a gold day may use pick_gold, so either one counts and the
        // result does not depend on the kind of day.
        const bool pickShown = shown(pick) || shown(gold);
        const bool pickLive = enabled(pick) || enabled(gold);
        const int day = selectedDay(popup);
        // The day > 0 test comes first so that no slot is looked up for selectedDay's 0 or -1.
        const bool taken = day > 0 && shown(popup->GetRewardItemSlot(day)->ui->getControl("<scene>get_reward"));
        if (capsule && pickShown && !pickLive && !taken) return 0;
        if (!capsule && pickShown && pickLive && !taken) return 1;
        if (!capsule && !pickShown && taken) return 2;
        return -1;
    }
    // The photo spot (1..5) the friend slot stands on; 0 when it stands on none.
    int photoSpot(cDiaAttendanceEvent* popup) {
        // The coordinates are compared exactly, without tolerance: the slot has to stand on the
        // very position of the spot's layer. With the layout above, a slot at the position of
        // "<layer>photo_02" gives 2.
        const engine::Vec2 at = popup->friendSlot()->getPosition();
        for (int spot = 1; spot <= cDiaAttendanceEvent::kPhotoSpots; ++spot) {
            const engine::Vec2 p = ctl(popup, attendanceName(spot).c_str())->getPosition();
            if (p.x == at.x && p.y == at.y) return spot;
        }
        return 0;
    }
    // The number of friends still to mine, read through the list's own entries.
    static int friendsLeft(cDiaAttendanceEvent* popup) {
        // Indexes start at 0 and the first null ends the count, so with two friends entries 0 and
        // 1 exist and the result is 2.
        int n = 0;
        while (popup->GetMiningFriendData(n)) ++n;
        return n;
    }
    // Writes ten rows with ids 1 to 10. Ids 8, 9 and 10 hold the shortest wait, the longest wait
    // and the minimum number of friends; the others hold 100 + i, so id 1 is 100. Passing the same
    // figure for both waits makes the wait between friends fixed whatever the random source
    // returns.
    void loadSet(int shortestMs, int longestMs, int minimumFriends) {
        std::vector<stDiaAttendanceSetParsing> rows;
        for (int i = 0; i < 10; ++i) {
            int32_t value = 100 + i;
            if (i == 7) value = shortestMs;
            if (i == 8) value = longestMs;
            if (i == 9) value = minimumFriends;
            rows.push_back({i + 1, value});
        }
        extra.write("Data/AttendanceSet.dat", std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof rows[0]));
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(cDataFileManager::sharedClass()->LoadDiaAttendanceSet("Data/AttendanceSet.dat"));
    }

    // Set by open(). It is the popup behind the event, and closing it takes the event down too.
    cDiaAttendanceBase* base = nullptr;
};

TEST_F(LobbyDiaAttendanceTest, DayOneOpensTheCapsuleAndTheTwoCheckInsTakeTheDaysRewards) {
    setTime(10, 0);
    // No attendance, no rewards and an update time of 0: a player who has never checked in, so day
    // 1 is offered with its capsule.
    setProgress(0, 0, 0);
    cDiaAttendanceEvent* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(selectedDay(popup), 1);
    EXPECT_EQ(rewardStep(popup), 0);
    ASSERT_NE(popup->GetRewardItemSlot(kDays), nullptr);
    // Slots are numbered from 1, and asking past the last day gives null.
    EXPECT_EQ(popup->GetRewardItemSlot(kDays + 1), nullptr);
    // Day 1 selected and bright, later days bright without the marks, the gold day's own numbers.
    CCZqUILayer* day1 = popup->GetRewardItemSlot(1)->ui;
    CCZqUILayer* gold = popup->GetRewardItemSlot(kGoldDay)->ui;
    EXPECT_TRUE(shown(day1->getControl("<scene>bg_select")));
    EXPECT_FALSE(shown(gold->getControl("<scene>bg_select")));
    EXPECT_TRUE(shown(gold->getControl("<scene>text")));
    EXPECT_FALSE(shown(gold->getControl("<scene>get_reward")));
    EXPECT_TRUE(popup->GetRewardItemSlot(kGoldDay)->gold);
    // The sprite shares one control name on all days; which number it shows is read from its
    // current drawing, turned back into the scene's name.
    EXPECT_STREQ(gold->getControlAsCCZqSprite("<scene>text")->getSceneName(gold->getControlAsCCZqSprite("<scene>text")->aniGetDrawingNo()), "03_gold");
    EXPECT_EQ(textOf(day1->getControl("<_text>item")), "a gem");
    // The capsule open with its arrow, the pickaxe shown but dead.
    engine::Node* capsule = ctl(popup, "<btn>capsule");
    EXPECT_TRUE(shown(capsule));
    EXPECT_TRUE(enabled(capsule));
    ASSERT_NE(face(popup), nullptr);
    EXPECT_TRUE(shown(face(popup)->getControl("<scene>arrow01")));
    EXPECT_TRUE(shown(ctl(popup, "<btn>pick")));
    EXPECT_FALSE(enabled(ctl(popup, "<btn>pick")));
    EXPECT_FALSE(shown(ctl(popup, "<btn>pick_gold")));

    // The capsule sends one check-in 0.1 s later; a second press sends nothing.
    clearSent();
    press(popup, "<btn>capsule");
    press(popup, "<btn>capsule");
    EXPECT_FALSE(enabled(capsule));
    EXPECT_TRUE(sent(netid::CS_COMMON_ATTEND_CHECK_REQUEST).empty());
    // Three frames of 0.05 s make 0.15 s, just past the delay. Exactly one request here proves
    // that the second press was dropped and not merely late.
    frames(3, 0.05f);
    ASSERT_EQ(sent(netid::CS_COMMON_ATTEND_CHECK_REQUEST).size(), 1u);
    // The request opens with the event's group index, 1.
    EXPECT_EQ(lobbypanel::read<int32_t>(sent(netid::CS_COMMON_ATTEND_CHECK_REQUEST)[0], 0), 1);

    // The first reward: toast, the pickaxe opens.
    answer(1, 1);
    EXPECT_EQ(rewardStep(popup), 1);
    engine::Node* toast = popup->content()->getChildByTag(cDiaAttendanceEvent::kToastTag);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(textOf(dynamic_cast<CCZqUILayer*>(toast)->getControl("<text>body")), "You got a gem");
    engine::Node* pick = ctl(popup, "<btn>pick");
    EXPECT_TRUE(enabled(pick));
    EXPECT_TRUE(shown(ctl(popup, "<scene>arrow02")));

    // The pickaxe swings, then sends.
    clearSent();
    press(popup, "<btn>pick");
    EXPECT_FALSE(shown(pick));
    // The request must wait for the swing: nothing is sent after 0.4 s, and one request is there
    // by 0.6 s.
    frames(4, 0.1f);
    EXPECT_TRUE(sent(netid::CS_COMMON_ATTEND_CHECK_REQUEST).empty());
    frames(2, 0.1f);
    EXPECT_EQ(sent(netid::CS_COMMON_ATTEND_CHECK_REQUEST).size(), 1u);

    // The second reward: its toast, and 3.5 s later the buttons go and the completion shows.
    answer(1, 2);
    EXPECT_EQ(rewardStep(popup), 2);
    // Looked up again because the second answer puts up a toast of its own; the pointer from the
    // first must not be reused.
    toast = popup->content()->getChildByTag(cDiaAttendanceEvent::kToastTag);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(textOf(dynamic_cast<CCZqUILayer*>(toast)->getControl("<text>body")), "You mined a gem");
    EXPECT_EQ(popup->content()->getChildByTag(cDiaAttendanceEvent::kTooltipTag), nullptr);
    // 3.6 s in all, just past the 3.5 s after which the buttons go, and also past the toast's own
    // 3 s.
    frames(36, 0.1f);
    EXPECT_FALSE(shown(capsule));
    EXPECT_FALSE(shown(pick));
    EXPECT_TRUE(shown(popup->content()->getChildByTag(cDiaAttendanceEvent::kTooltipTag)));
    EXPECT_TRUE(shown(day1->getControl("<scene>get_reward")));
    EXPECT_EQ(popup->content()->getChildByTag(cDiaAttendanceEvent::kToastTag), nullptr) << "the toast lasts 3 s";
}

TEST_F(LobbyDiaAttendanceTest, TheLastDaysSecondRewardClosesTheEvent) {
    setTime(10, 0);
    // Day 7 with one reward taken a minute ago: the capsule is already used, so only the pickaxe
    // is left before the event ends.
    setProgress(kDays, 1, clock - 60);
    cDiaAttendanceEvent* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(selectedDay(popup), kDays);
    EXPECT_EQ(rewardStep(popup), 1);
    EXPECT_FALSE(shown(ctl(popup, "<btn>capsule")));
    answer(kDays, 2);
    // The event still stands after 3.0 s and is gone by 3.8 s, so the player has time to see the
    // last reward.
    frames(30, 0.1f);
    EXPECT_NE(event(), nullptr);
    frames(8, 0.1f);
    // Checked by order as well as by tag, so that the backdrop is gone along with the event on top
    // of it.
    EXPECT_EQ(cPopUpManager::sharedClass()->getChildByOrder(popup_order_dia_attendance_event), nullptr);
    EXPECT_EQ(event(), nullptr);
}

TEST_F(LobbyDiaAttendanceTest, TheSelectedDayFollowsTheProgress) {
    // Traced by row: 9 attendances run past the event and stay on day 7, taken; 2 days finished
    // yesterday move on to day 3 with a fresh capsule; day 2 with one reward taken today waits for
    // its pickaxe; day 2 with both taken today stays selected and marked taken.
    const struct {
        int attendCount, rewardCount;
        bool attendedToday;
        int day, state;
    } cases[] = {{kDays + 2, 0, true, kDays, 2}, {2, 2, false, 3, 0}, {2, 1, true, 2, 1}, {2, 2, true, 2, 2}};
    for (const auto& c : cases) {
        setTime(10, 0);
        // One minute ago falls on today, since the clock stands at 10:00; 86400 s ago is the same
        // hour yesterday.
        setProgress(c.attendCount, c.rewardCount, c.attendedToday ? clock - 60 : clock - 86400);
        cDiaAttendanceEvent* popup = open();
        ASSERT_NE(popup, nullptr) << c.attendCount;
        EXPECT_EQ(selectedDay(popup), c.day) << c.attendCount << "/" << c.rewardCount;
        EXPECT_EQ(rewardStep(popup), c.state) << c.attendCount << "/" << c.rewardCount;
        // The event has to be gone before the next row, or open() would find the old popup at once
        // and check the previous row's state.
        base->closePopup(nullptr);
        frames(10, 0.1f);
        EXPECT_EQ(event(), nullptr);
    }
}

TEST_F(LobbyDiaAttendanceTest, TheIntroPlaysTwoSecondsBeforeTheEventWhenItCameUpByItself) {
    setTime(10, 0);
    setProgress(0, 0, 0);
    // Null here means that open() stopped at the intro, as the next check confirms.
    EXPECT_EQ(open(true), nullptr);
    EXPECT_NE(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_dia_attendance_intro), nullptr);
    // 2.1 s, just past the intro's two seconds; the event then takes its place without any press.
    frames(21, 0.1f);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_dia_attendance_intro), nullptr);
    ASSERT_NE(event(), nullptr);
    press(event(), "<btn>close");
    frames(10, 0.1f);
    EXPECT_EQ(event(), nullptr);
    EXPECT_EQ(cPopUpManager::sharedClass()->getChildByOrder(popup_order_dia_attendance_event), nullptr);
}

TEST_F(LobbyDiaAttendanceTest, TheGaugeShowsWhatIsLeftOfTheHour) {
    std::vector<char> rows;
    // Each row is two int32 values, the hour and its amount, copied to the end of the buffer 8
    // bytes at a time. Hours 12 and 13 are both given, around the 12:30 the clock is set to.
    for (const auto& row : {std::pair<int32_t, int32_t>{12, 400}, {13, 600}}) {
        rows.resize(rows.size() + 8);
        std::memcpy(rows.data() + rows.size() - 8, &row.first, 4);
        std::memcpy(rows.data() + rows.size() - 4, &row.second, 4);
    }
    extra.write("Data/AttendanceGage.dat", std::string(rows.data(), rows.size()));
    ZqFileUtils::ClearSearchPath();
    ASSERT_TRUE(cDataFileManager::sharedClass()->LoadDiaAttendanceGauge("Data/AttendanceGage.dat"));
    setTime(12, 30);
    setProgress(0, 0, 0);
    cDiaAttendanceEvent* popup = open();
    ASSERT_NE(popup, nullptr);
    frames(8, 0.1f);
    auto* gauge = dynamic_cast<CCZqSprite*>(
        popup->content()->getControl("<layer>gauge_20")->getChildByTag(cDiaAttendanceEvent::kGaugeTag));
    ASSERT_NE(gauge, nullptr);
    // At 12:30 thirty of the sixty minutes are left, so the bar stands at half.
    EXPECT_NEAR(gauge->aniGetProgressRatio(), 0.5f, 0.01f);
}

TEST_F(LobbyDiaAttendanceTest, MessengerFriendsMineOneAfterAnotherAtDifferentSpots) {
    // A fixed wait of 1000 ms and a minimum of 0 friends, so no dummies join and only messenger
    // friends are listed.
    loadSet(1000, 1000, 0);
    // The lowest draw each time makes the order fixed: the first friend in the list is taken, at
    // the first free spot.
    SetRandomValueSource([](int lo, int) { return lo; });
    cFriendInfo* bob = addFriend(71);
    bob->setName("bob");
    bob->setPicture("http://pictures.invalid/bob.png");  // not https: the default picture, nothing fetched
    // Friend 72 is quiescent and 73 is a bookmark, and neither may mine. That leaves 71 and 74, in
    // the order they were added.
    addFriend(72)->setQuiescence(true);
    addFriend(73, FRIEND_TYPE_BOOKMARK);
    cFriendInfo* cid = addFriend(74);
    cid->setName("cid");
    setTime(10, 0);
    setProgress(0, 0, 0);
    cDiaAttendanceEvent* popup = open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(friendsLeft(popup), 2);
    EXPECT_EQ(popup->GetMiningFriendData(0)->uid, "71");
    EXPECT_EQ(popup->GetMiningFriendData(1)->uid, "74");
    EXPECT_EQ(popup->GetMiningFriendData(2), nullptr);
    cDiaAttendanceFriendSlot* slot = popup->friendSlot();
    ASSERT_NE(slot, nullptr);
    EXPECT_FALSE(slot->isVisible());

    // After the wait, the first friend fills the slot at spot 1 and shows half a second later.
    frames(11, 0.1f);
    EXPECT_EQ(photoSpot(popup), 1);
    EXPECT_EQ(textOf(slot->getControl("<_text>text")), "bob mines");
    EXPECT_EQ(textOf(slot->getControl("<_text>text_dia")), "+100");
    frames(5, 0.1f);
    EXPECT_TRUE(slot->isVisible());
    EXPECT_TRUE(shown(popup->content()->getChildByTag(cDiaAttendanceEvent::kGaugeEffectTag)));

    // Its animation ends: bob leaves the list, the next one comes at another spot.
    frames(6, 0.1f);
    EXPECT_FALSE(slot->isVisible());
    ASSERT_EQ(friendsLeft(popup), 1);
    EXPECT_EQ(popup->GetMiningFriendData(0)->uid, "74");
    frames(11, 0.1f);
    // The lowest draw would give spot 1 again; getting 2 shows that the spot just used is left out
    // of the next draw.
    EXPECT_EQ(photoSpot(popup), 2);
    EXPECT_EQ(textOf(slot->getControl("<_text>text")), "cid mines");
    frames(12, 0.1f);
    EXPECT_EQ(friendsLeft(popup), 0);
    // Two more seconds are longer than the wait, so a friend shown twice would turn up here.
    frames(20, 0.1f);
    EXPECT_FALSE(slot->isVisible()) << "each friend is shown once";
}

TEST_F(LobbyDiaAttendanceTest, DummiesTopUpTheFriendsWithoutRepeating) {
    // A minimum of 3 with one real friend calls for two dummies, taken from four names and four
    // skins so that there is a choice to make without repeats.
    loadSet(1000, 1000, 3);
    std::vector<stTreasurePvpNickName> names(4);
    for (size_t i = 0; i < names.size(); ++i) std::snprintf(names[i].nickName, sizeof names[i].nickName, "dummy%zu", i);
    std::vector<CHARACTER_SKIN_GROUP_ROW> skins(4);
    for (size_t i = 0; i < skins.size(); ++i) {
        skins[i].groupKey = 104;
        skins[i].rate.characterType = static_cast<int32_t>(500 + i);
    }
    extra.write("Data/TreasurePvpNickName.dat", std::string(reinterpret_cast<const char*>(names.data()), names.size() * sizeof names[0]));
    extra.write("Data/GetCardSkin.dat", std::string(reinterpret_cast<const char*>(skins.data()), skins.size() * sizeof skins[0]));
    ZqFileUtils::ClearSearchPath();
    // The skins go into a manager of their own that is registered with the data files; the
    // inventory keeps using items, which holds just the gem and therefore no card for a dummy.
    auto* skinTable = new RondelItemManager();
    ASSERT_TRUE(skinTable->LoadCharacterCardSkin("Data/GetCardSkin.dat"));
    cDataFileManager::sharedClass()->setRondelItem(skinTable);
    ASSERT_TRUE(cDataFileManager::sharedClass()->LoadDiaAttendanceDummyFriend("Data/TreasurePvpNickName.dat"));
    addFriend(71)->setName("bob");
    setTime(10, 0);
    setProgress(0, 0, 0);
    cDiaAttendanceEvent* popup = open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(friendsLeft(popup), 3);
    EXPECT_FALSE(popup->GetMiningFriendData(0)->dummy);
    ASSERT_TRUE(popup->GetMiningFriendData(1)->dummy);
    ASSERT_TRUE(popup->GetMiningFriendData(2)->dummy);
    // The real friend comes first and the dummies follow him; their differing indexes show that
    // the same dummy was not drawn twice.
    EXPECT_NE(popup->GetMiningFriendData(1)->dummyIndex, popup->GetMiningFriendData(2)->dummyIndex);

    // The dummies have no card in the item tables: each is skipped in turn and the stream goes on.
    SetRandomValueSource([](int, int hi) { return hi; });
    frames(11, 0.1f);
    // A skipped dummy leaves the list without the slot ever showing, and the next wait starts, so
    // each 1.1 s step removes one entry.
    EXPECT_EQ(friendsLeft(popup), 2);
    EXPECT_FALSE(popup->friendSlot()->isVisible());
    frames(11, 0.1f);
    EXPECT_EQ(friendsLeft(popup), 1);
    EXPECT_TRUE(popup->GetMiningFriendData(0)->uid == "71");
}

}  // namespace
