#include "RoomScript.h"

#include <cstddef>
#include <cstring>

#include "model/Account/GlobalRecords.h"
#include "model/Account/PlayerRecords.h"
#include "wire/NetProtocol.h"

namespace gamepeer {

namespace {
// The player count of the automatic match request: its third 32-bit value, after the mode byte
// and two 32-bit values (the client's SendCS_ASK_AUTO_MATCH order).
constexpr size_t kAutoMatchUsersOffset = sizeof(uint8_t) + 2 * sizeof(int32_t);
constexpr uint8_t kReady = 2;

template <class T>
void put(std::vector<char>& body, size_t at, T value) {
    if (at + sizeof value <= body.size()) std::memcpy(body.data() + at, &value, sizeof value);
}
}  // namespace

std::vector<char> RoomScript::RoomBody(uint8_t maxUsers) const {
    ROOMINFO room{};
    room.RoomNum = m_options.roomNum;
    room.UNum = m_options.myUNum;
    room.userUID = m_options.myUserUID;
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

std::vector<char> RoomScript::GuestBody(int seat) const {
    std::vector<char> body(8 + sizeof(USERINFO), 0);
    put<int32_t>(body, 4, seat);
    USERINFO user{};
    user.userUID = m_options.firstGuestUID + seat - 1;
    user.UNum = 200 + seat;
    const std::string& name = m_options.guestNames[static_cast<size_t>(seat - 1) % m_options.guestNames.size()];
    std::strncpy(user.NickName, name.c_str(), sizeof user.NickName - 1);
    user.Sex = static_cast<uint8_t>(seat % 2);
    user.sPoint = 5;
    std::memcpy(body.data() + 8, &user, sizeof user);
    return body;
}

std::vector<char> RoomScript::ReadyBody(int seat, uint8_t state) {
    std::vector<char> body(18, 0);
    put<int32_t>(body, 0, seat);
    body[4] = static_cast<char>(state);
    return body;
}

void RoomScript::Install(GamePeer& peer) {
    peer.On(netid::CS_ASK_AUTO_MATCH, [this](GamePeer& p, const PeerMessage& m) {
        m_requests.push_back(m);
        // The matched room holds as many players as the match asked for (0: any, taken as 4).
        int32_t users = 0;
        if (m.body.size() >= kAutoMatchUsersOffset + sizeof users)
            std::memcpy(&users, m.body.data() + kAutoMatchUsersOffset, sizeof users);
        m_maxUsers = static_cast<uint8_t>(users >= 2 && users <= 4 ? users : 4);
        // Create a room in group 1, channel 2, where the client is not yet.
        std::vector<char> body(24, 0);
        put<int64_t>(body, 0, 900);
        put<int32_t>(body, 8, 1);
        put<int32_t>(body, 12, m_options.group);
        put<int32_t>(body, 16, m_options.channel);
        p.Send(netid::CSC_AUTO_MATCH_ROOM_INFO_ID, body.data(), static_cast<int>(body.size()));
    });
    peer.On(netid::CS_ASK_ENTERCHAN, [this](GamePeer& p, const PeerMessage& m) {
        m_requests.push_back(m);
        std::vector<char> body(8, 0);
        put<int16_t>(body, 4, static_cast<int16_t>(m_options.group));
        put<int16_t>(body, 6, static_cast<int16_t>(m_options.channel));
        p.Send(netid::SC_ENTERCHAN, body.data(), static_cast<int>(body.size()));
    });
    peer.On(netid::CS_ASK_CREATEROOM, [this](GamePeer& p, const PeerMessage& m) {
        m_requests.push_back(m);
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
