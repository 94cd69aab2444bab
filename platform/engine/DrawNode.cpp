/*
 * Collects coloured triangles and lines into two vertex lists and hands them to the renderer
 * through one custom command whenever the node is drawn. The shape calls only append, so shapes
 * are drawn again each time until clear() empties both lists. Colours are premultiplied as they
 * are stored; the node's displayed colour and opacity go onto a scratch copy when the command
 * runs, so the stored vertices keep their own colours. The immediate helpers at the end build
 * vertices the same way but submit them at once and keep nothing.
 */
#include "engine/DrawNode.h"

#include <cmath>

#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"

namespace engine {
namespace {

uint8_t toByte(float v) {
    if (v <= 0) return 0;
    if (v >= 1) return 255;
    return static_cast<uint8_t>(v * 255.f + 0.5f);
}

// Premultiplied, as the default blend function expects.
Color4B toPremultiplied(const Color4F& c) { return Color4B(toByte(c.r * c.a), toByte(c.g * c.a), toByte(c.b * c.a), toByte(c.a)); }

// Red (1, 0, 0) at alpha 0.5 is stored as 128, 0, 0, 128.
TexturedVertex2 makeVertex(const Vec2& p, const Color4F& c) {
    TexturedVertex2 v;
    v.vertices = p;
    v.colors = toPremultiplied(c);
    return v;
}

GLProgram* colorProgram() {
    return GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_COLOR);
}

// Emits four separate segments, eight vertices, because GL_LINES takes vertices in pairs; the % 4
// joins the last corner back to the first.
void rectOutline(std::vector<TexturedVertex2>* out, const Vec2& o, const Vec2& d, const Color4F& c) {
    Vec2 p[4] = {o, Vec2(d.x, o.y), d, Vec2(o.x, d.y)};
    for (int i = 0; i < 4; ++i) {
        out->push_back(makeVertex(p[i], c));
        out->push_back(makeVertex(p[(i + 1) % 4], c));
    }
}

// Two triangles share the diagonal from o to d, so the corners may come in any order; swapping
// them along one axis only reverses the winding.
void solidRect(std::vector<TexturedVertex2>* out, const Vec2& o, const Vec2& d, const Color4F& c) {
    Vec2 p[6] = {o, Vec2(d.x, o.y), d, o, d, Vec2(o.x, d.y)};
    for (const Vec2& v : p) out->push_back(makeVertex(v, c));
}

}  // namespace

DrawNode* DrawNode::create() {
    auto* n = new DrawNode();
    if (!n->init()) {
        delete n;
        return nullptr;
    }
    n->autorelease();
    return n;
}

bool DrawNode::init() {
    if (!Node::init()) return false;
    setGLProgram(colorProgram());
    return true;
}

TexturedVertex2 DrawNode::vertex(const Vec2& p, const Color4F& c) const { return makeVertex(p, c); }

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    m_lines.push_back(vertex(from, color));
    m_lines.push_back(vertex(to, color));
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    rectOutline(&m_lines, origin, destination, color);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    solidRect(&m_triangles, origin, destination, color);
}

void DrawNode::drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color) {
    m_triangles.push_back(vertex(p1, color));
    m_triangles.push_back(vertex(p2, color));
    m_triangles.push_back(vertex(p3, color));
}

void DrawNode::drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    if (!vertices || count < 3) return;
    // A fan around vertices[0]: five points give 0-1-2, 0-2-3 and 0-3-4. This fits convex shapes
    // only; a concave one would be filled beyond its outline.
    for (int i = 1; i + 1 < count; ++i) drawTriangle(vertices[0], vertices[i], vertices[i + 1], fillColor);
    // borderWidth only switches the outline on; its thickness is m_lineWidth, as for the node's
    // other lines.
    if (borderWidth > 0) {
        for (int i = 0; i < count; ++i) drawLine(vertices[i], vertices[(i + 1) % count], borderColor);
    }
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    const int segments = 24;
    // 24 slices of 15 degrees make 72 vertices; the last slice ends at a full turn and so closes
    // the circle.
    for (int i = 0; i < segments; ++i) {
        float a0 = 2.f * 3.14159265f * i / segments, a1 = 2.f * 3.14159265f * (i + 1) / segments;
        drawTriangle(position, position + Vec2(std::cos(a0), std::sin(a0)) * radius,
                     position + Vec2(std::cos(a1), std::sin(a1)) * radius, color);
    }
}

