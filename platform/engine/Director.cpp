/*
 * Steps a game frame by frame: scene calls merely record a pending scene in m_nextScene, and
 * drawScene() makes the switch, runs the scheduler, visits the scene tree into the renderer and
 * swaps the view's buffers. The stack and m_runningScene each hold their own reference to a scene,
 * while m_nextScene borrows the stack's. Ending is deferred in the same way, with a flag that
 * mainLoop() turns into purge(). World size, view and projection are linked: changing the first
 * two rebuilds the projection and calls the size observer. Each matrix stack keeps at least one
 * entry, since its top is read without a check.
 */
#include "engine/Director.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/ActionManager.h"
#include "engine/EventDispatcher.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace engine {
namespace {
Director* g_director = nullptr;
bool g_destroying = false;

// Counts the node itself plus its whole subtree by recursion. A node with two children, one of
// which has a child of its own, gives 1 + 1 + 2 = 4.
int countNodes(const Node* node) {
    int n = 1;
    for (const Node* child : node->getChildren()) n += countNodes(child);
    return n;
}
}  // namespace

Director* Director::getInstance() {
    if (!g_director) {
        if (g_destroying) logError("Director::getInstance during teardown");
        g_director = new Director();
    }
    return g_director;
}

Director* Director::peekInstance() { return g_director; }

void Director::destroyInstance() {
    if (!g_director) return;
    Director* d = g_director;
    g_destroying = true;
    // Purging and draining the pool come before g_director is cleared, so exit callbacks and
    // destructors that call getInstance() still reach this director instead of creating a second
    // one.
    d->purge();
    AutoreleasePool::current()->clear();
    g_director = nullptr;
    g_destroying = false;
    d->release();
}

Director::Director() {
    m_renderer = new Renderer();
    m_scheduler = new Scheduler();
    m_actionManager = new ActionManager();
    m_eventDispatcher = new EventDispatcher();
    ActionManager* actions = m_actionManager;
    // The callback captures the manager as a raw pointer and holds no reference, so it must be
    // unscheduled before the manager is released, as setActionManager() does.
    m_scheduler->scheduleUpdate(actions, Scheduler::PRIORITY_SYSTEM, false,
                                [actions](float dt) { actions->update(dt); });
    resetMatrixStack();
}

// Scenes are not released here. destroyInstance() runs purge() first, which empties the stack and
// drops the running scene.
Director::~Director() {
    safeRelease(m_view);
    safeRelease(m_notificationNode);
    safeRelease(m_eventDispatcher);
    safeRelease(m_actionManager);
    safeRelease(m_scheduler);
    delete m_renderer;
    m_renderer = nullptr;
}

// ----- scenes -----

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        logError("Director::runWithScene: null scene");
        return;
    }
    // The stack is tested too because a scene pushed before the first frame is on the stack but
    // not yet in m_runningScene.
    if (m_runningScene || !m_scenes.empty()) {
        logError("Director::runWithScene: a scene already runs; use replaceScene");
        return;
    }
    pushScene(scene);
    startAnimation();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        logError("Director::replaceScene: null scene");
        return;
    }
    if (m_scenes.empty()) {
        runWithScene(scene);
        return;
    }
    // Asking again for the scene that is already pending changes nothing, so its references stay
    // balanced.
    if (scene == m_nextScene) return;
    if (m_nextScene && m_nextScene != m_runningScene) {
        // A scene that was about to start never ran; drop it.
        if (m_nextScene->isRunning()) {
            m_nextScene->onExitTransitionDidStart();
            m_nextScene->onExit();
        }
        // The dropped scene is still alive here, because its stack entry is released further down.
        m_nextScene->cleanup();
        m_nextScene = nullptr;
    }
    m_sendCleanupToScene = true;
    // Retaining before releasing matters when the given scene is already the top entry: the other
    // order could destroy it before it is stored again.
    scene->retain();
    m_scenes.back()->release();
    m_scenes.back() = scene;
    m_nextScene = scene;
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        logError("Director::pushScene: null scene");
        return;
    }
    // setNextScene() reads this flag; false lets the outgoing scene exit but keep its actions and
    // timers for its return.
    m_sendCleanupToScene = false;
    scene->retain();
    m_scenes.push_back(scene);
    m_nextScene = scene;
}

