/*
 * Packs the world tour's event, visited region and trips field by field into message bodies. The
 * action registered by AddActions pushes the starting state, and the responder set by Install
 * answers a chosen region with a trip. Both take times from the fixed now of the options, and
 * visited does not move when a trip starts, so each trip leaves from the same region.
 */
#include "TourScript.h"

#include "BodyBytes.h"

#include <cstring>

#include "model/Account/OwnedItemRecords.h"
#include "wire/NetProtocol.h"

namespace gamepeer {

namespace {
constexpr int32_t kWorldTourEvent = 116;  // EVENT_KIND_WORLD_TOUR
constexpr int32_t kFullList = 2;          // the region records replace the client's
constexpr int32_t kTakeOff = 1, kRewardTaken = 3;

}  // namespace

std::vector<char> TourScript::EventBody() const {
    _EVENT_INFO_CL e{};
    e.EVENT_SEQ = m_options.eventSequence;
    e.KIND = kWorldTourEvent;
    e.STATE = 1;
    // The window runs from one day before now to seven days after, so now falls inside it.
    e.START_DATETIME = m_options.now - 86400;
    e.END_DATETIME = m_options.now + 7 * 86400;
    std::vector<char> body;
    // A 16-bit count of events comes before the single record.
    appendBytes<uint16_t>(body, 1);
    appendBytes(body, e);
    return body;
}

// 24 bytes: the list mode, a count of one, then the region, its state and a time one hour before
// now.
std::vector<char> TourScript::VisitedBody() const {
    std::vector<char> body;
    appendBytes<int32_t>(body, kFullList);
    appendBytes<int32_t>(body, 1);
    appendBytes<int32_t>(body, m_options.visited);
    appendBytes<int32_t>(body, kRewardTaken);
    appendBytes<int64_t>(body, m_options.now - 3600);
    return body;
}

// 20 bytes. The field widths come from the parameter types, so changing a type here changes the
// message.
std::vector<char> TourScript::TripBody(int32_t from, int32_t to, int32_t state, int64_t arrival) {
    std::vector<char> body;
    appendBytes(body, from);
    appendBytes(body, to);
    appendBytes(body, state);
    appendBytes(body, arrival);
    return body;
}

void TourScript::Install(GamePeer& peer) {
    peer.On(netid::CS_SELECT_WORLD_TOUR_REGION, [this](GamePeer& p, const PeerMessage& m) {
        m_requests.push_back(m);
        int32_t key = 0;
        // A body too short for a key leaves 0, and a trip to region 0 is still sent.
        if (m.body.size() >= sizeof key) std::memcpy(&key, m.body.data(), sizeof key);
        // Minutes become seconds: the default 200 puts the arrival 12000 after now.
        std::vector<char> trip =
            TripBody(m_options.visited, key, kTakeOff, m_options.now + static_cast<int64_t>(m_options.tripMinutes) * 60);
        p.Send(netid::CSC_TRAVEL_WORLD_TOUR_INFO, trip.data(), static_cast<int>(trip.size()));
    });
}

void TourScript::AddActions(GamePeer& peer, Actions& actions) {
    // The stored action holds this and a reference to the peer; both must outlive the actions
    // map's use of it.
    actions["world-tour"] = [this, &peer] {
        std::vector<char> event = EventBody();
        peer.Send(netid::CSC_EVENT_LIST, event.data(), static_cast<int>(event.size()));
        std::vector<char> visited = VisitedBody();
        peer.Send(netid::CSC_WORLD_TOUR_INFO_LIST, visited.data(), static_cast<int>(visited.size()));
        std::vector<char> last = TripBody(-1, m_options.visited, kRewardTaken, m_options.now - 3600);
        peer.Send(netid::CSC_TRAVEL_WORLD_TOUR_INFO, last.data(), static_cast<int>(last.size()));
    };
}

}  // namespace gamepeer
