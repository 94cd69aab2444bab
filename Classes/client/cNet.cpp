// The network client: life, connections, sending, the pump and the socket delegate.
#include "cNet.h"
#include "cClientHost.h"
#ifdef GAME_DEV_CONSOLE
#include "model/DevConsole/LATENCY.h"
#endif

#include <chrono>
#include <cstring>

#include "wire/CCommMsg.h"
#include "wire/MsgHeader.h"
#include "wire/NetProtocol.h"
#include "wire/ProxySocket.h"
#include "wire/RingBuffer.h"
#include "shell/cPopupHost.h"
#include "shell/cSceneNavigator.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "engine/Log.h"

namespace {
cNet* s_instance = nullptr;

int messageId(const void* msg, int len) {
    if (!msg || len < nethdr::kHeaderSize) return -1;
    return nethdr::MsgIdField(msg);
}
}  // namespace

// --- life ---

cNet* cNet::sharedClass() {
    if (!s_instance) {
        s_instance = new cNet;
        if (!s_instance->init()) engine::logError("cNet: could not be set up");
        // The client runs outside any scene, so it starts running at once.
        s_instance->onEnter();
    }
    return s_instance;
}

void cNet::purgeSharedClass() {
    if (!s_instance) return;
    cNet* net = s_instance;
    s_instance = nullptr;
    net->onExit();
    net->cleanup();
    net->release();
}

cNet::cNet() : m_pRing(std::make_unique<RingBuffer>(kRingSize)) {}

bool cNet::init() {
    if (!engine::Node::init()) return false;
    return m_workBuffer.Init(kWorkBufferSize) && m_pRing->GetSize() == kRingSize;
}

cNet::~cNet() {
    destroySocket(m_pMasterSocket);
    destroySocket(m_pGameSocket);
    unscheduleAllCallbacks();
    stopAllActions();
    for (cFriendInfo* f : m_friendUploadList) f->release();
}

std::unique_ptr<clProxySocket> cNet::makeSocket() {
    auto socket = std::make_unique<clProxySocket>(this);
    if (m_socketHook) m_socketHook(socket.get());
    return socket;
}

// The socket is forgotten before it closes, so its own notices find no socket of ours.
void cNet::destroySocket(std::unique_ptr<clProxySocket>& socket) {
    if (!socket) return;
    std::unique_ptr<clProxySocket> old = std::move(socket);
    old->Close();
}

// --- connections ---

void cNet::connectToMaster() {
    destroySocket(m_pMasterSocket);
    m_pMasterSocket = makeSocket();
    m_pMasterSocket->Connect(m_MasterIP.c_str(), static_cast<unsigned short>(m_MasterPort), kConnectTimeout, true);
}

void cNet::connectToGameServer(const char* host, unsigned short port) {
    if (!m_pGameSocket) m_pGameSocket = makeSocket();
    m_GameServerPort = port;
    m_pGameSocket->Connect(host ? host : "", port, kConnectTimeout, true);
}

bool cNet::checkMasterScoket() const { return m_pMasterSocket && m_pMasterSocket->IsConnected(); }

bool cNet::checkServerScoket() const { return m_pGameSocket && m_pGameSocket->IsConnected(); }

// Closing switches the silence and heartbeat rules off.
void cNet::closeMasterServerSocket() {
    m_RecvTime = 0;
    m_SendTime = 0;
    destroySocket(m_pMasterSocket);
}

void cNet::closeGameServerSocket() {
    m_RecvTime = 0;
    m_SendTime = 0;
    destroySocket(m_pGameSocket);
}

bool cNet::CloseAllSocket(bool emptyRing) {
    bool any = m_pMasterSocket != nullptr || m_pGameSocket != nullptr;
    if (m_pMasterSocket) closeMasterServerSocket();
    if (m_pGameSocket) closeGameServerSocket();
    if (emptyRing) m_pRing->Empty();
    m_bMasterBacklog = false;
    m_bGameBacklog = false;
    return any;
}

bool cNet::ForceCloseAllSocket() {
    bool closed = CloseAllSocket(false);
    if (closed) ShowMessageBoxDisconnect(DISCONNECT_FORCE_CLOSE, 0, std::string(), std::string());
    return closed;
}

// --- sending ---

int cNet::sendOn(clProxySocket* socket, const void* msg, int len) {
    int result = socket->SendData(msg, len);
    if (result == SEND_OK || result == SEND_CONNECTION_LOST) m_SndPacketSizeSum += len;
    return result;
}

