// The client state's timers that the global scheduler runs.
#include "Scene/Lobby/cLobbyScene.h"
#include "Scene/cSceneManager.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cPlayer.h"

void cGlobal::UpdateVipSystemTime() {
    cPlayer* me = GetMyPlayerInfoInLobby();
    if (!me) return;
    // An expiry of 100 at server time 130 gives -30, which is stored as 0. Without a player the
    // previous value stays.
    int64_t left = me->getVipPeriodItemExpireTime() - getServerTime();
    m_vipRemainTime = left > 0 ? left : 0;
}

void cGlobal::scheduleEventNoticeUpdate(float) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (scenes->getCurSceneID() != SCENE_LOBBY) return;
    setNoticeKind(getEventNearEndKind());
    // The cast yields null for another scene type or no scene, and the box is skipped.
    if (auto* lobby = dynamic_cast<cLobbyScene*>(scenes->getCurScene())) lobby->showEventTimeoutBox();
}
