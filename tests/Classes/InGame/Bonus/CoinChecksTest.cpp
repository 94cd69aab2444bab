// The coin toss of the world map in a match: the side the coin ends on for the server's
// outcome, the length of its spin, and a stop that throws nothing.
#include <gtest/gtest.h>

#include "BettingFixture.h"
#include "screens/InGame/Bonus/cCoin.h"
#include "screens/InGame/Bonus/cCoinObject.h"
#include "screens/InGame/Maps/World/cWorldMap.h"
#include "ui/CCZqAnimationUILayerEx.h"

namespace {

using namespace bonustest;

// The coin's rotations and spin length, read as the frame applies them.
struct CoinPeek : cCoinObject {
    static constexpr ZqVector3 cCoinObject::*end = &CoinPeek::m_endRotation;
    static constexpr float cCoinObject::*spin = &CoinPeek::m_spinDuration;
};

class CoinChecks : public Betting {
protected:
    void SetUp() override {
        Betting::SetUp();
        if (HasFatalFailure()) return;
        use<cWorldMap>(0);
    }
};

TEST_F(CoinChecks, TheOutcomePicksTheEndRotation) {
    struct Case {
        int outcome;
        float end;
    } cases[] = {{1, -191.63394f}, {2, -188.4924f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        start(kMine);
        cCoin* coin = game<cCoin>();
        ASSERT_NE(nullptr, coin);
        cCoinObject* object = coin->getCoinObj();
        ASSERT_NE(nullptr, object);
        guess({kMine, true, c.outcome, 1});
        EXPECT_NEAR(c.end, (object->*CoinPeek::end).x, 0.001f);
        EXPECT_NEAR(c.end, (object->*CoinPeek::end).y, 0.001f);
        EXPECT_EQ(0.0f, (object->*CoinPeek::end).z);
        EXPECT_NEAR(1.7f, object->*CoinPeek::spin, 0.001f);
        run(2.5f);
    }
}

// A stop rolls nothing and ends at once with "Result_StopWin".
TEST_F(CoinChecks, AStopEndsAtOnce) {
    start(kMine);
    cCoin* coin = game<cCoin>();
    ASSERT_NE(nullptr, coin);
    cCoinObject* object = coin->getCoinObj();
    ASSERT_NE(nullptr, object);
    const float spin = object->*CoinPeek::spin;
    guess({kMine, true, 1, 2, true, 8000});
    EXPECT_EQ(spin, object->*CoinPeek::spin);
    run(0.1f);
    ASSERT_NE(nullptr, coin->getResultStopWin());
    EXPECT_TRUE(coin->getResultStopWin()->isVisible());
}

}  // namespace
