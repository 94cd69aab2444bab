// The watchdogs of the network client: the 1 s tick, the heartbeat, the silence rule, the 25 s
// reply time-out with its per-id outcomes and the send throttles. All counted in ticks of the
// one-second clock (TotalTickCount), except the throttles, which use the wall clock.
#include "cClientHost.h"
#include "cNet.h"
#include "cNetNoticePopup.h"
#include "wire/NetProtocol.h"
#include "shell/cSceneNavigator.h"
#include "model/Account/cGlobal.h"
#include "engine/Log.h"

namespace {
const char* const kTimeoutKey = "net_reply_timeout";

// Room and match requests: their time-out returns to the lobby.
bool isRoomRequest(int id) {
    return id == netid::CS_ASK_CREATEROOM || id == netid::CS_ASK_OUTROOM || id == netid::CS_ASK_AUTO_MATCH ||
           id == netid::CCS_SINGLE_MATCH_GIVEUP;
}
// Login requests: their time-out closes the connections.
bool isLoginRequest(int id) {
    return id == netid::CS_ASK_LOGIN || id == netid::CS_LOGIN_STEP1 || id == netid::CS_LOGIN_STEP2 ||
           id == netid::CS_ASK_LOGIN_QUILLSTAR;
}
// Leaving a room or giving a single match up while the computer plays.
bool isAiPlayExit(int id) { return id == netid::CCS_SINGLE_MATCH_GIVEUP || id == netid::CS_ASK_OUTROOM; }
}  // namespace

void cNet::updateOneScePorcessPacket(float) { ++m_TotalTickCount; }

bool cNet::checkSendHeartBeatTime() {
    if (m_RecvTime == 0) return true;
    unsigned silence = m_TotalTickCount - m_RecvTime;
    if (silence > kHeartbeatSilence && m_TotalTickCount - m_LastHeartBestSendTime > kHeartbeatInterval) {
        SendCS_HEARTBEAT();
        engine::log("checkSendHeartBeatTime %d %d %d ", m_TotalTickCount, m_TotalTickCount, silence);
        m_LastHeartBestSendTime = m_TotalTickCount;
    }
    return true;
}

bool cNet::checkRecvTime() {
    if (m_RecvTime == 0) return true;
    unsigned silence = m_TotalTickCount - m_RecvTime;
    if (silence > kGiveUpSilence) return false;
    if (silence > kLowNetworkSilence) ShowLowNetworkMessage();
    return true;
}

void cNet::ShowLowNetworkMessage() {
    engine::Node* scene = cSceneNavigator::get().getCurScene();
    if (!scene) return;
    scene->removeChildByTag(kLowNetworkTag);
    CLownetworkZqPopupEx* notice = CLownetworkZqPopupEx::simplePopup("spr/ReConnect.zqspr", "LowNetwork_Ani", 0);
    if (!notice) return;
    notice->setCloseActionType(5);
    scene->addChild(notice, kLowNetworkZOrder, kLowNetworkTag);
}

void cNet::RemoveLowNetworkMessage() {
    if (engine::Node* scene = cSceneNavigator::get().getCurScene()) scene->removeChildByTag(kLowNetworkTag);
}

// Arming a running timer keeps its start: the 25 s count from the first request sent since
// the last processed message.
void cNet::startTimeOutProcess() {
    if (isScheduled(kTimeoutKey)) return;
    scheduleOnce([this](float dt) { timeoutPacket(dt); }, kReplyTimeout, kTimeoutKey);
}

void cNet::stopTimeOutProcess() { unschedule(kTimeoutKey); }

bool cNet::isTimeOutRunning() const { return isScheduled(kTimeoutKey); }

void cNet::timeoutPacket(float) {
    HideIndicator(-1);
    stopTimeOutProcess();
    int id = m_nLastSendPacketID;
    cGlobal* global = cGlobal::sharedClass();
    cClientHost* sdk = &cClientHost::get();
    auto backToLobby = [this, sdk](const char* log) {
        sdk->SendDisconnectLog(log);
        cSceneNavigator::get().ChangeScene(SCENE_LOBBY);
        closeGameServerSocket();
        ShowMessageBoxDisconnect(DISCONNECT_ROOM_TIMEOUT, 0, std::string(), std::string());
    };
    if (!global->getAiPlayFlag()) {
        if (isRoomRequest(id)) {
            engine::log("====== 15 second time out  -> lastPacketSignal num %d ======", id);
            backToLobby("cNet::timeoutPacket 2");
        } else if (isLoginRequest(id)) {
            engine::log("====== 15 second time out  -> lastPacketSignal num %d ======", id);
            sdk->SendDisconnectLog("cNet::timeoutPacket 3");
            ForceCloseAllSocket();
            ShowMessageBoxDisconnect(DISCONNECT_NO_CONNECTION, 0, std::string(), std::string());
        }
    } else if (isAiPlayExit(id)) {
        backToLobby("cNet::timeoutPacket 1");
    }
    ++m_TimeOutCount;
    engine::log("====== time out packet count %d -> paket num %d ======", m_TimeOutCount, id);
    if (m_TimeOutCount >= kTimeOutLimit) {
        engine::log("====== time out packet count over ======");
        sdk->SendDisconnectLog("cNet::timeoutPacket 4");
        ForceCloseAllSocket();
        ShowMessageBoxDisconnect(DISCONNECT_TIMEOUT_LIMIT, 0, std::string(), std::string());
    }
}

bool cNet::isPacket_SentInSec(int id, float seconds) {
    int64_t now = wallNow();
    auto it = m_sendTimes.find(id);
    if (it != m_sendTimes.end()) {
        float elapsed = static_cast<float>(static_cast<double>(now - it->second) / 1e9);
        if (elapsed < seconds) return true;
    }
    m_sendTimes[id] = now;
    return false;
}

void cNet::updateSendPacket(int id) { m_sendTimes[id] = wallNow(); }

void cNet::resetPacketSendTime(int id) { m_sendTimes.erase(id); }

bool cNet::checkSendTimeCompare(long last, long period) const {
    if (last <= 0) return true;
    return cGlobal::sharedClass()->getServerTime() - static_cast<int64_t>(last) > static_cast<int64_t>(period);
}
