// A round replayed from the game peer and drawn on the headless surface: this device's turn
// (the turn change, the dice, the walk) with frames written as PNG and read back, the pieces
// and the squares found at their places by pixel.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "Classes/InGame/Board/BoardRegionFixture.h"
#include "Classes/InGame/Scene/MatchFramePng.h"
#include "Classes/InGame/Scene/SceneGameFixture.h"
#include "Classes/Net/Client/RequestFixture.h"
#include "screens/InGame/Board/cDiceObject.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "screens/InGame/CObjectBlock.h"
#include "engine/EventDispatcher.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Popup/CPurchasePopUp.h"
#include "screens/InGame/Result/cResult.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "model/Data/ItemRecords.h"
#include "engine/Image.h"
#include "support/DrawingSurface.h"
#include "support/TempDir.h"

namespace ingamescene {
namespace {

// The match is laid out for a 1280 x 720 window and drawn into the 320 x 240 surface.
constexpr float kWorldWidth = 1280, kWorldHeight = 720;
constexpr int kFrameWidth = 320, kFrameHeight = 240;

class RoundReplay : public SceneGame {
protected:
    void SetUp() override {
        if (!surface.setUp()) return;
        engine::Director::getInstance()->setLogicalWorldSize(engine::Size(kWorldWidth, kWorldHeight));
        SceneGame::SetUp();
        if (HasFatalFailure()) return;
        // Squares in a ring, a villa and the toll popup; white pieces; the popups' layouts.
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/round"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/board"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/dice"));
        ASSERT_TRUE(regions.install(cGlobal::sharedClass()));
        gGlobal = cGlobal::sharedClass();
        // The dice's spin and resting places from fixed draws.
        cDiceObject::SetRandomSeed(1);
        srand48(7);
    }
    void TearDown() override {
        if (!surface.view()) return;
        SceneGame::TearDown();
        cDiceObject::SetRandomSeed(-1);
        g_pObjBoard = nullptr;  // the destroyed match scene does not clear it
        gGlobal = nullptr;
        surface.tearDown();
    }

    // The match started and every seat's piece on the start square (the game start itself
    // places none yet): this device's white, the others red.
    void startRound() {
        startMatch();
        ASSERT_NE(g_pObjBoard, nullptr);
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        _ITEM_INFO item;
        std::memset(&item, 0, sizeof(item));
        cInGameHelper* helper = cInGameHelper::sharedClass();
        for (int slot = 0; slot < 4; ++slot) {
            // The room gave each seat its server number as its player entered.
            helper->GetPlayerInfo(slot)->SetPlayerNum(helper->GetServPNum_ByPN(slot));
            std::strcpy(item.lobbySpr, slot == 0 ? "piece.zqspr" : "piece_red.zqspr");
            CObjectPlayer* piece = CObjectPlayer::createPlayer(&item, slot, slot);
            ASSERT_NE(piece, nullptr);
            g_pObjBoard->addChild(piece, piece->getPlayerZorder());
            piece->setVisible(slot == 0);  // the others stand out of sight until their turn
            // Every seat starts with 10,000.
            const int64_t start = 10000;
            std::memcpy(helper->GetPlayerInfo(slot)->GetMatchState() + 5, &start, sizeof(start));
            CInGameData::sharedClass()->setObjectPlayer(slot, piece);
        }
    }
    int sentCount(int id) {
        int n = 0;
        for (const gamepeer::PeerMessage& m : peer.Received())
            if (m.id == id) ++n;
        return n;
    }
    void play(const char* script) {
        gamepeer::ReplayResult result = replay(script);
        ASSERT_TRUE(result.ok) << script << ":" << result.line << " " << result.message;
    }

