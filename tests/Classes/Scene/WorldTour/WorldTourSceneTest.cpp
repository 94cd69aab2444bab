// The world tour scene through the production message road: records, trips, rewards, the
// reset, the display timer and the bottom bar, and the commands.
#include "WorldTourSceneFixture.h"

#include "ui/CCZqSprite.h"
#include "model/cOption.h"

namespace worldtourtest {
namespace {

using Scene = WorldTourScene;

// The title effect the reward popup plays: the first of a region's reward, the second of the
// continent's that follows it; empty while the popup shows no reward.
std::string titleEffect(CCZqUILayer* popup) {
    engine::Node* holder = popup->getControl("<layer>title_eft");
    auto* effect = holder && !holder->getChildren().empty()
                       ? dynamic_cast<CCZqSprite*>(holder->getChildren().front())
                       : nullptr;
    const char* name = effect ? effect->getMultiSceneName(effect->aniGetDrawingNo()) : nullptr;
    return name ? name : "";
}

TEST_F(Scene, RecordsOfKindTwoReplaceAllOthersMerge) {
    const WORLD_TOUR_INFO first[] = {record(101, 3), record(102, 2)};
    records(1, {first[0], first[1]});
    tour->SetTravlingWorldTourInfo(101, 102, 2, now);
    records(1, {record(102, 3)});
    ASSERT_EQ(tour->GetCompleteTourCount(), 2);
    EXPECT_EQ(tour->GetWorldTourInfo(102)->State, 3);
    EXPECT_EQ(tour->GetTravelingWorldTourInfo().DestinationKey, 102);
    records(2, {record(201, 2), record(WORLD_TOUR_FINAL_RECORD_KEY, 3)});
    EXPECT_EQ(tour->GetCompleteTourCount(), 2);
    EXPECT_EQ(tour->GetWorldTourInfo(101), nullptr);
    EXPECT_EQ(tour->GetTravelingWorldTourInfo().DestinationKey, 0);
    EXPECT_TRUE(tour->getFinalRewardGain());
    // A count the body cannot hold is dropped whole, also one that would wrap in 32 bits.
    Body bad;
    bad.put<int32_t>(2).put<int32_t>(3).put(record(103, 3));
    deliver(netid::CSC_WORLD_TOUR_INFO_LIST, bad);
    Body huge;
    huge.put<int32_t>(2).put<int32_t>(0x10000001).put(record(103, 3));
    deliver(netid::CSC_WORLD_TOUR_INFO_LIST, huge);
    EXPECT_EQ(tour->GetCompleteTourCount(), 2);
    EXPECT_EQ(tour->GetWorldTourInfo(103), nullptr);
}

TEST_F(Scene, ATakeOffSchedulesTheArrivalPushAndTimerAndTheBarShowsTheTrip) {
    showTour();
    records(1, {record(101, 3)});
    trip(101, 102, 1, now + 600);
    EXPECT_EQ(tour->GetTravelingWorldTourState(), EWORLDTOUR_TAKEOFF);
    const auto& pushes = host::JavaSide::instance()->getNotifications();
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0].id, 109);
    EXPECT_EQ(pushes[0].delaySeconds, 600);
    EXPECT_EQ(pushes[0].title, "Arrived at Tokyo");
    EXPECT_EQ(pushes[0].body, "Collect the reward");
    EXPECT_TRUE(tour->isTravelingArrivalEndTimerScheduled());
    // A trip inside one continent takes off at once.
    ASSERT_NE(screen->GetAirplane(), nullptr);
    EXPECT_EQ(screen->GetAirplane()->getState(), WORLD_TOUR_AIRPLANE_TAKEOFF);
    EXPECT_TRUE(visible(bar(), "<btn>complet1"));
    EXPECT_FALSE(visible(bar(), "<text>travelGuide"));
    EXPECT_EQ(textOf(bar(), "<text>City"), "To Tokyo");
    EXPECT_EQ(textOf(bar(), "<text>time"), "00:10:00");
    EXPECT_EQ(textOf(bar(), "<_text>num"), "3");  // ⌈600 / 240⌉
    // The display timer counts down and writes the dots by the server clock.
    step(1);
    EXPECT_EQ(textOf(bar(), "<text>time"), "00:09:59");
    EXPECT_EQ(textOf(bar(), "<text>traveling"), "Flying" + std::string(static_cast<size_t>(now % 4), '.'));
}

