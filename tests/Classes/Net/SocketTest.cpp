#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "GamePeer.h"
#include "wire/CCommMsg.h"
#include "wire/ClientSocket.h"
#include "wire/ProxySocket.h"
#include "NetTestUtil.h"
#include "engine/Log.h"
#include "support/TempDir.h"
#include "support/WallGuard.h"

using namespace nethdr;
using gamepeer::GamePeer;
using gamepeer::PeerMessage;

namespace {

struct Recorder : IClientSocketEventDelegate {
    int connects = 0;
    int disconnects = 0;
    int receives = 0;
    std::vector<int> errors;
    std::vector<std::vector<char>> packets;
    void OnConnect(clClientSocket*) override { ++connects; }
    void OnDisConnect(clClientSocket*) override { ++disconnects; }
    void OnCompletePacket(clClientSocket*, char* data, int len) override { packets.emplace_back(data, data + len); }
    void OnError(clClientSocket*, _ERROR error) override { errors.push_back(error); }
    void OnRecvPacket(clClientSocket*) override { ++receives; }
};

NetAddress Loopback(unsigned short port) {
    NetAddress a;
    sockaddr_in* in = reinterpret_cast<sockaddr_in*>(&a.addr);
    in->sin_family = AF_INET;
    in->sin_port = htons(port);
    in->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.length = sizeof(sockaddr_in);
    a.family = AF_INET;
    a.socktype = SOCK_STREAM;
    return a;
}

// A loopback port with nobody listening.
unsigned short ClosedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    NetAddress a = Loopback(0);
    bind(fd, reinterpret_cast<sockaddr*>(&a.addr), a.length);
    socklen_t size = a.length;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a.addr), &size);
    unsigned short port = ntohs(reinterpret_cast<sockaddr_in*>(&a.addr)->sin_port);
    close(fd);
    return port;
}

// A local-domain socket bound under dir and not listening: connecting to it is refused at once
// on every kernel.
NetAddress UnlistenedLocal(const std::string& dir, const char* name, int* bound) {
    NetAddress a;
    sockaddr_un* un = reinterpret_cast<sockaddr_un*>(&a.addr);
    un->sun_family = AF_UNIX;
    std::snprintf(un->sun_path, sizeof(un->sun_path), "%s%s", dir.c_str(), name);
    a.length = sizeof(sockaddr_un);
    a.family = AF_UNIX;
    a.socktype = SOCK_STREAM;
    *bound = socket(AF_UNIX, SOCK_STREAM, 0);
    bind(*bound, reinterpret_cast<sockaddr*>(&a.addr), a.length);
    return a;
}

std::vector<char> Msg(int id, size_t body, int seq = 1) { return nettest::Wire(id, nettest::TextBytes(body), seq, false); }
std::vector<char> Join(std::vector<char> a, const std::vector<char>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class ClientSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(peer.Listen());
        socket.SetClock([this] { return now; });
    }

    // Pumps client and peer until pred holds. Between rounds it waits on the descriptors of
    // both sides, never on a fixed delay; the wall guard only ends a wait that would hang.
    bool PumpUntil(const std::function<bool()>& pred) {
        testsupport::WallGuard guard;
        for (;;) {
            socket.Update();
            peer.Pump();
            if (pred()) return true;
            if (guard.expired()) return false;
            WaitForEither(guard);
        }
    }

    void WaitForEither(const testsupport::WallGuard& guard) {
        std::vector<pollfd> fds;
        if (socket.GetDescriptor() >= 0) {
            short events = POLLIN;
            if (socket.IsConnecting() || socket.GetSendQueue().GetUsedSize() > 0) events |= POLLOUT;
            fds.push_back({socket.GetDescriptor(), events, 0});
        }
        if (peer.ClientDescriptor() >= 0)
            fds.push_back({peer.ClientDescriptor(), static_cast<short>(POLLIN | (peer.Unsent() ? POLLOUT : 0)), 0});
        else if (peer.ListenDescriptor() >= 0)
            fds.push_back({peer.ListenDescriptor(), POLLIN, 0});
        poll(fds.data(), fds.size(), guard.leftMs(10));
    }

    // Every byte the client queued has reached the peer and been read by it: nothing waits in
    // the client's queue, in the kernel between the two, or unframed in the peer.
    bool PeerReadEverything() {
        int unsent = -1, unread = -1;
        return socket.GetSendQueue().GetUsedSize() == 0 && ioctl(socket.GetDescriptor(), SIOCOUTQ, &unsent) == 0 &&
               unsent == 0 && ioctl(peer.ClientDescriptor(), FIONREAD, &unread) == 0 && unread == 0 &&
               peer.Unframed() == 0;
    }

    void ConnectToPeer() {
        ASSERT_TRUE(socket.Connect("127.0.0.1", peer.Port(), 10, true));
        ASSERT_TRUE(PumpUntil([&] { return rec.connects == 1 && peer.HasClient(); }));
    }

    int SendPlain(int id, const std::vector<char>& body) {
        CCommMsg msg;
        EXPECT_EQ(msg.SetHeader(id), 1);
        if (!body.empty()) msg.PushData(body.data(), static_cast<int>(body.size()));
        return socket.SendData(msg.GetBuffer(), msg.GetTotalSize());
    }

    // Whether a delivered packet reads as the scenes would read it.
    static bool Readable(std::vector<char> packet) {
        CCommMsg reader;
        return reader.GetHeader(packet.data(), static_cast<int>(packet.size())) == 1;
    }

    long long now = 1000;
    Recorder rec;
    GamePeer peer;
    clProxySocket socket{&rec};
};

