// The local options over a settings store in memory, with the server time on a set clock.
#include <gtest/gtest.h>

#include "OptionStoreFixture.h"
#include "model/Account/cGlobal.h"
#include "model/cOption.h"

using optiontest::MemoryStore;

namespace {

class OptionTest : public ::testing::Test {
protected:
    // The clock reads the member now on each call, so a test moves time by changing now. The
    // lambda holds this fixture's address, which is why TearDown must take it out of the shared
    // cGlobal.
    void SetUp() override { cGlobal::sharedClass()->setDeviceClock([this] { return now; }); }
    void TearDown() override { cGlobal::sharedClass()->setDeviceClock(nullptr); }
    // A fresh option object over the store, as a restart would make.
    cOption* reload() {
        if (option) option->release();
        option = new cOption(&store);
        return option;
    }
    // This body runs before the members are destroyed, so the store still exists while the option
    // object is released.
    ~OptionTest() override {
        if (option) option->release();
    }
    MemoryStore store;
    cOption* option = nullptr;
    int64_t now = 1'700'000'000;
};

TEST_F(OptionTest, FreshStoreGivesTheDefaults) {
    cOption* o = reload();
    EXPECT_TRUE(o->getBGMOn());
    EXPECT_TRUE(o->getSEOn());
    EXPECT_FLOAT_EQ(o->getBGMVolum(), 0.5f);
    EXPECT_FLOAT_EQ(o->getSEVolum(), 0.5f);
    EXPECT_EQ(o->getScreenMode(), 0);
    EXPECT_FALSE(o->getSleepMode());
    EXPECT_EQ(o->getLastLuckyItemSort(), 5);
    EXPECT_EQ(o->getFamilyHomePlayerPosX(), -1);
    EXPECT_EQ(o->getFamilyHomePlayerPosY(), -1);
    EXPECT_TRUE(o->getVideoGuide());
    EXPECT_TRUE(o->getNewCharacterCard());
    EXPECT_TRUE(o->getFirstPieceStoreIn());
    EXPECT_TRUE(o->getShowWorldTourContinentReward());
    EXPECT_TRUE(o->getMyFamilyHomeUiTutorial());
    EXPECT_TRUE(o->getArrivalPos());
    EXPECT_TRUE(o->getLobbyLuckyItemMaxEnhanceAlert());
    EXPECT_EQ(o->GetMapGuideCount(17), 0);
    EXPECT_EQ(o->GetMapGuideCount(40), 0);
    // Loading and reading must not write defaults back into the store.
    EXPECT_EQ(store.writes, 0);
}

TEST_F(OptionTest, VideoGuideGoesAfterTwoRunsAndARestart) {
    reload()->AddAppRunCount();
    option->AddAppRunCount();
    // The guide flag is settled when the options are loaded, so the second run leaves it on in the
    // living object. The count is already in the store, and the next load turns the flag off.
    EXPECT_TRUE(option->getVideoGuide());
    EXPECT_EQ(store.values["AppRuncount"], "2");
    EXPECT_FALSE(reload()->getVideoGuide());
    EXPECT_EQ(option->getAppRuncount(), 2);
}

TEST_F(OptionTest, CountersStopAtTheirLimitsAndStillWrite) {
    // Each counter starts at its limit or one below, so one or two adds reach it: 9999 plus two
    // stays at 10000, and 999 plus two stays at 1000.
    store.values["AppRuncount"] = "1000";
    store.values["Map_Guide_Count_3"] = "9999";
    store.values["ClawCraneMapGuideCount"] = "999";
    reload();
    int flushes = store.flushes;
    option->AddAppRunCount();
    EXPECT_EQ(option->getAppRuncount(), 1000);
    // The count did not change at its limit, yet the store is flushed once more: the limit stops
    // the counting, not the saving.
    EXPECT_EQ(store.flushes, flushes + 1);
    option->AddMapGuideCount(3);
    option->AddMapGuideCount(3);
    EXPECT_EQ(option->GetMapGuideCount(3), 10000);
    option->addClawCraneMapGuideCount();
    option->addClawCraneMapGuideCount();
    option->addWaterCannonMapGuideCount();
    EXPECT_EQ(reload()->getClawCraneMapGuideCount(), 1000);
    EXPECT_EQ(option->getWaterCannonMapGuideCount(), 1);
    EXPECT_EQ(option->GetMapGuideCount(3), 10000);
    option->ResetMapGuideCount(3);
    // The zero is read through a new object, so the reset must have reached the store and not only
    // memory.
    EXPECT_EQ(reload()->GetMapGuideCount(3), 0);
}

TEST_F(OptionTest, LuckyItemAlertCounts) {
    reload();
    for (int i = 0; i < 10; ++i) {
        option->AddLobbyLuckyItemMaxEnhanceAlertCount();
        option->AddInvenLuckyItemMaxEnhanceAlertCount();
        option->AddEquipLuckyItemMaxEnhanceAlertCount();
    }
    // Ten adds give 6 in the lobby but 10 in the other two, so the lobby counter has a lower stop
    // of its own.
    EXPECT_EQ(option->getLobbyLuckyItemMaxEnhanceAlertCount(), 6);
    EXPECT_TRUE(option->getLobbyLuckyItemMaxEnhanceAlert());  // the lobby add leaves its flag
    EXPECT_EQ(option->getInvenLuckyItemMaxEnhanceAlertCount(), 10);
    EXPECT_FALSE(option->getInvenLuckyItemMaxEnhanceAlert());
    EXPECT_EQ(option->getEquipLuckyItemMaxEnhanceAlertCount(), 10);
    EXPECT_EQ(store.values["LobbyLUckyItemMaxEnhanceAlertCount"], "6");

    // On loading, the lobby flag is worked out from the count again: 4 keeps the alert and 5 ends
    // it, although the adds above left the flag on at 6.
    store.values["LobbyLUckyItemMaxEnhanceAlertCount"] = "4";
    EXPECT_TRUE(reload()->getLobbyLuckyItemMaxEnhanceAlert());
    store.values["LobbyLUckyItemMaxEnhanceAlertCount"] = "5";
    EXPECT_FALSE(reload()->getLobbyLuckyItemMaxEnhanceAlert());
}

TEST_F(OptionTest, SaveDataRoundTripsAndLeavesTheSlimeKey) {
    reload();
    option->setBGMOn(false);
    option->setSEVolum(0.8f);
    option->setGuestUUID("guest-1");
    option->setLastLuckyItemSort(2);
    option->setWorldTourNewReward("3,4");
    option->setLastCubeViewedTime(12345.5);
    option->setStartTutorialState(7);  // not written by SaveData
    // The value is larger than a 32-bit int and must be stored as plain digits, without the
    // decimals setDouble would add.
    option->setFamilyDailyMaxEffectTime(int64_t(5'000'000'000));
    option->setSlimeItemInfoPopup(true);
    EXPECT_EQ(store.values.count("SlimeItemInfoPopup"), 0u);
    EXPECT_EQ(store.values.count("StartTutorialState"), 0u);
    EXPECT_EQ(store.values["FamilyDailyMaxEffectTime"], "5000000000");
    EXPECT_EQ(store.values["GUESTUUID"], "guest-1");
    cOption* o = reload();
    EXPECT_FALSE(o->getBGMOn());
    EXPECT_FLOAT_EQ(o->getSEVolum(), 0.8f);
    EXPECT_EQ(o->getLastLuckyItemSort(), 2);
    EXPECT_EQ(o->getWorldTourNewReward(), "3,4");
    EXPECT_DOUBLE_EQ(o->getLastCubeViewedTime(), 12345.5);
    EXPECT_EQ(o->getFamilyDailyMaxEffectTime(), int64_t(5'000'000'000));
    // The popup flag was set to true and the tutorial state to 7, but neither key is in the store,
    // so the new object comes up with false and 0.
    EXPECT_FALSE(o->getSlimeItemInfoPopup());
    EXPECT_EQ(o->getStartTutorialState(), 0);
    // The position setter saves by itself: nothing else is called between it and the reload that
    // reads 3 and 4 back.
    o->setFamilyHomePlayerPos(3, 4);
    EXPECT_EQ(reload()->getFamilyHomePlayerPosX(), 3);
    EXPECT_EQ(option->getFamilyHomePlayerPosY(), 4);
}

TEST_F(OptionTest, OneKeyWritesAndTheIntroFlagIsReadFresh) {
    reload();
    int flushes = store.flushes;
    option->setDoNotWatchIntro(true);
    EXPECT_EQ(store.flushes, flushes + 1);
    EXPECT_TRUE(option->getDoNotWatchIntro());
    // The map is changed behind the object's back and the getter follows at once, so this flag is
    // not kept as a loaded copy like the others.
    store.values["DoNotWatchIntro"] = "false";
    EXPECT_FALSE(option->getDoNotWatchIntro());

    option->SaveSPSendAllTime(int64_t(4'102'444'800));  // past 2038
    EXPECT_EQ(store.values["SPSendTime"], "4102444800");
    EXPECT_EQ(reload()->getSPSendAllTime(), int64_t(4'102'444'800));

    option->SaveFirstNewPieceStoreIn();
    EXPECT_EQ(store.values["NewPieceStoreFirstIn"], "false");
    // Once the flag is off, a second call must not touch the store, so the write count stays the
    // same.
    int writes = store.writes;
    option->SaveFirstNewPieceStoreIn();
    EXPECT_EQ(store.writes, writes);
    option->setDailyBonusGameTutorialGuide(true);
    option->SaveDailyBonusGameTutorial();
    EXPECT_TRUE(reload()->getDailyBonusGameTutorialGuide());
}

TEST_F(OptionTest, PesterListBlocksForADay) {
    reload();
    // The starting time is taken from getServerTime, not from now, because that is the clock the
    // list entries are stamped with.
    const int64_t asked = cGlobal::sharedClass()->getServerTime();
    option->AddPesterFriend("k1");
    // The odd start value shows that the check really sets remaining: after 86399 of 86400 seconds
    // it is 1.
    long long remaining = -5;
    now += 86399;
    EXPECT_TRUE(option->CheckPesterFriend("k1", remaining));
    EXPECT_EQ(remaining, 1);
    option->AddPesterFriend("k1");  // still blocked: keeps the first time
    EXPECT_EQ(option->getPesterFriendList()["k1"], std::to_string(asked));
    // That makes 86401 seconds since the first request. The check now answers false and also
    // removes the entry, so the next add stores a new time.
    now += 2;
    EXPECT_FALSE(option->CheckPesterFriend("k1", remaining));
    EXPECT_EQ(option->getPesterFriendList().count("k1"), 0u);
    option->AddPesterFriend("k1");
    EXPECT_EQ(option->getPesterFriendList()["k1"], std::to_string(asked + 86401));
    // A name that is not in the list is not blocked, and remaining is set to 0.
    EXPECT_FALSE(option->CheckPesterFriend("absent", remaining));
    EXPECT_EQ(remaining, 0);
}

TEST_F(OptionTest, PesterListReloadsInKeyOrderFirstTimeWins) {
    // The text is a flat row of name and time pairs. "b" comes twice; its first time, 200, stays
    // and 300 is dropped, and saving writes the names in sorted order.
    store.values["PesterFriendInfo"] = "b,200,a,100,b,300";
    reload()->LoadPesterFriend();
    auto list = option->getPesterFriendList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list["a"], "100");
    EXPECT_EQ(list["b"], "200");
    option->SavePesterFriend();
    EXPECT_EQ(store.values["PesterFriendInfo"], "a,100,b,200");
    // Emptying the list in memory leaves the saved text alone, so loading again brings both
    // entries back.
    option->setPesterFriendList({});
    option->LoadPesterFriend();
    EXPECT_EQ(option->getPesterFriendList().size(), 2u);
}

TEST_F(OptionTest, UnavailableStoreKeepsDefaultsAndWritesNothing) {
    store.values["bgm"] = "false";
    // The store is switched off before the object is built, since the values are read at
    // construction; the planted bgm "false" must then have no effect.
    store.available = false;
    cOption* o = reload();
    EXPECT_TRUE(o->getBGMOn());
    o->AddAppRunCount();
    o->SaveData();
    o->setDoNotWatchIntro(true);
    o->AddPesterFriend("k");
    o->SaveSPSendAllTime(5);
    // The intro flag is false even after being set to true, because its getter relies on the
    // store.
    EXPECT_FALSE(o->getDoNotWatchIntro());
    EXPECT_EQ(store.writes, 0);
    EXPECT_EQ(store.flushes, 0);
    // Counting still works in memory without a store: one run was added, though nothing was
    // written or flushed.
    EXPECT_EQ(o->getAppRuncount(), 1);
}

}  // namespace
