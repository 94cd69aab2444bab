/*
 * Places the airplane of the current trip on the world tour map, plays its animations and builds
 * the row of route pieces between the two ends. The trip is read from the tour data manager each
 * time it is needed, so the object itself holds just the state and the keep flag. SetAirplaneState
 * is the centre: take-off passes into flight when its animation ends, while landing and direct
 * arrival pass into the none state, which removes the route through the scene. Position and route
 * share TripEndpoints and Heading, which keeps the airplane on the line that is drawn.
 */
#include "cWorldTourAirplane.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "ui/CCZqSprite.h"
#include "WorldTourTags.h"
#include "WorldTourUi.h"
#include "model/WorldTour/cWorldTourDataManager.h"
#include "cWorldTourMaps.h"
#include "cWorldTourScene.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Account/cGlobal.h"
#include "model/cTutorialManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

using worldtour::tour;
using worldtour::effect;

constexpr float kPi = 3.14159265358979f;
constexpr const char* kRouteScene = "line_path_1";
constexpr const char* kRouteEndScene = "line_path_end";




}  // namespace

cWorldTourAirplane* cWorldTourAirplane::node() {
    auto* plane = new cWorldTourAirplane;
    if (!plane->init()) {
        delete plane;
        return nullptr;
    }
    plane->autorelease();
    return plane;
}

bool cWorldTourAirplane::init() {
    if (!engine::Node::init()) return false;
    m_state = WORLD_TOUR_AIRPLANE_NONE;
    m_keep = false;
    setPosition(engine::Vec2(0, 0));
    return true;
}

// The continent is the region key divided by 100. Keys 301 and 305 both give 3, so the result is
// 1, a trip within one continent; 301 and 402 give 0. The result selects the coordinates, the
// lighter sprites and the kind of route.
int cWorldTourAirplane::CheckAirplaneMoveType() {
    const TRAVELING_WORLD_TOUR_INFO trip = tour()->GetTravelingWorldTourInfo();
    return trip.DepartureKey / 100 == trip.DestinationKey / 100 ? 1 : 0;
}

// Within one continent the ends are region positions, otherwise continent positions. Both lookups
// must succeed before anything is written, so on false the caller's vectors keep their values.
bool cWorldTourAirplane::TripEndpoints(engine::Vec2* from, engine::Vec2* to) {
    const TRAVELING_WORLD_TOUR_INFO trip = tour()->GetTravelingWorldTourInfo();
    if (CheckAirplaneMoveType() == 1) {
        _WORLD_TOUR_REGION a;
        _WORLD_TOUR_REGION b;
        if (!tour()->GetReginInfo(trip.DepartureKey, &a) || !tour()->GetReginInfo(trip.DestinationKey, &b)) return false;
        *from = engine::Vec2(static_cast<float>(a.XPos), static_cast<float>(a.YPos));
        *to = engine::Vec2(static_cast<float>(b.XPos), static_cast<float>(b.YPos));
        return true;
    }
    _WORLD_TOUR_CONTINENT a;
    _WORLD_TOUR_CONTINENT b;
    if (!tour()->GetContinentInfo(trip.DepartureKey / 100, &a) || !tour()->GetContinentInfo(trip.DestinationKey / 100, &b)) return false;
    *from = engine::Vec2(static_cast<float>(a.XPos), static_cast<float>(a.YPos));
    *to = engine::Vec2(static_cast<float>(b.XPos), static_cast<float>(b.YPos));
    return true;
}

// A total of 0 or less counts as arrived; a remaining time above the total stays at the start.
float cWorldTourAirplane::TripProgress(long long totalSeconds, long long remainingSeconds) {
    if (totalSeconds <= 0) return 1.0f;
    // With 600 seconds in total and 150 remaining this gives 0.75. The clamp also covers a
    // negative remaining time, which would otherwise carry the airplane past its destination.
    const double p = static_cast<double>(totalSeconds - remainingSeconds) / static_cast<double>(totalSeconds);
    return static_cast<float>(std::clamp(p, 0.0, 1.0));
}

// atan2 measures counter-clockwise, and the sign is turned for setRotation. A direction of (1, 1)
// gives -45 degrees, and equal ends give no turn.
float cWorldTourAirplane::Heading(const engine::Vec2& d) { return -(std::atan2(d.y, d.x) * 180.0f / kPi); }

