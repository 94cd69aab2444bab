// The airplane's place, heading and route, and the popups' own rules: the price per hour, the
// region walk, the guide's pages and the bottom bar's guide texts.
#include "WorldTourSceneFixture.h"

#include "ui/CCZqSprite.h"
#include "model/cOption.h"
#include "engine/ActionManager.h"

namespace worldtourtest {
namespace {

using WorldTourRules = WorldTourScene;

// Progress is 1 - remaining / total, held between 0 and 1: 50 of 100 gives 0.5, -30 gives 1 and
// 150 gives 0. A total of zero or less counts as arrived, so nothing is divided by it.
TEST_F(WorldTourRules, ProgressHeadingAndSegmentsOfTheRoute) {
    struct Case {
        long long total, remaining;
        float p;
    } cases[] = {{100, 50, 0.5f}, {100, 100, 0.0f}, {100, 0, 1.0f}, {100, -30, 1.0f}, {100, 150, 0.0f}, {0, 50, 1.0f}, {-5, 0, 1.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(cWorldTourAirplane::TripProgress(c.total, c.remaining), c.p) << c.total << "/" << c.remaining;
    // The heading is the direction's angle in degrees with its sign turned: (100, 100) points up
    // at 45 degrees and gives -45.
    EXPECT_NEAR(cWorldTourAirplane::Heading(engine::Vec2(100, 100)), -45.0f, 1e-4);
    EXPECT_NEAR(cWorldTourAirplane::Heading(engine::Vec2(-10, 0)), -180.0f, 1e-4);
    EXPECT_EQ(cWorldTourAirplane::SegmentCount(5, 20), 2);  // shorter than one segment: start and end
    // ⌊100 / 20⌋ + 1 = 6, counting both ends.
    EXPECT_EQ(cWorldTourAirplane::SegmentCount(100, 20), 6);
    // A segment length of 0 gives no segments instead of a division by zero.
    EXPECT_EQ(cWorldTourAirplane::SegmentCount(100, 0), 0);
}

TEST_F(WorldTourRules, TheAirplaneStandsAlongTheRouteAndTurnsToIt) {
    showTour();
    // Regions 101 (0, 0) and 102 (100, 100): 30 minutes apart.
    records(1, {record(101, 3)});
    trip(101, 102, 1, now + 900);
    cWorldTourAirplane* plane = screen->GetAirplane();
    ASSERT_NE(plane, nullptr);
    // 900 of the trip's 1800 seconds remain, so the progress is 0.5 and the plane stands halfway
    // between (0, 0) and (100, 100).
    plane->UpdateAirplanePosition();
    EXPECT_NEAR(plane->getPosition().x, 50.0f, 1e-3);
    EXPECT_NEAR(plane->getPosition().y, 50.0f, 1e-3);
    EXPECT_NEAR(plane->getRotation(), -45.0f, 1e-3);
    // A trip whose travel time is 0 (no cell size, same place) puts the plane at the end.
    regions[1].XPos = 0;
    regions[1].YPos = 0;
    putTables();
    plane->UpdateAirplanePosition();
    EXPECT_NEAR(plane->getPosition().x, 0.0f, 1e-3);
    // The route of a trip of 100 × 100 points with 20-point dots: ⌊141 / 20⌋ + 1 = 8 dots, the
    // last the end dot, each waiting i × 0.05 s before it shows.
    regions[1].XPos = 100;
    regions[1].YPos = 100;
    putTables();
    engine::Node* route = cWorldTourAirplane::DrawAirplaneLinePath();
    ASSERT_NE(route, nullptr);
    // The route has no parent to hold it, so the test keeps its own reference until the release at
    // the end.
    route->retain();
    ASSERT_EQ(route->getChildrenCount(), 8u);
    auto* last = dynamic_cast<CCZqSprite*>(route->getChildByTag(7));
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(last->getPosition().x, 100.0f, 1e-3);
    auto* second = dynamic_cast<CCZqSprite*>(route->getChildByTag(1));
    ASSERT_NE(second, nullptr);
    // Eight dots leave seven gaps, so the dot with tag 1 stands one seventh of the way.
    EXPECT_NEAR(second->getPosition().x, 100.0f / 7, 1e-3);
    EXPECT_EQ(second->getOpacity(), 0);
    // The route is in no scene, so the test calls onEnter and onExit itself around the action
    // updates.
    route->onEnter();
    engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
    // Four steps of 0.01 s make 0.04 s, just short of the second dot's wait. The next four bring
    // it to 0.08 s, past the wait.
    for (int i = 0; i < 4; ++i) actions->update(0.01f);
    EXPECT_EQ(second->getOpacity(), 0);  // still waiting its 0.05 s
    for (int i = 0; i < 4; ++i) actions->update(0.01f);
    EXPECT_GT(static_cast<int>(second->getOpacity()), 0);
    route->onExit();
    route->release();
}

// The price is 60 divided by the option, with 4 as the smallest divisor: 3 counts as 4 and gives
// 15, 6 gives 10 and 120 gives 0.5.
TEST_F(WorldTourRules, ThePricePerHourCountsOptionsBelowFourAsFour) {
    struct Case {
        int64_t option;
        const char* shown;
    } cases[] = {{3, "15"}, {6, "10"}, {120, "0.5"}};
    for (const Case& c : cases) {
        setOptions({{206, c.option}});
        // A new popup is made for each option value, after the option is set, so that its text is
        // worked out from that value.
        cWorldTourDirectCompletePopup* direct = cWorldTourDirectCompletePopup::node();
        ASSERT_NE(direct, nullptr);
        direct->InitWorldTourDirectCompletePopup(102);
        EXPECT_EQ(textOf(direct, "<_text>dia_per_hour"), c.shown) << c.option;
    }
}

// The second argument is the continent. Continent 1 runs 101, 102, 103, so the step after 103 is
// 101 and the step before 101 is 103. The popup's next and prev buttons must follow the same
// order.
TEST_F(WorldTourRules, TheRegionWalkWrapsInsideItsContinent) {
    EXPECT_EQ(cWorldTourInfoPopup::GetNextTourKey(103, 1), 101);
    EXPECT_EQ(cWorldTourInfoPopup::GetNextTourKey(101, 1), 102);
    EXPECT_EQ(cWorldTourInfoPopup::GetPrevTourKey(101, 1), 103);
    EXPECT_EQ(cWorldTourInfoPopup::GetPrevTourKey(103, 1), 102);
    showTour();
    cWorldTourInfoPopup* info = cWorldTourInfoPopup::node();
    ASSERT_NE(info, nullptr);
    info->InitWorldTourInfoPopup(103);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(info, tagPOPMGR_instant_cWorldTourInfoPopup, true);
    press(info, "<btn>next");
    EXPECT_EQ(info->getKey(), 101);
    EXPECT_EQ(textOf(info, "<text>popTitle"), "Seoul");
    press(info, "<btn>prev");
    EXPECT_EQ(info->getKey(), 103);
    // No trip yet: the travel button shows and requests the trip.
    EXPECT_TRUE(visible(info, "<btn>okBtn"));
    EXPECT_FALSE(visible(info, "<btn>completeBtn"));
    // The event outlasts the trip by far, so OK sends the request at once, without the end notice
    // that a later arrival would bring.
    addEvent(3, now - 10, now + 100000);
    press(info, "<btn>okBtn");
    const std::vector<char> sent = link.waitFor(netid::CS_SELECT_WORLD_TOUR_REGION);
    // The body is the region key alone, as one 32-bit number.
    ASSERT_EQ(sent.size(), 4u);
    int32_t key = 0;
    std::memcpy(&key, sent.data(), 4);
    EXPECT_EQ(key, 103);
}

TEST_F(WorldTourRules, ATripEndingAfterTheEventAsksFirst) {
    showTour();
    // 70 minutes to region 103 from the first region; the event ends in 30.
    records(1, {record(101, 3)});
    // State 3 with departure -1 means that the last trip is finished and the player stands in 101.
    tour->SetTravlingWorldTourInfo(-1, 101, 3, now);
    // The event has 1800 s left and the trip takes 4200 s, so the arrival would fall after the
    // event's end.
    addEvent(3, now - 10, now + 1800);
    cWorldTourInfoPopup* info = cWorldTourInfoPopup::node();
    ASSERT_NE(info, nullptr);
    info->InitWorldTourInfoPopup(103);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(info, tagPOPMGR_instant_cWorldTourInfoPopup, true);
    // The trip is timed from the region the player stands in, not from the start.
    EXPECT_EQ(textOf(info, "<_text>time2"), tour->GetStringTravelTime(101, 103).str());
    // The two times have to differ, or the check above could not tell which departure the popup
    // used.
    EXPECT_NE(tour->GetStringTravelTime(101, 103).str(), tour->GetStringTravelTime(-1, 103).str());
    press(info, "<btn>okBtn");
    auto* notice = popup<cWorldTourEndNoticePopup>(tagPOPMGR_instant_cWorldTourEndNoticePopup);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getMultiSceneName().str(), "event_end_request_pop");
    // The notice holds the request back: none has gone out before its own OK is pressed.
    EXPECT_EQ(link.count(netid::CS_SELECT_WORLD_TOUR_REGION), 0);
    press(notice, "<btn>okBtn");
    EXPECT_EQ(link.waitFor(netid::CS_SELECT_WORLD_TOUR_REGION).size(), 4u);
}

TEST_F(WorldTourRules, TheGuideShowsOnePageAtATime) {
    cWorldTourGuidePopup* guide = cWorldTourGuidePopup::node();
    ASSERT_NE(guide, nullptr);
    // Counts the visible pages. The guide's children carry their page index, 0 to 2, as tag.
    auto shownPages = [&] {
        int n = 0;
        for (int i = 0; i < 3; ++i) n += guide->getChildByTag(i)->isVisible() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shownPages(), 1);
    auto* first = dynamic_cast<CCZqUILayer*>(guide->getChildByTag(0));
    press(first, "<btn>next");
    EXPECT_EQ(guide->getPage(), 1);
    EXPECT_TRUE(guide->getChildByTag(1)->isVisible());
    EXPECT_EQ(shownPages(), 1);
    // A page number beyond the last is held at the last page, 2.
    guide->SetTutorialPage(7);
    EXPECT_EQ(guide->getPage(), 2);
    EXPECT_EQ(shownPages(), 1);
}

TEST_F(WorldTourRules, TheBarsGuideTextFollowsTheRecords) {
    showTour();
    EXPECT_EQ(textOf(bar(), "<text>travelGuide"), "pick a continent");
    records(1, {record(101, 3)});
    screen->UpdateBottomTravelGuideUI(true);
    EXPECT_EQ(textOf(bar(), "<text>travelGuide"), "pick a region");
    EXPECT_FALSE(visible(bar(), "<btn>rewardVisible"));
    // The trip has landed in 201, a region of continent 2, whose detail map is not open. The bar
    // therefore offers the button that moves the view there.
    tour->SetTravlingWorldTourInfo(101, 201, 2, now);
    screen->UpdateBottomTravelGuideUI(false);
    EXPECT_EQ(textOf(bar(), "<text>travelGuide"), "landed");
    EXPECT_TRUE(visible(bar(), "<btn>travelMove"));
    // The destination's own detail map hides the move button.
    screen->CreateDetailMap(2);
    screen->UpdateBottomTravelGuideUI(true);
    EXPECT_FALSE(visible(bar(), "<btn>travelMove"));
    // Init drops the records and the trip while a detail map is still open, so the text asks for a
    // first region and not for a continent.
    tour->Init();
    screen->UpdateBottomTravelGuideUI(true);
    EXPECT_EQ(textOf(bar(), "<text>travelGuide"), "pick a first region");
}

}  // namespace
}  // namespace worldtourtest

namespace worldtourtest {
namespace {

TEST_F(WorldTourRules, ContinentRewardStripsCollapseAndOpenAfterHalfASecond) {
    cOption* option = g->getOption();
    ASSERT_NE(option, nullptr);
    // Set before the tour is shown, so the strips start collapsed, at a vertical scale of 0.
    option->setShowWorldTourContinentReward(false);
    showTour();
    cWorldTourMap* map = screen->GetWorldTourMap();
    ASSERT_NE(map, nullptr);
    CCZqUILayer* point = map->getPoint(1);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(map->getPoint(WORLD_TOUR_FINAL_REWARD_KEY), nullptr);  // the final reward has no point
    engine::Node* strip = point->getControl("<_scene>bg1");
    ASSERT_NE(strip, nullptr);
    EXPECT_FLOAT_EQ(strip->getScaleY(), 0.0f);
    EXPECT_EQ(textOf(point, "<_text>name"), "Asia");
    // The button switches both the map's own flag and the stored option, so the choice outlasts
    // the map.
    press(bar(), "<btn>rewardVisible");
    EXPECT_TRUE(map->getShowContinentReward());
    EXPECT_TRUE(option->getShowWorldTourContinentReward());
    frames(4, 0.1f);
    EXPECT_FLOAT_EQ(strip->getScaleY(), 0.0f);  // waits 0.5 s
    // The first 0.4 s lie inside the wait. At 0.9 s the wait is over and the strip has opened
    // fully.
    frames(5, 0.1f);
    EXPECT_FLOAT_EQ(strip->getScaleY(), 1.0f);
}

TEST_F(WorldTourRules, TheEventsEndShowsTheNoticeAndStopsTheTimer) {
    // The event ends two seconds from now. After one step a second is left and no notice may show;
    // two more steps pass the end.
    addEvent(9, now - 100, now + 2);
    showTour();
    step(1);
    EXPECT_EQ(popup<cWorldTourEndNoticePopup>(tagPOPMGR_instant_cWorldTourEndNoticePopup), nullptr);
    step(2);
    auto* notice = popup<cWorldTourEndNoticePopup>(tagPOPMGR_instant_cWorldTourEndNoticePopup);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getMultiSceneName().str(), "event_end_notice_pop");
    // Its OK returns to the lobby.
    press(notice, "<btn>okBtn");
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
}

TEST_F(WorldTourRules, TheIntroShowsOncePerFinalReward) {
    showTour();
    // No records, no trip and the final reward not introduced yet: the intro is up.
    auto* intro = popup<cWorldTourIntroPopup>(tagPOPMGR_instant_cWorldTourIntroPopup);
    ASSERT_NE(intro, nullptr);
    ASSERT_NE(intro->getPage(0), nullptr);
    // Pressing the card stores the final reward's item id, closed by a comma, as introduced. That
    // stored id keeps the intro away on the next visit.
    press(intro->getPage(0), "<btn>card");
    EXPECT_EQ(g->getOption()->getWorldTourNewReward(), std::to_string(kFinalItem) + ",");
    frames(10, 0.1f);
    CCZqPopupEx* start = intro->getPage(1);
    ASSERT_NE(start, nullptr);
    // The story moved into its scroll view and runs upwards.
    engine::Node* view = start->getControl("<scroll>slideScroll");
    ASSERT_NE(view, nullptr);
    engine::Node* story = view->getChildByTag(2);
    ASSERT_NE(story, nullptr);
    // Moving the story under the scroll view must not break its lookup by name: both ways have to
    // lead to the same node.
    EXPECT_EQ(story, start->getControl("<text>slideStory"));
    const float y = story->getPosition().y;
    frames(3, 0.2f);
    EXPECT_GT(story->getPosition().y, y);
    press(start, "<btn>start");
    frames(5, 0.1f);
    // Going to the lobby and back enters the tour anew. There are still no records and no trip, so
    // only the stored id can hold the intro back.
    showLobby();
    showTour();
    EXPECT_EQ(popup<cWorldTourIntroPopup>(tagPOPMGR_instant_cWorldTourIntroPopup), nullptr);
}

}  // namespace
}  // namespace worldtourtest

