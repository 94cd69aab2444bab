/*
 * Feeds touches, keys, custom events and accelerometer values straight into the dispatcher and
 * checks which listeners hear them and in what order. Callbacks run inside the dispatch call, so
 * tests check results at once without stepping a frame. Most listeners append to the fixture's
 * vector, which shows the order across all of them. A touch listener's swallow mode decides who
 * else hears a touch it claims: 0 lets it pass, 1 stops it, and 2 shares it unless the event's
 * block flag has been raised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Layer.h"
#include "engine/Node.h"

using namespace engine;

namespace {

class EventTest : public enginetest::EngineTest {
protected:
    // The scene is made current first, so nodes that a test adds to it are live at once and their
    // listeners can be called without another frame.
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        dispatcher = director()->getEventDispatcher();
    }
    // A one-by-one listener on a new node at z, recording its name on each callback.
    EventListenerTouchOneByOne* addTouch(const std::string& name, int z, int mode, bool claim = true,
                                         bool raiseBlock = false) {
        // Every listener gets a node of its own, so z alone sets its place in the order, and
        // removing or pausing that node affects no other listener.
        Node* n = Node::create();
        scene->addChild(n, z);
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowMode(mode);
        // Name and flags are captured by value because the callback outlives this call. The result
        // decides whether the listener claims the touch: without a claim it gets no later
        // callbacks for it.
        l->onTouchBegan = [this, name, claim, raiseBlock](Touch*, Event* e) {
            got.push_back(name + ":began");
            if (raiseBlock) static_cast<EventTouch*>(e)->setBlock(true);
            return claim;
        };
        l->onTouchEnded = [this, name](Touch*, Event*) { got.push_back(name + ":ended"); };
        dispatcher->addEventListenerWithSceneGraphPriority(l, n);
        return l;
    }
    // Begin and end use the same id; the end reaches only listeners that claimed the touch at its
    // beginning.
    void tap() {
        dispatcher->touchBegan(1, 100, 100);
        dispatcher->touchEnded(1, 100, 100);
    }
    Scene* scene = nullptr;
    EventDispatcher* dispatcher = nullptr;
    std::vector<std::string> got;
};

using V = std::vector<std::string>;

TEST_F(EventTest, FrontMostNodeIsAskedFirstAndSwallowStopsTheTouch) {
    addTouch("back", 0, 1);
    addTouch("front", 5, 1);
    tap();
    // The claim covers the whole touch, so the node behind hears neither the beginning nor the
    // end.
    EXPECT_EQ(got, (V{"front:began", "front:ended"}));
}

TEST_F(EventTest, ModeZeroPassesTheTouchOn) {
    addTouch("back", 0, 0);
    addTouch("front", 5, 0);
    tap();
    EXPECT_EQ(got, (V{"front:began", "back:began", "front:ended", "back:ended"}));
}

TEST_F(EventTest, DecliningListenerDoesNotSwallow) {
    addTouch("back", 0, 1);
    // Swallow mode 1 works only together with a claim. This listener declines, so the touch goes
    // on to the back one, which then gets the end alone.
    addTouch("front", 5, 1, /*claim=*/false);
    tap();
    EXPECT_EQ(got, (V{"front:began", "back:began", "back:ended"}));
}

// The block flag keeps later shared (mode 2) listeners from the touch, and no others.
TEST_F(EventTest, BlockFlagStopsOnlyLaterSharedListeners) {
    addTouch("plain", 0, 0);
    addTouch("shared", 1, 2);
    addTouch("blocker", 5, 2, /*claim=*/false, /*raiseBlock=*/true);
    tap();
    // The blocker raises the flag although it declines the touch. The mode 2 listener behind it is
    // skipped and the mode 0 listener still hears everything.
    EXPECT_EQ(got, (V{"blocker:began", "plain:began", "plain:ended"}));
    got.clear();
    // Without the flag, shared listeners all get the touch.
    scene->removeAllChildren();
    addTouch("a", 0, 2);
    addTouch("b", 1, 2);
    tap();
    EXPECT_EQ(got, (V{"b:began", "a:began", "b:ended", "a:ended"}));
}

TEST_F(EventTest, ListenerThatStopsSwallowingWhileTrackingLetsMovesThrough) {
    auto* front = addTouch("front", 5, 1);
    std::vector<std::string> moves;
    front->onTouchBegan = [&](Touch*, Event*) {
        // The mode is read after the callback returns, so changing it here already lets this same
        // touch reach the back listener, which claims it as well.
        front->setSwallowMode(0);  // claims but shares, as a scroll list does
        return true;
    };
    auto* back = addTouch("back", 0, 1);
    front->onTouchMoved = [&](Touch*, Event*) { moves.push_back("front"); };
    back->onTouchMoved = [&](Touch*, Event*) { moves.push_back("back"); };
    dispatcher->touchBegan(1, 10, 10);
    dispatcher->touchMoved(1, 40, 10);
    // From here the front listener swallows again. The first move reached both listeners, the
    // second reaches the front one only, though the back one still holds its claim.
    front->setSwallowMode(1);
    dispatcher->touchMoved(1, 60, 10);
    dispatcher->touchEnded(1, 60, 10);
    EXPECT_EQ(moves, (V{"front", "back", "front"}));
}

