// A slime throw on the whole road: the loopback peer starts a slime match, the match scene makes
// the slime map process and board, the server loads the launcher under this device's piece and
// offers its paint ball, the item button answers 21010, the server's target range raises the
// enemy's square, a tap on it answers 21011, the server's throw flies the slime there and one
// 21012 acknowledges it. Frames drawn on the headless surface, written as PNG and read back,
// show the raised target and the slime in the air.
#include <cstdlib>
#include <vector>

#include "Classes/InGame/Maps/VariantReplay.h"
#include "Classes/Util/Data/DataTestSupport.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Maps/Slime/CSlimeBlock.h"
#include "screens/InGame/Maps/Slime/CSlimeBoard.h"
#include "screens/InGame/Maps/Slime/CSlimeMap.h"
#include "screens/InGame/Maps/Slime/CSlimePlayer.h"
#include "screens/InGame/Maps/Slime/CSlimePopups.h"
#include "screens/InGame/Maps/Slime/SlimeRecords.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqUILayer.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "engine/Image.h"
#include "support/DrawingSurface.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"

namespace ingamescene {
namespace {

using namespace slime;

// The match is laid out for a 1280 x 720 window and drawn into the 320 x 240 surface.
constexpr float kWorldWidth = 1280, kWorldHeight = 720;
constexpr int kFrameWidth = 320, kFrameHeight = 240;
constexpr int kLauncher = 12, kTarget = 18;

class SlimeReplay : public VariantReplay {
protected:
    void SetUp() override {
        if (!surface.setUp()) return;
        engine::Director::getInstance()->setLogicalWorldSize(engine::Size(kWorldWidth, kWorldHeight));
        SceneGame::SetUp();
        if (HasFatalFailure()) return;
        {
            datatest::ContentRoot root;
            root.putRecords("Data/SlimeAngle.dat", std::vector<stSlimeAngle>{{{kTarget, 1, 2, 3, 1}}});
            ASSERT_TRUE(cDataFileManager::sharedClass()->LoadSlimeAngle("Data/SlimeAngle.dat"));
        }
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/slime"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/round"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/board"));
        ZqFileUtils::ClearSearchPath();
        installRegions(kMapKind, [](std::vector<stRgnInfo>& squares) {
            for (int i = 0; i < 32; ++i) squares[i].iPosType = PosType_State;
            for (int square : {4, 12, 20, 28}) squares[square].iPosType = PosType_FlyingCenter;
            squares[0].iPosType = PosType_Start;
        });
    }
    void TearDown() override {
        if (!surface.view()) return;
        VariantReplay::TearDown();
        surface.tearDown();
    }
    // Slime pieces; this device's piece on the launcher, each walking to where it stands.
    void seatPieces(CSlimeBoard* board) {
        VariantReplay::seatPieces<CSlimePlayer>(board, [](int slot) { return slot == 0 ? kLauncher : 1; });
        for (int slot = 0; slot < 4; ++slot)
            if (CObjectPlayer* piece = CInGameData::sharedClass()->getObjectPlayer(slot))
                piece->setWalkTarget(piece->getCurBlockNum());
    }
    int sentCount(int id) {
        int n = 0;
        for (const gamepeer::PeerMessage& m : peer.Received())
            if (m.id == id) ++n;
        return n;
    }
    // One frame drawn without time passing, written as PNG and read back from the file.
    bool frameAsPng(const std::string& name, engine::Image* out) {
        surface.clear();
        engine::Director::getInstance()->mainLoop(0);
        engine::Image drawn;
        if (!surface.capture(&drawn)) return false;
        const std::string path = dir.file(name + ".png");
        if (const char* keep = std::getenv("SLIME_REPLAY_PNG_DIR")) drawn.saveToFile(std::string(keep) + "/" + name + ".png");
        return drawn.saveToFile(path) && out->initWithImageFile(path);
    }

    static bool empty(const uint8_t rgba[4]) { return rgba[0] == 0 && rgba[1] == 0 && rgba[2] == 0; }
    // Whether a pixel of the colour lies within 6 frame pixels of a point of a parent space (the
    // frame as PNG when not).
    ::testing::AssertionResult colourNear(const engine::Image& image, engine::Node* parent, const engine::Vec2& at,
                                          int r, int g, int b, const std::string& name) const {
        const engine::Vec2 world = parent->convertToWorldSpace(at);
        const int cx = static_cast<int>(world.x * kFrameWidth / kWorldWidth);
        const int cy = static_cast<int>(world.y * kFrameHeight / kWorldHeight);
        return testsupport::frameColorNear(image, cx, cy, 6, r, g, b, dir.file(name + "-missed.png"));
    }

