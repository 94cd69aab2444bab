// The styled text node and its layout engine without a GL surface: the tag language, the
// index tags, line breaking, three dots, auto size, vertical offsets, the passes it emits and
// the colour rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "ui/CCZqFontEx.h"
#include "ui/cStyleFont.h"
#include "StyledTextFixture.h"
#include "zqrender/ZqMessageBox.h"
#include "support/DrawnText.h"

using styledtest::StyledTextTest;

namespace {

// The tests recognise a styled letter by this exact colour, alpha included, and colourLetters and
// the widths lambda spell the same values out again as Color4B literals. Changing only one side
// turns 'r' into '?' and puts the widths into the wrong slot.
const ZqColorB kRed(255, 0, 0, 255);
const ZqColorB kGreen(0, 255, 0, 255);

using testsupport::DrawnGlyph;

// The drawn glyphs of the engine, top line first, each line left to right.
std::vector<DrawnGlyph> inReadingOrder(CCZqFontEx* f) {
    std::vector<DrawnGlyph> out;
    // Flattening by position gives up the order in which the glyphs were drawn. Outline or shadow
    // copies would be mixed in with the letters, so callers use nodes that have only a text pass;
    // the test of the passes indexes styledGlyphs directly instead.
    for (const auto& line : testsupport::drawnLines(testsupport::styledGlyphs(f)))
        out.insert(out.end(), line.begin(), line.end());
    return out;
}

// The colour each drawn glyph takes, in reading order: r red, g green, w white, ? other.
std::string colourLetters(CCZqFontEx* f) {
    std::string out;
    for (const DrawnGlyph& g : inReadingOrder(f)) {
        // All four channels must match, so a red letter faded to alpha 128 counts as '?' and not
        // as 'r'.
        if (g.colour == engine::Color4B(255, 0, 0, 255))
            out += 'r';
        else if (g.colour == engine::Color4B(0, 255, 0, 255))
            out += 'g';
        else if (g.colour == engine::Color4B(255, 255, 255, 255))
            out += 'w';
        else
            out += '?';
    }
    return out;
}

}  // namespace

// Both the letters and their colours are checked, because a tag can vanish properly and still
// leave the wrong style active. In the nested case K makes a red, A makes b green, the first
// closing tag returns c to red and the second returns d to the node's white: "rgrw".
TEST_F(StyledTextTest, StyleTagsStyleTheLettersTheyEncloseAndUnknownOrLoneTagsVanish) {
    addStyle("K", kRed);
    addStyle("A", kGreen);
    const struct {
        const char* text;
        const char16_t* letters;
        const char* colours;  // each letter's colour: r K's red, g A's green, w the node's white
    } cases[] = {
        {"<style=K>ab</style>c", u"abc", "rrw"},
        {"<style=missing>ab</style>c", u"abc", "www"},
        {"a<b", u"a<b", "www"},
        {"x</style>y", u"xy", "ww"},
        {"<style=K>a<style=A>b</style>c</style>d", u"abcd", "rgrw"},
        // The closing tag of an unknown key ends the enclosing style.
        {"<style=K>a<style=nope>b</style>c", u"abc", "rrw"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CCZqFontEx* f = label(c.text);
        // The label helper only records a failure and still returns null, so the test has to end
        // here before the pointer is used.
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(drawsLetters(f, c.letters));
        // One glyph per letter: the styled letters draw in their text pass only, no outline.
        EXPECT_EQ(colourLetters(f), c.colours);
    }
}

// The indices count from zero in the order the keys were added, so index 1 of the list A, B
// becomes the key B. With two keys, index 5 is outside the list and both its opening and its
// closing tag go, leaving the bare "x".
TEST_F(StyledTextTest, IndexTagsTakeTheNodesKeysAndVanishForAnIndexOutsideTheList) {
    // The node starts without text because the keys must be in its list before setText, which is
    // where the tags are replaced.
    CCZqFontEx* f = label(nullptr);
    f->AddMultipleStyleID("A");
    f->AddMultipleStyleID("B");
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"<styleIndex=1>x</styleIndex>", "<style=B>x</style>"},
        {"<styleIndex=5>x</styleIndex>", "x"},
        {"<styleIndex=0>a</styleIndex><styleIndex=1>b</styleIndex>", "<style=A>a</style><style=B>b</style>"},
        {"<styleIndex1>x</styleIndex>", "<styleIndex1>x</styleIndex>"},  // no "=": nothing replaced
        {"<styleIndex=0>x", "<style=A>x"},                              // no end tag: stops there
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        f->setText(c.in);
        // The replaced text can be read straight after setText, with no layout in between. The
        // same node serves each case, so the key list has to survive a change of text.
        EXPECT_EQ(f->getText().str(), c.out);
    }
}

