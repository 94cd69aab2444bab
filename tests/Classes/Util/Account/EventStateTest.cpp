// The client state's events, term events, notices, time-line events and the cube end alert.
#include <gtest/gtest.h>

#include <cstring>

#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqUILayer.h"
#include "screens/Scene/cSceneBase.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/cOption.h"
#include "ui/Text/cStringTable.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace {

// Options that keep their values in memory only: the cube alert saves them.
class OfflineOptionStore : public cOptionStore {
public:
    // Reads give back the caller's default and writes do nothing, so what one test saves cannot
    // reach the next.
    bool isAvailable() const override { return false; }
    bool getBool(const char*, bool def) override { return def; }
    int getInt(const char*, int def) override { return def; }
    float getFloat(const char*, float def) override { return def; }
    double getDouble(const char*, double def) override { return def; }
    std::string getString(const char*, const std::string& def) override { return def; }
    void setBool(const char*, bool) override {}
    void setInt(const char*, int) override {}
    void setFloat(const char*, float) override {}
    void setDouble(const char*, double) override {}
    void setString(const char*, const std::string&) override {}
    void flush() override {}
};

// Time has two sources here: `now`, which the device clock returns, and the seconds passed to
// mainLoop, which drive the scheduler. A test that waits for a scheduled alert must move both by
// the same amount.
class EventState : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance();
        g = cGlobal::sharedClass();
        g->setDeviceClock([this] { return now; });
        g->setSettingsStore(nullptr);
        auto* option = new cOption(&optionStore);
        g->setOption(option);
        // Gives up the reference that came with new; the client state keeps the option alive
        // through its own.
        option->release();
    }
    void TearDown() override {
        // The alert schedules itself again while cubes are running, and the scheduler is shared,
        // so a pending one would carry over into the next test.
        g->UnscheduleCubeEndStateTimer();
    }
    NOTICE_INFO notice(int kind, int state, int64_t start, int64_t end) {
        NOTICE_INFO n{};
        n.KIND = kind;
        n.STATE = state;
        n.START_DATETIME = start;
        n.END_DATETIME = end;
        return n;
    }
    void addCube(int64_t uid, int slot, int64_t end) {
        _CUBE_INFO cube{};
        cube.cubeUID = uid;
        cube.slotNum = slot;
        cube.completeTime = end;
        g->getInventory()->AddCubeItem(&cube);
    }
    int32_t joinCount(int64_t seq) {
        cTermEventInfo* term = g->getInventory()->GetTermEventInfo(seq);
        // -1 tells a missing event from one whose count was reset to 0.
        if (!term) return -1;
        int32_t n = term->GetTermEventInfo()->joinCount;
        return n;
    }
    bool alertScheduled() {
        // Builds a callback equal to the scheduled one, since the scheduler is asked by target and
        // method together.
        return engine::Director::getInstance()->getScheduler()->isScheduled(
            engine::Callback<float>(g, &cGlobal::AlertCubeEndStateTimer));
    }
    OfflineOptionStore optionStore;
    cGlobal* g = nullptr;
    int64_t now = 1700000000;
};

// The event runs for 10 s. It is valid at 0 s and still at exactly 10 s, but not at 11 s. Kind 41
// was never added and so is not valid either.
TEST_F(EventState, ValidEventsIncludeBothEnds) {
    _EVENT_INFO_CL e{};
    e.EVENT_SEQ = 1;
    e.KIND = 40;
    e.STATE = 1;
    e.START_DATETIME = now;
    e.END_DATETIME = now + 10;
    g->getInventory()->AddEventInfo(&e);
    EXPECT_TRUE(g->checkValidEvent(40));
    now += 10;
    EXPECT_TRUE(g->checkValidEvent(40));
    now += 1;
    EXPECT_FALSE(g->checkValidEvent(40));
    EXPECT_FALSE(g->checkValidEvent(41));
}

// With no user record the event is enabled. Once the record's first accomplishment is 3, the same
// as the event's first condition option, it is not. The event has state 0 and no dates, so this
// check needs neither. An unknown kind gives false.
TEST_F(EventState, AccomplishmentDiffersFromTheFirstConditionOption) {
    _EVENT_INFO_CL e{};
    e.EVENT_SEQ = 1;
    e.KIND = 50;
    e.CONDITION_OPTION[0] = 3;
    g->getInventory()->AddEventInfo(&e);
    EXPECT_TRUE(g->checkEventEnableByAccomplish(50));
    _EVENT_USER_INFO_CL p{};
    p.EVENT_SEQ = 1;
    p.KIND = 50;
    p.ACCOMPLISH[0] = 3;
    g->getInventory()->AddEventUserInfo(&p);
    EXPECT_FALSE(g->checkEventEnableByAccomplish(50));
    EXPECT_FALSE(g->checkEventEnableByAccomplish(51));
}

