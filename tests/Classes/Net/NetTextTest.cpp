#include <gtest/gtest.h>

#include <string>

#include "Net/NetText.h"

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

}  // namespace