TEST_F(StyledTextTest, LinesWrapAtTheLastSpaceOrInsideAWordAndNotUnderWidthAutoSize) {
    CCZqFontEx* f = label("aaa bbb ccc");
    // No layout box is set yet, so this is the natural width of the whole text on one line, from
    // which the narrower box is derived.
    const float lineWidth = f->getTextBounding().size.width;
    const float width = lineWidth * 0.6f;
    f->setLayoutContent(engine::Size(width, 200), CCZqFont::kTextAlignment_Left, CCZqFont::kVertAlignment_None, 1);
    const engine::Rect wrapped = f->getTextBounding();
    EXPECT_LE(wrapped.size.width, width);
    EXPECT_TRUE(drawsLetters(f, u"aaa bbb ccc"));
    const auto lines = testsupport::drawnLines(testsupport::styledGlyphs(f));
    // A box of 60 percent of the line forces at least one break. The exact number of lines depends
    // on the font's advances and is left open.
    EXPECT_GE(lines.size(), 2u) << "the last word is on a later line";
    // The space the line broke at takes no room: every line starts at the left edge.
    for (size_t i = 1; i < lines.size(); ++i)
        EXPECT_NEAR(lines[i].front().x0, lines[0].front().x0, 1.5f) << i;

    // A word without spaces is cut before the letter that overflows.
    f->setText("abcdefghijklmnop");
    f->setLayoutContent(engine::Size(40, 200), CCZqFont::kTextAlignment_Left, CCZqFont::kVertAlignment_None, 1);
    EXPECT_TRUE(drawsLetters(f, u"abcdefghijklmnop"));
    const auto cut = testsupport::drawnLines(testsupport::styledGlyphs(f));
    EXPECT_GE(cut.size(), 3u);
    for (const auto& line : cut)
        for (const DrawnGlyph& g : line) EXPECT_LE(g.x1, 40.0f + 1.0f) << "a glyph ends past the width";

    // With auto size of width (1), nothing wraps.
    f->setSLink(CCZqFontEx::eFontAutoSizeType_Width);
    // This node was cutting lines at a width of 40 a moment ago, so a single line for all six
    // words shows that auto size has switched the wrapping off. The box of 4000 is wide enough
    // that the text has no need to shrink.
    f->setContentSize(engine::Size(4000, 200));
    f->setText("aaa bbb ccc ddd eee fff");
    EXPECT_EQ(testsupport::drawnLines(testsupport::styledGlyphs(f)).size(), 1u);
}

// Both lines hold the same letters, so the first glyphs of the two lines have the same shape and
// their difference in position is purely the movement of the pen.
TEST_F(StyledTextTest, ALineFeedStartsALineAndIsNotDrawn) {
    CCZqFontEx* f = label("ab\nab");
    f->setLayoutContent(engine::Size(500, 200), CCZqFont::kTextAlignment_Left, CCZqFont::kVertAlignment_None, 1);
    const float height = f->getTextBounding().size.height;
    EXPECT_TRUE(drawsLetters(f, u"ab\nab"));
    const auto lines = testsupport::drawnLines(testsupport::styledGlyphs(f));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[1].front().x0, lines[0].front().x0) << "the second line starts at the left edge";
    // The y axis points up, so the first line has the larger y0 and the advance comes out
    // positive.
    const float advance = lines[0].front().y0 - lines[1].front().y0;
    EXPECT_GT(advance, 0);
    CCZqFontEx* one = label("ab");
    one->setLayoutContent(engine::Size(500, 200), CCZqFont::kTextAlignment_Left,
                          CCZqFont::kVertAlignment_None, 1);
    // The height of a block is not the line count times the height of one line. Each further line
    // adds one advance, so two lines measure the height of one plus the distance measured above.
    EXPECT_NEAR(height, one->getTextBounding().size.height + advance, 0.01f)
        << "one line's height plus an advance";
}

