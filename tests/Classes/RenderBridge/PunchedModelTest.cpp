// The punched overlay drawn on the headless surface, the fade transition's midpoint, the result
// particle burst and the model node's clock and GL states. Drawing cases are skipped without EGL.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <string>

#include "NodesFixture.h"
#include "ui/CCZqActionEx.h"
#include "ui/CCZqModel.h"
#include "ui/CCZqPunchedNode.h"
#include "ui/CCZqTransitionFadeEx.h"
#include "ui/cParticleManager.h"
#include "engine/GLStateCache.h"
#include "engine/Image.h"
#include "engine/LayerColor.h"
#include "engine/ParticleSystem.h"
#include "support/DrawingSurface.h"
#include "zqrender/ZqGL.h"
#include "zqrender/ZqResManager.h"

using namespace nodestest;

namespace {

// Edge of the square frame in pixels. The veil gets the same size in points, so the tests read
// veil point (x, y) at pixel (x, y).
constexpr int kSize = 128;

// Runs a scene on the headless surface and reads single pixels back. The scene is made only once
// the surface is up, so a null m_scene is what skipped() tests, and every drawing test must ask it
// before it touches the scene.
class DrawnTest : public NodesTest {
protected:
    void SetUp() override {
        NodesTest::SetUp();
        // A test that ran a view of its own may have left another surface current.
        if (host::EglView* shared = testsupport::DrawingSurface::shared()) shared->makeCurrent();
        // Leaving here keeps m_scene null, so the test body returns at its first line instead of
        // drawing without a context.
        if (HasFatalFailure() || !m_surface.setUp()) return;
        m_scene = engine::Scene::create();
        director()->runWithScene(m_scene);
        // A frame of zero length: the scene goes through the main loop once before a test adds
        // nodes, and no animation time passes.
        director()->mainLoop(0);
    }
    void TearDown() override {
        // The reverse of SetUp's order. gtest calls TearDown after a SetUp that returned early
        // too, so this also runs when the surface's setUp failed.
        m_surface.tearDown();
        NodesTest::TearDown();
    }
    bool skipped() const { return m_scene == nullptr; }
    // Each call moves the director on by 1/60 s before the capture, so running actions advance by
    // one frame per picture.
    bool frame(engine::Image* out) {
        director()->mainLoop(1.0f / 60);
        return m_surface.capture(out);
    }
    // The limit of 100 leaves room for fading: full red at opacity 200 over black reads about 200.
    static bool red(const engine::Image& image, int x, int y) {
        uint8_t p[4];
        testsupport::DrawingSurface::pixelAt(image, x, y, p);
        return p[0] > 100 && p[1] < 50;  // also a veil faded with its node
    }
    // Red values from 50 to 100 are neither red() nor empty(), so a half-covered pixel fails
    // whichever of the two a test expects.
    static bool empty(const engine::Image& image, int x, int y) {
        uint8_t p[4];
        testsupport::DrawingSurface::pixelAt(image, x, y, p);
        return p[0] < 50;  // the frame's clear colour shows
    }
    // A red veil over the whole frame.
    CCZqPunchedNode* veil() {
        CCZqPunchedNode* node = CCZqPunchedNode::nodeWithSheet(nodes().c_str(), 0);
        if (!node) return nullptr;
        node->setContentSize(engine::Size(kSize, kSize));
        // The scene holds the node from here on, so the tests keep a bare pointer and never
        // release it.
        m_scene->addChild(node);
        return node;
    }