TEST_F(Scene, AFirstTripShowsNoTakeOffButSchedulesBoth) {
    showTour();
    trip(-1, 102, 1, now + 60);
    EXPECT_NE(screen->GetAirplane()->getState(), WORLD_TOUR_AIRPLANE_TAKEOFF);
    EXPECT_EQ(host::JavaSide::instance()->getNotifications().size(), 1u);
    EXPECT_TRUE(tour->isTravelingArrivalEndTimerScheduled());
}

TEST_F(Scene, ATripBetweenContinentsKeepsTheTakeOffForTheWorldMap) {
    showTour();
    records(1, {record(101, 3)});
    trip(101, 201, 1, now + 600);
    cWorldTourAirplane* plane = screen->GetAirplane();
    ASSERT_NE(plane, nullptr);
    EXPECT_TRUE(plane->getKeep());
    // The view changes to the world map, where the kept take-off is applied.
    frames(40, 0.1f);
    EXPECT_EQ(screen->GetWorldTourDetailMap(), nullptr);
    EXPECT_FALSE(plane->getKeep());
    EXPECT_NE(plane->getState(), WORLD_TOUR_AIRPLANE_NONE);
}

TEST_F(Scene, ArrivalMarksTheDestinationAndTheRewardMessageOpensThePopup) {
    showTour();
    records(1, {record(101, 3)});
    trip(101, 102, 1, now + 3);
    step(4);
    EXPECT_EQ(tour->GetTravelingWorldTourState(), EWORLDTOUR_LANDING);
    ASSERT_NE(tour->GetWorldTourInfo(102), nullptr);
    EXPECT_EQ(tour->GetWorldTourInfo(102)->State, EWORLDTOUR_LANDING);
    EXPECT_TRUE(tour->IsEnableRegionReward(102));
    // The region then its continent: the region first, the continent after OK.
    rewards({all(102, 3), all(100, 3)});
    EXPECT_EQ(tour->GetWorldTourInfo(102)->State, 3);
    const TRAVELING_WORLD_TOUR_INFO t = tour->GetTravelingWorldTourInfo();
    EXPECT_EQ(t.DepartureKey, -1);
    EXPECT_EQ(t.State, 3);
    EXPECT_FALSE(tour->isTravelingArrivalEndTimerScheduled());
    auto* reward = popup<cWorldTourRewardPopup>(tagPOPMGR_instant_cWorldTourRewardPopup);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(titleEffect(reward), "reward_info_pop_title_eft1") << "the region's reward (102)";
    EXPECT_TRUE(reward->hasPendingContinentReward());
    EXPECT_FALSE(screen->CheckSelectableWhenEffect());
    press(reward, "<btn>okBtn");
    EXPECT_EQ(titleEffect(reward), "reward_info_pop_title_eft2") << "the continent's reward (100)";
    EXPECT_FALSE(reward->hasPendingContinentReward());
}

TEST_F(Scene, TheFinalRecordOpensTheFinalForm) {
    showTour();
    rewards({all(WORLD_TOUR_FINAL_RECORD_KEY, 3), all(100, 3)});
    auto* reward = popup<cWorldTourRewardPopup>(tagPOPMGR_instant_cWorldTourRewardPopup);
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(tour->getFinalRewardGain());
    EXPECT_TRUE(reward->hasPendingContinentReward());
    // A continent record alone shows nothing until OK.
    EXPECT_EQ(titleEffect(reward), "");
    Body bad;
    bad.put<int32_t>(5).put(all(101, 3));
    deliver(netid::CSC_WORLD_TOUR_REWARD, bad);
    EXPECT_EQ(tour->GetWorldTourInfo(101), nullptr);
}

