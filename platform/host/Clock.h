#pragma once
// Time source of the host's main loop. The real clock follows the steady system clock and
// sleeps; the virtual clock only moves when asked, so tests and replays step frames exactly.
#include <chrono>

namespace host {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary start.
    virtual double now() = 0;
    // Returns once now() >= t (at once when it already is).
    virtual void waitUntil(double t) = 0;
};

class RealClock : public Clock {
public:
    RealClock() : m_start(std::chrono::steady_clock::now()) {}
    double now() override;
    void waitUntil(double t) override;

private:
    std::chrono::steady_clock::time_point m_start;
};

class VirtualClock : public Clock {
public:
    double now() override { return m_time; }
    // Jumps straight to t; time never runs backwards.
    void waitUntil(double t) override {
        if (t > m_time) m_time = t;
    }
    void advance(double seconds) {
        if (seconds > 0) m_time += seconds;
    }

private:
    double m_time = 0;
};

}  // namespace host
