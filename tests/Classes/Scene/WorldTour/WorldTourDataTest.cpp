// The world tour's client copy: records, the trip's times and prices, travel minutes and their
// texts, completion counts and the arrival timer.
#include "WorldTourTablesFixture.h"

#include "engine/Director.h"

namespace worldtourtest {
namespace {

using Data = WorldTourTables;

// The longer axis sets the distance: 101 to 103 is 250 by 30, so 250 / 40 rounds up to 7 blocks,
// or 70 minutes. A missing origin key (-1) gives 0 minutes, while a key with no row gives -1, so
// callers must tell the two apart.
TEST_F(Data, TravelMinutesFollowTheMapPositionsAndTheirTexts) {
    // Options: 40 cells a block, 10 minutes a block, 180 minutes between continents.
    struct Case {
        int from, to, minutes;
    } cases[] = {
        {101, 102, 30},   // Δ(100, 100): ⌈100 / 40⌉ × 10
        {101, 103, 70},   // Δ(250, 30): ⌈250 / 40⌉ × 10
        {101, 201, 180},  // another continent: the cap
        {-1, 102, 0},     // no origin
        {999, 102, -1},   // unknown origin
        {101, 999, -1},   // no destination row
    };
    for (const Case& c : cases) EXPECT_EQ(tour->GetTravelMin(c.from, c.to), c.minutes) << c.from << "->" << c.to;
    // Option 207 is the cap, 208 the minutes a block and 209 the cells a block. Lowering the cap
    // to 120 leaves the 70-minute trip alone and shortens only the trip between continents.
    setOptions({{207, 120}, {208, 10}, {209, 40}});
    EXPECT_EQ(tour->GetTravelMin(101, 103), 70);
    EXPECT_EQ(tour->GetTravelMin(101, 201), 120);
    EXPECT_EQ(std::string(tour->GetStringTravelTime(101, 201).c_str()), "2 h");
    setOptions({{207, 125}, {208, 10}, {209, 40}});
    // 125 minutes splits into 2 hours and 5 minutes; at exactly 120 the minutes part is dropped,
    // not written as zero.
    EXPECT_EQ(std::string(tour->GetStringTravelTime(101, 201).c_str()), "2 h 5 m");
    // A long route is capped inside a continent too, and no cell size means raw distance.
    setOptions({{207, 50}, {208, 1}, {209, 0}});
    // With a cell size of 0 nothing is divided: the distance of 100 times 1 minute is 100, cut to
    // the cap of 50.
    EXPECT_EQ(tour->GetTravelMin(101, 102), 50);
    setOptions({{207, 500}, {208, 1}, {209, 0}});
    // The cap of 500 is out of reach here, so the raw longer axis, 250, shows through.
    EXPECT_EQ(tour->GetTravelMin(101, 103), 250);
}

TEST_F(Data, RemainingTimeTextAndPriceFollowTheServerClock) {
    // 3 h 5 min 9 s is 11109 seconds, the number that the price checks below divide.
    tour->SetTravlingWorldTourInfo(101, 102, EWORLDTOUR_TAKEOFF, now + 3 * 3600 + 5 * 60 + 9);
    EXPECT_EQ(tour->GetTravelingRemainTime(), 3 * 3600 + 5 * 60 + 9);
    EXPECT_EQ(std::string(tour->GetStringTravelingRemainTime().c_str()), "03:05:09");
    // Option 206 of 3 counts as 4 minutes a diamond: 11109 s → ⌈11109 / 240⌉.
    EXPECT_EQ(tour->GetTravelingCompleteDiaCount(), 47);
    setOptions({{206, 6}});
    // A setting of 6 is used as it stands: 11109 / 360 is 30.9, rounded up to 31.
    EXPECT_EQ(tour->GetTravelingCompleteDiaCount(), 31);
    now += 11109;
    // At the exact second of arrival nothing remains, so the price is 0; one second later it is 1.
    EXPECT_EQ(tour->GetTravelingCompleteDiaCount(), 0);
    now += 1;
    EXPECT_EQ(tour->GetTravelingCompleteDiaCount(), 1);  // after arrival: 1
    // Without the item manager the price falls back to 0, even in the late case that has just cost
    // 1.
    inv->setRondelItemManager(nullptr);
    EXPECT_EQ(tour->GetTravelingCompleteDiaCount(), 0);
    inv->setRondelItemManager(items);
}

TEST_F(Data, TheDestinationBecomesCollectableExactlyOnArrival) {
    tour->SetTravlingWorldTourInfo(101, 102, EWORLDTOUR_TAKEOFF, now + 10);
    EXPECT_FALSE(tour->IsEnableRegionReward(102));
    // One second is still missing here. The comparison includes the arrival second itself, so the
    // next step of 1 is enough.
    now += 9;
    EXPECT_FALSE(tour->IsEnableRegionReward(102));
    now += 1;
    EXPECT_TRUE(tour->IsEnableRegionReward(102));
    EXPECT_FALSE(tour->IsEnableRegionReward(103));  // not the destination, no record
    // The arrival time has passed, but a reward already taken closes the destination again.
    tour->SetTravelingWorldTourState(EWORLDTOUR_TAKE_REWARD);
    EXPECT_FALSE(tour->IsEnableRegionReward(102));
    // A record decides by its own state, destination or not.
    tour->SetTravelingWorldTourState(EWORLDTOUR_LANDING);
    // The trip to 102 has landed and would be collectable by itself; the record with the reward
    // taken overrides it.
    const WORLD_TOUR_INFO done = record(102, EWORLDTOUR_TAKE_REWARD, now);
    tour->AddWorldTourInfo(&done);
    EXPECT_FALSE(tour->IsEnableRegionReward(102));
    const WORLD_TOUR_INFO landed = record(103, EWORLDTOUR_LANDING, now);
    tour->AddWorldTourInfo(&landed);
    EXPECT_TRUE(tour->IsEnableRegionReward(103));
}

TEST_F(Data, InitEmptiesTheTourButKeepsTheDirectCompleteKey) {
    const WORLD_TOUR_INFO a = record(101, EWORLDTOUR_TAKE_REWARD);
    tour->AddWorldTourInfo(&a);
    const WORLD_TOUR_INFO again = record(101, EWORLDTOUR_LANDING, 55);
    tour->AddWorldTourInfo(&again);  // overwrites
    // Both adds use key 101, so one record remains, and it counts although its state is now only
    // landed.
    ASSERT_EQ(tour->GetCompleteTourCount(), 1);
    const int64_t landing = tour->GetWorldTourInfo(101)->LandingTime;
    EXPECT_EQ(landing, 55);
    tour->SetTravlingWorldTourInfo(101, 102, 1, now + 5);
    EXPECT_TRUE(tour->CheckFinalRewardGain(WORLD_TOUR_FINAL_RECORD_KEY));
    EXPECT_FALSE(tour->CheckFinalRewardGain(1000));
    // Set before Init on purpose: this key has to outlive the reset that clears the records, the
    // trip and the final reward flag.
    tour->setDirectCompleteKey(102);
    tour->Init();
    EXPECT_EQ(tour->GetCompleteTourCount(), 0);
    EXPECT_EQ(tour->GetTravelingWorldTourInfo().DestinationKey, 0);
    const int64_t arrival = tour->GetTravelingWorldTourInfo().ArrivalTime;
    EXPECT_EQ(arrival, 0);
    EXPECT_FALSE(tour->getFinalRewardGain());
    EXPECT_EQ(tour->getDirectCompleteKey(), 102);
    // Init has already dropped record 101, so this deletes an absent key, which must leave the
    // lookup answering null.
    tour->DelWorldTourInfo(101);
    EXPECT_EQ(tour->GetWorldTourInfo(101), nullptr);
}

TEST_F(Data, CompletionCountsAndPercentPerContinent) {
    // The counts come from the table on the first question after Init.
    EXPECT_EQ(tour->GetEachContinentRegionCount(1), 3);
    EXPECT_EQ(tour->GetEachContinentRegionCount(2), 1);
    EXPECT_EQ(tour->GetEachContinentRegionCount(7), 0);
    // Only state 3 counts as complete, so 102 in state 2 adds nothing. Key 100 is the continent's
    // own record. Continent 7 has records here but no regions in the table.
    const WORLD_TOUR_INFO rows[] = {record(101, 3), record(102, 2), record(103, 3), record(100, 3), record(201, 3),
                                    record(701, 3), record(702, 3)};
    for (const WORLD_TOUR_INFO& r : rows) tour->AddWorldTourInfo(&r);
    // 101, 103 and the continent's own 100 make 3, which hides that region 102 is unfinished.
    EXPECT_EQ(tour->GetCompleteContinentCount(1), 3);  // the continent's own record counts, up to 3
    EXPECT_EQ(tour->CheckCompleteContinentPercent(1), 100);
    EXPECT_EQ(tour->CheckCompleteContinentPercent(2), 100);
    // Two complete records over the substitute divisor of 10 give 20 percent, which also avoids a
    // division by zero.
    EXPECT_EQ(tour->CheckCompleteContinentPercent(7), 20);  // no regions in the table: 10 divides
    EXPECT_TRUE(tour->CheckContinentRewardState(1));
    // Continent 2 is at 100 percent but has no record 200 of its own, and the reward state follows
    // that record, not the percentage.
    EXPECT_FALSE(tour->CheckContinentRewardState(2));
    const WORLD_TOUR_INFO undo = record(100, 1);
    tour->AddWorldTourInfo(&undo);
    // With record 100 back in state 1, two of three regions remain: 200 / 3 is cut down to 66, not
    // rounded up.
    EXPECT_EQ(tour->CheckCompleteContinentPercent(1), 66);
    // A region added to the table is counted after the next Init.
    regions.push_back(region(2, 2, "rg_e", 0, 0));
    putTables();
    // The count was cached by the earlier question, so the new table row stays unseen until Init
    // drops the cache.
    EXPECT_EQ(tour->GetEachContinentRegionCount(2), 1);
    tour->Init();
    EXPECT_EQ(tour->GetEachContinentRegionCount(2), 2);
}

TEST_F(Data, RowsNamesFinalRewardAndCharacterCards) {
    EXPECT_EQ(std::string(tour->GetStringContinentName(2).c_str()), "Europe");
    EXPECT_EQ(std::string(tour->GetStringRegionName(103).c_str()), "Beijing");
    EXPECT_EQ(std::string(tour->GetStringRegionName(104).c_str()), "");
    _WORLD_TOUR_REGION row;
    ASSERT_TRUE(tour->GetReginInfo(102, &row));
    const int x = row.XPos;
    EXPECT_EQ(x, 100);
    EXPECT_FALSE(tour->GetContinentInfo(3, nullptr));
    EXPECT_EQ(tour->GetFinalRewrdItemUID(), kFinalItem);
    // The key is the continent times 100 plus the region: 2 * 100 + 1 = 201. Region 0 gives the
    // continent's own key.
    EXPECT_EQ(tour->MakeWorldTourKey(2, 1), 201);
    struct Case {
        int item, card, grade;
        bool shown;
    } cases[] = {{kFinalItem, kFinalItem, 3, true}, {kPlainItem, kFinalItem, 3, false}, {kFinalItem, 0, 3, false},
                 {kFinalItem, kFinalItem, 0, false}, {4444, kFinalItem, 3, false}};
    // The first case passes every condition. The others each spoil one: the item, the card, or the
    // grade, where 0 means no card.
    for (const Case& c : cases) EXPECT_EQ(cWorldTourDataManager::IsDisplayCharacterCard(c.item, c.card, c.grade), c.shown) << c.item;
    inv->setRondelItemManager(nullptr);
    EXPECT_EQ(tour->GetFinalRewrdItemUID(), 0);
    EXPECT_EQ(tour->MakeWorldTourKey(2, 1), 0);
    // Without the item manager the answer is 0, not the -1 of an unknown region.
    EXPECT_EQ(tour->GetTravelMin(101, 102), 0);
    inv->setRondelItemManager(items);
}

TEST_F(Data, TheEventPeriodUsesTheEventsLocalDates) {
    // No event has been added yet, so the template comes back with its placeholders unfilled.
    EXPECT_EQ(std::string(tour->GetStringWorldTourEventPeriod().c_str()), "##YY##.##MM##.##DD##-##ENDYY##.##ENDMM##.##ENDDD##");
    time_t start = 0;
    time_t end = 0;
    tm a{};
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 2 mean March 2026.
    a.tm_year = 126;
    a.tm_mon = 2;
    a.tm_mday = 4;
    a.tm_hour = 12;
    a.tm_isdst = -1;
    start = mktime(&a);
    a.tm_mon = 10;
    a.tm_mday = 21;
    // mktime writes the daylight saving flag it found back into the struct, so it is reset to -1
    // before November is converted; March's answer may not fit.
    a.tm_isdst = -1;
    end = mktime(&a);
    addEvent(5, start, end);
    EXPECT_EQ(std::string(tour->GetStringWorldTourEventPeriod().c_str()), "2026.3.4-2026.11.21");
}

class Arrivals : public cWorldTourArrivalListener {
public:
    void UpdateTravelingArrival() override { ++calls; }
    int calls = 0;
};

TEST_F(Data, TheArrivalTimerFiresOnceAndTellsTheListenerOnlyOnArrival) {
    engine::Director* director = engine::Director::getInstance();
    Arrivals listener;
    tour->setArrivalListener(&listener);
    tour->SetTravlingWorldTourInfo(101, 102, EWORLDTOUR_TAKEOFF, now + 2);
    tour->ScheduleTravelingArrivalEndTimer(2.0f);
    director->mainLoop(1.0f);
    // One of the two seconds has run, so the timer is still pending.
    EXPECT_TRUE(tour->isTravelingArrivalEndTimerScheduled());
    // The server clock moves apart from the frame time. It must reach the arrival before the timer
    // fires, or the listener would not be told.
    now += 2;
    director->mainLoop(1.0f);
    director->mainLoop(0.1f);
    EXPECT_FALSE(tour->isTravelingArrivalEndTimerScheduled());
    EXPECT_EQ(listener.calls, 1);
    // Fired early (the clock not there yet) or after the reward was taken: nothing.
    tour->SetTravlingWorldTourInfo(101, 102, EWORLDTOUR_TAKEOFF, now + 100);
    // Called directly, without the schedule, to test the handler's own conditions; the clock is
    // 100 seconds short.
    tour->TravelingArrivalEndTimer(0);
    tour->SetTravlingWorldTourInfo(101, 102, EWORLDTOUR_TAKE_REWARD, now);
    tour->TravelingArrivalEndTimer(0);
    EXPECT_EQ(listener.calls, 1);
    // The listener is a local object, so it is detached before it goes out of scope.
    tour->setArrivalListener(nullptr);
}

TEST_F(Data, TheTripBodyIsReadWholeOrNotAtAll) {
    // Three 4-byte integers and one 8-byte time are packed without padding: 4 + 4 + 4 + 8 = 20.
    // The time starts at offset 12, so memcpy is used rather than a cast.
    char body[20];
    const int32_t a = 101, b = 102, s = 1;
    // Larger than 32 bits can hold, so a time cut to its low half would be noticed.
    const int64_t t = 123456789012LL;
    std::memcpy(body, &a, 4);
    std::memcpy(body + 4, &b, 4);
    std::memcpy(body + 8, &s, 4);
    std::memcpy(body + 12, &t, 8);
    CSC_TRAVEL_WORLD_TOUR_INFO trip;
    ASSERT_TRUE(trip.Get(body, 20));
    EXPECT_EQ(trip.departure, 101);
    EXPECT_EQ(trip.destination, 102);
    EXPECT_EQ(trip.state, 1);
    EXPECT_EQ(trip.arrival, t);
    CSC_TRAVEL_WORLD_TOUR_INFO shortOne;
    // One byte too few fails the whole read, and the fields before the gap stay 0 as well.
    EXPECT_FALSE(shortOne.Get(body, 19));
    EXPECT_EQ(shortOne.departure, 0);
    EXPECT_FALSE(shortOne.Get(nullptr, 20));
}

}  // namespace
}  // namespace worldtourtest
