// The claw crane's shake action, its HUD (scene names, guide button, disturb count, countdown,
// shake results), its result's monopoly icon and its city popup's special-square rule.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdlib>

#include "ClawCraneFixture.h"
#include "screens/InGame/Maps/ClawCrane/CCShakeLayerAction.h"
#include "screens/InGame/Maps/ClawCrane/CClawCraneMapResult.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Maps/ClawCrane/CClawCraneMapUIHud.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "model/cOption.h"
#include "ui/Text/cStringTable.h"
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
        if (previous != 0 && off.x != 0) { EXPECT_LT(previous * off.x, 0) << end; }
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

namespace {

class CraneHud : public cranetest::Crane {
protected:
    CClawCraneMapUIHud* makeHud(int slot) {
        CClawCraneMapUIHud* hud = CClawCraneMapUIHud::node();
        EXPECT_NE(hud, nullptr);
        if (!hud) return nullptr;
        stageNode->addChild(hud);
        hud->doHud(nullptr, helper->GetServPNum_ByPN(slot), slot, false);
        return hud;
    }
    template <class T>
    static T* control(CClawCraneMapUIHud* hud, const char* name) {
        return hud && hud->getHudPopup() ? dynamic_cast<T*>(hud->getHudPopup()->getControl(name)) : nullptr;
    }
};

// My HUD shows the crane guide button for its first four matches and counts them; the disturb
// count is the held count in its text, and buying is allowed while purchases are.
TEST_F(CraneHud, MyHudCountsTheGuideShowsTheDisturbCountAndAllowsBuying) {
    cStringTable::sharedClass()->setEntries({{"cr_s1092", "left ##interrupt##"}});
    cOption* option = cGlobal::sharedClass()->getOption();
    ASSERT_NE(option, nullptr);
    while (option->getClawCraneMapGuideCount() < 3) option->addClawCraneMapGuideCount();
    setCounts(0, 2, 1);
    CClawCraneMapUIHud* mine = makeHud(0);
    ASSERT_NE(control<engine::Node>(mine, "<btn>blackhole"), nullptr);
    EXPECT_TRUE(control<engine::Node>(mine, "<btn>blackhole")->isVisible());
    EXPECT_EQ(option->getClawCraneMapGuideCount(), 4);
    CClawCraneMapUIHud* again = makeHud(0);
    EXPECT_FALSE(control<engine::Node>(again, "<btn>blackhole")->isVisible());  // the fifth match
    EXPECT_EQ(option->getClawCraneMapGuideCount(), 4);
    CCZqFont* count = control<CCZqFont>(mine, "<_text>crane");
    ASSERT_NE(count, nullptr);
    EXPECT_STREQ(count->getText().c_str(),
                 ("left " + std::to_string(CClawCraneMap::usedBlockingCount(helper->GetPlayerInfo(0)))).c_str());
    auto* buy = control<CCZqMenuItemSprite>(mine, "<_btn>crane");
    ASSERT_NE(buy, nullptr);
    EXPECT_TRUE(buy->isEnabled());
    me->SetBankrupt(true);
    mine->updateRemainBlockingCount();
    EXPECT_FALSE(buy->isEnabled());
    me->SetBankrupt(false);
    // Another player's HUD has no guide button of its own to count.
    makeHud(1);
    EXPECT_EQ(option->getClawCraneMapGuideCount(), 4);
}

// The choice countdown appears three seconds before the decision time ends; the shake results
// play once in their layer; a disturbed HUD's back panel shakes around its place.
TEST_F(CraneHud, TheCountdownAndTheShakeResultsPlayInTheirLayers) {
    CClawCraneMapUIHud* hud = makeHud(0);
    engine::Node* timer = control<engine::Node>(hud, "<_layer>dTimer");
    ASSERT_NE(timer, nullptr);
    stageNode->setTurnStateTime(5.0f);
    hud->showTimer(true);
    for (int i = 0; i < 100; ++i) frame();  // 1.7 s
    EXPECT_TRUE(timer->getChildren().empty());
    for (int i = 0; i < 30; ++i) frame();  // past 2 s
    EXPECT_EQ(timer->getChildren().size(), 1u);
    hud->showTimer(false);
    EXPECT_TRUE(timer->getChildren().empty());

    engine::Node* shakeLayer = control<engine::Node>(hud, "<layer>Shake");
    ASSERT_NE(shakeLayer, nullptr);
    hud->showShakeUI(true);
    ASSERT_EQ(shakeLayer->getChildren().size(), 1u);
    auto* shown = dynamic_cast<CCZqSpriteACT*>(shakeLayer->getChildren().front());
    ASSERT_NE(shown, nullptr);
    EXPECT_STREQ(shown->getMultiSceneName(shown->aniGetDrawingNo()), "Shake_T");
    for (int i = 0; i < 40; ++i) frame();  // its 0.4 s
    EXPECT_TRUE(shakeLayer->getChildren().empty());

    engine::Node* back = control<engine::Node>(hud, "<btn>back");
    ASSERT_NE(back, nullptr);
    const engine::Vec2 home = back->getPosition();
    hud->shakeHUD(6, 4);
    frame();
    frame();
    EXPECT_NE(back->getPosition(), home);
    for (int i = 0; i < 120; ++i) frame();
    EXPECT_EQ(back->getPosition(), home);
}

}  // namespace