    testsupport::DrawingSurface surface{kFrameWidth, kFrameHeight, testsupport::DrawingSurface::Director::Bound};
    testsupport::TempDir dir;
};

TEST_F(SlimeReplay, AThrowFromTheLaunchersChoiceToItsAcknowledgement) {
    ASSERT_TRUE(startMatch("game_start_slime.replay")) << logs.text();
    ASSERT_NE(dynamic_cast<CSlimeMap*>(game()->getMapProcess()), nullptr);
    auto* board = dynamic_cast<CSlimeBoard*>(g_pObjBoard);
    ASSERT_NE(board, nullptr);
    CCZqUILayer::s_defaultFontName = ::testsupport::fixturePath("/fonts/DejaVuSans.ttf");
    seatPieces(board);
    if (HasFatalFailure()) return;
    auto* launcher = dynamic_cast<CSlimeBlock*>(CInGameData::sharedClass()->getObjectBlock(kLauncher));
    auto* target = dynamic_cast<CSlimeBlock*>(CInGameData::sharedClass()->getObjectBlock(kTarget));
    ASSERT_NE(launcher, nullptr);
    ASSERT_NE(target, nullptr);
    // The rival (server 0) owns the target: the paint ball's only square in range.
    stSTRUCT_INFO owned = target->getStructInfo();
    owned.bOwnerFlag = 1;
    owned.OwnerServPNum = 0;
    target->setStructInfo(owned);

    ASSERT_TRUE(deliver("slime.replay", [&] { return game()->getChildWithZorderTag(kPopupZ, kTagFunctionChoice) != nullptr; }));
    EXPECT_EQ(launcher->getItemType(), FLYING_TYPE_PAINT_BOLL);
    EXPECT_NE(board->getChildByTag(kTagEquip + launcher->getSide()), nullptr) << "the slime shows its item";
    auto* choice = dynamic_cast<CSlimeFunctionChoicePopup*>(game()->getChildWithZorderTag(kPopupZ, kTagFunctionChoice));
    ASSERT_NE(choice, nullptr);
    CCZqMenuItemSprite* item = choice->getControlAsCCZqMenuItemSprite("<btn>item_btn");
    ASSERT_NE(item, nullptr);
    for (int ms = 0; ms < 600; ms += 16) advance(16);  // the popup's opening
    engine::Image before;
    const bool drawn = frameAsPng("slime-before-aim", &before);
    item->activate();
    step("slime_aim.replay");
    ASSERT_TRUE(frameUntil([&] { return target->getState() == kStateTarget; }));
    EXPECT_NE(board->getChildWithZorderTag(kPopupZ, kTagAttackChoice), nullptr);
    for (int ms = 0; ms < 500; ms += 16) advance(16);  // the target's rise
    engine::Image raised;
    ASSERT_TRUE(drawn && frameAsPng("slime-raised-target", &raised));
    // The raised target's art covers the row just above its resting top edge.
    const engine::Vec2 centre = board->convertToWorldSpace(target->getBlockPositionByPlayer());
    const int cx = static_cast<int>(centre.x * kFrameWidth / kWorldWidth);
    int y = static_cast<int>(centre.y * kFrameHeight / kWorldHeight);
    uint8_t was[4], now[4];
    testsupport::DrawingSurface::pixelAt(before, cx, y, was);
    ASSERT_FALSE(empty(was)) << "the target square is drawn where pieces stand";
    while (y < kFrameHeight - 1 && !empty(was)) testsupport::DrawingSurface::pixelAt(before, cx, ++y, was);
    testsupport::DrawingSurface::pixelAt(raised, cx, y, now);
    EXPECT_TRUE(empty(was));
    EXPECT_FALSE(empty(now)) << "row " << y << " above the resting square";

    target->clickBlock();
    step("slime_throw.replay");
    ASSERT_TRUE(frameUntil([&] { return board->getChildByTag(kTagThrow) != nullptr; }));
    EXPECT_EQ(board->getChildWithZorderTag(kPopupZ, kTagAttackChoice), nullptr);
    // The slime leaves at the throw's "start" entry (0.2 s) and is in the air 0.3 s later.
    for (int ms = 0; ms < 1000 && !board->getChildByTag(kTagFlyingSlime); ms += 16) advance(16);
    engine::Node* flying = board->getChildByTag(kTagFlyingSlime);
    ASSERT_NE(flying, nullptr);
    for (int ms = 0; ms < 400; ms += 16) advance(16);  // half way, over the board's middle
    engine::Image air;
    ASSERT_TRUE(frameAsPng("slime-in-the-air", &air));
    // The slime (the pink art) is drawn in the air where the flying layer is.
    EXPECT_TRUE(colourNear(air, board, flying->getPosition(), 255, 60, 200, "slime-in-the-air"));
    EXPECT_GT(flying->getPosition().distance(launcher->getSlingshotPosition()), 1.0f);

    for (int ms = 0; ms < 2000 && sentCount(netid::CS_FLYING_EFFECT_DONE) == 0; ms += 16) advance(16);
    step("slime_throw_done.replay");
    for (int ms = 0; ms < 1500; ms += 16) advance(16);
    EXPECT_EQ(sentCount(netid::CS_FLYING_EFFECT_DONE), 1) << "one acknowledgement for the two ends";
}

}  // namespace
}  // namespace ingamescene