TEST_F(StyledTextTest, ThreeDotsEndTheTextWithinTheWidthOnlyWithTheLayoutBoxOn) {
    const char* text = "The quick brown fox jumps over the lazy dog";
    const std::u16string whole = u"The quick brown fox jumps over the lazy dog";
    std::u16string inked;
    for (char16_t c : whole)
        if (c != u' ') inked += c;
    CCZqFontEx* f = label(nullptr);
    f->setLayoutContent(engine::Size(100, 40), CCZqFont::kTextAlignment_Left, CCZqFont::kVertAlignment_Center, 1);
    // The third argument differs from the three dots expected below, so the dots drawn cannot have
    // come from it.
    f->setTextCanonical(text, 100, "~unused~");
    // The sentence has no full stop of its own, so one is added to the letters that the drawn
    // glyphs are matched against.
    const std::u16string shown = testsupport::drawnLetters(f, styledtest::kMain, whole + u".");
    // Without this stop, a result shorter than three letters would make the unsigned size() - 3
    // wrap round and substr throw.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), u"...");
    // Spaces draw no glyph, so the comparison uses the text without them. If "Thequi..." were
    // shown, its nine characters less three dots would be compared with the first six of
    // "Thequickbrown...".
    EXPECT_EQ(shown.substr(0, shown.size() - 3), inked.substr(0, shown.size() - 3))
        << "the text's start, then dots";
    EXPECT_LE(f->getTextBounding().size.width, 100.0f);
    EXPECT_EQ(f->getText().str(), text) << "the node keeps the whole text";

    CCZqFontEx* plain = label(nullptr);
    // The same width of 100 is passed here, but setLayoutContent was never called, so the whole
    // sentence is drawn.
    plain->setTextCanonical(text, 100, "...");
    EXPECT_TRUE(drawsLetters(plain, whole));

    CCZqFontEx* roomy = label(nullptr);
    roomy->setLayoutContent(engine::Size(2000, 40), CCZqFont::kTextAlignment_Left, CCZqFont::kVertAlignment_Center, 1);
    roomy->setTextCanonical("short", 2000, "...");
    EXPECT_TRUE(drawsLetters(roomy, u"short")) << "a text that fits gets no dots";
}

// A text about 200 wide at size 20 needs a size near 20 × 100 / 200 = 10 to fit a width of 100.
// That lies well inside the range from 8 to 20, so neither end of the search can pass for a
// result.
TEST_F(StyledTextTest, AutoSizeHalvesTowardsAFittingSizeBetweenEightAndTheSize) {
    CCZqFontEx* probe = label("MMMMMMMMMMMM", 20);
    const float full = probe->getTextBounding().size.width;
    ASSERT_GT(full, 100);
    // A text about 200 wide at size 20 in a box 100 wide.
    std::string text = "MMMMMMMMMMMM";
    while (probe->getTextBounding().size.width < 200) probe->setText((text += "M").c_str());
    CCZqFontEx* f = label(text.c_str(), 20);
    f->setContentSize(engine::Size(100, 40));
    f->setSLink(CCZqFontEx::eFontAutoSizeType_Width);
    // The size is fitted during the layout that this call runs, so it has to come before the font
    // size is read.
    const engine::Rect bound = f->getTextBounding();
    EXPECT_GE(f->getFontSize(), 8.0f);
    EXPECT_LT(f->getFontSize(), 20.0f);
    EXPECT_LE(bound.size.width, 100.0f);
    // The fitted size must not replace the size the node was given, or a later fit would start
    // from the shrunken one.
    EXPECT_FLOAT_EQ(f->getOriginalFontSize(), 20.0f);
    // Half the size no longer fits twice the text: the search had room to find it.
    EXPECT_GT(f->getFontSize(), 8.5f);

    // A text that fits nowhere stays at the last size tried, just above 8.
    std::string longer(200, 'M');
    // Twelve Ms are over 100 wide at size 20, as asserted above, so 200 of them still take roughly
    // 660 at size 8. No size in the range can fit them into 100.
    CCZqFontEx* g = label(longer.c_str(), 20);
    g->setContentSize(engine::Size(100, 40));
    g->setSLink(CCZqFontEx::eFontAutoSizeType_Width);
    g->getTextBounding();
    EXPECT_GE(g->getFontSize(), 8.0f);
    EXPECT_LT(g->getFontSize(), 9.0f);
}

