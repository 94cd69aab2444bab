// Lobby, room and matching requests, decoded at the loopback peer byte for byte.
#include "RequestFixture.h"
#include "screens/Lobby/cCloverRPDefence.h"

namespace netclient {
namespace {

using RoomRequests = Requests;

// The room's map kind is the second field, after the requested map. Values outside 0 to 19 wrap to
// the opposite end rather than to the nearest limit: -1 and -3 become 19, 20 and 25 become 0.
TEST_F(RoomRequests, ChangeMapReportsTheRoomsMapKindWithinZeroTo19) {
    struct {
        int roomKind;
        int sent;
    } cases[] = {{-3, 19}, {-1, 19}, {0, 0}, {7, 7}, {19, 19}, {20, 0}, {25, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roomKind);
        cGlobal::sharedClass()->getRoomInfo()->mapKind = c.roomKind;
        net->SendCS_CHANGE_MAP(5);
        EXPECT_EQ(sent(2925), Bytes().i32(5).i32(c.sent).i32(0).get());
    }
}

// The third argument goes out as the byte after the first number. With 1 the three item choices
// are masked as -1; with 2 the stored 3, 4 and 5 are sent. The second argument follows near the
// end, before the auto-matching flag.
TEST_F(RoomRequests, ReadyCarriesItemChoicesOnlyWhenReady) {
    cGlobal* global = cGlobal::sharedClass();
    global->setUseODDItem(3);
    global->setUseDiceBooster(4);
    global->setUseWithDrawBooster(5);
    global->setIsAutoMatching(true);
    net->SendCS_READY(21, 2, 1);
    std::vector<char> body = sent(3003);
    // The size is 4 + 1 + 3 * 4 + 1 + 4 + 1 = 23.
    ASSERT_EQ(body.size(), 23u);
    EXPECT_EQ(body, Bytes().i32(21).u8(1).i32(-1).i32(-1).i32(-1).u8(0).i32(2).u8(1).get());
    net->SendCS_READY(21, 2, 2);
    EXPECT_EQ(sent(3003), Bytes().i32(21).u8(2).i32(3).i32(4).i32(5).u8(0).i32(2).u8(1).get());
}

// The protection switch is kept per channel and read for the selected seed type. Its stored key
// ends in the channel's name, "business" for seed 1, and the fixture points storage at a temporary
// directory.
TEST_F(RoomRequests, RankingProtectionSwitchOfTheSelectedChannel) {
    cGlobal::sharedClass()->setSelectSeedType(1);
    featureRPDefence(true);
    cCloverRPDefence::setIsCloverRPDefenceUse(1, true);
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("CloverRPDefence_business"));
    net->SendCS_READY(1, 0, 1);
    // Offset 17 is the switch: 4 bytes of number, 1 of state and 12 of item choices come before
    // it.
    EXPECT_EQ(sent(3003)[17], 1);
    net->SendCS_ASK_STARTGAME(9, 3, 55);
    // The start request carries the same switch as a 32-bit value at offset 28, after two 32-bit
    // numbers, a 64-bit one and the three choices.
    EXPECT_EQ(readI32(sent(2924), 28), 1);

    // Protection is free for a new player: the switch is cleared and stored off.
    NEWBIE_MAX_LEVEL = 10;
    net->SendCS_READY(1, 0, 1);
    EXPECT_EQ(sent(3003)[17], 0);
    // The default of true matters: it would be returned if the key were absent, so false proves
    // that the off state was really written.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("CloverRPDefence_business", true));