// A listener that swallows the end of a touch another one also claimed must not leave that
// claim behind: the touch's memory is reused by the next finger.
TEST_F(EventTest, TouchThatEndsUnseenLeavesNoClaimBehind) {
    auto* front = addTouch("front", 5, 0);
    auto* back = addTouch("back", 0, 0);
    dispatcher->touchBegan(1, 10, 10);
    // The rest of the test needs a claim on the back listener to begin with.
    ASSERT_EQ(back->claimedTouches.size(), 1u);
    front->setSwallowMode(1);  // takes the touch over, as a scroll layer does
    dispatcher->touchEnded(1, 10, 10);
    // The back listener never hears the end, yet its claim has to go, which the next check
    // confirms.
    EXPECT_EQ(got, (V{"front:began", "back:began", "front:ended"}));
    EXPECT_TRUE(back->claimedTouches.empty());

    // A new finger after the first has ended. The front listener claims and swallows it, and
    // cancelling must leave both lists empty.
    dispatcher->touchBegan(2, 10, 10);
    dispatcher->cancelAllTouches();
    EXPECT_TRUE(front->claimedTouches.empty());
    EXPECT_TRUE(back->claimedTouches.empty());
}

TEST_F(EventTest, FixedPrioritiesSurroundTheSceneGraph) {
    addTouch("graph", 0, 0);
    auto fixed = [&](const std::string& name, int priority) {
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this, name](Touch*, Event*) {
            got.push_back(name);
            return false;
        };
        dispatcher->addEventListenerWithFixedPriority(l, priority);
    };
    // Lower numbers come first: -5, then -1, then the scene graph, then 3. The fixed listeners
    // decline, so the touch passes each of them and only the graph listener hears the end.
    fixed("after", 3);
    fixed("first", -5);
    fixed("second", -1);
    tap();
    EXPECT_EQ(got, (V{"first", "second", "graph:began", "after", "graph:ended"}));
}

TEST_F(EventTest, RemovingListenersAndNodesDuringDispatchIsSafe) {
    auto* back = addTouch("back", 0, 0);
    // Taken beforehand because the listener goes away with its node during the dispatch.
    Node* backNode = back->getAssociatedNode();
    auto* front = addTouch("front", 5, 0);
    front->onTouchBegan = [&](Touch*, Event*) {
        got.push_back("front:began");
        backNode->removeFromParent();  // its listener goes with it
        // The listener removes itself while its own callback is running. Although it then claims
        // the touch, it hears no end, and the second tap reaches nobody.
        dispatcher->removeEventListener(front);
        return true;
    };
    tap();
    EXPECT_EQ(got, (V{"front:began"}));
    tap();
    EXPECT_EQ(got, (V{"front:began"}));
}

TEST_F(EventTest, ListenersPauseWithTheirNode) {
    auto* l = addTouch("n", 0, 1);
    Node* n = l->getAssociatedNode();
    n->pause();
    tap();
    EXPECT_TRUE(got.empty());
    n->resume();
    tap();
    EXPECT_EQ(got, (V{"n:began", "n:ended"}));
}

TEST_F(EventTest, AllAtOnceListenersGetTheUnswallowedTouches) {
    auto* swallower = addTouch("swallower", 5, 1);
    bool claim = true;
    // Claims touch 3 alone, so of the two fingers that land together one is swallowed and one is
    // left over.
    swallower->onTouchBegan = [&](Touch* t, Event*) { return claim && t->getID() == 3; };
    Node* n = Node::create();
    scene->addChild(n);
    auto* all = EventListenerTouchAllAtOnce::create();
    std::vector<int> ids;
    all->onTouchesBegan = [&](const std::vector<Touch*>& touches, Event*) {
        for (Touch* t : touches) ids.push_back(t->getID());
    };
    dispatcher->addEventListenerWithSceneGraphPriority(all, n);
    int idArr[] = {3, 4};
    float xs[] = {1, 2}, ys[] = {1, 2};
    // The arrays run in parallel: entry i holds the id and position of one finger. One-by-one
    // listeners are asked first, and what they leave goes to the all-at-once listener in a single
    // call.
    dispatcher->handleTouchesBegin(2, idArr, xs, ys);
    EXPECT_EQ(ids, (std::vector<int>{4})) << "touch 3 was swallowed";
    // A swallowed touch still counts as active until it ends.
    EXPECT_EQ(dispatcher->getActiveTouchCount(), 2u);
    dispatcher->handleTouchesEnd(2, idArr, xs, ys);
    EXPECT_EQ(dispatcher->getActiveTouchCount(), 0u);
    // A move or end of a touch that never began is dropped.
    dispatcher->touchMoved(8, 1, 1);
    EXPECT_EQ(dispatcher->getActiveTouchCount(), 0u);
}

