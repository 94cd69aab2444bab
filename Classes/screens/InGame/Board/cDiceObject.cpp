/*
 * Creates dice as lit models and plays their throws. rollDice fixes the whole throw in advance:
 * the end orientation for the given face, a random start spin, three hop points and their heights.
 * From then on two clocks run side by side: an action sequence moves the node from hop to hop and
 * calls onBounce after each, while update turns the model by the share of the same duration that
 * has passed. Drawing puts a flattened shadow down first and the lit model over it. The random
 * draws of all dice come from one shared seed, so their order matters.
 */
#include "cDiceObject.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "ui/CCZqSpriteACT.h"
#include "ui/CCZqAudioHelper.h"
#include "GLStencilState.h"
#include "ui/CZqGLVexoV3.h"
#include "model/Account/cGlobal.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/MathUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"
#include "engine/GLStateCache.h"
#include "engine/Log.h"
#include "zqrender/ZqGL.h"
#include "zqrender/ZqModel.h"

namespace {

// The angles are multiples of this rounded degree: 90, 180 and 45 times 0.017453 give the three
// constants below.
constexpr float kDegree = 0.017453f;
constexpr float kRightAngle = 1.57077f;
constexpr float kHalfTurn = 3.14154f;
constexpr float kViewTurn = 0.785385f;  // the board is seen from above at this slant
constexpr float kShadowShade = 0.3137255f;
const ZqVector3 kShadowLight(150, 500, -100);

// Shared by all dice. A negative value means unseeded and is passed on unchanged.
long long s_seed = -1;

// With a seed set, each draw uses the current value and then moves it up by one, so a seed of 7
// serves the next three draws as 7, 8 and 9. Adding, dropping or reordering a draw anywhere
// changes the results of the draws after it.
long long drawRandom(long long lo, long long hi) {
    long long seed = s_seed;
    if (s_seed >= 0) ++s_seed;
    return RANDOM_VALUE::generate(lo, hi, seed);
}

float drawF(long long lo, long long hi) { return static_cast<float>(drawRandom(lo, hi)); }

// Turns the shader source into a string literal. Line breaks become spaces, so a directive that
// needs its own line, such as #version, cannot stand inside. The variadic form lets the commas of
// the source through.
#define SHADER(...) #__VA_ARGS__
// Textured, lit by one directional light in eye space; the node colour tints the result.
const char* kLitVertex = SHADER(
    attribute vec4 a_position; attribute vec2 a_texCoord; attribute vec3 a_normal;
    uniform mat4 u_MVPMatrix; uniform mat4 u_MVMatrix;
    uniform vec3 u_light_direction; uniform vec3 u_light_ambientColor; uniform vec3 u_light_diffuseColor;
    uniform vec3 u_light_specularColor;
    varying vec2 v_texCoord; varying vec3 v_light;
    void main() {
        gl_Position = u_MVPMatrix * a_position;
        v_texCoord = a_texCoord;
        vec3 n = mat3(u_MVMatrix) * a_normal;
        float len = length(n);
        // A zero-length normal cannot be normalised; it is taken as facing the viewer instead.
        n = len > 0.0 ? n / len : vec3(0.0, 0.0, 1.0);
        // Scaled before normalising: the length of (300, 300, 300) squared overflows the
        // reduced precision some rasterisers use.
        vec3 d = u_light_direction;
        // The small floor keeps the division below defined for a zero light vector. For (300, 300,
        // 300) m is 300 and d / m is (1, 1, 1).
        float m = max(max(abs(d.x), abs(d.y)), max(abs(d.z), 1e-6));
        vec3 l = normalize(d / m);
        float diffuse = max(dot(n, l), 0.0);
        float specular = pow(max(dot(n, normalize(l + vec3(0.0, 0.0, 1.0))), 0.0), 16.0);
        v_light = u_light_ambientColor + u_light_diffuseColor * diffuse + u_light_specularColor * specular;
    });
const char* kLitFragment = SHADER(
    varying vec2 v_texCoord; varying vec3 v_light; uniform sampler2D u_texture; uniform vec4 u_color;
    void main() {
        vec4 c = texture2D(u_texture, v_texCoord);
        // The lit colour is capped at 1 before the tint, so strong light cannot outweigh a dark
        // node colour. Light leaves the texture's alpha alone.
        gl_FragColor = vec4(min(c.rgb * v_light, vec3(1.0)), c.a) * u_color;
    });
#undef SHADER

// The sound set of a die's kind: level 5, fully enchanted, any other.
int soundSetOf(int g, int t) {
    // Tested first, so a die at 5 of 5 gets set 1, not the fully enchanted set. A die at 0 of 0
    // counts as fully enchanted and gets set 2.
    if (g == 5) return 1;
    if (g == t) return 2;
    return 0;
}

// The stencil mark of the next shadow drawn: 0x81 … 0xff in turn.
GLint nextShadowMark() {
    static int s_drawn = 0;
    // Runs 1 to 127 and then back to 1, since 127 % 127 + 1 is 1. The mark is therefore never 0,
    // the value of a cleared stencil.
    s_drawn = s_drawn % 127 + 1;
    return 0x80 | s_drawn;
}

// A bounded copy of a 64-byte text field of a record.
std::string fieldText(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

}  // namespace

// Before C++17 the array needs this definition outside the class, because rollDice passes its
// address to std::copy.
constexpr float cDiceObject::kHopDuration[3];

// Covers the draws made through drawRandom. The scatter of the trail sprites uses lrand48 and does
// not follow this seed.
void cDiceObject::SetRandomSeed(long long seed) { s_seed = seed; }

bool cDiceObject::RegisterLitProgram() {
    engine::GLProgramCache* cache = engine::GLProgramCache::getInstance();
    if (cache->getGLProgram(kLitProgramName)) return true;
    if (glGetString(GL_VERSION) == nullptr) return false;  // logic-only runs make dice without a context
    engine::GLProgram* program = engine::GLProgram::createWithByteArrays(kLitVertex, kLitFragment);
    if (!program) {
        engine::logError("cDiceObject: the lit program does not build");
        return false;
    }
    cache->addGLProgram(program, kLitProgramName);
    return true;
}

// Falls back to the default model for -1, for an item without a record and for an empty file name.
// A name that is present but does not load is not replaced: initDice then fails.
std::string cDiceObject::ModelFileOf(int itemId) {
    if (itemId == -1) return kDefaultModel;
    const _ITEM_INFO* info = cGlobal::sharedClass()->getItemInfo(itemId);
    if (!info) return kDefaultModel;
    std::string file = fieldText(info->inGameSpr, sizeof(info->inGameSpr));
    if (file.empty()) return kDefaultModel;
    return "model/" + file;
}

cDiceObject::cDiceObject() : CCZqModel(kLitProgramName) {}

cDiceObject::~cDiceObject() = default;

// Builds in two steps, because loading can fail and a constructor cannot report that. On failure
// the release drops the sole reference. On success the die is autoreleased, so the caller must add
// it to a parent or retain it to keep it.
cDiceObject* cDiceObject::newDice(int itemId, int enchant, int maxEnchant) {
    auto* die = new cDiceObject();
    if (!die->init() || !die->initDice(itemId, enchant, maxEnchant)) {
        die->release();
        return nullptr;
    }
    die->autorelease();
    return die;
}

bool cDiceObject::initDice(int itemId, int enchant, int maxEnchant) {
    // The result is ignored on purpose: without a GL context the die is still made and can be
    // rolled.
    RegisterLitProgram();
    m_itemId = itemId;
    m_enchant = enchant;
    m_maxEnchant = maxEnchant;
    std::string file = ModelFileOf(itemId);
    if (!initWithFile(file.c_str())) {
        engine::logError("cDiceObject: no model \"%s\" for dice item %d", file.c_str(), itemId);
        return false;
    }
    // Must follow the load, since it measures the loaded mesh.
    computeLift();
    setTransform(ZqMatrix4::Translation(0, m_lift, 0));
    return true;
}

cDiceObject* cDiceObject::PreLoad(int itemId) {
    cDiceObject* die = newDice(itemId, 0, 0);
    if (!die) return nullptr;
    die->setVisible(false);
    // The hidden node is never drawn: the model's textures and buffers are made here, so that
    // the first throw's frame does not read and upload them. Outside a node's drawing no GL handler is
    // registered, so one stands in while a GL view exists.
    {
        engine::Director* director = engine::Director::peekInstance();
        // Lives on the stack, so it has to be unregistered before this block closes, or the
        // registered handler would point at a dead object.
        CZqGL uploader;
        if (!CZqGL::getInstance() && director && director->getOpenGLView()) CZqGL::GLHandlerRegist(&uploader);
        die->getModel()->MakeDrawResources();
        CZqGL::GLHandlerUnregist(&uploader);
    }
    if (const DiceEffectInfo* info = die->effectInfo()) {
        std::string file = fieldText(info->sprFile, sizeof(info->sprFile));
        if (!file.empty()) {
            if (CCZqSprite* spr = CCZqSprite::spriteWithFile(file.c_str())) {
                spr->setVisible(false);
                // As a child the sprite lives as long as the die, which keeps its file in use
                // until then.
                die->addChild(spr);
            }
        }
    }
    return die;
}

// Looks the record up afresh on each call and gives null when there is no data manager or no
// record for the item. The callers test for null and go without sounds or effects.
const DiceEffectInfo* cDiceObject::effectInfo() const {
    cDataFileManager* data = cDataFileManager::sharedClass();
    return data ? data->findDiceEffectInfo(m_itemId) : nullptr;
}

void cDiceObject::computeLift() {
    m_lift = 0;
    const ZqModelMesh* mesh = m_model ? m_model->GetFirstValidMesh() : nullptr;
    if (!mesh) return;
    ZqMatrix4 place = mesh->tm;
    // The turn is multiplied on the right and so applies after the mesh's own transform, as in the
    // rotation order of update.
    if (m_model->IsNeedTurning()) place = place * ZqMatrix4::RotationX(kTurnRadians);
    float lo = 0, hi = 0;
    // The three bits of i choose the minimum or maximum per axis, which visits the eight corners
    // of the bounding box: i = 5 takes x max, y min and z max. The first corner sets both limits,
    // so a box that lies wholly above or below zero is measured correctly.
    for (int i = 0; i < 8; ++i) {
        ZqVector3 c((i & 1) ? mesh->boundMax.x : mesh->boundMin.x, (i & 2) ? mesh->boundMax.y : mesh->boundMin.y,
                    (i & 4) ? mesh->boundMax.z : mesh->boundMin.z);
        float y = place.TransformPoint(c).y;
        if (i == 0 || y < lo) lo = y;
        if (i == 0 || y > hi) hi = y;
    }
    // Corners from y = -12 to 12 give a lift of 12. Without a valid mesh the lift stays 0.
    m_lift = std::fabs(hi - lo) * 0.5f;
}

int cDiceObject::BounceSoundBound(int enchant, int maxEnchant) {
    // Integer division throughout. Level 4 of 10 gives 5 / 3 = 1, level 10 of 10 gives 11 / 3 = 3,
    // and level 5 of 5 gives 6 / 1 = 6.
    int x = maxEnchant > 0 ? maxEnchant : 10;
    // A maximum enchant below 3 would make the divisor 0.
    return (enchant + 1) / std::max(1, x / 3);
}

// Works from where the die stands now, so it must run before the die moves. The first point is 70
// short of the target, the second is scattered around a spot 15 beyond it, the third lies close to
// the second. From (0, 0) to (300, 0), with all scatter at zero, the points are (230, 0), (315, 0)
// and (318, 0).
void cDiceObject::generateJumpPosition(const engine::Vec2& target, engine::Vec2* p1, engine::Vec2* p2,
                                       engine::Vec2* p3) {
    engine::Vec2 d = (target - getPosition()).getNormalized();
    engine::Vec2 a = target - d * 70.0f;
    // Each x is drawn before its y: the order of a call's arguments is the compiler's choice.
    const float bx = drawF(0, 159) - 80;
    const float by = drawF(0, 59) - 30;
    engine::Vec2 b = target + engine::Vec2(bx, by) + d * 15.0f;
    engine::Vec2 d2 = (b - a).getNormalized();
    const float cx = drawF(0, 9) - 5;
    const float cy = drawF(0, 9) - 5;
    engine::Vec2 c = b + engine::Vec2(cx, cy) + d2 * 3.0f;
    if (p1) *p1 = a;
    if (p2) *p2 = b;
    if (p3) *p3 = c;
}

void cDiceObject::rollDice(const engine::Vec2& target, float delay, int face, cDiceObject* other, bool sound) {
    // Returns before the first draw, so a bad face uses up no seeded values and leaves a running
    // roll as it was.
    if (face < 1 || face > 6) return;
    // Between 15 and 74 degrees about the vertical, so the die comes to rest at an angle instead
    // of square.
    float y = (15 + drawF(0, 59)) * kDegree;
    // Face 4 is up when the model is only turned about the vertical. Its opposite, 3, needs a half
    // turn, and the other pairs, 1 with 6 and 2 with 5, need quarter turns in opposite directions.
    // The values must match the face layout of the model.
    switch (face) {
        case 1: m_finalRot = ZqVector3(-kRightAngle, y, 0); break;
        case 2: m_finalRot = ZqVector3(0, y, -kRightAngle); break;
        case 3: m_finalRot = ZqVector3(kHalfTurn, y, 0); break;
        case 4: m_finalRot = ZqVector3(0, y, 0); break;
        case 5: m_finalRot = ZqVector3(0, y, kRightAngle); break;
        default: m_finalRot = ZqVector3(kRightAngle, y, -kHalfTurn); break;
    }
    auto spin = [](long long base, long long span) {
        // Drawn in its own statement so that the sign comes before the size in the seeded order.
        float sign = drawRandom(0, 1) == 1 ? 1.0f : -1.0f;
        return sign * static_cast<float>(base + drawRandom(0, span)) * kDegree;
    };
    // The start lies 180 to 449 degrees out on x and z and 90 to 269 on y, either way round.
    // update blends from here to m_finalRot.
    m_startRot.x = spin(180, 269);
    m_startRot.y = spin(90, 179);
    m_startRot.z = spin(180, 269);
    m_curRot = m_startRot;

    generateJumpPosition(target, &m_hop[0], &m_hop[1], &m_hop[2]);
    if (other) {
        // Bounded: a crowded target keeps the farthest of the draws rather than looping on.
        const engine::Vec2 rest = other->getFinalPosition();
        engine::Vec2 best[3] = {m_hop[0], m_hop[1], m_hop[2]};
        float bestDistance = m_hop[2].distance(rest);
        // Starts at 1 because the draw above counts, so there are at most kMaxRestDraws in all. If
        // the first rest point is 50 from the other die, the second 65 and the third 90, the
        // second replaces the first, the third replaces the second, and the loop stops. The other
        // die must have been rolled first, as its resting point is set by its own rollDice.
        for (int draws = 1; draws < kMaxRestDraws && bestDistance < kMinRestDistance; ++draws) {
            engine::Vec2 a, b, c;
            generateJumpPosition(target, &a, &b, &c);
            float dist = c.distance(rest);
            if (dist > bestDistance) {
                bestDistance = dist;
                best[0] = a;
                best[1] = b;
                best[2] = c;
            }
        }
        std::copy(best, best + 3, m_hop);
    }
    m_finalPos = m_hop[2];
    std::copy(kHopDuration, kHopDuration + 3, m_hopTime);

    const DiceEffectInfo* info = effectInfo();
    // The roll sound starts at once and does not wait for the delay.
    if (sound && info) {
        const std::string roll = fieldText(info->sound[soundSetOf(m_enchant, m_maxEnchant)].roll, 64);
        if (!roll.empty()) CCZqAudioHelper::sharedHelper()->playEffect(roll.c_str(), false, 1.0f, 1.0f);
    }

    m_hopHeight[0] = 110 + drawF(0, 39);
    m_hopHeight[1] = 35 + drawF(0, 14);
    m_hopHeight[2] = 5 + drawF(0, 4);
    m_delay = delay;
    // Both counters start over, so that a die thrown again gets its floor effects and its spin
    // from the beginning.
    m_bounces = 0;
    m_time = 0;
    // A sequence left from an earlier roll would go on moving the die and calling onBounce
    // alongside the new one.
    stopAllActions();
    auto* sequence = engine::Sequence::create(
        engine::DelayTime::create(delay), engine::JumpTo::create(m_hopTime[0], m_hop[0], m_hopHeight[0], 1),
        engine::CallFunc::create(this, &cDiceObject::onBounce),
        engine::JumpTo::create(m_hopTime[1], m_hop[1], m_hopHeight[1], 1),
        engine::CallFunc::create(this, &cDiceObject::onBounce),
        engine::JumpTo::create(m_hopTime[2], m_hop[2], m_hopHeight[2], 1),
        engine::CallFunc::create(this, &cDiceObject::onBounce), nullptr);
    // Includes the delay: 0.5 seconds of delay plus hops of 0.4, 0.4 and 0.1 make 1.4.
    m_duration = sequence->getDuration();
    runAction(sequence);

    if (m_groundTrack) m_groundTrack->removeFromParentAndCleanup(true);
    // Follows the same path as the die with the same times but without the jumps, so the
    // difference in y between the two is the height of the hop, which drawShadow uses. Its
    // position is kept in the coordinates of the die's parent although it is a child of the die.
    // The child list owns it; the member is a plain pointer.
    m_groundTrack = engine::Node::create();
    m_groundTrack->setPosition(getPosition());
    m_groundTrack->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::MoveTo::create(m_hopTime[0], m_hop[0]),
        engine::MoveTo::create(m_hopTime[1], m_hop[1]), engine::MoveTo::create(m_hopTime[2], m_hop[2]),
        engine::Hide::create(), nullptr));
    addChild(m_groundTrack);
    // Stays set after landing; update then keeps writing the final orientation.
    m_rolling = true;
}

