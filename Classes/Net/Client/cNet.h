#pragma once
// The network client: owns the master socket (login only) and the game socket, pumps both
// once a frame, keeps whole received messages in a 512,000-byte ring and hands at most one a
// frame to cSceneManager::RecvPacketProcess. Every request goes out through sendToGamePacket
// or sendToMasterPacket, which remember its id, arm the 25 s reply time-out and show the wait
// indicator the id asks for. A lost or failed connection ends in a disconnect notice whose
// closing reconnects or restarts the flow. The watchdogs (1 s tick, heartbeat, silence,
// time-outs, throttles) live in cNetWatchdog.cpp. Main thread only; nothing throws.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Net/ClientSocket.h"
#include "Net/MsgBuffer.h"
#include "engine/Node.h"

class clProxySocket;
class RingBuffer;

#define NET_PROPERTY(type, name)                            \
public:                                                     \
    virtual type get##name() const { return m_##name; }     \
    virtual void set##name(type const& v) { m_##name = v; } \
                                                            \
protected:                                                  \
    type m_##name{};

class cNet : public engine::Node, public IClientSocketEventDelegate {
public:
    // The kinds of disconnect notice (DisconnectType), named by what raises them; the kinds that
    // nothing raises yet are named by the text they show.
    enum eDISCONNECT_TYPE {
        DISCONNECT_LOST = 0,               // a connection was lost; some patch failures
        DISCONNECT_NO_CONNECTION = 1,      // no game connection, a failed connect, a login time-out
        DISCONNECT_FORCE_CLOSE = 2,        // the connections were closed on purpose
        DISCONNECT_PATCH_ERROR = 3,        // a patch error, shown with its code
        DISCONNECT_MAINTENANCE = 4,        // server maintenance
        DISCONNECT_TIMEOUT_LIMIT = 5,      // too many reply time-outs in a row
        DISCONNECT_ROOM_TIMEOUT = 6,       // a room or match request timed out
        DISCONNECT_NOTICE_SC1098 = 7,
        DISCONNECT_MATCH_ERROR = 8,        // a match error (code 104, 206, 23 or another); a patch failure
        DISCONNECT_MATCH_ERROR_SC7001 = 9, // a match error shown with "sc7001"; a patch failure
        DISCONNECT_MATCH_ERROR_SC4066 = 10,// a match error with the texts of kind 8
        DISCONNECT_NOTICE_SC6257 = 11,
        DISCONNECT_NOTICE_SC6258 = 12,
        DISCONNECT_LOBBY_ERROR = 13,       // a lobby error (the equipped card is missing)
    };
    // Limits of the client.
    enum {
        kRingSize = 512000,
        kWorkBufferSize = 512000,
        kConnectTimeout = 10,
        kHeartbeatSilence = 7,      // ticks without a receive before a heartbeat
        kHeartbeatInterval = 6,     // ticks since the last heartbeat
        kLowNetworkSilence = 14,    // ticks before the low-network notice
        kGiveUpSilence = 25,        // ticks before the connections are given up
        kTimeOutLimit = 5,          // consecutive reply time-outs
        kLowNetworkTag = 84,
        kLowNetworkZOrder = 268435455,
        kDisconnectNoticeTag = 221,
        kDisconnectNoticeZOrder = 1032,
        kMatchNoticeTag = 0x20000000,
        kDelayActionTag = 100,
    };
    static constexpr float kTickInterval = 1.0f;
    static constexpr float kReplyTimeout = 25.0f;
    static constexpr float kRestartDelay = 0.1f;

    // Effects on neighbours that are not built yet; each is optional and does nothing unset.
    struct Hooks {
        std::function<void()> hideChatKeyboard;            // cChatUiPopup::hideKeyboard
        std::function<void()> closeWebViewPopup;           // cWebViewPopup::CloseWebViewPopup(-1)
        std::function<void()> familyMasterWarningPush;     // cFamilyManager::sendClientPushMasterVenWarningTime
        std::function<int()> patchMode;                    // KaroPatchManager_Vestan's patch mode
        std::function<bool()> startStayReconnect;          // cReConnectScene::StartStayReConnect; false: not built
        std::function<void()> releaseOutGameLayer;         // cScriptSystem::ReleaseOutGameLayer
        std::function<void(engine::Node*)> removeWebView;  // a web-view layer found under a scene
        std::function<bool(engine::Node*)> isWebView;
    };
    // Wall-clock nanoseconds for the send throttles; steady clock by default.
    using WallClock = std::function<int64_t()>;

