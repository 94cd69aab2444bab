// The temple squares and board: the rise's drawing orders and height, the art numbers, raised
// squares that ignore the base's motion, the taps in the choice states, the square choices of
// land up and build up, the shake, the arrival mark and the decision popups held back behind the
// serialized animations.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Classes/InGame/Maps/Temple/TempleFixture.h"
#include "screens/InGame/Popup/CCOlympicPopUp.h"
#include "ui/CCZqSpriteACT.h"
#include "support/HeldRef.h"

namespace {

using namespace templetest;
using namespace temple;

class TempleBoardTest : public Temple {
protected:
    // A node of the board drawn for a square under a tag, at its base drawing order.
    engine::Node* boardNode(cTempleBlock* block, int offset) {
        engine::Node* node = engine::Node::create();
        templeBoard->addChild(node, block->getBaseZorder() + offset, block->getBaseZorder() + offset);
        return node;
    }
    void own(int square, int server, bool landmark = false) {
        stSTRUCT_INFO info = blocks[square]->getStructInfo();
        info.bOwnerFlag = 1;
        info.OwnerServPNum = server;
        info.stStruct[4] = landmark ? 1 : 0;
        blocks[square]->setStructInfo(info);
    }
};

TEST_F(TempleBoardTest, RiseLiftsTheDrawingOrdersAndTheFallRestoresThem) {
    cTempleBlock* block = blocks[9];
    const int z = block->getBaseZorder();
    const int rest = block->getLocalZOrder();
    engine::Node* landmark = boardNode(block, 7);
    engine::Node* nightBack = boardNode(block, 1);
    engine::Node* nightFront = boardNode(block, 8);
    block->setLandUp(true);
    block->BLOCK_LAND_UP_EFFECT(0, nullptr);
    block->BLOCK_LAND_UP(0, nullptr);
    EXPECT_EQ(block->getLocalZOrder(), z + 1);
    EXPECT_EQ(landmark->getLocalZOrder(), z + 8);
    EXPECT_EQ(nightBack->getLocalZOrder(), z + 2);
    EXPECT_EQ(nightFront->getLocalZOrder(), z + 9);
    EXPECT_EQ(boardChildrenAt(z - 1), 1);  // the rise scene, then its idle loop
    const float startY = block->getPositionY();
    runFor(500);
    EXPECT_NEAR(block->getPositionY() - startY, cTempleBlock::kDefaultLandUpHeight, 0.01);
    EXPECT_NEAR(landmark->getPositionY(), cTempleBlock::kDefaultLandUpHeight, 0.01);
    block->setLandUp(false);
    block->BLOCK_LAND_DOWN_EFFECT(0, nullptr);
    EXPECT_EQ(block->getLocalZOrder(), rest);
    EXPECT_EQ(landmark->getLocalZOrder(), z + 7);
    EXPECT_EQ(nightBack->getLocalZOrder(), z + 1);
    EXPECT_EQ(nightFront->getLocalZOrder(), z + 8);
    EXPECT_EQ(boardChildrenAt(z - 1), 0);
    runFor(500);
    EXPECT_NEAR(block->getPositionY(), startY, 0.01);
    EXPECT_NEAR(landmark->getPositionY(), 0.0, 0.01);
}

TEST_F(TempleBoardTest, RaiseHeightComesFromClientOption65) {
    struct Case {
        int64_t option;
        int height;
    } cases[] = {{0, 60}, {-5, 60}, {80, 80}};
    for (const Case& c : cases) {
        gDataFileMan->setClientOption(c.option, cTempleBlock::kClientOptionLandUpHeight);
        auto* block = dynamic_cast<cTempleBlock*>(cTempleBlock::createBlock(kMapKind, 9));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->getLandUpHeight(), c.height) << c.option;
    }
}

TEST_F(TempleBoardTest, CornerSquaresUseArtNumberFiveAndOthersTheirSidePlusOne) {
    struct Case {
        int square, art;
    } cases[] = {{0, 5}, {8, 5}, {16, 5}, {24, 5}, {1, 1}, {7, 1}, {9, 2}, {17, 3}, {31, 4}};
    for (const Case& c : cases) EXPECT_EQ(blocks[c.square]->landArtNumber(), c.art) << c.square;
}

