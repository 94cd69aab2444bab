#pragma once
// The scripted game server's side of a client that comes back after its connection broke. It
// follows what the game server sends (GamePeer::WatchSent) to know whether a match runs and
// where it stands: the game start (4220) opens one, the moves (4514, 4515) put the pieces on
// their squares, the purchases (4604) build the squares, the money states (4622) set the
// cash of the payer and the payee, the turn messages (4508, 4511) name
// whose turn it is, a game over (4310, 4311, 8012) ends it. A new connection inside a running
// match is answered as a live server does: the map-kind answer (4002) names the match's map
// instead of -1, the login's acceptance is followed by the re-entry (4307: the room and its
// players with their cash, the player its master, the seats in order), and once the client shows the match
// again the whole state (4308: each seat's square and laps, every square's record, the turn
// player) and the end of the replay (4724). The friend list (3100) of a client that came back is
// answered with the player's own score (4406), the post-login list whose arrival ends a
// stay-reconnect outside a match.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "wire/StructInfo.h"

namespace gamepeer {

class GamePeer;

class ReconnectScript {
public:
    static constexpr int kSquares = 40;
    // Follows every message peer sends from now on.
    void Watch(GamePeer& peer);

    bool MatchRunning() const { return m_running; }
    // The map kind the map-kind answer (4002) names: the running match's, else -1.
    int MapKindAnswer() const;
    // After the acceptance of a login: the re-entry (4307) when a match runs. True when sent.
    bool SendReEntry(GamePeer& peer);
    // The whole state (4308) and the end of the replay (4724).
    bool SendState(GamePeer& peer);
    std::vector<char> GameInfoBody() const;
    std::vector<char> ReEntryBody() const;

    int Square(int server) const { return server >= 0 && server < 4 ? m_square[static_cast<std::size_t>(server)] : -1; }
    int TurnPlayer() const { return m_turn; }
    int64_t Money(int server) const { return server >= 0 && server < 4 ? m_money[static_cast<std::size_t>(server)] : 0; }
    const stSTRUCT_INFO& Struct(int square) const { return m_struct[static_cast<std::size_t>(square)]; }
    int ReEntries() const { return m_reEntries; }
    // Each accepted login; from the second one on the client has come back.
    void LoginAccepted() { ++m_logins; }
    bool CameBack() const { return m_logins > 1; }
    // The friend list's answer (4406): one score, the player's own (an empty social id), no
    // last-week ranks.
    bool SendOwnScore(GamePeer& peer);

private:
    void see(int id, const std::vector<char>& body);

    bool m_running = false;
    std::vector<char> m_enter;  // the game start's record
    std::array<int, 4> m_square{};
    std::array<int64_t, 4> m_money{};
    std::array<stSTRUCT_INFO, kSquares> m_struct{};
    int m_turn = 0;
    int m_reEntries = 0;
    int m_logins = 0;
};

}  // namespace gamepeer
