// The sprite node's clock, selection, events and ends, driven by its update(dt) directly.
#include "NodesFixture.h"

#include "ui/CCZqAudioHelper.h"
#include "engine/AudioEngine.h"
#include "engine/Log.h"

using namespace nodestest;

namespace {

// Moves a sprite's clock by calling update(dt) by hand, then reads back the time, the state flags
// and the callbacks that arrived. The nodes come from one sprite file: "walk" is a 1200 ms scene,
// "box" a 500 ms scene and "main" a 1000 ms multi-scene with sounds and scripts. A Recorder
// gathers the callbacks, and is replaced by special callback objects where a callback has to
// change the node in the middle of its own update. Two tests put the node into a running scene and
// step that instead.
class SpriteClockTest : public NodesTest {
protected:
    CCZqSprite* scene(const char* name) { return CCZqSprite::spriteSceneWithFile(nodes().c_str(), name); }
    CCZqSprite* mscene(const char* name) { return CCZqSprite::spriteMultiSceneWithFile(nodes().c_str(), name); }
    Recorder rec;
};

TEST_F(SpriteClockTest, FactoriesSelectWithoutPlayingAndFailOnBadInput) {
    CCZqSprite* s = scene("walk");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->aniGetDrawingType(), CCZqSprite::kDrawingTypeScene);
    EXPECT_EQ(s->aniGetDrawingNo(), 0);
    EXPECT_FALSE(s->aniIsPlaying());
    EXPECT_EQ(CCZqSprite::spriteSheetWithFile(nodes().c_str(), 1)->aniGetDrawingType(), CCZqSprite::kDrawingTypeSheet);
    EXPECT_EQ(CCZqSprite::spriteWithFile(nodes().c_str())->aniGetDrawingType(), CCZqSprite::kDrawingTypeNone);
    // The calls below fail on purpose: a missing file, an unknown scene name and a sheet number
    // the file does not have. Each must give null, not a node with nothing selected.
    engine::ScopedLogCapture quiet;
    EXPECT_EQ(CCZqSprite::spriteWithFile(fixturePath("missing.zqspr").c_str()), nullptr);
    EXPECT_EQ(scene("nope"), nullptr);
    EXPECT_EQ(CCZqSprite::spriteSheetWithFile(nodes().c_str(), 9), nullptr);
}

TEST_F(SpriteClockTest, RepeatCountStretchesASceneAndItEndsOnceOnItsLastFrame) {
    CCZqSprite* s = scene("walk");  // 1200 ms
    // The length becomes 2.5 × 1.2 s = 3.0 s; a count need not be whole.
    s->setRepeatCount(2.5f);
    s->playEndTarget(&rec, &Recorder::onEnd);
    EXPECT_FLOAT_EQ(s->aniGetLength(), 3.0f);
    s->playAnimation();
    // Forty updates make 4 s, one second more than the length. The surplus shows that the end is
    // not reported a second time and that the clock is held at exactly 3.0 s.
    for (int i = 0; i < 40; ++i) s->update(0.1f);
    EXPECT_EQ(rec.ends, 1);
    EXPECT_FLOAT_EQ(rec.endTime, 3.0f);
    EXPECT_FLOAT_EQ(s->aniGetCurrentTime(), 3.0f);
    EXPECT_TRUE(s->aniIsPaused());
}

TEST_F(SpriteClockTest, ALoopingNodeNeverEnds) {
    CCZqSprite* s = scene("walk");
    s->aniSetPlayLoop(true);
    s->playEndTarget(&rec, &Recorder::onEnd);
    s->playAnimation();
    // Ten seconds are more than eight cycles of 1.2 s. The clock is not wrapped at a cycle's end:
    // it reads 10.0 and not the 0.4 s reached inside the ninth cycle. The wide tolerance allows
    // for the rounding of a hundred additions.
    for (int i = 0; i < 100; ++i) s->update(0.1f);
    EXPECT_EQ(rec.ends, 0);
    EXPECT_TRUE(s->aniIsPlaying());
    EXPECT_NEAR(s->aniGetCurrentTime(), 10.0f, 1e-3);
}

