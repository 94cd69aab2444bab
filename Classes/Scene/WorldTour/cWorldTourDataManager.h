#pragma once
// The world tour data: Init resets the world tour from the data tables (the order of that call
// can be read back), the trip's state, and the trip's arrival timer on the engine's scheduler.
#include "engine/Ref.h"

class cWorldTourDataManager : public engine::Ref {
public:
    static cWorldTourDataManager* sharedClass();
    static void purgeSharedClass();

    void Init();
    int getInitCount() const { return m_initCount; }
    // The InitOrder number of the last Init, 0 before the first.
    int getInitStamp() const { return m_initStamp; }
    // The player's world tour travelling state (2: the tour is travelling to its end).
    int GetTravelingWorldTourState() const { return m_travelingState; }
    void SetTravelingWorldTourState(int state) { m_travelingState = state; }

    // The arrival timer: scheduled (replacing a pending one) when a trip starts, to fire once
    // after the trip's remaining seconds; the intro stops it at every start.
    void ScheduleTravelingArrivalEndTimer(float seconds);
    void UnscheduleTravelingArrivalEndTimer();
    bool isTravelingArrivalEndTimerScheduled() const;
    void TravelingArrivalEndTimer(float dt);

private:
    cWorldTourDataManager() = default;
    int m_initCount = 0;
    int m_initStamp = 0;
    int m_travelingState = 0;
};
