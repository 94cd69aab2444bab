// The zombie king as the server moves it: a move that stays on its square only ends, with its
// acknowledgement and cleared dash marks.
#include "ZombieFixture.h"

namespace zombietest {
namespace {

class ZombieKingChecks : public Zombie {
protected:
    CZombieEnemy* enter(int square) {
        Bytes info = king(square, 1000, 800);
        info.u8(0).u8(0).u8(0).u8(0).i32(-1);
        receive(netid::SC_GAME_INFO_ZOMBI_MAP, info);
        return process->GetZombieEnemy();
    }
};

TEST_F(ZombieKingChecks, AMoveToItsOwnSquareOnlyEndsAndClearsTheDashMarks) {
    helper->setNowTurnPNum(0);
    CZombieEnemy* zombieKing = enter(6);
    ASSERT_NE(zombieKing, nullptr);
    zombieKing->setDashReady(true);
    zombieKing->setReverse(true);
    receive(netid::SC_ZOMBI_KING_MOVE, ints({6, 6, 0, 0}));
    const int64_t at = whenSent(netid::CS_ZOMBIKING_MOVE_EFFECT, 3000);
    EXPECT_GE(at, 500);
    EXPECT_LT(at, 1500);
    EXPECT_EQ(zombieKing->getCurBlock(), 6);
    EXPECT_FALSE(zombieKing->getDashReady());
    EXPECT_FALSE(zombieKing->getReverse());
}

}  // namespace
}  // namespace zombietest
