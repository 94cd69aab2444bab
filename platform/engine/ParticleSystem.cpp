/*
 * Spawns, moves and draws short-lived particles. Each update() first turns elapsed time into new
 * particles through addParticle() and initParticle(), then ages and moves the live ones in
 * m_particles and drops the dead. initParticle() settles a particle's random values and its
 * changes per second once, so later steps draw no random numbers. Speed, life, size, spin and
 * colour settings are read at birth, so changing one affects later particles only, while gravity
 * is read in each step. The quad class turns m_particles into m_quads in draw() and queues a
 * command that submits them later through onDraw().
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;

float clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
}  // namespace

ParticleSystem::~ParticleSystem() { safeRelease(m_texture); }

// Accepts 1 to kMaxParticles and refuses other counts before any particle state is touched. Thanks
// to the reserve, emission up to this total does not reallocate the vector.
bool ParticleSystem::initWithTotalParticles(int numberOfParticles) {
    if (!Node::init()) return false;
    if (numberOfParticles <= 0 || numberOfParticles > kMaxParticles) {
        logError("ParticleSystem: %d particles refused", numberOfParticles);
        return false;
    }
    m_totalParticles = numberOfParticles;
    m_particles.clear();
    m_particles.reserve(static_cast<std::size_t>(numberOfParticles));
    m_active = true;
    m_elapsed = 0;
    m_emitCounter = 0;
    return true;
}

// A refused total leaves the old one in force. Lowering it below the live count cuts the vector's
// tail at once: with 250 live, a total of 100 drops 150. These need not be the youngest, as
// update() moves the last element into freed slots.
void ParticleSystem::setTotalParticles(int total) {
    if (total <= 0 || total > kMaxParticles) {
        logError("ParticleSystem: %d particles refused", total);
        return;
    }
    m_totalParticles = total;
    if (static_cast<int>(m_particles.size()) > total) m_particles.resize(static_cast<std::size_t>(total));
}

// Without a texture the normal blend is the non-premultiplied one, so setTexture() calls this
// again once the texture is known.
void ParticleSystem::setBlendAdditive(bool additive) {
    if (additive) {
        m_blendFunc = BlendFunc::ADDITIVE;
    } else {
        bool premultiplied = m_texture && m_texture->hasPremultipliedAlpha();
        m_blendFunc = premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    }
}

// Additive blending survives a change of texture; any other blend, even a custom one from
// setBlendFunc(), is chosen anew. The texture must be assigned first because
// setBlendAdditive(false) reads m_texture.
void ParticleSystem::setTexture(Texture2D* texture) {
    bool additive = isBlendAdditive();
    assignRetained(m_texture, texture);
    if (!additive) setBlendAdditive(false);
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdateWithPriority(1);
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::stopSystem() {
    m_active = false;
    m_elapsed = m_duration;
    m_emitCounter = 0;
}

// Parameters and the random generator's state are kept, so a second run differs from the first
// unless the seed is set again.
void ParticleSystem::resetSystem() {
    m_active = true;
    m_elapsed = 0;
    m_emitCounter = 0;
    m_particles.clear();
}

float ParticleSystem::randomMinus1To1() {
    std::uniform_real_distribution<float> dist(-1.f, 1.f);
    return dist(m_random);
}

// The sequence of random draws decides what a given seed reproduces, so adding, removing or
// reordering draws changes seeded results.
void ParticleSystem::initParticle(Particle* p) {
    p->timeToLive = std::max(0.f, m_life + m_lifeVar * randomMinus1To1());
    p->pos = Vec2(m_sourcePosition.x + m_posVar.x * randomMinus1To1(),
                  m_sourcePosition.y + m_posVar.y * randomMinus1To1());
    p->startPos = m_sourcePosition;

    Color4F start(clamp01(m_startColor.r + m_startColorVar.r * randomMinus1To1()),
                  clamp01(m_startColor.g + m_startColorVar.g * randomMinus1To1()),
                  clamp01(m_startColor.b + m_startColorVar.b * randomMinus1To1()),
                  clamp01(m_startColor.a + m_startColorVar.a * randomMinus1To1()));
    Color4F end(clamp01(m_endColor.r + m_endColorVar.r * randomMinus1To1()),
                clamp01(m_endColor.g + m_endColorVar.g * randomMinus1To1()),
                clamp01(m_endColor.b + m_endColorVar.b * randomMinus1To1()),
                clamp01(m_endColor.a + m_endColorVar.a * randomMinus1To1()));
    p->color = start;
    float life = p->timeToLive > 0 ? p->timeToLive : 1;
    // Rates are per second: red going from 1 to 0 over a life of 4 gives -0.25.
    p->deltaColor = Color4F((end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                            (end.a - start.a) / life);

    float startSize = std::max(0.f, m_startSize + m_startSizeVar * randomMinus1To1());
    p->size = startSize;
    // The marker is compared before any variance is applied, and this branch makes no random draw
    // for the end size.
    if (m_endSize == START_SIZE_EQUAL_TO_END_SIZE) {
        p->deltaSize = 0;
    } else {
        float endSize = std::max(0.f, m_endSize + m_endSizeVar * randomMinus1To1());
        p->deltaSize = (endSize - startSize) / life;
    }

    float startSpin = m_startSpin + m_startSpinVar * randomMinus1To1();
    float endSpin = m_endSpin + m_endSpinVar * randomMinus1To1();
    p->rotation = startSpin;
    p->deltaRotation = (endSpin - startSpin) / life;

    float angle = (m_angle + m_angleVar * randomMinus1To1()) * kDegToRad;
    float speed = m_speed + m_speedVar * randomMinus1To1();
    // Angle 0 points along +x and 90 along +y. A negative speed, possible when the variance
    // exceeds the speed, sends the particle the opposite way.
    p->dir = Vec2(std::cos(angle), std::sin(angle)) * speed;
    p->radialAccel = m_radialAccel + m_radialAccelVar * randomMinus1To1();
    p->tangentialAccel = m_tangentialAccel + m_tangentialAccelVar * randomMinus1To1();
}

void ParticleSystem::addParticle() {
    if (isFull()) return;
    Particle p;
    initParticle(&p);
    m_particles.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (dt < 0) return;
    if (m_active && m_emissionRate > 0) {
        // Seconds per particle, not particles per second. At 62.5 per second this is 0.016, so a
        // step of 0.1 emits 6 and leaves about 0.004 in the counter for the next step.
        float rate = 1.0f / m_emissionRate;
        // Time spent full is not saved up, otherwise a burst would follow as soon as slots came
        // free.
        if (!isFull()) m_emitCounter += dt;
        while (!isFull() && m_emitCounter > rate) {
            addParticle();
            m_emitCounter -= rate;
        }
        m_elapsed += dt;
        // The infinite duration is negative and so below any elapsed time; without the first test
        // such a system would stop in its first step.
        if (m_duration != DURATION_INFINITY && m_duration < m_elapsed) stopSystem();
    }
    for (std::size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // Order does not matter for drawing; swap-remove keeps this linear.
            p = m_particles.back();
            m_particles.pop_back();
            // The index stays put, because this slot now holds the former last particle, which has
            // not been stepped yet.
            continue;
        }
        Vec2 radial;
        Vec2 offset = p.pos - p.startPos;
        // At its start point a particle has no outward direction; radial then stays zero and only
        // gravity accelerates it.
        if (offset.x != 0 || offset.y != 0) radial = offset.getNormalized();
        // The outward direction turned 90 degrees counter-clockwise: (1, 0) gives (0, 1).
        Vec2 tangential(-radial.y, radial.x);
        Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + m_gravity;
        // Velocity changes before position, so this step's acceleration already affects this
        // step's movement.
        p.dir += accel * dt;
        p.pos += p.dir * dt;
        p.color.r = clamp01(p.color.r + p.deltaColor.r * dt);
        p.color.g = clamp01(p.color.g + p.deltaColor.g * dt);
        p.color.b = clamp01(p.color.b + p.deltaColor.b * dt);
        p.color.a = clamp01(p.color.a + p.deltaColor.a * dt);
        p.size = std::max(0.f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
    // Removal comes last because it may drop the final reference to this object; no member may be
    // touched after it.
    if (!m_active && m_particles.empty() && m_autoRemoveOnFinish) {
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
    }
}

// ----- ParticleSystemQuad -----

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int numberOfParticles) {
    auto* ps = new ParticleSystemQuad();
    if (!ps->initWithTotalParticles(numberOfParticles)) {
        delete ps;
        return nullptr;
    }
    ps->autorelease();
    return ps;
}

bool ParticleSystemQuad::initWithTotalParticles(int numberOfParticles) {
    if (!ParticleSystem::initWithTotalParticles(numberOfParticles)) return false;
    setGLProgram(GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR));
    return true;
}

void ParticleSystemQuad::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    // The command reads the texture and program later, so nothing is queued unless both are
    // present.
    if (!m_texture || m_particles.empty() || !getGLProgram()) return;
    m_quads.resize(m_particles.size());
    bool premultiply = m_texture->hasPremultipliedAlpha();
    float opacity = getDisplayedOpacity() / 255.f;
    const Color3B& tint = getDisplayedColor();
    float tr = tint.r / 255.f, tg = tint.g / 255.f, tb = tint.b / 255.f;
    for (std::size_t i = 0; i < m_particles.size(); ++i) {
        const Particle& p = m_particles[i];
        float a = p.color.a * opacity;
        // Premultiplied textures need the colour scaled by alpha too: full red at alpha 0.5
        // becomes 127 instead of 255.
        float k = premultiply ? a : 1;
        Color4B c(static_cast<uint8_t>(p.color.r * tr * k * 255), static_cast<uint8_t>(p.color.g * tg * k * 255),
                  static_cast<uint8_t>(p.color.b * tb * k * 255), static_cast<uint8_t>(a * 255));
        float h = p.size / 2;
        // Spin is clockwise in degrees, as node rotation.
        float r = -p.rotation * kDegToRad, cr = std::cos(r), sr = std::sin(r);
        // Rotates a corner around the particle's centre, then moves it there. With a rotation of
        // 90, the corner (h, h) lands at (h, -h), a clockwise quarter turn.
        auto corner = [&](float x, float y) { return Vec3(p.pos.x + x * cr - y * sr, p.pos.y + x * sr + y * cr, 0); };
        TexturedQuad& q = m_quads[i];
        // Texture v runs downwards here, so the bottom corners take 1 and the top corners 0.
        q.bl = {corner(-h, -h), c, {0, 1}};
        q.br = {corner(h, -h), c, {1, 1}};
        q.tl = {corner(-h, h), c, {0, 0}};
        q.tr = {corner(h, h), c, {1, 0}};
    }
    m_renderer = renderer;
    m_command.init(getGlobalZOrder(), transform, flags);
    // Runs when the renderer works through its queue, so this node, its command and m_quads must
    // still exist then.
    m_command.func = [this]() { onDraw(m_command.getTransform()); };
    renderer->addCommand(&m_command);
}

void ParticleSystemQuad::onDraw(const Mat4& transform) {
    draw::texturedQuads(m_renderer, getGLProgram(), transform, m_texture->getName(), m_blendFunc, m_quads.data(),
                        static_cast<int>(m_quads.size()));
}

// ----- ParticleFlower -----

ParticleFlower* ParticleFlower::create() { return createWithTotalParticles(250); }

ParticleFlower* ParticleFlower::createWithTotalParticles(int numberOfParticles) {
    auto* ps = new ParticleFlower();
    if (!ps->initWithTotalParticles(numberOfParticles)) {
        delete ps;
        return nullptr;
    }
    ps->autorelease();
    return ps;
}

// The base call has to succeed first, as the emission rate below is derived from the total it
// stores.
bool ParticleFlower::initWithTotalParticles(int numberOfParticles) {
    if (!ParticleSystemQuad::initWithTotalParticles(numberOfParticles)) return false;
    setDuration(DURATION_INFINITY);
    setEmitterMode(Mode::GRAVITY);
    setGravity(Vec2(0, 0));
    setSpeed(80);
    setSpeedVar(10);
    // Negative pulls particles back towards their start, while the tangential part bends their
    // paths sideways.
    setRadialAccel(-60);
    setRadialAccelVar(0);
    setTangentialAccel(15);
    setTangentialAccelVar(0);
    setAngle(90);
    setAngleVar(360);
    Size win = Director::getInstance()->getWinSize();
    setPosition(Vec2(win.width / 2, win.height / 2));
    setPosVar(Vec2::ZERO);
    setLife(4);
    setLifeVar(1);
    setStartSize(30);
    setStartSizeVar(10);
    setEndSize(START_SIZE_EQUAL_TO_END_SIZE);
    setStartColor(Color4F(0.5f, 0.5f, 0.5f, 1));
    // Colours spread over the full 0 to 1 range. Alpha is drawn from 0.5 to 1.5 and clamped, so
    // about half the particles start opaque.
    setStartColorVar(Color4F(0.5f, 0.5f, 0.5f, 0.5f));
    setEndColor(Color4F(0, 0, 0, 1));
    setEndColorVar(Color4F(0, 0, 0, 0));
    // Matches births to deaths: 250 particles with a mean life of 4 give 62.5 per second. It is
    // computed once, so changing the total or the life later needs a new rate.
    setEmissionRate(getTotalParticles() / getLife());
    // Under additive blending the black end colour adds nothing, so particles fade out as they
    // darken.
    setBlendAdditive(true);
    return true;
}

}  // namespace engine