    // One frame drawn without time passing, written as PNG and read back from the file.
    bool frameAsPng(const std::string& name, engine::Image* out) {
        return drawFrameAsPng(surface, dir, name, "ROUND_REPLAY_PNG_DIR", out);
    }
    // The frame pixel under a point of the board.
    static void pixelOfBoard(const engine::Image& image, const engine::Vec2& onBoard, uint8_t rgba[4]) {
        const engine::Vec2 world = g_pObjBoard->convertToWorldSpace(onBoard);
        const int x = static_cast<int>(world.x * kFrameWidth / kWorldWidth);
        const int y = static_cast<int>(world.y * kFrameHeight / kWorldHeight);
        testsupport::DrawingSurface::pixelAt(image, x, y, rgba);
    }
    // Whether a white piece covers the point 20 units above a piece position (its feet).
    static bool pieceAt(const engine::Image& image, const engine::Vec2& feet) {
        uint8_t rgba[4];
        pixelOfBoard(image, feet + engine::Vec2(0, 20), rgba);
        return testsupport::isColor(rgba, 255, 255, 255);
    }
    // The body of the last message of an id the peer received (empty when none came).
    std::vector<char> lastBody(int id) {
        std::vector<char> body;
        for (const gamepeer::PeerMessage& m : peer.Received())
            if (m.id == id) body = m.body;
        return body;
    }
    // A finger on a node's centre, in window pixels (origin top left), as the host reports it.
    static engine::Vec2 windowPointOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const engine::Vec2 world = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        return engine::Vec2(world.x * kFrameWidth / kWorldWidth, (kWorldHeight - world.y) * kFrameHeight / kWorldHeight);
    }
    // Holds a finger on the roll button for the given time and lifts it; the gauge's progress
    // just before the lift.
    float holdDiceButton(int ms) {
        engine::Node* button = g_pObjBoard->getDiceButton();
        const engine::Vec2 at = windowPointOf(button);
        engine::EventDispatcher* touches = engine::Director::getInstance()->getEventDispatcher();
        touches->touchBegan(1, at.x, at.y);
        for (int t = 0; t < ms; t += 16) advance(16);
        const float progress = g_pObjBoard->getDiceGauge()->aniGetProgressRatio();
        touches->touchEnded(1, at.x, at.y);
        return progress;
    }
    // A finger down and up on a node's centre.
    static void tap(engine::Node* node) {
        const engine::Vec2 at = windowPointOf(node);
        engine::EventDispatcher* touches = engine::Director::getInstance()->getEventDispatcher();
        touches->touchBegan(1, at.x, at.y);
        touches->touchEnded(1, at.x, at.y);
    }
    // This device's turn from the roll button to the done-move request on square 5.
    void playMyTurnToSquare5() {
        play("round_turn.replay");
        for (int t = 0; t < 500; t += 16) advance(16);
        holdDiceButton(300);
        ASSERT_TRUE(frameUntil([&] { return sentCount(3110) == 1; }));
        play("round_dice.replay");
        for (int t = 0; t < 2500; t += 16) advance(16);
        ASSERT_TRUE(frameUntil([&] { return sentCount(3111) == 1; }));
        play("round_move.replay");
        for (int t = 0; t < 1000; t += 16) advance(16);
        ASSERT_TRUE(frameUntil([&] { return sentCount(3112) == 1; }));
    }
    // Whether the frame pixel under a point of a node has the colour.
    static bool colourAt(const engine::Image& image, engine::Node* node, const engine::Vec2& at, int r, int g, int b) {
        const engine::Vec2 world = node->convertToWorldSpace(at);
        uint8_t rgba[4];
        testsupport::DrawingSurface::pixelAt(image, static_cast<int>(world.x * kFrameWidth / kWorldWidth),
                                             static_cast<int>(world.y * kFrameHeight / kWorldHeight), rgba);
        return testsupport::isColor(rgba, r, g, b);
    }
    static int countColour(const engine::Image& image, int r, int g, int b) {
        int n = 0;
        for (int y = 0; y < kFrameHeight; ++y)
            for (int x = 0; x < kFrameWidth; ++x) {
                uint8_t rgba[4];
                testsupport::DrawingSurface::pixelAt(image, x, y, rgba);
                if (testsupport::isColor(rgba, r, g, b)) ++n;
            }
        return n;
    }
    // A seat's cash as its match state holds it.
    static int64_t cash(int slot) {
        int64_t value = 0;
        std::memcpy(&value, cInGameHelper::sharedClass()->GetPlayerInfo(slot)->GetMatchState() + 5, sizeof(value));
        return value;
    }
    static CObjectPlayer* myPiece() { return cInGameHelper::sharedClass()->GetPlayer(0, false); }

