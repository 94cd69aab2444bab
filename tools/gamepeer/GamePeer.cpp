/*
 * Moves messages between one TCP client and the scripted responders. Incoming bytes gather in
 * m_inbox, FrameInbox cuts them into messages, Decode opens them into m_received, and Pump hands
 * the new ones to their responders. Answers go through Send and Build into m_outbox, which Flush
 * empties as the socket allows. An armed fault is counted in both directions by FaultAt, and its
 * flags steer Pump and Send until it is over.
 */
#include "GamePeer.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "wire/CCommMsg.h"
#include "wire/ClientSocket.h"
#include "engine/Log.h"

using namespace nethdr;

namespace gamepeer {

namespace {

bool SetNonBlocking(int fd) {
    int flags = fcntl(fd, F_GETFL, 0);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

// poll also reports a hangup or an error as ready, so true only means that the next accept or recv
// has something to tell; a timeout and an interrupted wait both give false.
bool WaitReadable(int fd, int timeoutMs) {
    pollfd entry{fd, POLLIN, 0};
    return poll(&entry, 1, timeoutMs) > 0;
}

// The steady clock keeps the deadlines right when the system time is changed.
long long NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

GamePeer::~GamePeer() { Stop(); }

// Binding to port 0 lets the kernel pick a free port, which getsockname then reads back. Listening
// again closes the old sockets first, but keeps the responders, the received messages and the
// fault.
bool GamePeer::Listen(int backlog) {
    Stop();
    m_nListen = socket(AF_INET, SOCK_STREAM, 0);
    if (m_nListen < 0) return false;
    int on = 1;
    setsockopt(m_nListen, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t size = sizeof(address);
    if (bind(m_nListen, reinterpret_cast<sockaddr*>(&address), sizeof(address)) < 0 ||
        listen(m_nListen, backlog) < 0 ||
        getsockname(m_nListen, reinterpret_cast<sockaddr*>(&address), &size) < 0 ||
        !SetNonBlocking(m_nListen)) {
        Stop();
        return false;
    }
    m_nPort = ntohs(address.sin_port);
    return true;
}

bool GamePeer::Accept(int timeoutMs) {
    if (m_nListen < 0) return false;
    if (timeoutMs > 0 && !WaitReadable(m_nListen, timeoutMs)) return false;
    int fd = accept(m_nListen, nullptr, nullptr);
    if (fd < 0) return false;
    // The old client is closed only once a new one is in hand, so a wait that times out leaves it
    // connected.
    CloseClient();
    SetNonBlocking(fd);
    int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    m_nClient = fd;
    ++m_nConnections;
    // Each connection numbers its messages from 1 again. m_received and the fault's count are left
    // alone, so nth runs on across connections.
    m_nSendSeq = 0;
    m_bClientClosed = false;
    m_nBytesRead = 0;
    m_inbox.clear();
    m_outbox.clear();
    m_nOutboxSent = 0;
    return true;
}

// Messages already framed stay in m_received and can still be taken; half-received and unsent
// bytes are lost.
void GamePeer::CloseClient() {
    if (m_nClient >= 0) close(m_nClient);
    m_nClient = -1;
    m_inbox.clear();
    m_outbox.clear();
    m_nOutboxSent = 0;
}

void GamePeer::Stop() {
    CloseClient();
    if (m_nListen >= 0) close(m_nListen);
    m_nListen = -1;
    m_nPort = 0;
}

// Bytes that arrive during the wait are collected in m_inbox but neither framed nor answered here.
bool GamePeer::WaitClientClosed(int timeoutMs) {
    long long deadline = NowMs() + timeoutMs;
    while (!m_bClientClosed && m_nClient >= 0) {
        ReadAvailable();
        if (m_bClientClosed) break;
        long long left = deadline - NowMs();
        if (left <= 0) break;
        WaitReadable(m_nClient, static_cast<int>(std::min<long long>(left, 50)));
    }
    return m_bClientClosed;
}

void GamePeer::Pump() {
    if (m_bFaultStall) WatchStalledClient();
    // A client that closed its side is replaced by the next one that connects.
    if ((m_nClient < 0 || m_bClientClosed) && m_nListen >= 0 && !m_bStalled && !m_bFaultStall) Accept(0);
    if (m_nClient < 0) return;
    if (m_bFaultStall) return;
    // This comes before the m_bStalled check, so a peer stalled through Stall still pushes out
    // what was queued, whereas a fault's stall has returned above.
    Flush();
    if (m_bStalled) return;
    ReadAvailable();
    // Messages left in the queue by earlier pumps must not be answered twice: with 2 waiting and 3
    // new ones, only those from index 2 on are handled.
    size_t before = m_received.size();
    FrameInbox();
    // Answers in arrival order; a responder may send but must not take messages out.
    std::vector<PeerMessage> fresh(m_received.begin() + static_cast<long>(before), m_received.end());
    for (const PeerMessage& message : fresh) {
        if (FaultAt(PeerFault::OnReceive, message.id)) {
            if (m_fault.kind == PeerFault::Drop) {
                DropConnection();
                // Later messages of this batch stay in m_received unanswered.
                return;
            }
            if (m_fault.kind == PeerFault::Stall) {
                m_bFaultStall = true;
                return;
            }
            // Only Cut is left here. The message still reaches its responder, and the next Send is
            // the one cut in half; without an answer the flag waits for a later Send.
            m_bCutNextSend = true;
        }
        // An earlier answer in this loop may itself have dropped the connection or started a
        // stall.
        if (m_nClient < 0 || m_bFaultStall) return;
        auto it = m_script.find(message.id);
        if (it != m_script.end() && message.valid) it->second(*this, message);
    }
}

// Arming a fault starts the count afresh and also releases a stall still in force, on the same
// connection.
void GamePeer::SetFault(const PeerFault& fault) {
    m_fault = fault;
    m_nFaultSeen = 0;
    m_bFaultFired = false;
    m_nFaultMessageId = 0;
    m_bFaultStall = false;
    m_bCutNextSend = false;
}

// Messages of another side or id return before the counter moves. With id 6126 and nth 2, the
// first 6126 makes the count 1 and passes, the second makes it 2 and fires; after that nothing
// matches until SetFault.
bool GamePeer::FaultAt(PeerFault::Side side, int id) {
    if (m_fault.kind == PeerFault::None || m_bFaultFired || m_fault.side != side) return false;
    if (m_fault.id != 0 && m_fault.id != id) return false;
    if (++m_nFaultSeen < m_fault.nth) return false;
    m_bFaultFired = true;
    m_nFaultMessageId = id;
    return true;
}

void GamePeer::DropConnection() {
    // Sends what was queued earlier, as far as the socket takes it now; CloseClient discards the
    // rest.
    Flush();
    CloseClient();
    // The close was the peer's own, so ReceiveMessage may go on waiting for the next client
    // instead of giving up.
    m_bClientClosed = false;
}

void GamePeer::WatchStalledClient() {
    if (m_nClient < 0) {
        m_bFaultStall = false;
        return;
    }
    char c = 0;
    // Peeking tells data, end of stream and a broken connection apart without consuming anything.
    ssize_t got = recv(m_nClient, &c, 1, MSG_PEEK);
    if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
        CloseClient();
        m_bFaultStall = false;
    } else if (got > 0) {
        // What the client still sends is swallowed unread by the hung server; only the end of
        // the stream matters here.
        char sink[65536];
        // The end of the stream shows only after all data before it is read, so without this drain
        // the peek would keep finding old bytes and the stall would not end.
        while (recv(m_nClient, sink, sizeof sink, 0) > 0) {
        }
    }
}

// Reads until recv has nothing more, which relies on the socket being non-blocking. Data sent
// before the client closed is collected before the flag is set.
void GamePeer::ReadAvailable() {
    if (m_nClient < 0) return;
    char chunk[65536];
    for (;;) {
        ssize_t got = recv(m_nClient, chunk, sizeof(chunk), 0);
        if (got > 0) {
            m_inbox.insert(m_inbox.end(), chunk, chunk + got);
            m_nBytesRead += static_cast<size_t>(got);
            continue;
        }
        if (got == 0) m_bClientClosed = true;
        return;
    }
}

void GamePeer::FrameInbox() {
    for (;;) {
        static constexpr char kMagic[] = {'V', 'k'};
        auto magic = std::search(m_inbox.begin(), m_inbox.end(), std::begin(kMagic), std::end(kMagic));
        // A last 'V' may be the first half of the next magic.
        if (magic == m_inbox.end() && !m_inbox.empty() && m_inbox.back() == 'V') --magic;
        // Bytes before the magic are dropped, so framing recovers after garbage. An incomplete
        // message then stays at the front until a later read completes it.
        m_inbox.erase(m_inbox.begin(), magic);
        if (m_inbox.size() < static_cast<size_t>(kHeaderSize)) return;
        size_t whole = kHeaderSize + static_cast<size_t>(BodyLength(m_inbox.data()));
        if (m_inbox.size() < whole) return;
        std::vector<char> wire(m_inbox.begin(), m_inbox.begin() + static_cast<long>(whole));
        m_inbox.erase(m_inbox.begin(), m_inbox.begin() + static_cast<long>(whole));
        m_received.push_back(Decode(wire));
    }
}

PeerMessage GamePeer::Decode(const std::vector<char>& wire) {
    PeerMessage message;
    message.wire = wire;
    // These are taken from the untouched bytes, since the work on the copy below can change the
    // header.
    message.wireState = State(wire.data());
    message.wireCompressType = CompressType(wire.data());
    message.sendSeq = SendSeq(wire.data());
    // As the network client does: descramble first to learn the inflated size.
    std::vector<char> work(wire);
    size_t room = work.size();
    if (IsCompressedType(message.wireCompressType) && CCommMsg::DecodeAll(work.data(), static_cast<int>(work.size())) &&
        BodyLength(work.data()) >= 4) {
        size_t claimed = Read32(work.data() + kHeaderSize);
        // A claim above the limit leaves the buffer at the received size, so a garbled length
        // cannot cause a huge allocation.
        if (claimed <= static_cast<size_t>(CCommMsg::kMaxInflatedBodyLength)) {
            room = std::max(room, kHeaderSize + claimed + CCommMsg::kInflateSlack);
        }
    }
    work.resize(room);
    CCommMsg reader;
    message.valid = reader.GetHeader(work.data(), static_cast<int>(work.size())) == 1;
    message.id = static_cast<int16_t>(MsgIdField(work.data()));
    if (message.valid) {
        void* body = nullptr;
        int n = reader.GetRemaining();
        if (reader.TakeData(&body, n) && body) message.body.assign(static_cast<char*>(body), static_cast<char*>(body) + n);
    } else {
        // A rejected message still gets an id where the raw bytes yield one, so a fault can count
        // it; Pump does not answer it.
        int id = 0, length = 0;
        if (CCommMsg::CheckInfo(const_cast<char*>(wire.data()), &id, &length)) message.id = id;
    }
    return message;
}

// Pumps before looking at the time, so a timeout of 0 still takes a message that is ready. The
// queue is checked before the closed flag, so messages sent ahead of a close are delivered.
bool GamePeer::ReceiveMessage(PeerMessage& out, int timeoutMs) {
    long long deadline = NowMs() + timeoutMs;
    for (;;) {
        Pump();
        if (!m_received.empty()) {
            out = std::move(m_received.front());
            m_received.pop_front();
            return true;
        }
        long long left = deadline - NowMs();
        if (left <= 0 || m_bClientClosed) return false;
        int fd = m_nClient >= 0 ? m_nClient : m_nListen;
        // The wait watches one descriptor for reading only; the short slices let Pump retry unsent
        // bytes and notice a new client.
        if (fd >= 0) WaitReadable(fd, static_cast<int>(std::min<long long>(left, 20)));
    }
}

// An empty result means failure, which includes a message larger than one send slot.
std::vector<char> GamePeer::Build(int id, const void* body, int len, const WireOptions& options) {
    CCommMsg message;
    if (!message.SetHeader(id)) return {};
    if (body && len > 0 && !message.PushData(body, len)) return {};
    std::vector<char> wire(static_cast<size_t>(clClientSocket::kSendSlotSize));
    int n;
    if (options.compress) {
        n = CCommMsg::BuildOutgoing(message.GetBuffer(), message.GetTotalSize(), wire.data(),
                                    static_cast<int>(wire.size()));
    } else {
        n = message.GetTotalSize();
        if (n <= static_cast<int>(wire.size())) std::memcpy(wire.data(), message.GetBuffer(), n);
        else n = -1;
    }
    if (n < 0) return {};
    wire.resize(static_cast<size_t>(n));
    // The running number is used up by building, even if the message is never sent; an explicit
    // one leaves it alone. On the wire it is 16 bits, so 65536 becomes 0.
    int seq = options.sendSeq >= 0 ? options.sendSeq : ++m_nSendSeq;
    SetSendSeq(wire.data(), static_cast<uint16_t>(seq));
    if (options.scramble) CCommMsg::EncodeAll(wire.data());
    return wire;
}

// False does not mean unseen: the watchers have been told even when a stall, a failed build or a
// fault stops the message.
bool GamePeer::Send(int id, const void* body, int len, const WireOptions& options) {
    if (!m_sentWatchers.empty()) {
        const char* p = static_cast<const char*>(body);
        const std::vector<char> plain(p, p + (p && len > 0 ? len : 0));
        for (const SentWatcher& watch : m_sentWatchers) watch(id, plain);
    }
    if (m_bFaultStall) return false;
    std::vector<char> wire = Build(id, body, len, options);
    if (wire.empty()) return false;
    // Asked exactly once per message, because the call itself advances the fault's count.
    const bool fault = FaultAt(PeerFault::OnSend, id);
    if (m_bCutNextSend || (fault && m_fault.kind == PeerFault::Cut)) {
        m_bCutNextSend = false;
        // A message of 101 bytes sends 50, behind whatever was already queued.
        SendRaw(wire.data(), wire.size() / 2);
        DropConnection();
        return false;
    }
    if (fault && m_fault.kind == PeerFault::Drop) {
        DropConnection();
        return false;
    }
    if (fault && m_fault.kind == PeerFault::Stall) {
        m_bFaultStall = true;
        return false;
    }
    return SendRaw(wire);
}

bool GamePeer::SendRaw(const void* data, size_t len) {
    if (m_nClient < 0) return false;
    const char* p = static_cast<const char*>(data);
    m_outbox.insert(m_outbox.end(), p, p + len);
    return Flush();
}

// True also covers a full socket buffer: with 300 of 1000 bytes taken, the offset is 300 and the
// next call goes on from there. On failure the queue is emptied but the descriptor stays open.
bool GamePeer::Flush() {
    if (m_nClient < 0) return false;
    while (m_nOutboxSent < m_outbox.size()) {
        // Without MSG_NOSIGNAL, writing to a connection the client has closed would raise SIGPIPE
        // and by default end the process.
        ssize_t sent = send(m_nClient, m_outbox.data() + m_nOutboxSent, m_outbox.size() - m_nOutboxSent, MSG_NOSIGNAL);
        if (sent > 0) {
            m_nOutboxSent += static_cast<size_t>(sent);
            continue;
        }
        if (sent < 0 && errno == EINTR) continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;  // the rest goes on a later pump
        m_outbox.clear();  // the client is gone; what waited is dropped with it
        m_nOutboxSent = 0;
        return false;
    }
    m_outbox.clear();
    m_nOutboxSent = 0;
    return true;
}

// The same length and seed give the same bytes, so a run can be repeated; the unsigned arithmetic
// wraps by definition.
std::vector<char> GamePeer::Garbage(size_t n, uint8_t seed) {
    std::vector<char> bytes(n);
    uint32_t state = seed * 2654435761u + 1;
    for (size_t i = 0; i < n; ++i) {
        state = state * 1103515245u + 12345u;
        char c = static_cast<char>(state >> 16);
        // Keep 'V' out altogether, so no "Vk" can form, even against a following message.
        if (c == 'V') c = 'v';
        bytes[i] = c;
    }
    return bytes;
}

// An index past the end changes nothing, and a second call on the same byte restores it.
void GamePeer::CorruptByte(std::vector<char>& wire, size_t index) {
    if (index < wire.size()) wire[index] = static_cast<char>(~wire[index]);
}

}  // namespace gamepeer
