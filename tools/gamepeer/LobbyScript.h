#pragma once
// The scripted game server of the lobby: what the server gives the lobby of itself, sent by the
// script's actions (named for the run's steps, "server <action>"):
//   attendance  the week's attendance (8027): the reward group, the count attended with today,
//               the days left until the count starts over and the time it does
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GamePeer.h"

namespace gamepeer {

struct LobbyScriptOptions {
    // The week's attendance: its reward group, the count attended with today, the days until it
    // starts over and the time of that reset (seconds since the epoch; 0: seven days from now).
    int32_t attendGroup = 1;
    int32_t attendCount = 3;
    int32_t attendDaysLeft = 4;
    int64_t attendResetTime = 0;
};

class LobbyScript {
public:
    using Actions = std::map<std::string, std::function<void()>>;
    explicit LobbyScript(LobbyScriptOptions options = LobbyScriptOptions()) : m_options(std::move(options)) {}
    // Adds the script's actions, each sending to the peer, under their step names.
    void AddActions(GamePeer& peer, Actions& actions);
    const LobbyScriptOptions& Options() const { return m_options; }
    // The bodies the script sends (also for tests that build them the same way).
    std::vector<char> AttendanceBody() const;

private:
    LobbyScriptOptions m_options;
};

}  // namespace gamepeer
