// The frozen map's HUD guide button in this device's first set-ups (its result screen is in
// VariantResultTest.cpp, with the other variants').
#include <gtest/gtest.h>

#include "Classes/InGame/Hud/HudFixture.h"
#include "screens/InGame/Maps/Frozen/CFrozenUIHud.h"
#include "screens/InGame/Maps/Frozen/FrozenRecords.h"
#include "screens/Script/cScriptSystem.h"
#include "model/cOption.h"
#include "support/TestRoot.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// Runs the HUD tests in a room of the frozen kind; each HUD comes from CFrozenUIHud's factory, is
// set up for one slot and is hung on the fixture's game node.
class FrozenHud : public hudtest::HudTest {
protected:
    void SetUp() override {
        hudtest::HudTest::SetUp();
        if (HasFatalFailure()) return;
        room()->mapKind = frozen::kMapKind;
    }
    void TearDown() override {
        // The tutorial test points this global at a local script object, and a failed ASSERT there
        // returns before the test's own reset, so it is cleared here before the base teardown.
        g_pScriptSystem = nullptr;
        hudtest::HudTest::TearDown();
    }
    CUIHud* makeFrozenHud(int slot) {
        CUIHud* hud = CFrozenUIHud::creatUIHud();
        if (!hud) return nullptr;
        hud->doHud(&m_card, slot, slot, false);
        game()->addChild(hud, CUIHud::kHudTagBase | slot, CUIHud::kHudTagBase | slot);
        return hud;
    }
};

TEST_F(FrozenHud, TheGuideShowsInTheFirstFourSetUpsOfThisDevicesHudOnly) {
    cOption* options = cGlobal::sharedClass()->getOption();
    // The count lives in the shared options object, so it is zeroed first to make the expected
    // numbers exact.
    options->ResetMapGuideCount(frozen::kMapKind);
    for (int n = 0; n < 4; ++n) {
        CUIHud* hud = makeFrozenHud(0);
        ASSERT_NE(hud, nullptr);
        EXPECT_TRUE(shown(hud, "<btn>blackhole")) << "set-up " << n + 1;
        EXPECT_EQ(options->GetMapGuideCount(frozen::kMapKind), n + 1);
        // Taken out of the tree so that the next set-up does not add a second HUD under the same
        // tag.
        hud->removeFromParent();
    }
    CUIHud* fifth = makeFrozenHud(0);
    EXPECT_FALSE(shown(fifth, "<btn>blackhole"));
    // The fifth set-up leaves the count at 4: a HUD that doesn't show the guide doesn't add to it.
    EXPECT_EQ(options->GetMapGuideCount(frozen::kMapKind), 4);
    // Another player's HUD neither shows nor counts.
    options->ResetMapGuideCount(frozen::kMapKind);
    CUIHud* other = makeFrozenHud(1);
    EXPECT_FALSE(shown(other, "<btn>blackhole"));
    EXPECT_EQ(options->GetMapGuideCount(frozen::kMapKind), 0);
}

TEST_F(FrozenHud, AScriptedTutorialNeitherShowsTheGuideNorCountsIt) {
    cOption* options = cGlobal::sharedClass()->getOption();
    options->ResetMapGuideCount(frozen::kMapKind);
    cScriptSystem script;
    script.setIsScriptLayer(true);
    g_pScriptSystem = &script;
    CUIHud* hud = makeFrozenHud(0);
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(shown(hud, "<btn>blackhole"));
    EXPECT_EQ(options->GetMapGuideCount(frozen::kMapKind), 0);
    // Reset while script is still alive, as it is destroyed when the test body ends.
    g_pScriptSystem = nullptr;
}

}  // namespace