void Director::popScene() {
    if (m_scenes.empty()) {
        logError("Director::popScene: no scene");
        return;
    }
    // This gives up the stack's reference alone. A running scene survives through m_runningScene
    // until setNextScene() or purge() has sent its exit calls.
    m_scenes.back()->release();
    m_scenes.pop_back();
    if (m_scenes.empty()) {
        end();
        return;
    }
    m_sendCleanupToScene = true;
    m_nextScene = m_scenes.back();
}

void Director::popToSceneStackLevel(int level) {
    if (level <= 0) {
        end();
        return;
    }
    // A stack that already has `level` scenes or fewer is left as it is, and no switch is
    // requested.
    if (static_cast<std::size_t>(level) >= m_scenes.size()) return;
    // The running scene may be the top or, when a pushed scene has not shown yet, below it.
    Scene* running = m_runningScene;
    // Searches just the entries that will be removed. With A, B, C on the stack, C running and
    // level 1, the range is B and C: C exits here, B is cleaned up in the loop, and A becomes the
    // next scene.
    bool runningLeaves =
        running && std::find(m_scenes.begin() + level, m_scenes.end(), running) != m_scenes.end();
    if (runningLeaves) {
        // It leaves now, once; the frame's scene switch then has no running scene to leave.
        running->onExitTransitionDidStart();
        running->onExit();
        running->cleanup();
        // Drops the reference of m_runningScene. The stack entry still holds the scene until the
        // loop releases it, so the pointer comparison below stays meaningful.
        running->release();
        m_runningScene = nullptr;
    }
    while (m_scenes.size() > static_cast<std::size_t>(level)) {
        Scene* s = m_scenes.back();
        if (!runningLeaves || s != running) {
            // A suspended scene has already had its exit calls from setNextScene(), so it needs
            // just the clean-up.
            if (s->isRunning()) {
                s->onExitTransitionDidStart();
                s->onExit();
            }
            s->cleanup();
        }
        s->release();
        m_scenes.pop_back();
    }
    m_nextScene = m_scenes.back();
    m_sendCleanupToScene = true;
}

// Carries out the pending switch. Callers check m_nextScene first, since it is dereferenced here
// without a null test.
void Director::setNextScene() {
    Scene* next = m_nextScene;
    // Cleared before the callbacks run, so a scene requested from onExit() or onEnter() stays
    // pending instead of being wiped afterwards.
    m_nextScene = nullptr;
    bool runningIsTransition = m_runningScene && m_runningScene->isTransition();
    bool nextIsTransition = next->isTransition();
    if (m_runningScene == next) return;
    Scene* old = m_runningScene;
    // When the new scene is a transition, the old one gets no exit or clean-up calls here and
    // remains entered.
    if (old && !nextIsTransition) {
        old->onExitTransitionDidStart();
        old->onExit();
        if (m_sendCleanupToScene) old->cleanup();
    }
    // The running scene gets a reference apart from the stack's, so popScene() can drop the entry
    // while the scene is still on screen. It is taken before the old scene is released, in case
    // that one held the new scene.
    next->retain();
    m_runningScene = next;
    safeRelease(old);
    // A transition has entered its incoming scene itself.
    if (!runningIsTransition) {
        m_runningScene->onEnter();
        m_runningScene->onEnterTransitionDidFinish();
    }
}

// ----- main loop -----

void Director::mainLoop() { mainLoop(m_animationInterval); }

void Director::mainLoop(float dt) {
    // Tested before m_animating, so a requested end is carried out even while the animation is
    // stopped. This frame draws nothing.
    if (m_purgeRequested) {
        purge();
        if (m_view) {
            m_view->end();
            safeRelease(m_view);
        }
        return;
    }
    if (!m_animating) return;
    drawScene(dt);
    // Draining last keeps objects autoreleased during the frame alive until its drawing is
    // finished.
    AutoreleasePool::current()->clear();
}

