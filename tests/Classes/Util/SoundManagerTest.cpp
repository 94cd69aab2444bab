// The sound manager over the recording audio backend, with the options in memory and the
// cross-fade stepped on the director's clock.
#include <gtest/gtest.h>

#include <cmath>

#include "OptionStoreFixture.h"
#include "ui/CCZqAudioHelper.h"
#include "model/Account/cGlobal.h"
#include "model/cOption.h"
#include "model/cSoundManager.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// Fixture that drives the shared sound manager and reads the results from three places: the calls
// the recorder logged, the volume in the audio helper and the values in the memory store. Manager
// and helper are shared instances that outlive a test, so TearDown resets the switches.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Short dummy files are enough because nothing is decoded; they let the tracks and the
        // click sound be found through the search path.
        for (const char* f : {"Music/GamePlay3.mp3", "Music/GamePlay2.mp3", "Music/GamePlayKorBefore.mp3",
                              "Music/lobbyscene.mp3", "Sound/BtnClick.wav"})
            ASSERT_TRUE(dir.write(f, "audio"));
        ZqFileUtils::AddSearchPath(dir.path().c_str());
        engine::AudioEngine::getInstance()->setBackend(nullptr);
        audio = engine::AudioEngine::getInstance()->getRecorder();
        option = new cOption(&store);
        // The option goes into the global before Init, so the manager works on the memory store
        // from the start.
        cGlobal::sharedClass()->setOption(option);
        sm = cSoundManager::sharedClass();
        sm->Init();
        helper = CCZqAudioHelper::sharedHelper();
        // Drops whatever Init made the recorder log, so that the counts in the tests start from
        // zero.
        audio->clear();
    }
    void TearDown() override {
        // The global lets go of the option before the fixture gives up its own reference.
        cGlobal::sharedClass()->setOption(nullptr);
        option->release();
        CCZqAudioHelper::sharedHelper()->setBGMOn(false);
        CCZqAudioHelper::sharedHelper()->setSEOn(true);
        engine::AudioEngine::end();
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
    void step(float seconds) {
        // Runs the director in ticks of 0.05 s. The quotient is rounded because a float division
        // may land just under a whole number, and truncating 7.99 would lose a tick of the eight
        // in 0.4 s.
        for (int i = 0; i < int(std::lround(seconds / 0.05f)); ++i) engine::Director::getInstance()->mainLoop(0.05f);
    }
    float musicVolume() { return helper->getBackgroundMusicVolume(0); }

    testsupport::TempDir dir;
    optiontest::MemoryStore store;
    cOption* option = nullptr;
    cSoundManager* sm = nullptr;
    CCZqAudioHelper* helper = nullptr;
    engine::RecordingAudioBackend* audio = nullptr;
};

TEST_F(SoundManagerTest, TablesHoldEveryPath) {
    EXPECT_EQ(sm->getBGMTable()->size(), 12u);
    EXPECT_EQ(sm->getSETable()->size(), 68u);
    EXPECT_EQ(sm->getBGMTable()->at(10), "");
    EXPECT_EQ(sm->getBGMTable()->at(12), "Music/intro.mp3");
    EXPECT_EQ(sm->getSETable()->at(7), "Sound/BtnClick.wav");
    EXPECT_EQ(sm->getSETable()->at(71), "Sound/GameFx/taxi_slow_stop.mp3");
    EXPECT_EQ(sm->getSETable()->count(60), 0u);
    EXPECT_EQ(sm->getIngameBGMVolume(), 50);
    EXPECT_EQ(sm->getIngameSEVolume(), 50);
    sm->setEffectFileNameChange(7, "Sound/Other.wav");
    // Key 61 is not in the table, and renaming it must not create it; key 7 exists and is
    // replaced.
    sm->setEffectFileNameChange(61, "Sound/None.wav");
    EXPECT_EQ(sm->getSETable()->at(7), "Sound/Other.wav");
    EXPECT_EQ(sm->getSETable()->count(61), 0u);
}

