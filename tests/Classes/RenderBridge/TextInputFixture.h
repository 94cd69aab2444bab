#pragma once
// Text entry through the real host: its simulated soft keyboard answers a field's open or
// close on the next frame, typing and whole-text reports go through the engine's input
// dispatcher, taps are injected as window pixels, and frames step a virtual clock by
// 0.05 s. The shared keyboard of the program's fields starts fresh for each test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/CCZqTextFieldTTF.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "host/Host.h"
#include "support/DrawingSurface.h"

namespace textinput {

const char* const kFont = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
constexpr float kFrame = 0.05f;

class SceneApp : public host::ApplicationDelegate {
public:
    engine::Scene* scene = nullptr;
    void initGLContextAttrs() override { engine::GLView::setGLContextAttrs(engine::GLView::ContextAttrs()); }
    bool applicationDidFinishLaunching() override {
        engine::Director* director = engine::Director::getInstance();
        director->setAnimationInterval(kFrame);
        scene = engine::Scene::create();
        director->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

// Receives the fields' owner callbacks.
class Owner : public engine::Node {
public:
    static Owner* create() {
        auto* o = new Owner();
        o->init();
        o->autorelease();
        return o;
    }
    void onResize(engine::Node* sender, void* data) {
        (void)sender;
        auto* info = static_cast<CCZqKeyboardResizeInfo*>(data);
        resizes.push_back(*info);
    }
    void onMacro(engine::Node*, void*) { ++macros; }
    void onRefresh(engine::Node*, void*) { ++refreshes; }
    void onSend() { ++sends; }
    void onDone(const std::string& text) { done.push_back(text); }
    void onChanged(const std::string& text) { changed.push_back(text); }

    std::vector<CCZqKeyboardResizeInfo> resizes;
    int macros = 0, refreshes = 0, sends = 0;
    std::vector<std::string> done, changed;
};

class TextInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::DrawingSurface::available()) GAME_SKIP_WITHOUT_GL(host::EglView::lastError());
        CCZqTextFieldTTF::CCZqIMEDelegate::destroyInstance();
        ASSERT_TRUE(m_host.start());
        m_host.setKeyboardHeight(300);
        scene = m_app.scene;
        owner = Owner::create();
        scene->addChild(owner);
    }
    void TearDown() override {
        if (!m_host.isStarted()) return;
        m_host.shutdown();
        // The drawing tests of this program keep their own surface current.
        if (host::EglView* shared = testsupport::DrawingSurface::shared()) shared->makeCurrent();
    }

    void frames(int n = 1) { m_host.runFrames(n); }
    // Frames covering at least the given seconds.
    void run(float seconds) { frames(static_cast<int>(seconds / kFrame + 0.5f) + 1); }
    // A tap at a world point (the window has y down).
    void tapAt(float x, float y) { m_host.tap(1, x, 480 - y); }

    // A field centred at (x, y) in a parent layer of 800 × 100 at (0, 0).
    CCZqTextFieldTTF* field(float x, float y, float width = 100, float height = 40) {
        auto* f = CCZqTextFieldTTF::textFieldWithPlaceHolder("name", engine::Size(width, height),
                                                            engine::TextHAlignment::CENTER, kFont, 20);
        EXPECT_NE(f, nullptr);
        f->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        f->setPosition(x, y);
        return f;
    }
    engine::Node* parentLayer(float y = 0, float height = 100) {
        engine::Node* p = engine::Node::create();
        p->setContentSize(engine::Size(800, height));
        p->setPosition(0, y);
        scene->addChild(p);
        return p;
    }
    static CCZqTextFieldTTF::CCZqIMEDelegate* ime() { return CCZqTextFieldTTF::CCZqIMEDelegate::getInstance(); }

    SceneApp m_app;
    host::VirtualClock m_clock;
    host::Host m_host{&m_app, &m_clock};
    engine::Scene* scene = nullptr;
    Owner* owner = nullptr;
};

}  // namespace textinput
