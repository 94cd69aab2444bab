// The family mission guide bubble as a player meets it on the current scene: a touch anywhere
// closes it, and the bubble's mark goes with it.
#include <gtest/gtest.h>

#include "../PopupFixture.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "screens/Mission/cMissionGuideInfoPopup.h"
#include "zqrender/ZqFileUtils.h"

namespace {

class MissionGuideChecksTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        if (HasFatalFailure()) return;
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/mission"));
    }
};

TEST_F(MissionGuideChecksTest, ATouchAnywhereClosesTheBubbleAndClearsItsMark) {
    cMissionGuideInfoPopup* bubble = cMissionGuideInfoPopup::node();
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(bubble->createUI(0, 0, true));
    current()->addChild(bubble);
    ASSERT_EQ(cMissionGuideInfoPopup::alreadypoped, bubble);
    engine::Touch touch;
    touch.setTouchInfo(0, engine::Vec2(5000.0f, 5000.0f));  // far outside the bubble
    bubble->onTouchBegan(&touch, nullptr);
    for (int i = 0; i < 3; ++i) engine::Director::getInstance()->mainLoop(0.1f);
    bool onScreen = false;
    for (engine::Node* child : current()->getChildren())
        if (dynamic_cast<cMissionGuideInfoPopup*>(child)) onScreen = true;
    EXPECT_FALSE(onScreen);
    EXPECT_EQ(cMissionGuideInfoPopup::alreadypoped, nullptr);
}

}  // namespace
