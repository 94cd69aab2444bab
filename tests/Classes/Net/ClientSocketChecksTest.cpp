// Checks of the client socket: a magic cut between two reads, and what a close leaves of a
// read for the next connection.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <poll.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include "GamePeer.h"
#include "NetTestUtil.h"
#include "support/WallGuard.h"
#include "wire/CCommMsg.h"
#include "wire/MsgHeader.h"
#include "wire/ClientSocket.h"
#include "wire/ProxySocket.h"

using gamepeer::GamePeer;

namespace {

struct Events : IClientSocketEventDelegate {
    int connects = 0;
    int disconnects = 0;
    std::vector<int> errors;
    std::vector<std::vector<char>> packets;
    std::function<void(clClientSocket*)> afterPacket;
    void OnConnect(clClientSocket*) override { ++connects; }
    void OnDisConnect(clClientSocket*) override { ++disconnects; }
    void OnCompletePacket(clClientSocket* s, char* data, int len) override {
        packets.emplace_back(data, data + len);
        if (afterPacket) afterPacket(s);
    }
    void OnError(clClientSocket*, _ERROR error) override { errors.push_back(error); }
    void OnRecvPacket(clClientSocket*) override {}
};

std::vector<char> Message(int id, size_t body, int seq) { return nettest::Wire(id, nettest::TextBytes(body), seq, false); }

class ClientSocketChecks : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(peer.Listen()); }

    bool PumpUntil(const std::function<bool()>& done) {
        testsupport::WallGuard guard;
        for (;;) {
            socket.Update();
            peer.Pump();
            if (done()) return true;
            if (guard.expired()) return false;
            std::vector<pollfd> fds;
            if (socket.GetDescriptor() >= 0) fds.push_back({socket.GetDescriptor(), POLLIN | POLLOUT, 0});
            if (peer.ClientDescriptor() >= 0) fds.push_back({peer.ClientDescriptor(), POLLIN, 0});
            else fds.push_back({peer.ListenDescriptor(), POLLIN, 0});
            ::poll(fds.data(), fds.size(), guard.leftMs(5));
        }
    }

    void Connect() {
        const int before = events.connects;
        ASSERT_TRUE(socket.Connect("127.0.0.1", peer.Port(), 10, true));
        ASSERT_TRUE(PumpUntil([&] { return events.connects == before + 1 && peer.HasClient(); }));
    }

    // Sends the pieces one after another, each only once the client has read all before it:
    // nothing waits in the peer, in the kernel between the two or unread at the client.
    void Feed(const std::vector<std::vector<char>>& pieces) {
        for (const std::vector<char>& piece : pieces) {
            ASSERT_TRUE(peer.SendRaw(piece));
            ASSERT_TRUE(PumpUntil([&] {
                int unsent = -1;
                int unread = -1;
                return peer.Unsent() == 0 && ::ioctl(peer.ClientDescriptor(), SIOCOUTQ, &unsent) == 0 && unsent == 0 &&
                       (socket.GetDescriptor() < 0 ||
                        (::ioctl(socket.GetDescriptor(), FIONREAD, &unread) == 0 && unread == 0));
            }));
        }
    }

    Events events;
    GamePeer peer;
    clProxySocket socket{&events};
};

TEST_F(ClientSocketChecks, MagicSplitAcrossTwoReads) {
    Connect();
    std::vector<char> first = GamePeer::Garbage(30, 4);
    const std::vector<char> m = Message(4006, 40, 1);
    first.push_back(m[0]);
    Feed({first, std::vector<char>(m.begin() + 1, m.end())});
    ASSERT_EQ(events.packets.size(), 1u);
    EXPECT_EQ(events.packets[0], m);
}

// A partial frame left by a lost connection does not reach into the next one.
TEST_F(ClientSocketChecks, PartialFrameOfALostConnectionIsGoneAfterReconnect) {
    Connect();
    const std::vector<char> half = Message(4007, 100, 1);
    Feed({std::vector<char>(half.begin(), half.begin() + 60)});
    EXPECT_EQ(socket.GetRecvQueue().GetUsedSize(), 60);
    peer.CloseClient();
    ASSERT_TRUE(PumpUntil([&] { return events.disconnects == 1; }));
    EXPECT_FALSE(socket.IsConnected());
    EXPECT_EQ(socket.GetRecvQueue().GetUsedSize(), 0);

    Connect();
    const std::vector<char> whole = Message(4008, 100, 1);
    Feed({whole});
    ASSERT_EQ(events.packets.size(), 1u);
    EXPECT_EQ(events.packets[0], whole);
    EXPECT_EQ(socket.GetRecvQueue().GetUsedSize(), 0);
    EXPECT_EQ(events.disconnects, 1);
}

