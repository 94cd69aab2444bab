// Scenes drawn through the director: the GL state cache, sprites, the texture cache, the fade
// transition and particles.
#include "support/DrawingSurface.h"
#include "engine/FileUtils.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"
#include "engine/GLStateCache.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/TransitionFade.h"
#include "support/TempDir.h"

namespace rendertest {

using testsupport::isColor;
namespace {

class SceneTest : public testsupport::DrawingTest {};

// Gives the sprite and state tests a texture whose halves tell left from right. It goes through
// the texture cache under a fixed key, and the result is null if the raw pixels are refused, so
// callers assert on it before use.
engine::Texture2D* twoColourTexture() {
    // Left half red, right half green, 8 × 4.
    unsigned char px[8 * 4 * 4];
    for (int i = 0; i < 32; ++i) {
        // i % 8 is the column: pixel 11 is column 3 of row 1 and red, pixel 12 is column 4 and
        // green.
        bool left = (i % 8) < 4;
        px[i * 4 + 0] = left ? 255 : 0;
        px[i * 4 + 1] = left ? 0 : 255;
        px[i * 4 + 2] = 0;
        px[i * 4 + 3] = 255;
    }
    engine::Image image;
    if (!image.initWithRawData(px, sizeof(px), 8, 4, 4, true)) return nullptr;
    return engine::TextureCache::getInstance()->addImage(&image, "test/two-colour");
}

TEST_F(SceneTest, StateCacheReachesGlEvenAfterDirectCalls) {
    // The render library calls GL itself; the cache must not skip on a stale record.
    auto* cache = engine::GLProgramCache::getInstance();
    engine::GLProgram* a = cache->getGLProgram(engine::GLProgram::SHADER_NAME_POSITION_COLOR);
    engine::GLProgram* b = cache->getGLProgram(engine::GLProgram::SHADER_NAME_POSITION_TEXTURE);
    engine::GL::useProgram(a->getProgram());
    // GL now runs b while the cache last set a. If the next useProgram(a) compared only with its
    // own record, it would skip the call and b would stay current.
    glUseProgram(b->getProgram());
    engine::GL::useProgram(a->getProgram());
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(static_cast<GLuint>(current), a->getProgram());

    glEnable(0x7FFF);  // leaves GL_INVALID_ENUM pending: an upload must not take it for its own
    engine::Texture2D* texture = twoColourTexture();
    ASSERT_NE(texture, nullptr);
    engine::GL::bindTexture2D(texture->getName());
    // Behind the cache's back, unit 1 becomes active and loses its texture. The bind to unit 1 and
    // then the plain bind must both get through, and the plain one has to bring GL back to unit 0,
    // which the two queries confirm.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    engine::GL::bindTexture2DN(1, texture->getName());
    engine::GL::bindTexture2D(texture->getName());
    GLint unit = 0, bound = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(unit, GL_TEXTURE0);
    EXPECT_EQ(static_cast<GLuint>(bound), texture->getName());
    EXPECT_EQ(engine::GL::getBoundTexture(1), texture->getName());
    // After invalidation the record for unit 1 reads 0, so a later bind of the same name there
    // cannot be taken for a repeat.
    engine::GL::invalidateBoundTexture(1);
    EXPECT_EQ(engine::GL::getBoundTexture(1), 0u);

    // GL_ONE and GL_ZERO amount to no blending, yet setting them must still leave GL_BLEND
    // enabled, and getBlendFunc must hand back the same pair.
    engine::GL::blendFunc(GL_ONE, GL_ZERO);
    EXPECT_TRUE(glIsEnabled(GL_BLEND)) << "factor-only callers still blend";
    GLenum src = 0, dst = 0;
    engine::GL::getBlendFunc(&src, &dst);
    EXPECT_EQ(src, static_cast<GLenum>(GL_ONE));
    EXPECT_EQ(dst, static_cast<GLenum>(GL_ZERO));
}

TEST_F(SceneTest, SpriteDrawsItsTextureFlippedAndTinted) {
    engine::Texture2D* texture = twoColourTexture();
    ASSERT_NE(texture, nullptr);
    engine::Scene* scene = engine::Scene::create();
    engine::Sprite* plain = engine::Sprite::createWithTexture(texture);
    // Scaled by 10, the 8 × 4 sprite covers 80 × 40 points around (80, 120), so x runs from 40 to
    // 120. The red half ends at x = 80, which puts the probe at 60 in red and the one at 100 in
    // green.
    plain->setScale(10);
    plain->setPosition(engine::Vec2(80, 120));
    engine::Sprite* flipped = engine::Sprite::createWithTexture(texture);
    flipped->setScale(10);
    flipped->setFlippedX(true);
    flipped->setPosition(engine::Vec2(240, 120));
    // The flipped sprite covers x 200 to 280. At opacity 0 the probe at 220 must show the black
    // background; once opaque it must show green, since flipping moves the green half to x 200 to
    // 240.
    flipped->setOpacity(0);
    scene->addChild(plain);
    scene->addChild(flipped);
    EXPECT_EQ(plain->getContentSize(), engine::Size(8, 4));

    engine::Image frame;
    ASSERT_TRUE(drawFrame(scene, &frame));
    uint8_t px[4];
    pixelAt(frame, 60, 120, px);
    EXPECT_TRUE(isColor(px, 255, 0, 0)) << "left half of the plain sprite";
    pixelAt(frame, 100, 120, px);
    EXPECT_TRUE(isColor(px, 0, 255, 0));
    pixelAt(frame, 220, 120, px);
    EXPECT_TRUE(isColor(px, 0, 0, 0)) << "an invisible sprite draws nothing";

    flipped->setOpacity(255);
    ASSERT_TRUE(drawFrame(scene, &frame));
    pixelAt(frame, 220, 120, px);
    EXPECT_TRUE(isColor(px, 0, 255, 0)) << "flipped: green on the left";
    EXPECT_EQ(director()->getRenderer()->getDrawnBatches(), 1u) << "sprites of one texture share a draw call";

    // Something drawn between them splits the run and keeps the order.
    engine::LayerColor* veil = engine::LayerColor::create(engine::Color4B(0, 0, 255, 255), 40, 240);
    // The veil covers x 200 to 240 over the full height, right where the green half of the flipped
    // sprite lies. Raising that sprite to z-order 1 gives the order plain, veil, flipped: three
    // batches, because the two sprites are no longer neighbours. The probe at (210, 10) lies below
    // the sprite, whose lower edge is at y = 100, and so sees the veil.
    veil->setPosition(engine::Vec2(200, 0));
    scene->addChild(veil);
    flipped->setLocalZOrder(1);
    ASSERT_TRUE(drawFrame(scene, &frame));
    EXPECT_EQ(director()->getRenderer()->getDrawnBatches(), 3u);
    pixelAt(frame, 220, 120, px);
    EXPECT_TRUE(isColor(px, 0, 255, 0)) << "the later sprite still draws over the layer";
    pixelAt(frame, 210, 10, px);
    EXPECT_TRUE(isColor(px, 0, 0, 255));
}

TEST_F(SceneTest, TextureCacheLoadsAPathOnceAndPurgesUnusedTextures) {
    testsupport::TempDir dir;
    const unsigned char px[4] = {10, 20, 30, 255};
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(px, 4, 1, 1, 4, false));
    ASSERT_TRUE(image.saveToFile(dir.file("dot.png")));
    auto* cache = engine::TextureCache::getInstance();
    engine::Texture2D* first = cache->addImage(dir.file("dot.png"));
    ASSERT_NE(first, nullptr);
    // The same pointer shows that the second request was answered from the cache and made no new
    // texture.
    EXPECT_EQ(cache->addImage(dir.file("dot.png")), first);
    EXPECT_EQ(first->getPixelsWide(), 1);
    engine::FileUtils::getInstance()->addSearchPath(dir.path());
    EXPECT_EQ(cache->addImage("dot.png"), first) << "a name found through the search paths is the same file";
    engine::FileUtils::destroyInstance();
    engine::Sprite* holder = engine::Sprite::create(dir.file("dot.png"));
    ASSERT_NE(holder, nullptr);
    holder->retain();
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureForKey(dir.file("dot.png")), first) << "a sprite still holds it";
    // This undoes the retain, but the reference from create is still waiting in the pool. The
    // sprite, and with it the hold on the texture, goes away only when the pool drains, so the
    // second purge has to come after the clear.
    holder->release();
    engine::AutoreleasePool::current()->clear();  // as at the end of a frame
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureForKey(dir.file("dot.png")), nullptr);
    engine::ScopedLogCapture log;
    // A missing file gives null from the cache and from the sprite factory alike, so callers have
    // to check.
    EXPECT_EQ(cache->addImage(dir.file("missing.png")), nullptr);
    EXPECT_EQ(engine::Sprite::create(dir.file("missing.png")), nullptr);
}