    testsupport::DrawingSurface m_surface{kSize, kSize, testsupport::DrawingSurface::Director::Bound};
    engine::Scene* m_scene = nullptr;
};

// The hole's left and bottom edges lie on the screen's edges, so no veil is left on those two
// sides. Pixels show where the veil is; the draw counts show that the two empty bands cost no
// draw.
TEST_F(DrawnTest, AHoleAtTheOriginDrawsOnlyTheTopAndRightBandsAndNothingInside) {
    if (skipped()) return;
    CCZqPunchedNode* node = veil();
    ASSERT_NE(node, nullptr);
    node->setPunchedRect(engine::Rect(0, 0, 40, 40));
    engine::Image image;
    // Each band is one more clipped draw of the veil through the GL bridge.
    CZqGL::ClearDrawCallsVerts();
    ASSERT_TRUE(frame(&image));
    const int twoBands = static_cast<int>(CZqGL::GetDrawCalls());
    EXPECT_TRUE(empty(image, 20, 20));  // the hole
    EXPECT_TRUE(red(image, 20, 80));    // top band
    EXPECT_TRUE(red(image, 80, 20));    // right band
    EXPECT_TRUE(red(image, 100, 100));

    // A hole in the middle draws all four bands; one reaching the screen's right edge no right band.
    node->setPunchedRect(engine::Rect(40, 40, 30, 30));
    CZqGL::ClearDrawCallsVerts();
    ASSERT_TRUE(frame(&image));
    const int fourBands = static_cast<int>(CZqGL::GetDrawCalls());
    EXPECT_TRUE(empty(image, 55, 55));
    EXPECT_TRUE(red(image, 20, 55));
    EXPECT_TRUE(red(image, 55, 20));
    float screenWidth = director()->getLogicalRect().size.width;
    // The hole's right edge is 40 + (screenWidth - 40), exactly the screen's, so the right band
    // has no width whatever the logical width is.
    node->setPunchedRect(engine::Rect(40, 40, screenWidth - 40, 30));
    CZqGL::ClearDrawCallsVerts();
    ASSERT_TRUE(frame(&image));
    const int threeBands = static_cast<int>(CZqGL::GetDrawCalls());
    // The cost of one band is measured, not assumed. If the rest of the frame takes n draws and a
    // band one, the three counts are n + 2, n + 4 and n + 3: band is 1 and four less two bands is
    // 2.
    const int band = fourBands - threeBands;
    EXPECT_GT(band, 0);
    EXPECT_EQ(fourBands - twoBands, 2 * band);
}

// The target is changed only through its own setters after the veil has been told to follow it, so
// the veil has to read its rect and opacity again for each frame.
TEST_F(DrawnTest, AMovingPunchedNodeMovesTheHoleOnTheNextFrame) {
    if (skipped()) return;
    CCZqPunchedNode* node = veil();
    ASSERT_NE(node, nullptr);
    engine::Node* target = engine::Node::create();
    target->setContentSize(engine::Size(20, 20));
    target->setPosition(10, 10);
    m_scene->addChild(target);
    node->setPunchedRectWithNode(target);
    // Set after the following began, so a copy taken in setPunchedRectWithNode would miss it. At
    // 200 the veil still passes red().
    target->setOpacity(200);
    engine::Image image;
    ASSERT_TRUE(frame(&image));
    EXPECT_TRUE(empty(image, 20, 20));
    EXPECT_EQ(node->getSprite()->getOpacity(), 200);  // the veil fades with its node
    // The hole now spans 70 to 90 on both axes. The probes at 71 and 89 lie one point inside it,
    // those at 68 and 92 two points outside, and (20, 20), in the old hole, must be covered again.
    target->setPosition(70, 70);
    ASSERT_TRUE(frame(&image));
    EXPECT_TRUE(empty(image, 80, 80));
    EXPECT_TRUE(empty(image, 71, 71));
    EXPECT_TRUE(empty(image, 89, 89));
    EXPECT_TRUE(red(image, 68, 80)) << "left of the 20-point hole";
    EXPECT_TRUE(red(image, 92, 80)) << "right of it";
    EXPECT_TRUE(red(image, 20, 20));
}

// Half the scale of a 100 × 40 rect: a 50 × 20 hole about the same centre, (25, 10) to (75, 30).
TEST_F(DrawnTest, TheHoleResizesAboutItsCentre) {
    if (skipped()) return;
    CCZqPunchedNode* node = veil();
    ASSERT_NE(node, nullptr);
    ccChangeRect* resize = ccChangeRect::create(1.0f, 1.0f, 0.5f, engine::Rect(0, 0, 100, 40));
    // The action is driven by hand and not given to the action manager, so the test's own
    // reference keeps it alive until the release below.
    resize->retain();
    resize->startWithTarget(node);
    // Actions take their progress as a fraction from 0 to 1, so this jumps straight to the final
    // size.
    resize->update(1.0f);
    engine::Image image;
    ASSERT_TRUE(frame(&image));
    for (const engine::Vec2& inside : {engine::Vec2(27, 12), engine::Vec2(50, 20), engine::Vec2(73, 28)})
        EXPECT_TRUE(empty(image, int(inside.x), int(inside.y))) << inside.x << "," << inside.y;
    // Each of these lies 3 points beyond one edge: left 25, right 75, bottom 10, top 30. The inner
    // probes at the corners lie 2 points within, so an edge off by more than that shows.
    for (const engine::Vec2& outside :
         {engine::Vec2(22, 20), engine::Vec2(78, 20), engine::Vec2(50, 7), engine::Vec2(50, 33)})
        EXPECT_TRUE(red(image, int(outside.x), int(outside.y))) << outside.x << "," << outside.y;
    resize->release();
}

// A fixed hole set after a followed node ends the following: moving or fading that node
// later changes neither the hole nor the veil.
TEST_F(DrawnTest, AFixedHoleEndsFollowingTheNode) {
    if (skipped()) return;
    CCZqPunchedNode* node = veil();
    ASSERT_NE(node, nullptr);
    engine::Node* target = engine::Node::create();
    target->setContentSize(engine::Size(20, 20));
    target->setPosition(10, 10);
    m_scene->addChild(target);
    node->setPunchedRectWithNode(target);
    engine::Image image;
    ASSERT_TRUE(frame(&image));
    EXPECT_TRUE(empty(image, 20, 20));
    // Covered now, so that the empty pixel at (90, 90) further down can come only from the new
    // fixed hole.
    EXPECT_TRUE(red(image, 90, 90));

    node->setPunchedRect(engine::Rect(80, 80, 20, 20));
    // Were the node still followed, the hole would be at 40 to 60 and the veil invisible: (50, 50)
    // and (20, 20) would both read empty.
    target->setPosition(40, 40);
    target->setOpacity(0);
    ASSERT_TRUE(frame(&image));
    EXPECT_TRUE(empty(image, 90, 90));
    EXPECT_TRUE(red(image, 20, 20));
    EXPECT_TRUE(red(image, 50, 50));
}

// Run by the action manager, the hole action grows a 20-point hole at (50, 50) to 40 points at
// (40, 40) over a second, and its reverse shrinks it back.
TEST_F(DrawnTest, TheHoleActionAndItsReverseRunOverTheFrames) {
    if (skipped()) return;
    CCZqPunchedNode* node = veil();
    ASSERT_NE(node, nullptr);
    node->setPunchedRect(engine::Rect(50, 50, 20, 20));
    ccChangeRect* grow = ccChangeRect::create(1.0f, 1.0f, 2.0f, engine::Rect(50, 50, 20, 20));
    // Kept past the end of its run, when the action manager drops its share, because reverse() is
    // called on it afterwards.
    grow->retain();
    node->runAction(grow);
    engine::Image image;
    // 70 frames of 1/60 s are about 1.17 s, which leaves some ten frames to spare after the
    // one-second action.
    for (int i = 0; i < 70; ++i) {
        ASSERT_TRUE(frame(&image));
    }
    EXPECT_TRUE(empty(image, 42, 42));
    EXPECT_TRUE(empty(image, 77, 77));
    EXPECT_TRUE(red(image, 37, 60));
    EXPECT_TRUE(red(image, 83, 60));
    node->runAction(grow->reverse());
    grow->release();
    for (int i = 0; i < 70; ++i) {
        ASSERT_TRUE(frame(&image));
    }
    // (45, 45) lies inside the grown hole, 40 to 80, but outside the first one, 50 to 70, so it
    // tells whether the reverse ran to its end.
    EXPECT_TRUE(red(image, 45, 45));
    EXPECT_TRUE(empty(image, 60, 60));
}

// Counts the library's release of retained sprite textures.
class CountingSprite : public ZqResObj {
public:
    // Static, so the test reads the count without casting the plain ZqResObj it gets from the
    // manager. The test sets it to zero before the fade.
    static int releases;
    int OnReleaseRetainedTextures() override {
        ++releases;
        return 0;
    }
};
int CountingSprite::releases = 0;

class CountingFactory : public ZqResObjFactory {
public:
    // Ignores its arguments and loads nothing, so the made-up name "fade-counter" needs no file
    // behind it.
    ZqResObj* onNew(const char*, uint32_t) override { return new CountingSprite(); }
};

// Follows a one-second fade at 0.3 s, 0.7 s and 1.5 s. The release count must be 0, then 1, and
// still 1 at the end, so a release at the start, in every frame or again at the finish fails.
TEST_F(NodesTest, TheFadeReleasesRetainedTexturesOnceAtItsMidpoint) {
    CountingFactory factory;
    ZqResObj* counter = ZqResManager::Singleton()->FindOrNew("fade-counter", ZqResManager::kKindSprite, &factory);
    ASSERT_NE(counter, nullptr);
    CountingSprite::releases = 0;
    engine::Scene* out = runScene();
    engine::Node* marked = engine::Node::create();
    // A child of the outgoing scene under this tag has to be gone once the midpoint has passed.
    out->addChild(marked, 0, CCZqTransitionFadeEx::kOutSceneFadeTag);
    engine::Scene* in = engine::Scene::create();
    auto* fade = CCZqTransitionFadeEx::transitionWithDuration(1.0f, in, engine::Color3B::WHITE);
    ASSERT_NE(fade, nullptr);
    director()->replaceScene(fade);
    step(0.1f, 3);
    EXPECT_EQ(CountingSprite::releases, 0);
    auto* layer = dynamic_cast<engine::LayerColor*>(fade->getChildByTag(engine::TransitionFade::kSceneFade));
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(in->isVisible());
    step(0.1f, 4);  // past half the duration
    EXPECT_EQ(CountingSprite::releases, 1);
    EXPECT_TRUE(in->isVisible());
    EXPECT_FALSE(out->isVisible());
    EXPECT_EQ(out->getChildByTag(CCZqTransitionFadeEx::kOutSceneFadeTag), nullptr);
    // Fifteen steps in all, 1.5 s, so the transition has ended and handed over to the incoming
    // scene.
    step(0.1f, 8);
    EXPECT_EQ(CountingSprite::releases, 1);
    EXPECT_EQ(director()->getRunningScene(), in);
    // Gives back the reference from FindOrNew. Until here it keeps the counter registered, so the
    // fade can reach it.
    counter->Release();
}

TEST_F(NodesTest, TheResultBurstHasItsPreset) {
    cParticleManager manager;
    engine::ParticleSystem* burst = manager.GetResultParticle(engine::Vec2(400, 480));
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getReferenceCount(), 2u);  // autoreleased, and one share for the caller
    EXPECT_EQ(burst->getTotalParticles(), 150);
    // The burst does not end by itself. At 30 a second its 150 places would take 5 seconds to fill
    // if no particle died.
    EXPECT_EQ(burst->getDuration(), engine::ParticleSystem::DURATION_INFINITY);
    EXPECT_EQ(burst->getGravity().y, -90);
    EXPECT_EQ(burst->getPosVar().x, 200);
    EXPECT_EQ(burst->getEmissionRate(), 30);
    EXPECT_EQ(burst->getEndSize(), engine::ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
    EXPECT_EQ(burst->getPosition().x, 400);
    // Drops the caller's share only, from 2 to 1; the other goes with the autorelease pool.
    burst->release();
}

std::string modelPath() { return std::string(GAME_FIXTURE_DIR) + "/zqfont/quad.ASE"; }

// Counts its draws.
class CountingModel : public CCZqModel {
public:
    CountingModel() : CCZqModel(nullptr) {}
    // The hook runs as part of a real draw, so a node skipped for being invisible leaves the count
    // alone.
    void onBeforeDraw() override { ++draws; }
    int draws = 0;
};

TEST_F(NodesTest, TheModelClockLoopsOverItsFrames) {
    CCZqModel* model = CCZqModel::modelWithFile(modelPath().c_str());
    ASSERT_NE(model, nullptr);
    // Rate 30, 160 ticks per frame, frames 0 to 10.
    model->update(1.0f);
    EXPECT_EQ(model->getAnimationTime(), 1000u);
    EXPECT_EQ(model->getAnimationTick(), 0u);  // 4800 mod 1600
    // 1.5 s × 30 × 160 is 7200 ticks, and 7200 mod 1600 is 800, the middle of the loop. The check
    // after one second expects 0, which a clock that stood still would pass too.
    model->update(0.5f);
    EXPECT_EQ(model->getAnimationTick(), 7200u % 1600u);
    model->resetFirstFrameTime();
    EXPECT_EQ(model->getAnimationTick(), 0u);
    // A null path and a file that is not there both give null, not an empty model.
    EXPECT_EQ(CCZqModel::modelWithFile(nullptr), nullptr);
    EXPECT_EQ(CCZqModel::modelWithFile("/no/such/model.ASE"), nullptr);
}

TEST_F(DrawnTest, AModelPutsBackTheGLStatesItSwitchedAndAnInvisibleOneDrawsNothing) {
    if (skipped()) return;
    // Built by hand, since modelWithFile makes a plain CCZqModel without the counter.
    auto* model = new CountingModel();
    ASSERT_TRUE(model->init() && model->initWithFile(modelPath().c_str()));
    model->autorelease();
    model->setDepthTest(false);
    model->setCullFace(false);
    m_scene->addChild(model);
    // The opposite of what the model asks for, so its draw has to switch both states and then
    // switch them back. They are set through the engine's cache so that cache and GL agree
    // beforehand.
    engine::GL::setDepthTest(true);
    engine::GL::setCullFace(true);
    // Called directly, not through a frame, so nothing else can change the states before they are
    // read from GL itself.
    model->onDraw(engine::Mat4(), 0);
    EXPECT_EQ(model->draws, 1);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    engine::GL::setDepthTest(false);
    engine::GL::setCullFace(false);

    engine::Image image;
    ASSERT_TRUE(frame(&image));
    EXPECT_EQ(model->draws, 2);
    model->setVisible(false);
    ASSERT_TRUE(frame(&image));
    EXPECT_EQ(model->draws, 2);
}

}  // namespace
