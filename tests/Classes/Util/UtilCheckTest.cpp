// Expiry, money, room and reward checks of the utility class over a small account and tables.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/Account/OwnedItemRecords.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"
#include "support/TestRoot.h"

namespace {

// Runs cUtil's checks against an account and data tables that each test builds for itself. Tables
// are written as raw struct rows into a temporary directory and loaded into items, which the
// inventory uses to look up item records. Account values are edited in user and handed over with
// applyUser, while owned cards and lucky items go straight into the inventory. The clock is pinned
// to kNow, so the edges of the time rules can be tested to the second.
constexpr int64_t kNow = 1'700'000'000;

// Builds a table row with the unnamed fields at zero. For a currency item duration carries the
// amount, as in row 300 with its 500.
_ITEM_INFO itemRow(int id, int type, int currency = 0, int64_t duration = 0, int character = 0, int probability = 0) {
    _ITEM_INFO r;
    // The row is later written to a file byte by byte, so padding and unset fields must hold known
    // values.
    std::memset(&r, 0, sizeof(r));
    r.itemInfoUID = id;
    r.itemType = type;
    r.currencyType = currency;
    r.duration = duration;
    r.characterType = character;
    r.ProbabilityType = probability;
    return r;
}

class UtilCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetFileUtils();
        ZqFileUtils::SetIsPopupNotify(false);
        ZqFileUtils::SetResourcePath(dir.path().c_str());
        ZqFileUtils::SetAppSupportPath(dir.path().c_str());
        // Both singletons are dropped before sharedClass is called again, so that clock, inventory
        // and cleared tutorials start anew in each test.
        cGlobal::purgeSharedClass();
        cTutorialManager::purgeSharedClass();
        gGlobal = cGlobal::sharedClass();
        gGlobal->setDeviceClock([] { return kNow; });
        // The inventory is given a pointer to a member of this fixture, so TearDown has to take it
        // back before items is destroyed.
        gGlobal->getInventory()->setRondelItemManager(&items);
        std::vector<_ITEM_INFO> rows = {
            itemRow(100, 2, 0, 0, 7),          // a character card of type 7
            itemRow(200, 1, 0, 0, 7, 14),      // a fixed card pack of type 7
            itemRow(201, 1, 0, 0, 7, 12),      // a pack whose draw is not fixed
            itemRow(300, 9, 2, 500),           // 500 of currency 2
            itemRow(400, 9, 7, 50),            // currency 7 is not counted
        };
        put("Data/ItemList.dat", rows);
        ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
        std::memset(&user, 0, sizeof(user));
        // Room for one card and two lucky items; the room tests change these limits and apply them
        // again.
        user.MaxCardInventory = 1;
        user.MaxSkillInventory = 2;
        applyUser();
    }
    void TearDown() override {
        gGlobal->getInventory()->setRondelItemManager(nullptr);
        gGlobal = nullptr;
        testsupport::resetFileUtils();
    }
    template <class T>
    void put(const char* name, const std::vector<T>& rows) {
        // The file is the bare array with no header, for instance 5 * sizeof(_ITEM_INFO) bytes for
        // the item list, so T must have the layout the loader reads.
        dir.write(name, std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(T)));
        ZqFileUtils::ClearSearchPath();
    }
    // Call this after each edit of user and before the check that depends on it.
    void applyUser() { gGlobal->SetMyPlayerInfo(&user); }
    // Puts a card into the inventory and returns its uid, so the call can stand where an owned id
    // is needed. For useDay and useNum, -1 means no limit.
    int64_t addCard(int64_t uid, int itemId, int64_t useDay, int32_t useNum, int grade = 0) {
        stRONDEL_ITEM r;
        std::memset(&r, 0, sizeof(r));
        r.OwnedItemUID = uid;
        r.ItemInfoUID = itemId;
        r.gradeType = grade;
        r.shUseDay = useDay;
        r.shUseNum = useNum;
        gGlobal->getInventory()->AddItem(&r, false);
        return uid;
    }
    // The lucky-item counterpart of addCard. Here an expire of 0 also means no end date, and a
    // remain of -1 means no limit on uses.
    int64_t addLuckyItem(int64_t uid, int skill, int64_t expire, int32_t remain) {
        OWNED_SKILL_INFO r;
        std::memset(&r, 0, sizeof(r));
        r.ownedSkillUID = uid;
        r.SkillUID = skill;
        r.ExpireDate = expire;
        r.RemainCount = remain;
        gGlobal->getInventory()->AddSkillItem(&r);
        return uid;
    }

    testsupport::TempDir dir;
    RondelItemManager items;
    USERINFO user;
    engine::ScopedLogCapture quiet;
};

