#pragma once
// Heartbeat round trips measured for the developer console's latency overlay. One sample is a
// heartbeat leaving (CS_SendTime) and its answer arriving (SC_RecvTime).
#include <cstdint>
#include <functional>
#include <vector>

class LATENCY {
public:
    // Milliseconds of the wall clock (seconds x 1000 + microseconds / 1000); a test steps its own.
    using Clock = std::function<int64_t()>;
    static void setClock(Clock clock);
    static int64_t nowMs();

    static void TestStart();
    static void TestStop();
    static bool getIsTesting() { return s_testing; }
    // Sends the next heartbeat when no answer is pending: 1 s after the last answer, 10 s
    // while none has come yet.
    static void SendPacket();
    static void CS_SendTime();
    static void SC_RecvTime();
    // From five answers on, the new average of their round trips (the lists start again);
    // the current average otherwise.
    static int64_t GetAvgTime();

    static bool getIsWaiting() { return s_waiting; }

private:
    static void reset(bool testing);

    static bool s_testing;
    static bool s_waiting;
    static std::vector<int64_t> s_sendTimes;
    static std::vector<int64_t> s_recvTimes;
    static int64_t s_lastRecv;
    static int64_t s_average;
    static Clock s_clock;
};
