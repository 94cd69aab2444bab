// The turn messages as the server sends them: what the board is asked to do and when, what the
// pieces are told, the ping answer and the end-of-match warnings, on a 32-square board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/InGame/Board/BlockTelegrams.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "wire/NetProtocol.h"
#include "StagedMapFixture.h"
#include "model/Data/RgnRecords.h"
#include "screens/InGame/CCZqPopupX.h"
#include "support/SeatPiece.h"
#include "ui/cImgNumber.h"
#include "zqrender/ZqFileUtils.h"

namespace {

using netclient::Bytes;

// The board as the map process drives it: every call noted with the clock and its delay; a
// delayed call still posts its telegram, so its due time shows as a later call with delay 0.
class RecordingBoard : public CObjectBoard {
public:
    struct Call {
        std::string name;
        int64_t at;
        int delayMs;
        long long a;
        long long b;
    };
    static RecordingBoard* make(const int64_t* clock) {
        auto* board = new RecordingBoard();
        // The clock is set before init because note reads through the pointer without checking it
        // for null.
        board->m_clock = clock;
        board->init();
        board->autorelease();
        return board;
    }
    void buildPanel() { createGameInfoPanel(); }
    void BOARD_CHANGE_TURN(int delayMs, CStateMachine* sender, int slot, long long value) override {
        note("change_turn", delayMs, slot, value);
        // The call that comes back at delay 0 is logged and goes no further, so the tests see when
        // a turn change falls due without the real one running.
        if (delayMs > 0) CObjectBoard::BOARD_CHANGE_TURN(delayMs, sender, slot, value);
    }
    void BOARD_VISIBLE_DICE_BTN(int delayMs, CStateMachine* sender, int serverSlot) override {
        note("dice_buttons", delayMs, serverSlot, 0);
        if (delayMs > 0) CObjectBoard::BOARD_VISIBLE_DICE_BTN(delayMs, sender, serverSlot);
    }
    void BOARD_HUD_LUCKY_EFFECT(int delayMs, CStateMachine*, int slot, ACTIVE_SKILL_INFO skill, int) override {
        note("lucky", delayMs, slot, skill.iSkillType);
    }
    void BOARD_DICE_THROW(int delayMs, CStateMachine*, int first, int second, int, bool) override {
        note("dice", delayMs, first, second);
    }
    void BOARD_ARRIVAL_MARK(int delayMs, CStateMachine*, int square, int show, int, CCZqSpriteACT*) override {
        note("arrival", delayMs, square, show);
    }
    void BOARD_STOP_TIMER(int delayMs, CStateMachine*) override { note("stop_timer", delayMs, 0, 0); }
    void BOARD_DEFAULT_FOCUS(int delayMs, CStateMachine*) override { note("focus", delayMs, 0, 0); }
    void BOARD_INVISIBLE_DICE_BTN(int delayMs, CStateMachine*) override { note("hide_dice", delayMs, 0, 0); }
    // This call and the next are swallowed without an entry, so a test cannot tell from the log
    // whether they came.
    void BOARD_INIT_POSITION_DICE(int, CStateMachine*, int) override {}
    void BOARD_ARRIVAL_POSISTION(int, CStateMachine*, bool, int, bool, bool, SKILL_TYPE) override {}
    void BOARD_POP_CHATTING_WARNING_MYTURN(int delayMs, CStateMachine*) override { note("my_turn", delayMs, 0, 0); }

    // Returns copies in call order. A result already taken does not grow, so a test that moves the
    // clock has to ask again to see calls that arrived since.
    std::vector<Call> named(const std::string& name) const {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.name == name) out.push_back(c);
        return out;
    }
    std::vector<Call> calls;

private:
    void note(const char* name, int delayMs, long long a, long long b) { calls.push_back({name, *m_clock, delayMs, a, b}); }
    const int64_t* m_clock = nullptr;
};

