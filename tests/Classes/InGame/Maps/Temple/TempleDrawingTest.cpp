// A temple piece drawn on the headless surface over the gargoyle statue of its temple square:
// with the temple drawing order the figure shows in the overlap, and a piece drawn under the
// square is hidden by the statue.
#include <gtest/gtest.h>

#include <cstring>

#include "Classes/InGame/Board/BoardRegionFixture.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Maps/Temple/CTemplePlayer.h"
#include "screens/InGame/Maps/Temple/TempleRecords.h"
#include "screens/InGame/Maps/Temple/cTempleBlock.h"
#include "model/Account/cGlobal.h"
#include "model/Data/ItemRecords.h"
#include "engine/Scene.h"
#include "support/DrawingSurface.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"

namespace {

class Link : public CInGameSceneLink {
public:
    // Answering false tells code that asks the match scene that the match is not being replayed
    // invisibly, so nothing is skipped for that reason.
    bool getInVisibleProcess() const override { return false; }
};

class TempleDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a surface the rest of the setup is left out; the test then skips on the null
        // view, and TearDown checks gGlobal before using it.
        if (!surface.setUp()) return;
        // The design size equals the surface's 200 by 100, so a world position can later be used
        // as a frame position without scaling.
        surface.view()->setDesignResolutionSize(200, 100, engine::ResolutionPolicy::EXACT_FIT);
        engine::Director::getInstance()->setLogicalWorldSize(engine::Size(200, 100));
        regions.kinds = {0, temple::kMapKind};
        // Square 4 is the only temple square here, which is why the test builds its board just up
        // to index 4.
        regions.edit = [](std::vector<stRgnInfo>& squares) { squares[4].iPosType = PosType_Temple; };
        ASSERT_TRUE(regions.install(cGlobal::sharedClass()));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/temple"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/figureeffects"));
        ZqFileUtils::ClearSearchPath();
        gGlobal = cGlobal::sharedClass();
        gGlobal->getRoomInfo()->mapKind = temple::kMapKind;
        CInGameData::sharedClass()->setSceneGame(&link);
        std::memset(&item, 0, sizeof(item));
        std::strcpy(item.lobbySpr, "hero.zqspr");
    }
    void TearDown() override {
        if (gGlobal) {
            // The shared cGlobal outlives this fixture, so it must let go of the region table and
            // the temple map kind before the next test runs.
            gGlobal->setRgnInfo(nullptr);
            gGlobal->getRoomInfo()->mapKind = -1;
        }
        gGlobal = nullptr;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        surface.tearDown();
    }

    testsupport::DrawingSurface surface{200, 100, testsupport::DrawingSurface::Director::Bound};
    boardtest::RegionTable regions;
    Link link;
    _ITEM_INFO item;
    testsupport::TempDir dir;
};

TEST_F(TempleDrawing, APieceOnATempleSquareIsDrawnOverTheStatue) {
    if (!surface.view()) GTEST_SKIP();
    engine::Scene* scene = engine::Scene::create();
    // Keeps the scene alive across both drawn frames; the release at the end balances it.
    scene->retain();
    engine::Node* board = engine::Node::create();
    scene->addChild(board);
    cTempleBlock* temple = nullptr;
    // The loop leaves temple pointing at the last square, 4, centred at x = 20 + 40 * 4 = 180,
    // still inside the 200 wide surface.
    for (int i = 0; i <= 4; ++i) {
        auto* block = dynamic_cast<cTempleBlock*>(cTempleBlock::createBlock(temple::kMapKind, i));
        ASSERT_NE(block, nullptr);
        // The layout is asked for a full board of 32 squares, so these five get the drawing orders
        // they have in a match.
        const CObjectBoard::BlockLayout at = CObjectBoard::blockLayout(i, 32, 8);
        block->setZorders(at.baseZorder, at.frontZorder, at.depth);
        block->setPosition(engine::Vec2(20.0f + 40.0f * i, 20.0f));
        board->addChild(block, at.depth);
        CInGameData::sharedClass()->addObjectBlock(block);
        temple = block;
    }
    temple->BLOCK_CREATE_TEMPLE_GARGOYLE(0, nullptr, nullptr);
    engine::Node* statue = temple->getChildByTag(temple->getBaseZorder() + 9);
    ASSERT_NE(statue, nullptr);
    // The statue's position is relative to its square; it goes to world space here and into the
    // board's space below, so that piece and statue coincide.
    const engine::Vec2 overlap = temple->convertToWorldSpace(statue->getPosition());
    CObjectPlayer* made = CTemplePlayer::createPlayer(&item, 2, 0);
    auto* piece = dynamic_cast<CTemplePlayer*>(made);
    ASSERT_NE(piece, nullptr);
    board->addChild(piece);
    piece->setCurBlockNum(4);
    piece->setPosition(board->convertToNodeSpace(overlap));
    // Needs the square number set above, since the drawing order comes from the piece's current
    // square.
    piece->setPlayerReZoder();
    EXPECT_EQ(piece->getLocalZOrder(), temple->getBaseZorder() + 11);
    struct Case {
        bool under;
        int r, g, b;
        const char* what;
    } cases[] = {{false, 0, 200, 0, "the figure over the statue"}, {true, 200, 200, 200, "the statue over a piece under the square"}};
    // The order of the cases matters: the first uses the order set by setPlayerReZoder, and the
    // second lowers the piece for good.
    for (const Case& c : cases) {
        // The statue is a child of the square and is drawn with it, so one below the square's own
        // order puts the piece behind both.
        if (c.under) board->reorderChild(piece, temple->getLocalZOrder() - 1);
        engine::Image frame;
        ASSERT_TRUE(surface.drawFrame(scene, &frame));
        EXPECT_TRUE(testsupport::frameColorAt(frame, static_cast<int>(overlap.x), static_cast<int>(overlap.y) + 2, c.r, c.g,
                                              c.b, dir.file(c.under ? "under.png" : "over.png")))
            << c.what;
    }
    scene->release();
}

}  // namespace