TEST_F(StyledTextTest, IncludeSizeByType) {
    const engine::Size box(100, 50);
    const struct {
        int type;
        engine::Size text;
        bool fits;
    } cases[] = {{0, {500, 500}, true}, {1, {100, 500}, true}, {1, {101, 1}, false}, {2, {500, 50}, true},
                 {2, {1, 51}, false},   {3, {100, 50}, true},  {3, {100, 51}, false}};
    // Type 0 limits nothing, 1 the width, 2 the height and 3 both. A text exactly as large as the
    // box fits: with type 1 in a box 100 wide, a width of 100 passes whatever the height, and 101
    // fails even at height 1.
    for (const auto& c : cases) EXPECT_EQ(CCZqFontEx::IsIncludeSize(c.type, box, c.text), c.fits) << c.type;
}

// One node is laid out again for each alignment and its origins are collected, since the checks
// after the loop compare the alignments with each other and not with fixed coordinates.
TEST_F(StyledTextTest, TheBlockIsOffsetByItsVerticalAlignment) {
    CCZqFontEx* f = label("Hg\nHg");
    const float H = 200;
    const struct {
        CCZqFont::VertAlignment valign;
        const char* name;
    } cases[] = {{CCZqFont::kVertAlignment_Top, "top"},
                 {CCZqFont::kVertAlignment_Center, "centre"},
                 {CCZqFont::kVertAlignment_Bottom, "bottom"},
                 {CCZqFont::kVertAlignment_None, "none"}};
    std::map<std::string, float> origin;
    float height = 0, advance = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f->setLayoutContent(engine::Size(300, H), CCZqFont::kTextAlignment_Left, c.valign, 1);
        const engine::Rect r = f->getTextBounding();  // the text's rectangle in the node
        origin[c.name] = r.origin.y;
        height = r.size.height;
        const std::vector<DrawnGlyph> glyphs = testsupport::styledGlyphs(f);
        ASSERT_FALSE(glyphs.empty());
        // With y pointing up, y1 is a glyph's upper edge and y0 its lower one. The extremes start
        // from a real glyph, because starting from 0 would give a false bottom for a block that
        // lies wholly above it.
        float top = glyphs[0].y1, bottom = glyphs[0].y0;
        for (const DrawnGlyph& g : glyphs) top = std::max(top, g.y1), bottom = std::min(bottom, g.y0);
        const auto lines = testsupport::drawnLines(glyphs);
        ASSERT_EQ(lines.size(), 2u);
        advance = lines[0].front().y0 - lines[1].front().y0;
        // The ink of "H" and "g" reaches the block's top and bottom, within a pixel of padding.
        if (c.valign == CCZqFont::kVertAlignment_Top) { EXPECT_NEAR(top, H, 1.5f); }
        if (c.valign == CCZqFont::kVertAlignment_Bottom) { EXPECT_NEAR(bottom, 0, 1.5f); }
        if (c.valign == CCZqFont::kVertAlignment_Center) { EXPECT_NEAR((top + bottom) * 0.5f, H * 0.5f, 1.5f); }
    }
    EXPECT_FLOAT_EQ(origin["none"], 0);
    // The free space is what the alignment shares out. A block 50 high in the box of 200 would sit
    // 150 higher at the top than at the bottom, and 75 higher when centred.
    EXPECT_NEAR(origin["top"] - origin["bottom"], H - height, 1e-3f);
    EXPECT_NEAR(origin["centre"] - origin["bottom"], (H - height) * 0.5f, 1e-3f);
    EXPECT_GT(origin["bottom"], advance) << "the last line's descent lies below its pen";
}

