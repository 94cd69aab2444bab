// The replayed bobsleigh turn drawn on the headless surface, its frames written as PNG and read
// back: at the pick-up the sled's own track is drawn in the driver's colour, and after the
// get-off the passenger's piece stands on the end square.
#include <cstring>
#include <string>

#include "Classes/InGame/Maps/WinterFestival/WinterMatch.h"
#include "Classes/InGame/Scene/MatchFramePng.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Maps/WinterFestival/VehicleAnimationLayer.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapVehicleObject.h"
#include "ui/CCZqMenuItemSprite.h"
#include "model/Data/ItemRecords.h"
#include "engine/Image.h"
#include "support/DrawingSurface.h"
#include "support/TempDir.h"

namespace ingamescene {
namespace {

// The match is laid out for a 1280 x 720 window and drawn into the 320 x 240 surface.
constexpr float kWorldWidth = 1280, kWorldHeight = 720;
constexpr int kFrameWidth = 320, kFrameHeight = 240;
constexpr int kDriverColour = 1;
// The fixture's sled dots are filled (200, 220, 255).
constexpr int kFill[3] = {200, 220, 255};

class WinterReplayDrawing : public WinterMatch {
protected:
    void SetUp() override {
        if (!surface.setUp()) return;
        engine::Director::getInstance()->setLogicalWorldSize(engine::Size(kWorldWidth, kWorldHeight));
        WinterMatch::SetUp();
    }
    void TearDown() override {
        if (!surface.view()) return;
        WinterMatch::TearDown();
        surface.tearDown();
    }
    // Drawn pieces on their squares: this device's (the driver, server 2) white in colour 1, the
    // passenger's (server 3) red and tall, the others white.
    void seatDrawnPieces(WinterFestivalMapBoard* board, const int (&squares)[4]) {
        cInGameHelper* helper = cInGameHelper::sharedClass();
        _ITEM_INFO item;
        std::memset(&item, 0, sizeof(item));
        for (int slot = 0; slot < 4; ++slot) {
            const int server = helper->GetServPNum_ByPN(slot);
            if (cPlayer* player = helper->GetPlayerInfo(slot)) player->SetPlayerNum(server);
            std::strcpy(item.lobbySpr, server == 3 ? "winter_piece_red.zqspr" : "winter_piece_white.zqspr");
            const int colour = server == 2 ? kDriverColour : (server == 3 ? 3 : server);
            WinterFestivalMapPlayer* piece = WinterFestivalMapPlayer::createPlayer(&item, colour, slot);
            ASSERT_NE(piece, nullptr) << logs.text();
            piece->updateForcePosition(squares[server]);
            piece->setPosition(piece->blockPlayerPosition(squares[server]));
            board->addChild(piece, piece->getPlayerZorder());
            CInGameData::sharedClass()->setObjectPlayer(slot, piece);
        }
    }
    // One frame drawn without time passing, written as PNG and read back from the file.
    bool frameAsPng(const std::string& name, engine::Image* out) {
        return drawFrameAsPng(surface, dir, name, "WINTER_REPLAY_PNG_DIR", out);
    }
    // The frame pixel under a point of a node.
    static void pixelOf(const engine::Image& image, engine::Node* node, const engine::Vec2& at,
                        uint8_t rgba[4]) {
        const engine::Vec2 world = node->convertToWorldSpace(at);
        testsupport::DrawingSurface::pixelAt(image, static_cast<int>(world.x * kFrameWidth / kWorldWidth),
                                             static_cast<int>(world.y * kFrameHeight / kWorldHeight), rgba);
    }
    static bool colourAt(const engine::Image& image, engine::Node* node, const engine::Vec2& at, int r, int g,
                         int b) {
        uint8_t rgba[4];
        pixelOf(image, node, at, rgba);
        return testsupport::isColor(rgba, r, g, b);
    }
    // Whether the red piece is drawn there (dimmed as every piece out of its turn is).
    static bool redAt(const engine::Image& image, engine::Node* node, const engine::Vec2& at) {
        uint8_t rgba[4];
        pixelOf(image, node, at, rgba);
        return rgba[0] >= 60 && rgba[1] * 3 < rgba[0] && rgba[2] * 3 < rgba[0];
    }

    testsupport::DrawingSurface surface{kFrameWidth, kFrameHeight,
                                        testsupport::DrawingSurface::Director::Bound};
    testsupport::TempDir dir;
};

TEST_F(WinterReplayDrawing, ThePickUpDrawsTheSledInTheDriversColourAndThePassengerEndsOnTheEndSquare) {
    if (!surface.view()) GTEST_SKIP();
    ASSERT_TRUE(startWinterMatch()) << logs.text();
    WinterFestivalMapBoard* board = WinterFestivalMap::getMapBoard();
    ASSERT_NE(board, nullptr);
    WinterFestivalMapVehicleObject* sled = board->getVehicle();
    ASSERT_NE(sled, nullptr);
    seatDrawnPieces(board, {0, 0, kLever, 6});
    if (HasFatalFailure()) return;
    const int rider = cInGameHelper::sharedClass()->GetPNum_ByServPN(3);

    replayStep("winter.replay");
    play(2000);
    CCZqMenuItemSprite* roll = board->getDiceButton();
    ASSERT_NE(roll, nullptr);
    roll->activate();
    replayStep("winter_throw.replay");
    play(1200);

    replayStep("winter_run.replay");
    for (int t = 0; t < 3000 && !sled->isGetInUser(rider); t += 16) advance(16);
    ASSERT_TRUE(sled->isGetInUser(rider)) << "the passenger is picked up on square 6";
    engine::Image pickUp;
    ASSERT_TRUE(frameAsPng("winter-pickup", &pickUp));
    // A point of the sled's own track, where it has come to, that no helmet covers: in the
    // driver's colour.
    VehicleAnimationLayer* run = sled->getVehicleLayer();
    ASSERT_NE(run, nullptr);
    engine::Node* track = run->getControl("<scene>bob_tcv1");
    ASSERT_NE(track, nullptr);
    const uint8_t* tint = CObjectPlayer::kFigureTint[kDriverColour];
    EXPECT_TRUE(colourAt(pickUp, track, engine::Vec2(5, 5), kFill[0] * tint[0] / 255,
                         kFill[1] * tint[1] / 255, kFill[2] * tint[2] / 255));

    // Only the tall red piece reaches 60 above the end square's piece position: not while the
    // passenger rides, and once it has got off.
    WinterFestivalMapPlayer* passenger = WinterFestivalMap::getMapPlayer(rider);
    ASSERT_NE(passenger, nullptr);
    const engine::Vec2 aboveEnd = passenger->blockPlayerPosition(7) + engine::Vec2(0, 60);
    replayStep("winter_run_end.replay");
    engine::Image runEnd;
    ASSERT_TRUE(frameAsPng("winter-runend", &runEnd));
    EXPECT_FALSE(redAt(runEnd, board, aboveEnd)) << "aboard at the run's end";

    replayStep("winter_getoff.replay");
    play(1500);
    engine::Image getOff;
    ASSERT_TRUE(frameAsPng("winter-getoff", &getOff));
    EXPECT_TRUE(redAt(getOff, board, aboveEnd));
}

}  // namespace
}  // namespace ingamescene
