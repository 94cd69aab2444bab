// The temple pieces on the whole message road: the Hermes jump over and onto the raised square,
// the run into the raised square with its spark and the fall back, a forced move that leaves
// the run-in out, the arrival mark of a walk without a step, the run-in point on every side, the
// drawing order above the gargoyle, the special-square alarm and a refresh during a rise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "TempleFixture.h"
#include "ui/CCZqSpriteACT.h"

namespace {

using namespace templetest;
using namespace temple;

class TemplePieceTest : public Temple {
protected:
    CTemplePlayer* mine() { return templePieces[0]; }
    void stand(CTemplePlayer* piece, int square) {
        piece->setCurBlockNum(square);
        piece->setWalkTarget(square);
        piece->setDestBlockNum(square);
        piece->setPosition(blocks[square]->getBlockPositionByPlayer());
    }
    // 4514: the server's walk of a player.
    void walk(int server, int destination, int moveType, bool backward = false) {
        Bytes b;
        b.i32(server).i32(destination).i32(moveType).u8(backward ? 1 : 0).i32(-1).i32(0);
        receive(netid::SC_MOVE_PLAYER, b);
    }
    // Steps the clock for ms, noting the highest point the piece reached above the line between
    // the squares (all squares stand on one line in the fixture).
    float peakOver(CTemplePlayer* piece, int64_t ms) {
        const float ground = blocks[1]->getBlockPositionByPlayer().y;
        float peak = 0;
        const int64_t end = nowMs + ms;
        while (nowMs < end) {
            frame();
            peak = std::max(peak, piece->getPositionY() - ground);
        }
        return peak;
    }
    static bool near(const engine::Vec2& a, const engine::Vec2& b) {
        return std::fabs(a.x - b.x) < 0.5f && std::fabs(a.y - b.y) < 0.5f;
    }
    static engine::Node* childNamed(engine::Node* parent, const char* scene) {
        for (engine::Node* child : parent->getChildren())
            if (auto* sprite = dynamic_cast<CCZqSpriteACT*>(child))
                if (!std::strcmp(sprite->getMultiSceneName(sprite->aniGetDrawingNo()), scene)) return child;
        return nullptr;
    }
};

TEST_F(TemplePieceTest, HermesJumpOverOrOntoTheRaisedSquare) {
    struct Case {
        int destination;
        float height;
        int landsOn;  // the square the one 0.8 s jump ends on
    } cases[] = {{5, 155.0f, 4}, {3, 76.0f, 3}};
    for (const Case& c : cases) {
        stand(mine(), 1);
        blocks[3]->setLandUp(true);
        mine()->PLAYER_TEMPLE_HERMES_ICON(0, nullptr, false);
        walk(kMine, c.destination, MoveType_Hermes);
        // The flight starts with the walk; the icon goes 1000 ms later.
        EXPECT_NE(mine()->getChildByTag(CTemplePlayer::kTagHermesFly), nullptr);
        EXPECT_LT(peakOver(mine(), 220), 60.0f);  // the ordinary first step of a short walk
        EXPECT_EQ(mine()->getCurBlockNum(), 2);
        const float peak = peakOver(mine(), 800);
        EXPECT_NEAR(peak, c.height, 3.0f) << c.destination;
        runFor(20);
        EXPECT_EQ(mine()->getCurBlockNum(), c.landsOn) << c.destination;
        EXPECT_EQ(mine()->getChildByTag(CTemplePlayer::kTagHermesIcon), nullptr);
        runFor(400);
        EXPECT_TRUE(near(mine()->getPosition(), blocks[c.destination]->getBlockPositionByPlayer())) << c.destination;
        EXPECT_EQ(mine()->getCurBlockNum(), c.destination);
        EXPECT_EQ(standingWalkArrival(0), mine()->getCurBlockNum()) << "no run-in waits";
        blocks[3]->setLandUp(false);
        runFor(1000);
    }
}

TEST_F(TemplePieceTest, ForwardCrashAtSquareZeroFallsBackOntoTheLastSquare) {
    stand(mine(), 30);
    blocks[0]->setLandUp(true);
    receive(netid::SC_ORIGINAL_MOVE_POS, ints({kMine, 2}));
    walk(kMine, 31, 0);
    runFor(220);  // the step onto 31
    EXPECT_EQ(mine()->getCurBlockNum(), 31);
    runFor(210);  // the run into square 0
    EXPECT_NE(childNamed(blocks[0], "spark_low"), nullptr);
    EXPECT_EQ(childNamed(blocks[0], "spark_low")->getLocalZOrder(), blocks[0]->getBaseZorder() + 10);
    EXPECT_LT(peakOver(mine(), 200), 6.0f);  // the fall back is a hop of 5
    runFor(100);
    EXPECT_TRUE(near(mine()->getPosition(), blocks[31]->getBlockPositionByPlayer()));
    EXPECT_EQ(mine()->getCurBlockNum(), 31);
    EXPECT_EQ(standingWalkArrival(0), mine()->getCurBlockNum()) << "no run-in waits";
}

TEST_F(TemplePieceTest, ForcedMoveLeavesTheNextRunInOut) {
    stand(mine(), 1);
    blocks[3]->setLandUp(true);
    receive(netid::SC_FORCE_MOVE_PLAYER, ints({kMine, 1, 0}));
    runFor(1000);
    stand(mine(), 1);
    receive(netid::SC_ORIGINAL_MOVE_POS, ints({kMine, 5}));
    walk(kMine, 2, 0);
    runFor(1000);
    EXPECT_EQ(childNamed(blocks[3], "spark"), nullptr);
    EXPECT_EQ(childNamed(blocks[3], "spark_low"), nullptr);
    EXPECT_TRUE(near(mine()->getPosition(), blocks[2]->getBlockPositionByPlayer()));
    EXPECT_EQ(standingWalkArrival(0), mine()->getCurBlockNum()) << "no run-in waits";
}

TEST_F(TemplePieceTest, WalkWithoutAStepHidesTheArrivalMarkAtTheAimedSquare) {
    stand(mine(), 9);
    templeBoard->BOARD_ARRIVAL_MARK(0, nullptr, 9, 1, 0, nullptr);
    runFor(500);
    receive(netid::SC_ORIGINAL_MOVE_POS, ints({kMine, 14}));
    walk(kMine, 9, 0);
    CCZqSpriteACT* mark = maptest::arrivalMarkOf(templeBoard);
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(near(mark->getPosition(), blocks[14]->getBlockPositionByPlayer()));
    runFor(500);
    EXPECT_EQ(mark->getOpacity(), 0);
    EXPECT_EQ(standingWalkArrival(0), mine()->getCurBlockNum()) << "no run-in waits";
}

TEST_F(TemplePieceTest, WalkOffTheBoardIsDropped) {
    stand(mine(), 1);
    mine()->move(kSquares + 3, false, 0, 0);
    mine()->move(-2, false, 0, 0);
    runFor(500);
    EXPECT_EQ(mine()->getCurBlockNum(), 1);
    EXPECT_EQ(mine()->getWalkTarget(), 1);
}

TEST_F(TemplePieceTest, RunInPointBySideAndDirection) {
    blocks[0]->setLandUp(true);
    const int h = blocks[0]->getLandUpHeight();
    struct Case {
        int square;
        bool backward;
        float dx, dy;
    } cases[] = {
        {2, false, 30, -1}, {2, true, -30, -1},    // side 0: lowered by the raise height
        {8, false, 30, -1}, {8, true, -30, -1},    // the corner of side 1 goes like side 0
        {10, false, -30, -1}, {10, true, 30, -1},  // side 1
        {18, false, -30, 0}, {18, true, 30, 0},    // side 2: not lowered
        {26, false, -30, 0}, {26, true, 30, 0},    // side 3
    };
    for (const Case& c : cases) {
        const engine::Vec2 at = blocks[c.square]->getBlockPositionByPlayer();
        const engine::Vec2 run = CTemplePlayer::crashPoint(*blocks[c.square], h, c.backward);
        EXPECT_FLOAT_EQ(run.x - at.x, c.dx) << c.square << " " << c.backward;
        EXPECT_FLOAT_EQ(run.y - at.y, c.dy * h) << c.square << " " << c.backward;
    }
}

TEST_F(TemplePieceTest, OnATempleSquareThePieceAndShadowStandAboveTheStatue) {
    for (int square : {4, 5}) {
        stand(mine(), square);
        mine()->setPlayerReZoder();
        const int base = blocks[square]->getBaseZorder();
        const bool temple = square == 4;
        EXPECT_EQ(mine()->getLocalZOrder(), temple ? base + 11 : mine()->getPlayerZorder()) << square;
        if (CCZqSpriteACT* shadow = mine()->getShadow())
            if (shadow->getParent()) { EXPECT_EQ(shadow->getLocalZOrder(), temple ? base + 10 : mine()->getPlayerZorder()); }
    }
    // The activation ends with the same order.
    stand(mine(), 12);
    mine()->PLAYER_ACTIVE(0, nullptr);
    EXPECT_EQ(mine()->getLocalZOrder(), blocks[12]->getBaseZorder() + 11);
}

TEST_F(TemplePieceTest, RefreshDuringARiseRidesOnToTheRaisedPoint) {
    stand(mine(), 6);
    stSTRUCT_INFO info = blocks[6]->getStructInfo();
    info.bIsLandUp = 1;
    blocks[6]->setStructInfo(info);
    auto* rise = engine::MoveBy::create(1.0f, engine::Vec2(0, 60));
    rise->setTag(cTempleBlock::kPieceRiseTag);
    mine()->runAction(rise);
    runFor(400);
    mine()->refresh();
    runFor(700);
    engine::Vec2 raised = blocks[6]->getBlockPositionByPlayerOrigin();
    raised.y += static_cast<float>(blocks[6]->getLandUpHeight());
    EXPECT_TRUE(near(mine()->getPosition(), raised));
}

}  // namespace