TEST_F(ClientSocketTest, ConnectsAndNumbersMessagesFromOneAgainAfterAReconnect) {
    ConnectToPeer();
    EXPECT_TRUE(socket.IsConnected());
    std::vector<char> body = nettest::TextBytes(40);
    EXPECT_EQ(SendPlain(6043, body), SEND_OK);
    EXPECT_EQ(SendPlain(2801, {}), SEND_OK);
    PeerMessage first, second;
    ASSERT_TRUE(peer.ReceiveMessage(first));
    ASSERT_TRUE(peer.ReceiveMessage(second));
    EXPECT_TRUE(first.valid);
    EXPECT_EQ(first.wireState, 2);
    EXPECT_EQ(first.id, 6043);
    EXPECT_EQ(first.sendSeq, 1);
    EXPECT_EQ(first.body, body);
    EXPECT_EQ(second.id, 2801);
    EXPECT_EQ(second.sendSeq, 2);

    ASSERT_TRUE(socket.Connect("127.0.0.1", peer.Port(), 10, true));
    ASSERT_TRUE(PumpUntil([&] { return rec.connects == 2; }));
    ASSERT_TRUE(peer.Accept());
    EXPECT_EQ(SendPlain(6043, body), SEND_OK);
    PeerMessage again;
    ASSERT_TRUE(peer.ReceiveMessage(again));
    EXPECT_EQ(again.sendSeq, 1) << "numbering restarts with the connection";
    EXPECT_EQ(rec.disconnects, 0) << "a reconnect closes the old connection without a notice";
}

TEST_F(ClientSocketTest, AlreadyScrambledMessageIsSentWithoutRenumbering) {
    ConnectToPeer();
    EXPECT_EQ(SendPlain(100, {}), SEND_OK);
    std::vector<char> ready = nettest::Wire(101, {}, 77);
    EXPECT_EQ(socket.SendData(ready.data(), static_cast<int>(ready.size())), SEND_OK);
    EXPECT_EQ(SendPlain(100, {}), SEND_OK);
    std::vector<int> seqs;
    for (int i = 0; i < 3; ++i) {
        PeerMessage m;
        ASSERT_TRUE(peer.ReceiveMessage(m));
        EXPECT_TRUE(m.valid);
        seqs.push_back(m.sendSeq);
    }
    EXPECT_EQ(seqs, (std::vector<int>{1, 77, 2}));
}

TEST_F(ClientSocketTest, LargeBodiesAreCompressedOnTheWireAndArriveWhole) {
    nettest::CompressSettingsGuard guard;
    CCommMsg::SetCompressSizeLimit(1024);
    ConnectToPeer();
    std::vector<char> body = nettest::TextBytes(20000);
    EXPECT_EQ(SendPlain(6172, body), SEND_OK);
    PeerMessage m;
    ASSERT_TRUE(peer.ReceiveMessage(m));
    EXPECT_EQ(m.wireCompressType, 40);
    EXPECT_LT(m.wire.size(), body.size());
    ASSERT_TRUE(m.valid);
    EXPECT_EQ(m.body, body);
}

struct FramingCase {
    const char* name;
    // Writes bytes to the client, pumping it between writes through `step`.
    std::function<void(GamePeer&, const std::function<void()>& step)> script;
    std::vector<int> delivered;  // ids in order
    int queued;                  // bytes left in the receive queue
};

