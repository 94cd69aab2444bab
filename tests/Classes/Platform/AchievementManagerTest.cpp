/*
 * Runs the achievement manager against a three-row table and checks the score it keeps, the Java
 * calls it makes and the sign-in flag left in the user defaults. SetUp writes the table to disk,
 * loads it into the fixture's item manager, lends that to the shared inventory and turns the
 * platform sign-in on. The tests then pass in kinds and values directly or as packed messages, and
 * compare the outcome with the points in the table. Because the manager and the inventory are
 * shared objects, TearDown has to take the table out again before the fixture goes away.
 */
#include <cstring>
#include <string>
#include <vector>

#include "AchievementRow.h"
#include "BridgeFixture.h"
#include "Classes/Net/NetTestUtil.h"
#include "wire/AchievementAnswers.h"
#include "screens/Platform/AchievementManager.h"
#include "screens/Platform/PellaxManager.h"
#include "model/Social/cSNSManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/RondelItemManager.h"
#include "zqrender/ZqFileUtils.h"

namespace {

using achievementtest::row;

class AchievementManagerTest : public bridgetest::JavaTest {
protected:
    void SetUp() override {
        JavaTest::SetUp();
        gGlobal = cGlobal::sharedClass();
        // Kind 1 has two thresholds, 10 for 5 points and 20 for 7, and kind 2 has one, 3 for 11
        // points. The points differ so that a total shows which rows were counted: 12 can only be
        // 5 + 7.
        std::vector<ACHIEVEMENT_INFO> rows{row(1, 10, 5, "ach_a10", "ACT_A10"), row(1, 20, 7, "ach_a20", "ACT_A20"),
                                           row(2, 3, 11, "ach_b3", "ACT_B3")};
        // The records are written as raw memory, so the file has exactly the struct's layout:
        // three rows, no header. The file must exist before the load below opens it by its
        // relative name.
        ASSERT_TRUE(dir.write("Data/achievementkind.dat",
                              std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof rows[0])));
        ZqFileUtils::AddSearchPath(dir.path().c_str());
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(items.LoadAchievementInfo("Data/achievementkind.dat"));
        // The inventory gets the address of a fixture member, which dies with the test.
        gGlobal->getInventory()->setRondelItemManager(&items);
        cSNSManager::getInstance()->setIsOSChannelLogin(true);
        mgr = AchievementManager::sharedClass();
        mgr->Initialize();
    }
    void TearDown() override {
        // This must come before gGlobal is cleared, since the inventory is reached through it.
        gGlobal->getInventory()->setRondelItemManager(nullptr);
        gGlobal = nullptr;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        JavaTest::TearDown();
    }
    // An 8071 as the server sends it, read back as the lobby would.
    void readList(CSC_ACHIEVE_LIST& in, const std::vector<ACHIEVE_PROGRESS>& entries) {
        auto count = static_cast<uint32_t>(entries.size());
        // The body is a 4-byte entry count followed by the raw entries, so two entries take 4 + 2
        // * sizeof(ACHIEVE_PROGRESS) bytes.
        std::vector<char> body(reinterpret_cast<const char*>(&count), reinterpret_cast<const char*>(&count) + 4);
        for (const ACHIEVE_PROGRESS& e : entries)
            body.insert(body.end(), reinterpret_cast<const char*>(&e), reinterpret_cast<const char*>(&e) + sizeof e);
        wire = nettest::Inbound(CSC_ACHIEVE_LIST::ID, body);
        ASSERT_TRUE(in.Get(wire.data(), static_cast<int>(wire.size())));
    }

    RondelItemManager items;
    AchievementManager* mgr = nullptr;
    std::vector<char> wire;
};

TEST_F(AchievementManagerTest, OnlyAValueEqualToTheCountEarnsPoints) {
    struct Case {
        // For kind 1 the values 9 and 11 miss the threshold 10 on either side. The value 20 earns
        // 7 and not 12, because passing 10 on the way does not count. Kind 3 has no row.
        int kind, value, score;
    } cases[] = {{1, 9, 0}, {1, 10, 5}, {1, 11, 0}, {1, 20, 7}, {2, 3, 11}, {2, 4, 0}, {3, 3, 0}};
    for (const Case& c : cases) {
        // Points add up across calls. Without the reset the 5 from value 10 would still be there
        // when value 11 expects 0.
        mgr->ResetScore();
        mgr->UpdateAchievement(c.kind, c.value);
        EXPECT_EQ(mgr->getScore(), c.score) << c.kind << "/" << c.value;
    }
    // Every row of the kind reaches the platform, whatever the value.
    java->clearCalls();
    mgr->UpdateAchievement(1, 9);
    auto calls = java->callsOf("updateAchievement");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].signature, "(Ljava/lang/String;II)V");
    // The arguments are the row's key, the value reached and the row's count, in table order.
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"ach_a10", "9", "10"}));
    EXPECT_EQ(calls[1].args, (std::vector<std::string>{"ach_a20", "9", "20"}));
}

TEST_F(AchievementManagerTest, TheListResetsTheScoreAndSubmitsTheSum) {
    // Leaves 11 points behind, so the 12 expected below also shows that the list starts from zero;
    // otherwise it would be 23.
    mgr->UpdateAchievement(2, 3);
    CSC_ACHIEVE_LIST in;
    // Entry {2, 1} misses the count 3 and adds nothing: 5 + 7 + 0 = 12.
    readList(in, {{1, 10}, {1, 20}, {2, 1}});
    mgr->OnAchieveList(in);
    EXPECT_EQ(mgr->getScore(), 12);
    auto submits = java->callsOf("submitScore");
    // Three entries lead to one submission, made with the finished sum.
    ASSERT_EQ(submits.size(), 1u);
    EXPECT_EQ(submits[0].signature, "(Ljava/lang/String;I)V");
    EXPECT_EQ(submits[0].args, (std::vector<std::string>{AchievementManager::getDefaultLeaderboardID(), "12"}));
}

