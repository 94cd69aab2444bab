// The room-entry requests of the matchmaking conversation, read field by field from what the
// client sends: the pending join after a channel entry and the join in the channel already entered.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ClientRoad.h"
#include "MatchFixture.h"
#include "wire/NetProtocol.h"

namespace {

template <class T>
void put(std::vector<char>& b, size_t at, T v) {
    if (b.size() < at + sizeof v) b.resize(at + sizeof v);
    std::memcpy(b.data() + at, &v, sizeof v);
}
template <class T>
T read(const std::vector<char>& b, size_t at) {
    T v{};
    if (b.size() >= at + sizeof v) std::memcpy(&v, b.data() + at, sizeof v);
    return v;
}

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
    // room, UNum, room key and user id of the one room-entry request sent.
    void expectJoin(int32_t room, int64_t key) {
        const auto enters = link.bodies(netid::CS_ASK_ENTERROOM);
        ASSERT_EQ(enters.size(), 1u);
        EXPECT_EQ(read<int32_t>(enters[0], 0), room);
        EXPECT_EQ(read<int32_t>(enters[0], 4), matchtest::kMyUNum);
        EXPECT_EQ(read<int64_t>(enters[0], 8), key);
        EXPECT_EQ(read<int64_t>(enters[0], 16), matchtest::kMe);
    }
    cGlobal* g = nullptr;
};

TEST_F(MatchMessagesChecks, AChannelEntryJoinsThePendingRoomWithItsKey) {
    g->setAutoJoinRoomNum(12);
    g->setAutoJoinRoomNumUniqueKey(99);
    std::vector<char> body;
    put<int32_t>(body, 0, 0);
    put<int16_t>(body, 4, 3);
    put<int16_t>(body, 6, 4);
    receive(netid::SC_ENTERCHAN, body);
    expectJoin(12, 99);
}

TEST_F(MatchMessagesChecks, AnAutomaticMatchRoomInTheChannelEnteredIsJoinedAtOnce) {
    std::vector<char> b;
    put<int64_t>(b, 0, 98);
    put<int32_t>(b, 8, 0);
    put<int32_t>(b, 12, 2);
    put<int32_t>(b, 16, 5);
    put<int32_t>(b, 20, 13);
    receive(netid::CSC_AUTO_MATCH_ROOM_INFO_ID, b);
    expectJoin(13, 98);
    EXPECT_TRUE(link.bodies(netid::CS_ASK_ENTERCHAN).empty());
}

}  // namespace
