/*
 * Runs one non-blocking stream connection, driven by repeated calls to Update, which finishes an
 * asynchronous connect, flushes the send queue and reads. Outgoing messages are prepared in a
 * scratch slot, numbered, scrambled and queued; incoming bytes collect in a queue from which
 * PacketProc cuts whole messages for the delegate, still scrambled and compressed. Addresses are
 * tried one after another until one connects or the list runs out. Delegate callbacks and failed
 * sends can close the socket, so the code tests its state again after them.
 */
#include "ClientSocket.h"

#include <algorithm>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/time.h>
#include <unistd.h>

#include "CCommMsg.h"
#include "MsgBuffer.h"
#include "engine/Log.h"

using namespace nethdr;

namespace {

// Scratch slots for outgoing copies, shared by every socket and used in rotation.
char* NextSendSlot() {
    // Each slot is allocated on first use and kept. The index wraps, so a slot is overwritten
    // after kSendSlotCount further calls and its address must not be held.
    static std::unique_ptr<char[]> slots[clClientSocket::kSendSlotCount];
    static int next = 0;
    std::unique_ptr<char[]>& slot = slots[next];
    next = (next + 1) % clClientSocket::kSendSlotCount;
    if (!slot) slot.reset(new (std::nothrow) char[clClientSocket::kSendSlotSize]);
    return slot.get();
}

// Writing to a connection the peer has closed raises SIGPIPE, which by default ends the process.
// Ignoring it applies to the whole process, and once is enough.
void IgnoreBrokenPipe() {
    static bool done = false;
    if (done) return;
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPIPE, &action, nullptr);
    done = true;
}

long long WallSeconds() {
    timeval now{};
    gettimeofday(&now, nullptr);
    return now.tv_sec;
}

// One short poll of a descriptor; -1 on failure, else the returned events (0: nothing).
int PollOnce(int fd, short events, long nanoseconds) {
    pollfd entry{fd, events, 0};
    // Split into seconds and remainder, as timespec needs: 1,500,000,000 becomes 1 s and
    // 500,000,000 ns.
    timespec wait{nanoseconds / 1000000000L, nanoseconds % 1000000000L};
    int r = ppoll(&entry, 1, &wait, nullptr);
    // An interrupted wait counts as nothing happened, so a signal does not close the connection.
    if (r < 0) return errno == EINTR ? 0 : -1;
    return r == 0 ? 0 : entry.revents;
}

bool WouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EINTR; }

// Finds "Vk" starting at 0 .. last; -1 when absent.
int FindMagic(const char* data, int last) {
    // Reads data[i + 1], so the data must reach at least one byte past last. A negative last finds
    // nothing.
    for (int i = 0; i <= last; ++i) {
        if (data[i] == 'V' && data[i + 1] == 'k') return i;
    }
    return -1;
}

}  // namespace

clClientSocket::clClientSocket(IClientSocketEventDelegate* delegate) : m_pDelegate(delegate) {
    IgnoreBrokenPipe();
}

clClientSocket::~clClientSocket() {
    m_addresses.clear();
    // CloseSocket rather than Close: the delegate is not called from the destructor.
    CloseSocket();
}

void clClientSocket::SetClock(Clock clock) { m_clock = std::move(clock); }
void clClientSocket::SetResolver(Resolver resolver) { m_resolver = std::move(resolver); }
// Counted in seconds, because PollConnect compares the difference with the timeout.
long long clClientSocket::Now() const { return m_clock ? m_clock() : WallSeconds(); }

bool clClientSocket::ResolveAddresses(const char* host, unsigned short port, std::vector<NetAddress>& out) {
    out.clear();
    if (!host || !*host) return false;
    char service[8];
    std::snprintf(service, sizeof(service), "%u", static_cast<unsigned>(port));
    addrinfo hints{};
    // Accepts IPv4 and IPv6 alike; the addresses are later tried in the order they are listed
    // here.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    if (getaddrinfo(host, service, &hints, &list) != 0) return false;
    for (addrinfo* ai = list; ai; ai = ai->ai_next) {
        if (!ai->ai_addr || ai->ai_addrlen > sizeof(sockaddr_storage)) continue;
        NetAddress address;
        std::memcpy(&address.addr, ai->ai_addr, ai->ai_addrlen);
        address.length = ai->ai_addrlen;
        address.family = ai->ai_family;
        address.socktype = ai->ai_socktype;
        address.protocol = ai->ai_protocol;
        out.push_back(address);
    }
    freeaddrinfo(list);
    return !out.empty();
}