// Tests build a message body field by field, pass it to receive and then read the board's log, the
// pieces or the map. Messages name players by server number while pieces are indexed by client
// slot: this device's kServer is slot 0, and servers 0, 1 and 3 are slots 1, 2 and 3.
class MapTurnTest : public maptest::StagedMap {
protected:
    void SetUp() override {
        maptest::StagedMap::SetUp();
        if (HasFatalFailure()) return;
        engine::Director::getInstance()->mainLoop(0);
        ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
        room->mapKind = 0;
        room->seedType = 0;
        room->shMAXGameTurnCount = 30;
        // Turns left equal to the maximum is how the opening turn looks. Tests that want a later
        // turn lower this count, to 29 or 12 for instance.
        room->shLeftGameTurnCount = 30;
        helper->setMyPosPNum(kServer);
        seatOthers();
        placeSquares(32);
        // An ASSERT inside placeSquares leaves only that helper, so the failure has to be checked
        // again here before the pieces go on the stage.
        if (HasFatalFailure()) return;
        for (int slot = 0; slot < 4; ++slot) {
            pieces[slot] = testsupport::seatPiece(slot);
            stage->addChild(pieces[slot]);
            CInGameData::sharedClass()->setObjectPlayer(slot, pieces[slot]);
        }
        board = RecordingBoard::make(&nowMs);
        stage->addChild(board);
        // Messages are read only while this pointer is set, so it comes last, when squares and
        // pieces are in place. The base class's TearDown clears it.
        g_pObjBoard = board;
    }
    // Lays out 17 bytes: server number, state and time at four bytes each, one byte for the stop
    // flag and four zero bytes.
    static Bytes turnState(int serverPnum, int state, int time, bool stop = false) {
        Bytes b;
        b.i32(serverPnum).i32(state).i32(time).u8(stop ? 1 : 0).zeros(4);
        return b;
    }
    // One skill record is 32 bytes: the uid, the type and 24 zero bytes. The dice and pass
    // messages carry records of this size.
    static Bytes skill(int uid, int type) {
        Bytes b;
        b.i32(uid).i32(type).zeros(24);
        return b;
    }

    RecordingBoard* board = nullptr;
    CObjectPlayer* pieces[4] = {};
};

// On the opening turn, with the piece still on square 0, the hand-over is delayed and the time
// handed over is cut by the delay. From 60 seconds, 3000 ms leave 57, and 1500 ms leave 58.5,
// which is expected as 59. With 29 turns left, or with the piece on square 5, there is no delay
// and the full 60 is passed.
TEST_F(MapTurnTest, TheFirstTurnHandsTheTimerOverLateAndShort) {
    struct Case {
        int seed;
        int turnsLeft;
        int square;
        int delayMs;
        int value;
    } cases[] = {{0, 30, 0, 3000, 57}, {4, 30, 0, 1500, 59}, {0, 29, 0, 0, 60}, {0, 30, 5, 0, 60}};
    for (const Case& c : cases) {
        board->calls.clear();
        ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
        room->seedType = c.seed;
        room->shLeftGameTurnCount = static_cast<int16_t>(c.turnsLeft);
        pieces[0]->setCurBlockNum(c.square);
        const int64_t start = nowMs;
        receive(4508, turnState(kServer, 10, 60));
        std::vector<RecordingBoard::Call> turns = board->named("change_turn");
        ASSERT_EQ(turns.size(), 1u) << c.seed;
        EXPECT_EQ(turns[0].delayMs, c.delayMs);
        EXPECT_EQ(turns[0].a, 0);
        EXPECT_EQ(turns[0].b, c.value);
        // Only the value given to the board is shortened; the scene keeps the full time from the
        // message.
        EXPECT_FLOAT_EQ(scene.getTurnStateTime(), 60.0f);
        EXPECT_EQ(map->getTurnState(), 10);
        // The telegram is pinned to its due time: one millisecond before it the log still holds
        // the first call alone, one millisecond after it the second has arrived with the same
        // shortened value.
        if (c.delayMs > 0) {
            at(start + c.delayMs - 1);
            EXPECT_EQ(board->named("change_turn").size(), 1u);
            at(start + c.delayMs + 1);
            ASSERT_EQ(board->named("change_turn").size(), 2u);
            EXPECT_EQ(board->named("change_turn")[1].b, c.value);
        }
        // Ten seconds is well past the longest delay of 3000 ms, so no telegram of this case is
        // still pending when the next one starts.
        nowMs = start + 10000;
    }
}

