// The match scene's conversation with the server: channel entry, creating in a channel and the
// automatic-match room, read from the requests the client sends and the intent it keeps.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ClientRoad.h"
#include "MatchFixture.h"
#include "wire/NetProtocol.h"

namespace {

class MatchMessagesChecks : public matchtest::MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        ASSERT_TRUE(link.connect());
        ASSERT_NE(enterMatch(), nullptr);
        g = cGlobal::sharedClass();
        g->setNowGroupNo(2);
        g->setNowChannelNo(5);
        link.bodies(0);
        link.peer.Received().clear();
    }
    void receive(int id, const std::vector<char>& body) {
        gamepeer::WireOptions options;
        options.sendSeq = 1;
        options.compress = false;
        EXPECT_TRUE(gamepeer::DeliverToScenes(id, body, options));
    }
    template <class T>
    static void put(std::vector<char>& b, size_t at, T v) {
        if (b.size() < at + sizeof v) b.resize(at + sizeof v);
        std::memcpy(b.data() + at, &v, sizeof v);
    }
    template <class T>
    static T read(const std::vector<char>& b, size_t at) {
        T v{};
        if (b.size() >= at + sizeof v) std::memcpy(&v, b.data() + at, sizeof v);
        return v;
    }
    static std::vector<char> autoRoom(int64_t key, int32_t create, int32_t group, int32_t channel, int32_t room) {
        std::vector<char> b;
        put(b, 0, key);
        put(b, 8, create);
        put(b, 12, group);
        put(b, 16, channel);
        put(b, 20, room);
        return b;
    }
    cGlobal* g = nullptr;
};

TEST_F(MatchMessagesChecks, AnAutoMatchRoomToCreateGoesThroughTheChannelEvenWhenAlreadyThere) {
    g->setAutoJoinRoomNum(7);
    receive(netid::CSC_AUTO_MATCH_ROOM_INFO_ID, autoRoom(99, 1, 2, 5, 12));
    EXPECT_TRUE(g->getAutoCreateRoom());
    EXPECT_EQ(g->getAutoJoinRoomNum(), -1);
    EXPECT_EQ(link.bodies(netid::CS_ASK_ENTERCHAN).size(), 1u);
    EXPECT_TRUE(link.bodies(netid::CS_ASK_ENTERROOM).empty());
    // Joining in the channel the player is in asks for the room at once.
    link.peer.Received().clear();
    receive(netid::CSC_AUTO_MATCH_ROOM_INFO_ID, autoRoom(98, 0, 2, 5, 13));
    const auto enters = link.bodies(netid::CS_ASK_ENTERROOM);
    ASSERT_EQ(enters.size(), 1u);
    EXPECT_TRUE(link.bodies(netid::CS_ASK_ENTERCHAN).empty());
}

TEST_F(MatchMessagesChecks, AChannelEntryWithAJoinAndACreatePendingJoinsAndKeepsTheCreate) {
    g->setAutoJoinRoomNum(12);
    g->setAutoJoinRoomNumUniqueKey(99);
    g->setAutoCreateRoom(true);
    std::vector<char> body;
    put<int32_t>(body, 0, 0);
    put<int16_t>(body, 4, 3);
    put<int16_t>(body, 6, 4);
    receive(netid::SC_ENTERCHAN, body);
    EXPECT_EQ(g->getNowGroupNo(), 3);
    EXPECT_EQ(g->getNowChannelNo(), 4);
    EXPECT_EQ(link.bodies(netid::CS_ASK_ENTERROOM).size(), 1u);
    EXPECT_TRUE(link.bodies(netid::CS_ASK_CREATEROOM).empty());
    EXPECT_EQ(g->getAutoJoinRoomNum(), -1);
    EXPECT_EQ(g->getAutoJoinRoomNumUniqueKey(), -1);
    EXPECT_TRUE(g->getAutoCreateRoom());
}

TEST_F(MatchMessagesChecks, ARefusedChannelEntryForgetsThePendingIntent) {
    g->setAutoJoinRoomNum(12);
    g->setAutoJoinRoomNumUniqueKey(99);
    g->setAutoCreateRoom(true);
    std::vector<char> body;
    put<int32_t>(body, 0, 2);
    put<int16_t>(body, 4, 3);
    put<int16_t>(body, 6, 4);
    receive(netid::SC_ENTERCHAN, body);
    EXPECT_EQ(g->getAutoJoinRoomNum(), -1);
    EXPECT_EQ(g->getAutoJoinRoomNumUniqueKey(), -1);
    EXPECT_FALSE(g->getAutoCreateRoom());
    EXPECT_EQ(g->getNowGroupNo(), 2);
    EXPECT_TRUE(link.bodies(netid::CS_ASK_ENTERROOM).empty());
}

TEST_F(MatchMessagesChecks, CreatingInTheSameChannelSendsTheRoomAtOnce) {
    g->setSelectGameType(1);
    g->setSelectSeedType(1);
    std::vector<char> body;
    put<int32_t>(body, 0, 2);
    put<int32_t>(body, 4, 5);
    receive(netid::SC_CREATE_IN_CHANNEL, body);
    const auto creates = link.bodies(netid::CS_ASK_CREATEROOM);
    ASSERT_EQ(creates.size(), 1u);
    EXPECT_TRUE(link.bodies(netid::CS_ASK_ENTERCHAN).empty());
    EXPECT_FALSE(g->getAutoCreateRoom());
    // Another channel: the room waits for the channel entry.
    link.peer.Received().clear();
    put<int32_t>(body, 4, 6);
    receive(netid::SC_CREATE_IN_CHANNEL, body);
    EXPECT_TRUE(g->getAutoCreateRoom());
    EXPECT_EQ(link.bodies(netid::CS_ASK_ENTERCHAN).size(), 1u);
}

}  // namespace