bool clClientSocket::Connect(const char* host, unsigned short port, int timeout, bool async) {
    std::vector<NetAddress> addresses;
    bool resolved = m_resolver ? m_resolver(host, port, addresses) : ResolveAddresses(host, port, addresses);
    if (!resolved || addresses.empty()) {
        // Drops an earlier connection silently, so that GiveUp then reports only the resolve error
        // and no disconnect.
        Close(false);
        engine::logError("clClientSocket: cannot resolve the server address (port %u)", port);
        GiveUp(CS_ERR_RESOLVE);
        return false;
    }
    return ConnectAddresses(std::move(addresses), timeout, async);
}

bool clClientSocket::PrepareQueues() {
    return m_sendQueue.Init(kSendQueueSize) && m_recvQueue.Init(kRecvQueueSize);
}

bool clClientSocket::ConnectAddresses(std::vector<NetAddress> addresses, int timeout, bool async) {
    // Must come before PrepareQueues, since closing destroys both queues.
    Close(false);
    m_nTimeout = timeout;
    m_bConnected = false;
    if (!PrepareQueues()) {
        GiveUp(CS_ERR_SOCKET);
        return false;
    }
    m_nSendSeq = 0;
    m_addresses = std::move(addresses);
    m_nAddress = 0;
    if (!async) return ConnectBlocking();
    return StartNextAttempt(CS_ERR_CONNECT);
}

// Starts the first remaining address whose attempt gets under way; gives up when none does.
bool clClientSocket::StartNextAttempt(int lastError) {
    while (m_nAddress < m_addresses.size()) {
        int error = BeginAttempt(m_addresses[m_nAddress]);
        if (error == CS_ERR_NONE) {
            m_bAsyncConnect = true;
            // Restarted for each address, so the timeout applies to one attempt and not to the
            // whole list.
            m_nConnectStart = Now();
            return true;
        }
        lastError = error;
        ++m_nAddress;
    }
    GiveUp(lastError);
    return false;
}

// A fresh descriptor for each address: families can differ, and a failed non-blocking
// socket cannot be relied on to connect again.
int clClientSocket::BeginAttempt(const NetAddress& address) {
    CloseDescriptor();
    m_nSocket = socket(address.family, address.socktype ? address.socktype : SOCK_STREAM, address.protocol);
    if (m_nSocket < 0) return CS_ERR_SOCKET;
    int flags = fcntl(m_nSocket, F_GETFL, 0);
    if (flags < 0) return CS_ERR_GETFLAGS;
    if (fcntl(m_nSocket, F_SETFL, flags | O_NONBLOCK) < 0) return CS_ERR_NONBLOCK;
    // EINPROGRESS is the normal answer of a non-blocking connect; the result is read later through
    // poll and SO_ERROR.
    if (connect(m_nSocket, reinterpret_cast<const sockaddr*>(&address.addr), address.length) < 0 &&
        errno != EINPROGRESS) {
        return CS_ERR_CONNECT;
    }
    return CS_ERR_NONE;
}

bool clClientSocket::ConnectBlocking() {
    int lastError = CS_ERR_CONNECT;
    for (; m_nAddress < m_addresses.size(); ++m_nAddress) {
        lastError = BeginAttempt(m_addresses[m_nAddress]);
        if (lastError != CS_ERR_NONE) continue;
        // Holds the caller for up to the full timeout on each address.
        int events = PollOnce(m_nSocket, POLLIN | POLLOUT, static_cast<long>(m_nTimeout) * 1000000000L);
        if (events < 0) {
            lastError = CS_ERR_POLL;
            continue;
        }
        if (events == 0) {
            lastError = CS_ERR_NOTREADY;
            continue;
        }
        int pending = 0;
        socklen_t size = sizeof(pending);
        // A descriptor also polls ready when its connect failed; only SO_ERROR tells the two
        // apart.
        if (getsockopt(m_nSocket, SOL_SOCKET, SO_ERROR, &pending, &size) < 0 || pending != 0) {
            lastError = CS_ERR_SOCKOPT;
            continue;
        }
        FinishAttempt(CS_ERR_NONE);
        return true;
    }
    GiveUp(lastError);
    return false;
}

void clClientSocket::PollConnect() {
    int events = PollOnce(m_nSocket, POLLIN | POLLOUT, kPollNanoseconds);
    if (events < 0) {
        FinishAttempt(CS_ERR_POLL);
        return;
    }
    if (events == 0) {
        // Strictly greater, in whole seconds: with a timeout of 5 the attempt ends when the
        // difference reaches 6.
        if (Now() - m_nConnectStart > m_nTimeout) FinishAttempt(CS_ERR_TIMEOUT);
        return;
    }
    int pending = 0;
    socklen_t size = sizeof(pending);
    if (getsockopt(m_nSocket, SOL_SOCKET, SO_ERROR, &pending, &size) < 0 || pending != 0) {
        FinishAttempt(CS_ERR_SOCKOPT);
        return;
    }
    FinishAttempt(CS_ERR_NONE);
}

