// The family mission step slots and the mission tip: the looks by play step, achieved counts,
// the reward button's request 6160, the completion animation, and the tip's scene jumps.
#include "MissionScreensFixture.h"
#include "screens/Family/Mission/cMissionTipPopup.h"
#include "screens/Mission/cMissionBanner.h"
#include "screens/Mission/cMissionSlideUI.h"
#include "screens/Shop/cItemShopTabPopup.h"
#include "support/HeldRef.h"
#include "support/ShopFrame.h"

namespace familytest {
namespace {

// Over the lobby with the mission banner's layouts, so that the banner a completion rebuilds is drawn.
class SlotTest : public missionscreens::MissionScreensTest {
protected:
    // A fatal assertion inside the base SetUp only returns from that function, so this override
    // has to ask for the failure itself and stop before it loads tables into a half-built fixture.
    void SetUp() override {
        MissionScreensTest::SetUp();
        if (HasFatalFailure()) return;
        // A step row reads mission, a level, step, target, go-to scene. Mission 10 carries the
        // edge cases: its step 3 has go-to scene 0 and its step 5 has target 0. Changing those two
        // rows breaks the expectations on buttons and gauges below.
        loadTables({{10, 1, 0, 1, "tab_m1", 0, nullptr}, {11, 1, 0, 2, "tab_m2", 0, nullptr},
                    {20, 1, 1, 3, "tab_m3", 0, nullptr}},
                   {{10, 1, 1, 10, 4}, {10, 1, 2, 10, 4}, {10, 1, 3, 10, 0}, {10, 1, 4, 10, 4}, {10, 1, 5, 0, 4},
                    {11, 1, 1, 10, 4}, {20, 1, 1, 10, 4}, {20, 1, 2, 10, 4}},
                   {{10, 1, 3, {10, 20}}});
    }
    // Reads the gauge from whichever look is visible. shownLook gives a negative value when none
    // is, and the marker text returned then can match no expected gauge, so a hidden slot fails as
    // a readable comparison.
    static std::string gaugeText(cFamilyMissionInfoSlot* slot) {
        const int look = shownLook(slot);
        return look < 0 ? "<hidden>" : fontText(slot->getLook(look), "<text>gaugenum");
    }
};

TEST_F(SlotTest, LooksFollowThePlayStepWithTheirAchievedCounts) {
    // The arguments of play are mission, current step, play status and achieved count: mission 10
    // stands at step 3, status 1, with 4 of 10 done.
    sendList({play(10, 3, 1, 4)});
    cFamilyMissionPopup* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getStepList()->getItemCount(), 5);
    struct Expect {
        int look;
        const char* gauge;
    };
    // Step 5's target is 0: its gauge is full, not a division by zero.
    const char* const kFamilyLooks[] = {"family_easy", "family_normal", "family_next"};
    // The current step is 3, so slots 0 and 1 are past and show look 0 with the full target, slot
    // 2 is look 1 with the real count 4, and slots 3 and 4 are still to come with look 2 and a
    // count of 0.
    const Expect expected[] = {{0, "10/10"}, {0, "10/10"}, {1, "4/10"}, {2, "0/10"}, {2, "0/0"}};
    for (int i = 0; i < 5; ++i) {
        cFamilyMissionInfoSlot* slot = slotAt(panel, i);
        ASSERT_NE(slot, nullptr);
        for (int tag = 0; tag <= 2; ++tag) {  // the family's looks, not the event's
            CCZqUILayer* look = slot->getLook(tag);
            ASSERT_NE(look, nullptr) << i;
            EXPECT_EQ(std::string(look->getMultiSceneName().c_str()), kFamilyLooks[tag]) << i;
        }
        EXPECT_EQ(shownLook(slot), expected[i].look) << i;
        EXPECT_EQ(gaugeText(slot), expected[i].gauge) << i;
    }
    CCZqUILayer* current = slotAt(panel, 2)->getLook(cFamilyMissionInfoSlot::kTagCurrent);
    EXPECT_EQ(fontText(current, "<_text>mission"), "reach 10 (4)");
    EXPECT_EQ(fontText(current, "<_text>mission_next1"), "step 2 done");
    EXPECT_EQ(fontText(current, "<_text>mission_next2"), "next 3");
    EXPECT_EQ(numberIn(current, "<_imgNum>num2"), "100");  // level 1's ring amount
    // Go-to scene 0: a disabled reward button instead of the go button.
    EXPECT_TRUE(shown(current, "<btn>missionreward"));
    EXPECT_FALSE(current->getControlAsCCZqMenuItemSprite("<btn>missionreward")->isEnabled());
    EXPECT_FALSE(shown(current, "<btn>missionrgo"));
    // A step with a scene gets the go button.
    sendOne(netid::SC_FAMILY_MISSION_PROGRESS, play(10, 4, 1, 2));
    // Slot indexes run one below the step numbers, so step 4 is slot 3. Its table row has go-to
    // scene 4, which is what brings up the go button.
    CCZqUILayer* fourth = slotAt(panel, 3)->getLook(cFamilyMissionInfoSlot::kTagCurrent);
    EXPECT_TRUE(shown(fourth, "<btn>missionrgo"));
    // The last count sent for step 3 was 4, yet its slot now reads 10/10: once the play step has
    // moved on, a past step shows its target and not a remembered count.
    EXPECT_EQ(gaugeText(slotAt(panel, 2)), "10/10");
    // Progress of another mission: every slot shows 0 achieved.
    sendOne(netid::SC_FAMILY_MISSION_PROGRESS, play(11, 1, 1, 9));
    // The loop stops before slot 4, because step 5 has target 0 and would not read "0/10".
    for (int i = 0; i < 4; ++i) EXPECT_EQ(gaugeText(slotAt(panel, i)), "0/10") << i;
}

TEST_F(SlotTest, TheRewardButtonAsksOnceAndOnlyForAMemberOfAFamily) {
    // Status 2 means the step is achieved and its reward can be asked for. Step 3 shows the reward
    // button in status 1 as well, but there it is disabled.
    sendList({play(10, 3, 2, 10)});
    cFamilyMissionPopup* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    CCZqUILayer* current = slotAt(panel, 2)->getLook(cFamilyMissionInfoSlot::kTagCurrent);
    // Forgets whatever was sent while the panel opened, so that the comparison below sees only
    // what the press sends.
    clearSent();
    ASSERT_TRUE(press(current, "<btn>missionreward"));
    EXPECT_FALSE(press(current, "<btn>missionreward"));  // disabled until the next redraw
    // The request is 14 bytes without padding: the family id 70 in bytes 0 to 7, the mission 10 in
    // bytes 8 to 11, a byte 1 and then the step 3.
    std::vector<char> expected(14);
    put<int64_t>(expected, 0, 70);
    put<int32_t>(expected, 8, 10);
    put<uint8_t>(expected, 12, 1);
    put<uint8_t>(expected, 13, 3);
    // Comparing with a list of one body checks the count as well as the bytes, so a second request
    // from the second press would fail here too.
    EXPECT_EQ(sent(netid::CS_FAMILY_MISSION_REWARD), std::vector<std::vector<char>>{expected});

    // A user whose family id is 0 sends nothing.
    panel->nextUpdateMission();
    // The redraw just above enables the button again. The value-initialised record has family id 0
    // while its status still says member, so it is the id, and not the status, that must hold the
    // request back.
    USER_FAMILY_INFO own{};
    own.FamStatus = FM_STATUS_MEMBER;
    family->setUserInfo(own);
    clearSent();
    // The press has to be accepted here. Otherwise the empty list below could come from a disabled
    // button instead of the missing family id.
    ASSERT_TRUE(press(current, "<btn>missionreward"));
    EXPECT_TRUE(sent(netid::CS_FAMILY_MISSION_REWARD).empty());
}

TEST_F(SlotTest, ACompletedStepOutsideTheHeldScenesRedrawsTheOpenPanelAndNamesAnotherDailyOne) {
    sendList({play(10, 3, 1, 4), play(11, 1, 1, 0)});
    cFamilyMissionPopup* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // Puts mission 10 on show. Both missions are in the list, and the two halves of the test
    // depend on which one the slots display.
    ASSERT_TRUE(panel->checkUpdateTab(10, true) >= 0);
    ASSERT_EQ(panel->getCurrentTab(), 10);
    cMissionSlideUI* banner = cMissionBanner::current();
    // The old banner is kept alive while the scene builds its new one. If it were freed, the new
    // banner could land at the same address and the pointer comparison below would fail by chance.
    testsupport::HeldRef heldBanner(banner);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    ASSERT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_Event_NOTICE), nullptr);
    // The shown mission completes: its slots take the record and the banner slides in with
    // the star, without a notice (the slots show it).
    sendOne(netid::SC_FAMILY_MISSION_COMPLETE, play(10, 3, 2, 10));
    // The unary plus turns the field into a plain value, since EXPECT_EQ binds its arguments by
    // reference. The completion has to reach both the family's record and the mission manager's,
    // hence two checks.
    EXPECT_EQ(+family->getFamilyMissionInfo(10)->PlayStatus, 2);
    EXPECT_EQ(+missions->getMissionPlayInfo(10)->PlayStatus, 2);
    ASSERT_NE(cMissionBanner::current(), nullptr);
    EXPECT_NE(cMissionBanner::current(), banner) << "the banner of the scene is built anew";
    EXPECT_EQ(missions->getSlideEffectMap().count(10), 1u);
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_Event_NOTICE), nullptr);
    CCZqUILayer* current = slotAt(panel, 2)->getLook(cFamilyMissionInfoSlot::kTagCurrent);
    ASSERT_NE(current, nullptr);
    // The step is still 3 after the completion; only its status went from 1 to 2, which enables
    // the reward button in the same slot.
    EXPECT_TRUE(current->getControlAsCCZqMenuItemSprite("<btn>missionreward")->isEnabled());
    // Another daily mission completes: the shown slots keep their own record and the notice
    // names the completion; it closes itself after 3 s.
    sendOne(netid::SC_FAMILY_MISSION_COMPLETE, play(11, 1, 2, 10));
    EXPECT_EQ(missions->getSlideEffectMap().count(11), 1u);
    EXPECT_NE(popups->getInstantPopupByTag(tagPOPMGR_instant_Event_NOTICE), nullptr);
    cFamilyMissionInfoSlot* first = slotAt(panel, 0);
    ASSERT_NE(first, nullptr);
    // The slots still hold mission 10. Had the record of mission 11 been handed to the open panel,
    // this would read 11.
    EXPECT_EQ(+first->getMissionPlayInfo().MissionCD, 10);
    // 31 frames of 0.1 s make 3.1 s, just past the notice's 3 s.
    frames(31, 0.1f);
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_Event_NOTICE), nullptr);
}

