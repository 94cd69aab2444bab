// The web view layer inside a moving parent, as a sliding popup carries it, and after its
// native view was destroyed.
#include <gtest/gtest.h>

#include "ui/CCZqWebViewLayer.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"

namespace {

class PlainView : public engine::GLView {
public:
    static PlainView* make() {
        auto* v = new PlainView();
        v->setFrameSize(800, 480);
        v->autorelease();
        return v;
    }
    void end() override {}
    bool isOpenGLReady() override { return false; }
    void swapBuffers() override {}
};

class WebViewChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        director()->setOpenGLView(PlainView::make());
        director()->setWorldDisplayMode(static_cast<int>(engine::ResolutionPolicy::SHOW_ALL));
        director()->setProjection(engine::Director::Projection::_2D);
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        director()->mainLoop(0);
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    void draw() {
        scene->visit();
        director()->getRenderer()->discard();
    }
    engine::Scene* scene = nullptr;
};

// A move of the parent alone moves the native view (screen origin top left); a destroyed view
// is made again on the next draw at the stored address and place.
TEST_F(WebViewChecksTest, TheViewFollowsItsParentAndIsMadeAgainAfterDestroy) {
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