void clClientSocket::FinishAttempt(int error) {
    m_bAsyncConnect = false;
    m_nConnectStart = 0;
    if (error == CS_ERR_NONE) {
        // Set before the delegate is told, so it can already call SendData from its OnConnect.
        m_bConnected = true;
        m_addresses.clear();
        OnConnect(0);
        if (m_pDelegate) m_pDelegate->OnConnect(this);
        return;
    }
    // Moves past the failed address first; otherwise StartNextAttempt would try the same one
    // again.
    ++m_nAddress;
    StartNextAttempt(error);
}

// Every address failed: the delegate hears it once, as the socket's last act.
void clClientSocket::GiveUp(int error) {
    m_addresses.clear();
    m_bAsyncConnect = false;
    engine::logError("clClientSocket: connection failed (error %d)", error);
    // The socket was not connected at this point, so this sends no OnDisConnect and the delegate
    // gets OnError alone.
    Close(true);
    if (m_pDelegate) m_pDelegate->OnError(this, static_cast<_ERROR>(error));
}

void clClientSocket::OnConnect(int) { engine::log("clClientSocket: connected"); }

void clClientSocket::Update() {
    if (m_nSocket < 0) return;
    if (m_bAsyncConnect) {
        PollConnect();
        return;
    }
    if (!m_bConnected) return;
    int events = PollOnce(m_nSocket, POLLIN | POLLOUT | POLLPRI, kPollNanoseconds);
    if (events < 0) {
        Close(true);
        return;
    }
    if (events & POLLOUT) {
        OnSend(0);
        // OnSend closes the socket when the send fails.
        if (!m_bConnected) return;
    }
    if (events & (POLLPRI | POLLNVAL)) {
        Close(true);
        return;
    }
    // Hang-up and error also go through recv, which hands over bytes still waiting before it
    // reports the end and the socket closes.
    if (events & (POLLIN | POLLHUP | POLLERR)) OnReceive(0);
}

int clClientSocket::SendData(const void* msg, int len) {
    if (!m_bConnected || m_nSocket < 0) return SEND_NOT_CONNECTED;
    if (!msg || len <= 0) return SEND_MALFORMED;
    char* slot = NextSendSlot();
    if (!slot) {
        engine::logError("clClientSocket: message not sent: no memory for a send slot");
        return SEND_MALFORMED;
    }
    // The 255 mark lands on the caller's message; messages live in pool buffers.
    char* source = const_cast<char*>(static_cast<const char*>(msg));
    // Used for the log lines only; -1 when the message is too short to hold an id.
    int id = len >= kHeaderSize ? MsgIdField(source) : -1;
    int n = CCommMsg::BuildOutgoing(source, len, slot, kSendSlotSize);
    if (n < 0) {
        engine::logError("clClientSocket: message %d not sent: %s", id,
                         n == -2 ? "larger than a send slot" : "shorter than its header says");
        return n == -2 ? SEND_TOO_LARGE : SEND_MALFORMED;
    }
    // A message that arrives already scrambled keeps its own sequence and uses up no number.
    if (State(slot) != kStateScrambled) {
        // Raised before use, so the first message of a connection carries 1; the header keeps the
        // low 16 bits, so 65,536 goes out as 0. The sequence must be in the slot before EncodeAll,
        // which derives its key from it.
        ++m_nSendSeq;
        SetSendSeq(slot, static_cast<uint16_t>(m_nSendSeq));
        CCommMsg::EncodeAll(slot);
    }
    if (!m_sendQueue.AddData(slot, n)) {
        engine::logError("clClientSocket: message %d (%d bytes) not sent: send queue full (%d free)", id, n,
                         m_sendQueue.GetFreeSize());
        return SEND_QUEUE_FULL;
    }
    // Tries to send at once; what the system does not take stays queued for the next Update that
    // finds the socket writable.
    Send(0);
    return m_bConnected ? SEND_OK : SEND_CONNECTION_LOST;
}

int clClientSocket::Send(int) {
    if (m_nSocket < 0 || m_sendQueue.GetUsedSize() == 0) return -1;
    ssize_t sent = send(m_nSocket, m_sendQueue.GetBuffer(), m_sendQueue.GetUsedSize(), MSG_NOSIGNAL);
    if (sent > 0) {
        // A send may be partial: with 1,000 bytes queued and 600 taken, 400 stay at the front.
        m_sendQueue.DelData(static_cast<int>(sent));
        return static_cast<int>(sent);
    }
    if (sent < 0 && WouldBlock(errno)) return 0;
    Close(true);
    return -1;
}

void clClientSocket::OnSend(int) { Send(0); }

