#pragma once
// A game-server peer for tests: listens on 127.0.0.1 at an ephemeral port, accepts one
// client at a time and speaks the client's framing, compression and scrambling through
// the same Classes/Net code. Single-threaded: the test pumps it next to the client
// (Pump is non-blocking), or waits with the blocking helpers when the client need not
// be pumped meanwhile.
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

struct WireOptions {
    bool scramble = true;   // false: sent plain (state 1)
    bool compress = true;   // the sender's compression rule above the limit
    int sendSeq = -1;       // -1: the peer's own running sequence (1, 2, ...)
};

class GamePeer {
public:
    using Responder = std::function<void(GamePeer&, const PeerMessage&)>;

    GamePeer() = default;
    ~GamePeer();
    GamePeer(const GamePeer&) = delete;
    GamePeer& operator=(const GamePeer&) = delete;

    // --- connection ---
    bool Listen(int backlog = 8);
    unsigned short Port() const { return m_nPort; }
    // Waits up to timeoutMs for a client (a connected one is replaced).
    bool Accept(int timeoutMs = 2000);
    bool HasClient() const { return m_nClient >= 0; }
    // True once the client closed its side (reads end of stream); waits up to timeoutMs.
    bool WaitClientClosed(int timeoutMs = 2000);
    void CloseClient();
    void Stop();

    // --- receiving ---
    // Accepts a pending client, reads what arrived, frames and decodes whole messages and
    // answers those with a script; does nothing while stalled. Never blocks.
    void Pump();
    // Pumps until a message is queued (or timeoutMs passes) and takes the oldest.
    bool ReceiveMessage(PeerMessage& out, int timeoutMs = 2000);
    std::deque<PeerMessage>& Received() { return m_received; }
    // Answers every message of this id (the responder may send any number of messages).
    void On(int id, Responder responder) { m_script[id] = std::move(responder); }
    // A stalled peer neither reads nor answers until un-stalled.
    void Stall(bool stalled) { m_bStalled = stalled; }

    // --- sending ---
    // A whole message as it goes on the wire.
    std::vector<char> Build(int id, const void* body, int len, const WireOptions& options = WireOptions());
    bool Send(int id, const void* body = nullptr, int len = 0, const WireOptions& options = WireOptions());
    // Any bytes, as given: parts of messages, several at once, garbage.
    bool SendRaw(const void* data, size_t len);
    bool SendRaw(const std::vector<char>& bytes) { return SendRaw(bytes.data(), bytes.size()); }
    // n bytes that never form the magic "Vk".
    static std::vector<char> Garbage(size_t n, uint8_t seed = 1);
    // Flips the bits of one byte.
    static void CorruptByte(std::vector<char>& wire, size_t index);
    int NextSendSeq() const { return m_nSendSeq + 1; }

private:
    void ReadAvailable();
    void FrameInbox();
    PeerMessage Decode(const std::vector<char>& wire);

    int m_nListen = -1;
    int m_nClient = -1;
    unsigned short m_nPort = 0;
    int m_nSendSeq = 0;
    bool m_bStalled = false;
    bool m_bClientClosed = false;
    std::vector<char> m_inbox;
    std::deque<PeerMessage> m_received;
    std::map<int, Responder> m_script;
};

}  // namespace gamepeer
