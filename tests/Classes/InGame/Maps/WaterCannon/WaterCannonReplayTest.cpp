// A cannon turn on the whole road: the loopback peer starts a water cannon match, the match scene
// makes the water cannon map process and board, the server's messages arrive through the network
// client, the player's taps on the function choice and on a square go out as 21006 and 21007,
// the jet is acknowledged with 21008 750 ms after it shows, and the slide of 4514 carries the
// piece along it, wet to its end. Frames drawn on the headless surface show the board's squares,
// and the jet's blue where the jet lies once it is installed and none before.
#include <algorithm>
#include <vector>

#include "Classes/InGame/Maps/VariantReplay.h"
#include "Classes/Util/Data/DataTestSupport.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Maps/WaterCannon/CWaterCannonBlock.h"
#include "screens/InGame/Maps/WaterCannon/CWaterCannonBoard.h"
#include "screens/InGame/Maps/WaterCannon/CWaterCannonFunctionChoicePopup.h"
#include "screens/InGame/Maps/WaterCannon/CWaterCannonMap.h"
#include "screens/InGame/Maps/WaterCannon/CWaterCannonPlayer.h"
#include "screens/InGame/Maps/WaterCannon/WaterCannonRecords.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqMenuItemSprite.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "engine/Image.h"
#include "support/DrawingSurface.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"

namespace ingamescene {
namespace {

using namespace watercannon;

// The match is laid out for a 1280 x 720 window and drawn into the 320 x 240 surface.
constexpr float kWorldWidth = 1280, kWorldHeight = 720;
constexpr int kFrameWidth = 320, kFrameHeight = 240;

class WaterCannonReplay : public VariantReplay {
protected:
    void SetUp() override {
        if (!surface.setUp()) return;
        engine::Director::getInstance()->setLogicalWorldSize(engine::Size(kWorldWidth, kWorldHeight));
        SceneGame::SetUp();
        if (HasFatalFailure()) return;
        {
            datatest::ContentRoot root;
            root.putRecords("Data/WaterMoveInfo.dat",
                            std::vector<_stWaterCannonMoveInfo>{{2, 60, 300, 200, 1, 30, 3, 40, 500, 100}});
            ASSERT_TRUE(cDataFileManager::sharedClass()->LoadWaterCannonMoveInfo("Data/WaterMoveInfo.dat"));
        }
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/watercannon"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/round"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/board"));
        ZqFileUtils::ClearSearchPath();
        installRegions(kMapKind, [](std::vector<stRgnInfo>& squares) {
            for (int square : {4, 12, 20, 28}) squares[square].iPosType = PosType_CannonCenter;
        });
    }
    void TearDown() override {
        if (!surface.view()) return;
        VariantReplay::TearDown();
        surface.tearDown();
    }
    void seatPieces(CWaterCannonBoard* board) {
        VariantReplay::seatPieces<CWaterCannonPlayer>(board, [](int slot) { return slot == 0 ? 4 : 20; });
    }
    // One frame drawn without time passing.
    bool drawn(engine::Image* out) {
        surface.clear();
        engine::Director::getInstance()->mainLoop(0);
        return surface.capture(out);
    }
    // A board point in frame pixels.
    static engine::Vec2 framePoint(engine::Node* board, const engine::Vec2& at) {
        const engine::Vec2 world = board->convertToWorldSpace(at);
        return engine::Vec2(world.x * kFrameWidth / kWorldWidth, world.y * kFrameHeight / kWorldHeight);
    }