TEST_F(MapTurnTest, TheTurnStateStopsTheTimerOrLeavesItForTheSetupStates) {
    receive(4508, turnState(kServer, 10, 20, true));
    EXPECT_EQ(board->named("stop_timer").size(), 1u);
    EXPECT_TRUE(board->named("change_turn").empty());
    // The log is not cleared in this test, so a count that stays at 1 shows that these three
    // states add no stop, although their stop flag is set.
    for (int state : {2, 3, 84}) receive(4508, turnState(kServer, state, 20, true));
    EXPECT_EQ(board->named("stop_timer").size(), 1u);
    EXPECT_TRUE(board->named("change_turn").empty());
    // A short body is dropped whole.
    std::vector<char> cut = turnState(kServer, 10, 20, true);
    // Twelve bytes still hold the server number, state and time; the cut falls just before the
    // stop flag.
    cut.resize(12);
    receive(4508, cut);
    EXPECT_EQ(board->named("stop_timer").size(), 1u);
}

// The buttons wait as long as the opening turn's hand-over does: 3000 ms with seed type 0, 1500 ms
// with 4. With 12 of 30 turns left they are asked for at once.
TEST_F(MapTurnTest, TheThrowInvitationShowsTheButtonsAfterTheFirstTurnDelay) {
    struct Case {
        int seed;
        int turnsLeft;
        int delayMs;
    } cases[] = {{0, 30, 3000}, {4, 30, 1500}, {0, 12, 0}};
    for (const Case& c : cases) {
        board->calls.clear();
        ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
        room->seedType = c.seed;
        room->shLeftGameTurnCount = static_cast<int16_t>(c.turnsLeft);
        Bytes body;
        body.i32(kServer).u8(0).u8(0).zeros(4).zeros(32);
        receive(4512, body);
        std::vector<RecordingBoard::Call> shown = board->named("dice_buttons");
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].delayMs, c.delayMs);
        EXPECT_EQ(shown[0].a, kServer);
        // The focus call is expected together with an undelayed invitation; a delayed one has not
        // asked for it at this point.
        EXPECT_EQ(board->named("focus").size(), c.delayMs == 0 ? 1u : 0u);
        EXPECT_TRUE(board->getThrowExpected());
        EXPECT_EQ(map->getDiceButtonMode(), 0);
        // Moving the clock on lets the delayed call arrive now, so that the next case clears it
        // from the log along with the rest and still counts exactly one.
        nowMs += 10000;
        at(nowMs);
    }
    // Another player's invitation hides the buttons here.
    board->calls.clear();
    Bytes other;
    other.i32(0).u8(0).u8(1).zeros(4).zeros(32);
    receive(4512, other);
    EXPECT_TRUE(board->named("dice_buttons").empty());
    // The log was cleared just before, so this one call comes from the invitation to server 0,
    // whose piece is in slot 1.
    EXPECT_EQ(board->named("hide_dice").size(), 1u);
    EXPECT_EQ(pieces[1]->getCurrentAlarm(), 0);
}