TEST_F(EventState, TermEventsResetTheirJoinCountOnce) {
    TERM_EVENT_INFO t{};
    t.eventSeq = 8;
    t.eventKind = 3;
    t.joinCount = 4;
    // The first check comes 5 s before this date and leaves the count at 4; the second comes 1 s
    // after it and sets the count to 0.
    t.resetDate = now + 5;
    g->getInventory()->AddTermEventInfo(&t);
    EXPECT_TRUE(g->CheckTermEvent(3));
    EXPECT_EQ(joinCount(8), 4);
    now += 6;
    EXPECT_TRUE(g->CheckTermEvent(3));
    EXPECT_EQ(joinCount(8), 0);
    // Writes into the inventory's own record. The reset date is still in the past, so a reset made
    // on each check would turn this 2 into 0; that it stays shows the reset is done once.
    g->getInventory()->GetTermEventInfo(8)->GetTermEventInfo()->joinCount = 2;
    EXPECT_TRUE(g->CheckTermEvent(3));
    EXPECT_EQ(joinCount(8), 2);
    EXPECT_FALSE(g->CheckTermEvent(4));
    // Stopping goes by sequence number, while checking goes by kind: 8 and 3 are the same event.
    EXPECT_FALSE(g->StopTermEvent(9));
    EXPECT_TRUE(g->StopTermEvent(8));
    EXPECT_FALSE(g->CheckTermEvent(3));
}

TEST_F(EventState, NearestEndingNoticeThenTheLatestStart) {
    // This is the client state's live list, so pushing to it or clearing it changes what the next
    // call sees.
    std::vector<NOTICE_INFO>* notices = g->getNoticeList(0);
    EXPECT_EQ(g->getEventNearEndKind(), -1);
    notices->push_back(notice(1, 1, now - 100, now + 7200));  // ends at "12:00"
    notices->push_back(notice(2, 1, now - 100, now + 3600));  // ends at "11:00"
    notices->push_back(notice(3, 0, now - 100, now + 60));    // switched off
    // Kind 3 would end first, after 60 s, but its state is 0. Of the two left, 3600 s is nearer
    // than 7200 s, so kind 2 wins.
    EXPECT_EQ(g->getEventNearEndKind(), 2);
    notices->clear();
    notices->push_back(notice(4, 1, now + 100, now + 200));
    notices->push_back(notice(5, 1, now + 300, now + 400));
    notices->push_back(notice(6, 1, now + 300, now + 500));
    // None has started, so the latest start decides: 300 s beats 100 s. Kinds 5 and 6 tie on that,
    // and the answer is 5, which stands first in the list and also ends first.
    EXPECT_EQ(g->getEventNearEndKind(), 5);
    // No notice of kind 9 is in the list; the call accepts the kind and remembers it all the same.
    EXPECT_TRUE(g->EventNotice(9));
    EXPECT_EQ(g->getNoticeKind(), 9);
}

TEST_F(EventState, TimeLineEvents) {
    OWNED_TIMELINE_EVENT a{};
    a.timelineKind = 2;
    a.showEventDialog = 1;
    a.rewardPaid = 1;
    a.rewardLimitPerDay = 3;
    a.joinCount = 3;
    a.buffCount = 2;
    a.buffValue = 10;
    OWNED_TIMELINE_EVENT b = a;
    b.timelineKind = 5;
    b.joinCount = 1;
    b.buffCount = 1;
    b.buffValue = 5;
    // Copied from the first event, so it too has joined 3 of 3, in addition to having rewardPaid
    // 0.
    OWNED_TIMELINE_EVENT c = a;
    c.timelineKind = 6;
    c.rewardPaid = 0;
    g->AddTimeLineEvent(a);
    g->AddTimeLineEvent(b);
    g->AddTimeLineEvent(c);
    EXPECT_EQ(g->GetTimeLineEvent(0), nullptr);
    // The plain getter still finds an event whose joins are used up; the checking one below does
    // not.
    ASSERT_NE(g->GetTimeLineEvent(2), nullptr);
    EXPECT_EQ(g->ChecktTimeLineEvent(2), nullptr);  // joined 3 of 3
    EXPECT_NE(g->ChecktTimeLineEvent(5), nullptr);
    EXPECT_EQ(g->ChecktTimeLineEvent(6), nullptr);
    // The sum is 10 + 5: the first event counts although its joins are used up, and the third is
    // left out because its rewardPaid is 0. Including it would give 25, and 5 instead of 3 for the
    // remaining count.
    EXPECT_EQ(g->getTimeLineBuffMagnification(), 15);
    EXPECT_EQ(g->getTimeLineBuffRemainCount(), 3);
    g->ClearTimeLineEventList();
    EXPECT_TRUE(g->getTimeLineEventList().empty());
}

