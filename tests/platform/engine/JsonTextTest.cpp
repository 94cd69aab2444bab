// The one JSON reading path of the libraries: limits checked before a document is built, and
// no recursion however deep the text nests.
#include <gtest/gtest.h>

#include <string>

#include "engine/JsonText.h"

namespace {

// Gives depth opening characters followed by as many closing ones: nested(3) is "[[[]]]". The
// length is twice the depth.
std::string nested(size_t depth, char open = '[', char close = ']') {
    return std::string(depth, open) + std::string(depth, close);
}

TEST(JsonText, ReadsADocumentWithinItsLimits) {
    const std::string text = R"({"a": [1, 2, {"b": "c"}], "d": true})";
    rapidjson::Document doc;
    std::string why;
    ASSERT_TRUE(engine::parseJson(doc, text.data(), text.size(), engine::JsonLimits(), &why)) << why;
    ASSERT_TRUE(doc.IsObject());
    EXPECT_EQ(doc["a"].Size(), 3u);
    EXPECT_STREQ(doc["a"][2]["b"].GetString(), "c");
}

TEST(JsonText, DepthIsCountedOverArraysAndObjectsAlike) {
    engine::JsonLimits limits;
    limits.maxDepth = 4;
    rapidjson::Document doc;
    std::string why;
    // The temporary string lives until the end of the full expression, so its pointer holds during
    // the call. The length 8 is four opening and four closing brackets, exactly at the limit.
    EXPECT_TRUE(engine::parseJson(doc, nested(4).data(), 8, limits, &why)) << why;
    EXPECT_FALSE(engine::parseJson(doc, nested(5).data(), 10, limits, &why));
    EXPECT_EQ(why, "nested too deep");
    // The document still held the four-level array from the accepted parse, so a refusal has to
    // clear it too.
    EXPECT_TRUE(doc.IsNull());
    const std::string mixed = R"({"a":[{"b":[{}]}]})";  // five levels
    // The levels are the outer object, the array of "a", the object in it, the array of "b" and
    // the empty object: 5 against a limit of 4.
    EXPECT_FALSE(engine::parseJson(doc, mixed.data(), mixed.size(), limits, &why));
    EXPECT_EQ(why, "nested too deep");
}

TEST(JsonText, HostileNestingIsRefusedWithoutExhaustingTheStack) {
    // Far past what a recursive parse survives on a thread's stack.
    const std::string text = nested(2000000);
    rapidjson::Document doc;
    std::string why;
    EXPECT_FALSE(engine::parseJson(doc, text.data(), text.size(), engine::JsonLimits(), &why));
    EXPECT_EQ(why, "nested too deep");
    const std::string objects = nested(200000, '{', '}');  // not even valid: refused all the same
    // Only the refusal is checked, since the text breaks both the depth limit and the grammar and
    // either may be reported.
    EXPECT_FALSE(engine::parseJson(doc, objects.data(), objects.size(), engine::JsonLimits(), &why));
}

TEST(JsonText, ValueCountAndMalformedTextAreRefusedWithAReason) {
    engine::JsonLimits limits;
    limits.maxValues = 5;
    rapidjson::Document doc;
    std::string why;
    const std::string five = "[1,2,3,4]";  // the array and four numbers
    EXPECT_TRUE(engine::parseJson(doc, five.data(), five.size(), limits, &why)) << why;
    const std::string six = "[1,2,3,4,5]";
    EXPECT_FALSE(engine::parseJson(doc, six.data(), six.size(), limits, &why));
    EXPECT_EQ(why, "too many values");
    struct Case {
        // A std::string with an explicit length can carry the zero byte of the last case; as a
        // plain C string it would end early and read as the valid "[1]".
        std::string text;
        const char* reason;
    } cases[] = {
        {"", "empty text"},
        {"{\"a\":", "not JSON"},
        {"[1] [2]", "not JSON"},
        {"[\"\xff\"]", "not JSON"},
        {std::string("[1]\0", 4), "not JSON"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(engine::parseJson(doc, c.text.data(), c.text.size(), engine::JsonLimits(), &why)) << c.text;
        // rfind with position 0 tests for a prefix, so the reason may go on with details after the
        // expected words.
        EXPECT_EQ(why.rfind(c.reason, 0), 0u) << c.text << ": " << why;
    }
    // A null pointer is refused even with a non-zero length, and the reason argument may be left
    // out.
    EXPECT_FALSE(engine::parseJson(doc, nullptr, 3, engine::JsonLimits()));
}

}  // namespace
