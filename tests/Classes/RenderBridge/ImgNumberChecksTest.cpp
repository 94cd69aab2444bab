// Checks of picture numbers as a score screen meets them: a count started again while one runs
// counts only towards the new end.
#include <gtest/gtest.h>

#include <string>

#include "ui/cImgNumber.h"
#include "model/Account/cGlobal.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/LayerLinks.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// Starts a second count on a picture number while the first is still running, and follows the
// shown text tick by tick. The widget hangs in a running scene, because the director's main loop
// is what drives its counting.
class ImgNumberChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZqFileUtils::AddSearchPath((std::string(GAME_FIXTURE_DIR) + "/imgnum").c_str());
        m_scene = engine::Scene::create();
        director()->runWithScene(m_scene);
        director()->mainLoop(0);
    }
    void TearDown() override {
        gGlobal = nullptr;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    static void step(float dt) { director()->mainLoop(dt); }
    engine::Scene* m_scene = nullptr;
    testsupport::LayerLinks m_links;
};

TEST_F(ImgNumberChecksTest, ACountStartedAgainCountsOnlyTowardsTheNewEnd) {
    cImgNumber* widget = cImgNumber::ImgNumberWithFile("digits.zqspr", "main");
    ASSERT_NE(widget, nullptr);
    m_scene->addChild(widget);
    // Ten steps from 0 to 1000 make 100 per tick, so two ticks of 0.5 seconds show 200.
    widget->SetAnimateNumber(0, 1000, 0.5f, 10, false);
    step(0.5f);
    step(0.5f);
    EXPECT_EQ(widget->getText(), "200");
    widget->SetAnimateNumber(500, 600, 0.25f, 2, false);
    EXPECT_EQ(widget->getText(), "500");
    step(0.25f);
    EXPECT_EQ(widget->getText(), "550");
    step(0.25f);
    EXPECT_EQ(widget->getText(), "600");
    // One more second would hold two ticks of the old 0.5 second count, so a leftover one would
    // change the text.
    for (int i = 0; i < 4; ++i) step(0.25f);
    EXPECT_EQ(widget->getText(), "600");
}

}  // namespace