TEST_F(SpriteClockTest, WithoutPauseOnEndTheNodeStopsAtItsEnd) {
    CCZqSprite* s = scene("box");  // 500 ms
    s->aniSetPauseOnEnd(false);
    s->playEndTarget(&rec, &Recorder::onEnd);
    s->playAnimation();
    s->update(0.3f);
    // This update goes from 0.3 s to 0.6 s, past the end at 0.5 s. Unlike a node that pauses on
    // its end, this one is not set back to its length, so 0.6 s stays readable.
    s->update(0.3f);
    EXPECT_EQ(rec.ends, 1);
    EXPECT_FALSE(s->aniIsPlaying());
    EXPECT_FALSE(s->aniIsPaused());  // the update is unscheduled
    EXPECT_NEAR(s->aniGetCurrentTime(), 0.6f, 1e-6);
}

TEST_F(SpriteClockTest, AnUnknownNameIsReportedAndKeepsThePreviousSelection) {
    ErrorRecorder errors;
    CCZqSprite::SetSpriteErrorCallBack(&errors);
    CCZqSprite* s = scene("box");
    // Each of the three selections fails in its own way and leaves one report, in call order. Two
    // of them pass true as the second argument, and the node must still not be playing afterwards.
    EXPECT_FALSE(s->setSceneWithName("nope", true));
    EXPECT_FALSE(s->setMultiSceneWithName("gone", true));
    EXPECT_FALSE(s->setScene(7, false));
    ASSERT_EQ(errors.kinds.size(), 3u);
    EXPECT_EQ(errors.kinds[0], CCZqSprite::kErrorSetSceneName);
    EXPECT_EQ(errors.details[0], "nope");
    EXPECT_EQ(errors.files[0], nodes());
    EXPECT_EQ(errors.kinds[1], CCZqSprite::kErrorSetMultiSceneName);
    EXPECT_EQ(errors.kinds[2], CCZqSprite::kErrorSetSceneNo);
    // A selection by number reports the number as text.
    EXPECT_EQ(errors.details[2], "7");
    EXPECT_EQ(s->aniGetDrawingType(), CCZqSprite::kDrawingTypeScene);
    // "box" is scene 1 of the file, so the selection made by the factory has survived all three
    // failures.
    EXPECT_EQ(s->aniGetDrawingNo(), 1);
    EXPECT_FALSE(s->aniIsPlaying());
}

TEST_F(SpriteClockTest, SheetsDoNotPlayAndSelectingOneStopsANode) {
    CCZqSprite* s = scene("walk");
    s->playAnimation();
    s->update(0.2f);
    ASSERT_TRUE(s->aniIsPlaying());
    EXPECT_TRUE(s->setSheet(0));
    EXPECT_FALSE(s->aniIsPlaying());
    EXPECT_FALSE(s->aniIsPaused());
    // Playing has no effect while a sheet is shown. A sheet has no length, and its progress must
    // read as exactly 0 and not as the result of a division by zero.
    s->playAnimation();
    EXPECT_FALSE(s->aniIsPlaying());
    EXPECT_EQ(s->aniGetProgressRatio(), 0.0f);
    EXPECT_EQ(s->aniGetLength(), 0.0f);
}

TEST_F(SpriteClockTest, SelectingASceneResetsTheClockButKeepsPlaying) {
    CCZqSprite* s = scene("walk");
    s->playAnimation();
    s->update(0.4f);
    // The clock falls from 0.4 s back to 0, but the playing state carries over to the new scene
    // without another playAnimation().
    EXPECT_TRUE(s->setScene(1, false));
    EXPECT_EQ(s->aniGetCurrentTime(), 0.0f);
    EXPECT_TRUE(s->aniIsPlaying());
    s->pauseAnimation();
    EXPECT_TRUE(s->aniIsPaused());
    // A whole second passes while paused and must leave no trace: after resuming, 0.1 s of update
    // gives a clock of 0.1 s, not 1.1 s.
    s->update(1.0f);
    EXPECT_EQ(s->aniGetCurrentTime(), 0.0f);
    s->resumeAnimation();
    s->update(0.1f);
    EXPECT_NEAR(s->aniGetCurrentTime(), 0.1f, 1e-6);
}