void cDiceObject::onBounce() {
    // Counted before landingEffect, which reads the number to tell the touches apart.
    ++m_bounces;
    const DiceEffectInfo* info = effectInfo();
    if (!info) return;
    if (m_enchant >= m_maxEnchant) landingEffect();
    int n = BounceSoundBound(m_enchant, m_maxEnchant);
    int e = static_cast<int>(drawRandom(0, n));
    const auto& set = info->sound[soundSetOf(m_enchant, m_maxEnchant)];
    // Four bounce sounds exist, so larger draws share the last one: with a bound of 6, the draws 3
    // to 6 all play index 3.
    const std::string name = fieldText(set.bounce[std::min(e, 3)], 64);
    if (!name.empty()) CCZqAudioHelper::sharedHelper()->playEffect(name.c_str(), false, 1.0f, 1.0f);
}

void cDiceObject::landingEffect() {
    // The third, smallest touch gets no floor effect.
    if (m_bounces != 1 && m_bounces != 2) return;
    engine::Node* parent = getParent();
    const DiceEffectInfo* info = effectInfo();
    if (!parent || !info) return;
    std::string file = fieldText(info->sprFile, sizeof(info->sprFile));
    const bool first = m_bounces == 1;
    const float scale = first ? 1.1f : 1.3f;
    // Keeps the low byte, so a record value of 256 comes out as 0, fully transparent.
    const int opacity = (first ? info->floorOpacity1 : info->floorOpacity2) & 0xff;
    const engine::Vec2 at = first ? m_hop[0] : m_hop[1];
    struct Floor {
        const char* scene;
        size_t size;
        int zAdd;
    };
    const Floor floors[2] = {{info->landScene1, sizeof(info->landScene1), info->landZOrder1},
                             {info->landScene2, sizeof(info->landScene2), info->landZOrder2}};
    for (const Floor& f : floors) {
        std::string scene = fieldText(f.scene, f.size);
        // An empty name or the text "-1" marks a floor scene that is not used.
        if (scene.empty() || scene == "-1") continue;
        CCZqSpriteACT* spr = CCZqSpriteACT::spriteSceneWithFile(file.c_str(), scene.c_str());
        if (!spr) continue;
        spr->aniMakeContentToPivot();
        spr->setVisible(false);
        spr->setScale(scale);
        spr->setOpacity(static_cast<uint8_t>(opacity));
        spr->setPosition(at);
        spr->playAnimationVisible(true, false);
        // Added to the parent, so the effect stays at the touch point while the die hops on. The z
        // offset is relative to the die: a negative one puts the sprite beneath it.
        parent->addChild(spr, getLocalZOrder() + f.zAdd);
    }
}

