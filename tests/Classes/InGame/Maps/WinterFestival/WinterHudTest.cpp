// The winter festival HUD: its bobsleigh layout, the map guide on this device's own HUD in its
// first four set-ups, and the boarding icons that switch at once and fade out when taken off.
#include <gtest/gtest.h>

#include "Classes/InGame/Hud/HudFixture.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapUIHud.h"
#include "ui/CCZqSprite.h"
#include "screens/Script/cScriptSystem.h"
#include "model/cOption.h"

namespace {

// Builds winter HUDs in chosen seats and checks which of their controls are shown. The room gets
// the winter map kind before any HUD is made, and makeWinterHud then sets one up and hangs it in
// the game under a tag made from its seat. Seat 0 is this device's own HUD, on which the guide and
// its counter depend; the boarding icons are tested on seat 1.
class WinterHud : public hudtest::HudTest {
protected:
    void SetUp() override {
        hudtest::HudTest::SetUp();
        if (HasFatalFailure()) return;
        room()->mapKind = WinterFestivalMapUIHud::kMapKind;
    }
    void TearDown() override {
        // A test points this at a local object, so it is cleared here too in case the test ends
        // early.
        g_pScriptSystem = nullptr;
        hudtest::HudTest::TearDown();
    }
    WinterFestivalMapUIHud* makeWinterHud(int slot) {
        auto* hud = dynamic_cast<WinterFestivalMapUIHud*>(WinterFestivalMapUIHud::createUIHud());
        if (!hud) return nullptr;
        hud->doHud(&m_card, slot, slot, false);
        game()->addChild(hud, CUIHud::kHudTagBase | slot, CUIHud::kHudTagBase | slot);
        return hud;
    }
    // Gives -1 when the control is missing or no sprite, a value no real opacity has.
    static int opacityOf(CUIHud* hud, const char* name) {
        auto* sprite = dynamic_cast<CCZqSprite*>(control(hud, name));
        return sprite ? sprite->getOpacity() : -1;
    }
};

TEST_F(WinterHud, TheGuideShowsInTheFirstFourSetUpsOfTheOwnHudOutsideTutorials) {
    cOption* options = cGlobal::sharedClass()->getOption();
    options->ResetMapGuideCount(WinterFestivalMapUIHud::kMapKind);
    for (int n = 0; n < 4; ++n) {
        WinterFestivalMapUIHud* hud = makeWinterHud(0);
        ASSERT_NE(hud, nullptr);
        EXPECT_EQ(hud->getHudMSceneName(2), ZqString("hud_3_bobsleigh"));
        EXPECT_TRUE(shown(hud, "<btn>blackhole")) << "set-up " << n + 1;
        // Frees the seat's tag for the next round.
        hud->removeFromParent();
    }
    // The fifth set-up no longer shows the guide, and the count stays at 4.
    EXPECT_FALSE(shown(makeWinterHud(0), "<btn>blackhole"));
    EXPECT_EQ(options->GetMapGuideCount(WinterFestivalMapUIHud::kMapKind), 4);

    options->ResetMapGuideCount(WinterFestivalMapUIHud::kMapKind);
    EXPECT_FALSE(shown(makeWinterHud(1), "<btn>blackhole"));
    cScriptSystem script;
    script.setIsScriptLayer(true);
    g_pScriptSystem = &script;
    // The fifth HUD from above still holds seat 0 and has to go before a new one takes the tag.
    game()->getChildByTag(CUIHud::kHudTagBase | 0)->removeFromParent();
    EXPECT_FALSE(shown(makeWinterHud(0), "<btn>blackhole"));
    // Neither another seat nor a tutorial uses up a showing.
    EXPECT_EQ(options->GetMapGuideCount(WinterFestivalMapUIHud::kMapKind), 0);
    g_pScriptSystem = nullptr;
}

TEST_F(WinterHud, BoardingIconsSwitchAtOnceAndTheShownOneFadesOut) {
    engine::Director::getInstance()->runWithScene(static_cast<engine::Scene*>(m_matchRoot));
    WinterFestivalMapUIHud* hud = makeWinterHud(1);
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(control(hud, "<_scene>icon_driver"), nullptr);
    // The set-up hides both at once.
    EXPECT_FALSE(shown(hud, "<_scene>icon_driver"));
    EXPECT_FALSE(shown(hud, "<_scene>icon_passenger"));

    hud->showBoardingIcon(WFHUD_ICON_DRIVER);
    EXPECT_TRUE(shown(hud, "<_scene>icon_driver"));
    EXPECT_FALSE(shown(hud, "<_scene>icon_passenger"));
    EXPECT_EQ(opacityOf(hud, "<_scene>icon_driver"), 255);
    EXPECT_TRUE(dynamic_cast<CCZqSprite*>(control(hud, "<_scene>icon_driver"))->aniGetPlayLoop());

    hud->showBoardingIcon(WFHUD_ICON_PASSENGER);
    EXPECT_FALSE(shown(hud, "<_scene>icon_driver"));
    EXPECT_TRUE(shown(hud, "<_scene>icon_passenger"));

    // Taking the icon off starts a fade: after 0.05 s it is still shown but fainter, and after 0.1
    // s more it is hidden.
    hud->showBoardingIcon(WFHUD_ICON_NONE);
    frame(0.05f);
    EXPECT_TRUE(shown(hud, "<_scene>icon_passenger"));
    EXPECT_LT(opacityOf(hud, "<_scene>icon_passenger"), 255);
    advance(0.1f);
    EXPECT_FALSE(shown(hud, "<_scene>icon_passenger"));
    EXPECT_FALSE(shown(hud, "<_scene>icon_driver"));

    // An icon chosen while the fade runs stops it and shows at full opacity.
    hud->showBoardingIcon(WFHUD_ICON_DRIVER);
    hud->showBoardingIcon(WFHUD_ICON_NONE);
    frame(0.05f);
    hud->showBoardingIcon(WFHUD_ICON_DRIVER);
    // Altogether 0.25 s have passed since the fade began, longer than the 0.15 s that hid the icon
    // above, so a fade still running would have hidden this one.
    advance(0.2f);
    EXPECT_TRUE(shown(hud, "<_scene>icon_driver"));
    EXPECT_EQ(opacityOf(hud, "<_scene>icon_driver"), 255);
}

}  // namespace
