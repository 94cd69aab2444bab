// The control HUD: the map information button of this device's first control HUD set-ups and
// the forced-move mark (the control result is in VariantResultTest.cpp, with the other variants').
#include "ControlFixture.h"
#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/Maps/Control/CControlUIHud.h"
#include "model/cOption.h"

namespace controltest {
namespace {

// Each test makes its huds through hudOf, which retains and lists them. TearDown releases that
// list before the base class takes the board down, so a hud stays valid for the whole test.
class ControlScreens : public Control {
protected:
    void SetUp() override {
        Control::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // tested here before going on.
        if (HasFatalFailure()) return;
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/controlhud"));
        ZqFileUtils::ClearSearchPath();
    }
    void TearDown() override {
        for (CControlUIHud* hud : huds) hud->release();
        Control::TearDown();
    }
    // One call is one hud set-up, so a test counts set-ups by its calls. The card is all zeros.
    CControlUIHud* hudOf(int server, int position = 0) {
        CControlUIHud* hud = CControlUIHud::node();
        if (!hud) return nullptr;
        hud->retain();
        huds.push_back(hud);
        _ITEM_INFO card{};
        hud->doHud(&card, server, position, false);
        return hud;
    }
    // A missing hud, popup or button also counts as not shown, so a false result alone does not
    // prove that the button was hidden.
    static bool infoShown(CControlUIHud* hud) {
        engine::Node* button = hud && hud->getHudPopup() ? hud->getHudPopup()->getControlX(CControlUIHud::kInfoButton) : nullptr;
        return button && button->isVisible();
    }
    std::vector<CControlUIHud*> huds;
};

// Set-ups for the rival or under the script layer leave the count at 0. The loop's first four own
// set-ups show the button and bring the count to 4; the fifth shows nothing and adds nothing.
TEST_F(ControlScreens, TheMapInfoButtonShowsInTheFirstFourOwnHudSetUps) {
    cOption* options = cGlobal::sharedClass()->getOption();
    ASSERT_NE(options, nullptr);
    ASSERT_EQ(options->GetMapGuideCount(control::kMapKind), 0);
    CControlUIHud* rival = hudOf(kRival, 1);
    ASSERT_NE(rival->getHudPopup(), nullptr);
    EXPECT_FALSE(infoShown(rival));
    EXPECT_EQ(options->GetMapGuideCount(control::kMapKind), 0);
    raiseScriptLayer();
    EXPECT_FALSE(infoShown(hudOf(kMine))) << "not under the script layer";
    g_pScriptSystem = nullptr;
    EXPECT_EQ(options->GetMapGuideCount(control::kMapKind), 0);
    for (int setUp = 1; setUp <= 5; ++setUp) EXPECT_EQ(infoShown(hudOf(kMine)), setUp <= 4) << setUp;
    EXPECT_EQ(options->GetMapGuideCount(control::kMapKind), 4);
}

TEST_F(ControlScreens, TheMapInfoButtonOpensThePageOnceTheTurnHasStarted) {
    CControlUIHud* hud = hudOf(kMine);
    char name[] = "<btn>BUDOOINFO";
    // The false case has to come first, because a page opened by the true case would still be on
    // the stage.
    for (bool started : {false, true}) {
        controlBoard->setTurnStarted(started);
        hud->onCommand(nullptr, name);
        EXPECT_EQ(stageNode->getChildByFrontBitTag(CObjectBoard::LAYER_INFO) != nullptr, started) << started;
    }
}

TEST_F(ControlScreens, TheForcedMoveMarkPlaysInTheHudAndASetUpClearsIt) {
    CControlUIHud* hud = hudOf(kMine);
    engine::Node* layer = hud->getHudPopup() ? hud->getHudPopup()->getControlX(CControlUIHud::kForceMoveLayer) : nullptr;
    ASSERT_NE(layer, nullptr);
    hud->showForceMoveHudUI(true);
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    hud->doHud(nullptr, kMine, 0, false);
    // The layer is looked up again because the pointer from before the second set-up may no longer
    // be the hud's layer.
    layer = hud->getHudPopup()->getControlX(CControlUIHud::kForceMoveLayer);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace controltest
