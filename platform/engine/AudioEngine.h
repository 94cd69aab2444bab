#pragma once
// The audio engine: background music on numbered channels and sound effects with ids. The
// engine keeps the state (what plays, paused, volumes) and hands the sound work to a backend;
// the default backend only records the calls, so tests can assert what was played and nothing
// needs a sound device.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

// What actually makes sound. Every call is a request; none reports failure.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void playMusic(int channel, const std::string& path, bool loop, float volume, float pitch) = 0;
    virtual void stopMusic(int channel, bool releaseData) = 0;
    virtual void pauseMusic(int channel) = 0;
    virtual void resumeMusic(int channel) = 0;
    virtual void rewindMusic(int channel) = 0;
    virtual void setMusicVolume(int channel, float volume) = 0;
    virtual void preloadMusic(int channel, const std::string& path) = 0;
    virtual void playEffect(unsigned int id, const std::string& path, bool loop, float pitch, float pan, float gain) = 0;
    virtual void pauseEffect(unsigned int id) = 0;
    virtual void resumeEffect(unsigned int id) = 0;
    virtual void stopEffect(unsigned int id) = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual void preloadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    virtual void shutdown() = 0;
    // False while another application owns the audio output.
    virtual bool canPlayMusic() { return true; }
};

// Records every call as one line, e.g. "playMusic 0 Music/intro.mp3 loop=1 volume=1 pitch=1".
class RecordingAudioBackend : public AudioBackend {
public:
    void playMusic(int channel, const std::string& path, bool loop, float volume, float pitch) override;
    void stopMusic(int channel, bool releaseData) override;
    void pauseMusic(int channel) override;
    void resumeMusic(int channel) override;
    void rewindMusic(int channel) override;
    void setMusicVolume(int channel, float volume) override;
    void preloadMusic(int channel, const std::string& path) override;
    void playEffect(unsigned int id, const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void pauseEffect(unsigned int id) override;
    void resumeEffect(unsigned int id) override;
    void stopEffect(unsigned int id) override;
    void setEffectsVolume(float volume) override;
    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    void shutdown() override;

    const std::vector<std::string>& calls() const { return m_calls; }
    void clear() { m_calls.clear(); }
    // How many recorded lines start with the prefix.
    int count(const std::string& prefix) const;

private:
    void record(const std::string& line) { m_calls.push_back(line); }
    std::vector<std::string> m_calls;
};

class AudioEngine {
public:
    static constexpr int MAX_MUSIC_CHANNELS = 8;

    static AudioEngine* getInstance();
    // Shuts the backend down and forgets the instance.
    static void end();
    // Installs a backend (owned); null restores a fresh recording backend.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend* getBackend() const { return m_backend.get(); }
    // The default backend, or null when another was installed.
    RecordingAudioBackend* getRecorder() const;

    // ----- music (channel 0…7) -----
    // Returns the channel, or -1 for an empty path or a bad channel.
    int playBackgroundMusic(const char* path, bool loop = false, int channel = 0, float volume = 1, float pitch = 1);
    void preloadBackgroundMusic(const char* path, int channel = 0);
    void stopBackgroundMusic(bool releaseData = false, int channel = 0);
    void pauseBackgroundMusic(int channel = 0);
    void resumeBackgroundMusic(int channel = 0);
    void rewindBackgroundMusic(int channel = 0);
    bool willPlayBackgroundMusic();
    bool isBackgroundMusicPlaying(int channel = 0) const;
    float getBackgroundMusicVolume(int channel = 0) const;
    void setBackgroundMusicVolume(float volume, int channel = 0);
    // The file on the channel ("" when none).
    std::string getBackgroundMusicPath(int channel = 0) const;

    // ----- effects -----
    // Returns the effect id (never 0), or 0 for an empty path.
    unsigned int playEffect(const char* path, bool loop = false, float pitch = 1, float pan = 0, float gain = 1);
    void pauseEffect(unsigned int id);
    void pauseAllEffects();
    void resumeEffect(unsigned int id);
    void resumeAllEffects();
    void stopEffect(unsigned int id);
    void stopAllEffects();
    void preloadEffect(const char* path);
    void unloadEffect(const char* path);
    float getEffectsVolume() const { return m_effectsVolume; }
    void setEffectsVolume(float volume);
    bool isEffectPlaying(unsigned int id) const;
    // A backend reports that a one-shot effect ended.
    void onEffectFinished(unsigned int id) { m_effects.erase(id); }
    // One-shot effects tracked at most; beyond it the oldest count as finished, since a backend
    // without completion reports would otherwise grow the table with every click.
    static constexpr std::size_t MAX_TRACKED_EFFECTS = 256;
    std::size_t getPlayingEffectCount() const;

private:
    AudioEngine();
    ~AudioEngine();
    bool validChannel(int channel, const char* who) const;

    struct Music {
        std::string path;
        bool loop = false;
        bool playing = false;
        bool paused = false;
        float volume = 1;
        float pitch = 1;
    };
    struct Effect {
        std::string path;
        bool loop = false;
        bool paused = false;
    };

    std::unique_ptr<AudioBackend> m_backend;
    Music m_music[MAX_MUSIC_CHANNELS];
    std::map<unsigned int, Effect> m_effects;
    std::set<std::string> m_preloadedEffects;
    unsigned int m_nextEffectId = 1;
    float m_effectsVolume = 1;
};

// The older name of the same engine.
using SimpleAudioEngine = AudioEngine;

}  // namespace engine
