#include "SinglePlayScript.h"

#include <cstring>
#include <memory>

#include "InGame/EnterRoomInfo.h"
#include "Util/Account/GlobalRecords.h"
#include "Util/Account/PlayerRecords.h"

namespace gamepeer {

namespace {
constexpr uint8_t kSinglePlayRoom = 2;  // an automatic single room: every player for himself
constexpr uint8_t kPresent = 1;         // first play-state byte of a seated player

ROOMINFO singleRoom(const SinglePlayOptions& o) {
    ROOMINFO room{};
    room.RoomNum = o.roomNum;
    room.UNum = o.myUNum;
    room.userUID = o.myUserUID;
    room.NowUserNum = 4;
    room.mapKind = o.mapKind;
    room.seedType = 0;
    room.cTeamFlag = kSinglePlayRoom;
    room.MaxUserNum = 4;
    room.Secret = 0;
    room.PNum = 0;
    room.shLeftGameTurnCount = o.turns;
    room.shLeftGameTimeSec = o.seconds;
    room.shMAXGameTurnCount = o.turns;
    room.shMAXGameTimeSec = o.seconds;
    for (auto& seat : room.PlayerInfo) seat.bExist = 1;
    return room;
}

void name(char (&field)[65], const std::string& text) { std::strncpy(field, text.c_str(), sizeof field - 1); }
}  // namespace

std::vector<char> SinglePlayScript::RoomBody() const {
    ROOMINFO room = singleRoom(m_options);
    room.NowUserNum = 1;
    for (int seat = 1; seat < 4; ++seat) room.PlayerInfo[seat].bExist = 0;
    std::vector<char> body(sizeof room);
    std::memcpy(body.data(), &room, sizeof room);
    return body;
}

std::vector<char> SinglePlayScript::EnterBody() const {
    auto info = std::make_unique<ENTERROOMINFO>();
    std::memset(info.get(), 0, sizeof *info);
    info->roomInfo = singleRoom(m_options);
    USERINFO& me = info->userInfo[0];
    me.userUID = m_options.myUserUID;
    me.UNum = m_options.myUNum;
    name(me.NickName, m_options.myName);
    me.stCharInfo.itemInfoUID = m_options.firstCardItem;
    for (int seat = 1; seat < 4; ++seat) {
        USERINFO& computer = info->userInfo[seat];
        computer.userUID = m_options.firstComputerUID + seat - 1;
        computer.UNum = 300 + seat;
        name(computer.NickName, m_options.computerNames[static_cast<size_t>(seat - 1) % m_options.computerNames.size()]);
        computer.Sex = static_cast<uint8_t>(seat % 2);
        computer.stCharInfo.itemInfoUID = m_options.firstCardItem + seat;
    }
    for (auto& state : info->playState) state[0] = kPresent;
    std::vector<char> body(sizeof *info);
    std::memcpy(body.data(), info.get(), sizeof *info);
    return body;
}

std::string SinglePlayScript::MyTurnReplay() const {
    const std::string turns = std::to_string(m_options.turns);
    const std::string seconds = std::to_string(m_options.seconds);
    return "# The player's turn (seat 0): turn state, turn change, the ping check, the throw invitation.\n"
           "send 4508 i32:0 i32:10 i32:30 u8:0 @17\n"
           "send 4511 i32:0 i32:" + turns + " i32:" + seconds + " i32:0\n"
           "expect 6025 i32:" + turns + "\n"
           "send 4512 i32:0 u8:0 u8:0 @42\n"
           "advance 1000\n";
}

std::string SinglePlayScript::ComputerTurnReplay() const {
    return "# The first computer player's turn (seat 1): its turn change, its dice (2 and 3) and its\n"
           "# move to square 5; this device sends no ping check for a turn it does not play.\n"
           "send 4508 i32:1 i32:10 i32:30 u8:0 @17\n"
           "send 4511 i32:1 i32:" + std::to_string(m_options.turns - 1) + " i32:" +
           std::to_string(m_options.seconds - 6) + " i32:0\n"
           "send 4512 i32:1 u8:0 u8:0 @42\n"
           "send 4513 i32:1 i32:2 i32:2 i32:3 i32:0 i32:0 @220\n"
           "send 4514 i32:1 i32:5 i32:0 u8:0 i32:-1 i32:0\n"
           "none 6025\n"
           "advance 1500\n";
}

}  // namespace gamepeer
