#pragma once
// A running scene on a fresh director, the toolkit clock tied to a virtual clock that each
// frame advances with the director, touch injection in world points, and a recording
// scroll-layer delegate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/CCZqClock.h"
#include "ui/CCZqScrollLayer.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"

namespace scrolltest {

struct DelegateRecord : public CCZqScrollLayerDelegate {
    void scrollLayerScrolling(bool isTop, bool isBottom) override { edges.push_back({isTop, isBottom}); }
    void scrollOnChangeVisible(engine::Node* item, bool visible) override { changes.push_back({item, visible}); }
    void scrollTouchEnded(enScrollLayerSlidingEndType type) override { ends.push_back(type); }

    struct Edge {
        bool top, bottom;
    };
    struct Change {
        engine::Node* item;
        bool visible;
    };
    std::vector<Edge> edges;
    std::vector<Change> changes;
    std::vector<enScrollLayerSlidingEndType> ends;
};

class ScrollTest : public ::testing::Test {
protected:
    void SetUp() override {
        CCZqClock::setSource([this] { return CCZqClock::fromSeconds(m_now); });
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        director()->mainLoop(0);
        dispatcher = director()->getEventDispatcher();
    }
    void TearDown() override {
        CCZqClock::setSource(nullptr);
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    // Moves the virtual clock without a frame (touch events between frames).
    void wait(double seconds) { m_now += seconds; }
    // Frames of dt seconds, the clock advancing with each.
    void step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            m_now += dt;
            director()->mainLoop(dt);
        }
    }
    double now() const { return m_now; }

    // Touches in world points (the window has y down).
    void press(float x, float y) { dispatcher->touchBegan(1, x, 480 - y); }
    void drag(float x, float y) { dispatcher->touchMoved(1, x, 480 - y); }
    void lift(float x, float y) { dispatcher->touchEnded(1, x, 480 - y); }
    void cancel(float x, float y) { dispatcher->touchCancelled(1, x, 480 - y); }

    // A plain item of the size, anchored at its lower left.
    static engine::Node* item(float width, float height, int tag = -1) {
        engine::Node* node = engine::Node::create();
        node->setContentSize(engine::Size(width, height));
        if (tag != -1) node->setTag(tag);
        return node;
    }

    engine::Scene* scene = nullptr;
    engine::EventDispatcher* dispatcher = nullptr;

private:
    double m_now = 1000;
};

}  // namespace scrolltest
