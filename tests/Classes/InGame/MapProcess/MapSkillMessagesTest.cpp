// The skill, lucky-item, special-move and board-event messages on a 32-square board: the delays
// they give the board and the pieces, the squares they offer, and the bodies they refuse.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "ClientRoad.h"
#include "wire/NetProtocol.h"
#include "Classes/InGame/Board/BoardRegionFixture.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "screens/InGame/cInGameHelper.h"
#include "wire/MsgHeader.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/HeldRef.h"

namespace {

// Message bodies are built byte by byte and handed to a real cMapBase, and the tests then check
// what it asked of the board and the pieces or what it left on the squares. SkillBoard and
// SkillPiece stand in for the real objects and write down each overridden call with its delay
// instead of acting on it, so most delays are compared as numbers and never waited for. SetUp
// registers these doubles where the map looks for them, in g_pObjBoard and CInGameData. The
// protection dome test is different: it runs the director's frames and watches a node become
// visible.
int64_t g_now = 1000;

// The match scene: a node whose front-bit children the messages look at.
class FakeScene : public CStateMachine, public CInGameSceneLink {
public:
    bool getInVisibleProcess() const override { return false; }
};

// One call a recording board or piece was asked for: name, delay and up to four values.
struct Call {
    // A short label picked by the recording override, such as "mark", and not the name of the
    // method.
    std::string what;
    int delayMs;
    std::vector<long long> args;
    // Delay and arguments count as well as the label, so comparing whole vectors of calls also
    // fixes their order and number.
    bool operator==(const Call& o) const { return what == o.what && delayMs == o.delayMs && args == o.args; }
};
// Lets a failed comparison print readable calls: a mark at 1500 ms with arguments 3, 1 and 2
// appears as mark@1500(3,1,2,).
std::ostream& operator<<(std::ostream& out, const Call& c) {
    out << c.what << "@" << c.delayMs << "(";
    for (long long a : c.args) out << a << ",";
    return out << ")";
}

// The overrides do not call the base class, so a delayed call is recorded at once with the delay
// it was given and no effect starts. Calls pile up until a test clears them, which matters
// wherever a test sends several messages and compares the whole list.
class SkillBoard : public CObjectBoard {
public:
    // The board is autoreleased, so the caller has to give it a parent to keep it alive, as SetUp
    // does with the scene.
    static SkillBoard* make() {
        auto* board = new SkillBoard();
        board->init();
        board->autorelease();
        return board;
    }
    std::vector<Call> calls;
    bool has(const std::string& what) const {
        for (const Call& c : calls)
            if (c.what == what) return true;
        return false;
    }
    // Returns the first match, or null if there is none. The pointer goes into the calls vector,
    // so it must not be used after another call is recorded or the list is cleared.
    const Call* find(const std::string& what) const {
        for (const Call& c : calls)
            if (c.what == what) return &c;
        return nullptr;
    }
    // Of the skill record only the type is kept; the sender is dropped here and in the other
    // overrides.
    void BOARD_HUD_LUCKY_EFFECT(int d, CStateMachine*, int slot, ACTIVE_SKILL_INFO skill, int value) override {
        calls.push_back({"banner", d, {slot, skill.iSkillType, value}});
    }
    void BOARD_ARRIVAL_MARK(int d, CStateMachine*, int a, int b, int c, CCZqSpriteACT*) override {
        calls.push_back({"mark", d, {a, b, c}});
    }
    void BOARD_DICE_THROW(int d, CStateMachine*, int first, int second, int kind, bool cardDice) override {
        calls.push_back({"throw", d, {first, second, kind, cardDice ? 1 : 0}});
    }
    void BOARD_POP_LINE_WANT_MOVE(int d, CStateMachine*, bool flag) override {
        calls.push_back({"lineMove", d, {flag ? 1 : 0}});
    }
    void BOARD_TRAVEL_MYLAND_MOVE_CHOICE(int d, CStateMachine*, int player) override {
        calls.push_back({"mylandChoice", d, {player}});
    }
    void BOARD_POP_SHADOW_FORCEMOVE_CHOICE(int d, CStateMachine*) override { calls.push_back({"shadow", d, {}}); }
    void BOARD_CLEAR_BLACKHOLE_EFFECT(int d, CStateMachine*) override { calls.push_back({"clearHoles", d, {}}); }
    void BOARD_END_BLACKHOLE_EFFECT(int d, CStateMachine*, int square) override {
        calls.push_back({"endBlack", d, {square}});
    }
    void BOARD_END_WHITEHOLE_EFFECT(int d, CStateMachine*, int square) override {
        calls.push_back({"endWhite", d, {square}});
    }
    void BOARD_START_BLACKHOLE_EFFECT(int d, CStateMachine*, int square) override {
        calls.push_back({"startBlack", d, {square}});
    }
    void BOARD_START_WHITEHOLE_EFFECT(int d, CStateMachine*, int square) override {
        calls.push_back({"startWhite", d, {square}});
    }
    void BOARD_VISIBLE_DICE_BTN(int d, CStateMachine*, int player) override { calls.push_back({"diceOn", d, {player}}); }
    void BOARD_INVISIBLE_DICE_BTN(int d, CStateMachine*) override { calls.push_back({"diceOff", d, {}}); }
};

class SkillPiece : public CObjectPlayer {
public:
    static SkillPiece* make(int slot) {
        auto* piece = new SkillPiece();
        piece->init();
        // The piece carries the client slot, not the server number; the messages name players by
        // server number and the map has to translate.
        piece->setPnum(slot);
        piece->autorelease();
        return piece;
    }
    std::vector<Call> calls;
    void PLAYER_ALARM(int d, CStateMachine*, int alarm, int ms) override { calls.push_back({"alarm", d, {alarm, ms}}); }
    void PLAYER_EFFECT_SKILL_ITEM(int d, CStateMachine*, int type, int value) override {
        calls.push_back({"skillItem", d, {type, value}});
    }
    void PLAYER_END_STUN_BUBBLE_EFFECT(int d, CStateMachine*) override { calls.push_back({"endStun", d, {}}); }
    void PLAYER_ADD_STUN_BUBBLE_EFFECT(int d, CStateMachine*, int square) override {
        calls.push_back({"addStun", d, {square}});
    }
    void PLAYER_EFFECT_TOLL_ADD_MULTI(int d, CStateMachine*, int percent) override {
        calls.push_back({"tollMulti", d, {percent}});
    }
    void PLAYER_MAIONETTE_EFFECT_START(int d, CStateMachine*) override { calls.push_back({"puppet", d, {}}); }
    void PLAYER_START_FLAG_BUFF_EFFECT(int d, CStateMachine*) override { calls.push_back({"buffStart", d, {}}); }
    void PLAYER_IDLE_FLAG_BUFF_EFFECT(int d, CStateMachine*) override { calls.push_back({"buffIdle", d, {}}); }
    void PLAYER_END_FLAG_BUFF_EFFECT(int d, CStateMachine*) override { calls.push_back({"buffEnd", d, {}}); }
};

// Appends values one after another without padding, in the machine's own byte order, so the order
// of the chained calls is the layout of the message. Each call returns the same object for
// chaining.
class Body {
public:
    Body& i32(int32_t v) { return put(&v, 4); }
    Body& i16(int16_t v) { return put(&v, 2); }
    Body& u8(uint8_t v) { return put(&v, 1); }
    Body& f32(float v) { return put(&v, 4); }
    Body& skill(int count, int type, int subId = 0) {
        ACTIVE_SKILL_INFO s;
        // Clearing first gives every field that is not set below a defined value, since the whole
        // record is copied into the body.
        s.Clear();
        s.iSkillUID = count;
        s.iSkillType = type;
        s.child_skill = subId;
        return put(&s, sizeof(s));
    }
    Body& zeros(size_t n) {
        bytes.resize(bytes.size() + n, 0);
        return *this;
    }
    // Valid only until the next append, which may move the bytes; for an empty body it may be
    // null.
    const char* data() const { return bytes.data(); }
    int size() const { return static_cast<int>(bytes.size()); }
    std::vector<char> bytes;

private:
    Body& put(const void* p, size_t n) {
        const char* c = static_cast<const char*>(p);
        bytes.insert(bytes.end(), c, c + n);
        return *this;
    }
};

// Client slot 0 is this device (server number 1), slot 2 the opponent (server number 2).
class SkillMessages : public ::testing::Test {
protected:
    // Server number and client slot are both 2 for the opponent but 1 and 0 for this device's
    // player, so a mix-up of the two can only show on the own player.
    static constexpr int kMe = 1, kOther = 2, kOtherSlot = 2;