TEST_F(MapTurnTest, TheOwnTurnChangeAnswersThePingAndWarnsOncePerMatch) {
    // The board's game-information panel (a board's set-up builds it), whose time the change draws.
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/money"));
    ZqFileUtils::ClearSearchPath();
    board->buildPanel();
    ASSERT_NE(board->getGameInfoPanel(), nullptr);
    auto* time = dynamic_cast<cImgNumber*>(board->getGameInfoPanel()->getControl("<_imgNum>time"));
    ASSERT_NE(time, nullptr);
    // Starts from false so that the true checked below can only come from the message.
    board->setTurnStarted(false);
    Bytes body;
    // The fields are the server number, 3 turns left, 150 seconds left and a zero. The panel draws
    // the 150 seconds as 2:30.
    body.i32(kServer).i32(3).i32(150).i32(0);
    receive(4511, body);
    const std::vector<char> ping = sent(netid::CS_ASK_PING_CHECK);
    // The answer is a single number, 3, equal to the turns left in the message.
    EXPECT_EQ(ping, Bytes().i32(3).get());
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    const int turnsLeft = room->shLeftGameTurnCount;
    const int secondsLeft = room->shLeftGameTimeSec;
    EXPECT_EQ(turnsLeft, 3);
    EXPECT_EQ(secondsLeft, 150);
    EXPECT_STREQ(time->getText().c_str(), "2:30");
    EXPECT_EQ(helper->getNowTurnPNum(), 0);
    EXPECT_TRUE(board->getTurnStarted());  // the buff tooltip may open from now on
    EXPECT_TRUE(scene.getFewTurnsWarned());
    EXPECT_TRUE(scene.getLittleTimeWarned());
    EXPECT_EQ(board->named("my_turn").size(), 1u);

    // Another player's turn: no ping; the warnings stay shown once.
    scene.setFewTurnsWarned(true);
    Bytes next;
    next.i32(0).i32(2).i32(140).i32(0);
    receive(4511, next);
    ASSERT_TRUE(flushed());
    // The count runs over the whole test: the 1 is the ping from the own turn, and the second
    // message added none.
    EXPECT_EQ(count(netid::CS_ASK_PING_CHECK), 1);
    // Server 0 becomes client slot 1.
    EXPECT_EQ(helper->getNowTurnPNum(), 1);
    EXPECT_EQ(board->named("my_turn").size(), 1u);
}

TEST_F(MapTurnTest, ThrownDiceShowTheirSkillsHalfASecondApartAndDoubleTheWalk) {
    cGlobal::sharedClass()->getRoomInfo()->shLeftGameTurnCount = 12;
    pieces[0]->setCurBlockNum(10);
    Bytes body;
    // The dice count is 2, so of the three dice 3, 4 and 6 only the first two are walked. The head
    // is seven four-byte fields, 28 bytes, and the six skill records follow by position, with
    // zeros where there is no skill.
    body.i32(kServer).i32(2).i32(3).i32(4).i32(6).i32(0).zeros(4);
    body.raw(skill(1, 50).get().data(), 32);
    body.zeros(32);
    body.raw(skill(3, 142).get().data(), 32);
    body.zeros(64);
    body.raw(skill(6, 77).get().data(), 32);
    // 28 bytes of head and 6 records of 32 make 220. A wrong length here would shift the later
    // records and make the checks below meaningless.
    ASSERT_EQ(body.get().size(), 220u);
    receive(4513, body);
    std::vector<RecordingBoard::Call> banners = board->named("lucky");
    // The third record changes the walk but shows no banner. The sixth comes 500 ms after the
    // first because the delay grows per banner shown, not per record position.
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_EQ(banners[0].delayMs, 0);
    EXPECT_EQ(banners[0].b, 50);
    EXPECT_EQ(banners[1].delayMs, 500);
    EXPECT_EQ(banners[1].b, 77);
    std::vector<RecordingBoard::Call> dice = board->named("dice");
    ASSERT_EQ(dice.size(), 1u);
    EXPECT_EQ(dice[0].delayMs, 0);
    std::vector<RecordingBoard::Call> marks = board->named("arrival");
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].delayMs, 1500);
    // 3 + 4 doubled by the third record, backwards from 10 because of the sixth.
    EXPECT_EQ(marks[0].a, map->CalcThrowDiceDestBlock(10, 14, true));
    EXPECT_EQ(board->named("stop_timer").size(), 1u);
}

