// Arabic shaping into presentation forms and right-to-left lines of the layout engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/cStyleFont.h"
#include "StyledTextFixture.h"

using styledtest::StyledTextTest;

namespace {

// Feeds 16-bit units through the in-place shaper and compares the result, then checks drawn glyphs
// of whole labels for line order, mirrored brackets and words cut by the width. This helper adds a
// zero after the text and leaves it out of the default count, then trims the buffer to the
// returned length, which shrinks when a lam and alef merge. The label tests write their text as
// UTF-16 and pass it through utf8() first.
std::vector<uint16_t> shape(std::vector<uint16_t> units, int count = -1) {
    units.push_back(0);
    const int n = cStyleFont::replaceArabicGraphic(units.data(), count < 0 ? int(units.size()) - 1 : count);
    units.resize(static_cast<size_t>(n));
    return units;
}

// Encodes each 16-bit unit on its own in one to three bytes, so the input must hold no surrogate
// pairs. For example 0x0628 becomes 0xD8 0xA8.
std::string utf8(const std::u16string& s) {
    std::string out;
    for (char16_t c : s) {
        if (c < 0x80) out += char(c);
        else if (c < 0x800) out += char(0xC0 | (c >> 6)), out += char(0x80 | (c & 0x3F));
        else out += char(0xE0 | (c >> 12)), out += char(0x80 | ((c >> 6) & 0x3F)), out += char(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace

TEST(ArabicShaping, FormsFollowThePlaceInTheRunAndTheLettersThatDoNotJoin) {
    const struct {
        std::vector<uint16_t> in;
        std::vector<uint16_t> out;
        const char* what;
    } cases[] = {
        {{0x0644, 0x0627}, {0xFEFB}, "lam alef is one ligature"},
        {{0x0644, 0x0622}, {0xFEF5}, "lam alef madda"},
        {{0x0628}, {0xFE8F}, "a lone letter is isolated"},
        {{0x0628, 0x0628}, {0xFE91, 0xFE90}, "initial then final"},
        {{0x0628, 0x0628, 0x0628}, {0xFE91, 0xFE92, 0xFE90}, "initial, medial, final"},
        {{0x0627, 0x0628}, {0xFE8D, 0xFE8F}, "alef does not join the letter after it"},
        {{0x0628, 0x0627, 0x0628}, {0xFE91, 0xFE8E, 0xFE8F}, "final alef, then isolated"},
        {{0x0628, 0x0644, 0x0627, 0x0628}, {0xFE91, 0xFEFC, 0xFE8F}, "a middle ligature takes its final form"},
        {{'a', 0x0628, ' ', 0x0628}, {'a', 0xFE8F, ' ', 0xFE8F}, "other units break runs"},
        {{0x0660}, {0x0660}, "Arabic outside the shapeable set passes"},
    };
    // Each case runs from a fresh copy, because shape() takes its units by value and the shaper
    // overwrites them.
    for (const auto& c : cases) EXPECT_EQ(shape(c.in), c.out) << c.what;
}

TEST(ArabicShaping, ShapingNeverReadsPastItsCount) {
    // The alef after the count must not make the last lam a ligature.
    std::vector<uint16_t> units{0x0628, 0x0644, 0x0627, 0};
    // The returned length alone would not show an overrun: beh plus a lam-alef ligature is also
    // two units. The form of the second unit tells them apart, 0xFEDE for a plain final lam
    // against 0xFEFC for the ligature.
    const int n = cStyleFont::replaceArabicGraphic(units.data(), 2);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(units[0], 0xFE91);
    EXPECT_EQ(units[1], 0xFEDE) << "final lam";
    EXPECT_EQ(units[2], 0x0627) << "units past the count are left alone";
    EXPECT_EQ(cStyleFont::replaceArabicGraphic(nullptr, 4), 0);
}

TEST(ArabicShaping, ClassesAndTheEndOfACutWord) {
    EXPECT_EQ(cStyleFont::letterType('7'), cStyleFont::eType_Digit);
    EXPECT_EQ(cStyleFont::letterType('('), cStyleFont::eType_Symbol);
    EXPECT_EQ(cStyleFont::letterType(0x0628), cStyleFont::eType_Arabic);
    EXPECT_EQ(cStyleFont::letterType(0xFEFB), cStyleFont::eType_Arabic);
    EXPECT_EQ(cStyleFont::letterType('x'), cStyleFont::eType_Other);
    EXPECT_TRUE(cStyleFont::checkNumberSymbol('.'));
    EXPECT_FALSE(cStyleFont::checkNumberSymbol('-'));
    // A cut removes the letter that followed, so a form that joins onward is swapped for the one
    // that does not, keeping any join to the letter before.
    EXPECT_EQ(cStyleFont::arabicEndGraphicLetter(0xFE91), 0xFE8F) << "initial becomes isolated";
    EXPECT_EQ(cStyleFont::arabicEndGraphicLetter(0xFE92), 0xFE90) << "medial becomes final";
    EXPECT_EQ(cStyleFont::arabicEndGraphicLetter(0xFE8E), 0xFE8E) << "alef has no initial form";
    EXPECT_EQ(cStyleFont::arabicBracketGraphicLetter('('), ')');
    EXPECT_EQ(cStyleFont::arabicBracketGraphicLetter('}'), '{');
}

TEST_F(StyledTextTest, RightToLeftLinesMirrorBracketsAndKeepNumbersAndLatinInReadingOrder) {
    CCZqFontEx* f = label(utf8(u"\u0628(\u0628").c_str());
    // The bracket breaks the run, so both letters are isolated rather than initial and final.
    EXPECT_TRUE(drawsLetters(f, u"\uFE8F)\uFE8F")) << "read as Arabic: mirrored, end forms";

    // Read right to left: the Arabic word drawn rightmost, then "3.14", then "abc" leftmost,
    // each run kept in its own order.
    CCZqFontEx* g = label(utf8(u"\u0628\u0628 3.14 abc").c_str());
    // The word's initial form 0xFE91 stands rightmost and its final form 0xFE90 to the left of it,
    // since the glyphs are compared from left to right.
    EXPECT_TRUE(drawsLetters(g, u"abc 3.14 \uFE90\uFE91"));
}

TEST_F(StyledTextTest, AnArabicWordCutByTheWidthEndsItsLineInAnIsolatedOrFinalForm) {
    std::u16string word(14, u'\u0628');
    CCZqFontEx* f = label(utf8(word).c_str());
    // A width of 40 is too narrow for fourteen joined letters, while the height of 300 leaves room
    // for the lines this makes.
    f->setLayoutContent(engine::Size(40, 300), CCZqFont::kTextAlignment_Left, CCZqFont::kVertAlignment_None, 1);
    f->getTextBounding();
    testsupport::DrawnGlyph isolated, final;
    ASSERT_TRUE(testsupport::glyphOfLetter(styledtest::kMain, f->getFontSize(), u'\uFE8F', &isolated));
    ASSERT_TRUE(testsupport::glyphOfLetter(styledtest::kMain, f->getFontSize(), u'\uFE90', &final));
    // Lines are reversed, so the logical end of each line is its leftmost letter.
    const auto lines = testsupport::drawnLines(testsupport::styledGlyphs(f));
    // At least two lines prove that the word was cut; with one line the loop below would say
    // nothing about cuts.
    EXPECT_GE(lines.size(), 2u);
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].front().sameGlyph(isolated) || lines[i].front().sameGlyph(final))
            << "line " << i;
}