TEST_F(UtilCheckTest, CardsExpireByUsesOrByAPastEndTime) {
    struct Case {
        int64_t useDay;
        int32_t useNum;
        bool expired;
    } cases[] = {
        {kNow + 100, 0, true},    // no uses left, whatever the date
        {-1, 5, false},           // no end time, uses left: never
        {-1, -1, false},          // no period at all
        {kNow - 1, -1, true},     // ended a second ago
        {kNow, -1, false},        // ends now: not before the server time
    };
    int64_t uid = 1;
    for (const Case& c : cases) {
        // Each case gets a uid of its own, so an earlier card cannot answer for a later one.
        addCard(uid, 100, c.useDay, c.useNum);
        EXPECT_EQ(cUtil::checkExpiredCard(uid, false), c.expired) << c.useDay << "/" << c.useNum;
        ++uid;
    }
    EXPECT_FALSE(cUtil::checkExpiredCard(99, false));  // not owned
    // Its date and its use count would both make this card expired, but without a record for item
    // 555 the answer stays false.
    addCard(50, 555, kNow - 1, 0);                     // no item record
    EXPECT_FALSE(cUtil::checkExpiredCard(50, false));
}

TEST_F(UtilCheckTest, LuckyItemsExpireByAPositivePastDateOrNoUsesLeft) {
    // A date of 0 lies far before kNow, yet the item is good: only dates above zero are compared
    // with the clock.
    EXPECT_FALSE(cUtil::checkExpiredLuckyItem(addLuckyItem(1, 6001, 0, 5), false));
    EXPECT_TRUE(cUtil::checkExpiredLuckyItem(addLuckyItem(2, 6001, 0, 0), false));
    // With -1 uses the count does not decide, so the date one second back does.
    EXPECT_TRUE(cUtil::checkExpiredLuckyItem(addLuckyItem(3, 6001, kNow - 1, -1), false));
    EXPECT_FALSE(cUtil::checkExpiredLuckyItem(addLuckyItem(4, 6001, kNow + 1, -1), false));
    EXPECT_FALSE(cUtil::checkExpiredLuckyItem(77, false));
}

TEST_F(UtilCheckTest, TheEquippedCardOrASlotThatRanOutIsFound) {
    // The equipped card has neither an end time nor a use limit, so only the slots can change the
    // result in this test.
    user.stCharInfo.ownedItemUID = addCard(1, 100, -1, -1);
    OWNED_SKILL_INFO slot;
    std::memset(&slot, 0, sizeof(slot));
    slot.ownedSkillUID = addLuckyItem(5, 6001, 0, 3);
    // The slot is copied as raw bytes, so an element of skillSlotinfo must match the layout of
    // OWNED_SKILL_INFO.
    std::memcpy(&user.skillSlotinfo[2], &slot, sizeof(slot));
    applyUser();
    EXPECT_FALSE(cUtil::checkEquipExpiredItem());
    // This item has no uses left. The card and slot 2 are still good, so one spent slot is enough
    // for a true result.
    slot.ownedSkillUID = addLuckyItem(6, 6001, 0, 0);
    std::memcpy(&user.skillSlotinfo[3], &slot, sizeof(slot));
    applyUser();
    cPlayer other;
    other.SetNewPlayer(&user);
    EXPECT_TRUE(cUtil::CheckExpiredItem(&other));
    EXPECT_TRUE(cUtil::CheckExpiredItem(nullptr));
}

TEST_F(UtilCheckTest, MoneyIsShortOnlyBelowThePrice) {
    _ITEM_INFO row = itemRow(500, 9);
    row.directBuyPrice = 100;
    row.sellPrice = 100.0;
    // 99 and 100 lie on either side of the price. Coin and Gold get the same amount, so the
    // expected result is the same whichever balance is compared.
    for (int64_t held : {int64_t(99), int64_t(100)}) {
        user.Coin = held;
        user.Gold = held;
        applyUser();
        // Mind the opposite senses: checkMoney is true when the money is short,
        // checkDiaBalaceForBuyItem when it is enough.
        EXPECT_EQ(cUtil::checkMoney(&row, true), held < 100) << held;
        EXPECT_EQ(cUtil::checkMoney(&row, false), held < 100) << held;
        EXPECT_EQ(cUtil::checkDiaBalaceForBuyItem(&row), held >= 100) << held;
    }
    // A null item counts as money being short, so a caller does not go on to buy.
    EXPECT_TRUE(cUtil::checkMoney(nullptr, false));
}

