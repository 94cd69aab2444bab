/*
 * Small value types shared by drawing and layout code, with their arithmetic and comparisons
 * written inline so that simple maths costs no call. Vec2 and Size build Rect, and the larger
 * operations on rectangles, affine transforms and matrices are only declared here. Operators that
 * return a value leave their operands alone; the compound assignments and the Mat4 setters change
 * the object in place. Equality on float types is exact, so computed results are better compared
 * with a tolerance.
 */
#pragma once
// Value types shared by the engine: points, sizes, rectangles, colours and matrices.
// Matrices are column-major, as OpenGL reads them; rectangles grow up and right from origin.
#include <cmath>
#include <cstdint>

namespace engine {

// A timer or action repeat count that never runs out.
constexpr unsigned int REPEAT_FOREVER = 0xfffffffeu;

// Serves both as a position and as a displacement; Point is another name for the same type, so the
// compiler does not tell the two apart.
struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Exact comparison of both components. Use fuzzyEquals for values that went through
    // arithmetic.
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }
    float length() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root, which is enough for comparing lengths: compare with the squared
    // limit, so (3, 4) gives 25 against a limit of 5 * 5.
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // The z component of the 3-D cross product. With y pointing up it is positive when o lies
    // counterclockwise of this vector: (1, 0) cross (0, 1) is 1, and swapping them gives -1.
    float cross(const Vec2& o) const { return x * o.y - y * o.x; }
    // The length test keeps a zero vector from being divided by zero; it comes back as (0, 0), so
    // callers cannot count on a length of 1. (3, 4) gives (0.6, 0.8).
    Vec2 getNormalized() const { float l = length(); return l > 0 ? Vec2(x / l, y / l) : Vec2(); }
    // The tolerance applies to each axis separately, so it describes a square, not a circle: with
    // eps 1, points that differ by (1, 1) match although they are about 1.41 apart.
    bool fuzzyEquals(const Vec2& o, float eps) const {
        return std::fabs(x - o.x) <= eps && std::fabs(y - o.y) <= eps;
    }
    // Only declared here, because a class is incomplete inside its own body and cannot hold a
    // constant of its own type with a value there.
    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
};
// Lets the factor stand on the left as well, as in 2.0f * v; the member operator covers only v *
// 2.0f.
inline Vec2 operator*(float s, const Vec2& v) { return v * s; }
using Point = Vec2;

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    bool operator==(const Vec3& o) const { return x == o.x && y == o.y && z == o.z; }
};

struct Vec4 {
    // A default Vec4 has w = 0, so a matrix treats it as a direction and its translation has no
    // effect; set w to 1 for a position.
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vec4() = default;
    constexpr Vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
};

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    Size operator*(float s) const { return {width * s, height * s}; }
    Size operator/(float s) const { return {width / s, height / s}; }
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
    static const Size ZERO;
};

// Stored as corner plus size, so moving origin moves the whole rectangle. Nothing normalises a
// negative size: with origin.x 0 and width -10 the maximum lies below the minimum, and
// containsPoint rejects every point.
struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}
    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2; }
    float getMaxY() const { return origin.y + size.height; }
    bool equals(const Rect& o) const { return origin == o.origin && size == o.size; }
    bool operator==(const Rect& o) const { return equals(o); }
    // Edges count as inside.
    bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Rectangles that only touch at an edge intersect.
    bool intersectsRect(const Rect& r) const {
        // Tests for a gap on each side and negates the result. Strict comparisons let shared edges
        // count: x ranges 0 to 10 and 10 to 15 give 10 < 10, which is false, so there is no gap.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    Rect unionWithRect(const Rect& r) const;
    static const Rect ZERO;
};

struct Color3B {
    uint8_t r = 0, g = 0, b = 0;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }
    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, GRAY;
};

struct Color4B {
    // The default is fully transparent black, unlike Color3B, which has no alpha. Code that starts
    // from a default colour must set a as well.
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color4B(const Color3B& c, uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B& o) const { return !(*this == o); }
    static const Color4B WHITE, BLACK, RED, GREEN, BLUE;
};

struct Color4F {
    float r = 0, g = 0, b = 0, a = 0;
    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Maps 0..255 to 0..1. The float divisor matters, since integer division would turn everything
    // below 255 into 0; 128 becomes about 0.502.
    explicit Color4F(const Color4B& c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
    // Here a_ is already on the 0..1 scale and is stored undivided, unlike the alpha of a Color4B.
    explicit Color4F(const Color3B& c, float a_ = 1.f) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(a_) {}
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    static const Color4F WHITE, BLACK;
};

// A 2-D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    // The defaults form the identity, so a new transform leaves points where they are.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static const AffineTransform IDENTITY;
};
Vec2 PointApplyAffineTransform(const Vec2& p, const AffineTransform& t);
Rect RectApplyAffineTransform(const Rect& r, const AffineTransform& t);
AffineTransform AffineTransformConcat(const AffineTransform& t1, const AffineTransform& t2);
AffineTransform AffineTransformInvert(const AffineTransform& t);

// 4x4 matrix, column-major: m[column * 4 + row].
struct Mat4 {
    // Column 3, row 0 is m[12]; an array written out row by row has to be transposed before it is
    // passed in.
    float m[16];

    Mat4();  // identity
    explicit Mat4(const float* columnMajor16);
    static const Mat4 IDENTITY;

    void setIdentity();
    bool isIdentity() const;
    Mat4 operator*(const Mat4& o) const;
    // Multiplies on the right: m *= o stores m * o, and the order matters for matrices. The
    // product is a separate value before it is assigned, so m *= m works.
    Mat4& operator*=(const Mat4& o) { return *this = *this * o; }
    bool operator==(const Mat4& o) const;
    bool operator!=(const Mat4& o) const { return !(*this == o); }

    // Returns false (and leaves out unchanged) when the matrix is singular.
    bool inverse(Mat4* out) const;
    Mat4 getInversed() const;
    Mat4 getTransposed() const;

    Vec3 transformPoint(const Vec3& p) const;   // w = 1
    Vec3 transformVector(const Vec3& v) const;  // w = 0
    Vec4 transformVector(const Vec4& v) const;
    // Lifts the point to z = 0, transforms it as a position and drops the resulting z.
    Vec2 transformPoint(const Vec2& p) const { Vec3 r = transformPoint(Vec3(p.x, p.y, 0)); return {r.x, r.y}; }

    void translate(float x, float y, float z);
    void scale(float x, float y, float z);
    void rotateZ(float radians);

    static Mat4 createTranslation(float x, float y, float z);
    static Mat4 createScale(float x, float y, float z);
    static Mat4 createRotationX(float radians);
    static Mat4 createRotationY(float radians);
    static Mat4 createRotationZ(float radians);
    static Mat4 createOrthographicOffCenter(float left, float right, float bottom, float top, float zNear,
                                            float zFar);
    // The angle is in degrees here, while the rotation functions take radians.
    static Mat4 createPerspective(float fieldOfViewDegrees, float aspect, float zNear, float zFar);
    static Mat4 createLookAt(const Vec3& eye, const Vec3& target, const Vec3& up);
    static Mat4 fromAffine(const AffineTransform& t);
};

}  // namespace engine
