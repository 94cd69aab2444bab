#pragma once
// The airplane of the current trip: take-off, flight, landing and direct-arrival animations,
// its place along the route, and the dotted route between departure and destination.
#include "engine/Node.h"
#include "engine/Types.h"

enum WORLD_TOUR_AIRPLANE_STATE : int {
    WORLD_TOUR_AIRPLANE_NONE = 0,
    WORLD_TOUR_AIRPLANE_TAKEOFF = 1,
    WORLD_TOUR_AIRPLANE_FLIGHT = 2,
    WORLD_TOUR_AIRPLANE_LANDING = 3,
    WORLD_TOUR_AIRPLANE_DIRECT_ARRIVAL = 4,
};

class cWorldTourAirplane : public engine::Node {
public:
    static cWorldTourAirplane* node();
    static cWorldTourAirplane* createAirplane() { return node(); }
    bool init() override;

    // Stores the state; without keep also plays it. Returns the animation's length.
    float SetAirplaneState(WORLD_TOUR_AIRPLANE_STATE state, bool keep);
    WORLD_TOUR_AIRPLANE_STATE getState() const { return m_state; }
    bool getKeep() const { return m_keep; }
    void UpdateAirplanePosition();
    // The route between the trip's endpoints (an empty node when it cannot be drawn).
    static engine::Node* DrawAirplaneLinePath();
    // 1 for a trip inside one continent, else 0.
    static int CheckAirplaneMoveType();
    void callbackEndAirplaneTakeOff(engine::Node* sprite);
    void callbackEndAirplaneLanding(engine::Node* sprite);
    void callbackEndAirplaneDirectArrival(engine::Node* sprite);

    // The trip's endpoints on the map it belongs to; false without both rows.
    static bool TripEndpoints(engine::Vec2* from, engine::Vec2* to);
    // The share of the trip flown, 0..1 (1 when the total is 0 or less).
    static float TripProgress(long long totalSeconds, long long remainingSeconds);
    // Rotation in degrees for a flight along d: −atan2(d.y, d.x).
    static float Heading(const engine::Vec2& d);
    // Segments of a route of the given length with segment width w and step s.
    static int SegmentCount(float distance, float step);

private:
    void redrawRoute();
    WORLD_TOUR_AIRPLANE_STATE m_state = WORLD_TOUR_AIRPLANE_NONE;
    bool m_keep = false;
};
