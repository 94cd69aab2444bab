#pragma once
// The render library's value types: vectors, matrices, byte colours and rectangles.
//
// Matrices use row vectors (p' = p · M) and are stored row after row, so element (i, j) is
// m[i * N + j]. A product A · B applies A first, then B. Translation sits in the last row
// (m6, m7 of a 3 × 3; m12, m13, m14 of a 4 × 4), which makes the 16 floats of a ZqMatrix4 the
// very array OpenGL expects (its column-major layout of the column-vector matrix).
// RECT is left/top/right/bottom with y growing upwards: top lies above bottom.
#include <cstdint>

struct ZqMatrix3;

struct ZqVector2 {
    float x = 0, y = 0;
    constexpr ZqVector2() = default;
    constexpr ZqVector2(float x_, float y_) : x(x_), y(y_) {}
    ZqVector2 operator+(const ZqVector2& o) const { return {x + o.x, y + o.y}; }
    ZqVector2 operator-(const ZqVector2& o) const { return {x - o.x, y - o.y}; }
    ZqVector2 operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const ZqVector2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const ZqVector2& o) const { return !(*this == o); }
    float Length() const;
    // This point moved by a 2-D matrix (translation included).
    ZqVector2 TransformCoord(const ZqMatrix3& m) const;
};

struct ZqVector3 {
    float x = 0, y = 0, z = 0;
    constexpr ZqVector3() = default;
    constexpr ZqVector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    ZqVector3 operator+(const ZqVector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    ZqVector3 operator-(const ZqVector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    ZqVector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    ZqVector3 operator-() const { return {-x, -y, -z}; }
    bool operator==(const ZqVector3& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const ZqVector3& o) const { return !(*this == o); }
    float Dot(const ZqVector3& o) const { return x * o.x + y * o.y + z * o.z; }
    ZqVector3 Cross(const ZqVector3& o) const {
        return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
    }
    float Length() const;
    // The zero vector stays zero.
    ZqVector3 Normalized() const;
};

struct ZqVector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr ZqVector4() = default;
    constexpr ZqVector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
};

// A 2-D affine transform as a 3 × 3 matrix (third column 0, 0, 1 for affine use).
struct ZqMatrix3 {
    float m[9];

    ZqMatrix3();  // identity
    explicit ZqMatrix3(const float* rowMajor9);

    void SetIdentity();
    bool IsIdentity() const;
    ZqMatrix3 operator*(const ZqMatrix3& o) const;
    ZqMatrix3& operator*=(const ZqMatrix3& o) { return *this = *this * o; }
    bool operator==(const ZqMatrix3& o) const;
    bool operator!=(const ZqMatrix3& o) const { return !(*this == o); }

    ZqVector2 TransformPoint(const ZqVector2& p) const;  // with translation
    ZqVector2 TransformVector(const ZqVector2& v) const;  // without
    // False (and out unchanged) when singular.
    bool Inverse(ZqMatrix3* out) const;

    static ZqMatrix3 Translation(float x, float y);
    static ZqMatrix3 Scale(float x, float y);
    static ZqMatrix3 Rotation(float radians);  // counter-clockwise with y up
    // Scale and rotation about pivot, then the move to position: the transform of a posed
    // layer or track.
    static ZqMatrix3 MakeTransform(const ZqVector2& position, float radians, const ZqVector2& scale,
                                   const ZqVector2& pivot = ZqVector2());
};

struct ZqMatrix4 {
    float m[16];

    ZqMatrix4();  // identity
    explicit ZqMatrix4(const float* rowMajor16);
    // Embeds a 2-D affine matrix (z passes through).
    explicit ZqMatrix4(const ZqMatrix3& m2);

    void SetIdentity();
    bool IsIdentity() const;
    ZqMatrix4 operator*(const ZqMatrix4& o) const;
    ZqMatrix4& operator*=(const ZqMatrix4& o) { return *this = *this * o; }
    bool operator==(const ZqMatrix4& o) const;
    bool operator!=(const ZqMatrix4& o) const { return !(*this == o); }

    ZqVector3 TransformPoint(const ZqVector3& p) const;  // w = 1, no perspective divide
    ZqVector3 TransformVector(const ZqVector3& v) const;  // w = 0
    ZqVector4 Transform(const ZqVector4& v) const;
    ZqMatrix4 Transposed() const;
    bool Inverse(ZqMatrix4* out) const;

    static ZqMatrix4 Translation(float x, float y, float z);
    static ZqMatrix4 Scale(float x, float y, float z);
    // Right-handed rotations: counter-clockwise when looking down the axis towards the origin.
    static ZqMatrix4 RotationX(float radians);
    static ZqMatrix4 RotationY(float radians);
    static ZqMatrix4 RotationZ(float radians);
    // Right-handed perspective frustum (as glFrustum): clip z from -1 at near to 1 at far.
    static ZqMatrix4 FrustumRH(float left, float right, float bottom, float top, float zNear, float zFar);
    // Right-handed perspective from a vertical field of view in radians.
    static ZqMatrix4 PerspectiveFovRH(float fovY, float aspect, float zNear, float zFar);
    static ZqMatrix4 OrthoRH(float left, float right, float bottom, float top, float zNear, float zFar);
    // Right-handed view matrix (as gluLookAt): the eye looks down its -z towards target.
    static ZqMatrix4 LookAtRH(const ZqVector3& eye, const ZqVector3& target, const ZqVector3& up);
};

// out = a · b over 4 × 4 row-major floats; out may alias a or b.
void ZqMatrix4Multiply(float* out, const float* a, const float* b);

struct ZqColorB {
    uint8_t r = 255, g = 255, b = 255, a = 255;  // white, opaque
    constexpr ZqColorB() = default;
    constexpr ZqColorB(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const ZqColorB& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const ZqColorB& o) const { return !(*this == o); }
    bool IsWhite() const { return r == 255 && g == 255 && b == 255 && a == 255; }
    // Channel-wise product (x · y / 255, truncated).
    ZqColorB Modulate(const ZqColorB& o) const;
    static constexpr ZqColorB White() { return ZqColorB(255, 255, 255, 255); }
};
static_assert(sizeof(ZqColorB) == 4, "ZqColorB is four bytes");

struct RECT {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    constexpr RECT() = default;
    constexpr RECT(int32_t l, int32_t t, int32_t r, int32_t b) : left(l), top(t), right(r), bottom(b) {}
    int32_t Width() const { return right - left; }
    int32_t Height() const { return top - bottom; }
    bool IsEmpty() const { return right <= left || top <= bottom; }
    bool operator==(const RECT& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};
static_assert(sizeof(RECT) == 16, "RECT is four 32-bit integers");

// An axis-aligned box of floats, min corner (lower left) and max corner.
struct ZqBound2 {
    ZqVector2 min, max;
    bool valid = false;
    // Grows the box to cover p (the first point makes it valid).
    void Add(const ZqVector2& p);
    void Add(const ZqBound2& b);
};
