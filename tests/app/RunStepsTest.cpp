/*
 * Feeds step scripts to the RunSteps parser and checks the list that comes back: the kind and
 * fields of the steps, their line numbers, and, for bad text, an error with the line it stands on.
 * Parse takes the text and a folder in which replay files are looked up, so tests with replay
 * lines use a temporary folder while the others pass an empty one. No step is carried out here.
 * The last test reads the program's own steps files through Load.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "RunSteps.h"
#include "support/TempDir.h"

namespace {

TEST(RunSteps, TapsHoldReplaysAndFramesAreReadInOrderWithTheReplayTexts) {
    testsupport::TempDir dir;
    // The file has to exist before Parse, which reads the replay's text into the step. The unnamed
    // stream closes at the end of this statement, so its text is written by then.
    std::ofstream(dir.file("turn.replay")) << "send 4508 i32:0\n";
    const apprun::RunSteps steps = apprun::RunSteps::Parse(
        "# a comment\n\ntap 4 <btn>start   # from the lobby\ntap 9 <btn>start\nhold start-effect\n"
        "tap 9 <key>back\nreplay my-turn turn.replay\ntap 11 <dice>roll\nreplay - turn.replay\nframe result\n",
        dir.path());
    ASSERT_EQ(steps.error, "");
    using K = apprun::RunStep;
    std::vector<K::Kind> kinds;
    for (const apprun::RunStep& s : steps.steps) kinds.push_back(s.kind);
    // Comparing whole lists pins the count at eight as well as the order; the comment line and the
    // blank line yield no step.
    EXPECT_EQ(kinds, std::vector<K::Kind>({K::TapStep, K::TapStep, K::HoldStep, K::TapStep, K::ReplayStep, K::TapStep,
                                           K::ReplayStep, K::FrameStep}));
    EXPECT_EQ(steps.steps[0].tap.scene, 4);
    EXPECT_EQ(steps.steps[0].tap.control, "<btn>start");
    // Lines count from 1, skipped ones included: the comment is 1, the blank is 2, the first tap
    // is 3.
    EXPECT_EQ(steps.steps[0].line, 3);
    EXPECT_EQ(steps.steps[3].tap.control, "<key>back");
    EXPECT_EQ(steps.HoldIndex(), 2u);
    EXPECT_EQ(steps.steps[4].replay.frame, "my-turn");
    EXPECT_EQ(steps.steps[4].replay.text, "send 4508 i32:0\n");
    EXPECT_EQ(steps.steps[5].tap.control, "<dice>roll");
    EXPECT_EQ(steps.steps[6].replay.frame, "") << "\"-\" keeps no frame";
    EXPECT_EQ(steps.steps[7].frame, "result");
}

// A bad line stops the reading at its number; replay names never leave the steps' folder.
TEST(RunSteps, ABadLineIsRefusedWithItsNumber) {
    // Left empty, so missing.replay has no file to read.
    testsupport::TempDir dir;
    // Each row pairs a text with the line its error must name. The rows that expect 2 open with a
    // good line: one hold is allowed, a second is refused.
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
        {"frame\n", 1},                     {"frame a b\n", 1},
        {"frame ../a\n", 1},               {"await 4\n", 1},
        {"rest x\n", 1},                    {"server\n", 1},
        {"server open bar\n", 1},           {"server ../x\n", 1},
        {"wait\n", 1},                    {"type 5\n", 1},
        {"type x Amber\n", 1},             {"type 5 caf\xc3\xa9\n", 1},
    };
    for (const auto& c : cases) {
        const apprun::RunSteps steps = apprun::RunSteps::Parse(c.text, dir.path());
        EXPECT_NE(steps.error, "") << c.text;
        EXPECT_EQ(steps.errorLine, c.line) << c.text;
    }
}

TEST(RunSteps, WaitsRestsAndTheServersActionsAreSteps) {
    const apprun::RunSteps steps = apprun::RunSteps::Parse(
        "await 2 <btn>yes\nwait 9\nrest 30\nserver seat-guests\n  server  attendance   # at login\n", "");
    ASSERT_EQ(steps.error, "");
    ASSERT_EQ(steps.steps.size(), 5u);
    EXPECT_EQ(steps.steps[0].kind, apprun::RunStep::AwaitStep);
    EXPECT_EQ(steps.steps[0].tap.scene, 2);
    EXPECT_EQ(steps.steps[0].tap.control, "<btn>yes");
    EXPECT_EQ(steps.steps[1].kind, apprun::RunStep::WaitStep);
    EXPECT_EQ(steps.steps[1].scene, 9);
    EXPECT_EQ(steps.steps[2].kind, apprun::RunStep::RestStep);
    EXPECT_EQ(steps.steps[2].frames, 30);
    EXPECT_EQ(steps.steps[3].kind, apprun::RunStep::ServerStep);
    EXPECT_EQ(steps.steps[3].action, "seat-guests");
    EXPECT_EQ(steps.steps[4].action, "attendance");
    // A step is named by its words as written, without spaces or comment around them.
    EXPECT_EQ(steps.steps[0].text, "await 2 <btn>yes");
    // The doubled space between the words shrinks to one here, unlike the spaces inside a typed
    // line.
    EXPECT_EQ(steps.steps[4].text, "server attendance");
    EXPECT_EQ(steps.steps[4].line, 5);
}

// A typed line is the rest of its line, spaces inside it kept, the comment left out.
TEST(RunSteps, ATypedLineIsTheRestOfItsLine) {
    const apprun::RunSteps steps = apprun::RunSteps::Parse("type 9 good  game, all  # the room's chat\n", "");
    ASSERT_EQ(steps.error, "");
    ASSERT_EQ(steps.steps.size(), 1u);
    EXPECT_EQ(steps.steps[0].kind, apprun::RunStep::TypeStep);
    EXPECT_EQ(steps.steps[0].scene, 9);
    EXPECT_EQ(steps.steps[0].typed, "good  game, all");
    EXPECT_EQ(steps.steps[0].text, "type 9 good  game, all");
}

TEST(RunSteps, EnterIsTheKeyboardsReturnKeyOnItsScene) {
    const apprun::RunSteps steps = apprun::RunSteps::Parse("enter 9\n", "");
    ASSERT_EQ(steps.error, "");
    ASSERT_EQ(steps.steps.size(), 1u);
    // Enter has no kind of its own: it is a type step whose text is a newline, so a count of
    // TypeStep includes it.
    EXPECT_EQ(steps.steps[0].kind, apprun::RunStep::TypeStep);
    EXPECT_EQ(steps.steps[0].scene, 9);
    EXPECT_EQ(steps.steps[0].typed, "\n");
    for (const char* bad : {"enter\n", "enter nine\n", "enter 9 now\n"})
        EXPECT_NE(apprun::RunSteps::Parse(bad, "").error, "") << bad;
}

// The run's own steps files read whole.
TEST(RunSteps, TheRunsStepsFilesRead) {
    const apprun::RunSteps steps = apprun::RunSteps::Load(::testsupport::sourcePath("/app/content/run/main.steps"));
    EXPECT_EQ(steps.error, "") << "line " << steps.errorLine;
    EXPECT_LT(steps.HoldIndex(), steps.steps.size());
    // Lower bounds let the main file gain steps. The counts for the other file below are exact, so
    // a frame, type or enter line added there means changing them.
    EXPECT_GE(steps.Count(apprun::RunStep::ReplayStep), 5u);
    EXPECT_GE(steps.Count(apprun::RunStep::ServerStep), 1u);
    const apprun::RunSteps fresh =
        apprun::RunSteps::Load(::testsupport::sourcePath("/app/content/run/new-player.steps"));
    EXPECT_EQ(fresh.error, "") << "line " << fresh.errorLine;
    EXPECT_EQ(fresh.Count(apprun::RunStep::FrameStep), 3u);
    EXPECT_EQ(fresh.Count(apprun::RunStep::TypeStep), 1u);
}

}  // namespace
