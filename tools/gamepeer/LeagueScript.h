#pragma once
// The scripted game server of the champion league. The step "server league" turns the league's
// feature on (8003: its switch), gives the running season (8279) and the player's challenge in its
// league (8280, a redraw update: under way, with its wins, losses and first-win rewards taken).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GamePeer.h"

namespace gamepeer {

struct LeagueScriptOptions {
    int32_t season = 1;
    int32_t league = 101;
    int32_t championPoint = 1000;
    // The challenge under way: its wins, losses, and the win count whose first-win rewards it took.
    int32_t wins = 4;
    int32_t losses = 1;
    int32_t rewardWins = 3;
};

class LeagueScript {
public:
    using Actions = std::map<std::string, std::function<void()>>;
    explicit LeagueScript(LeagueScriptOptions options = LeagueScriptOptions()) : m_options(options) {}
    // Adds the script's action ("league"), sending to the peer, under its step name.
    void AddActions(GamePeer& peer, Actions& actions);

    static std::vector<char> FeatureBody();
    std::vector<char> SeasonBody() const;
    std::vector<char> LeagueBody() const;

private:
    LeagueScriptOptions m_options;
};

}  // namespace gamepeer