TEST_F(SoundManagerTest, VolumesAreClampedAndStoredOnlyWhenAsked) {
    // Zero is raised to the lower limit of 0.1, and the limited value is what gets stored. Below,
    // 1.5 is cut to 1.0 for playing, but with false the option keeps 0.1.
    sm->SetBGMVolum(0.0f, true);
    EXPECT_FLOAT_EQ(option->getBGMVolum(), 0.1f);
    EXPECT_FLOAT_EQ(musicVolume(), 0.1f);
    EXPECT_FLOAT_EQ(sm->getMusicVolume(), 0.1f);
    sm->SetBGMVolum(1.5f, false);
    EXPECT_FLOAT_EQ(musicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(option->getBGMVolum(), 0.1f);
    sm->SetSEVolum(0.5f, true);
    sm->SetSEVolumUp();
    EXPECT_NEAR(option->getSEVolum(), 0.6f, 1e-5);
    EXPECT_NEAR(helper->getEffectsVolume(), 0.6f, 1e-5);
    EXPECT_NE(store.values.count("sevolum"), 0u);
}

TEST_F(SoundManagerTest, MusicStartsWithTheDefaultTrackAndSkipsTheSameOne) {
    // No track has been chosen yet, so switching music on falls back to track 3.
    sm->SetBGMOn(true);
    ASSERT_EQ(audio->count("playMusic"), 1);
    EXPECT_NE(audio->calls().back().find("Music/GamePlayKorBefore.mp3"), std::string::npos);
    EXPECT_EQ(sm->getCurBGM(), 3);
    sm->PlayBGM(5, true, true);
    // The second call names the track already playing and adds no playMusic, so the count is 2:
    // the default and track 5. Number 99 is not in the table and changes nothing either.
    sm->PlayBGM(5, true, true);
    EXPECT_EQ(audio->count("playMusic"), 2);
    sm->PlayBGM(99, true, false);
    EXPECT_EQ(audio->count("playMusic"), 2);

    sm->SetBGMOn(false);
    EXPECT_EQ(store.values["bgm"], "false");
    sm->PlayBGM(1, true, true);  // only recorded while music is off
    EXPECT_EQ(sm->getCurBGM(), 1);
    EXPECT_EQ(audio->count("playMusic"), 2);
    // Switching music back on starts the track recorded meanwhile, 1, and not track 5 that was
    // playing before.
    sm->SetBGMOn(true);
    EXPECT_NE(audio->calls().back().find("Music/GamePlay3.mp3"), std::string::npos);
}

TEST_F(SoundManagerTest, EffectsFollowTheirSwitch) {
    EXPECT_GT(sm->PlaySE(7, false), 0);
    // An effect number missing from the table gives -1, the same answer as a null path or effects
    // switched off.
    EXPECT_EQ(sm->PlaySE(60, false), -1);
    EXPECT_EQ(sm->PlaySE(static_cast<const char*>(nullptr), false), -1);
    sm->SetSEOn(false);
    EXPECT_EQ(audio->count("stopEffect"), 1);
    EXPECT_EQ(sm->PlaySE(7, false), -1);
    EXPECT_EQ(store.values["se"], "false");
}

TEST_F(SoundManagerTest, SwapFadesDownSwitchesAndFadesBack) {
    sm->SetBGMVolum(0.5f, true);
    sm->SetBGMOn(true);
    sm->PlayBGM(5, true, true);
    audio->clear();
    const float before = musicVolume();
    sm->swapBGM(1, 0.1f, 2.0f);
    // One step of the fade every 0.5 s (2.0 s over the four steps from 0.5 down to 0.1).
    step(0.4f);
    EXPECT_FLOAT_EQ(musicVolume(), before) << "no step yet";
    step(0.1f);
    EXPECT_NEAR(musicVolume(), 0.4f, 1e-4);
    // At 1.5 s three of the four steps down are done, so the volume has not reached 0.1 and the
    // old track is still on.
    step(1.0f);
    EXPECT_EQ(audio->count("playMusic"), 0);
    step(0.5f);  // 2.0 s: down at 0.1, the track switches
    ASSERT_EQ(audio->count("playMusic"), 1);
    EXPECT_NE(audio->calls().back().find("Music/GamePlay3.mp3"), std::string::npos);
    EXPECT_EQ(sm->getCurBGM(), 1);
    // Three steps up from 0.1 give 0.4 at 3.5 s.
    step(1.5f);
    EXPECT_NEAR(musicVolume(), 0.4f, 1e-4);
    step(0.5f);  // 4.0 s: back at the music volume
    EXPECT_FLOAT_EQ(musicVolume(), 0.5f);
    // Another second shows that the fade has ended and does not climb past 0.5.
    step(1.0f);
    EXPECT_FLOAT_EQ(musicVolume(), 0.5f);
}

TEST_F(SoundManagerTest, FadeUpStopsExactlyAtAnOddMusicVolume) {
    // Going up from 0.1 in steps of 0.1 leads past 0.5 to 0.6, so the last step has to be cut at
    // 0.55. The volume is not stored, so the fade must return to the manager's current volume and
    // not to the option's.
    sm->SetBGMVolum(0.55f, false);
    sm->SetBGMOn(true);
    sm->swapBGM(2, 0.1f, 0.9f);
    step(6.0f);
    EXPECT_FLOAT_EQ(musicVolume(), 0.55f);
    EXPECT_EQ(sm->getCurBGM(), 2);
}

TEST_F(SoundManagerTest, SwapNeedsPlayingMusicAndANewTrack) {
    sm->swapBGM(1, 0.1f, 1.0f);  // music off: nothing
    // Two seconds are longer than the one-second fade down, so a swap that had started would have
    // switched the track by now.
    step(2.0f);
    EXPECT_EQ(audio->count("playMusic"), 0);
    sm->SetBGMOn(true);
    sm->swapBGM(3, 0.1f, 1.0f);  // already the current track
    step(2.0f);
    // The single playMusic is the one from switching music on, which started track 3 by default.
    EXPECT_EQ(audio->count("playMusic"), 1);
}

}  // namespace
