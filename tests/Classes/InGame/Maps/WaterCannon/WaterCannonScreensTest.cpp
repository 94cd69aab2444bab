// The water cannon map's HUD guide button while the saved guide count is at most 3 (its result
// screen is in VariantResultTest.cpp, with the other variants').
#include <gtest/gtest.h>

#include "Classes/InGame/Hud/HudFixture.h"
#include "screens/InGame/Maps/WaterCannon/CWaterCannonUIHud.h"
#include "screens/InGame/Maps/WaterCannon/WaterCannonRecords.h"
#include "screens/Script/cScriptSystem.h"
#include "model/cOption.h"
#include "support/TestRoot.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// Each test makes HUDs through makeHud and checks two effects: whether the guide button shows and
// what the saved guide count becomes. The count lives in the shared options, so it carries over
// from one HUD to the next, and the tests measure from the value they find.
class WaterCannonHud : public hudtest::HudTest {
protected:
    void SetUp() override {
        hudtest::HudTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so stop here before
        // room() is used.
        if (HasFatalFailure()) return;
        room()->mapKind = watercannon::kMapKind;
    }
    void TearDown() override {
        // An ASSERT that ends a test early skips the test's own reset, which would leave this
        // global pointing at a destroyed local.
        g_pScriptSystem = nullptr;
        hudtest::HudTest::TearDown();
    }
    CUIHud* makeHud(int slot) {
        CUIHud* hud = CWaterCannonUIHud::creatUIHud();
        if (!hud) return nullptr;
        hud->doHud(&m_card, slot, slot, false);
        game()->addChild(hud, CUIHud::kHudTagBase | slot, CUIHud::kHudTagBase | slot);
        return hud;
    }
};

TEST_F(WaterCannonHud, TheGuideShowsWhileTheCountIsAtMostThreeOnThisDevicesHudOnly) {
    cOption* options = cGlobal::sharedClass()->getOption();
    const int first = options->getWaterCannonMapGuideCount();
    ASSERT_LE(first, 3);
    // Another player's HUD neither shows nor counts.
    CUIHud* other = makeHud(1);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(shown(other, "<btn>blackhole"));
    EXPECT_EQ(options->getWaterCannonMapGuideCount(), first);
    // Starting from 0, four HUDs show the guide and leave the count at 4; starting from 3, one
    // does.
    for (int count = first; count <= 3; ++count) {
        CUIHud* hud = makeHud(0);
        ASSERT_NE(hud, nullptr);
        EXPECT_TRUE(shown(hud, "<btn>blackhole")) << "count " << count;
        EXPECT_EQ(options->getWaterCannonMapGuideCount(), count + 1);
        // The next HUD for slot 0 takes the same tag, so this one leaves first.
        hud->removeFromParent();
    }
    CUIHud* after = makeHud(0);
    EXPECT_FALSE(shown(after, "<btn>blackhole"));
    EXPECT_EQ(options->getWaterCannonMapGuideCount(), 4) << "the count stops once above 3";
}

TEST_F(WaterCannonHud, AScriptedTutorialNeitherShowsTheGuideNorCountsIt) {
    cOption* options = cGlobal::sharedClass()->getOption();
    const int first = options->getWaterCannonMapGuideCount();
    cScriptSystem script;
    script.setIsScriptLayer(true);
    g_pScriptSystem = &script;
    CUIHud* hud = makeHud(0);
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(shown(hud, "<btn>blackhole"));
    EXPECT_EQ(options->getWaterCannonMapGuideCount(), first);
    g_pScriptSystem = nullptr;
}

}  // namespace