TEST_F(TempleBoardTest, RaisedSquareIgnoresTheBaseMotionAndTempleSquaresAreSpecial) {
    cTempleBlock* block = blocks[9];
    block->setLandUp(true);
    const engine::Vec2 before = block->getPosition();
    block->blockUp(true, false);
    block->blockPosOrigin();
    runFor(400);
    EXPECT_EQ(block->getPosition(), before);
    EXPECT_EQ(block->getUpCount(), 0);
    for (int i = 0; i < kSquares; ++i) EXPECT_EQ(blocks[i]->IsSpecialRgn(), i % 8 == 4) << i;
}

TEST_F(TempleBoardTest, IslandEffectsLieBesideThePiecesOrder) {
    CObjectBlock* island = blocks[8];  // reached through the base square, as the map process does
    const int z = island->getBaseZorder();
    island->BLOCK_EFFECT_ISLAND(0, nullptr);
    EXPECT_NE(templeBoard->getChildByTag(z + 2), nullptr);
    EXPECT_NE(templeBoard->getChildByTag(z + 3), nullptr);
    EXPECT_EQ(templeBoard->getChildByTag(z), nullptr);
    // A piece still on the island keeps the effect; once it left, the closing scenes play.
    templePieces[1]->setCurBlockNum(8);
    engine::Node* back = templeBoard->getChildByTag(z + 2);
    testsupport::HeldRef held(back);  // no replacement can take its address
    island->BLOCK_DELETE_EFFECT_ISLAND(0, nullptr);
    EXPECT_EQ(templeBoard->getChildByTag(z + 2), back);
    templePieces[1]->setCurBlockNum(9);
    island->BLOCK_DELETE_EFFECT_ISLAND(0, nullptr);
    EXPECT_NE(templeBoard->getChildByTag(z + 2), back);
    EXPECT_NE(templeBoard->getChildByTag(z + 2), nullptr);
}

TEST_F(TempleBoardTest, TapsInTheChoiceStatesSendTheSquareAndTheChoice) {
    templeBoard->BOARD_TEMPLE_NOTICE_POPUP(0, nullptr, kNoticeLandUp);
    blocks[3]->changeState(kStateLandUpChoice);
    blocks[3]->clickBlock();
    EXPECT_EQ(sent(netid::CS_RGN_POS_CHOICE), ints({kMine, 3, ETCT_LAND_UP}));
    EXPECT_NE(templeBoard->getChildWithZorderTag(kLayerTurnPopup, kNoticeLandUp), nullptr);
    for (cTempleBlock* block : blocks) EXPECT_EQ(block->getState(), kStateNormal);
    templeBoard->BOARD_TEMPLE_NOTICE_POPUP(0, nullptr, kNoticeBuildUp);
    blocks[5]->changeState(kStateBuildUpChoice);
    blocks[5]->clickBlock();
    EXPECT_EQ(sent(netid::CS_RGN_POS_CHOICE), ints({kMine, 5, ETCT_BUILD_UP}));
    EXPECT_EQ(templeBoard->getChildWithZorderTag(kLayerTurnPopup, kNoticeBuildUp), nullptr);
    EXPECT_EQ(blocks[5]->getState(), kStateNormal);
}

TEST_F(TempleBoardTest, LandUpAndBuildUpOfferTheWalkFromThePiece) {
    // LandUp(0, 0) still offers the piece's square and one on each side.
    templePieces[0]->setCurBlockNum(0);
    templeBoard->LandUp(0, 0);
    for (int i = 0; i < kSquares; ++i)
        EXPECT_EQ(blocks[i]->getState(), i == 0 || i == 1 || i == 31 ? kStateLandUpChoice : kStateDimmed) << i;
    // BuildUp never offers the own square; way 1 dims an unowned square and offers own land;
    // way 0 offers unowned property squares and dims the special types.
    templePieces[0]->setCurBlockNum(10);
    own(11, kMine);
    own(12, kMine);           // a temple square of the own side
    own(9, kRival);           // an opponent's
    own(13, kMine, true);     // with a landmark
    struct Case {
        int way;
        std::vector<int> offered;
    } cases[] = {{1, {11, 12}}, {0, {6, 7, 11, 14}}};
    for (const Case& c : cases) {
        templeBoard->BuildUp(4, 4, c.way);
        for (int i = 0; i < kSquares; ++i) {
            bool expected = false;
            for (int o : c.offered) expected = expected || o == i;
            EXPECT_EQ(blocks[i]->getState() == kStateBuildUpChoice, expected) << "way " << c.way << " square " << i;
        }
    }
}

