// The library's stroke: the band it builds around its control points and what it hands the
// current GL handler.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <algorithm>

#include "RecordingGL.h"
#include "zqrender/ZqStroke.h"

namespace {

// The limits start inside out, so the first point replaces them all.
struct Bounds {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
};
Bounds boundsOf(const std::vector<float>& v) {
    Bounds b;
    // The list is flat, x then y for each corner.
    for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
        b.minX = std::min(b.minX, v[i]), b.maxX = std::max(b.maxX, v[i]);
        b.minY = std::min(b.minY, v[i + 1]), b.maxY = std::max(b.maxY, v[i + 1]);
    }
    return b;
}

TEST(ZqStroke, ABandOfTheBrushSizeAroundEachSegment) {
    // The arguments are the brush size and the most points it takes. Half of 5 on either side of x
    // = 10 gives 7.5 and 12.5.
    ZqStroke stroke(5, 2);
    EXPECT_TRUE(stroke.AddPoint(10, 20));
    EXPECT_TRUE(stroke.AddPoint(10, 60));
    EXPECT_FALSE(stroke.AddPoint(30, 60));  // room for two
    EXPECT_EQ(stroke.GetPointCount(), 2);
    std::vector<float> v = stroke.BuildTriangles();
    ASSERT_EQ(v.size(), 12u);  // two triangles
    Bounds b = boundsOf(v);
    EXPECT_FLOAT_EQ(b.minX, 7.5f);
    EXPECT_FLOAT_EQ(b.maxX, 12.5f);
    EXPECT_FLOAT_EQ(b.minY, 20);  // flat ends
    EXPECT_FLOAT_EQ(b.maxY, 60);

    ZqStroke diagonal(2, 3);
    diagonal.AddPoint(0, 0);
    diagonal.AddPoint(3, 4);
    diagonal.AddPoint(3, 4);  // no length: a square
    v = diagonal.BuildTriangles();
    ASSERT_EQ(v.size(), 24u);
    // The first corner lies one unit off the start, across the segment.
    EXPECT_NEAR(v[0], 0.8f, 1e-5);
    EXPECT_NEAR(v[1], -0.6f, 1e-5);
    // The second segment starts after the first 12 floats. Its square reaches 1 each way from (3,
    // 4), so x starts at 2 and y ends at 5.
    b = boundsOf(std::vector<float>(v.begin() + 12, v.end()));
    EXPECT_FLOAT_EQ(b.minX, 2);
    EXPECT_FLOAT_EQ(b.maxY, 5);
}

TEST(ZqStroke, EmptyOrInvisibleStrokesDrawNothing) {
    // A capacity of 0 is raised to 1.
    ZqStroke none(5, 0);
    EXPECT_EQ(none.GetMaxPoints(), 1);
    EXPECT_TRUE(none.BuildTriangles().empty());
    // A single point still gives a square of two triangles, while a brush of size 0 gives nothing
    // even with two points.
    ZqStroke dot(4, 1);
    dot.AddPoint(1, 1);
    EXPECT_EQ(dot.BuildTriangles().size(), 12u);
    EXPECT_FALSE(dot.Render());  // no handler
    ZqStroke thin(0, 2);
    thin.AddPoint(0, 0);
    thin.AddPoint(5, 0);
    EXPECT_TRUE(thin.BuildTriangles().empty());
}

TEST(ZqStroke, RendersThroughTheCurrentHandlerInItsColour) {
    // Nothing else here registers a handler, so creating this object is what makes it the current
    // one.
    RecordingGL gl;
    ZqStroke stroke(5, 2);
    stroke.AddPoint(0, 0);
    stroke.AddPoint(50, 0);
    stroke.SetColor(ZqColorB(255, 128, 0, 49));
    EXPECT_TRUE(stroke.Render());
    ASSERT_EQ(gl.draws.size(), 1u);
    EXPECT_EQ(gl.draws[0].mode, static_cast<unsigned>(GL_TRIANGLES));
    // Two triangles of three corners, two floats each: the 12 floats of one segment.
    EXPECT_EQ(gl.draws[0].count, 6);
    EXPECT_EQ(gl.draws[0].positionSize, 2);
    EXPECT_EQ(gl.lastColor[0], 255);
    EXPECT_EQ(gl.lastColor[1], 128);
    EXPECT_EQ(gl.lastColor[3], 49);
    // With alpha 0 Render returns false before handing anything over, so the number of draws stays
    // at 1.
    stroke.SetColor(ZqColorB(255, 255, 255, 0));
    EXPECT_FALSE(stroke.Render());
    EXPECT_EQ(gl.draws.size(), 1u);
}

}  // namespace
