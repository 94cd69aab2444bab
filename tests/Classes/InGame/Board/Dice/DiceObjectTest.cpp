// The rolling die: faces and their orientations, hop points and their ranges, the distance kept
// from the other die, bounce sounds, the trail and floor effects, and a drawn frame of a
// six-coloured cube with its shadow.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "screens/InGame/Board/cDiceObject.h"
#include "ui/CCZqSprite.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/GLStateCache.h"
#include "engine/Image.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "support/DrawingSurface.h"
#include "zqrender/ZqFileUtils.h"
#include "zqrender/ZqGL.h"
#include "zqrender/ZqModel.h"

namespace {

constexpr int kDiceItem = 60009;
constexpr float kDeg = 0.017453f;

void copyText(char* field, size_t size, const std::string& text) {
    std::memset(field, 0, size);
    std::strncpy(field, text.c_str(), size - 1);
}

// A record whose sound names tell their set and index apart ("s<set>r", "s<set>b<i>").
DiceEffectInfo effectRecord(int id) {
    DiceEffectInfo r;
    std::memset(&r, 0, sizeof r);
    r.id = id;
    for (int set = 0; set < 3; ++set) {
        copyText(r.sound[set].roll, 64, "s" + std::to_string(set) + "r");
        for (int i = 0; i < 4; ++i) copyText(r.sound[set].bounce[i], 64, "s" + std::to_string(set) + "b" + std::to_string(i));
    }
    copyText(r.sprFile, sizeof r.sprFile, "spr/DiceFx.zqspr");
    r.floorOpacity1 = 0x1c8;  // only the low byte counts: 200
    r.floorOpacity2 = 100;
    r.trailOpacity = 150;
    r.trailRate = 10;
    r.trailRateFull = 40;
    copyText(r.landScene1, sizeof r.landScene1, "land1");
    r.landZOrder1 = -1;
    copyText(r.landScene2, sizeof r.landScene2, "land2");
    r.landZOrder2 = 2;
    return r;
}

// The board under a die: keeps the scene name, place, opacity and file of every sprite the die
// puts on it, in order, since trail and floor sprites remove themselves once played.
class Floor : public engine::Node {
public:
    static Floor* create() {
        auto* floor = new Floor();
        floor->init();
        floor->autorelease();
        return floor;
    }
    using engine::Node::addChild;
    void addChild(engine::Node* child, int localZOrder) override {
        auto* spr = dynamic_cast<CCZqSprite*>(child);
        if (spr && spr->aniGetDrawingType() == CCZqSprite::kDrawingTypeScene) {
            placed.push_back(spr->getSceneName(spr->aniGetDrawingNo()));
            spots.push_back({placed.back(), spr->getPosition(), spr->getOpacity(), spr->getFileName()});
        }
        engine::Node::addChild(child, localZOrder);
    }
    int placedOf(std::initializer_list<const char*> scenes) const {
        int n = 0;
        for (const std::string& name : placed)
            for (const char* scene : scenes) n += name == scene;
        return n;
    }
    int trail() const { return placedOf({"air01", "air02"}); }
    int landings() const { return placedOf({"land1", "land2"}); }
    struct Spot {
        std::string scene;
        engine::Vec2 at;
        int opacity;
        std::string file;
    };
    std::vector<std::string> placed;
    std::vector<Spot> spots;
};

// The drawn orientation of a die resting on a face: the face's tilt (about z, then x), then a
// turn about the vertical, with the model lifted 20 units (half the 40-unit cube) to rest on it.
// Returns the turn in radians, or a negative value when the transform is no such orientation.
float restingTurn(const ZqMatrix4& drawn, float x, float z) {
    const ZqMatrix4 tilt = ZqMatrix4::RotationZ(z) * ZqMatrix4::RotationX(x);
    // A model axis the tilt leaves level shows the turn.
    ZqVector3 axis(1, 0, 0);
    if (std::fabs(tilt.TransformVector(axis).y) > 0.5f) axis = ZqVector3(0, 0, 1);
    const ZqVector3 before = tilt.TransformVector(axis), after = drawn.TransformVector(axis);
    const float angle = std::atan2(before.Cross(after).y, before.Dot(after));
    for (float turn : {angle, -angle}) {
        const ZqMatrix4 expected = tilt * ZqMatrix4::RotationY(turn) * ZqMatrix4::Translation(0, 20, 0);
        bool same = true;
        for (int i = 0; i < 16; ++i) same = same && std::fabs(expected.m[i] - drawn.m[i]) < 1e-4f;
        if (same) return turn < 0 ? turn + 2 * 3.14159265f : turn;
    }
    return -1;
}

// The angles of a drawn turn made about z, then x, then y (the 3 x 3 part of the transform), on
// the branch whose x lies within -90..90 degrees. The other branch, x' = 180 - x, y' = y + 180,
// z' = z + 180, draws the same turn.
ZqVector3 turnAngles(const ZqMatrix4& drawn) {
    const float* m = drawn.m;
    return ZqVector3(std::asin(std::max(-1.0f, std::min(1.0f, -m[9]))), std::atan2(m[8], m[10]), std::atan2(m[1], m[5]));
}

float wrapped(float radians) { return std::remainder(radians, 2 * 3.14159265f); }

// The spin a roll started from, read back from its drawn turns (one per 1/60 s frame from the
// throw on, each angle changing evenly over the roll's duration) and the angles it ended on.
// Found only where two frames in a row lie clear of the 90-degree tilt, where x and z part.
bool startSpinOf(const std::vector<ZqMatrix4>& turns, float duration, const ZqVector3& end, ZqVector3* start) {
    const float frame = 1.0f / 60;
    for (size_t k = 0; k + 1 < turns.size(); ++k) {
        const ZqVector3 a = turnAngles(turns[k]), b = turnAngles(turns[k + 1]);
        if (std::cos(a.x) < 0.5f || std::cos(b.x) < 0.5f) continue;
        const ZqVector3 rate((b.x - a.x) / frame, wrapped(b.y - a.y) / frame, wrapped(b.z - a.z) / frame);
        const float left = duration - static_cast<float>(k + 1) * frame;
        for (int branch = 0; branch < 2; ++branch) {
            const float sign = branch ? -1.0f : 1.0f, half = branch ? 3.14159265f : 0.0f;
            const ZqVector3 spin(sign * rate.x, rate.y, rate.z);
            const ZqVector3 at(half + sign * a.x, a.y + half, a.z + half);
            if (std::fabs(wrapped(at.x + spin.x * left - end.x)) > 2e-3f) continue;
            if (std::fabs(wrapped(at.y + spin.y * left - end.y)) > 2e-3f) continue;
            if (std::fabs(wrapped(at.z + spin.z * left - end.z)) > 2e-3f) continue;
            *start = ZqVector3(end.x - spin.x * duration, end.y - spin.y * duration, end.z - spin.z * duration);
            return true;
        }
    }
    return false;
}

// The height of a jump from a to b, from a frame of it: the die's rise above the line between
// them where its level progress (x) has come. Negative when the frame tells nothing.
float heightFrom(engine::Vec2 a, engine::Vec2 b, engine::Vec2 at) {
    if (std::fabs(b.x - a.x) < 2) return -1;
    const float f = (at.x - a.x) / (b.x - a.x);
    if (f < 0.25f || f > 0.75f) return -1;
    return (at.y - a.y - (b.y - a.y) * f) / (4 * f * (1 - f));
}

class DiceObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/dice"));
        std::map<int, DiceEffectInfo> records;
        records[kDiceItem] = effectRecord(kDiceItem);
        cDataFileManager::sharedClass()->setDiceEffInfo(records);
        m_scene = engine::Scene::create();
        director()->runWithScene(m_scene);
        director()->mainLoop(0);
        cDiceObject::SetRandomSeed(1);
        srand48(7);
    }
    void TearDown() override {
        cDiceObject::SetRandomSeed(-1);
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    // The effects the audio stand-in played since the last call, by file name, in order.
    static std::vector<std::string> playedEffects() {
        std::vector<std::string> names;
        engine::RecordingAudioBackend* audio = engine::AudioEngine::getInstance()->getRecorder();
        if (!audio) return names;
        for (const std::string& call : audio->calls()) {
            std::istringstream words(call);
            std::string verb, id, path;
            if (words >> verb >> id >> path && verb == "playEffect") names.push_back(path.substr(path.find_last_of('/') + 1));
        }
        audio->clear();
        return names;
    }
    static void run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) director()->mainLoop(1.0f / 60);
    }
    cDiceObject* die(int item, int g, int t, engine::Vec2 at = engine::Vec2(100, 100)) {
        cDiceObject* d = cDiceObject::newDice(item, g, t);
        EXPECT_NE(d, nullptr);
        if (d) d->setPosition(at);
        return d;
    }
    static int childrenNamed(engine::Node* parent, const char* scene) {
        int n = 0;
        for (engine::Node* child : parent->getChildren()) {
            auto* spr = dynamic_cast<CCZqSprite*>(child);
            if (spr && spr->aniGetDrawingType() == CCZqSprite::kDrawingTypeScene &&
                std::strcmp(spr->getSceneName(spr->aniGetDrawingNo()), scene) == 0)
                ++n;
        }
        return n;
    }

    engine::Scene* m_scene = nullptr;
};

