// The HUD's short-lived effects: the alert bubble a board telegram shows.
#include "HudFixture.h"

#include "support/SceneTransition.h"

namespace hudtest {
namespace {

class HudEffectsChecks : public HudTest {};

// The bubble takes the position's scene, holds the text, and is gone after five seconds; a second
// alert replaces the first one (child 474 of "<layer>message").
TEST_F(HudEffectsChecks, AlertBubbleShowsTheTextByPositionAndClosesAfterFiveSeconds) {
    scenes->ChangeScene(SCENE_INGAME);  // the match scene runs: its timers tick
    testsupport::finishSceneTransition();
    struct Case {
        int position;
        const char* scene;
    };
    for (const Case& c : {Case{0, "alert_message_01"}, Case{1, "alert_message_02"}, Case{2, "alert_message_02"},
                          Case{3, "alert_message_01"}}) {
        SCOPED_TRACE(c.position);
        CUIHud* hud = makeHud(c.position, c.position);
        ASSERT_NE(hud, nullptr);
        auto* holder = dynamic_cast<engine::Node*>(control(hud, "<layer>message"));
        ASSERT_NE(holder, nullptr);
        hud->viewAlertMessage("first");
        hud->viewAlertMessage("watch out");
        auto* bubble = dynamic_cast<CCZqPopupX*>(holder->getChildByTag(474));
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(std::string(bubble->getMultiSceneName().c_str()), c.scene);
        EXPECT_EQ(textOf(bubble, "<_text>message"), "watch out");
        int bubbles = 0;
        for (engine::Node* child : holder->getChildren()) {
            if (child->getTag() == 474) ++bubbles;
        }
        EXPECT_EQ(bubbles, 1);
        advance(4.7f);
        EXPECT_NE(holder->getChildByTag(474), nullptr);
        advance(0.5f);
        EXPECT_EQ(holder->getChildByTag(474), nullptr);
        hud->removeFromParentAndCleanup(true);
    }
}

}  // namespace
}  // namespace hudtest
