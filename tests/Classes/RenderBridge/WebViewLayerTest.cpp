// The web view layer over the library's recording web view: made once on the first visible
// draw at its screen rectangle, moved only when that changes, removed on hide, and the soft
// keyboard kept off over a page.
#include <gtest/gtest.h>

#include "ui/CCZqWebViewLayer.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/IMEDispatcher.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"

namespace {

// A surface without GL of the design size; remembers what the keyboard was told.
class KeyboardView : public engine::GLView {
public:
    static KeyboardView* make() {
        auto* v = new KeyboardView();
        v->setFrameSize(800, 480);
        v->autorelease();
        return v;
    }
    void end() override {}
    bool isOpenGLReady() override { return false; }
    void swapBuffers() override {}
    void setIMEKeyboardState(bool open) override { keyboard.push_back(open); }
    std::vector<bool> keyboard;
};

class WebViewLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        view = KeyboardView::make();
        director()->setOpenGLView(view);
        director()->setWorldDisplayMode(static_cast<int>(engine::ResolutionPolicy::SHOW_ALL));
        director()->setProjection(engine::Director::Projection::_2D);
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        director()->mainLoop(0);
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    // One draw pass of the scene (the view has no GL, so the queue is dropped afterwards).
    void draw() {
        scene->visit();
        director()->getRenderer()->discard();
    }

    KeyboardView* view = nullptr;
    engine::Scene* scene = nullptr;
};

TEST_F(WebViewLayerTest, TheFirstVisibleDrawCreatesTheViewOnceAtItsScreenRect) {
    const int live = ZqWebView::GetLiveCount();
    CCZqWebViewLayer* layer = CCZqWebViewLayer::createWebViewLayer("https://a.example/notice", engine::Rect(100, 50, 200, 100));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getPosition(), engine::Vec2(100, 50));
    EXPECT_EQ(layer->getContentSize(), engine::Size(200, 100));
    EXPECT_FALSE(layer->IsCreated());
    scene->addChild(layer);
    draw();
    ASSERT_TRUE(layer->IsCreated());
    EXPECT_EQ(layer->GetCreateCount(), 1);
    EXPECT_EQ(layer->GetURL(), "https://a.example/notice");
    // Pixels from the top left: the layer's top edge at world y 150 is 330 from the top.
    EXPECT_FLOAT_EQ(layer->GetX(), 100);
    EXPECT_FLOAT_EQ(layer->GetY(), 330);
    EXPECT_FLOAT_EQ(layer->GetWidth(), 200);
    EXPECT_FLOAT_EQ(layer->GetHeight(), 100);
    EXPECT_EQ(ZqWebView::GetLiveCount(), live + 1);
    draw();
    EXPECT_EQ(layer->GetCreateCount(), 1);
    EXPECT_EQ(layer->GetMoveCount(), 0);
    layer->removeFromParent();
    director()->mainLoop(0);  // drains the pool that held the new layer
    EXPECT_EQ(ZqWebView::GetLiveCount(), live);  // the destructor removed it
}

TEST_F(WebViewLayerTest, MovingByOnePointMovesTheViewOnce) {
    CCZqWebViewLayer* layer = CCZqWebViewLayer::createWebViewLayer("https://a.example/", engine::Rect(100, 50, 200, 100));
    scene->addChild(layer);
    draw();
    layer->setPosition(101, 50);
    draw();
    EXPECT_EQ(layer->GetMoveCount(), 1);
    EXPECT_FLOAT_EQ(layer->GetX(), 101);
    draw();
    draw();
    EXPECT_EQ(layer->GetMoveCount(), 1);
    // The parent's move counts too.
    engine::Node* parent = engine::Node::create();
    scene->addChild(parent);
    layer->retain();
    layer->removeFromParentAndCleanup(false);
    parent->addChild(layer);
    layer->release();
    parent->setPosition(0, 10);
    draw();
    EXPECT_EQ(layer->GetMoveCount(), 2);
    EXPECT_FLOAT_EQ(layer->GetY(), 320);
}

TEST_F(WebViewLayerTest, HidingRemovesTheViewAndShowingMakesItAgainAtTheStoredAddress) {
    CCZqWebViewLayer* layer = CCZqWebViewLayer::createWebViewLayer("https://a.example/one", engine::Rect(0, 0, 50, 50));
    scene->addChild(layer);
    draw();
    ASSERT_TRUE(layer->IsCreated());
    layer->setIsVisible(false);
    EXPECT_FALSE(layer->IsCreated());
    EXPECT_FALSE(layer->isVisible());
    draw();
    EXPECT_FALSE(layer->IsCreated());
    layer->setVisible(true);
    draw();
    EXPECT_TRUE(layer->IsCreated());
    EXPECT_EQ(layer->GetCreateCount(), 2);
    EXPECT_EQ(layer->GetURL(), "https://a.example/one");
    layer->destroyWebView();
    EXPECT_FALSE(layer->IsCreated());
    draw();
    EXPECT_EQ(layer->GetCreateCount(), 3);
}