TEST_F(DiceObjectTest, TheModelIsTheDefaultDieForNoItemAndAMissingModelGivesNoDie) {
    // Before the fixture folder is searched the model is missing (and so not cached yet).
    ZqFileUtils::RemoveAllSearchPaths();
    ZqFileUtils::ClearSearchPath();
    EXPECT_EQ(cDiceObject::newDice(-1, 0, 0), nullptr);
    EXPECT_EQ(cDiceObject::PreLoad(-1), nullptr);
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/dice"));
    EXPECT_EQ(cDiceObject::ModelFileOf(-1), "model/Dice_Default.ASE");
    EXPECT_EQ(cDiceObject::ModelFileOf(kDiceItem), "model/Dice_Default.ASE");  // no item info
    cDiceObject* d = die(-1, 0, 0);
    ASSERT_NE(d, nullptr);
    // Drawn upright, lifted by half the 40-unit cube so that it rests on a face.
    EXPECT_TRUE(d->getTransform() == ZqMatrix4::Translation(0, 20.0f, 0));
    cDiceObject* hidden = cDiceObject::PreLoad(kDiceItem);
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(hidden->getChildrenCount(), 1u);  // the effect sprite, cached with the model
}

TEST_F(DiceObjectTest, EachFaceEndsInItsOrientationAndOtherFacesStartNoRoll) {
    struct Case {
        int face;
        float x, z;
    } cases[] = {{1, -1.57077f, 0}, {2, 0, -1.57077f}, {3, 3.14154f, 0},
                 {4, 0, 0},         {5, 0, 1.57077f},  {6, 1.57077f, -3.14154f}};
    for (const Case& c : cases) {
        cDiceObject* d = die(-1, 0, 0);
        ASSERT_NE(d, nullptr);
        m_scene->addChild(d);
        d->rollDice(engine::Vec2(640, 432.5f), 0, c.face, nullptr, false);
        run(1.0f);
        // At rest the spin has reached the face's orientation, turned 15..74 degrees about the
        // vertical, and stays there.
        const float turn = restingTurn(d->getTransform(), c.x, c.z);
        EXPECT_GE(turn, 15 * kDeg - 1e-4f) << c.face;
        EXPECT_LE(turn, 74 * kDeg + 1e-4f) << c.face;
        const ZqMatrix4 rest = d->getTransform();
        run(0.5f);
        EXPECT_TRUE(d->getTransform() == rest) << c.face;
        EXPECT_EQ(d->getPosition(), d->getFinalPosition());
    }
    for (int face : {0, 7, -1}) {
        cDiceObject* d = die(-1, 0, 0);
        m_scene->addChild(d);
        d->rollDice(engine::Vec2(640, 432.5f), 0, face, nullptr, true);
        EXPECT_EQ(d->getJumpDuration(), 0.0f) << face;
        EXPECT_EQ(d->getNumberOfRunningActions(), 0) << face;
        EXPECT_EQ(d->getChildrenCount(), 0u) << face;  // no shadow's ground track either
    }
}

