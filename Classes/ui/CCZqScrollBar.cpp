/*
 * Works out where a scroll container lies within its view and draws that as a short line along the
 * view's edge. Drawing is deferred: draw queues a command, and when the command runs, onDraw asks
 * computeThumb for the line and passes it to drawBarLine. computeThumb also keeps the fade state
 * by comparing the container's position with the one it saw last, so no one has to report a move.
 * Owner and container are plain pointers and must stay alive while the bar uses them.
 */
#include "CCZqScrollBar.h"

#include <algorithm>

#include "CCZqScrollLayer.h"
#include "CZqGLVexoV3.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"
#include "zqrender/ZqStroke.h"

namespace {
// Clamps before the cast, so a value such as 300 gives 255 and does not wrap to 44.
uint8_t byteOf(int v) { return static_cast<uint8_t>(std::min(255, std::max(0, v))); }
}  // namespace

CCZqScrollBar* CCZqScrollBar::createScrollBar(CCZqScrollLayer* owner, engine::Node* container, int type) {
    CCZqScrollBar* bar = new CCZqScrollBar();
    if (!bar->init(owner, container, type)) {
        bar->release();
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

bool CCZqScrollBar::init(CCZqScrollLayer* owner, engine::Node* container, int type) {
    if (!CCZqNode::init()) return false;
    m_owner = owner;
    m_container = container;
    m_type = type;
    // The owner's own size is just a starting view; setScrollRect replaces it when the view lies
    // elsewhere in the owner.
    m_scrollRect = owner ? engine::Rect(0, 0, owner->getContentSize().width, owner->getContentSize().height)
                         : engine::Rect::ZERO;
    m_thumbColor = engine::Color4B(255, 255, 255, 180);
    setThick(5);
    m_showing = false;
    m_autoHide = true;
    // Taking the present position as already seen keeps the bar hidden until the container first
    // moves.
    m_lastContainerPosition = container ? container->getPosition() : engine::Vec2::ZERO;
    m_lastMoveTime = CCZqClock::now();
    setGLProgram(CCZqGetGLProgram(engine::GLProgram::SHADER_NAME_POSITION_COLOR));
    return true;
}

// Besides the thickness this copies the owner's size at the moment of the call; a later resize of
// the owner does not reach the bar by itself.
void CCZqScrollBar::setThick(float thick) {
    m_thick = thick;
    if (!m_owner) return;
    setAnchorPoint(engine::Vec2(0, 0));
    setContentSize(m_owner->getContentSize());
}

bool CCZqScrollBar::computeThumb(engine::Vec2* from, engine::Vec2* to, engine::Color4B* color) {
    if (!m_owner || !m_container) return false;
    int fade = 255;
    if (m_autoHide) {
        const engine::Vec2& position = m_container->getPosition();
        if (position != m_lastContainerPosition) {
            m_showing = true;
            m_lastContainerPosition = position;
            m_lastMoveTime = CCZqClock::now();
        }
        if (!m_showing) return false;
        const double e = CCZqClock::elapsed(m_lastMoveTime, CCZqClock::now());
        if (e < 1) {
            // The fade is linear over one second: 0.25 seconds after the last move it is 0.75 *
            // 255, cut to 191.
            fade = static_cast<int>((1 - e) * 255);
        } else {
            m_showing = false;
            return false;
        }
    }

    const float x = m_scrollRect.origin.x, y = m_scrollRect.origin.y;
    const float w = m_scrollRect.size.width, h = m_scrollRect.size.height;
    const engine::Rect box = m_container->getBoundingBox();
    const float bx = box.origin.x, by = box.origin.y, bw = box.size.width, bh = box.size.height;
    const float t = m_thick, half = t * 0.5f;
    engine::Vec2 a, b;
    if (m_type == kScrollLayerType_Horizontal) {
        // Content narrower than the view has nothing to scroll and gets no thumb; equal widths
        // still give a full one.
        if (w > bw) return false;
        const float lower = std::min(half, w - half), upper = std::max(half, w - half);
        const float r = w / bw;
        // The ratio r scales content lengths to view lengths. With a view 100 wide at 0 and
        // content 400 wide at -100, r is 0.25: start is 25, the 200 beyond the right edge take off
        // 50, and end is 50.
        float start = (x - bx) * r;
        const float over = std::max(bx + bw - (x + w), 0.0f);
        float end = w - over * r;
        start = std::min(std::max(start, lower), upper);
        end = std::min(std::max(end, lower), upper);
        a = engine::Vec2(start + x, half + y);
        b = engine::Vec2(end + x, t * 0.5f + y);
    } else {
        // An empty container has no thumb to place.
        if (!(bh > 0)) return false;
        // The limits keep both ends half a thickness inside the view, and min and max keep them in
        // order even when the view is shorter than the bar is thick. Content 50 high at the top of
        // a view 100 high gives -100 and 100, which become 2.5 and 97.5 at thickness 5.
        const float lower = std::min(half, h - half), upper = std::max(half, h - half);
        const float r = h / bh;
        float bottom = (y - by) * r;
        const float over = std::max(by + bh - (y + h), 0.0f);
        float top = h - over * r;
        bottom = std::min(std::max(bottom, lower), upper);
        top = std::min(std::max(top, lower), upper);
        a = engine::Vec2(-t + x + w, bottom + y);
        b = engine::Vec2(-t + x + w, top + y);
    }

    const engine::Color3B& node = getColor();
    // Node opacity and fade both scale the thumb's alpha: 100 at full opacity and a fade of 191
    // gives 74.
    const int alpha = byteOf(m_thumbColor.a * getOpacity() / 255);
    if (color)
        *color = engine::Color4B(byteOf(m_thumbColor.r * node.r / 255), byteOf(m_thumbColor.g * node.g / 255),
                                 byteOf(m_thumbColor.b * node.b / 255), byteOf(alpha * fade / 255));
    if (from) *from = a;
    if (to) *to = b;
    return true;
}

void CCZqScrollBar::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) {
    if (!m_owner || !m_container) return;
    m_barCommand.init(getGlobalZOrder(), transform, flags);
    // The thumb is computed when the command runs, not when it is queued, so the fade state
    // changes at that time.
    m_barCommand.func = [this, transform, flags]() {
        if (engine::GLProgram* program = getGLProgram()) {
            program->use();
            program->setUniformsForBuiltins(transform);
        }
        onDraw(transform, flags);
    };
    renderer->addCommand(&m_barCommand);
}

void CCZqScrollBar::onDraw(const engine::Mat4& transform, uint32_t) {
    engine::Vec2 a, b;
    engine::Color4B color;
    if (!computeThumb(&a, &b, &color)) return;
    drawBarLine(transform, m_thick, a, b, color);
}

void CCZqScrollBar::drawBarLine(const engine::Mat4& transform, float width, const engine::Vec2& from,
                                const engine::Vec2& to, const engine::Color4B& color) {
    engine::GLProgram* program = CCZqGetGLProgram(engine::GLProgram::SHADER_NAME_POSITION_U_COLOR);
    if (!program) return;
    CZqGLVexoV3 handler(program);
    CZqGL* gl = CZqGL::getInstance();
    if (!gl) return;
    // The push and pop enclose the node transform, so it does not leak into what is drawn next.
    gl->PushMatrix();
    gl->MultMatrixf(transform.m);
    ZqStroke stroke(width, 2);
    stroke.SetColor(ZqColorB(color.r, color.g, color.b, color.a));
    stroke.AddPoint(from.x, from.y);
    stroke.AddPoint(to.x, to.y);
    stroke.Render();
    gl->PopMatrix();
}
