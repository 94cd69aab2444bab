/*
 * Checks matrices, colours and rectangles on inputs whose results can be worked out by hand. The
 * tests share no state. They fix the convention that the model tests also build on: in a product
 * the left operand acts first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "zqrender/ZqMath.h"

namespace {

void expectNear(const ZqVector3& a, const ZqVector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

// (1, 1, 1) is scaled to (2, 2, 2), then moved to (12, 2, 2); the other order would give (22, 2,
// 2).
TEST(ZqMath, ProductAppliesLeftOperandFirst) {
    ZqMatrix4 m = ZqMatrix4::Scale(2, 2, 2) * ZqMatrix4::Translation(10, 0, 0);
    expectNear(m.TransformPoint({1, 1, 1}), {12, 2, 2});
    ZqMatrix3 m2 = ZqMatrix3::Scale(2, 3) * ZqMatrix3::Translation(5, 7);
    ZqVector2 p = m2.TransformPoint({1, 1});
    EXPECT_FLOAT_EQ(p.x, 7);
    EXPECT_FLOAT_EQ(p.y, 10);
}

TEST(ZqMath, TranslationSitsWhereOpenGLReadsIt) {
    ZqMatrix4 t = ZqMatrix4::Translation(1, 2, 3);
    EXPECT_EQ(t.m[12], 1);
    EXPECT_EQ(t.m[13], 2);
    EXPECT_EQ(t.m[14], 3);
    ZqMatrix3 t2 = ZqMatrix3::Translation(4, 5);
    EXPECT_EQ(t2.m[6], 4);
    EXPECT_EQ(t2.m[7], 5);
}

TEST(ZqMath, RotationsAreRightHanded) {
    const float q = 1.5707964f;
    expectNear(ZqMatrix4::RotationZ(q).TransformPoint({1, 0, 0}), {0, 1, 0});
    expectNear(ZqMatrix4::RotationX(q).TransformPoint({0, 1, 0}), {0, 0, 1});
    expectNear(ZqMatrix4::RotationY(q).TransformPoint({0, 0, 1}), {1, 0, 0});
    ZqVector2 p = ZqMatrix3::Rotation(q).TransformPoint({1, 0});
    EXPECT_NEAR(p.x, 0, 1e-6f);
    EXPECT_NEAR(p.y, 1, 1e-6f);
}

TEST(ZqMath, MultiplyIntoAnOperandGivesTheSameProduct) {
    ZqMatrix4 a = ZqMatrix4::RotationX(0.3f) * ZqMatrix4::Translation(1, 2, 3);
    ZqMatrix4 b = ZqMatrix4::RotationZ(1.1f) * ZqMatrix4::Scale(2, 1, 4);
    ZqMatrix4 separate = a * b;
    // The output is also the left operand, so the product must not read elements it has already
    // overwritten. The comparison that follows is exact, with no tolerance.
    ZqMatrix4Multiply(a.m, a.m, b.m);
    EXPECT_EQ(a, separate);
}

TEST(ZqMath, LookAtAndFrustumMapTheTargetToTheCentre) {
    ZqMatrix4 view = ZqMatrix4::LookAtRH({0, 0, 10}, {0, 0, 0}, {0, 1, 0});
    expectNear(view.TransformPoint({0, 0, 0}), {0, 0, -10});
    ZqMatrix4 proj = ZqMatrix4::FrustumRH(-1, 1, -1, 1, 1, 100);
    // After the divide by w the near plane, z = -1, lands on -1 and the far plane, z = -100, on 1,
    // as OpenGL's clip range expects.
    ZqVector4 clipNear = proj.Transform({0, 0, -1, 1});
    EXPECT_NEAR(clipNear.z / clipNear.w, -1, 1e-5f);
    ZqVector4 clipFar = proj.Transform({0, 0, -100, 1});
    EXPECT_NEAR(clipFar.z / clipFar.w, 1, 1e-4f);
    ZqVector4 corner = proj.Transform({1, 1, -1, 1});
    EXPECT_NEAR(corner.x / corner.w, 1, 1e-5f);
}

TEST(ZqMath, InverseUndoesTheTransform) {
    ZqMatrix4 m = ZqMatrix4::RotationY(0.7f) * ZqMatrix4::Translation(3, -2, 5) * ZqMatrix4::Scale(2, 2, 2);
    ZqMatrix4 inv;
    ASSERT_TRUE(m.Inverse(&inv));
    expectNear((m * inv).TransformPoint({1, 2, 3}), {1, 2, 3});
    // A zero scale flattens x, so no matrix can undo it and Inverse has to report false.
    ZqMatrix4 singular = ZqMatrix4::Scale(0, 1, 1);
    EXPECT_FALSE(singular.Inverse(&inv));
}

TEST(ZqMath, ColorDefaultsToOpaqueWhiteAndModulates) {
    ZqColorB c;
    EXPECT_TRUE(c.IsWhite());
    ZqColorB half(128, 255, 0, 128);
    // Each channel is a × b / 255; for green that is 255 × 128 / 255 = 128.
    EXPECT_EQ(half.Modulate(ZqColorB(255, 128, 255, 255)), ZqColorB(128, 128, 0, 128));
}

TEST(ZqMath, RectHasYGrowingUpwards) {
    RECT r(10, 50, 30, 20);
    EXPECT_EQ(r.Width(), 20);
    // The arguments run left, top, right, bottom, so the height is top minus bottom: 50 - 20 = 30.
    EXPECT_EQ(r.Height(), 30);
    EXPECT_FALSE(r.IsEmpty());
}

}  // namespace
