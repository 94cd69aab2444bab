// Reward, rank, event, league and treasure requests, decoded at the loopback peer byte for byte.
#include "RequestFixture.h"

namespace netclient {
namespace {

using RewardRequests = Requests;

// The body is a 65-byte text field followed by a 32-bit kind. A friend id gives kind 0 whatever
// the switch says; without one the kind is 2 with the protection feature on and 1 with it off.
// Null and the empty string count alike as no friend, while a single unprintable character is
// already an id.
TEST_F(RewardRequests, ShieldKindFollowsTheProtectionSwitchAndTheFriendId) {
    struct {
        bool protection;
        const char* friendId;
        std::vector<char> body;
    } cases[] = {
        {true, nullptr, Bytes().zeros(65).i32(2)},      {true, "", Bytes().zeros(65).i32(2)},
        {true, "pal", Bytes().text("pal", 65).i32(0)},  {false, nullptr, Bytes().zeros(65).i32(1)},
        {false, "pal", Bytes().text("pal", 65).i32(0)}, {false, "\x01", Bytes().text("\x01", 65).i32(0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.protection << " " << (c.friendId ? c.friendId : "(null)"));
        // The feature flag lives in a shared manager and outlasts a row, so it is set anew before
        // every request.
        featureRPDefence(c.protection);
        net->SendCS_BUY_RANK_SCORE_SHIELD(c.friendId);
        EXPECT_EQ(sent(3001), c.body);
    }
    // A friend id too long for its field goes out empty, still as a friend's shield.
    featureRPDefence(true);
    // 65 characters would fill the field and leave no room for a closing NUL. The expected field
    // is all zeros, so an id cut to fit would fail here too.
    net->SendCS_BUY_RANK_SCORE_SHIELD(std::string(65, 'f').c_str());
    EXPECT_EQ(sent(3001), Bytes().zeros(65).i32(0).get());
}

// The arguments are wider than the one byte on the wire, and the upper bits are dropped without an
// error: 259 is 0x103 and arrives as 3, 0x1FF arrives as 0xFF.
TEST_F(RewardRequests, DailyBonusCardsSendTheLowByte) {
    net->SendCS_DAILY_BONUS_GAME_CARD_OPEN(259);
    EXPECT_EQ(sent(6175), Bytes().u8(3).get());
    net->SendCS_DAILY_BONUS_GAME_BUY_ADD_CHANCE(0x1FF);
    EXPECT_EQ(sent(6176), Bytes().u8(0xFF).get());
    net->SendCS_DAILY_BONUS_GAME_INFO(stCS_DAILY_BONUS_GAME_INFO::eTYPE_STARTGAME);
    EXPECT_EQ(sent(6174), Bytes().u8(1).get());
}

// Time comes from the fixture's clock, which moves only through advanceSeconds, so the windows are
// tested without waiting. A request repeated inside its window is dropped, not queued: the count
// after the third send is 2, not 3.
TEST_F(RewardRequests, Throttles) {
    signIn(0x0102030405060708LL);
    struct {
        int id;
        std::function<void()> send;
        double window;
    } cases[] = {
        {6176, [&] { net->SendCS_DAILY_BONUS_GAME_BUY_ADD_CHANCE(1); }, 1.0},
        {6177, [&] { net->SendCS_DAILY_BONUS_GAME_RESULT(); }, 1.0},
        {6182, [&] { net->SendCS_JACKPOT_LEAGUE_RANK_INFO(); }, 3.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        c.send();
        advanceSeconds(c.window * 2 / 3);  // 2 s for the jackpot ranks
        c.send();
        // A missing message cannot be waited for. The marker sent afterwards shows that the stream
        // has been read up to this point, so a count of 1 proves the second send was dropped.
        ASSERT_TRUE(flushed());
        EXPECT_EQ(count(c.id), 1);
        // The two steps add up to the window to within a nanosecond. This send passes only if the
        // window runs from the last request that went out: had the dropped one restarted it, just
        // a third of the window would have gone by and the count would stay 1.
        advanceSeconds(c.window / 3);
        c.send();
        ASSERT_TRUE(flushed());
        EXPECT_EQ(count(c.id), 2);
    }
    // Runs over everything the peer has received, so both jackpot rank requests are checked for
    // the id signed in at the top.
    for (const gamepeer::PeerMessage& m : peer.Received()) {
        if (m.id == 6182) {
            EXPECT_EQ(m.body, Bytes().i64(0x0102030405060708LL).get());
        }
    }
}

// Both ids lie outside the wait-indicator ranges of the send door; they raise it themselves.
TEST_F(RewardRequests, WorldTourRewardAndJackpotRangeShowTheFullScreenIndicator) {
    // The flag is the second argument but the first byte of the body, ahead of the number.
    net->SendCS_ASK_WORLD_TOUR_REWARD(5, true);
    EXPECT_TRUE(fullScreenIndicator());
    EXPECT_EQ(sent(6118), Bytes().u8(1).i32(5).get());
    // Takes the indicator down again; left up, it would make the next check pass whatever the
    // following request does.
    scenes->BuildIndicator(false);
    net->SendCS_JACKPOT_LEAGUE_RANK_RANGE_INFO(1, 50);
    EXPECT_TRUE(fullScreenIndicator());
    EXPECT_EQ(sent(6183), Bytes().i32(1).i32(50).get());
    scenes->BuildIndicator(false);
    // The counterpart: this world tour request leaves the indicator down.
    net->SendCS_SELECT_WORLD_TOUR_REGION(3);
    EXPECT_FALSE(fullScreenIndicator());
}

// Records are expected as plain copies of their memory. The sizes 16, 12 and 76 are written out
// instead of using sizeof, so a change to a record's layout shows up here as a changed body.
TEST_F(RewardRequests, TreasureRecordsTravelUnchanged) {
    TreasureItem card{101, 4, 0x1111222233334444LL};
    TreasureDiceLuckyItem dice{0x5555666677778888LL, 77};
    TreasureAttackInfo attack{};
    TreasureDefInfo defence{};
    for (int i = 0; i < 76; ++i) {
        // Attack bytes run from 1 to 76 and defence bytes from 200 down to 125. No value repeats
        // or is zero, so a shifted, lost or swapped byte is noticed.
        attack.bytes[i] = static_cast<uint8_t>(i + 1);
        defence.bytes[i] = static_cast<uint8_t>(200 - i);
    }
    net->SendCS_TREASURE_ATTACK_READY(1, 2, &card, &dice, 3, 4);
    EXPECT_EQ(sent(6070), Bytes().i32(1).i32(2).raw(&card, 16).raw(&dice, 12).i32(3).i32(4).get());
    // Null records keep their place as 16 + 12 = 28 zero bytes, so the last two numbers stay at
    // offsets 36 and 40 as in the full request.
    net->SendCS_TREASURE_ATTACK_READY(1, 2, nullptr, nullptr, 3, 4);
    EXPECT_EQ(sent(6070), Bytes().i32(1).i32(2).zeros(28).i32(3).i32(4).get());
    net->SendCS_TREASURE_ATTACK_START(&attack, 9);
    EXPECT_EQ(sent(6071), Bytes().raw(&attack, 76).i32(9).get());
    net->SendCS_TREASURE_DEF_REG(8, defence);
    EXPECT_EQ(sent(6072), Bytes().i32(8).raw(&defence, 76).get());
    // The empty middle card is sent as 16 zero bytes; the body is always three cards, 48 bytes.
    TreasureItem cards[3] = {card, {}, {7, 1, 9}};
    net->SendCS_TREASURE_SET_CARD(cards);
    EXPECT_EQ(sent(6076), Bytes().raw(cards, 48).get());
    // Without an attack record nothing is sent. The count stays at 1 from the earlier start
    // request, which is why nothingSent(), which wants zero, does not fit here.
    net->SendCS_TREASURE_ATTACK_START(nullptr, 9);
    ASSERT_TRUE(flushed());
    EXPECT_EQ(count(6071), 1);
}

// Two numbers are followed by a 16-bit count and then 16 bytes per card, so no, one and two cards
// give 10, 26 and 42 bytes. An empty list is still sent, with count 0, and the overload for a
// single card produces the same layout as a list.
TEST_F(RewardRequests, ReviveListCountsItsRecords) {
    TreasureItem card{101, 4, 12};
    net->SendCS_TREASURE_CARD_DICE_REVIVE(std::vector<TreasureItem>(), 5, 6);
    EXPECT_EQ(sent(6084), Bytes().i32(5).i32(6).i16(0).get());
    net->SendCS_TREASURE_CARD_DICE_REVIVE(card, 5, 6);
    EXPECT_EQ(sent(6084), Bytes().i32(5).i32(6).i16(1).raw(&card, 16).get());
    TreasureItem other{102, 1, 13};
    net->SendCS_TREASURE_CARD_DICE_REVIVE(std::vector<TreasureItem>{card, other}, 5, 6);
    EXPECT_EQ(sent(6084), Bytes().i32(5).i32(6).i16(2).raw(&card, 16).raw(&other, 16).get());
}

TEST_F(RewardRequests, FixedBodies) {
    // The user rank request takes no argument; its row expects this id.
    signIn(0x0A0B0C0D0E0F1011LL);
    cGlobal::sharedClass()->setMyLastWeekAllRank(321);
    struct Case {
        const char* what;
        std::function<void()> send;
        int id;
        std::vector<char> body;
    };
    // Widths differ between rows that look alike: the rps number 99 travels as 64 bits, the album
    // number as 32. The event id 0x123456789 does not fit in 32 bits, so a narrowed field would
    // lose its top digit and fail.
    std::vector<Case> cases = {
        {"user rank", [&] { net->SendCS_ASK_USER_RANK_INFO(); }, 3221, Bytes().i64(0x0A0B0C0D0E0F1011LL)},
        {"rank info", [&] { net->SendCS_ASK_RANK_INFO(-1, -1); }, 2919, Bytes().i32(-1).i32(-1)},
        {"update reward", [&] { net->SendCS_ASK_UPDATE_REWARD(1, 2); }, 2917, Bytes().i32(1).i32(2)},
        {"all-rank reward", [&] { net->SendCS_ASK_UPDATE_ALLRANKREWARD(321); }, 2918, Bytes().i32(321)},
        {"total reward", [&] { net->SendCS_ASK_UPDATE_TOTALREWARD(1, 2, 3); }, 6029,
         Bytes().i32(1).i32(2).i32(3)},
        {"boast", [&] { net->SendCS_RANKING_BOAST(4); }, 3225, Bytes().i32(4)},
        {"join reward", [&] { net->SendCS_ASK_JOIN_REWARD_GAME_RESULT(); }, 6023, {}},
        {"album", [&] { net->SendCS_ASK_ALBUM_REWARD(6); }, 6031, Bytes().i32(6)},
        {"event reward", [&] { net->SendCS_EVENT_REWARD_SELF(0x123456789LL, 2); }, 6116,
         Bytes().i64(0x123456789LL).i32(2)},
        {"attendance", [&] { net->SendCS_COMMON_ATTEND_CHECK_REQUEST(3); }, 6180, Bytes().i32(3)},
        {"rps", [&] { net->SendCS_PLAY_RPS(99); }, 6081, Bytes().i64(99)},
        {"league entrance", [&] { net->SendCS_LEAGUE_ENTRANCE(1, 2, 3); }, 21025,
         Bytes().i32(1).i32(2).i32(3)},
        {"jackpot reward", [&] { net->SendCS_JACKPOT_LEAGUE_RANK_REWARD(); }, 6184, {}},
        {"world tour region", [&] { net->SendCS_SELECT_WORLD_TOUR_REGION(12); }, 6117, Bytes().i32(12)},
        {"world tour reset", [&] { net->SendCS_ASK_INITIALIZE_WORLD_TOUR(); }, 6119, {}},
        {"treasure login", [&] { net->SendCS_TREASURE_LOGIN_INFO(); }, 6069, {}},
        {"treasure status", [&] { net->SendCS_TREASURE_GET_GAME_STATUS(1, 2, 3); }, 6073,
         Bytes().i32(1).i32(2).i32(3)},
        {"treasure search", [&] { net->SendCS_TREASURE_USER_SEARCH(4); }, 6074, Bytes().i32(4)},
        {"treasure defence reward", [&] { net->SendCS_TREASURE_DEF_REWARD(1); }, 6075, Bytes().i32(1)},
        {"treasure dice", [&] { net->SendCS_TREASURE_CHANGE_DICE(); }, 6077, {}},
        {"treasure defence check", [&] { net->SendCS_TREASURE_DEF_CHECK(); }, 6078, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.send();
        EXPECT_EQ(sent(c.id), c.body);
    }
}

}  // namespace
}  // namespace netclient