TEST_F(TempleBoardTest, ShakeStaysWithinItsAmplitudeAlternatesAndEndsAtRest) {
    const engine::Vec2 rest = templeBoard->getRestPosition();
    templeBoard->BOARD_LAND_UP_SHAKE(0, nullptr, 13);
    float maxX = 0, maxY = 0;
    for (int i = 0; i < 40; ++i) {
        nowMs += 5;
        engine::Director::getInstance()->mainLoop(0.005f);
        const engine::Vec2 d = templeBoard->getPosition() - rest;
        maxX = std::max(maxX, std::fabs(d.x));
        maxY = std::max(maxY, std::fabs(d.y));
    }
    EXPECT_LE(maxX, 13.0f);
    EXPECT_LE(maxY, 6.0f);
    EXPECT_EQ(templeBoard->getPosition(), rest);  // the 0.16 s of moves are over
    for (int n = 0; n < 50; ++n) {
        const CObjectBoard::ShakeOffsets o = CObjectBoard::drawShakeOffsets(13);
        for (int i = 0; i < 5; ++i) {
            EXPECT_LE(std::abs(o.x[i]), 13);
            EXPECT_LE(std::abs(o.y[i]), 6);
            if (i > 0) { EXPECT_FALSE((o.x[i] > 0 && o.x[i - 1] > 0) || (o.x[i] < 0 && o.x[i - 1] < 0)); }
        }
    }
}

TEST_F(TempleBoardTest, ArrivalMarkOverARaisedSquareLiesUnderThePieces) {
    templePieces[0]->setCurBlockNum(1);
    blocks[3]->setLandUp(true);
    struct Case {
        int square;
        bool crossing;
    } cases[] = {{5, true}, {2, false}, {3, true}, {40, true}};
    for (const Case& c : cases) {
        templeBoard->BOARD_ARRIVAL_MARK(0, nullptr, c.square, 1, 0, nullptr);
        CCZqSpriteACT* mark = maptest::arrivalMarkOf(templeBoard);
        ASSERT_NE(mark, nullptr);
        EXPECT_STREQ(mark->getMultiSceneName(mark->aniGetDrawingNo()), c.crossing ? "Temple_mark" : "arrival mark");
        cTempleBlock* at = blocks[c.square % kSquares];
        EXPECT_EQ(mark->getLocalZOrder(), c.crossing ? at->getBaseZorder() + 1 : at->getPlayerZorder() + 8) << c.square;
    }
}

TEST_F(TempleBoardTest, TakeOverPopupWaitsForTheSerializedAnimations) {
    CMessenger* messenger = CMessenger::sharedClass();
    defaulTel* step = defaulTel::alloc(4);
    ASSERT_NE(step, nullptr);
    CMessenger::setCommTel(step, 0, nullptr, templeBoard, 9999);
    messenger->sendSerializableMessage(step);
    ASSERT_TRUE(messenger->isExistScheduledSerializable());
    templeBoard->BOARD_POP_TAKE_OVER(0, nullptr, 100, 200, 300, kMine, 1, 2, 400);
    EXPECT_EQ(stageNode->getChildByFrontBitTag(kLayerTurnPopup), nullptr);
    // Without a scheduled animation the popup is not held: it opens at once, in place of the
    // olympic notice the board showed.
    messenger->clear();
    templeBoard->addChildWithZorderTag(engine::Node::create(), CObjectBoard::LAYER_DECISION, CCOlympicPopUp::kKind);
    templeBoard->BOARD_POP_SELECT_OLYMPIC_NOTICE(0, nullptr, 1);
    EXPECT_EQ(templeBoard->getChildWithZorderTag(CObjectBoard::LAYER_DECISION, CCOlympicPopUp::kKind), nullptr);
}

}  // namespace