TEST_F(DiceObjectTest, HopPointsSpinsTimesAndHeightsStayInTheirRanges) {
    // A fully enchanted die puts its floor effects where its first two bounces land; the third
    // ends where it rests. Each hop's height shows as its rise above the line between its ends.
    const engine::Vec2 start(100, 100), target(640, 432.5f);
    const engine::Vec2 dir = (target - start).getNormalized();
    int measured[3] = {0, 0, 0};
    for (long long seed = 0; seed < 200; ++seed) {
        cDiceObject::SetRandomSeed(seed * 101);
        Floor* floor = Floor::create();
        m_scene->addChild(floor);
        cDiceObject* d = die(kDiceItem, 9, 9, start);
        floor->addChild(d, 3007);
        d->rollDice(target, 0.15f, 3, nullptr, false);
        EXPECT_NEAR(d->getJumpDuration(), 0.15f + 0.4f + 0.4f + 0.1f, 1e-5);
        std::vector<ZqMatrix4> turns;
        std::vector<engine::Vec2> frames[3];
        for (int i = 0; i < 90 && d->getPosition() != d->getFinalPosition(); ++i) {
            director()->mainLoop(1.0f / 60);
            turns.push_back(d->getTransform());
            frames[std::min<size_t>(floor->spots.size() / 2, 2)].push_back(d->getPosition());
        }
        // The die spins evenly from its start spin to face 3 turned about the vertical: from
        // each of 180..449 degrees either way about x and z and 90..269 either way about y.
        const float rest = restingTurn(d->getTransform(), 180 * kDeg, 0);
        ASSERT_GE(rest, 0) << seed;
        ZqVector3 s;
        ASSERT_TRUE(startSpinOf(turns, d->getJumpDuration(), ZqVector3(180 * kDeg, rest, 0), &s)) << seed;
        EXPECT_GE(std::fabs(s.x), 180 * kDeg - 1e-3);
        EXPECT_LE(std::fabs(s.x), 449 * kDeg + 1e-3);
        EXPECT_GE(std::fabs(s.y), 90 * kDeg - 1e-3);
        EXPECT_LE(std::fabs(s.y), 269 * kDeg + 1e-3);
        EXPECT_GE(std::fabs(s.z), 180 * kDeg - 1e-3);
        EXPECT_LE(std::fabs(s.z), 449 * kDeg + 1e-3);
        ASSERT_EQ(floor->spots.size(), 4u) << seed;
        const engine::Vec2 hop[3] = {floor->spots[0].at, floor->spots[2].at, d->getPosition()};
        EXPECT_EQ(floor->spots[1].at, hop[0]);
        EXPECT_EQ(floor->spots[3].at, hop[1]);
        EXPECT_EQ(hop[2], d->getFinalPosition());
        EXPECT_NEAR(hop[0].distance(target - dir * 70), 0, 1e-3);
        const engine::Vec2 off = hop[1] - target - dir * 15;
        EXPECT_GE(off.x, -80 - 1e-3);
        EXPECT_LE(off.x, 79 + 1e-3);
        EXPECT_GE(off.y, -30 - 1e-3);
        EXPECT_LE(off.y, 29 + 1e-3);
        const engine::Vec2 d2 = (hop[1] - hop[0]).getNormalized();
        const engine::Vec2 off3 = hop[2] - hop[1] - d2 * 3;
        EXPECT_LE(std::fabs(off3.x + 0.5f), 4.5f + 1e-3);
        EXPECT_LE(std::fabs(off3.y + 0.5f), 4.5f + 1e-3);
        const engine::Vec2 from[3] = {start, hop[0], hop[1]};
        const float low[3] = {110, 35, 5}, high[3] = {149, 49, 9};
        for (int h = 0; h < 3; ++h) {
            bool seen = false;
            for (const engine::Vec2& at : frames[h]) {
                const float height = heightFrom(from[h], hop[h], at);
                if (height < 0) continue;
                seen = true;
                EXPECT_GE(height, low[h] - 0.05f) << seed << " hop " << h;
                EXPECT_LE(height, high[h] + 0.05f) << seed << " hop " << h;
            }
            measured[h] += seen;
        }
        floor->removeFromParent();
    }
    // Hops with too little level travel to tell their progress by are left out.
    EXPECT_GE(measured[0], 200);
    EXPECT_GE(measured[1], 150);
    EXPECT_GE(measured[2], 50);
}