    // With the feature off every switch reads off.
    NEWBIE_MAX_LEVEL = -1;
    // The ready request above cleared the switch, so it is turned on again, and before the feature
    // goes off. The 0 read below then comes from the feature and not from a switch that was
    // already clear.
    cCloverRPDefence::setIsCloverRPDefenceUse(1, true);
    featureRPDefence(false);
    net->SendCS_READY(1, 0, 1);
    EXPECT_EQ(sent(3003)[17], 0);
}

TEST(CloverRPDefence, EachSeedHasItsChannelName) {
    // The easy seed keeps a switch of its own; the jackpot seed keeps the stored "VIP" one.
    const char* names[] = {"econo", "business", "first", "easy", "VIP", "VVIP", "champion", "all"};
    // The position in the array is the seed number, so reordering the names changes the mapping
    // under test.
    for (int seed = 0; seed < 8; ++seed)
        EXPECT_EQ(cCloverRPDefence::getSeedNameBySeedType(seed), names[seed]);
    // Numbers on either side of the table give an empty name.
    EXPECT_EQ(cCloverRPDefence::getSeedNameBySeedType(8), "");
    EXPECT_EQ(cCloverRPDefence::getSeedNameBySeedType(-2), "");
}

// Sends fall at 0, 4 and 5 seconds on the test clock; the first and last go out. As with the other
// throttles, a dropped attempt does not restart the window, otherwise the one at 5 seconds would
// be refused as well.
TEST_F(RoomRequests, CreateRoomIsThrottledToOneInFiveSeconds) {
    ROOMINFO room{};
    room.RoomNum = 12;
    room.mapKind = 4;
    std::strcpy(room.NickName, "host");
    cGlobal::sharedClass()->setDualMode(true);
    net->SendCS_ASK_CREATEROOM(true, &room, 0, true);
    std::vector<char> body = sent(2805);
    EXPECT_EQ(body, Bytes().u8(1).raw(&room, sizeof room).i32(0).u8(1).u8(0).get());
    advanceSeconds(4);
    net->SendCS_ASK_CREATEROOM(true, &room, 0, true);
    ASSERT_TRUE(flushed());
    EXPECT_EQ(count(2805), 1);
    advanceSeconds(1);
    net->SendCS_ASK_CREATEROOM(true, &room, 0, true);
    // Called only to wait: one message was taken above, so this returns once the second has
    // arrived and the count can be read.
    sent(2805);
    EXPECT_EQ(count(2805), 2);
}

// Unlike the ready request, this one has no state argument that masks the item choices, so 1, 0
// and 2 are sent as stored. The protection switch and the auto-matching flag, both off here, close
// the 33-byte body.
TEST_F(RoomRequests, StartGameCarriesTheClientStateChoices) {
    cGlobal* global = cGlobal::sharedClass();
    global->setUseODDItem(1);
    global->setUseDiceBooster(0);
    global->setUseWithDrawBooster(2);
    net->SendCS_ASK_STARTGAME(301, 2, 0x0A0B0C0D01020304LL);
    EXPECT_EQ(sent(2924),
              Bytes().i32(301).i32(2).i64(0x0A0B0C0D01020304LL).i32(1).i32(0).i32(2).i32(0).u8(0).get());
}

TEST_F(RoomRequests, FixedBodies) {
    cGlobal* global = cGlobal::sharedClass();
    // Accounts for the closing 1 in the enter room, auto match and insert auto-match room rows.
    global->setIsAutoMatching(true);
    global->setAiDifficulty(3);
    global->setFriendInviteUID(0x55667788LL);
    global->getRoomInfo()->RoomNum = 42;
    CONNECT_MOVECHANINFO move{};
    move.userUID = 9;
    move.UNum = 3;
    struct Case {
        const char* what;
        std::function<void()> send;
        int id;
        std::vector<char> body;
    };
    // Some arguments change place or width on the way. Select team sends its third argument
    // second, as one byte; the slot change value -5 and the last two numbers of the invite answer
    // are 16 bits wide.
    std::vector<Case> cases = {
        {"enter channel", [&] { net->SendCS_ASK_ENTERCHAN(2, 7, 0); }, 2804, Bytes().i32(2).i32(7).i16(0)},
        {"move channel", [&] { net->SendCS_CONNECT_MOVECHAN(&move); }, 2803, Bytes().raw(&move, sizeof move)},
        {"enter room", [&] { net->SendCS_ASK_ENTERROOM(5, 6, 70, 80); }, 2806,
         Bytes().i32(5).i32(6).i64(70).i64(80).u8(1)},
        {"out room", [&] { net->SendCS_ASK_OUTROOM(5, 6, 80); }, 2807, Bytes().i32(5).i32(6).i64(80)},
        {"auto match", [&] { net->SendCS_ASK_AUTO_MATCH(2, 10, 20, 30, true); }, 2903,
         Bytes().u8(2).i32(10).i32(20).i32(30).u8(1).u8(1)},
        {"friend match", [&] { net->SendCS_FRIEND_MATCH(); }, 2904, {}},
        {"single match", [&] { net->SendCS_SINGLE_MATCH(8, 3); }, 2905, Bytes().i32(8).i32(3)},
        {"single give-up", [&] { net->SendCCS_SINGLE_MATCH_GIVEUP(); }, 2906, {}},
        {"slot change", [&] { net->SendCS_SLOT_CHANGE(2, -5); }, 2907, Bytes().i32(2).i16(-5)},
        {"insert auto-match room", [&] { net->SendCS_INSERT_AUTO_MATCH_ROOM(42); }, 3014,
         Bytes().i32(42).u8(1)},
        {"invite answer", [&] { net->SendCS_RESPONSE_INVITE(0x55667788LL, 1, 2, 3); }, 3015,
         Bytes().i64(0x55667788LL).i32(1).i16(2).i16(3)},
        {"select team", [&] { net->SendCS_SELECT_TEAM(4, 1, 2); }, 3002, Bytes().i32(4).u8(2).i32(1)},
        {"dual control", [&] { net->SendCS_SWITCH_DUAL_CONTROL_INROOM(true); }, 6173, Bytes().u8(1)},
        {"enter observe", [&] { net->SendCS_ASK_ENTER_OBSERVE_ROOM(1, 2, 3, 4, 5); }, 6127,
         Bytes().i32(1).i32(2).i64(3).i64(4).i64(5)},
        {"leave observe", [&] { net->SendCS_ASK_LEAVE_OBSERVE_ROOM(1, 4); }, 6129, Bytes().i32(1).i64(4)},
        {"observe loaded", [&] { net->SendCS_ASK_DONE_OBSERVE_LOAD(); }, 6128, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.send();
        EXPECT_EQ(sent(c.id), c.body);
    }
}

}  // namespace
}  // namespace netclient
