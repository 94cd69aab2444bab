// The list messages the map process reads: layout and a count checked against the body.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ClientRoad.h"
#include "Classes/Net/NetTestUtil.h"
#include "screens/InGame/MapProcess/MapProcessMessages.h"

namespace {

std::vector<char> wireOf(const std::vector<char>& body) {
    std::vector<char> wire = nettest::Wire(CSC_SPACE_TRAVEL::kId, body, 3, false);
    wire.resize(wire.size() + CCommMsg::kInflateSlack);
    return wire;
}

// Reads the body of a packet opened as the network client opens it (the reader points into it).
bool readOpened(CSC_SPACE_TRAVEL& in, std::vector<char>& wire) {
    gamepeer::OpenedPacket opened = gamepeer::OpenInbound(wire);
    return opened.ok && in.Read(opened.body, opened.length);
}

TEST(SpaceTravelMessage, PlayerDestinationThenCountedKinds) {
    CSC_SPACE_TRAVEL out;
    ASSERT_TRUE(out.Set(2, 17, {0, 6, 7}));
    std::vector<char> body(out.GetBuffer() + 16, out.GetBuffer() + out.GetTotalSize());
    ASSERT_EQ(body.size(), 4u + 4 + 2 + 3 * 4);
    int16_t count = 0;
    std::memcpy(&count, body.data() + 8, 2);
    EXPECT_EQ(count, 3);
    std::vector<char> wire = wireOf(body);
    CSC_SPACE_TRAVEL in;
    ASSERT_TRUE(readOpened(in, wire));
    EXPECT_EQ(in.getServerPnum(), 2);
    EXPECT_EQ(in.getDestination(), 17);
    EXPECT_EQ(in.getKinds(), (std::vector<int32_t>{0, 6, 7}));
}

TEST(SpaceTravelMessage, ACountLargerThanTheBodyIsRefused) {
    std::vector<char> body(10, 0);
    const int16_t count = 5;  // five kinds announced, none carried
    std::memcpy(body.data() + 8, &count, 2);
    body.resize(body.size() + 8);  // two kinds only
    std::vector<char> wire = wireOf(body);
    CSC_SPACE_TRAVEL in;
    EXPECT_FALSE(readOpened(in, wire));
    EXPECT_TRUE(in.getKinds().empty());
    std::vector<char> shortWire = wireOf(std::vector<char>(6, 0));
    EXPECT_FALSE(readOpened(in, shortWire));
}

}  // namespace
