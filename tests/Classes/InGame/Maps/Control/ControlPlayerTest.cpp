// The control pieces: a forced move (move type 6, sent as 4514) walks square by square with the
// jumps of its length, the camera from the second step, the salary at the lap and no step past a
// lap; the forced-move mark raises the piece.
#include <cmath>
#include <vector>

#include "ControlFixture.h"

namespace controltest {
namespace {

// A piece whose fast-move flag a test sets (only the ordinary fast walks set it in play).
class FastPiece : public CControlPlayer {
public:
    static FastPiece* make() {
        auto* piece = new FastPiece();
        piece->init();
        piece->autorelease();
        return piece;
    }
    void setFast() { m_fastMove = true; }
};

struct Step {
    int square;
    float seconds;  // from the previous step's landing
    float height;   // the highest point above the squares' line
};

class ControlPiece : public Control {
protected:
    // The corner squares' piece positions lie on the other squares' line, so a jump's top is its
    // height above that line.
    void SetUp() override {
        Control::SetUp();
        if (HasFatalFailure()) return;
        const float line = squares[1]->getBlockPositionByPlayer().y;
        for (MarkedSquare* square : squares) {
            const float off = line - square->getBlockPositionByPlayer().y;
            square->setPositionY(square->getPositionY() + off);
        }
    }
    // The piece stands on a square it walked to.
    CControlPlayer* place(int slot, int square) {
        CControlPlayer* piece = controlPieces[slot];
        piece->setCurBlockNum(square);
        piece->setWalkTarget(square);
        piece->setPosition(squares[static_cast<size_t>(square)]->getBlockPositionByPlayer());
        return piece;
    }
    std::vector<char> moveBody(int server, int destination, bool backward) {
        Bytes b;
        b.i32(server).i32(destination).i32(CControlPlayer::kMoveTypeForced).u8(backward ? 1 : 0).i32(-1).i32(0);
        return b;
    }
    // 4514 with move type 6; the move starts at once, or after the board's refocus when zoomed.
    bool startMove(CControlPlayer* piece, int destination, bool backward) {
        receive(netid::SC_MOVE_PLAYER, moveBody(kMine, destination, backward));
        for (int n = 0; n < 60 && !piece->isMoving(); ++n) frame();
        return piece->isMoving();
    }
    // The steps of the running forced move, frame by frame, until it ends.
    std::vector<Step> walk(CControlPlayer* piece) {
        std::vector<Step> steps;
        float from = piece->getPositionY();
        int square = piece->getCurBlockNum();
        std::vector<float> ys;
        for (int n = 0; n < 60 * 10 && piece->isMoving(); ++n) {
            frame();
            ys.push_back(piece->getPositionY());
            if (piece->getCurBlockNum() == square) continue;
            square = piece->getCurBlockNum();
            const float to = squares[static_cast<size_t>(square)]->getBlockPositionByPlayer().y;
            const float frames = static_cast<float>(ys.size());
            float top = 0;
            for (float y : ys) top = std::max(top, y - std::max(from, to));
            steps.push_back({square, frames / 60.0f, top});
            ys.clear();
            from = to;
        }
        return steps;
    }
};

TEST_F(ControlPiece, AForcedMoveJumpsByItsLengthAndOverTheStart) {
    struct Case {
        const char* what;
        int from, to;
        bool backward, fast;
        std::vector<int> visits;
        std::vector<float> heights, seconds;
    };
    const std::vector<Case> cases = {
        {"3 squares", 10, 13, false, false, {11, 12, 13}, {40, 40, 40}, {0.2f, 0.2f, 0.2f}},
        {"12 squares", 10, 22, false, false, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22},
         std::vector<float>(12, 20), std::vector<float>(12, 0.1f)},
        {"fast", 10, 13, false, true, {11, 12, 13}, {10, 10, 10}, {0.05f, 0.05f, 0.05f}},
        {"over the start", 30, 2, false, false, {31, 0, 1, 2}, {40, 55, 40, 40}, {0.2f, 0.4f, 0.2f, 0.2f}},
        {"onto the start", 30, 0, false, false, {31, 0}, {40, 40}, {0.2f, 0.2f}},
        {"backward from 1", 1, 30, true, false, {0, 31, 30}, {55, 40, 40}, {0.4f, 0.2f, 0.2f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CControlPlayer* piece = place(0, c.from);
        FastPiece* fast = nullptr;
        if (c.fast) {
            fast = FastPiece::make();
            fast->setPnum(0);
            controlBoard->addChild(fast);
            CInGameData::sharedClass()->setObjectPlayer(0, fast);
            controlPieces[0] = fast;
            piece = place(0, c.from);
            fast->setFast();
            piece->move(c.to, c.backward, CControlPlayer::kMoveTypeForced, 0);
        } else {
            ASSERT_TRUE(startMove(piece, c.to, c.backward));
        }
        ASSERT_TRUE(piece->isMoving());
        const std::vector<Step> steps = walk(piece);
        ASSERT_EQ(steps.size(), c.visits.size());
        for (size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i].square, c.visits[i]) << i;
            EXPECT_NEAR(steps[i].seconds, c.seconds[i], 1.5f / 60) << i;
            // Frames sample the arc: the top lies within the last sixth below the jump's height.
            EXPECT_LE(steps[i].height, c.heights[i] + 0.01f) << i;
            EXPECT_GE(steps[i].height, c.heights[i] * 0.85f) << i;
        }
        EXPECT_EQ(piece->getCurBlockNum(), c.to);
        EXPECT_FALSE(piece->isMoving()) << "the move has ended";
    }
}

TEST_F(ControlPiece, TheCameraFollowsFromTheSecondStep) {
    for (int steps : {1, 3}) {
        controlBoard->stopAllActions();
        place(0, 10);
        ASSERT_TRUE(startMove(controlPieces[0], 10 + steps, false));
        EXPECT_EQ(controlBoard->getActionByTag(CControlPlayer::kTagCamera) != nullptr, steps > 1) << steps;
        walk(controlPieces[0]);
    }
}

TEST_F(ControlPiece, ThePendingSalaryPlaysOnceWhenThePieceReachesTheLastSquare) {
    CControlPlayer* piece = place(0, 29);
    SScUserMoneyState salary{};
    salary.tChangedPlayMoney = 5000;
    piece->PLAYER_READY_SALARY_MONEY(nullptr, &salary);
    ASSERT_TRUE(piece->isSalaryReady());
    ASSERT_TRUE(startMove(piece, 2, false));
    std::vector<int> salaryAt;
    int square = piece->getCurBlockNum();
    bool wasReady = true;
    for (int n = 0; n < 600 && piece->isMoving(); ++n) {
        frame();
        if (piece->getCurBlockNum() != square) square = piece->getCurBlockNum();
        if (wasReady && !piece->isSalaryReady()) {
            salaryAt.push_back(square);
            EXPECT_TRUE(pending(BLOCK_TEL_EFFECT_SALARY)) << "the start square's effect after 200 ms";
        }
        wasReady = piece->isSalaryReady();
    }
    EXPECT_EQ(salaryAt, std::vector<int>{31});
    EXPECT_EQ(piece->getCurBlockNum(), 2);
}

TEST_F(ControlPiece, ATargetOffTheBoardWalksNoStepAndStillEnds) {
    CControlPlayer* piece = place(0, 10);
    const engine::Vec2 before = piece->getPosition();
    receive(netid::SC_MOVE_PLAYER, moveBody(kMine, 40, false));
    EXPECT_TRUE(walk(piece).empty());
    EXPECT_FALSE(piece->isMoving());
    EXPECT_EQ(piece->getCurBlockNum(), 10);
    EXPECT_EQ(piece->getWalkTarget(), 10);
    EXPECT_EQ(piece->getPosition(), before);
}

TEST_F(ControlPiece, TheForcedMoveMarkRaisesThePieceBetweenItsTimings) {
    CControlPlayer* piece = place(1, 11);
    const float y = piece->getPositionY();
    piece->showForceMoveEffect(true);
    ASSERT_NE(piece->getChildByTag(CControlPlayer::kTagForceMoveEffect), nullptr);
    runFor(390);
    EXPECT_FLOAT_EQ(piece->getPositionY(), y) << "the rise waits 0.4 s without the effect's timing tracks";
    runFor(430);
    EXPECT_NEAR(piece->getPositionY(), y + 20, 0.01f);
    piece->showForceMoveEffect(false);
    EXPECT_EQ(piece->getChildByTag(CControlPlayer::kTagForceMoveEffect), nullptr);
    EXPECT_NEAR(piece->getPositionY(), y + 20, 0.01f) << "the piece keeps its raised pose";
}

}  // namespace
}  // namespace controltest
