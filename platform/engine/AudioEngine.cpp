/*
 * Checks sound requests, updates its own tables of channels and effects, then passes the requests
 * on to the backend. Music state sits in an array indexed by channel and effect state in a map
 * keyed by id, and the queries on what is playing answer from these tables without asking the
 * backend. Requests that would change nothing, such as pausing what is already paused, end at the
 * tables. RecordingAudioBackend turns each request into a line of text, so the wording of those
 * lines is what count matches against.
 */
#include "engine/AudioEngine.h"

#include <algorithm>
#include <cstdio>

#include "engine/Log.h"

namespace engine {
namespace {

AudioEngine* g_audio = nullptr;

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

std::string num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

// ----- RecordingAudioBackend -----

void RecordingAudioBackend::playMusic(int channel, const std::string& path, bool loop, float volume, float pitch) {
    record("playMusic " + std::to_string(channel) + " " + path + " loop=" + (loop ? "1" : "0") + " volume=" +
           num(volume) + " pitch=" + num(pitch));
}
// The release mark comes at the end, so counting the prefix "stopMusic 0" finds both kinds of
// stop.
void RecordingAudioBackend::stopMusic(int channel, bool releaseData) {
    record("stopMusic " + std::to_string(channel) + (releaseData ? " release" : ""));
}
void RecordingAudioBackend::pauseMusic(int channel) { record("pauseMusic " + std::to_string(channel)); }
void RecordingAudioBackend::resumeMusic(int channel) { record("resumeMusic " + std::to_string(channel)); }
void RecordingAudioBackend::rewindMusic(int channel) { record("rewindMusic " + std::to_string(channel)); }
void RecordingAudioBackend::setMusicVolume(int channel, float volume) {
    record("musicVolume " + std::to_string(channel) + " " + num(volume));
}
void RecordingAudioBackend::preloadMusic(int channel, const std::string& path) {
    record("preloadMusic " + std::to_string(channel) + " " + path);
}
void RecordingAudioBackend::playEffect(unsigned int id, const std::string& path, bool loop, float pitch, float pan,
                                       float gain) {
    record("playEffect " + std::to_string(id) + " " + path + " loop=" + (loop ? "1" : "0") + " pitch=" + num(pitch) +
           " pan=" + num(pan) + " gain=" + num(gain));
}
void RecordingAudioBackend::pauseEffect(unsigned int id) { record("pauseEffect " + std::to_string(id)); }
void RecordingAudioBackend::resumeEffect(unsigned int id) { record("resumeEffect " + std::to_string(id)); }
void RecordingAudioBackend::stopEffect(unsigned int id) { record("stopEffect " + std::to_string(id)); }
void RecordingAudioBackend::setEffectsVolume(float volume) { record("effectsVolume " + num(volume)); }
void RecordingAudioBackend::preloadEffect(const std::string& path) { record("preloadEffect " + path); }
void RecordingAudioBackend::unloadEffect(const std::string& path) { record("unloadEffect " + path); }
void RecordingAudioBackend::shutdown() { record("shutdown"); }

// A plain text match: "stopEffect 1" counts the lines for ids 10 to 19 as well as the one for id
// 1.
int RecordingAudioBackend::count(const std::string& prefix) const {
    return static_cast<int>(std::count_if(m_calls.begin(), m_calls.end(),
                                          [&prefix](const std::string& c) { return c.compare(0, prefix.size(), prefix) == 0; }));
}

// ----- AudioEngine -----

AudioEngine* AudioEngine::getInstance() {
    if (!g_audio) g_audio = new AudioEngine();
    return g_audio;
}

// The backend is shut down while the engine still owns it and is then destroyed with the engine. A
// later getInstance builds a new engine with empty tables and a recording backend, so pointers
// obtained earlier must not be used after this.
void AudioEngine::end() {
    if (!g_audio) return;
    g_audio->m_backend->shutdown();
    delete g_audio;
    g_audio = nullptr;
}

AudioEngine::AudioEngine() : m_backend(new RecordingAudioBackend()) {}

AudioEngine::~AudioEngine() = default;

// Null is replaced here and the constructor installs a recorder, so m_backend is set throughout
// the engine's life and the other methods use it unchecked.
void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    m_backend = backend ? std::move(backend) : std::unique_ptr<AudioBackend>(new RecordingAudioBackend());
}

RecordingAudioBackend* AudioEngine::getRecorder() const {
    return dynamic_cast<RecordingAudioBackend*>(m_backend.get());
}

// who is the calling method's name for the log. The getters test the range themselves and return a
// default without logging.
bool AudioEngine::validChannel(int channel, const char* who) const {
    if (channel >= 0 && channel < MAX_MUSIC_CHANNELS) return true;
    logError("AudioEngine::%s: no music channel %d", who, channel);
    return false;
}

int AudioEngine::playBackgroundMusic(const char* path, bool loop, int channel, float volume, float pitch) {
    if (!path || !*path) {
        logError("AudioEngine::playBackgroundMusic: empty path");
        return -1;
    }
    if (!validChannel(channel, "playBackgroundMusic")) return -1;
    Music& m = m_music[channel];
    // playing stays true during a pause, so a paused track is also stopped before its channel is
    // reused.
    if (m.playing) m_backend->stopMusic(channel, false);
    m.path = path;
    m.loop = loop;
    m.playing = true;
    m.paused = false;
    // This replaces the volume stored by setBackgroundMusicVolume, so a call with the default
    // argument puts the channel back to 1. A volume of 1.5 is clamped to 1, while pitch passes
    // unchanged.
    m.volume = clamp01(volume);
    m.pitch = pitch;
    m_backend->playMusic(channel, m.path, loop, m.volume, pitch);
    return channel;
}

void AudioEngine::preloadBackgroundMusic(const char* path, int channel) {
    if (!path || !*path || !validChannel(channel, "preloadBackgroundMusic")) return;
    m_backend->preloadMusic(channel, path);
}

void AudioEngine::stopBackgroundMusic(bool releaseData, int channel) {
    if (!validChannel(channel, "stopBackgroundMusic")) return;
    Music& m = m_music[channel];
    // An idle channel still passes a release on, since a file may have been preloaded there or
    // stopped without release. A plain stop keeps path, which lets rewindBackgroundMusic start the
    // track again; a release clears it, and rewinding then does nothing.
    if (!m.playing && !releaseData) return;
    m.playing = m.paused = false;
    if (releaseData) m.path.clear();
    m_backend->stopMusic(channel, releaseData);
}

void AudioEngine::pauseBackgroundMusic(int channel) {
    if (!validChannel(channel, "pauseBackgroundMusic")) return;
    Music& m = m_music[channel];
    if (!m.playing || m.paused) return;
    m.paused = true;
    m_backend->pauseMusic(channel);
}

void AudioEngine::resumeBackgroundMusic(int channel) {
    if (!validChannel(channel, "resumeBackgroundMusic")) return;
    Music& m = m_music[channel];
    if (!m.playing || !m.paused) return;
    m.paused = false;
    m_backend->resumeMusic(channel);
}

void AudioEngine::rewindBackgroundMusic(int channel) {
    if (!validChannel(channel, "rewindBackgroundMusic")) return;
    Music& m = m_music[channel];
    if (m.path.empty()) return;
    m.playing = true;
    m.paused = false;
    m_backend->rewindMusic(channel);
}

bool AudioEngine::willPlayBackgroundMusic() { return m_backend->canPlayMusic(); }

bool AudioEngine::isBackgroundMusicPlaying(int channel) const {
    if (channel < 0 || channel >= MAX_MUSIC_CHANNELS) return false;
    return m_music[channel].playing && !m_music[channel].paused;
}

float AudioEngine::getBackgroundMusicVolume(int channel) const {
    if (channel < 0 || channel >= MAX_MUSIC_CHANNELS) return 0;
    return m_music[channel].volume;
}

void AudioEngine::setBackgroundMusicVolume(float volume, int channel) {
    if (!validChannel(channel, "setBackgroundMusicVolume")) return;
    m_music[channel].volume = clamp01(volume);
    m_backend->setMusicVolume(channel, m_music[channel].volume);
}

std::string AudioEngine::getBackgroundMusicPath(int channel) const {
    if (channel < 0 || channel >= MAX_MUSIC_CHANNELS) return {};
    return m_music[channel].path;
}

unsigned int AudioEngine::playEffect(const char* path, bool loop, float pitch, float pan, float gain) {
    if (!path || !*path) {
        logError("AudioEngine::playEffect: empty path");
        return 0;
    }
    unsigned int id = m_nextEffectId++;
    // Unsigned overflow wraps to 0, which is the failure value, so the counter moves on to 1.
    if (m_nextEffectId == 0) m_nextEffectId = 1;
    m_effects[id] = Effect{path, loop, false};
    // The map is ordered by id, so the lowest ids go first. With 256 one-shots tracked, the 257th
    // effect pushes out the lowest id. Loops and the new effect are spared, so 256 loops plus one
    // new effect leave 257 entries. The backend gets no stop for a dropped effect, and later calls
    // with its id do nothing.
    for (auto it = m_effects.begin(); m_effects.size() > MAX_TRACKED_EFFECTS && it != m_effects.end();) {
        if (!it->second.loop && it->first != id)
            it = m_effects.erase(it);
        else
            ++it;
    }
    // gain goes out clamped but not multiplied by m_effectsVolume, which the backend receives
    // through setEffectsVolume.
    m_backend->playEffect(id, path, loop, pitch, pan < -1 ? -1 : (pan > 1 ? 1 : pan), clamp01(gain));
    return id;
}

void AudioEngine::pauseEffect(unsigned int id) {
    auto it = m_effects.find(id);
    if (it == m_effects.end() || it->second.paused) return;
    it->second.paused = true;
    m_backend->pauseEffect(id);
}

void AudioEngine::pauseAllEffects() {
    for (auto& e : m_effects) pauseEffect(e.first);
}

void AudioEngine::resumeEffect(unsigned int id) {
    auto it = m_effects.find(id);
    if (it == m_effects.end() || !it->second.paused) return;
    it->second.paused = false;
    m_backend->resumeEffect(id);
}

void AudioEngine::resumeAllEffects() {
    for (auto& e : m_effects) resumeEffect(e.first);
}

void AudioEngine::stopEffect(unsigned int id) {
    // Erased before the backend is told, so an onEffectFinished call made during its stop finds
    // nothing left to erase. An unknown or finished id sends nothing.
    if (m_effects.erase(id)) m_backend->stopEffect(id);
}

void AudioEngine::stopAllEffects() {
    // The ids are gathered first because stopEffect erases from the map being walked.
    std::vector<unsigned int> ids;
    for (auto& e : m_effects) ids.push_back(e.first);
    for (unsigned int id : ids) stopEffect(id);
}

void AudioEngine::preloadEffect(const char* path) {
    if (!path || !*path) return;
    m_preloadedEffects.insert(path);
    m_backend->preloadEffect(path);
}

void AudioEngine::unloadEffect(const char* path) {
    if (!path || !*path) return;
    // Playing instances of the file stop with it.
    std::vector<unsigned int> ids;
    // Matches the exact path text, looping and paused instances included. They are stopped before
    // the backend is asked to unload the file.
    for (auto& e : m_effects)
        if (e.second.path == path) ids.push_back(e.first);
    for (unsigned int id : ids) stopEffect(id);
    m_preloadedEffects.erase(path);
    m_backend->unloadEffect(path);
}

void AudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = clamp01(volume);
    m_backend->setEffectsVolume(m_effectsVolume);
}

bool AudioEngine::isEffectPlaying(unsigned int id) const {
    auto it = m_effects.find(id);
    return it != m_effects.end() && !it->second.paused;
}

std::size_t AudioEngine::getPlayingEffectCount() const {
    std::size_t n = 0;
    for (auto& e : m_effects)
        if (!e.second.paused) ++n;
    return n;
}

}  // namespace engine
