#include "SinglePlayScript.h"

#include <cstddef>
#include <cstring>
#include <memory>

#include "screens/InGame/EnterRoomInfo.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/PlayerRecords.h"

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
    // Each seat's money in the match, in both places the client keeps it: the account record's
    // board money (which the board and the HUD's counters read) and the play state's cash.
    for (int seat = 0; seat < 4; ++seat)
        std::memcpy(reinterpret_cast<char*>(&info->userInfo[seat]) + offsetof(USERINFO, tUserMoney), &m_options.startCash,
                    sizeof m_options.startCash);
    for (auto& state : info->playState) {
        state[0] = kPresent;
        std::memcpy(&state[kCashAt], &m_options.startCash, sizeof m_options.startCash);
    }
    std::vector<char> body(sizeof *info);
    std::memcpy(body.data(), info.get(), sizeof *info);
    return body;
}

}  // namespace gamepeer
