#pragma once
// Small system services of the render library: sleeping, the device's network status and
// free storage space.
#include <cstdint>

// Blocks the calling thread for n milliseconds (no effect for n <= 0).
void zqSleep(int milliseconds);

// The device's network status as the platform reports it. Only equality between two
// readings carries meaning for the network watchdog; the codes below are the host's.
enum ZqNetworkStatus {
    ZQ_NETWORK_NONE = 0,
    ZQ_NETWORK_WIFI = 2,
    ZQ_NETWORK_MOBILE = 3,
};
int zqCheckNetworkStatus();
// The host (or a test) drives the status that zqCheckNetworkStatus reports; Wi-Fi at start.
void zqSetNetworkStatus(int status);

// Free bytes of the storage holding path; -1 when the path cannot be queried.
int64_t getFreeSpaceJNI(const char* path);
// The host (or a test) may stand in for the storage: bytes >= 0 is reported for every path,
// a negative value restores the real query.
void zqSetFreeSpaceOverride(int64_t bytes);
