// A square's olympic pair drawn on the headless surface around a piece standing on it: the back
// pair below the piece's picture, the front pair above it.
#include <gtest/gtest.h>

#include "BoardDrawingFixture.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"

namespace {

class OlympicBoard : public CObjectBoard {
public:
    static OlympicBoard* make() {
        auto* board = new OlympicBoard();
        board->init();
        board->autorelease();
        return board;
    }
};

class OlympicSquare : public CObjectBlock {
public:
    static OlympicSquare* make(int index) {
        auto* block = new OlympicSquare();
        block->init();
        block->m_index = index;
        block->setZorders(1000, 1500, 40);
        block->autorelease();
        return block;
    }
};

class OlympicDrawing : public boardtest::StageDrawing {
protected:
    OlympicDrawing() : StageDrawing(::testsupport::fixturePath("/olympicdraw")) {}
    void build() override {
        board = OlympicBoard::make();
        stage->addChild(board);
        square = OlympicSquare::make(3);
        board->addChild(square);
        // The square in the middle of the surface, wherever the board's own origin lies.
        square->setPosition(board->convertToNodeSpace(engine::Vec2(160, 120)));
    }
    ::testing::AssertionResult drawnAt(const engine::Image& image, float dx, int r, int g, int b) {
        return colorAt(image, board->convertToWorldSpace(square->getPosition() + engine::Vec2(dx, 0)), r, g, b);
    }

    OlympicBoard* board = nullptr;
    OlympicSquare* square = nullptr;
};

TEST_F(OlympicDrawing, TheBackPairLiesUnderThePieceAndTheFrontPairOverIt) {
    if (!m_surface.view()) GTEST_SKIP();
    CCZqSpriteACT* piece = CCZqSpriteACT::spriteMultiSceneWithFile("spr/GameEffectOlympic.zqspr", "piece");
    ASSERT_NE(piece, nullptr);
    piece->setPosition(square->getPosition());
    board->addChild(piece, square->getPlayerZorder());
    square->BLOCK_EFFECT_OLYMPIC_BLOCK(0, nullptr);
    ASSERT_NE(board->getChildByTag(square->getBaseZorder()), nullptr);
    ASSERT_NE(board->getChildByTag(square->getFrontZorder()), nullptr);

    m_surface.clear();
    engine::Image image;
    ASSERT_TRUE(m_surface.drawFrame(stage, &image));
    EXPECT_TRUE(drawnAt(image, 0, 230, 30, 30));   // the front mark over the piece
    EXPECT_TRUE(drawnAt(image, 10, 30, 30, 230));  // the piece over the back pair
    EXPECT_TRUE(drawnAt(image, 22, 30, 200, 30));  // the back pair around the piece
    EXPECT_TRUE(drawnAt(image, 40, 0, 0, 0));      // nothing beyond the pair
}

}  // namespace
