// The frozen map's HUD guide button in this device's first set-ups, and its result's finish
// icon and bankruptcy marks.
#include <gtest/gtest.h>

#include "Classes/InGame/Hud/HudFixture.h"
#include "screens/InGame/Maps/Frozen/CFrozenResult.h"
#include "screens/InGame/Maps/Frozen/CFrozenUIHud.h"
#include "screens/InGame/Maps/Frozen/FrozenRecords.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Script/cScriptSystem.h"
#include "model/cOption.h"
#include "support/TestRoot.h"
#include "zqrender/ZqFileUtils.h"

namespace {

class FrozenHud : public hudtest::HudTest {
protected:
    void SetUp() override {
        hudtest::HudTest::SetUp();
        if (HasFatalFailure()) return;
        room()->mapKind = frozen::kMapKind;
    }
    void TearDown() override {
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
    options->ResetMapGuideCount(frozen::kMapKind);
    for (int n = 0; n < 4; ++n) {
        CUIHud* hud = makeFrozenHud(0);
        ASSERT_NE(hud, nullptr);
        EXPECT_TRUE(shown(hud, "<btn>blackhole")) << "set-up " << n + 1;
        EXPECT_EQ(options->GetMapGuideCount(frozen::kMapKind), n + 1);
        hud->removeFromParent();
    }
    CUIHud* fifth = makeFrozenHud(0);
    EXPECT_FALSE(shown(fifth, "<btn>blackhole"));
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
    g_pScriptSystem = nullptr;
}

TEST(FrozenResult, ANormalFinishShowsTheFrozenIconAndEveryListedRowItsBankruptcy) {
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/frozenresult"));
    ZqFileUtils::ClearSearchPath();
    CFrozenResult* result = CFrozenResult::node();
    ASSERT_NE(result, nullptr);
    GAMEOVERRESULT over{};
    result->setResult(&over);
    struct Case {
        FinishType finish;
        int64_t uid;
        bool mark;
    } cases[] = {{FinishType_Normal, 7, true}, {FinishType_Normal, 0, false}, {FinishType_3Monopoly, 7, false}};
    for (const Case& c : cases) {
        over.FinishType = c.finish;
        EXPECT_EQ(result->getMonopolyMultiSceneName(c.finish) == "bonus_icon7", c.finish == FinishType_Normal);
        CCZqUILayerEx* row = CCZqUILayerEx::simpleUI(cResult::kFile, "result_row");
        ASSERT_NE(row, nullptr);
        engine::Node* monopoly = row->getControlAsCCNode("<_layer>monopoly");
        ASSERT_NE(monopoly, nullptr);
        GAMEOVERUSERINFO user{};
        user.userUID = c.uid;
        result->setResultCharInfo(row, user, 1, false);
        EXPECT_EQ(monopoly->getChildrenCount() > 0, c.mark) << c.uid;
    }
    result->setResult(nullptr);
    ZqFileUtils::RemoveAllSearchPaths();
    ZqFileUtils::ClearSearchPath();
}

}  // namespace
