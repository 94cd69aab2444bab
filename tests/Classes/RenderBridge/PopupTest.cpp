// Popups on the virtual clock: the open and close animations, the backdrop, the back key and
// its process types, taps inside and outside, dragging, and a popup that closes itself from
// its own callback.
#include "UIFixture.h"

#include "ui/CCZqPopup.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/LayerColor.h"

using namespace uitest;

namespace {

// These two are globals because the popup that writes them is already destroyed when the test
// reads them.
int g_destroyed = 0;
bool g_readAfterClose = false;

// Counts its destruction and reads its own state after a touch it closed on has been handled.
class TrackedPopup : public CCZqPopup {
public:
    static TrackedPopup* create() {
        auto* popup = new TrackedPopup();
        // Set up in two steps, as the scene's other nodes are. A failed init is deleted directly,
        // since the object is not in the autorelease pool yet; that deletion is counted as well.
        if (!popup->initWithMultiSceneOfFile(uiFile().c_str(), "popup", true, kPopupOpenActionType_None)) {
            delete popup;
            return nullptr;
        }
        popup->autorelease();
        return popup;
    }
    ~TrackedPopup() override { ++g_destroyed; }
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override {
        // The base handler may close the popup and take it out of the scene. The read after it
        // works only if something keeps the object alive until the handler returns, which is what
        // the test is about.
        CCZqPopup::onTouchEnded(touch, event);
        g_readAfterClose = getIsClosingPopup();
    }
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override {
        CCZqPopup::onKeyReleased(key, event);
        g_readAfterClose = getIsClosingPopup();
    }
    void onClosePopup() override { ++closes; }
    int closes = 0;
};

class PopupTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        scene = runScene();
        dispatcher = director()->getEventDispatcher();
        g_destroyed = 0;
        g_readAfterClose = false;
    }
    void TearDown() override {
        // The back key switch, the process type and the UI state belong to the class, not to one
        // popup, so they are reset here for the tests that follow.
        CCZqPopup::setIsKeypad_allPopupEnabled(false, 0);
        CCZqPopup::setGlobalPopupUIState(0);
        UITest::TearDown();
    }
    CCZqPopup* open(ePopupOpenActionType type = kPopupOpenActionType_Default, bool backColor = true) {
        CCZqPopup* popup = CCZqPopup::simplePopup(uiFile().c_str(), "popup", backColor, type);
        if (popup) scene->addChild(popup);
        return popup;
    }
    // World points; the window's origin is its top left.
    void touch(engine::EventTouch::EventCode code, int id, float x, float y) {
        // The dispatcher counts y from the top of the window: on a height of 480 a world y of 260
        // becomes 220.
        float wy = director()->getWinSize().height - y;
        switch (code) {
        case engine::EventTouch::EventCode::BEGAN: dispatcher->touchBegan(id, x, wy); break;
        case engine::EventTouch::EventCode::MOVED: dispatcher->touchMoved(id, x, wy); break;
        case engine::EventTouch::EventCode::ENDED: dispatcher->touchEnded(id, x, wy); break;
        default: dispatcher->touchCancelled(id, x, wy); break;
        }
    }
    // Start and end are separate points, so a tap can begin in one place and end in another. Both
    // use touch id 1, which makes them one touch.
    void tap(float x, float y, float x2, float y2) {
        touch(engine::EventTouch::EventCode::BEGAN, 1, x, y);
        touch(engine::EventTouch::EventCode::ENDED, 1, x2, y2);
    }
    // Compares pointers and never reads through the given one, so it can also be asked about a
    // popup that has already been destroyed.
    bool attached(engine::Node* node) const {
        for (engine::Node* child : scene->getChildren())
            if (child == node) return true;
        return false;
    }

    engine::Scene* scene = nullptr;
    engine::EventDispatcher* dispatcher = nullptr;
};

// The popup's UI rect (0, 0)–(200, 100) is centred on the 800 × 480 window.
constexpr float kInsideX = 400, kInsideY = 260, kOutsideX = 50, kOutsideY = 50;