void Director::drawScene(float dt) {
    m_deltaTime = dt < 0 ? 0 : dt;
    if (m_nextScene) setNextScene();
    if (!m_paused) {
        m_scheduler->update(m_deltaTime);
        // The frame's callbacks may have asked for a new scene; it shows from this frame on.
        if (m_nextScene) setNextScene();
    }
    // Counters are reset even when no view is set, so they don't keep the figures of an earlier
    // drawn frame.
    m_renderer->resetCounters();
    if (m_statsClear) m_statsClear();
    if (m_view && m_view->isOpenGLReady()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        pushMatrix(MatrixStackType::MATRIX_STACK_MODELVIEW);
        // A copy: the visits push onto the same stack, which may move its storage, and a
        // transition hands this matrix to two scenes in turn.
        const Mat4 root = getMatrix(MatrixStackType::MATRIX_STACK_MODELVIEW);
        if (m_runningScene) m_runningScene->visit(m_renderer, root, FLAGS_TRANSFORM_DIRTY);
        // Visited after the scene and before the single render() call, so its commands are queued
        // behind the scene's.
        if (m_notificationNode) m_notificationNode->visit(m_renderer, root, FLAGS_TRANSFORM_DIRTY);
        m_renderer->render();
        popMatrix(MatrixStackType::MATRIX_STACK_MODELVIEW);
        m_view->swapBuffers();
    }
    ++m_totalFrames;
}

void Director::setAnimationInterval(float seconds) {
    // Written as a negation so that NaN, for which every comparison is false, is refused along
    // with zero and negative values.
    if (!(seconds > 0)) {
        logError("Director::setAnimationInterval: %f is not a positive interval", seconds);
        return;
    }
    m_animationInterval = seconds;
}

void Director::pause() { m_paused = true; }

void Director::resume() { m_paused = false; }

// Shared by destroyInstance() and the deferred end in mainLoop(). Scenes go first and the services
// are emptied after them, so whatever the exit callbacks still schedule or register is removed as
// well.
void Director::purge() {
    m_purgeRequested = false;
    // Kept purely for comparison, so the running scene, which is normally on the stack too, is not
    // cleaned up twice. It is not dereferenced after its release.
    Scene* cleaned = m_runningScene;
    if (m_runningScene) {
        Scene* running = m_runningScene;
        if (running->isRunning()) {
            running->onExitTransitionDidStart();
            running->onExit();
        }
        running->cleanup();
        m_runningScene = nullptr;
        running->release();
    }
    m_nextScene = nullptr;
    std::vector<Scene*> scenes;
    // The loop works on a local vector, so a callback that changes m_scenes can't invalidate the
    // iteration.
    scenes.swap(m_scenes);
    for (Scene* s : scenes) {
        if (s != cleaned) s->cleanup();
        s->release();
    }
    if (m_notificationNode) {
        m_notificationNode->cleanup();
        safeRelease(m_notificationNode);
    }
    m_scheduler->unscheduleAll();
    m_actionManager->removeAllActions();
    m_eventDispatcher->cancelAllTouches();
    m_eventDispatcher->removeAllEventListeners();
    m_renderer->discard();
    resetMatrixStack();
}

// ----- services -----

void Director::setScheduler(Scheduler* scheduler) {
    if (!scheduler || scheduler == m_scheduler) return;
    assignRetained(m_scheduler, scheduler);
}

void Director::setActionManager(ActionManager* manager) {
    if (!manager || manager == m_actionManager) return;
    // The old manager's callback must go before assignRetained() releases the manager, or the
    // scheduler could call into a destroyed object.
    m_scheduler->unscheduleUpdate(m_actionManager);
    assignRetained(m_actionManager, manager);
    m_scheduler->scheduleUpdate(manager, Scheduler::PRIORITY_SYSTEM, false,
                                [manager](float dt) { manager->update(dt); });
}

void Director::setNotificationNode(Node* node) {
    if (m_notificationNode == node) return;
    if (m_notificationNode) {
        // This node has no parent in the scene tree, so the director sends its enter and exit
        // calls itself.
        m_notificationNode->onExit();
        m_notificationNode->cleanup();
    }
    assignRetained(m_notificationNode, node);
    if (node) {
        node->onEnter();
        node->onEnterTransitionDidFinish();
    }
}

// ----- view and world size -----

