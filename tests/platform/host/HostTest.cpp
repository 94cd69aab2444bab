// The host's loop, clocks, input injection and frame capture on a real EGL surface.
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/IMEDispatcher.h"
#include "engine/Image.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "host/Host.h"
#include "support/DrawingSurface.h"
#include "support/TempDir.h"

namespace {

// Records what the host asked of it; its scene is one green layer with touches on.
class RecordingApp : public host::ApplicationDelegate {
public:
    // Set to false, the launch is refused before any scene is made and the scene pointer stays
    // null.
    bool launchResult = true;
    int contextAttrCalls = 0, launches = 0, backgrounds = 0, foregrounds = 0;
    engine::Scene* scene = nullptr;

    void initGLContextAttrs() override {
        ++contextAttrCalls;
        engine::GLView::setGLContextAttrs(engine::GLView::ContextAttrs());
    }
    bool applicationDidFinishLaunching() override {
        ++launches;
        if (!launchResult) return false;
        engine::Director* director = engine::Director::getInstance();
        // The timing tests rely on this frame length.
        director->setAnimationInterval(0.02f);
        scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create(engine::Color4B(0, 255, 0, 255)));
        director->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { ++backgrounds; }
    void applicationWillEnterForeground() override { ++foregrounds; }
};

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The host makes its own surface (that is what is tested); skipped only where the
        // drawing tests' surface cannot be made either.
        if (!testsupport::DrawingSurface::available()) GAME_SKIP_WITHOUT_GL(host::EglView::lastError());
        // A failed start is told apart by its view: none means the surface could not be made,
        // while a view means a later step failed. A fatal failure in SetUp also keeps the test
        // body from running.
        if (m_host.start()) return;
        ASSERT_NE(m_host.getView(), nullptr) << "the host made no surface: " << host::EglView::lastError();
        FAIL() << "the host made its surface but did not start";
    }
    RecordingApp m_app;
    host::VirtualClock m_clock;
    // Declared last because it holds pointers to the app and the clock. Members are destroyed in
    // reverse order, so the host goes before the two things it points to.
    host::Host m_host{&m_app, &m_clock};
};

TEST_F(HostTest, StartsTheDelegateOnceAndStepsFramesAtTheAnimationInterval) {
    EXPECT_EQ(m_app.contextAttrCalls, 1);
    EXPECT_EQ(m_app.launches, 1);
    ASSERT_NE(m_host.getView(), nullptr);
    // The touch, keyboard and capture tests below depend on this frame size in their expected
    // numbers.
    EXPECT_EQ(m_host.getView()->getFrameSize(), engine::Size(800, 480));
    engine::Director* director = engine::Director::getInstance();
    // Compared as a difference, since the count need not be zero once the host has started.
    unsigned int before = director->getTotalFrames();
    m_host.runFrames(5);
    EXPECT_EQ(director->getTotalFrames(), before + 5);
    EXPECT_NEAR(m_clock.now(), 0.1, 1e-6) << "five frames of 0.02 s on the virtual clock";
    EXPECT_NEAR(director->getDeltaTime(), 0.02f, 1e-6);
}

TEST_F(HostTest, BackgroundAndForegroundReachTheDelegateOncePerSwitch) {
    m_host.enterBackground();
    // The repeated call must be swallowed, or the delegate would count two switches.
    m_host.enterBackground();
    EXPECT_TRUE(m_host.isInBackground());
    // A hundred seconds pass while away. The first frame back must still report 0.02 s, so the
    // time base has to be reset on return.
    m_clock.advance(100);
    m_host.enterForeground();
    EXPECT_EQ(m_app.backgrounds, 1);
    EXPECT_EQ(m_app.foregrounds, 1);
    m_host.stepFrame();
    EXPECT_NEAR(engine::Director::getInstance()->getDeltaTime(), 0.02f, 1e-6) << "time away is no long frame";
}

TEST_F(HostTest, InjectedTouchesArriveAtDesignCoordinates) {
    engine::Director* director = engine::Director::getInstance();
    // A design area of half the frame: window pixels scale down by two, y flips.
    m_host.getView()->setDesignResolutionSize(400, 240, engine::ResolutionPolicy::EXACT_FIT);
    std::vector<std::pair<char, engine::Vec2>> seen;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](engine::Touch* t, engine::Event*) {
        seen.push_back({'b', t->getLocation()});
        return true;
    };
    listener->onTouchMoved = [&](engine::Touch* t, engine::Event*) { seen.push_back({'m', t->getLocation()}); };
    listener->onTouchEnded = [&](engine::Touch* t, engine::Event*) { seen.push_back({'e', t->getLocation()}); };
    listener->onTouchCancelled = [&](engine::Touch* t, engine::Event*) { seen.push_back({'c', t->getLocation()}); };
    director->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);

    m_host.touchBegan(3, 100, 50);
    m_host.touchMoved(3, 200, 100);
    m_host.touchEnded(3, 200, 100);
    // A second touch under another id, which ends by being cancelled.
    m_host.touchBegan(4, 0, 480);
    m_host.touchCancelled(4, 0, 480);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].first, 'b');
    // x is 100 / 2 = 50; y is 240 - 50 / 2 = 215. The move to (200, 100) gives (100, 190) in the
    // same way.
    EXPECT_EQ(seen[0].second, engine::Vec2(50, 215));
    EXPECT_EQ(seen[1].second, engine::Vec2(100, 190));
    EXPECT_EQ(seen[2].first, 'e');
    EXPECT_EQ(seen[3].second, engine::Vec2(0, 0)) << "bottom-left window pixel";
    EXPECT_EQ(seen[4].first, 'c');
    // The callbacks hold references to locals of this test, so the listener must be gone from the
    // dispatcher before they are.
    director->getEventDispatcher()->removeEventListener(listener);
}

