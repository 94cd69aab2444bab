#pragma once
// The global scheduler that runs while the player is logged in: a per-frame update (the
// subscription and friend timers, the weekly-ranking countdown, the language-change rebuild,
// queued server notices), a once-a-second network check (platform network changes, heartbeat,
// receive silence) and the client state's event notices every 3 s. Its callbacks sit on the
// director's scheduler with itself (or the client state) as target. Main thread only.
#include "engine/Ref.h"

class cStaticScheduler : public engine::Ref {
public:
    static cStaticScheduler* sharedClass();
    static void purgeSharedClass();
    static void purgeSharedClassNull() { purgeSharedClass(); }

    virtual float getIncTime() const { return m_fIncTime; }
    virtual void setIncTime(float t) { m_fIncTime = t; }
    virtual bool getIsPlay() const { return m_bIsPlay; }
    virtual void setIsPlay(bool play) { m_bIsPlay = play; }
    virtual int getNetworkState() const { return m_nNetworkState; }
    virtual void setNetworkState(int state) { m_nNetworkState = state; }

    // At the login answer: fresh counters and status, the three callbacks scheduled, and the
    // network client's receive and send stamps set to its tick count (its silence rules start).
    void Play();
    // The same clearing with the callbacks removed.
    void Stop();
    bool isPlaying() const { return m_bIsPlay; }

    void Update(float dt);
    void NetworkStateCheckSchedule(float dt);
    // Once a second while playing, and once when the application returns to the foreground.
    void CheckNetworkState();

    ~cStaticScheduler() override;

private:
    cStaticScheduler() = default;
    void reset(bool play);

    float m_fIncTime = 0;
    bool m_bIsPlay = false;
    int m_nNetworkState = 0;
    int m_nChangeCount = 0;
};
