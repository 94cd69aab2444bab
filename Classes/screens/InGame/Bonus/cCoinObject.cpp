/*
 * Throws a 3-D coin over a 2-D table and draws it with a flattened shadow. rollCoin fixes the
 * start and end rotation, draws the landing points and starts a sequence of jumps, while update
 * turns the coin over exactly the length of that sequence. A hidden marker follows the same path
 * along the ground, and the gap between coin and marker gives drawShadow the height. Random draws
 * come from one seed shared by all coins, so for a fixed seed the order of the draws decides the
 * throw.
 */
#include "cCoinObject.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "screens/InGame/Board/cDiceObject.h"
#include "screens/InGame/Board/GLStencilState.h"
#include "ui/CZqGLVexoV3.h"
#include "model/MathUtil.h"
#include "model/cSoundManager.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"
#include "engine/GLStateCache.h"
#include "engine/Log.h"
#include "zqrender/ZqGL.h"
#include "zqrender/ZqModel.h"

namespace {

constexpr float kViewTurn = 0.785385f;  // the table is seen from above at this slant
constexpr float kShadowShade = 0.3137255f;  // 80 / 255
// Both end angles are multiples of 180 degrees, so the coin comes to rest flat. The extra half
// turn, applied about x and y together, is what brings up the other face.
constexpr float kFaceOneTurn = -10800.0f;   // thirty whole turns
constexpr float kOtherFaceTurn = -10980.0f;  // thirty and a half
constexpr float kThrowHeight = 150.0f;
// Shared by the coin's jumps and the marker's moves, which must keep equal times or the shadow
// drifts away from the coin.
constexpr float kBounceTime[3] = {0.4f, 0.4f, 0.1f};
constexpr int kThrowSound = 12;
constexpr int kBounceSound = 13;
// Used for the shadow alone; the shading of the coin takes its own direction in onDraw.
const ZqVector3 kShadowLight(300, 500, 200);

// A negative value means unseeded: it is passed on as it is and never advanced.
long long s_seed = -1;

// With a seed of 5 the first draw uses 5 and the next 6, so draws over the same range do not
// simply repeat. Adding or removing a draw shifts all those after it.
float drawInt(long long lo, long long hi) {
    const long long seed = s_seed;
    if (s_seed >= 0) ++s_seed;
    return static_cast<float>(RANDOM_VALUE::generate(lo, hi, seed));
}

float sign() { return drawInt(0, 1) == 1 ? 1.0f : -1.0f; }

// A zero vector comes back as zero and is not divided by its length.
engine::Vec2 unit(const engine::Vec2& v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 0 ? engine::Vec2(v.x / length, v.y / length) : engine::Vec2(0, 0);
}

float distance(const engine::Vec2& a, const engine::Vec2& b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

void cCoinObject::SetRandomSeed(long long seed) { s_seed = seed; }

cCoinObject::cCoinObject() : CCZqModel(cDiceObject::kLitProgramName) {}

// The lit program is registered before the constructor names it. The lift is computed before the
// first applyRotation, which builds it into the transform. A null name or a model that fails to
// load is logged and gives null; otherwise the coin is returned autoreleased.
cCoinObject* cCoinObject::newCoin(const char* file) {
    cDiceObject::RegisterLitProgram();
    auto* coin = new cCoinObject();
    if (!coin->init() || !file || !coin->initWithFile(file)) {
        engine::logError("cCoinObject: no coin model \"%s\"", file ? file : "(null)");
        coin->release();
        return nullptr;
    }
    coin->computeLift();
    coin->applyRotation();
    coin->autorelease();
    return coin;
}

// The lift is half the height of the first valid mesh, so that a coin modelled around its centre
// rests on the table: bounds from -3 to 5 give 4. The absolute value covers a mesh matrix that
// swaps top and bottom.
void cCoinObject::computeLift() {
    m_lift = 0;
    const ZqModelMesh* mesh = m_model ? m_model->GetFirstValidMesh() : nullptr;
    if (!mesh) return;
    const ZqVector3 lo = mesh->tm.TransformPoint(mesh->boundMin);
    const ZqVector3 hi = mesh->tm.TransformPoint(mesh->boundMax);
    m_lift = std::fabs((hi.y - lo.y) / 2);
}

// Rebuilds the whole transform from m_currentRotation and m_lift, so a change to either shows up
// only after this call.
void cCoinObject::applyRotation() {
    const ZqMatrix4 rotation = ZqMatrix4::RotationX(m_currentRotation.x) * ZqMatrix4::RotationY(m_currentRotation.y) *
                               ZqMatrix4::RotationZ(m_currentRotation.z);
    setTransform(rotation * ZqMatrix4::Translation(0, m_lift, 0));
}

// Works from the coin's present position towards home: the first point lies 70 short of it, the
// second 15 beyond it plus a wide scatter, the third 3 further with a small one. From (0,0) to
// (100,0), a scatter of (10,-5) gives (30,0) and then (125,-5). Each output pointer may be null.
void cCoinObject::generateJumpPosition(const engine::Vec2& home, engine::Vec2* p1, engine::Vec2* p2, engine::Vec2* p3) {
    engine::Vec2 target = home;
    // A coin already at home, as cCoin::init leaves it, has no direction to travel in; moving the
    // target by 1 makes it the x axis.
    if (target == getPosition()) target.x += 1;
    const engine::Vec2 d = unit(target - getPosition());
    const engine::Vec2 a = target - d * 70.0f;
    // Each x is drawn before its y: the order of a call's arguments is the compiler's choice.
    const float bx = drawInt(0, 159) - 80;
    const float by = drawInt(0, 59) - 30;
    const engine::Vec2 b = target + engine::Vec2(bx, by) + d * 15.0f;
    const engine::Vec2 e = unit(b - a);
    const float cx = drawInt(0, 9) - 5;
    const float cy = drawInt(0, 9) - 5;
    const engine::Vec2 c = b + engine::Vec2(cx, cy) + e * 3.0f;
    if (p1) *p1 = a;
    if (p2) *p2 = b;
    if (p3) *p3 = c;
}

void cCoinObject::rollCoin(const engine::Vec2& home, float t, int face, cCoinObject* other, int) {
    // 1.
    const float turn = (face == 1 ? kFaceOneTurn : kOtherFaceTurn) * kDegree;
    m_endRotation = ZqVector3(turn, turn, 0);
    // 2.
    const float sx = sign(), sy = sign(), sz = sign();
    // The start lies 180 to 449 degrees off on x and z and 90 to 269 on y, each with a random
    // sign, so throws differ while the end rotation stays fixed by the face.
    const float rx = drawInt(0, 269) + 180;
    const float ry = drawInt(0, 179) + 90;
    const float rz = drawInt(0, 269) + 180;
    m_startRotation = ZqVector3(sx * rx * kDegree, sy * ry * kDegree, sz * rz * kDegree);
    m_currentRotation = m_startRotation;
    // 3. Bounded: a crowded table keeps the farthest of the draws.
    engine::Vec2 p1, p2, p3;
    generateJumpPosition(home, &p1, &p2, &p3);
    if (other) {
        engine::Vec2 b1 = p1, b2 = p2, b3 = p3;
        // The comparison uses the other coin's stored landing point and not its present position,
        // so that coin has to be rolled first. Drawing stops as soon as the gap reaches
        // kMinLandingGap.
        float best = distance(p3, other->getLandingPoint());
        for (int n = 1; n < kMaxLandingDraws && best < kMinLandingGap; ++n) {
            generateJumpPosition(home, &p1, &p2, &p3);
            const float gap = distance(p3, other->getLandingPoint());
            if (gap > best) {
                best = gap;
                b1 = p1, b2 = p2, b3 = p3;
            }
        }
        p1 = b1, p2 = b2, p3 = b3;
    }
    m_landingPoint = p3;
    // 4.
    auto* grow = engine::Sequence::create(engine::EaseSineOut::create(engine::ScaleTo::create(t / 2, 2.0f)),
                                          engine::EaseSineIn::create(engine::ScaleTo::create(t / 2, 1.0f)), nullptr);
    const float upX = drawInt(0, 49);
    const float upY = drawInt(0, 49);
    auto* up = engine::JumpBy::create(t, engine::Vec2(upX, upY), kThrowHeight, 1);
    // The throw sound starts with the flight, and a bounce sound comes before each of the three
    // jumps, at the moment the coin touches the table. The jumps get lower: 110 to 149, then 35 to
    // 49, then 5 to 9.
    auto* move = engine::Sequence::create(
        engine::Spawn::create(engine::CallFuncN::create(this, &cCoinObject::CoinThrowEffectSound), grow, up, nullptr),
        engine::CallFuncN::create(this, &cCoinObject::DiceBounceEffectSound),
        engine::JumpTo::create(kBounceTime[0], p1, drawInt(0, 39) + 110, 1),
        engine::CallFuncN::create(this, &cCoinObject::DiceBounceEffectSound),
        engine::JumpTo::create(kBounceTime[1], p2, drawInt(0, 14) + 35, 1),
        engine::CallFuncN::create(this, &cCoinObject::DiceBounceEffectSound),
        engine::JumpTo::create(kBounceTime[2], p3, drawInt(0, 4) + 5, 1), nullptr);
    // 5.
    m_elapsed = 0;
    // Taken from the finished sequence, so the spin ends with the last bounce: a t of 0.8 gives
    // 1.7 s.
    m_spinDuration = move->getDuration();
    // A throw still in progress is stopped, or its actions would go on moving the coin along with
    // the new ones.
    stopAllActions();
    runAction(move);
    // 6. The old marker stays, hidden; the shadow follows the new one.
    m_groundMarker = engine::Node::create();
    m_groundMarker->setPosition(getPosition());
    m_groundMarker->setVisible(false);
    addChild(m_groundMarker);
    // The marker waits at the throw point during the flight, then slides to the same three points
    // without the jump heights. It is invisible and only its position is read, as if it shared the
    // coin's parent.
    m_groundMarker->runAction(engine::Sequence::create(
        engine::DelayTime::create(t), engine::MoveTo::create(kBounceTime[0], p1), engine::MoveTo::create(kBounceTime[1], p2),
        engine::MoveTo::create(kBounceTime[2], p3), nullptr));
}

void cCoinObject::CoinThrowEffectSound(engine::Node*) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kThrowSound), false);
}