TEST_F(EventState, TimeLinePostTemplateHasTheTemplateIdOnlyWhenAsked) {
    // The tabs around the colon and the %d are part of the match, so changing the template's
    // spacing fails here as well.
    EXPECT_NE(std::string(cGlobal::GetWendTimeLineString(true)).find("\"templateId\"\t:\t%d"),
              std::string::npos);
    EXPECT_EQ(std::string(cGlobal::GetWendTimeLineString(false)).find("templateId"), std::string::npos);
}

// The cubes end after 90, 30 and 600 s, added out of order so that the nearest end has to be
// searched for. At 29 s nothing is marked. At 31 s the alert for the 30 s cube has run, and it is
// scheduled again because the other two are still running.
TEST_F(EventState, CubeAlertReschedulesAtTheNearestEnd) {
    addCube(1, 0, now + 90);
    addCube(2, 1, now + 30);
    addCube(3, 2, now + 600);
    g->AlertCubeEndStateTimer(0);
    EXPECT_TRUE(alertScheduled());
    engine::Director* director = engine::Director::getInstance();
    director->mainLoop(0.0f);
    now += 29;
    director->mainLoop(29.0f);
    EXPECT_FALSE(g->getOption()->getShowCubeState());
    // Moved before the loop runs, because the alert asks the device clock which cubes have ended;
    // with the clock still at 29 s it would find none.
    now += 2;
    director->mainLoop(2.0f);  // the alert ran at 30 s and found the first cube done
    EXPECT_TRUE(g->getOption()->getShowCubeState());
    EXPECT_TRUE(alertScheduled());

    // With every cube ended the alert is not scheduled again.
    g->UnscheduleCubeEndStateTimer();
    // Now 1031 s from the start, beyond the last end at 600 s. The pending alert was removed
    // first, so a schedule found after the call could only come from the call itself.
    now += 1000;
    g->AlertCubeEndStateTimer(0);
    EXPECT_FALSE(alertScheduled());
}

TEST_F(EventState, CommonAttendanceNeedsItsTable) {
    COMMON_ATTEND_MYINFO info{};
    info.index = 1;
    // Without the table the progress is not kept: the list stays null and the first-show question
    // below is answered with false.
    g->addCommonAttendProgress(info);  // no item tables
    EXPECT_EQ(g->getCommonAttendProgressList(), nullptr);
    EXPECT_FALSE(g->GetIsFirstShowCommonAttendancePopup(1));
}

}  // namespace

