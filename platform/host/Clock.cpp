/*
 * Measures seconds since construction on the steady clock, and sleeps for whatever remains until a
 * target time.
 */
#include "host/Clock.h"

#include <thread>

namespace host {

double RealClock::now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
}

void RealClock::waitUntil(double t) {
    double left = t - now();
    if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

}  // namespace host