TEST_F(SceneTest, FadeTransitionSwapsScenesAtItsMidpointAndEndsOnTheNewScene) {
    engine::Scene* first = engine::Scene::create();
    first->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 255, 255)));
    engine::Scene* second = engine::Scene::create();
    second->addChild(engine::LayerColor::create(engine::Color4B(255, 0, 0, 255)));
    // Frames drain the autorelease pool; the transition lets go of the old scene when done.
    first->retain();
    second->retain();
    engine::Image frame;
    ASSERT_TRUE(drawFrame(first, &frame));

    engine::TransitionFade* fade = engine::TransitionFade::create(1.0f, second, engine::Color3B::WHITE);
    ASSERT_NE(fade, nullptr);
    director()->replaceScene(fade);
    // A step of zero length lets the director take up the transition without using any of its
    // time, so the fades below are counted from 0.
    director()->mainLoop(0);
    ASSERT_NE(fade->getFadeLayer(), nullptr);
    EXPECT_FALSE(second->isVisible());
    // The fade lasts 1 s and its first half covers the old scene. After 0.25 s of that 0.5 s the
    // veil is half opaque: 255 × 0.5 is about 127.
    director()->mainLoop(0.25f);
    EXPECT_NEAR(fade->getFadeLayer()->getOpacity(), 127, 2);
    // The total is now 0.51 s, just past the midpoint, so the scenes have been swapped while the
    // veil is still almost opaque.
    director()->mainLoop(0.26f);
    EXPECT_TRUE(second->isVisible()) << "midpoint passed";
    EXPECT_FALSE(first->isVisible());
    // The capture reads the frame just drawn; drawFrame would step the director again and switch
    // away from the transition.
    ASSERT_TRUE(view()->captureFrame(&frame));
    uint8_t px[4];
    pixelAt(frame, 10, 10, px);
    // Neither scene has any green, one being blue and the other red, so a high green value can
    // come only from the white veil.
    EXPECT_GT(px[1], 200) << "white veil at the midpoint";

    // Another 1 s takes the total to 1.51 s, well past the end of the fade, so the director must
    // have put the second scene in the transition's place.
    for (int i = 0; i < 4; ++i) director()->mainLoop(0.25f);
    EXPECT_EQ(director()->getRunningScene(), second);
    EXPECT_TRUE(second->isRunning());
    EXPECT_FALSE(first->isRunning());
    ASSERT_TRUE(drawFrame(second, &frame));
    pixelAt(frame, 10, 10, px);
    EXPECT_TRUE(isColor(px, 255, 0, 0));
    second->release();
    first->release();
}