TEST_F(EventTest, WindowPixelsBecomeGLPoints) {
    Vec2 seen;
    auto* l = addTouch("n", 0, 1);
    l->onTouchBegan = [&](Touch* t, Event*) {
        seen = t->getLocation();
        return true;
    };
    dispatcher->touchBegan(9, 30, 100);  // top-left origin, y down
    // With no view a pixel is a point, so only y changes: 480 - 100 = 380.
    EXPECT_EQ(seen, Vec2(30, 380));
    dispatcher->touchEnded(9, 30, 100);
}

class BackKeyLayer : public Layer {
public:
    static BackKeyLayer* make(std::vector<std::string>* log, const std::string& name, bool handles) {
        auto* l = new BackKeyLayer();
        l->init();
        l->m_log = log;
        l->setName(name);
        l->m_handles = handles;
        l->setKeyboardEnabled(true);
        l->autorelease();
        return l;
    }
    // Every key is logged before the decision to stop, so the log shows which layers were asked.
    // Only the back key is ever stopped, and only by a layer made to handle it.
    void onKeyReleased(EventKeyboard::KeyCode key, Event* event) override {
        m_log->push_back(getName() + ":" + std::to_string(static_cast<int>(key)));
        if (key == EventKeyboard::KeyCode::KEY_BACK && m_handles) event->stopPropagation();
    }

private:
    std::vector<std::string>* m_log = nullptr;
    bool m_handles = false;
};

TEST_F(EventTest, BackKeyStopsPropagatingWhenHandled) {
    scene->addChild(BackKeyLayer::make(&got, "screen", false), 0);
    scene->addChild(BackKeyLayer::make(&got, "popup", true), 10);
    dispatcher->keyReleased(EventKeyboard::KeyCode::KEY_BACK);
    // The popup at z 10 is asked first and stops the key, so the screen below never logs it.
    EXPECT_EQ(got, (V{"popup:6"}));
    got.clear();
    dispatcher->keyReleased(EventKeyboard::KeyCode::KEY_MENU);
    // The menu key isn't stopped by the popup and goes on to the screen.
    EXPECT_EQ(got, (V{"popup:15", "screen:15"}));
}

TEST_F(EventTest, CustomAndAccelerationEvents) {
    int custom = 0;
    // The user data is a bare pointer that the callback casts back, so sender and listener must
    // agree on its type. Here it points at an int.
    auto* l = dispatcher->addCustomEventListener("ping", [&](EventCustom* e) { custom += *static_cast<int*>(e->getUserData()); });
    int value = 3;
    dispatcher->dispatchCustomEvent("ping", &value);
    // Names must match: "pong" has no listener, so the sum stays at 3 from the single "ping".
    dispatcher->dispatchCustomEvent("pong", &value);
    EXPECT_EQ(custom, 3);
    dispatcher->removeEventListener(l);
    dispatcher->dispatchCustomEvent("ping", &value);
    EXPECT_EQ(custom, 3);

    struct AccLayer : Layer {
        double x = 0;
        void onAcceleration(Acceleration* a, Event*) override { x = a->x; }
    };
    auto* layer = new AccLayer();
    layer->init();
    layer->autorelease();
    // The scene takes the autoreleased layer, which keeps it alive for the checks below.
    scene->addChild(layer);
    layer->setAccelerometerEnabled(true);
    Acceleration acc;
    acc.x = 0.25;
    dispatcher->dispatchAcceleration(acc);
    // An exact comparison works because 0.25 has an exact binary form and is passed on unchanged.
    EXPECT_EQ(layer->x, 0.25);
}

TEST_F(EventTest, LayerTouchModesAndSwallowFlag) {
    struct TouchLayer : Layer {
        // Has no initial value, so it must be set before the layer can receive a touch.
        std::vector<std::string>* log;
        std::string name;
        bool onTouchBegan(Touch*, Event*) override {
            log->push_back(name);
            return true;
        }
    };
    // The touch mode and swallow flag are set before touch is switched on, and the layer joins the
    // scene last, fully configured.
    auto make = [&](const char* name, int z, bool swallow) {
        auto* l = new TouchLayer();
        l->init();
        l->autorelease();
        l->log = &got;
        l->name = name;
        l->setTouchMode(Layer::TouchMode::ONE_BY_ONE);
        l->setSwallowsTouches(swallow);
        l->setTouchEnabled(true);
        scene->addChild(l, z);
        return l;
    };
    make("under", 0, true);
    TouchLayer* over = make("over", 1, false);
    tap();
    // The upper layer claims the touch but doesn't swallow it, so the lower one hears it too.
    EXPECT_EQ(got, (V{"over", "under"}));
    got.clear();
    // The flag also takes effect on a layer that is already listening: the next tap stops at the
    // upper layer.
    over->setSwallowsTouches(true);
    tap();
    EXPECT_EQ(got, (V{"over"}));
}

}  // namespace
