// The chance card messages on a match with a board: which squares a card may target, the
// defence questions, the timing of an owner change and the bodies they refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "../Popup/DecisionFixture.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "wire/NetProtocol.h"

namespace ingamepopup {
namespace {

// A board that writes down the card popups, notices and focus moves it was asked for, with the
// messenger time they happened at.
class CardBoard : public CObjectBoard {
public:
    // The board is autoreleased, so the caller must give it a parent to keep it. The clock is held
    // as a pointer because note() reads the time at the moment of a call; it must be set before
    // the first entry is written.
    static CardBoard* make(const int64_t* clock) {
        auto* board = new CardBoard;
        board->init();
        board->clock = clock;
        board->autorelease();
        return board;
    }
    struct Call {
        std::string what;
        int64_t at;
        std::vector<long long> args;
    };
    void note(const char* what, std::vector<long long> args) { calls.push_back({what, *clock, std::move(args)}); }
    // A delayed call goes to the base class, which queues it on the messenger; once due, it comes
    // back here with no delay and is written down. An entry thus carries the time of delivery, not
    // of the request. The other overrides of this board and of CardPiece follow the same pattern.
    void BOARD_POP_TOLL_DEFENCE(int delayMs, CStateMachine* sender, int a, int b, int c, long long d) override {
        if (delayMs > 0) return CObjectBoard::BOARD_POP_TOLL_DEFENCE(delayMs, sender, a, b, c, d);
        note("toll defence", {a, b, c, d});
    }
    void BOARD_POP_ATTACK_DEFENCE(int delayMs, CStateMachine* sender, int a, int b, int c, int d) override {
        if (delayMs > 0) return CObjectBoard::BOARD_POP_ATTACK_DEFENCE(delayMs, sender, a, b, c, d);
        note("attack defence", {a, b, c, d});
    }
    void BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT(int delayMs, CStateMachine* sender, int a, int b) override {
        if (delayMs > 0) return CObjectBoard::BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT(delayMs, sender, a, b);
        note("select notice", {a, b});
    }
    void BOARD_DEFAULT_FOCUS(int delayMs, CStateMachine* sender) override {
        if (delayMs > 0) return CObjectBoard::BOARD_DEFAULT_FOCUS(delayMs, sender);
        note("default focus", {});
    }
    void BOARD_BLOCK_FOCUS(int delayMs, CStateMachine* sender, int a, int b, int c) override {
        if (delayMs > 0) return CObjectBoard::BOARD_BLOCK_FOCUS(delayMs, sender, a, b, c);
        note("block focus", {a, b, c});
    }
    void BOARD_CITY_DEED_PAPER_EFFECT(int delayMs, CStateMachine* sender, int a, int b, int c, int d) override {
        if (delayMs > 0) return CObjectBoard::BOARD_CITY_DEED_PAPER_EFFECT(delayMs, sender, a, b, c, d);
        note("deed", {a, b, c, d});
    }
    int count(const std::string& what) const {
        int n = 0;
        for (const Call& call : calls) n += call.what == what;
        return n;
    }
    // Gives the first match in call order, or null. The pointer leads into the calls vector, so
    // fetch it again after anything that may add or clear entries.
    const Call* find(const std::string& what) const {
        for (const Call& call : calls)
            if (call.what == what) return &call;
        return nullptr;
    }
    const int64_t* clock = nullptr;
    std::vector<Call> calls;
};

// A piece that writes down its alarms and skill effects.
class CardPiece : public CObjectPlayer {
public:
    static CardPiece* make(int slot) {
        auto* piece = new CardPiece;
        piece->init();
        piece->setPnum(slot);
        piece->autorelease();
        return piece;
    }
    void PLAYER_ALARM(int delayMs, CStateMachine* sender, int alarm, int durationMs) override {
        if (delayMs > 0) return CObjectPlayer::PLAYER_ALARM(delayMs, sender, alarm, durationMs);
        alarms.push_back(alarm);
    }
    void PLAYER_EFFECT_SKILL_ITEM(int delayMs, CStateMachine* sender, int skillType, int value) override {
        if (delayMs > 0) return CObjectPlayer::PLAYER_EFFECT_SKILL_ITEM(delayMs, sender, skillType, value);
        effects.push_back(skillType);
    }
    std::vector<int> alarms, effects;
};

// Builds a message body by appending raw bytes in host byte order, without padding. A defence
// question is five i32, one u8 and one i64, so 20 + 1 + 8 = 29 bytes; an ordinary struct could be
// padded to 32. The order of the chained calls is the order of the fields.
class Body {
public:
    Body& i32(int32_t v) { return put(&v, 4); }
    Body& i64(int64_t v) { return put(&v, 8); }
    Body& u8(uint8_t v) { return put(&v, 1); }
    Body& record(const stSTRUCT_INFO& info) { return put(&info, sizeof(info)); }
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

// Zeroing the record first makes the kinds not listed read as absent and gives Body::record
// defined bytes to copy. The owner is a server number, not a client slot.
stSTRUCT_INFO ownedBy(int serverPnum, std::initializer_list<int> kinds) {
    stSTRUCT_INFO info;
    std::memset(static_cast<void*>(&info), 0, sizeof(info));
    info.bOwnerFlag = 1;
    info.OwnerServPNum = serverPnum;
    for (int k : kinds) info.stStruct[k] = 1;
    return info;
}

// Tests feed raw bodies to the map's handlers and read the outcome from the squares' states, the
// two recorders and the delays pending on the messenger.
class ChanceCardMessages : public Decision {
protected:
    static constexpr int kEnemy = 1;  // server number 1 sits in client slot 2

