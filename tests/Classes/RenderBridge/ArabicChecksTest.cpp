// Shaping where a lam-alef ligature opens a run or follows a letter that does not join.
#include <gtest/gtest.h>

#include <vector>

#include "ui/cStyleFont.h"

namespace {

std::vector<uint16_t> shaped(std::vector<uint16_t> text) {
    const int n = cStyleFont::replaceArabicGraphic(text.data(), static_cast<int>(text.size()));
    text.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return text;
}

// The ligature takes its isolated form first in a run and after a non-joining letter, and
// the letter after it starts again as if alone or initial.
TEST(ArabicChecksTest, ALigatureJoinsNothingAfterIt) {
    EXPECT_EQ(shaped({0x0644, 0x0627, 0x0628}), (std::vector<uint16_t>{0xFEFB, 0xFE8F}));
    EXPECT_EQ(shaped({0x0644, 0x0623, 0x0628, 0x0628}), (std::vector<uint16_t>{0xFEF7, 0xFE91, 0xFE90}));
    EXPECT_EQ(shaped({0x0627, 0x0644, 0x0627}), (std::vector<uint16_t>{0xFE8D, 0xFEFB}));
}

}  // namespace