TEST_F(SpriteClockTest, ANegativeTimeDrawsNothingAndEndsNothingUntilItPassesZero) {
    CCZqSprite* s = scene("box");
    s->playEndTarget(&rec, &Recorder::onEnd);
    s->playAnimation();
    // The clock then goes -0.5, -0.2, 0.1, 0.5 s. Bounds exist only from zero on, and the last
    // step reaches the 500 ms length exactly, which is already enough for the end.
    s->aniSetCurrentTime(-0.5f);
    engine::Rect r;
    EXPECT_FALSE(s->aniGetBoundingRect(&r, false));
    s->update(0.3f);
    EXPECT_LT(s->aniGetCurrentTime(), 0.0f);
    s->update(0.3f);
    EXPECT_NEAR(s->aniGetCurrentTime(), 0.1f, 1e-5);
    EXPECT_TRUE(s->aniGetBoundingRect(&r, false));
    EXPECT_EQ(rec.ends, 0);
    s->update(0.4f);
    EXPECT_EQ(rec.ends, 1);
}

TEST_F(SpriteClockTest, AMultiSceneStartedBeforeZeroStillPlaysItsFirstSounds) {
    CCZqSprite* s = mscene("main");
    s->soundTarget(&rec, &Recorder::onSound);
    // Tracks 0 to 3 leave out the sound of track 5.
    s->setMultiSceneDrawingTrackScope(0, 3);
    s->playAnimation();
    // The clock goes -50, -20, 100 ms. The update that crosses zero has to take in the very
    // beginning of the multi-scene, or a sound placed there would be lost.
    s->aniSetCurrentTime(-0.05f);
    s->update(0.03f);  // still before zero: nothing queried
    EXPECT_TRUE(rec.sounds.empty());
    s->update(0.12f);  // crosses zero into 100 ms
    EXPECT_EQ(rec.sounds, (std::vector<std::string>{"Sound/start.ogg"}));
}

TEST_F(SpriteClockTest, SpeedScalesTheClockAndRatiosFollowTheLength) {
    CCZqSprite* s = scene("walk");
    // At double speed 0.3 s of update moves the clock by 0.6 s, half of 1.2 s. Setting a ratio
    // works the other way round: 0.25 × 1.2 s = 0.3 s.
    s->aniSetSpeed(2.0f);
    s->playAnimation();
    s->update(0.3f);
    EXPECT_NEAR(s->aniGetCurrentTime(), 0.6f, 1e-6);
    EXPECT_NEAR(s->aniGetProgressRatio(), 0.5f, 1e-6);
    s->aniSetProgressRatio(0.25f);
    EXPECT_NEAR(s->aniGetCurrentTime(), 0.3f, 1e-6);
    // A ratio moves the events' clock too: from 250 ms of the 1000 ms multi-scene, the next frame
    // plays the sound at 300 ms and none of the earlier ones.
    CCZqSprite* m = mscene("main");
    m->soundTarget(&rec, &Recorder::onSound);
    m->playAnimation();
    m->aniSetProgressRatio(0.25f);
    // From 250 to 260 ms there is no event; the next update reaches 360 ms and so passes the one
    // at 300 ms.
    m->update(0.01f);
    EXPECT_TRUE(rec.sounds.empty());
    m->update(0.1f);
    EXPECT_EQ(rec.sounds, (std::vector<std::string>{"Sound/far.ogg"}));
}

TEST_F(SpriteClockTest, SoundsOutsideTheTrackScopeAreNotPlayed) {
    CCZqSprite* s = mscene("main");
    s->soundTarget(&rec, &Recorder::onSound);
    s->setMultiSceneDrawingTrackScope(0, 3);
    s->playAnimation();
    for (int i = 0; i < 10; ++i) s->update(0.1f);
    // Track 5's event at 300 ms is skipped; the others play once each.
    EXPECT_EQ(rec.sounds, (std::vector<std::string>{"Sound/start.ogg", "Sound/mid.ogg"}));
}

