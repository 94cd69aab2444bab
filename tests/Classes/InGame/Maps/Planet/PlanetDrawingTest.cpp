// The planet board drawn on the headless surface: after an orbit change a square is drawn at its
// sub-orbit point in the sub orbit's grey and nothing stays at its main-orbit place, and a piece
// thrown over it is drawn on the square past the gap.
#include <gtest/gtest.h>

#include "Classes/InGame/Board/BoardRegionFixture.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/Maps/Planet/CPlanetBlock.h"
#include "screens/InGame/Maps/Planet/CPlanetBoard.h"
#include "screens/InGame/Maps/Planet/CPlanetMap.h"
#include "screens/InGame/Maps/Planet/CPlanetPlayer.h"
#include "model/Account/cGlobal.h"
#include "engine/Scene.h"
#include "support/DrawingSurface.h"
#include "zqrender/ZqFileUtils.h"

namespace {

using namespace planet;

// Gives the map to code that asks the scene link for its process. The pointer is not owned here;
// the fixture's retain keeps the map alive.
class Link : public CInGameSceneLink {
public:
    bool getInVisibleProcess() const override { return false; }
    cMapBase* getMapProcess() const override { return map; }
    cMapBase* map = nullptr;
};

// The board comes back autoreleased, so it must be added to a parent before the pool is drained.
class DrawnBoard : public CPlanetBoard {
public:
    static DrawnBoard* make() {
        auto* board = new DrawnBoard();
        board->init();
        board->autorelease();
        return board;
    }
};

class PlanetDrawing : public ::testing::Test {
protected:
    // Without a drawing surface this returns early, leaving map null; the test then skips, and
    // TearDown checks its pointers before using them.
    void SetUp() override {
        if (!surface.setUp()) return;
        // The design size equals the surface size, so one world unit is one pixel and node
        // positions can be used as pixel coordinates.
        surface.view()->setDesignResolutionSize(200, 100, engine::ResolutionPolicy::EXACT_FIT);
        engine::Director::getInstance()->setLogicalWorldSize(engine::Size(200, 100));
        regions.kinds = {0, kMapKind};
        regions.edit = [](std::vector<stRgnInfo>& squares) { squares[4].iPosType = PosType_Special; };
        ASSERT_TRUE(regions.install(cGlobal::sharedClass()));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/planet"));
        ZqFileUtils::ClearSearchPath();
        gGlobal = cGlobal::sharedClass();
        gGlobal->getRoomInfo()->mapKind = kMapKind;
        // The message clock reads nowMs through this fixture, so TearDown has to remove the source
        // before the fixture is destroyed.
        CMessenger::setTimeSource([this] { return nowMs; });
        map = CPlanetMap::node();
        ASSERT_NE(map, nullptr);
        // The map has no parent node to hold it, so the fixture keeps its own reference until
        // TearDown.
        map->retain();
        link.map = map;
        CInGameData::sharedClass()->setSceneGame(&link);
    }
    void TearDown() override {
        g_pObjBoard = nullptr;
        if (map) map->release();
        CMessenger::setTimeSource(nullptr);
        if (gGlobal) {
            gGlobal->setRgnInfo(nullptr);
            gGlobal->getRoomInfo()->mapKind = -1;
        }
        gGlobal = nullptr;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        surface.tearDown();
    }
    // Advances two clocks together: nowMs for delayed messages and the director's loop for
    // actions. The step count rounds up: 1400 ms takes 83 steps, which is 1411 ms of messages and
    // about 1.38 s of actions.
    void run(engine::Scene* scene, int ms) {
        for (int t = 0; t < ms; t += 17) {
            nowMs += 17;
            engine::Director::getInstance()->mainLoop(1.0f / 60);
            CMessenger::sharedClass()->dispatchDelayedMessage(0);
        }
        (void)scene;
    }
    // Returns null when the scene can't be loaded, so callers assert before adding the sprite.
    static CCZqSpriteACT* patch(const char* file, const char* scene) {
        CCZqSpriteACT* sprite = CCZqSpriteACT::spriteSceneWithFile(file, scene);
        if (sprite) sprite->setPosition(engine::Vec2(0, 0));
        return sprite;
    }

