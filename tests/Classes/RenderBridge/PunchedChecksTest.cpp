// The punched veil after its hole stops following a node, and its hole grown by an action.
#include "NodesFixture.h"
#include "ui/CCZqActionEx.h"
#include "ui/CCZqPunchedNode.h"
#include "host/EglView.h"
#include "support/DrawingSurface.h"

using namespace nodestest;

namespace {

constexpr int kSize = 128;

class PunchedChecksTest : public NodesTest {
protected:
    void SetUp() override {
        NodesTest::SetUp();
        if (host::EglView* shared = testsupport::DrawingSurface::shared()) shared->makeCurrent();
        if (HasFatalFailure() || !m_surface.setUp()) return;
        m_scene = engine::Scene::create();
        director()->runWithScene(m_scene);
        director()->mainLoop(0);
    }
    void TearDown() override {
        m_surface.tearDown();
        NodesTest::TearDown();
    }
    bool frame(engine::Image* out) {
        director()->mainLoop(1.0f / 60);
        return m_surface.capture(out);
    }
    static bool red(const engine::Image& image, int x, int y) {
        uint8_t p[4];
        testsupport::DrawingSurface::pixelAt(image, x, y, p);
        return p[0] > 100 && p[1] < 50;
    }
    testsupport::DrawingSurface m_surface{kSize, kSize, testsupport::DrawingSurface::Director::Bound};
    engine::Scene* m_scene = nullptr;
};

// A fixed hole set after a followed node ends the following: moving or fading that node
// later changes neither the hole nor the veil.
TEST_F(PunchedChecksTest, AFixedHoleEndsFollowingTheNode) {
    if (!m_scene) return;
    CCZqPunchedNode* veil = CCZqPunchedNode::nodeWithSheet(nodes().c_str(), 0);
    ASSERT_NE(veil, nullptr);
    veil->setContentSize(engine::Size(kSize, kSize));
    m_scene->addChild(veil);
    engine::Node* target = engine::Node::create();
    target->setContentSize(engine::Size(20, 20));
    target->setPosition(10, 10);
    m_scene->addChild(target);
    veil->setPunchedRectWithNode(target);
    engine::Image image;
    ASSERT_TRUE(frame(&image));
    EXPECT_FALSE(red(image, 20, 20));
    EXPECT_TRUE(red(image, 90, 90));

    veil->setPunchedRect(engine::Rect(80, 80, 20, 20));
    target->setPosition(40, 40);
    target->setOpacity(0);
    ASSERT_TRUE(frame(&image));
    EXPECT_FALSE(red(image, 90, 90));
    EXPECT_TRUE(red(image, 20, 20));
    EXPECT_TRUE(red(image, 50, 50));
}

// The hole action scales its rect about the centre: from 1 to 2 over a second a 20-point hole
// at (50, 50) ends 40 points wide at (40, 40), and its reverse shrinks it back.
TEST_F(PunchedChecksTest, TheHoleActionGrowsTheHoleAboutItsCentre) {
    if (!m_scene) return;
    CCZqPunchedNode* veil = CCZqPunchedNode::nodeWithSheet(nodes().c_str(), 0);
    ASSERT_NE(veil, nullptr);
    veil->setContentSize(engine::Size(kSize, kSize));
    m_scene->addChild(veil);
    veil->setPunchedRect(engine::Rect(50, 50, 20, 20));
    ccChangeRect* grow = ccChangeRect::create(1.0f, 1.0f, 2.0f, engine::Rect(50, 50, 20, 20));
    ASSERT_NE(grow, nullptr);
    grow->retain();
    veil->runAction(grow);
    engine::Image image;
    for (int i = 0; i < 70; ++i) ASSERT_TRUE(frame(&image));
    EXPECT_FALSE(red(image, 42, 42));
    EXPECT_FALSE(red(image, 77, 77));
    EXPECT_TRUE(red(image, 37, 60));
    EXPECT_TRUE(red(image, 83, 60));
    veil->runAction(grow->reverse());
    grow->release();
    for (int i = 0; i < 70; ++i) ASSERT_TRUE(frame(&image));
    EXPECT_TRUE(red(image, 45, 45));
    EXPECT_FALSE(red(image, 60, 60));
}

}  // namespace
