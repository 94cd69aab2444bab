// The claw crane map process on the loopback peer: the crane shuffle, the doll pairs, the
// pull-out's answers and their timing on the virtual clock, the disturbance judgement, the money
// bomb, the goods-added notices, the purchase codes and the accelerometer rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClawCraneFixture.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventDispatcher.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Maps/ClawCrane/CClawCraneMapUIHud.h"
#include "screens/InGame/Popup/CNoticePopUp.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqUILayerEx.h"

namespace {

using namespace cranetest;

// The expected orders are fixed literals because the clients share only the seed: a changed
// shuffle would still mix the list but no longer match the other devices. Lists of none or one
// come back as they were.
TEST(ClawCraneShuffle, SeededOrdersAreTheSameOnEveryClient) {
    struct Case {
        std::string list;
        uint32_t seed;
        std::string order;
    } cases[] = {{"AB", 1, "AB"}, {"ABCDE", 1, "CAEDB"}, {"", 7, ""}, {"A", 7, "A"}};
    for (const Case& c : cases) {
        std::vector<char> list(c.list.begin(), c.list.end());
        clawcrane::craneShuffle(list, c.seed);
        EXPECT_EQ(std::string(list.begin(), list.end()), c.order) << c.list << " seed " << c.seed;
    }
}

// A table field may be filled to its last byte with no NUL, so the reader has to stop at the
// field's size: 16 bytes of k give 16 characters. A sound name plays only as a bare file name; a
// slash, a backslash or two dots in a row rule it out, as do the empty name and "-1".
TEST(ClawCraneRecords, TableTextsAreReadWithinTheirFieldsAndOnlyBareSoundsPlay) {
    char key[16];
    std::memset(key, 'k', sizeof key);  // no NUL in the field
    EXPECT_EQ(clawcrane::fieldText(key, sizeof key), std::string(16, 'k'));
    struct Case {
        const char* name;
        bool plays;
    } cases[] = {{"cr_drop.mp3", true}, {"-1", false}, {"", false}, {"Sound/cr.mp3", false},
                 {"..", false},         {"a\\b.mp3", false}, {"x..mp3", false}};
    for (const Case& c : cases) EXPECT_EQ(clawcrane::isBareSoundName(c.name), c.plays) << c.name;
}

class ClawCraneMapTest : public Crane {
protected:
    // Steps the clock in 1/60 s frames until the piece stands on the square; the seconds that
    // took (-1 within 5 s).
    float secondsUntilOn(CObjectPlayer* piece, int square) {
        // The square is tested before the frame is run, so a piece already there gives 0, and the
        // result is the number of whole frames over 60. After 300 frames, which is 5 s, the piece
        // counts as not arriving.
        for (int frames = 0; frames <= 300; ++frames) {
            if (piece->getCurBlockNum() == square) return static_cast<float>(frames) / 60;
            frame();
        }
        return -1;
    }
};

TEST_F(ClawCraneMapTest, DollPairsPutTheActualGoodsBesideTheHeadline) {
    // Server 2 is slot 0, whose piece stands on square 0 and so draws from the weights of side 1.
    receive(clawcrane::SC_PULL_OUT_DOLL_CHOICE, dollChoice(kMine, {goods(0, 3)}, 1));
    ASSERT_EQ(crane->getPullingPlayer(), 0);
    EXPECT_EQ(crane->getDelegateInfo(0).iValue, 3);
    // The table has rows for the kinds 0, 1, 2 and 4 but none for 3, and a kind without a headline
    // answers with kind -1.
    EXPECT_EQ(crane->getDelegateInfo(3).iGachaType, -1);
    // The candidates on side 1 are 1 and 2 (9 is left out, 3 is the headline); seed 1 keeps them.
    stCRANE_MAP_PULL_OUT_INFO pair;
    ASSERT_TRUE(crane->getRandomPullOutInfo(0, &pair, goods(0, 3), 1));
    EXPECT_EQ(pair.first.iValue, 1);
    EXPECT_FALSE(pair.bFirstReal);
    EXPECT_EQ(pair.second.iValue, 3);
    EXPECT_TRUE(pair.bSecondReal);
    EXPECT_TRUE(pair.bFirstValid && pair.bSecondValid);
    // Now the player really wins value 1, which is not the headline: it takes the first place as
    // the real doll and the headline 3 stands beside it as the false one.
    ASSERT_TRUE(crane->getRandomPullOutInfo(0, &pair, goods(0, 1), 1));
    EXPECT_EQ(pair.first.iValue, 1);
    EXPECT_TRUE(pair.bFirstReal);
    EXPECT_EQ(pair.second.iValue, 3);
    EXPECT_FALSE(pair.bSecondReal);
    // A kind with only its headline has no doll to show beside it.
    EXPECT_FALSE(crane->getRandomPullOutInfo(2, &pair, goods(2, 1), 1));
    // On side 2 the build value 2 weighs nothing: 1 is the only candidate whatever the seed.
    cranes[0]->setCurBlockNum(9);
    // Square 9 lies on the second side (9 / 8 + 1 = 2). Several seeds are tried because a zero
    // weight must keep value 2 out of the draw altogether, not merely make it rare.
    for (uint32_t seed : {1u, 2u, 99u}) {
        ASSERT_TRUE(crane->getRandomPullOutInfo(0, &pair, goods(0, 3), seed));
        EXPECT_EQ(pair.first.iValue, 1) << seed;
    }
}

TEST_F(ClawCraneMapTest, StartingAPullOutTakesTheSeedAndResetsTheRound) {
    // The presses and the jackpot are set beforehand so that the checks below show the new
    // pull-out clearing them.
    cranes[1]->setDisturbPresses(2);
    receive(clawcrane::SC_SEND_CRANE_END_JACKPOT, {});
    EXPECT_TRUE(crane->getJackpot());
    receive(clawcrane::SC_PULL_OUT_DOLL_CHOICE,
            dollChoice(kRival, {goods(0, 3), stPullOutInfo{}, goods(1, 10)}, 0x123456789ABCLL));
    // The crane seed is the low 32 bits of the server time: 0x123456789ABC leaves 0x56789ABC.
    EXPECT_EQ(crane->getCraneSeed(), 0x56789ABCu);
    EXPECT_EQ(crane->getPullingPlayer(), 1);
    EXPECT_FALSE(crane->getJackpot());
    EXPECT_EQ(cranes[1]->getDisturbPresses(), 0);
    EXPECT_EQ(crane->getCraneStep(), 1);
    // Empty slots are dropped and the rest move up, so the gold from the third slot ends at index
    // 1 and the two filler slots do not appear.
    const std::vector<stPullOutInfo> list = crane->getPullOutInfoList();
    ASSERT_EQ(list.size(), 2u);  // the slot of kind -1 is skipped
    EXPECT_EQ(list[1].iValue, 10);
    // A body one byte short is dropped.
    std::vector<char> cut = dollChoice(kMine, {goods(2, 1)}, 5);
    // The cut message names kMine, so taking it would change the pulling player from 1 to 0; that
    // it stays 1 shows the whole message was ignored.
    cut.pop_back();
    receive(clawcrane::SC_PULL_OUT_DOLL_CHOICE, cut);
    EXPECT_EQ(crane->getPullingPlayer(), 1);
}

TEST_F(ClawCraneMapTest, OneDollChoiceLaysOutTheSameButtonsOnEveryClient) {
    // Five slots with two empty ones: the layout of three goods, shuffled by the seed 4.
    const std::vector<char> body =
        dollChoice(kRival, {goods(0, 3), stPullOutInfo{}, goods(1, 10), stPullOutInfo{}, goods(2, 1)}, 4);
    std::vector<std::vector<intptr_t>> layouts;
    // Both rounds run on the same board. The second one must not be swayed by what the first left
    // behind, just as two devices with different histories must agree.
    for (int client = 0; client < 2; ++client) {
        receive(clawcrane::SC_PULL_OUT_DOLL_CHOICE, body);
        CCZqUILayerEx* layout = craneBoard->getGoodsLayout();
        ASSERT_NE(layout, nullptr);
        std::vector<intptr_t> kinds;
        for (int i = 1; i <= 3; ++i) {
            const std::string name = "<btn>" + std::to_string(i);
            CCZqMenuItemSprite* button = layout->getControlAsCCZqMenuItemSprite(name.c_str());
            ASSERT_NE(button, nullptr) << name;
            kinds.push_back(reinterpret_cast<intptr_t>(button->getUserData()));
            EXPECT_FALSE(button->isEnabled()) << name;  // the door is still opening
        }
        layouts.push_back(kinds);
    }
    // The three goods have the kinds 0, 1 and 2, which are also their places once the empty slots
    // are dropped, so 2, 1, 0 means that the seed 4 turned the order round.
    EXPECT_EQ(layouts[0], (std::vector<intptr_t>{2, 1, 0}));
    EXPECT_EQ(layouts[1], layouts[0]);
    // The door open, the buttons stay unpressable on a device that does not pull.
    runTo(nowMs, 600);
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(craneBoard->getGoodsLayout()->getControlAsCCZqMenuItemSprite(("<btn>" + std::to_string(i)).c_str())->isEnabled());
}

// The journey and its answer after 20003, with and without the disturbance warning.
TEST_F(ClawCraneMapTest, TheJourneyAndItsAnswerFollowTheDisturbWarning) {
    // Start turn 5 makes the journey 1300 ms longer than start turn 50 does, 3000 against 1700.
    // The answer follows 1700 ms after the journey in both cases: 3400 and 4700.
    struct Case {
        int startTurn;
        int64_t journey;
        int64_t answer;
    } cases[] = {{50, 1700, 3400}, {5, 3000, 4700}};
    for (const Case& c : cases) {
        BLOCKING_START_TURN = c.startTurn;
        receive(clawcrane::SC_PULL_OUT_DOLL_CHOICE, dollChoice(kMine, {goods(1, 10)}, 3));
        receive(clawcrane::SC_PULL_OUT_DOLL_CHOICE_DONE, ints({kMine, 1, 10, 1, 0}));
        // The start is taken before the square choice is delivered, so the times below count from
        // the moment that message arrives.
        const int64_t start = nowMs;
        receive(clawcrane::SC_PULL_OUT_BUILD_POS_CHOICE_DONE, ints({kMine, 4}));
        EXPECT_EQ(crane->getTargetSquare(), 4);
        EXPECT_EQ(crane->getPullOutBlock(), -1);  // not a building
        // The step is sampled 20 ms before and 20 ms after the expected end, a little more than
        // one frame of 1/60 s on either side, so the change to step 5 is pinned to that moment.
        runTo(start, c.journey - 20);
        EXPECT_NE(crane->getCraneStep(), 5) << c.startTurn;
        runTo(start, c.journey + 20);
        EXPECT_EQ(crane->getCraneStep(), 5) << c.startTurn;
        const int64_t at = whenSent(clawcrane::CS_PULL_OUT_BUILD_POS_CHOICE_DONE_EFFECT, start, c.answer + 200);
        // The clock moves in frames, so the answer can only be placed to within a frame or two; 40
        // ms allows for that.
        EXPECT_NEAR(static_cast<double>(at), static_cast<double>(c.answer), 40.0) << c.startTurn;
        EXPECT_EQ(readI32(sent(clawcrane::CS_PULL_OUT_BUILD_POS_CHOICE_DONE_EFFECT), 0), kMine);
        // The turn change ends the round even with an empty body. It also clears the step and the
        // target, so the second case starts from a resting crane.
        receive(netid::SC_TURN_CHANGED, {});
        EXPECT_EQ(crane->getCraneStep(), 0);
        EXPECT_EQ(crane->getTargetSquare(), -1);
    }
}

TEST_F(ClawCraneMapTest, ABuildingTargetIsThePendingDropSquareUntilTheGoodsFall) {
    BLOCKING_START_TURN = 50;
    receive(clawcrane::SC_PULL_OUT_DOLL_CHOICE, dollChoice(kMine, {goods(0, 3)}, 3));
    receive(clawcrane::SC_PULL_OUT_DOLL_CHOICE_DONE, ints({kMine, 0, 3, 1, 0}));
    receive(clawcrane::SC_PULL_OUT_BUILD_POS_CHOICE_DONE, ints({kMine, 6}));
    // Goods of kind 0 are buildings, so square 6 is held as the pending drop; the gold in the test
    // above left this at -1.
    EXPECT_EQ(crane->getPullOutBlock(), 6);
    const int64_t start = nowMs;
    // The journey takes 1700 ms with this start turn, so at 1800 the crane has arrived and its own
    // answer, due at 3400, is still waiting.
    runTo(start, 1800);
    // A successful disturbance: 21003 at once, then the fall answers 21004 after F + 3000.
    receive(clawcrane::SC_PULL_OUT_FAIL, ints({kRival, kMine, PULL_OUT_FAIL_TYPE_BLOCKING}));
    ASSERT_TRUE(flushed());
    EXPECT_EQ(count(clawcrane::CS_PULL_OUT_BUILD_POS_CHOICE_DONE_EFFECT), 1);
    // The waiting telegram has to go when the answer is sent early; left in place, it would send
    // the same answer a second time.
    EXPECT_FALSE(pending(CClawCraneMap::TEL_SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE_EFFECT));
    EXPECT_EQ(crane->getDisturbingPlayer(), 1);
    const int64_t fall = nowMs;
    // The crane does not fall by itself after the failure: the server's last-effect message starts
    // it, gives up the pending square and moves to step 7.
    receive(clawcrane::SC_PULL_OUT_BUILD_POS_CHOICE_DONE_LAST_EFFECT, ints({kMine}));
    EXPECT_EQ(crane->getPullOutBlock(), -1);
    EXPECT_EQ(crane->getCraneStep(), 7);
    // The search runs 300 ms beyond the expected 3000, and the count after it shows that the
    // request went out once only.
    const int64_t at = whenSent(clawcrane::CS_PULL_OUT_BUILD_POS_CHOICE_DONE_LAST_EFFECT, fall, 3300);
    EXPECT_NEAR(static_cast<double>(at), 3000.0, 40.0);
    EXPECT_EQ(count(clawcrane::CS_PULL_OUT_BUILD_POS_CHOICE_DONE_LAST_EFFECT), 1);
}

TEST_F(ClawCraneMapTest, AResumeWithTheTargetOnTheCentrePointAnswersAtOnce) {
    BLOCKING_START_TURN = 50;
    // Square 5's piece point lies 90 below the centre point, so the crane's target is the centre.
    CObjectBlock* five = blocks[5];
    const engine::Vec2 want(640, 350);
    // Moves the square by the gap between the wanted point and its present piece point. Setting
    // the position to the wanted point directly would be off by the distance between the two.
    five->setPosition(five->getPosition() + (want - five->getBlockPositionByPlayer()));
    receive(clawcrane::SC_PULL_OUT_DOLL_CHOICE, dollChoice(kMine, {goods(1, 10)}, 3));
    receive(clawcrane::SC_PULL_OUT_DOLL_CHOICE_DONE, ints({kMine, 1, 10, 1, 0}));
    receive(clawcrane::SC_PULL_OUT_BUILD_POS_CHOICE_DONE, ints({kMine, 5}));
    const int64_t start = nowMs;
    runTo(start, 1800);
    // The failure has to arrive with the crane at step 5; if the journey were still running, the
    // checks below would test something else.
    ASSERT_EQ(crane->getCraneStep(), 5);
    receive(clawcrane::SC_PULL_OUT_FAIL, ints({kRival, kMine, PULL_OUT_FAIL_TYPE_BLOCKING_FAIL}));
    ASSERT_TRUE(flushed());
    // With the target on the centre point there is no way left to travel, so the answer goes out
    // at once instead of at 3400 ms.
    EXPECT_EQ(count(clawcrane::CS_PULL_OUT_BUILD_POS_CHOICE_DONE_EFFECT), 1);
    receive(clawcrane::SC_PULL_OUT_BUILD_POS_CHOICE_DONE_LAST_EFFECT, ints({kMine}));
    EXPECT_EQ(crane->getCraneStep(), 6) << "a failed disturbance only shook the crane: the pull-out succeeds";
    ASSERT_TRUE(flushed());
    EXPECT_EQ(count(clawcrane::CS_PULL_OUT_BUILD_POS_CHOICE_DONE_LAST_EFFECT), 1);  // S is 0 without the success art
}

TEST_F(ClawCraneMapTest, AMissedPullOutAndAnEmptyRebuildEndTheCraneWithAnAnswer) {
    BLOCKING_START_TURN = 50;
    receive(clawcrane::SC_PULL_OUT_DOLL_CHOICE, dollChoice(kMine, {goods(1, 10)}, 3));
    receive(clawcrane::SC_PULL_OUT_DOLL_CHOICE_DONE, ints({kMine, 1, 10, 1, 0}));
    receive(clawcrane::SC_PULL_OUT_BUILD_POS_CHOICE_DONE, ints({kMine, 4}));
    runTo(nowMs, 1800);
    // With this failure type the pull-out simply misses: the last-effect message then leads to
    // step 0, not to step 7 as after a successful disturbance or to step 6 as after a failed one.
    receive(clawcrane::SC_PULL_OUT_FAIL, ints({kRival, kMine, PULL_OUT_FAIL_TYPE_NONE}));
    const int64_t end = nowMs;
    receive(clawcrane::SC_PULL_OUT_BUILD_POS_CHOICE_DONE_LAST_EFFECT, ints({kMine}));
    EXPECT_EQ(crane->getCraneStep(), 0);
    // No move to a square may stay queued, or the crane would set off again after its round has
    // ended.
    EXPECT_FALSE(pending(cClawCranBoard::TEL_CRANE_MOVE_TO_BLOCK));
    // The door closes in 0.3 s and no falling crane is drawn: the answer goes after max(F, D).
    const int64_t at = whenSent(clawcrane::CS_PULL_OUT_BUILD_POS_CHOICE_DONE_LAST_EFFECT, end, 600);
    // The fall takes 0 ms and the door 300, so the longer of the two, 300, decides when the answer
    // goes.
    EXPECT_NEAR(static_cast<double>(at), 300.0, 40.0);
    EXPECT_EQ(readI32(sent(clawcrane::CS_PULL_OUT_BUILD_POS_CHOICE_DONE_LAST_EFFECT), 0), kMine);
    // A rebuild without a running pull-out, the door already closed: this client answers at once,
    // though it pulls nothing.
    SScSendGameInfoCraneMap rebuild{};
    // Both values at -1 describe a match in which no one is pulling and no square is targeted.
    rebuild.iPullOutPNum = -1;
    rebuild.iTargetRgnPos = -1;
    const char* p = reinterpret_cast<const char*>(&rebuild);
    receive(clawcrane::SC_SEND_GAME_INFO_CLANEMAP, std::vector<char>(p, p + sizeof rebuild));
    EXPECT_EQ(readI32(sent(clawcrane::CS_PULL_OUT_BUILD_POS_CHOICE_DONE_LAST_EFFECT), 0), kMine);
}

TEST_F(ClawCraneMapTest, EventGoodsAreDroppedOnThePullingPiecesOwnSquare) {
    // First the rival pulls event goods: this device must stay silent, because the answer belongs
    // to the player who pulls.
    receive(clawcrane::SC_PULL_OUT_DOLL_CHOICE, dollChoice(kRival, {goods(4, 7)}, 3));
    receive(clawcrane::SC_PULL_OUT_DOLL_CHOICE_DONE, ints({kRival, 4, 7, 1, 0}));
    receive(clawcrane::SC_PULL_OUT_BUILD_POS_CHOICE, ints({kRival, 3}));
    EXPECT_TRUE(nothingSent(clawcrane::CS_PULL_OUT_BUILD_POS_CHOICE_DONE));
    cranes[0]->setCurBlockNum(11);
    receive(clawcrane::SC_PULL_OUT_DOLL_CHOICE, dollChoice(kMine, {goods(4, 7)}, 4));
    receive(clawcrane::SC_PULL_OUT_DOLL_CHOICE_DONE, ints({kMine, 4, 7, 1, 0}));
    // The 3 in this message is the reach of the choice, not a square. Event goods ignore it and
    // take square 11, where the pulling piece stands.
    receive(clawcrane::SC_PULL_OUT_BUILD_POS_CHOICE, ints({kMine, 3}));
    const std::vector<char> body = sent(clawcrane::CS_PULL_OUT_BUILD_POS_CHOICE_DONE);
    ASSERT_EQ(body.size(), 8u);
    EXPECT_EQ(readI32(body, 0), kMine);
    EXPECT_EQ(readI32(body, 4), 11);
    // No square may be offered for a tap either, since the drop has already been decided.
    for (CClawCraneMapBlock* block : blocks) EXPECT_NE(block->getState(), CClawCraneMapBlock::kStateSelectable);
}

TEST_F(ClawCraneMapTest, TheSquareChoiceMarksSquaresInRangeAndATapSendsTheSquare) {
    cranes[0]->setCurBlockNum(3);
    receive(clawcrane::SC_PULL_OUT_DOLL_CHOICE, dollChoice(kMine, {goods(2, 1)}, 3));
    receive(clawcrane::SC_PULL_OUT_DOLL_CHOICE_DONE, ints({kMine, 2, 1, 1, 0}));
    receive(clawcrane::SC_PULL_OUT_BUILD_POS_CHOICE, ints({kMine, 2}));
    EXPECT_EQ(crane->getCraneStep(), 4);
    for (int i = 0; i < 32; ++i) {
        // The piece stands on square 3 and the message gives a reach of 2, so squares 1 to 5 are
        // offered, its own included, and the other 27 are dimmed.
        const bool inRange = i >= 1 && i <= 5;
        EXPECT_EQ(blocks[static_cast<size_t>(i)]->getState(),
                  inRange ? CClawCraneMapBlock::kStateSelectable : CClawCraneMapBlock::kStateDimmed)
            << i;
    }
    // A tap on a dimmed square is made first, so the single request read below can only come from
    // square 4.
    blocks[9]->clickBlock();
    EXPECT_TRUE(nothingSent(clawcrane::CS_PULL_OUT_BUILD_POS_CHOICE_DONE));
    blocks[4]->clickBlock();
    const std::vector<char> body = sent(clawcrane::CS_PULL_OUT_BUILD_POS_CHOICE_DONE);
    EXPECT_EQ(readI32(body, 4), 4);
}

TEST_F(ClawCraneMapTest, TheRequestsCarryTheirRecords) {
    // A delay of 0 sends at once. The body holds this player's server number, the chosen index and
    // the flag as 1, four bytes each.
    crane->SEND_NET_PULL_OUT_DOLL_CHOICE_DONE(0, nullptr, 3, true);
    const std::vector<char> choice = sent(clawcrane::CS_PULL_OUT_DOLL_CHOICE_DONE);
    ASSERT_EQ(choice.size(), 12u);
    EXPECT_EQ(readI32(choice, 0), kMine);
    EXPECT_EQ(readI32(choice, 4), 3);
    EXPECT_EQ(readI32(choice, 8), 1);
    // The number handed in is written as it stands, so this request takes a server number from its
    // caller and does not look up this player's own.
    crane->SEND_NET_PULL_OUT_BLOCKING(0, nullptr, 3);
    const std::vector<char> blocking = sent(clawcrane::CS_PULL_OUT_BLOCKING);
    ASSERT_EQ(blocking.size(), 4u);
    EXPECT_EQ(readI32(blocking, 0), 3);
    // A delayed request waits for its telegram.
    crane->SEND_NET_PULL_OUT_DOLL_CHOICE_DONE_EFFECT(500, nullptr);
    // The waiting telegram and the missing request are checked together: the delay must hold the
    // request back without losing it.
    EXPECT_TRUE(pending(CClawCraneMap::TEL_SEND_NET_PULL_OUT_DOLL_CHOICE_DONE_EFFECT));
    EXPECT_TRUE(nothingSent(clawcrane::CS_PULL_OUT_DOLL_CHOICE_DONE_EFFECT));
    const int64_t start = nowMs;
    // The telegram is due at 500 ms; the 20 ms on top leave room for the frame in which it falls
    // due.
    runTo(start, 520);
    EXPECT_EQ(readI32(sent(clawcrane::CS_PULL_OUT_DOLL_CHOICE_DONE_EFFECT), 0), kMine);
}

TEST_F(ClawCraneMapTest, TheCraneTelegramsSurviveTheInvisibleProcess) {
    crane->initMustVisibleMsg();
    CMessenger* messenger = CMessenger::sharedClass();
    // Ids 351 to 369 and 371 to 376 must be handled even while the scene is invisible. The loop
    // below tests the ids next to both ranges, 350, 370 and 377, so a range grown by one would
    // fail.
    for (int id = 351; id <= 369; ++id) EXPECT_TRUE(messenger->isMustProcessMsg(id)) << id;
    for (int id = 371; id <= 376; ++id) EXPECT_TRUE(messenger->isMustProcessMsg(id)) << id;
    for (int id : {350, 370, 377, 378, 379, 380}) EXPECT_FALSE(messenger->isMustProcessMsg(id)) << id;
    // The messenger is shared by the whole program, so the marks are taken off again before other
    // tests run.
    messenger->clearMustProcessMsg();
}

// ---- the money bomb ----

std::vector<char> bomb(int server, int type, bool enemy, int owner, int square) {
    // Packs a bomb message in field order: the server number, the type, the enemy flag, the owner,
    // the square and two values that stay the same in these tests.
    return ints({server, type, enemy ? 1 : 0, owner, square, 2, 0});
}

TEST_F(ClawCraneMapTest, APassingPieceSetsOffTheActiveBombOnce) {
    receive(clawcrane::SC_MONEY_BOMB_INFO, bomb(kMine, BOMB_TYPE_CREATE, false, kRival, 9));
    EXPECT_TRUE(crane->knowsBomb());
    EXPECT_FALSE(crane->isBombExplosionPos(9));  // shown, not yet armed
    receive(clawcrane::SC_MONEY_BOMB_INFO, bomb(kMine, BOMB_TYPE_EXPLOSION_MOVE, true, kRival, 9));
    EXPECT_TRUE(crane->isBombExplosionPos(9));
    EXPECT_TRUE(crane->getBomb().bEnemyBomb);
    // From square 8 to 11 the piece crosses the bomb on 9 without ending its move there, so
    // passing has to be enough to set it off.
    cranes[0]->setCurBlockNum(8);
    cranes[0]->setWalkTarget(8);
    cranes[0]->move(11, false, 0, 0);
    // Three jumps of 0.2 s and the 1.5 s pause at the bomb.
    const int64_t start = nowMs;
    // Three jumps take 0.6 s and the pause adds 1.5, which makes 2.1 s; the tolerance is just over
    // one frame.
    EXPECT_NEAR(secondsUntilOn(cranes[0], 11), 0.6f + 1.5f, 0.02f);
    runTo(start, 3000);
    EXPECT_FALSE(crane->isBombExplosionPos(9));
    EXPECT_FALSE(crane->knowsBomb());
    // A second piece takes the same way after the explosion. It needs 0.6 s only if the bomb was
    // really removed, not just hidden.
    cranes[1]->setCurBlockNum(8);
    cranes[1]->setWalkTarget(8);
    cranes[1]->move(11, false, 0, 0);
    EXPECT_NEAR(secondsUntilOn(cranes[1], 11), 0.6f, 0.02f) << "the bomb has gone: no pause";
}

TEST_F(ClawCraneMapTest, BombMessagesByType) {
    // A new bomb over a known one: the known one goes first and the record holds the new one.
    receive(clawcrane::SC_MONEY_BOMB_INFO, bomb(kMine, BOMB_TYPE_CREATE, false, kRival, 9));
    receive(clawcrane::SC_MONEY_BOMB_INFO, bomb(kMine, BOMB_TYPE_CREATE, false, kMine, 14));
    // Square and owner are both compared, because a record mixing the old bomb's fields with the
    // new one's would pass a check of either alone.
    EXPECT_EQ(crane->getBomb().info.iRgnNum, 14);
    EXPECT_EQ(crane->getBomb().info.iOwner, kMine);
    // An explosion where it lies clears the record.
    receive(clawcrane::SC_MONEY_BOMB_INFO, bomb(kMine, BOMB_TYPE_CREATE_EXPLOSION, false, kMine, 20));
    EXPECT_FALSE(crane->knowsBomb());
    // Armed during the invisible process: removed at once.
    stageNode->invisible = true;
    // The bomb cannot be seen going off while the scene is invisible, so arming it there must not
    // leave a square that later stops a passing piece.
    receive(clawcrane::SC_MONEY_BOMB_INFO, bomb(kMine, BOMB_TYPE_EXPLOSION_MOVE, true, kRival, 9));
    EXPECT_FALSE(crane->isBombExplosionPos(9));
    stageNode->invisible = false;
    // A bomb is laid again first, so that the last check proves type 7 clears a record and does
    // not merely find none.
    receive(clawcrane::SC_MONEY_BOMB_INFO, bomb(kMine, BOMB_TYPE_CREATE, false, kRival, 9));
    receive(clawcrane::SC_MONEY_BOMB_INFO, bomb(kMine, 7, false, kRival, 9));
    EXPECT_FALSE(crane->knowsBomb());
}

// ---- goods-added notices ----

TEST_F(ClawCraneMapTest, GoodsNoticesWaitForABoardNoticeAndFollowOneAnother) {
    // A list holding only -1 names no goods, so no notice may be queued.
    receive(clawcrane::SC_CRANE_ADD_PRODUCT_ALERT, ints({kMine, -1, -1, -1, -1, -1}));
    EXPECT_FALSE(pending(CClawCraneMap::TEL_RECV_NET_APPEAR_CRANE_GOODS_NOTICE));
    // Two known types, one unknown: the first shows at once, the second after the first's
    // length L + 0.25 s (its scene lasts 0.5 s).
    receive(clawcrane::SC_CRANE_ADD_PRODUCT_ALERT, ints({kMine, 1, 8, 2, -1, -1}));
    EXPECT_NE(stageNode->getChildWithZorderTag(0x4000, 75), nullptr);
    // The first notice lasts 500 ms and 250 are added, so the next is due after 750. Type 8 is not
    // in the table and adds nothing to the wait.
    EXPECT_NEAR(CMessenger::sharedClass()->GetMessageDelay(CClawCraneMap::TEL_RECV_NET_APPEAR_CRANE_GOODS_NOTICE), 750, 2);
    // A notice that cannot be made counts 250 ms.
    CMessenger::sharedClass()->removeMessage(CClawCraneMap::TEL_RECV_NET_APPEAR_CRANE_GOODS_NOTICE, nullptr);
    // Type 2 is known but its notice cannot be made, so only the 250 ms pass before type 1
    // follows.
    receive(clawcrane::SC_CRANE_ADD_PRODUCT_ALERT, ints({kMine, 2, 1, -1, -1, -1}));
    EXPECT_NEAR(CMessenger::sharedClass()->GetMessageDelay(CClawCraneMap::TEL_RECV_NET_APPEAR_CRANE_GOODS_NOTICE), 250, 2);
    // The queued notice is removed so that the delay read further down belongs to the next message
    // and not to this one.
    CMessenger::sharedClass()->removeMessage(CClawCraneMap::TEL_RECV_NET_APPEAR_CRANE_GOODS_NOTICE, nullptr);
    craneBoard->BOARD_POP_NOTICE(5000, nullptr, "waiting");
    receive(clawcrane::SC_CRANE_ADD_PRODUCT_ALERT, ints({kMine, 1, -1, -1, -1, -1}));
    // The board's notice was given 5000 ms, yet the goods notice is due after 3500, so its wait is
    // not simply the full time of the notice before it.
    EXPECT_NEAR(CMessenger::sharedClass()->GetMessageDelay(CClawCraneMap::TEL_RECV_NET_APPEAR_CRANE_GOODS_NOTICE), 3500, 2);
}

// ---- buying disturb counts ----

TEST_F(ClawCraneMapTest, PurchaseCodesByThePlayersState) {
    // Each row changes one thing in a state that may buy. Three purchases meet the limit of 3 and
    // give code 1; five held meet the maximum of 5 and give code 2, so reaching a limit is already
    // enough for a refusal.
    struct Case {
        const char* what;
        std::function<void()> set;
        int code;
    } cases[] = {
        {"may buy", [] {}, 0},
        {"bankrupt", [this] { helper->GetPlayerInfo(0)->SetBankrupt(true); }, 6},
        {"limit", [this] { setCounts(0, 0, 3); }, 1},
        {"over the maximum", [this] { setCounts(0, 5, 0); }, 2},
        {"not on sale", [this] { items.item.isOnSale = 0; }, 3},
        {"no item", [this] { items.present = false; }, 4},
    };
    for (const Case& c : cases) {
        // The state is put back before each row, or a bankruptcy or a missing item from one row
        // would decide the code of the next.
        helper->GetPlayerInfo(0)->SetBankrupt(false);
        setCounts(0, 0, 0);
        items.item.isOnSale = 1;
        items.present = true;
        c.set();
        EXPECT_EQ(crane->checkPossibleBuyDisturbCountItem(), c.code) << c.what;
    }
}

TEST_F(ClawCraneMapTest, InDualControlEitherPlayerMayBuy) {
    // The partner in slot 2 is this account's second piece.
    cPlayer* partner = helper->GetPlayerInfo(2);
    // Sharing the user id, switching dual control on and naming the slot are all in place before
    // the helper is asked for the partner.
    partner->GetUserInfo()->userUID = me->GetUserInfo()->userUID;
    me->GetUserInfo()->m_bActiveDualControl = 1;
    helper->setDualPartnerSlot(2);
    ASSERT_EQ(helper->GetTeamDualB_PlayerInfo(), partner);
    struct Case {
        bool meBankrupt, partnerBankrupt;
        int code;
    } cases[] = {{true, false, 0}, {false, true, 0}, {true, true, 6}};
    // Code 6 comes only when both pieces are bankrupt; with one still solvent, whichever it is,
    // the purchase stays open.
    for (const Case& c : cases) {
        me->SetBankrupt(c.meBankrupt);
        partner->SetBankrupt(c.partnerBankrupt);
        EXPECT_EQ(crane->checkPossibleBuyDisturbCountItem(), c.code) << c.meBankrupt << c.partnerBankrupt;
    }
    me->SetBankrupt(false);
    partner->SetBankrupt(false);
    me->GetUserInfo()->m_bActiveDualControl = 0;
    helper->setDualPartnerSlot(-1);
}

TEST_F(ClawCraneMapTest, BuyingDisturbCountsChecksTheBalanceAndSendsForTheBuyer) {
    struct Case {
        int64_t coin;
        // The two balances sit on either side of the price: 99 is refused and exactly 100 is
        // enough.
        bool buys;
    } cases[] = {{99, false}, {100, true}};  // the price is 100 coin
    for (const Case& c : cases) {
        me->GetUserInfo()->Coin = c.coin;
        // The second coin field is set to 0 so that the balance under test comes from Coin alone.
        me->GetUserInfo()->Coin_P = 0;
        craneBoard->onCommandPressBuyDisturbCountButton(nullptr, nullptr);
        auto* popup = dynamic_cast<CClawCraneBuyDisturbCountPopup*>(
            stageNode->getChildWithZorderTag(0x4000, CClawCraneBuyDisturbCountPopup::kTag));
        ASSERT_NE(popup, nullptr);
        craneBoard->onCommandPressBuyDisturbCountButton(nullptr, nullptr);  // one is open: nothing more
        // The children are counted by type, since looking one up by its tag would not show whether
        // a second popup had opened beside it.
        int open = 0;
        for (engine::Node* child : stageNode->getChildren()) open += dynamic_cast<CClawCraneBuyDisturbCountPopup*>(child) ? 1 : 0;
        EXPECT_EQ(open, 1);
        CCZqMenuItemSprite* buy = popup->getControlAsCCZqMenuItemSprite("<btn>buy");
        ASSERT_NE(buy, nullptr);
        // Activating the button takes the same way as a tap, so the balance is checked by the
        // popup's own handler.
        buy->activate();
        if (!c.buys) {
            EXPECT_TRUE(nothingSent(clawcrane::CS_BUY_INSTANCE_ITEM_IN_GAME));
            bool notice = false;
            for (engine::Node* child : stageNode->getChildren()) notice = notice || dynamic_cast<CNoticePopUp*>(child);
            EXPECT_TRUE(notice) << "popNoCoinByBuyDisturbCount";
        } else {
            const std::vector<char> body = sent(clawcrane::CS_BUY_INSTANCE_ITEM_IN_GAME);
            ASSERT_EQ(body.size(), 12u);
            // The request names the buyer twice, by user number and by server number, and then the
            // item.
            EXPECT_EQ(readI32(body, 0), kUNum);
            EXPECT_EQ(readI32(body, 4), kMine);
            EXPECT_EQ(readI32(body, 8), clawcrane::kDisturbItem);
        }
        // Sixty frames are one second. The popup has to be gone before the next case, because an
        // open one keeps the button from opening another.
        for (int i = 0; i < 60; ++i) frame();  // the popup closes
        EXPECT_EQ(stageNode->getChildWithZorderTag(0x4000, CClawCraneBuyDisturbCountPopup::kTag), nullptr);
    }
}

TEST_F(ClawCraneMapTest, ABankruptPlayersRefusalShowsItsReasonAndClosesItself) {
    me->SetBankrupt(true);
    // The refusal works out its code from the player's state, so the bankruptcy has to be set
    // before the button is pressed.
    craneBoard->onCommandPressCantBuyDisturbCountButton(nullptr, nullptr);
    auto* refusal = dynamic_cast<CClawCraneCantBuyDisturbCountPopup*>(
        stageNode->getChildWithZorderTag(0x4000, CClawCraneCantBuyDisturbCountPopup::kTag));
    ASSERT_NE(refusal, nullptr);  // the scene "popCantBuyDisturbCount_6" exists only for code 6
    EXPECT_EQ(refusal->getCode(), 6);
    // Ninety frames are 1.5 s, which leaves 0.7 s for the closing after the scene has ended.
    for (int i = 0; i < 90; ++i) frame();  // its scene's 0.8 s and the closing
    EXPECT_EQ(stageNode->getChildWithZorderTag(0x4000, CClawCraneCantBuyDisturbCountPopup::kTag), nullptr);
    me->SetBankrupt(false);
}

// ---- the accelerometer ----

void shake(double x) {
    // Sends a reading through the director's event dispatcher, so it reaches the map process only
    // if the accelerometer listener is really registered. Only x is set.
    engine::Acceleration a;
    a.x = x;
    engine::EventAcceleration event(a);
    engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

// The strength of a shake is the change in x divided by the milliseconds since the last accepted
// reading, times 10000, and must exceed 150. A change of 1.8 over 120 ms gives exactly 150 and is
// not enough; 2.0 over 125 ms gives 160 and presses.
TEST_F(ClawCraneMapTest, ShakesPressTheDisturbButtonOnlyWhileTheCraneTravels) {
    setCounts(0, 2, 0);
    int64_t tick = 10000;
    // The readings are timed by this variable and not by the frame clock, so each gap is exact;
    // the fixture drops the source before the next test.
    CClawCraneMap::setTickSource([&tick] { return tick; });
    crane->setCraneStep(5);
    CClawCraneMap::setDeviceAccelermeter(true);
    ASSERT_TRUE(crane->isAccelerometerEnabled());
    shake(0.0);  // the first reference
    tick += 100;
    shake(5.0);  // 100 ms after it: ignored, and not the new reference
    tick += 125;
    // This is 225 ms after the first reading and equal to it, so nothing moves. Had the ignored
    // 5.0 become the reference, the change would be 5.0 over 125 ms, or 400, and would press.
    shake(0.0);
    EXPECT_TRUE(nothingSent(clawcrane::CS_PULL_OUT_BLOCKING));
    tick += 120;
    shake(1.8);  // exactly 150: no press
    EXPECT_TRUE(nothingSent(clawcrane::CS_PULL_OUT_BLOCKING));
    tick += 125;
    shake(3.8);  // 2.0 over 125 ms: 160
    EXPECT_EQ(readI32(sent(clawcrane::CS_PULL_OUT_BLOCKING), 0), kMine);
    EXPECT_EQ(cranes[0]->getDisturbPresses(), 1);
    // The next shake, 16.2 over 500 ms, gives 324 and would press by strength; only the step, no
    // longer 5, holds it back.
    crane->setCraneStep(4);
    tick += 500;
    shake(20.0);
    ASSERT_TRUE(flushed());
    EXPECT_EQ(count(clawcrane::CS_PULL_OUT_BLOCKING), 1);
    // Client option 78 at 0 keeps the accelerometer off.
    CClawCraneMap::setDeviceAccelermeter(false);
    gDataFileMan->setClientOption(0, 78);
    CClawCraneMap::setDeviceAccelermeter(true);
    EXPECT_FALSE(crane->isAccelerometerEnabled());
}

}  // namespace

// ---- the squares' followers and frames ----

namespace {
// The number of squares on one side of the board. The squares keep a pointer to it as their user
// data, so it has to live longer than any one test.
int g_bpl = 8;
}  // namespace

// Adds squares that are ready to draw their followers and frames, which the plain squares of the
// base fixture are not until they have been prepared by square().
class ClawCraneSquareTest : public ClawCraneMapTest {
protected:
    CClawCraneMapBlock* square(int index) {
        CClawCraneMapBlock* block = blocks[static_cast<size_t>(index)];
        // The side length has to be in place before initBlock runs. The layers set afterwards are
        // the ones the lever's tag and the frames' depth are worked out from.
        block->setUserData(&g_bpl);
        block->initBlock();
        block->setZorders(40, 60, 1);
        return block;
    }
    void settle() {
        // Thirty frames are half a second, enough for the 0.25 s tints and the rises and falls to
        // finish.
        for (int i = 0; i < 30; ++i) frame();
    }
};

// The lever and the bomb rise, fall and come home with their square; the lever takes its tint.
TEST_F(ClawCraneSquareTest, TheLeverAndTheBombFollowTheSquareAndTheLeverTakesItsTint) {
    CClawCraneMapBlock* centre = square(kCraneCenter);
    centre->setPosition(engine::Vec2(300, 200));
    ASSERT_TRUE(centre->IsSpecialRgn());
    EXPECT_FALSE(square(kCraneCenter + 1)->IsSpecialRgn());
    centre->BLOCK_CRANECENTER_BUILD_BASE(0, nullptr);
    receive(clawcrane::SC_MONEY_BOMB_INFO, bomb(kMine, BOMB_TYPE_CREATE, false, kRival, kCraneCenter));
    // The lever is found by the square's base layer plus 9 and the bomb by the square's index plus
    // a fixed base, so a change to either rule loses the node here.
    engine::Node* lever = craneBoard->getChildByTag(centre->getBaseZorder() + 9);
    engine::Node* bombNode = craneBoard->getChildByTag(kCraneCenter + CClawCraneMapBlock::kTagBombBase);
    ASSERT_NE(lever, nullptr);
    ASSERT_NE(bombNode, nullptr);
    const engine::Vec2 leverHome = lever->getPosition(), bombHome = bombNode->getPosition();

    // Two rises follow directly on one another and must add up: 10 each makes 20, and the one fall
    // afterwards leaves 10.
    centre->blockUp(false, false);
    centre->blockUp(false, false);
    settle();
    EXPECT_FLOAT_EQ(lever->getPosition().y, leverHome.y + 20);
    EXPECT_FLOAT_EQ(bombNode->getPosition().y, bombHome.y + 20);
    centre->blockDown();
    settle();
    EXPECT_FLOAT_EQ(lever->getPosition().y, leverHome.y + 10);
    // The square is still 10 above its place here, so this shows that going home clears what is
    // left over and does not just undo one rise.
    centre->blockPosOrigin();
    settle();
    // The two followers have different homes: the lever sits on the square's own position, the
    // bomb on the point where a piece would stand.
    EXPECT_EQ(lever->getPosition(), centre->getPosition());
    EXPECT_EQ(bombNode->getPosition(), centre->getBlockPositionByPlayer());

    // Only the lever's red part is compared; 80 shows that it took the square's tint and 255 that
    // the tint was lifted again.
    centre->blockTint(0.25f, 80, 80, 80, false);
    settle();
    EXPECT_EQ(lever->getColor().r, 80);
    centre->blockTintNormal(0.25f);
    settle();
    EXPECT_EQ(lever->getColor().r, 255);
}

TEST_F(ClawCraneSquareTest, SelectionFramesTakeTheCraneCentresLookAndASelectableSquareOnlyTheLoopingOne) {
    struct Case {
        int index;
        bool point;
        int tag;
        const char* scene;  // nullptr: no frame
        int state;
    };
    // Square 12 lies on side 12 / 8 + 1 = 2, so the centre's scenes end in _2. The corner is
    // square 16, which starts side 3, and the plain square 13 is again on side 2.
    const int side = (kCraneCenter / g_bpl) + 1;
    // The table below keeps plain character pointers into these strings, so they need names and
    // must live as long as the cases.
    const std::string crane = "_crane_" + std::to_string(side), craneOnce = "crane_" + std::to_string(side);
    const int corner = 2 * g_bpl, plain = kCraneCenter + 1;
    const Case cases[] = {
        {kCraneCenter, true, CObjectBlock::kTagPointSelect, crane.c_str(), 1},
        {kCraneCenter, false, CObjectBlock::kTagSelectMark + kCraneCenter, craneOnce.c_str(), 1},
        {corner, true, CObjectBlock::kTagPointSelect, "Point_Corner_3", 1},
        {corner, false, CObjectBlock::kTagSelectMark + corner, "Corner_3", 1},
        {plain, false, CObjectBlock::kTagSelectMark + plain, "Block_2", 1},
        {plain, false, CObjectBlock::kTagSelectMark + plain, nullptr, CClawCraneMapBlock::kStateSelectable},
        {plain, true, CObjectBlock::kTagPointSelect, "Point_Block_2", CClawCraneMapBlock::kStateSelectable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + (c.point ? " looping" : " once"));
        // The looping cases share one tag, so a frame left by an earlier row is removed first;
        // otherwise a row could pass on the frame of the row before.
        craneBoard->removeChildByTag(c.tag, true);
        CClawCraneMapBlock* block = square(c.index);
        if (c.state != 1) block->changeState(c.state);
        block->renderBlockSelect(c.point);
        auto* mark = dynamic_cast<CCZqSpriteACT*>(craneBoard->getChildByTag(c.tag));
        // A selectable square draws no frame that plays once, so the lookup has to find nothing
        // and there is no scene to compare.
        if (!c.scene) {
            EXPECT_EQ(mark, nullptr);
            continue;
        }
        ASSERT_NE(mark, nullptr);
        EXPECT_STREQ(mark->getSceneName(mark->aniGetDrawingNo()), c.scene);
        EXPECT_EQ(mark->aniGetPlayLoop(), c.point);
        // The looping frame lies 2 above the square itself, while the one that plays once lies 3
        // above the square's front layer.
        EXPECT_EQ(mark->getLocalZOrder(), c.point ? block->getLocalZOrder() + 2 : block->getFrontZorder() + 3);
    }
}

// The three structure slots share one anchor, the square's position with no offset, so a square at
// (120, 80) gives that point for each of them.
TEST_F(ClawCraneSquareTest, StructureAnchorsAreTheSquaresOwnPosition) {
    CClawCraneMapBlock* block = blocks[3];
    block->setPosition(engine::Vec2(120, 80));
    block->setUserData(&g_bpl);
    block->initBlock();
    for (int slot = CObjectBlock::kAnchorResort0; slot < CObjectBlock::kAnchorResort0 + 3; ++slot)
        EXPECT_EQ(block->getAnchor(slot), engine::Vec2(120, 80)) << slot;
}