namespace worldtourtest {
namespace {

TEST_F(WorldTourRules, TheFinalRewardsCardNeedsItsItemRow) {
    showTour();
    // A copy, so changing the reward fields below leaves the fixture's row as it is.
    _WORLD_TOUR_CONTINENT row = continents[2];
    row.RewardInfoItemUID = kFinalItem;
    row.RewardInfoItemGrade = 3;
    cWorldTourCharacterInfoPoup* card = cWorldTourCharacterInfoPoup::node();
    ASSERT_TRUE(card->InitWorldTourCharacterInfoPopup(&row));
    EXPECT_TRUE(visible(card, "<text>InfoTitle"));
    EXPECT_FALSE(visible(card, "<text>InfoTitle_job"));
    // Without a special skill row the panel shows its "off" face.
    engine::Node* holder = card->getControl("<layer>special");
    ASSERT_NE(holder, nullptr);
    // Exactly one panel must be in the holder, since the next line takes the first child.
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    auto* special = dynamic_cast<CCZqUILayer*>(holder->getChildren().front());
    EXPECT_FALSE(visible(special, "<scene>s+_bg_03"));
    EXPECT_TRUE(visible(special, "<scene>s+_bg_03_off"));
    // No item row has this id, so the card refuses to fill itself and returns false, as it does
    // for a null row.
    row.RewardInfoItemUID = 4444;
    EXPECT_FALSE(cWorldTourCharacterInfoPoup::node()->InitWorldTourCharacterInfoPopup(&row));
    EXPECT_FALSE(cWorldTourCharacterInfoPoup::node()->InitWorldTourCharacterInfoPopup(nullptr));
}

}  // namespace
}  // namespace worldtourtest
