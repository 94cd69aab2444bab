// A planet square on a 32-square board: its tint follows its orbit (grey on the sub orbit unless
// its state keeps the tint), the olympic moving off it re-tints it later, and the bonus-game
// reward flight waits for the destination's board effect before the piece reappears there.
#include <gtest/gtest.h>

#include "Classes/InGame/MapStageFixture.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "screens/InGame/Maps/Planet/CPlanetBlock.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "zqrender/ZqFileUtils.h"
#include "support/SeatPiece.h"

namespace {

// Puts 32 planet squares, each with a bare land node, and one player piece under a board node,
// then drives them through state changes, delayed telegrams and a forced move. SetUp registers the
// squares and the piece in CInGameData as well as keeping them in the fixture. The tint tests
// first write a square's orbit into its structure record, then trigger the re-tint, and read a
// node's red channel once run() has moved time on.
constexpr int kSquares = 32;
constexpr int kSpecial = 4;  // the middle square of side 0

class PlanetBlockTest : public maptest::MapStage {
protected:
    void SetUp() override {
        // Set ahead of openStage so that square 4 is already special when the stage is opened.
        regions.edit = [](std::vector<stRgnInfo>& squares) { squares[kSpecial].iPosType = PosType_Special; };
        openStage(MapKind_Planet, &cMapBase::createMapProcess);
        // A fatal assertion inside openStage leaves only that function, so SetUp has to stop here
        // itself.
        if (HasFatalFailure()) return;
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/planet"));
        ZqFileUtils::ClearSearchPath();
        board = engine::Node::create();
        scene->addChild(board);
        for (int i = 0; i < kSquares; ++i) {
            // Region records of kind 0 (the fixture's table) give the squares their types.
            CPlanetBlock* square = CPlanetBlock::createBlock(0, i);
            ASSERT_NE(square, nullptr);
            square->setZorders(100 + 10 * i, 500 + 10 * i, 0);
            square->setPosition(engine::Vec2(100.0f * static_cast<float>(i), 0));
            square->initBlock();  // its side; the art is not in the fixture
            engine::Node* land = engine::Node::create();
            // The land's z-order and tag are both the square's base z-order plus kTagLand, so
            // setZorders has to run before this.
            square->addChild(land, square->getBaseZorder() + CObjectBlock::kTagLand,
                             square->getBaseZorder() + CObjectBlock::kTagLand);
            lands.push_back(land);
            board->addChild(square);
            CInGameData::sharedClass()->addObjectBlock(square);
            squares.push_back(square);
        }
        piece = testsupport::seatPiece(0);
        board->addChild(piece);
        CInGameData::sharedClass()->setObjectPlayer(0, piece);
    }
    // Only the record changes here: bDisable 1 means the sub orbit. The land keeps its colour
    // until changeState or the tint update runs, which the delayed test relies on when it still
    // reads 255 after 0.45 s.
    void setOrbit(int square, bool sub) {
        stSTRUCT_INFO info = squares[square]->getStructInfo();
        info.bDisable = sub ? 1 : 0;
        squares[square]->setStructInfo(info);
    }
    // One channel is enough, as the tests only tell the untinted 255 from kSubOrbitGrey.
    uint8_t redOf(int square) const { return lands[square]->getColor().r; }

