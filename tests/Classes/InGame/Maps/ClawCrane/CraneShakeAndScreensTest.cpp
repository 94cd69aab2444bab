// The claw crane's shake action, its HUD's scene names, its result's monopoly icon and its city
// popup's special-square rule.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdlib>

#include "ClawCraneFixture.h"
#include "InGame/Maps/ClawCrane/CCShakeLayerAction.h"
#include "InGame/Maps/ClawCrane/CClawCraneMapResult.h"
#include "InGame/Maps/ClawCrane/CClawCraneMapUIHud.h"
#include "engine/Node.h"

namespace {

TEST(CraneShake, MovesOfAlternatingSidesAroundTheOrigin) {
    const engine::Vec2 origin(100, 50);
    EXPECT_EQ(CCShakeLayerAction::action(origin, 10, 0), nullptr);
    srand48(5);
    engine::Sequence* shake = CCShakeLayerAction::action(origin, 1, 2);
    ASSERT_NE(shake, nullptr);
    // 0.01 s to the origin, twice the four moves of 0.03-0.06 s, 0.01 s back.
    EXPECT_NEAR(shake->getDuration(), 0.01 + 2 * (0.03 + 0.04 + 0.05 + 0.06) + 0.01, 1e-5);
    // Amplitude 1 shakes as 2: every offset within 2, consecutive x offsets on opposite sides.
    engine::Node* node = engine::Node::create();
    node->setPosition(origin);
    shake->retain();
    shake->startWithTarget(node);
    const float ends[] = {0.04f, 0.08f, 0.13f, 0.19f};
    float previous = 0;
    float t = 0;
    for (float end : ends) {
        while (t + 1e-4f < end) {
            const float dt = std::min(0.005f, end - t);
            shake->step(dt);
            t += dt;
        }
        // The offsets are whole pixels; the eased move ends on them.
        const engine::Vec2 raw = node->getPosition() - origin;
        const engine::Vec2 off(std::round(raw.x), std::round(raw.y));
        EXPECT_NEAR(raw.x, off.x, 0.05f);
        EXPECT_LE(std::fabs(off.x), 2.0f + 1e-3f);
        EXPECT_LE(std::fabs(off.y), 1.0f + 1e-3f);
        if (previous != 0 && off.x != 0) EXPECT_LT(previous * off.x, 0) << end;
        previous = off.x;
    }
    shake->release();
}

class CraneScreens : public cranetest::Crane {};

TEST_F(CraneScreens, HudResultAndCityPopupNames) {
    CClawCraneMapUIHud* hud = CClawCraneMapUIHud::node();
    ASSERT_NE(hud, nullptr);
    EXPECT_STREQ(hud->getHudMSceneName(2).c_str(), "hud_3_clawcrane");
    EXPECT_STREQ(hud->getPopularPointRecvEffect(0).c_str(), "hud_watch_eft_1_Type_2");
    EXPECT_STREQ(hud->getPopularPointBubble(3).c_str(), "hud_watch_bubble_4_Type_2");
    CClawCraneMapResult* result = CClawCraneMapResult::node();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getMonopolyMultiSceneName(FinishType_Normal), "bonus_icon7");
    EXPECT_NE(result->getMonopolyMultiSceneName(FinishType_3Monopoly), "bonus_icon7");
    EXPECT_NE(dynamic_cast<CClawCraneMapResult*>(crane->createResultPopup()), nullptr);
    CClawCraneCityInfoPopUp* city = CClawCraneCityInfoPopUp::node();
    ASSERT_NE(city, nullptr);
    EXPECT_TRUE(city->OnInitSpecialRegionInfo(PosType_Start));  // the base builds other squares
    EXPECT_NE(dynamic_cast<CClawCraneCityInfoPopUp*>(craneBoard->createCityInfoPopUp()), nullptr);
}

}  // namespace
