/*
 * Works out how design points land on frame pixels, and uses that mapping for viewport, scissor
 * and pointer positions. A change of frame size, design size or aspect limit leads to
 * updateDesignResolution, which refreshes the two scales and the viewport rect that the
 * conversions read. Results go to the host through the apply hooks in whole frame pixels. Frame
 * and design size may arrive in either order.
 */
#include "engine/GLView.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {
namespace {
GLView::ContextAttrs g_contextAttrs;
}

GLView::~GLView() = default;

void GLView::setGLContextAttrs(const ContextAttrs& attrs) { g_contextAttrs = attrs; }
GLView::ContextAttrs GLView::getGLContextAttrs() { return g_contextAttrs; }

void GLView::setFrameSize(float width, float height) {
    m_frameSize = Size(width, height);
    // The first frame size doubles as the design size until one is set, which gives a scale of 1.
    // Later frame sizes leave an existing design size for the policy to handle.
    if (m_designResolutionSize.width <= 0 || m_designResolutionSize.height <= 0) m_designResolutionSize = m_frameSize;
    updateDesignResolution();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) {
        logError("GLView::setDesignResolutionSize: invalid size %.1f x %.1f", width, height);
        return;
    }
    m_designResolutionSize = Size(width, height);
    m_policy = policy;
    updateDesignResolution();
}

void GLView::updateDesignResolution() {
    // Until both sizes are known the earlier scales and viewport stay, so the divisions below
    // never see a zero size.
    if (m_frameSize.width <= 0 || m_frameSize.height <= 0 || m_designResolutionSize.width <= 0 ||
        m_designResolutionSize.height <= 0)
        return;
    float frameWidth = m_frameSize.width;
    // With a limit of 1.5, a 1920x1080 frame is scaled as if 1620 wide, and the centring below
    // leaves 150 pixels on each side.
    if (m_policy == ResolutionPolicy::EXACT_FIT && m_maxAspectRatio > 0 &&
        frameWidth > m_frameSize.height * m_maxAspectRatio)
        frameWidth = m_frameSize.height * m_maxAspectRatio;
    m_scaleX = frameWidth / m_designResolutionSize.width;
    m_scaleY = m_frameSize.height / m_designResolutionSize.height;
    switch (m_policy) {
        case ResolutionPolicy::NO_BORDER:
            // For a 1920x1080 frame and a 960x640 design the scales are 2 and 1.6875. This picks
            // 2, so the viewport is 1280 high and starts at y = -100.
            m_scaleX = m_scaleY = std::max(m_scaleX, m_scaleY);
            break;
        case ResolutionPolicy::SHOW_ALL:
            m_scaleX = m_scaleY = std::min(m_scaleX, m_scaleY);
            break;
        case ResolutionPolicy::FIXED_HEIGHT:
            m_scaleX = m_scaleY;
            // The design size itself is rewritten here, so getDesignResolutionSize can differ from
            // what was set. In the same example the width becomes ceil(1920 / 1.6875) = 1138.
            m_designResolutionSize.width = std::ceil(m_frameSize.width / m_scaleX);
            break;
        case ResolutionPolicy::FIXED_WIDTH:
            m_scaleY = m_scaleX;
            m_designResolutionSize.height = std::ceil(m_frameSize.height / m_scaleY);
            break;
        default:
            break;
    }
    float w = m_designResolutionSize.width * m_scaleX;
    float h = m_designResolutionSize.height * m_scaleY;
    m_viewPortRect = Rect((m_frameSize.width - w) / 2, (m_frameSize.height - h) / 2, w, h);
}

Size GLView::getVisibleSize() const {
    if (m_policy == ResolutionPolicy::NO_BORDER)
        return Size(m_frameSize.width / m_scaleX, m_frameSize.height / m_scaleY);
    return m_designResolutionSize;
}

Vec2 GLView::getVisibleOrigin() const {
    if (m_policy == ResolutionPolicy::NO_BORDER) {
        Size visible = getVisibleSize();
        // For that example 540 of the 640 design points show, so the origin is at y = 50.
        return Vec2((m_designResolutionSize.width - visible.width) / 2,
                    (m_designResolutionSize.height - visible.height) / 2);
    }
    return Vec2::ZERO;
}

void GLView::setViewPortInPoints(float x, float y, float w, float h) {
    applyViewport(static_cast<int>(std::lround(x * m_scaleX + m_viewPortRect.origin.x)),
                  static_cast<int>(std::lround(y * m_scaleY + m_viewPortRect.origin.y)),
                  static_cast<int>(std::lround(w * m_scaleX)), static_cast<int>(std::lround(h * m_scaleY)));
}

void GLView::setScissorInPoints(float x, float y, float w, float h) {
    // Kept in points, since the rounded pixel values could not give back the exact rect.
    m_scissorPoints = Rect(x, y, w, h);
    applyScissor(static_cast<int>(std::floor(x * m_scaleX + m_viewPortRect.origin.x)),
                 static_cast<int>(std::floor(y * m_scaleY + m_viewPortRect.origin.y)),
                 static_cast<int>(std::ceil(w * m_scaleX)), static_cast<int>(std::ceil(h * m_scaleY)));
}

Rect GLView::getScissorRect() const { return m_scissorPoints; }

void GLView::enableScissor(bool enable) {
    m_scissorEnabled = enable;
    applyScissorEnabled(enable);
}

Vec2 GLView::convertWindowToDesign(const Vec2& px) const {
    float zoom = m_frameZoomFactor > 0 ? m_frameZoomFactor : 1;
    float x = px.x / zoom, y = px.y / zoom;
    // The viewport is centred, so its top and bottom margins are equal and origin.y + height is
    // also its lower edge when y runs down. With a viewport of (150, 0, 1620, 1080), window pixel
    // (150, 1080) becomes design point (0, 0).
    return Vec2((x - m_viewPortRect.origin.x) / m_scaleX,
                (m_viewPortRect.origin.y + m_viewPortRect.size.height - y) / m_scaleY);
}

Vec2 GLView::convertDesignToWindow(const Vec2& p) const {
    float zoom = m_frameZoomFactor > 0 ? m_frameZoomFactor : 1;
    float x = p.x * m_scaleX + m_viewPortRect.origin.x;
    float y = m_viewPortRect.origin.y + m_viewPortRect.size.height - p.y * m_scaleY;
    return Vec2(x * zoom, y * zoom);
}

}  // namespace engine