TEST_F(DiceObjectTest, TheSecondDieRestsAtLeastEightyUnitsFromTheFirstWithinThirtyTwoDraws) {
    // A first die resting at the centre leaves few far points: the search is bounded and then
    // keeps the farthest point it drew instead of looping on.
    int far = 0;
    for (long long seed = 0; seed < 1000; ++seed) {
        cDiceObject::SetRandomSeed(seed * 37);
        cDiceObject* first = die(-1, 0, 0, engine::Vec2(80, 700));
        cDiceObject* second = die(-1, 0, 0, engine::Vec2(80, 700));
        first->rollDice(engine::Vec2(640, 432.5f), 0, 2, nullptr, false);
        second->rollDice(engine::Vec2(652, 428.5f), 0.15f, 5, first, false);
        const float distance = second->getFinalPosition().distance(first->getFinalPosition());
        if (distance >= 80.0f) ++far;
        else EXPECT_GT(distance, 0.0f) << seed;  // the farthest point drawn, never the first die's own
    }
    EXPECT_GE(far, 950);
}

TEST_F(DiceObjectTest, TheBounceSoundBoundNeverDividesByZero) {
    struct Case {
        int g, t, bound;
    } cases[] = {{9, 9, 3}, {4, 10, 1}, {0, 0, 0}, {9, 0, 3}, {0, 1, 1}, {1, 2, 2}, {5, 15, 1}};
    for (const Case& c : cases) EXPECT_EQ(cDiceObject::BounceSoundBound(c.g, c.t), c.bound) << c.g << "/" << c.t;
}

