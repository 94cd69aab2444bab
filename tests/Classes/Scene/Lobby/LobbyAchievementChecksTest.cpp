// The achievement messages as the lobby receives them over the message road: each step and
// each list reaches the platform game service and the tracking partner through the Java side.
#include <cstring>
#include <string>
#include <vector>

#include "Classes/Platform/AchievementRow.h"
#include "LobbyPanelFixture.h"
#include "host/JavaStaticCalls.h"
#include "model/Account/cInventory.h"
#include "model/Data/RondelItemManager.h"
#include "model/Social/cSNSManager.h"
#include "screens/Platform/AchievementManager.h"
#include "zqrender/ZqFileUtils.h"

namespace {

using achievementtest::row;

// Packs the values as consecutive 32-bit integers in the machine's own byte order, which makes the
// message body handed to receive.
std::vector<char> ints(const std::vector<int32_t>& values) {
    std::string bytes;
    for (int32_t v : values) bytes.append(reinterpret_cast<const char*>(&v), 4);
    return std::vector<char>(bytes.begin(), bytes.end());
}

class LobbyAchievementChecksTest : public lobbypanel::LobbyPanelTest {
protected:
    void SetUp() override {
        LobbyPanelTest::SetUp();
        // As the tests use them, the rows read kind, step, score: kind 1 at step 10 is worth 5,
        // and kind 2 at step 3 is worth 11.
        std::vector<ACHIEVEMENT_INFO> rows{row(1, 10, 5, "ach_a10", "ACT_A10"), row(2, 3, 11, "ach_b3", "ACT_B3")};
        ASSERT_TRUE(dir.write("Data/achievementkind.dat",
                              std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof rows[0])));
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(items.LoadAchievementInfo("Data/achievementkind.dat"));
        g->getInventory()->setRondelItemManager(&items);
        // This login flag gates the reporting: the last part of the list test turns it off and
        // expects no Java call at all.
        cSNSManager::getInstance()->setIsOSChannelLogin(true);
        AchievementManager::sharedClass()->Initialize();
        enterLobby();
        // Calls made during set-up and lobby entry are discarded, so the tests can compare exact
        // numbers of calls.
        java()->clearCalls();
    }
    void TearDown() override {
        // The item manager is a member of this fixture, so the inventory must let go of its
        // address before the fixture is destroyed.
        g->getInventory()->setRondelItemManager(nullptr);
        LobbyPanelTest::TearDown();
    }
    static host::JavaStaticCalls* java() { return host::JavaStaticCalls::instance(); }
    RondelItemManager items;
};

TEST_F(LobbyAchievementChecksTest, AStepReachesTheServiceTheLeaderboardAndTheTracker) {
    // The body is kind 2, step 3, which meets the second row exactly. Its score of 11 is therefore
    // submitted and its tracking name sent.
    receive(netid::CSC_ACHIEVE, ints({2, 3}));
    const auto updates = java()->callsOf("updateAchievement");
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].args, (std::vector<std::string>{"ach_b3", "3", "3"}));
    const auto submits = java()->callsOf("submitScore");
    ASSERT_EQ(submits.size(), 1u);
    EXPECT_EQ(submits[0].args, (std::vector<std::string>{AchievementManager::getDefaultLeaderboardID(), "11"}));
    const auto tracked = java()->callsOf("trackAction");
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0].args, std::vector<std::string>{"ACT_B3"});
}

TEST_F(LobbyAchievementChecksTest, AListStartsTheScoreAfreshAndSubmitsItsSum) {
    receive(netid::CSC_ACHIEVE, ints({2, 3}));
    java()->clearCalls();
    // The body is a count of 2 followed by the pairs (1, 10) and (2, 1). The first pair reaches
    // its row and gives 5; the second is short of step 3 and gives nothing.
    receive(netid::CSC_ACHIEVE_LIST, ints({2, 1, 10, 2, 1}));
    EXPECT_EQ(java()->callsOf("updateAchievement").size(), 2u);
    const auto submits = java()->callsOf("submitScore");
    ASSERT_EQ(submits.size(), 1u);
    // The score is 5 and not 16, because the 11 from the earlier single step is not carried into
    // the list's sum.
    EXPECT_EQ(submits[0].args, (std::vector<std::string>{AchievementManager::getDefaultLeaderboardID(), "5"}));
    // Both entries of the list update the service, but a list is not reported to the tracker as a
    // single step is.
    EXPECT_TRUE(java()->callsOf("trackAction").empty());

    cSNSManager::getInstance()->setIsOSChannelLogin(false);
    java()->clearCalls();
    receive(netid::CSC_ACHIEVE, ints({2, 3}));
    receive(netid::CSC_ACHIEVE_LIST, ints({1, 1, 10}));
    EXPECT_TRUE(java()->getCalls().empty());
}

}  // namespace
