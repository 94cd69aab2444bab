// The conquest bonus game on the loopback peer: the bomb's shuffled wires and their buttons,
// its history icons, its countdown of the turn time + 3 s, and the replay of a cut made
// elsewhere, which only animates.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ConquestFixture.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Maps/Conquest/cBomb.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/cImgNumber.h"
#include "engine/Director.h"

namespace {

using namespace conquesttest;

// A HUD whose turn time a test sets.
class TurnHud : public CUIHud {
public:
    // The reference from new passes to the caller: withTurnTime stores it in huds and TearDown
    // releases it. The turn time is written after init(), so the test's value is the one that
    // stands.
    static TurnHud* make(float seconds) {
        auto* hud = new TurnHud();
        hud->init();
        hud->m_TurnTime = seconds;
        return hud;  // the fixture holds the reference
    }
};

// Each test builds server messages by hand, feeds them through receive() and then reads the game's
// state from its nodes. The countdown and the animations advance only as frames() runs the main
// loop, so a stage's end needs enough frames before it is checked.
class ConquestBombTest : public Conquest {
protected:
    void SetUp() override {
        Conquest::SetUp();
        if (HasFatalFailure()) return;
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/bonus"));  // digits, timer bar, card buff
        ZqFileUtils::ClearSearchPath();
    }
    void TearDown() override {
        // The seed is set through the class, not on one game, so it would otherwise carry into the
        // next test. The board lets go of the HUDs before their references are released, and both
        // steps need the board, so the base teardown comes last.
        cBomb::clearShuffleSeed();
        for (int slot = 0; slot < 4; ++slot) board->putHud(slot, nullptr);
        for (TurnHud* hud : huds) hud->release();
        Conquest::TearDown();
    }
    // Call it before start(), as the tests do, because the countdown is built from the turn time
    // when the game starts.
    void withTurnTime(int slot, float seconds) {
        TurnHud* hud = TurnHud::make(seconds);
        huds.push_back(hud);
        board->putHud(slot, hud);
    }
    // The message holds the playing player's server number, the six history values, then zeros.
    // The length of history isn't checked, so pass exactly six. The result is null if no game came
    // up, which the callers assert against.
    cBomb* start(int server, std::vector<int32_t> history = {0, 0, 0, 0, 0, 0}) {
        Bytes b;
        b.i32(server);
        for (int32_t h : history) b.i32(h);
        b.zeros(12);
        receive(netid::SC_BETTING_MACAU, b);
        return bomb();
    }
    // Here kind is the colour of the cut wire (a line's eChoice), not its place, and wins is
    // narrowed to one byte.
    void result(int server, int kind, bool won, int wins) {
        Bytes b;
        b.i32(server).u8(won ? 1 : 0).u8(0).i32(1).u8(static_cast<uint8_t>(wins)).i32(22).i32(kind).u8(0).i64(0).zeros(36);
        receive(netid::SC_BETTING_MACAU_RESULT, b);
    }
    cBomb* bomb() const { return dynamic_cast<cBomb*>(stageNode->getChildWithZorderTag(0x100000, 0)); }
    // Steps of 20 ms until the sum reaches the wanted time: 0.7 s is about 35 frames, and float
    // rounding can add one. The tests therefore wait somewhat longer than the stage they check,
    // such as 0.7 s for a 600 ms animation.
    void frames(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) engine::Director::getInstance()->mainLoop(0.02f);
    }
    // The wire sprite at a place on the bomb and the scene it shows.
    static std::string wireAt(cBomb* game, int position) {
        // The layers are named after colours but stand for places: place 1 is the line_blue layer
        // whichever wire the shuffle put there. The position must be 1 to 4, and the sprite within
        // the layer is tagged with that same number.
        static const char* const places[4] = {"<layer>line_blue", "<layer>line_green", "<layer>line_red",
                                              "<layer>line_yellow"};
        auto* wires = dynamic_cast<CCZqAnimationUILayerEx*>(game->getPopLasvegas()->getChildByTag(cBomb::kTagWires));
        engine::Node* place = wires ? wires->getControl(places[position - 1]) : nullptr;
        auto* wire = place ? dynamic_cast<CCZqSprite*>(place->getChildByTag(position)) : nullptr;
        const char* name = wire ? wire->getSceneName(wire->aniGetDrawingNo()) : nullptr;
        // Any missing step above ends in null, which a std::string can't be built from, so it
        // becomes an empty name and the comparison fails readably.
        return name ? name : "";
    }
    // The timer is found as the popup among the direct children. Without one that has both digits,
    // the answer is an empty string, which differs from a countdown standing at "00".
    static std::string digits(cBomb* game) {
        std::string out;
        for (engine::Node* child : game->getPopLasvegas()->getChildren()) {
            auto* timer = dynamic_cast<CCZqPopupX*>(child);
            if (!timer) continue;
            auto* tens = dynamic_cast<cImgNumber*>(timer->getControlX("<_imgNum>Time_num2"));
            auto* ones = dynamic_cast<cImgNumber*>(timer->getControlX("<_imgNum>Time_num1"));
            if (tens && ones) out = std::string(tens->getText().c_str()) + ones->getText().c_str();
        }
        return out;
    }
    // This calls the command handler directly, without a touch on the button, so when a press
    // sends nothing it is the handler's path that refused it.
    static void press(cBomb* game, const char* name) {
        game->OnCommand(nullptr, static_cast<void*>(const_cast<char*>(name)));
    }
    // One owned reference per HUD, released in TearDown.
    std::vector<TurnHud*> huds;
};

