/*
 * Checks that a scoped capture records ordinary and error messages, each formatted and counted as
 * one line.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"

namespace {

TEST(Log, CaptureCollectsLines) {
    engine::ScopedLogCapture capture;
    engine::log("value %d", 42);
    engine::logError("bad %s", "thing");
    EXPECT_EQ(capture.lines(), 2);
    EXPECT_TRUE(capture.contains("value 42"));
    EXPECT_TRUE(capture.contains("bad thing"));
}

}  // namespace
