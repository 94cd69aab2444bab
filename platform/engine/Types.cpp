/*
 * Defines the shared constants and the arithmetic of rectangles, 2D affine transforms and 4x4
 * matrices. Mat4 stores its elements column by column, so element (row, col) is m[col * 4 + row]
 * and the translation sits in m[12] to m[14]. A default Mat4 is the identity, and the create
 * functions overwrite just the elements that differ. The order of combination differs between the
 * two kinds: AffineTransformConcat applies its first argument first, while a Mat4 product applies
 * its right operand first.
 */
#include "engine/Types.h"

#include <algorithm>
#include <cstring>

namespace engine {

const Vec2 Vec2::ZERO(0, 0);
const Vec2 Vec2::ANCHOR_MIDDLE(0.5f, 0.5f);
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT(0, 0);
const Size Size::ZERO(0, 0);
const Rect Rect::ZERO(0, 0, 0, 0);
const Color3B Color3B::WHITE(255, 255, 255), Color3B::BLACK(0, 0, 0), Color3B::RED(255, 0, 0),
    Color3B::GREEN(0, 255, 0), Color3B::BLUE(0, 0, 255), Color3B::YELLOW(255, 255, 0),
    Color3B::GRAY(166, 166, 166);
const Color4B Color4B::WHITE(255, 255, 255, 255), Color4B::BLACK(0, 0, 0, 255), Color4B::RED(255, 0, 0, 255),
    Color4B::GREEN(0, 255, 0, 255), Color4B::BLUE(0, 0, 255, 255);
const Color4F Color4F::WHITE(1, 1, 1, 1), Color4F::BLACK(0, 0, 0, 1);
const AffineTransform AffineTransform::IDENTITY{};
// The default constructor writes the identity itself instead of copying this constant, which could
// not be used while it is being built.
const Mat4 Mat4::IDENTITY{};

// A rectangle without area still counts by its position: the union of (0, 0, 0, 0) and (10, 10, 5,
// 5) is (0, 0, 15, 15).
Rect Rect::unionWithRect(const Rect& r) const {
    float minX = std::min(getMinX(), r.getMinX()), minY = std::min(getMinY(), r.getMinY());
    float maxX = std::max(getMaxX(), r.getMaxX()), maxY = std::max(getMaxY(), r.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

Vec2 PointApplyAffineTransform(const Vec2& p, const AffineTransform& t) {
    return {t.a * p.x + t.c * p.y + t.tx, t.b * p.x + t.d * p.y + t.ty};
}

// Gives the upright box around the four transformed corners, since a turned rectangle is no longer
// upright. A quarter turn (a = 0, b = 1, c = -1, d = 0) takes (0, 0, 2, 1) to (-1, 0, 1, 2). All
// four corners are needed, as any of them can become an extreme.
Rect RectApplyAffineTransform(const Rect& r, const AffineTransform& t) {
    Vec2 p[4] = {PointApplyAffineTransform({r.getMinX(), r.getMinY()}, t),
                 PointApplyAffineTransform({r.getMaxX(), r.getMinY()}, t),
                 PointApplyAffineTransform({r.getMinX(), r.getMaxY()}, t),
                 PointApplyAffineTransform({r.getMaxX(), r.getMaxY()}, t)};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// Applies t1, then t2. Moving by 10 and then scaling by 2 gives tx = 20; with the arguments
// swapped, tx = 10.
AffineTransform AffineTransformConcat(const AffineTransform& t1, const AffineTransform& t2) {
    return {t1.a * t2.a + t1.b * t2.c,           t1.a * t2.b + t1.b * t2.d,
            t1.c * t2.a + t1.d * t2.c,           t1.c * t2.b + t1.d * t2.d,
            t1.tx * t2.a + t1.ty * t2.c + t2.tx, t1.tx * t2.b + t1.ty * t2.d + t2.ty};
}

AffineTransform AffineTransformInvert(const AffineTransform& t) {
    float det = t.a * t.d - t.b * t.c;
    // A transform that flattens the plane has no inverse and comes back unchanged, with no sign to
    // the caller. Otherwise scale 2 with tx = 10 gives det = 4, scale 0.5 and tx = -5, so 1 goes
    // to 12 and back to 1.
    if (det == 0) return t;
    float inv = 1.0f / det;
    return {inv * t.d, -inv * t.b, -inv * t.c, inv * t.a, inv * (t.c * t.ty - t.d * t.tx),
            inv * (t.b * t.tx - t.a * t.ty)};
}

Mat4::Mat4() { setIdentity(); }

// The caller must supply 16 readable floats, column by column.
Mat4::Mat4(const float* columnMajor16) { std::memcpy(m, columnMajor16, sizeof(m)); }

void Mat4::setIdentity() {
    std::memset(m, 0, sizeof(m));
    m[0] = m[5] = m[10] = m[15] = 1.0f;
}

// An exact comparison: a matrix that went through rounding may miss the identity by a last digit.
// One with a NaN element is not even equal to itself.
bool Mat4::isIdentity() const { return *this == IDENTITY; }

// By value, so that -0 and 0 are equal (a byte comparison would tell them apart).
bool Mat4::operator==(const Mat4& o) const {
    for (int i = 0; i < 16; ++i)
        if (m[i] != o.m[i]) return false;
    return true;
}

// The result applies o first, then this matrix. It is built in a separate r, so that *this = *this
// * x reads unchanged operands.
Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += m[k * 4 + row] * o.m[col * 4 + k];
            r.m[col * 4 + row] = sum;
        }
    }
    return r;
}

// Builds the adjugate (the transposed cofactors) in inv and divides it by the determinant. out is
// written only after the last read and only on success, so it may point to this matrix, and on
// false it keeps its old contents.
bool Mat4::inverse(Mat4* out) const {
    const float* a = m;
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // The first row times the first column of the adjugate gives the determinant without further
    // cofactors.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // The isfinite test is needed because NaN compares false with the limit and would get through.
    // The limit is absolute: scaling three axes by 0.00001 has a determinant of about 1e-15 and
    // counts as not invertible.
    if (!std::isfinite(det) || std::fabs(det) < 1e-12f) return false;
    det = 1.0f / det;
    for (int i = 0; i < 16; ++i) out->m[i] = inv[i] * det;
    return true;
}

// Falls back to the matrix itself when there is no inverse; a caller that must know the difference
// uses inverse().
Mat4 Mat4::getInversed() const {
    Mat4 r;
    if (!inverse(&r)) return *this;
    return r;
}

Mat4 Mat4::getTransposed() const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) r.m[c * 4 + row] = m[row * 4 + c];
    return r;
}

