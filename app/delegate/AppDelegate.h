#pragma once
// The application delegate: the host's one entry into the program. It launches the game in
// its fixed order of steps, pauses and resumes it around background stays, and releases the
// managers in their fixed order when it is destroyed.
#include <cstdint>
#include <string>
#include <vector>

#include "host/Application.h"

class AppDelegate : public host::ApplicationDelegate {
public:
    // A background stay longer than this (seconds) restarts the flow.
    static constexpr int64_t kLongAbsenceSeconds = 300;
    static constexpr float kMaxWorldDisplayRatio = 1.93066669f;
    static constexpr float kSleepFrameInterval = 0.0333333351f;
    static constexpr float kFrameInterval = 0.0199999996f;

    AppDelegate();
    ~AppDelegate() override;
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    static float getDirectorWorldSize(float* height);
    // The one delegate while it exists (the counter natives ask for it).
    static AppDelegate* getInstance() { return s_instance; }

    // Seconds since the epoch when the app went to the background, 0 in the foreground. Kept
    // in 64 bits so that a stay across 2038 still measures right.
    static int64_t getBackgroundTime() { return s_backgroundTime; }
    static void setBackgroundTime(int64_t t) { s_backgroundTime = t; }
    // The device clock in seconds (time(nullptr) by default); tests step their own.
    using Clock = int64_t (*)();
    static void setClock(Clock clock) { s_clock = clock; }

    // Launch steps 15 and 21, decided from the frame and the options.
    struct TextureModes {
        bool lazy;
        int retainMode;
        bool quarter;
    };
    static TextureModes textureModesForFrame(float width, float height);
    static float frameIntervalFor(bool sleepMode);

    // The names of the shutdown steps, in the order the destructor runs them.
    static std::vector<std::string> shutdownOrder();

private:
    static AppDelegate* s_instance;
    static int64_t s_backgroundTime;
    static Clock s_clock;
    bool m_launched = false;
};

// The natives the Java renderer reads: the device memory in use and the render counters. The
// counters answer 0 while no delegate exists.
namespace appnatives {
int usedMemoryMB();
// The same reading of a meminfo file of the caller's choice (-1 when it cannot be opened).
int usedMemoryMBFromFile(const char* path);
int sceneNodeCount();
int drawCalls();
int drawVertices();
int zqDrawCalls();
int zqDrawVerts();
int zqDrawCallsVertsClear();
int ftglDrawCalls();
int ftglDrawVerts();
int ftglDrawCallsVertsClear();
}  // namespace appnatives
