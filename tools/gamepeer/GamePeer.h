#pragma once
// A game-server peer for tests: listens on 127.0.0.1 at an ephemeral port, accepts one
// client at a time and speaks the client's framing, compression and scrambling through
// the same Classes/wire code. Single-threaded: the test pumps it next to the client
// (Pump is non-blocking), or waits with the blocking helpers when the client need not
// be pumped meanwhile. Sending never blocks: what the connection does not take at once
// waits in the peer and goes out on the next Pump, so a burst larger than the kernel's
// buffers cannot stall a test that pumps the client on the same thread. The blocking
// helpers wait on the descriptors; their time limits are only guards against a hang.
//
//   GamePeer peer;  peer.Listen();
//   socket.Connect("127.0.0.1", peer.Port(), 10, true);
//   peer.On(6043, [](GamePeer& p, const PeerMessage& m) { p.Send(4004, &answer, sizeof answer); });
//   while (...) { socket.Update(); peer.Pump(); }
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <vector>

namespace gamepeer {

struct PeerMessage {
    int id = 0;                    // restored message id
    uint16_t sendSeq = 0;
    uint8_t wireState = 0;         // state and compressType as they arrived
    uint8_t wireCompressType = 0;
    bool valid = false;            // CCommMsg::GetHeader accepted it
    std::vector<char> wire;        // the message as received
    std::vector<char> body;        // the plain body (descrambled, inflated)
};

// A break of the connection at one message, for the tests of a lost connection. The message is
// the nth one (from 1, counted over every connection the peer takes) of an id, or of any id
// when id is 0, that the peer sends or receives. The fault fires once:
//   Drop   the connection is closed: a sent message never goes out (what was queued before it
//          does), a received one is not answered;
//   Stall  the peer neither sends, reads nor answers from that message on, until the client
//          closes the connection (then the peer closes it too and the fault is over);
//   Cut    the first half of the message's bytes goes out, then the connection is closed; for a
//          received message, the first half of its first answer.
struct PeerFault {
    enum Kind { None, Drop, Stall, Cut };
    enum Side { OnSend, OnReceive };
    Kind kind = None;
    Side side = OnSend;
    int id = 0;
    int nth = 1;
};

struct WireOptions {
    bool scramble = true;   // false: sent plain (state 1)
    bool compress = true;   // the sender's compression rule above the limit
    int sendSeq = -1;       // -1: the peer's own running sequence (1, 2, ...)
};

class GamePeer {
public:
    using Responder = std::function<void(GamePeer&, const PeerMessage&)>;
    // The default bound of the blocking helpers: generous, so that a loaded machine only
    // makes a test slower, never makes it fail.
    static constexpr int kGuardMs = 20000;

    GamePeer() = default;
    ~GamePeer();
    GamePeer(const GamePeer&) = delete;
    GamePeer& operator=(const GamePeer&) = delete;

    // --- connection ---
    bool Listen(int backlog = 8);
    unsigned short Port() const { return m_nPort; }
    // Waits up to timeoutMs for a client (a connected one is replaced).
    bool Accept(int timeoutMs = kGuardMs);
    bool HasClient() const { return m_nClient >= 0; }
    // True once the client closed its side (reads end of stream); waits up to timeoutMs.
    bool WaitClientClosed(int timeoutMs = kGuardMs);
    void CloseClient();
    void Stop();

    // --- receiving ---
    // Accepts a pending client, reads what arrived, frames and decodes whole messages and
    // answers those with a script; does nothing while stalled. Never blocks.
    void Pump();
    // Pumps until a message is queued (or timeoutMs passes) and takes the oldest.
    bool ReceiveMessage(PeerMessage& out, int timeoutMs = kGuardMs);
    std::deque<PeerMessage>& Received() { return m_received; }
    // Answers every message of this id (the responder may send any number of messages).
    void On(int id, Responder responder) { m_script[id] = std::move(responder); }
    // A stalled peer neither reads nor answers until un-stalled.
    void Stall(bool stalled) { m_bStalled = stalled; }
    // Clients taken so far: a new one (also one that replaced a client that had closed its
    // side) makes the count grow.
    int Connections() const { return m_nConnections; }

    // --- a break at one message ---
    void SetFault(const PeerFault& fault);
    bool FaultFired() const { return m_bFaultFired; }
    // The id of the message the fault fired at (0 before).
    int FaultMessageId() const { return m_nFaultMessageId; }
    // True while a fired stall holds the connection.
    bool FaultStalling() const { return m_bFaultStall; }
    // Sees every message the peer sends through Send (not the raw bytes of SendRaw), with its
    // plain body, before the fault has a say over it.
    using SentWatcher = std::function<void(int id, const std::vector<char>& body)>;
    void WatchSent(SentWatcher watcher) { m_sentWatchers.push_back(std::move(watcher)); }
    // Bytes read from the current client so far, framed or not.
    size_t BytesRead() const { return m_nBytesRead; }
    // Bytes taken from the connection but not yet framed into a message.
    size_t Unframed() const { return m_inbox.size(); }

    // --- sending ---
    // A whole message as it goes on the wire.
    std::vector<char> Build(int id, const void* body, int len, const WireOptions& options = WireOptions());
    bool Send(int id, const void* body = nullptr, int len = 0, const WireOptions& options = WireOptions());
    // Any bytes, as given: parts of messages, several at once, garbage. Queued behind what
    // still waits and pushed as far as the connection takes them now; false without a
    // client or once the connection failed.
    bool SendRaw(const void* data, size_t len);
    bool SendRaw(const std::vector<char>& bytes) { return SendRaw(bytes.data(), bytes.size()); }
    // n bytes that never form the magic "Vk".
    static std::vector<char> Garbage(size_t n, uint8_t seed = 1);
    // Flips the bits of one byte.
    static void CorruptByte(std::vector<char>& wire, size_t index);
    int NextSendSeq() const { return m_nSendSeq + 1; }
    // Pushes waiting bytes as far as the connection takes them (Pump does this too).
    bool Flush();
    // Bytes sent by the test that the connection has not taken yet.
    size_t Unsent() const { return m_outbox.size() - m_nOutboxSent; }

    // --- descriptors, for a test that waits on readiness ---
    int ClientDescriptor() const { return m_nClient; }
    int ListenDescriptor() const { return m_nListen; }

private:
    void ReadAvailable();
    void FrameInbox();
    // True when this message is the one the fault counts to (and marks the fault fired).
    bool FaultAt(PeerFault::Side side, int id);
    void DropConnection();
    // While a fired stall holds: closes the connection once the client has closed its side.
    void WatchStalledClient();
    PeerMessage Decode(const std::vector<char>& wire);

    int m_nListen = -1;
    int m_nClient = -1;
    unsigned short m_nPort = 0;
    int m_nSendSeq = 0;
    bool m_bStalled = false;
    bool m_bClientClosed = false;
    size_t m_nBytesRead = 0;
    std::vector<char> m_inbox;
    std::vector<char> m_outbox;
    size_t m_nOutboxSent = 0;
    std::deque<PeerMessage> m_received;
    std::map<int, Responder> m_script;
    int m_nConnections = 0;
    PeerFault m_fault;
    int m_nFaultSeen = 0;
    bool m_bFaultFired = false;
    int m_nFaultMessageId = 0;
    bool m_bFaultStall = false;
    bool m_bCutNextSend = false;
    std::vector<SentWatcher> m_sentWatchers;
};

}  // namespace gamepeer