class Framing : public ClientSocketTest, public ::testing::WithParamInterface<FramingCase> {};

TEST_P(Framing, CutsTheStreamIntoWholeMessages) {
    ConnectToPeer();
    const FramingCase& c = GetParam();
    auto step = [&] {
        int before = rec.receives;
        PumpUntil([&] { return rec.receives > before; });
    };
    c.script(peer, step);
    step();
    PumpUntil([&] { return rec.packets.size() >= c.delivered.size() && socket.GetRecvQueue().GetUsedSize() == c.queued; });
    std::vector<int> ids;
    for (const std::vector<char>& p : rec.packets) {
        int id = 0, length = 0;
        CCommMsg::CheckInfo(const_cast<char*>(p.data()), &id, &length);
        ids.push_back(State(p.data()) == 2 ? id : MsgIdField(p.data()));
        EXPECT_EQ(static_cast<int>(p.size()), 16 + static_cast<int>(BodyLength(p.data())));
        EXPECT_TRUE(Readable(p));
    }
    EXPECT_EQ(ids, c.delivered);
    EXPECT_EQ(socket.GetRecvQueue().GetUsedSize(), c.queued);
    EXPECT_TRUE(socket.IsConnected());
}


INSTANTIATE_TEST_SUITE_P(
    Stream, Framing,
    ::testing::Values(
        FramingCase{"GarbageBeforeAMessage",
                    [](GamePeer& p, const std::function<void()>&) { p.SendRaw(Join(GamePeer::Garbage(10), Msg(4004, 30))); },
                    {4004}, 0},
        FramingCase{"TwoMessagesInOneRead",
                    [](GamePeer& p, const std::function<void()>&) { p.SendRaw(Join(Msg(4004, 30), Msg(4005, 0, 2))); },
                    {4004, 4005}, 0},
        FramingCase{"OneMessageSplitOverThreeReads",
                    [](GamePeer& p, const std::function<void()>& step) {
                        std::vector<char> m = Msg(8183, 100);
                        p.SendRaw(m.data(), 5);
                        step();
                        p.SendRaw(m.data() + 5, 40);
                        step();
                        p.SendRaw(m.data() + 45, m.size() - 45);
                    },
                    {8183}, 0},
        FramingCase{"TwentyBytesWithoutMagicKeepTheirLastSixteen",
                    [](GamePeer& p, const std::function<void()>&) { p.SendRaw(GamePeer::Garbage(20)); }, {}, 16},
        FramingCase{"SixteenBytesWithoutMagicAreAllKept",
                    [](GamePeer& p, const std::function<void()>&) { p.SendRaw(GamePeer::Garbage(16)); }, {}, 16},
        FramingCase{"KeptBytesDoNotHideTheNextMessage",
                    [](GamePeer& p, const std::function<void()>& step) {
                        p.SendRaw(GamePeer::Garbage(20));
                        step();
                        p.SendRaw(Msg(4100, 8));
                    },
                    {4100}, 0},
        FramingCase{"PlainMessageIsFramedByItsBodyLength",
                    [](GamePeer& p, const std::function<void()>&) {
                        gamepeer::WireOptions plain;
                        plain.scramble = false;
                        std::vector<char> body = nettest::TextBytes(50);
                        p.SendRaw(Join(p.Build(4200, body.data(), 50, plain), Msg(4201, 4)));
                    },
                    {4200, 4201}, 0},
        FramingCase{"HalfAHeaderWaits",
                    [](GamePeer& p, const std::function<void()>&) { p.SendRaw(Msg(4004, 30).data(), 10); }, {}, 10}),
    [](const ::testing::TestParamInfo<FramingCase>& info) { return std::string(info.param.name); });

TEST_F(ClientSocketTest, PeerAnswersScriptedMessagesInOrder) {
    ConnectToPeer();
    peer.On(6043, [](GamePeer& p, const PeerMessage& m) {
        std::vector<char> echo = m.body;
        echo.push_back('!');
        p.Send(4004, echo.data(), static_cast<int>(echo.size()));
        p.Send(8035);
    });
    EXPECT_EQ(SendPlain(6043, {'h', 'i'}), SEND_OK);
    ASSERT_TRUE(PumpUntil([&] { return rec.packets.size() == 2; }));
    int id = 0, length = 0;
    CCommMsg::CheckInfo(rec.packets[0].data(), &id, &length);
    EXPECT_EQ(id, 4004);
    EXPECT_EQ(SendSeq(rec.packets[0].data()), 1);
    EXPECT_EQ(SendSeq(rec.packets[1].data()), 2);
    CCommMsg reader;
    ASSERT_EQ(reader.GetHeader(rec.packets[0].data(), static_cast<int>(rec.packets[0].size())), 1);
    void* p = nullptr;
    ASSERT_EQ(reader.TakeData(&p, 3), 1);
    EXPECT_EQ(std::string(static_cast<char*>(p), 3), "hi!");
}