TEST_F(StyledTextTest, StyledSizesFollowLaterSizeChangesOfTheNode) {
    addStyle("big", kRed, 40);
    addStyle("nosize", kGreen, 0);
    const char* text = "<style=big>a</style>a<style=nosize>a</style>";
    CCZqFontEx* f = label(text, 20);
    const float lineWidth = f->getTextBounding().size.width;
    // The glyphs of one letter: red at the style's size, white and green at the node's.
    auto widths = [](CCZqFontEx* node, float* big, float* plain, float* nosize) {
        const std::vector<DrawnGlyph> glyphs = testsupport::styledGlyphs(node);
        // A failed ASSERT leaves only this lambda, which is why it returns nothing and hands the
        // widths back through pointers. The outputs then keep their zeros, and the check that
        // plain is above 0 stops the test before the ratios are compared.
        ASSERT_EQ(glyphs.size(), 3u);
        for (const DrawnGlyph& g : glyphs) {
            const float w = g.x1 - g.x0;
            if (g.colour == engine::Color4B(255, 0, 0, 255))
                *big = w;
            else if (g.colour == engine::Color4B(0, 255, 0, 255))
                *nosize = w;
            else
                *plain = w;
        }
    };
    float big = 0, plain = 0, nosize = 0;
    widths(f, &big, &plain, &nosize);
    ASSERT_GT(plain, 0);
    // The entry's size of 40 is twice the node's 20, so the same letter is drawn twice as wide.
    EXPECT_NEAR(big, 2 * plain, 0.01f);
    EXPECT_NEAR(nosize, plain, 0.01f) << "an entry without a size keeps the owner's scale as its own";

    // Shrinking to fit (auto size, the original size kept) scales styled letters alike.
    CCZqFontEx* g = label(text, 20);
    g->setContentSize(engine::Size(lineWidth * 0.6f, 200));
    g->setSLink(CCZqFontEx::eFontAutoSizeType_Width);
    g->getTextBounding();
    const float shrunk = g->getFontSize();
    ASSERT_LT(shrunk, 20.0f);
    float bigSmall = 0, plainSmall = 0, nosizeSmall = 0;
    widths(g, &bigSmall, &plainSmall, &nosizeSmall);
    // Were the fit to end at size 12, the plain letter would have 12 / 20 = 0.6 of its former
    // width, and the red one would be drawn as if at 24 instead of staying at 40.
    EXPECT_NEAR(plainSmall, plain * shrunk / 20.0f, 0.01f);
    EXPECT_NEAR(bigSmall, 2 * plainSmall, 0.01f);

    // A style measured against no face size falls back to the owner's scale.
    cStyleList styles;
    _stringTableData entry;
    entry.fontSize = 40;
    styles.push(entry, 0, 0.5f);
    // The stored scale is 0: neither the 0.5 handed in nor a quotient of 40 by the face size of
    // zero, which would be infinite.
    EXPECT_EQ(styles.get(0)->fontScale, 0.0f);
}