TEST_F(UtilCheckTest, RewardsAskForRoomByCardsLuckyItemsAndCurrencies) {
    // One fixed card pack and two lucky-item ids: one card place and two lucky-item places.
    EXPECT_TRUE(cUtil::getIsEnoughInventory({200, 6001, 6002}));
    user.MaxSkillInventory = 1;
    applyUser();
    // Two lucky items need two places and the limit is now 1; the card pack alone would still fit.
    EXPECT_FALSE(cUtil::getIsEnoughInventory({200, 6001, 6002}));
    // The lucky-item limit goes back to 2 so that only the card limit can cause the next refusal.
    user.MaxSkillInventory = 2;
    user.MaxCardInventory = 0;
    applyUser();
    EXPECT_FALSE(cUtil::getIsEnoughInventory({200}));
    // The card limit is still 0 here, which shows that a pack without a fixed draw, a plain card
    // row, an uncounted currency and an unknown id ask for no card place.
    EXPECT_TRUE(cUtil::getIsEnoughInventory({201, 100, 400, 12345}));  // none of these needs room
    // A currency item counts its amount against the currency's room.
    user.Coin = INT64_MAX - 100;
    applyUser();
    // Only 100 more fit below INT64_MAX and item 300 brings 500, so the reward is refused.
    EXPECT_FALSE(cUtil::getIsEnoughInventory({300}));
}

TEST_F(UtilCheckTest, OwnedCardsAndLuckyItemsTakeTheInventoryRoom) {
    // The room left is the limit less what the inventory holds: a full card inventory refuses
    // the card pack, a full lucky-item inventory the lucky item.
    user.MaxCardInventory = 2;
    user.MaxSkillInventory = 2;
    applyUser();
    addCard(1, 100, -1, -1);
    EXPECT_TRUE(cUtil::getIsEnoughInventory({200}));
    addCard(2, 100, -1, -1);
    // Two cards held against a limit of 2 leave no place, whereas one card held left one.
    EXPECT_FALSE(cUtil::getIsEnoughInventory({200}));
    // The two kinds have separate limits, so full card places do not block lucky items.
    EXPECT_TRUE(cUtil::getIsEnoughInventory({6001, 6002}));
    addLuckyItem(10, 6001, -1, -1);
    // One of two places is taken: a pair of items no longer fits, a single one does.
    EXPECT_FALSE(cUtil::getIsEnoughInventory({6001, 6002}));
    EXPECT_TRUE(cUtil::getIsEnoughInventory({6002}));
    addLuckyItem(11, 6002, -1, -1);
    EXPECT_FALSE(cUtil::getIsEnoughInventory({6003}));
    // Selling a card frees its place.
    gGlobal->getInventory()->DelItem(2);
    EXPECT_TRUE(cUtil::getIsEnoughInventory({200}));
}

TEST_F(UtilCheckTest, OwnedCountsFilterByItemGradeAndSkill) {
    addCard(1, 100, -1, -1, 0);
    addCard(2, 100, -1, -1, 3);
    addCard(3, 100, -1, -1, 3);
    addLuckyItem(10, 6001, -1, -1);
    addLuckyItem(11, 6002, -1, -1);
    // A grade of -1 counts cards of any grade: one of grade 0 and two of grade 3.
    EXPECT_EQ(cUtil::getOwnedCardCount(100, -1), 3);
    EXPECT_EQ(cUtil::getOwnedCardCount(100, 3), 2);
    EXPECT_EQ(cUtil::getOwnedCardCount(101, -1), 0);
    EXPECT_EQ(cUtil::getOwnedLuckyItemCount(6001), 1);
}

