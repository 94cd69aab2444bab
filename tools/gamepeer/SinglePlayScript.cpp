/*
 * Turns the options into the room and game-start records of a match, without sending anything
 * itself. TakeRequest changes the stored map and clover count, so it has to run before RoomBody
 * and EnterBody if they are to carry the new values. Both bodies start from the same singleRoom
 * record, which keeps room number, map and limits equal in the two messages.
 */
#include "SinglePlayScript.h"

#include <cstddef>
#include <cstring>
#include <memory>

#include "screens/InGame/EnterRoomInfo.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/PlayerRecords.h"
#include "model/InGame/GameOverRecords.h"

namespace gamepeer {

namespace {
constexpr uint8_t kSinglePlayRoom = 2;  // an automatic single room: every player for himself
constexpr uint8_t kPresent = 1;         // the join state of a seated player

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
    // Left and maximum get the same values because the match has not begun.
    room.shLeftGameTurnCount = o.turns;
    room.shLeftGameTimeSec = o.seconds;
    room.shMAXGameTurnCount = o.turns;
    room.shMAXGameTimeSec = o.seconds;
    for (auto& seat : room.PlayerInfo) seat.bExist = 1;
    return room;
}

// The field must already be zeroed: at most 64 characters are copied, and the 65th byte is the
// terminator.
void name(char (&field)[65], const std::string& text) { std::strncpy(field, text.c_str(), sizeof field - 1); }
}  // namespace

void SinglePlayScript::TakeRequest(const std::vector<char>& body) {
    // The clover goes before the body is checked, so a short request costs one too. The count
    // stops at 0; from the default 5, the first request leaves 4.
    if (m_options.myClovers > 0) --m_options.myClovers;
    int32_t mapKind = 0;
    if (body.size() < sizeof mapKind) return;
    std::memcpy(&mapKind, body.data(), sizeof mapKind);
    m_options.mapKind = mapKind;
}

std::vector<char> SinglePlayScript::RoomBody() const {
    ROOMINFO room = singleRoom(m_options);
    // singleRoom fills four seats; here the room is cut back to the player at seat 0, while
    // MaxUserNum stays 4.
    room.NowUserNum = 1;
    for (int seat = 1; seat < 4; ++seat) room.PlayerInfo[seat].bExist = 0;
    // The room record, then a 32-bit value the client does not read.
    std::vector<char> body(sizeof room + sizeof(int32_t), 0);
    std::memcpy(body.data(), &room, sizeof room);
    return body;
}

std::vector<char> SinglePlayScript::EnterBody() const {
    auto info = std::make_unique<ENTERROOMINFO>();  // value-initialised: all zero
    info->roomInfo = singleRoom(m_options);
    USERINFO& me = info->userInfo[0];
    me.userUID = m_options.myUserUID;
    me.UNum = m_options.myUNum;
    name(me.NickName, m_options.myName);
    // The count after TakeRequest has taken its clover, not the one the options started with.
    me.sPoint = m_options.myClovers;
    me.Gold = m_options.myGold;
    me.GiftCheerUpPoint = m_options.myCheerUps;
    me.stCharInfo.itemInfoUID = m_options.firstCardItem;
    me.stCharInfo.ownedItemUID = m_options.myCardUID;
    me.stCharInfo.gradeType = m_options.myCardGrade;
    me.MaxCardInventory = m_options.myCardSlots;
    me.MaxSkillInventory = m_options.myLuckySlots;
    for (int seat = 1; seat < 4; ++seat) {
        USERINFO& computer = info->userInfo[seat];
        // By default seat 1 gets user id 2001, UNum 301 and card 10002, and seat 3 gets 2003, 303
        // and 10004. computerNames wraps round and must not be empty.
        computer.userUID = m_options.firstComputerUID + seat - 1;
        computer.UNum = 300 + seat;
        name(computer.NickName, m_options.computerNames[static_cast<size_t>(seat - 1) % m_options.computerNames.size()]);
        computer.Sex = static_cast<uint8_t>(seat % 2);
        computer.stCharInfo.itemInfoUID = m_options.firstCardItem + seat;
    }
    // Each seat's money in the match, in both places the client keeps it: the account record's
    // board money (which the board and the HUD's counters read) and the play state's cash.
    for (int seat = 0; seat < 4; ++seat) info->userInfo[seat].tUserMoney = m_options.startCash;
    PLAYSTATE state{};
    state.JoinState = kPresent;
    state.tPlayMoney = m_options.startCash;
    // The copy below writes sizeof state bytes into each seat's slot; a slot of another size would
    // be overrun or partly filled, so a mismatch stops the build.
    static_assert(sizeof state == sizeof info->playState[0], "a seat's play state is one PLAYSTATE");
    for (auto& seat : info->playState) std::memcpy(seat, &state, sizeof state);
    std::vector<char> body(sizeof *info);
    std::memcpy(body.data(), info.get(), sizeof *info);
    return body;
}

}  // namespace gamepeer