TEST_F(ClientSocketTest, CorruptedMessageIsFramedButFailsItsReader) {
    ConnectToPeer();
    std::vector<char> wire = Msg(4004, 40);
    GamePeer::CorruptByte(wire, 30);
    peer.SendRaw(Join(wire, Msg(4005, 4, 2)));
    ASSERT_TRUE(PumpUntil([&] { return rec.packets.size() == 2; }));
    engine::ScopedLogCapture quiet;
    EXPECT_FALSE(Readable(rec.packets[0]));
    EXPECT_TRUE(Readable(rec.packets[1])) << "the next message is unaffected";
}

TEST_F(ClientSocketTest, BodyLengthTheQueueCanNeverHoldClosesTheConnection) {
    ConnectToPeer();
    std::vector<char> header = Msg(4004, 0);
    SetBodyLength(header.data(), clClientSocket::kRecvQueueSize);
    engine::ScopedLogCapture capture;
    peer.SendRaw(header);
    ASSERT_TRUE(PumpUntil([&] { return rec.disconnects == 1; }));
    EXPECT_FALSE(socket.IsConnected());
    EXPECT_TRUE(capture.contains("can never be received"));
    EXPECT_TRUE(rec.packets.empty());
}

TEST_F(ClientSocketTest, LargestMessageTheQueueHoldsIsDelivered) {
    ConnectToPeer();
    std::vector<char> big = Msg(8300, clClientSocket::kRecvQueueSize - 16);
    peer.SendRaw(big);
    ASSERT_TRUE(PumpUntil([&] { return !rec.packets.empty(); }));
    EXPECT_EQ(rec.packets[0].size(), big.size());
    EXPECT_TRUE(socket.IsConnected());
}

TEST_F(ClientSocketTest, PeerClosingGivesOneDisconnect) {
    ConnectToPeer();
    peer.CloseClient();
    ASSERT_TRUE(PumpUntil([&] { return rec.disconnects == 1; }));
    EXPECT_FALSE(socket.IsConnected());
    EXPECT_EQ(socket.GetDescriptor(), -1);
    EXPECT_FALSE(socket.CheckUseBuffer());
    for (int i = 0; i < 10; ++i) socket.Update();
    EXPECT_EQ(rec.disconnects, 1);
    EXPECT_EQ(SendPlain(100, {}), SEND_NOT_CONNECTED);
}

TEST_F(ClientSocketTest, CloseNotifiesOnlyWhenAsked) {
    ConnectToPeer();
    socket.Close(false);
    EXPECT_EQ(rec.disconnects, 0);
    ASSERT_TRUE(socket.Connect("127.0.0.1", peer.Port(), 10, true));
    ASSERT_TRUE(PumpUntil([&] { return rec.connects == 2; }));
    socket.clClientSocket::Close(true);
    EXPECT_EQ(rec.disconnects, 1);
    EXPECT_TRUE(peer.Accept());
    EXPECT_TRUE(peer.WaitClientClosed());
}

TEST_F(ClientSocketTest, SecondAddressIsTriedOnAFreshDescriptorWhenTheFirstRefuses) {
    unsigned short closed = ClosedPort();
    socket.SetResolver([&](const char*, unsigned short, std::vector<NetAddress>& out) {
        out = {Loopback(closed), Loopback(peer.Port())};
        return true;
    });
    ASSERT_TRUE(socket.Connect("game.server", peer.Port(), 10, true));
    ASSERT_TRUE(PumpUntil([&] { return rec.connects == 1 || !rec.errors.empty(); }));
    EXPECT_EQ(rec.connects, 1);
    EXPECT_TRUE(rec.errors.empty());
    EXPECT_EQ(SendPlain(2500, {}), SEND_OK);
    PeerMessage m;
    ASSERT_TRUE(peer.ReceiveMessage(m));
    EXPECT_EQ(m.id, 2500);
}

