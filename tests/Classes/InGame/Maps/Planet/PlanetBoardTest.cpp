// The planet board and squares: an orbit change's launch (below scenes for one square returning,
// the wide ones otherwise; nothing new while a launch runs), the square's 0.5 s move to its sub
// orbit with the piece standing on it gliding in 0.25 s, the grey tint, the board scale while a
// watched square is away, the gear's turn states and the squares' mirrored art names.
#include <gtest/gtest.h>

#include "PlanetFixture.h"

namespace {

using namespace planettest;
using namespace planet;

class PlanetBoardTest : public Planet {
protected:
    void change(int server, std::vector<stRGN_DISABLE_INFO> entries) {
        process->RecvPlanetChangeOrbit(server, entries.data(), static_cast<int>(entries.size()));
    }
};

TEST_F(PlanetBoardTest, OneSquareReturningUsesTheBelowLaunchAndAnyOtherListTheWideOne) {
    planetPieces[0]->setCurBlockNum(12);
    blocks[6]->setOnSubOrbit(true);
    change(kMine, {{6, 0}});
    EXPECT_EQ(sceneOf(boardSprite(kTagGearBack)), "boardgear_work_back1");
    // The below scene's delays: 1 s of work, then effect 0.2 s and move 0.4 s later.
    EXPECT_EQ(CMessenger::sharedClass()->GetMessageDelay(PLANET_BLOCK_TEL_CHANGE_ORBIT_EFFECT), 1200);
    EXPECT_EQ(CMessenger::sharedClass()->GetMessageDelay(PLANET_BLOCK_TEL_CHANGE_ORBIT_PROCESS), 1400);
    EXPECT_EQ(planetBoard->GetSpecialBlockEffectState(12), kSpecialWorking);
    runFor(1100);
    ASSERT_NE(boardSprite(kTagGearFront), nullptr);
    EXPECT_EQ(sceneOf(boardSprite(kTagGearFront)), "boardgear_launch_below1");
    EXPECT_EQ(planetBoard->GetBoardEffectState(), kGearLaunch);
    // While the gear is still launching, a change moves at once and plays no new launch.
    CMessenger::sharedClass()->clear();
    change(kMine, {{6, 1}, {7, 1}});
    EXPECT_EQ(sceneOf(boardSprite(kTagGearFront)), "boardgear_launch_below1");
    EXPECT_FALSE(CMessenger::sharedClass()->isExistMessage(PLANET_BLOCK_TEL_CHANGE_ORBIT_PROCESS));
    // A piece's arrival on a special square brings the idle gear back; then the wide launch.
    planetBoard->BoardSpecialEffectStateArrivalSpecialBlock(12);
    EXPECT_EQ(planetBoard->GetBoardEffectState(), kGearIdle);
    EXPECT_EQ(planetBoard->GetSpecialBlockEffectState(12), kSpecialIdle);
    change(kMine, {{9, 1}});
    EXPECT_EQ(CMessenger::sharedClass()->GetMessageDelay(PLANET_BLOCK_TEL_CHANGE_ORBIT_PROCESS), 1500);
    runFor(1100);
    EXPECT_EQ(sceneOf(boardSprite(kTagGearFront)), "boardgear_launch1");
}

TEST_F(PlanetBoardTest, ASquareGoesToItsSubOrbitInHalfASecondWithItsPieceAndTurnsGrey) {
    CPlanetBlock* square = blocks[9];
    PlanetPiece* piece = planetPieces[0];
    piece->setCurBlockNum(9);
    piece->setPosition(square->getBlockPositionByPlayer());
    engine::Node* land = engine::Node::create();
    square->addChild(land, square->getBaseZorder() + CObjectBlock::kTagLand, square->getBaseZorder() + CObjectBlock::kTagLand);
    // The square rests on its anchor 0 and moves to its sub-orbit point.
    const engine::Vec2 target = square->getAnchor(0) + square->getOrbitOffset();
    EXPECT_EQ(target, subOrbit(9));
    const engine::Vec2 pieceTarget = piece->getPosition() + square->getOrbitOffset();
    square->setOnSubOrbit(true);
    square->PLANET_BLOCK_CHANGE_ORBIT_PROCESS(0, planetBoard, true);
    runFor(270);
    EXPECT_LT(piece->getPosition().distance(pieceTarget), 1.0f) << "the piece glides in 0.25 s";
    EXPECT_GT(square->getPosition().distance(target), 1.0f) << "the square takes 0.5 s";
    runFor(300);
    EXPECT_LT(square->getPosition().distance(target), 1.0f);
    EXPECT_EQ(square->GetBlockObjectPosition(CPlanetBlock::kAnchorMonopolyOnBoard) -
                  square->GetBlockObjectPosition(CPlanetBlock::kAnchorMonopoly),
              square->getAnchor(0) + square->getOrbitOffset()) << "anchor 21 follows, 20 does not";
    runFor(800);
    EXPECT_EQ(land->getColor().r, CPlanetBlock::kSubOrbitGrey) << "re-tinted a second after the move";
}

TEST_F(PlanetBoardTest, AWatchedSquareOnTheSubOrbitShrinksTheBoard) {
    struct Case {
        int square;
        float scale;
    } cases[] = {{31, CPlanetBoard::kScaleSubOrbit}, {2, CPlanetBoard::kScaleMainOrbit},
                 {0, CPlanetBoard::kScaleSubOrbit}, {1, CPlanetBoard::kScaleSubOrbit}};
    for (const Case& c : cases) {
        for (CPlanetBlock* block : blocks) block->setOnSubOrbit(false);
        change(kMine, {{c.square, 1}});
        EXPECT_FLOAT_EQ(planetBoard->getRestZoom(), c.scale) << c.square;
    }
}

TEST_F(PlanetBoardTest, TheFirstTurnUpdateIdlesTheGearAndEverySpecialSquare) {
    EXPECT_EQ(planetBoard->GetBoardEffectState(), 0);
    receive(netid::SC_TURN_CHANGED, {});
    EXPECT_EQ(planetBoard->GetBoardEffectState(), kGearIdle);
    for (int square : kSpecials) {
        EXPECT_EQ(planetBoard->GetSpecialBlockEffectState(square), kSpecialIdle) << square;
        EXPECT_EQ(sceneOf(boardSprite(kTagSpecialEffect + square / 8)), "idle_" + std::to_string(square));
    }
    EXPECT_EQ(planetBoard->GetSpecialBlockEffectState(5), 0) << "not a special square";
}

TEST_F(PlanetBoardTest, TheArtIsMirroredByHalfAndQuarter) {
    EXPECT_EQ(halfIndex(20), 12);
    struct Quarter {
        int square, index;
        float x, y;
    } quarters[] = {{12, 4, 1, -1}, {20, 4, -1, -1}, {27, 5, -1, 1}, {3, 3, 1, 1}, {16, 0, 1, -1}, {24, 8, -1, 1}};
    for (const Quarter& q : quarters) {
        EXPECT_EQ(quarterIndex(q.square), q.index) << q.square;
        EXPECT_EQ(quarterSignX(q.square), q.x) << q.square;
        EXPECT_EQ(quarterSignY(q.square), q.y) << q.square;
    }
    for (int square : {4, 12, 20, 28}) EXPECT_EQ(blocks[square]->oneMomentStopGetScene(), "Stop_") << square;
    EXPECT_EQ(blocks[5]->oneMomentStopGetScene(), "Stop_get_left_top");
    EXPECT_EQ(blocks[21]->oneMomentStopGetScene(), "Stop_get_right_bottom");
    EXPECT_EQ(blocks[30]->oneMomentStopGetScene(), "Stop_get_left");
}

TEST_F(PlanetBoardTest, TheDicePreviewSkipsTheSubOrbit) {
    std::vector<int> walk;
    blocks[3]->setOnSubOrbit(true);
    planetBoard->GetPlayerMovableBlockByDiceNumOnlyMove(&walk, true, 1, 4, false);
    EXPECT_EQ(walk, (std::vector<int>{2, -1, 4, 5}));
    planetBoard->GetPlayerMovableBlockByDiceNumOnlyMove(&walk, false, 1, 3, true);
    EXPECT_EQ(walk, (std::vector<int>{0, 31, 30}));
}

}  // namespace
