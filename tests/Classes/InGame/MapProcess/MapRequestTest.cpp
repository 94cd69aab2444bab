// The map process's requests, decoded at the loopback peer byte for byte.
#include "MapFixture.h"
#include "support/SeatPiece.h"

namespace maptest {
namespace {

using netclient::Bytes;

// Requests are called on the map process and their bodies compared at the peer, including what
// happens when a call is delayed. A call with delay 0 normally sends at once, while a positive
// delay posts a telegram that the messenger delivers when the fixture's clock, moved by at(),
// passes its due time. So the tests watch two places: pending() for a telegram still waiting and
// sent() or count() for what reached the peer. A script layer or a scripted match changes that
// route, and a request without its player must leave no trace in either place.
const char kPower73[] = {'\x48', '\xE1', '\x3A', '\x3F'};  // float32 0.73, little-endian

TEST_F(MapRequests, ThrowSendsPowerAsFractionNowOrWhenTheDelayFallsDue) {
    map->NET_DONE_THROW(0, nullptr, 73, 4);
    std::vector<char> body = sent(3110);
    EXPECT_EQ(body.size(), 16u);
    // The power argument 73 travels as the fraction 0.73, compared by its raw bytes so that a
    // different rounding or byte order would fail. Four fields of four bytes give the 16 checked
    // above.
    EXPECT_EQ(body, Bytes().i32(kUNum).raw(kPower73, 4).i32(4).i32(kServer).get());

    map->NET_DONE_THROW(500, nullptr, 73, 4);
    EXPECT_TRUE(pending(TEL_MAP_DONE_THROW));
    // The clock stands at 1000, so a delay of 500 falls due at 1500. At 1499 the telegram must
    // still wait, and the count stays at the one request from the undelayed call.
    at(1499);
    // Flushing comes before the count, because an unchanged count proves nothing while a request
    // could still be on its way to the peer.
    ASSERT_TRUE(flushed());
    EXPECT_EQ(count(3110), 1);
    at(1501);  // the first tick past due (the messenger delivers overdue telegrams)
    EXPECT_EQ(sent(3110), Bytes().i32(kUNum).raw(kPower73, 4).i32(4).i32(kServer).get());
    EXPECT_FALSE(pending(TEL_MAP_DONE_THROW));
}

TEST_F(MapRequests, AScriptLayerPostsEvenWithoutDelay) {
    // With the layer up, even a delay of 0 goes through a telegram, so the request is pending and
    // the peer has received nothing yet.
    raiseScriptLayer();
    map->NET_DONE_THROW(0, nullptr, 73, 4);
    EXPECT_TRUE(pending(TEL_MAP_DONE_THROW));
    ASSERT_TRUE(flushed());
    EXPECT_EQ(count(3110), 0);
    // Delivered, the telegram sends its request once instead of posting itself again.
    for (int tick = 1; tick <= 5; ++tick) at(nowMs + 1);
    // Several ticks have passed, not just one: a telegram that posted itself again would still be
    // pending here, and one delivered twice would have raised the count to 2.
    ASSERT_TRUE(flushed());
    EXPECT_EQ(count(3110), 1);
    EXPECT_FALSE(pending(TEL_MAP_DONE_THROW));
    // The forms that post only for a delay still send at once.
    map->SEND_REMOTE_BUILD_CHOICE(0, nullptr, 7, 9, true);
    EXPECT_FALSE(pending(TEL_MAP_REMOTE_BUILD_CHOICE));
    EXPECT_EQ(sent(6111).size(), 12u);
}

// The serial queue's advance under a script layer: posted at delay 0, it advances the queue
// once when its telegram is delivered and is not posted again.
TEST_F(MapRequests, UnderAScriptLayerTheSerialQueueAdvancesWhenItsTelegramIsDelivered) {
    raiseScriptLayer();
    // A held-back telegram for a receiver that notes what it is handed.
    class Heard : public CStateMachine {
    public:
        // The id is copied out of the telegram, so the list stays valid whatever happens to the
        // telegram after delivery.
        void OnMessage(defaulTel* tel) override { ids.push_back(tel->msgId); }
        std::vector<int> ids;
    };
    // Created with new and not autoreleased, so the test owns a reference and gives it up at the
    // end, once the telegram that names this receiver has been delivered.
    auto* heard = new Heard();
    heard->init();
    CMessenger* messenger = CMessenger::sharedClass();
    defaulTel* waiting = defaulTel::alloc(0);
    ASSERT_NE(waiting, nullptr);
    CMessenger::setCommTel(waiting, 0, nullptr, heard, 999999);
    messenger->sendSelectableMessage(waiting);
    // The delay is 0, yet under the layer the advance itself becomes a telegram. That is why the
    // receiver has heard nothing right after the call.
    map->INGAME_DISPATCH_SERIALIZABLE_MESSAGE(0, nullptr);
    EXPECT_TRUE(pending(TEL_MAP_DISPATCH_SERIALIZABLE));
    EXPECT_TRUE(heard->ids.empty());
    for (int tick = 1; tick <= 5; ++tick) at(nowMs + 1);
    // The comparison is with a list of exactly one id, so a second delivery of the held-back
    // telegram would fail as well as a missing one.
    EXPECT_EQ(heard->ids, std::vector<int>{999999});
    EXPECT_FALSE(pending(TEL_MAP_DISPATCH_SERIALIZABLE));
    heard->release();
}

TEST_F(MapRequests, WithoutASubjectNothingIsSentOrPosted) {
    // Throw and move requests act for the player whose turn it is. Without one, both the immediate
    // and the delayed form must drop the call, so no telegram may be left to send later.
    helper->setNowTurnPNum(-1);  // no turn known: no controlled player
    map->NET_DONE_THROW(0, nullptr, 73, 4);
    map->NET_DONE_THROW(500, nullptr, 73, 4);
    map->NET_DONE_MOVE_PLAYER(0, nullptr);
    EXPECT_FALSE(pending(TEL_MAP_DONE_THROW));
    // The own player is still there: its requests go out.
    map->NET_KEEP_CHANCE_CARD_USE(0, nullptr, 3, 11, true);
    // The own player is found independently of the turn. The body is not in argument order: 11 and
    // the flag come first and the 3 goes last.
    EXPECT_EQ(sent(3212), Bytes().i32(kUNum).i32(11).u8(1).i32(3).get());

    helper->InitMyPlayerInfoInGame();  // no own player either
    map->NET_KEEP_CHANCE_CARD_USE(0, nullptr, 3, 11, true);
    map->NET_SELECET_CARD(500, nullptr);
    EXPECT_FALSE(pending(TEL_MAP_SELECET_CARD));
    EXPECT_TRUE(nothingSent(3110));
    // The count is still 1 from the call made while the own player existed, which shows that the
    // second call added nothing.
    EXPECT_EQ(count(3212), 1);
    EXPECT_EQ(count(3112), 0);
}

TEST_F(MapRequests, PlayOrderSendsTheSecondValueFirst) {
    map->NET_DECIDED_PLAY_TURN(0, nullptr, 5, 9);
    // The two values follow the user number as 5, then 9. The card selection below uses the same
    // message id, with 0 in the first place and the player's server number in the second.
    EXPECT_EQ(sent(3109), Bytes().i32(kUNum).i32(5).i32(9).get());
    map->NET_SELECET_CARD(0, nullptr);
    EXPECT_EQ(sent(3109), Bytes().i32(kUNum).i32(0).i32(kServer).get());
    // The interface's three-parameter form stays empty.
    static_cast<cIngameBase*>(map)->NET_DECIDED_PLAY_TURN(0, nullptr, 5);
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(3109), 2);
}

TEST_F(MapRequests, SelfBuiltBodies) {
    map->SEND_REMOTE_BUILD_CHOICE(0, nullptr, 7, 9, true);
    // Written out byte by byte to pin the layout without the Bytes helper: three little-endian
    // words, with the flag widened to four bytes.
    const std::vector<char> remote = {7, 0, 0, 0, 9, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(sent(6111), remote);
    map->SEND_NET_FORCE_LANDMARK_BUILD_CHOICE_DONE(0, nullptr, 12, 1);
    EXPECT_EQ(sent(6101), Bytes().i32(kServer).i32(12).i32(1).get());
    map->SEND_ATTACK_THROW_DICE_DONE(0, nullptr, 3, 0.5f, 6);
    EXPECT_EQ(sent(6099), Bytes().i32(3).f32(0.5f).i32(6).get());
    map->SEND_ATTACK_THROW_DICE_DONE_EFFECT(0, nullptr, 8);
    EXPECT_EQ(sent(6100), Bytes().i32(8).get());
    map->SEND_SPECIAL_CHOICE_DONE(0, nullptr, 1, 2, 3);
    EXPECT_EQ(sent(21017), Bytes().i32(1).i32(2).i32(3).get());
    // Delayed, they travel as telegrams and go out when due.
    map->SEND_REMOTE_BUILD_CHOICE(200, nullptr, 7, 9, false);
    at(1201);
    const std::vector<char> declined = {7, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(sent(6111), declined);
}

TEST_F(MapRequests, TakeOverNamesTheSquareOfTheSubjectsPiece) {
    CObjectPlayer* piece = testsupport::seatPiece(0);
    piece->setCurBlockNum(12);
    CInGameData::sharedClass()->setObjectPlayer(0, piece);
    map->NET_TAKE_OVER(0, nullptr, true);
    EXPECT_EQ(sent(3205), Bytes().i32(kUNum).i32(12).u8(1).i32(kServer).get());
    // The piece is looked up by client slot, so a slot outside the range must stop the request
    // before the lookup. The count of 3205 therefore stays at 1 from the valid call.
    me->SetClientSlot(4);  // outside slots 0..3
    map->NET_TAKE_OVER(0, nullptr, true);
    map->NET_COST_YES_OR_NO_CHOICE_DONE(0, nullptr, true, 5);
    EXPECT_TRUE(nothingSent(21022));
    EXPECT_EQ(count(3205), 1);
    // CInGameData is a shared instance, so the test takes its piece out of slot 0 again.
    CInGameData::sharedClass()->setObjectPlayer(0, nullptr);
}

// Each operation's call, the message it sends and its body with this device's player.
TEST_F(MapRequests, EverySenderCarriesItsSubject) {
    struct Case {
        std::function<void()> call;
        int id;
        Bytes body;
    };
    stSTRUCT_CELL cell{{1, 1, 0, 0, 0}};
    // The lambdas capture by reference, so cell has to outlive this table. Bodies are not always
    // the arguments in order: NET_AUTOPLAY(3, 2) sends the byte 2 before the word 3, and the 5
    // given to the shadow request does not appear in its body. Flags take one byte in the 31xx and
    // 32xx messages but a whole word in the others.
    const std::vector<Case> cases = {
        {[&] { map->NET_LUCKY_ITEM_DICE_DONE_THROW(0, nullptr, 73, 2); }, 6104,
         Bytes().i32(kServer).raw(kPower73, 4).i32(2)},
        {[&] { map->NET_MARIONETTE_DICE_THROW(0, nullptr, 73, 2); }, 6089,
         Bytes().i32(kServer).raw(kPower73, 4).i32(2)},
        {[&] { map->NET_DONE_MOVE_PLAYER(0, nullptr); }, 3112, Bytes().i32(kUNum).i32(kServer)},
        {[&] { map->NET_DONE_THROW_DICE_EFFECT(0, nullptr); }, 3111, Bytes().i32(kUNum).i32(kServer)},
        {[&] { map->NET_DONE_THROW_LUCKY_ITEM_DICE_EFFECT(0, nullptr); }, 6105, Bytes().i32(kServer)},
        {[&] { map->NET_DONE_THROW_MARIONETTE_DICE_EFFECT(0, nullptr); }, 6090, Bytes().i32(kServer)},
        {[&] { map->NET_CHANGE_STRUCT(0, nullptr, 6, true, cell); }, 3114,
         Bytes().i32(kUNum).i32(6).u8(1).raw(&cell, 5).i32(kServer)},
        {[&] { map->NET_ISLAND_CHARGE_PAY(0, nullptr, 2); }, 3201, Bytes().i32(kUNum).i32(2).i32(kServer)},
        {[&] { map->NET_CHANCE_CARD_CHECK(0, nullptr, true, false); }, 3206,
         Bytes().i32(kUNum).u8(1).u8(0).i32(kServer)},
        {[&] { map->NET_CREATE_OLYMPIC(0, nullptr, 9, true); }, 3209, Bytes().i32(kUNum).i32(9).u8(1).i32(kServer)},
        {[&] { map->NET_SPACE_TRAVEL(0, nullptr, 9, true); }, 3202, Bytes().i32(kUNum).i32(9).u8(1).i32(kServer)},
        {[&] { map->NET_BLACKHOLE(0, nullptr, 9, false); }, 3219, Bytes().i32(kUNum).i32(9).u8(0).i32(kServer)},
        {[&] { map->NET_CHANGE_STRUCT_SHOW(0, nullptr, 9, true); }, 3113,
         Bytes().i32(kUNum).i32(9).u8(1).i32(kServer)},
        {[&] { map->NET_TAX_CHECK(0, nullptr); }, 3207, Bytes().i32(kUNum).i32(kServer)},
        {[&] { map->NET_ADD_LOAN(0, nullptr); }, 3204, Bytes().i32(kUNum).u8(1).i32(kServer)},
        {[&] { map->NET_BANKRUPTCY(0, nullptr); }, 3208, Bytes().i32(kUNum).u8(1).i32(kServer)},
        {[&] { map->NET_AUTOPLAY(0, nullptr, 3, 2); }, 3211, Bytes().i32(kUNum).u8(2).i32(3)},
        {[&] { map->NET_BOKBULBOK_CARD_OK(0, nullptr); }, 3217, Bytes().i32(kUNum).i32(kServer)},
        {[&] { map->NET_BOKBULBOK_TARGET_MAKE_OK(0, nullptr); }, 3218, Bytes().i32(kUNum).i32(kServer)},
        {[&] { map->NET_COST_YES_OR_NO_CHOICE_DONE(0, nullptr, true, 700); }, 21022,
         Bytes().i32(kServer).i32(1).i32(700)},
        {[&] { map->SEND_NET_MOVE_SPACIAL_RGN_CHOICE_DONE(0, nullptr, 3, 31, true); }, 6112,
         Bytes().i32(kServer).i32(31).i32(1)},
        {[&] { map->SEND_NET_SHADOW_WANT_FORCE_SELECT(0, nullptr, 31, 5); }, 6114,
         Bytes().i32(kServer).i32(31).i32(1).i32(0)},
        {[&] { map->SEND_NET_REMOTE_TAKE_OVER(0, nullptr, 31, true); }, 6120, Bytes().i32(kServer).i32(31).i32(1)},
        {[&] { map->SEND_NET_TRAVEL_MYLAND_MOVE_CHOICE(0, nullptr, 5, 6, true); }, 19000,
         Bytes().i32(5).i32(6).i32(1)},
        {[&] { map->SEND_NET_DICE_RANGE_WNAT_MOVE(0, nullptr, 5, 6, false); }, 19001, Bytes().i32(5).i32(6).i32(0)},
        {[&] { map->SEND_NET_STRATEGIC_WITHDRAWAL(0, nullptr, 5, 6, true); }, 19002, Bytes().i32(5).i32(6).i32(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        c.call();
        EXPECT_EQ(sent(c.id), c.body.get());
    }
}

TEST_F(MapRequests, LeavingTheRoomNamesTheRoomAndTheUser) {
    cGlobal::sharedClass()->getRoomInfo()->RoomNum = 31;
    map->NET_ASK_OUTROOM(0, nullptr);
    EXPECT_EQ(sent(2807), Bytes().i32(31).i32(kUNum).i64(777).get());
}

// By design: these delayed forms post a telegram that the base process never turns
// back into a send.
TEST_F(MapRequests, PostingOnlyFormsNeverSendWhenDue) {
    struct Case {
        std::function<void()> call;
        int tel;
        int id;
    };
    const std::vector<Case> cases = {
        {[&] { map->NET_COST_YES_OR_NO_CHOICE_DONE(100, nullptr, true, 1); }, 1015, 21022},
        {[&] { map->NET_MARIONETTE_DICE_THROW(100, nullptr, 50, 1); }, 1029, 6089},
        {[&] { map->NET_DONE_THROW_MARIONETTE_DICE_EFFECT(100, nullptr); }, 1030, 6090},
        {[&] { map->SEND_NET_SHADOW_WANT_FORCE_SELECT(100, nullptr, 1, 1); }, 1038, 6114},
        {[&] { map->SEND_NET_REMOTE_TAKE_OVER(100, nullptr, 1, true); }, 1040, 6120},
        {[&] { map->SEND_NET_DICE_RANGE_WNAT_MOVE(100, nullptr, 1, 1, true); }, 1042, 19001},
        {[&] { map->SEND_NET_STRATEGIC_WITHDRAWAL(100, nullptr, 1, 1, true); }, 1043, 19002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tel);
        c.call();
        EXPECT_TRUE(pending(c.tel));
    }
    // All delays are 100 ms, so 5000 is far past every due time. The telegrams must be gone by
    // then, which rules out that a send is missing merely because its telegram still waits.
    at(5000);
    for (const Case& c : cases) {
        EXPECT_FALSE(pending(c.tel));
        EXPECT_TRUE(nothingSent(c.id)) << c.id;
    }
}

TEST_F(MapRequests, AScriptedMatchHandsEveryTelegramToTheScript) {
    g_pScriptSystem = &script;
    map->NET_DONE_MOVE_PLAYER(300, nullptr);
    // Switched on after the move was posted, so the test shows that the route is chosen when the
    // telegram is delivered, not when it is posted.
    CScriptMgr::sharedClass()->SetUseInGameScript(true);
    EXPECT_EQ(script.getButtonClick(false), -1);
    at(1301);
    EXPECT_EQ(script.getButtonClick(false), 6) << "the script hears the move's end";
    EXPECT_TRUE(nothingSent(3112));
    // Without a script layer the chosen buildings still go to the server.
    stSTRUCT_CELL cell{{1, 0, 1, 0, 0}};
    map->NET_CHANGE_STRUCT(0, nullptr, 4, true, cell);
    // The length is given explicitly because the literal contains zero bytes, which would end it
    // early if it were read as a C string.
    EXPECT_EQ(sent(3114), Bytes().i32(kUNum).i32(4).u8(1).raw("\x01\x00\x01\x00\x00", 5).i32(kServer).get());
}

}  // namespace
}  // namespace maptest