TEST_F(ClientSocketTest, EveryAddressRefusingGivesOneErrorThatOfTheLastAddress) {
    // A closed loopback port refuses at once or later (as the pending error), as the kernel's
    // timing falls; the local-domain socket after it refuses at once on every kernel, and the
    // one error reported is the last address's.
    testsupport::TempDir dir;
    int bound = -1;
    unsigned short closed = ClosedPort();
    std::vector<NetAddress> addresses = {Loopback(closed), UnlistenedLocal(dir.path(), "last", &bound)};
    socket.SetResolver([&](const char*, unsigned short, std::vector<NetAddress>& out) {
        out = addresses;
        return true;
    });
    engine::ScopedLogCapture quiet;
    socket.Connect("game.server", closed, 10, true);
    PumpUntil([&] { return !rec.errors.empty(); });
    for (int i = 0; i < 20; ++i) socket.Update();
    EXPECT_EQ(rec.errors, std::vector<int>{CS_ERR_CONNECT});
    EXPECT_EQ(rec.disconnects, 0) << "no connection was established";
    EXPECT_EQ(socket.GetDescriptor(), -1);
    close(bound);
}

TEST_F(ClientSocketTest, EveryAddressRefusingAtOnceGivesOneConnectError) {
    testsupport::TempDir dir;
    int first = -1, second = -1;
    std::vector<NetAddress> addresses = {UnlistenedLocal(dir.path(), "a", &first), UnlistenedLocal(dir.path(), "b", &second)};
    socket.SetResolver([&](const char*, unsigned short, std::vector<NetAddress>& out) {
        out = addresses;
        return true;
    });
    engine::ScopedLogCapture quiet;
    EXPECT_FALSE(socket.Connect("game.server", 1, 10, true));
    for (int i = 0; i < 20; ++i) socket.Update();
    EXPECT_EQ(rec.errors, std::vector<int>{CS_ERR_CONNECT});
    EXPECT_EQ(rec.disconnects, 0) << "no connection was established";
    EXPECT_EQ(socket.GetDescriptor(), -1);
    close(first);
    close(second);
}

TEST_F(ClientSocketTest, UnresolvableHostGivesErrorNine) {
    socket.SetResolver([](const char*, unsigned short, std::vector<NetAddress>&) { return false; });
    engine::ScopedLogCapture quiet;
    EXPECT_FALSE(socket.Connect("nowhere", 1, 10, true));
    EXPECT_EQ(rec.errors, std::vector<int>{CS_ERR_RESOLVE});
}

TEST_F(ClientSocketTest, NoAnswerGivesTimeoutAfterMoreThanTenWholeSeconds) {
    // A listener whose accept queue is full drops further connection requests.
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    NetAddress a = Loopback(0);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&a.addr), a.length), 0);
    ASSERT_EQ(listen(listener, 0), 0);
    socklen_t size = a.length;
    getsockname(listener, reinterpret_cast<sockaddr*>(&a.addr), &size);
    unsigned short port = ntohs(reinterpret_cast<sockaddr_in*>(&a.addr)->sin_port);
    // One connection completes and fills the queue; the next requests are dropped, so the
    // client's connect stays pending for as long as the test holds the filler. Wait for the
    // filler to be established rather than for some time to pass.
    int filler = ::socket(AF_INET, SOCK_STREAM, 0);
    fcntl(filler, F_SETFL, O_NONBLOCK);
    connect(filler, reinterpret_cast<sockaddr*>(&a.addr), a.length);
    pollfd established[] = {{filler, POLLOUT, 0}, {listener, POLLIN, 0}};
    testsupport::WallGuard guard;
    while (!guard.expired() && !((established[0].revents & POLLOUT) && (established[1].revents & POLLIN)))
        poll(established, 2, guard.leftMs(100));
    ASSERT_TRUE(established[0].revents & POLLOUT) << "the filler connection was not established";
    ASSERT_TRUE(established[1].revents & POLLIN) << "the listener's queue holds no connection";
    int error = -1;
    socklen_t errorSize = sizeof(error);
    ASSERT_EQ(getsockopt(filler, SOL_SOCKET, SO_ERROR, &error, &errorSize), 0);
    ASSERT_EQ(error, 0);

    engine::ScopedLogCapture quiet;
    ASSERT_TRUE(socket.Connect("127.0.0.1", port, 10, true));
    for (long long t : {1000LL, 1005LL, 1010LL}) {
        now = t;
        for (int i = 0; i < 5; ++i) socket.Update();
        EXPECT_TRUE(rec.errors.empty()) << "at " << t - 1000 << " s";
        EXPECT_TRUE(socket.IsConnecting());
    }
    now = 1011;
    socket.Update();
    EXPECT_EQ(rec.errors, std::vector<int>{CS_ERR_TIMEOUT});
    EXPECT_FALSE(socket.IsConnecting());
    close(filler);
    close(listener);
}