    engine::Node* board = nullptr;
    // Filled in step with lands, so one index gives a square and its land node.
    std::vector<CPlanetBlock*> squares;
    std::vector<engine::Node*> lands;
    CObjectPlayer* piece = nullptr;
};

TEST_F(PlanetBlockTest, TheTintFollowsTheOrbitUnlessTheStateKeepsIt) {
    struct Case {
        bool sub;
        int state;
        uint8_t red;
        int landmarkDelay;
    } cases[] = {
        {true, 1, CPlanetBlock::kSubOrbitGrey, 0},
        {true, 19, 255, 0},  // state 19 keeps its normal tint on the sub orbit
        {true, 1, CPlanetBlock::kSubOrbitGrey, 0},
        {false, 1, 255, 100},
    };
    // The rows share square 9 and their order matters: the third turns it grey again after state
    // 19, so the last row shows a real return from grey to 255. The landmark delay is 100 only in
    // that row, off the sub orbit.
    for (const Case& c : cases) {
        setOrbit(9, c.sub);
        squares[9]->changeState(c.state);
        run(0.3f);
        EXPECT_EQ(redOf(9), c.red) << c.sub << " " << c.state;
        EXPECT_EQ(squares[9]->GetRefreshLandMarkDelay(), c.landmarkDelay) << c.sub;
    }
}

TEST_F(PlanetBlockTest, ADelayedRetintWaitsForItsTelegram) {
    setOrbit(9, true);
    squares[9]->PLANET_BLOCK_UPDATE_TINT_BY_ORBIT(500, map);
    ASSERT_TRUE(CMessenger::sharedClass()->isExistMessage(PLANET_BLOCK_TEL_UPDATE_TINT_BY_ORBIT));
    EXPECT_EQ(CMessenger::sharedClass()->GetMessageDelay(PLANET_BLOCK_TEL_UPDATE_TINT_BY_ORBIT), 500);
    // 0.45 s is just short of the 500 ms delay. The next run brings the total to 0.8 s, which
    // leaves 0.3 s for the tint itself.
    run(0.45f);
    EXPECT_EQ(redOf(9), 255);
    run(0.35f);
    EXPECT_EQ(redOf(9), CPlanetBlock::kSubOrbitGrey);
    // At delay 0 the square re-tints at once.
    setOrbit(9, false);
    squares[9]->PLANET_BLOCK_UPDATE_TINT_BY_ORBIT(0, map);
    EXPECT_FALSE(CMessenger::sharedClass()->isExistMessage(PLANET_BLOCK_TEL_UPDATE_TINT_BY_ORBIT));
    run(0.3f);
    EXPECT_EQ(redOf(9), 255);
}

TEST_F(PlanetBlockTest, OnlyASpecialSquareTintsTheBoardsSpecialEffectOfItsSide) {
    engine::Node* effect = engine::Node::create();
    // The tag offset is the side number, here 0. Square 5 changes first and must leave this effect
    // at 255, so the later grey can only come from the special square.
    board->addChild(effect, 1, CPlanetBlock::kTagSpecialEffect + 0);
    setOrbit(5, true);
    squares[5]->changeState(1);
    run(0.3f);
    EXPECT_EQ(effect->getColor().r, 255);
    setOrbit(kSpecial, true);
    squares[kSpecial]->changeState(1);
    run(0.3f);
    EXPECT_EQ(effect->getColor().r, CPlanetBlock::kSubOrbitGrey);
    setOrbit(kSpecial, false);
    squares[kSpecial]->changeState(1);
    run(0.3f);
    EXPECT_EQ(effect->getColor().r, 255);
}

TEST_F(PlanetBlockTest, TheOlympicLeavingAPlanetSquareRetintsItTwoSecondsLater) {
    const stMapRgnInfo* mapInfo = CInGameData::getMapData();
    ASSERT_NE(mapInfo, nullptr);
    struct Case {
        int mapKind;
        bool retinted;
    } cases[] = {{MapKind_Planet, true}, {0, false}};
    for (const Case& c : cases) {
        // Drops the telegram left by the planet case, which would otherwise be found again in the
        // map kind 0 case, where none is expected.
        CMessenger::sharedClass()->clear();
        gGlobal->getRoomInfo()->mapKind = c.mapKind;
        // The counts are written again in each pass, so both map kinds start from the same olympic
        // records.
        for (int i : {3, 5}) {
            stSTRUCT_INFO info = squares[i]->getStructInfo();
            info.cOlympicCnt = 1;
            squares[i]->setStructInfo(info);
        }
        map->ChangeOlympic(mapInfo, 1, 9, false);
        EXPECT_EQ(CMessenger::sharedClass()->isExistMessage(PLANET_BLOCK_TEL_UPDATE_TINT_BY_ORBIT), c.retinted)
            << c.mapKind;
        if (c.retinted) {
            EXPECT_EQ(CMessenger::sharedClass()->GetMessageDelay(PLANET_BLOCK_TEL_UPDATE_TINT_BY_ORBIT), 2000);
        }
    }
}

TEST_F(PlanetBlockTest, TheRewardFlightReappearsAsTheDestinationsBoardEffectEnds) {
    // The fixture's effect of side k lasts 1.6, 1.2, 0.6 s; the piece waits that less 0.8 s
    // (never below 0) and lands in 0.2 s more.
    struct Case {
        int destination;
        float reappears;
    } cases[] = {{4, 1.0f}, {12, 0.6f}, {20, 0.2f}};
    for (const Case& c : cases) {
        // Takes away any effect left on the destination, so the check after the move finds one
        // that this flight added.
        board->removeChildByTag(squares[c.destination]->GetTagSpaceTravelFront(), true);
        piece->stopAllActions();
        piece->setVisible(true);
        piece->setCurBlockNum(1);
        piece->PLAYER_FORCEMOVE(0, nullptr, c.destination, 14);
        EXPECT_NE(board->getChildByTag(squares[c.destination]->GetTagSpaceTravelFront()), nullptr) << c.destination;
        // Looks 0.05 s before and 0.05 s after the expected moment. Square 4 gives 1.6 - 0.8 + 0.2
        // = 1.0 s, square 12 gives 0.6 s, and square 20 gives 0.2 s because 0.6 - 0.8 is held at
        // 0.
        run(c.reappears - 0.05f);
        EXPECT_FALSE(piece->isVisible()) << c.destination;
        run(0.1f);
        EXPECT_TRUE(piece->isVisible()) << c.destination;
        run(1.0f);
    }
    // Off a board the square has no effect to wait for.
    CPlanetBlock* loose = CPlanetBlock::createBlock(MapKind_Planet, 12);
    ASSERT_NE(loose, nullptr);
    EXPECT_FLOAT_EQ(loose->MacaoRewardForceMove(), 0.0f);
    EXPECT_NEAR(squares[12]->MacaoRewardForceMove(), 1.2f, 1e-4f);
}

}  // namespace