TEST_F(HostTest, BackKeyIsReleasedWithCodeSix) {
    // Starts at a value that is not the expected code, so a release that never arrives fails the
    // check.
    int released = -1;
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyReleased = [&](engine::EventKeyboard::KeyCode key, engine::Event*) {
        released = static_cast<int>(key);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    m_host.backKey();
    EXPECT_EQ(released, 6);
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
}

// Records the keyboard notifications and the text that reaches it.
class KeyboardWatcher : public engine::IMEDelegate {
public:
    std::vector<std::string> events;
    std::string text;
    engine::Rect lastEnd;
    // Lets the test body start the attach, and reports whether it was accepted.
    bool open() { return attachWithIME(); }

protected:
    bool canAttachWithIME() override { return true; }
    bool canDetachWithIME() override { return true; }
    // The length is passed on, so the text need not end in a NUL.
    void insertText(const char* t, std::size_t n) override { text.append(t, n); }
    // Drops one byte, which is one character for the plain ASCII typed in this test.
    void deleteBackward() override {
        if (!text.empty()) text.pop_back();
    }
    void keyboardWillShow(engine::IMEKeyboardNotificationInfo& info) override {
        events.push_back("willShow");
        // The rectangle is copied because the info object belongs to the caller and is read here
        // after the notification has ended.
        lastEnd = info.end;
    }
    void keyboardDidShow(engine::IMEKeyboardNotificationInfo&) override { events.push_back("didShow"); }
    void keyboardWillHide(engine::IMEKeyboardNotificationInfo&) override { events.push_back("willHide"); }
    void keyboardDidHide(engine::IMEKeyboardNotificationInfo&) override { events.push_back("didHide"); }
};

TEST_F(HostTest, KeyboardOpensOnTheNextFrameAndTypingReachesTheAttachedDelegate) {
    KeyboardWatcher watcher;
    // Text typed with no delegate attached is dropped, not queued: the later check expects "hi"
    // with nothing before it.
    m_host.typeText("lost");
    EXPECT_EQ(watcher.text, "") << "nothing attached yet";
    ASSERT_TRUE(watcher.open());
    m_host.getView()->setIMEKeyboardState(true);
    EXPECT_TRUE(watcher.events.empty()) << "a device answers later, not inside the call";
    // Set after the request but before the frame that answers it, and the answer still uses it.
    m_host.setKeyboardHeight(300);
    m_host.stepFrame();
    ASSERT_EQ(watcher.events, (std::vector<std::string>{"willShow", "didShow"}));
    // The rectangle is measured from the top of the window: 480 - 300 = 180 is its upper edge, and
    // it spans the full width of 800.
    EXPECT_EQ(watcher.lastEnd, engine::Rect(0, 180, 800, 300));
    EXPECT_TRUE(m_host.isKeyboardShown());
    m_host.typeText("hi!");
    m_host.deleteBackward();
    EXPECT_EQ(watcher.text, "hi");
    m_host.getView()->setIMEKeyboardState(false);
    // Hiding is checked after a frame as well, just like showing.
    m_host.stepFrame();
    EXPECT_EQ(watcher.events.back(), "didHide");
    EXPECT_FALSE(m_host.isKeyboardShown());
}

TEST_F(HostTest, FrameCaptureWritesAReadablePngOfTheFrame) {
    // Frames run first so that the green layer has been drawn before the capture.
    m_host.runFrames(2);
    testsupport::TempDir dir;
    std::string path = dir.file("frame.png");
    ASSERT_TRUE(m_host.captureFrameToFile(path));
    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(path));
    EXPECT_EQ(image.getWidth(), 800);
    EXPECT_EQ(image.getHeight(), 480);
    uint8_t r, g, b, a;
    // The centre of the frame, covered by the layer. Alpha is read because the call fills four
    // values, but it is not compared.
    image.getPixel(400, 240, &r, &g, &b, &a);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(g, 255);
    EXPECT_EQ(b, 0);
}

// Builds its own host, since the fixture's SetUp would report the refused launch as a failure.
TEST(HostStartTest, FailedLaunchStopsTheHost) {
    RecordingApp app;
    app.launchResult = false;
    host::VirtualClock clock;
    host::Host h(&app, &clock);
    if (!testsupport::DrawingSurface::available()) GAME_SKIP_WITHOUT_GL(host::EglView::lastError());
    engine::ScopedLogCapture log;
    bool started = h.start();
    // The surface is made before the delegate launches, so the view exists even though start
    // fails. A null view would mean a surface problem and not the refusal tested here.
    ASSERT_NE(h.getView(), nullptr) << "the host made no surface: " << host::EglView::lastError();
    EXPECT_FALSE(started);
    EXPECT_FALSE(h.isStarted());
    h.stepFrame();  // a stopped host runs nothing
    EXPECT_TRUE(log.contains("did not finish launching"));
}

}  // namespace
