// The temple HUD's guide button over the first four temple matches and the process's result
// screen (its finish icon and rows are in VariantResultTest.cpp, with the other variants').
#include <gtest/gtest.h>

#include "TempleFixture.h"
#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/Maps/Temple/CTempleResult.h"
#include "screens/InGame/Maps/Temple/CTempleUIHud.h"
#include "ui/CCZqMenuItemSprite.h"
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

// The finish icon and the rows' bankruptcy mark are checked with the other variants' result screens.
TEST_F(TempleScreensTest, TheProcessMakesTheTempleResultScreen) {
    EXPECT_NE(dynamic_cast<CTempleResult*>(process->createResultPopup()), nullptr);
}

}  // namespace