TEST_F(StyledTextTest, FixedDigitsMeasureEveryDigitAsOneCharacter) {
    // A node's engine, as the node gives it, with the fixed-digit switch set before it lays out.
    CCZqFontEx* f = label("1W8");
    f->getTextBounding();
    auto drawn = [&](bool fixed) {
        // Each call builds its own engine, so the switch set for one run cannot leak into the
        // other. The node must be set before parse, which lays out that node's text.
        cStyleFont engine;
        engine.setCCZqFont(f);
        engine.setFixedNumberFontSize('W', fixed);
        engine.parse();
        return testsupport::drawnGlyphs(&engine);
    };
    // Three Ws serve as the ruler: their pens show where each letter must start when every digit
    // advances like a W.
    CCZqFontEx* ws = label("WWW");
    const std::vector<DrawnGlyph> even = testsupport::styledGlyphs(ws);
    DrawnGlyph one, w, eight;
    // A glyph's x0 is its pen position plus the letter's own side offset. These single glyphs
    // supply that offset, and subtracting it below leaves the bare pen positions to compare.
    ASSERT_TRUE(testsupport::glyphOfLetter(styledtest::kMain, 20, u'1', &one));
    ASSERT_TRUE(testsupport::glyphOfLetter(styledtest::kMain, 20, u'W', &w));
    ASSERT_TRUE(testsupport::glyphOfLetter(styledtest::kMain, 20, u'8', &eight));
    ASSERT_EQ(even.size(), 3u);

    // Fixed: the letters stay, and each pen advances as far as after a W.
    const std::vector<DrawnGlyph> fixed = drawn(true);
    ASSERT_EQ(fixed.size(), 3u);
    EXPECT_TRUE(fixed[0].sameGlyph(one)) << "the letter itself stays";
    EXPECT_TRUE(fixed[2].sameGlyph(eight));
    EXPECT_NEAR(fixed[1].x0 - w.x0, even[1].x0 - w.x0, 0.01f);
    // The third letters differ, an 8 here and a W in the ruler, so each side subtracts the offset
    // of its own letter.
    EXPECT_NEAR(fixed[2].x0 - eight.x0, even[2].x0 - w.x0, 0.01f);

    // Off again: a 1 advances less than a W.
    const std::vector<DrawnGlyph> unfixed = drawn(false);
    ASSERT_EQ(unfixed.size(), 3u);
    EXPECT_LT(unfixed[1].x0 - w.x0, even[1].x0 - w.x0 - 0.5f);
}

TEST_F(StyledTextTest, ALongTextIsCutAtACharacterBoundary) {
    std::string text;
    for (int i = 0; i < 1500; ++i) text += "\xC3\xA9";  // é, two bytes
    CCZqFontEx* f = label(text.c_str());
    // The 1,500 letters take 3,000 bytes. 511 of them fill 1,022 bytes, and the 1,023rd byte is
    // only the first half of the next letter, so the cut has to fall one byte earlier or a broken
    // character would be decoded.
    EXPECT_TRUE(drawsLetters(f, std::u16string(511, u'\u00E9'))) << "1,023 bytes hold 511 whole letters";
}

