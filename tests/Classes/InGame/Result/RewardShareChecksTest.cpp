// Giving up the treasure-box pick and closing the share popups.
#include "screens/InGame/Result/cGameRewardSelect.h"
#include "screens/InGame/Result/CWinTimeLinePopup.h"
#include "screens/InGame/Result/cRankUp.h"
#include "ResultFixture.h"

namespace resulttest {
namespace {

using RewardShareChecks = ResultScreen;

// Searches the tree depth first and returns the first boxes panel it meets, or null. The node
// itself is tested before its children, and a null node is accepted, so the caller need not know
// which layer holds the panel.
cGameRewardSelect* findSelect(engine::Node* node) {
    if (!node) return nullptr;
    if (auto* s = dynamic_cast<cGameRewardSelect*>(node)) return s;
    for (engine::Node* child : node->getChildren())
        if (cGameRewardSelect* s = findSelect(child)) return s;
    return nullptr;
}

// Giving up the pick in channel 3 leaves the room with 2807.
TEST_F(RewardShareChecks, GivingUpThePickInChannelThreeLeavesTheRoom) {
    winningRecord(record);
    // The flag is set before open() because the panel is looked up as soon as the screen exists,
    // with no tick between.
    me->setRewardGameFlag(true);
    resultArrived(10);
    cResult* r = open(&record);
    ASSERT_NE(r, nullptr);
    cGameRewardSelect* select = findSelect(r);
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->getResultParent(), r);
    // The way out depends on the channel, so the fixture's default is pinned here; a changed
    // default fails at this point and not at the request below.
    ASSERT_EQ(cGlobal::sharedClass()->getSelectSeedType(), 3);
    select->onCommand(nullptr, static_cast<void*>(const_cast<char*>("<_btn>Exit")));
    EXPECT_EQ(sent(2807), std::vector<char>(netclient::Bytes().i32(kRoom).i32(kUNum).i64(777)));
}

// "<btn>popClose" hides the rank-up and the line-monopoly share: each is gone 0.5 s later.
TEST_F(RewardShareChecks, PopCloseHidesRankUpAndLineShare) {
    winningRecord(record);
    resultArrived(10);
    cResult* r = open(&record);
    ASSERT_NE(r, nullptr);
    // A queued popup waits for the next tick, hence the 0.1 s before it is looked up.
    r->pushPopupQueue(RESULT_POP_RANKUP);
    tick(0.1);
    auto* rank = dynamic_cast<cRankUp*>(r->getChildByTag(RESULT_POP_RANKUP));
    ASSERT_NE(rank, nullptr);
    ASSERT_NE(rank->getPopup(), nullptr);
    ASSERT_TRUE(rank->getPopup()->sendCommand("<btn>popClose"));
    tick(0.6);
    EXPECT_EQ(r->getChildByTag(RESULT_POP_RANKUP), nullptr);

    // With a delay of 0 the share opens within the call, bypassing the queue, so no tick is needed
    // before the lookup.
    r->ResultPopGameOverAllTour(2, 0, nullptr);
    auto* line = dynamic_cast<CWinTimeLinePopup*>(r->getChildByTag(RESULT_POP_ALL_LINE));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getTimeLineType(), 2);
    ASSERT_NE(line->getPopup(), nullptr);
    ASSERT_TRUE(line->getPopup()->sendCommand("<btn>popClose"));
    // Slightly more than the 0.5 s the hiding takes.
    tick(0.6);
    EXPECT_EQ(r->getChildByTag(RESULT_POP_ALL_LINE), nullptr);
}

}  // namespace
}  // namespace resulttest
