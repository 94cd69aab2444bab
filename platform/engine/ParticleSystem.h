#pragma once
// Particle emitter in gravity mode: each particle starts at the source position (plus a
// random spread), flies at speed along its angle, is pulled by gravity and by radial and
// tangential acceleration, and changes size, spin and colour linearly over its life. Values
// with a "Var" twin are drawn uniformly from value ± variance. Particles live in the node's
// space, so moving the emitter moves them. ParticleSystemQuad draws them as textured quads.
#include <random>
#include <vector>

#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/RenderTypes.h"

namespace engine {

class Texture2D;

class ParticleSystem : public Node {
public:
    enum class Mode { GRAVITY = 0 };
    static constexpr float DURATION_INFINITY = -1;
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1;
    static constexpr float START_RADIUS_EQUAL_TO_END_RADIUS = -1;
    static constexpr int kMaxParticles = 10000;

    struct Particle {
        Vec2 pos, startPos, dir;
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
        float radialAccel = 0, tangentialAccel = 0;
    };

    virtual bool initWithTotalParticles(int numberOfParticles);
    // Stops emitting; live particles finish their lives.
    void stopSystem();
    // Clears all particles and starts emitting again.
    void resetSystem();
    bool isActive() const { return m_active; }
    bool isFull() const { return static_cast<int>(m_particles.size()) >= m_totalParticles; }
    int getParticleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<Particle>& getParticles() const { return m_particles; }
    // When set, the system removes itself from its parent once it has stopped and is empty.
    void setAutoRemoveOnFinish(bool on) { m_autoRemoveOnFinish = on; }
    bool isAutoRemoveOnFinish() const { return m_autoRemoveOnFinish; }
    // Deterministic spread for tests and replays.
    void setRandomSeed(unsigned int seed) { m_random.seed(seed); }

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    // ----- parameters -----
    int getTotalParticles() const { return m_totalParticles; }
    void setTotalParticles(int total);
    void setEmitterMode(Mode mode) { m_mode = mode; }
    Mode getEmitterMode() const { return m_mode; }
    void setDuration(float d) { m_duration = d; }
    float getDuration() const { return m_duration; }
    void setSourcePosition(const Vec2& p) { m_sourcePosition = p; }
    const Vec2& getSourcePosition() const { return m_sourcePosition; }
    void setPosVar(const Vec2& v) { m_posVar = v; }
    const Vec2& getPosVar() const { return m_posVar; }
    void setGravity(const Vec2& g) { m_gravity = g; }
    const Vec2& getGravity() const { return m_gravity; }
    void setSpeed(float v) { m_speed = v; }
    float getSpeed() const { return m_speed; }
    void setSpeedVar(float v) { m_speedVar = v; }
    float getSpeedVar() const { return m_speedVar; }
    void setRadialAccel(float v) { m_radialAccel = v; }
    float getRadialAccel() const { return m_radialAccel; }
    void setRadialAccelVar(float v) { m_radialAccelVar = v; }
    float getRadialAccelVar() const { return m_radialAccelVar; }
    void setTangentialAccel(float v) { m_tangentialAccel = v; }
    float getTangentialAccel() const { return m_tangentialAccel; }
    void setTangentialAccelVar(float v) { m_tangentialAccelVar = v; }
    float getTangentialAccelVar() const { return m_tangentialAccelVar; }
    void setLife(float v) { m_life = v; }
    float getLife() const { return m_life; }
    void setLifeVar(float v) { m_lifeVar = v; }
    float getLifeVar() const { return m_lifeVar; }
    void setAngle(float v) { m_angle = v; }
    float getAngle() const { return m_angle; }
    void setAngleVar(float v) { m_angleVar = v; }
    float getAngleVar() const { return m_angleVar; }
    void setStartSize(float v) { m_startSize = v; }
    float getStartSize() const { return m_startSize; }
    void setStartSizeVar(float v) { m_startSizeVar = v; }
    float getStartSizeVar() const { return m_startSizeVar; }
    void setEndSize(float v) { m_endSize = v; }
    float getEndSize() const { return m_endSize; }
    void setEndSizeVar(float v) { m_endSizeVar = v; }
    float getEndSizeVar() const { return m_endSizeVar; }
    void setStartSpin(float v) { m_startSpin = v; }
    float getStartSpin() const { return m_startSpin; }
    void setStartSpinVar(float v) { m_startSpinVar = v; }
    float getStartSpinVar() const { return m_startSpinVar; }
    void setEndSpin(float v) { m_endSpin = v; }
    float getEndSpin() const { return m_endSpin; }
    void setEndSpinVar(float v) { m_endSpinVar = v; }
    float getEndSpinVar() const { return m_endSpinVar; }
    void setStartColor(const Color4F& c) { m_startColor = c; }
    const Color4F& getStartColor() const { return m_startColor; }
    void setStartColorVar(const Color4F& c) { m_startColorVar = c; }
    const Color4F& getStartColorVar() const { return m_startColorVar; }
    void setEndColor(const Color4F& c) { m_endColor = c; }
    const Color4F& getEndColor() const { return m_endColor; }
    void setEndColorVar(const Color4F& c) { m_endColorVar = c; }
    const Color4F& getEndColorVar() const { return m_endColorVar; }
    void setEmissionRate(float rate) { m_emissionRate = rate; }
    float getEmissionRate() const { return m_emissionRate; }
    // Additive blending (source alpha, one) or the texture's normal blend.
    void setBlendAdditive(bool additive);
    bool isBlendAdditive() const { return m_blendFunc == BlendFunc::ADDITIVE; }
    void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture; }

