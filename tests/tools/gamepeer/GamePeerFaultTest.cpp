// The peer's break of the connection at one message: dropped, stalled or cut in half, at a
// message it sends or one it receives; and the next client it takes after the break.
#include <gtest/gtest.h>

#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Classes/Net/NetTestUtil.h"
#include "GamePeer.h"
#include "ReplayScript.h"
#include "support/WallGuard.h"

using gamepeer::GamePeer;
using gamepeer::PeerFault;

namespace {

int ConnectTo(GamePeer& peer) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(peer.Port());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Everything the client reads until the peer closes the connection (or the guard ends the wait:
// then closed is false).
std::vector<char> ReadToEnd(int fd, GamePeer& peer, bool& closed) {
    std::vector<char> bytes;
    testsupport::WallGuard guard(10000);
    closed = false;
    while (!guard.expired()) {
        peer.Pump();
        pollfd entry{fd, POLLIN, 0};
        if (poll(&entry, 1, guard.leftMs(20)) <= 0) continue;
        char chunk[4096];
        ssize_t got = recv(fd, chunk, sizeof chunk, 0);
        if (got <= 0) {
            closed = got == 0;
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    return bytes;
}

// What has already arrived, without waiting.
std::vector<char> ReadArrived(int fd) {
    std::vector<char> bytes;
    char chunk[4096];
    for (ssize_t got; (got = recv(fd, chunk, sizeof chunk, MSG_DONTWAIT)) > 0;) bytes.insert(bytes.end(), chunk, chunk + got);
    return bytes;
}

struct SendCase {
    const char* name;
    PeerFault::Kind kind;
    size_t secondBytes;  // of the second message's wire, what reaches the client
};

// Three messages of id 4000 (the second is the one the fault counts to) with an unrelated one
// between them that the fault's id leaves uncounted.
TEST(GamePeerFault, AtTheNthSentMessageTheConnectionDropsOrIsCutInHalf) {
    for (bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "cut" : "drop");
        GamePeer peer;
        ASSERT_TRUE(peer.Listen());
        peer.SetFault({cut ? PeerFault::Cut : PeerFault::Drop, PeerFault::OnSend, 4000, 2});
        int fd = ConnectTo(peer);
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(peer.Accept());
        const std::vector<char> body(40, 'a');
        const std::vector<char> first = peer.Build(4000, body.data(), 40, {true, true, 1});
        const std::vector<char> other = peer.Build(4001, body.data(), 40, {true, true, 2});
        const std::vector<char> second = peer.Build(4000, body.data(), 40, {true, true, 3});
        EXPECT_TRUE(peer.Send(4000, body.data(), 40, {true, true, 1}));
        EXPECT_TRUE(peer.Send(4001, body.data(), 40, {true, true, 2}));
        EXPECT_FALSE(peer.FaultFired());
        EXPECT_FALSE(peer.Send(4000, body.data(), 40, {true, true, 3}));
        EXPECT_TRUE(peer.FaultFired());
        EXPECT_EQ(peer.FaultMessageId(), 4000);
        EXPECT_FALSE(peer.HasClient());
        bool closed = false;
        std::vector<char> got = ReadToEnd(fd, peer, closed);
        EXPECT_TRUE(closed);
        std::vector<char> want = first;
        want.insert(want.end(), other.begin(), other.end());
        if (cut) want.insert(want.end(), second.begin(), second.begin() + static_cast<long>(second.size() / 2));
        EXPECT_EQ(got, want);
        close(fd);
    }
}

// A stall holds the message and all after it, reads nothing, and ends when the client gives
// the connection up; the client's next connection is taken and answered again.
TEST(GamePeerFault, AStallHoldsEverythingUntilTheClientClosesThenTheNextClientIsTaken) {
    GamePeer peer;
    ASSERT_TRUE(peer.Listen());
    peer.SetFault({PeerFault::Stall, PeerFault::OnSend, 0, 2});
    int answered = 0;
    peer.On(2801, [&](GamePeer& p, const gamepeer::PeerMessage&) {
        ++answered;
        p.Send(4002);
    });
    int fd = ConnectTo(peer);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(peer.Accept());
    const int connections = peer.Connections();
    const std::vector<char> first = peer.Build(4000, nullptr, 0, {true, true, 1});
    EXPECT_TRUE(peer.Send(4000, nullptr, 0, {true, true, 1}));
    EXPECT_FALSE(peer.Send(4000));
    EXPECT_TRUE(peer.FaultStalling());
    EXPECT_FALSE(peer.Send(4000));
    const std::vector<char> ask = nettest::Wire(2801, nettest::TextBytes(8), 1, false);
    ASSERT_EQ(send(fd, ask.data(), ask.size(), 0), static_cast<ssize_t>(ask.size()));
    peer.Pump();
    EXPECT_EQ(answered, 0);
    EXPECT_TRUE(peer.Received().empty());
    // Only what went out before the stall reached the client.
    testsupport::WallGuard guard(10000);
    std::vector<char> got;
    while (got.size() < first.size() && !guard.expired()) {
        pollfd entry{fd, POLLIN, 0};
        if (poll(&entry, 1, guard.leftMs(20)) > 0) {
            std::vector<char> more = ReadArrived(fd);
            got.insert(got.end(), more.begin(), more.end());
        }
    }
    EXPECT_EQ(got, first);
    close(fd);
    while (peer.FaultStalling() && !guard.expired()) peer.Pump();
    EXPECT_FALSE(peer.FaultStalling());
    EXPECT_FALSE(peer.HasClient());

    int again = ConnectTo(peer);
    ASSERT_GE(again, 0);
    while (peer.Connections() == connections && !guard.expired()) peer.Pump();
    EXPECT_EQ(peer.Connections(), connections + 1);
    ASSERT_EQ(send(again, ask.data(), ask.size(), 0), static_cast<ssize_t>(ask.size()));
    while (answered == 0 && !guard.expired()) peer.Pump();
    EXPECT_EQ(answered, 1);
    close(again);
}

// At a received message: dropped before it is answered, or its first answer cut in half.
TEST(GamePeerFault, AtTheNthReceivedMessageItIsNotAnsweredOrItsAnswerIsCut) {
    for (bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "cut" : "drop");
        GamePeer peer;
        ASSERT_TRUE(peer.Listen());
        peer.SetFault({cut ? PeerFault::Cut : PeerFault::Drop, PeerFault::OnReceive, 2801, 1});
        peer.On(2801, [](GamePeer& p, const gamepeer::PeerMessage&) {
            const std::vector<char> body(30, 'b');
            p.Send(4002, body.data(), 30, {true, true, 7});
        });
        const std::vector<char> body(30, 'b');
        const std::vector<char> answer = peer.Build(4002, body.data(), 30, {true, true, 7});
        int fd = ConnectTo(peer);
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(peer.Accept());
        const std::vector<char> ask = nettest::Wire(2801, nettest::TextBytes(8), 1, false);
        ASSERT_EQ(send(fd, ask.data(), ask.size(), 0), static_cast<ssize_t>(ask.size()));
        bool closed = false;
        std::vector<char> got = ReadToEnd(fd, peer, closed);
        EXPECT_TRUE(closed);
        EXPECT_TRUE(peer.FaultFired());
        EXPECT_EQ(peer.FaultMessageId(), 2801);
        if (cut) EXPECT_EQ(got, std::vector<char>(answer.begin(), answer.begin() + static_cast<long>(answer.size() / 2)));
        else EXPECT_TRUE(got.empty());
        close(fd);
    }
}

// A replay stops at the line whose message broke the connection, as broken and not as failed;
// one run after the break plays on.
TEST(GamePeerFault, AReplayStopsWhereTheConnectionBroke) {
    GamePeer peer;
    ASSERT_TRUE(peer.Listen());
    peer.SetFault({PeerFault::Drop, PeerFault::OnSend, 4511, 1});
    int fd = ConnectTo(peer);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(peer.Accept());
    gamepeer::ReplayDriver driver;
    driver.frame = [] {};
    gamepeer::ReplayRunner runner(peer, driver);
    gamepeer::ReplayResult result =
        runner.Run(gamepeer::ReplayScript::Parse("send 4508 i32:0 @17\nsend 4511 i32:0 @16\nsend 4512 i32:0 @42\n"));
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.broken);
    EXPECT_EQ(result.line, 2);
    close(fd);
    gamepeer::ReplayResult later = runner.Run(gamepeer::ReplayScript::Parse("frame 2\n"));
    EXPECT_TRUE(later.ok);
}

}  // namespace
