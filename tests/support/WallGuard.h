#pragma once
// A generous bound on the wall time of a wait on another party (a socket's peer, a worker
// thread). It only ends a wait that would otherwise hang: what a test asserts never depends
// on how fast the machine is, so a loaded machine makes a test slower, not red.
#include <algorithm>
#include <chrono>

namespace testsupport {

class WallGuard {
public:
    static constexpr int kDefaultMs = 30000;

    explicit WallGuard(int limitMs = kDefaultMs)
        : m_end(std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs)) {}

    bool expired() const { return std::chrono::steady_clock::now() >= m_end; }
    // Milliseconds left, at most cap: a poll timeout that never outlasts the guard.
    int leftMs(int cap) const {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_end - std::chrono::steady_clock::now());
        return static_cast<int>(std::max<long long>(0, std::min<long long>(cap, left.count())));
    }

private:
    std::chrono::steady_clock::time_point m_end;
};

}  // namespace testsupport
