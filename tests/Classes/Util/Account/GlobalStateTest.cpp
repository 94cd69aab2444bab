/*
 * Checks the client state held by cGlobal: its defaults, what Init resets and keeps, the server
 * clock, the time gates and the level bonus text. The GlobalState fixture rebuilds the singleton
 * for each test, feeds it a clock read from a plain variable and gives it a settings store in
 * memory. Tests move time by assigning that variable, and they read or plant stored values
 * directly in the store's map. The process time zone is forced to UTC so that the expected hours
 * hold on any machine.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <string>

#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Card/cAlbumManager.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/Mission/cMissionManager.h"
#include "model/Shop/cEventStoreData.h"
#include "model/Shop/cPackageShop.h"

namespace {

// Reading through operator[] creates a missing key with an empty string, so a setting that was
// never saved reads as "".
class MemoryStore : public cGlobal::SettingsStore {
public:
    std::string getString(const char* key) override { return values[key]; }
    void setString(const char* key, const std::string& value) override { values[key] = value; }
    void flush() override { ++flushes; }
    std::map<std::string, std::string> values;
    int flushes = 0;
};

// A fresh client state on a device clock the test moves, in the UTC zone.
class GlobalState : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        // The value is copied before setenv, which may invalidate the pointer getenv returned.
        // hadTz keeps an unset variable apart from an empty one, so TearDown can restore either
        // state.
        savedTz = tz ? tz : "";
        hadTz = tz != nullptr;
        setenv("TZ", "UTC", 1);
        tzset();
        // The purge comes before the first sharedClass call, so the test gets a newly built
        // object; the clock and the store must then be set on that new object.
        cGlobal::purgeSharedClass();
        g = cGlobal::sharedClass();
        // The lambda reads the fixture's member at each call, so assigning now moves the clock at
        // once.
        g->setDeviceClock([this] { return now; });
        g->setSettingsStore(&store);
    }
    void TearDown() override {
        if (hadTz)
            setenv("TZ", savedTz.c_str(), 1);
        else
            unsetenv("TZ");
        // The C library picks up the restored zone only when tzset runs again.
        tzset();
    }
    cGlobal* g = nullptr;
    int64_t now = 1700000000;  // 2023-11-14 22:13:20 UTC
    MemoryStore store;
    std::string savedTz;
    bool hadTz = false;
};

TEST(GlobalIdentities, ComputerPlayersAreTheFourLargestIds) {
    const struct {
        int64_t uid;
        // INT64_MAX - 4 is the first id below the range. -1 would be the largest id if it were
        // read as unsigned, so it must stay a normal player.
        bool ai;
    } cases[] = {{INT64_MAX - 4, false}, {INT64_MAX - 3, true}, {INT64_MAX, true}, {-1, false}, {0, false}};
    for (const auto& c : cases) EXPECT_EQ(cGlobal::Is_AIPlayer(c.uid), c.ai) << c.uid;
}

// The account's managers go with the client state: after its teardown each starts afresh.
TEST_F(GlobalState, TeardownReleasesTheAccountsManagers) {
    // Each manager is first moved off its starting value; otherwise the checks after the purge
    // would pass even if nothing had been released.
    cAlbumManager::sharedClass()->HideNew();
    cMissionManager::sharedClass()->setSlideAction(cMissionManager::ACTION_OUT);
    cBuffSystemManager::sharedClass()->setEndAlarmState(2);
    cPackageShop::sharedClass()->setPackageTicketInfo(stPackageInfo{7, 1, 0, 1});
    cEventStoreData::sharedClass()->AddEventStoreBuyCount(EVENT_STORE_BUY_COUNT{42, 0, 3, 0, 0});

    cGlobal::purgeSharedClass();

    EXPECT_TRUE(cAlbumManager::sharedClass()->GetNew());
    EXPECT_EQ(cMissionManager::sharedClass()->getSlideAction(), cMissionManager::ACTION_IDLE);
    EXPECT_EQ(cBuffSystemManager::sharedClass()->getEndAlarmState(), 0);
    EXPECT_EQ(cPackageShop::sharedClass()->getPackageTicketInfo(7), nullptr);
    EVENT_STORE_BUY_COUNT count{};
    EXPECT_FALSE(cEventStoreData::sharedClass()->GetEventStoreBuyCount(42, count));
    // The purge left the fixture's pointer dangling, so it is taken again for the code that
    // follows.
    g = cGlobal::sharedClass();
}

TEST_F(GlobalState, DefaultsAfterConstruction) {
    EXPECT_EQ(g->getMoneyPartition(), 4);
    EXPECT_EQ(g->getUseFriendCache(), 1);
    EXPECT_EQ(g->getAutoJoinRoomNum(), -1);
    EXPECT_EQ(g->getFriendInviteRoomNum(), -1);
    EXPECT_FLOAT_EQ(g->getUpdateGiftListTime(), 10.0f);
    EXPECT_TRUE(g->getFirstRandomMatchGuideSolo());
    EXPECT_EQ(g->getAiDifficulty(), 1);
    EXPECT_EQ(g->getMaxResellCard(), 50);
    EXPECT_EQ(g->getReqFamilyChatType(), -1);
    EXPECT_FALSE(g->getStayReconnect());
    EXPECT_NE(g->GetMyPlayerInfoInLobby(), nullptr);
    EXPECT_FALSE(g->getIsReal());
}

TEST_F(GlobalState, InitResetsTheSessionKeepsTheKeptAndThePlayer) {
    USERINFO u{};
    u.userUID = 77;
    u.Coin = 5;
    g->SetMyPlayerInfo(&u);
    g->setIsLogin(true);
    g->setAutoJoinRoomNum(3);
    g->setServerTimeDiff(60);
    g->setMoneyPartition(3);
    g->setAccessToken("token");
    g->setStayReconnect(true);
    g->setReqFamilyChatType(4);
    std::strcpy(g->getGameServerInfo()->IP, "127.0.0.1");
    // The test flag alone marks the server as a deliberation server, and Init has to clear it
    // together with the address.
    g->getGameServerInfo()->bTest = 1;
    EXPECT_TRUE(g->isDeliberationServer());
    // The second pass runs Init on a state that is already reset: the kept values and the player
    // must survive repeated calls too.
    for (int pass = 0; pass < 2; ++pass) {
        g->Init();
        EXPECT_FALSE(g->getIsLogin());
        EXPECT_EQ(g->getAutoJoinRoomNum(), -1);
        EXPECT_EQ(g->getServerTimeDiff(), 0);
        EXPECT_EQ(g->getGameServerInfo()->IP[0], '\0');
        EXPECT_FALSE(g->isDeliberationServer());
        EXPECT_EQ(g->getMoneyPartition(), 3);
        EXPECT_EQ(g->getAccessToken(), "token");
        EXPECT_TRUE(g->getStayReconnect());
        EXPECT_EQ(g->getReqFamilyChatType(), 4);
        EXPECT_EQ(g->GetMyPlayerInfoInLobby()->GetUserInfo()->userUID, 77);
        EXPECT_EQ(g->GetMyPlayerInfoInLobby()->GetHaveCoin(), 5);
    }
    g->setMasterPlayerUID(77);
    // Without an argument, IsMaster compares the master's id with the player's own, here 77.
    EXPECT_TRUE(g->IsMaster());
    EXPECT_TRUE(g->IsMaster(77));
    EXPECT_FALSE(g->IsMaster(78));
}

TEST_F(GlobalState, ServerZoneNineOnAUtcDeviceDeviatesByMinusNineHours) {
    g->setServerTimeZone(9);
    g->calcTimeZoneDeviation();
    // The deviation is device time minus server time, so UTC against zone 9 gives -9 hours. The tm
    // holds a difference rather than a date, which is why its day is 0.
    tm dev = g->getTimeZoneDeviationTime();
    EXPECT_EQ(dev.tm_mday, 0);
    EXPECT_EQ(dev.tm_hour, -9);
    EXPECT_EQ(dev.tm_min, 0);
    EXPECT_EQ(dev.tm_sec, 0);
    int start = 3, end = 23;
    // Both hours shift by the deviation and wrap within a day: 3 - 9 = -6 becomes 18, and 23 - 9 =
    // 14.
    g->LocalHourChangeServerHour(start, end);
    EXPECT_EQ(start, 18);
    EXPECT_EQ(end, 14);
    EXPECT_EQ(g->getNowTime()->tm_hour, (22 + 9) % 24);
    EXPECT_EQ(g->getZoneLocalTime_t(), now + 9 * 3600);
}

TEST_F(GlobalState, ServerClockAheadKeepsItsSecondsInTheDeviation) {
    g->setServerTimeDiff(30);
    g->calcTimeZoneDeviation();
    tm dev = g->getTimeZoneDeviationTime();
    EXPECT_EQ(dev.tm_hour, 0);
    EXPECT_EQ(dev.tm_min, 0);
    // The server is 30 seconds ahead, and device minus server makes that -30 here, while
    // getServerTime adds the same 30 to the clock.
    EXPECT_EQ(dev.tm_sec, -30);
    EXPECT_EQ(g->getServerTime(), now + 30);
}

// Kept in 64 bits: a server clock past 2038 does not wrap.
TEST_F(GlobalState, ServerZoneClockDoesNotWrapAfter2038) {
    // This is beyond 2147483647, the largest signed 32-bit value, so any narrowing on the way
    // would show.
    now = 4102444800LL;  // 2100-01-01 00:00:00 UTC
    g->setServerTimeZone(1);
    EXPECT_EQ(g->getNowTime_t(), now + 3600);
    tm* t = g->getNowTime();
    // tm_year counts from 1900, so 200 is the year 2100.
    EXPECT_EQ(t->tm_year, 200);
    EXPECT_EQ(t->tm_hour, 1);
}

// The deviation is added in epoch seconds, so it carries into the next field and the date.
TEST_F(GlobalState, LocalTimeChangeCarriesAcrossFields) {
    g->setServerTimeZone(-2);  // deviation +2 hours on a UTC device
    g->setServerTimeDiff(-30);  // and +30 seconds
    g->calcTimeZoneDeviation();
    tm t{};
    t.tm_year = 124;
    t.tm_mon = 11;
    t.tm_mday = 31;
    t.tm_hour = 22;
    t.tm_min = 59;
    t.tm_sec = 45;
    // 31 December 2024 22:59:45 plus 2 hours and 30 seconds is 1 January 2025 01:00:15, so
    // seconds, minutes, hours, day, month and year all have to carry.
    tm out = g->getLocalTimeChangeServerTime(t);
    EXPECT_EQ(out.tm_year, 125);
    EXPECT_EQ(out.tm_mon, 0);
    EXPECT_EQ(out.tm_mday, 1);
    EXPECT_EQ(out.tm_hour, 1);
    EXPECT_EQ(out.tm_min, 0);
    EXPECT_EQ(out.tm_sec, 15);
}

TEST_F(GlobalState, OnceADayGateOpensAfterMoreThanOneDay) {
    char key[] = "mission_gate";
    EXPECT_TRUE(g->CheckOpenTime(key));
    g->SaveCheckTime(key, false);
    int64_t saved = now;
    now = saved + 86400;
    // Exactly 86400 seconds is still closed; the gate needs one second more.
    EXPECT_FALSE(g->CheckOpenTime(key));
    now = saved + 86401;
    EXPECT_TRUE(g->CheckOpenTime(key));
    // The check that opens the gate also clears the saved time, so the next check finds nothing
    // saved and is open as well.
    EXPECT_EQ(store.values[key], "");
    EXPECT_TRUE(g->CheckOpenTime(key));
    g->SaveCheckTime(key, true);
    EXPECT_EQ(store.values[key], "0");
    // A null key must be accepted without effect, and with no store attached the gate counts as
    // open.
    g->SaveCheckTime(nullptr, false);
    g->setSettingsStore(nullptr);
    EXPECT_TRUE(g->CheckOpenTime(key));
}

TEST_F(GlobalState, OnceADayGateWorksPast2038) {
    now = 4102444800LL;
    char key[] = "late_gate";
    g->SaveCheckTime(key, false);
    // The saved text must hold the full number, since the next check reads the time back from it.
    EXPECT_EQ(store.values[key], "4102444800");
    now += 86401;
    EXPECT_TRUE(g->CheckOpenTime(key));
}

TEST_F(GlobalState, DayCheckComparesTheServerZoneDate) {
    char key[] = "family_day";
    g->setServerTimeZone(0);
    // Only the calendar date counts, not the elapsed hours. The third time falls on 7 December
    // 2020: its month is later than the clock's November, so comparing months without the year
    // would wrongly keep the gate closed.
    const struct {
        int64_t stored;
        bool open;
    } cases[] = {
        {now - 86400, true},               // yesterday
        {now - 3600, false},               // today
        {1577836800 + 11 * 2678400, true}, // a later month of an earlier year
        {now + 86400, false},              // tomorrow
    };
    for (const auto& c : cases) {
        store.values[key] = std::to_string(c.stored);
        EXPECT_EQ(g->checkDayOneOpenTime(key), c.open) << c.stored;
    }
    store.values[key] = "";
    EXPECT_TRUE(g->checkDayOneOpenTime(key));
}

TEST_F(GlobalState, LevelBonusPrintsTheSignificantDecimals) {
    GlobalDataManager data;
    g->getInventory()->setGlobalDataManager(&data);
    // The option is in hundredths of a percent per level: 150 x 1 prints as "1.5" and 5 x 1 as
    // "0.05", without trailing zeros. 200 x 30 would be 60 but prints "50", the cap.
    const struct {
        int perLevel;
        int level;
        const char* text;
    } cases[] = {{100, 50, "50"}, {150, 1, "1.5"}, {5, 1, "0.05"}, {125, 1, "1.25"}, {200, 30, "50"}};
    for (const auto& c : cases) {
        data.SetForceOptionData({_OPTION_DATA{36, c.perLevel}});
        ASSERT_EQ(data.GetOptionData(0, 36), c.perLevel) << "option 36 must take the forced value";
        EXPECT_EQ(g->GetLevelBonusPercentStr(c.level), c.text) << c.perLevel << " x " << c.level;
    }
    // The forced options are undone and the manager detached while the local object still exists.
    data.RestoreOptionData();
    g->getInventory()->setGlobalDataManager(nullptr);
    // With no data manager attached, the option lookup answers -1 and the level is 0 instead of
    // failing.
    EXPECT_EQ(g->GetOptionGroupValue(1, 0), -1);
    EXPECT_EQ(g->GetMyLevel(), 0);
}

}  // namespace
