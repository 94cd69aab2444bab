// The claw crane map's tower game on the loopback peer: 4712 makes it through the claw crane map
// process, touches go through the engine's dispatcher onto the tower's block boxes, 3215 goes out,
// each 4713 plays its removal and outcome scenes, and the prize, stop, win and loss follow. The
// tower frame is drawn on the headless surface.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/InGame/Bonus/BettingFixture.h"
#include "screens/InGame/Bonus/BettingRecords.h"
#include "screens/InGame/Maps/ClawCrane/CClawCraneMap.h"
#include "screens/InGame/Maps/ClawCrane/cClawCraneMiniGame.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqClippingLayer.h"
#include "ui/CCZqUILayer.h"
#include "engine/Scene.h"
#include "support/DrawingSurface.h"
#include "support/TempDir.h"

namespace bonustest {
namespace {

using T = cClawCraneMiniGame;
constexpr int kClawCraneMap = 11;

// A multi-scene track's hidden flag as the tower's overrides set it.
bool trackHidden(CCZqSprite* sprite, const char* track) {
    // A hidden value counts only when the override's visible flag is set with it. A null sprite or
    // a track without an override reads as not hidden.
    XOVERRIDETRACKINFO* info = sprite ? sprite->aniGetOverrideTrackInfo(track) : nullptr;
    return info && (info->byFlags & kOverrideVisible) && info->bHidden;
}

std::string blockBox(int block) { return "<layer>block_" + std::to_string(block); }

// Plays the game from both ends. touch goes through the engine's dispatcher to a block's box and
// may send a 3215, while pull delivers the 4713 that answers it. A pull needs no bet before it,
// which is how the watcher cases get their results. Time moves only through run, so each test
// steps to just before or just after the scene change it looks at.
class ClawTower : public Betting {
protected:
    // The kinds are set in the constructor because gtest runs it before SetUp, so they are in
    // place when Betting::SetUp starts.
    ClawTower() { regions.kinds = {0, kClawCraneMap}; }
    void SetUp() override {
        Betting::SetUp();
        if (HasFatalFailure()) return;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/tower"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/bonus"));
        ZqFileUtils::ClearSearchPath();
        use<CClawCraneMap>(kClawCraneMap);
        helper->GetPlayerInfo(0)->GetUserInfo()->UNum = 0x01020304;
    }
    T* tower() const { return game<T>(); }
    // Null until the opening has played, and again once the game has closed, so tests check it
    // before use.
    CCZqSprite* towerScene() const { return tower() ? dynamic_cast<CCZqSprite*>(tower()->towerNode(T::tagTower)) : nullptr; }
    CCZqUILayer* buttons() const {
        return tower() ? dynamic_cast<CCZqUILayer*>(tower()->towerNode(T::tagBlockButtons)) : nullptr;
    }
    engine::Node* box(int block) const { return buttons() ? buttons()->getControl(blockBox(block).c_str()) : nullptr; }
    // The world point in the middle of a block's box, in the dispatcher's top-down y.
    engine::Vec2 touchPoint(int block) const {
        engine::Node* b = box(block);
        // Without a box the point lies outside the window, so a touch there lands on no block.
        if (!b) return engine::Vec2(-1, -1);
        const engine::Size size = b->getContentSize();
        const engine::Vec2 at = b->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        // World y grows upward and the dispatcher's grows downward, so y is taken from the window
        // height: a point 100 up in a window 240 high is passed as 140.
        return engine::Vec2(at.x, engine::Director::getInstance()->getWinSize().height - at.y);
    }
    // A touch on a block's box: down, moved by the steps (upward positive), up.
    void touch(int block, std::vector<float> steps = {}) {
        const engine::Vec2 p = touchPoint(block);
        engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
        events->touchBegan(1, p.x, p.y);
        float y = p.y;
        // Each step is taken off y and kept, so the steps add up: {1, 1, 1} ends 3 points above
        // the start, and the touch ends at that last height.
        for (float step : steps) events->touchMoved(1, p.x, y -= step);
        events->touchEnded(1, p.x, y);
    }
    // The game started for a server number, its opening played through.
    void open(int server) {
        start(server);
        ASSERT_NE(tower(), nullptr);
        run(1.05f);
        ASSERT_NE(towerScene(), nullptr);
    }
    // The block number travels in iBettingKind, and count is the number of successes so far. A
    // reply to a stop uses block 0 with stop set, and gain is the sum the result layers and the
    // prize show.
    void pull(int block, bool won, int count, bool stop = false, long long gain = 0) {
        SScBettingMacauResult r = resultOf({kMine, won, 0, count, stop, gain});
        r.iBettingKind = block;
        const char* p = reinterpret_cast<const char*>(&r);
        receive(4713, std::vector<char>(p, p + sizeof r));
    }
    // The flush comes first, so that a message still on its way is counted too; a failed flush
    // makes the result false.
    bool nothingMoreSent(int before) { return flushed() && count(3215) == before; }
};