TEST_F(DiceObjectTest, SoundsComeFromTheSetOfTheDiesKind) {
    struct Case {
        int g, t;
        const char* set;
    } cases[] = {{5, 5, "s1"}, {5, 9, "s1"}, {9, 9, "s2"}, {0, 0, "s2"}, {3, 9, "s0"}, {1, 2, "s0"}};
    playedEffects();
    for (const Case& c : cases) {
        cDiceObject* d = die(kDiceItem, c.g, c.t);
        m_scene->addChild(d);
        d->rollDice(engine::Vec2(640, 432.5f), 0, 1, nullptr, true);
        run(1.0f);
        // The roll's sound, then one bounce sound per bounce.
        const std::vector<std::string> heard = playedEffects();
        ASSERT_EQ(heard.size(), 4u) << c.g << "/" << c.t;
        EXPECT_EQ(heard[0], std::string(c.set) + "r");
        for (size_t i = 1; i < heard.size(); ++i) EXPECT_EQ(heard[i].substr(0, 3), std::string(c.set) + "b");
    }
    cDiceObject* quiet = die(kDiceItem, 9, 9);
    quiet->rollDice(engine::Vec2(640, 432.5f), 0, 1, nullptr, false);
    EXPECT_TRUE(playedEffects().empty()) << "a roll without its sound";
    cDiceObject* plain = die(-1, 9, 9);  // no effect record: no sound at all
    m_scene->addChild(plain);
    plain->rollDice(engine::Vec2(640, 432.5f), 0, 1, nullptr, true);
    run(1.0f);
    EXPECT_TRUE(playedEffects().empty());
}

TEST_F(DiceObjectTest, TheTrailStartsAtLevelFourAndFloorEffectsNeedAFullyEnchantedDie) {
    // The trail's rate shows in how many sprites the roll leaves: none, 10 or 40 per second and
    // emitter at the start, falling to none at the rest.
    struct Case {
        int g, t;
        int fewest, most;
        int landings;
    } cases[] = {{3, 10, 0, 0, 0}, {4, 10, 6, 10, 0}, {10, 10, 28, 40, 4}, {3, 0, 0, 0, 4}, {4, 1, 28, 40, 4}, {2, 2, 0, 0, 4}};
    for (const Case& c : cases) {
        Floor* floor = Floor::create();
        m_scene->addChild(floor);
        cDiceObject* d = die(kDiceItem, c.g, c.t);
        floor->addChild(d, 3007);
        d->rollDice(engine::Vec2(640, 432.5f), 0, 4, nullptr, true);
        d->addDiceEffect();
        run(1.0f);
        EXPECT_EQ(floor->landings(), c.landings) << c.g << "/" << c.t;
        EXPECT_GE(floor->trail(), c.fewest) << c.g << "/" << c.t;
        EXPECT_LE(floor->trail(), c.most) << c.g << "/" << c.t;
        EXPECT_EQ(floor->placedOf({"air01"}), floor->placedOf({"air02"}));
        for (const Floor::Spot& spot : floor->spots) {
            if (spot.scene != "air01" && spot.scene != "air02") continue;
            EXPECT_EQ(spot.opacity, 150);
            EXPECT_NE(spot.file.find("DiceFx.zqspr"), std::string::npos) << spot.file;
        }
        // After the rest the fraction is 1: nothing more is emitted.
        int trail = floor->trail();
        run(0.5f);
        EXPECT_EQ(floor->trail(), trail);
        floor->removeFromParent();
    }
}