TEST_F(SlotTest, ACompletedStepInAHeldSceneIsOnlyRecorded) {
    sendList({play(10, 3, 1, 4)});
    scenes->ChangeScene(SCENE_GUIDE);
    testsupport::finishSceneTransition();
    ASSERT_EQ(scenes->getCurSceneID(), SCENE_GUIDE);
    // There must be no banner before the completion arrives, or the last check could not tell that
    // the completion built none.
    ASSERT_EQ(cMissionBanner::current(), nullptr);
    sendOne(netid::SC_FAMILY_MISSION_COMPLETE, play(10, 3, 2, 10));
    EXPECT_EQ(+missions->getMissionPlayInfo(10)->PlayStatus, 2);
    EXPECT_EQ(missions->getSlideEffectMap().count(10), 1u);
    EXPECT_EQ(cMissionBanner::current(), nullptr) << "no banner over the guide: shown later by the mission manager";
}

TEST_F(SlotTest, ARewardPlaysTheCompletionOnTheRewardedStepAndRedrawsAtItsEnd) {
    sendList({play(10, 3, 2, 10)});
    cFamilyMissionPopup* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    FAMILY_MISSION_PLAY_INFO rewarded = play(10, 4, 1, 0);
    sendReward(rewarded);  // the step before the record's is the one rewarded
    // The record already names step 4, so the reward belongs to step 3, which is slot 2. Slot 3
    // must stay without an animation.
    EXPECT_EQ(slotAt(panel, 3)->getChildByTag(cFamilyMissionInfoSlot::kTagAniFront), nullptr);
    cFamilyMissionInfoSlot* third = slotAt(panel, 2);
    ASSERT_NE(third->getChildByTag(cFamilyMissionInfoSlot::kTagAniFront), nullptr);
    ASSERT_NE(third->getChildByTag(cFamilyMissionInfoSlot::kTagAniBack), nullptr);
    // The slot takes the new record at once but keeps its old look: the data is one step ahead of
    // the picture until the animation is over.
    EXPECT_EQ(+third->getMissionPlayInfo().SeqNo, 4);
    EXPECT_EQ(shownLook(third), 1);  // not redrawn before the animation ends
    // 0.8 s is enough for the animation to end. Its end removes the animation nodes and redraws
    // the neighbour too, so step 3 turns into a past step and step 4 into the current one.
    frames(8, 0.1f);
    EXPECT_EQ(third->getChildByTag(cFamilyMissionInfoSlot::kTagAniFront), nullptr);
    EXPECT_EQ(shownLook(third), 0);
    EXPECT_EQ(shownLook(slotAt(panel, 3)), 1);
}

