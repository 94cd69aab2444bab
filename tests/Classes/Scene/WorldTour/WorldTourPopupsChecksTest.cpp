// The world tour's reward, final reward and end notice popups on the tour scene: the reward's
// last OK opens the gained final reward, its reset asks and then requests the new tour, the end
// notice's OK either still starts the trip or leaves for the lobby, and a reconnect frees the
// screen that waited for an instant completion.
#include <string>
#include <vector>

#include "../Lobby/LobbyPanelFixture.h"
#include "WorldTourSceneFixture.h"
#include "screens/Common/cMessageBox.h"
#include "support/TempDir.h"

namespace worldtourtest {
namespace {

// Extends the tour scene fixture with a message box layout in a temporary folder, so that the
// reset question can be built and its yes and no buttons pressed by name. The folder is a member,
// so it outlives the base TearDown, which restores the file roots.
class WorldTourPopupsChecksTest : public WorldTourScene {
protected:
    void SetUp() override {
        WorldTourScene::SetUp();
        using lobbypanel::file;
        using lobbypanel::multi;
        using lobbypanel::scene;
        using lobbypanel::text;
        boxes.write("spr/lobby_pop.zqspr",
                    file({multi("system_pop2_yesno", {text("<text>body"), text("<text>title", 40), scene("<btn>yesBtn"),
                                                      scene("<btn>noBtn")})}));
        ZqFileUtils::AddSearchPath(boxes.path().c_str());
    }
    // The reset question, wherever the final reward popup put it under tag 140.
    cMessageBox* resetBox(CCZqUILayer* finalPopup) {
        // The holders are tried in order: the popup, the current scene, then the scene's parent.
        // Null ones are skipped and the popup manager's instant popups come last. A null result
        // means that no question is open, which the reset test uses to see that an answer closed
        // it.
        for (engine::Node* holder : {static_cast<engine::Node*>(finalPopup), static_cast<engine::Node*>(scenes->getCurScene()),
                                     scenes->getCurScene() ? scenes->getCurScene()->getParent() : nullptr})
            if (holder)
                if (auto* box = dynamic_cast<cMessageBox*>(holder->getChildByTag(140))) return box;
        return dynamic_cast<cMessageBox*>(cPopUpManager::sharedClass()->getInstantPopupByTag(140));
    }
    testsupport::TempDir boxes;
};

TEST_F(WorldTourPopupsChecksTest, TheLastOkOfAGainedFinalRewardOpensTheFinalRewardInItsResetForm) {
    showTour();
    // One message carries the final record, region 101 and its continent 100. The popup walks
    // through them by OK: the first press goes from the region to the continent, the second ends
    // the walk.
    rewards({all(WORLD_TOUR_FINAL_RECORD_KEY, 3), all(101, 3), all(100, 3)});
    auto* reward = popup<cWorldTourRewardPopup>(tagPOPMGR_instant_cWorldTourRewardPopup);
    ASSERT_NE(reward, nullptr);
    press(reward, "<btn>okBtn");  // the continent's reward
    EXPECT_EQ(popup<cWorldTourFinalRewardPopup>(tagPOPMGR_instant_cWorldTourFinalRewardPopup), nullptr);
    press(reward, "<btn>okBtn");
    // Three frames of 0.2 s let the reward popup go and the final reward popup take its place.
    frames(3, 0.2f);
    EXPECT_EQ(popup<cWorldTourRewardPopup>(tagPOPMGR_instant_cWorldTourRewardPopup), nullptr);
    auto* final = popup<cWorldTourFinalRewardPopup>(tagPOPMGR_instant_cWorldTourFinalRewardPopup);
    ASSERT_NE(final, nullptr);
    EXPECT_EQ(final->getMultiSceneName().str(), "reward_reset");
}

TEST_F(WorldTourPopupsChecksTest, TheResetAsksFirstAndOnlyItsYesRequestsTheNewTour) {
    showTour();
    auto* final = cWorldTourFinalRewardPopup::node();
    ASSERT_NE(final, nullptr);
    final->InitWorldTourFinalRewardPopup(true);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(final, tagPOPMGR_instant_cWorldTourFinalRewardPopup, true);
    struct Case { const char* answer; int requests; };
    int total = 0;
    // No comes before Yes on the same popup, so the reset button must still work after a refusal.
    // The running total stays 0 after No and becomes 1 after Yes.
    for (const Case& c : {Case{"<btn>noBtn", 0}, Case{"<btn>yesBtn", 1}}) {
        press(final, "<btn>reset_reward");
        cMessageBox* box = resetBox(final);
        ASSERT_NE(box, nullptr) << c.answer;
        // Checked while the question is still open: asking alone sends nothing, so even in the Yes
        // case the count here is 0.
        EXPECT_EQ(link.count(netid::CS_ASK_INITIALIZE_WORLD_TOUR), total);
        press(box, c.answer);
        frames(2, 0.2f);
        total += c.requests;
        EXPECT_EQ(link.count(netid::CS_ASK_INITIALIZE_WORLD_TOUR), total) << c.answer;
        EXPECT_EQ(resetBox(final), nullptr) << c.answer;
    }
}

TEST_F(WorldTourPopupsChecksTest, TheEndNoticesOkStartsTheTripInItsRequestFormAndLeavesOtherwise) {
    showTour();
    auto* request = cWorldTourEndNoticePopup::node();
    ASSERT_NE(request, nullptr);
    request->InitWorldTourEndNoticePopup(102, true);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(request, tagPOPMGR_instant_cWorldTourEndNoticePopup, true);
    press(request, "<btn>okBtn");
    const std::vector<char> asked = link.waitFor(netid::CS_SELECT_WORLD_TOUR_REGION);
    // The size is checked before the copy, since an empty or short body would make memcpy read
    // past its end.
    ASSERT_GE(asked.size(), 4u);
    int32_t key = 0;
    std::memcpy(&key, asked.data(), 4);
    EXPECT_EQ(key, 102);
    frames(2, 0.2f);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_WORLD_TOUR);

    auto* notice = cWorldTourEndNoticePopup::node();
    ASSERT_NE(notice, nullptr);
    notice->InitWorldTourEndNoticePopup(102, false);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(notice, tagPOPMGR_instant_cWorldTourEndNoticePopup, true);
    press(notice, "<btn>okBtn");
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
    // The single request is the one from the first half, so the OK of the notice form sent none.
    EXPECT_EQ(link.count(netid::CS_SELECT_WORLD_TOUR_REGION), 1);
}

TEST_F(WorldTourPopupsChecksTest, AReconnectFreesTheScreenThatWaitedForTheInstantCompletion) {
    confirmDirectCompletion();
    // A failed ASSERT inside the helper returns only from the helper, so the test has to stop
    // itself here.
    if (HasFatalFailure()) return;
    frames(40, 0.1f);  // the detail map comes in and the request goes out
    ASSERT_FALSE(link.waitFor(netid::CS_ASK_WORLD_TOUR_REWARD).empty());
    auto* plus = dynamic_cast<engine::MenuItem*>(screen->getInfor() ? screen->getInfor()->getControl("<btn>plus1") : nullptr);
    ASSERT_NE(plus, nullptr);
    // These two checks show that the screen was really blocked, so the same checks after the
    // reconnect prove a change.
    ASSERT_FALSE(screen->CheckSelectableWhenEffect());
    ASSERT_FALSE(plus->isEnabled());
    screen->ReconnectBeforeProcess();
    EXPECT_TRUE(screen->CheckSelectableWhenEffect());
    EXPECT_TRUE(plus->isEnabled());
}

}  // namespace
}  // namespace worldtourtest
