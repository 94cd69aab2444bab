// The world tour's first-visit guide: scene commands go to the guide script, and the guide
// script's world tour functions read and drive the screen.
#include "WorldTourSceneFixture.h"

#include "screens/Script/CScriptMgr.h"
#include "support/GuideLua.h"

namespace worldtourtest {
namespace {

using Guide = WorldTourScene;
using testsupport::GuideLua;

// Out-game scripting on and the tour's tutorial not cleared: the guide runs.
class GuideRuns : public WorldTourScene {
protected:
    // The guide needs both conditions, so the tutorial's cleared mark is removed and out-game
    // scripting is switched on after the base set-up.
    void SetUp() override {
        WorldTourScene::SetUp();
        cTutorialManager::sharedClass()->removeClearTutorial(worldtour::kTutorial);
        CScriptMgr::sharedClass()->SetUseOutGameScript(true);
    }
    void TearDown() override {
        // The script manager is a shared object, so the flag would otherwise stay on for the tests
        // that follow.
        CScriptMgr::sharedClass()->SetUseOutGameScript(false);
        WorldTourScene::TearDown();
    }
};

TEST_F(GuideRuns, SceneCommandsButTheRewardToggleGoToTheScript) {
    showTour();
    ASSERT_TRUE(cWorldTourScene::GuideRuns());
    CCZqUILayer* base = screen->getBG();
    ASSERT_NE(base, nullptr);
    press(base, "<btn>help");
    // The press must not open the help popup; the script manager holds the button as its event
    // node instead, which is how the script learns what was pressed.
    EXPECT_EQ(popup<cWorldTourGuidePopup>(tagPOPMGR_instant_cWorldTourGuidePopup), nullptr);
    EXPECT_EQ(CScriptMgr::sharedClass()->getEventNode(), base->getControl("<btn>help"));
    // The reward toggle acts on the screen.
    const bool before = screen->GetWorldTourMap()->getShowContinentReward();
    press(bar(), "<btn>rewardVisible");
    EXPECT_NE(screen->GetWorldTourMap()->getShowContinentReward(), before);
    EXPECT_NE(CScriptMgr::sharedClass()->getEventNode(), bar()->getControl("<btn>rewardVisible"));
}

TEST_F(GuideRuns, TheFirstGuidedTripShowsTheGuidesTime) {
    showTour();
    // One completed region and an uncleared tutorial make the trip to 102 the first guided one.
    records(1, {record(101, 3)});
    cWorldTourInfoPopup* info = cWorldTourInfoPopup::node();
    ASSERT_NE(info, nullptr);
    // The text is set here so that the expected result depends only on the seconds put in place of
    // the placeholder: 30 gives "30 s".
    cStringTable::sharedClass()->setEntries({{"v58_1032", "##SecValue## s"}});
    info->InitWorldTourInfoPopup(102);
    EXPECT_EQ(textOf(info, "<_text>time2"), "30 s");
}

TEST_F(Guide, PointEffectAnswersFollowTheRegionsStates) {
    GuideLua lua;
    // Without the screen: the travelling state + 1.
    tour->SetTravelingWorldTourState(2);
    ASSERT_TRUE(lua.run("a, b = Vk.WORLD_TOUR_POINT_EFFECT()"));
    EXPECT_EQ(lua.number("a"), 3);
    EXPECT_EQ(lua.number("b"), 0);
    showTour();
    // Clears the travelling state set above, so the answers below come from the records alone.
    tour->Init();
    records(1, {record(101, 3), record(103, 2)});
    ASSERT_TRUE(lua.run("a, b = Vk.WORLD_TOUR_POINT_EFFECT()"));
    EXPECT_EQ(lua.number("a"), 3);  // a ready region wins over an earlier completed one
    EXPECT_EQ(lua.number("b"), 103);
    records(1, {record(103, 3)});
    ASSERT_TRUE(lua.run("a, b = Vk.WORLD_TOUR_POINT_EFFECT()"));
    // Both regions are now complete, so the first one is named, and state 3 is reported as 4.
    EXPECT_EQ(lua.number("a"), 4);
    EXPECT_EQ(lua.number("b"), 101);
}

TEST_F(Guide, CheckStateAfterTwoToursSwitchesOutGameScriptsOff) {
    showTour();
    GuideLua lua;
    CScriptMgr::sharedClass()->SetUseOutGameScript(true);
    records(1, {record(101, 3), record(102, 3)});
    // The first number of the pair is how many values the script function returned, the second is
    // the value.
    EXPECT_EQ(lua.call("return Vk.WORLD_TOUR_CHECK_STATE()"), std::make_pair(1, 1.0));
    EXPECT_FALSE(CScriptMgr::sharedClass()->GetUseOutGameScript());
    // One tour, landed: the detail map of the open continent and 3.
    tour->Init();
    // A single completed tour is below the two that end the guide, so the landed trip decides the
    // answer.
    records(1, {record(101, 3)});
    tour->SetTravelingWorldTourState(2);
    EXPECT_EQ(lua.call("return Vk.WORLD_TOUR_CHECK_STATE()"), std::make_pair(1, 3.0));
    EXPECT_NE(screen->GetWorldTourDetailMap(), nullptr);
}

TEST_F(Guide, ARegionPressRequestsTheRewardOrOpensItsInfo) {
    showTour();
    GuideLua lua;
    // Builds the detail map directly, so no frames have to be run for the clouds.
    screen->CreateDetailMap(1);
    cWorldTourDetailMap* detail = screen->GetWorldTourDetailMap();
    ASSERT_NE(detail, nullptr);
    CCZqUILayer* point = detail->getPoint(102);
    ASSERT_NE(point, nullptr);
    engine::Node* button = point->getControl("<btn>point");
    ASSERT_NE(button, nullptr);
    // The script function takes no argument; it finds the region through the button left here as
    // the last command.
    CScriptMgr::sharedClass()->OnCommand(button, "<btn>point", "<btn>point");
    EXPECT_EQ(lua.call("return Vk.WORLD_MAP_REGION_CLICK()"), std::make_pair(1, 1.0));
    auto* info = popup<cWorldTourInfoPopup>(tagPOPMGR_instant_cWorldTourInfoPopup);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getKey(), 102);
    records(1, {record(102, 2)});
    // The same button is still the last command, so only the record's change to state 2 turns the
    // info popup into a reward request.
    EXPECT_EQ(lua.call("return Vk.WORLD_MAP_REGION_CLICK()"), std::make_pair(1, 2.0));
    EXPECT_EQ(link.waitFor(netid::CS_ASK_WORLD_TOUR_REWARD).size(), 5u);
}

}  // namespace
}  // namespace worldtourtest
