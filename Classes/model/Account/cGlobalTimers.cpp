// The client state's timers that the global scheduler runs.
#include "shell/cSceneNavigator.h"
#include "cAccountHost.h"
#include "cGlobal.h"
#include "cPlayer.h"

void cGlobal::UpdateVipSystemTime() {
    cPlayer* me = GetMyPlayerInfoInLobby();
    // With no lobby player the last remaining time is kept.
    if (!me) return;
    int64_t left = me->getVipPeriodItemExpireTime() - getServerTime();
    // An expiry already past is stored as 0: expiry 1000 at server time 1300 leaves -300, which
    // becomes 0.
    m_vipRemainTime = left > 0 ? left : 0;
}

void cGlobal::scheduleEventNoticeUpdate(float) {
    if (cSceneNavigator::get().getCurSceneID() != SCENE_LOBBY) return;
    setNoticeKind(getEventNearEndKind());
    cAccountHost::get().showEventTimeoutBox();
}
