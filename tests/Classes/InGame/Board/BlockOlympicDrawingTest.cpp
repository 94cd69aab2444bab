// A square's olympic pair drawn on the headless surface around a piece standing on it: the back
// pair below the piece's picture, the front pair above it.
#include <gtest/gtest.h>

#include "BoardRegionFixture.h"
#include "InGame/Board/CObjectBoard.h"
#include "InGame/CCZqSpriteACT.h"
#include "InGame/CObjectBlock.h"
#include "InGame/Framework/CInGameData.h"
#include "InGame/Framework/CInGameSceneLink.h"
#include "InGame/Framework/CMessenger.h"
#include "InGame/cInGameHelper.h"
#include "Util/Account/cGlobal.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/DrawingSurface.h"
#include "zqrender/ZqFileUtils.h"

namespace {

class OlympicScene : public CInGameSceneLink {
public:
    bool getInVisibleProcess() const override { return false; }
};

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

class OlympicDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::destroyInstance();
        stage = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(stage);
        gGlobal = cGlobal::sharedClass();
        CInGameData::sharedClass()->setSceneGame(&link);
        ASSERT_TRUE(regions.install(gGlobal));
        gGlobal->getRoomInfo()->mapKind = 0;
        ZqFileUtils::AddSearchPath(GAME_FIXTURE_DIR "/olympicdraw");
        ZqFileUtils::ClearSearchPath();
        board = OlympicBoard::make();
        stage->addChild(board);
        square = OlympicSquare::make(3);
        board->addChild(square);
        // The square in the middle of the surface, wherever the board's own origin lies.
        square->setPosition(board->convertToNodeSpace(engine::Vec2(160, 120)));
        m_surface.setUp();
    }
    void TearDown() override {
        m_surface.tearDown();
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        CMessenger::purgeSharedClass();
        CInGameData::purgeSharedClass();
        cInGameHelper::purgeSharedClass();
        gGlobal->setRgnInfo(nullptr);
        gGlobal->getRoomInfo()->mapKind = -1;
        engine::Director::destroyInstance();
        cGlobal::purgeSharedClass();
        gGlobal = nullptr;
    }
    ::testing::AssertionResult drawnAt(const engine::Image& image, float dx, int r, int g, int b) {
        const engine::Vec2 at = board->convertToWorldSpace(square->getPosition() + engine::Vec2(dx, 0));
        uint8_t rgba[4] = {};
        testsupport::DrawingSurface::pixelAt(image, static_cast<int>(at.x), static_cast<int>(at.y), rgba);
        return testsupport::isColor(rgba, r, g, b);
    }

    engine::Scene* stage = nullptr;
    OlympicScene link;
    boardtest::RegionTable regions;
    OlympicBoard* board = nullptr;
    OlympicSquare* square = nullptr;
    testsupport::DrawingSurface m_surface{320, 240, testsupport::DrawingSurface::Director::Bound};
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
