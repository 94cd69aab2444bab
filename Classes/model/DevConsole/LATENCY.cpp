/*
 * Times heartbeats and averages their round trips. SendPacket asks for a heartbeat, CS_SendTime
 * and SC_RecvTime stamp its two ends, and GetAvgTime turns the stamps into an average. All state
 * is static and shared, and the two lists pair up by index, which s_waiting ensures by letting
 * sends and answers only alternate.
 */
#include "LATENCY.h"

#include <sys/time.h>

#include <utility>

#include "wire/ProxySocket.h"
#include "model/Account/cRequestSender.h"

namespace {
constexpr int64_t kAnswerGapMs = 1000;
constexpr int64_t kFirstGapMs = 10000;
constexpr size_t kSamplesForAverage = 5;
}  // namespace

bool LATENCY::s_testing = false;
bool LATENCY::s_waiting = false;
std::vector<int64_t> LATENCY::s_sendTimes;
std::vector<int64_t> LATENCY::s_recvTimes;
int64_t LATENCY::s_lastRecv = 0;
int64_t LATENCY::s_average = 0;
LATENCY::Clock LATENCY::s_clock;

void LATENCY::setClock(Clock clock) { s_clock = std::move(clock); }

int64_t LATENCY::nowMs() {
    if (s_clock) return s_clock();
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return static_cast<int64_t>(tv.tv_sec) * 1000 + static_cast<int64_t>(tv.tv_usec) / 1000;
}

void LATENCY::reset(bool testing) {
    s_testing = testing;
    s_waiting = false;
    s_sendTimes.clear();
    s_recvTimes.clear();
    s_lastRecv = 0;
    s_average = 0;
}

void LATENCY::TestStart() {
    if (!s_testing) reset(true);
}

void LATENCY::TestStop() {
    if (s_testing) reset(false);
}

void LATENCY::CS_SendTime() {
    if (!s_testing || s_waiting) return;
    s_waiting = true;
    s_sendTimes.push_back(nowMs());
}

void LATENCY::SC_RecvTime() {
    if (!s_testing || !s_waiting) return;
    s_waiting = false;
    s_lastRecv = nowMs();
    s_recvTimes.push_back(s_lastRecv);
}

void LATENCY::SendPacket() {
    cRequestSender& net = cRequestSender::get();
    clProxySocket* socket = net.getGameSocket();
    if (!socket || !socket->IsConnected()) {
        // An answer lost with the connection would leave more sends than answers and block the
        // pending test below, so pairing starts afresh.
        s_waiting = false;
        s_sendTimes.clear();
        s_recvTimes.clear();
        return;
    }
    if (s_recvTimes.size() < s_sendTimes.size()) return;  // an answer is pending
    // GetAvgTime empties the answer list but keeps s_lastRecv, so the longer gap also applies
    // after each new average.
    const int64_t gap = s_recvTimes.empty() ? kFirstGapMs : kAnswerGapMs;
    if (nowMs() >= s_lastRecv + gap) net.SendCS_HEARTBEAT();
}

int64_t LATENCY::GetAvgTime() {
    if (s_recvTimes.size() >= kSamplesForAverage) {
        int64_t sum = 0;
        const size_t n = s_recvTimes.size();
        // Round trips of 40, 60, 50, 70 and 80 ms sum to 300 and average 60.
        for (size_t i = 0; i < n; ++i) sum += s_recvTimes[i] - (i < s_sendTimes.size() ? s_sendTimes[i] : s_recvTimes[i]);
        s_average = sum / static_cast<int64_t>(n);
        s_sendTimes.clear();
        s_recvTimes.clear();
        s_waiting = false;
    }
    return s_average;
}
