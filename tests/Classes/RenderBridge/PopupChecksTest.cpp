// Checks of popups as a screen meets them with several popups open.
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "ui/CCZqPopup.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "support/ScopedRestore.h"

namespace {

class PopupChecksTest : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        scene = runScene();
    }
    CCZqPopup* open() {
        CCZqPopup* popup = CCZqPopup::simplePopup(uitest::uiFile().c_str(), "popup", false, kPopupOpenActionType_None);
        if (!popup) return nullptr;
        popup->setPopupCloseActionType(kPopupCloseActionType_FadeOut);
        popup->setIsKeypad_closePopupEnabled(true);
        scene->addChild(popup);
        return popup;
    }
    static void back() {
        director()->getEventDispatcher()->keyReleased(engine::EventKeyboard::KeyCode::KEY_BACK);
    }
    engine::Scene* scene = nullptr;
    testsupport::ScopedRestore<bool> savedAll{CCZqPopup::s_bKeypad_allPopupEnabled};
    testsupport::ScopedRestore<int> savedType{CCZqPopup::s_eKeypadProcessType};
};

class Closer : public engine::Ref {
public:
    void onClose(engine::Node* node) { closed.push_back(node); }
    std::vector<engine::Node*> closed;
};

// Two back presses in a row close the two top popups: the one already closing lets the key go on.
TEST_F(PopupChecksTest, SecondBackPressWhileTheTopIsClosingClosesTheNextOne) {
    for (int type : {kKeypadProcessTypeDefault, kKeypadProcessTypeStopDelegateClose}) {
        CCZqPopup::setIsKeypad_allPopupEnabled(true, type);
        CCZqPopup* lower = open();
        CCZqPopup* upper = open();
        ASSERT_NE(lower, nullptr);
        ASSERT_NE(upper, nullptr);
        Closer closer;
        upper->setOnClosePopupTarget(&closer, &Closer::onClose);
        step(0.016f);
        back();
        ASSERT_TRUE(upper->getIsClosingPopup());
        EXPECT_FALSE(lower->getIsClosingPopup()) << type;
        back();
        EXPECT_TRUE(lower->getIsClosingPopup()) << type;
        EXPECT_EQ(closer.closed.size(), 1u);
        step(0.1f, 10);
        EXPECT_EQ(scene->getChildrenCount(), 0u) << type;
    }
}

}  // namespace