TEST_F(ClawTower, ATapOnABlockPullsItOncePerStageAndTheTowerHidesItFromThenOn) {
    start(kMine);
    ASSERT_NE(tower(), nullptr);
    EXPECT_EQ(shownName(tower()->towerNode(T::tagOpening)), "start");
    EXPECT_EQ(buttons(), nullptr) << "no block box to tap while the opening plays";
    EXPECT_FALSE(control("<layer>scroll")->isVisible());
    run(1.05f);
    ASSERT_NE(towerScene(), nullptr);
    EXPECT_EQ(shownName(towerScene()), "basic");
    EXPECT_FLOAT_EQ(towerScene()->getScale(), 1.0f);
    EXPECT_TRUE(control("<layer>scroll")->isVisible());
    EXPECT_TRUE(control("<scene>info")->isVisible());
    EXPECT_EQ(childScenes(control("<layer>scroll")), std::vector<std::string>{"scroll"});

    touch(7);
    const std::vector<char> bet = sent(3215);
    ASSERT_EQ(bet.size(), 18u);
    // The 18 bytes are the user number, the block as kind, the stake type, the use flag, the
    // reward flag and the server number: 4 + 4 + 4 + 1 + 1 + 4.
    EXPECT_EQ(bet, Bytes().i32(0x01020304).i32(7).i32(23).u8(1).u8(0).i32(kMine).get());
    // The first bet has no answer yet, so a tap on another block must not send a second one.
    touch(2);
    EXPECT_TRUE(nothingMoreSent(1));

    pull(7, true, 1);
    const std::string removal = shownName(towerScene());
    // Either of two removal scenes may be picked for a block, so both names are accepted.
    EXPECT_TRUE(removal == "remove_a_07" || removal == "remove_b_07") << removal;
    EXPECT_FALSE(trackHidden(towerScene(), "block_7"));  // the removal scene shows the block going
    EXPECT_FALSE(control("<layer>scroll")->isVisible());
    // The stage runs through removal, outcome and the standing tower, then its end step: 1.05, 1.0
    // and 0.5 seconds here, the 2.55 that other tests run in one go.
    run(1.05f);
    EXPECT_EQ(shownName(towerScene()), "win");
    EXPECT_TRUE(trackHidden(towerScene(), "block_7"));
    run(1.0f);
    EXPECT_EQ(shownName(towerScene()), "basic");
    EXPECT_TRUE(trackHidden(towerScene(), "block_7"));
    EXPECT_FALSE(trackHidden(towerScene(), "block_6"));
    touch(3);
    EXPECT_TRUE(nothingMoreSent(1)) << "the pulled stage's block stays its one choice until the end step";
    run(0.5f);
    EXPECT_TRUE(hasChildScene(control("<_layer>multi"), "Num4"));
    // One success is worth four times the stake, and the multiplier scene and the prize must agree
    // on it.
    EXPECT_EQ(textOf(control("<_imgNum>prize")), money(4 * kStake[1]));
    EXPECT_TRUE(button("<btn>BtnStop")->isEnabled());

    // The pulled block's box no longer takes taps; another block does.
    touch(7);
    EXPECT_TRUE(nothingMoreSent(1));
    touch(3);
    // Offset 4 is the kind, just after the user number. The first bet was already taken by the
    // earlier call to sent, so this one reads the bet for block 3.
    EXPECT_EQ(netclient::readI32(sent(3215), 4), 3);
}

