#pragma once
// The director owns the running scene, the scene stack and the per-frame services (renderer,
// scheduler, action manager, event dispatcher) and runs the main loop. The host steps it with
// mainLoop(dt); a frame switches to a pending next scene first, then advances the scheduler
// (which steps the actions), draws when a GL view is set and drains the autorelease pool.
// Without a view nothing is drawn, so game logic and tests run without GL.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Node;
class Renderer;
class Scene;
class Scheduler;

enum class MatrixStackType { MATRIX_STACK_MODELVIEW = 0, MATRIX_STACK_PROJECTION = 1, MATRIX_STACK_TEXTURE = 2 };

class Director : public Ref {
public:
    enum class Projection { _2D, _3D, CUSTOM, DEFAULT = _3D };

    static Director* getInstance();
    // The instance if one exists, without creating it.
    static Director* peekInstance();
    // Tears everything down (scenes exit and clean up, services released); the next
    // getInstance() starts afresh. For tests and shutdown.
    static void destroyInstance();

    // ----- scenes -----
    // The first scene; it starts at the next frame.
    void runWithScene(Scene* scene);
    // Replaces the running scene; the old one exits and is cleaned up at the next frame.
    void replaceScene(Scene* scene);
    // Suspends the running scene (exits without clean-up) under a new one.
    void pushScene(Scene* scene);
    // Back to the scene below; ends the director when none is left.
    void popScene();
    void popToRootScene() { popToSceneStackLevel(1); }
    // Pops until `level` scenes remain; level 0 ends the director.
    void popToSceneStackLevel(int level);
    Scene* getRunningScene() const { return m_runningScene; }
    Scene* getNextScene() const { return m_nextScene; }
    std::size_t getSceneCount() const { return m_scenes.size(); }
    bool isSendCleanupToScene() const { return m_sendCleanupToScene; }

    // ----- main loop -----
    // One frame of dt seconds; the host calls it. Does nothing while the animation is stopped.
    void mainLoop(float dt);
    // One frame of the animation interval.
    void mainLoop();
    void setAnimationInterval(float seconds);
    float getAnimationInterval() const { return m_animationInterval; }
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }
    // Pausing stops the scheduler (no timers, no actions); drawing and events go on.
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }
    // Ends at the next frame: the scenes exit and the view is told to end.
    void end() { m_purgeRequested = true; }
    bool isEndRequested() const { return m_purgeRequested; }
    unsigned int getTotalFrames() const { return m_totalFrames; }
    float getDeltaTime() const { return m_deltaTime; }
    void drawScene(float dt);

    // ----- services -----
    Renderer* getRenderer() const { return m_renderer; }
    Scheduler* getScheduler() const { return m_scheduler; }
    void setScheduler(Scheduler* scheduler);
    ActionManager* getActionManager() const { return m_actionManager; }
    void setActionManager(ActionManager* manager);
    EventDispatcher* getEventDispatcher() const { return m_eventDispatcher; }
    // A node drawn over every scene (statistics, the node-picking tool); retained.
    void setNotificationNode(Node* node);
    Node* getNotificationNode() const { return m_notificationNode; }

    // ----- view and world size -----
    // The view the host made (retained); null detaches drawing.
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return m_view; }
    // The logical world (design) size the game lays out in; 800 × 480 by default.
    void setLogicalWorldSize(const Size& size);
    const Size& getLogicalWorldSize() const { return m_logicalWorldSize; }
    Rect getLogicalRect() const { return Rect(Vec2::ZERO, m_logicalWorldSize); }
    // How the world maps on the frame: a ResolutionPolicy value (0 stretch, 2 letterbox, …).
    void setWorldDisplayMode(int policy);
    int getWorldDisplayMode() const { return m_worldDisplayMode; }
    void setResolutionPolicy(int policy) { setWorldDisplayMode(policy); }
    // The widest world aspect shown stretched; wider frames get borders.
    void setMaxWorldDisplayRatio(float ratio);
    float getMaxWorldDisplayRatio() const { return m_maxWorldDisplayRatio; }
    // The window in world points: the part of the world space the frame shows (wider or taller
    // than the logical world when the display mode leaves borders). With flag 1 in world
    // points, with 0 in frame pixels from (0, 0). Without a view: the logical world.
    Rect getLogicalRect(int flag) const;
    Size getLogicalWindowSize() const { return getLogicalRect(1).size; }
    // The device's safe area (free of notches and rounded corners), set by the host in frame
    // pixels (origin bottom-left); the whole frame until set. Flag as for getLogicalRect.
    void setSafeAreaRect(const Rect& framePixels);
    Rect getSafeAreaRect(int flag) const;
    // The window's size: flag 0 in world points, 1 in frame pixels.
    Size getWorldSize(int flag) const;
    // Told whenever the view, the world size or display mode or the safe area changes.
    void setViewSizeObserver(std::function<void()> observer) { m_viewSizeObserver = std::move(observer); }
    Size getWinSize() const { return m_logicalWorldSize; }
    Size getWinSizeInPixels() const;
    Size getFrameSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Rect getVisibleRect() const { return Rect(getVisibleOrigin(), getVisibleSize()); }
    float getContentScaleFactor() const { return m_contentScaleFactor; }
    void setContentScaleFactor(float scale) { m_contentScaleFactor = scale > 0 ? scale : 1; }
    // Device-screen points (origin top-left, y down) to GL points (origin bottom-left) and back.
    Vec2 convertToGL(const Vec2& uiPoint) const;
    Vec2 convertToUI(const Vec2& glPoint) const;
    // A point of the current model-view space (z 0) projected through the model-view and
    // projection stacks onto the device screen: frame pixels, origin top-left, y down.
    Vec2 deviceScreenFromGL(const Vec2& point) const;

    // ----- projection and matrix stacks -----
    void setProjection(Projection projection);
    Projection getProjection() const { return m_projection; }
    float getZEye() const;
    void setDepthTest(bool on);
    bool isDepthTestEnabled() const { return m_depthTest; }
    void setViewport();
    void pushMatrix(MatrixStackType type);
    void popMatrix(MatrixStackType type);
    void loadIdentityMatrix(MatrixStackType type);
    void loadMatrix(MatrixStackType type, const Mat4& m);
    void multiplyMatrix(MatrixStackType type, const Mat4& m);
    const Mat4& getMatrix(MatrixStackType type) const;
    std::size_t getMatrixStackDepth(MatrixStackType type) const;
    void resetMatrixStack();
    // The visit's pair: pushes the given model-view matrix, and pops it again.
    void pushModelView(const Mat4& m) { m_modelView.push_back(m); }
    void popModelView() {
        if (m_modelView.size() > 1)
            m_modelView.pop_back();
        else
            popMatrix(MatrixStackType::MATRIX_STACK_MODELVIEW);  // logs the underflow
    }

    // ----- scissor (rects in world points) -----
    // The part of the world on the screen, which scissor rects are clipped to.
    Rect getScissorScreenRect() const { return getVisibleRect(); }
    bool isScissorEnabled() const;
    void setScissorEnabled(bool enabled);
    // The current scissor rect; zero when none was set.
    Rect getScissorRect() const;
    void setScissorRect(const Rect& rect);
    // A world rect as a scissor rect: whole pixels of the frame, expressed in world points.
    Rect convertToScissorRect(const Rect& worldRect) const;

    // ----- statistics -----
    // Extra draw-call and vertex counters from another renderer (the render library): cleared at
    // the start of each frame and added to the engine's own.
    void setStatisticsHooks(std::function<void()> clear, std::function<unsigned int()> drawCalls,
                            std::function<unsigned int()> vertices);
    unsigned int getDrawnBatches() const;
    unsigned int getDrawnVertices() const;
    // Nodes in the running scene, the scene itself included.
    int getRunningSceneNodeCount() const;
    void setDisplayStats(bool on) { m_displayStats = on; }
    bool isDisplayStats() const { return m_displayStats; }

