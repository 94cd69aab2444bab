// Match requests, decoded at the loopback peer byte for byte.
#include "RequestFixture.h"
#include "support/SceneTransition.h"

namespace netclient {
namespace {

using MatchRequests = Requests;

// The float is 0x3F3AE148, stored lowest byte first. Character literals are used because 0xE1 as a
// plain number would not fit a signed char inside braces.
const char kPower73[] = {'\x48', '\xE1', '\x3A', '\x3F'};  // float32 0.73, little-endian

// The caller gives the power in percent and the body carries it divided by 100. Comparing raw
// bytes makes the last bit count: 73 times 0.01f in float arithmetic rounds to a value whose first
// byte is 0x47, not 0x48, and would fail here.
TEST_F(MatchRequests, DicePowerGoesOutAsAFractionOfOne) {
    net->SendCS_DONE_THROW_DICE(7, 2, 73.0f, 9);
    EXPECT_EQ(sent(3110), Bytes().i32(7).raw(kPower73, 4).i32(9).i32(2).get());
    net->SendCS_DONE_THROW_LUCKY_ITEM_DICE(2, 73.0f, 9);
    EXPECT_EQ(sent(6104), Bytes().i32(2).raw(kPower73, 4).i32(9).get());
    net->SendCS_DONE_THROW_MARIONETTE_DICE(2, 73.0f, 9);
    EXPECT_EQ(sent(6089), Bytes().i32(2).raw(kPower73, 4).i32(9).get());
    net->SendCS_ATTACK_BOSS(2, 73.0f, 9);
    EXPECT_EQ(sent(6037), Bytes().i32(2).raw(kPower73, 4).i32(9).get());
    // The lower end of the range: no power is sent as 0.0, with the other fields in their places.
    net->SendCS_DONE_THROW_DICE(7, 2, 0.0f, 9);
    EXPECT_EQ(sent(3110), Bytes().i32(7).f32(0.0f).i32(9).i32(2).get());
}

// The flag array in the body has a fixed length of 40, whatever the caller's array holds. Marks at
// 0 and 39 show that both ends are sent, and marks at 40 and 47 would show up if more were copied.
TEST_F(MatchRequests, SellForTollSendsExactlyFortyFlags) {
    bool squares[48] = {};
    squares[0] = squares[39] = true;
    squares[40] = squares[47] = true;  // beyond the board: never sent
    net->SendCS_SELL_FOR_TOLL(3, 1, true, squares);
    std::vector<char> flags(40, 0);
    flags[0] = flags[39] = 1;
    std::vector<char> body = sent(3203);
    // 4 for the number, 1 for the bool, 40 flags and 4 for the colour.
    ASSERT_EQ(body.size(), 49u);
    EXPECT_EQ(body, Bytes().i32(3).u8(1).raw(flags.data(), 40).i32(1).get());
    // A null array is allowed and stands for no square chosen: 40 zero flags, so the body keeps
    // its length.
    net->SendCS_SELL_FOR_TOLL(3, 1, false, nullptr);
    EXPECT_EQ(sent(3203), Bytes().i32(3).u8(0).zeros(40).i32(1).get());
}

// The call has no argument for the middle byte; the request fills in the 1 itself.
TEST_F(MatchRequests, LoanAlwaysCarriesOne) {
    net->SendCS_ADD_LOAN(11, 3);
    EXPECT_EQ(sent(3204), Bytes().i32(11).u8(1).i32(3).get());
}

// These requests send their bool as a 32-bit number, where others use one byte. A bool written as
// one byte would shorten the body by three and shift whatever follows, such as the 700 in the
// first row.
TEST_F(MatchRequests, WideBoolsTakeFourBytes) {
    struct Case {
        std::function<void(bool)> send;
        int id;
        // A function rather than a finished body, because each row is checked once for each value
        // of the flag.
        std::function<Bytes(bool)> body;
    };
    std::vector<Case> cases = {
        {[&](bool f) { net->SendCS_COST_YES_OR_NO_CHOICE_DONE(2, f, 700); }, 21022,
         [](bool f) { return Bytes().i32(2).i32(f).i32(700); }},
        {[&](bool f) { net->SendCS_MOVE_SPACIAL_RGN_CHOICE_DONE(2, 31, f); }, 6112,
         [](bool f) { return Bytes().i32(2).i32(31).i32(f); }},
        {[&](bool f) { net->SendCS_Shadow_Want_Forcemove(2, 31, f); }, 6114,
         [](bool f) { return Bytes().i32(2).i32(31).i32(f).i32(0); }},
        {[&](bool f) { net->SendCS_Remote_Take_Over(2, 31, f); }, 6120,
         [](bool f) { return Bytes().i32(2).i32(31).i32(f); }},
        {[&](bool f) { net->SendCS_TRAVEL_MYLAND_MOVE_CHOICE(5, 6, f); }, 19000,
         [](bool f) { return Bytes().i32(5).i32(6).i32(f); }},
        {[&](bool f) { net->SendCS_DICE_RANGE_WNAT_MOVE(5, 6, f); }, 19001,
         [](bool f) { return Bytes().i32(5).i32(6).i32(f); }},
        {[&](bool f) { net->SendCS_STRATEGIC_WITHDRAWAL(5, 6, f); }, 19002,
         [](bool f) { return Bytes().i32(5).i32(6).i32(f); }},
    };
    for (const Case& c : cases) {
        // True must arrive as 01 00 00 00 and false as four zero bytes.
        for (bool flag : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.id << " " << flag);
            c.send(flag);
            EXPECT_EQ(sent(c.id), c.body(flag).get());
        }
    }
}

// The body starts with a server player number that the call does not take as an argument; it is
// looked up from the match state. The test goes through three states: no own player, own turn, and
// the partner's turn under dual control.
TEST_F(MatchRequests, LineMoveNeedsAnOwnPlayerAndNamesThePlayerControlledThisTurn) {
    net->SendCS_LINE_WANT_MOVE(12, 0);
    EXPECT_TRUE(nothingSent(6107));

    cPlayer* me = signIn(501);
    me->SetPlayerNum(2);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // Makes the signed-in account's own record the player in the match, not a copy, as the next
    // line checks.
    helper->SetMyPlayerInfoInGame();
    ASSERT_EQ(helper->GetMyPlayerInfoInGame(), me);
    helper->setNowTurnPNum(0);
    net->SendCS_LINE_WANT_MOVE(12, 1);
    EXPECT_EQ(sent(6107), Bytes().i32(2).i32(12).i32(1).get());

    // Dual control: on the partner's turn the partner's server number goes out.
    USERINFO partner{};
    partner.userUID = 501;
    helper->SetPlayerInfo(2, &partner);
    // 3 differs both from the partner's slot and from the own player's number, which are both 2,
    // so sending either of those by mistake would fail.
    helper->GetPlayerInfo(2)->SetPlayerNum(3);
    // The partner's number is expected only with all three set: dual control on, the partner's
    // slot known, and the turn at that slot.
    helper->setDualControl(true);
    helper->setDualPartnerSlot(2);
    helper->setNowTurnPNum(2);
    net->SendCS_LINE_WANT_MOVE(12, 0);
    EXPECT_EQ(sent(6107), Bytes().i32(3).i32(12).i32(0).get());

    // Giving the account's record back leaves no own player in the match.
    helper->InitMyPlayerInfoInGame();
    EXPECT_EQ(helper->GetMyPlayerInfoInGame(), nullptr);
    // Only the match lets go of the record; the lobby still has it with its user id.
    EXPECT_EQ(cGlobal::sharedClass()->GetMyPlayerInfoInLobby()->GetUserInfo()->userUID, 501);
    net->SendCS_LINE_WANT_MOVE(12, 0);
    // Flushes first, so that a wrongly sent message would have arrived before the count. The two
    // counted are the sends above.
    ASSERT_TRUE(flushed());
    EXPECT_EQ(count(6107), 2);
}

// The seat points at the account's record itself, so clearing the seats by writing through their
// pointers would erase the signed-in user's data. Init has to leave that record, and its place as
// the own player, alone.
TEST_F(MatchRequests, ClearingTheSeatsNeverWipesTheAccountsRecord) {
    cPlayer* me = signIn(808);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    helper->SetMyPlayerInfoInGame();
    helper->Init();
    EXPECT_EQ(me->GetUserInfo()->userUID, 808);
    EXPECT_EQ(helper->GetMyPlayerInfoInGame(), me);
    // An empty seat is nobody's, even before the account has a user id.
    signIn(0);
    // Seat 0 still holds the account's record, but a user id of 0 identifies nobody. If 0 were
    // matched like other ids, an empty seat would pass for the own player.
    EXPECT_EQ(helper->GetPlayerInfo(0), me);
    EXPECT_EQ(helper->GetMyPlayerInfoInGame(), nullptr);
}

// The seat gets a record of its own with the account's user id, and the own player is found by
// that id. Which of the two records counts as current depends on the scene: the account's outside
// the match, the seat's inside it.
TEST_F(MatchRequests, DuringAMatchTheOwnRecordIsTheInMatchOne) {
    cPlayer* me = signIn(909);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    USERINFO seat{};
    seat.userUID = 909;
    helper->SetPlayerInfo(0, &seat);
    cPlayer* inMatch = helper->GetMyPlayerInfoInGame();
    ASSERT_NE(inMatch, nullptr);
    ASSERT_NE(inMatch, me);
    // Filling the seat is not enough: until the in-game scene runs, the account's record is still
    // the current one.
    EXPECT_EQ(cPlayer::currentOwnRecord(), me);
    scenes->ChangeScene(SCENE_INGAME);
    // The change goes through a transition, so it is finished and a frame run before the scene id
    // is checked.
    testsupport::finishSceneTransition();
    frame();
    ASSERT_EQ(scenes->getCurSceneID(), SCENE_INGAME);
    EXPECT_EQ(cPlayer::currentOwnRecord(), inMatch);
}

// A second purchase after 0.9 seconds is dropped, not queued. One more tenth reaches the full
// second and the next goes out, so the refused attempt did not restart the wait.
TEST_F(MatchRequests, BuyingAnItemInMatchIsThrottledToOneASecond) {
    net->SendCS_BUY_INSTANCE_ITEM_IN_GAME(1, 2, 3);
    EXPECT_EQ(sent(6046), Bytes().i32(1).i32(2).i32(3).get());
    advanceSeconds(0.9);
    net->SendCS_BUY_INSTANCE_ITEM_IN_GAME(1, 2, 3);
    ASSERT_TRUE(flushed());
    EXPECT_EQ(count(6046), 1);
    advanceSeconds(0.1);
    // A different item, so the body fetched next cannot be the first purchase's.
    net->SendCS_BUY_INSTANCE_ITEM_IN_GAME(1, 2, 4);
    EXPECT_EQ(sent(6046), Bytes().i32(1).i32(2).i32(4).get());
}

// Covers the rest of the match requests with small fixed numbers. In the bodies that carry both,
// the player number 9 comes first and the colour last, though the calls take them side by side.
TEST_F(MatchRequests, FixedBodiesNameThePlayerFirstAndTheColourLast) {
    // Unequal neighbours at most places, so shifted cells show; the struct row expects them as
    // five separate bytes.
    stSTRUCT_CELL cell{{1, 1, 0, 1, 0}};
    struct Case {
        const char* what;
        std::function<void()> send;
        int id;
        std::vector<char> body;
    };
    // The attack row is the longest mixed case: 9, a one-byte 1, then 17, 22, 1, 500 and the
    // colour 3, which makes 4 + 1 + 5 * 4 = 25 bytes. The bool is a single byte, so the numbers
    // behind it are not aligned.
    std::vector<Case> cases = {
        {"play turn", [&] { net->SendCS_DECIDED_PLAY_TURN(9, 2, 3); }, 3109, Bytes().i32(9).i32(3).i32(2)},
        {"dice effect", [&] { net->SendCS_DONE_THROW_DICE_EFFECT(9, 2); }, 3111, Bytes().i32(9).i32(2)},
        {"move done", [&] { net->SendCS_DONE_MOVE_PLAYER(9, 2); }, 3112, Bytes().i32(9).i32(2)},
        {"lucky dice effect", [&] { net->SendCS_DONE_THROW_LUCKY_ITEM_DICE_EFFECT(2); }, 6105,
         Bytes().i32(2)},
        {"marionette effect", [&] { net->SendCS_DONE_THROW_MARIONETTE_DICE_EFFECT(2); }, 6090,
         Bytes().i32(2)},
        {"autoplay", [&] { net->SendCS_AUTOPLAY(9, 2, 1); }, 3211, Bytes().i32(9).u8(1).i32(2)},
        {"dice func", [&] { net->SendCS_USE_DICE_FUNC(9, 2, 6); }, 3214, Bytes().i32(9).i32(6).i32(2)},
        {"struct show", [&] { net->SendCS_CHANGE_STRUCT_SHOW(9, 2, 14, true); }, 3113,
         Bytes().i32(9).i32(14).u8(1).i32(2)},
        {"struct", [&] { net->SendCS_CHANGE_STRUCT(9, 2, 14, false, cell); }, 3114,
         Bytes().i32(9).i32(14).u8(0).u8(1).u8(1).u8(0).u8(1).u8(0).i32(2)},
        {"island pay", [&] { net->SendCS_ISLAND_CHARGE_PAY(9, 2, 1); }, 3201, Bytes().i32(9).i32(1).i32(2)},
        {"space travel", [&] { net->SendCS_SPACE_TRAVEL(9, 2, 30, true); }, 3202,
         Bytes().i32(9).i32(30).u8(1).i32(2)},
        {"black hole", [&] { net->SendCS_BLACKHOLE_CHOOSE(9, 2, 30, false); }, 3219,
         Bytes().i32(9).i32(30).u8(0).i32(2)},
        {"take over", [&] { net->SendCS_TAKE_OVER(9, 2, 30, true); }, 3205,
         Bytes().i32(9).i32(30).u8(1).i32(2)},
        {"tax", [&] { net->SendCS_TAX_CHECKED(9, 2); }, 3207, Bytes().i32(9).i32(2)},
        {"bankruptcy", [&] { net->SendCS_BANKRUPTCY(9, 2, true); }, 3208, Bytes().i32(9).u8(1).i32(2)},
        {"olympic", [&] { net->SendCS_CREATE_OLYMPIC(9, 2, 30, true); }, 3209,
         Bytes().i32(9).i32(30).u8(1).i32(2)},
        {"chance check", [&] { net->SendCS_CHANCE_CARD_CHECK(9, 2, true, false); }, 3206,
         Bytes().i32(9).u8(1).u8(0).i32(2)},
        {"keep chance", [&] { net->SendCS_KEEP_CHANCE_CARD_USE(9, 2, 44, true); }, 3212,
         Bytes().i32(9).i32(44).u8(1).i32(2)},
        {"chance choice", [&] { net->SendCS_NET_CHANCE_CARD_CHOICE_DONE(2, 5, false, true); }, 6103,
         Bytes().i32(2).i32(5).u8(0).u8(1)},
        {"attack", [&] { net->SendCS_ATTACK(9, 3, true, 17, 22, 1, 500); }, 3213,
         Bytes().i32(9).u8(1).i32(17).i32(22).i32(1).i32(500).i32(3)},
        {"target player", [&] { net->SendCS_TARGET_PLAYER_CHOICE(1, 2); }, 21023, Bytes().i32(1).i32(2)},
        {"bokbulbok card", [&] { net->SendCS_BOKBULBOK_CARD_OK(9, 2); }, 3217, Bytes().i32(9).i32(2)},
        {"bokbulbok target", [&] { net->SendCS_BOKBULBOK_TARGET_MAKE_OK(9, 2); }, 3218,
         Bytes().i32(9).i32(2)},
        {"macau bet", [&] { net->SendCS_BETTING_MACAU(9, 2, 100, 200, true, false); }, 3215,
         Bytes().i32(9).i32(100).i32(200).u8(1).u8(0).i32(2)},
        {"theme park gate", [&] { net->SendCS_THEMEPARK_GATE_SELECT(9, 2, 4); }, 5000,
         Bytes().i32(9).i32(4).i32(2)},
        {"boss effect", [&] { net->SendCS_ATTACK_BOSS_EFFECT(2); }, 6038, Bytes().i32(2)},
        {"pinball", [&] { net->SendCS_BETTING_PINBALL_EFFECT(8); }, 6040, Bytes().i32(8)},
        {"boss regen", [&] { net->SendCS_NET_BOSS_REGEN_EFFECT(2); }, 6041, Bytes().i32(2)},
        {"special region move", [&] { net->SendCS_SPECIAL_RGN_MOVE_CHOICE(1, 2, 3); }, 19003,
         Bytes().i32(1).i32(2).i32(3)},
        {"special choice", [&] { net->SendCS_SPECIAL_CHOICE_DONE(1, 2, 3); }, 21017,
         Bytes().i32(1).i32(2).i32(3)},
        {"skill answer", [&] { net->SendCS_SKILL_ANSWER_CHOICE_DONE(1, 2, 3); }, 21026,
         Bytes().i32(1).i32(2).i32(3)},
        {"target region", [&] { net->SendCS_TARGET_RGN_CHOICE_DONE(1, 2, 3, 4); }, 21027,
         Bytes().i32(1).i32(2).i32(3).i32(4)},
    };
    for (const Case& c : cases) {
        // Adds the row's name to a failure message, as the line number is the same for all rows.
        SCOPED_TRACE(c.what);
        c.send();
        EXPECT_EQ(sent(c.id), c.body);
    }
}

}  // namespace
}  // namespace netclient
