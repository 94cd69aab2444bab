#include "wire/NetProtocol.h"
#include "NetClientFixture.h"

namespace netclient {
namespace {

std::vector<char> seqBody(int seq, size_t bytes) {
    std::vector<char> body(bytes);
    uint32_t state = static_cast<uint32_t>(seq) * 2654435761u + 7;
    for (size_t i = 0; i < bytes; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        body[i] = static_cast<char>(state);
    }
    std::memcpy(body.data(), &seq, 4);
    return body;
}

TEST_F(NetClient, TwoMessagesInOneFrameAreHandedOnInTwoFrames) {
    connectGame();
    std::vector<char> a = peer.Build(4010, seqBody(1, 8).data(), 8);
    std::vector<char> b = peer.Build(4011, seqBody(2, 8).data(), 8);
    std::vector<char> both(a);
    both.insert(both.end(), b.begin(), b.end());
    ASSERT_TRUE(peer.SendRaw(both));
    ASSERT_TRUE(waitArrived(net->getGameSocket(), static_cast<int>(both.size())));
    RecordingScene* lobby = scene(SCENE_LOBBY);
    frame();
    ASSERT_EQ(lobby->received.size(), 1u);
    EXPECT_EQ(lobby->received[0].id, 4010);
    EXPECT_EQ(lobby->received[0].size, 8);  // the body alone
    EXPECT_EQ(net->getRingReadAvail(), static_cast<int>(b.size()));
    frame();
    ASSERT_EQ(lobby->received.size(), 2u);
    EXPECT_EQ(lobby->received[1].id, 4011);
    EXPECT_EQ(lobby->received[1].seq, 2);
}

TEST_F(NetClient, EveryBuiltSceneIsOfferedEveryMessage) {
    connectGame();
    ASSERT_TRUE(peer.Send(8035, seqBody(5, 4).data(), 4));
    ASSERT_TRUE(frameUntil([&] { return !scene(SCENE_LOBBY)->received.empty(); }));
    for (RecordingScene* s : built) {
        ASSERT_EQ(s->received.size(), 1u) << s->getSceneID();
        EXPECT_EQ(s->received[0].seq, 5);
    }
}

// A burst larger than the ring waits in the socket until the ring has room; nothing is lost
// and the order holds.
TEST_F(NetClient, BurstLargerThanTheRingIsDeliveredWholeAndInOrder) {
    connectGame();
    const int count = 40;
    const size_t bytes = 20000;
    RecordingScene* lobby = scene(SCENE_LOBBY);
    int maxRing = 0;
    for (int i = 0; i < count; i += 5) {
        for (int j = i; j < i + 5; ++j) ASSERT_TRUE(peer.Send(4020, seqBody(j, bytes).data(), static_cast<int>(bytes)));
        frame();
        maxRing = std::max(maxRing, net->getRingReadAvail());
    }
    ASSERT_TRUE(frameUntil([&] {
        maxRing = std::max(maxRing, net->getRingReadAvail());
        return lobby->received.size() >= static_cast<size_t>(count);
    }));
    EXPECT_GT(maxRing, cNet::kRingSize - 2 * static_cast<int>(bytes + 16 + 4));
    ASSERT_EQ(lobby->received.size(), static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) EXPECT_EQ(lobby->received[i].seq, i);
    EXPECT_TRUE(net->checkServerScoket());
}

// The ring full of small messages while large ones follow: each frame frees less than the
// next large message needs, so the receive queue fills with whole messages waiting for the ring.
// The rest waits in the connection instead of ending it, and nothing is lost.
TEST_F(NetClient, ReceiveQueueFullOfWaitingMessagesKeepsTheConnection) {
    connectGame();
    const int small = 300, large = 24;
    const size_t smallBytes = 2000, largeBytes = 20000;
    ASSERT_GT(small * static_cast<int>(smallBytes + 16), cNet::kRingSize);
    ASSERT_GT(large * static_cast<int>(largeBytes + 16), clClientSocket::kRecvQueueSize);
    RecordingScene* lobby = scene(SCENE_LOBBY);
    int seq = 0;
    for (int i = 0; i < small; i += 20) {
        for (int j = 0; j < 20; ++j, ++seq)
            ASSERT_TRUE(peer.Send(4020, seqBody(seq, smallBytes).data(), static_cast<int>(smallBytes)));
        frame();
    }
    for (int i = 0; i < large; i += 4) {
        for (int j = 0; j < 4; ++j, ++seq)
            ASSERT_TRUE(peer.Send(4021, seqBody(seq, largeBytes).data(), static_cast<int>(largeBytes)));
        frame();
    }
    ASSERT_TRUE(frameUntil([&] { return lobby->received.size() >= static_cast<size_t>(seq) || !net->checkServerScoket(); }));
    EXPECT_TRUE(net->checkServerScoket());
    ASSERT_EQ(lobby->received.size(), static_cast<size_t>(seq));
    for (int i = 0; i < seq; ++i) EXPECT_EQ(lobby->received[i].seq, i);
}

// Bytes waiting on the master connection (a header's worth without the magic is kept) do not
// hold up the game connection's messages that wait for the ring.
TEST_F(NetClient, GameBacklogDrainsWhileTheMasterHoldsBytes) {
    gamepeer::GamePeer master;
    ASSERT_TRUE(master.Listen());
    net->setMasterIP("127.0.0.1");
    net->setMasterPort(master.Port());
    peers.push_back(&master);
    net->connectToMaster();
    connectGame();
    ASSERT_TRUE(frameUntil([&] {
        master.Pump();
        return net->checkMasterScoket() && master.HasClient();
    }));
    ASSERT_TRUE(master.SendRaw(gamepeer::GamePeer::Garbage(20)));
    ASSERT_TRUE(frameUntil([&] { return net->getMasterSocket()->GetRecvQueue().GetUsedSize() == 16; }));
    const int count = 40;
    const size_t bytes = 20000;
    RecordingScene* lobby = scene(SCENE_LOBBY);
    for (int i = 0; i < count; i += 5) {
        for (int j = i; j < i + 5; ++j) ASSERT_TRUE(peer.Send(4020, seqBody(j, bytes).data(), static_cast<int>(bytes)));
        frame();
    }
    EXPECT_TRUE(frameUntil([&] { return lobby->received.size() >= static_cast<size_t>(count); }));
    ASSERT_EQ(lobby->received.size(), static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) EXPECT_EQ(lobby->received[i].seq, i);
}

// A message the client cannot read is skipped by its own length; the next one still arrives.
TEST_F(NetClient, UnreadableMessageIsSkippedWithoutLosingTheNext) {
    connectGame();
    gamepeer::WireOptions plain;
    plain.scramble = false;
    std::vector<char> bad = peer.Build(4012, seqBody(9, 64).data(), 64, plain);
    std::vector<char> good = peer.Build(4013, seqBody(10, 8).data(), 8);
    bad.insert(bad.end(), good.begin(), good.end());
    ASSERT_TRUE(peer.SendRaw(bad));
    RecordingScene* lobby = scene(SCENE_LOBBY);
    ASSERT_TRUE(frameUntil([&] { return !lobby->received.empty(); }));
    EXPECT_EQ(lobby->received[0].id, 4013);
    EXPECT_EQ(lobby->received[0].seq, 10);
    EXPECT_EQ(net->getRingReadAvail(), 0);
}

TEST_F(NetClient, CompressedAnswerIsHandedOnWithRoomToInflate) {
    connectGame();
    std::vector<char> body(600000, 'd');
    int seq = 77;
    std::memcpy(body.data(), &seq, 4);
    ASSERT_TRUE(peer.Send(4014, body.data(), static_cast<int>(body.size())));
    RecordingScene* lobby = scene(SCENE_LOBBY);
    ASSERT_TRUE(frameUntil([&] { return !lobby->received.empty(); }));
    EXPECT_EQ(lobby->received[0].size, 600000);  // the inflated body
    EXPECT_EQ(lobby->received[0].seq, 77);
}

TEST_F(NetClient, ServerHeartbeatIsAnsweredOnEachOpenConnection) {
    gamepeer::GamePeer master;
    ASSERT_TRUE(master.Listen());
    net->setMasterIP("127.0.0.1");
    net->setMasterPort(master.Port());
    peers.push_back(&master);
    net->connectToMaster();
    connectGame();
    ASSERT_TRUE(frameUntil([&] {
        master.Pump();
        return net->checkMasterScoket() && master.HasClient();
    }));
    ASSERT_TRUE(peer.Send(100));
    ASSERT_TRUE(peerSees(101, 1));
    bool masterAnswered = false;
    EXPECT_TRUE(frameUntil([&] {
        master.Pump();
        for (const gamepeer::PeerMessage& m : master.Received()) masterAnswered |= m.id == 101;
        return masterAnswered;
    }));
    // The heartbeat is answered, not handed to the scenes, and its answer arms no time-out.
    EXPECT_TRUE(scene(SCENE_LOBBY)->received.empty());
    EXPECT_FALSE(net->isTimeOutRunning());
}

}  // namespace
}  // namespace netclient