private:
    Director();
    ~Director() override;
    void setNextScene();
    void purge();
    void applyWorldDisplay();
    std::vector<Mat4>& stack(MatrixStackType type);
    const std::vector<Mat4>& stack(MatrixStackType type) const;

    Renderer* m_renderer = nullptr;
    Scheduler* m_scheduler = nullptr;
    ActionManager* m_actionManager = nullptr;
    EventDispatcher* m_eventDispatcher = nullptr;
    GLView* m_view = nullptr;
    Node* m_notificationNode = nullptr;

    std::vector<Scene*> m_scenes;  // retained
    Scene* m_runningScene = nullptr;  // retained
    Scene* m_nextScene = nullptr;  // held by the stack
    bool m_sendCleanupToScene = false;

    float m_animationInterval = 1.0f / 60;
    bool m_animating = true;
    bool m_paused = false;
    bool m_purgeRequested = false;
    unsigned int m_totalFrames = 0;
    float m_deltaTime = 0;

    Size m_logicalWorldSize{800, 480};
    int m_worldDisplayMode = 0;
    float m_maxWorldDisplayRatio = 0;
    float m_contentScaleFactor = 1;

    Projection m_projection = Projection::DEFAULT;
    bool m_depthTest = false;
    std::vector<Mat4> m_modelView, m_projectionStack, m_texture;

    bool m_scissorEnabled = false;  // used while there is no view
    Rect m_scissorRect;

    Rect m_safeAreaPixels;
    bool m_hasSafeArea = false;
    std::function<void()> m_viewSizeObserver;
    void notifyViewSize() const {
        if (m_viewSizeObserver) m_viewSizeObserver();
    }

    std::function<void()> m_statsClear;
    std::function<unsigned int()> m_statsDrawCalls, m_statsVertices;
    bool m_displayStats = false;
};

}  // namespace engine