TEST_F(StyledTextTest, PassesGoShadowThenOutlineAroundACircleThenText) {
    const engine::Color4B white(255, 255, 255, 255), blue(0, 0, 255, 255), black(0, 0, 0, 255);
    CCZqFontEx* f = label("ab", 20);
    f->setOutline(blue, 0.1f, 4);
    const std::vector<DrawnGlyph> drawn = testsupport::styledGlyphs(f);
    // The glyphs come in the order they are drawn, pass by pass: 4 × 2 outline glyphs at indices 0
    // to 7, then the two text glyphs at 8 and 9. The index checks below rely on that order.
    ASSERT_EQ(drawn.size(), 10u) << "four outline copies of both letters, then the text";
    const std::vector<DrawnGlyph> text = testsupport::glyphsIn(drawn, white);
    ASSERT_EQ(text.size(), 2u);
    EXPECT_EQ(drawn[8].colour, white) << "the text draws after every outline copy";
    EXPECT_EQ(drawn[9].colour, white);
    // Outline copies at distance 20 × 0.1 in quarter turns.
    for (int i = 0; i < 4; ++i) {
        // The factor is π / 180 rounded. After three quarter turns the angle is 4.71231 instead of
        // 4.71239, which moves a copy at distance 2 by less than 0.0002, within the tolerance.
        const float angle = 90.0f * 0.017453f * i;
        for (int k = 0; k < 2; ++k) {
            // Each copy draws both letters before the next copy starts, so letter k of copy i is
            // at 2 × i + k; the b of the last copy is at 7.
            const DrawnGlyph& copy = drawn[static_cast<size_t>(2 * i + k)];
            EXPECT_EQ(copy.colour, blue);
            EXPECT_NEAR(copy.x0 - text[k].x0, 2.0f * std::cos(angle), 1e-3f) << i;
            EXPECT_NEAR(copy.y0 - text[k].y0, 2.0f * std::sin(angle), 1e-3f) << i;
        }
    }

    CCZqFontEx* s = label("ab", 20);
    s->setShadow(black, engine::Vec2(0.5f, 0.25f));
    const std::vector<DrawnGlyph> shadowed = testsupport::styledGlyphs(s);
    ASSERT_EQ(shadowed.size(), 4u);
    EXPECT_EQ(shadowed[0].colour, black) << "the shadow draws first";
    EXPECT_EQ(shadowed[2].colour, white);
    EXPECT_FLOAT_EQ(shadowed[0].x0 - shadowed[2].x0, 10.0f);
    // The offset is a fraction of the font size, 20 × 0.25 = 5. A positive y moves the shadow
    // down, which is negative on this upward axis, while a positive x moves it right.
    EXPECT_FLOAT_EQ(shadowed[0].y0 - shadowed[2].y0, -5.0f);
}

TEST_F(StyledTextTest, TheNodesOpacityEntersTheTextAlphaOnce) {
    addStyle("K", ZqColorB(200, 100, 50, 200));
    CCZqFontEx* f = label("<style=K>a</style>b");
    f->setOpacity(128);
    const std::vector<DrawnGlyph> faded = inReadingOrder(f);
    ASSERT_EQ(faded.size(), 2u) << "no outline or shadow pass";
    EXPECT_EQ(faded[1].colour, engine::Color4B(255, 255, 255, 128));
    // The style's alpha is scaled by the node's opacity: 200 × 128 / 255 is 100 after rounding
    // down. Applied twice it would be 50, and the plain letter would drop from 128 to 64.
    EXPECT_EQ(faded[0].colour, engine::Color4B(200, 100, 50, 100));

    CCZqFontEx* g = label("<style=K>a</style>b");
    g->setColor(engine::Color3B(255, 128, 255));
    const std::vector<DrawnGlyph> tinted = inReadingOrder(g);
    ASSERT_EQ(tinted.size(), 2u);
    // The node's colour multiplies the style's channel by channel, so only green changes: 100 ×
    // 128 / 255 gives 50. The style's alpha of 200 stays, as the opacity was not touched.
    EXPECT_EQ(tinted[0].colour, engine::Color4B(200, 50, 50, 200));
    EXPECT_EQ(tinted[1].colour, engine::Color4B(255, 128, 255, 255));
}

TEST_F(StyledTextTest, SpecialStringFormsRestyleANodeShowingTheirTextAndDropMissingStyles) {
    addStyle("form.style", ZqColorB(0, 0, 255, 255), 26);
    // The table's text has a line feed that the node's text lacks, and the form must still match,
    // so line feeds do not count in the comparison.
    table->setText("text.key", "Special\nText");
    CCZqFontEx* f = label("SpecialText", 20);
    f->setSpecialStrForm({{"text.key", "form.style"}, {"other.key", "x"}});
    f->updateSpecialStringForm();
    EXPECT_FLOAT_EQ(f->getFontSize(), 26);
    EXPECT_EQ(f->getTextColor(), engine::Color4B(0, 0, 255, 255));
    // The alignment comes from the entry too: addStyle gives every entry the value 1.
    EXPECT_EQ(f->getLayoutAlignment(), 1);

    CCZqFontEx* g = label("SpecialText", 20);
    g->setSpecialStrForm({{"text.key", "no.such.style"}});
    // This first update finds the text but not its style, and that removes the form. It has to run
    // before the style is added, or the form would simply apply.
    g->updateSpecialStringForm();
    EXPECT_FLOAT_EQ(g->getFontSize(), 20);
    addStyle("no.such.style", ZqColorB(0, 255, 0, 255), 30);
    g->updateSpecialStringForm();
    EXPECT_FLOAT_EQ(g->getFontSize(), 20) << "the form was dropped: the style added later changes nothing";
}

