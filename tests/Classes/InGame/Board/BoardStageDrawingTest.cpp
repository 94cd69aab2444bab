// The stage as drawn on the headless surface: the background of the room's seed, and the
// squares' depth order where neighbours overlap (the start square over the next one, the
// corner square 16 under both its neighbours).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BoardDrawingFixture.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "ui/CCZqSprite.h"
#include "model/Account/cGlobal.h"

namespace {

class BoardStageDrawing : public boardtest::StageDrawing {
protected:
    BoardStageDrawing() : StageDrawing(::testsupport::fixturePath("/boardstage")) {}
    // The board of the seed, shrunk to the frame (a quarter of its size, centred).
    CObjectBoard* drawnBoard(int seed) {
        gGlobal->getRoomInfo()->seedType = static_cast<uint8_t>(seed);
        CObjectBoard* board = CObjectBoard::createBoard(0);
        if (!board) return nullptr;
        stage->addChild(board);
        board->setScale(0.25f);
        board->setPosition(engine::Vec2(160, 120));
        return board;
    }
    // The square's art on the frame.
    static engine::Rect artOnFrame(int square) {
        CObjectBlock* block = CInGameData::sharedClass()->getObjectBlock(square);
        CCZqSprite* art = block ? block->getBlockSprite() : nullptr;
        engine::Rect box;
        if (!art || !art->aniGetBoundingRect(&box, false)) return engine::Rect();
        const engine::Vec2 a = art->convertToWorldSpace(box.origin);
        const engine::Vec2 b = art->convertToWorldSpace(box.origin + engine::Vec2(box.size.width, box.size.height));
        return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    }
    // The middle of where two squares' art overlaps, or (-1, -1).
    static engine::Vec2 overlapOf(int first, int second) {
        const engine::Rect a = artOnFrame(first), b = artOnFrame(second);
        const float x0 = std::max(a.getMinX(), b.getMinX()), x1 = std::min(a.getMaxX(), b.getMaxX());
        const float y0 = std::max(a.getMinY(), b.getMinY()), y1 = std::min(a.getMaxY(), b.getMaxY());
        if (x1 - x0 < 1 || y1 - y0 < 1) return engine::Vec2(-1, -1);
        return engine::Vec2((x0 + x1) / 2, (y0 + y1) / 2);
    }
    static ::testing::AssertionResult drawnAt(const engine::Image& image, engine::Vec2 at, int r, int g, int b) {
        if (at.x < 0 || at.y < 0) return ::testing::AssertionFailure() << "no overlap";
        return colorAt(image, at, r, g, b);
    }
};

TEST_F(BoardStageDrawing, TheSeedsBackgroundLiesUnderSquaresDrawnInDepthOrder) {
    if (!m_surface.view()) GTEST_SKIP();
    CObjectBoard* board = drawnBoard(4);
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(CInGameData::sharedClass()->getObjectBlocks().size(), 32u);
    auto* background = dynamic_cast<CCZqSprite*>(board->getChildByTag(CObjectBoard::tagBACKGROUND));
    ASSERT_NE(background, nullptr);
    EXPECT_STREQ(background->getSceneName(background->aniGetDrawingNo()), "game_bgvip");

    m_surface.clear();
    engine::Image image;
    ASSERT_TRUE(m_surface.drawFrame(stage, &image));
    // The board's middle shows the seed-4 background.
    EXPECT_TRUE(drawnAt(image, board->convertToWorldSpace(engine::Vec2(640, 412)), 30, 160, 60));
    // Where squares 0 and 1 overlap, square 0 wins; square 16 lies under 15 and 17.
    EXPECT_TRUE(drawnAt(image, overlapOf(0, 1), 220, 30, 30));
    EXPECT_TRUE(drawnAt(image, overlapOf(15, 16), 30, 200, 200));
    EXPECT_TRUE(drawnAt(image, overlapOf(16, 17), 220, 30, 220));
    // Away from its neighbours square 16 shows itself.
    const engine::Rect sixteen = artOnFrame(16);
    EXPECT_TRUE(drawnAt(image, engine::Vec2(sixteen.getMinX() + 3, sixteen.getMaxY() - 2), 240, 220, 30));
}

TEST_F(BoardStageDrawing, OtherSeedsShowTheirOwnBackground) {
    if (!m_surface.view()) GTEST_SKIP();
    struct Case {
        int seed;
        int r, g, b;
    } cases[] = {{0, 120, 120, 120}, {5, 120, 40, 160}, {3, 120, 120, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        CObjectBoard* board = drawnBoard(c.seed);
        ASSERT_NE(board, nullptr);
        m_surface.clear();
        engine::Image image;
        ASSERT_TRUE(m_surface.drawFrame(stage, &image));
        EXPECT_TRUE(drawnAt(image, board->convertToWorldSpace(engine::Vec2(640, 412)), c.r, c.g, c.b));
        board->removeFromParent();
        CInGameData::sharedClass()->Init();
    }
}

}  // namespace
