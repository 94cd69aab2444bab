/*
 * Runs periodic work from the director's scheduler between Play and Stop. Both go through reset,
 * which takes the current network status as the baseline for later comparisons, and both renew the
 * network client's time stamps. The per-frame update advances timers and notices, while the slower
 * check watches the connection and closes the sockets when it judges it lost.
 */
#include "cStaticScheduler.h"

#include "client/cNet.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/CLocalizeManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/LocalizeUtils.h"
#include "ZqSystem.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"

namespace {
cStaticScheduler* s_instance = nullptr;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }
}  // namespace

cStaticScheduler* cStaticScheduler::sharedClass() {
    if (!s_instance) s_instance = new cStaticScheduler;
    return s_instance;
}

// Gives up the reference held since creation; a later sharedClass call makes a new, stopped
// instance.
void cStaticScheduler::purgeSharedClass() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

cStaticScheduler::~cStaticScheduler() {
    if (m_bIsPlay) Stop();
}

void cStaticScheduler::reset(bool play) {
    cSceneManager::sharedClass()->clearServerMsg();
    m_nChangeCount = 0;
    m_bIsPlay = play;
    m_nNetworkState = zqCheckNetworkStatus();
}

void cStaticScheduler::Play() {
    reset(true);
    engine::Scheduler* s = scheduler();
    engine::Callback<float> update(this, &cStaticScheduler::Update);
    engine::Callback<float> network(this, &cStaticScheduler::NetworkStateCheckSchedule);
    // The isScheduled tests keep a repeated Play from adding a callback twice, though it still
    // resets the counters and stamps.
    if (!s->isScheduled(update)) s->schedule(update, 0.0f, false);
    if (!s->isScheduled(network)) s->schedule(network, 1.0f, false);
    if (gGlobal) {
        engine::Callback<float> notices(gGlobal, &cGlobal::scheduleEventNoticeUpdate);
        if (!s->isScheduled(notices)) s->schedule(notices, 3.0f, false);
    }
    cNet* net = cNet::sharedClass();
    net->setRecvTime(net->getTotalTickCount());
    net->setSendTime(net->getTotalTickCount());
}

void cStaticScheduler::Stop() {
    reset(false);
    // peekInstance may give null, as when the director is already gone while the destructor runs
    // Stop; there is then nothing to unschedule.
    if (engine::Director* director = engine::Director::peekInstance()) {
        engine::Scheduler* s = director->getScheduler();
        s->unschedule(engine::Callback<float>(this, &cStaticScheduler::Update));
        s->unschedule(engine::Callback<float>(this, &cStaticScheduler::NetworkStateCheckSchedule));
        if (gGlobal) s->unschedule(engine::Callback<float>(gGlobal, &cGlobal::scheduleEventNoticeUpdate));
    }
    cNet* net = cNet::sharedClass();
    net->setRecvTime(net->getTotalTickCount());
    net->setSendTime(net->getTotalTickCount());
}

void cStaticScheduler::Update(float dt) {
    cGlobal* global = gGlobal;
    if (LocalizeUtils::IsEnableFuncID(LOCALIZE_WEND_FUNC_NONVIP_SUBSCRIPTION)) {
        m_fIncTime += dt;
        // Whole seconds are taken out and the fraction is kept: 0.7 plus a dt of 0.5 gives one
        // call and leaves 0.2. After a long frame the loop catches up, one call per second.
        while (m_fIncTime >= 1.0f) {
            m_fIncTime -= 1.0f;
            if (global) global->UpdateVipSystemTime();
        }
    }
    if (global) global->UpdateFriendTime(dt);
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (auto* lobby = dynamic_cast<cLobbyScene*>(scenes->GetSceneBase(SCENE_LOBBY))) lobby->UpdateWeekClearTimeCounter();
    CLocalizeManager::sharedClass()->update(dt);
    if (cDataFileManager::sharedClass()->getClientOption(101) == 1) scenes->ShowServerMessage();
}

void cStaticScheduler::NetworkStateCheckSchedule(float) { CheckNetworkState(); }

void cStaticScheduler::CheckNetworkState() {
    cNet* net = cNet::sharedClass();
    int status = zqCheckNetworkStatus();
    // A new status must show up in three checks in a row before it counts. With A stored, readings
    // B, B, A bring the counter to 1, 2 and back to 0, while B, B, B reach 3, close the sockets
    // and store B.
    if (status == m_nNetworkState) {
        m_nChangeCount = 0;
    } else if (++m_nChangeCount > 2) {
        // The counter is left as it is: the next equal reading clears it.
        KaroQuillstarSManager::sharedClass()->SendDisconnectLog("CheckNetworkState() 1");
        net->ForceCloseAllSocket();
        m_nNetworkState = status;
    }
    // Runs whatever the status comparison found, so a silent connection is closed even when the
    // platform reports no change.
    net->checkSendHeartBeatTime();
    if (!net->checkRecvTime()) {
        KaroQuillstarSManager::sharedClass()->SendDisconnectLog("CheckNetworkState() 2");
        net->ForceCloseAllSocket();
    }
}
