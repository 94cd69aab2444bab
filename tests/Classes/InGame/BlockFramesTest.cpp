// A square's tenth-frame work on the space-travel square and the landmark art that holds one run
// of frames per player colour.
#include <gtest/gtest.h>

#include "Classes/InGame/Board/BoardRegionFixture.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "zqrender/XSprAniData.h"
#include "zqrender/ZqFileUtils.h"
#include "support/SeatPiece.h"

namespace {

// Stands in for the running in-game scene: the fixture registers it with CInGameData, and code
// that asks about the invisible process gets a plain no.
class FakeScene : public CInGameSceneLink {
public:
    bool getInVisibleProcess() const override { return false; }
};

class BlockFramesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed install ends SetUp here, before any of the globals below are touched.
        ASSERT_TRUE(regions.install(cGlobal::sharedClass()));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/board"));
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->mainLoop(0);
        gGlobal = cGlobal::sharedClass();
        gGlobal->getRoomInfo()->mapKind = 0;
        CInGameData::sharedClass()->setSceneGame(&link);
    }
    void TearDown() override {
        // The shared global outlives the fixture, so its region pointer and map kind are reset
        // while gGlobal still points at it. Clearing gGlobal first would make these two lines
        // dereference null.
        gGlobal->setRgnInfo(nullptr);
        gGlobal->getRoomInfo()->mapKind = -1;
        gGlobal = nullptr;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }

    boardtest::RegionTable regions;
    engine::Scene* scene = nullptr;
    FakeScene link;
};

TEST_F(BlockFramesTest, TheSpaceshipGoesOnlyWhenNobodyStandsOrTravels) {
    const stMapRgnInfo* map = CInGameData::getMapData();
    ASSERT_NE(map, nullptr);
    ASSERT_GE(map->iTravelPos, 0);
    engine::Node* board = engine::Node::create();
    scene->addChild(board);
    CObjectBlock* square = CObjectBlock::createBlock(0, map->iTravelPos);
    ASSERT_NE(square, nullptr);
    board->addChild(square);
    square->changeState(1);
    // Seat 1 gets a user id and so counts as taken. Seat 2 gets none here, which is what makes its
    // piece that of an empty seat.
    cInGameHelper::sharedClass()->GetPlayerInfo(1)->GetUserInfo()->userUID = 101;
    CObjectPlayer* seated = testsupport::seatPiece(1);
    CObjectPlayer* empty = testsupport::seatPiece(2);  // the hidden piece of an empty seat
    CInGameData::sharedClass()->setObjectPlayer(1, seated);
    CInGameData::sharedClass()->setObjectPlayer(2, empty);
    // Puts both ship markers back whatever the previous case removed. removeAllChildren also takes
    // the square off the board, so it has to be added again before the markers.
    auto addShips = [&] {
        board->removeAllChildren();
        board->addChild(square);
        board->addChild(engine::Node::create(), 0, square->GetTagSpaceTravelFront());
        board->addChild(engine::Node::create(), 0, square->GetTagSpaceTravelBack());
    };
    // Frames until the next tenth, the frame on which the square looks at its pieces.
    auto tenthFrame = [&] {
        // The body runs before the test, so a counter already on a tenth still moves on a full ten
        // frames, for example from 10 to 20. A plain while loop would stop at once and the square
        // would never look at the new positions.
        do square->Execute();
        while (square->getFrameCounter() % 10 != 0);
    };
    // A piece whose target differs from its square is travelling: seated at 3 with target 5 keeps
    // the ships although nobody stands on the travel square.
    struct Case {
        int seatedAt, seatedTarget, emptyAt;
        bool removed;
    } cases[] = {
        {map->iTravelPos, map->iTravelPos, 0, false},  // a seated piece stands there
        {3, 5, 0, false},                              // a piece is between squares
        {3, 3, map->iTravelPos, true},                 // only an empty seat's piece stands there
        {3, 3, 0, true},
    };
    for (const Case& c : cases) {
        addShips();
        seated->setCurBlockNum(c.seatedAt);
        seated->setWalkTarget(c.seatedTarget);
        empty->setCurBlockNum(c.emptyAt);
        // Target and position are equal, so the empty seat's piece is standing and never
        // travelling. That leaves its missing user as the reason it is passed over.
        empty->setWalkTarget(c.emptyAt);
        tenthFrame();
        EXPECT_EQ(board->getChildByTag(square->GetTagSpaceTravelFront()) == nullptr, c.removed) << c.seatedAt;
        EXPECT_EQ(board->getChildByTag(square->GetTagSpaceTravelBack()) == nullptr, c.removed) << c.seatedAt;
    }
    // Not on the tenth frame (the frame after one): nothing.
    addShips();
    // These positions are the ones that removed the ships in the last case. The counter rests on a
    // tenth after that case, so the single Execute below lands one frame past it and must leave
    // the markers alone.
    seated->setCurBlockNum(3);
    seated->setWalkTarget(3);
    square->Execute();
    EXPECT_NE(board->getChildByTag(square->GetTagSpaceTravelFront()), nullptr);
}

// The key is the colour times the frames per colour: colour 2 with runs of 32 frames starts at 2 *
// 32 = 64. Layer 0 takes the replacing override, while layer 1 keeps key -1 and no replace flag.
TEST_F(BlockFramesTest, LandmarkArtWithoutAColourTrackShowsTheColoursRunOfFrames) {
    CCZqSpriteACT* landmark = CCZqSpriteACT::spriteMultiSceneWithFile("spr/landmark.zqspr", "LandMark");
    ASSERT_NE(landmark, nullptr);
    CObjectBlock::setLandMarkColor(landmark, 2, 32);
    const XOVERRIDELAYERINFO* base = landmark->getOverrideLayerInfo(0, 0);
    ASSERT_NE(base, nullptr);
    EXPECT_NE(base->byFlags & kOverrideReplace, 0);
    EXPECT_EQ(base->nKey, 64);
    const XOVERRIDELAYERINFO* shine = landmark->getOverrideLayerInfo(0, 1);
    ASSERT_NE(shine, nullptr);
    EXPECT_EQ(shine->byFlags & kOverrideReplace, 0);  // not a "base" layer
    EXPECT_EQ(shine->nKey, -1);
    // Colour 0 is the art's own run.
    CObjectBlock::setLandMarkColor(landmark, 0, 32);
    // 0 * 32 = 0, so a second call overwrites the 64 left by the first one and does not add to it.
    EXPECT_EQ(landmark->getOverrideLayerInfo(0, 0)->nKey, 0);
}

}  // namespace
