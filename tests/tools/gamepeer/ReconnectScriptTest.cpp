// The server's side of a client that comes back: what it follows of the match it sent, and
// what it answers a new login with.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "GamePeer.h"
#include "ReconnectScript.h"
#include "SinglePlayScript.h"
#include "screens/InGame/EnterRoomInfo.h"
#include "screens/Lobby/LobbyScoreRecords.h"
#include "model/InGame/GameOverRecords.h"

namespace {

// Feeds a ReconnectScript the messages a server would send during a match and checks the state it
// rebuilds from them. The script watches the peer's sends, so Watch has to come before the first
// message, and no client needs to be connected. The bodies are laid out by hand with ints and
// memcpy, and intAt reads the results back by offset. The second test leaves the match out and
// covers only the count of logins and the score message that follows a return.
std::vector<char> ints(std::initializer_list<int32_t> values, size_t size) {
    // The values fill the front and the rest stays zero: three values in 21 bytes take 12 and
    // leave 9 zeros. The size must be at least four times the number of values, since the copy
    // does not check it.
    std::vector<char> body(size, 0);
    size_t at = 0;
    for (int32_t v : values) {
        std::memcpy(body.data() + at, &v, sizeof v);
        at += sizeof v;
    }
    return body;
}

int32_t intAt(const std::vector<char>& body, size_t at) {
    // The caller must make sure that four bytes remain from at on; the offset need not be aligned.
    int32_t v = 0;
    std::memcpy(&v, body.data() + at, sizeof v);
    return v;
}

TEST(ReconnectScript, FollowsTheRunningMatchAndReEntersItsPlayerWithTheWholeState) {
    gamepeer::GamePeer peer;  // no client: what the server decided is followed all the same
    gamepeer::ReconnectScript script;
    script.Watch(peer);
    // Before a match has started there is no map to name and nothing to re-enter.
    EXPECT_EQ(script.MapKindAnswer(), -1);
    EXPECT_FALSE(script.SendReEntry(peer));

    gamepeer::SinglePlayOptions options;
    options.mapKind = 7;
    gamepeer::SinglePlayScript single(options);
    const std::vector<char> enter = single.EnterBody();
    // This message starts the match the script follows; its body is also the measure for the
    // re-entry body further down.
    peer.Send(4220, enter.data(), static_cast<int>(enter.size()));
    EXPECT_TRUE(script.MatchRunning());
    EXPECT_EQ(script.MapKindAnswer(), 7);

    // Seat 1 moves to square 5; the forced move below puts seat 2 on square 9 through another
    // message id.
    const std::vector<char> move = ints({1, 5, 0}, 21);
    peer.Send(4514, move.data(), 21);
    const std::vector<char> forced = ints({2, 9, 0}, 12);
    peer.Send(4515, forced.data(), 12);
    std::vector<char> built = ints({1, 5}, 152);
    built[8] = 1;  // the owner flag of the square's record
    peer.Send(4604, built.data(), 152);
    // The bank (no seat) pays seat 1, then seat 1 pays seat 2: each state sets the cash after it.
    std::vector<char> paid(76, 0);
    const int32_t bank = -1, one = 1, two = 2;
    const int64_t after1 = 1100000, after1b = 1050000, after2 = 1050000;
    // The body holds two pairs of seat and cash, the seats at 0 and 12 and the cash at 4 and 16.
    // The bank's own cash stays zero, as it has no seat to set.
    std::memcpy(paid.data(), &bank, 4);
    std::memcpy(paid.data() + 12, &one, 4);
    std::memcpy(paid.data() + 16, &after1, 8);
    peer.Send(4622, paid.data(), 76);
    // The same buffer is used again, so all four fields are overwritten. Seat 1 goes from 1100000
    // to 1050000, which shows that a later state replaces the earlier one.
    std::memcpy(paid.data(), &one, 4);
    std::memcpy(paid.data() + 4, &after1b, 8);
    std::memcpy(paid.data() + 12, &two, 4);
    std::memcpy(paid.data() + 16, &after2, 8);
    peer.Send(4622, paid.data(), 76);
    const std::vector<char> turn = ints({3, 18, 500, 0}, 16);
    peer.Send(4511, turn.data(), 16);
    // A square outside the board and a seat outside the four are not followed.
    const std::vector<char> stray = ints({6, 50, 0}, 21);
    peer.Send(4514, stray.data(), 21);

    // Seats 1 and 2 still stand where their own moves left them, so the stray move disturbed
    // neither; seat 0 never moved and stays on the first square.
    EXPECT_EQ(script.Square(1), 5);
    EXPECT_EQ(script.Square(2), 9);
    EXPECT_EQ(script.Square(0), 0);
    EXPECT_EQ(script.TurnPlayer(), 3);
    EXPECT_EQ(script.Struct(5).bOwnerFlag, 1);

    const std::vector<char> info = script.GameInfoBody();
    ASSERT_EQ(info.size(), 4356u);
    // The squares are four-byte values from offset 4, one a seat. The building records start at 28
    // and take 108 bytes each, so square 5 begins at 28 + 540 = 568, and the turn's seat stands at
    // 4348.
    EXPECT_EQ(intAt(info, 4 + 4 * 1), 5);
    EXPECT_EQ(intAt(info, 4 + 4 * 2), 9);
    EXPECT_EQ(info[28 + 5 * 108], 1);
    EXPECT_EQ(intAt(info, 4348), 3);

    const std::vector<char> again = script.ReEntryBody();
    // Must hold before the copy below, which takes a whole ENTERROOMINFO out of the body.
    ASSERT_EQ(again.size(), enter.size());
    auto room = std::make_unique<ENTERROOMINFO>();
    std::memcpy(room.get(), again.data(), sizeof *room);
    EXPECT_EQ(room->stEtcRoomInfo.masterUID(), options.myUserUID);
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(room->stEtcRoomInfo.seatSvrPNum(seat), seat);
    // No payment named seat 0, so it still has the starting cash.
    EXPECT_EQ(script.Money(0), options.startCash);
    EXPECT_EQ(script.Money(1), after1b);
    EXPECT_EQ(script.Money(2), after2);
    // The cash stands in the body twice, in the seat's user record and in its play state; both
    // must carry the followed value and not the one the match started with.
    const int64_t cash1 = room->userInfo[1].tUserMoney;
    EXPECT_EQ(cash1, after1b);
    int64_t state2 = 0;
    std::memcpy(&state2, room->playState[2] + offsetof(PLAYSTATE, tPlayMoney), sizeof state2);
    EXPECT_EQ(state2, after2);
    const int32_t kind = room->roomInfo.mapKind;  // a copy: the record is packed
    EXPECT_EQ(kind, 7);

    // This message ends the match, and the answers go back to what they were before it began.
    peer.Send(4311);
    EXPECT_FALSE(script.MatchRunning());
    EXPECT_EQ(script.MapKindAnswer(), -1);
    EXPECT_FALSE(script.SendReEntry(peer));
    // Building the body does not count as a re-entry, and neither does a send that was refused.
    EXPECT_EQ(script.ReEntries(), 0);
}

}  // namespace

namespace {

TEST(ReconnectScript, AClientThatCameBackHasItsFriendListAnsweredWithItsOwnScore) {
    gamepeer::GamePeer peer;
    gamepeer::ReconnectScript script;
    std::vector<std::pair<int, std::vector<char>>> sent;
    // The watcher gets the id and body of a send even though no client is connected.
    peer.WatchSent([&](int id, const std::vector<char>& body) { sent.emplace_back(id, body); });
    // The first login is the client's arrival; only a second one on the same script makes it a
    // client that came back.
    script.LoginAccepted();
    EXPECT_FALSE(script.CameBack());
    script.LoginAccepted();
    EXPECT_TRUE(script.CameBack());
    script.SendOwnScore(peer);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, 4406);
    // Two four-byte values come before a single score record; the first of them, 1, agrees with
    // that one record.
    ASSERT_EQ(sent[0].second.size(), 8 + sizeof(UserScoreInfo));
    EXPECT_EQ(intAt(sent[0].second, 0), 1);
    EXPECT_EQ(intAt(sent[0].second, 4), 0);
}

}  // namespace
