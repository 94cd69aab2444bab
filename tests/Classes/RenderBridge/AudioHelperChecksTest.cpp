// Checks of the audio helper's channelled music calls: each reaches the engine on its channel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NodesFixture.h"
#include "ui/CCZqAudioHelper.h"
#include "engine/AudioEngine.h"

namespace {

// Drives the shared helper with music switched on and reads back the text lines that the recording
// backend keeps for each engine call. The helper outlives a test, so SetUp sets its switches and
// speed again, and TearDown turns the music off before the engine ends. The recorder is fetched
// anew for each test, as the engine instance is ended after each one.
class AudioHelperChecksTest : public nodestest::NodesTest {
protected:
    void SetUp() override {
        NodesTest::SetUp();
        ASSERT_TRUE(m_dir.write("Music/theme.ogg", "ogg"));
        ZqFileUtils::ClearSearchPath();
        engine::AudioEngine::getInstance()->setBackend(nullptr);
        audio = engine::AudioEngine::getInstance()->getRecorder();
        helper = CCZqAudioHelper::sharedHelper();
        helper->setBGMOn(true);
        helper->setSEOn(true);
        helper->setSpeed(1.0f);
    }
    void TearDown() override {
        helper->setBGMOn(false);
        engine::AudioEngine::end();
        NodesTest::TearDown();
    }
    engine::RecordingAudioBackend* audio = nullptr;
    CCZqAudioHelper* helper = nullptr;
};

TEST_F(AudioHelperChecksTest, MusicCallsReachTheirChannel) {
    ASSERT_EQ(helper->playBackgroundMusic("Music/theme.ogg", false, 3, 0.5f, 1.0f), 3);
    EXPECT_NE(audio->calls().back().find("playMusic 3 "), std::string::npos) << audio->calls().back();
    EXPECT_NE(audio->calls().back().find("loop=0"), std::string::npos) << audio->calls().back();
    EXPECT_NE(audio->calls().back().find("volume=0.5"), std::string::npos) << audio->calls().back();
    // The expected lines stand in the order of the calls below, so a call that reaches another
    // channel or comes twice breaks the match.
    const std::vector<std::string> want = {"pauseMusic 3", "resumeMusic 3", "rewindMusic 3", "musicVolume 3 0.25",
                                           "stopMusic 3 release"};
    helper->pauseBackgroundMusic(3);
    helper->resumeBackgroundMusic(3);
    helper->rewindBackgroundMusic(3);
    helper->setBackgroundMusicVolume(0.25f, 3);
    EXPECT_FLOAT_EQ(helper->getBackgroundMusicVolume(3), 0.25f);
    EXPECT_TRUE(helper->isBackgroundMusicPlaying(3));
    // Playing state is kept by channel: the music on 3 does not make channel 0 report as playing.
    EXPECT_FALSE(helper->isBackgroundMusicPlaying(0));
    helper->stopBackgroundMusic(true, 3);
    const auto& calls = audio->calls();
    ASSERT_GE(calls.size(), want.size());
    // Compares just the last five lines, as playMusic was recorded before them. The volume and
    // playing queries made in between must add no line of their own.
    EXPECT_EQ(std::vector<std::string>(calls.end() - static_cast<long>(want.size()), calls.end()), want);
    EXPECT_FALSE(helper->isBackgroundMusicPlaying(3));
    helper->preloadBackgroundMusic("Music/theme.ogg", 2);
    // Preloading passes on the resolved full path, not the relative name it was given.
    EXPECT_EQ(audio->calls().back(), "preloadMusic 2 " + m_dir.file("Music/theme.ogg"));
}

}  // namespace
