// The test peer itself: its framing of a raw stream and its sending, which never blocks.
#include <gtest/gtest.h>

#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Classes/Net/NetTestUtil.h"
#include "GamePeer.h"
#include "support/WallGuard.h"

using gamepeer::GamePeer;
using gamepeer::PeerMessage;

namespace {

// A plain blocking client socket connected to the peer, accepted on the peer's side.
int ConnectRaw(GamePeer& peer) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(peer.Port());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || !peer.Accept()) {
        close(fd);
        return -1;
    }
    return fd;
}

std::vector<char> Msg(int id, size_t body, int seq) { return nettest::Wire(id, nettest::TextBytes(body), seq, false); }

// The peer keeps a trailing 'V' that may begin the next header, so a stream split between the
// two magic bytes loses no message.
TEST(GamePeer, StreamSplitBetweenTheMagicBytesKeepsTheMessage) {
    GamePeer peer;
    ASSERT_TRUE(peer.Listen());
    int fd = ConnectRaw(peer);
    ASSERT_GE(fd, 0);
    std::vector<char> first = Msg(2801, 8, 1);
    std::vector<char> second = Msg(2802, 8, 2);
    std::vector<char> head = first;
    head.push_back(second[0]);
    ASSERT_EQ(send(fd, head.data(), head.size(), 0), static_cast<ssize_t>(head.size()));
    PeerMessage m;
    ASSERT_TRUE(peer.ReceiveMessage(m));
    EXPECT_EQ(m.id, 2801);
    ASSERT_EQ(send(fd, second.data() + 1, second.size() - 1, 0), static_cast<ssize_t>(second.size() - 1));
    ASSERT_TRUE(peer.ReceiveMessage(m));
    EXPECT_EQ(m.id, 2802);
    EXPECT_TRUE(m.valid);
    EXPECT_EQ(peer.BytesRead(), first.size() + second.size());
    EXPECT_EQ(peer.Unframed(), 0u);
    close(fd);
}

// More than any loopback buffer holds, sent while nobody reads: the call returns at once and
// the rest goes out on later pumps as the client reads, every byte in order.
TEST(GamePeer, ABurstLargerThanTheConnectionHoldsWaitsInThePeer) {
    GamePeer peer;
    ASSERT_TRUE(peer.Listen());
    int fd = ConnectRaw(peer);
    ASSERT_GE(fd, 0);
    std::vector<char> burst = nettest::RandomBytes(32u << 20);
    ASSERT_TRUE(peer.SendRaw(burst));
    EXPECT_GT(peer.Unsent(), 0u) << "the kernel took 32 MB at once";
    std::vector<char> got;
    got.reserve(burst.size());
    std::vector<char> chunk(1 << 16);
    testsupport::WallGuard guard;
    while (got.size() < burst.size() && !guard.expired()) {
        peer.Pump();
        pollfd entry{fd, POLLIN, 0};
        if (poll(&entry, 1, guard.leftMs(100)) <= 0) continue;
        ssize_t n = recv(fd, chunk.data(), chunk.size(), 0);
        ASSERT_GT(n, 0);
        got.insert(got.end(), chunk.begin(), chunk.begin() + n);
    }
    EXPECT_EQ(peer.Unsent(), 0u);
    ASSERT_EQ(got.size(), burst.size());
    EXPECT_TRUE(got == burst);
    close(fd);
}

}  // namespace