TEST_F(PopupTest, TheDefaultOpenGrowsElasticallyFromASquashedInvisibleStart) {
    CCZqPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    engine::Node* ui = popup->getUINode();
    EXPECT_FLOAT_EQ(ui->getScaleX(), 0.9f);
    EXPECT_FLOAT_EQ(ui->getScaleY(), 0.3f);
    EXPECT_EQ(ui->getOpacity(), 0);
    ASSERT_NE(popup->getBackColorLayer(), nullptr);
    EXPECT_EQ(popup->getBackColorLayer()->getOpacity(), 0);
    // The negative z draws the backdrop behind the popup's UI.
    EXPECT_EQ(popup->getBackColorLayer()->getLocalZOrder(), -1);

    step(0.0f);  // actions take their first step on the next frame
    // After 0.1 seconds the backdrop has reached its final 130 while the UI is still growing, so
    // the two animations have different lengths.
    step(0.05f, 2);
    EXPECT_EQ(popup->getBackColorLayer()->getOpacity(), 130);
    EXPECT_NE(ui->getScaleY(), 1.0f);
    step(0.1f, 3);
    EXPECT_NEAR(ui->getScaleX(), 1.0f, 1e-4);
    EXPECT_NEAR(ui->getScaleY(), 1.0f, 1e-4);
    EXPECT_EQ(ui->getOpacity(), 255);
    // The fade also reaches the controls inside the UI node, not just the node itself.
    EXPECT_EQ(popup->getControl("<btn>ok")->getOpacity(), 255);
}

TEST_F(PopupTest, OpenAndCloseTypesAndTheUIStateThatLocksTheOpening) {
    struct OpenCase {
        ePopupOpenActionType type;
        float scaleX, scaleY;
    };
    // Each case lists the scale that the popup must have before its first frame: the vertical type
    // starts flat in y, the horizontal one in x, and the fade starts at full size. All of them
    // start invisible.
    for (const OpenCase c : {OpenCase{kPopupOpenActionType_VerticalScaleIn, 1.0f, 0.01f},
                             OpenCase{kPopupOpenActionType_HorizontalScaleIn, 0.01f, 1.0f},
                             OpenCase{kPopupOpenActionType_RotateIn, 0.15f, 0.15f},
                             OpenCase{kPopupOpenActionType_FadeIn, 1.0f, 1.0f}}) {
        CCZqPopup* popup = open(c.type);
        ASSERT_NE(popup, nullptr);
        EXPECT_FLOAT_EQ(popup->getUINode()->getScaleX(), c.scaleX) << c.type;
        EXPECT_FLOAT_EQ(popup->getUINode()->getScaleY(), c.scaleY) << c.type;
        EXPECT_EQ(popup->getUINode()->getOpacity(), 0) << c.type;
        // The zero step only starts the actions. The two steps after it add 0.5 seconds, by which
        // time every type has reached full size and opacity.
        step(0.0f);
        step(0.25f, 2);
        EXPECT_NEAR(popup->getUINode()->getScaleX(), 1.0f, 1e-4) << c.type;
        EXPECT_EQ(popup->getUINode()->getOpacity(), 255) << c.type;
    }
    // Without an open type there is no action to fade the UI in, so it has to be opaque from the
    // start.
    CCZqPopup* none = open(kPopupOpenActionType_None);
    EXPECT_EQ(none->createPopupOpenAction(), nullptr);
    EXPECT_EQ(none->getUINode()->getOpacity(), 255);
    none->setPopupCloseActionType(kPopupCloseActionType_None);
    EXPECT_EQ(none->createPopupCloseAction(), nullptr);
    // Each close type from 2 to 7 must produce an action; a null here would leave that type
    // without an animation.
    for (int type = 2; type <= 7; ++type) {
        none->setPopupCloseActionType(type);
        EXPECT_NE(none->createPopupCloseAction(), nullptr) << type;
    }

    // State 1 makes a popup ignore commands until its opening has ended. The same command is sent
    // twice: during the opening it does nothing, and 0.5 seconds later it closes the popup.
    CCZqPopup::setGlobalPopupUIState(1);
    CCZqPopup* locked = open();
    step(0.0f);
    locked->sendCommand("<btn>ok");  // while it opens, OK does nothing
    EXPECT_FALSE(locked->getIsClosingPopup());
    step(0.25f, 2);
    locked->sendCommand("<btn>ok");
    EXPECT_TRUE(locked->getIsClosingPopup());
    CCZqPopup::setGlobalPopupUIState(0);
    // With state 0 the command closes the popup although its opening has only just begun.
    CCZqPopup* own = open();
    step(0.0f);
    own->sendCommand("<btn>ok");
    EXPECT_TRUE(own->getIsClosingPopup());
}

TEST_F(PopupTest, OkClosesThroughOnCommandAndTheCloseRunsOnce) {
    CCZqPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    step(0.25f, 2);
    Owner owner;
    popup->setOnClosePopupTarget(&owner, &Owner::onNode);
    EXPECT_TRUE(popup->sendCommand("<btn>OK") == false);  // names are exact
    EXPECT_TRUE(popup->sendCommand("<btn>ok"));
    EXPECT_TRUE(popup->getIsClosingPopup());
    // While it closes the UI is off: a press no longer reaches a command target.
    Owner pressed;
    popup->setCommandTarget(&pressed, &Owner::OnCommand);
    popup->sendCommand("<btn>ok");
    EXPECT_TRUE(pressed.names.empty());
    popup->clearCommandTarget();
    // The popup is already closing, so this second call must not notify the owner again: the list
    // still holds one entry.
    popup->closePopup(nullptr);
    ASSERT_EQ(owner.seen.size(), 1u);
    EXPECT_EQ(owner.seen[0], popup);
    // The close animation is still running, and the popup leaves the scene only when it ends.
    EXPECT_TRUE(attached(popup));
    step(0.1f, 3);
    EXPECT_FALSE(attached(popup));
    EXPECT_EQ(owner.seen.size(), 1u);
}

