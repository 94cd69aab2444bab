#pragma once
// Non-blocking TCP client socket, pumped once a frame by its owner (Update); no thread of
// its own. It connects asynchronously over every resolved address (a fresh descriptor per
// address), sends messages after compressing, numbering and scrambling them, and cuts the
// received bytes into whole messages by the header's magic and body length. Every event
// goes to the delegate. A delegate may destroy the socket only from OnError (the last
// thing the socket does there) or outside the socket's calls.
#include <functional>
#include <string>
#include <vector>

#include <sys/socket.h>

#include "StreamBuf.h"

class clClientSocket;

// Connection results.
enum _ERROR {
    CS_ERR_NONE = 0,          // connected
    CS_ERR_SOCKET = 1,        // creating the socket failed
    CS_ERR_POLL = 2,          // polling for the connection's readiness failed
    CS_ERR_GETFLAGS = 3,      // reading the descriptor's flags failed
    CS_ERR_NONBLOCK = 4,      // making the descriptor non-blocking failed
    CS_ERR_CONNECT = 5,       // connect failed at once
    CS_ERR_TIMEOUT = 6,       // no connection within the time-out
    CS_ERR_SOCKOPT = 7,       // the pending error could not be read or is set
    CS_ERR_NOTREADY = 8,      // the poll ended without readiness (blocking connect only)
    CS_ERR_RESOLVE = 9,       // resolving host and port failed
};

// The socket's owner; never deleted through this interface, so the five operations keep
// the first slots.
class IClientSocketEventDelegate {
public:
    virtual void OnConnect(clClientSocket* socket) = 0;
    virtual void OnDisConnect(clClientSocket* socket) = 0;
    // One whole message; data is valid only during the call.
    virtual void OnCompletePacket(clClientSocket* socket, char* data, int len) = 0;
    // A connection attempt failed for good (every address tried).
    virtual void OnError(clClientSocket* socket, _ERROR error) = 0;
    // Bytes arrived (once per receive, before framing).
    virtual void OnRecvPacket(clClientSocket* socket) = 0;
    // Whether the delegate can take a whole message of len bytes now; when it cannot, the
    // message stays queued in the socket and framing stops until PacketProc runs again.
    virtual bool CanAcceptPacket(clClientSocket* socket, int len) {
        (void)socket;
        (void)len;
        return true;
    }

protected:
    ~IClientSocketEventDelegate() = default;
};

// Results of SendData. Only SEND_OK means the message is queued for the connection.
enum eSEND_RESULT {
    SEND_OK = 1,
    SEND_NOT_CONNECTED = 0,
    SEND_MALFORMED = -1,        // no message, or shorter than its header says
    SEND_TOO_LARGE = -2,        // more than a send slot holds
    SEND_QUEUE_FULL = -3,       // did not fit the send queue's free space: not sent
    SEND_CONNECTION_LOST = -4,  // queued, but sending closed the connection
};

struct NetAddress {
    sockaddr_storage addr{};
    socklen_t length = 0;
    int family = 0;
    int socktype = 0;
    int protocol = 0;
};

class clClientSocket {
public:
    static constexpr int kSendQueueSize = 655360;
    static constexpr int kRecvQueueSize = 327680;
    static constexpr int kSendSlotCount = 30;
    static constexpr int kSendSlotSize = 655360;
    static constexpr int kDefaultTimeout = 10;
    static constexpr long kPollNanoseconds = 50000;  // 0 s 50 us

    // Whole seconds of the wall clock; injectable so that tests need not wait.
    using Clock = std::function<long long()>;
    // Resolves host and port (decimal) for a stream socket of any family.
    using Resolver = std::function<bool(const char* host, unsigned short port, std::vector<NetAddress>& out)>;

    explicit clClientSocket(IClientSocketEventDelegate* delegate);
    virtual ~clClientSocket();
    clClientSocket(const clClientSocket&) = delete;
    clClientSocket& operator=(const clClientSocket&) = delete;

    // --- connecting ---
    // Asynchronous mode starts the first attempt and returns true while it is under way;
    // a failure of every address is reported through OnError (also from inside Connect).
    virtual bool Connect(const char* host, unsigned short port, int timeout, bool async);
    // The socket's own hook after a connection is made.
    virtual void OnConnect(int error);
    // Takes arriving bytes, then frames them.
    virtual void OnReceive(int unused);
    // Pushes queued bytes when the connection is writable.
    virtual void OnSend(int unused);

    // --- per frame ---
    void Update();

    // --- sending ---
    // Sends one built message (the sender's message is marked 255 when compression did not
    // pay). Returns an eSEND_RESULT; a message that is not sent is also logged.
    int SendData(const void* msg, int len);
    // Pushes queued bytes: the count accepted, 0 when it would block, -1 with nothing queued.
    int Send(int unused = 0);

    // --- receiving ---
    void PacketProc();

    // --- closing ---
    // With notify and an established connection, the delegate gets OnDisConnect.
    void Close(bool notify);
    void CloseSocket();
    bool CheckUseBuffer() const;

    // --- state ---
    bool IsConnected() const { return m_bConnected; }
    bool IsConnecting() const { return m_bAsyncConnect; }
    int GetDescriptor() const { return m_nSocket; }
    int GetTimeout() const { return m_nTimeout; }
    const CStreamBuf& GetSendQueue() const { return m_sendQueue; }
    const CStreamBuf& GetRecvQueue() const { return m_recvQueue; }
    IClientSocketEventDelegate* GetDelegate() const { return m_pDelegate; }

    void SetClock(Clock clock);
    void SetResolver(Resolver resolver);
    static bool ResolveAddresses(const char* host, unsigned short port, std::vector<NetAddress>& out);

protected:
    // Connects over a given address list (after resolving, or from the proxy socket).
    bool ConnectAddresses(std::vector<NetAddress> addresses, int timeout, bool async);

private:
    bool PrepareQueues();
    bool StartNextAttempt(int lastError);
    int BeginAttempt(const NetAddress& address);
    void PollConnect();
    void FinishAttempt(int error);
    void GiveUp(int error);
    bool ConnectBlocking();
    void CloseDescriptor();
    long long Now() const;

    IClientSocketEventDelegate* m_pDelegate = nullptr;
    int m_nSocket = -1;
    int m_nSendSeq = 0;
    CStreamBuf m_sendQueue;
    CStreamBuf m_recvQueue;
    unsigned m_nCloses = 0;  // counts closes, so framing knows its queue is still the one it read
    bool m_bAsyncConnect = false;
    int m_nTimeout = kDefaultTimeout;
    long long m_nConnectStart = 0;
    bool m_bConnected = false;
    std::vector<NetAddress> m_addresses;
    size_t m_nAddress = 0;
    Clock m_clock;
    Resolver m_resolver;
};