void clClientSocket::OnReceive(int) {
    // PacketProc refuses any message longer than the queue, so a full queue holds whole
    // messages the delegate cannot take yet; the rest waits in the connection meanwhile.
    if (m_recvQueue.GetFreeSize() <= 0) return;
    // The free size must be above zero here, since a zero-length read returns 0, just as a
    // connection closed by the peer does.
    ssize_t got = recv(m_nSocket, m_recvQueue.GetTail(), m_recvQueue.GetFreeSize(), 0);
    if (got > 0) {
        m_recvQueue.AddUsedSize(static_cast<int>(got));
        PacketProc();
        return;
    }
    if (got < 0 && WouldBlock(errno)) return;
    Close(true);
}

void clClientSocket::PacketProc() {
    if (!m_bConnected) return;
    if (!m_pDelegate) {
        // With no delegate to take them, received bytes are dropped so that the queue cannot fill
        // up.
        m_recvQueue.Reset();
        return;
    }
    m_pDelegate->OnRecvPacket(this);
    // Messages are cut from a read position; the queue is compacted once when framing stops,
    // not after every message (which moved the rest of a large read once per message).
    int consumed = 0;
    // Its destructor removes the consumed bytes on every way out of the loop, early returns
    // included.
    struct Compact {
        clClientSocket& socket;
        // CloseSocket raises the counter, so a close followed by a new connection inside a
        // callback is noticed too, where m_bConnected alone would look unchanged.
        const unsigned closes;
        int& consumed;
        ~Compact() {
            // A socket closed meanwhile (by a delegate) has let its queue go already.
            if (consumed > 0 && socket.m_nCloses == closes)
                socket.m_recvQueue.DelData(std::min(consumed, socket.m_recvQueue.GetUsedSize()));
        }
    } compact{*this, m_nCloses, consumed};
    while (m_bConnected && m_recvQueue.GetUsedSize() - consumed >= kHeaderSize) {
        int used = m_recvQueue.GetUsedSize() - consumed;
        // Searches only positions that have a full 16-byte header behind them.
        int at = FindMagic(m_recvQueue.GetBuffer() + consumed, used - kHeaderSize);
        if (at < 0) {
            // Keeps the last 16 bytes, where a header may have begun: of 100 bytes without the
            // magic, 84 are dropped.
            consumed += used - kHeaderSize;
            return;
        }
        consumed += at;
        const char* head = m_recvQueue.GetBuffer() + consumed;
        // Framed by the readable body length whatever the state.
        int64_t whole = kHeaderSize + static_cast<int64_t>(BodyLength(head));
        // Waiting for such a message would stall the connection for good, as the queue could never
        // hold it.
        if (whole > m_recvQueue.GetCapacity()) {
            engine::logError("clClientSocket: a message of %lld bytes can never be received; closing",
                             static_cast<long long>(whole));
            Close(true);
            return;
        }
        if (m_recvQueue.GetUsedSize() - consumed < whole) return;
        // A refused message is not consumed; it stays at the front and is offered again when
        // PacketProc next runs.
        if (!m_pDelegate->CanAcceptPacket(this, static_cast<int>(whole))) return;
        CBufferUnit* unit = CMsgBuffer::FramingPool().TakeFreeBuf();
        if (!unit) return;
        char* copy = unit->Prepare(static_cast<int>(whole));
        if (!copy) {
            unit->Release();
            return;
        }
        std::memcpy(copy, head, static_cast<size_t>(whole));
        consumed += static_cast<int>(whole);
        // The copy is lent for this call only, because its unit is released right after.
        m_pDelegate->OnCompletePacket(this, copy, static_cast<int>(whole));
        unit->Release();
    }
}

void clClientSocket::Close(bool notify) {
    // Remembered before CloseSocket clears it, so the delegate hears of a lost connection once,
    // and not at all for one never made. It is told last, when the state is already reset.
    bool wasConnected = m_bConnected;
    m_bAsyncConnect = false;
    m_nConnectStart = 0;
    CloseSocket();
    if (notify && wasConnected && m_pDelegate) m_pDelegate->OnDisConnect(this);
}

void clClientSocket::CloseDescriptor() {
    if (m_nSocket < 0) return;
    shutdown(m_nSocket, SHUT_RD);
    close(m_nSocket);
    m_nSocket = -1;
}

// Bytes still queued in either direction are lost, and numbering restarts for the next connection.
void clClientSocket::CloseSocket() {
    CloseDescriptor();
    m_bConnected = false;
    m_nSendSeq = 0;
    m_sendQueue.Destroy();
    m_recvQueue.Destroy();
    ++m_nCloses;
}

// True while bytes wait to be sent or received bytes have not yet been cut into messages.
bool clClientSocket::CheckUseBuffer() const {
    return m_sendQueue.GetUsedSize() > 0 || m_recvQueue.GetUsedSize() > 0;
}