void Director::setOpenGLView(GLView* view) {
    if (view == m_view) return;
    assignRetained(m_view, view);
    if (m_view) {
        applyWorldDisplay();
        // The projection is reloaded because it also sets the viewport, which needs a view.
        setProjection(m_projection);
    }
    notifyViewSize();
}

void Director::applyWorldDisplay() {
    if (!m_view) return;
    m_view->setMaxAspectRatio(m_maxWorldDisplayRatio);
    int mode = m_worldDisplayMode;
    // UNKNOWN serves as the upper bound of the valid policies; a value outside the range falls
    // back to 0.
    if (mode < 0 || mode >= static_cast<int>(ResolutionPolicy::UNKNOWN)) mode = 0;
    m_view->setDesignResolutionSize(m_logicalWorldSize.width, m_logicalWorldSize.height,
                                    static_cast<ResolutionPolicy>(mode));
}

void Director::setLogicalWorldSize(const Size& size) {
    if (size.width <= 0 || size.height <= 0) {
        logError("Director::setLogicalWorldSize: invalid size %.1f x %.1f", size.width, size.height);
        return;
    }
    m_logicalWorldSize = size;
    applyWorldDisplay();
    // Both the orthographic and the perspective matrix are computed from the world size, so they
    // must be rebuilt when it changes.
    if (m_view) setProjection(m_projection);
    notifyViewSize();
}

Rect Director::getLogicalRect(int flag) const {
    if (!m_view) return Rect(Vec2::ZERO, m_logicalWorldSize);
    const Size frame = getFrameSize();
    if (flag != 1) return Rect(Vec2::ZERO, frame);
    // Window y runs downwards, so the bottom-left corner is (0, height) and the top-right is
    // (width, 0). If the view centres an 800 × 480 world unscaled in a 1000 × 480 frame, the
    // result starts at x = -100 and is 1000 wide.
    const Vec2 lower = convertToGL(Vec2(0, frame.height));
    const Vec2 upper = convertToGL(Vec2(frame.width, 0));
    return Rect(lower, Size(upper.x - lower.x, upper.y - lower.y));
}

void Director::setSafeAreaRect(const Rect& framePixels) {
    m_safeAreaPixels = framePixels;
    m_hasSafeArea = true;
    notifyViewSize();
}

Rect Director::getSafeAreaRect(int flag) const {
    if (!m_view || !m_hasSafeArea) return getLogicalRect(flag);
    if (flag != 1) return m_safeAreaPixels;
    const Size frame = getFrameSize();
    // Frame pixels have y up here; the window conversion takes y down.
    const Rect& s = m_safeAreaPixels;
    // With a frame height of 480 and a safe area from y = 20 with height 440, the lower edge
    // becomes window y 460 and the upper edge 480 - 20 - 440 = 20.
    const Vec2 lower = convertToGL(Vec2(s.origin.x, frame.height - s.origin.y));
    const Vec2 upper = convertToGL(Vec2(s.origin.x + s.size.width, frame.height - s.origin.y - s.size.height));
    return Rect(lower, Size(upper.x - lower.x, upper.y - lower.y));
}

// The flag has the opposite sense to getLogicalRect(): 0 here asks for world points, so it is
// passed on as 1.
Size Director::getWorldSize(int flag) const { return getLogicalRect(flag == 0 ? 1 : 0).size; }

void Director::setWorldDisplayMode(int policy) {
    if (policy < 0 || policy >= static_cast<int>(ResolutionPolicy::UNKNOWN)) {
        logError("Director::setWorldDisplayMode: unknown policy %d", policy);
        return;
    }
    m_worldDisplayMode = policy;
    applyWorldDisplay();
    notifyViewSize();
}

void Director::setMaxWorldDisplayRatio(float ratio) {
    m_maxWorldDisplayRatio = ratio > 0 ? ratio : 0;
    applyWorldDisplay();
}

Size Director::getWinSizeInPixels() const {
    // Scales the logical world size, not the frame; the frame's real pixels come from
    // getFrameSize().
    return Size(m_logicalWorldSize.width * m_contentScaleFactor, m_logicalWorldSize.height * m_contentScaleFactor);
}

Size Director::getFrameSize() const { return m_view ? m_view->getFrameSize() : m_logicalWorldSize; }

