#pragma once
// A random shake: moves around an origin with offsets of alternating sides, eased out.
#include "engine/ActionInterval.h"
#include "engine/Types.h"

class CCShakeLayerAction {
public:
    // A new move sequence, or null when times <= 0; amplitude is at least 2.
    static engine::Sequence* action(const engine::Vec2& origin, int amplitude, int times);
};
