/*
 * Offers sleep, network status and free disk space, the last two backed by atomics that any thread
 * may set.
 */
#include "zqrender/ZqSystem.h"

#include <sys/statvfs.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {
std::atomic<int> s_networkStatus{ZQ_NETWORK_WIFI};
std::atomic<int64_t> s_freeSpaceOverride{-1};
}

void zqSleep(int milliseconds) {
    if (milliseconds <= 0) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

int zqCheckNetworkStatus() { return s_networkStatus.load(); }

void zqSetNetworkStatus(int status) { s_networkStatus.store(status); }

// Every negative value is stored as -1, meaning no override; 0 is a real override and reports a
// full disk.
void zqSetFreeSpaceOverride(int64_t bytes) { s_freeSpaceOverride.store(bytes < 0 ? -1 : bytes); }

int64_t getFreeSpaceJNI(const char* path) {
    if (!path || !*path) return -1;
    const int64_t forced = s_freeSpaceOverride.load();
    if (forced >= 0) return forced;
    struct statvfs st;
    if (statvfs(path, &st) != 0) return -1;
    // Counts the blocks open to unprivileged users, widened before multiplying to avoid 32-bit
    // overflow.
    return static_cast<int64_t>(st.f_bavail) * static_cast<int64_t>(st.f_frsize);
}
