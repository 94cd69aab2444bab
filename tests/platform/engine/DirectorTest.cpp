/*
 * Drives the director one frame at a time and checks scene switching, view scaling, coordinate
 * conversion, scissoring, matrix stacks and statistics without making GL calls. Scene changes are
 * only requested by a call and take effect in a later step(), so tests step before they look.
 * LoggedScene appends a mark to the test's vector at each lifecycle call, which lets a test
 * compare the exact order across several scenes. FakeView takes the window's place where a frame
 * size or a view callback matters; the other tests run with no view, on an 800 by 480 world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/GLView.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/TransitionScene.h"

using namespace engine;

namespace {


// A scene that records its lifecycle into a shared log.
class LoggedScene : public Scene {
public:
    // The log is set before the scene is handed out because the lifecycle overrides use it
    // unchecked. The scene is autoreleased, so the caller has to pass it to the director before
    // the next frame drains the pool.
    static LoggedScene* make(std::vector<std::string>* log, const std::string& name) {
        auto* s = new LoggedScene();
        s->init();
        s->m_log = log;
        s->setName(name);
        s->autorelease();
        return s;
    }
    // In all three overrides the base call comes first, so a mark is written once the engine's own
    // work for that stage is done. "+" stands for enter, "-" for exit and "~" for clean-up.
    void onEnter() override {
        Scene::onEnter();
        m_log->push_back(getName() + "+");
    }
    void onExit() override {
        Scene::onExit();
        m_log->push_back(getName() + "-");
    }
    void cleanup() override {
        Scene::cleanup();
        m_log->push_back(getName() + "~");
    }

private:
    // Not owned: it points at the fixture's vector, which has to outlive the scene.
    std::vector<std::string>* m_log = nullptr;
};

// A surface without GL: records swaps and the scissor calls in frame pixels.
class FakeView : public GLView {
public:
    // The view is autoreleased like a scene. A test that needs it after the director lets go of it
    // must retain it.
    static FakeView* make(float w, float h) {
        auto* v = new FakeView();
        v->setFrameSize(w, h);
        v->autorelease();
        return v;
    }
    // Only sets a flag, so a test holding a reference can still read the view afterwards.
    void end() override { ended = true; }
    bool isOpenGLReady() override { return false; }  // no GL calls in tests
    void swapBuffers() override { ++swaps; }
    int swaps = 0;
    bool ended = false;
    // x, y, width and height of the latest call; earlier ones are overwritten.
    int lastScissor[4] = {0, 0, 0, 0};

protected:
    void applyScissor(int x, int y, int w, int h) override {
        lastScissor[0] = x, lastScissor[1] = y, lastScissor[2] = w, lastScissor[3] = h;
    }
};

using V = std::vector<std::string>;

class DirectorTest : public enginetest::EngineTest {
protected:
    V log;  // outlives the scenes, which still log while the fixture tears down
};

TEST_F(DirectorTest, SceneSwitchesHappenAtTheNextFrame) {
    director()->runWithScene(LoggedScene::make(&log, "a"));
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    step(0.02f);
    EXPECT_EQ(log, (V{"a+"}));
    director()->pushScene(LoggedScene::make(&log, "b"));
    step(0.02f);
    EXPECT_EQ(log, (V{"a+", "a-", "b+"})) << "a pushed-under scene exits without clean-up";
    // Replace acts on the top of the stack only. Scene b exits and is cleaned, while a stays
    // underneath untouched, which is why the pop below brings a back with a second "a+".
    director()->replaceScene(LoggedScene::make(&log, "c"));
    step(0.02f);
    EXPECT_EQ(log, (V{"a+", "a-", "b+", "b-", "b~", "c+"}));
    director()->popScene();
    step(0.02f);
    EXPECT_EQ(log, (V{"a+", "a-", "b+", "b-", "b~", "c+", "c-", "c~", "a+"}));
    EXPECT_EQ(director()->getRunningScene()->getName(), "a");
    EXPECT_EQ(director()->getSceneCount(), 1u);
}

// A pushed transition leaves the scene under it on the stack, so that scene must not be cleaned.
TEST_F(DirectorTest, PushedTransitionKeepsTheSceneBelowIntact) {
    director()->runWithScene(LoggedScene::make(&log, "a"));
    step(0.02f);
    // The transition is not a LoggedScene, so it leaves no marks itself. The incoming scene enters
    // while the old one is still on, so "b+" comes before "a-", the reverse of a plain push.
    auto* transition = TransitionScene::create(0, LoggedScene::make(&log, "b"));
    ASSERT_NE(transition, nullptr);
    director()->pushScene(transition);
    step(0.02f);
    // finish() puts b in the transition's place, which shows after the next step. The scene on the
    // stack is then b itself, with a still below it.
    transition->finish();
    step(0.02f);
    EXPECT_EQ(director()->getRunningScene()->getName(), "b");
    EXPECT_EQ(log, (V{"a+", "b+", "a-"})) << "a was exited but not cleaned";
    director()->popScene();
    step(0.02f);
    EXPECT_EQ(log, (V{"a+", "b+", "a-", "b-", "b~", "a+"}));
}

TEST_F(DirectorTest, PopToRootCleansEverySceneAbove) {
    director()->runWithScene(LoggedScene::make(&log, "root"));
    step(0.02f);
    director()->pushScene(LoggedScene::make(&log, "x"));
    step(0.02f);
    director()->pushScene(LoggedScene::make(&log, "y"));
    step(0.02f);
    // Clears the marks of the set-up so that only those of the pop are compared.
    log.clear();
    director()->popToRootScene();
    step(0.02f);
    // Scene y was running, so it exits and is cleaned. Scene x had already exited when y was
    // pushed over it, so it gets clean-up alone.
    EXPECT_EQ(log, (V{"y-", "y~", "x~", "root+"}));
    EXPECT_EQ(director()->getSceneCount(), 1u);
}

// The running scene may sit below a pushed scene that has not shown yet; it still leaves once.
TEST_F(DirectorTest, PopToRootRightAfterAPushExitsTheRunningSceneOnce) {
    director()->runWithScene(LoggedScene::make(&log, "root"));
    step(0.02f);
    director()->pushScene(LoggedScene::make(&log, "x"));
    step(0.02f);
    director()->pushScene(LoggedScene::make(&log, "y"));  // not shown yet
    log.clear();
    director()->popToRootScene();
    step(0.02f);
    // Here x is still the running scene and y never entered. So x exits and is cleaned, y is only
    // cleaned, and the order follows which scene was on rather than the stack.
    EXPECT_EQ(log, (V{"x-", "x~", "y~", "root+"}));
    EXPECT_EQ(director()->getRunningScene()->getName(), "root");
}

TEST_F(DirectorTest, ReplacingFromInsideAnUpdateSwitchesBeforeDrawing) {
    Scene* a = LoggedScene::make(&log, "a");
    director()->runWithScene(a);
    step(0.02f);
    // With no delay the callback fires in the update of the next step. That single step must end
    // with b running, so the switch is applied after the updates of the same frame, not one frame
    // later.
    a->scheduleOnce([&](float) { director()->replaceScene(LoggedScene::make(&log, "b")); }, 0, "go");
    step(0.02f);
    EXPECT_EQ(director()->getRunningScene()->getName(), "b");
}

TEST_F(DirectorTest, EndExitsTheScenesAndEndsTheView) {
    FakeView* view = FakeView::make(800, 480);
    // The director drops its view when it ends, and the test still has to read the flag after
    // that.
    view->retain();
    director()->setOpenGLView(view);
    director()->runWithScene(LoggedScene::make(&log, "a"));
    step(0.02f);
    // Like a scene switch this is a request; the next step exits and cleans the scene and ends the
    // view.
    director()->end();
    step(0.02f);
    EXPECT_EQ(log, (V{"a+", "a-", "a~"}));
    EXPECT_TRUE(view->ended);
    EXPECT_EQ(director()->getOpenGLView(), nullptr);
    view->release();
}

TEST_F(DirectorTest, StoppedAnimationRunsNothingAndFramesAreCounted) {
    Scene* s = runScene();
    int ticks = 0;
    s->schedule([&](float) { ++ticks; }, "t");
    // Read after runScene(), which already ran a frame. Of the six steps below only the three
    // after startAnimation() count.
    unsigned int frames = director()->getTotalFrames();
    director()->stopAnimation();
    step(0.02f, 3);
    EXPECT_EQ(ticks, 0);
    director()->startAnimation();
    step(0.02f, 3);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(director()->getTotalFrames(), frames + 3);
}

TEST_F(DirectorTest, AutoreleasePoolDrainsOncePerFrame) {
    int before = Node::getLiveNodeCount();
    // Nothing keeps the node but the autorelease pool, so it lives until the end of the next
    // frame.
    Node::create();
    EXPECT_EQ(Node::getLiveNodeCount(), before + 1);
    step(0.02f);
    EXPECT_EQ(Node::getLiveNodeCount(), before);
}

TEST_F(DirectorTest, ResolutionPoliciesAndVisibleRect) {
    director()->setLogicalWorldSize(Size(800, 480));
    FakeView* view = FakeView::make(1600, 1200);  // 4:3 frame, 5:3 world
    director()->setOpenGLView(view);
    director()->setWorldDisplayMode(static_cast<int>(ResolutionPolicy::SHOW_ALL));
    // The frame is 1600 / 800 = 2 times the world across and 1200 / 480 = 2.5 times up. Showing
    // everything takes the smaller factor: the world fills 960 of 1200 pixels in height, leaving
    // bars of 120.
    EXPECT_FLOAT_EQ(view->getScaleX(), 2);
    EXPECT_FLOAT_EQ(view->getViewPortRect().origin.y, 120) << "letterbox bars above and below";
    EXPECT_EQ(director()->getVisibleSize(), Size(800, 480));
    director()->setWorldDisplayMode(static_cast<int>(ResolutionPolicy::NO_BORDER));
    // Without borders the larger factor wins. At 2.5 the frame shows 1600 / 2.5 = 640 points of
    // width, so (800 - 640) / 2 = 80 are cut off on each side.
    EXPECT_FLOAT_EQ(view->getScaleX(), 2.5f);
    EXPECT_NEAR(director()->getVisibleSize().width, 640, 1e-3f);
    EXPECT_NEAR(director()->getVisibleOrigin().x, 80, 1e-3f);
    director()->setWorldDisplayMode(static_cast<int>(ResolutionPolicy::EXACT_FIT));
    EXPECT_FLOAT_EQ(view->getScaleX(), 2);
    EXPECT_FLOAT_EQ(view->getScaleY(), 2.5f);
    // A very wide frame stretches only up to the maximum ratio.
    view->setFrameSize(2400, 480);
    // The frame is five times as wide as it is high. The limit holds the picture to 480 ×
    // 1.9306667, about 926.7 pixels, centred with equal bars left and right.
    director()->setMaxWorldDisplayRatio(1.9306667f);
    EXPECT_NEAR(view->getViewPortRect().size.width, 480 * 1.9306667f, 0.01f);
    EXPECT_NEAR(view->getViewPortRect().origin.x, (2400 - 480 * 1.9306667f) / 2, 0.01f);
    ScopedLogCapture capture;
    // An unknown mode falls back to 0 and logs one line.
    director()->setWorldDisplayMode(9);
    EXPECT_EQ(director()->getWorldDisplayMode(), 0);
    EXPECT_EQ(capture.lines(), 1);
}

TEST_F(DirectorTest, GLAndScreenCoordinatesConvertThroughTheView) {
    // Without a view the screen is the world, flipped.
    EXPECT_EQ(director()->convertToGL(Vec2(10, 30)), Vec2(10, 450));
    FakeView* view = FakeView::make(1600, 960);
    director()->setOpenGLView(view);
    director()->setWorldDisplayMode(static_cast<int>(ResolutionPolicy::SHOW_ALL));
    // At scale 2 the pixel (20, 60) is the point (10, 30) from the top, and flipping gives 480 -
    // 30 = 450. convertToUI() undoes exactly this.
    EXPECT_EQ(director()->convertToGL(Vec2(20, 60)), Vec2(10, 450));
    EXPECT_EQ(director()->convertToUI(Vec2(10, 450)), Vec2(20, 60));
    // Injected window pixels go through the same conversion.
    Scene* s = runScene();
    auto* l = Layer::create();
    s->addChild(l);
    Vec2 seen;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* t, Event*) {
        seen = t->getLocation();
        // Declining the touch is enough here, since only its location at the start matters.
        return false;
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, l);
    director()->getEventDispatcher()->touchBegan(0, 800, 480);
    EXPECT_EQ(seen, Vec2(400, 240));
}

TEST_F(DirectorTest, PointsProjectOntoTheDeviceScreenThroughTheStacks) {
    FakeView* view = FakeView::make(1600, 960);
    director()->setOpenGLView(view);
    director()->setWorldDisplayMode(static_cast<int>(ResolutionPolicy::SHOW_ALL));
    struct Case {
        Vec2 world, screen;
    } cases[] = {{{0, 0}, {0, 960}}, {{800, 480}, {1600, 0}}, {{400, 240}, {800, 480}}, {{10, 450}, {20, 60}}};
    // The test works on a pushed copy, set to identity so that the cases depend on the projection
    // alone, and pops it at the end.
    director()->pushMatrix(MatrixStackType::MATRIX_STACK_MODELVIEW);
    director()->loadIdentityMatrix(MatrixStackType::MATRIX_STACK_MODELVIEW);
    // The default perspective shows the world plane a few tenths of a percent short of exact;
    // what is drawn goes through the same matrices.
    for (Director::Projection projection : {Director::Projection::_2D, Director::Projection::_3D}) {
        director()->setProjection(projection);
        // In pixels: 2 is 0.25 percent of the 800 between the centre and a side of the screen.
        const float tolerance = projection == Director::Projection::_2D ? 0.05f : 2.0f;
        for (const Case& c : cases) {
            Vec2 p = director()->deviceScreenFromGL(c.world);
            EXPECT_NEAR(p.x, c.screen.x, tolerance) << c.world.x << "," << c.world.y;
            EXPECT_NEAR(p.y, c.screen.y, tolerance) << c.world.x << "," << c.world.y;
        }
    }
    // The model-view counts: a point of a node moved by (100, 0) lands 200 pixels further right.
    director()->setProjection(Director::Projection::_2D);
    director()->loadMatrix(MatrixStackType::MATRIX_STACK_MODELVIEW, Mat4::createTranslation(100, 0, 0));
    // (400 + 100) × 2 = 1000, where the same point gave 800 under the identity matrix.
    EXPECT_NEAR(director()->deviceScreenFromGL(Vec2(400, 240)).x, 1000, 0.05f);
    director()->popMatrix(MatrixStackType::MATRIX_STACK_MODELVIEW);
}

TEST_F(DirectorTest, ScissorStateWithAndWithoutAView) {
    EXPECT_FALSE(director()->isScissorEnabled());
    director()->setScissorEnabled(true);
    director()->setScissorRect(Rect(10, 20, 30, 40));
    EXPECT_TRUE(director()->isScissorEnabled());
    EXPECT_EQ(director()->getScissorRect(), Rect(10, 20, 30, 40));
    // With no view the screen rectangle is the whole world, whatever scissor rectangle is set.
    EXPECT_EQ(director()->getScissorScreenRect(), Rect(0, 0, 800, 480));
    director()->setScissorEnabled(false);

    FakeView* view = FakeView::make(1600, 960);
    director()->setOpenGLView(view);
    director()->setScissorEnabled(true);
    director()->setScissorRect(Rect(10, 20, 30, 40));
    // The view gets frame pixels, doubled here: x goes from 10 to 20 and the height from 40 to 80.
    // getScissorRect() still answers in points.
    EXPECT_EQ(view->lastScissor[0], 20);
    EXPECT_EQ(view->lastScissor[3], 80);
    EXPECT_EQ(director()->getScissorRect(), Rect(10, 20, 30, 40));
    // Scissor rects snap outwards to whole frame pixels.
    Rect r = director()->convertToScissorRect(Rect(0.3f, 0.3f, 10, 10));
    // In pixels the rectangle runs from 0.6 to 20.6. Rounding outwards gives 0 to 21, and halving
    // that gives a width of 10.5 points.
    EXPECT_FLOAT_EQ(r.origin.x, 0);
    EXPECT_FLOAT_EQ(r.size.width, 10.5f);
}

TEST_F(DirectorTest, MatrixStacksPushPopLoadAndMultiply) {
    auto mv = MatrixStackType::MATRIX_STACK_MODELVIEW;
    director()->loadIdentityMatrix(mv);
    director()->pushMatrix(mv);
    director()->multiplyMatrix(mv, Mat4::createTranslation(5, 0, 0));
    director()->multiplyMatrix(mv, Mat4::createScale(2, 2, 1));
    Vec2 p = director()->getMatrix(mv).transformPoint(Vec2(1, 1));
    // The matrix multiplied last acts on the point first: (1, 1) is scaled to (2, 2), then moved
    // to (7, 2). The other order would give x = 12.
    EXPECT_EQ(p, Vec2(7, 2));
    director()->popMatrix(mv);
    EXPECT_TRUE(director()->getMatrix(mv).isIdentity());
    ScopedLogCapture capture;
    // Refused with one log line, so the depth stays 1 and getMatrix() still has something to
    // return.
    director()->popMatrix(mv);  // the last matrix stays
    EXPECT_EQ(director()->getMatrixStackDepth(mv), 1u);
    EXPECT_EQ(capture.lines(), 1);
    director()->setProjection(Director::Projection::_2D);
    Vec3 corner = director()->getMatrix(MatrixStackType::MATRIX_STACK_PROJECTION).transformPoint(Vec3(800, 480, 0));
    // The 2D projection maps the world's far corner to 1 on both axes, the edge of the visible
    // range.
    EXPECT_NEAR(corner.x, 1, 1e-5f);
    EXPECT_NEAR(corner.y, 1, 1e-5f);
}

TEST_F(DirectorTest, StatisticsHooksAddToTheRenderersCounters) {
    int cleared = 0;
    director()->setStatisticsHooks([&] { ++cleared; }, [] { return 7u; }, [] { return 42u; });
    runScene();
    EXPECT_EQ(cleared, 1) << "cleared at the start of each frame";
    // An empty scene draws nothing itself, so the totals are exactly what the hooks report.
    EXPECT_EQ(director()->getDrawnBatches(), 7u);
    EXPECT_EQ(director()->getDrawnVertices(), 42u);
    // The scene counts as a node too.
    EXPECT_EQ(director()->getRunningSceneNodeCount(), 1);
}

}  // namespace