TEST_F(ClawTower, ADragOfMoreThanTwoPointsNeverTapsAndScrollsTheTower) {
    struct Case {
        std::vector<float> steps;
        bool taps;
        float rise;  // the tower rises while it stands no higher than where it rests
        // The tap is judged by the whole drag and the scroll step by step. Three 1-point moves add
        // up to 3, so there is no tap, yet the tower rises by 1 only: after the first move it
        // stands above its rest and the other two do nothing. A single 3-point move starts at rest
        // and counts in full.
        const char* what;
    } cases[] = {{{3.0f}, false, 3.0f, "one 3-point move"},
                 {{1.0f, 1.0f, 1.0f}, false, 1.0f, "three 1-point moves"},
                 {{2.0f}, true, 2.0f, "a 2-point move"}};
    for (const Case& c : cases) {
        open(kMine);
        const float y = towerScene()->getPositionY();
        // The loopback peer's count carries on from case to case, so each case compares with its
        // own start.
        const int before = count(3215);
        touch(5, c.steps);
        EXPECT_EQ(flushed() && count(3215) == before + 1, c.taps) << c.what;
        EXPECT_FLOAT_EQ(towerScene()->getPositionY(), y + c.rise) << c.what;
        // The boxes must move with the drawn tower, or taps after a scroll would land on the wrong
        // block.
        EXPECT_EQ(buttons()->getPosition(), towerScene()->getPosition()) << c.what;
    }
}

TEST_F(ClawTower, WatchersAndObserversSeeTheFittedTowerAndCannotPull) {
    struct Case {
        int server;
        bool observing;
    } cases[] = {{kOther, false}, {kMine, true}};
    for (const Case& c : cases) {
        cGlobal::sharedClass()->setWatchingObserveGame(c.observing);
        start(c.server);
        ASSERT_NE(tower(), nullptr);
        EXPECT_EQ(shownName(tower()->towerNode(T::tagOpening)), "start2");
        run(1.05f);
        ASSERT_NE(towerScene(), nullptr);
        EXPECT_NEAR(towerScene()->getScale(), 0.32258f, 1e-6);
        const float anchorY = tower()->towerNode(T::tagClipping)->getAnchorPointInPoints().y;
        EXPECT_FLOAT_EQ(towerScene()->getPositionY(), anchorY / 2);
        EXPECT_FALSE(control("<layer>scroll")->isVisible());
        const int before = count(3215);
        touch(4);
        // The box's command is also given straight to the game, with 4 as user data, so the
        // refusal does not rest on the touch missing a box.
        tower()->setUserData(reinterpret_cast<void*>(intptr_t{4}));
        command(tower(), "<layer>block_4");
        EXPECT_TRUE(nothingMoreSent(before));
        // The next scenes are shown at full size, lowered by the pulled block's height.
        pull(4, true, 1);
        EXPECT_FLOAT_EQ(towerScene()->getScale(), 1.0f);
        // With centres 25 (k - 5) above the origin, block 4 is at -25 and lowers nothing, while
        // block 7 is at 50 and brings the tower down by 50.
        EXPECT_FLOAT_EQ(towerScene()->getPositionY(), anchorY);  // block 4 lies below the tower's origin
        // Lets the first result play to its end step before the second arrives.
        run(2.55f);
        pull(7, true, 2);
        EXPECT_FLOAT_EQ(towerScene()->getPositionY(), anchorY - 50.0f);  // block 7 lies 50 above it
        // The flag sits on a shared object that outlives the case, so it is put back before the
        // next one.
        cGlobal::sharedClass()->setWatchingObserveGame(false);
    }
}

