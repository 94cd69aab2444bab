// The planet map's HUD guide button while the saved guide count of the planet map is at most 3
// (never in a scripted tutorial); its result's finish icon is in VariantResultTest.cpp.
#include <gtest/gtest.h>

#include "Classes/InGame/Hud/HudFixture.h"
#include "screens/InGame/Maps/Planet/CPlanetUIHud.h"
#include "screens/Script/cScriptSystem.h"
#include "model/cOption.h"

namespace {

class PlanetHud : public hudtest::HudTest {
protected:
    void SetUp() override {
        hudtest::HudTest::SetUp();
        if (HasFatalFailure()) return;
        room()->mapKind = CPlanetUIHud::kMapKind;
    }
    void TearDown() override {
        g_pScriptSystem = nullptr;
        hudtest::HudTest::TearDown();
    }
    CUIHud* makeHud(int slot) {
        CUIHud* hud = CPlanetUIHud::creatUIHud();
        if (!hud) return nullptr;
        hud->doHud(&m_card, slot, slot, false);
        game()->addChild(hud, CUIHud::kHudTagBase | slot, CUIHud::kHudTagBase | slot);
        return hud;
    }
};

TEST_F(PlanetHud, TheGuideShowsInTheFirstFourPlanetMatchesOnThisDevicesHudOnly) {
    cOption* options = cGlobal::sharedClass()->getOption();
    const int first = options->GetMapGuideCount(CPlanetUIHud::kMapKind);
    ASSERT_LE(first, 3);
    CUIHud* other = makeHud(1);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(shown(other, "<btn>blackhole"));
    EXPECT_EQ(options->GetMapGuideCount(CPlanetUIHud::kMapKind), first);
    for (int count = first; count <= 3; ++count) {
        CUIHud* hud = makeHud(0);
        ASSERT_NE(hud, nullptr);
        EXPECT_TRUE(shown(hud, "<btn>blackhole")) << "count " << count;
        EXPECT_EQ(options->GetMapGuideCount(CPlanetUIHud::kMapKind), count + 1);
        hud->removeFromParent();
    }
    EXPECT_FALSE(shown(makeHud(0), "<btn>blackhole")) << "the fifth match";
    // A scripted tutorial neither shows nor counts it.
    options->ResetMapGuideCount(CPlanetUIHud::kMapKind);
    cScriptSystem script;
    script.setIsScriptLayer(true);
    g_pScriptSystem = &script;
    EXPECT_FALSE(shown(makeHud(0), "<btn>blackhole"));
    EXPECT_EQ(options->GetMapGuideCount(CPlanetUIHud::kMapKind), 0);
    g_pScriptSystem = nullptr;
}

}  // namespace
