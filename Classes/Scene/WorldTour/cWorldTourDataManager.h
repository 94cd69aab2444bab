#pragma once
// The world tour data, as the patch scene drives it: Init resets the world tour from the data tables, and the
// order of that call can be read back.
class cWorldTourDataManager {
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

private:
    cWorldTourDataManager() = default;
    int m_initCount = 0;
    int m_initStamp = 0;
    int m_travelingState = 0;
};
