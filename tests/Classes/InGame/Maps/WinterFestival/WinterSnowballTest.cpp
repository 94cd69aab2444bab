// The snowball game on the whole road: the target choice (20040) with its popup, the thrower's
// snow and the HUD tap that names the target (21023, never the chooser's own HUD); the throw
// (4712) with the target's snow before the game opens; aimed throws (3215) and their results
// (4713) with the snowballs stacking on the ready picture, the third hit's perfect win; a watcher
// without buttons; a result scene shorter than its lead; the ice stun of 8160 and its end.
#include "Classes/InGame/Maps/WinterFestival/WinterMatch.h"
#include "Classes/InGame/Maps/WinterFestival/DebuffClear.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapMiniGame.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapNotices.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapPopups.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "zqrender/XSprAniData.h"

namespace ingamescene {
namespace {

// Neither square is a lever (4, 12, 20, 28). The target's 6 is also written out as the square
// field of the 8160 messages below.
constexpr int kThrowerSquare = 3, kTargetSquare = 6;

// 4713 of the thrower (server 2 unless named): hit or miss, the hit count, the direction, the stop
// flag and the gain.
std::string result(bool hit, int count, int direction, bool stop = false, long long gain = 0, int thrower = 2) {
    // For example, result(true, 1, 1) gives "send 4713 i32:2 u8:1 u8:0 i32:0 u8:1 i32:23 i32:1
    // u8:0 i64:0 @64", then "frame 2" on its own line so that the client handles the message
    // before the test goes on.
    return "send 4713 i32:" + std::to_string(thrower) + " u8:" + std::to_string(hit ? 1 : 0) + " u8:0 i32:0 u8:" + std::to_string(count) +
           " i32:23 i32:" + std::to_string(direction) + " u8:" + std::to_string(stop ? 1 : 0) + " i64:" +
           std::to_string(gain) + " @64\nframe 2";
}

// A track counts as shown unless an override both sets the visibility flag and hides it. A null
// sprite also gives true, so callers must check the sprite first.
bool trackShown(CCZqSprite* sprite, const char* name) {
    XOVERRIDETRACKINFO* info = sprite ? sprite->aniGetOverrideTrackInfo(name) : nullptr;
    return !(info && (info->byFlags & kOverrideVisible) && info->bHidden);
}

template <class T>
T* childOf(engine::Node* parent) {
    // Looks at direct children only and returns the first match, or nullptr when there is none.
    for (engine::Node* child : parent->getChildren())
        if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
}

// Starts each test with a running match, this device (server 2) as the usual thrower and server 3
// as the target. The helpers look nodes up afresh on each call, because the game, its ready
// picture and the snow come and go while messages are played.
class WinterSnowball : public WinterMatch {
protected:
    void SetUp() override {
        WinterMatch::SetUp();
        // A failed ASSERT leaves only the function it stands in, so the outcome of each called
        // setup step has to be checked here before going on.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(startWinterMatch()) << logs.text();
        map = dynamic_cast<WinterFestivalMap*>(game()->getMapProcess());
        ASSERT_NE(map, nullptr);
        board = WinterFestivalMap::getMapBoard();
        ASSERT_NE(board, nullptr);
        // The array is indexed by server number: servers 0 and 1 stand on square 0, server 2 on 3
        // and server 3 on 6.
        seatPieces(board, {0, 0, kThrowerSquare, kTargetSquare});
        if (HasFatalFailure()) return;
        // Messages carry server numbers while the client's objects use local player numbers, so
        // both are translated once here.
        me = cInGameHelper::sharedClass()->GetPNum_ByServPN(2);
        target = cInGameHelper::sharedClass()->GetPNum_ByServPN(3);
        script("send 4511 i32:2 i32:20 i32:1000 i32:0\nframe 2");
    }
    CStateMachine* scene() { return dynamic_cast<CStateMachine*>(game()); }
    WinterFestivalMapMiniGame* snowballGame() {
        // Gives nullptr while no game is open, which the tests use to tell whether it has started
        // or closed.
        return dynamic_cast<WinterFestivalMapMiniGame*>(
            scene()->getChildWithZorderTag(WinterFestivalMap::kFrontMiniGame, 0));
    }
    engine::Node* snow(int square, bool owner) {
        // The snow is a child of the board, not of the block; the block only supplies the tag, one
        // for the thrower's snow and another for the target's. A square without a block gives
        // nullptr, just like one without snow.
        WinterFestivalMapBlock* block = WinterFestivalMap::getMapBlock(square);
        return block ? board->getChildByTag(owner ? block->GetTagSnowOwner() : block->GetTagSnowTarget()) : nullptr;
    }
    CCZqMenuItemSprite* aim(const char* name) {
        WinterFestivalMapMiniGame* game = snowballGame();
        CCZqAnimationUILayerEx* layer = game ? game->getAimLayer() : nullptr;
        return layer ? layer->getControlAsCCZqMenuItemSprite(name) : nullptr;
    }
    CCZqSprite* readySprite() {
        // The ready picture is gone after the last throw and may be replaced between throws, so a
        // pointer from before a result should not be reused.
        WinterFestivalMapMiniGame* game = snowballGame();
        CCZqLayer* play = game ? game->getAniPlayLayer() : nullptr;
        return play ? dynamic_cast<CCZqSprite*>(play->getChildByTag(cMiniGameBase::kTagReady)) : nullptr;
    }
    // The thrower (server 2 or 3) throws at the other; the game is open once the target's snow ends.
    void openGame(int thrower) {
        // Thrower 2 gives target 3 and the other way round. The 700 ms let the target's snow
        // finish, since the game is created only after it. Callers must check HasFatalFailure, as
        // the ASSERT below ends only this helper.
        const int targetServer = thrower == 2 ? 3 : 2;
        script("send 4712 i32:" + std::to_string(thrower) + " @28 i32:" + std::to_string(targetServer) +
               " @40\nframe 2\nadvance 700");
        ASSERT_NE(snowballGame(), nullptr) << logs.text();
        play(400);  // the start
    }