void cNet::sendToGamePacket(const void* msg, int len) {
    int id = messageId(msg, len);
    int previousId = m_nLastSendPacketID;
    bool wasArmed = isTimeOutRunning();
    m_nLastSendPacketID = id;
    if (id != netid::CS_HEARTBEAT_RES) startTimeOutProcess();
    if (!m_pGameSocket) {
        if (!cSceneNavigator::get().IsStayReconnected())
            ShowMessageBoxDisconnect(DISCONNECT_NO_CONNECTION, 0, std::string(), std::string());
        return;
    }
    ShowIndicator(id);
    int result = sendOn(m_pGameSocket.get(), msg, len);
    if (result == SEND_OK && checkServerScoket()) {
        m_SendTime = m_TotalTickCount;
        return;
    }
    if (result == SEND_OK || result == SEND_CONNECTION_LOST) {
        // The send closed the socket; its OnDisConnect shows the notice.
        stopTimeOutProcess();
    } else {
        // Not queued: nothing went out, so it is neither the last sent request nor stamped,
        // and a reply time-out armed only for it is taken back.
        m_nLastSendPacketID = previousId;
        if (!wasArmed) stopTimeOutProcess();
    }
    HideIndicator(-1);
}

void cNet::sendToMasterPacket(const void* msg, int len) {
    int id = messageId(msg, len);
    int previousId = m_nLastSendPacketID;
    bool wasArmed = isTimeOutRunning();
    m_nLastSendPacketID = id;
    if (id != netid::CS_HEARTBEAT_RES) startTimeOutProcess();
    if (!m_pMasterSocket) return;
    int result = sendOn(m_pMasterSocket.get(), msg, len);
    if (result != SEND_OK && result != SEND_CONNECTION_LOST) {
        m_nLastSendPacketID = previousId;
        if (!wasArmed) stopTimeOutProcess();
    }
}

namespace {
// An empty message of one id, built on the stack (no pool unit needed).
void buildEmpty(char (&msg)[nethdr::kHeaderSize], int id) {
    std::memset(msg, 0, sizeof msg);
    msg[0] = 'V';
    msg[1] = 'k';
    nethdr::SetMsgIdField(msg, static_cast<uint16_t>(id));
    nethdr::SetBodyLength(msg, 0);
    nethdr::SetState(msg, nethdr::kStatePlain);
}
}  // namespace

void cNet::SendCM_HEARTBEAT_RES() {
    char msg[nethdr::kHeaderSize];
    buildEmpty(msg, netid::CS_HEARTBEAT_RES);
    sendToMasterPacket(msg, sizeof msg);
}

void cNet::SendCS_HEARTBEAT_RES() {
    char msg[nethdr::kHeaderSize];
    buildEmpty(msg, netid::CS_HEARTBEAT_RES);
    sendToGamePacket(msg, sizeof msg);
}

void cNet::SendCS_HEARTBEAT() {
    char msg[nethdr::kHeaderSize];
    buildEmpty(msg, netid::CS_HEARTBEAT);
    sendToGamePacket(msg, sizeof msg);
#ifdef GAME_DEV_CONSOLE
    LATENCY::CS_SendTime();  // one end of a console latency sample
#endif
}

// --- pump ---

void cNet::startPacketProcess() {
    m_nTotalTaken = 0;
    m_RecvTime = 0;
    m_SendTime = 0;
    m_LastHeartBestSendTime = 0;
    m_TotalTickCount = 0;
    schedule([this](float dt) { updatePorcessPacket(dt); }, 0.0f, "net_pump");
    schedule([this](float dt) { updateOneScePorcessPacket(dt); }, kTickInterval, "net_tick");
}

void cNet::stopPacketProcess() { unschedule("net_pump"); }

void cNet::updatePorcessPacket(float) {
    if (m_pMasterSocket) m_pMasterSocket->Update();
    if (m_pMasterSocket) drainSocketBacklog(m_pMasterSocket.get(), m_bMasterBacklog);
    if (m_pGameSocket) m_pGameSocket->Update();
    if (m_pGameSocket) drainSocketBacklog(m_pGameSocket.get(), m_bGameBacklog);
    processPacketCallback();
}

// Messages the ring could not take stay in the socket; they are framed again once the ring
// has room, without counting as new bytes from the server.
void cNet::drainSocketBacklog(clProxySocket* socket, bool& backlog) {
    if (!backlog || !socket->IsConnected() || socket->GetRecvQueue().GetUsedSize() < nethdr::kHeaderSize)
        return;
    backlog = false;
    m_bDrainingBacklog = true;
    socket->PacketProc();
    m_bDrainingBacklog = false;
}

int cNet::getRingReadAvail() const { return m_pRing->GetReadAvail(); }

void cNet::processPacketCallback() {
    if (m_pRing->GetReadAvail() <= 0) return;
    char* work = m_workBuffer.GetBuffer();
    if (!work || m_pRing->GetReadAvail() < nethdr::kHeaderSize) return;
    m_pRing->Read(work, nethdr::kHeaderSize);
    int id = 0;
    int bodyLength = 0;
    if (!CCommMsg::CheckInfo(work, &id, &bodyLength)) {
        // The ring holds whole messages; skip this one by its own length so the next header
        // is read where it starts.
        bodyLength = static_cast<int>(nethdr::BodyLength(work));
        id = 0;
    }
    m_nTotalTaken += nethdr::kHeaderSize + bodyLength;
    if (bodyLength < 0 || bodyLength > m_pRing->GetReadAvail()) {
        engine::logError("cNet: ring out of step (%d body bytes claimed); emptied", bodyLength);
        m_pRing->Empty();
        return;
    }
    if (!m_workBuffer.Prepare(nethdr::kHeaderSize + bodyLength)) {
        engine::logError("cNet: no room for a message of %d bytes", bodyLength);
        for (int left = bodyLength; left > 0;) {
            char skip[1024];
            left -= m_pRing->Read(skip, left < 1024 ? left : 1024);
        }
        return;
    }
    work = m_workBuffer.GetBuffer();
    if (bodyLength > 0) m_pRing->Read(work + nethdr::kHeaderSize, bodyLength);
    if (id <= 0) {
        engine::logError("cNet: message without a valid id dropped");
        return;
    }
    m_nLastRecvPacketID = id;
    processPacket();
}