void cDiceObject::addDiceEffect() {
    const DiceEffectInfo* info = effectInfo();
    // Each call that passes this test appends two emitters, so one call per die is enough.
    if (!info || m_enchant < 4) return;
    const float rate = static_cast<float>(m_enchant >= m_maxEnchant ? info->trailRateFull : info->trailRate);
    std::string file = fieldText(info->sprFile, sizeof(info->sprFile));
    for (const char* scene : {"air01", "air02"}) {
        Emitter e;
        e.file = file;
        e.scene = scene;
        e.rate = rate;
        e.opacity = info->trailOpacity;
        m_emitters.push_back(e);
    }
}

void cDiceObject::onEnter() {
    CCZqModel::onEnter();
    m_scheduled = true;
}

void cDiceObject::update(float dt) {
    CCZqModel::update(dt);
    // Time does not count until the die has entered a scene and a roll has begun.
    if (!m_scheduled || !m_rolling) return;
    m_time += dt;
    // m_duration contains the delay, so the die already spins while it waits: 0.7 of 1.4 seconds
    // gives half the turn. A duration of 0 goes straight to the end.
    float fraction = m_duration > 0 ? std::min(m_time / m_duration, 1.0f) : 1.0f;
    m_curRot = m_startRot + (m_finalRot - m_startRot) * fraction;
    // Z, then X, then the turn about the vertical, so the turn never changes the face on top.
    ZqMatrix4 rotation =
        ZqMatrix4::RotationZ(m_curRot.z) * ZqMatrix4::RotationX(m_curRot.x) * ZqMatrix4::RotationY(m_curRot.y);
    // The lift comes after the rotation, so it stays vertical however the die is turned.
    setTransform(rotation * ZqMatrix4::Translation(0, m_lift, 0));
    if (getPosition() != m_finalPos && getParent()) emitTrail(fraction);
}