TEST_F(SpriteClockTest, ScriptsReachTheirTargetInsideTheScopeAndSoundsCanBeSwitchedOff) {
    CCZqSprite* s = mscene("main");
    s->soundTarget(&rec, &Recorder::onSound);
    s->scriptTarget(&rec, &Recorder::onScript);
    // Switching sounds off holds them back even though a sound target is set, and leaves scripts
    // alone: those at 200 and 700 ms still arrive.
    s->setEnablePlaySound(false);
    // A last track of -1 does not close the scope, since both scripts still come through.
    s->setMultiSceneDrawingTrackScope(1, -1);
    s->playAnimation();
    for (int i = 0; i < 10; ++i) s->update(0.1f);
    EXPECT_TRUE(rec.sounds.empty());
    EXPECT_EQ(rec.scripts, (std::vector<std::string>{"LandUp", "LandEnd"}));
}

TEST_F(SpriteClockTest, EventsAreQueriedOnlyWhenTheMillisecondChanged) {
    CCZqSprite* s = mscene("main");
    s->soundTarget(&rec, &Recorder::onSound);
    s->playAnimation();
    // Setting the time moves the event clock along with it, so the start sound is not made up for
    // by the next update.
    s->aniSetCurrentTime(0.2995f);
    s->update(0.0001f);  // 299.5 ms → 299.6 ms: the same millisecond, nothing queried
    EXPECT_TRUE(rec.sounds.empty());
    // The clock now goes to 300.2 ms, then 300.5 ms and 301.5 ms. An event belongs to a whole
    // millisecond and must be played once, however many frames fall inside or just after it.
    s->update(0.0006f);  // into 300 ms
    EXPECT_EQ(rec.sounds, (std::vector<std::string>{"Sound/far.ogg"}));
    s->update(0.0003f);  // later inside 300 ms: the sound is not queried again
    s->update(0.001f);   // into 301 ms: the query starts after 300 ms
    EXPECT_EQ(rec.sounds, (std::vector<std::string>{"Sound/far.ogg"}));
}

// Frames inside a stretch without events skip the check: every cycle of a loop and a clock
// set back must still play their events.
TEST_F(SpriteClockTest, EveryCycleOfALoopAndARewindPlayTheirEventsAgain) {
    CCZqSprite* s = mscene("main");
    s->soundTarget(&rec, &Recorder::onSound);
    s->aniSetPlayLoop(true);
    s->playAnimation();
    // Two full cycles give three sounds each. The last half cycle stops at about 500 ms, after the
    // sound at 300 ms but before the middle one, which makes eight in all.
    for (int i = 0; i < 150; ++i) s->update(1.0f / 60);  // 2.5 cycles of 1000 ms
    const std::string start = "Sound/start.ogg", far = "Sound/far.ogg", mid = "Sound/mid.ogg";
    EXPECT_EQ(rec.sounds, (std::vector<std::string>{start, far, mid, start, far, mid, start, far}));
    rec.sounds.clear();
    s->aniSetCurrentTime(0.25f);
    s->update(0.1f);  // 250 ms to 350 ms again
    EXPECT_EQ(rec.sounds, (std::vector<std::string>{far}));
}

TEST_F(SpriteClockTest, WithoutASoundTargetEffectsGoThroughTheAudioHelper) {
    // With a null backend the engine offers a recorder, whose calls can be read back without any
    // audio device.
    engine::AudioEngine::getInstance()->setBackend(nullptr);
    engine::RecordingAudioBackend* audio = engine::AudioEngine::getInstance()->getRecorder();
    ASSERT_NE(audio, nullptr);
    CCZqSprite* s = mscene("main");
    s->playAnimation();
    // The window of 350 ms holds the start sound and the one at 300 ms, hence two effects, the
    // start sound first.
    s->update(0.35f);
    ASSERT_EQ(audio->count("playEffect"), 2);
    EXPECT_NE(audio->calls()[0].find("Sound/start.ogg"), std::string::npos);
    engine::AudioEngine::end();
}

// A sound callback may change what the rest of the same frame reports: the script target it
// sets gets the frame's scripts, and a multi-scene it shows answers for the scripts instead.
class SoundSwitcher : public engine::Ref {
public:
    void onSound(engine::Node* node, void* data) {
        // The name is copied into a string before the node is switched, so the record is not read
        // again after the query may have changed.
        sounds.push_back(static_cast<XQUERYMSCENE_SOUND*>(data)->szFile);
        auto* sprite = static_cast<CCZqSprite*>(node);
        if (showOther) sprite->setMultiSceneWithName("moves", false);
        sprite->scriptTarget(recorder, &Recorder::onScript);
    }
    Recorder* recorder = nullptr;
    bool showOther = false;
    std::vector<std::string> sounds;
};