    boardtest::RegionTable regions;
    testsupport::DrawingSurface surface{kFrameWidth, kFrameHeight, testsupport::DrawingSurface::Director::Bound};
    testsupport::TempDir dir;
};

TEST_F(RoundReplay, MyTurnDrawsThePieceWalkingToItsSquare) {
    if (!surface.view()) GTEST_SKIP();
    startRound();
    CObjectPlayer* piece = myPiece();
    ASSERT_NE(piece, nullptr);
    const engine::Vec2 start = piece->blockPlayerPosition(0), dest = piece->blockPlayerPosition(5);
    engine::Image image;
    ASSERT_TRUE(frameAsPng("round-start", &image));
    EXPECT_TRUE(pieceAt(image, start));

    play("round_turn.replay");
    EXPECT_EQ(sentCount(6025), 1);  // the ping check answered the turn change at once
    play("round_dice.replay");
    play("round_move.replay");
    EXPECT_EQ(piece->getDestBlockNum(), 5);
    ASSERT_TRUE(frameAsPng("turn-dice", &image));
    EXPECT_TRUE(pieceAt(image, start));
    EXPECT_FALSE(pieceAt(image, dest));

    // Halfway through five jumps of 0.15 s the piece is off both squares.
    for (int i = 0; i < 23; ++i) advance(16);
    ASSERT_TRUE(piece->isMoving());
    ASSERT_TRUE(frameAsPng("turn-walk", &image));
    EXPECT_FALSE(pieceAt(image, start));
    EXPECT_FALSE(pieceAt(image, dest));
    EXPECT_EQ(sentCount(3112), 0);

    int waited = 16 * 23;
    while (sentCount(3112) == 0 && waited < 2000) {
        advance(16);
        waited += 16;
    }
    ASSERT_TRUE(frameUntil([&] { return sentCount(3112) == 1; }));
    EXPECT_GE(waited, 750 - 16);
    EXPECT_FALSE(piece->isMoving());
    ASSERT_TRUE(frameAsPng("turn-arrival", &image));
    EXPECT_TRUE(pieceAt(image, dest));
    EXPECT_FALSE(pieceAt(image, start));
}

TEST_F(RoundReplay, AHeldRollButtonThrowsWithTheGaugesPowerAndTheDiceFly) {
    if (!surface.view()) GTEST_SKIP();
    startRound();
    play("round_turn.replay");
    for (int t = 0; t < 500; t += 16) advance(16);  // the buttons fade in over 0.4 s
    ASSERT_TRUE(g_pObjBoard->getDiceButton()->isEnabled());
    EXPECT_EQ(sentCount(3110), 0);

    const float progress = holdDiceButton(300);
    // One loop of the gauge takes 1.2 s: 0.3 s in is about a quarter.
    EXPECT_GT(progress, 0.2f);
    EXPECT_LT(progress, 0.3f);
    ASSERT_TRUE(frameUntil([&] { return sentCount(3110) == 1; }));
    const int power = CObjectBoard::DicePowerOfProgress(progress);
    // UNum, the gauge as a fraction, no odd/even choice, the server seat.
    EXPECT_EQ(lastBody(3110), netclient::Bytes().i32(kMyUNum).f32(power / 100.0f).i32(0).i32(2).get());
    EXPECT_FALSE(g_pObjBoard->getDiceButton()->isEnabled());

    play("round_dice.replay");
    for (int t = 0; t < 320; t += 16) advance(16);
    auto* first = dynamic_cast<cDiceObject*>(g_pObjBoard->getChildByTag(CObjectBoard::tagDICE_FIRST));
    auto* second = dynamic_cast<cDiceObject*>(g_pObjBoard->getChildByTag(CObjectBoard::tagDICE_SECOND));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    engine::Image image;
    ASSERT_TRUE(frameAsPng("dice-in-the-air", &image));
    // The dice message put the buttons away: the orange roll button is no longer drawn.
    EXPECT_EQ(countColour(image, 250, 140, 30), 0);
    // Both dice are on their way, away from where they come to rest, and drawn where they are.
    for (cDiceObject* die : {first, second}) {
        EXPECT_GT(die->getPosition().distance(die->getFinalPosition()), 20.0f);
        uint8_t rgba[4];
        pixelOfBoard(image, die->getPosition(), rgba);
        EXPECT_EQ(rgba[3], 255);
        EXPECT_GT(rgba[0] + rgba[1] + rgba[2], 60) << "a face, not the black ground";
    }
    EXPECT_EQ(sentCount(3111), 0);
    // Landed, numbered and acknowledged a second after the second die's hops.
    const float hops = std::max(first->getJumpDuration(), second->getJumpDuration());
    for (int t = 320; t < static_cast<int>((hops + 0.2f) * 1000) + 1000 + 100; t += 16) advance(16);
    ASSERT_TRUE(frameUntil([&] { return sentCount(3111) == 1; }));
    EXPECT_EQ(lastBody(3111), netclient::Bytes().i32(kMyUNum).i32(2).get());
}

TEST_F(RoundReplay, ABoughtVillaStandsOnItsSquareAndTheOpponentPaysItsToll) {
    if (!surface.view()) GTEST_SKIP();
    startRound();
    CObjectPlayer* opponent = cInGameHelper::sharedClass()->GetPlayer(1, false);
    ASSERT_NE(opponent, nullptr);
    opponent->setVisible(true);  // server seat 0 plays against this device here
    playMyTurnToSquare5();
    if (HasFatalFailure()) return;

    // The offer to build where the piece stopped; a finger on its buy button.
    play("round_ask.replay");
    for (int t = 0; t < 600; t += 16) advance(16);
    auto* offer = dynamic_cast<CPurchasePopUp*>(game()->getChildWithZorderTag(CObjectBoard::LAYER_DECISION, 0));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getBlockIndex(), 5);
    engine::Image image;
    ASSERT_TRUE(frameAsPng("purchase-offer", &image));
    engine::Node* buy = offer->getControl("<btn>ok");
    ASSERT_NE(buy, nullptr);
    tap(buy);
    ASSERT_TRUE(frameUntil([&] { return sentCount(3114) == 1; }));
    // The land, villa, building and hotel ticked in advance; no landmark.
    const char cells[5] = {1, 1, 1, 1, 0};
    // UNum, square, yes, the chosen cells, the server seat.
    EXPECT_EQ(lastBody(3114), netclient::Bytes().i32(kMyUNum).i32(5).u8(1).raw(cells, 5).i32(2).get());