void cDiceObject::emitTrail(float fraction) {
    for (Emitter& e : m_emitters) {
        float elapsed = m_time - e.lastEmission;
        if (elapsed <= 0) continue;
        // The rate falls in a straight line to 0 at the end of the roll. A rate of 20 at half time
        // gives 10 sprites a second, an interval of 0.1.
        float rate = fraction < 1.0f ? e.rate * (1.0f - fraction) : 0.0f;
        if (rate <= 0) continue;
        float interval = 1.0f / rate;
        if (elapsed < interval) continue;
        int n = static_cast<int>(elapsed / interval);
        // Moves on by whole intervals, not to the current time, so the remainder is kept. With an
        // interval of 0.1 and 0.25 elapsed, two sprites are made and 0.05 carries over.
        e.lastEmission += static_cast<float>(n) * interval;
        for (int i = 0; i < n; ++i) {
            CCZqSpriteACT* spr = CCZqSpriteACT::spriteSceneWithFile(e.file.c_str(), e.scene.c_str());
            if (!spr) break;
            spr->aniMakeContentToPivot();
            long k = lrand48() % 40;
            // Scales from 0.80 to 1.19; the offsets below run from -40 to 39 on both axes.
            spr->setScale(1.0f + static_cast<float>(k - 20) / 100.0f);
            spr->setOpacity(static_cast<uint8_t>(e.opacity));
            float ox = static_cast<float>(lrand48() % 80 - 40);
            float oy = static_cast<float>(lrand48() % 80 - 40);
            spr->setPosition(getPosition() + engine::Vec2(ox, oy));
            spr->playAnimationVisible(true, false);
            // update has checked that there is a parent. As siblings the sprites stay behind while
            // the die moves on.
            getParent()->addChild(spr, getLocalZOrder());
        }
    }
}

