#pragma once
// What a screen does once the picture it posted to the time line has gone out: the SDK's post
// answer runs the waiting step on success and drops it on failure. A newer post replaces the
// step of an earlier one.
#include <functional>

class cPicturePostWaiter {
public:
    static void wait(std::function<void()> onPosted);
    // The SDK's answer to the picture post.
    // A failed answer drops the waiting step without running it.
    static void finish(bool posted);
};