bool cNet::processPacket() {
    char* work = m_workBuffer.GetBuffer();
    int id = 0;
    int bodyLength = 0;
    if (!CCommMsg::CheckInfo(work, &id, &bodyLength)) return false;
    int size = nethdr::kHeaderSize + bodyLength;
    // The header as it arrived (scrambled id, body length as sent, state, compression, send
    // sequence and check value), before the opening below rewrites it in place: the hook
    // scripts get the message as the server framed it.
    char received[nethdr::kHeaderSize];
    std::memcpy(received, work, sizeof received);
    if (nethdr::IsCompressedType(nethdr::CompressType(work)) && bodyLength >= 4 && CCommMsg::DecodeAll(work, size)) {
        // The uncompressed length is the first body field and lies under the scrambling; the
        // buffer grows so that the readers can inflate in place.
        int64_t inflated = static_cast<int64_t>(nethdr::Read32(work + nethdr::kHeaderSize)) + CCommMsg::kInflateSlack;
        if (inflated <= CCommMsg::kMaxInflatedBodyLength + CCommMsg::kInflateSlack &&
            m_workBuffer.Prepare(static_cast<int>(inflated))) {
            work = m_workBuffer.GetBuffer();
            size = static_cast<int>(inflated);
        }
    }
    HideIndicator(id);
    stopTimeOutProcess();
    m_RcvPacketSizeSum += size;
#ifdef GAME_DEV_CONSOLE
    if (id == netid::CS_HEARTBEAT_RES) LATENCY::SC_RecvTime();  // the heartbeat's answer
#endif
    // The one place a received packet is opened; every receiver gets its id and plain body.
    char* body = nullptr;
    int plainLength = 0;
    if (!CCommMsg::OpenPacket(work, size, nullptr, &body, &plainLength)) {
        engine::logError("cNet: message %d does not open; dropped", id);
        return false;
    }
    cClientHost::get().RecvPacketProcess(id, body, plainLength, received);
    return true;
}

// --- socket delegate ---

void cNet::OnConnect(clClientSocket*) {}

void cNet::OnRecvPacket(clClientSocket* socket) {
    if (m_bDrainingBacklog) return;
    if (socket && socket == m_pGameSocket.get()) m_RecvTime = m_TotalTickCount;
}

bool cNet::CanAcceptPacket(clClientSocket* socket, int len) {
    if (m_pRing->GetWriteAvail() >= len) return true;
    if (socket == m_pMasterSocket.get()) m_bMasterBacklog = true;
    if (socket == m_pGameSocket.get()) m_bGameBacklog = true;
    return false;
}

void cNet::OnCompletePacket(clClientSocket* socket, char* data, int len) {
    if (!socket || !data || len <= 0) return;
    if (m_pRing->GetWriteAvail() < len) {
        // CanAcceptPacket keeps this from happening; never cut a message.
        engine::logError("cNet: a message of %d bytes does not fit the ring", len);
        return;
    }
    m_pRing->Write(data, len);
    m_TimeOutCount = 0;
    RemoveLowNetworkMessage();
}

void cNet::OnDisConnect(clClientSocket* socket) {
    if (!socket || (socket != m_pGameSocket.get() && socket != m_pMasterSocket.get())) return;
    cPopupHost::get().hideChatKeyboard();
    cGlobal* global = cGlobal::sharedClass();
    if (!global->getBlockMsgBox()) ShowMessageBoxDisconnect(DISCONNECT_LOST, 0, std::string(), std::string());
    if (socket == m_pGameSocket.get()) global->setIsLogin(false);
}

void cNet::OnError(clClientSocket* socket, _ERROR error) {
    engine::logError("cNet: connection failed (%d)", static_cast<int>(error));
    if (socket && socket == m_pMasterSocket.get()) {
        if (cGlobal::sharedClass()->getIsServerMaintenanceQA())
            ShowServerMaintenance(nullptr, nullptr);
        else
            ShowMessageBoxDisconnect(DISCONNECT_NO_CONNECTION, 0, std::string(), std::string());
        return;
    }
    if (socket && socket == m_pGameSocket.get())
        ShowMessageBoxDisconnect(DISCONNECT_NO_CONNECTION, 0, std::string(), std::string());
}

int64_t cNet::wallNow() const {
    if (m_wallClock) return m_wallClock();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
