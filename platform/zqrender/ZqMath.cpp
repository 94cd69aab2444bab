#include "zqrender/ZqMath.h"

#include "engine/Types.h"

#include <cmath>
#include <cstring>

float ZqVector2::Length() const { return std::sqrt(x * x + y * y); }

float ZqVector3::Length() const { return std::sqrt(x * x + y * y + z * z); }

ZqVector3 ZqVector3::Normalized() const {
    float l = Length();
    return l > 0 ? ZqVector3(x / l, y / l, z / l) : ZqVector3();
}

// ---- ZqMatrix3 ----

ZqMatrix3::ZqMatrix3() { SetIdentity(); }

ZqMatrix3::ZqMatrix3(const float* rowMajor9) { std::memcpy(m, rowMajor9, sizeof(m)); }

void ZqMatrix3::SetIdentity() {
    static const float kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::memcpy(m, kIdentity, sizeof(m));
}

bool ZqMatrix3::IsIdentity() const { return *this == ZqMatrix3(); }

ZqMatrix3 ZqMatrix3::operator*(const ZqMatrix3& o) const {
    ZqMatrix3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i * 3 + j] = m[i * 3 + 0] * o.m[0 * 3 + j] + m[i * 3 + 1] * o.m[1 * 3 + j] +
                             m[i * 3 + 2] * o.m[2 * 3 + j];
    return r;
}

bool ZqMatrix3::operator==(const ZqMatrix3& o) const {
    for (int i = 0; i < 9; ++i)
        if (m[i] != o.m[i]) return false;
    return true;
}

ZqVector2 ZqMatrix3::TransformPoint(const ZqVector2& p) const {
    return {p.x * m[0] + p.y * m[3] + m[6], p.x * m[1] + p.y * m[4] + m[7]};
}

ZqVector2 ZqMatrix3::TransformVector(const ZqVector2& v) const {
    return {v.x * m[0] + v.y * m[3], v.x * m[1] + v.y * m[4]};
}

bool ZqMatrix3::Inverse(ZqMatrix3* out) const {
    const float* a = m;
    float c0 = a[4] * a[8] - a[5] * a[7];
    float c1 = a[5] * a[6] - a[3] * a[8];
    float c2 = a[3] * a[7] - a[4] * a[6];
    float det = a[0] * c0 + a[1] * c1 + a[2] * c2;
    if (det == 0 || !std::isfinite(det)) return false;
    float inv = 1.0f / det;
    float r[9] = {c0 * inv,
                  (a[2] * a[7] - a[1] * a[8]) * inv,
                  (a[1] * a[5] - a[2] * a[4]) * inv,
                  c1 * inv,
                  (a[0] * a[8] - a[2] * a[6]) * inv,
                  (a[2] * a[3] - a[0] * a[5]) * inv,
                  c2 * inv,
                  (a[1] * a[6] - a[0] * a[7]) * inv,
                  (a[0] * a[4] - a[1] * a[3]) * inv};
    *out = ZqMatrix3(r);
    return true;
}

ZqMatrix3 ZqMatrix3::Translation(float x, float y) {
    ZqMatrix3 r;
    r.m[6] = x;
    r.m[7] = y;
    return r;
}

ZqMatrix3 ZqMatrix3::Scale(float x, float y) {
    ZqMatrix3 r;
    r.m[0] = x;
    r.m[4] = y;
    return r;
}

ZqMatrix3 ZqMatrix3::Rotation(float radians) {
    ZqMatrix3 r;
    float c = std::cos(radians), s = std::sin(radians);
    r.m[0] = c;
    r.m[1] = s;
    r.m[3] = -s;
    r.m[4] = c;
    return r;
}

ZqMatrix3 ZqMatrix3::MakeTransform(const ZqVector2& position, float radians, const ZqVector2& scale,
                                   const ZqVector2& pivot) {
    return Translation(-pivot.x, -pivot.y) * Scale(scale.x, scale.y) * Rotation(radians) *
           Translation(pivot.x + position.x, pivot.y + position.y);
}

ZqVector2 ZqVector2::TransformCoord(const ZqMatrix3& m) const { return m.TransformPoint(*this); }

// ---- ZqMatrix4 ----

ZqMatrix4::ZqMatrix4() { SetIdentity(); }

ZqMatrix4::ZqMatrix4(const float* rowMajor16) { std::memcpy(m, rowMajor16, sizeof(m)); }

ZqMatrix4::ZqMatrix4(const ZqMatrix3& a) {
    SetIdentity();
    m[0] = a.m[0];
    m[1] = a.m[1];
    m[4] = a.m[3];
    m[5] = a.m[4];
    m[12] = a.m[6];
    m[13] = a.m[7];
}

void ZqMatrix4::SetIdentity() {
    std::memset(m, 0, sizeof(m));
    m[0] = m[5] = m[10] = m[15] = 1;
}

bool ZqMatrix4::IsIdentity() const { return *this == ZqMatrix4(); }

void ZqMatrix4Multiply(float* out, const float* a, const float* b) {
    float r[16];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r[i * 4 + j] = a[i * 4 + 0] * b[0 * 4 + j] + a[i * 4 + 1] * b[1 * 4 + j] +
                           a[i * 4 + 2] * b[2 * 4 + j] + a[i * 4 + 3] * b[3 * 4 + j];
    std::memcpy(out, r, sizeof(r));
}

ZqMatrix4 ZqMatrix4::operator*(const ZqMatrix4& o) const {
    ZqMatrix4 r;
    ZqMatrix4Multiply(r.m, m, o.m);
    return r;
}

bool ZqMatrix4::operator==(const ZqMatrix4& o) const {
    for (int i = 0; i < 16; ++i)
        if (m[i] != o.m[i]) return false;
    return true;
}