TEST_F(DiceObjectTest, FloorEffectsTakeTheBouncesScaleOpacityPlaceAndZOrder) {
    Floor* floor = Floor::create();
    m_scene->addChild(floor);
    cDiceObject* d = die(kDiceItem, 9, 9);
    floor->addChild(d, 3007);
    d->rollDice(engine::Vec2(640, 432.5f), 0, 4, nullptr, false);
    const engine::Vec2 start = d->getPosition();
    run(0.42f);  // past the first bounce only
    std::vector<engine::Vec2> at;
    ASSERT_EQ(floor->placed, (std::vector<std::string>{"land1", "land2"}));
    int seen = 0;
    for (engine::Node* child : floor->getChildren()) {
        auto* spr = dynamic_cast<CCZqSprite*>(child);
        if (!spr || child == d) continue;
        ++seen;
        EXPECT_FLOAT_EQ(spr->getScale(), 1.1f);
        EXPECT_EQ(spr->getOpacity(), 200);
        at.push_back(spr->getPosition());
        const bool first = std::strcmp(spr->getSceneName(spr->aniGetDrawingNo()), "land1") == 0;
        EXPECT_EQ(spr->getLocalZOrder(), first ? 3006 : 3009);
    }
    EXPECT_EQ(seen, 2);
    // Both where the first hop landed: 70 units short of the target, on the way from the start.
    const engine::Vec2 target(640, 432.5f);
    for (const engine::Vec2& p : at) EXPECT_NEAR(p.distance(target - (target - start).getNormalized() * 70), 0, 1e-3);
    run(0.42f);
    EXPECT_EQ(floor->landings(), 4);
    EXPECT_EQ(childrenNamed(floor, "land2"), 1);  // the first one has played and removed itself
    run(1.0f);
    EXPECT_EQ(floor->landings(), 4);  // the third bounce lands without one
}

TEST_F(DiceObjectTest, TheTrailRateFallsWithTheRoll) {
    // 40 per second at the start, none at the rest: fewer sprites in the second half.
    Floor* floor = Floor::create();
    m_scene->addChild(floor);
    cDiceObject* d = die(kDiceItem, 9, 9);
    floor->addChild(d, 3007);
    d->rollDice(engine::Vec2(640, 432.5f), 0, 4, nullptr, false);
    d->addDiceEffect();
    run(0.45f);
    int firstHalf = floor->trail();
    run(0.5f);
    int secondHalf = floor->trail() - firstHalf;
    EXPECT_GT(firstHalf, secondHalf);
    EXPECT_GT(secondHalf, 0);
    // Two emitters at 40 × (1 − f): about 2 × 40 × 0.9 / 2 sprites over the roll.
    EXPECT_LE(floor->trail(), 40);
    EXPECT_GE(floor->trail(), 28);
    EXPECT_EQ(floor->placedOf({"air01"}), floor->placedOf({"air02"}));
}

// ---- the drawn die ----

class DiceDrawTest : public DiceObjectTest {
protected:
    void SetUp() override {
        if (host::EglView* shared = testsupport::DrawingSurface::shared()) shared->makeCurrent();
        if (!m_surface.setUp()) return;
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/dice"));
        std::map<int, DiceEffectInfo> records;
        records[kDiceItem] = effectRecord(kDiceItem);
        cDataFileManager::sharedClass()->setDiceEffInfo(records);
        m_scene = engine::Scene::create();
        director()->runWithScene(m_scene);
        director()->mainLoop(0);
        cDiceObject::SetRandomSeed(3);
    }
    void TearDown() override {
        m_surface.tearDown();
        cDiceObject::SetRandomSeed(-1);
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
    bool frame(engine::Image* out) {
        director()->mainLoop(1.0f / 60);
        return m_surface.capture(out);
    }
    static void px(const engine::Image& image, int x, int y, uint8_t out[4]) {
        testsupport::DrawingSurface::pixelAt(image, x, y, out);
    }
    // A white board under the frame, then a die from (80, 30) thrown to (150, 50) to land on four.
    cDiceObject* throwOnBoard() {
        m_scene->addChild(engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), 200, 200));
        cDiceObject* d = die(-1, 0, 0, engine::Vec2(80, 30));
        if (!d) return nullptr;
        m_scene->addChild(d, 3007);
        d->rollDice(engine::Vec2(150, 50), 0, 4, nullptr, false);
        return d;
    }

    testsupport::DrawingSurface m_surface{200, 200, testsupport::DrawingSurface::Director::Bound};
};

