// Leaving the result screen: the exit button and the close timer lead out of the room once.
#include "ResultFixture.h"

namespace resulttest {
namespace {

class ResultChecks : public ResultScreen {};

// A press of "<btn>Exit" leaves; the close timer at 25 s then sends no second leave request.
TEST_F(ResultChecks, ExitThenTheCloseTimerLeavesOnce) {
    record.Gui[0].userUID = 777;
    record.Gui[0].ServPNum = kServer;
    record.Gui[0].MyRank = 0;
    record.Gui[1].userUID = 900;
    record.Gui[1].ServPNum = 0;
    record.Gui[1].MyRank = 1;
    me->GetUserInfo()->snsType = 1;
    cGlobal::sharedClass()->setSelectSeedType(4);
    resultArrived(5000);
    cResult* r = open(&record);
    ASSERT_NE(r, nullptr);
    tick(1.0);
    ASSERT_NE(exitButton(r), nullptr);
    ASSERT_TRUE(exitButton(r)->isEnabled());
    r->getCurResult()->sendCommand("<btn>Exit");
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(2807), 1);
    tick(25.0);
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(2807), 1);
}

}  // namespace
}  // namespace resulttest
