#pragma once
// The scripted game server of the run from the lobby into a room: it answers the automatic
// match request with a room to create in another channel (2903 -> 4302), the channel entry
// (2804 -> 4006) and the room creation (2805 -> 4007); when asked (SeatGuests) three players
// enter the room (4306) and mark themselves ready (4301); the start request is accepted
// (2924 -> 4228); a player who leaves the room is let out (2807 -> 4009). Every request it
// answers is kept with its body, for checking.
#include <cstdint>
#include <string>
#include <vector>

#include "GamePeer.h"

namespace gamepeer {

struct RoomScriptOptions {
    int64_t myUserUID = 77;
    int32_t myUNum = 5;
    int16_t roomNum = 12;
    int32_t group = 1;
    int32_t channel = 2;
    int32_t mapKind = 0;
    int32_t seedType = 0;
    // The guests' names and user ids (seats 1, 2, 3).
    std::vector<std::string> guestNames = {"Amber", "Basil", "Cedar"};
    int64_t firstGuestUID = 101;
};

class RoomScript {
public:
    explicit RoomScript(RoomScriptOptions options = RoomScriptOptions()) : m_options(std::move(options)) {}
    // Puts the responders on the peer (replacing any of the same ids).
    void Install(GamePeer& peer);
    // The guests enter and get ready, one seat after the other.
    void SeatGuests(GamePeer& peer);
    // Whether the server has handed over the room (4007 sent) and accepted the start.
    bool RoomCreated() const { return m_roomCreated; }
    bool StartAccepted() const { return m_startAccepted; }
    bool RoomLeft() const { return m_roomLeft; }
    // The requests answered, in order, with their bodies.
    const std::vector<PeerMessage>& Requests() const { return m_requests; }
    const RoomScriptOptions& Options() const { return m_options; }
    // The bodies the script sends (also for tests that build them the same way).
    std::vector<char> RoomBody(uint8_t maxUsers) const;
    std::vector<char> GuestBody(int seat) const;
    static std::vector<char> ReadyBody(int seat, uint8_t state);
    std::vector<char> MatchedRoomBody() const;
    std::vector<char> ChannelEntryBody() const;

private:
    RoomScriptOptions m_options;
    bool m_roomCreated = false;
    bool m_startAccepted = false;
    bool m_roomLeft = false;
    uint8_t m_maxUsers = 4;
    std::vector<PeerMessage> m_requests;
};

}  // namespace gamepeer