Size Director::getVisibleSize() const { return m_view ? m_view->getVisibleSize() : m_logicalWorldSize; }

Vec2 Director::getVisibleOrigin() const { return m_view ? m_view->getVisibleOrigin() : Vec2::ZERO; }

Vec2 Director::convertToGL(const Vec2& ui) const {
    if (m_view) return m_view->convertWindowToDesign(ui);
    // Without a view one point equals one pixel and just the y axis flips: y = 100 in a world 480
    // high becomes 380. convertToUI() applies the same flip, so the two undo each other.
    return Vec2(ui.x, m_logicalWorldSize.height - ui.y);
}

Vec2 Director::convertToUI(const Vec2& gl) const {
    if (m_view) return m_view->convertDesignToWindow(gl);
    return Vec2(gl.x, m_logicalWorldSize.height - gl.y);
}

Vec2 Director::deviceScreenFromGL(const Vec2& point) const {
    const Mat4 mvp = getMatrix(MatrixStackType::MATRIX_STACK_PROJECTION) * getMatrix(MatrixStackType::MATRIX_STACK_MODELVIEW);
    const Vec4 clip = mvp.transformVector(Vec4(point.x, point.y, 0, 1));
    // A point at the eye plane has no place on the screen; keep it unprojected.
    if (std::fabs(clip.w) < 1e-6f) return convertToUI(point);
    // After the divide by w, visible coordinates lie in -1 to 1 and are mapped to the world size.
    // In a world 800 wide, -1 gives 0, 0 gives 400 and 1 gives 800.
    const Vec2 design((clip.x / clip.w + 1) * 0.5f * m_logicalWorldSize.width,
                      (clip.y / clip.w + 1) * 0.5f * m_logicalWorldSize.height);
    return convertToUI(design);
}

// ----- projection and matrix stacks -----

float Director::getZEye() const { return m_logicalWorldSize.height / 1.1566f; }

void Director::setProjection(Projection projection) {
    m_projection = projection;
    Size size = m_logicalWorldSize;
    setViewport();
    switch (projection) {
        case Projection::_2D:
            loadMatrix(MatrixStackType::MATRIX_STACK_PROJECTION,
                       Mat4::createOrthographicOffCenter(0, size.width, 0, size.height, -1024, 1024));
            loadIdentityMatrix(MatrixStackType::MATRIX_STACK_MODELVIEW);
            break;
        case Projection::_3D: {
            float zeye = getZEye();
            // The eye distance makes the z = 0 plane nearly fill the view at 60 degrees: for
            // height 480 it is about 415, and 2 × 415 × tan 30° is about 479. The far plane at 415
            // + 240 = 655 keeps nodes visible down to z = -240.
            Mat4 perspective = Mat4::createPerspective(60, size.width / size.height, 10, zeye + size.height / 2);
            Vec3 eye(size.width / 2, size.height / 2, zeye), center(size.width / 2, size.height / 2, 0);
            Mat4 look = Mat4::createLookAt(eye, center, Vec3(0, 1, 0));
            loadMatrix(MatrixStackType::MATRIX_STACK_PROJECTION, perspective * look);
            loadIdentityMatrix(MatrixStackType::MATRIX_STACK_MODELVIEW);
            break;
        }
        // The viewport is set above, but both matrices are left for the caller to load.
        case Projection::CUSTOM:
            break;
    }
}

