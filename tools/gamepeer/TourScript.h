#pragma once
// The scripted game server of the world tour. The step "server world-tour" gives the tour: its
// event (8183: kind 116, running for a week), the player's visited region (8190: the first city
// of the first continent, its reward taken) and the last trip, which ended there (8191). Choosing
// a region to travel to (6117 with its key) starts the trip there from that city (8191: under
// way, arriving after the trip's minutes). Every request it answers is kept with its body.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GamePeer.h"

namespace gamepeer {

struct TourScriptOptions {
    // The server's time (seconds).
    int64_t now = 0;
    int64_t eventSequence = 116001;
    // The region visited before (continent x 100 + region), where the next trip starts.
    int32_t visited = 101;
    // Minutes the trip the player starts takes.
    int32_t tripMinutes = 200;
};

class TourScript {
public:
    using Actions = std::map<std::string, std::function<void()>>;
    explicit TourScript(TourScriptOptions options = TourScriptOptions()) : m_options(options) {}
    void Install(GamePeer& peer);
    // Adds the script's actions ("world-tour"), each sending to the peer, under their step names.
    void AddActions(GamePeer& peer, Actions& actions);
    const std::vector<PeerMessage>& Requests() const { return m_requests; }

    std::vector<char> EventBody() const;
    std::vector<char> VisitedBody() const;
    // A trip (8191): from, to, its state, the arrival time.
    static std::vector<char> TripBody(int32_t from, int32_t to, int32_t state, int64_t arrival);

private:
    TourScriptOptions m_options;
    std::vector<PeerMessage> m_requests;
};

}  // namespace gamepeer