TEST_F(SlotTest, AnItemMissionsFirstStepHasItsOwnLayoutAndItsSecondCountsFromOne) {
    sendList({play(20, 2, 1, 3)});
    cFamilyMissionPopup* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getCurrentTab(), 20);
    cFamilyMissionInfoSlot* first = slotAt(panel, 0);
    ASSERT_NE(first, nullptr);
    // This slot is drawn from its own layout directly and has no looks by tag. That is why getLook
    // gives null here and the control is searched on the slot itself.
    EXPECT_EQ(std::string(first->getMultiSceneName().c_str()), "item_normal");
    EXPECT_EQ(first->getLook(0), nullptr);
    EXPECT_TRUE(shown(first, "<scene>playing"));
    CCZqUILayer* second = slotAt(panel, 1)->getLook(cFamilyMissionInfoSlot::kTagCurrent);
    EXPECT_EQ(fontText(second, "<_text>mission_next1"), "first item step");
    // The first step is not counted, so step 2 of the mission is shown as number 1.
    EXPECT_EQ(numberIn(second, "<_imgNum>num"), "1");
}

class TipTest : public MissionPanelTest {
protected:
    static _MISSION_ITEM step(int scene, int moveTab, int guide, int guideSub) {
        // Fields that are not set here, the step number among them, stay 0.
        _MISSION_ITEM s{};
        s.GotoSceneNo = scene;
        s.moveTab = moveTab;
        s.moveGuide = guide;
        s.moveGuideSub = guideSub;
        std::snprintf(s.HelpTitle, sizeof s.HelpTitle, "help");
        return s;
    }
    // Gives null both when no popup has the tag and when the popup there is of another type, so a
    // null result after a press stands for a closed tip.
    static cMissionTipPopup* tip() {
        return dynamic_cast<cMissionTipPopup*>(
            cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cFamilyMissionTipPopup));
    }
};