TEST_F(WebViewLayerTest, AnAddressGivenBeforeTheFirstDrawIsOnlyStored) {
    CCZqWebViewLayer* layer = CCZqWebViewLayer::createWebViewLayer("https://a.example/one", engine::Rect(0, 0, 50, 50));
    scene->addChild(layer);
    layer->updateURL("https://a.example/two");
    EXPECT_FALSE(layer->IsCreated());
    draw();
    EXPECT_EQ(layer->GetURL(), "https://a.example/two");
    layer->updateURL("https://a.example/three");  // the open view loads it
    EXPECT_EQ(layer->GetURL(), "https://a.example/three");
    EXPECT_EQ(layer->GetCreateCount(), 1);
}

TEST_F(WebViewLayerTest, OnlyWebAddressesReachTheView) {
    const char* const bad[] = {"javascript:alert(1)", "JavaScript:alert(1)", "file:///data/data/app/x.db",
                               "intent://x#Intent;end", "data:text/html,<b>x</b>", " https://lead.example/"};
    for (const char* url : bad) {
        SCOPED_TRACE(url);
        // Given at creation: one log line, no view made on the draws that follow.
        engine::ScopedLogCapture log;
        CCZqWebViewLayer* layer = CCZqWebViewLayer::createWebViewLayer(url, engine::Rect(0, 0, 50, 50));
        ASSERT_NE(layer, nullptr);
        scene->addChild(layer);
        draw();
        draw();
        EXPECT_FALSE(layer->IsCreated());
        EXPECT_EQ(layer->GetURL(), "");
        EXPECT_EQ(log.lines(), 1) << log.text();
        EXPECT_TRUE(log.contains("CCZqWebViewLayer")) << log.text();
        // A web address afterwards opens as usual.
        layer->updateURL("https://a.example/ok");
        draw();
        EXPECT_TRUE(layer->IsCreated());
        EXPECT_EQ(layer->GetURL(), "https://a.example/ok");
        // Given to the open view: one log line, the page stays.
        log.clear();
        layer->updateURL(url);
        EXPECT_EQ(layer->GetURL(), "https://a.example/ok");
        EXPECT_EQ(log.lines(), 1) << log.text();
        layer->destroyWebView();
        draw();
        EXPECT_EQ(layer->GetURL(), "https://a.example/ok") << "a view made again loads the kept address";
        layer->removeFromParent();
    }
    // Case aside, both web schemes pass.
    for (const char* url : {"HTTPS://a.example/", "http://a.example/"}) {
        CCZqWebViewLayer* layer = CCZqWebViewLayer::createWebViewLayer(url, engine::Rect(0, 0, 50, 50));
        scene->addChild(layer);
        draw();
        EXPECT_TRUE(layer->IsCreated()) << url;
        layer->removeFromParent();
    }
}

TEST_F(WebViewLayerTest, WithoutAParentNothingShows) {
    CCZqWebViewLayer* layer = CCZqWebViewLayer::createWebViewLayer("https://a.example/", engine::Rect(0, 0, 50, 50));
    engine::Rect rect;
    EXPECT_FALSE(layer->_calcRect(rect));
    EXPECT_FALSE(layer->updateWebViewLayout());
    static_cast<engine::Node*>(layer)->visit();
    director()->getRenderer()->discard();
    EXPECT_FALSE(layer->IsCreated());
    scene->addChild(layer);
    draw();
    EXPECT_TRUE(layer->IsCreated());
}

TEST_F(WebViewLayerTest, TheSoftKeyboardIsTurnedOffWhenItWouldShow) {
    CCZqWebViewLayer* layer = CCZqWebViewLayer::createWebViewLayer("https://a.example/", engine::Rect(0, 0, 50, 50));
    scene->addChild(layer);
    engine::IMEKeyboardNotificationInfo info;
    engine::IMEDispatcher::sharedDispatcher()->dispatchKeyboardWillShow(info);
    ASSERT_FALSE(view->keyboard.empty());
    EXPECT_FALSE(view->keyboard.back());
}

// A move of the parent alone, as a sliding popup makes, moves the native view; a destroyed
// view is made again on the next draw at the stored address and place.
TEST_F(WebViewLayerTest, TheViewFollowsItsParentAndIsMadeAgainAfterDestroy) {
    engine::Node* popup = engine::Node::create();
    popup->setPosition(0, -200);
    scene->addChild(popup);
    CCZqWebViewLayer* web = CCZqWebViewLayer::createWebViewLayer("https://a.example/", engine::Rect(100, 250, 200, 100));
    ASSERT_NE(web, nullptr);
    popup->addChild(web);
    draw();
    ASSERT_TRUE(web->IsCreated());
    EXPECT_FLOAT_EQ(web->GetX(), 100);
    EXPECT_FLOAT_EQ(web->GetY(), 480 - 150);
    const int moves = web->GetMoveCount();
    popup->setPosition(0, 0);
    draw();
    EXPECT_EQ(web->GetMoveCount(), moves + 1);
    EXPECT_FLOAT_EQ(web->GetY(), 480 - 350);
    EXPECT_FLOAT_EQ(web->GetHeight(), 100);

    web->destroyWebView();
    EXPECT_FALSE(web->IsCreated());
    draw();
    ASSERT_TRUE(web->IsCreated());
    EXPECT_EQ(web->GetURL(), "https://a.example/");
    EXPECT_FLOAT_EQ(web->GetY(), 480 - 350);
}

}  // namespace