// The delegate closes the socket while handling the first of two messages read together: the
// second is not delivered, now or after the next connection, and the framing buffer goes back
// to its pool each time (more closes than the pool has units).
TEST_F(ClientSocketChecks, CloseInsideDeliveryDropsTheRestOfTheRead) {
    for (int round = 0; round < 25; ++round) {
        Connect();
        events.afterPacket = [](clClientSocket* s) { s->Close(true); };
        std::vector<char> both = Message(4009, 30, 1);
        const std::vector<char> second = Message(4010, 30, 2);
        both.insert(both.end(), second.begin(), second.end());
        ASSERT_TRUE(peer.SendRaw(both));
        ASSERT_TRUE(PumpUntil([&] { return events.disconnects == round + 1; }));
        ASSERT_EQ(events.packets.size(), static_cast<size_t>(round + 1));
        EXPECT_EQ(events.packets.back(), Message(4009, 30, 1));
        events.afterPacket = nullptr;
        peer.CloseClient();
    }
    Connect();
    const std::vector<char> next = Message(4011, 10, 1);
    Feed({next});
    ASSERT_EQ(events.packets.size(), 26u);
    EXPECT_EQ(events.packets.back(), next);
}

// Bytes still queued for a connection that closed never go out on the next one.
TEST_F(ClientSocketChecks, UnsentQueueOfAClosedConnectionIsNotSentOnTheNext) {
    Connect();
    peer.Stall(true);
    CCommMsg big;
    ASSERT_EQ(big.SetHeader(2800), 1);
    const std::vector<char> body = nettest::RandomBytes(60000);
    ASSERT_EQ(big.PushData(body.data(), static_cast<int>(body.size())), 1);
    for (int i = 0; i < 400 && socket.GetSendQueue().GetUsedSize() == 0; ++i) {
        ASSERT_EQ(socket.SendData(big.GetBuffer(), big.GetTotalSize()), SEND_OK) << i;
    }
    ASSERT_GT(socket.GetSendQueue().GetUsedSize(), 0);
    socket.Close(false);
    EXPECT_FALSE(socket.CheckUseBuffer());
    peer.CloseClient();
    peer.Received().clear();
    peer.Stall(false);

    Connect();
    CCommMsg small;
    ASSERT_EQ(small.SetHeader(2801), 1);
    ASSERT_EQ(small.PushData("next", 4), 1);
    ASSERT_EQ(socket.SendData(small.GetBuffer(), small.GetTotalSize()), SEND_OK);
    ASSERT_EQ(socket.SendData(small.GetBuffer(), small.GetTotalSize()), SEND_OK);
    ASSERT_TRUE(PumpUntil([&] { return peer.Received().size() >= 2; }));
    ASSERT_EQ(peer.Received().size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(peer.Received()[i].id, 2801);
        EXPECT_EQ(peer.Received()[i].sendSeq, i + 1);
    }
    EXPECT_EQ(peer.Unframed(), 0u);
}

// A header whose body length no int can hold is never delivered and never cuts the stream
// into false messages; the connection closes once.
TEST_F(ClientSocketChecks, BodyLengthBeyondAnyIntClosesTheConnection) {
    for (uint32_t length : {0xFFFFFFFFu, 0xFFFFFFF0u, 0x80000000u, 0x7FFFFFFFu}) {
        const int before = events.disconnects;
        Connect();
        std::vector<char> wire = Message(4013, 0, 1);
        nethdr::SetBodyLength(wire.data(), length);
        std::vector<char> bytes = wire;
        const std::vector<char> after = Message(4014, 40, 2);
        bytes.insert(bytes.end(), after.begin(), after.end());
        ASSERT_TRUE(peer.SendRaw(bytes));
        ASSERT_TRUE(PumpUntil([&] { return events.disconnects == before + 1; })) << std::hex << length;
        EXPECT_TRUE(events.packets.empty()) << std::hex << length;
        peer.CloseClient();
    }
}

// Connecting again while connected starts clean: the old descriptor is closed, a partial frame
// and the numbering of the old connection are gone.
TEST_F(ClientSocketChecks, ConnectingAgainWhileConnectedLeavesNothingOfTheOldConnection) {
    Connect();
    const std::vector<char> half = Message(4015, 100, 1);
    Feed({std::vector<char>(half.begin(), half.begin() + 60)});
    CCommMsg msg;
    ASSERT_EQ(msg.SetHeader(2802), 1);
    ASSERT_EQ(socket.SendData(msg.GetBuffer(), msg.GetTotalSize()), SEND_OK);
    ASSERT_EQ(socket.SendData(msg.GetBuffer(), msg.GetTotalSize()), SEND_OK);

    GamePeer second;
    ASSERT_TRUE(second.Listen());
    ASSERT_TRUE(socket.Connect("127.0.0.1", second.Port(), 10, true));
    ASSERT_TRUE(PumpUntil([&] {
        second.Pump();
        return socket.IsConnected() && second.HasClient();
    }));
    EXPECT_TRUE(peer.WaitClientClosed());
    EXPECT_EQ(socket.GetRecvQueue().GetUsedSize(), 0);

    const std::vector<char> whole = Message(4016, 30, 1);
    ASSERT_TRUE(second.SendRaw(whole));
    ASSERT_EQ(socket.SendData(msg.GetBuffer(), msg.GetTotalSize()), SEND_OK);
    ASSERT_TRUE(PumpUntil([&] {
        second.Pump();
        return !events.packets.empty() && !second.Received().empty();
    }));
    ASSERT_EQ(events.packets.size(), 1u);
    EXPECT_EQ(events.packets[0], whole);
    EXPECT_EQ(second.Received()[0].sendSeq, 1);
}

}  // namespace