TEST_F(SpriteClockTest, ASoundCallbackDecidesTheScriptsOfItsOwnFrame) {
    // With the switch off, the script target set during the sound is in time for the script at 200
    // ms of the same update. With it on, "moves" is asked instead and has no script to give for
    // this window.
    for (bool showOther : {false, true}) {
        Recorder scripts;
        SoundSwitcher switcher;
        switcher.recorder = &scripts;
        switcher.showOther = showOther;
        CCZqSprite* s = mscene("main");
        s->soundTarget(&switcher, &SoundSwitcher::onSound);
        s->playAnimation();
        s->update(0.25f);  // 0 to 250 ms: the start sound, then the script at 200 ms
        EXPECT_EQ(switcher.sounds, std::vector<std::string>{"Sound/start.ogg"}) << showOther;
        EXPECT_EQ(scripts.scripts,
                  showOther ? std::vector<std::string>{} : std::vector<std::string>{"LandUp"})
            << showOther;
    }
}

// A sound callback that shows a multi-scene, or moves the query's cursor, gets the rest of
// its window from the query as it then stands.
class SoundMover : public engine::Ref {
public:
    void onSound(engine::Node* node, void* data) {
        auto* sound = static_cast<XQUERYMSCENE_SOUND*>(data);
        sounds.push_back(sound->szFile);
        // Only the first sound acts on the node. Without this limit the rewind would happen at
        // every sound and the same one would come back without end.
        if (sounds.size() > 1) return;
        auto* sprite = static_cast<CCZqSprite*>(node);
        if (show) sprite->setMultiSceneWithName(show, false);
        // A cursor of -1 sends the query back before its first event, so the sound being handled
        // is delivered once more.
        if (rewind) sound->nCursor = -1;
    }
    const char* show = nullptr;
    bool rewind = false;
    std::vector<std::string> sounds;
};

TEST_F(SpriteClockTest, ASoundCallbackThatMovesTheQueryGetsTheRestOfItsWindowFromIt) {
    const std::string start = "Sound/start.ogg", far = "Sound/far.ogg", mid = "Sound/mid.ogg";
    struct Case {
        const char* show;
        bool rewind;
        std::vector<std::string> sounds;
    };
    // The cases in turn: an untouched query gives its three sounds; "moves" adds none after the
    // first; showing "main" again goes on behind the start sound and does not repeat it; a rewind
    // gives the start sound twice and then the others.
    for (const Case& c :
         {Case{nullptr, false, {start, far, mid}}, Case{"moves", false, {start}},
          Case{"main", false, {start, far, mid}}, Case{nullptr, true, {start, start, far, mid}}}) {
        SoundMover mover;
        mover.show = c.show;
        mover.rewind = c.rewind;
        CCZqSprite* s = mscene("main");
        s->soundTarget(&mover, &SoundMover::onSound);
        s->playAnimation();
        s->update(0.65f);  // 0 to 650 ms: three sounds in one window
        EXPECT_EQ(mover.sounds, c.sounds) << (c.show ? c.show : "-") << " " << c.rewind;
    }
}

// A callback may take the node out of the tree in the middle of its own update.
class SelfRemover : public engine::Ref {
public:
    void onScript(engine::Node* node, void*) {
        // Counted before the removal, because removing the node drops the last reference to it.
        ++calls;
        node->removeFromParent();
    }
    int calls = 0;
};

