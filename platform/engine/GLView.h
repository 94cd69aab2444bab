#pragma once
// The drawing surface, implemented by the host (EGL on Linux). The view maps the frame (the
// surface in pixels) onto the design resolution by a resolution policy and owns the GL-side
// scissor and viewport calls; the director draws only while it has a view, so logic runs
// without GL at all.
//
// The base class does the policy arithmetic and keeps the scissor state itself; a host
// overrides the GL hooks (applyViewport, applyScissor…, swapBuffers) to reach the GPU.
#include <string>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

enum class ResolutionPolicy {
    EXACT_FIT = 0,     // stretch both axes to the frame
    NO_BORDER = 1,     // uniform scale that fills the frame, cutting the overflow
    SHOW_ALL = 2,      // uniform scale that fits the frame, with borders (letterbox)
    FIXED_HEIGHT = 3,  // design height kept, width follows the frame's aspect
    FIXED_WIDTH = 4,   // design width kept, height follows the frame's aspect
    UNKNOWN = 5,
};

class GLView : public Ref {
public:
    ~GLView() override;

    // Stops the surface; the host decides what that means (close the window, end the loop).
    virtual void end() = 0;
    virtual bool isOpenGLReady() = 0;
    virtual void swapBuffers() = 0;
    virtual void setIMEKeyboardState(bool /*open*/) {}
    // GL context attributes asked for before the surface is made.
    struct ContextAttrs {
        int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
    };
    static void setGLContextAttrs(const ContextAttrs& attrs);
    static ContextAttrs getGLContextAttrs();

    // ----- sizes -----
    virtual void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return m_frameSize; }
    void setViewName(const std::string& name) { m_viewName = name; }
    const std::string& getViewName() const { return m_viewName; }

    virtual void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return m_designResolutionSize; }
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }
    // The part of the design area that shows on the frame, and its origin in design points.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Rect getVisibleRect() const { return Rect(getVisibleOrigin(), getVisibleSize()); }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // Pixels of the frame on the screen per frame point (1 on a desktop host).
    void setFrameZoomFactor(float zoom) { m_frameZoomFactor = zoom; }
    float getFrameZoomFactor() const { return m_frameZoomFactor; }
    // Widest frame aspect (width / height) that EXACT_FIT stretches to; a wider frame gets side
    // borders. 0 means no limit.
    void setMaxAspectRatio(float ratio) { m_maxAspectRatio = ratio; updateDesignResolution(); }
    float getMaxAspectRatio() const { return m_maxAspectRatio; }
    // The viewport in frame pixels that the design area maps onto.
    const Rect& getViewPortRect() const { return m_viewPortRect; }

    // ----- GL state (design points in, frame pixels to GL) -----
    virtual void setViewPortInPoints(float x, float y, float w, float h);
    virtual void setScissorInPoints(float x, float y, float w, float h);
    // The current scissor rect in design points (zero when none was set).
    virtual Rect getScissorRect() const;
    virtual bool isScissorEnabled() const { return m_scissorEnabled; }
    virtual void enableScissor(bool enable);

    // Window pixels (origin top-left, y down) to design points (origin bottom-left, y up).
    Vec2 convertWindowToDesign(const Vec2& windowPixels) const;
    Vec2 convertDesignToWindow(const Vec2& designPoint) const;

protected:
    GLView() = default;
    // GL hooks with frame-pixel arguments; the defaults only record.
    virtual void applyViewport(int x, int y, int w, int h) { (void)x, (void)y, (void)w, (void)h; }
    virtual void applyScissor(int x, int y, int w, int h) { (void)x, (void)y, (void)w, (void)h; }
    virtual void applyScissorEnabled(bool enabled) { (void)enabled; }
    void updateDesignResolution();

    std::string m_viewName;
    Size m_frameSize;
    Size m_designResolutionSize;
    ResolutionPolicy m_policy = ResolutionPolicy::UNKNOWN;
    Rect m_viewPortRect;
    float m_scaleX = 1, m_scaleY = 1;
    float m_frameZoomFactor = 1;
    float m_maxAspectRatio = 0;
    bool m_scissorEnabled = false;
    Rect m_scissorPoints;
};

}  // namespace engine
