// The tutorial list popup as its layout places it, and while a guide script holds the touches:
// neither its exit nor a slot acts; once the script lets go, the exit closes the popup.
#include "GuideScreensFixture.h"

#include "Classes/Script/LuaChunk.h"
#include "screens/Script/cScriptSystem.h"

namespace {

using namespace guidetest;

class TutorialPopupChecks : public GuideScreens {
protected:
    void SetUp() override {
        GuideScreens::SetUp();
        g_pScriptSystem = &script;
    }
    void TearDown() override {
        g_pScriptSystem = nullptr;
        CScriptMgr::sharedClass()->SetUseOutGameScript(false);
        GuideScreens::TearDown();
    }
    static void press(CCZqUILayer* layer, const char* name) {
        auto* button = dynamic_cast<engine::MenuItem*>(layer ? layer->getControl(name) : nullptr);
        ASSERT_NE(button, nullptr) << name;
        button->activate();
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(0.1f);
    }
    cScriptSystem script;
};

TEST_F(TutorialPopupChecks, AHeldGuideKeepsTheListAndItsSlotsStill) {
    putTutorials({tutorial(5, 3, 100, 0)});
    packs.missing = {3};
    cTutorialPopup* popup = cTutorialPopup::Show(true);
    ASSERT_NE(popup, nullptr);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    CScriptMgr::sharedClass()->SetUseOutGameScript(true);
    scripttest::runLua("Vk.HOLD(1)");
    ASSERT_TRUE(script.getHoldTouch());

    press(popup, "<btn>Exit");
    frames(10);
    EXPECT_EQ(popups->getInstantPopupByTag(cTutorialPopup::kInstantTag), popup);
    press(slotAt(popup, 0), "<btn>tuto_on");
    EXPECT_EQ(popups->getInstantPopupByTag(mapres::TAG_NEED_DOWNLOAD_BOX), nullptr);

    // Let go: the slot asks for the download and the exit closes the list.
    scripttest::runLua("Vk.HOLD(0)");
    press(slotAt(popup, 0), "<btn>tuto_on");
    EXPECT_NE(popups->getInstantPopupByTag(mapres::TAG_NEED_DOWNLOAD_BOX), nullptr);
    popups->removeInstantPopupByTag(mapres::TAG_NEED_DOWNLOAD_BOX);
    press(popup, "<btn>Exit");
    frames(10);
    EXPECT_EQ(popups->getInstantPopupByTag(cTutorialPopup::kInstantTag), nullptr);
}

// The list is aligned to its pivot: its controls stand where the layout file puts them, as on a
// plain layer of the same layout, not moved to the window's middle.
TEST_F(TutorialPopupChecks, TheListStandsWhereItsLayoutPutsIt) {
    putTutorials({tutorial(5, 3, 100, 0)});
    cTutorialPopup* popup = cTutorialPopup::Show(true);
    ASSERT_NE(popup, nullptr);
    CCZqUILayer* plain = CCZqUILayer::simpleUI("spr/lobby_bg.zqspr", "Tuto_bg");
    ASSERT_NE(plain, nullptr);
    host->addChild(plain);
    engine::Node* exit = popup->getControl("<btn>Exit");
    engine::Node* filed = plain->getControl("<btn>Exit");
    ASSERT_NE(exit, nullptr);
    ASSERT_NE(filed, nullptr);
    const engine::Vec2 shown = exit->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 expected = filed->convertToWorldSpace(engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(shown.x, expected.x);
    EXPECT_FLOAT_EQ(shown.y, expected.y);
}

}  // namespace