    void SetUp() override {
        Decision::SetUp();
        if (HasFatalFailure()) return;
        for (int id : {17, 20}) {
            sounds[id] = "Sound/se" + std::to_string(id) + ".wav";
            data.write(sounds[id], "audio");
            (*cSoundManager::sharedClass()->getSETable())[id] = sounds[id];
        }
        ZqFileUtils::ClearSearchPath();
        cards = CardBoard::make(&nowMs);
        match->addChild(cards);
        g_pObjBoard = cards;
        helper->GetPlayerInfo(2)->GetUserInfo()->userUID = 9001;
        enemy = CardPiece::make(2);
        match->addChild(enemy);
        CInGameData::sharedClass()->setObjectPlayer(2, enemy);
    }
    // The global does not own the board. It is cleared before the base teardown, so code run from
    // there finds no board through it.
    void TearDown() override {
        g_pObjBoard = nullptr;
        Decision::TearDown();
    }
    CObjectBlock* square(int i) { return CInGameData::sharedClass()->getObjectBlock(i); }
    // The second field is the server number of the player who chooses. The handler treats this
    // device's own choice (kServer) differently from another player's (kEnemy).
    void blockSelect(int card, int player) {
        Body body;
        body.i32(card).i32(player);
        map->RECV_SC_CHANCE_CARD_BLOCK_SELECT(body.data(), body.size());
    }
    int delayOf(int id) { return CMessenger::sharedClass()->GetMessageDelay(id); }