TEST_F(Scene, DirectCompletionFromTheWorldMapAsksOnlyAfterTheDetailMapCameIn) {
    confirmDirectCompletion();
    if (HasFatalFailure()) return;
    EXPECT_EQ(tour->getDirectCompleteKey(), 102);
    auto* plus = dynamic_cast<engine::MenuItem*>(screen->getInfor() ? screen->getInfor()->getControl("<btn>plus1") : nullptr);
    ASSERT_NE(plus, nullptr);
    EXPECT_FALSE(plus->isEnabled());
    EXPECT_EQ(link.count(netid::CS_ASK_WORLD_TOUR_REWARD), 0);
    frames(40, 0.1f);  // the clouds play out and the detail map comes in
    ASSERT_NE(screen->GetWorldTourDetailMap(), nullptr);
    const std::vector<char> sent = link.waitFor(netid::CS_ASK_WORLD_TOUR_REWARD);
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0], 1);
    int32_t key = 0;
    std::memcpy(&key, sent.data() + 1, 4);
    EXPECT_EQ(key, 102);
    EXPECT_EQ(tour->getDirectCompleteKey(), 0);
    // Until the answer the screen takes no command and its buttons stay off.
    EXPECT_FALSE(screen->CheckSelectableWhenEffect());
    EXPECT_FALSE(plus->isEnabled());
    // A refusal of the tour frees the screen.
    deliver(netid::SC_RESULT, Body().put<int32_t>(1130));  // not the tour's: still busy
    EXPECT_FALSE(screen->CheckSelectableWhenEffect());
    EXPECT_FALSE(plus->isEnabled());
    deliver(netid::SC_RESULT, Body().put<int32_t>(1133));
    EXPECT_TRUE(screen->CheckSelectableWhenEffect());
    EXPECT_TRUE(plus->isEnabled());
}

TEST_F(Scene, TheResetRebuildsTheTourAndShowsTheEffect) {
    showTour();
    records(1, {record(101, 3), record(WORLD_TOUR_FINAL_RECORD_KEY, 3)});
    tour->setDirectCompleteKey(0);
    deliver(netid::CSC_INITIALIZE_WORLD_TOUR, Body());
    EXPECT_EQ(tour->GetCompleteTourCount(), 0);
    EXPECT_FALSE(tour->getFinalRewardGain());
    EXPECT_NE(popup<cWorldTourResetEffectPopup>(tagPOPMGR_instant_cWorldTourResetEffectPopup), nullptr);
    EXPECT_NE(screen->GetWorldTourMap(), nullptr);
}

TEST_F(Scene, AStoppedEventShowsTheEndNotice) {
    addEvent(77, now - 100, now + 1000, 0);
    showTour();
    deliver(netid::SC_EVENT_STOP, Body().put<int64_t>(77));
    auto* notice = popup<cWorldTourEndNoticePopup>(tagPOPMGR_instant_cWorldTourEndNoticePopup);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getMultiSceneName().str(), "event_end_notice_pop");
    // Another event's id changes nothing.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cWorldTourEndNoticePopup);
    deliver(netid::CSC_EVENT_STOP_LIST, Body().put<uint16_t>(1).put<int64_t>(78));
    EXPECT_EQ(popup<cWorldTourEndNoticePopup>(tagPOPMGR_instant_cWorldTourEndNoticePopup), nullptr);
}

TEST_F(Scene, TheStoredRewardTextIsReadAsBoundedDecimalIds) {
    cOption* option = g->getOption();
    ASSERT_NE(option, nullptr);
    struct Case {
        const char* stored;
        bool introduced;
    } cases[] = {{"9101,", true}, {"9101", false}, {"abc,9101,", true}, {"x;rm,", false}, {"", false}};
    for (const Case& c : cases) {
        option->setWorldTourNewReward(c.stored);
        screen->getIntroducedFinalRewards().clear();
        EXPECT_EQ(!screen->CheckNewFinalReward(), c.introduced) << c.stored;
    }
    screen->getIntroducedFinalRewards() = {9101, 0, 42};
    screen->SaveNewFinalReward();
    EXPECT_EQ(option->getWorldTourNewReward(), "42,9101,");
}

}  // namespace
}  // namespace worldtourtest
