/*
 * Checks the calendar arithmetic, day marks, offer conditions and event popups of cUtil at times
 * the tests choose. The fixture moves the settings store into a temporary folder, builds a new
 * client state and gives it a clock that reads the fixture's own time field. A test moves the time
 * with setNow and calls cUtil, then checks the returned value, the stored key or the popup
 * manager. The calendar tests need none of this and work on plain values.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "screens/Event/cEventPopupEx.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/CLocalizeManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/cOption.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"
#include "UtilTestSupport.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "support/TempDir.h"
#include "support/LayerLinks.h"
#include "support/SceneTransition.h"

namespace {

using utiltest::utc;

// The settings store in a temporary writable folder, the utility clock and a client state at
// a chosen UTC time (server zone 0).
class UtilTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = engine::FileUtils::getInstance()->getWritablePath();
        // Dropped before the folder changes, so values held from an earlier test are not carried
        // into this one.
        engine::UserDefault::destroyInstance();
        engine::FileUtils::getInstance()->setWritablePath(dir.path());
        cGlobal::purgeSharedClass();
        global = cGlobal::sharedClass();
        // The purge ended the previous client state, so the global pointer has to follow the new
        // one.
        gGlobal = global;
        setNow(utc(2026, 2, 12, 10, 0, 0));
    }
    void TearDown() override {
        // The clock lambda captures the fixture, while the client state outlives it. Without this
        // reset a later time query would read a destroyed object.
        cGlobal::sharedClass()->setDeviceClock(nullptr);
        // Restored here because the temporary folder goes away with the fixture's members, after
        // TearDown.
        engine::FileUtils::getInstance()->setWritablePath(saved);
    }
    void setNow(int64_t t) {
        now = t;
        // The lambda reads the field at call time, so it returns whatever time was set last.
        global->setDeviceClock([this] { return now; });
    }

    // The offer popups reach the current scene through the app's wiring.
    testsupport::LayerLinks links;
    utiltest::Zone zone{"UTC"};
    testsupport::TempDir dir;
    std::string saved;
    cGlobal* global = nullptr;
    int64_t now = 0;
};

// Each time is split into fields by gmtime_r and must come back unchanged from mkgmtime. A
// conversion through local time would be four or five hours off in New York.
TEST(UtilCalendar, MkgmtimeIsTheUtcEpochTimeOfTheFields) {
    tm epoch{};
    epoch.tm_year = 70;
    epoch.tm_mon = 0;
    epoch.tm_mday = 1;
    EXPECT_EQ(cUtil::mkgmtime(&epoch), 0);
    utiltest::Zone zone("America/New_York");  // no zone or daylight-saving adjustment
    // A date just after the leap day of a century year, a leap day itself, a summer-time date and
    // the last day of a year.
    const int64_t times[] = {utc(2000, 3, 1, 12, 34, 56), utc(2024, 2, 29, 23, 59, 59), utc(2026, 7, 15, 3, 0, 1),
                             utc(1999, 12, 31, 0, 0, 0)};
    for (int64_t t : times) {
        time_t tt = static_cast<time_t>(t);
        tm fields{};
        gmtime_r(&tt, &fields);
        EXPECT_EQ(cUtil::mkgmtime(&fields), t);
    }
    // 2000 is a leap year because 400 divides it; 1900 is not, as 100 divides it but 400 does not.
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(2023));
}

TEST(UtilCalendar, RemainTimeTextAndMillisecondDifference) {
    utiltest::Texts texts{{"remain", "##remaintime##:##remainminute##:##remainsecond## (##remaintime##)"}};
    // 3725 is 1 * 3600 + 2 * 60 + 5. The hour mark occurs twice in the text and both places are
    // filled.
    EXPECT_EQ(cUtil::MakeRemainTimeStr(3725, "remain"), "01:02:05 (01)");
    // Hours are padded to two digits but neither cut nor carried into days, so 100 hours stay
    // "100".
    EXPECT_EQ(cUtil::MakeRemainTimeStr(100 * 3600 + 59, "remain"), "100:00:59 (100)");
    timeval a{10, 500000};
    timeval b{12, 250000};
    // 12.25 s minus 10.5 s. The microseconds of the later time are the smaller ones, so the
    // difference has to borrow from the seconds.
    EXPECT_FLOAT_EQ(cUtil::timedifference_msec(a, b), 1750.0f);
}

TEST_F(UtilTimeTest, NowAsIntegerAndLocalConversion) {
    setNow(utc(2026, 2, 12, 10, 37, 0));
    // The fields are packed as decimals: years since 1900, month from 0, day and hour, giving
    // 12601121007. Minute 37 ends up as a single 7.
    EXPECT_EQ(cUtil::getNowInt64UTC(), 126LL * 100000000 + 1 * 1000000 + 12 * 10000 + 10 * 100 + 7);
    // With true the year and month come back as people write them, 2026 and 2; with false they
    // stay in tm form, 126 and 1.
    tm human = cUtil::convertTimeToLocaltime(static_cast<long>(now), true);
    EXPECT_EQ(human.tm_year, 2026);
    EXPECT_EQ(human.tm_mon, 2);
    tm plain = cUtil::convertTimeToLocaltime(static_cast<long>(now), false);
    EXPECT_EQ(plain.tm_year, 126);
    EXPECT_EQ(plain.tm_mon, 1);
}

TEST_F(UtilTimeTest, TimeLeftUntilTheServersMidnight) {
    const struct {
        int h, m, s;
        int64_t left;
    } cases[] = {{23, 59, 59, 1}, {0, 0, 0, 86400}, {12, 30, 0, 41400}, {12, 0, 30, 43170}, {23, 0, 1, 3599}};
    // Midnight itself counts as the start of a full day, 86400 and not 0. At 12:30:00 there are
    // 11.5 hours left, 41400 seconds.
    for (const auto& c : cases) {
        setNow(utc(2026, 2, 12, c.h, c.m, c.s));
        EXPECT_EQ(cUtil::GetRemainingTimeUntilMidnight(), c.left) << c.h << ":" << c.m << ":" << c.s;
    }
    global->setServerTimeZone(3);  // the server's own zone shifts its midnight
    // 20:59:59 UTC is 23:59:59 in a server zone of +3.
    setNow(utc(2026, 2, 12, 20, 59, 59));
    EXPECT_EQ(cUtil::GetRemainingTimeUntilMidnight(), 1);
}

TEST_F(UtilTimeTest, ADayMarkReadsTodayUntilTheUtcDayChanges) {
    setNow(utc(2026, 2, 12, 0, 0, 1));
    EXPECT_FALSE(cUtil::isLastDate("rebuy"));
    EXPECT_FALSE(cUtil::CheckLastDateIsToday("rebuy"));
    cUtil::SetLastDateAsToday("rebuy");
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("rebuy"), "12642");  // "%d%d": 126, day 42
    setNow(utc(2026, 2, 12, 23, 59, 59));
    EXPECT_TRUE(cUtil::CheckLastDateIsToday("rebuy"));
    setNow(utc(2026, 2, 13, 0, 0, 0));
    EXPECT_FALSE(cUtil::CheckLastDateIsToday("rebuy"));
    // isLastDate only asks whether a mark is stored, so yesterday's mark still counts until it is
    // cleared.
    EXPECT_TRUE(cUtil::isLastDate("rebuy"));
    cUtil::ClearLastDate("rebuy");
    EXPECT_FALSE(cUtil::isLastDate("rebuy"));
    EXPECT_FALSE(cUtil::isLastDate(nullptr));
}

// Unpadded fields gave "126112" both on 12 February (126, 1, 12) and on 2 December (126, 11, 2).
TEST_F(UtilTimeTest, FirstDateMarksOfTwelveFebruaryAndTwoDecemberDiffer) {
    setNow(utc(2026, 2, 12, 10, 0, 0));
    cUtil::ResetFirstDate();
    // Month and day take two digits each: 126, 01, 12.
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("FIRSTDATE"), "1260112");
    EXPECT_TRUE(cUtil::TodayIsFirstDate());
    setNow(utc(2026, 12, 2, 10, 0, 0));
    EXPECT_FALSE(cUtil::TodayIsFirstDate());
    cUtil::ResetFirstDate();
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("FIRSTDATE"), "1261102");
}

TEST_F(UtilTimeTest, OfferTimingFollowsPurchasesOptionsAndMarks) {
    cPlayer* me = global->GetMyPlayerInfoInLobby();
    me->setIAPRecordCount(0);
    // The count is capped at 10 and is written only while the player has no purchases; with two
    // purchases the 7 is dropped and 4 stays.
    cUtil::writeDiscountDiamondPopupShowCount(15);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("saw_discount_diamond_count"), 10);
    cUtil::writeDiscountDiamondPopupShowCount(4);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("saw_discount_diamond_count"), 4);
    me->setIAPRecordCount(2);
    cUtil::writeDiscountDiamondPopupShowCount(7);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("saw_discount_diamond_count"), 4);
    cUtil::writeDiscountDiamondPopupShowDate();
    // The date mark is the day of the month, unlike the day of the year compared below.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("saw_discount_diamond"), 12);

    global->getOption()->setShowDiaPopupDate(42);  // 12 February is day 42 (0-based)
    EXPECT_FALSE(cUtil::CheckDiaPopupDate());
    global->getOption()->setShowDiaPopupDate(41);
    EXPECT_TRUE(cUtil::CheckDiaPopupDate());
    // No option tables: option 64 is 0 days, so any purchase before now counts as old.
    me->setIAPRecordLastDate(now);
    // A purchase at this very second is not yet old; one second earlier is.
    EXPECT_FALSE(cUtil::CheckDiaLastDate());
    me->setIAPRecordLastDate(now - 1);
    EXPECT_TRUE(cUtil::CheckDiaLastDate());

    cUtil::SetTutorialState(3);
    EXPECT_TRUE(cUtil::IsTutorialState(3));
    EXPECT_EQ(cUtil::CurrentTutorialState(), 3);
}

TEST_F(UtilTimeTest, FirstBuyChanceReadsTheClientOptionRow) {
    cDataFileManager* data = cDataFileManager::sharedClass();
    // Row 18 holds 2. A shown count of 0 then picks the first row of each pair, 21 or 19, and
    // counts of 2 and 5 pick the second, 22 or 20.
    data->setClientOption(2, 18);
    const struct {
        int shown;
        bool flag;
        int row;
    } cases[] = {{0, true, 21}, {2, true, 22}, {0, false, 19}, {5, false, 20}};
    for (const auto& c : cases) {
        // Only the expected row holds 100, so reading one of the others would give false. Values
        // of 100 and 0 make the result independent of a draw.
        for (int row : {19, 20, 21, 22}) data->setClientOption(row == c.row ? 100 : 0, row);
        global->getOption()->setShowFirstBuyPopupCount(c.shown);
        EXPECT_TRUE(cUtil::CheckFirstBuyPopup(c.flag)) << c.row;
        data->setClientOption(0, c.row);
        EXPECT_FALSE(cUtil::CheckFirstBuyPopup(c.flag)) << c.row;
    }
}

class PopupScene : public cSceneBase {
public:
    static PopupScene* make() {
        auto* s = new PopupScene;
        s->init();
        s->autorelease();
        return s;
    }
    PopupScene() : cSceneBase(SCENE_LOBBY) {}
};

// Kind 2 waits in the ordered queue under order 5, kind 1 opens as an instant popup with tag 238.
TEST_F(UtilTimeTest, EventPopupKindTwoIsQueuedOthersShowAtOnce) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    scenes->AddScene(PopupScene::make());
    scenes->ChangeScene(SCENE_LOBBY);
    testsupport::finishSceneTransition();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    cUtil::showEventPopup(2);
    auto* queued = dynamic_cast<cEventPopupEx*>(popups->getChildByOrder(5));
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->getPopupType(), 2);
    cUtil::showEventPopup(1);
    auto* shown = dynamic_cast<cEventPopupEx*>(popups->getInstantPopupByTag(238));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getPopupType(), 1);
    cUtil::closeEventPopup();
    // Closing the event popup leaves the queued one in place.
    EXPECT_NE(popups->getChildByOrder(5), nullptr);
    cUtil::CloseFirstRebuyPopup();
    // The popup manager is shared and TearDown does not reset it, so the queued popup is taken out
    // here.
    popups->removeByOrder(5);
    EXPECT_EQ(popups->getChildByOrder(5), nullptr);
}

}  // namespace
