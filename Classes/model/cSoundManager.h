/*
 * Declares the single sound manager and the state its calls share. One field names the track that
 * should be playing and another the level it should have, while separate fade fields hold a track
 * change in progress, so a fade does not disturb the level it returns to. The two id tables belong
 * to the manager and are deleted with it.
 */
#pragma once
// Plays background music and sound effects by id: maps ids to files under "Music/" and
// "Sound/", keeps the switches and volumes in the local options and cross-fades from one track
// to the next on the engine's scheduler. Everything goes through the shared audio helper.
#include <map>
#include <string>

#include "engine/Ref.h"

class CCZqAudioHelper;
class cOption;

// The values are the keys of the track table. 0 stands for no current track: StopBGM sets it, and
// ResumeBGM and SetBGMOn test for it.
enum BGM {
    BGM_NONE = 0,
    BGM_GAMEPLAY3 = 1,
    BGM_GAMEPLAY2 = 2,
    BGM_GAMEPLAY_KOR_BEFORE = 3,
    BGM_GAME_WAITING = 4,
    BGM_LOBBY = 5,
    BGM_TREASURE = 6,
    BGM_WORLDTOUR = 7,
    BGM_LOADING = 8,
    BGM_FAMILY_HOME = 9,
    BGM_EMPTY = 10,
    BGM_CHAR_CREATE = 11,
    BGM_INTRO = 12,
};

// Effect ids 1 to 71 (60 to 62 have no file).
using SE = int;

class cSoundManager : public engine::Ref {
public:
    static constexpr float kMinVolume = 0.1f;
    static constexpr float kMaxVolume = 1.0f;
    static constexpr float kVolumeStep = 0.1f;

    static cSoundManager* sharedClass();
    static void purgeSharedClass();

    virtual std::map<int, std::string>* getBGMTable() { return m_bgmTable; }
    // The destructor deletes whichever table is set, so it must be allocated with new and not be
    // freed by the caller.
    virtual void setBGMTable(std::map<int, std::string>* table) { m_bgmTable = table; }
    virtual std::map<int, std::string>* getSETable() { return m_seTable; }
    virtual void setSETable(std::map<int, std::string>* table) { m_seTable = table; }
    virtual bool getWillBGM() { return m_willPlayMusic; }
    virtual CCZqAudioHelper* getSharedAudioHelper() { return m_helper; }
    virtual int getCurBGM() { return m_curBGM; }
    virtual void setCurBGM(int id) { m_curBGM = id; }
    virtual int getIngameBGMVolume() { return m_ingameBGMVolume; }
    virtual void setIngameBGMVolume(int v) { m_ingameBGMVolume = v; }
    virtual int getIngameSEVolume() { return m_ingameSEVolume; }
    virtual void setIngameSEVolume(int v) { m_ingameSEVolume = v; }

    void Init();
    void Load();

    void PlayBGM(int id, bool loop, bool skipIfSame);
    void StopBGM();
    void PauseBGM();
    void ResumeBGM();
    void RewindBGM();
    bool IsPlayBGM();

    int PlaySE(SE id, bool loop);
    int PlaySE(const char* file, bool loop);
    void StopSE();
    void StopSE(unsigned int id);

    bool GetBGMOn();
    bool GetSEOn();
    float GetBGMVolum();
    float GetSEVolum();
    void SetBGMOn(bool on);
    void SetSEOn(bool on);
    void SetBGMVolum(float v, bool save);
    void SetSEVolum(float v, bool save);
    void SetBGMVolumUp();
    void SetBGMVolumDown();
    void SetSEVolumUp();
    void SetSEVolumDown();

    void swapBGM(int id, float fadeTo, float seconds);
    void setBGMFileNameChange(int id, std::string file);
    void setEffectFileNameChange(SE id, std::string file);

    float getMusicVolume() const { return m_musicVolume; }

    ~cSoundManager() override;

protected:
    cSoundManager();
    void fadeDownStep(float dt);
    void fadeUpStep(float dt);
    void unscheduleFades();
    static cOption* option();

    std::map<int, std::string>* m_bgmTable;
    CCZqAudioHelper* m_helper;
    // Sampled from the helper at construction and again on each ResumeBGM, not kept up to date in
    // between.
    bool m_willPlayMusic = false;
    // Read when the fade down ends, so a later swapBGM can still replace it.
    int m_pendingBGM = 0;
    // The last level set by Init or SetBGMVolum, saved or not.
    float m_musicVolume = 1.0f;
    float m_fadeVolume = 1.0f;
    float m_fadeTarget = 0;
    // Seconds per step, worked out for the way down and used again for the way up.
    float m_fadeInterval = 0;
    std::map<int, std::string>* m_seTable;
    int m_ingameBGMVolume = 50;
    int m_ingameSEVolume = 50;
    // The track asked for last, which may be silent because music is switched off.
    int m_curBGM = 0;
};
