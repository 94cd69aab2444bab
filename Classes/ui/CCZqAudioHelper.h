#pragma once
// The one object through which the program plays music and sound effects on the engine's audio
// engine. Every path is resolved through the render library's search paths first. Music is off
// until the sound manager switches it on; effects are on. The speed scales music's second float
// and every effect's pitch.
class CCZqAudioHelper {
public:
    static CCZqAudioHelper* sharedHelper();
    virtual ~CCZqAudioHelper() = default;

    virtual bool getBGMOn() { return m_bgmOn; }
    virtual void setBGMOn(bool on) { m_bgmOn = on; }
    virtual bool getSEOn() { return m_seOn; }
    virtual void setSEOn(bool on) { m_seOn = on; }
    virtual float getSpeed() { return m_speed; }
    virtual void setSpeed(float speed) { m_speed = speed; }

    // -1 when music is off or the file is not found; else the engine's answer.
    int playBackgroundMusic(const char* path, bool loop, int channel, float a, float b);
    // -1 when effects are off; else the effect id. The volume is clamped to 0–1.
    int playEffect(const char* path, bool loop, float volume, float pitch);

    void preloadBackgroundMusic(const char* path, int channel);
    void preloadEffect(const char* path);
    void unloadEffect(const char* path);
    void stopBackgroundMusic(bool release, int channel);
    void pauseBackgroundMusic(int channel);
    void resumeBackgroundMusic(int channel);
    void rewindBackgroundMusic(int channel);
    bool willPlayBackgroundMusic();
    bool isBackgroundMusicPlaying(int channel);
    float getBackgroundMusicVolume(int channel);
    void setBackgroundMusicVolume(float volume, int channel);
    float getEffectsVolume();
    void setEffectsVolume(float volume);
    void pauseEffect(unsigned int id);
    void pauseAllEffects();
    void resumeEffect(unsigned int id);
    void resumeAllEffects();
    void stopEffect(unsigned int id);
    void stopAllEffects();
    // Shuts the engine's audio engine down.
    void end();
    void setResource(const char*) {}

private:
    CCZqAudioHelper() = default;

    bool m_bgmOn = false;
    bool m_seOn = true;
    float m_speed = 1.0f;
};