TEST_F(SceneTest, GravityParticlesEmitAtTheirRateAndFall) {
    engine::ParticleSystemQuad* ps = engine::ParticleSystemQuad::createWithTotalParticles(50);
    ASSERT_NE(ps, nullptr);
    ps->setEmissionRate(10);
    ps->setLife(10);
    ps->setGravity(engine::Vec2(0, -100));
    // With no starting speed, the fall measured below is the work of gravity.
    ps->setSpeed(0);
    ps->setStartSize(4);
    ps->setStartColor(engine::Color4F(1, 1, 1, 1));
    // 10 particles a second for 1.05 s make 10.5, of which 10 whole ones exist. The life of 10 s
    // is longer than the time simulated here, so none has expired.
    ps->update(1.05f);
    EXPECT_EQ(ps->getParticleCount(), 10);
    for (int i = 0; i < 10; ++i) ps->update(0.1f);
    ASSERT_GT(ps->getParticleCount(), 0);
    EXPECT_LT(ps->getParticles().front().pos.y, -50) << "pulled down by gravity";
    ps->setDuration(0.5f);
    ps->resetSystem();
    // One step of 0.6 s overshoots the duration of 0.5 s; the reset before it starts the system's
    // time afresh.
    ps->update(0.6f);
    EXPECT_FALSE(ps->isActive()) << "a finite system stops after its duration";

    // The game takes the flower preset and initialises it again for fewer particles.
    engine::ParticleFlower* flower = engine::ParticleFlower::create();
    ASSERT_NE(flower, nullptr);
    EXPECT_EQ(flower->getTotalParticles(), 250);
    // Initialising a live system again must replace its capacity, leave no particles behind and
    // keep it running without end.
    ASSERT_TRUE(flower->initWithTotalParticles(150));
    EXPECT_EQ(flower->getTotalParticles(), 150);
    EXPECT_EQ(flower->getParticleCount(), 0);
    EXPECT_EQ(flower->getDuration(), engine::ParticleSystem::DURATION_INFINITY);

    engine::ScopedLogCapture log;
    EXPECT_EQ(engine::ParticleSystemQuad::createWithTotalParticles(0), nullptr);
}

}  // namespace
}  // namespace rendertest
