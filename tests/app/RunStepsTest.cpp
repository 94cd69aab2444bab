#include <gtest/gtest.h>

#include <fstream>

#include "RunSteps.h"
#include "support/TempDir.h"

namespace {

TEST(RunSteps, TapsHoldAndReplaysAreReadInOrderWithTheReplayTexts) {
    testsupport::TempDir dir;
    std::ofstream(dir.file("turn.replay")) << "send 4508 i32:0\n";
    const apprun::RunSteps steps = apprun::RunSteps::Parse(
        "# a comment\n\ntap 4 <btn>start   # from the lobby\ntap 9 <btn>start\nhold start-effect\n"
        "tap 9 <key>back\nreplay my-turn turn.replay\n",
        dir.path());
    ASSERT_EQ(steps.error, "");
    ASSERT_EQ(steps.taps.size(), 3u);
    EXPECT_EQ(steps.taps[0].scene, 4);
    EXPECT_EQ(steps.taps[0].control, "<btn>start");
    EXPECT_EQ(steps.taps[2].control, "<key>back");
    EXPECT_TRUE(steps.hold);
    EXPECT_EQ(steps.holdBefore, 2u);
    ASSERT_EQ(steps.replays.size(), 1u);
    EXPECT_EQ(steps.replays[0].frame, "my-turn");
    EXPECT_EQ(steps.replays[0].text, "send 4508 i32:0\n");
}

// A bad line stops the reading at its number; replay names never leave the steps' folder.
TEST(RunSteps, ABadLineIsRefusedWithItsNumber) {
    testsupport::TempDir dir;
    const struct {
        const char* text;
        int line;
    } cases[] = {
        {"tap x <btn>start\n", 1},          {"tap 4\n", 1},
        {"tap 4 <btn>a extra\n", 1},        {"hold\n", 1},
        {"hold start-effect\nhold start-effect\n", 2},
        {"jump 4\n", 1},                    {"replay a ../secret\n", 1},
        {"replay a /etc/passwd\n", 1},      {"replay a missing.replay\n", 1},
        {"tap 4 <btn>a\nreplay .hidden x\n", 2},
    };
    for (const auto& c : cases) {
        const apprun::RunSteps steps = apprun::RunSteps::Parse(c.text, dir.path());
        EXPECT_NE(steps.error, "") << c.text;
        EXPECT_EQ(steps.errorLine, c.line) << c.text;
    }
}

// The run's own steps file reads whole.
TEST(RunSteps, TheRunsStepsFileReads) {
    const apprun::RunSteps steps = apprun::RunSteps::Load(::testsupport::sourcePath("/app/content/run/main.steps"));
    EXPECT_EQ(steps.error, "") << "line " << steps.errorLine;
    EXPECT_TRUE(steps.hold);
    EXPECT_EQ(steps.replays.size(), 5u);
}

}  // namespace
