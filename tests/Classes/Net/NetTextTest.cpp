#include <gtest/gtest.h>

#include <string>

#include "wire/NetText.h"

namespace {

TEST(NetText, FixedFieldsWithoutANulAreReadBoundedAndTerminated) {
    const char full[8] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
    EXPECT_EQ(nettext::FieldString(full, 8), "abcdefgh");
    char dst[5];
    EXPECT_EQ(nettext::CopyField(dst, sizeof(dst), full, 8), 4u);
    EXPECT_STREQ(dst, "abcd");
    char field[4];
    nettext::WriteFieldCut(field, 4, "abcdef");
    EXPECT_EQ(std::string(field, 4), std::string("abc\0", 4));
    nettext::WriteFieldEmptyWhenLonger(field, 4, "abcd");
    EXPECT_EQ(std::string(field, 4), std::string(4, '\0'));
    nettext::WriteFieldEmptyWhenLonger(field, 4, "abc");
    EXPECT_EQ(std::string(field, 4), std::string("abc\0", 4));
}

// A cut backs off to the start of a UTF-8 sequence it would split; text that is not UTF-8 at
// the cut, or that fits, keeps the plain limit.
TEST(NetText, CutsNeverSplitAUtf8Sequence) {
    struct {
        const char* text;
        size_t limit;
        size_t kept;
    } cases[] = {
        {"ab\xC3\xA9", 3, 2},          // two-byte sequence split after its lead
        {"ab\xC3\xA9", 4, 4},          // fits whole
        {"a\xE2\x82\xAC", 2, 1},      // three-byte sequence, one byte in
        {"a\xE2\x82\xAC", 3, 1},      // two bytes in
        {"\xF0\x9F\x98\x80z", 3, 0},  // four-byte sequence, three bytes in
        {"\xF0\x9F\x98\x80z", 4, 4},  // ends exactly after it
        {"abc", 2, 2},                 // plain text
        {"\x80\x80\x80\x80\x80", 3, 3},  // stray continuation bytes: not UTF-8, plain cut
        {"", 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        EXPECT_EQ(nettext::CutLength(c.text, c.limit), c.kept);
    }
    char field[4];
    nettext::WriteFieldCut(field, 4, "ab\xC3\xA9");
    EXPECT_EQ(std::string(field, 4), std::string("ab\0\0", 4));
}

}  // namespace