    testsupport::DrawingSurface surface{200, 100, testsupport::DrawingSurface::Director::Bound};
    boardtest::RegionTable regions;
    Link link;
    CPlanetMap* map = nullptr;
    int64_t nowMs = 1000;
};

TEST_F(PlanetDrawing, TheSquareOnItsSubOrbitIsGreyAndThePieceStandsPastTheGap) {
    if (!surface.view()) GTEST_SKIP();
    engine::Scene* scene = engine::Scene::create();
    scene->retain();
    // The running scene: its actions move on the clock of run().
    engine::Director::getInstance()->runWithScene(scene);
    engine::Director::getInstance()->mainLoop(0);
    DrawnBoard* board = DrawnBoard::make();
    // Origin anchor, unit scale and zero position make board coordinates equal to world
    // coordinates, which the pixel checks below depend on.
    board->setAnchorPoint(engine::Vec2(0, 0));
    board->setScale(1.0f);
    board->setPosition(engine::Vec2(0, 0));
    scene->addChild(board);
    g_pObjBoard = board;
    std::vector<CPlanetBlock*> squares;
    for (int i = 0; i < 32; ++i) {
        CPlanetBlock* block = CPlanetBlock::createBlock(kMapKind, i);
        ASSERT_NE(block, nullptr);
        const CObjectBoard::BlockLayout at = CObjectBoard::blockLayout(i, 32, 8);
        block->setZorders(at.baseZorder, at.frontZorder, at.depth);
        // Anchor 0 (the resting place, 150 above the node before its raise) at (15 i, 20).
        block->setPosition(engine::Vec2(15.0f * static_cast<float>(i % 10), 20.0f - CObjectBlock::kRaise));
        block->initBlock();
        // The node is moved onto its resting anchor only after initBlock, and the sub-orbit point
        // is measured from the same anchor. Square 6 rests at (90, 20) and its sub orbit is at
        // (90, 60), both inside the 200 by 100 surface.
        block->setPosition(block->getAnchor(0));
        block->InitSubOrbitPos(block->getAnchor(0) + engine::Vec2(0, 40));
        board->addChild(block, at.depth);
        CInGameData::sharedClass()->addObjectBlock(block);
        squares.push_back(block);
    }
    CPlanetBlock* square = squares[6];
    CCZqSpriteACT* land = patch(kPlanetFile, "dot");
    ASSERT_NE(land, nullptr);
    // The patch takes the z-order and tag of the square's land art, the part expected to turn
    // grey. Squares 16 and 26 share square 6's place but get no patch.
    square->addChild(land, square->getBaseZorder() + CObjectBlock::kTagLand, square->getBaseZorder() + CObjectBlock::kTagLand);
    // Both points are read before the orbit change, so the pixel checks don't depend on where the
    // square has moved.
    const engine::Vec2 home = square->getAnchor(0);
    const engine::Vec2 away = square->getSubOrbitPos();

    square->setOnSubOrbit(true);
    square->PLANET_BLOCK_CHANGE_ORBIT_PROCESS(0, board, true);
    // Long enough for the 0.5 s move and the re-tint that follows it.
    run(scene, 1400);
    engine::Image frame;
    ASSERT_TRUE(surface.drawFrame(scene, &frame));
    uint8_t rgba[4];
    testsupport::DrawingSurface::pixelAt(frame, static_cast<int>(away.x), static_cast<int>(away.y), rgba);
    // The patch's 200, 200, 255 scaled by 64 / 255 in integer arithmetic gives 50, 50, 64.
    EXPECT_TRUE(testsupport::isColor(rgba, 200 * 64 / 255, 200 * 64 / 255, 255 * 64 / 255)) << "grey on the sub orbit";
    testsupport::DrawingSurface::pixelAt(frame, static_cast<int>(home.x), static_cast<int>(home.y), rgba);
    EXPECT_TRUE(testsupport::isColor(rgba, 0, 0, 0)) << "nothing left at the main-orbit place";

    // A piece (a red patch) thrown 4 from square 4: 5, 6 passed, 7, 8.
    CPlanetPlayer* piece = CPlanetPlayer::node();
    ASSERT_NE(piece, nullptr);
    CCZqSpriteACT* body = patch("spr/GameBoardBlock.zqspr", "game_bg");
    ASSERT_NE(body, nullptr);
    piece->addChild(body);
    // The player number matches the slot registered with CInGameData below.
    piece->setPnum(0);
    piece->setCurBlockNum(4);
    piece->setPosition(squares[4]->getBlockPositionByPlayer());
    board->addChild(piece, 5000);
    CInGameData::sharedClass()->setObjectPlayer(0, piece);
    piece->move(8, false, 0, 4);
    // The path keeps one entry for each of the four steps, with -1 holding the place of square 6
    // on its sub orbit.
    EXPECT_EQ(piece->getPath(), (std::vector<int>{5, -1, 7, 8}));
    run(scene, 1500);
    EXPECT_LT(piece->getPosition().distance(squares[8]->getBlockPositionByPlayer()), 1.0f);
    ASSERT_TRUE(surface.drawFrame(scene, &frame));
    // The body sits at the piece's origin, and its world position after the move is the pixel to
    // sample.
    const engine::Vec2 drawn = piece->convertToWorldSpace(body->getPosition());
    testsupport::DrawingSurface::pixelAt(frame, static_cast<int>(drawn.x), static_cast<int>(drawn.y), rgba);
    EXPECT_TRUE(testsupport::isColor(rgba, 255, 60, 40)) << "the piece on square 8";
    // The slot is emptied before the scene is released, so the shared game data doesn't keep a
    // pointer to a piece that may be gone.
    CInGameData::sharedClass()->setObjectPlayer(0, nullptr);
    scene->release();
}

}  // namespace