    void SetUp() override {
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        gGlobal = cGlobal::sharedClass();
        g_now = 1000;
        // A lambda without captures can read g_now only because it lives at namespace scope.
        // Delays posted through the messenger count from this fixed 1000 unless a test moves it.
        CMessenger::setTimeSource([] { return g_now; });
        CInGameData::sharedClass()->setSceneGame(&link);
        // The edit has to be in place before install runs. It turns square 5 into the tax square
        // that the line move must leave out.
        regions.edit = [](std::vector<stRgnInfo>& squares) { squares[5].iPosType = PosType_Tax; };
        ASSERT_TRUE(regions.install(gGlobal));
        gGlobal->getRoomInfo()->mapKind = 0;
        gGlobal->getRoomInfo()->seedType = 0;
        gGlobal->GetMyPlayerInfoInLobby()->GetUserInfo()->userUID = 777;
        helper = cInGameHelper::sharedClass();
        helper->setMyPosPNum(kMe);
        helper->SetMyPlayerInfoInGame();
        me = helper->GetPlayerInfo(0);
        me->SetPlayerNum(kMe);
        other = helper->GetPlayerInfo(kOtherSlot);
        other->GetUserInfo()->userUID = 888;
        other->SetPlayerNum(kOther);
        // Only these two are marked as playing. Server number 3 is assigned to nobody, so tests
        // use it for a player who is not in play.
        for (cPlayer* p : {me, other}) {
            p->GetMatchState()[cPlayer::kMatchPlayState] = 1;
            p->GetMatchState()[cPlayer::kMatchPlaySet] = 1;
        }
        helper->setNowTurnPNum(0);
        board = SkillBoard::make();
        scene->addChild(board);
        g_pObjBoard = board;
        // Blocks are created and registered in index order, so square(i) finds the block of board
        // square i. All tests rely on the indices 0 to 31.
        for (int i = 0; i < 32; ++i) {
            CObjectBlock* block = CObjectBlock::createBlock(0, i);
            ASSERT_NE(block, nullptr);
            board->addChild(block);
            CInGameData::sharedClass()->addObjectBlock(block);
        }
        // Slots 1 and 3 stay without a piece, and their entries in pieces stay null.
        for (int slot : {0, kOtherSlot}) {
            pieces[slot] = SkillPiece::make(slot);
            board->addChild(pieces[slot]);
            CInGameData::sharedClass()->setObjectPlayer(slot, pieces[slot]);
        }
        map = cMapBase::node();
        ASSERT_NE(map, nullptr);
        scene->addChild(map);
    }
    void TearDown() override {
        // The global is a plain pointer to this test's board, so it is cleared before the board
        // can go away. The region table is likewise a member of the fixture, and the shared
        // cGlobal must let go of it.
        g_pObjBoard = nullptr;
        CMessenger::setTimeSource(nullptr);
        gGlobal->setRgnInfo(nullptr);
        gGlobal->getRoomInfo()->mapKind = -1;
        gGlobal = nullptr;
    }
    CObjectBlock* square(int i) { return CInGameData::sharedClass()->getObjectBlock(i); }
    // Returns the indices in ascending order, so a test can compare them with a sorted list.
    std::vector<int> squaresInState(int state) {
        std::vector<int> out;
        for (int i = 0; i < 32; ++i)
            if (square(i)->getState() == state) out.push_back(i);
        return out;
    }
    // The skill-activation body: owner, target, square, the record, sub id, delay, value.
    static Body activation(int owner, int target, int type, float seconds, int subId = 0, int count = 1) {
        // Owner, target and square take bytes 0 to 11, so the record begins at 12 and its eighth
        // word at 12 + 7 x 4 = 40. The square is fixed at 4 and the closing value at 25; tests
        // that expect other squares or a 25 rely on this.
        Body b;
        b.i32(owner).i32(target).i32(4).skill(count, type, subId);
        // The sub id lies at 40, the record's eighth word.
        std::memcpy(b.bytes.data() + 40, &subId, 4);
        b.f32(seconds).i32(25);
        return b;
    }

