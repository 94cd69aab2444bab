/*
 * Checks file lookup, whole-file reads and writes, the settings store and the audio call recorder
 * through their public calls. The file tests share a fixture that points the FileUtils singleton's
 * writable path into a temporary folder, and the settings file lives under that same path.
 * UserDefault and AudioEngine are singletons too, so tests destroy or end them to make the store
 * reload from disk or to start with an empty recording. Log captures check that failing calls
 * report themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

class FileServices : public ::testing::Test {
protected:
    // gtest builds a new fixture object for each test, so settings and files from one test can't
    // reach the next.
    void SetUp() override {
        FileUtils::getInstance()->setWritablePath(dir.path() + "data");
    }
    testsupport::TempDir dir;
};

TEST_F(FileServices, SearchPathsAreTriedInOrder) {
    dir.write("a/same.txt", "from a");
    dir.write("b/same.txt", "from b");
    dir.write("b/only-b.txt", "b");
    FileUtils* fu = FileUtils::getInstance();
    fu->setSearchPaths({dir.path() + "a", dir.path() + "b"});
    EXPECT_EQ(fu->getStringFromFile("same.txt"), "from a");
    EXPECT_EQ(fu->fullPathForFilename("only-b.txt"), dir.path() + "b/only-b.txt");
    // A miss hands the name back unchanged, so a caller can't take a non-empty result as proof
    // that the file exists.
    EXPECT_EQ(fu->fullPathForFilename("missing.txt"), "missing.txt");
    // Had this call moved b ahead of a, the next read would give "from b".
    fu->addSearchPath(dir.path() + "b", true);
    EXPECT_EQ(fu->getStringFromFile("same.txt"), "from a") << "a path already listed keeps its place";
    fu->setDefaultResourceRootPath(dir.path());
    fu->setSearchPaths({"b"});
    EXPECT_EQ(fu->getStringFromFile("same.txt"), "from b") << "relative search paths hang under the root";
}

TEST_F(FileServices, WholeFilesRoundTripAndFailuresAreNeutral) {
    FileUtils* fu = FileUtils::getInstance();
    std::string base = fu->getWritablePath();
    EXPECT_TRUE(fu->isDirectoryExist(base));
    // The zeros at the front and in the middle would shorten the data if any step treated it as a
    // C string.
    std::vector<uint8_t> bytes = {0, 1, 2, 255, 0, 7};
    ASSERT_TRUE(fu->writeDataToFile(bytes, base + "blob.bin"));
    EXPECT_EQ(fu->getDataFromFile(base + "blob.bin"), bytes);
    EXPECT_EQ(fu->getFileSize(base + "blob.bin"), 6);
    EXPECT_FALSE(fu->isFileExist(base + "blob.bin.tmp")) << "the temporary file is renamed away";
    ASSERT_TRUE(fu->createDirectory(base + "x/y/z"));
    EXPECT_TRUE(fu->isDirectoryExist(base + "x/y"));
    EXPECT_TRUE(fu->writeStringToFile("hello", base + "x/y/z/h.txt"));
    EXPECT_TRUE(fu->removeFile(base + "x/y/z/h.txt"));
    EXPECT_FALSE(fu->isFileExist(base + "x/y/z/h.txt"));

    // Capture starts after the calls that succeed. Four calls fail below but three lines are
    // expected, so a failure doesn't always log one line.
    ScopedLogCapture capture;
    EXPECT_TRUE(fu->getDataFromFile(base + "nope").empty());
    EXPECT_TRUE(fu->getStringFromFile(base + "x").empty()) << "a folder is not a file";
    EXPECT_FALSE(fu->writeStringToFile("z", base + "no/such/dir/f"));
    EXPECT_EQ(fu->getFileSize(base + "nope"), -1);
    EXPECT_EQ(capture.lines(), 3);
}

TEST_F(FileServices, UserDefaultValuesSurviveReopening) {
    UserDefault* ud = UserDefault::getInstance();
    EXPECT_EQ(ud->getIntegerForKey("missing", 17), 17);
    ud->setBoolForKey("music", true);
    ud->setIntegerForKey("runs", -42);
    ud->setFloatForKey("volume", 0.3f);
    ud->setDoubleForKey("big", 1234567.890123);
    // A quote, a backslash, a three-byte character and a newline: the file format has to escape or
    // carry each one unchanged.
    ud->setStringForKey("name", "ba\"d\\ \xed\x95\x9c\n");
    ASSERT_TRUE(ud->flush());
    // Without this the reads below would be answered from memory and prove nothing about the file.
    UserDefault::destroyInstance();

    ud = UserDefault::getInstance();
    EXPECT_TRUE(ud->getBoolForKey("music"));
    EXPECT_EQ(ud->getIntegerForKey("runs"), -42);
    EXPECT_EQ(ud->getFloatForKey("volume"), 0.3f);
    // Compared exactly, so the file must hold enough digits to rebuild the same double.
    EXPECT_EQ(ud->getDoubleForKey("big"), 1234567.890123);
    EXPECT_EQ(ud->getStringForKey("name"), "ba\"d\\ \xed\x95\x9c\n");
    // A key read as another type converts, or falls back to the default when it can't.
    EXPECT_EQ(ud->getStringForKey("runs"), "-42");
    EXPECT_EQ(ud->getIntegerForKey("name", 5), 5);
    ud->deleteValueForKey("runs");
    EXPECT_FALSE(ud->hasKey("runs"));
}

TEST_F(FileServices, UnsavedChangesAreWrittenWhenTheStoreCloses) {
    UserDefault::getInstance()->setIntegerForKey("late", 9);
    // No flush was called, so closing the store has to write the pending value itself.
    UserDefault::destroyInstance();
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("late"), 9);
}

TEST_F(FileServices, MalformedSettingsFileGivesDefaultsAndIsKeptAside) {
    FileUtils* fu = FileUtils::getInstance();
    std::string path = fu->getWritablePath() + UserDefault::FILE_NAME;
    // The first text never closes its object; the second is valid JSON but its root is an array,
    // not an object.
    const char* bad[] = {"{\"a\": \"1\"", "[1, 2]", "\x01\x02garbage", ""};
    for (const char* text : bad) {
        // Destroy first, then plant the text: closing the store saves pending changes and could
        // overwrite it, and a live instance would not read the file again.
        UserDefault::destroyInstance();
        ASSERT_TRUE(fu->writeStringToFile(text, path));
        ScopedLogCapture capture;
        UserDefault* ud = UserDefault::getInstance();
        EXPECT_EQ(ud->getIntegerForKey("a", 3), 3) << text;
        EXPECT_TRUE(capture.contains("unreadable")) << text;
        EXPECT_TRUE(fu->isFileExist(path + ".bad"));
        // Removed so that the next pass has to set its own copy aside.
        fu->removeFile(path + ".bad");
    }
}

TEST(AudioEngineTest, RecordsMusicAndEffectsPerChannel) {
    AudioEngine::end();
    AudioEngine* audio = AudioEngine::getInstance();
    RecordingAudioBackend* rec = audio->getRecorder();
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(audio->playBackgroundMusic("Music/intro.mp3", true, 0, 1, 1.5f), 0);
    EXPECT_EQ(audio->playBackgroundMusic("Music/lobby.mp3", false, 2), 2);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying(0));
    audio->pauseBackgroundMusic(0);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying(0));
    audio->pauseBackgroundMusic(0);  // already paused: nothing more
    audio->resumeBackgroundMusic(0);
    // 1.7 is clamped to 1, and the backend receives the clamped value, as the last recorded call
    // shows.
    audio->setBackgroundMusicVolume(1.7f, 2);
    EXPECT_EQ(audio->getBackgroundMusicVolume(2), 1.0f);
    EXPECT_EQ(rec->calls(), (std::vector<std::string>{"playMusic 0 Music/intro.mp3 loop=1 volume=1 pitch=1.5",
                                                      "playMusic 2 Music/lobby.mp3 loop=0 volume=1 pitch=1",
                                                      "pauseMusic 0", "resumeMusic 0", "musicVolume 2 1"}));
    rec->clear();

    unsigned int a = audio->playEffect("Sound/7.ogg", false, 1.5f, 0, 1);
    unsigned int b = audio->playEffect("Sound/8.ogg", true);
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    audio->pauseAllEffects();
    EXPECT_EQ(audio->getPlayingEffectCount(), 0u);
    audio->resumeEffect(b);
    EXPECT_TRUE(audio->isEffectPlaying(b));
    audio->unloadEffect("Sound/8.ogg");  // stops what plays it
    EXPECT_FALSE(audio->isEffectPlaying(b));
    audio->stopAllEffects();
    // One stop comes from unloading b's file, the other from stopAllEffects reaching a, which is
    // still paused. Stopping b twice would make three.
    EXPECT_EQ(rec->count("stopEffect"), 2);
    EXPECT_EQ(rec->count("playEffect 1 Sound/7.ogg loop=0 pitch=1.5"), 1);

    ScopedLogCapture capture;
    // Refused calls return -1 for music and 0 for effects, which is why a real effect id must not
    // be 0.
    EXPECT_EQ(audio->playBackgroundMusic("x", false, 8), -1);
    EXPECT_EQ(audio->playEffect(""), 0u);
    EXPECT_EQ(capture.lines(), 2);
    AudioEngine::end();
}

TEST(AudioEngineTest, OneShotEffectsDoNotPileUp) {
    AudioEngine::end();
    AudioEngine* audio = AudioEngine::getInstance();
    unsigned int loop = audio->playEffect("loop.ogg", true);
    for (int i = 0; i < 1000; ++i) audio->playEffect("click.ogg");
    // The extra one leaves room for the looping effect beside the capped one-shots.
    EXPECT_LE(audio->getPlayingEffectCount(), AudioEngine::MAX_TRACKED_EFFECTS + 1);
    EXPECT_TRUE(audio->isEffectPlaying(loop)) << "looping effects are never dropped";
    AudioEngine::end();
}

}  // namespace
