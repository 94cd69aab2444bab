/*
 * Builds an endless gravity-mode emitter of tumbling, falling paper pieces and returns it with an
 * extra reference held for the caller.
 */
#include "cParticleManager.h"

#include "engine/ParticleSystem.h"
#include "engine/TextureCache.h"

engine::ParticleSystem* cParticleManager::GetResultParticle(const engine::Vec2& position) {
    engine::ParticleFlower* particles = engine::ParticleFlower::create();
    if (!particles) return nullptr;
    particles->retain();
    // Sets the capacity first; the values below come after it, so that initialising cannot
    // overwrite them.
    particles->initWithTotalParticles(kResultParticles);
    particles->setTexture(engine::TextureCache::getInstance()->addImage("paperpiece.png"));
    particles->setDuration(engine::ParticleSystem::DURATION_INFINITY);
    particles->setEmitterMode(engine::ParticleSystem::Mode::GRAVITY);
    particles->setGravity(engine::Vec2(0, -90));
    particles->setSpeed(30);
    particles->setSpeedVar(15);
    particles->setRadialAccel(0);
    particles->setRadialAccelVar(0);
    particles->setTangentialAccel(0);
    particles->setTangentialAccelVar(0);
    particles->setPosition(position);
    particles->setPosVar(engine::Vec2(200, 0));
    // Pieces live 1 to 3 seconds. At 30 new ones a second about 60 are alive, and at most about
    // 90, so the capacity of 150 is not reached.
    particles->setLife(2);
    particles->setLifeVar(1);
    particles->setAngle(0);
    particles->setAngleVar(160);
    particles->setStartSize(20);
    particles->setStartSizeVar(6);
    particles->setEndSize(engine::ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
    particles->setStartSpin(180);
    particles->setStartSpinVar(60);
    particles->setEndSpin(0);
    particles->setEndSpinVar(0);
    particles->setStartColor(engine::Color4F(0.5f, 0.5f, 0.5f, 1));
    // Base and variance of 0.5 let each colour channel range from 0 to 1, which gives mixed
    // colours.
    particles->setStartColorVar(engine::Color4F(0.5f, 0.5f, 0.5f, 1));
    particles->setEndColor(engine::Color4F(0.6f, 0.6f, 0.6f, 1));
    particles->setEndColorVar(engine::Color4F(0.6f, 0.6f, 0.6f, 1));
    particles->setEmissionRate(30);
    particles->setBlendAdditive(false);
    return particles;
}
