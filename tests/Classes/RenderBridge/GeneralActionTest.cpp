// The general-purpose actions on the director's virtual clock: counters, local moves and jumps,
// recursive fades, the delayed removal, the music fades, the hole resize and the clones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../Util/OptionStoreFixture.h"
#include "NodesFixture.h"
#include "ui/CCZqActionEx.h"
#include "ui/CCZqAudioHelper.h"
#include "ui/CCZqFont.h"
#include "model/Account/cGlobal.h"
#include "model/cOption.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/AudioEngine.h"
#include "support/LayerLinks.h"

using namespace nodestest;

namespace {

// Actions are checked in two ways. Some tests run them on nodes under m_scene and advance the
// director's clock with step(), where step(0) gives a fresh action its first tick before any time
// passes. Others retain an action, call startWithTarget() and feed update() a progress from 0 to
// 1, which makes exact midpoints and late frames possible. Text counters, opacities, positions and
// recorded callbacks show the result. The music tests add an option object and a volume on top of
// the same scene.
const char* const kDejaVu = testsupport::fixturePath("/fonts/DejaVuSans.ttf");

class GeneralActionTest : public NodesTest {
protected:
    void SetUp() override {
        NodesTest::SetUp();
        m_scene = runScene();
    }
    engine::Node* node() {
        engine::Node* n = engine::Node::create();
        m_scene->addChild(n);
        return n;
    }
    // The font joins the scene only if it loaded; the null is passed on, so a test has to check
    // the result before using it.
    CCZqFont* font() {
        CCZqFont* f = CCZqFont::fontWithFile(kDejaVu, 16);
        if (f) m_scene->addChild(f);
        return f;
    }
    engine::Scene* m_scene = nullptr;
    // The counters' number texts and the music volume are the game's.
    testsupport::LayerLinks m_links;
};

// Receives the member callbacks.
class Receiver : public engine::Ref {
public:
    // Each call is appended, so a test can check how many calls came as well as their values.
    void onTime(float t) { times.push_back(t); }
    void onValue(int64_t v) { values.push_back(v); }
    std::vector<float> times;
    std::vector<int64_t> values;
};

// The frame times add up to 1.033 seconds, a little over the counter's one second, and include a
// frame of zero length. The shown number may stand still between frames but must not drop.
TEST_F(GeneralActionTest, ACounterEndsExactlyHoweverTheFramesFallAndCountsDown) {
    CCZqFont* up = font();
    CCZqFont* down = font();
    ASSERT_TRUE(up && down);
    up->runAction(CCActionNumbering::create(1.0f, 0, 1000));
    down->runAction(CCActionNumbering::create(1.0f, 1000, 0));
    step(0);
    // Starts below the first possible value, so a counter still showing 0 passes the first
    // comparison.
    long previous = -1;
    for (float dt : {0.013f, 0.31f, 0.05f, 0.2f, 0.0f, 0.17f, 0.29f}) {
        step(dt);
        std::string text = up->getText().c_str();
        // The counter groups thousands with commas, and std::stol stops at the first one: "1,000"
        // would be read as 1 and look like a step back.
        text.erase(std::remove(text.begin(), text.end(), ','), text.end());
        long shown = std::stol(text);
        EXPECT_GE(shown, previous);
        previous = shown;
    }
    step(0.1f);
    EXPECT_STREQ(up->getText().c_str(), "1,000");
    EXPECT_STREQ(down->getText().c_str(), "0");
}

TEST_F(GeneralActionTest, ALargeCounterNeverGoesBackAndEndsExact) {
    CCZqFont* target = font();
    ASSERT_NE(target, nullptr);
    auto shown = [target] {
        std::string text = target->getText().c_str();
        text.erase(std::remove(text.begin(), text.end(), ','), text.end());
        return std::stoll(text);
    };
    // The end value is beyond 32 bits and is no multiple of 1024, the spacing of floats of this
    // size, so a count kept in float could not end on exactly 9,000,000,000.
    CCActionNumbering* counter = CCActionNumbering::create(1.0f, 0, 9000000000LL);
    ASSERT_NE(counter, nullptr);
    // No node runs this action, so the test holds its own reference while it calls update() by
    // hand and gives it back with release().
    counter->retain();
    counter->startWithTarget(target);
    int64_t last = -1;
    for (float t = 0; t < 1; t += 0.0173f) {
        counter->update(t);
        EXPECT_GE(shown(), last) << t;
        last = shown();
    }
    // At 0.999 the count is still about 9 million short, so the end value must come from reaching
    // 1 and not from rounding up early.
    counter->update(0.999f);
    EXPECT_LT(shown(), 9000000000LL);
    counter->update(1.0f);
    EXPECT_STREQ(target->getText().c_str(), "9,000,000,000");
    // An earlier frame arriving late does not run the shown value back.
    counter->update(0.5f);
    EXPECT_STREQ(target->getText().c_str(), "9,000,000,000");
    counter->release();
}

// The two numbers run from 0 to 100 and from 1000 to 3000. Half way they show 0 + 50 = 50 and 1000
// + 1000 = 2,000, so each needs its own difference rather than a shared one.
TEST_F(GeneralActionTest, TheWordsCounterMovesEachNumberByItsOwnDifference) {
    cStringTable::sharedClass()->setEntries({{"k_two", "won ##A## of ##B##"}});
    CCZqFont* f = font();
    ASSERT_NE(f, nullptr);
    CCActionNumberingToWords* words = CCActionNumberingToWords::create(1.0f, "k_two", "##A##", "##B##", 0, 1000, 100, 3000);
    ASSERT_NE(words, nullptr);
    words->retain();
    words->startWithTarget(f);
    words->update(0.5f);
    EXPECT_STREQ(f->getText().c_str(), "won 50 of 2,000");
    words->update(1.0f);
    EXPECT_STREQ(f->getText().c_str(), "won 100 of 3,000");
    CCActionNumberingToWords* back = words->reverse();
    back->startWithTarget(f);
    back->update(1.0f);
    EXPECT_STREQ(f->getText().c_str(), "won 3,000 of 100");
    words->release();
    cStringTable::sharedClass()->clear();
}

// Two moves share one node for the same second. A move that set positions from its own starting
// point would wipe out the other's part; here both sums arrive: 10 + 100 = 110 and 20 + 60 = 80.
TEST_F(GeneralActionTest, ALocalMoveAddsToAnotherMove) {
    engine::Node* n = node();
    n->setPosition(10, 20);
    n->runAction(CCLocalMoveBy::create(1.0f, engine::Vec2(100, 0)));
    n->runAction(engine::MoveBy::create(1.0f, engine::Vec2(0, 60)));
    step(0);
    // Twelve frames of 0.1 seconds run past the one-second duration, so the check meets finished
    // actions despite float rounding in the frame sum.
    step(0.1f, 12);
    EXPECT_NEAR(n->getPosition().x, 110, 0.01);
    EXPECT_NEAR(n->getPosition().y, 80, 0.01);
    CCLocalMoveBy* back = CCLocalMoveBy::create(1.0f, engine::Vec2(100, 0))->reverse();
    n->runAction(back);
    step(0);
    step(0.25f, 5);
    EXPECT_NEAR(n->getPosition().x, 10, 0.01);
}

TEST_F(GeneralActionTest, ALocalJumpPeaksOncePerJumpAndEndsAtItsDelta) {
    engine::Node* n = node();
    n->setPosition(0, 100);
    n->runAction(CCLocalJumpBy::create(1.0f, engine::Vec2(40, 20), 50, 2));
    step(0);
    std::vector<float> heights;
    for (int i = 0; i < 100; ++i) {
        // Taking off the starting height of 100 and the steady climb towards 20 leaves only the
        // jump's arc. The climb is capped at its full 20 in case the summed time passes 1.
        step(0.01f);
        heights.push_back(n->getPosition().y - 100 - 20 * std::min(1.0f, (i + 1) * 0.01f));
    }
    // With two jumps of height 50, the arc tops out near 0.25 and 0.75 seconds. The limit of 45
    // keeps small rounding ripples from counting, and the >= on the right side counts a flat top
    // once.
    int peaks = 0;
    for (size_t i = 1; i + 1 < heights.size(); ++i)
        if (heights[i] > heights[i - 1] && heights[i] >= heights[i + 1] && heights[i] > 45) ++peaks;
    EXPECT_EQ(peaks, 2);
    EXPECT_NEAR(n->getPosition().x, 40, 0.01);
    EXPECT_NEAR(n->getPosition().y, 120, 0.01);
}

TEST_F(GeneralActionTest, RecursiveFadesReachTheWholeTreeAndReverseIntoAPlainFadeOut) {
    engine::Node* parent = node();
    engine::Node* child = engine::Node::create();
    parent->addChild(child);
    parent->runAction(CCZqFadeInEx::create(0.5f, false));
    // Both opacities are cleared after runAction but before the first tick, so what the child
    // shows later can only come from the fade.
    parent->setOpacity(0);
    child->setOpacity(0);
    step(0);
    step(0.25f);
    // A quarter of a second is half of the 0.5 second fade, and half of 255 is 127.5, hence the
    // tolerance of 1.
    EXPECT_NEAR(child->getOpacity(), 127, 1);
    step(0.3f);
    EXPECT_EQ(child->getOpacity(), 255);

    engine::FadeTo* reversed = CCZqFadeInEx::create(1.0f, true)->reverse();
    ASSERT_NE(dynamic_cast<CCZqFadeOutEx*>(reversed), nullptr);
    // The reversed fade-out does not multiply: a half-opaque child goes to the plain value.
    child->setOpacity(128);
    reversed->retain();
    reversed->startWithTarget(parent);
    // Progress 0 of a fade-out is full opacity. Scaling by the child's own 128 would leave it at
    // about half, while the plain value sets it to 255.
    reversed->update(0.0f);
    EXPECT_EQ(child->getOpacity(), 255);
    reversed->release();

    // The 0 passed as the start gives way to the parent's 200, so half way to 100 is 150; starting
    // from 0 would give 50.
    CCZqRecurseFadeToEX* to = CCZqRecurseFadeToEX::create(1.0f, 0, 100, false);
    parent->setOpacity(200);
    to->retain();
    to->startWithTarget(parent);  // starts from the node's own opacity
    to->update(0.5f);
    EXPECT_EQ(child->getOpacity(), 150);
    to->release();
}

// The removal hangs on the action being stopped, whether it ran out or was cut short. After two
// frames of 0.25 seconds the 0.5 second action has ended, and the one-second action is only half
// way.
TEST_F(GeneralActionTest, RemoveSelfDelayTimeRemovesItsNodeWhenStoppedHalfWay) {
    engine::Node* early = node();
    engine::Node* late = node();
    early->retain();  // kept to be looked at after their removal
    late->retain();
    engine::Action* stopped = early->runAction(RemoveSelfDelayTime::create(1.0f));
    late->runAction(RemoveSelfDelayTime::create(0.5f));
    step(0);
    step(0.25f, 2);
    EXPECT_NE(early->getParent(), nullptr);
    EXPECT_EQ(late->getParent(), nullptr);  // ended
    early->stopAction(stopped);
    EXPECT_EQ(early->getParent(), nullptr);
    early->release();
    late->release();
}

// Only the clones are run, so the receiver, the member callback, the time scale and the value 42
// all have to survive clone() for the receiver to hear anything.
TEST_F(GeneralActionTest, CallbackActionsCloneForReal) {
    Receiver receiver;
    engine::Node* n = node();
    CCIntervalCallFunc* calls = CCIntervalCallFunc::create(1.0f, &receiver, &Receiver::onTime);
    calls->setTimeScale(2.0f);
    n->runAction(calls->clone());
    n->runAction(DelayCallFuncInt64::create(0.5f, &receiver, &Receiver::onValue, 42)->clone());
    step(0);
    step(0.25f);
    // One call came from the tick at time zero and one after 0.25 seconds, which the scale of 2
    // turns into 0.5.
    ASSERT_EQ(receiver.times.size(), 2u);
    EXPECT_FLOAT_EQ(receiver.times[1], 0.5f);  // twice as fast
    EXPECT_TRUE(receiver.values.empty());
    // The clock now stands at 0.75 seconds. The delayed call at 0.5 has come exactly once, and the
    // scaled time stays at the duration of 1.0 instead of going on to 1.5.
    step(0.25f, 2);
    EXPECT_EQ(receiver.values, std::vector<int64_t>{42});
    EXPECT_FLOAT_EQ(receiver.times.back(), 1.0f);
}

TEST_F(GeneralActionTest, AnimationTimeAndRatioActionsDriveASprite) {
    CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(nodes().c_str(), "main");
    ASSERT_NE(sprite, nullptr);
    m_scene->addChild(sprite);
    sprite->playAnimation();
    ActPlayAnimationByTime* byTime = ActPlayAnimationByTime::create(1.0f, 0.2f, 0.6f);
    byTime->retain();
    byTime->startWithTarget(sprite);
    // The sprite was playing until here: startWithTarget() halts its own playback, so that only
    // the action sets the time.
    EXPECT_FALSE(sprite->aniIsPlaying());
    nodestest::Recorder heard;
    sprite->soundTarget(&heard, &nodestest::Recorder::onSound);
    // Half way between 0.2 and 0.6 seconds is 0.2 + 0.5 * 0.4 = 0.4.
    byTime->update(0.5f);
    EXPECT_FLOAT_EQ(sprite->aniGetCurrentTime(), 0.4f);
    // The clock's events start there too: a frame on from 400 ms plays none of the earlier sounds.
    sprite->resumeAnimation();
    sprite->update(0.01f);
    sprite->pauseAnimation();
    EXPECT_TRUE(heard.sounds.empty());
    byTime->release();

    std::vector<float> ratios;
    ActPlayRatioWithFunction* ratio = ActPlayRatioWithFunction::create(1.0f, 1.0f, [&](float r) { ratios.push_back(r); });
    ratio->retain();
    // Progress is put back to 0 first, so half way to the full ratio of 1.0 is 0.5. The function
    // is heard twice for one start and one update.
    sprite->aniSetProgressRatio(0);
    ratio->startWithTarget(sprite);
    ratio->update(0.5f);
    ASSERT_EQ(ratios.size(), 2u);
    EXPECT_NEAR(ratios[1], 0.5f, 1e-4);
    EXPECT_NEAR(sprite->aniGetProgressRatio(), 0.5f, 1e-3);
    ratio->release();
    // Without a sprite the ratio action does nothing.
    ActPlayRatioWithFunction* none = ActPlayRatioWithFunction::create(1.0f, 1.0f, [&](float r) { ratios.push_back(r); });
    none->retain();
    none->startWithTarget(node());
    // The target is a plain node, so even the final update must not call the function, and the
    // count of ratios stays at 2.
    none->update(1.0f);
    EXPECT_EQ(ratios.size(), 2u);
    none->release();
}

class MusicFadeTest : public GeneralActionTest {
protected:
    void SetUp() override {
        GeneralActionTest::SetUp();
        // Without a backend the engine plays nothing, yet it still keeps the volume the tests
        // read.
        engine::AudioEngine::getInstance()->setBackend(nullptr);
        m_option = new cOption(&m_store);
        // The sound manager's volume is set only once the option object is in place, as the music
        // settings are the game's own.
        cGlobal::sharedClass()->setOption(m_option);
        cSoundManager::sharedClass()->SetBGMVolum(0.8f, false);
    }
    void TearDown() override {
        // The option is taken out of the shared global before the fixture gives up its reference.
        // It was built on m_store, a member of this fixture, so later tests must not find it
        // there.
        cGlobal::sharedClass()->setOption(nullptr);
        m_option->release();
        engine::AudioEngine::end();
        GeneralActionTest::TearDown();
    }
    static float volume() { return CCZqAudioHelper::sharedHelper()->getBackgroundMusicVolume(0); }
    optiontest::MemoryStore m_store;
    cOption* m_option = nullptr;
};

TEST_F(MusicFadeTest, AFadeInSilencesTheMusicAtOnceAndRisesToTheUsersVolume) {
    // The user's volume is read back instead of repeating 0.8, so the expected values follow
    // whatever the manager stored.
    float user = cSoundManager::sharedClass()->GetBGMVolum();
    ASSERT_GT(volume(), 0.0f);
    CCPlayBGMFadeIn* in = CCPlayBGMFadeIn::create(1.0f);
    // create() alone silences the music. If that waited for the first tick, a frame at full volume
    // could be heard before the fade.
    EXPECT_EQ(volume(), 0.0f);  // before it runs
    engine::Node* n = node();
    n->runAction(in);
    step(0);
    step(0.5f);
    EXPECT_NEAR(volume(), 0.5f * user, 1e-4);
    // The clock reaches 1.1 seconds, so the fade has ended and must stop at the user's volume
    // rather than overshoot it.
    step(0.6f);
    EXPECT_NEAR(volume(), user, 1e-4);
    n->runAction(CCPlayBGMFadeOut::create(1.0f));
    step(0);
    step(0.25f);
    // A quarter of the way down from the user's volume leaves three quarters of it.
    EXPECT_NEAR(volume(), 0.75f * user, 1e-4);
    step(1.0f);
    EXPECT_NEAR(volume(), 0.0f, 1e-4);
    EXPECT_NE(dynamic_cast<CCPlayBGMFadeOut*>(CCPlayBGMFadeIn::create(1.0f)->reverse()), nullptr);
}

}  // namespace
