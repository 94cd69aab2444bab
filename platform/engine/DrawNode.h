#pragma once
// Primitives: lines, rectangle outlines, filled rectangles and polygons, collected into vertex
// lists and drawn in one command per kind. Coordinates are in the node's space. DrawPrimitives
// draws the same shapes at once, for custom commands that draw inside their own execution.
#include <vector>

#include "engine/Node.h"
#include "engine/RenderTypes.h"
#include "engine/Renderer.h"

namespace engine {

class DrawNode : public Node {
public:
    static DrawNode* create();
    bool init() override;

    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    // Outline of the rectangle with corners origin and destination.
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    // Convex polygon, filled with fillColor and outlined when borderWidth > 0.
    void drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color);
    void drawDot(const Vec2& position, float radius, const Color4F& color);
    void clear();

    void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }
    void setLineWidth(float width) { m_lineWidth = width; }
    float getLineWidth() const { return m_lineWidth; }
    std::size_t getTriangleVertexCount() const { return m_triangles.size(); }
    std::size_t getLineVertexCount() const { return m_lines.size(); }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    DrawNode() = default;
    void onDraw(const Mat4& transform);
    TexturedVertex2 vertex(const Vec2& p, const Color4F& c) const;
    const std::vector<TexturedVertex2>& tinted(const std::vector<TexturedVertex2>& source);

    std::vector<TexturedVertex2> m_triangles;
    std::vector<TexturedVertex2> m_lines;
    std::vector<TexturedVertex2> m_scratch;
    BlendFunc m_blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    float m_lineWidth = 1;
    CustomCommand m_command;
    Renderer* m_renderer = nullptr;
};

// Immediate drawing with an explicit model-view transform; counts on the renderer if given.
namespace DrawPrimitives {
void drawLine(Renderer* counters, const Mat4& transform, const Vec2& from, const Vec2& to, const Color4F& color);
void drawRect(Renderer* counters, const Mat4& transform, const Vec2& origin, const Vec2& destination,
              const Color4F& color);
void drawSolidRect(Renderer* counters, const Mat4& transform, const Vec2& origin, const Vec2& destination,
                   const Color4F& color);
}  // namespace DrawPrimitives

}  // namespace engine
