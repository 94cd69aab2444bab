// The water cannon piece's slide along a jet: the steps and their timing from the water move
// table, the waterline triggers that wet the piece on the jet's first square and dry it one
// square past the jet, and a slide run on the clock to its end.
#include <gtest/gtest.h>

#include <vector>

#include "WaterCannonFixture.h"
#include "Classes/InGame/FigureHop.h"

namespace {

using namespace watertest;
using namespace watercannon;

class WaterCannonSlideTest : public WaterCannon {
protected:
    void onlyJet(int side, int square, int start, int end) {
        for (int s = 0; s < 4; ++s) waterBoard->setCannonInfo(s, {kCannons[s], -1, -1, 0});
        waterBoard->setCannonInfo(side, {square, start, end, 0});
    }
    std::vector<int> triggerSquares(CWaterCannonPlayer* piece) {
        std::vector<int> out;
        for (const MovePosTrigger& t : piece->getMovePosTriggers()) out.push_back(t.square);
        return out;
    }
    // Steps the clock to ms after start, noting each square the piece comes to stand on.
    void runNoting(CWaterCannonPlayer* piece, int64_t start, int64_t ms, std::vector<int>* stood) {
        while (nowMs < start + ms) {
            frame();
            if (stood->empty() || stood->back() != piece->getCurBlockNum()) stood->push_back(piece->getCurBlockNum());
        }
    }
    std::vector<int> triggerTelegrams(CWaterCannonPlayer* piece) {
        std::vector<int> out;
        for (const MovePosTrigger& t : piece->getMovePosTriggers()) out.push_back(t.telegramA ? t.telegramA->msgId : -1);
        return out;
    }
};

TEST_F(WaterCannonSlideTest, TheSlideWalksToTheJetHopsOnWaitsThenSpeedsUpAndSlowsDown) {
    struct Case {
        const char* name;
        int cursor, destination, start;
        bool onLine;
        std::vector<int> squares;
        std::vector<float> delays, seconds, heights;
    } cases[] = {
        {"from before the jet", 6, 14, 9, false, {7, 8, 9, 10, 11, 12, 13, 14},
         {0, 0, 0, 0.1f, 0, 0, 0, 0}, {0.15f, 0.15f, 0.3f, 0.17f, 0.14f, 0.11f, 0.15f, 0.5f},
         {30, 30, 60, 0, 0, 0, 0, 0}},
        {"from the jet's start", 9, 11, 9, false, {10, 11}, {0.1f, 0}, {0.17f, 0.5f}, {0, 0}},
        {"a short walk on", 7, 10, 9, false, {8, 9, 10}, {0, 0, 0.1f}, {0.2f, 0.3f, 0.5f}, {40, 60, 0}},
    };
    for (const Case& c : cases) {
        const auto steps = waterPieces[1]->planSlide(c.cursor, c.destination, false, c.start, slideRecord(5), c.onLine);
        std::vector<int> squares;
        for (const auto& s : steps) squares.push_back(s.square);
        EXPECT_EQ(squares, c.squares) << c.name;
        for (size_t i = 0; i < steps.size() && i < c.seconds.size(); ++i) {
            EXPECT_NEAR(steps[i].delay, c.delays[i], 1e-4) << c.name << " step " << i;
            EXPECT_NEAR(steps[i].seconds, c.seconds[i], 1e-4) << c.name << " step " << i;
            EXPECT_NEAR(steps[i].height, c.heights[i], 1e-4) << c.name << " step " << i;
        }
    }
}

TEST_F(WaterCannonSlideTest, TheWaterlineTriggersSitOnTheJetsStartAndOneSquarePastItsEnd) {
    onlyJet(1, 12, 9, 14);
    WaterPiece* piece = waterPieces[1];
    piece->setCurBlockNum(6);
    piece->PLAYER_POSITION_TRIGGER_WATERLINE_IN();
    piece->PLAYER_POSITION_TRIGGER_WATERLINE_OUT();
    EXPECT_EQ(triggerSquares(piece), (std::vector<int>{9, 9, 9, 15, 15, 15}));
    EXPECT_EQ(triggerTelegrams(piece), (std::vector<int>{26, 373, 375, 21, 374, 376}));
    for (const MovePosTrigger& t : piece->getMovePosTriggers()) {
        EXPECT_EQ(t.skill, SKILL_TYPE_MAX);
        EXPECT_EQ(t.playerA, 1);
        EXPECT_FALSE(t.done);
    }
    piece->ClearMovePosTriggerVec();
    // A jet ending on the last square dries the piece on square 0.
    onlyJet(3, 28, 29, 31);
    piece->PLAYER_POSITION_TRIGGER_WATERLINE_OUT();
    EXPECT_EQ(triggerSquares(piece), (std::vector<int>{0, 0, 0}));
    piece->ClearMovePosTriggerVec();
    // A piece already in the jet turns sad and wet at once and gets no IN trigger.
    piece->setCurBlockNum(30);
    piece->PLAYER_POSITION_TRIGGER_WATERLINE_IN();
    EXPECT_TRUE(piece->getMovePosTriggers().empty());
    EXPECT_EQ(piece->loses, 1);
    EXPECT_NE(piece->getChildByTag(CWaterCannonPlayer::kTagCover), nullptr);
    EXPECT_NE(piece->getChildByTag(CWaterCannonPlayer::kTagIcon), nullptr);
}

TEST_F(WaterCannonSlideTest, ASlideOnTheClockWetsThePieceOnceOnTheJetAndEndsWithItsCover) {
    onlyJet(1, 12, 9, 14);
    WaterPiece* piece = waterPieces[1];
    piece->setCurBlockNum(6);
    piece->move(14, false, CWaterCannonPlayer::kMoveSlide, 0);
    ASSERT_TRUE(piece->isMoving());
    EXPECT_TRUE(piece->IsSlipMove() || piece->getCurBlockNum() == 6);
    const int64_t start = nowMs;
    std::vector<int> stood;
    // Walking 0.15 + 0.15 s, then the hop onto 9 in 0.3 s.
    runNoting(piece, start, 560, &stood);
    EXPECT_EQ(piece->loses, 0);
    EXPECT_EQ(piece->getChildByTag(CWaterCannonPlayer::kTagCover), nullptr);
    runNoting(piece, start, 660, &stood);
    EXPECT_EQ(piece->getCurBlockNum(), 9);
    EXPECT_EQ(piece->loses, 1);
    EXPECT_NE(piece->getChildByTag(CWaterCannonPlayer::kTagCover), nullptr);
    EXPECT_NE(piece->getChildByTag(CWaterCannonPlayer::kTagIcon), nullptr);
    // The rest: 0.1 s wait and 0.17 + 0.14 + 0.11 + 0.15 + 0.5 s.
    runNoting(piece, start, 1900, &stood);
    EXPECT_EQ(piece->getCurBlockNum(), 14);
    EXPECT_EQ(stood, (std::vector<int>{6, 7, 8, 9, 10, 11, 12, 13, 14})) << "one step a square";
    EXPECT_EQ(piece->loses, 1) << "the trigger fires once";
    EXPECT_FALSE(piece->isMoving());
    EXPECT_NE(piece->getChildByTag(CWaterCannonPlayer::kTagCover), nullptr) << "it still stands in the jet";
    EXPECT_EQ(piece->getPosition(), blocks[14]->getBlockPositionByPlayer());
    // The slide's end forgets the jet it crossed: a later jet's triggers sit on that jet's start.
    piece->ClearMovePosTriggerVec();
    onlyJet(1, 12, 20, 24);
    piece->PLAYER_POSITION_TRIGGER_WATERLINE_IN();
    EXPECT_EQ(triggerSquares(piece), (std::vector<int>{20, 20, 20}));
    EXPECT_EQ(piece->loses, 1);
}

TEST_F(WaterCannonSlideTest, WithoutATableRecordTheSlideIsAnOrdinaryMove) {
    onlyJet(1, 12, 8, 15);  // length 7 has a record; 9..15 from 8 is 7
    onlyJet(0, 4, 0, 0);    // length 0: no record
    // The squares laid out in a row, so that each hop shows as a move along it.
    for (size_t square = 0; square < blocks.size(); ++square)
        blocks[square]->setPosition(engine::Vec2(100.0f * static_cast<float>(square), 0));
    WaterPiece* piece = waterPieces[1];
    piece->setCurBlockNum(29);
    piece->setWalkTarget(29);
    piece->setPosition(blocks[29]->getBlockPositionByPlayer());
    piece->move(2, false, CWaterCannonPlayer::kMoveSlide, 0);
    // The five squares' walk hops as an ordinary one, none over a jet: 0.15 s jumps of height
    // 30, and onto the start square 0.4 s and 55.
    std::vector<int> stood;
    const int64_t start = nowMs;
    for (int square = 30; square < 32 + 2; ++square) {
        const figurehop::Hop hop = figurehop::hopBetween(piece, blocks[(square + 31) % 32]->getBlockPositionByPlayer(),
                                                       blocks[square % 32]->getBlockPositionByPlayer(), [&](float) { frame(); }, 1.0f / 60);
        const bool ontoStart = square % 32 == 0;
        ASSERT_GT(hop.frames, 0) << square;
        EXPECT_NEAR(hop.seconds, ontoStart ? 0.4f : 0.15f, 1e-3f) << square;
        EXPECT_NEAR(hop.height, ontoStart ? 55.0f : 30.0f, 0.5f) << square;
    }
    runNoting(piece, start, 1500, &stood);
    EXPECT_EQ(piece->getCurBlockNum(), 2);
    EXPECT_FALSE(piece->isMoving());
}

}  // namespace
