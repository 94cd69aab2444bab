// The water cannon map's HUD guide button while the saved guide count is at most 3, and its
// result's finish icon and bankruptcy marks.
#include <gtest/gtest.h>

#include "Classes/InGame/Hud/HudFixture.h"
#include "screens/InGame/Maps/WaterCannon/CWaterCannonResult.h"
#include "screens/InGame/Maps/WaterCannon/CWaterCannonUIHud.h"
#include "screens/InGame/Maps/WaterCannon/WaterCannonRecords.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Script/cScriptSystem.h"
#include "model/cOption.h"
#include "support/TestRoot.h"
#include "zqrender/ZqFileUtils.h"

namespace {

class WaterCannonHud : public hudtest::HudTest {
protected:
    void SetUp() override {
        hudtest::HudTest::SetUp();
        if (HasFatalFailure()) return;
        room()->mapKind = watercannon::kMapKind;
    }
    void TearDown() override {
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
    for (int count = first; count <= 3; ++count) {
        CUIHud* hud = makeHud(0);
        ASSERT_NE(hud, nullptr);
        EXPECT_TRUE(shown(hud, "<btn>blackhole")) << "count " << count;
        EXPECT_EQ(options->getWaterCannonMapGuideCount(), count + 1);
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

TEST(WaterCannonResult, ANormalFinishShowsItsIconAndEveryListedRowItsBankruptcy) {
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/frozenresult"));
    ZqFileUtils::ClearSearchPath();
    CWaterCannonResult* result = CWaterCannonResult::node();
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