TEST_F(TipTest, TheShopJumpSplitsTheTabAndAStepWithoutGuideKeepsOneButton) {
    struct Case {
        int moveTab;
        std::pair<int, int> tabs;
    };
    testsupport::ShopFrame frame;
    ASSERT_TRUE(frame.install());
    // The tab number holds main tab times 100 plus sub tab: 305 gives 305 / 100 = 3 and 305 % 100
    // = 5. A 0 is not split that way, which would give {0, 0}, but leads to the default {0, 4}.
    for (const Case& c : {Case{305, {3, 5}}, Case{0, {0, 4}}}) {
        cMissionTipPopup* popup = cMissionTipPopup::node();
        ASSERT_NE(popup, nullptr);
        // node() already registers the popup under its tag, before createUi fills it.
        ASSERT_EQ(tip(), popup);
        // A guide of -1 means the step has none: the single centred choice btn_mission_2 replaces
        // the pair of guide and mission buttons.
        popup->createUi(step(SCENE_SHOP, c.moveTab, -1, -1));
        EXPECT_EQ(fontText(popup, "<text>tip_tittle"), "help");
        EXPECT_FALSE(shown(popup, "<btn>btn_guide"));
        EXPECT_FALSE(shown(popup, "<btn>btn_mission"));
        ASSERT_TRUE(press(popup, "<btn>btn_mission_2"));
        // From here on the popup pointer must not be used, as the manager no longer holds the tip.
        EXPECT_EQ(tip(), nullptr);  // closed first
        EXPECT_EQ(lobby->getItemShopState(), c.tabs) << c.moveTab;
        // Takes the opened shop away so that the next case starts without one.
        cPopUpManager::sharedClass()->removeInstantPopupByTag(tagItemShopPopup);
    }
    cMissionTipPopup* guided = cMissionTipPopup::node();
    ASSERT_NE(guided, nullptr);
    // A guide number is enough for the two-button form, even with a sub guide of -1.
    guided->createUi(step(SCENE_SHOP, 0, 2, -1));
    EXPECT_TRUE(shown(guided, "<btn>btn_guide"));
    EXPECT_TRUE(shown(guided, "<btn>btn_mission"));
    EXPECT_FALSE(shown(guided, "<btn>btn_mission_2"));
}


// The current step's go button opens the tip of that step.
TEST_F(SlotTest, TheGoButtonOpensTheStepsTip) {
    // Step 4 is used because its row has a go-to scene; step 3 with scene 0 would offer no go
    // button to press.
    sendList({play(10, 4, 1, 2)});
    cFamilyMissionPopup* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    CCZqUILayer* current = slotAt(panel, 3)->getLook(cFamilyMissionInfoSlot::kTagCurrent);
    ASSERT_TRUE(shown(current, "<btn>missionrgo"));
    ASSERT_TRUE(press(current, "<btn>missionrgo"));
    auto* tip = dynamic_cast<cMissionTipPopup*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cFamilyMissionTipPopup));
    ASSERT_NE(tip, nullptr);
    const int seq = tip->getStep().SeqNo;
    EXPECT_EQ(seq, 4);
}

}  // namespace
}  // namespace familytest