// Treats p as having w = 1, so the translation applies, and leaves out the resulting w: there is
// no perspective division. A translation by (5, 0, 0) takes (1, 0, 0) to (6, 0, 0).
Vec3 Mat4::transformPoint(const Vec3& p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Treats v as a direction (w = 0), so the translation is left out: the same matrix leaves (1, 0,
// 0) as it is.
Vec3 Mat4::transformVector(const Vec3& v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

// The full product. w comes back undivided, so after a perspective matrix the caller divides by
// it.
Vec4 Mat4::transformVector(const Vec4& v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w, m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
            m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w,
            m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}

// These three multiply on the right, so the newest step acts on a point first. translate by 10 and
// then scale by 2 on an identity takes x = 1 to 2 and then to 12.
void Mat4::translate(float x, float y, float z) { *this = *this * createTranslation(x, y, z); }
void Mat4::scale(float x, float y, float z) { *this = *this * createScale(x, y, z); }
void Mat4::rotateZ(float radians) { *this = *this * createRotationZ(radians); }

Mat4 Mat4::createTranslation(float x, float y, float z) {
    Mat4 r;
    r.m[12] = x;
    r.m[13] = y;
    r.m[14] = z;
    return r;
}

Mat4 Mat4::createScale(float x, float y, float z) {
    Mat4 r;
    r.m[0] = x;
    r.m[5] = y;
    r.m[10] = z;
    return r;
}

// A positive angle turns y towards z.
Mat4 Mat4::createRotationX(float radians) {
    Mat4 r;
    float c = std::cos(radians), s = std::sin(radians);
    r.m[5] = c;
    r.m[6] = s;
    r.m[9] = -s;
    r.m[10] = c;
    return r;
}

// A positive angle turns z towards x, which is why the minus sign sits in m[2] here and not in the
// later column as for the other two axes.
Mat4 Mat4::createRotationY(float radians) {
    Mat4 r;
    float c = std::cos(radians), s = std::sin(radians);
    r.m[0] = c;
    r.m[2] = -s;
    r.m[8] = s;
    r.m[10] = c;
    return r;
}

// A positive angle turns x towards y: a quarter turn takes (1, 0, 0) to (0, 1, 0).
Mat4 Mat4::createRotationZ(float radians) {
    Mat4 r;
    float c = std::cos(radians), s = std::sin(radians);
    r.m[0] = c;
    r.m[1] = s;
    r.m[4] = -s;
    r.m[5] = c;
    return r;
}

// Maps the box to -1..1 on each axis. With left 0 and right 480, m[0] is 2/480 and m[12] is -1, so
// x = 0 goes to -1 and x = 480 to 1. The view looks along negative z: z = -zNear goes to -1 and z
// = -zFar to 1. Opposite bounds must differ, since their differences are divisors.
Mat4 Mat4::createOrthographicOffCenter(float left, float right, float bottom, float top, float zNear,
                                       float zFar) {
    Mat4 r;
    r.m[0] = 2 / (right - left);
    r.m[5] = 2 / (top - bottom);
    r.m[10] = 2 / (zNear - zFar);
    r.m[12] = (left + right) / (left - right);
    r.m[13] = (top + bottom) / (bottom - top);
    r.m[14] = (zNear + zFar) / (zNear - zFar);
    return r;
}

Mat4 Mat4::createPerspective(float fieldOfViewDegrees, float aspect, float zNear, float zFar) {
    // The field of view is the full vertical angle, halved and turned into radians here; 90
    // degrees give f = 1.
    float f = 1.0f / std::tan(fieldOfViewDegrees * 0.5f * 3.14159265358979f / 180.0f);
    Mat4 r;
    // The identity from the constructor has to go, because m[15] must be 0 for w to depend on z
    // alone.
    std::memset(r.m, 0, sizeof(r.m));
    r.m[0] = f / aspect;
    r.m[5] = f;
    r.m[10] = (zFar + zNear) / (zNear - zFar);
    // Makes w equal to -z, so the later division shrinks what is far away. With zNear 1 and zFar
    // 3, m[10] is -2 and m[14] is -3: z = -1 ends at -1 and z = -3 at 3 / 3 = 1.
    r.m[11] = -1;
    r.m[14] = 2 * zFar * zNear / (zNear - zFar);
    return r;
}

Mat4 Mat4::createLookAt(const Vec3& eye, const Vec3& target, const Vec3& up) {
    auto norm = [](Vec3 v) {
        float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        return l > 0 ? Vec3(v.x / l, v.y / l, v.z / l) : v;
    };
    auto cross = [](Vec3 a, Vec3 b) {
        return Vec3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    };
    auto dot = [](Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
    // Points from the target back to the eye, so that the view looks along negative z.
    Vec3 zaxis = norm(eye - target);
    // up must not lie along the line of sight: the cross product is then zero, norm leaves it
    // zero, and the matrix cannot be inverted.
    Vec3 xaxis = norm(cross(up, zaxis));
    // Needs no norm, being the cross product of two unit vectors at right angles.
    Vec3 yaxis = cross(zaxis, xaxis);
    Mat4 r;
    // The axes fill the rows, not the columns: this is the inverse of the camera's own rotation.
    r.m[0] = xaxis.x;
    r.m[1] = yaxis.x;
    r.m[2] = zaxis.x;
    r.m[4] = xaxis.y;
    r.m[5] = yaxis.y;
    r.m[6] = zaxis.y;
    r.m[8] = xaxis.z;
    r.m[9] = yaxis.z;
    r.m[10] = zaxis.z;
    // Moves the eye to the origin, measured along the new axes. An eye at (0, 0, 10) looking at
    // the origin gives m[14] = -10, so the origin lands 10 in front.
    r.m[12] = -dot(xaxis, eye);
    r.m[13] = -dot(yaxis, eye);
    r.m[14] = -dot(zaxis, eye);
    return r;
}

// Places the 2D transform in the x and y columns and the translation column; z passes through
// unchanged.
Mat4 Mat4::fromAffine(const AffineTransform& t) {
    Mat4 r;
    r.m[0] = t.a;
    r.m[1] = t.b;
    r.m[4] = t.c;
    r.m[5] = t.d;
    r.m[12] = t.tx;
    r.m[13] = t.ty;
    return r;
}

}  // namespace engine
