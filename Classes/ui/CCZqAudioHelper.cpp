/*
 * Sits between the game and the engine's audio engine, resolving paths and applying the switches
 * and the speed when a sound is started. Only the two play methods look at the switches;
 * preloading, stopping, pausing and volume calls go through whether sound is on or off.
 */
#include "CCZqAudioHelper.h"

#include <algorithm>
#include <string>

#include "engine/AudioEngine.h"
#include "zqrender/ZqFileUtils.h"

namespace {
engine::AudioEngine* audio() { return engine::AudioEngine::getInstance(); }

// A null path becomes an empty string, so the callers can take c_str() of the result without a
// check.
std::string resolve(const char* path) { return path ? ZqFileUtils::FindFileBySearchPath(path, true) : std::string(); }
}  // namespace

CCZqAudioHelper* CCZqAudioHelper::sharedHelper() {
    static CCZqAudioHelper helper;
    return &helper;
}

int CCZqAudioHelper::playBackgroundMusic(const char* path, bool loop, int channel, float a, float b) {
    if (!m_bgmOn) return -1;
    std::string found = resolve(path);
    // The lookup keeps the name of an absent file, so absence is checked on the result.
    if (found.empty() || !ZqFileUtils::IsFileExist(found.c_str())) return -1;
    // The speed is applied when the music starts; setSpeed() only stores its value and does not
    // touch music already playing.
    return audio()->playBackgroundMusic(found.c_str(), loop, channel, a, b * m_speed);
}

int CCZqAudioHelper::playEffect(const char* path, bool loop, float volume, float pitch) {
    if (!m_seOn) return -1;
    std::string found = resolve(path);
    // A volume of 1.5 becomes 1 and -0.2 becomes 0. Unlike music, the file's existence is not
    // checked before the engine is called.
    float gain = std::min(1.0f, std::max(0.0f, volume));
    return static_cast<int>(audio()->playEffect(found.c_str(), loop, pitch * m_speed, 0.0f, gain));
}

void CCZqAudioHelper::preloadBackgroundMusic(const char* path, int channel) {
    audio()->preloadBackgroundMusic(resolve(path).c_str(), channel);
}
void CCZqAudioHelper::preloadEffect(const char* path) { audio()->preloadEffect(resolve(path).c_str()); }
// Resolved in the same way as in playEffect() and preloadEffect(), so the engine is given the same
// name for the same path.
void CCZqAudioHelper::unloadEffect(const char* path) { audio()->unloadEffect(resolve(path).c_str()); }
// Switching music off with setBGMOn() does not stop what is playing; that takes this call.
void CCZqAudioHelper::stopBackgroundMusic(bool release, int channel) { audio()->stopBackgroundMusic(release, channel); }
void CCZqAudioHelper::pauseBackgroundMusic(int channel) { audio()->pauseBackgroundMusic(channel); }
void CCZqAudioHelper::resumeBackgroundMusic(int channel) { audio()->resumeBackgroundMusic(channel); }
void CCZqAudioHelper::rewindBackgroundMusic(int channel) { audio()->rewindBackgroundMusic(channel); }
bool CCZqAudioHelper::willPlayBackgroundMusic() { return audio()->willPlayBackgroundMusic(); }
bool CCZqAudioHelper::isBackgroundMusicPlaying(int channel) { return audio()->isBackgroundMusicPlaying(channel); }
float CCZqAudioHelper::getBackgroundMusicVolume(int channel) { return audio()->getBackgroundMusicVolume(channel); }
void CCZqAudioHelper::setBackgroundMusicVolume(float volume, int channel) {
    audio()->setBackgroundMusicVolume(volume, channel);
}
float CCZqAudioHelper::getEffectsVolume() { return audio()->getEffectsVolume(); }
void CCZqAudioHelper::setEffectsVolume(float volume) { audio()->setEffectsVolume(volume); }
void CCZqAudioHelper::pauseEffect(unsigned int id) { audio()->pauseEffect(id); }
void CCZqAudioHelper::pauseAllEffects() { audio()->pauseAllEffects(); }
void CCZqAudioHelper::resumeEffect(unsigned int id) { audio()->resumeEffect(id); }
void CCZqAudioHelper::resumeAllEffects() { audio()->resumeAllEffects(); }
void CCZqAudioHelper::stopEffect(unsigned int id) { audio()->stopEffect(id); }
void CCZqAudioHelper::stopAllEffects() { audio()->stopAllEffects(); }
// A static call, so no engine instance is fetched just to be shut down. The helper keeps its
// switches and speed.
void CCZqAudioHelper::end() { engine::AudioEngine::end(); }