TEST_F(AchievementManagerTest, WithoutThePlatformSignInMessagesChangeNothing) {
    cSNSManager::getInstance()->setIsOSChannelLogin(false);
    CSC_ACHIEVE_LIST in;
    readList(in, {{1, 10}});
    // With the sign-in on, this list would earn 5 and the step after it 11.
    mgr->OnAchieveList(in);
    mgr->OnAchieveStep(2, 3);
    EXPECT_EQ(mgr->getScore(), 0);
    EXPECT_TRUE(java->getCalls().empty());
}

TEST_F(AchievementManagerTest, AStepSubmitsAndTracksTheRowsAction) {
    mgr->OnAchieveStep(2, 3);
    EXPECT_EQ(mgr->getScore(), 11);
    ASSERT_EQ(callCount("submitScore"), 1u);
    auto tracked = java->callsOf("trackAction");
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0].klass, host::javaclass::TRACKING);
    EXPECT_EQ(tracked[0].args, std::vector<std::string>{"ACT_B3"});
    // A kind without a row still reaches the leaderboard, but tracks nothing.
    mgr->OnAchieveStep(9, 1);
    // The recorded calls are not cleared within this test, so the counts include the first step.
    EXPECT_EQ(callCount("submitScore"), 2u);
    EXPECT_EQ(callCount("trackAction"), 1u);
    // Without the item tables a step is dropped.
    gGlobal->getInventory()->setRondelItemManager(nullptr);
    // The same step scored 11 at the start of the test; the missing table is what stops it now.
    mgr->OnAchieveStep(2, 3);
    EXPECT_EQ(callCount("submitScore"), 2u);
}

TEST_F(AchievementManagerTest, TheStepReaderTakesKindAndValue) {
    int32_t pair[2] = {2, 3};
    std::vector<char> body(reinterpret_cast<const char*>(pair), reinterpret_cast<const char*>(pair) + 8);
    wire = nettest::Inbound(CSC_ACHIEVE::ID, body);
    CSC_ACHIEVE in;
    ASSERT_TRUE(in.Get(wire.data(), static_cast<int>(wire.size())));
    EXPECT_EQ(in.nKind, 2);
    EXPECT_EQ(in.nValue, 3);
    // A body cut short fails the read.
    body.resize(4);
    // Four bytes carry the kind but not the value.
    wire = nettest::Inbound(CSC_ACHIEVE::ID, body);
    CSC_ACHIEVE cut;
    EXPECT_FALSE(cut.Get(wire.data(), static_cast<int>(wire.size())));
    // A list claiming more entries than it carries is refused.
    uint32_t many = 1000;
    std::vector<char> listBody(reinterpret_cast<const char*>(&many), reinterpret_cast<const char*>(&many) + 4);
    // The count is followed by 8 zero bytes, far too few for 1000 entries of whatever size.
    listBody.resize(12);
    wire = nettest::Inbound(CSC_ACHIEVE_LIST::ID, listBody);
    CSC_ACHIEVE_LIST list;
    EXPECT_FALSE(list.Get(wire.data(), static_cast<int>(wire.size())));
}

TEST_F(AchievementManagerTest, SignInResultsAreStoredForKindsOneAndTwo) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    NativeOnResultGooglePlus(1, 1);
    // The default passed is the opposite of the expected value, so a key that was never written
    // fails the check.
    EXPECT_TRUE(store->getBoolForKey("googlepluslogin", false));
    NativeOnResultGooglePlus(1, 0);
    ASSERT_TRUE(store->hasKey("googlepluslogin"));
    EXPECT_FALSE(store->getBoolForKey("googlepluslogin", true));
    NativeOnResultGooglePlus(1, 1);
    NativeOnResultGooglePlus(3, 0);  // another kind: the stored sign-in stays
    EXPECT_TRUE(store->getBoolForKey("googlepluslogin", false));
    // Kind 2 stores false even though the result passed is 1.
    NativeOnResultGooglePlus(2, 1);
    EXPECT_FALSE(store->getBoolForKey("googlepluslogin", true));
    // The flag reached the file, not just the store in memory.
    engine::UserDefault::destroyInstance();
    // The new instance has to load its values again. The pointer in store belongs to the destroyed
    // one and must not be used from here on.
    EXPECT_TRUE(engine::UserDefault::getInstance()->hasKey("googlepluslogin"));
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("googlepluslogin", true));
}

TEST_F(AchievementManagerTest, ViewsAndMissingMethods) {
    mgr->ShowAchievement();
    mgr->ShowDefaultLeaderboard();
    ASSERT_EQ(java->getCalls().size(), 2u);
    EXPECT_EQ(java->getCalls()[0].signature, "()V");
    EXPECT_EQ(java->getCalls()[1].method, "showLeaderboard");
    EXPECT_EQ(java->getCalls()[1].args, std::vector<std::string>{AchievementManager::getDefaultLeaderboardID()});
    java->clearCalls();
    // With the Java method reported as missing, the submission has to end quietly without a
    // recorded call.
    java->setMissing(host::javaclass::ACHIEVEMENT, "submitScore", true);
    mgr->SubmitScoreToDefaultLeaderboard();
    EXPECT_TRUE(java->getCalls().empty());
}

}  // namespace