// Indexed by place 1 to 4; entry 0 is a filler.
const char* const kButtonAt[5] = {"", "<btn>Left_Up", "<btn>Right_Up", "<btn>Left_Down", "<btn>Right_Down"};

TEST_F(ConquestBombTest, EachClientLaysItsOwnWiresAndTheRedWireAlwaysSendsKindOne) {
    std::set<std::vector<int>> layouts;
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        cBomb::setShuffleSeed(seed);
        cBomb* game = start(kMine);
        ASSERT_NE(game, nullptr);
        std::vector<int> colours;
        for (int position = 1; position <= 4; ++position) {
            const stLine* line = game->findBombLine(position);
            ASSERT_NE(line, nullptr);
            colours.push_back(line->eChoice);
            static const char* const stems[5] = {"", "line_red_s", "line_yellow_s", "line_green_s", "line_blue_s"};
            EXPECT_EQ(wireAt(game, position), stems[line->eChoice] + std::to_string(position));
        }
        // Four places giving four different colours means that no colour is repeated or left out.
        EXPECT_EQ(std::set<int>(colours.begin(), colours.end()), (std::set<int>{1, 2, 3, 4}));
        layouts.insert(colours);
        // findBombLine has two lookups: an int finds the line at a place, a BOMB_BATTING_CHOICE
        // finds the line of a colour. Here the colour gives the place whose button must be
        // pressed.
        const int red = game->findBombLine(BOMB_RED)->iPosition;
        const int before = count(3215);
        press(game, kButtonAt[red]);
        ASSERT_TRUE(flushed());
        ASSERT_EQ(count(3215), before + 1) << seed;
        const std::vector<char> bet = sent(3215);
        // The fields lie without padding: the last one, the server number, starts at byte 14 and
        // takes 4.
        ASSERT_EQ(bet.size(), 18u);
        EXPECT_EQ(readI32(bet, 4), 1) << "red at place " << red;
        EXPECT_EQ(readI32(bet, 8), 23);  // the stake in force after the start
        EXPECT_EQ(bet[12], 1);
        EXPECT_EQ(bet[13], 0);
        EXPECT_EQ(readI32(bet, 14), kMine);
        // One cut per guess.
        press(game, kButtonAt[red % 4 + 1]);
        // The second press went to the following place, with 4 wrapping to 1: red at 3 presses 4,
        // red at 4 presses 1. It is never the same button again.
        EXPECT_TRUE(flushed());
        EXPECT_EQ(count(3215), before + 1);
        // The pressed wire's 600 ms, then the wire at the pressed place is drawn cut.
        frames(0.7f);
        EXPECT_EQ(wireAt(game, red), "line_red_d" + std::to_string(red)) << seed;
    }
    // Equal layouts collapse in the set, so some seeds may coincide, but not all four.
    EXPECT_GT(layouts.size(), 1u);
}

