/*
 * Feeds damaged sprite documents to ZqSprite::FromText and expects null and exactly one log line
 * that names both the document and the fault. Most rows of the table are built by doc(), which
 * wraps the given pieces in a valid envelope, so that a row breaks one thing and the reader gets
 * as far as the check it is meant for. Two plain tests at the end cover a missing file and members
 * the reader does not know.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

#include "SprFixture.h"
#include "engine/Log.h"

namespace {

// If the fixture cannot be opened the result is empty, and then the two truncated rows no longer
// test truncation and fail on the logged text.
std::string fixtureText() {
    std::ifstream in(sprFixturePath("basic.zqspr"));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A small valid document with one part replaced.
std::string doc(const std::string& images, const std::string& sheets, const std::string& rest) {
    // The rest follows the sheets value directly, so it has to bring its own leading comma or be
    // empty.
    return "{\"format\":\"zqspr\",\"version\":1,\"images\":" + images + ",\"sheets\":" + sheets + rest + "}";
}
// One 8 × 8 picture, and below it one sheet that covers it whole. Index 0 is therefore the only
// valid picture and sheet, and a row that uses 1 or 3 points at nothing.
const std::string kImages = "[{\"fill\":[1,2,3,255],\"width\":8,\"height\":8}]";
const std::string kSheets = "[{\"image\":0,\"rect\":[0,0,8,8]}]";

// The brackets sit under a member the reader does not know, so depth is the only thing to object
// to. A depth of 2 gives "extra":[[]].
std::string nested(int depth) {
    std::string s = "{\"format\":\"zqspr\",\"version\":1,\"extra\":";
    for (int i = 0; i < depth; ++i) s += "[";
    for (int i = 0; i < depth; ++i) s += "]";
    return s + "}";
}

struct Malformed {
    const char* what;
    std::string text;
    const char* logged;  // part of the one log line
};

class MalformedSprite : public ::testing::TestWithParam<Malformed> {};

// The exact line count also catches a fault that is reported once where it is found and again by a
// caller further up.
TEST_P(MalformedSprite, IsRejectedWithOneLogLine) {
    const Malformed& m = GetParam();
    engine::ScopedLogCapture log;
    ZqSprite* s = ZqSprite::FromText(m.text.data(), m.text.size(), "bad.zqspr", ::testsupport::fixturePath("/zqspr/"));
    EXPECT_EQ(s, nullptr) << m.what;
    EXPECT_EQ(log.lines(), 1) << m.what << ": " << log.text();
    EXPECT_TRUE(log.contains(m.logged)) << m.what << ": " << log.text();
    EXPECT_TRUE(log.contains("bad.zqspr")) << log.text();
    // Only reached with a sprite when a row was wrongly accepted; releasing it keeps that failure
    // from leaving an object behind.
    if (s) s->Release();
}

const std::string kFull = fixtureText();

// Each row holds a label, the document and a piece of the expected log line. The byte cut is made
// at the last closing brace, so a line end after it goes too. The rect [4,4,8,8] is x, y, width
// and height: 4 + 8 = 12 runs past the 8 pixels of the picture. The two large pictures hold
// 16,777,216 and 67,108,864 pixels and are refused for their size together. The NUL is written as
// a JSON escape, so it only appears once the string has been decoded.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedSprite,
    ::testing::Values(
        Malformed{"empty", "", "empty file"},
        Malformed{"truncated in half", kFull.substr(0, kFull.size() / 2), "not JSON"},
        Malformed{"truncated by one byte", kFull.substr(0, kFull.rfind('}')), "not JSON"},
        Malformed{"not an object", "[1, 2]", "must be an object"},
        Malformed{"another format", "{\"format\":\"zqmdl\",\"version\":1}", "not a zqspr document"},
        Malformed{"unknown version", "{\"format\":\"zqspr\",\"version\":2}", "version"},
        Malformed{"too deep", nested(40), "nested too deep"},
        Malformed{"sheets not an array", doc(kImages, "{}", ""), "$.sheets: must be an array"},
        Malformed{"rect of strings", doc(kImages, "[{\"image\":0,\"rect\":[\"0\",0,8,8]}]", ""), "rect"},
        Malformed{"sheet outside its picture", doc(kImages, "[{\"image\":0,\"rect\":[4,4,8,8]}]", ""),
                  "lies outside its picture"},
        Malformed{"sheet names no picture", doc(kImages, "[{\"image\":3,\"rect\":[0,0,8,8]}]", ""),
                  "names no picture"},
        Malformed{"pictures too large together",
                  doc("[{\"fill\":[0,0,0,0],\"width\":4096,\"height\":4096},"
                      "{\"fill\":[0,0,0,0],\"width\":8192,\"height\":8192}]",
                      "[]", ""),
                  "too large"},
        Malformed{"picture file missing", doc("[{\"file\":\"nothing.png\"}]", "[]", ""), "cannot be read"},
        Malformed{"picture path climbs out", doc("[{\"file\":\"../x.png\"}]", "[]", ""), "must stay beside"},
        Malformed{"key time as text", doc(kImages, kSheets, ",\"scenes\":[{\"name\":\"a\",\"layers\":[{\"keys\":[{\"time\":\"0\"}]}]}]"),
                  "time: must be an integer"},
        Malformed{"keys out of order",
                  doc(kImages, kSheets, ",\"scenes\":[{\"name\":\"a\",\"layers\":[{\"keys\":[{\"time\":9},{\"time\":3}]}]}]"),
                  "comes before the previous key"},
        Malformed{"key names no sheet",
                  doc(kImages, kSheets, ",\"scenes\":[{\"name\":\"a\",\"layers\":[{\"keys\":[{\"time\":0,\"sheet\":1}]}]}]"),
                  "names no sheet"},
        Malformed{"alpha above one",
                  doc(kImages, kSheets, ",\"scenes\":[{\"name\":\"a\",\"layers\":[{\"keys\":[{\"time\":0,\"alpha\":2}]}]}]"),
                  "alpha: is out of range"},
        Malformed{"track names no scene",
                  doc(kImages, kSheets, ",\"multiScenes\":[{\"name\":\"m\",\"tracks\":[{\"scene\":{\"scene\":4}}]}]"),
                  "names no scene"},
        Malformed{"track names an unknown scene",
                  doc(kImages, kSheets, ",\"multiScenes\":[{\"name\":\"m\",\"tracks\":[{\"scene\":{\"scene\":\"x\"}}]}]"),
                  "names no scene"},
        Malformed{"sound on a missing track",
                  doc(kImages, kSheets, ",\"multiScenes\":[{\"name\":\"m\",\"sounds\":[{\"time\":0,\"track\":3}]}]"),
                  "names no track"},
        Malformed{"unknown track kind",
                  doc(kImages, kSheets, ",\"multiScenes\":[{\"name\":\"m\",\"tracks\":[{\"kind\":\"movie\"}]}]"),
                  "kind"},
        Malformed{"name too long", doc(kImages, kSheets, ",\"scenes\":[{\"name\":\"" + std::string(64, 'n') + "\"}]"),
                  "name: is too long"},
        Malformed{"script text too long",
                  doc(kImages, kSheets,
                      ",\"multiScenes\":[{\"name\":\"m\",\"tracks\":[{\"script\":{\"text\":\"" + std::string(32, 's') +
                          "\"}}]}]"),
                  "text: is too long"},
        Malformed{"NUL inside a name", doc(kImages, kSheets, ",\"scenes\":[{\"name\":\"a\\u0000b\"}]"), "NUL"},
        Malformed{"negative start", doc(kImages, kSheets, ",\"multiScenes\":[{\"name\":\"m\",\"tracks\":[{\"start\":-5}]}]"),
                  "start: is out of range"},
        Malformed{"invalid UTF-8", doc(kImages, kSheets, ",\"scenes\":[{\"name\":\"\xff\xfe\"}]"), "not JSON"}),
    [](const ::testing::TestParamInfo<Malformed>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, and each must be
        // unique: "invalid UTF-8" becomes invalid_UTF_8. Labels that differ only in punctuation
        // would clash.
        std::string name;
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold.
        for (const char* c = info.param.what; *c; ++c) name += std::isalnum(uint8_t(*c)) ? *c : '_';
        return name;
    });

TEST(ZqSprite, MissingFileGivesNullAndALogLine) {
    engine::ScopedLogCapture log;
    EXPECT_EQ(ZqSprite::Sprite(sprFixturePath("absent.zqspr").c_str()), nullptr);
    // Counted before the two calls below, so whether those log anything is left open.
    EXPECT_GE(log.lines(), 1);
    EXPECT_EQ(ZqSprite::Sprite(nullptr), nullptr);
    EXPECT_EQ(ZqSprite::Sprite(""), nullptr);
}

TEST(ZqSprite, UnknownMembersAreIgnored) {
    // The same tolerance is what lets nested() fail on depth alone.
    std::string text = doc(kImages, kSheets, ",\"comment\":\"made by hand\"");
    ZqSprite* s = ZqSprite::FromText(text.data(), text.size(), "ok.zqspr", "");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetXSprAni()->GetSheetCount(), 1);
    s->Release();
}

}  // namespace