void DrawNode::clear() {
    m_triangles.clear();
    m_lines.clear();
}

void DrawNode::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    if (m_triangles.empty() && m_lines.empty()) return;
    m_renderer = renderer;
    m_command.init(getGlobalZOrder(), transform, flags);
    // The renderer gets the address of a member and the callback captures this, so the node must
    // outlive the command's execution.
    m_command.func = [this]() { onDraw(m_command.getTransform()); };
    renderer->addCommand(&m_command);
}

// The node's displayed colour and opacity tint every (premultiplied) vertex colour.
const std::vector<TexturedVertex2>& DrawNode::tinted(const std::vector<TexturedVertex2>& source) {
    const Color3B& c = getDisplayedColor();
    unsigned o = getDisplayedOpacity();
    // Returns either source itself or m_scratch, which the next tinted call overwrites; use one
    // result before asking for another.
    if (c == Color3B::WHITE && o == 255) return source;
    m_scratch = source;
    for (TexturedVertex2& v : m_scratch) {
        // Opacity scales the colour channels as well as alpha to keep them premultiplied. Integer
        // steps round down: 200 with tint 128 and opacity 128 becomes 100, then 50.
        v.colors.r = static_cast<uint8_t>(v.colors.r * c.r / 255 * o / 255);
        v.colors.g = static_cast<uint8_t>(v.colors.g * c.g / 255 * o / 255);
        v.colors.b = static_cast<uint8_t>(v.colors.b * c.b / 255 * o / 255);
        v.colors.a = static_cast<uint8_t>(v.colors.a * o / 255);
    }
    return m_scratch;
}

void DrawNode::onDraw(const Mat4& transform) {
    GLProgram* program = getGLProgram();
    if (!program) return;
    // Triangles go first, so the node's lines lie over its fills.
    if (!m_triangles.empty()) {
        const std::vector<TexturedVertex2>& v = tinted(m_triangles);
        draw::triangles2D(m_renderer, program, transform, 0, m_blendFunc, v.data(), static_cast<int>(v.size()));
    }
    if (!m_lines.empty()) {
        glLineWidth(m_lineWidth);
        const std::vector<TexturedVertex2>& v = tinted(m_lines);
        draw::triangles2D(m_renderer, program, transform, 0, m_blendFunc, v.data(), static_cast<int>(v.size()),
                          GL_LINES);
    }
}

namespace DrawPrimitives {

// Sets no line width, unlike onDraw, so the width already current in GL applies.
void drawLine(Renderer* counters, const Mat4& transform, const Vec2& from, const Vec2& to, const Color4F& color) {
    TexturedVertex2 v[2] = {makeVertex(from, color), makeVertex(to, color)};
    draw::triangles2D(counters, colorProgram(), transform, 0, BlendFunc::ALPHA_PREMULTIPLIED, v, 2, GL_LINES);
}

void drawRect(Renderer* counters, const Mat4& transform, const Vec2& origin, const Vec2& destination,
              const Color4F& color) {
    std::vector<TexturedVertex2> v;
    rectOutline(&v, origin, destination, color);
    draw::triangles2D(counters, colorProgram(), transform, 0, BlendFunc::ALPHA_PREMULTIPLIED, v.data(),
                      static_cast<int>(v.size()), GL_LINES);
}

void drawSolidRect(Renderer* counters, const Mat4& transform, const Vec2& origin, const Vec2& destination,
                   const Color4F& color) {
    std::vector<TexturedVertex2> v;
    solidRect(&v, origin, destination, color);
    draw::triangles2D(counters, colorProgram(), transform, 0, BlendFunc::ALPHA_PREMULTIPLIED, v.data(),
                      static_cast<int>(v.size()));
}

}  // namespace DrawPrimitives
}  // namespace engine