    engine::Scene* scene = nullptr;
    FakeScene link;
    boardtest::RegionTable regions;
    cInGameHelper* helper = nullptr;
    cPlayer* me = nullptr;
    cPlayer* other = nullptr;
    SkillBoard* board = nullptr;
    SkillPiece* pieces[4] = {};
    cMapBase* map = nullptr;
};

TEST_F(SkillMessages, SkillActivationsTakeTheirDelaysFromOneFloat) {
    // A delay of 1.7 s separates the two ways of reading it: whole seconds give 1000 ms, keeping
    // the fraction gives 1700. Type 177 mixes them further, with its banner at 1000 and its alarm
    // at 0.
    struct Case {
        const char* name;
        int type, subId;
        std::vector<Call> banners;  // on the board
        std::vector<Call> owner;    // on the owner's piece
    } cases[] = {
        {"142: the alarm waits the whole seconds", 142, 0, {{"banner", 1000, {0, 142, 1}}}, {{"alarm", 1000, {78, 4000}}}},
        {"74: the effect keeps the fraction", 74, 0, {{"banner", 1000, {0, 74, 1}}}, {{"skillItem", 1700, {74, -1}}}},
        {"185 with sub id 1102: banner argument 2", 185, 1102, {{"banner", 1000, {0, 185, 2}}}, {}},
        {"185 with another sub id: argument 1", 185, 7, {{"banner", 1000, {0, 185, 1}}}, {}},
        {"177: argument 2 and alarm 93", 177, 0, {{"banner", 1000, {0, 177, 2}}}, {{"alarm", 0, {93, 4000}}}},
        {"747: argument 2", 747, 0, {{"banner", 1000, {0, 747, 2}}}, {}},
        {"159: the effect waits the whole seconds", 159, 0, {{"banner", 1000, {0, 159, 1}}}, {{"skillItem", 1000, {159, -1}}}},
        {"114: no banner", 114, 0, {}, {}},
        {"709: no banner", 709, 0, {}, {}},
        {"186: no banner", 186, 0, {}, {}},
        {"175: no banner", 175, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board->calls.clear();
        pieces[0]->calls.clear();
        const Body body = activation(kMe, kOther, c.type, 1.7f, c.subId);
        map->RECV_SC_SKILL_ACTIVE(body.data(), body.size());
        // The full lists are compared, so an unexpected extra banner fails just like a missing
        // one. An empty list means that the skill must not call this object at all.
        EXPECT_EQ(board->calls, c.banners);
        EXPECT_EQ(pieces[0]->calls, c.owner);
    }
}

TEST_F(SkillMessages, ADelayOfNoFinitePositiveSecondsIsNoneAndALongOneAMinute) {
    // Infinity counts as no delay, while 1e30 is finite and gets the cap of 60,000 ms. The limit
    // has to be applied before the conversion to int, which would be undefined for a value of that
    // size. At 61.25 s the fraction is lost even for type 74, because the cap applies to both
    // readings.
    struct Case {
        float seconds;
        int alarmMs, effectMs;  // 142 waits the whole seconds, 74 keeps the fraction
    } cases[] = {
        {std::nanf(""), 0, 0},
        {-3.5f, 0, 0},
        {std::numeric_limits<float>::infinity(), 0, 0},
        {1e30f, 60000, 60000},
        {61.25f, 60000, 60000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        pieces[0]->calls.clear();
        const Body alarm = activation(kMe, kOther, 142, c.seconds);
        map->RECV_SC_SKILL_ACTIVE(alarm.data(), alarm.size());
        EXPECT_EQ(pieces[0]->calls, (std::vector<Call>{{"alarm", c.alarmMs, {78, 4000}}}));
        pieces[0]->calls.clear();
        const Body effect = activation(kMe, kOther, 74, c.seconds);
        map->RECV_SC_SKILL_ACTIVE(effect.data(), effect.size());
        EXPECT_EQ(pieces[0]->calls, (std::vector<Call>{{"skillItem", c.effectMs, {74, -1}}}));
    }
}

TEST_F(SkillMessages, HoldingSkillsMarkTheTargetAndTriggersWaitOnThePiece) {
    const Body hold = activation(kMe, kOther, 114, 0.5f);
    map->RECV_SC_SKILL_ACTIVE(hold.data(), hold.size());
    EXPECT_TRUE(pieces[kOtherSlot]->getStopSkillHeld());
    EXPECT_FALSE(pieces[kOtherSlot]->getStopSkillByAnother());  // the owner is this device's slot 0
    const int kept = pieces[kOtherSlot]->getKeptSkill().iSkillType;
    EXPECT_EQ(kept, 114);

    const Body byOther = activation(kOther, kMe, 186, 0.5f);
    map->RECV_SC_SKILL_ACTIVE(byOther.data(), byOther.size());
    // The opposite of the case above: the owner is now the opponent, so the stop on this device's
    // piece is marked as coming from another player.
    EXPECT_TRUE(pieces[0]->getStopSkillByAnother());

    pieces[0]->setCurBlockNum(6);
    const Body follow = activation(kMe, kOther, 87, 0.0f);
    map->RECV_SC_SKILL_ACTIVE(follow.data(), follow.size());
    ASSERT_EQ(pieces[kOtherSlot]->getMovePosTriggers().size(), 1u);
    const MovePosTrigger& t = pieces[kOtherSlot]->getMovePosTriggers().front();
    EXPECT_EQ(static_cast<int>(t.skill), 87);
    EXPECT_EQ(t.playerA, kOtherSlot);
    // The trigger takes the square on which the owner's piece stands, 6, and not the 4 in the
    // message body. Both players are stored as client slots.
    EXPECT_EQ(t.square, 6);
    EXPECT_EQ(t.playerB, 0);

    // A toll multiplier reaches the target after the whole seconds.
    const Body toll = activation(kMe, kOther, 165, 2.9f);
    map->RECV_SC_SKILL_ACTIVE(toll.data(), toll.size());
    // The 2.9 s are cut to 2000 ms, not rounded to 3000, and the 25 is the value at the end of the
    // body.
    EXPECT_EQ(pieces[kOtherSlot]->calls.back(), (Call{"tollMulti", 2000, {25}}));

    // An owner out of play is ignored whole.
    board->calls.clear();
    // Server number 3 belongs to nobody, so not even the banner that type 142 normally shows may
    // appear.
    const Body stranger = activation(3, kOther, 142, 1.0f);
    map->RECV_SC_SKILL_ACTIVE(stranger.data(), stranger.size());
    EXPECT_TRUE(board->calls.empty());
}

TEST_F(SkillMessages, PuppetThrowWrapsAroundTheBoardAndFollowsTheJumpValue) {
    pieces[kOtherSlot]->setCurBlockNum(30);
    // Sends one puppet throw by this device's player for the opponent's piece and returns the
    // arrival mark. If no mark was set it returns an empty call, so the comparison fails with a
    // message instead of reading through null. The other calls stay in the board's list for
    // further checks.
    auto puppetThrow = [&](int d1, int d2, int d3) {
        Body b;
        b.i32(kMe).i32(d1).i32(d2).i32(d3).i32(0).i32(kOther).skill(0, 0);
        board->calls.clear();
        map->RECV_SC_DONE_THROW_MARIONETTE_DICE(b.data(), b.size());
        return board->find("mark") ? *board->find("mark") : Call{};
    };
    // From square 30 five steps lead to 35, and 35 - 32 = 3.
    EXPECT_EQ(puppetThrow(1, 4, 0), (Call{"mark", 1500, {3, 1, kOtherSlot}}));  // 30 + 5 on 32 squares
    EXPECT_EQ(*board->find("throw"), (Call{"throw", 0, {1, 4, 0, 0}}));

    // The information is edited as a copy, so the jump value takes effect only once it is written
    // back to the square.
    stSTRUCT_INFO info = square(30)->getStructInfo();
    info.iGateBlock = 12;
    square(30)->setStructInfo(info);
    // The jump uses up one of the five steps: the first goes from 30 to 12, and the other four
    // lead to 16.
    EXPECT_EQ(puppetThrow(1, 4, 0), (Call{"mark", 1500, {16, 1, kOtherSlot}}));

    // A held throw pushes the whole sequence back by 2000 ms: the dice from 0 to 2000 and the mark
    // from 1500 to 3500, so the gap between them stays the same.
    board->setDelayedThrow(true);
    EXPECT_EQ(puppetThrow(1, 4, 0).delayMs, 3500);
    EXPECT_EQ(board->find("throw")->delayMs, 2000);
}

TEST_F(SkillMessages, ExtraThrowCountsPositiveDiceAndDoublesWithTheFlag) {
    pieces[0]->setCurBlockNum(2);
    me->GetGoldenKeyState()[cPlayer::kGkMoveTwice] = 1;
    Body b;
    // The third die is -1 and must be left out. If it were added, the mark would land on 2 + 4 x 2
    // = 10 instead of 12.
    b.i32(kMe).i32(2).i32(3).i32(-1).i32(0).skill(1, 44);
    map->RECV_SC_DONE_THROW_JUST_ONE_DICE(b.data(), b.size());
    EXPECT_EQ(*board->find("mark"), (Call{"mark", 1500, {12, 1, 0}}));  // 2 + (2 + 3) x 2
    EXPECT_EQ(*board->find("banner"), (Call{"banner", 0, {0, 44, 1}}));
    EXPECT_EQ(map->getDiceButtonMode(), 2);
}

TEST_F(SkillMessages, LineMoveOffersTheLineWithoutCornersOrBarredSquares) {
    pieces[0]->setCurBlockNum(3);
    Body b;
    b.i32(kMe).i32(1);
    map->RECV_SC_LINE_WANT_MOVE(b.data(), b.size());
    // The piece stands on 3, in the line from corner 0 to corner 8. Both corners, its own square
    // and the tax square drop out, which leaves these five.
    EXPECT_EQ(squaresInState(21), (std::vector<int>{1, 2, 4, 6, 7}));  // 5 is the tax square
    // Every other square, 32 - 5 = 27, gets state 20, including the mover's own square and the
    // barred ones.
    EXPECT_EQ(squaresInState(20).size(), 27u);
    EXPECT_EQ(board->calls.back(), (Call{"lineMove", 0, {1}}));

    // Elsewhere the mover's piece shows the alarm.
    Body theirs;
    theirs.i32(kOther).i32(0);
    map->RECV_SC_LINE_WANT_MOVE(theirs.data(), theirs.size());
    EXPECT_EQ(pieces[kOtherSlot]->calls.back(), (Call{"alarm", 0, {62, 0}}));
}

TEST_F(SkillMessages, ShadowMoveSkipsSquaresOffTheMap) {
    Body b;
    // 40 and -7 lie outside 0 to 31. They are skipped one by one, so the valid 9 after them is
    // still offered.
    b.i32(kMe).i32(4).i32(40).i32(-7).i32(9).zeros(4);
    map->RECV_SC_SHADOW_FORCE_MOVE_CHOICE(b.data(), b.size());
    EXPECT_EQ(squaresInState(24), (std::vector<int>{4, 9}));
    EXPECT_TRUE(board->has("shadow"));
    Body theirs;
    theirs.i32(kOther).i32(4).i32(5).i32(6).i32(7).zeros(4);
    map->RECV_SC_SHADOW_FORCE_MOVE_CHOICE(theirs.data(), theirs.size());
    EXPECT_EQ(pieces[kOtherSlot]->calls.back(), (Call{"alarm", 0, {69, 0}}));
}

TEST_F(SkillMessages, MylandChoiceWaitsForThePendingStructureTelegrams) {
    square(3)->BLOCK_BUILD_VILLA(300, map, 1, 0);     // 178
    square(4)->BLOCK_BUILD_BUILDING(500, map, 1, 0);  // 179
    Body b;
    b.i32(kMe);
    map->RECV_SC_TRAVEL_MYLAND_MOVE_CHOICE(b.data(), b.size());
    // Two structure telegrams are pending, at 300 and 500 ms, and the choice has to open after
    // both. The argument is the server number, 1, and not the client slot, 0.
    EXPECT_EQ(board->calls.back(), (Call{"mylandChoice", 800, {kMe}}));
}

TEST_F(SkillMessages, BlackHoleSetClearsOrMovesTheHoles) {
    square(4)->SetBlackHoleValue(1);
    square(9)->SetBlackHoleValue(2);
    square(11)->SetSandHellValue(1);
    Body same;
    // Naming the same square twice means that no holes remain: the old ones are cleared, sand hell
    // included, and no new effect starts.
    same.i32(6).i32(6);
    map->RECV_SC_BLACKHOLE_SET(same.data(), same.size());
    EXPECT_EQ(board->calls, (std::vector<Call>{{"clearHoles", 0, {}}}));
    for (int i : {4, 9, 11}) {
        EXPECT_EQ(square(i)->GetBlackHoleValue(), 0);
        EXPECT_EQ(square(i)->getStructInfo().cSandHell, 0);
    }

    square(4)->SetBlackHoleValue(1);
    square(9)->SetBlackHoleValue(2);
    board->calls.clear();
    Body moved;
    moved.i32(20).i32(21);  // white, black
    map->RECV_SC_BLACKHOLE_SET(moved.data(), moved.size());
    // The order matters here: the old holes are cleared and ended on the squares where they lay, 4
    // and 9, before the new ones start. Value 1 marks the black hole and 2 the white one, while
    // the body names the white square first.
    EXPECT_EQ(board->calls, (std::vector<Call>{{"clearHoles", 0, {}},
                                                {"endBlack", 0, {4}},
                                                {"endWhite", 0, {9}},
                                                {"startBlack", 0, {21}},
                                                {"startWhite", 0, {20}}}));
    EXPECT_EQ(square(21)->GetBlackHoleValue(), 1);
    EXPECT_EQ(square(20)->GetBlackHoleValue(), 2);
    EXPECT_EQ(square(4)->GetBlackHoleValue(), 0);

    board->calls.clear();
    Body off;
    // 32 is one past the last square. A single bad square refuses the whole message, so the
    // existing holes are not cleared either, although 3 is valid.
    off.i32(3).i32(32);
    map->RECV_SC_BLACKHOLE_SET(off.data(), off.size());
    EXPECT_TRUE(board->calls.empty());
}

TEST_F(SkillMessages, StunBubbleWaitsForItsSquareAndForAnOpenMiniGame) {
    pieces[0]->setCurBlockNum(2);
    Body later;
    // The piece is on 2 and the trap on 7, so the message only stores the trap. The piece compares
    // its square on each update and shows the bubble once it stands on 7.
    later.i32(kMe).i32(3).i32(7).i32(0);
    map->RECV_SC_STUN_BUBBLE_STATE(later.data(), later.size());
    EXPECT_TRUE(pieces[0]->calls.empty());
    pieces[0]->update(1.0f / 60);
    EXPECT_TRUE(pieces[0]->calls.empty()) << "not on the trap's square yet";
    pieces[0]->setCurBlockNum(7);
    pieces[0]->update(1.0f / 60);
    EXPECT_EQ(pieces[0]->calls.back(), (Call{"addStun", 0, {7}}));
    pieces[0]->setCurBlockNum(2);

    Body here;
    // The trap lies on the piece's current square, so the bubble appears straight from the
    // message, without an update.
    here.i32(kMe).i32(3).i32(2).i32(0);
    map->RECV_SC_STUN_BUBBLE_STATE(here.data(), here.size());
    EXPECT_EQ(pieces[0]->calls.back(), (Call{"addStun", 0, {2}}));

    // The end drops a trap that still waits: reaching its square shows nothing.
    map->RECV_SC_STUN_BUBBLE_STATE(later.data(), later.size());
    Body end;
    end.i32(kMe).i32(6).i32(0).i32(0);
    map->RECV_SC_STUN_BUBBLE_STATE(end.data(), end.size());
    EXPECT_EQ(pieces[0]->calls.back(), (Call{"endStun", 0, {}}));
    pieces[0]->setCurBlockNum(7);
    pieces[0]->update(1.0f / 60);
    // The last call is still the end of the bubble, so no new one was recorded when the piece
    // reached 7.
    EXPECT_EQ(pieces[0]->calls.back(), (Call{"endStun", 0, {}}));
    pieces[0]->setCurBlockNum(2);

    // With a bonus mini-game open the bubble ends after it.
    engine::Node* miniGame = engine::Node::create();
    // The map takes a mini-game as open while the scene has a child under this front bit. The end
    // of the bubble is then delayed by 5500 ms instead of 0.
    link.addChildWithZorderTag(miniGame, 0x100000, 1);
    map->RECV_SC_STUN_BUBBLE_STATE(end.data(), end.size());
    EXPECT_EQ(pieces[0]->calls.back(), (Call{"endStun", 5500, {}}));
    link.removeChildByFrontBitTag(0x100000);
}

TEST_F(SkillMessages, PlayerFlagListShowsFlagsFourAndFiveOfPlayersInPlay) {
    // A record: server player at 0, kinds of flags 4/5 at 20/24, counts at 44/48, states at 68/72.
    auto record = [](int player, int kind4, int count4, int state4, int kind5, int count5, int state5) {
        std::vector<char> r(100, 0);
        auto put = [&](int at, int32_t v) { std::memcpy(r.data() + at, &v, 4); };
        put(0, player);
        put(20, kind4), put(44, count4), put(68, state4);
        put(24, kind5), put(48, count5), put(72, state5);
        return r;
    };
    Body list;
    list.i16(3);
    for (const auto& r : {record(kMe, 0, 1, 2, 0, 1, 1), record(kOther, 2, 1, 1, 0, 0, 2), record(3, 0, 1, 2, 0, 1, 2)})
        list.bytes.insert(list.bytes.end(), r.begin(), r.end());
    EXPECT_TRUE(gamepeer::DeliverTo(*map, netid::SC_INGAME_PLAYER_FLAG_ALL, list.bytes));
    // Flag 4 comes before flag 5 within a record. For kind 0, state 2 starts the buff and state 1
    // shows it idle. The third record names a player who is not in play and must add nothing.
    EXPECT_EQ(pieces[0]->calls, (std::vector<Call>{{"buffStart", 0, {}}, {"buffIdle", 0, {}}}));
    // Kind 2 ends the buff whatever its state; a count of 0 shows nothing.
    EXPECT_EQ(pieces[kOtherSlot]->calls, (std::vector<Call>{{"buffEnd", 0, {}}}));
}

TEST_F(SkillMessages, PlayerFlagListMustHoldTheRecordsItCounts) {
    Body list;
    // Two records would need 200 bytes, so the count cannot be trusted and has to be checked
    // against the length before records are read.
    list.i16(2);
    list.zeros(150);  // one and a half records
    EXPECT_TRUE(gamepeer::DeliverTo(*map, netid::SC_INGAME_PLAYER_FLAG_ALL, list.bytes));
    EXPECT_TRUE(pieces[0]->calls.empty());
}

TEST_F(SkillMessages, ShortBodiesAreDropped) {
    const Body empty;
    // The stated length is 51 although the body holds no bytes at all, so the handler has to
    // refuse it by its length before reading anything.
    map->RECV_SC_SKILL_ACTIVE(empty.data(), 51);
    map->RECV_SC_DONE_THROW_MARIONETTE_DICE(empty.data(), 10);
    map->RECV_SC_LINE_WANT_MOVE(empty.data(), 4);
    EXPECT_TRUE(board->calls.empty());
}

}  // namespace

namespace {

// The protection dome of a player's square waits for the move that brought it: 2,000 ms in a
// room of a seed type, 3,500 ms otherwise, and none once the whole board has been restored.
TEST_F(SkillMessages, AProtectedSquaresDomeWaitsForTheMoveThatBroughtIt) {
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/boardwide"));
    ZqFileUtils::ClearSearchPath();
    constexpr int kSquare = 5;
    // The third word chooses the action: 0 sets up the dome on the square, and 1 in remove below
    // takes it away.
    auto install = [&] {
        Body list;
        list.i32(kMe).i32(kSquare).i32(0);
        EXPECT_TRUE(gamepeer::DeliverTo(*map, netid::SC_PROTECTION_ZERO_TURN_PLAYER_INFO, list.bytes));
    };
    auto remove = [&] {
        Body list;
        list.i32(kMe).i32(kSquare).i32(1);
        EXPECT_TRUE(gamepeer::DeliverTo(*map, netid::SC_PROTECTION_ZERO_TURN_PLAYER_INFO, list.bytes));
    };
    auto dome = [&] { return board->getChildByTag(CObjectBoard::tagPROTECTION + kSquare); };
    // Advances the scene in frames of 50 ms; 1900 ms are 38 frames. The messenger's clock g_now
    // stands still, so the dome's wait has to be counted by the scene itself.
    auto run = [](int ms) {
        for (int t = 0; t < ms; t += 50) engine::Director::getInstance()->mainLoop(0.05f);
    };
    struct Case {
        int seed;
        bool restored;
        int waitMs;
    } cases[] = {{1, false, 2000}, {0, false, 3500}, {0, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.waitMs);
        gGlobal->getRoomInfo()->seedType = c.seed;
        map->setFullUpdateDone(c.restored);
        install();
        engine::Node* shown = dome();
        ASSERT_NE(shown, nullptr);
        // If the dome were freed on removal, a new node could be allocated at the same address and
        // the last check would fail although the dome had been replaced.
        testsupport::HeldRef held(shown);  // no end dome can take its address
        if (c.waitMs > 0) {
            // Checked 100 ms before the wait ends and, after 200 ms more, 100 ms past it: for 2000
            // that is hidden at 1900 and visible at 2100. With no wait there is no hidden phase to
            // check.
            run(c.waitMs - 100);
            EXPECT_FALSE(shown->isVisible());
        }
        run(200);
        EXPECT_TRUE(shown->isVisible());
        remove();
        EXPECT_NE(dome(), shown) << "the dome gives way to its end";
    }
    map->setFullUpdateDone(false);
    // The room information belongs to the shared cGlobal and outlives this test, so the seed type
    // goes back to the 0 that SetUp uses.
    gGlobal->getRoomInfo()->seedType = 0;
}

}  // namespace