// A stop after a success goes out as kind 0 without the use flag, with the stake in force, the
// user and the player.
TEST_F(ClawTower, AStopAfterASuccessSendsKindZeroWithTheStake) {
    open(kMine);
    tower()->OnCommand(nullptr, static_cast<void*>(const_cast<char*>("<btn>BtnBet3")));  // stake 22
    SScBettingMacauResult r = resultOf({kMine, true, 0, 1, false, 0, 22});
    r.iBettingKind = 4;
    const char* p = reinterpret_cast<const char*>(&r);
    receive(4713, std::vector<char>(p, p + sizeof r));
    // Long enough for the removal scene, the outcome scene and the end step, after which the stop
    // button can be used.
    run(6.0f);
    const int before = count(3215);
    tower()->OnCommand(nullptr, static_cast<void*>(const_cast<char*>("<btn>BtnStop")));
    ASSERT_TRUE(flushed());
    ASSERT_EQ(count(3215), before + 1);
    std::vector<char> body;
    // Reads past the earlier messages; the last one taken is the stop.
    for (int i = 0; i <= before; ++i) body = sent(3215);
    SCsBettingMacau line{};
    ASSERT_EQ(body.size(), sizeof line);
    std::memcpy(&line, body.data(), sizeof line);
    // Copied out because EXPECT_EQ binds references, which the packed record's integers do not
    // allow.
    const int32_t user = line.iUserNum, kind = line.iBettingKind, stake = line.iBettingMoneyType, server = line.iSvrPNum;
    EXPECT_EQ(user, 0x01020304);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(stake, 22);
    EXPECT_EQ(line.bUseFlag, 0);
    EXPECT_EQ(line.bGetReward, 0);
    EXPECT_EQ(server, kMine);
}

// Each row reaches its end by its own route and sets end to the time its layer stays up. The
// shared checks then look for that layer alone, the gain, the board's flag dropping and the game
// node going.
TEST_F(ClawTower, TheEndsShowTheirResultLayerWithTheGainAndClose) {
    struct Case {
        const char* what;
        int tag;
    } cases[] = {{"stop after a success", T::tagResultStopWin}, {"third success", T::tagResultWinYou},
                 {"collapse", T::tagResultLose}};
    for (const Case& c : cases) {
        open(kMine);
        T* g = tower();
        float end = 0;
        if (c.tag == T::tagResultStopWin) {
            pull(2, true, 1);
            run(2.55f);
            button("<btn>BtnStop")->activate();
            const std::vector<char> stop = sent(3215);
            EXPECT_EQ(netclient::readI32(stop, 4), 0);
            // Byte 12 is the use flag, after three 4-byte numbers. A stop carries 0 there, where a
            // pull carries 1.
            EXPECT_EQ(stop[12], 0);
            pull(0, false, 1, true, 4000);
            // The reply to a stop has no removal scene to wait for, so its layer is up almost at
            // once.
            run(0.05f);
            end = 1.5f;
        } else if (c.tag == T::tagResultWinYou) {
            pull(2, true, 3, false, 4000);
            // The two scenes take about 2 seconds, so the layer is due near 2.5: still hidden at
            // 2.45 and shown at 2.55.
            run(2.45f);  // the end waits for the removal and outcome scenes and half a second more
            EXPECT_FALSE(g->getChildByTag(T::tagResultWinYou)->isVisible());
            run(0.1f);
            end = 1.5f;
        } else {
            pull(2, false, 1, false, 4000);
            // Due near 1.5, which is 2 seconds of scenes less the half second: hidden at 1.45 and
            // shown at 1.55.
            run(1.45f);  // a collapse ends half a second before its scenes do
            EXPECT_FALSE(g->getChildByTag(T::tagResultLose)->isVisible());
            run(0.1f);
            end = 1.0f;
        }
        // All three layers exist from the start and differ only in visibility, so the two that do
        // not belong are checked as hidden too.
        for (int tag : {T::tagResultStopWin, T::tagResultWinYou, T::tagResultLose}) {
            auto* layer = dynamic_cast<CCZqAnimationUILayerEx*>(g->getChildByTag(tag));
            ASSERT_NE(layer, nullptr);
            EXPECT_EQ(layer->isVisible(), tag == c.tag) << c.what << " " << tag;
        }
        auto* shown = dynamic_cast<CCZqAnimationUILayerEx*>(g->getChildByTag(c.tag));
        // The money control is read only on the two winning layers; the prize below is checked for
        // all three ends.
        if (c.tag != T::tagResultLose) { EXPECT_EQ(textOf(shown->getControl("<_imgNum>MoneyWin")), money(4000)) << c.what; }
        EXPECT_EQ(textOf(control("<_imgNum>prize")), money(4000)) << c.what;
        run(end);
        // Closing has two steps: the board's flag drops first, and the node is gone within the
        // next 0.6 seconds.
        EXPECT_FALSE(board->getBonusGameFlag()) << c.what;  // closing
        run(0.6f);
        EXPECT_EQ(tower(), nullptr) << c.what;
    }
}