TEST_F(SpriteClockTest, AScriptCallbackMayRemoveTheNodeItRunsOn) {
    engine::Scene* root = runScene();
    SelfRemover remover;
    CCZqSprite* s = mscene("main");
    root->addChild(s);
    s->scriptTarget(&remover, &SelfRemover::onScript);
    s->playAnimation();
    step(0.1f, 10);  // the pool let go of the node before: the parent held the last reference
    // Ten steps also pass the second script at 700 ms. A count of one shows that the node got no
    // more updates after it was removed.
    EXPECT_EQ(remover.calls, 1);
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

// A node whose clock drives its multi-scene and runs under the director's scheduler.
TEST_F(SpriteClockTest, PlayingRunsOnTheDirectorsClock) {
    engine::Scene* root = runScene();
    CCZqSprite* s = scene("walk");
    root->addChild(s);
    s->playEndTarget(&rec, &Recorder::onEnd);
    s->playAnimation();
    // Two seconds of frames exceed the 1.2 s scene, so the node ends once and then waits paused at
    // its length.
    step(0.1f, 20);
    EXPECT_EQ(rec.ends, 1);
    EXPECT_FLOAT_EQ(s->aniGetCurrentTime(), 1.2f);
    // Stopping also clears the paused state that the end left behind.
    s->stopAnimation();
    EXPECT_FALSE(s->aniIsPaused());
}

TEST_F(SpriteClockTest, BoundsFollowTheSelectionAndTheNativeTransform) {
    CCZqSprite* s = CCZqSprite::spriteSheetWithFile(nodes().c_str(), 1);
    engine::Rect r;
    ASSERT_TRUE(s->aniGetBoundingRect(&r, false));
    EXPECT_EQ(r, engine::Rect(-4, -4, 8, 8));
    s->setNativeScale(engine::Vec2(2, 2));
    s->setNativeOffset(engine::Vec2(1, 1));
    ASSERT_TRUE(s->aniGetBoundingRect(&r, true));
    // The scale is applied before the offset: -4 × 2 + 1 = -7 for the corner, and 8 × 2 = 16 for
    // the size. The other order would give -6.
    EXPECT_EQ(r, engine::Rect(-7, -7, 16, 16));
    EXPECT_TRUE(s->aniMakeContentToCenter());
    // Centring moves the lower corner from -7 to 0, so the offset grows from 1 to 8. The content
    // size then equals the scaled bounds, with the anchor in its middle.
    EXPECT_EQ(s->getNativeOffset(), engine::Vec2(8, 8));
    EXPECT_EQ(s->getContentSize(), engine::Size(16, 16));
    EXPECT_EQ(s->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));

    CCZqSprite* w = scene("walk");
    // The bounds are asked for a given scene and time, here 0.5 s into scene 0; the node's own
    // clock must not move for it.
    ASSERT_TRUE(w->getBoundingRect(CCZqSprite::kDrawingTypeScene, 0, 0.5f, false, &r));
    EXPECT_EQ(r, engine::Rect(50, 0, 16, 16));
    EXPECT_EQ(w->aniGetCurrentTime(), 0.0f);
    EXPECT_TRUE(w->aniMakeContentToPivot());
    EXPECT_EQ(w->getAnchorPoint(), engine::Vec2(0, 0));
}

TEST_F(SpriteClockTest, LookupsAnswerNullOrMinusOneForWhatIsMissing) {
    CCZqSprite* s = mscene("main");
    EXPECT_EQ(s->getSceneNo("box"), 1);
    EXPECT_EQ(s->getSceneNo("none"), -1);
    EXPECT_EQ(s->aniGetTrackNo("t5"), 5);
    EXPECT_EQ(s->aniGetLayerNo("body"), -1);  // not showing a scene
    EXPECT_EQ(s->aniGetTrack(99), nullptr);
    EXPECT_EQ(s->getLayerNo(0, "body"), 0);
    EXPECT_EQ(s->getOverrideTrackInfo(0, 99), nullptr);
    // By name or by number, both lookups must give the same record, so that an override set
    // through one is seen through the other.
    XOVERRIDETRACKINFO* o = s->aniGetOverrideTrackInfo("t2");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o, s->getOverrideTrackInfo(0, 2));
    EXPECT_EQ(s->getScriptRect(0, "LandUp"), engine::Rect(1, 2, 2, 2));
    EXPECT_FLOAT_EQ(s->getScriptDelay(0, "LandEnd"), 0.7f);
    // An unknown script gives the zero rectangle, which a caller cannot tell from a script whose
    // rectangle is really zero.
    EXPECT_EQ(s->getScriptRect(0, "nothing"), engine::Rect::ZERO);
    EXPECT_EQ(s->getAllSoundFileList(),
              (std::vector<std::string>{"Sound/start.ogg", "Sound/far.ogg", "Sound/mid.ogg"}));
}

}  // namespace