TEST_F(MapTurnTest, ThrowsOfKindFourAndOddDiceCounts) {
    // The count says how many of the dice 1, 2 and 3 are added, held to what the message carries:
    // 7 acts as three, 1 + 2 + 3 = 6 steps, and -3 as none, 0 steps. The mark follows the dice by
    // 1500 ms, so a delayed throw with dice at 2000 gets its mark at 3500.
    struct Case {
        int count;
        int kind;
        bool delayed;
        int destinationSteps;  // -1: no arrival mark
        int markDelay;
        int diceDelay;
    } cases[] = {{2, 4, false, -1, 0, 0}, {7, 0, false, 6, 1500, 0}, {-3, 0, false, 0, 1500, 0}, {3, 0, true, 6, 3500, 2000}};
    for (const Case& c : cases) {
        board->calls.clear();
        board->setDelayedThrow(c.delayed);
        pieces[0]->setCurBlockNum(4);
        Bytes body;
        // The 192 zero bytes are six empty skill records, so nothing doubles or reverses the walk.
        body.i32(kServer).i32(c.count).i32(1).i32(2).i32(3).i32(c.kind).zeros(4).zeros(192);
        receive(4513, body);
        std::vector<RecordingBoard::Call> marks = board->named("arrival");
        std::vector<RecordingBoard::Call> dice = board->named("dice");
        ASSERT_EQ(dice.size(), 1u);
        EXPECT_EQ(dice[0].delayMs, c.diceDelay);
        // A throw of kind 4 still rolls the dice but marks no square.
        if (c.destinationSteps < 0) {
            EXPECT_TRUE(marks.empty()) << c.count;
            continue;
        }
        ASSERT_EQ(marks.size(), 1u) << c.count;
        EXPECT_EQ(marks[0].delayMs, c.markDelay);
        // The expected square comes from the map's own calculation, so this checks the start,
        // steps and direction used, not the square arithmetic itself.
        EXPECT_EQ(marks[0].a, map->CalcThrowDiceDestBlock(4, c.destinationSteps, false)) << c.count;
    }
}

TEST_F(MapTurnTest, OnPassForcedMovesGoOutFourHundredMillisecondsApartByServerNumber) {
    Bytes body;
    // After the acting server come four destinations in server order, -1 for a player who is not
    // moved: 12 is for server 1 and 20 for server 3. The last field is the kind.
    body.i32(kServer).i32(-1).i32(12).i32(-1).i32(20).i32(0);
    body.raw(skill(9, 44).get().data(), 32);
    receive(4600, body);
    // Server 1 is slot 2, server 3 slot 3; t starts at 500 and grows by 400 per server number.
    EXPECT_EQ(pieces[2]->getPendingForceMoveMs(), 500 + 400);
    EXPECT_EQ(pieces[3]->getPendingForceMoveMs(), 500 + 1200);
    EXPECT_EQ(pieces[1]->getPendingForceMoveMs(), 0);
    EXPECT_EQ(pieces[0]->getPendingForceMoveMs(), 0);

    // Kind 1 leaves a trigger on the actor's piece for each other target.
    Bytes onPass;
    onPass.i32(kServer).i32(7).i32(-1).i32(9).i32(-1).i32(1);
    onPass.raw(skill(9, 44).get().data(), 32);
    // Set before the message arrives, because the trigger takes the target's square from its
    // piece.
    pieces[1]->setCurBlockNum(3);
    receive(4600, onPass);
    // Destinations are given for servers 0 and 2, but 2 is the actor itself, so a single trigger
    // remains: slot 1, standing on 3, to be pushed to 7.
    ASSERT_EQ(pieces[0]->getMovePosTriggers().size(), 1u);
    const MovePosTrigger& trigger = pieces[0]->getMovePosTriggers().front();
    EXPECT_EQ(trigger.playerA, 1);
    EXPECT_EQ(trigger.square, 3);
    EXPECT_EQ(trigger.pushDestination, 7);
    EXPECT_EQ(static_cast<int>(trigger.skill), 44);
}

