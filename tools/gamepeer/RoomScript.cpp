/*
 * Builds fixed-size wire records from the options and sends them as the peer's answers to the
 * client's requests. Install hooks one responder per request id; each stores the request before
 * answering, so Requests() keeps arrival order. The player count read from the match request is
 * held in m_maxUsers and sizes both the created room and the number of guests. SeatGuests is not
 * tied to a request: the caller runs it once the room exists.
 */
#include "RoomScript.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "model/Account/GlobalRecords.h"
#include "model/Account/PlayerRecords.h"
#include "wire/NetProtocol.h"
#include "wire/RoomMessages.h"

namespace gamepeer {

namespace {
constexpr uint8_t kReady = 2;
constexpr int64_t kMatchedRoomKey = 900;

// Copies the record's memory as it lies, so T must be trivially copyable and its layout is the
// wire layout.
template <class T>
std::vector<char> bytesOf(const T& record) {
    std::vector<char> body(sizeof record);
    std::memcpy(body.data(), &record, sizeof record);
    return body;
}
}  // namespace

std::vector<char> RoomScript::RoomBody(uint8_t maxUsers) const {
    ROOMINFO room{};
    room.RoomNum = m_options.roomNum;
    room.UNum = m_options.myUNum;
    room.userUID = m_options.myUserUID;
    // The room starts with seat 0 alone; the other seats stay zeroed until SeatGuests announces
    // them.
    room.NowUserNum = 1;
    room.PlayerInfo[0].bExist = 1;
    room.mapKind = m_options.mapKind;
    room.seedType = m_options.seedType;
    room.cTeamFlag = 0;
    room.MaxUserNum = maxUsers;
    room.Secret = 0;
    room.PNum = 0;
    std::vector<char> body(sizeof room);
    std::memcpy(body.data(), &room, sizeof room);
    return body;
}

// seat counts from 1, since seat 0 is the player. With the default options seat 2 gives user id
// 102, UNum 202 and the name "Basil". Names wrap round when there are fewer than seats, so
// guestNames must not be empty.
std::vector<char> RoomScript::GuestBody(int seat) const {
    stSC_ENTERING entering{};
    entering.servPNum = seat;
    USERINFO user{};
    user.userUID = m_options.firstGuestUID + seat - 1;
    user.UNum = 200 + seat;
    const std::string& name = m_options.guestNames[static_cast<size_t>(seat - 1) % m_options.guestNames.size()];
    // Copies at most size - 1 characters; the last byte stays zero from the initialiser, so a long
    // name is cut but still terminated.
    std::strncpy(user.NickName, name.c_str(), sizeof user.NickName - 1);
    user.Sex = static_cast<uint8_t>(seat % 2);
    user.sPoint = 5;
    entering.userInfo = user;
    return bytesOf(entering);
}

std::vector<char> RoomScript::ReadyBody(int seat, uint8_t state) {
    stSC_READY ready{};
    ready.servPNum = seat;
    ready.readyState = state;
    return bytesOf(ready);
}

std::vector<char> RoomScript::MatchedRoomBody() const {
    // A room to create in the script's group and channel, where the client is not yet.
    CSC_AUTO_MATCH_ROOM_INFO info{};
    info.roomUniqueKey = kMatchedRoomKey;
    info.createFlag = 1;
    info.groupNum = m_options.group;
    info.channelNum = m_options.channel;
    return bytesOf(info);
}

std::vector<char> RoomScript::ChannelEntryBody() const {
    stSC_ENTERCHAN entry{};
    entry.groupNum = static_cast<int16_t>(m_options.group);
    entry.channelNum = static_cast<int16_t>(m_options.channel);
    return bytesOf(entry);
}

// The responders capture this, so the script must stay alive and in place for as long as the peer
// can call them.
void RoomScript::Install(GamePeer& peer) {
    peer.On(netid::CS_ASK_AUTO_MATCH, [this](GamePeer& p, const PeerMessage& m) {
        m_requests.push_back(m);
        // The matched room holds as many players as the match asked for (0: any, taken as 4).
        stCS_ASK_AUTO_MATCH ask{};
        // A body that ends before dual is not read at all: ask stays zero and the room falls back
        // to four. The min keeps the copy inside both the body and the record when their sizes
        // differ.
        if (m.body.size() >= offsetof(stCS_ASK_AUTO_MATCH, dual))
            std::memcpy(&ask, m.body.data(), std::min(m.body.size(), sizeof ask));
        const int32_t users = ask.maxUser;
        m_maxUsers = static_cast<uint8_t>(users >= 2 && users <= 4 ? users : 4);
        std::vector<char> body = MatchedRoomBody();
        p.Send(netid::CSC_AUTO_MATCH_ROOM_INFO_ID, body.data(), static_cast<int>(body.size()));
    });
    peer.On(netid::CS_ASK_ENTERCHAN, [this](GamePeer& p, const PeerMessage& m) {
        m_requests.push_back(m);
        std::vector<char> body = ChannelEntryBody();
        p.Send(netid::SC_ENTERCHAN, body.data(), static_cast<int>(body.size()));
    });
    peer.On(netid::CS_ASK_CREATEROOM, [this](GamePeer& p, const PeerMessage& m) {
        m_requests.push_back(m);
        // Uses the count of the latest match request, or 4 when none came before.
        std::vector<char> body = RoomBody(m_maxUsers);
        p.Send(netid::SC_CREATEROOM, body.data(), static_cast<int>(body.size()));
        m_roomCreated = true;
    });
    peer.On(netid::CS_ASK_STARTGAME, [this](GamePeer& p, const PeerMessage& m) {
        m_requests.push_back(m);
        p.Send(netid::SC_START_GAME);
        m_startAccepted = true;
    });
    peer.On(netid::CS_ASK_OUTROOM, [this](GamePeer& p, const PeerMessage& m) {
        m_requests.push_back(m);
        p.Send(netid::SC_OUTROOM);
        m_roomLeft = true;
    });
}

// With m_maxUsers at 3, seats 1 and 2 are filled. Each guest's entry goes out before its ready
// mark, so the mark refers to a seat already taken.
void RoomScript::SeatGuests(GamePeer& peer) {
    const int seats = m_maxUsers > 4 ? 4 : m_maxUsers;
    for (int seat = 1; seat < seats; ++seat) {
        std::vector<char> guest = GuestBody(seat);
        peer.Send(netid::SC_ENTERING, guest.data(), static_cast<int>(guest.size()));
        std::vector<char> ready = ReadyBody(seat, kReady);
        peer.Send(netid::SC_READY, ready.data(), static_cast<int>(ready.size()));
    }
}

}  // namespace gamepeer