TEST_F(ClawTower, TheRemovalSceneLeavesTheSharedGeneratorAlone) {
    open(kMine);
    srand48(1234);
    const long expected = lrand48();
    srand48(1234);
    // The seed is set twice so the same first number is due both times. Had the pull drawn from
    // lrand48 to pick its removal scene, the next draw would be the second number of the sequence.
    pull(5, true, 1);
    EXPECT_EQ(lrand48(), expected);
}

// ---- the tower drawn ----

class ClawTowerDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a surface the scene stays null, which is what the test skips on and what
        // TearDown checks.
        if (!surface.setUp()) return;
        // The design size equals the surface's 320 by 240, so a world point can be used directly
        // as a place in the frame.
        surface.view()->setDesignResolutionSize(320, 240, engine::ResolutionPolicy::EXACT_FIT);
        engine::Director::getInstance()->setLogicalWorldSize(engine::Size(320, 240));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/tower"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/bonus"));
        ZqFileUtils::ClearSearchPath();
        CLocalizeManager::sharedClass();  // made first: it names a default font of its own
        CCZqUILayer::s_defaultFontName = ::testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        scene = engine::Scene::create();
        // The fixture keeps its own reference, given back in TearDown while the surface is still
        // up.
        scene->retain();
    }
    void TearDown() override {
        if (scene) scene->release();
        surface.tearDown();
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
    testsupport::DrawingSurface surface{320, 240, testsupport::DrawingSurface::Director::Bound};
    testsupport::TempDir dir;
    engine::Scene* scene = nullptr;
};

TEST_F(ClawTowerDrawing, AfterBlockThreeIsPulledItsPlaceShowsTheBackgroundAndBlockFourStands) {
    if (!scene) GTEST_SKIP() << "no GL context";
    T* g = T::node();
    ASSERT_NE(g, nullptr);
    scene->addChild(g);
    SScBettingMacauResult r = resultOf({kMine, true, 0, 1});
    r.iBettingKind = 3;
    // The result is handed over and its end step called directly, with no board, message or scene
    // timing between. The order matters, as the end step works from the result set before it.
    g->SetBettingResult(&r);
    g->EndPlayResultWithReady(nullptr);
    auto* tower = dynamic_cast<CCZqSprite*>(g->towerNode(T::tagTower));
    ASSERT_NE(tower, nullptr);
    engine::Image frame;
    // The popup opens over its first frames.
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(surface.drawFrame(scene, &frame));
    // Block k's centre lies 25 (k - 5) above the tower's origin.
    struct Case {
        int block;
        int r, g, b;
    } cases[] = {{3, 220, 220, 220}, {4, 255, 200, 0}, {2, 0, 160, 0}};
    for (const Case& c : cases) {
        const engine::Vec2 at = tower->convertToWorldSpace(engine::Vec2(0, 25.0f * (c.block - 5)));
        EXPECT_TRUE(testsupport::frameColorAt(frame, static_cast<int>(at.x), static_cast<int>(at.y), c.r, c.g, c.b,
                                              dir.file("tower.png")))
            << "block " << c.block;
    }
}

}  // namespace
}  // namespace bonustest
