// Checks of popups as a screen meets them with several popups open.
#include <gtest/gtest.h>

#include "ExtendedFixture.h"
#include "UIFixture.h"
#include "ui/CCZqPopup.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqResizablePopupEx.h"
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
        // The fade keeps a closing popup in the scene for some frames. That gives the second back
        // press a popup that is closing but still there.
        popup->setPopupCloseActionType(kPopupCloseActionType_FadeOut);
        popup->setIsKeypad_closePopupEnabled(true);
        scene->addChild(popup);
        return popup;
    }
    static void back() {
        // Only the release is sent, because the popups act on the release of the key and not on
        // its press.
        director()->getEventDispatcher()->keyReleased(engine::EventKeyboard::KeyCode::KEY_BACK);
    }
    engine::Scene* scene = nullptr;
    // The keypad settings are static and shared by all popups. These members save them when the
    // fixture is built and put them back when it is destroyed, even if a test stops early.
    testsupport::ScopedRestore<bool> savedAll{CCZqPopup::s_bKeypad_allPopupEnabled};
    testsupport::ScopedRestore<int> savedType{CCZqPopup::s_eKeypadProcessType};
};

// Keeps every sender in a list, so a popup that reported its closing twice would show up as two
// entries.
class Closer : public engine::Ref {
public:
    void onClose(engine::Node* node) { closed.push_back(node); }
    std::vector<engine::Node*> closed;
};

// Two back presses in a row close the two top popups: the one already closing lets the key go on.
TEST_F(PopupChecksTest, SecondBackPressWhileTheTopIsClosingClosesTheNextOne) {
    for (int type : {kKeypadProcessTypeDefault, kKeypadProcessTypeStopDelegateClose}) {
        // Set before the popups open, because a new popup takes its own back key switch from the
        // process type in force at that moment.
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
        // One press must reach only the popup opened last; the one below stays as it was.
        EXPECT_FALSE(lower->getIsClosingPopup()) << type;
        back();
        EXPECT_TRUE(lower->getIsClosingPopup()) << type;
        // The second press passes through the upper popup without making it report its closing
        // again.
        EXPECT_EQ(closer.closed.size(), 1u);
        // Ten frames of 0.1 seconds give both fades time to end. The scene must be empty before
        // the next process type is tried.
        step(0.1f, 10);
        EXPECT_EQ(scene->getChildrenCount(), 0u) << type;
    }
}

}  // namespace

// The extended popups under one parent, as screens stack them.
namespace {

class BackCounter : public engine::Ref {
public:
    void onBack() { ++presses; }
    int presses = 0;
};

class PopupExChecksTest : public extest::ExtendedTest {
protected:
    template <class P>
    P* open(BackCounter* counter = nullptr) {
        // P must offer the same factory and setters as the popup classes used below. The popup
        // opens without an animation, so it is ready for the key after one frame.
        P* popup = P::simplePopup(extest::kFile, "panel", false, kPopupOpenActionType_None);
        if (!popup) return nullptr;
        popup->setPopupCloseActionType(kPopupCloseActionType_FadeOut);
        popup->setIsKeypad_closePopupEnabled(true);
        // With a counter the back key is reported to that target, which lets a test see which
        // popup received the press.
        if (counter) popup->setCommandClickBackKey(counter, &BackCounter::onBack);
        scene->addChild(popup);
        return popup;
    }
    static void back() {
        director()->getEventDispatcher()->keyReleased(engine::EventKeyboard::KeyCode::KEY_BACK);
    }
    // Two presses in a row reach the two top popups: the one already closing lets the key go on.
    template <class P>
    void twoPresses() {
        CCZqPopup::setIsKeypad_allPopupEnabled(true, kKeypadProcessTypeDefault);
        P* lower = open<P>();
        P* upper = open<P>();
        ASSERT_NE(lower, nullptr);
        ASSERT_NE(upper, nullptr);
        step(0.016f);
        back();
        ASSERT_TRUE(upper->getIsClosingPopup());
        EXPECT_FALSE(lower->getIsClosingPopup());
        back();
        EXPECT_TRUE(lower->getIsClosingPopup());
        step(0.1f, 10);
        EXPECT_EQ(scene->getChildrenCount(), 0u);

        // With back-key targets: the second press is the lower popup's.
        BackCounter lowerCount, upperCount;
        P* below = open<P>(&lowerCount);
        P* above = open<P>(&upperCount);
        step(0.016f);
        // The upper popup is closed by a call, not by a key, so its counter must still be 0 when
        // the back press passes it and reaches the lower one.
        above->closePopup(nullptr);
        back();
        EXPECT_EQ(upperCount.presses, 0);
        EXPECT_EQ(lowerCount.presses, 1);
        below->closePopup(nullptr);
        // Lets both popups finish closing while the two counters they point to still exist.
        step(0.1f, 10);
    }
    testsupport::ScopedRestore<bool> savedAll{CCZqPopup::s_bKeypad_allPopupEnabled};
    testsupport::ScopedRestore<int> savedType{CCZqPopup::s_eKeypadProcessType};
};

TEST_F(PopupExChecksTest, SecondBackPressWhileTheTopIsClosingClosesTheNextExtendedPopup) {
    twoPresses<CCZqPopupEx>();
}

TEST_F(PopupExChecksTest, SecondBackPressWhileTheTopIsClosingClosesTheNextResizablePopup) {
    twoPresses<CCZqResizablePopupEx>();
}

}  // namespace