void cCoinObject::DiceBounceEffectSound(engine::Node*) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kBounceSound), false);
}

void cCoinObject::onEnter() {
    CCZqModel::onEnter();
    m_stepScheduled = true;
}

void cCoinObject::update(float dt) {
    CCZqModel::update(dt);  // the model's animation time, in milliseconds
    if (!m_stepScheduled) return;
    m_elapsed += dt;
    // At 0.85 s of a 1.7 s throw f is 0.5 and the coin is halfway between the two rotations. f
    // stops at 1, so the coin holds its face after landing; a duration of 0 goes straight to the
    // end rotation.
    const float f = m_spinDuration > 0 ? std::min(m_elapsed / m_spinDuration, 1.0f) : 1.0f;
    m_currentRotation = m_startRotation + (m_endRotation - m_startRotation) * f;
    applyRotation();
}

void cCoinObject::onDraw(const engine::Mat4& transform, uint32_t flags) {
    if (!m_model) return;
    CZqGLVexoV3 handler;
    handler.Init(getGLProgram());
    if (!handler.getGLProgram()) return;
    handler.setUniformLocationWith3f("u_light_direction", 300, 500, 50);
    handler.setUniformLocationWith3f("u_light_ambientColor", 0.15f, 0.15f, 0.15f);
    handler.setUniformLocationWith3f("u_light_diffuseColor", 1, 1, 1);
    handler.setUniformLocationWith3f("u_light_specularColor", 0, 0, 0);
    GLenum savedSrc = GL_ONE, savedDst = GL_ZERO;
    engine::GL::getBlendFunc(&savedSrc, &savedDst);
    handler.PushMatrix();
    handler.MultMatrixf(transform.m);
    handler.MultMatrixf(ZqMatrix4::RotationX(kViewTurn).m);
    // The shadow is drawn first so that the coin covers it. It sets a blend function of its own,
    // which is why the coin's is set after it.
    drawShadow(handler);
    engine::GL::blendFunc(m_blendFunc.src, m_blendFunc.dst);
    _draw(transform, flags);
    handler.PopMatrix();
    engine::GL::blendFunc(savedSrc, savedDst);
}

