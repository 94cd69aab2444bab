/*
 * Runs a per-frame tick and a one-second network check on a node of its own. Play takes the
 * current network status as the baseline and starts both timers; Stop ends them. CheckNetworkState
 * closes all sockets when the status keeps differing from the baseline or the receive check fails.
 */
#include "Util/cStaticScheduler.h"

#include "Net/Client/cNet.h"
#include "Platform/KaroQuillstarSManager.h"
#include "ZqSystem.h"

namespace {
cStaticScheduler* s_instance = nullptr;
}

cStaticScheduler* cStaticScheduler::sharedClass() {
    if (!s_instance) {
        s_instance = new cStaticScheduler;
        // Nothing here adds the node to a scene, so its enter and, in purgeSharedClass, its exit
        // are called by hand.
        s_instance->init();
        s_instance->onEnter();
    }
    return s_instance;
}

void cStaticScheduler::purgeSharedClass() {
    if (!s_instance) return;
    s_instance->onExit();
    s_instance->cleanup();
    s_instance->release();
    s_instance = nullptr;
}

void cStaticScheduler::Play() {
    m_nStoredNetworkStatus = zqCheckNetworkStatus();
    m_nNetworkDiffCount = 0;
    m_fSecondAccum = 0;
    schedule([this](float dt) { Update(dt); }, 0.0f, "static_update");
    schedule([this](float dt) { CheckNetworkState(dt); }, 1.0f, "static_network");
    cNet* net = cNet::sharedClass();
    net->setRecvTime(net->getTotalTickCount());
    net->setSendTime(net->getTotalTickCount());
    m_bPlaying = true;
}

void cStaticScheduler::Stop() {
    unschedule("static_update");
    unschedule("static_network");
    cNet* net = cNet::sharedClass();
    net->setRecvTime(net->getTotalTickCount());
    net->setSendTime(net->getTotalTickCount());
    m_bPlaying = false;
}

void cStaticScheduler::Update(float dt) {  // NOLINT(bugprone-virtual-near-miss)
    // The remainder is kept: 0.9 plus 0.2 leaves 0.1.
    m_fSecondAccum += dt;
    while (m_fSecondAccum >= 1.0f) m_fSecondAccum -= 1.0f;
}

void cStaticScheduler::CheckNetworkState(float) {
    cNet* net = cNet::sharedClass();
    int status = zqCheckNetworkStatus();
    // The third differing check in a row closes the sockets: with status 1 stored, checks of 2, 2,
    // 2 count 1, 2, 3, while in 2, 1, 2 the 1 sets the count back to 0. The new status then
    // becomes the baseline, so it does not trigger again.
    if (status == m_nStoredNetworkStatus) {
        m_nNetworkDiffCount = 0;
    } else if (++m_nNetworkDiffCount > 2) {
        KaroQuillstarSManager::sharedClass()->SendDisconnectLog("CheckNetworkState() 1");
        net->ForceCloseAllSocket();
        m_nStoredNetworkStatus = status;
        m_nNetworkDiffCount = 0;
    }
    net->checkSendHeartBeatTime();
    if (!net->checkRecvTime()) {
        KaroQuillstarSManager::sharedClass()->SendDisconnectLog("CheckNetworkState() 2");
        net->ForceCloseAllSocket();
    }
}
