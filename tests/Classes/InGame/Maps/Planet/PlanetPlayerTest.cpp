// The planet pieces: the path over the sub orbit (-1 for a passed square), the jump after a gap
// from the orbit move table (exact row, first row below, last row above, else 70 and 0.4 s),
// the lap check that keeps skill checks off while the path still passes the start again, and
// the salaries queued during a move, one per pass of the salary square.
#include <gtest/gtest.h>

#include <array>

#include "Classes/Util/Data/DataTestSupport.h"
#include "PlanetFixture.h"
#include "PlanetHop.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"

namespace {

using namespace planettest;
using namespace planet;

// A planet piece counting the skill checks that reach the base.
class CountingPiece : public PlanetPiece {
public:
    static CountingPiece* make(int slot) {
        auto* piece = new CountingPiece();
        piece->init();
        piece->setPnum(slot);
        piece->autorelease();
        return piece;
    }
    std::vector<int> checkedOn;
};

class PlanetPlayerTest : public Planet {
protected:
    void SetUp() override {
        Planet::SetUp();
        if (HasFatalFailure()) return;
        // Orbit move rows for gaps 2, 3 and 5: {gap, height, duration ms}.
        datatest::ContentRoot root;
        std::vector<std::array<int32_t, 3>> rows = {{2, 80, 500}, {3, 90, 600}, {5, 110, 800}};
        root.putRecords("Data/OrbitMoveInfo.dat", rows);
        ASSERT_TRUE(cDataFileManager::sharedClass()->LoadOrbitMoveInfo("Data/OrbitMoveInfo.dat"));
    }
};

TEST_F(PlanetPlayerTest, TheJumpAfterAGapComesFromTheOrbitTable) {
    struct Case {
        int gap;
        float height, seconds;
    } cases[] = {{1, 80, 0.5f}, {2, 80, 0.5f}, {3, 90, 0.6f}, {4, 70, 0.4f}, {5, 110, 0.8f}, {6, 110, 0.8f}};
    for (const Case& c : cases) {
        const CObjectPlayer::Jump jump = CPlanetPlayer::gapJump(c.gap);
        EXPECT_FLOAT_EQ(jump.height, c.height) << c.gap;
        EXPECT_FLOAT_EQ(jump.seconds, c.seconds) << c.gap;
    }
}

TEST_F(PlanetPlayerTest, AThrowOverTwoSubOrbitSquaresJumpsTheGapWithItsRow) {
    blocks[31]->setOnSubOrbit(true);
    blocks[0]->setOnSubOrbit(true);
    PlanetPiece* piece = planetPieces[0];
    piece->setCurBlockNum(30);
    const engine::Vec2 from = piece->getPosition();
    piece->move(3, false, 0, 3);
    EXPECT_EQ(piece->getPath(), (std::vector<int>{-1, -1, 1, 2, 3})) << "rebuilt to the destination";
    const Hop gap = hopOnto(piece, from, blocks[1]->getBlockPositionByPlayer(), 1, 1.0f / 60, [this] { frame(); });
    EXPECT_NEAR(gap.seconds, 0.5f, 1.5f / 60);
    EXPECT_NEAR(gap.height, 80, 1.0f);
    const Hop next = hopOnto(piece, blocks[1]->getBlockPositionByPlayer(), blocks[2]->getBlockPositionByPlayer(), 2,
                             1.0f / 60, [this] { frame(); });
    EXPECT_NEAR(next.height, 30, 1.0f) << "a path of 5 entries";
    runFor(1200);
    EXPECT_EQ(piece->getCurBlockNum(), 3);
    EXPECT_LT(piece->getPosition().distance(blocks[3]->getBlockPositionByPlayer()), 1.0f);
}

TEST_F(PlanetPlayerTest, AMovePassingItsStartAgainChecksNothingUntilTheRestNoLongerPassesIt) {
    PlanetPiece* piece = planetPieces[0];
    piece->setCurBlockNum(5);
    // A whole lap and two squares more: 6 … 31, 0 … 7.
    std::vector<int> path;
    for (int i = 6; i < 32; ++i) path.push_back(i);
    for (int i = 0; i < 8; ++i) path.push_back(i);
    piece->InitLastTurnCheckData(5, path);
    EXPECT_FALSE(piece->CheckLastMoveTurn());
    int steps = 0;
    for (size_t i = 0; i < path.size() && !piece->CheckLastMoveTurn(); ++i, ++steps) {
        piece->setCurBlockNum(path[i]);
        piece->moveEnableBlockCallback(nullptr);
    }
    EXPECT_EQ(steps, 3) << "the checks come back on square 8, which the rest of the path does not pass again";
    // A move that never passes its start checks from the first step.
    piece->InitLastTurnCheckData(5, {6, 7, 8});
    EXPECT_TRUE(piece->CheckLastMoveTurn());
}

TEST_F(PlanetPlayerTest, QueuedSalariesPlayOnePerPassAndTheRestAreDropped) {
    PlanetPiece* piece = planetPieces[0];
    piece->setCurBlockNum(29);
    for (int64_t money : {100, 200, 300}) {
        SScUserMoneyState state{};
        state.tChangedPlayMoney = money;
        piece->PLAYER_READY_SALARY_MONEY(process, &state);
    }
    EXPECT_EQ(process->getSalaryQueue().size(), 3u);
    EXPECT_TRUE(piece->isSalaryReady());
    piece->move(2, false, 0, 5);
    // Square 31 (the last) and 0 (the salary square) each take one record, in order.
    const std::list<SScUserMoneyState>& queue = process->getSalaryQueue();
    for (int ms = 0; ms < 2000 && piece->getCurBlockNum() != 31; ms += 17) frame();
    ASSERT_EQ(queue.size(), 2u);
    // Fields of the packed record are copied out before they are compared.
    const int64_t second = queue.front().tChangedPlayMoney;
    EXPECT_EQ(second, 200);
    for (int ms = 0; ms < 2000 && piece->getCurBlockNum() != 0; ms += 17) frame();
    ASSERT_EQ(queue.size(), 1u);
    const int64_t third = queue.front().tChangedPlayMoney;
    EXPECT_EQ(third, 300);
    runFor(2000);
    EXPECT_EQ(piece->getCurBlockNum(), 2);
    EXPECT_TRUE(process->getSalaryQueue().empty()) << "the third was dropped at the move's end";
    EXPECT_FALSE(piece->isSalaryReady());
}

}  // namespace
