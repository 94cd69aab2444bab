#pragma once
// The global scheduler that runs after login: the 1 s network check, the per-frame update and
// the event notices. (So far the network check and the per-frame tick; the friend, VIP and
// event-notice updates it calls come with their screens.)
#include "engine/Node.h"

class cStaticScheduler : public engine::Node {
public:
    static cStaticScheduler* sharedClass();
    static void purgeSharedClass();

    // Stores the network status, schedules the checks and stamps the network client's receive
    // and send times, which switches its heartbeat and silence rules on.
    void Play();
    void Stop();
    bool isPlaying() const { return m_bPlaying; }
    // Its own per-frame tick, scheduled by name; not the node's update.
    void Update(float dt);  // NOLINT(bugprone-virtual-near-miss)
    // Every 1.0 s while playing: the network status, the heartbeat, the silence.
    void CheckNetworkState(float dt = 0);

private:
    cStaticScheduler() = default;
    int m_nStoredNetworkStatus = 0;
    int m_nNetworkDiffCount = 0;
    float m_fSecondAccum = 0;
    bool m_bPlaying = false;
};
