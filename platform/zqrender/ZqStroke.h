#pragma once
// The library's stroke: a line of a brush size through a few control points, in one colour,
// drawn through the current GL handler (CZqGL::getInstance()) with the handler's current
// program, which takes the colour as its "u_color" uniform. Each segment is a band of the
// brush size centred on it, with flat ends; a lone point (or a segment of no length) is a
// square of the brush size. Nothing is drawn without a handler, with fewer than one point or
// with a colour of alpha 0.
#include <vector>

#include "zqrender/ZqMath.h"

class ZqStroke {
public:
    // Room for maxPoints control points (at least 1).
    ZqStroke(float brushSize, int maxPoints);

    void SetBrushSize(float size) { m_brushSize = size; }
    float GetBrushSize() const { return m_brushSize; }
    void SetColor(const ZqColorB& color) { m_color = color; }
    const ZqColorB& GetColor() const { return m_color; }
    // False (and nothing added) when the stroke is full.
    bool AddPoint(const ZqVector2& point);
    bool AddPoint(float x, float y) { return AddPoint(ZqVector2(x, y)); }
    void ClearPoints() { m_points.clear(); }
    int GetPointCount() const { return static_cast<int>(m_points.size()); }
    int GetMaxPoints() const { return m_maxPoints; }
    const ZqVector2& GetPoint(int i) const { return m_points[static_cast<std::size_t>(i)]; }

    // The triangles Render draws (x, y pairs, three vertices a triangle).
    std::vector<float> BuildTriangles() const;
    // Draws the stroke; false when nothing was drawn.
    bool Render() const;

private:
    float m_brushSize;
    int m_maxPoints;
    ZqColorB m_color;
    std::vector<ZqVector2> m_points;
};