TEST_F(PopupTest, TheBackKeyFollowsTheClassSwitchAndTheProcessType) {
    // A listener behind the popup tells whether the key event went on.
    int heard = 0;
    auto* behind = engine::EventListenerKeyboard::create();
    behind->onKeyReleased = [&heard](engine::EventKeyboard::KeyCode, engine::Event*) { ++heard; };
    // Priority 5 places this listener after the popup's own, so it hears the key only if the popup
    // lets it through.
    dispatcher->addEventListenerWithFixedPriority(behind, 5);

    CCZqPopup* popup = open(kPopupOpenActionType_None);
    ASSERT_NE(popup, nullptr);
    // The popup's own switch is not enough. As long as the class switch is off, the key does not
    // close it and travels on.
    popup->setIsKeypad_closePopupEnabled(true);
    dispatcher->keyReleased(engine::EventKeyboard::KeyCode::KEY_BACK);
    EXPECT_FALSE(popup->getIsClosingPopup());  // the class switch is off
    EXPECT_EQ(heard, 1);

    struct Case {
        int type;
        bool keypadClose;
        bool closes;
        bool goesOn;
    };
    // The type decides what happens to the key, the popup's switch whether it closes. With the
    // switch off, the default type lets the key go on while the stop type still holds it back; the
    // last type passes the key on in both cases.
    const Case cases[] = {
        {kKeypadProcessTypeDefault, true, true, false},
        {kKeypadProcessTypeDefault, false, false, true},
        {kKeypadProcessTypeStopDelegateClose, true, true, false},
        {kKeypadProcessTypeStopDelegateClose, false, false, false},
        {kKeypadProcessTypeNoneStopDelegateClose, true, true, true},
        {kKeypadProcessTypeNoneStopDelegateClose, false, false, true},
    };
    for (const Case& c : cases) {
        CCZqPopup::setIsKeypad_allPopupEnabled(true, c.type);
        CCZqPopup* p = open(kPopupOpenActionType_None);
        // A new popup starts with its switch on for every type but 0. The next line then sets the
        // value that the case asks for.
        EXPECT_EQ(p->getIsKeypad_closePopupEnabled(), c.type != 0);
        p->setIsKeypad_closePopupEnabled(c.keypadClose);
        // A hidden popup takes no part in key handling, so just the popup of the current case can
        // answer. Each case hides its own popup at the end for the same reason.
        popup->setVisible(false);  // the first popup stays out of it
        heard = 0;
        dispatcher->keyReleased(engine::EventKeyboard::KeyCode::KEY_MENU);  // other keys do nothing
        EXPECT_FALSE(p->getIsClosingPopup());
        // The menu key may have reached the listener too, so the count starts again and covers the
        // back key alone.
        heard = 0;
        dispatcher->keyReleased(engine::EventKeyboard::KeyCode::KEY_BACK);
        EXPECT_EQ(p->getIsClosingPopup(), c.closes) << c.type << c.keypadClose;
        EXPECT_EQ(heard > 0, c.goesOn) << c.type << c.keypadClose;
        p->setVisible(false);
        step(0.2f, 2);
    }
    // The listener's lambda refers to a local of this test, so it has to go before the test
    // returns.
    dispatcher->removeEventListener(behind);
}

