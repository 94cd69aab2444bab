#pragma once
// Pose arithmetic shared by the queries and the drawing of sprite files.
#include <cmath>

#include "zqrender/XSprAniData.h"
#include "zqrender/ZqMath.h"

// Degrees to radians with the factor the toolkit uses everywhere.
constexpr float kZqDegToRad = 0.017453f;

// Shapes a 0–1 fraction by a key's ease: above 59 sine-out, -60 or below sine-in.
inline float zqEase(float f, int ease) {
    if (f <= 0) return 0;
    if (f >= 1) return 1;
    if (ease > 59) return std::sin(f * 1.5707964f);
    if (ease <= -60) return 1.0f - std::cos(f * 1.5707964f);
    return f;
}

inline void zqLerpPose(const XTrackKey& a, const XTrackKey& b, float f, XTrackKey* out) {
    auto mix = [f](float x, float y) { return x + (y - x) * f; };
    out->x = mix(a.x, b.x);
    out->y = mix(a.y, b.y);
    out->alpha = mix(a.alpha, b.alpha);
    out->rotation = mix(a.rotation, b.rotation);
    out->scaleX = mix(a.scaleX, b.scaleX);
    out->scaleY = mix(a.scaleY, b.scaleY);
    out->ease = b.ease;
}

// The 2-D transform of a pose: scaled and turned about pivot, then moved by the position.
inline ZqMatrix3 zqMakeTransform(const ZqVector2& position, float radians, const ZqVector2& scale,
                                 const ZqVector2& pivot) {
    return ZqMatrix3::MakeTransform(position, radians, scale, pivot);
}

inline ZqMatrix3 zqPoseMatrix(const XTrackKey& k, const ZqVector2& pivot) {
    return ZqMatrix3::MakeTransform(ZqVector2(k.x, k.y), k.rotation * kZqDegToRad, ZqVector2(k.scaleX, k.scaleY), pivot);
}

// Adds the four corners of a box, moved by m, to a bound.
inline void zqAddTransformedBox(const ZqBound2& box, const ZqMatrix3& m, ZqBound2* out) {
    if (!box.valid) return;
    out->Add(m.TransformPoint(box.min));
    out->Add(m.TransformPoint(ZqVector2(box.max.x, box.min.y)));
    out->Add(m.TransformPoint(ZqVector2(box.min.x, box.max.y)));
    out->Add(m.TransformPoint(box.max));
}
