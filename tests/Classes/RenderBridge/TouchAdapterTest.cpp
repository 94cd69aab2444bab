// The touch adapters: the ignore area before a drag starts, the moves a delegate hears, and
// the fling velocity of the scroll adapter from the touch history on the virtual clock.
#include <string>
#include <vector>

#include "ui/cTouchAdapterLayer.h"
#include "ScrollFixture.h"

namespace {

using scrolltest::ScrollTest;

class Target : public engine::Node, public cTouchAdapterLayerDelegate {
public:
    static Target* create() {
        auto* node = new Target();
        node->init();
        node->autorelease();
        return node;
    }
    bool touchAdapterBegin(engine::Touch*, engine::Event*) override {
        calls.push_back("begin");
        return acceptBegin;
    }
    void touchAdapterEnded(engine::Touch*, engine::Event*) override { calls.push_back("ended"); }
    void touchAdapterMoved(engine::Touch*, engine::Event*) override { ++moved; }
    void touchScrollMoveStart(const engine::Vec2& d) override { calls.push_back("start " + text(d)); }
    void touchScrollMove(const engine::Vec2& d) override { calls.push_back("move " + text(d)); }
    void touchScrollMoveEnd(const engine::Vec2& v, float speed) override {
        calls.push_back("end");
        velocity = v;
        endSpeed = speed;
    }
    void CheckClampItem() override { calls.push_back("clamp"); }

    static std::string text(const engine::Vec2& v) {
        return "(" + std::to_string(int(v.x)) + "," + std::to_string(int(v.y)) + ")";
    }
    std::vector<std::string> calls;
    int moved = 0;
    bool acceptBegin = true;
    engine::Vec2 velocity;
    float endSpeed = 0;
};

class TouchAdapterTest : public ScrollTest {
protected:
    template <class Layer>
    Layer* attach(Layer* layer, Target* target) {
        scene->addChild(target);
        scene->addChild(layer);
        layer->setTouchRect(engine::Rect(0, 0, 400, 400));
        return layer;
    }
};

TEST_F(TouchAdapterTest, BaseAdapterStartsPastTheIgnoreAreaInAnyDirection) {
    Target* target = Target::create();
    cTouchAdapterLayer* layer = attach(cTouchAdapterLayer::create(), target);
    ASSERT_TRUE(layer->initTouchAdapterLayer(target, 0));
    EXPECT_FLOAT_EQ(layer->getIgnoreArea(), 30);
    press(100, 100);
    drag(100 + 29 * 0.6f, 100 + 29 * 0.8f);  // 29 points away
    EXPECT_EQ(target->calls, (std::vector<std::string>{"begin"}));
    EXPECT_EQ(target->moved, 1);
    drag(100 + 31 * 0.6f, 100 + 31 * 0.8f);
    EXPECT_EQ(target->calls, (std::vector<std::string>{"begin", "start (0,0)", "move (0,0)"}));
    EXPECT_EQ(layer->getTouchAdapterState(), Touch_Adapter_Move);
    drag(100 + 31 * 0.6f, 100 + 31 * 0.8f + 10);
    EXPECT_EQ(target->calls.back(), "move (0,-10)");
    lift(100, 150);
    EXPECT_EQ(target->calls.back(), "ended");
    EXPECT_EQ(layer->getTouchAdapterState(), Touch_Adapter_Idle);
}

TEST_F(TouchAdapterTest, RefusesNodesThatAreNoDelegateAndTouchesOutsideOrRefused) {
    cTouchAdapterLayer* layer = cTouchAdapterLayer::create();
    scene->addChild(layer);
    EXPECT_FALSE(layer->initTouchAdapterLayer(nullptr, 0));
    EXPECT_FALSE(layer->initTouchAdapterLayer(engine::Node::create(), 0));

    Target* target = Target::create();
    cTouchScrollAdapterLayer* scroll = attach(cTouchScrollAdapterLayer::create(), target);
    ASSERT_TRUE(scroll->initTouchScrollAdapterLayer(target));
    press(450, 100);  // outside the touch rect
    drag(450, 200);
    lift(450, 200);
    EXPECT_TRUE(target->calls.empty());
    target->acceptBegin = false;
    press(100, 100);
    drag(100, 200);
    EXPECT_EQ(target->calls, (std::vector<std::string>{"begin"}));
}

TEST_F(TouchAdapterTest, ScrollAdapterWaitsForItsAxisAndFlingsFromTheRecentHistory) {
    Target* target = Target::create();
    cTouchScrollAdapterLayer* layer = attach(cTouchScrollAdapterLayer::create(), target);
    ASSERT_TRUE(layer->initTouchScrollAdapterLayer(target));
    press(100, 100);
    wait(0.01);
    drag(160, 129);  // far sideways, but a vertical adapter only counts y
    EXPECT_EQ(target->calls, (std::vector<std::string>{"begin"}));
    wait(0.01);
    drag(160, 131);
    EXPECT_EQ(target->calls, (std::vector<std::string>{"begin", "start (0,0)", "move (0,0)"}));
    wait(0.01);
    drag(160, 141);
    EXPECT_EQ(target->calls.back(), "move (0,-10)");
    wait(0.07);  // the press is 0.1 s old at the release
    lift(160, 151);
    ASSERT_EQ(target->calls.back(), "end");
    const float k = 0.15f / 0.1f * 1.7f;
    EXPECT_NEAR(target->velocity.x, 60 * k, 0.05);
    EXPECT_NEAR(target->velocity.y, 51 * k, 0.05);
    EXPECT_FLOAT_EQ(target->endSpeed, 900);
}

TEST_F(TouchAdapterTest, ScrollAdapterOnlyUsesHistoryOfTheLastFractionOfASecond) {
    Target* target = Target::create();
    cTouchScrollAdapterLayer* layer = attach(cTouchScrollAdapterLayer::create(), target);
    ASSERT_TRUE(layer->initTouchScrollAdapterLayer(target));
    layer->setSpeed(2);
    press(100, 100);
    drag(100, 140);
    wait(0.5);  // the finger rests: only the release itself is recent
    lift(100, 140);
    ASSERT_EQ(target->calls.back(), "end");
    EXPECT_FLOAT_EQ(target->velocity.x, 0);
    EXPECT_FLOAT_EQ(target->velocity.y, 0);
    EXPECT_FLOAT_EQ(target->endSpeed, 1800);

    // A horizontal adapter starts on x; a tap without a drag asks the delegate to clamp.
    layer->setScrollLayerType(1);
    target->calls.clear();
    press(100, 100);
    drag(100, 200);
    EXPECT_EQ(target->calls, (std::vector<std::string>{"begin"}));
    lift(100, 200);
    EXPECT_EQ(target->calls, (std::vector<std::string>{"begin", "ended", "clamp"}));
}

}  // namespace