namespace {

const char* const kBannerFont = testsupport::fixturePath("/fonts/DejaVuSans.ttf");

// A scene whose background holds the banner control, and the banner's UI layer (tag 101) with
// its two texts already in place.
class EventBanner : public EventState {
protected:
    void SetUp() override {
        // Runs first because it sets the client state and the clock that the notices are built on.
        EventState::SetUp();
        std::string ui = std::string(GAME_FIXTURE_DIR) + "/ui/ui.zqspr";
        scene = new cSceneBase(SCENE_LOBBY);
        scene->init();
        background = CCZqUILayer::simpleUI(ui.c_str(), "main");
        ASSERT_NE(background, nullptr);
        // getEventDataDisplay is handed only the scene, so it must reach the texts through this
        // tree: the scene, the background under tag 2, the banner control by name, its layer under
        // tag 101, then the two text controls. Changing a tag or a name here breaks that path.
        scene->addChild(background, 0, 2);
        banner = CCZqNode::node();
        background->addControl(banner, "<layer>event_banner", nullptr);
        CCZqUILayer* layer = CCZqUILayer::simpleUI(ui.c_str(), "main");
        ASSERT_NE(layer, nullptr);
        title = CCZqFont::fontWithFile(kBannerFont, 10);
        countdown = CCZqFont::fontWithFile(kBannerFont, 10);
        ASSERT_TRUE(title && countdown);
        layer->addControl(title, "<text>1", nullptr);
        layer->addControl(countdown, "<text>2", nullptr);
        banner->addChild(layer, 0, 101);
        // The three places take days, hours and minutes, so seconds are never shown.
        cStringTable::sharedClass()->setEntries({{"s3923", "%dd %dh %dm"}});
    }
    void TearDown() override {
        // The scene was made with new, so the fixture has a reference of its own to give back.
        if (scene) scene->release();
        EventState::TearDown();
    }
    void addNotice(int kind, int64_t end) {
        // Started 100 s ago with state 1, so the notice is already running when it is added.
        NOTICE_INFO n = notice(kind, 1, now - 100, end);
        std::strcpy(n.CONTENT, "Double gold");
        g->getNoticeList(0)->push_back(n);
    }
    cSceneBase* scene = nullptr;
    CCZqUILayer* background = nullptr;
    engine::Node* banner = nullptr;
    CCZqFont* title = nullptr;
    CCZqFont* countdown = nullptr;
    engine::ScopedLogCapture quiet;  // the layout fixture names a font this suite does not carry
};

TEST_F(EventBanner, ShowsTheTimeLeftAndDropsAnEndedNotice) {
    addNotice(3, now + 61);
    EXPECT_TRUE(g->getEventDataDisplay(scene, 3));
    EXPECT_TRUE(banner->isVisible());
    // 61 s is one whole minute and the odd second is dropped.
    EXPECT_EQ(countdown->getText().str(), "0d 0h 1m");
    EXPECT_EQ(title->getText().str(), "Double gold");

    g->getNoticeList(0)->clear();
    addNotice(3, now + 59);
    // With 59 s left there is no whole minute to show, so the notice already counts as ended. The
    // call hides the banner and also erases the notice from the list, so a caller must not keep an
    // iterator or pointer into that list across it.
    EXPECT_FALSE(g->getEventDataDisplay(scene, 3));
    EXPECT_FALSE(banner->isVisible());
    EXPECT_TRUE(g->getNoticeList(0)->empty());
    EXPECT_FALSE(g->getEventDataDisplay(scene, 3));  // nothing left to show
    EXPECT_FALSE(g->getEventDataDisplay(scene, -1));
}

TEST_F(EventBanner, ANoticeNotStartedYetStaysHidden) {
    NOTICE_INFO n = notice(4, 1, now + 10, now + 100000);
    g->getNoticeList(0)->push_back(n);
    // True means that the notice is still kept, not that the banner can be seen: it starts in 10
    // s, so it stays in the list while the banner is hidden.
    EXPECT_TRUE(g->getEventDataDisplay(scene, 4));
    EXPECT_FALSE(banner->isVisible());
    EXPECT_EQ(g->getNoticeList(0)->size(), 1u);
}

// The cube end alert marks the cube state only for a cube that ended after the last view.
TEST(EventStateChecks, EndedCubeMarksTheStateOnlyWhenItEndedAfterTheLastView) {
    engine::Director::getInstance();
    constexpr int64_t now = 1700000000;
    cGlobal* g = cGlobal::sharedClass();
    g->setDeviceClock([] { return now; });
    g->setSettingsStore(nullptr);
    OfflineOptionStore store;
    auto* option = new cOption(&store);
    g->setOption(option);
    option->release();
    // Lies between the two ends used below, at 200 s and 50 s before now, so only the second cube
    // is news to the player.
    option->setLastCubeViewedTime(static_cast<double>(now - 100));
    _CUBE_INFO seen{};
    seen.cubeUID = 1;
    seen.slotNum = 0;
    seen.completeTime = now - 200;
    g->getInventory()->AddCubeItem(&seen);
    g->AlertCubeEndStateTimer(0);
    EXPECT_FALSE(option->getShowCubeState());
    _CUBE_INFO fresh{};
    fresh.cubeUID = 2;
    fresh.slotNum = 1;
    fresh.completeTime = now - 50;
    g->getInventory()->AddCubeItem(&fresh);
    // Both cubes are in the inventory and both have ended; the older one does not keep the newer
    // one from marking the state.
    g->AlertCubeEndStateTimer(0);
    EXPECT_TRUE(option->getShowCubeState());
    // This test does not use the fixture, so it has to remove the alert itself.
    g->UnscheduleCubeEndStateTimer();
}

}  // namespace
