// The temple HUD's guide button over the first four temple matches and the temple result: the
// bankruptcy effect and finish scene of a normal finish only.
#include <gtest/gtest.h>

#include "TempleFixture.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Maps/Temple/CTempleResult.h"
#include "screens/InGame/Maps/Temple/CTempleUIHud.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "model/cOption.h"

namespace {

using namespace templetest;

class TempleScreensTest : public Temple {
protected:
    void SetUp() override {
        Temple::SetUp();
        if (HasFatalFailure()) return;
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/hud"));
        ZqFileUtils::ClearSearchPath();
    }
    // The local player's guide button after a match start, or null.
    CCZqMenuItemSprite* guideAfterStart(int slotServer) {
        CTempleUIHud* hud = CTempleUIHud::node();
        if (!hud) return nullptr;
        stage->addChild(hud);
        hud->doHud(&card, slotServer, 0, false);
        CCZqPopupX* layout = hud->getHudPopup();
        return layout ? dynamic_cast<CCZqMenuItemSprite*>(layout->getControl("<btn>blackhole")) : nullptr;
    }
    _ITEM_INFO card{};
};

TEST_F(TempleScreensTest, GuideButtonShowsInTheFirstFourTempleMatches) {
    cOption* options = cGlobal::sharedClass()->getOption();
    ASSERT_NE(options, nullptr);
    options->ResetMapGuideCount(temple::kMapKind);
    for (int match = 0; match < 6; ++match) {
        CCZqMenuItemSprite* guide = guideAfterStart(kMine);
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(guide->isVisible(), match <= 3) << match;
        EXPECT_EQ(options->GetMapGuideCount(temple::kMapKind), std::min(match + 1, 4)) << match;
    }
    // Another seat's HUD leaves the count alone.
    options->ResetMapGuideCount(temple::kMapKind);
    guideAfterStart(kRival);
    EXPECT_EQ(options->GetMapGuideCount(temple::kMapKind), 0);
}

TEST_F(TempleScreensTest, ResultShowsTheBankruptcyEffectOnlyAfterANormalFinish) {
    CTempleResult* screen = CTempleResult::node();
    ASSERT_NE(screen, nullptr);
    stage->addChild(screen);
    EXPECT_NE(dynamic_cast<CTempleResult*>(process->createResultPopup()), nullptr);
    struct Case {
        FinishType finish;
        int64_t uid;
        bool effect;
    } cases[] = {{FinishType_Normal, 7, true}, {FinishType_Normal, 0, false}, {FinishType_3Monopoly, 7, false}};
    for (const Case& c : cases) {
        GAMEOVERRESULT result{};
        result.FinishType = c.finish;
        screen->setResult(&result);
        EXPECT_EQ(screen->getMonopolyMultiSceneName(c.finish) == "bonus_icon7", c.finish == FinishType_Normal);
        CCZqUILayerEx* row = CCZqUILayerEx::simpleUI("spr/pop_result.zqspr", "row");
        ASSERT_NE(row, nullptr);
        stage->addChild(row);
        GAMEOVERUSERINFO user{};
        user.userUID = c.uid;
        screen->setResultCharInfo(row, user, 1, false);
        engine::Node* monopoly = row->getControlAsCCNode("<_layer>monopoly");
        ASSERT_NE(monopoly, nullptr);
        bool shown = false;
        for (engine::Node* child : monopoly->getChildren())
            if (auto* sprite = dynamic_cast<CCZqSpriteACT*>(child))
                shown = shown || !std::strcmp(sprite->getMultiSceneName(sprite->aniGetDrawingNo()), "Effect_Monopoly_bankruptcy");
        EXPECT_EQ(shown, c.effect) << c.uid;
        screen->setResult(nullptr);
    }
}

}  // namespace