void cDiceObject::onDraw(const engine::Mat4& transform, uint32_t flags) {
    if (!m_model) return;
    CZqGLVexoV3 handler;
    handler.Init(getGLProgram());
    if (!handler.getGLProgram()) return;
    GLenum savedSrc = GL_ONE, savedDst = GL_ZERO;
    engine::GL::getBlendFunc(&savedSrc, &savedDst);
    handler.PushMatrix();
    handler.MultMatrixf(transform.m);
    // Comes before the view slant is applied, because the shadow pass applies its own, and before
    // the die so that the die covers it.
    drawShadow(handler);
    handler.MultMatrixf(ZqMatrix4::RotationX(kViewTurn).m);
    engine::GL::blendFunc(m_blendFunc.src, m_blendFunc.dst);
    // Set after the shadow pass, which switches to another program and back: these values belong
    // to the lit program.
    handler.setUniformLocationWith3f("u_light_direction", 300, 300, 300);
    handler.setUniformLocationWith3f("u_light_ambientColor", 0.4f, 0.4f, 0.4f);
    handler.setUniformLocationWith3f("u_light_diffuseColor", 1, 1, 1);
    handler.setUniformLocationWith3f("u_light_specularColor", 0, 0, 0);
    _draw(transform, flags);
    handler.PopMatrix();
    engine::GL::blendFunc(savedSrc, savedDst);
}