// Distance 250 with step 40 gives 6 + 1 = 7 pieces. The minimum of 2 matters to
// DrawAirplaneLinePath, which divides by the count less one. A step of 0 gives 0 pieces, and the
// loop there is then skipped.
int cWorldTourAirplane::SegmentCount(float distance, float step) {
    if (step <= 0) return 0;
    return std::max(2, static_cast<int>(distance / step) + 1);
}

// Returns the length of the animation started, or 0 when there is none. With keep set, the state
// and flag are recorded and the sprite, position and route stay as they are.
float cWorldTourAirplane::SetAirplaneState(WORLD_TOUR_AIRPLANE_STATE state, bool keep) {
    m_state = state;
    m_keep = keep;
    if (keep) return 0.0f;
    // The old sprite goes first, so two state sprites are not shown together under the same tag.
    removeChildByTag(tagWORLDTOUR_AIRPLANE_SPRITE, true);
    if (state == WORLD_TOUR_AIRPLANE_NONE) {
        if (cWorldTourScene* scene = cWorldTourScene::getBuilt()) scene->RemoveRoute();
        return 0.0f;
    }
    // Any state not named here, flight included, uses Airplane_02.
    const char* base = state == WORLD_TOUR_AIRPLANE_TAKEOFF     ? "Airplane_01"
                       : state == WORLD_TOUR_AIRPLANE_LANDING   ? "Airplane_03"
                       : state == WORLD_TOUR_AIRPLANE_DIRECT_ARRIVAL ? "Airplane_04"
                                                                : "Airplane_02";
    std::string name = base;
    if (CheckAirplaneMoveType() == 1) name += "_light";
    CCZqSprite* sprite = effect(name.c_str());
    float length = 0.0f;
    if (sprite) {
        addChild(sprite, 0, tagWORLDTOUR_AIRPLANE_SPRITE);
        // Flight loops until the state is set again. The other states play once, and their end
        // callback moves the airplane on, so a looping animation would hold up that step.
        sprite->aniSetPlayLoop(state == WORLD_TOUR_AIRPLANE_FLIGHT);
        if (state == WORLD_TOUR_AIRPLANE_TAKEOFF) sprite->playEndTarget(this, &cWorldTourAirplane::callbackEndAirplaneTakeOff);
        else if (state == WORLD_TOUR_AIRPLANE_LANDING) sprite->playEndTarget(this, &cWorldTourAirplane::callbackEndAirplaneLanding);
        else if (state == WORLD_TOUR_AIRPLANE_DIRECT_ARRIVAL)
            sprite->playEndTarget(this, &cWorldTourAirplane::callbackEndAirplaneDirectArrival);
        sprite->playAnimation();
        length = sprite->aniGetLength();
    }
    UpdateAirplanePosition();
    // Without a sprite no animation end will arrive, so the callback is called directly and the
    // sequence does not stall. It calls SetAirplaneState again, so on return m_state may already
    // be the next state: a take-off ends up as flight.
    if (!sprite) {
        if (state == WORLD_TOUR_AIRPLANE_TAKEOFF) callbackEndAirplaneTakeOff(nullptr);
        else if (state == WORLD_TOUR_AIRPLANE_LANDING) callbackEndAirplaneLanding(nullptr);
        else if (state == WORLD_TOUR_AIRPLANE_DIRECT_ARRIVAL) callbackEndAirplaneDirectArrival(nullptr);
    }
    return length;
}

// The flight state is set first, and then the scene swaps in a route for the current trip.
void cWorldTourAirplane::callbackEndAirplaneTakeOff(engine::Node*) {
    SetAirplaneState(WORLD_TOUR_AIRPLANE_FLIGHT, false);
    redrawRoute();
}

void cWorldTourAirplane::callbackEndAirplaneLanding(engine::Node*) { SetAirplaneState(WORLD_TOUR_AIRPLANE_NONE, false); }

void cWorldTourAirplane::callbackEndAirplaneDirectArrival(engine::Node*) { SetAirplaneState(WORLD_TOUR_AIRPLANE_NONE, false); }

void cWorldTourAirplane::redrawRoute() {
    // Does nothing while the scene is not built. The flag is true for a trip within one continent.
    if (cWorldTourScene* scene = cWorldTourScene::getBuilt()) scene->ReplaceRoute(CheckAirplaneMoveType() == 1);
}