    CardBoard* cards = nullptr;
    CardPiece* enemy = nullptr;
};

// Square 3 holds a landmark, square 7 a villa, square 8 is the chooser's own, and the other three
// are bare enemy land. Card 13 passes over the landmark, 11 and 19 take just the villa, and 14
// takes the landmark as well. Square 8 appears in no list.
TEST_F(ChanceCardMessages, AttackCardsSkipTheSquaresTheyCannotHit) {
    square(3)->setStructInfo(ownedBy(kEnemy, {PROPERTY_LAND, PROPERTY_LANDMARK}));
    square(4)->setStructInfo(ownedBy(kEnemy, {PROPERTY_LAND}));
    square(tourSquare)->setStructInfo(ownedBy(kEnemy, {PROPERTY_LAND}));
    square(beachSquare)->setStructInfo(ownedBy(kEnemy, {PROPERTY_LAND}));
    square(7)->setStructInfo(ownedBy(kEnemy, {PROPERTY_LAND, PROPERTY_VILLA}));
    square(8)->setStructInfo(ownedBy(kServer, {PROPERTY_LAND, PROPERTY_VILLA}));
    struct Case {
        int card;
        std::vector<int> targets;
    } cases[] = {{13, {4, 5, 7, 15}}, {11, {7}}, {19, {7}}, {14, {3, 4, 5, 7, 15}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        cards->calls.clear();
        blockSelect(c.card, kServer);
        std::vector<int> got;
        // State 5 marks a target and 20 the rest. The squares are not reset between cards, so card
        // 11 has to bring 4, 5 and 15 back from 5 to 20.
        for (int i = 0; i < 32; ++i) {
            if (square(i)->getState() == 5) got.push_back(i);
            else EXPECT_EQ(square(i)->getState(), 20) << i;
        }
        EXPECT_EQ(got, c.targets);
        const CardBoard::Call* notice = cards->find("select notice");
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->args, (std::vector<long long>{c.card, 0}));
        EXPECT_EQ(cards->count("default focus"), 1);
    }
    std::vector<int> played = soundsPlayed();
    EXPECT_EQ(std::count(played.begin(), played.end(), 17), 4);
}

// The one enemy city has a landmark, which card 13 cannot hit. With no target the squares must end
// in state 1, not in the 20 that goes with a choice.
TEST_F(ChanceCardMessages, AnAttackWithNothingToHitLeavesEverySquareIdle) {
    square(3)->setStructInfo(ownedBy(kEnemy, {PROPERTY_LAND, PROPERTY_LANDMARK}));
    blockSelect(13, kServer);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(square(i)->getState(), 1) << i;
    EXPECT_EQ(cards->count("select notice"), 0);
    std::vector<int> played = soundsPlayed();
    EXPECT_EQ(std::count(played.begin(), played.end(), 17), 0);
}

// Card 12 marks its targets with state 7, not the 5 of an attack. Square 9 is also the chooser's,
// but its landmark rules it out.
TEST_F(ChanceCardMessages, OwnCityCardsOfferOwnCitiesWithoutLandmarkAndMakeNoSound) {
    square(8)->setStructInfo(ownedBy(kServer, {PROPERTY_LAND}));
    square(9)->setStructInfo(ownedBy(kServer, {PROPERTY_LAND, PROPERTY_LANDMARK}));
    square(10)->setStructInfo(ownedBy(kEnemy, {PROPERTY_LAND}));
    blockSelect(12, kServer);
    EXPECT_EQ(square(8)->getState(), 7);
    EXPECT_EQ(square(9)->getState(), 20);
    EXPECT_EQ(square(10)->getState(), 20);
    std::vector<int> played = soundsPlayed();
    EXPECT_EQ(std::count(played.begin(), played.end(), 17), 0);
}

TEST_F(ChanceCardMessages, AnotherPlayersChoiceShowsAnAlarmOnHisPiece) {
    for (int i = 0; i < 32; ++i) square(i)->changeState(1);
    // This gives the enemy's card 13 a city it could hit, so the unchanged states below are not
    // merely due to a lack of targets.
    square(4)->setStructInfo(ownedBy(kServer, {PROPERTY_LAND}));
    for (int card : {21, 12, 31, 13}) blockSelect(card, kEnemy);
    EXPECT_EQ(enemy->alarms, (std::vector<int>{32, 15, 15, 16}));
    for (int i = 0; i < 32; ++i) EXPECT_EQ(square(i)->getState(), 1);
}

// The closing i64 is the toll. At 0 there is nothing to defend, so the handler sends the answer
// itself and opens no popup; at 5000 the popup opens within the same call, without the clock
// moving.
TEST_F(ChanceCardMessages, ATollDefenceOfNothingAnswersAtOnce) {
    Body free;
    free.i32(kEnemy).i32(kServer).i32(7).i32(0).i32(12).u8(0).i64(0);
    map->RECV_SC_DEFENCE_ASK(free.data(), free.size());
    EXPECT_EQ(sent(netid::CS_KEEP_CHANCE_CARD_USE).size(), 13u);
    EXPECT_EQ(cards->count("toll defence"), 0);

    Body paid;
    paid.i32(kEnemy).i32(kServer).i32(7).i32(0).i32(12).u8(0).i64(5000);
    map->RECV_SC_DEFENCE_ASK(paid.data(), paid.size());
    const CardBoard::Call* popup = cards->find("toll defence");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->args, (std::vector<long long>{kServer, 7, 12, 5000}));
    std::vector<int> played = soundsPlayed();
    EXPECT_EQ(std::count(played.begin(), played.end(), 20), 1);
}

// Here the popup's last argument is the fourth i32, 77, where the toll popup gets the i64 amount.
// It is queued for 1500 ms, so it is still closed at exactly that time.
TEST_F(ChanceCardMessages, AnAttackDefenceOpensLaterAndMarksTheSquare) {
    Body ask;
    ask.i32(kEnemy).i32(kServer).i32(13).i32(77).i32(12).u8(1).i64(0);
    map->RECV_SC_DEFENCE_ASK(ask.data(), ask.size());
    EXPECT_EQ(delayOf(BOARD_TEL_POP_ATTACK_DEFENCE), 1500);
    const int64_t start = nowMs;
    at(start + 1500);
    EXPECT_EQ(cards->find("attack defence"), nullptr);
    at(start + 1501);  // telegrams go out once overdue
    const CardBoard::Call* popup = cards->find("attack defence");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->args, (std::vector<long long>{kServer, 13, 12, 77}));
}

// The skill effect on the loser's piece and the new owner in the record come at once. The focus on
// the square follows at 2000 ms, the deed at 5000, the colour at 7500 and the default focus at
// 7700.
TEST_F(ChanceCardMessages, ATakeOverByForceEndsItsFocusAtSevenSevenHundred) {
    square(12)->setStructInfo(ownedBy(kEnemy, {PROPERTY_LAND}));
    Body body;
    body.i32(kServer).i32(kServer).i32(12).record(ownedBy(kServer, {PROPERTY_LAND})).i32(2);
    const int64_t start = nowMs;
    map->RECV_SC_CHANCE_CARD_OWNER_CHANGE(body.data(), body.size());
    EXPECT_EQ(enemy->effects, (std::vector<int>{156}));
    const int32_t owner = square(12)->getStructInfo().OwnerServPNum;
    EXPECT_EQ(owner, kServer);
    EXPECT_EQ(delayOf(BLOCK_TEL_UPDATE_STRUCT_COLOR), 7500);
    EXPECT_EQ(delayOf(311), 7500);
    // Each step is checked one millisecond after it falls due (telegrams go out once overdue).
    for (int64_t t : {2000, 5000, 7500, 7700}) at(start + t + 1);
    ASSERT_NE(cards->find("block focus"), nullptr);
    // The clock moves in steps because an entry is stamped when it is dispatched; one jump to the
    // end would give the focus, the deed and the default focus the same time.
    EXPECT_EQ(cards->find("block focus")->at, start + 2001);
    EXPECT_EQ(cards->find("block focus")->args, (std::vector<long long>{12, 100, 100}));
    ASSERT_NE(cards->find("deed"), nullptr);
    EXPECT_EQ(cards->find("deed")->at, start + 5001);
    EXPECT_EQ(cards->find("deed")->args, (std::vector<long long>{2, 2, 0, 12}));
    ASSERT_NE(cards->find("default focus"), nullptr);
    EXPECT_EQ(cards->find("default focus")->at, start + 7701);
}

// Four bytes cannot hold even a block select, which takes 8. A refusal must come before any
// effect, so the square keeps state 1 and the board records nothing.
TEST_F(ChanceCardMessages, TheLastTwoCardsTravelByValueAndShortBodiesAreRefused) {
    square(3)->setStructInfo(ownedBy(kEnemy, {PROPERTY_LAND}));
    square(3)->changeState(1);
    Body tooShort;
    tooShort.i32(13);
    map->RECV_SC_CHANCE_CARD_BLOCK_SELECT(tooShort.data(), tooShort.size());
    map->RECV_SC_DEFENCE_ASK(tooShort.data(), tooShort.size());
    map->RECV_SC_CHANCE_CARD_OWNER_CHANGE(tooShort.data(), tooShort.size());
    map->RECV_SC_CHANCE_CARD_MULTI_A(tooShort.data(), tooShort.size());
    map->RECV_SC_SEND_GK_STATE(nullptr, 0);
    EXPECT_EQ(square(3)->getState(), 1);
    EXPECT_TRUE(cards->calls.empty());

    // A 32-square map reads its own 32 entries of the 40 a multi-square body holds.
    Body multi;
    // After two i32 come 40 pairs of a flag byte and a full record, sent whether or not the flag
    // is set. Entries 3 and 35 are flagged; 35 has no square on this map and must be passed over.
    multi.i32(kServer).i32(kEnemy);
    for (int i = 0; i < 40; ++i) multi.u8(i == 3 || i == 35 ? 1 : 0).record(ownedBy(kServer, {PROPERTY_LAND}));
    map->RECV_SC_CHANCE_CARD_MULTI_B(multi.data(), multi.size());
    const int32_t owner = square(3)->getStructInfo().OwnerServPNum;
    EXPECT_EQ(owner, kServer);
    EXPECT_EQ(delayOf(BLOCK_TEL_ALARM), 2900);
}

// The match state holds the number of the kept card, and 0 once it is gone. The looting body names
// the taker first, then the player who loses the card, then the card.
TEST_F(ChanceCardMessages, KeptCardsAreWrittenAndLootedAway) {
    Body keep;
    keep.i32(kServer).i32(23);
    map->RECV_SC_KEEP_CHANCE_CARD(keep.data(), keep.size());
    EXPECT_EQ(me->GetMatchState()[cPlayer::kMatchChanceCard], 23);
    Body loot;
    loot.i32(kEnemy).i32(kServer).i32(23);
    map->RECV_SC_CHANCE_CARD_LOOTING(loot.data(), loot.size());
    EXPECT_EQ(me->GetMatchState()[cPlayer::kMatchChanceCard], 0);
}

}  // namespace
}  // namespace ingamepopup