void cDiceObject::drawShadow(CZqGLVexoV3& handler) {
    engine::GLProgram* plain =
        engine::GLProgramCache::getInstance()->getGLProgram(engine::GLProgram::SHADER_NAME_POSITION_U_COLOR);
    // Without the plain program the die is drawn with no shadow.
    if (!plain || !handler.pushGLProgram(plain)) return;
    // The floor lies the hop's height down the die's up axis.
    float height = m_groundTrack ? getPositionY() - m_groundTrack->getPositionY() : 0.0f;
    ZqMatrix4 flatten = ZqModel::PlanarShadowMatrix(ZqVector3(0, 1, 0), std::max(0.0f, height), kShadowLight, false);
    // The projection's homogeneous scale is the light's distance from the floor; dividing it
    // out keeps w near 1 (a w of 1e5 leaves the software rasteriser's shadow empty).
    const float scale = 1.0f / (kShadowLight.y + std::max(0.0f, height));
    // At a height of 100 the scale is 1 / (500 + 100). Scaling the whole matrix does not move the
    // projected points, since x, y, z and w shrink together.
    for (float& v : flatten.m) v *= scale;

    GLStencilState stencil;
    stencil.read();
    const bool depthWas = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
    const bool cullWas = glIsEnabled(GL_CULL_FACE) == GL_TRUE;
    engine::GL::setDepthTest(false);
    engine::GL::setCullFace(false);
    // Not put back here: onDraw sets the die's own blending right afterwards and restores the
    // caller's at its end.
    engine::GL::blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Each pixel darkens once, however many shadow triangles cover it: the pass darkens a pixel
    // only while its stencil does not hold this draw's mark, and writes the mark where it
    // darkens. The frame starts with a cleared stencil and each draw takes the next of 127
    // marks above the bits clipping nodes use, so a second die over the first's shadow
    // darkens it once more.
    glStencilMask(0xff);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, nextShadowMark(), 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);

    // The slanted floor recedes from the viewer as the hop rises; its depth is squeezed so the
    // far plane never clips it (the shadow has no depth test anyway).
    handler.PushMatrix();
    handler.MultMatrixf(ZqMatrix4::Scale(1, 1, 0.25f).m);
    handler.MultMatrixf(ZqMatrix4::RotationX(kViewTurn).m);
    const ZqMatrix4 shadowTransform = m_transform * flatten;
    // The shadow fades with the die: opacity 255 gives an alpha of about 0.31, opacity 128 about
    // 0.16.
    handler.Color4f(0, 0, 0, static_cast<float>(getDisplayedOpacity()) / 255.0f * kShadowShade, "u_color");
    // Uses the die's current animation tick, so the shadow has the same pose as the model.
    m_model->DrawAnimateMesh(shadowTransform, getAnimationTick());
    handler.PopMatrix();
    handler.DisableVertexAttribArray(CZqGL::kAttribNormal);

    stencil.write();
    engine::GL::setCullFace(cullWas);
    engine::GL::setDepthTest(depthWas);
    handler.popGLProgram();
}

void cDiceObject::onAfterDraw() {
    // The model enables the normal array, which no other program of the engine feeds.
    glDisableVertexAttribArray(CZqGL::kAttribNormal);
    CCZqModel::onAfterDraw();
}