TEST_F(StyledTextTest, CopiesTakeTheSettingsButNoPictureAndConstructionMakesAlphasOpaque) {
    // No entry K is added in this test, so the tag vanishes and the x takes the node's own text
    // colour, which the colour filters below depend on.
    CCZqFontEx* f = label("<style=K>x</style>", 24);
    f->setTextColor(engine::Color4B(10, 20, 30, 40));
    f->setOutline(engine::Color4B(1, 2, 3, 4), 0.1f, 8);
    f->setSLink(3);
    f->setSpecialStrForm({{"a", "b"}});
    CCZqFontEx* copy = CCZqFontEx::createCopy(*f);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getText(), f->getText());
    EXPECT_FLOAT_EQ(copy->getFontSize(), 24);
    EXPECT_EQ(copy->getTextColor(), engine::Color4B(10, 20, 30, 255));
    // The copy's outline colour, made opaque, is read from a drawn frame in StyledTextDrawTest.
    EXPECT_EQ(testsupport::fittedAxes(copy), 3);
    // The copy shares the original's font object instead of opening the file again.
    EXPECT_EQ(copy->getFont(), f->getFont());
    // The copy's engine lays out the copy's own text.
    copy->setText("<style=K>yz</style>");
    copy->getTextBounding();
    // The original is laid out after the copy's text has changed, so an engine shared between the
    // two nodes would show up as the wrong letters in one of them.
    f->getTextBounding();
    // The text passes only (the outline copies draw in the outline's colour).
    const engine::Color4B copyText(10, 20, 30, 255), originalText(10, 20, 30, 40);
    EXPECT_TRUE(drawsLetters(copy, u"yz", &copyText));
    EXPECT_TRUE(drawsLetters(f, u"x", &originalText));
    // The copy gets the original's text back because the special form at the end matches on it;
    // with "yz" still set, the key "a" would not apply.
    copy->setText(f->getText().c_str());
    EXPECT_FALSE(copy->IsMakeRenderTexture());

    CCZqFontEx* assigned = label("other", 12);
    assigned->setTextColor(engine::Color4B(0, 0, 0, 7));
    assigned->assign(*f);
    // Assignment differs from createCopy here: red, green and blue come from the source, but the
    // target's alpha of 7 stays, where a copy gets 255.
    EXPECT_EQ(assigned->getTextColor(), engine::Color4B(10, 20, 30, 7)) << "assignment keeps the alpha";

    // The copy took the special form: showing the text of key "a", it takes the style "b".
    addStyle("b", ZqColorB(0, 0, 255, 255), 30);
    table->setText("a", "<style=K>x</style>");
    copy->updateSpecialStringForm();
    EXPECT_FLOAT_EQ(copy->getFontSize(), 30);
}

TEST_F(StyledTextTest, AFontNoFileOpensShowsTheNotificationBox) {
    ZqMessageBoxLog::Clear();
    // The default font has to be unopenable as well, or the node could fall back to it and be
    // created after all. The fixture's saved value puts the name back after the test.
    CCZqUILayer::s_defaultFontName = "/no/such/default.ttf";
    EXPECT_EQ(CCZqFontEx::fontWithFile("/no/such/font.ttf", 20), nullptr);
    const std::vector<ZqMessageBoxRecord> boxes = ZqMessageBoxLog::Recent();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().title, "Notification");
    // The message names the file that was asked for, not the default font, although neither can be
    // opened.
    EXPECT_EQ(boxes.back().message, "Get Font data from file(/no/such/font.ttf) failed!");
    EXPECT_TRUE(CCZqFontEx::IgnoreFontNames.count("/no/such/font.ttf"));
}