TEST_F(MapTurnTest, APieceSentToTheIslandStartsItsEffectASecondAfterTheFlight) {
    gGlobal = cGlobal::sharedClass();
    ASSERT_NE(CInGameData::getMapData(), nullptr);
    const int island = CInGameData::getMapData()->iIslandPos;
    ASSERT_EQ(island, 8);
    Bytes forced;
    forced.i32(kServer).i32(island).i32(0);
    receive(4515, forced);
    EXPECT_EQ(CMessenger::sharedClass()->GetMessageDelay(BLOCK_TEL_EFFECT_ISLAND), 1000);

    // The flights of a pass go out 400 ms apart by server number; the island's effect follows
    // the last of them.
    CMessenger::sharedClass()->clear();
    Bytes pass;
    pass.i32(kServer).i32(-1).i32(island).i32(-1).i32(-1).i32(0);
    pass.raw(skill(9, 44).get().data(), 32);
    receive(4600, pass);
    // Only server 1 is sent to the island, yet a 400 ms step is counted for each of the four
    // server numbers, so the effect is due at 2100.
    EXPECT_EQ(CMessenger::sharedClass()->GetMessageDelay(BLOCK_TEL_EFFECT_ISLAND), 500 + 4 * 400);
    gGlobal = nullptr;
}

TEST_F(MapTurnTest, TheMoveMessageSetsTheDestinationAndStartsTheWalk) {
    Bytes body;
    body.i32(0).i32(6).i32(0).u8(0).i32(-1).i32(0);
    pieces[1]->setCurBlockNum(2);
    // Position and walk target both start at 2, so the 6 read below has to come from the message.
    pieces[1]->setWalkTarget(2);
    receive(4514, body);
    EXPECT_EQ(pieces[1]->getDestBlockNum(), 6);
    EXPECT_EQ(pieces[1]->getWalkTarget(), 6);
    EXPECT_TRUE(pieces[1]->isMoving());
    // Kind 12 moves nothing visible.
    Bytes still;
    still.i32(3).i32(9).i32(12).u8(0).i32(-1).i32(0);
    receive(4514, still);
    // The destination is stored even though no walk starts.
    EXPECT_EQ(pieces[3]->getDestBlockNum(), 9);
    EXPECT_FALSE(pieces[3]->isMoving());
}

TEST_F(MapTurnTest, EveryTurnStateTakesTheAttackMarkAndTheCentreBackdropOffTheBoard) {
    for (int state : {10, 2}) {
        // Both nodes are added anew in each round, since the message of the round before took them
        // off. State 2 leaves the timer alone but still clears them.
        board->addChild(engine::Node::create(), 0, CObjectBoard::tagATTACK_RECOM);
        board->addChild(engine::Node::create(), 0, CObjectBoard::tagCENTER_BACKDROP);
        receive(4508, turnState(kServer, state, 20));
        EXPECT_EQ(board->getChildByTag(CObjectBoard::tagATTACK_RECOM), nullptr) << state;
        EXPECT_EQ(board->getChildByTag(CObjectBoard::tagCENTER_BACKDROP), nullptr) << state;
    }
}

TEST_F(MapTurnTest, MessagesBeforeTheBoardAreDropped) {
    g_pObjBoard = nullptr;
    receive(4508, turnState(kServer, 10, 20, true));
    EXPECT_TRUE(board->calls.empty());
    // The state is still 0, so the message was dropped before anything of it was stored.
    EXPECT_EQ(map->getTurnState(), 0);
    g_pObjBoard = board;
}

}  // namespace