    testsupport::DrawingSurface surface{kFrameWidth, kFrameHeight, testsupport::DrawingSurface::Director::Bound};
    testsupport::TempDir dir;
};

TEST_F(WaterCannonReplay, ACannonTurnFromTheCentresChoiceToTheSlideAlongTheJet) {
    ASSERT_TRUE(startMatch("game_start_watercannon.replay")) << logs.text();
    auto* map = dynamic_cast<CWaterCannonMap*>(game()->getMapProcess());
    auto* board = dynamic_cast<CWaterCannonBoard*>(g_pObjBoard);
    ASSERT_NE(map, nullptr);
    ASSERT_NE(board, nullptr);
    seatPieces(board);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(deliver("watercannon.replay", [&] {
        return game()->getChildWithZorderTag(kPopupZ, kTagFunctionChoice) != nullptr;
    }));
    auto* choice = dynamic_cast<CWaterCannonFunctionChoicePopup*>(game()->getChildWithZorderTag(kPopupZ, kTagFunctionChoice));
    ASSERT_NE(choice, nullptr);
    CCZqMenuItemSprite* cannon = choice->getControlAsCCZqMenuItemSprite("<btn>btn2");
    ASSERT_NE(cannon, nullptr);
    for (int ms = 0; ms < 600; ms += 16) advance(16);  // the popup's opening
    cannon->activate();
    step("watercannon_choice.replay");
    auto* square7 = dynamic_cast<CWaterCannonBlock*>(CInGameData::sharedClass()->getObjectBlock(7));
    ASSERT_NE(square7, nullptr);
    ASSERT_TRUE(frameUntil([&] { return square7->getState() == kStateJetTarget; }));
    EXPECT_NE(board->getChildWithZorderTag(kPopupZ, kTagInstall), nullptr);
    // The jet's art (solid blue, 80 x 30 to the right of its board point) is not on the board yet.
    const engine::Vec2 jetMiddle = framePoint(board, engine::Vec2(40, 0));
    engine::Image before;
    ASSERT_TRUE(drawn(&before));
    EXPECT_FALSE(testsupport::frameColorNear(before, int(jetMiddle.x), int(jetMiddle.y), 3, 0, 0, 255,
                                             dir.file("before-the-jet.png")));
    // The stage board is drawn: the square art (grey) where the pieces of square 20 stand.
    CObjectBlock* square20 = CInGameData::sharedClass()->getObjectBlock(20);
    ASSERT_NE(square20, nullptr);
    const engine::Vec2 standing = framePoint(board, square20->getBlockPositionByPlayer());
    EXPECT_TRUE(testsupport::frameColorNear(before, int(standing.x), int(standing.y), 2, 200, 200, 200,
                                            dir.file("the-board.png")));
    square7->clickBlock();
    step("watercannon_tap.replay");
    ASSERT_TRUE(frameUntil([&] { return board->getChildByTag(kTagJet + 0) != nullptr; }));
    const auto acks = [&] {
        const auto& got = peer.Received();
        return std::count_if(got.begin(), got.end(),
                             [](const gamepeer::PeerMessage& m) { return m.id == netid::CS_WATERCANNON_EFFECT_DONE; });
    };
    for (int ms = 0; ms < 700; ms += 16) advance(16);
    EXPECT_EQ(acks(), 0) << "21008 waits 750 ms";
    // Its start has played through and the jet still shows, in its blue, over the squares' art.
    engine::Image jet;
    ASSERT_TRUE(drawn(&jet));
    EXPECT_TRUE(testsupport::frameColorAt(jet, int(jetMiddle.x), int(jetMiddle.y), 0, 0, 255, dir.file("jet.png")));
    for (int ms = 0; ms < 100; ms += 16) advance(16);
    auto* piece = dynamic_cast<CWaterCannonPlayer*>(CInGameData::sharedClass()->getObjectPlayer(0));
    ASSERT_NE(piece, nullptr);
    const int from = piece->getCurBlockNum();
    ASSERT_TRUE(deliver("watercannon_slide.replay", [&] { return piece->isMoving(); }));
    // The slide's three steps, one square each.
    std::vector<int> stood{from};
    int waited = 0;
    while (piece->getCurBlockNum() != 7 && waited < 5000) {
        advance(16);
        waited += 16;
        if (stood.back() != piece->getCurBlockNum()) stood.push_back(piece->getCurBlockNum());
    }
    ASSERT_EQ(piece->getCurBlockNum(), 7);
    EXPECT_EQ(stood, (std::vector<int>{4, 5, 6, 7}));
    for (int ms = 0; ms < 800; ms += 16) advance(16);
    EXPECT_NE(piece->getChildByTag(CWaterCannonPlayer::kTagCover), nullptr) << "the piece ends wet in the jet";
}

}  // namespace
}  // namespace ingamescene
