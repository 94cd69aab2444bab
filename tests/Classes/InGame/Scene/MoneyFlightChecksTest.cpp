// The money flights of a running match with a starting money of 1,000,000: the scenes a flight
// picks by the payer's and receiver's corners and its kind.
#include <gtest/gtest.h>

#include <string>

#include "RegionSceneGame.h"

namespace ingamescene {
namespace {

class MoneyFlightChecks : public RegionSceneGame {
protected:
    void SetUp() override {
        regions.editOptions = [](std::vector<int64_t>& options) { options[0] = 1000000; };
        RegionSceneGame::SetUp();
    }
    // The flight record the board keeps between the flight's steps.
    struct Peek : CObjectBoard {
        static constexpr FlyMoney CObjectBoard::*record = &Peek::m_flyMoney;
    };
    const CObjectBoard::FlyMoney& flight() const { return g_pObjBoard->*Peek::record; }
    // The client slot whose HUD sits at a corner.
    int slotAt(int corner) const {
        for (int slot = 0; slot < 4; ++slot)
            if (g_pObjBoard->GetGamePositionByPNum(slot) == corner) return slot;
        return -1;
    }
};

// A toll of 300,000 (class5 inverted 0): out scene 28 from my corner, 29 from corner 1; the
// receiver's scenes by its corner, and a bank kind's own bases.
TEST_F(MoneyFlightChecks, FlightScenesFollowTheCorners) {
    startMatch();
    const int c0 = slotAt(0), c1 = slotAt(1), c2 = slotAt(2);
    ASSERT_TRUE(c0 >= 0 && c1 >= 0 && c2 >= 0);
    CObjectBoard* b = g_pObjBoard;
    b->AddMoneyEffect(c0, 900000, c1, 100000, 300000, 0, 0);
    EXPECT_EQ(28, flight().outScene);
    EXPECT_EQ(78 + 6, flight().payerPileA);   // 1,200,000 before the payment
    EXPECT_EQ(113 + 6, flight().payerPileB);  // 900,000
    EXPECT_EQ(53 + 1, flight().inScene);
    EXPECT_EQ(148 + 0 + 7, flight().receiverPileA);  // -200,000
    EXPECT_EQ(183 + 2 + 7, flight().receiverPileB);  // 100,000
    EXPECT_EQ(c0, flight().payer);
    EXPECT_EQ(c1, flight().receiver);
    EXPECT_EQ(300000, flight().amount);
    EXPECT_TRUE(flight().showAmount);

    b->AddMoneyEffect(c1, 0, c2, 0, 300000, 0, 0);
    EXPECT_EQ(29, flight().outScene);
    EXPECT_EQ(78 + 4 + 7, flight().payerPileA);  // 300,000 before the payment
    EXPECT_EQ(53 + 2, flight().inScene);
    // No corner: out + 4 and piles + 28 for the payer; in + 4 and no piles for the receiver.
    b->AddMoneyEffect(-1, 0, -1, 0, 300000, 0, 0);
    EXPECT_EQ(32, flight().outScene);
    EXPECT_EQ(78 + 4 + 28, flight().payerPileA);
    EXPECT_EQ(57, flight().inScene);
    EXPECT_EQ(-1, flight().receiverPileA);
    EXPECT_EQ(-1, flight().receiverPileB);
    // Bank kinds: kind 2 leaves from 233, kind 1 arrives at 228, neither moved by a missing corner.
    b->AddMoneyEffect(-1, 0, -1, 0, 300000, 0, 2);
    EXPECT_EQ(233, flight().outScene);
    b->AddMoneyEffect(c0, 0, -1, 0, 300000, 0, 1);
    EXPECT_EQ(228, flight().inScene);
    // A zero amount changes nothing.
    b->AddMoneyEffect(c1, 0, c2, 0, 0, 0, 0);
    EXPECT_EQ(228, flight().inScene);
    EXPECT_EQ(300000, flight().amount);
}

}  // namespace
}  // namespace ingamescene