TEST_F(ConquestBombTest, TheHistoryIconsShowTheCutColoursAndAnythingElseAsBlue) {
    cBomb* game = start(kRival, {4, 1, 2, 3, 0, 7});
    ASSERT_NE(game, nullptr);
    const char* want[6] = {"HistoryIcon_blue", "HistoryIcon_red",  "HistoryIcon_yellow",
                           "HistoryIcon_green", "HistoryIcon_blue", "HistoryIcon_blue"};
    for (int i = 0; i < 6; ++i) {
        CCZqSpriteACT* icon = game->getHistoryIcon(i);
        ASSERT_NE(icon, nullptr) << i;
        EXPECT_STREQ(icon->getSceneName(icon->aniGetDrawingNo()), want[i]) << i;
        EXPECT_FLOAT_EQ(icon->getPosition().y, 26.0f * i);
    }
}

TEST_F(ConquestBombTest, TheCountdownRunsFromTheTurnTimePlusThreeAndRunningOutSendsNothing) {
    withTurnTime(0, 20);
    cBomb* game = start(kMine);
    ASSERT_NE(game, nullptr);
    frames(0.1f);
    EXPECT_EQ(digits(game), "22");  // 22.9 s left
    frames(0.8f);
    EXPECT_EQ(digits(game), "22");  // 22.1 s left
    frames(0.2f);
    EXPECT_EQ(digits(game), "21");  // 21.9 s left: the count started at 23
    // Longer than the 21.9 s left, so this also shows that the count stops at 00 and doesn't go
    // below it.
    frames(24.0f);
    EXPECT_EQ(digits(game), "00");
    EXPECT_TRUE(nothingSent(3215));  // the server cuts: its result is replayed (see below)
    // Without a turn time there is no countdown.
    withTurnTime(1, 0);
    cBomb* watched = start(kRival);
    ASSERT_NE(watched, nullptr);
    frames(1.0f);
    // A count from 0 + 3 would still show 1 or 2 after this second.
    EXPECT_EQ(digits(watched), "00");
}

TEST_F(ConquestBombTest, ACutMadeElsewhereIsReplayedAtItsWiresPlaceAndSendsNothing) {
    struct Case {
        const char* name;
        int server;  // the playing player
        int kind;
    } cases[] = {{"a watching client", kRival, BOMB_GREEN},
                 {"the controlling client that had not cut", kMine, BOMB_RED}};
    for (const Case& c : cases) {
        cBomb::setShuffleSeed(7);
        cBomb* game = start(c.server);
        ASSERT_NE(game, nullptr) << c.name;
        // The cast selects the lookup by colour. The place comes from this client's own shuffle,
        // since the result message carries only the colour.
        const int place = game->findBombLine(static_cast<BOMB_BATTING_CHOICE>(c.kind))->iPosition;
        result(c.server, c.kind, true, 1);
        auto* pressed =
            dynamic_cast<CCZqSpriteACT*>(game->getPopLasvegas()->getChildByTag(cBomb::kTagPressed));
        ASSERT_NE(pressed, nullptr);
        EXPECT_STREQ(pressed->getMultiSceneName(pressed->aniGetDrawingNo()),
                     ("Boom_line_0" + std::to_string(place)).c_str())
            << c.name;
        // The pressed wire's 600 ms, then the cut wire and the result.
        frames(0.7f);
        EXPECT_EQ(game->getPopLasvegas()->getChildByTag(cBomb::kTagPressed), nullptr);
        static const char* const cut[5] = {"", "line_red_d", "line_yellow_d", "line_green_d", "line_blue_d"};
        EXPECT_EQ(wireAt(game, place), cut[c.kind] + std::to_string(place)) << c.name;
        auto* success = game->getPopLasvegas()->getChildByTag(cBomb::kTagSuccess1);
        ASSERT_NE(success, nullptr);
        EXPECT_TRUE(success->isVisible()) << c.name;
        EXPECT_TRUE(nothingSent(3215)) << c.name;
    }
}

