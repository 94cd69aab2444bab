/*
 * Turns a list of control points into plain triangles on the CPU and draws them in one call
 * through the current GL handler. Nothing is cached: each Render builds the triangles anew, so
 * changes to points, size or colour show at the next draw.
 */
#include "zqrender/ZqStroke.h"

#include <GLES2/gl2.h>

#include <cmath>

#include "zqrender/ZqGL.h"

namespace {
constexpr unsigned kVertexArray = 0x8074;

void addQuad(std::vector<float>& out, const ZqVector2& a, const ZqVector2& b, const ZqVector2& c,
             const ZqVector2& d) {
    // Two triangles sharing the diagonal a to c, so the corners must be given in order around the
    // edge.
    const ZqVector2 corners[6] = {a, b, c, a, c, d};
    for (const ZqVector2& v : corners) {
        out.push_back(v.x);
        out.push_back(v.y);
    }
}
}  // namespace

ZqStroke::ZqStroke(float brushSize, int maxPoints) : m_brushSize(brushSize), m_maxPoints(maxPoints < 1 ? 1 : maxPoints) {
    m_points.reserve(static_cast<std::size_t>(m_maxPoints));
}

bool ZqStroke::AddPoint(const ZqVector2& point) {
    if (GetPointCount() >= m_maxPoints) return false;
    m_points.push_back(point);
    return true;
}

std::vector<float> ZqStroke::BuildTriangles() const {
    std::vector<float> out;
    const float half = m_brushSize * 0.5f;
    // Written as a negation so that a NaN brush size is refused along with zero and negative ones.
    if (m_points.empty() || !(half > 0)) return out;
    auto square = [&](const ZqVector2& p) {
        addQuad(out, ZqVector2(p.x - half, p.y - half), ZqVector2(p.x + half, p.y - half),
                ZqVector2(p.x + half, p.y + half), ZqVector2(p.x - half, p.y + half));
    };
    if (m_points.size() == 1) {
        square(m_points[0]);
        return out;
    }
    for (std::size_t i = 1; i < m_points.size(); ++i) {
        const ZqVector2& p = m_points[i - 1];
        const ZqVector2& q = m_points[i];
        const float dx = q.x - p.x, dy = q.y - p.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        // Equal points have no direction, and dividing by the length would fail.
        if (!(length > 0)) {
            square(p);
            continue;
        }
        // The segment's direction turned a quarter and scaled to half the brush: from (0,0) to
        // (10,0) with brush 4 it is (0,2), giving a band from y = -2 to 2.
        const ZqVector2 n(-dy / length * half, dx / length * half);
        addQuad(out, p - n, q - n, q + n, p + n);
    }
    return out;
}

bool ZqStroke::Render() const {
    CZqGL* gl = CZqGL::getInstance();
    if (!gl || m_color.a == 0) return false;
    const std::vector<float> vertices = BuildTriangles();
    if (vertices.empty()) return false;
    gl->Color4ub(m_color.r, m_color.g, m_color.b, m_color.a, "u_color");
    gl->BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Unbound so that VertexPointer takes a memory address.
    gl->BindBuffer(GL_ARRAY_BUFFER, 0);
    gl->EnableClientState(kVertexArray);
    gl->VertexPointer(2, GL_FLOAT, 0, vertices.data());
    gl->DrawArrays(GL_TRIANGLES, 0, static_cast<int>(vertices.size() / 2));
    return true;
}