    // The server builds land and villa: the blue villa stands at the square's anchor.
    play("round_build.replay");
    for (int t = 0; t < 1500; t += 16) advance(16);
    CObjectBlock* square = CInGameData::sharedClass()->getObjectBlock(5);
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->getStructInfo().stStruct[PROPERTY_VILLA], 1);
    ASSERT_TRUE(frameAsPng("villa-built", &image));
    EXPECT_TRUE(colourAt(image, square, square->onSquare(square->getAnchor(0)), 40, 60, 220));
    EXPECT_TRUE(colourAt(image, g_pObjBoard, square->getAnchor(0), 40, 60, 220)) << "on the square's own place";

    // The opponent walks onto the villa and pays: the toll popup opens over the square and
    // both cash records change.
    play("round_opponent.replay");
    EXPECT_EQ(sentCount(6025), 1);
    for (int t = 0; t < 1500; t += 16) advance(16);
    EXPECT_EQ(opponent->getCurBlockNum(), 5);
    EXPECT_EQ(sentCount(3112), 1);
    EXPECT_EQ(countColour(image, 240, 200, 40), 0);
    play("round_toll.replay");
    for (int t = 0; t < 500; t += 16) advance(16);
    ASSERT_TRUE(frameAsPng("toll-paid", &image));
    EXPECT_GT(countColour(image, 240, 200, 40), 20) << "the yellow toll popup";
    EXPECT_EQ(cash(1), 9800);
    EXPECT_EQ(cash(0), 10200);

    // The match ends with this device first: the ready request goes out at once, the result
    // screen comes after the end effect and the board darkens to (100, 100, 100) over 0.4 s:
    // its light grey squares (200) turn to 78.
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/result"));
    cGlobal::sharedClass()->getRoomInfo()->startUserNum = 2;
    play("result_game_over.replay");
    EXPECT_GT(countColour(image, 200, 200, 200), 50);
    int waited = 0;
    while (!game()->getChildWithZorderTag(cResult::kTag, 0) && waited < 8000) {
        advance(100);
        waited += 100;
    }
    auto* screen = dynamic_cast<cResult*>(game()->getChildWithZorderTag(cResult::kTag, 0));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->getMyWinFlag());
    for (int t = 0; t < 500; t += 16) advance(16);  // the tint's 0.4 s from the screen's start
    ASSERT_TRUE(frameAsPng("result-screen", &image));
    EXPECT_EQ(countColour(image, 200, 200, 200), 0);
    EXPECT_GT(countColour(image, 78, 78, 78), 50);
}

