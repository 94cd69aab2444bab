// The single-play script: the match is seated on the map the client's request names, and each
// match seated takes one of the player's clovers, which the player's record then carries.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "SinglePlayScript.h"
#include "model/Account/GlobalRecords.h"
#include "screens/InGame/EnterRoomInfo.h"

namespace {

std::vector<char> request(int32_t mapKind, int32_t difficulty) {
    std::vector<char> body(8);
    std::memcpy(body.data(), &mapKind, 4);
    std::memcpy(body.data() + 4, &difficulty, 4);
    return body;
}

int32_t roomMap(const std::vector<char>& roomBody) {
    ROOMINFO room{};
    EXPECT_GE(roomBody.size(), sizeof room);
    std::memcpy(&room, roomBody.data(), sizeof room);
    return room.mapKind;
}

struct Entered {
    int32_t mapKind = -1;
    int64_t clovers = -1;
};

Entered entered(const gamepeer::SinglePlayScript& script) {
    const std::vector<char> body = script.EnterBody();
    auto info = std::make_unique<ENTERROOMINFO>();
    EXPECT_EQ(body.size(), sizeof *info);
    std::memcpy(info.get(), body.data(), sizeof *info);
    return {info->roomInfo.mapKind, info->userInfo[0].sPoint};
}

TEST(SinglePlayScript, EachRequestSeatsItsMapForOneClover) {
    gamepeer::SinglePlayOptions options;
    options.myClovers = 2;
    gamepeer::SinglePlayScript script(options);
    script.TakeRequest(request(0, 1));
    EXPECT_EQ(roomMap(script.RoomBody()), 0);
    EXPECT_EQ(entered(script).mapKind, 0);
    EXPECT_EQ(entered(script).clovers, 1);
    script.TakeRequest(request(7, 1));
    EXPECT_EQ(roomMap(script.RoomBody()), 7);
    EXPECT_EQ(entered(script).mapKind, 7);
    EXPECT_EQ(entered(script).clovers, 0);
    // No clover left: the count stays at 0; a request too short for the map keeps the map.
    script.TakeRequest(std::vector<char>(3, 0));
    EXPECT_EQ(roomMap(script.RoomBody()), 7);
    EXPECT_EQ(entered(script).clovers, 0);
}

}  // namespace