TEST_F(DiceDrawTest, ADieAtRestOnFaceFourShowsItsColourOnTopAndInTheAirAFlatShadow) {
    if (!m_scene) GTEST_SKIP() << "no GL context";
    ASSERT_TRUE(cDiceObject::RegisterLitProgram());
    cDiceObject* d = throwOnBoard();
    ASSERT_NE(d, nullptr);
    // Mid-hop the shadow lies apart from the die: one flat shade, never darker where its
    // triangles overlap.
    for (int i = 0; i < 12; ++i) director()->mainLoop(1.0f / 60);
    // The first hop lands within a unit of the start (80, 30): the die is that far above its shadow.
    ASSERT_GT(d->getPositionY() - 31.0f, 40.0f);
    engine::Image image;
    ASSERT_TRUE(frame(&image));
    int shadowPixels = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            uint8_t p[4];
            px(image, x, y, p);
            if (p[0] == p[1] && p[1] == p[2] && p[0] < 250) {
                ++shadowPixels;
                ASSERT_NEAR(p[0], 175, 3) << x << "," << y;
            }
        }
    EXPECT_GT(shadowPixels, 200);

    for (int i = 0; i < 60; ++i) director()->mainLoop(1.0f / 60);
    ASSERT_EQ(d->getPosition(), d->getFinalPosition());
    ASSERT_TRUE(frame(&image));
    const int cx = static_cast<int>(d->getPositionX()), cy = static_cast<int>(d->getPositionY());
    // The top face leans toward the viewer above the die's foot.
    uint8_t top[4];
    px(image, cx, cy + 38, top);
    EXPECT_TRUE(testsupport::isColor(top, 255, 255, 0)) << int(top[0]) << "," << int(top[1]) << "," << int(top[2]);
}

TEST_F(DiceDrawTest, ThePreloadedDieMakesTheModelsTexturesAndAThrownDieDrawsWithThem) {
    if (!m_scene) GTEST_SKIP() << "no GL context";
    ASSERT_TRUE(cDiceObject::RegisterLitProgram());
    cDiceObject* preloaded = cDiceObject::PreLoad(-1);
    ASSERT_NE(preloaded, nullptr);
    m_scene->addChild(preloaded);
    // Never drawn (hidden), yet its textures exist before the first throw.
    int made = 0;
    for (const ZqModelMaterial& m : preloaded->getModel()->GetMaterials()) {
        if (!m.bitmap.empty()) made += glIsTexture(m.texture) ? 1 : 0;
        for (const ZqModelMaterial& sub : m.subs)
            if (!sub.bitmap.empty()) made += glIsTexture(sub.texture) ? 1 : 0;
    }
    EXPECT_GT(made, 0);
    // Its meshes' buffers too: the throw's first frame uploads no vertices either.
    for (int i = 0; i < preloaded->getModel()->GetMeshCount(); ++i) {
        const ZqModelMesh* mesh = preloaded->getModel()->GetMesh(i);
        if (mesh->positions.empty()) continue;
        EXPECT_TRUE(glIsBuffer(mesh->vertexBuffer)) << i;
        EXPECT_TRUE(glIsBuffer(mesh->indexBuffer)) << i;
    }
    auto* board = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), 200, 200);
    m_scene->addChild(board);
    cDiceObject* d = die(-1, 0, 0, engine::Vec2(80, 30));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getModel(), preloaded->getModel());
    m_scene->addChild(d, 3007);
    d->rollDice(engine::Vec2(150, 50), 0, 4, nullptr, false);
    for (int i = 0; i < 72; ++i) director()->mainLoop(1.0f / 60);
    ASSERT_EQ(d->getPosition(), d->getFinalPosition());
    engine::Image image;
    ASSERT_TRUE(frame(&image));
    uint8_t top[4];
    px(image, static_cast<int>(d->getPositionX()), static_cast<int>(d->getPositionY()) + 38, top);
    EXPECT_TRUE(testsupport::isColor(top, 255, 255, 0)) << int(top[0]) << "," << int(top[1]) << "," << int(top[2]);
}