void cCoinObject::drawShadow(CZqGLVexoV3& handler) {
    engine::GLProgram* plain =
        engine::GLProgramCache::getInstance()->getGLProgram(engine::GLProgram::SHADER_NAME_POSITION_U_COLOR);
    // Leaving here is possible without any restoring, because no GL state has been changed yet.
    if (!plain || !handler.pushGLProgram(plain)) return;
    // A coin at y 220 with its marker at 100 is 120 above the table. Before the first throw there
    // is no marker and the height is 0.
    const float height = m_groundMarker ? getPositionY() - m_groundMarker->getPositionY() : 0.0f;
    ZqMatrix4 flatten = ZqModel::PlanarShadowMatrix(ZqVector3(0, 1, 0), height, kShadowLight, false);
    // The projection's homogeneous scale is the light's distance from the plane; dividing it out
    // keeps w near 1 for the software rasteriser.
    const float w = kShadowLight.y + height;
    if (w != 0)
        for (float& v : flatten.m) v /= w;

    // Stencil, depth test and culling are read before they are changed and put back at the end, so
    // that later drawing is not affected.
    GLStencilState stencil;
    stencil.read();
    const bool depthWas = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
    const bool cullWas = glIsEnabled(GL_CULL_FACE) == GL_TRUE;
    engine::GL::setDepthTest(false);
    engine::GL::setCullFace(false);
    engine::GL::blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Each pixel darkens once, however many shadow triangles cover it.
    glStencilMask(0xff);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    // The first fragment on a pixel finds 0, passes and raises the value to 1; further ones then
    // fail the test. This depends on the clear just above.
    glStencilFunc(GL_EQUAL, 0, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    // The shadow fades with the coin: full opacity gives an alpha of about 0.31, half opacity
    // about 0.16.
    handler.Color4f(0, 0, 0, static_cast<float>(getOpacity()) / 255.0f * kShadowShade, "u_color");
    handler.PushMatrix();
    // The shadow keeps its size while the coin grows in the throw.
    const float sx = getScaleX() != 0 ? 1.0f / getScaleX() : 1.0f, sy = getScaleY() != 0 ? 1.0f / getScaleY() : 1.0f;
    handler.MultMatrixf(ZqMatrix4::Scale(sx, sy, 0.25f).m);
    // Uses the coin's own transform and animation time, so the shadow turns in step with the coin.
    m_model->DrawAnimateMesh(m_transform * flatten, getAnimationTick());
    handler.PopMatrix();
    handler.DisableVertexAttribArray(CZqGL::kAttribNormal);
    stencil.write();
    engine::GL::setCullFace(cullWas);
    engine::GL::setDepthTest(depthWas);
    handler.popGLProgram();
}

void cCoinObject::onAfterDraw() {
    // The model enables the normal array, which no other program of the engine feeds.
    glDisableVertexAttribArray(CZqGL::kAttribNormal);
    CCZqModel::onAfterDraw();
}
