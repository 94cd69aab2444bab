/*
 * Pins down the text helpers: bounded formatting, comparison without case, and conversion between
 * EUC-KR, UTF-8 and UTF-16. The converters return the length written without the terminator, and a
 * target that is too short loses whole characters, never part of one.
 */
#include "zqrender/ZqStringUtil.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(ZqStringUtil, VsnprintfWritesAtMostCountAndLeavesTheLastByte) {
    char buf[8];
    // Text that fills the count gets no terminator, so the zeroed eighth byte is what ends the
    // string. The result is the full length, 10, not the 7 written.
    std::memset(buf, 0, sizeof(buf));
    int len = ZqStringUtil::zqsnprintf(buf, 7, "%s", "abcdefghij");
    EXPECT_EQ(len, 10);
    EXPECT_STREQ(buf, "abcdefg");  // cut to 7, the 8th byte still 0
    EXPECT_EQ(ZqStringUtil::zqsnprintf(buf, 7, "%d", 42), 2);
    EXPECT_STREQ(buf, "42");
    EXPECT_EQ(ZqStringUtil::zqsnprintf(nullptr, 0, "%05d", 7), 5);  // measure only
}

TEST(ZqStringUtil, StricmpIgnoresAsciiCaseAndHandlesNull) {
    // Null sorts before any string and equals another null. Only the sign of the result is
    // compared.
    struct { const char *a, *b; int sign; } cases[] = {
        {"Hello", "hELLO", 0}, {"abc", "abd", -1}, {"b", "A", 1}, {"ab", "abc", -1},
        {nullptr, "a", -1}, {"a", nullptr, 1}, {nullptr, nullptr, 0},
    };
    for (auto& c : cases) {
        int r = zqstricmp(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << (c.a ? c.a : "null") << " vs " << (c.b ? c.b : "null");
    }
    EXPECT_EQ(zqstrnicmp("ABCx", "abcy", 3), 0);
}

TEST(ZqStringConvert, EucKrBecomesUtf8WithoutCuttingACharacter) {
    // The literal is split because the A would otherwise be read as another digit of the hex
    // escape.
    const char euckr[] = "\xC7\xD1\xB1\xDB" "A";  // "한글A"
    char out[16];
    EXPECT_EQ(ZqStringConvert::MbsToUtf8(out, sizeof(out), euckr), 7);
    EXPECT_STREQ(out, "\xED\x95\x9C\xEA\xB8\x80" "A");
    // Both characters would fill all 6 bytes and leave no room for the terminator, so the second
    // is dropped whole.
    char small[6];  // room for one Korean character (3 bytes) but not two
    EXPECT_EQ(ZqStringConvert::MbsToUtf8(small, sizeof(small), euckr), 3);
    EXPECT_STREQ(small, "\xED\x95\x9C");
    char back[16];
    EXPECT_EQ(ZqStringConvert::Utf8ToMbs(back, sizeof(back), out), 5);
    EXPECT_STREQ(back, euckr);
    engine::ScopedLogCapture quiet;
    EXPECT_EQ(ZqStringConvert::MbsToUtf8(out, sizeof(out), "A\xFF\xFF"), 1);  // invalid tail dropped
    EXPECT_STREQ(out, "A");
    EXPECT_EQ(ZqStringConvert::MbsToUtf8(out, sizeof(out), "x", "no-such-codepage"), -1);
}

TEST(ZqStringConvert, Utf16RoundTripAndCharacterIndexes) {
    const char* text = "a\xED\x95\x9C\xF0\x9F\x98\x80z";  // a, 한, U+1F600, z
    EXPECT_EQ(zqUTF8CharNum(text), 4);
    uint16_t units[16];
    EXPECT_EQ(ZqStringConvert::Utf8ToUtf16(units, 16, text), 5);  // the emoji takes a pair
    EXPECT_EQ(units[2], 0xD83D);
    char back[32];
    ZqStringConvert::Utf16ToUtf8(back, sizeof(back), units);
    EXPECT_STREQ(back, text);
    // The characters start at bytes 0, 1, 4 and 8, and the text ends at 9, which is also the
    // answer for an index past the end.
    EXPECT_EQ(ZqStringConvert::Utf8CharIndex(text, 2), 4);
    EXPECT_EQ(ZqStringConvert::Utf8CharIndex(text, 3), 8);
    EXPECT_EQ(ZqStringConvert::Utf8CharIndex(text, 10), 9);
    EXPECT_EQ(ZqStringConvert::Utf8ToUtf16(units, 3, text), 2);  // no half pair at the end
}

}  // namespace