    ~ParticleSystem() override;

protected:
    ParticleSystem() = default;
    void addParticle();
    void initParticle(Particle* p);
    float randomMinus1To1();

    Mode m_mode = Mode::GRAVITY;
    std::vector<Particle> m_particles;
    int m_totalParticles = 0;
    bool m_active = true;
    bool m_autoRemoveOnFinish = false;
    float m_elapsed = 0;
    float m_emitCounter = 0;
    std::mt19937 m_random{12345u};

    float m_duration = DURATION_INFINITY;
    Vec2 m_sourcePosition, m_posVar;
    Vec2 m_gravity;
    float m_speed = 0, m_speedVar = 0;
    float m_radialAccel = 0, m_radialAccelVar = 0;
    float m_tangentialAccel = 0, m_tangentialAccelVar = 0;
    float m_life = 1, m_lifeVar = 0;
    float m_angle = 0, m_angleVar = 0;
    float m_startSize = 0, m_startSizeVar = 0, m_endSize = START_SIZE_EQUAL_TO_END_SIZE, m_endSizeVar = 0;
    float m_startSpin = 0, m_startSpinVar = 0, m_endSpin = 0, m_endSpinVar = 0;
    Color4F m_startColor, m_startColorVar, m_endColor, m_endColorVar;
    float m_emissionRate = 0;
    BlendFunc m_blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    Texture2D* m_texture = nullptr;
};

// Draws the particles as quads of the texture, tinted by their colours.
class ParticleSystemQuad : public ParticleSystem {
public:
    static ParticleSystemQuad* createWithTotalParticles(int numberOfParticles);
    bool initWithTotalParticles(int numberOfParticles) override;
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    ParticleSystemQuad() = default;
    void onDraw(const Mat4& transform);

    std::vector<TexturedQuad> m_quads;
    CustomCommand m_command;
    Renderer* m_renderer = nullptr;
};

// A soft burst of petals: the preset the game starts from and then re-tunes.
class ParticleFlower : public ParticleSystemQuad {
public:
    static ParticleFlower* create();
    static ParticleFlower* createWithTotalParticles(int numberOfParticles);
    bool initWithTotalParticles(int numberOfParticles) override;

protected:
    ParticleFlower() = default;
};

}  // namespace engine