namespace netclient {
namespace {

// The long-lived receivers hear their own messages from the pump, after the scenes, each with its
// one log line: the shop drops a purchase answer without its fields, the buff list ignores a
// buff-by-item message cut short, and the family mission panel drops a delete cut inside its count.
TEST_F(NetClient, ReceiversRunScenesThenTheLongLivedPopups) {
    connectGame();
    engine::ScopedLogCapture capture;
    ASSERT_TRUE(peer.Send(netid::SC_BUY_RONDEL_ITEM));
    ASSERT_TRUE(peer.Send(netid::SC_BUFF_BY_ITEM, seqBody(1, 12).data(), 8));
    ASSERT_TRUE(peer.Send(netid::CSC_FAMILY_MISSION_DELETE, std::vector<char>(1, 0).data(), 1));
    ASSERT_TRUE(frameUntil([&] { return scene(SCENE_LOBBY)->received.size() == 3; }));
    EXPECT_TRUE(capture.contains("cItemShopTabPopup: message 4102 has 0 body bytes, 12 needed; dropped"));
    EXPECT_TRUE(capture.contains("cBuffListPopup: buff-by-item message of 8 bytes is short; ignored"));
    EXPECT_TRUE(capture.contains("cFamilyMissionPopup: message 8253 has 1 body bytes, 2 needed; dropped"));
    EXPECT_EQ(capture.lines(), 3) << capture.text();
    ASSERT_TRUE(peer.Send(100));
    ASSERT_TRUE(peerSees(101, 1));
    EXPECT_EQ(capture.lines(), 3) << "the heartbeat reaches no receiver";
}

}  // namespace
}  // namespace netclient