void cWorldTourAirplane::UpdateAirplanePosition() {
    engine::Vec2 from;
    engine::Vec2 to;
    // If the ends are unknown, the airplane keeps its last position and rotation.
    if (!TripEndpoints(&from, &to)) return;
    const TRAVELING_WORLD_TOUR_INFO trip = tour()->GetTravelingWorldTourInfo();
    // The travel time is in minutes and is widened before the multiplication, so the product is
    // computed in 64 bits.
    long long total = static_cast<long long>(tour()->GetTravelMin(trip.DepartureKey, trip.DestinationKey)) * 60;
    // While the guide runs and exactly one tour is completed, the total comes from an option
    // already in seconds, so it replaces the value and is not multiplied by 60.
    if (cWorldTourScene::GuideRuns() && tour()->GetCompleteTourCount() == 1)
        total = cGlobal::sharedClass()->GetOptionData(0, worldtour::kTutorialTravelSecOption);
    const float p = TripProgress(total, tour()->GetTravelingRemainTime());
    const engine::Vec2 d(to.x - from.x, to.y - from.y);
    setRotation(Heading(d));
    // From (100, 200) to (300, 100) at progress 0.75 the airplane stands at (250, 125).
    setPosition(engine::Vec2(from.x + d.x * p, from.y + d.y * p));
}

// Returns a node the caller still has to attach. When the ends or the route effect are missing, it
// comes back without children and not as null.
engine::Node* cWorldTourAirplane::DrawAirplaneLinePath() {
    engine::Node* route = engine::Node::create();
    engine::Vec2 from;
    engine::Vec2 to;
    if (!route || !TripEndpoints(&from, &to)) return route;
    // Used just to read the layout's script entries; it is not added to the route.
    CCZqSprite* probe = effect(kRouteScene);
    if (!probe) return route;
    const XSCRIPTINFO* bound = probe->getScriptInfo(kRouteScene, "<bound>");
    const float w = bound ? static_cast<float>(std::abs(bound->rect.right - bound->rect.left)) : 0.0f;
    // The step between pieces is the bound's width times the number in its text: width 20 and text
    // "2" give 40. An empty text counts as 1. Without a bound the width is 0, so no pieces are
    // made.
    const int s = bound && bound->szText[0] ? std::atoi(bound->szText) : 1;
    const float r = worldtour::scriptDelay(probe, kRouteScene, "aniSpeedRate", 1.0f);
    // Read through scriptDelay like the speed rate, so the stored number is divided by 1000: an
    // entry of 96000 gives opacity 96. The result must stay within 0 to 255, as it is cast to
    // uint8_t below.
    const float o = worldtour::scriptDelay(probe, kRouteScene, "aniBgOpacity", 96.0f);
    const engine::Vec2 d(to.x - from.x, to.y - from.y);
    const float distance = std::sqrt(d.x * d.x + d.y * d.y);
    const int n = SegmentCount(distance, static_cast<float>(s) * w);
    const float heading = Heading(d);
    for (int i = 0; i < n; ++i) {
        CCZqSprite* dot = effect(i == n - 1 ? kRouteEndScene : kRouteScene);
        // A piece that cannot be loaded leaves a gap; the others keep their places because these
        // depend on i alone.
        if (!dot) continue;
        // Runs from 0 at the departure to 1 at the destination; with 7 pieces, number 3 sits at
        // 0.5.
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        dot->setRotation(heading);
        dot->setPosition(engine::Vec2(from.x + d.x * t, from.y + d.y * t));
        dot->aniSetPlayLoop(true);
        dot->playAnimation();
        // Hidden at first, so a piece does not appear before its own delay is over.
        dot->setOpacity(0);
        const float length = dot->aniGetLength();
        // Each piece lights 0.05 × r seconds after the one before, which makes the light run along
        // the route. The first and last delays together are n × 0.05 × r whatever i is: with n 7
        // and r 1, piece 2 waits 0.10 and 0.25, piece 6 waits 0.30 and 0.05. Changing one without
        // the other would let the pieces drift apart. The max calls keep short animations from
        // giving a negative delay.
        auto* cycle = engine::Sequence::create(
            engine::DelayTime::create(static_cast<float>(i) * 0.05f * r), engine::FadeTo::create(0.005f * r, 255),
            engine::DelayTime::create(std::max(length - 0.005f * r, 0.0f)), engine::FadeTo::create(0.45f * r, static_cast<uint8_t>(o)),
            engine::DelayTime::create(std::max(static_cast<float>(n - 1) * length * r - 0.45f * r, 0.0f)),
            engine::DelayTime::create(static_cast<float>(n - i) * 0.05f * r), nullptr);
        dot->runAction(engine::RepeatForever::create(cycle));
        route->addChild(dot, 0, i);
    }
    return route;
}
