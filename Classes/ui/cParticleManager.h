#pragma once
// The confetti burst of the result screens.
#include "engine/Types.h"

namespace engine {
class ParticleSystem;
}

class cParticleManager {
public:
    static constexpr int kResultParticles = 150;

    // A new endless burst at position, retained once more for the caller (who releases it);
    // null when the engine cannot make one.
    engine::ParticleSystem* GetResultParticle(const engine::Vec2& position);
};
