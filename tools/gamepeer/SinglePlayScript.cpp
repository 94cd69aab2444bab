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
constexpr size_t kCashAt = 5;           // the seat's cash in its play state (64-bit)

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
    // The room record, then a 32-bit value the client does not read.
    std::vector<char> body(sizeof room + sizeof(int32_t), 0);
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
    for (auto& state : info->playState) {
        state[0] = kPresent;
        std::memcpy(&state[kCashAt], &m_options.startCash, sizeof m_options.startCash);
    }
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

namespace {
// One computer player's turn: turn state, turn change, throw invitation, the dice and the move.
std::string computerTurn(int seat, int turnsLeft, int secondsLeft, int first, int second, int square) {
    const std::string at = "i32:" + std::to_string(seat);
    return "send 4508 " + at + " i32:10 i32:30 u8:0 @17\n"
           "send 4511 " + at + " i32:" + std::to_string(turnsLeft) + " i32:" + std::to_string(secondsLeft) + " i32:0\n"
           "send 4512 " + at + " u8:0 u8:0 @42\n"
           "send 4513 " + at + " i32:2 i32:" + std::to_string(first) + " i32:" + std::to_string(second) +
           " i32:0 i32:0 @220\n"
           "send 4514 " + at + " i32:" + std::to_string(square) + " i32:0 u8:0 i32:-1 i32:0\n"
           "none 6025\n"
           "advance 1500\n";
}
}  // namespace

std::string SinglePlayScript::BuildReplay() const {
    return "# Seat 1 owns square 5 with its land and a villa (struct record from byte 8: owner flag, owner\n"
           "# seat, the five built flags), no skill.\n"
           "send 4604 i32:1 i32:5 u8:1 i32:1 u8:1 u8:1 u8:0 u8:0 u8:0 @152\n"
           "advance 1500\n";
}

std::string SinglePlayScript::TollTurnReplay() const {
    const int64_t cash = m_options.startCash;
    return "# Seat 2 throws 1 and 4 and walks onto seat 1's villa on square 5.\n" +
           computerTurn(2, m_options.turns - 2, m_options.seconds - 12, 1, 4, 5) +
           "# Seat 2 pays seat 1 a toll of 30,000 (money state 2, no delay, no skill).\n"
           "send 4622 i32:2 i64:" + std::to_string(cash - 30000) + " i32:1 i64:" + std::to_string(cash + 30000) +
           " i64:30000 i32:2 i32:0 @72 i32:-1\n"
           "advance 1500\n";
}

std::string SinglePlayScript::LastTurnReplay() const {
    return "# Seat 3 throws 4 and 5 and walks to square 9.\n" +
           computerTurn(3, m_options.turns - 3, m_options.seconds - 18, 4, 5, 9);
}

}  // namespace gamepeer
