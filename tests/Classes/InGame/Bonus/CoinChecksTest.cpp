// The coin toss of the world map in a match: a stop throws nothing and ends at once.
#include <gtest/gtest.h>

#include "BettingFixture.h"
#include "screens/InGame/Bonus/cCoin.h"
#include "screens/InGame/Bonus/cCoinObject.h"
#include "screens/InGame/Maps/World/cWorldMap.h"
#include "ui/CCZqAnimationUILayerEx.h"

namespace {

using namespace bonustest;

// The coin's spin length, read as the frame applies it.
struct CoinPeek : cCoinObject {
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