    NET_PROPERTY(int, RcvPacketSizeSum)
    NET_PROPERTY(int, SndPacketSizeSum)
    NET_PROPERTY(std::string, MasterIP)
    NET_PROPERTY(int, MasterPort)
    NET_PROPERTY(bool, ForceClose)
    NET_PROPERTY(unsigned, RecvTime)
    NET_PROPERTY(unsigned, SendTime)
    NET_PROPERTY(unsigned, LastHeartBestSendTime)
    NET_PROPERTY(unsigned, TotalTickCount)
    NET_PROPERTY(int, GameServerPort)
    NET_PROPERTY(int, DisconnectType)
    NET_PROPERTY(int, TimeOutCount)
    NET_PROPERTY(int, ReconnectCount)
    NET_PROPERTY(long, ReconnectTime)

public:
    // --- life ---
    static cNet* sharedClass();
    static void purgeSharedClass();
    static void purgeSharedClassNull() { purgeSharedClass(); }

    // --- connections ---
    void connectToMaster();
    void connectToGameServer(const char* host, unsigned short port);
    bool checkMasterScoket() const;
    bool checkServerScoket() const;
    void closeMasterServerSocket();
    void closeGameServerSocket();
    bool CloseAllSocket(bool emptyRing);
    bool ForceCloseAllSocket();
    clProxySocket* getMasterSocket() const { return m_pMasterSocket.get(); }
    clProxySocket* getGameSocket() const { return m_pGameSocket.get(); }

    // --- sending ---
    void sendToGamePacket(const void* msg, int len);
    void sendToMasterPacket(const void* msg, int len);
    void SendCM_HEARTBEAT_RES();
    void SendCS_HEARTBEAT_RES();
    void SendCS_HEARTBEAT();
    int getLastSendPacketID() const { return m_nLastSendPacketID; }
    int getLastRecvPacketID() const { return m_nLastRecvPacketID; }

    // --- pump ---
    void startPacketProcess();
    void stopPacketProcess();
    void updatePorcessPacket(float dt);
    void processPacketCallback();
    int getRingReadAvail() const;
    int getTotalTakenFromRing() const { return m_nTotalTaken; }
    const CBufferUnit& getWorkBuffer() const { return m_workBuffer; }

    // --- socket delegate ---
    void OnConnect(clClientSocket* socket) override;
    void OnDisConnect(clClientSocket* socket) override;
    void OnRecvPacket(clClientSocket* socket) override;
    void OnCompletePacket(clClientSocket* socket, char* data, int len) override;
    void OnError(clClientSocket* socket, _ERROR error) override;
    bool CanAcceptPacket(clClientSocket* socket, int len) override;

    // --- indicators ---
    void ShowIndicator(int id);
    void HideIndicator(int id);

    // --- notices ---
    void ShowServerMaintenance(const char* title, const char* message);
    void ShowMessageBoxDisconnect(int type, int code, const std::string& message, const std::string& title);
    void OnCloseDisconnectPopup(engine::Node* node);
    void DisConnectScene(engine::Node* node, void* data);
    void StartDisConnectAction(engine::Node* node);
    void OnDoubleConnectCommand(engine::Node* node, void* data);
    void removeAllWebView(engine::Node* node);

    // --- watchdogs (cNetWatchdog.cpp) ---
    void updateOneScePorcessPacket(float dt);
    bool checkSendHeartBeatTime();
    bool checkRecvTime();
    void ShowLowNetworkMessage();
    void RemoveLowNetworkMessage();
    void startTimeOutProcess();
    void stopTimeOutProcess();
    bool isTimeOutRunning() const;
    void timeoutPacket(float dt);
    bool isPacket_SentInSec(int id, float seconds);
    void updateSendPacket(int id);
    void resetPacketSendTime(int id);
    bool checkSendTimeCompare(long last, long period) const;

    // --- seams ---
    Hooks& hooks() { return m_hooks; }
    void setWallClock(WallClock clock) { m_wallClock = std::move(clock); }
    // Applied to every socket the client makes (tests inject a clock).
    void setSocketFactoryHook(std::function<void(clClientSocket*)> hook) { m_socketHook = std::move(hook); }

protected:
    cNet();
    ~cNet() override;
    bool init() override;

private:
    std::unique_ptr<clProxySocket> makeSocket();
    void destroySocket(std::unique_ptr<clProxySocket>& socket);
    bool processPacket();
    void drainSocketBacklog(clProxySocket* socket, bool& backlog);
    int64_t wallNow() const;
    int sendOn(clProxySocket* socket, const void* msg, int len);

    std::unique_ptr<RingBuffer> m_pRing;
    int m_nTotalTaken = 0;
    CBufferUnit m_workBuffer;
    int m_nLastSendPacketID = 0;
    int m_nLastRecvPacketID = 0;
    std::unique_ptr<clProxySocket> m_pMasterSocket;  // null when closed
    std::unique_ptr<clProxySocket> m_pGameSocket;
    std::map<int, int64_t> m_sendTimes;  // id -> wall-clock ns of its last unthrottled send
    bool m_bPumping = false;
    // Per socket (master, game): it holds a whole message the ring could not take.
    bool m_bMasterBacklog = false;
    bool m_bGameBacklog = false;
    bool m_bDrainingBacklog = false;
    Hooks m_hooks;
    WallClock m_wallClock;
    std::function<void(clClientSocket*)> m_socketHook;
};

#undef NET_PROPERTY