    WinterFestivalMap* map = nullptr;
    WinterFestivalMapBoard* board = nullptr;
    // Local player numbers, not server numbers; -1 until SetUp has translated them.
    int me = -1, target = -1;
};

// Follows one whole round: choice, throw, opening and a miss that ends it.
TEST_F(WinterSnowball, TheTargetIsChosenByAnOpponentsHudAndTheGameOpensAfterItsSnow) {
    script("send 20040 i32:2 i32:0\nframe 2");
    EXPECT_NE(dynamic_cast<WinterFestivalMapTargetPlayerChoicePopup*>(
                  scene()->getChildByTag(WinterFestivalMapTargetPlayerChoicePopup::kTag)),
              nullptr);
    EXPECT_NE(snow(kThrowerSquare, true), nullptr) << "the thrower's snow on his square";

    forget();
    // A tap on the chooser's own HUD must send nothing, while the same call for server 3 right
    // after it must name the target.
    board->BOARD_HUD_CLICK(0, nullptr, 2, me);
    script("none 21023");
    board->BOARD_HUD_CLICK(0, nullptr, 3, target);
    script("expect 21023 i32:2 i32:3");

    // The throw message closes the choice popup at once, but the game itself has to wait for the
    // snow on the target's square.
    script("send 4712 i32:2 @28 i32:3 @40\nframe 2");
    EXPECT_EQ(scene()->getChildByTag(WinterFestivalMapTargetPlayerChoicePopup::kTag), nullptr);
    EXPECT_NE(snow(kTargetSquare, false), nullptr);
    EXPECT_EQ(snowballGame(), nullptr) << "the game waits for the target's snow";
    play(700);
    WinterFestivalMapMiniGame* game = snowballGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getTarget(), target);
    // The choice is over: a HUD tap chooses no target again.
    forget();
    board->BOARD_HUD_CLICK(0, nullptr, 3, target);
    script("none 21023");
    // A miss ends the game, and the thrower's snow goes with it.
    script(result(false, 0, WinterFestivalMapMiniGame::kDirUp));
    play(3000);
    EXPECT_EQ(snowballGame(), nullptr);
    EXPECT_EQ(snow(kThrowerSquare, true), nullptr);
}

// The road has squares 0 to 31, so square 40 has no block to lay snow on. With no snow to wait
// for, the game must open within the two frames, or it would never open.
TEST_F(WinterSnowball, ATargetOffTheRegionTableStartsTheGameAtOnce) {
    seatPieces(board, {0, 0, kThrowerSquare, 40});
    if (HasFatalFailure()) return;
    script("send 4712 i32:2 @28 i32:3 @40\nframe 2");
    EXPECT_NE(snowballGame(), nullptr);
}

TEST_F(WinterSnowball, HitsStackUpAndTheThirdIsThePerfectWin) {
    openGame(2);
    if (HasFatalFailure()) return;
    WinterFestivalMapMiniGame* game = snowballGame();
    ASSERT_NE(aim("<btn>up"), nullptr);
    EXPECT_TRUE(game->getAimLayer()->isVisible());
    EXPECT_TRUE(aim("<btn>up")->isEnabled());

    forget();
    aim("<btn>up")->activate();
    // The second field is the choice: 1 for up, 2 for middle and 0 for stop, as the other taps in
    // these tests show.
    script("expect 3215 i32:77 i32:1 ...");
    // One tap locks the other directions too, so a second throw cannot be sent before the result
    // arrives.
    EXPECT_FALSE(aim("<btn>middle")->isEnabled());
    script(result(true, 1, WinterFestivalMapMiniGame::kDirUp));
    // The end display follows 0.5 s later (the 1.5 s scene less its 1 s lead).
    play(450);
    // play runs whole 16 ms steps: 450 becomes 464 ms, still short of the 500 ms, and the next 100
    // becomes 112, which makes 576 ms and passes it.
    EXPECT_FALSE(game->getControl("<scene>1stWin")->isVisible());
    play(100);
    EXPECT_TRUE(game->getControl("<scene>1stWin")->isVisible());
    // Takes the total past the 1.5 s scene, after which the ready picture for the next throw is
    // up.
    play(1050);
    CCZqSprite* ready = readySprite();
    ASSERT_NE(ready, nullptr);
    EXPECT_STREQ(ready->getMultiSceneName(ready->aniGetDrawingNo()), "ready_02");
    EXPECT_TRUE(trackShown(ready, "snow_up_1"));
    EXPECT_FALSE(trackShown(ready, "snow_middle_1"));

    forget();
    aim("<btn>middle")->activate();
    script("expect 3215 i32:77 i32:2 ...");
    script(result(true, 2, WinterFestivalMapMiniGame::kDirMiddle));
    play(1600);
    ready = readySprite();
    ASSERT_NE(ready, nullptr);
    EXPECT_STREQ(ready->getMultiSceneName(ready->aniGetDrawingNo()), "ready_03");
    for (const char* track : {"snow_up_1", "snow_middle_1"}) EXPECT_TRUE(trackShown(ready, track)) << track;
    // The number in a track name counts the hits in that direction, not the throws. One hit up and
    // one in the middle therefore show both "_1" tracks and no "_2" track.
    for (const char* track : {"snow_down_1", "snow_up_2", "snow_middle_2", "snow_down_2"})
        EXPECT_FALSE(trackShown(ready, track)) << track;

    // Sent without a tap before it: the result message alone moves the game on.
    script(result(true, 3, WinterFestivalMapMiniGame::kDirUp, false, 800));
    play(550);
    EXPECT_TRUE(game->getControl("<scene>3rdWin")->isVisible());
    EXPECT_EQ(readySprite(), nullptr) << "no further throw after the third hit";
    EXPECT_FALSE(aim("<btn>up")->isEnabled());
    play(1500);
    EXPECT_EQ(snowballGame(), nullptr) << "the perfect win closes the game";
    // The target's snow is given a little time after the game has closed before it is looked for.
    play(600);
    EXPECT_EQ(snow(kTargetSquare, false), nullptr) << "the snow goes with the game";
}

TEST_F(WinterSnowball, AStopAfterAHitEndsWithTheStopEffect) {
    openGame(2);
    if (HasFatalFailure()) return;
    WinterFestivalMapMiniGame* game = snowballGame();
    auto* stop = dynamic_cast<CCZqMenuItemSprite*>(game->getControl("<btn>BtnStop"));
    ASSERT_NE(stop, nullptr);
    // Stopping is offered only after a first hit; until then there is nothing to stop with.
    EXPECT_FALSE(stop->isEnabled()) << "no stop before a hit";
    script(result(true, 1, WinterFestivalMapMiniGame::kDirUp));
    play(1600);
    ASSERT_TRUE(stop->isEnabled());
    forget();
    stop->activate();
    script("expect 3215 i32:77 i32:0 ...");
    // The stop is answered by the same message as a throw: the hit count stays at 1, and the stop
    // flag is what ends the game, here with a gain of 500.
    script(result(true, 1, WinterFestivalMapMiniGame::kDirUp, true, 500));
    // Two frames are enough for the effect to appear; it has to be checked now because the game
    // closes within the next 600 ms.
    play(32);
    engine::Node* effects = game->getResultLayer();
    ASSERT_NE(effects, nullptr);
    EXPECT_NE(effects->getChildByTag(cMiniGameBase::kTagResultStopWin), nullptr);
    play(600);
    EXPECT_EQ(snowballGame(), nullptr) << "the stop closes the game";
}

TEST_F(WinterSnowball, AWatcherNeverGetsTheButtons) {
    script("send 20040 i32:3 i32:0\nframe 2");
    // Server 3 is the thrower here, so the owner's snow lies on the square that is the target's in
    // the other tests.
    ASSERT_NE(snow(kTargetSquare, true), nullptr) << "the thrower's snow on his square";
    openGame(3);
    if (HasFatalFailure()) return;
    WinterFestivalMapMiniGame* game = snowballGame();
    for (const char* name : {"<btn>up", "<btn>middle", "<btn>down"}) {
        ASSERT_NE(aim(name), nullptr);
        EXPECT_FALSE(aim(name)->isEnabled()) << name;
    }
    forget();
    // Goes round the disabled buttons on purpose: the send itself must also refuse when this
    // device is not the thrower.
    game->sendBettingInfo(WinterFestivalMapMiniGame::kDirUp, true, false);
    script("none 3215");
    // The other player's miss ends the game here too, and that thrower's snow goes with it.
    script(result(false, 0, WinterFestivalMapMiniGame::kDirUp, false, 0, 3));
    play(3000);
    EXPECT_EQ(snowballGame(), nullptr);
    EXPECT_EQ(snow(kTargetSquare, true), nullptr);
}

TEST_F(WinterSnowball, AResultShorterThanItsLeadEndsAtOnce) {
    openGame(2);
    if (HasFatalFailure()) return;
    WinterFestivalMapMiniGame* game = snowballGame();
    // "down_success_01" lasts 0.5 s: its end display falls 0.5 s before it began.
    script(result(true, 1, WinterFestivalMapMiniGame::kDirDown));
    // 0.5 s less the 1 s lead is -0.5 s. The end display must then come at once, so two frames are
    // enough to see it.
    play(32);
    EXPECT_TRUE(game->getControl("<scene>1stWin")->isVisible());
}

// The third field of 8160 is the square. It must match the one the piece stands on, so 7 is
// ignored and 6 takes effect.
TEST_F(WinterSnowball, APerfectHitFreezesTheTargetUntilTheStunEnds) {
    WinterFestivalMapPlayer* piece = WinterFestivalMap::getMapPlayer(target);
    ASSERT_NE(piece, nullptr);
    // A stun on another square is not this piece's.
    script("send 8160 i32:3 i32:3 i32:7 i32:1\nframe 2");
    EXPECT_EQ(piece->getChildByTag(WinterFestivalMapPlayer::kTagIce), nullptr);
    script("send 8160 i32:3 i32:3 i32:6 i32:1\nframe 2");
    auto* start = dynamic_cast<CCZqSpriteACT*>(piece->getChildByTag(WinterFestivalMapPlayer::kTagIce));
    ASSERT_NE(start, nullptr);
    EXPECT_NE(childOf<WinterFestivalMapMiniGamePerfectSuccessPopup>(scene()), nullptr) << "the perfect-hit notice";
    // The idle waits hidden and paused behind the start, then takes its place and loops.
    CCZqSpriteACT* idle = start->getNextSpr();
    ASSERT_NE(idle, nullptr);
    EXPECT_FALSE(idle->isVisible());
    EXPECT_FALSE(idle->aniIsPlaying());
    // The idle is about to change places with the start sprite, so the test holds its own
    // reference to keep the pointer valid for the checks.
    idle->retain();
    play(450);
    EXPECT_EQ(piece->getChildByTag(WinterFestivalMapPlayer::kTagIce), idle) << "the start is over";
    EXPECT_TRUE(idle->isVisible());
    EXPECT_TRUE(idle->aniIsPlaying());
    EXPECT_TRUE(idle->aniGetPlayLoop());
    idle->release();
    // A second hit during the stun must not remove the ice or leave the piece without it.
    script("send 8160 i32:3 i32:3 i32:6 i32:1\nframe 2");
    EXPECT_NE(piece->getChildByTag(WinterFestivalMapPlayer::kTagIce), nullptr) << "a repeat hit keeps the ice";

    script("send 8160 i32:3 i32:6 i32:6 i32:1\nframe 2");
    EXPECT_NE(childOf<WinterFestivalMapIceStunEndPopup>(scene()), nullptr);
    EXPECT_EQ(piece->getChildByTag(WinterFestivalMapPlayer::kTagIceEnd), nullptr) << "the end waits for its notice";
    // The notice stays 1.5 s and fades for 0.5 s, so the ice is swapped for its end effect only
    // after 2.0 s.
    play(2100);
    EXPECT_EQ(piece->getChildByTag(WinterFestivalMapPlayer::kTagIce), nullptr);
    EXPECT_NE(piece->getChildByTag(WinterFestivalMapPlayer::kTagIceEnd), nullptr);

    // The same message as the one that ended the stun, except for a last field of 2 instead of 1;
    // this time a stun stays on the piece.
    script("send 8160 i32:3 i32:6 i32:6 i32:2\nframe 2");
    EXPECT_TRUE(winterdebuff::clearTakesOff(piece, 1003))
        << "the shown stun is a debuff the next clear takes off";
}

TEST_F(WinterSnowball, ARemoteBuildTapNamesOnlyAnOfferedSquare) {
    WinterFestivalMapBlock* offered = WinterFestivalMap::getMapBlock(9);
    WinterFestivalMapBlock* other = WinterFestivalMap::getMapBlock(10);
    ASSERT_NE(offered, nullptr);
    ASSERT_NE(other, nullptr);
    // Only square 9 is offered. Square 10 keeps its state, so its tap must send nothing.
    offered->changeState(WinterFestivalMapBlock::kStateRemoteBuild);
    forget();
    other->clickBlock();
    script("none 6111");
    offered->clickBlock();
    script("expect 6111 i32:2 i32:9 u8:0 ...");
    // The accepted tap also ends the offer, so the square cannot be named a second time.
    EXPECT_EQ(offered->getState(), 1) << "every square back to its normal state";
}

}  // namespace
}  // namespace ingamescene
