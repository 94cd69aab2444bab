// The replay script's text: steps, body tokens and the errors that name their line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReplayScript.h"

using gamepeer::ReplayScript;
using gamepeer::ReplayStep;

namespace {

std::vector<char> bytes(std::initializer_list<int> list) {
    std::vector<char> out;
    for (int b : list) out.push_back(static_cast<char>(b));
    return out;
}

TEST(ReplayScript, BodyTokensAreLaidEndToEndLittleEndian) {
    struct Case {
        const char* tokens;
        std::vector<char> want;
    };
    const Case cases[] = {
        {"0a ff", bytes({0x0a, 0xff})},
        {"0aff00", bytes({0x0a, 0xff, 0x00})},
        {"i16:-2 u8:200", bytes({0xfe, 0xff, 200})},
        {"i32:258", bytes({2, 1, 0, 0})},
        {"i64:1", bytes({1, 0, 0, 0, 0, 0, 0, 0})},
        {"\"a b\" zero:2", bytes({'a', ' ', 'b', 0, 0})},
        {"\"q\\\"\"", bytes({'q', '"'})},
        {"01 @4 02", bytes({1, 0, 0, 0, 2})},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<char> out;
        std::string error;
        ASSERT_TRUE(ReplayScript::ParseBody(c.tokens, out, error)) << c.tokens << ": " << error;
        EXPECT_EQ(out, c.want) << c.tokens;
    }
}

TEST(ReplayScript, BadTokensFailWithAReason) {
    for (const char* tokens : {"0", "zz", "i8:300", "i32:x", "w32:1", "01 02 @1", "\"open", "zero:-1", "@-3"}) {
        std::vector<char> out;
        std::string error;
        EXPECT_FALSE(ReplayScript::ParseBody(tokens, out, error)) << tokens;
        EXPECT_FALSE(error.empty()) << tokens;
    }
}

TEST(ReplayScript, StepsAndCommentsParse) {
    ReplayScript script = ReplayScript::Parse(
        "# a match\n"
        "\n"
        "send 4220 i32:7   # the start\n"
        "expect 2807 *\n"
        "expect 3211 i32:5 ...\n"
        "expect 3220\n"
        "none 3211\n"
        "advance 2000\n"
        "frame\n"
        "frame 3\n");
    ASSERT_TRUE(script.error.empty()) << script.error;
    ASSERT_EQ(script.steps.size(), 8u);
    EXPECT_EQ(script.steps[0].kind, ReplayStep::Send);
    EXPECT_EQ(script.steps[0].id, 4220);
    EXPECT_EQ(script.steps[0].line, 3);
    EXPECT_EQ(script.steps[0].body, bytes({7, 0, 0, 0}));
    EXPECT_TRUE(script.steps[1].anyBody);
    EXPECT_TRUE(script.steps[2].prefix);
    EXPECT_EQ(script.steps[2].body, bytes({5, 0, 0, 0}));
    EXPECT_FALSE(script.steps[3].anyBody);
    EXPECT_TRUE(script.steps[3].body.empty());
    EXPECT_EQ(script.steps[4].kind, ReplayStep::None);
    EXPECT_EQ(script.steps[5].kind, ReplayStep::Advance);
    EXPECT_EQ(script.steps[5].amount, 2000);
    EXPECT_EQ(script.steps[6].amount, 1);
    EXPECT_EQ(script.steps[7].amount, 3);
}

TEST(ReplayScript, FirstBadLineIsNamedAndEarlierStepsKept) {
    ReplayScript script = ReplayScript::Parse("send 1\nadvance -5\nsend 2\n");
    EXPECT_EQ(script.errorLine, 2);
    EXPECT_FALSE(script.error.empty());
    EXPECT_EQ(script.steps.size(), 1u);
    for (const char* text : {"jump 3", "send", "send 70000", "none 5 6", "frame x", "expect 1 0g"})
        EXPECT_FALSE(ReplayScript::Parse(text).error.empty()) << text;
}

TEST(ReplayScript, MissingFileIsAnError) {
    ReplayScript script = ReplayScript::Load("/nonexistent/match.replay");
    EXPECT_NE(script.error.find("cannot read"), std::string::npos);
}

}  // namespace