TEST_F(ClientSocketTest, MessageThatDoesNotFitTheSendQueueIsReportedAndNotSent) {
    nettest::CompressSettingsGuard guard;
    CCommMsg::SetCompressReservedType(0);
    ConnectToPeer();
    peer.Stall(true);
    std::vector<char> body = nettest::RandomBytes(600000);
    engine::ScopedLogCapture capture;
    int result = SEND_OK;
    int sent = 0;
    for (int i = 0; i < 200 && result == SEND_OK; ++i) {
        result = SendPlain(6100, body);
        if (result == SEND_OK) ++sent;
    }
    EXPECT_EQ(result, SEND_QUEUE_FULL);
    EXPECT_GT(sent, 0);
    EXPECT_TRUE(capture.contains("send queue full"));
    EXPECT_TRUE(socket.IsConnected()) << "a dropped message does not end the connection";

    // The queued ones still arrive once the peer reads again, and the dropped one does not.
    peer.Stall(false);
    ASSERT_TRUE(PumpUntil([&] { return static_cast<int>(peer.Received().size()) >= sent; }));
    ASSERT_TRUE(PumpUntil([&] { return PeerReadEverything(); }));
    EXPECT_EQ(static_cast<int>(peer.Received().size()), sent);
    int expectedSeq = 1;
    for (const PeerMessage& m : peer.Received()) {
        EXPECT_TRUE(m.valid);
        EXPECT_EQ(m.sendSeq, expectedSeq++);
    }
}

TEST_F(ClientSocketTest, MessageLargerThanASendSlotIsRefused) {
    ConnectToPeer();
    std::vector<char> body(clClientSocket::kSendSlotSize, 'x');
    engine::ScopedLogCapture capture;
    EXPECT_EQ(SendPlain(6100, body), SEND_TOO_LARGE);
    EXPECT_TRUE(capture.contains("larger than a send slot"));
    EXPECT_EQ(socket.SendData(nullptr, 20), SEND_MALFORMED);
    // The refused ones took no number: the next message is the first.
    EXPECT_EQ(SendPlain(2801, {}), SEND_OK);
    PeerMessage first;
    ASSERT_TRUE(peer.ReceiveMessage(first));
    EXPECT_TRUE(first.valid);
    EXPECT_EQ(first.sendSeq, 1);
}

TEST_F(ClientSocketTest, ProxySettingsRefuseToConnectRatherThanBypassTheProxy) {
    ASSERT_TRUE(socket.SetProxy(clProxySocket::PROXY_SOCKS5, "127.0.0.1", 1080, "user", "pw"));
    engine::ScopedLogCapture quiet;
    EXPECT_FALSE(socket.Connect("127.0.0.1", peer.Port(), 10, true));
    EXPECT_EQ(rec.errors, std::vector<int>{CS_ERR_CONNECT});
    EXPECT_FALSE(socket.SetProxy(3, nullptr, 0, nullptr, nullptr));
}

TEST_F(ClientSocketTest, ConnectsToAGivenAddress) {
    NetAddress a = Loopback(peer.Port());
    ASSERT_TRUE(socket.Connect(reinterpret_cast<const sockaddr*>(&a.addr), static_cast<int>(a.length), 10, true));
    ASSERT_TRUE(PumpUntil([&] { return rec.connects == 1; }));
    unsigned long bytes = 9;
    int error = 9;
    EXPECT_TRUE(socket.OnListenFinished(bytes, error));
    EXPECT_EQ(bytes, 0u);
    EXPECT_EQ(error, 0);
}

TEST_F(ClientSocketTest, BlockingConnectTriesEachAddress) {
    unsigned short closed = ClosedPort();
    socket.SetResolver([&](const char*, unsigned short, std::vector<NetAddress>& out) {
        out = {Loopback(closed), Loopback(peer.Port())};
        return true;
    });
    ASSERT_TRUE(socket.Connect("game.server", 0, 2, false));
    EXPECT_TRUE(socket.IsConnected());
    EXPECT_EQ(rec.connects, 1);
}

}  // namespace