// The recommendation marks: four scenes, the fourth magenta, the others pale green.
std::string recommendationArt() {
    std::string multi;
    for (int n = 0; n < 4; ++n) {
        if (n) multi += ",";
        multi += R"({"name": "recom_)" + std::to_string(n) + R"(", "tracks": [{"name": "", "scene": {"scene": ")" +
                 (n == 3 ? "marked" : "plain") + R"(", "x": 0, "y": 0}}]})";
    }
    return R"({"format": "zqspr", "version": 1, "images": [{"fill": [150, 250, 150, 255], "width": 40, "height": 40},)"
           R"({"fill": [255, 0, 255, 255], "width": 40, "height": 40}],)"
           R"("sheets": [{"image": 0, "rect": [0, 0, 40, 40], "offset": [-20, -20]},)"
           R"({"image": 1, "rect": [0, 0, 40, 40], "offset": [-20, -20]}], "scenes": [)"
           R"({"name": "plain", "playTime": 1000, "layers": [{"name": "face", "keys": [{"time": 0, "sheet": 0}]}]},)"
           R"({"name": "marked", "playTime": 1000, "layers": [{"name": "face", "keys": [{"time": 0, "sheet": 1}]}]}],)"
           R"("multiScenes": [)" + multi + "]}";
}

// A player's recommendation ("<square,mark>" in a chat record of type 2) shows the mark it names
// on that square; a stranger's shows nothing.
TEST_F(RoundReplay, ARecommendationMarksTheSquareItNames) {
    if (!surface.view()) GTEST_SKIP();
    testsupport::TempDir art;
    ASSERT_TRUE(art.write("spr/Block_Recom.zqspr", recommendationArt()));
    ZqFileUtils::AddSearchPath(art.path().c_str());
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/hud"));  // the recommending player's HUD
    startRound();
    CObjectBlock* square = CInGameData::sharedClass()->getObjectBlock(17);
    ASSERT_NE(square, nullptr);
    engine::Image image;
    ASSERT_TRUE(frameAsPng("before-recommendation", &image));
    EXPECT_EQ(countColour(image, 255, 0, 255), 0);
    // User 2001 (server seat 0, slot 1) recommends square 17 with the fourth mark.
    gamepeer::ReplayResult result = replayScript(
        gamepeer::ReplayScript::Parse("send 4506 i32:5 i64:2001 i32:2 i32:6 \"<17,3>\" i32:0 i32:8\nframe\n"));
    ASSERT_TRUE(result.ok) << result.message;
    ASSERT_TRUE(frameAsPng("recommendation", &image));
    EXPECT_TRUE(colourAt(image, g_pObjBoard, square->getBlockCenterByBoard(), 255, 0, 255));
    const int marked = countColour(image, 255, 0, 255);
    EXPECT_GT(marked, 0);
    // A stranger's recommendation of square 4 marks nothing.
    result = replayScript(
        gamepeer::ReplayScript::Parse("send 4506 i32:5 i64:9999 i32:2 i32:5 \"<4,3>\" i32:0 i32:8\nframe\n"));
    ASSERT_TRUE(result.ok) << result.message;
    ASSERT_TRUE(frameAsPng("stranger-recommendation", &image));
    EXPECT_EQ(countColour(image, 255, 0, 255), marked);
    CObjectBlock* other = CInGameData::sharedClass()->getObjectBlock(4);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(colourAt(image, g_pObjBoard, other->getBlockCenterByBoard(), 255, 0, 255));
}

}  // namespace
}  // namespace ingamescene
