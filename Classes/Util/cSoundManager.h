#pragma once
// The sound manager. So far what the patch scene asks of it: the music it plays and the
// in-match volumes the client configuration sets.
enum BGM { BGM_MAIN = 0 };
enum SE { SE_BUTTON_CLICK = 7 };

class cSoundManager {
public:
    static cSoundManager* sharedClass();
    static void purgeSharedClass();

    void PlayBGM(int bgm, bool loop, bool restart);
    void StopBGM() { m_playingBGM = -1; }
    void PlaySE(int se, bool loop) {
        (void)loop;
        m_lastSE = se;
    }
    int getLastSE() const { return m_lastSE; }
    int getPlayingBGM() const { return m_playingBGM; }
    void setIngameBGMVolume(int v) { m_ingameBGMVolume = v; }
    void setIngameSEVolume(int v) { m_ingameSEVolume = v; }
    int getIngameBGMVolume() const { return m_ingameBGMVolume; }
    int getIngameSEVolume() const { return m_ingameSEVolume; }

private:
    cSoundManager() = default;
    int m_playingBGM = -1;
    int m_lastSE = -1;
    int m_ingameBGMVolume = 50;
    int m_ingameSEVolume = 50;
};
