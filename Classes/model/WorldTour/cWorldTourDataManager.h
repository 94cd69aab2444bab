#pragma once
// The client's copy of the world tour: the state of every visited region (and of the continents
// and the final reward), the trip in progress, the regions per continent, the final-reward flag
// and the region whose instant completion waits to be sent. Answers the time and price questions
// of the screens and runs the arrival timer on the engine's scheduler.
#include <cstdint>
#include <map>

#include "ui/ZqString.h"
#include "WorldTourRecords.h"
#include "engine/Ref.h"

// Told when the arrival timer finds the trip arrived; the world tour screen registers itself
// while it is built.
class cWorldTourArrivalListener {
public:
    virtual void UpdateTravelingArrival() = 0;

protected:
    ~cWorldTourArrivalListener() = default;
};

class cWorldTourDataManager : public engine::Ref {
public:
    static cWorldTourDataManager* sharedClass();
    static void purgeSharedClass();
    // The instance when there is one; never creates it.
    static cWorldTourDataManager* peekSharedClass();
    static void purgeSharedClassNull() { purgeSharedClass(); }

    // Empties the region counts, the records and the trip and clears the final-reward flag; the
    // direct-complete key stays.
    void Init();

    void ClearWorldTourInfo();
    void ClearTravelingWorldTourInfo();
    void AddWorldTourInfo(const WORLD_TOUR_INFO* info);
    void DelWorldTourInfo(int key);
    const WORLD_TOUR_INFO* GetWorldTourInfo(int key) const;
    int GetCompleteTourCount() const { return static_cast<int>(m_records.size()); }
    const std::map<int, WORLD_TOUR_INFO>& records() const { return m_records; }
    bool IsEnableRegionReward(int key) const;
    bool CheckContinentRewardState(int continent) const;

    TRAVELING_WORLD_TOUR_INFO GetTravelingWorldTourInfo() const { return m_trip; }
    void SetTravlingWorldTourInfo(int departure, int destination, int state, long long arrival);
    int GetTravelingWorldTourState() const { return m_trip.State; }
    void SetTravelingWorldTourState(int state) { m_trip.State = state; }
    int64_t GetTravelingRemainTime() const;
    ZqString GetStringTravelingRemainTime() const;
    int64_t GetTravelingCompleteDiaCount() const;

    // The arrival timer: fires once after the given seconds (replacing a pending one).
    void ScheduleTravelingArrivalEndTimer(float seconds);
    void UnscheduleTravelingArrivalEndTimer();
    bool isTravelingArrivalEndTimerScheduled() const;
    void TravelingArrivalEndTimer(float dt);
    void setArrivalListener(cWorldTourArrivalListener* listener) { m_listener = listener; }
    cWorldTourArrivalListener* getArrivalListener() const { return m_listener; }

    // Table rows (false or empty without the table or the row).
    bool GetContinentInfo(int continent, _WORLD_TOUR_CONTINENT* out) const;
    bool GetReginInfo(int key, _WORLD_TOUR_REGION* out) const;
    ZqString GetStringContinentName(int continent) const;
    ZqString GetStringRegionName(int key) const;
    int MakeWorldTourKey(int continent, int region) const;
    int GetTravelMin(int from, int to) const;
    ZqString GetStringTravelTime(int from, int to) const;
    int GetFinalRewrdItemUID() const;
    static bool IsDisplayCharacterCard(int itemId, int cardItemId, int grade);
    bool CheckFinalRewardGain(int key);
    ZqString GetStringWorldTourEventPeriod() const;

    void LoadEachContinentRegionCount();
    int GetEachContinentRegionCount(int continent);
    int GetCompleteContinentCount(int continent);
    int CheckCompleteContinentPercent(int continent);

    int getDirectCompleteKey() const { return m_directCompleteKey; }
    void setDirectCompleteKey(int key) { m_directCompleteKey = key; }
    bool getFinalRewardGain() const { return m_finalRewardGain; }
    void setFinalRewardGain(bool gained) { m_finalRewardGain = gained; }

private:
    cWorldTourDataManager();
    std::map<int, int> m_regionCounts;
    std::map<int, WORLD_TOUR_INFO> m_records;
    TRAVELING_WORLD_TOUR_INFO m_trip{};
    int m_directCompleteKey = 0;
    bool m_finalRewardGain = false;
    cWorldTourArrivalListener* m_listener = nullptr;
};
