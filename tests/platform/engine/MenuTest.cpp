/*
 * Drives menus with simulated touches sent through the event dispatcher and checks which items
 * light up and which callbacks run. The fixture starts a scene for each test, builds items at
 * world points and turns world points into window touches, all with touch id 1. Its items add
 * their name to a shared click list when activated, so that list shows the outcome of a whole
 * press, move and lift.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"

using namespace engine;

namespace {

class MenuTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        dispatcher = director()->getEventDispatcher();
    }
    // A 100 × 50 item centred at the given world point (the menu sits at the world centre).
    MenuItemSprite* makeItem(const char* name, Vec2 world) {
        Node* normal = Node::create();
        normal->setContentSize(Size(100, 50));
        Node* pressed = Node::create();
        pressed->setContentSize(Size(100, 50));
        // The name pointer is copied into the callback, so it must outlive the item; the tests
        // pass string literals. The callback also uses the fixture's click list.
        auto* item = MenuItemSprite::create(normal, pressed, nullptr, [this, name](Ref*) { clicks.push_back(name); });
        // The item's position is relative to the menu at (400, 240): world (200, 100) becomes
        // (-200, -140).
        item->setPosition(world - Vec2(400, 240));
        return item;
    }
    // Window pixels, y down, for a world point.
    void press(Vec2 world) { dispatcher->touchBegan(1, world.x, 480 - world.y); }
    // The height of 480 flips the axis: world y 400 reaches the dispatcher as window y 80.
    void move(Vec2 world) { dispatcher->touchMoved(1, world.x, 480 - world.y); }
    void lift(Vec2 world) { dispatcher->touchEnded(1, world.x, 480 - world.y); }

    Scene* scene = nullptr;
    EventDispatcher* dispatcher = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(MenuTest, TapActivatesTheItemUnderTheFinger) {
    MenuItemSprite* ok = makeItem("ok", Vec2(200, 100));
    MenuItemSprite* cancel = makeItem("cancel", Vec2(600, 100));
    // The null pointer ends the variable argument list.
    Menu* menu = Menu::create(ok, cancel, nullptr);
    scene->addChild(menu);
    // The item covers x from 150 to 250 and y from 75 to 125, so this point is off centre but
    // inside.
    press(Vec2(210, 110));
    EXPECT_TRUE(ok->isSelected());
    EXPECT_TRUE(ok->getSelectedImage()->isVisible());
    EXPECT_FALSE(ok->getNormalImage()->isVisible());
    EXPECT_EQ(menu->getMenuState(), Menu::State::TRACKING_TOUCH);
    lift(Vec2(210, 110));
    EXPECT_EQ(clicks, (std::vector<std::string>{"ok"}));
    EXPECT_FALSE(ok->isSelected());
    EXPECT_EQ(menu->getMenuState(), Menu::State::WAITING);
}

TEST_F(MenuTest, SlidingOffTheItemCancelsTheClick) {
    MenuItemSprite* ok = makeItem("ok", Vec2(200, 100));
    scene->addChild(Menu::create(ok, nullptr));
    press(Vec2(200, 100));
    move(Vec2(400, 400));
    // Selection is dropped as soon as the finger leaves, so the later lift finds no item to
    // activate.
    EXPECT_FALSE(ok->isSelected());
    lift(Vec2(400, 400));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(MenuTest, DisabledItemsAndHiddenMenusTakeNoTouch) {
    MenuItemSprite* ok = makeItem("ok", Vec2(200, 100));
    Menu* menu = Menu::create(ok, nullptr);
    Node* holder = Node::create();
    holder->addChild(menu);
    scene->addChild(holder);
    ok->setEnabled(false);
    press(Vec2(200, 100));
    lift(Vec2(200, 100));
    ok->setEnabled(true);
    // The menu's own flag stays visible and only its parent is hidden, so the menu has to look at
    // its ancestors before taking a touch.
    holder->setVisible(false);
    press(Vec2(200, 100));
    lift(Vec2(200, 100));
    EXPECT_TRUE(clicks.empty());
    holder->setVisible(true);
    press(Vec2(200, 100));
    lift(Vec2(200, 100));
    // Exactly one click also shows that the two ignored taps left nothing behind to fire later.
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(MenuTest, ItemCallbackMayRemoveTheMenu) {
    MenuItemSprite* ok = makeItem("ok", Vec2(200, 100));
    Menu* menu = Menu::create(ok, nullptr);
    scene->addChild(menu);
    // Replaces the fixture's callback. The menu leaves the tree while it is still handling the
    // touch end, so it must stay alive until the callback returns.
    ok->setCallback([&](Ref*) { menu->removeFromParent(); });
    press(Vec2(200, 100));
    lift(Vec2(200, 100));
    step(0.02f);  // the menu dies with the pool drain
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(MenuTest, OnlyMenuItemsJoinAMenu) {
    ScopedLogCapture capture;
    Menu* menu = Menu::create();
    menu->addChild(Node::create());
    EXPECT_EQ(menu->getChildrenCount(), 0u);
    EXPECT_TRUE(capture.contains("only menu items"));
}

}  // namespace