TEST_F(PopupTest, TapsCloseInsideOrOutsideByTheirRules) {
    // Close by tap outside, touches outside not prevented: the touch's beginning closes.
    CCZqPopup* a = open(kPopupOpenActionType_None);
    // The first argument allows closing by a tap inside, the second by a tap outside. Here a touch
    // inside must therefore leave the popup open.
    a->enableAutoCloseByTouch(false, true);
    touch(engine::EventTouch::EventCode::BEGAN, 1, kInsideX, kInsideY);
    EXPECT_FALSE(a->getIsClosingPopup());
    touch(engine::EventTouch::EventCode::ENDED, 1, kInsideX, kInsideY);
    touch(engine::EventTouch::EventCode::BEGAN, 1, kOutsideX, kOutsideY);
    EXPECT_TRUE(a->getIsClosingPopup());
    touch(engine::EventTouch::EventCode::ENDED, 1, kOutsideX, kOutsideY);
    step(0.2f, 2);
    EXPECT_FALSE(attached(a));

    // With prevent touch outside only a tap that begins and ends outside closes.
    CCZqPopup* b = open(kPopupOpenActionType_None);
    b->enableAutoCloseByTouch(false, true);
    b->preventTouchOutside(true);
    touch(engine::EventTouch::EventCode::BEGAN, 1, kOutsideX, kOutsideY);
    EXPECT_FALSE(b->getIsClosingPopup());
    // The touch began outside but ends inside, so it does not count as a tap outside.
    touch(engine::EventTouch::EventCode::ENDED, 1, kInsideX, kInsideY);
    EXPECT_FALSE(b->getIsClosingPopup());
    // Both ends lie outside. They are 5 points apart, which shows that the tap need not end
    // exactly where it began.
    tap(kOutsideX, kOutsideY, kOutsideX + 5, kOutsideY);
    EXPECT_TRUE(b->getIsClosingPopup());
    step(0.2f, 2);

    // Close by tap inside while touches inside are taken: on the tap's end inside.
    CCZqPopup* c = open(kPopupOpenActionType_None);
    c->enableAutoCloseByTouch(true, false);
    touch(engine::EventTouch::EventCode::BEGAN, 1, kInsideX, kInsideY);
    EXPECT_FALSE(c->getIsClosingPopup());
    // The closing waits for the end of the touch, and that end may lie a few points from its
    // beginning.
    touch(engine::EventTouch::EventCode::ENDED, 1, kInsideX + 3, kInsideY);
    EXPECT_TRUE(c->getIsClosingPopup());
    step(0.2f, 2);
}

TEST_F(PopupTest, ADragMovesTheUINodeOnlyWhileTheSameTouchGoesOn) {
    CCZqPopup* popup = open(kPopupOpenActionType_None);
    popup->enableMovingPopup(true);
    engine::Vec2 start = popup->getUINode()->getPosition();
    touch(engine::EventTouch::EventCode::BEGAN, 1, kInsideX, kInsideY);
    // The UI node moves by the same amount as the touch, 10 in x and 5 in y, counted from where it
    // stood.
    touch(engine::EventTouch::EventCode::MOVED, 1, kInsideX + 10, kInsideY + 5);
    engine::Vec2 moved = popup->getUINode()->getPosition();
    EXPECT_FLOAT_EQ(moved.x, start.x + 10);
    EXPECT_FLOAT_EQ(moved.y, start.y + 5);
    touch(engine::EventTouch::EventCode::ENDED, 1, kInsideX + 10, kInsideY + 5);
    // A touch that began outside moves nothing.
    touch(engine::EventTouch::EventCode::BEGAN, 2, kOutsideX, kOutsideY);
    // This touch moves by 30, but it began outside the popup, so the node stays where the first
    // drag left it.
    touch(engine::EventTouch::EventCode::MOVED, 2, kOutsideX + 30, kOutsideY);
    EXPECT_FLOAT_EQ(popup->getUINode()->getPosition().x, moved.x);
    touch(engine::EventTouch::EventCode::ENDED, 2, kOutsideX + 30, kOutsideY);
}

TEST_F(PopupTest, APopupClosingItselfFromItsOwnTouchOrKeyOutlivesTheCallback) {
    TrackedPopup* popup = TrackedPopup::create();
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    // Without a close animation the popup leaves the scene at once, still inside its own touch
    // handler. This is the case in which it could be destroyed too early.
    popup->setPopupCloseActionType(kPopupCloseActionType_None);
    popup->enableAutoCloseByTouch(true, false);
    step(0.0f);  // the pool lets go: the scene holds the only share
    tap(kInsideX, kInsideY, kInsideX, kInsideY);
    EXPECT_TRUE(g_readAfterClose);
    // The flag shows that the handler ran to its end on a living object. The count shows that the
    // object was gone by the time the tap returned, so nothing holds it longer than needed.
    EXPECT_EQ(g_destroyed, 1);

    // This type turns on the back key switch of popups created from now on, so the test does not
    // have to set it on the popup itself.
    CCZqPopup::setIsKeypad_allPopupEnabled(true, kKeypadProcessTypeStopDelegateClose);
    TrackedPopup* keyed = TrackedPopup::create();
    scene->addChild(keyed);
    keyed->setPopupCloseActionType(kPopupCloseActionType_None);
    step(0.0f);
    // The flag is still true from the touch case, so without this reset the check below would pass
    // even if the key did nothing.
    g_readAfterClose = false;
    dispatcher->keyReleased(engine::EventKeyboard::KeyCode::KEY_BACK);
    EXPECT_TRUE(g_readAfterClose);
    EXPECT_EQ(g_destroyed, 2);
}

}  // namespace