TEST_F(UtilCheckTest, AllRankRewardsUseTheRankUpTo1000AndThePercentileAbove) {
    std::vector<_ALLRANK_REWARD_INFO> byRank(13), byPercent(13);
    for (int i = 0; i < 13; ++i) {
        std::memset(&byRank[i], 0, sizeof(byRank[i]));
        std::memset(&byPercent[i], 0, sizeof(byPercent[i]));
        // Row 9 covers ranks 901 to 1000 and pays 1009. The rows go on to 1300, so rank 1001 would
        // match row 10 here if the rank table were still used for it.
        byRank[i].minRank = i * 100 + 1;
        byRank[i].maxRank = (i + 1) * 100;  // 1-100 … 1201-1300
        byRank[i].currencyType = 1;
        byRank[i].currencyValue = 1000 + i;
        byPercent[i].minRank = i + 1;
        byPercent[i].maxRank = i + 1;  // percentiles 1 … 13
        byPercent[i].currencyType = 2;
        // Values start at 2000 in this table and at 1000 in the other, so the value returned tells
        // which table was used.
        byPercent[i].currencyValue = 2000 + i;
        byPercent[i].itemInfoUID1 = 7;
    }
    put("Data/AllRank.dat", byRank);
    ASSERT_TRUE(items.LoadAllRankRewardInfo("Data/AllRank.dat", false));
    put("Data/AllRankPro.dat", byPercent);
    ASSERT_TRUE(items.LoadAllRankRewardInfo("Data/AllRankPro.dat", true));
    int kind = -1, value = -1, item1 = -1, item2 = -1;
    gGlobal->setMyCurrentAllRank(1000);
    gGlobal->setMyCurrentAllRankTotalUser(200000);
    // True reads the current ranking and false last week's. Rank 1000 is the last one looked up by
    // rank.
    ASSERT_NE(cUtil::GetAllRankReward(true, kind, value, item1, item2), nullptr);
    EXPECT_EQ(value, 1009);  // the rank table's row 901-1000
    gGlobal->setMyCurrentAllRank(1001);
    cUtil::GetAllRankReward(true, kind, value, item1, item2);
    // 1001 of 200,000 is about 0.5 percent, which counts as percentile 1 and so takes row 0.
    EXPECT_EQ(value, 2000);  // 1001 of 200,000 is percentile 1
    EXPECT_EQ(item1, 7);
    // Last week's rank with no user count takes no row.
    gGlobal->setMyLastWeekAllRank(5000);
    gGlobal->setMyLastWeekAllRankTotalUser(0);
    // The -5 marks the outputs: when no row applies they must keep what the caller put in. Rank
    // 5000 is above 1000, so it needs a percentile, and none can be worked out from zero users.
    kind = value = item1 = item2 = -5;
    cUtil::GetAllRankReward(false, kind, value, item1, item2);
    EXPECT_EQ(value, -5);
    EXPECT_EQ(kind, -5);
}

TEST_F(UtilCheckTest, TheTreasureReminderWaitsForItsTutorialAndADay) {
    const TUTORIAL_REWARD_INFO none{};
    std::vector<TUTORIAL_REWARD_INFO> infos(1, none);
    infos[0].tutorialIndex = 7;
    const int32_t check = 1;
    // The flag is written at byte 92 of the record, so this test depends on the struct keeping
    // that layout.
    std::memcpy(reinterpret_cast<uint8_t*>(&infos[0]) + 92, &check, 4);
    put("Data/tutorial.dat", infos);
    ASSERT_TRUE(items.LoadTutorialReward("Data/tutorial.dat"));
    // The last showing is 86,401 seconds ago, one more than a day, so only the uncleared tutorial
    // holds the popup back. The time is stored as an int, and kNow still fits in 32 bits.
    engine::UserDefault::getInstance()->setIntegerForKey("lastTimeShowTreasureTutoPopup",
                                                         static_cast<int>(kNow - 86401));
    EXPECT_FALSE(cUtil::NeedToShowTreasureTutorialPopup());  // tutorial 7 not cleared
    cTutorialManager::sharedClass()->insertClearTutorial(7);
    EXPECT_TRUE(cUtil::NeedToShowTreasureTutorialPopup());
    // Exactly 86,400 seconds is not yet enough: more than a full day must have passed.
    engine::UserDefault::getInstance()->setIntegerForKey("lastTimeShowTreasureTutoPopup",
                                                         static_cast<int>(kNow - 86400));
    EXPECT_FALSE(cUtil::NeedToShowTreasureTutorialPopup());
}

TEST_F(UtilCheckTest, SmallRules) {
    _EVENT_INFO_CL event;
    std::memset(&event, 0, sizeof(event));
    const int32_t rewards[10] = {1, 0, 5, -2, 0, 0, 0, 0, 0, 9};
    std::memcpy(event.REWARD_ITEM, rewards, sizeof(rewards));
    // Only entries above zero count: 1, 5 and 9, but not -2 or the zeros.
    EXPECT_EQ(cUtil::getRewardCount(&event), 3);
    const int32_t extra = 4;
    std::memcpy(&event.CURRENCY_TYPE, &extra, 4);
    // A currency type above zero adds one more reward to the three items.
    EXPECT_EQ(cUtil::getRewardCount(&event), 4);
    EXPECT_EQ(cUtil::getRewardCount(nullptr), 0);
    EXPECT_EQ(cUtil::GetTreasureRetryPrice(1, 1), 0);
    user.stCharInfo.itemInfoUID = 100;
    applyUser();
    cPlayer* me = gGlobal->GetMyPlayerInfoInLobby();
    EXPECT_FALSE(cUtil::CheckResource(me));  // "spr/" + an empty picture name
    EXPECT_FALSE(cUtil::CheckResource(nullptr));
}

}  // namespace