TEST_F(DiceDrawTest, ADieInTheAirAndAtRestCoversExactlyItsPixelsOfEachColour) {
    if (!m_scene) GTEST_SKIP() << "no GL context";
    ASSERT_TRUE(cDiceObject::RegisterLitProgram());
    cDiceObject* d = throwOnBoard();
    ASSERT_NE(d, nullptr);
    // Every pixel of the frame off the white board, counted by colour: two lit faces and the
    // shadow mid-hop, two other faces and the shadow at rest. Exact counts, so that a change
    // in how the die is drawn that moves or shades one pixel differently shows here.
    struct Shade {
        uint8_t r, g, b;
        int pixels;
    };
    const std::vector<Shade> inTheAir = {{175, 175, 175, 2433}, {188, 0, 188, 1753}, {0, 0, 102, 523}};
    const std::vector<Shade> atRest = {{0, 102, 0, 1239}, {255, 255, 0, 1181}, {175, 175, 175, 621}};
    for (int i = 0; i < 12; ++i) director()->mainLoop(1.0f / 60);
    for (const std::vector<Shade>* expected : {&inTheAir, &atRest}) {
        engine::Image image;
        ASSERT_TRUE(frame(&image));
        std::map<uint32_t, int> counted;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) {
                uint8_t p[4];
                px(image, x, y, p);
                if (p[0] != 255 || p[1] != 255 || p[2] != 255) ++counted[(p[0] << 16) | (p[1] << 8) | p[2]];
            }
        std::map<uint32_t, int> wanted;
        for (const Shade& s : *expected) wanted[(s.r << 16) | (s.g << 8) | s.b] = s.pixels;
        EXPECT_EQ(counted, wanted) << (expected == &inTheAir ? "in the air" : "at rest");
        for (int i = 0; i < 60; ++i) director()->mainLoop(1.0f / 60);
    }
    EXPECT_EQ(d->getPosition(), d->getFinalPosition());
}

TEST_F(DiceDrawTest, TwoShadowsOnOnePlaceEachDarkenItOnce) {
    if (!m_scene) GTEST_SKIP() << "no GL context";
    ASSERT_TRUE(cDiceObject::RegisterLitProgram());
    auto* board = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), 200, 200);
    m_scene->addChild(board);
    // Two dice on the same hop cast one shadow on the same pixels: the second darkens what
    // the first left in the stencil as well, so the shadow shows two shades, never more.
    for (int i = 0; i < 2; ++i) {
        cDiceObject* d = die(-1, 0, 0, engine::Vec2(80, 30));
        ASSERT_NE(d, nullptr);
        m_scene->addChild(d, 3007 + i);
        d->rollDice(engine::Vec2(150, 50), 0, 4, nullptr, false);
    }
    for (int i = 0; i < 12; ++i) director()->mainLoop(1.0f / 60);
    engine::Image image;
    ASSERT_TRUE(frame(&image));
    int twice = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            uint8_t p[4];
            px(image, x, y, p);
            if (p[0] == p[1] && p[1] == p[2] && p[0] < 250) {
                ASSERT_GE(p[0], 117) << x << "," << y;
                twice += p[0] <= 123;
            }
        }
    EXPECT_GT(twice, 200);  // 255 × (175 / 255)² ≈ 120
}

TEST_F(DiceDrawTest, TheDiePutsBackEveryGLStateItChanged) {
    if (!m_scene) GTEST_SKIP() << "no GL context";
    cDiceObject* d = die(-1, 0, 0, engine::Vec2(100, 100));
    ASSERT_NE(d, nullptr);
    m_scene->addChild(d);
    d->rollDice(engine::Vec2(100, 80), 0, 4, nullptr, false);
    engine::GL::setDepthTest(false);
    engine::GL::setCullFace(false);
    glDisable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 0, 0xff);
    engine::GL::blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    d->onDraw(engine::Mat4(), 0);
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST));
    GLint func = 0, normalArray = 1, src = 0, dst = 0;
    glGetIntegerv(GL_STENCIL_FUNC, &func);
    glGetVertexAttribiv(CZqGL::kAttribNormal, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &normalArray);
    glGetIntegerv(GL_BLEND_SRC_RGB, &src);
    glGetIntegerv(GL_BLEND_DST_RGB, &dst);
    EXPECT_EQ(func, GL_ALWAYS);
    EXPECT_EQ(normalArray, 0);
    EXPECT_EQ(src, GL_ONE);
    EXPECT_EQ(dst, GL_ONE_MINUS_SRC_ALPHA);

    // A sprite drawn after the die in one frame draws as without it.
    auto* after = engine::LayerColor::create(engine::Color4B(0, 0, 255, 255), 40, 40);
    after->setPosition(engine::Vec2(10, 10));
    m_scene->addChild(after, 4000);
    engine::Image image;
    ASSERT_TRUE(frame(&image));
    uint8_t p[4];
    px(image, 30, 30, p);
    EXPECT_TRUE(testsupport::isColor(p, 0, 0, 255));
}

}  // namespace
