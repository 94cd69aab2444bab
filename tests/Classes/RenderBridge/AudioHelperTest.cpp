// The audio helper over the engine's recording audio backend.
#include "NodesFixture.h"

#include "ui/CCZqAudioHelper.h"
#include "engine/AudioEngine.h"

using namespace nodestest;

namespace {

// Checks what the helper decides before the engine is reached: the music and effect switches,
// missing files, clamped volumes and the speed factor. The recorder shows both sides, the text of
// the calls that got through and a count that stays put for those refused. Music starts switched
// off here, so a test that plays it must call setBGMOn(true) first.
class AudioHelperTest : public NodesTest {
protected:
    void SetUp() override {
        NodesTest::SetUp();
        ASSERT_TRUE(m_dir.write("Music/theme.ogg", "ogg"));
        ZqFileUtils::ClearSearchPath();
        engine::AudioEngine::getInstance()->setBackend(nullptr);
        audio = engine::AudioEngine::getInstance()->getRecorder();
        helper = CCZqAudioHelper::sharedHelper();
        helper->setBGMOn(false);
        helper->setSEOn(true);
        helper->setSpeed(1.0f);
    }
    // The helper is shared between tests, so the switches and the speed are put back; a speed of
    // 1.5 left behind would scale the pitch in later tests.
    void TearDown() override {
        helper->setBGMOn(false);
        helper->setSEOn(true);
        helper->setSpeed(1.0f);
        engine::AudioEngine::end();
        NodesTest::TearDown();
    }
    engine::RecordingAudioBackend* audio = nullptr;
    CCZqAudioHelper* helper = nullptr;
};

TEST_F(AudioHelperTest, MusicIsOffUntilSwitchedOnAndMissingFilesGiveMinusOne) {
    EXPECT_FALSE(helper->getBGMOn());
    EXPECT_EQ(helper->playBackgroundMusic("Music/theme.ogg", true, 0, 1, 1), -1);
    // A return of -1 is not enough on its own; the zero count shows that the engine was never
    // asked.
    EXPECT_EQ(audio->count("playMusic"), 0);
    helper->setBGMOn(true);
    // With music now on, the missing file is the sole reason left for -1.
    EXPECT_EQ(helper->playBackgroundMusic("Music/none.ogg", true, 0, 1, 1), -1);
    EXPECT_EQ(audio->count("playMusic"), 0);
    helper->setSpeed(1.5f);
    // A successful play returns the channel it was given, here 2.
    EXPECT_EQ(helper->playBackgroundMusic("Music/theme.ogg", true, 2, 0.5f, 1.0f), 2);
    ASSERT_EQ(audio->count("playMusic"), 1);
    // Resolved through the search paths; the second float is scaled by the speed.
    EXPECT_NE(audio->calls().back().find(m_dir.file("Music/theme.ogg")), std::string::npos);
    // The pitch argument 1.0 times the speed 1.5 gives 1.5.
    EXPECT_NE(audio->calls().back().find("pitch=1.5"), std::string::npos);
    EXPECT_TRUE(helper->isBackgroundMusicPlaying(2));
}

TEST_F(AudioHelperTest, EffectsClampTheirVolumeAndScaleTheirPitch) {
    helper->setSpeed(1.5f);
    // The volume 1.7 is above the range and is cut to 1, while the pitch 1.0 is multiplied by the
    // speed 1.5.
    int id = helper->playEffect("Sound/click.ogg", false, 1.7f, 1.0f);
    EXPECT_GT(id, 0);
    ASSERT_EQ(audio->count("playEffect"), 1);
    const std::string& call = audio->calls().back();
    EXPECT_NE(call.find("Sound/click.ogg"), std::string::npos);
    EXPECT_NE(call.find("pitch=1.5"), std::string::npos) << call;
    EXPECT_NE(call.find("gain=1"), std::string::npos) << call;
    // A negative volume is raised to 0 and the effect is still played, which is why the count
    // reaches 2 below.
    helper->playEffect("Sound/click.ogg", false, -2.0f, 1.0f);
    EXPECT_NE(audio->calls().back().find("gain=0"), std::string::npos) << audio->calls().back();
    helper->setSEOn(false);
    EXPECT_EQ(helper->playEffect("Sound/click.ogg", false, 1.0f, 1.0f), -1);
    // Still the two earlier effects: with effects off the call ends in the helper.
    EXPECT_EQ(audio->count("playEffect"), 2);
}

// Each channelled music call reaches the engine on its channel.
TEST_F(AudioHelperTest, MusicCallsReachTheirChannel) {
    // SetUp leaves music off, and without this the play below would return -1.
    helper->setBGMOn(true);
    ASSERT_EQ(helper->playBackgroundMusic("Music/theme.ogg", false, 3, 0.5f, 1.0f), 3);
    EXPECT_NE(audio->calls().back().find("playMusic 3 "), std::string::npos) << audio->calls().back();
    EXPECT_NE(audio->calls().back().find("loop=0"), std::string::npos) << audio->calls().back();
    EXPECT_NE(audio->calls().back().find("volume=0.5"), std::string::npos) << audio->calls().back();
    const std::vector<std::string> want = {"pauseMusic 3", "resumeMusic 3", "rewindMusic 3", "musicVolume 3 0.25",
                                           "stopMusic 3 release"};
    helper->pauseBackgroundMusic(3);
    helper->resumeBackgroundMusic(3);
    helper->rewindBackgroundMusic(3);
    helper->setBackgroundMusicVolume(0.25f, 3);
    EXPECT_FLOAT_EQ(helper->getBackgroundMusicVolume(3), 0.25f);
    EXPECT_TRUE(helper->isBackgroundMusicPlaying(3));
    EXPECT_FALSE(helper->isBackgroundMusicPlaying(0));
    helper->stopBackgroundMusic(true, 3);
    const auto& calls = audio->calls();
    ASSERT_GE(calls.size(), want.size());
    // Matches the end of the record in exact order; the playMusic line comes before this part and
    // is checked above.
    EXPECT_EQ(std::vector<std::string>(calls.end() - static_cast<long>(want.size()), calls.end()), want);
    EXPECT_FALSE(helper->isBackgroundMusicPlaying(3));
    helper->preloadBackgroundMusic("Music/theme.ogg", 2);
    EXPECT_EQ(audio->calls().back(), "preloadMusic 2 " + m_dir.file("Music/theme.ogg"));
}

}  // namespace