void Director::setDepthTest(bool on) {
    m_depthTest = on;
    if (!m_view || !m_view->isOpenGLReady()) return;
    if (on) {
        glClearDepthf(1.0f);
        glEnable(GL_DEPTH_TEST);
        // Fragments of equal depth pass, so among nodes at the same z the one drawn later still
        // covers the earlier one.
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
}

void Director::setViewport() {
    if (m_view) m_view->setViewPortInPoints(0, 0, m_logicalWorldSize.width, m_logicalWorldSize.height);
}

std::vector<Mat4>& Director::stack(MatrixStackType type) {
    switch (type) {
        case MatrixStackType::MATRIX_STACK_PROJECTION:
            return m_projectionStack;
        case MatrixStackType::MATRIX_STACK_TEXTURE:
            return m_texture;
        default:
            return m_modelView;
    }
}

const std::vector<Mat4>& Director::stack(MatrixStackType type) const {
    // The cast lets both overloads share one switch; the non-const version merely selects a member
    // and modifies nothing.
    return const_cast<Director*>(this)->stack(type);
}

void Director::pushMatrix(MatrixStackType type) {
    auto& s = stack(type);
    // Pushing a copy of the vector's own last element is allowed by the standard, even when the
    // push reallocates.
    s.push_back(s.back());
}

void Director::popMatrix(MatrixStackType type) {
    auto& s = stack(type);
    // The last entry is never popped, because back() on an empty vector is undefined.
    if (s.size() <= 1) {
        logError("Director::popMatrix: stack %d would become empty", static_cast<int>(type));
        return;
    }
    s.pop_back();
}

void Director::loadIdentityMatrix(MatrixStackType type) { stack(type).back().setIdentity(); }

void Director::loadMatrix(MatrixStackType type, const Mat4& m) { stack(type).back() = m; }

void Director::multiplyMatrix(MatrixStackType type, const Mat4& m) {
    Mat4& top = stack(type).back();
    // The new matrix goes on the right, so it acts on a point before the transforms already on the
    // stack.
    top = top * m;
}

// The reference points into the stack's storage, so a later push may leave it dangling; copy it if
// it must outlive one.
const Mat4& Director::getMatrix(MatrixStackType type) const { return stack(type).back(); }

std::size_t Director::getMatrixStackDepth(MatrixStackType type) const { return stack(type).size(); }

void Director::resetMatrixStack() {
    m_modelView.assign(1, Mat4());
    m_projectionStack.assign(1, Mat4());
    m_texture.assign(1, Mat4());
}

// ----- scissor -----

bool Director::isScissorEnabled() const { return m_view ? m_view->isScissorEnabled() : m_scissorEnabled; }

void Director::setScissorEnabled(bool enabled) {
    // Stored here as well as in the view, so there is a value to report once no view is set.
    m_scissorEnabled = enabled;
    if (m_view) m_view->enableScissor(enabled);
}

Rect Director::getScissorRect() const { return m_view ? m_view->getScissorRect() : m_scissorRect; }

void Director::setScissorRect(const Rect& rect) {
    m_scissorRect = rect;
    if (m_view) m_view->setScissorInPoints(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
}

Rect Director::convertToScissorRect(const Rect& world) const {
    float sx = m_view ? m_view->getScaleX() : 1, sy = m_view ? m_view->getScaleY() : 1;
    // A scale of zero would make the divisions below meaningless, so an empty rect is returned.
    if (sx <= 0 || sy <= 0) return Rect::ZERO;
    // Snap outwards to whole frame pixels so a clipped edge never eats a pixel row.
    float x0 = std::floor(world.getMinX() * sx) / sx, y0 = std::floor(world.getMinY() * sy) / sy;
    // At scale 1.5, an x range of 1 to 3 is 1.5 to 4.5 pixels, widened to 1 to 5 and returned as
    // about 0.67 to 3.33.
    float x1 = std::ceil(world.getMaxX() * sx) / sx, y1 = std::ceil(world.getMaxY() * sy) / sy;
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// ----- statistics -----

void Director::setStatisticsHooks(std::function<void()> clear, std::function<unsigned int()> drawCalls,
                                  std::function<unsigned int()> vertices) {
    m_statsClear = std::move(clear);
    m_statsDrawCalls = std::move(drawCalls);
    m_statsVertices = std::move(vertices);
}

unsigned int Director::getDrawnBatches() const {
    // An unset hook adds 0; it must be tested first, since calling an empty std::function throws.
    return m_renderer->getDrawnBatches() + (m_statsDrawCalls ? m_statsDrawCalls() : 0);
}

unsigned int Director::getDrawnVertices() const {
    return m_renderer->getDrawnVertices() + (m_statsVertices ? m_statsVertices() : 0);
}

// Walks the whole tree on each call, so the cost grows with the scene. Without a running scene the
// result is 0.
int Director::getRunningSceneNodeCount() const { return m_runningScene ? countNodes(m_runningScene) : 0; }

}  // namespace engine