TEST_F(ConquestBombTest, AWonCutOpensTheNextGuessWithAFreshCountdownAndALossCloses) {
    withTurnTime(0, 10);
    cBomb::setShuffleSeed(5);
    cBomb* game = start(kMine);
    ASSERT_NE(game, nullptr);
    press(game, kButtonAt[1]);
    const int kind = game->findBombLine(1)->eChoice;
    frames(0.7f);  // the cut wire, before the result
    result(kMine, kind, true, 1);
    press(game, kButtonAt[2]);
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(3215), 1) << "no cut while the success stage plays";
    frames(1.0f);  // the first success stage (800 ms)
    // About 0.2 s of the new 13 s have passed, so 12 is expected; 13 is accepted as timing slack.
    const std::string left = digits(game);
    EXPECT_TRUE(left == "12" || left == "13") << left;  // a fresh 10 + 3 s
    EXPECT_NE(game->getPopLasvegas()->getChildByTag(cBomb::kTagWinMini), nullptr);
    press(game, kButtonAt[2]);
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(3215), 2) << "the next guess cuts";
    result(kMine, game->findBombLine(2)->eChoice, false, 0);
    frames(0.7f);
    press(game, kButtonAt[3]);
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(3215), 2) << "no cut after the loss";
    EXPECT_TRUE(game->getResultLose()->isVisible());
    // With the 0.7 s above this makes 2.2 s, just past the closing time.
    frames(1.5f);  // the loss stage ends: the game closes after 2 s
    EXPECT_FALSE(board->getBonusGameFlag());
}

TEST_F(ConquestBombTest, AfterARunOutCountdownTheNextCutWaitsForItsOwnResult) {
    withTurnTime(0, 1);
    cBomb::setShuffleSeed(9);
    cBomb* game = start(kMine);
    ASSERT_NE(game, nullptr);
    frames(4.5f);  // 1 + 3 s: the countdown runs out, the server cuts
    // The test picks place 4 as the server's cut; the client learns of it only through the result
    // below.
    const stLine* cutByServer = game->findBombLine(4);
    result(kMine, cutByServer->eChoice, true, 1);
    frames(2.0f);  // the replayed cut, the first success stage
    EXPECT_EQ(wireAt(game, 4), cutByServer->strCutScene) << "the server's cut is replayed at its place";
    // The player's next cut: no success is shown before its result arrives.
    press(game, kButtonAt[1]);
    ASSERT_TRUE(flushed());
    ASSERT_EQ(count(3215), 1);
    EXPECT_EQ(readI32(sent(3215), 4), game->findBombLine(1)->eChoice);
    // This outlasts the pressed wire's 600 ms, so a result left over from the server's cut would
    // have shown the second success by now.
    frames(1.5f);
    EXPECT_FALSE(game->getPopLasvegas()->getChildByTag(cBomb::kTagSuccess2)->isVisible());
    result(kMine, game->findBombLine(1)->eChoice, true, 2);
    // No frames are needed here, because the cut's animation had already ended when the result
    // came.
    EXPECT_TRUE(game->getPopLasvegas()->getChildByTag(cBomb::kTagSuccess2)->isVisible());
    EXPECT_EQ(count(3215), 1);  // only the player's own cut
}

}  // namespace