ZqVector3 ZqMatrix4::TransformPoint(const ZqVector3& p) const {
    return {p.x * m[0] + p.y * m[4] + p.z * m[8] + m[12], p.x * m[1] + p.y * m[5] + p.z * m[9] + m[13],
            p.x * m[2] + p.y * m[6] + p.z * m[10] + m[14]};
}

ZqVector3 ZqMatrix4::TransformVector(const ZqVector3& v) const {
    return {v.x * m[0] + v.y * m[4] + v.z * m[8], v.x * m[1] + v.y * m[5] + v.z * m[9],
            v.x * m[2] + v.y * m[6] + v.z * m[10]};
}

ZqVector4 ZqMatrix4::Transform(const ZqVector4& v) const {
    return {v.x * m[0] + v.y * m[4] + v.z * m[8] + v.w * m[12],
            v.x * m[1] + v.y * m[5] + v.z * m[9] + v.w * m[13],
            v.x * m[2] + v.y * m[6] + v.z * m[10] + v.w * m[14],
            v.x * m[3] + v.y * m[7] + v.z * m[11] + v.w * m[15]};
}

ZqMatrix4 ZqMatrix4::Transposed() const {
    ZqMatrix4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r.m[i * 4 + j] = m[j * 4 + i];
    return r;
}

// The library's row-vector, row-after-row matrices are the same 16 floats as the engine's
// column-major ones, so the shared operations are the engine's.
namespace {
ZqMatrix4 fromEngine(const engine::Mat4& e) { return ZqMatrix4(e.m); }
}  // namespace

bool ZqMatrix4::Inverse(ZqMatrix4* out) const {
    engine::Mat4 inverse;
    if (!engine::Mat4(m).inverse(&inverse)) return false;
    *out = fromEngine(inverse);
    return true;
}

ZqMatrix4 ZqMatrix4::Translation(float x, float y, float z) {
    return fromEngine(engine::Mat4::createTranslation(x, y, z));
}

ZqMatrix4 ZqMatrix4::Scale(float x, float y, float z) { return fromEngine(engine::Mat4::createScale(x, y, z)); }

ZqMatrix4 ZqMatrix4::RotationX(float radians) { return fromEngine(engine::Mat4::createRotationX(radians)); }

ZqMatrix4 ZqMatrix4::RotationY(float radians) { return fromEngine(engine::Mat4::createRotationY(radians)); }

ZqMatrix4 ZqMatrix4::RotationZ(float radians) { return fromEngine(engine::Mat4::createRotationZ(radians)); }

ZqMatrix4 ZqMatrix4::FrustumRH(float l, float r, float b, float t, float n, float f) {
    ZqMatrix4 o;
    std::memset(o.m, 0, sizeof(o.m));
    if (r == l || t == b || f == n) return ZqMatrix4();
    o.m[0] = 2 * n / (r - l);
    o.m[5] = 2 * n / (t - b);
    o.m[8] = (r + l) / (r - l);
    o.m[9] = (t + b) / (t - b);
    o.m[10] = -(f + n) / (f - n);
    o.m[11] = -1;
    o.m[14] = -2 * f * n / (f - n);
    return o;
}

ZqMatrix4 ZqMatrix4::PerspectiveFovRH(float fovY, float aspect, float n, float f) {
    float t = n * std::tan(fovY / 2);
    float r = t * aspect;
    return FrustumRH(-r, r, -t, t, n, f);
}

ZqMatrix4 ZqMatrix4::OrthoRH(float l, float r, float b, float t, float n, float f) {
    ZqMatrix4 o;
    if (r == l || t == b || f == n) return o;
    o.m[0] = 2 / (r - l);
    o.m[5] = 2 / (t - b);
    o.m[10] = -2 / (f - n);
    o.m[12] = -(r + l) / (r - l);
    o.m[13] = -(t + b) / (t - b);
    o.m[14] = -(f + n) / (f - n);
    return o;
}

ZqMatrix4 ZqMatrix4::LookAtRH(const ZqVector3& eye, const ZqVector3& target, const ZqVector3& up) {
    ZqVector3 zAxis = (eye - target).Normalized();  // camera looks down -z
    ZqVector3 xAxis = up.Cross(zAxis).Normalized();
    ZqVector3 yAxis = zAxis.Cross(xAxis);
    ZqMatrix4 o;
    o.m[0] = xAxis.x;
    o.m[4] = xAxis.y;
    o.m[8] = xAxis.z;
    o.m[1] = yAxis.x;
    o.m[5] = yAxis.y;
    o.m[9] = yAxis.z;
    o.m[2] = zAxis.x;
    o.m[6] = zAxis.y;
    o.m[10] = zAxis.z;
    o.m[12] = -xAxis.Dot(eye);
    o.m[13] = -yAxis.Dot(eye);
    o.m[14] = -zAxis.Dot(eye);
    return o;
}

// ---- colours and bounds ----

ZqColorB ZqColorB::Modulate(const ZqColorB& o) const {
    return ZqColorB(uint8_t(r * o.r / 255), uint8_t(g * o.g / 255), uint8_t(b * o.b / 255),
                    uint8_t(a * o.a / 255));
}

void ZqBound2::Add(const ZqVector2& p) {
    if (!valid) {
        min = max = p;
        valid = true;
        return;
    }
    if (p.x < min.x) min.x = p.x;
    if (p.y < min.y) min.y = p.y;
    if (p.x > max.x) max.x = p.x;
    if (p.y > max.y) max.y = p.y;
}

void ZqBound2::Add(const ZqBound2& b) {
    if (!b.valid) return;
    Add(b.min);
    Add(b.max);
}
