/*
 * Builds string-table files byte by byte, loads them, and checks what comes back as texts, entry
 * data, font nodes and drawn frames. Both fixtures use the one shared table and write to the same
 * path before loading, so a second load in a test is a reload that replaces the first. The bytes
 * come in two layouts: current() around one or more block() parts, and older() records simply
 * joined together. The drawing tests load the same way, then render a node alone in a scene and
 * measure its coloured pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "ui/CCZqFontEx.h"
#include "ui/CCZqUILayer.h"
#include "TextTableBytes.h"
#include "UtilTestSupport.h"
#include "ui/Text/cStringTable.h"
#include "ui/Text/cStringTableLoader.h"
#include "engine/Ref.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "support/DrawnText.h"
#include "support/DrawingSurface.h"
#include "support/ScopedRestore.h"
#include "zqrender/ZqFont.h"
#include "zqrender/ZqMessageBox.h"
#include "zqrender/ZqResManager.h"

using namespace texttable;
using utiltest::kMono;
using utiltest::kSans;
using utiltest::kSansBold;

namespace {

// Fixture for the tests that need no drawing. A test passes raw file bytes to loadBytes() and then
// questions the table directly.
class StringTable : public ::testing::Test {
protected:
    void SetUp() override {
        table = cStringTable::sharedClass();
        CCZqUILayer::s_defaultFontName = kSans;
    }
    void TearDown() override {
        // Lets go of what the test autoreleased while the content root and the other members still
        // exist; members are destroyed only after TearDown.
        pool.clear();
    }
    bool loadBytes(const std::string& bytes) {
        root.put("Data/ADD_ALL_EX", bytes);
        return table->load("Data/ADD_ALL_EX");
    }
    // Takes a plain pointer so that a test can pass a null key through to the table.
    std::string text(const char* key) { return table->getText(key).str(); }

    engine::AutoreleasePool pool;
    utiltest::ContentRoot root;
    cStringTable* table = nullptr;
    // Takes its copy when the fixture is constructed, before SetUp overwrites the default font
    // name. Moving the overwrite into an earlier member's initialization would save the wrong
    // name.
    testsupport::ScopedRestore<std::string> savedDefault{CCZqUILayer::s_defaultFontName};
};

// Fields in order: outline colour, outline width, shadow colour, shadow x and y offset. The
// all-zero half is the effect the style does not use: an entry with kOutlined must report an
// outline and no shadow, and one with kShadowed a shadow.
const Style kOutlined{{10, 20, 30, 255}, 0.2f, {0, 0, 0, 0}, 0, 0};
const Style kShadowed{{0, 0, 0, 0}, 0, {1, 2, 3, 128}, 1.5f, 2.5f};

// Walks the table through its states: before a successful load the answer is a fixed text whatever
// the key, afterwards an unknown key answers with itself and a null key with an empty string. A
// failed load does not count as loaded.
TEST_F(StringTable, AnswersNotInitializedUntilLoadedAndTheKeyForUnknownKeys) {
    EXPECT_EQ(text("any"), "Not initialized!");
    EXPECT_FALSE(table->load("Data/ADD_ALL_EX")) << "no file yet";
    EXPECT_EQ(text("any"), "Not initialized!");
    EXPECT_FALSE(table->load(nullptr));
    EXPECT_FALSE(table->load(""));

    // An entry reads key, text index, colour, style index, font size, font index, horizontal and
    // vertical alignment. block() takes fonts, texts, long texts, styles and entries. Style index
    // 0 points at nothing here, as the block has no styles, and the text still loads.
    ASSERT_TRUE(loadBytes(current(block({"f"}, {"Hello"}, {}, {}, {{"k", 0, {1, 2, 3, 4}, 0, 20, 0, 1, 5}}))));
    EXPECT_EQ(text("k"), "Hello");
    EXPECT_EQ(text("unknown"), "unknown");
    EXPECT_EQ(text(nullptr), "");
}

TEST_F(StringTable, AFileOfSixBytesOrLessIsAnEmptyLoadedTable) {
    // The length 6 is given because the literal holds NUL bytes, at which a plain conversion from
    // a C string would stop. The good table is loaded again on each pass so that each short file
    // has an earlier key to wipe out.
    for (const std::string& bytes : {std::string("XwS1\0\0", 6), std::string(), std::string("abc")}) {
        ASSERT_TRUE(loadBytes(current(block({"f"}, {"Hello"}, {}, {}, {{"k", 0, {1, 2, 3, 4}, 0, 20, 0, 1, 5}}))));
        ASSERT_EQ(text("k"), "Hello");
        ASSERT_TRUE(loadBytes(bytes));
        EXPECT_EQ(text("k"), "k") << "loaded and empty: the earlier key answers itself";
        EXPECT_EQ(table->getTableData("k"), nullptr);
    }
}

TEST_F(StringTable, LaterBlocksPointIntoWhatEarlierBlocksAdded) {
    const std::string first = block({"font/A.ttf"}, {"Hello", "World"}, {}, {kOutlined},
                                    {{"k1", 0, {255, 0, 0, 255}, 0, 24, 0, 2, 6}});
    // Indices run on through the file instead of starting again in each block. Text 1 is "World"
    // from the first block and text 2 is "Third", font 1 is font/B.ttf, and style 1 is kShadowed,
    // the second style read.
    const std::string second = block({"font/B.ttf"}, {"Third"}, {}, {kShadowed},
                                     {{"k2", 1, {0, 255, 0, 255}, 1, 18, 1, 0, 4},   // text and style of block 1 / 2
                                      {"k1", 2, {0, 0, 0, 0}, 0, 10, 0, 0, 4},       // repeated key: the first stays
                                      {"k3", 2, {0, 0, 255, 255}, 0, 12, 0, 1, 5}});
    ASSERT_TRUE(loadBytes(current(first + second)));
    EXPECT_EQ(text("k1"), "Hello");
    EXPECT_EQ(text("k2"), "World");
    EXPECT_EQ(text("k3"), "Third");

    const _stringTableData* k1 = table->getTableData("k1");
    // Stops the test here if the entry is absent, since the lines below dereference it.
    ASSERT_NE(k1, nullptr);
    EXPECT_STREQ(k1->fontName, "font/A.ttf");
    EXPECT_EQ(k1->fontSize, 24);
    EXPECT_EQ(k1->alignment, 2);
    EXPECT_EQ(k1->vertAlignment, 6);
    EXPECT_TRUE(k1->isUsing(StringTableColorStyle_Outline));
    EXPECT_FALSE(k1->isUsing(StringTableColorStyle_Shadow));
    EXPECT_FLOAT_EQ(k1->style->m_outlineWidth, 0.2f);

    const _stringTableData* k2 = table->getTableData("k2");
    ASSERT_NE(k2, nullptr);
    EXPECT_STREQ(k2->fontName, "font/B.ttf");
    EXPECT_TRUE(k2->isUsing(StringTableColorStyle_Shadow));
    EXPECT_FLOAT_EQ(k2->style->m_shadowOffsetY, 2.5f);
    EXPECT_TRUE(table->isFontUsingStringTable("font/A.ttf"));
    EXPECT_TRUE(table->isFontUsingStringTable("font/B.ttf"));
    // Hello, World and Third. The repeated k1 is dropped as an entry but its text index pointed at
    // an existing text, so nothing is added for it.
    EXPECT_EQ(table->getTextCount(), 3u);
}

TEST_F(StringTable, LongTextsUseTwoByteLengths) {
    // 700 does not fit into one length byte, whose limit is 255. Long texts follow the short ones
    // in the same numbering, so with one short text the long one has index 1.
    const std::string longText(700, 'x');
    ASSERT_TRUE(loadBytes(current(block({"f"}, {"short"}, {longText}, {},
                                        {{"s", 0, {}, 0, 1, 0, 0, 4}, {"l", 1, {}, 0, 1, 0, 0, 4}}))));
    EXPECT_EQ(text("s"), "short");
    EXPECT_EQ(text("l"), longText);
}

// Indices no valid file has: only the entry that holds them is affected.
TEST_F(StringTable, AnOutOfRangeIndexDropsOnlyItsEntry) {
    // The block has one font, one text and one style, so only index 0 is valid for each. Text 9 or
    // font 3 costs the entry itself, while style 500 costs only the style. The good entry comes
    // last to show that reading goes on after the bad ones.
    ASSERT_TRUE(loadBytes(current(block({"f"}, {"a"}, {}, {kOutlined},
                                        {{"badText", 9, {}, 0, 1, 0, 0, 4},
                                         {"badFont", 0, {}, 0, 1, 3, 0, 4},
                                         {"badStyle", 0, {}, 500, 1, 0, 0, 4},
                                         {"good", 0, {}, 0, 1, 0, 0, 4}}))));
    EXPECT_EQ(table->getTableData("badText"), nullptr);
    EXPECT_EQ(table->getTableData("badFont"), nullptr);
    ASSERT_NE(table->getTableData("badStyle"), nullptr);
    EXPECT_EQ(table->getTableData("badStyle")->style, nullptr) << "a bad style index means no style";
    EXPECT_FALSE(table->getTableData("badStyle")->isUsing(StringTableColorStyle_Outline));
    EXPECT_EQ(text("good"), "a");
}

// A file that ends too early still loads: load() returns true and keeps the complete entries. The
// second half gives counts that the bytes cannot back up.
TEST_F(StringTable, ACutFileKeepsWhatCameBeforeTheCut) {
    std::string bytes = current(block({"f"}, {"a", "b"}, {}, {}, {{"one", 0, {}, 0, 1, 0, 0, 4}}));
    // The wrapping from current() is needed once for the file, so this block is appended bare. It
    // brings no text of its own and points at text 1, "b", of the block before.
    bytes += block({}, {}, {}, {}, {{"two", 1, {}, 0, 1, 0, 0, 4}});
    // A third entry whose key length runs past the end.
    std::string cut;
    // A block written by hand: zero counts up to the u32 that claims one entry, then that entry's
    // key length of 200, with only the five bytes of "short" behind it.
    u16(cut, 0);
    u32(cut, 0);
    u16(cut, 0);
    u16(cut, 0);
    u32(cut, 1);
    u8(cut, 200);
    cut += "short";
    ASSERT_TRUE(loadBytes(bytes + cut));
    EXPECT_EQ(text("one"), "a");
    EXPECT_EQ(text("two"), "b");
    EXPECT_EQ(table->getTableData("short"), nullptr) << "the cut entry is not added";

    // Counts far beyond the bytes present end the load too, without reading past the end.
    for (uint32_t claim : {0xFFFFFFFFu, 1000u}) {
        // The u32 is the number of texts claimed, and the u16 after it the number of long ones
        // among them. Only one text is really there: length 3, then its characters.
        std::string huge;
        u16(huge, 0);
        u32(huge, claim);
        u16(huge, 0);
        // Two literals, because in "\x03abc" the letters a, b and c would be read as further hex
        // digits of the escape.
        huge += "\x03" "abc";
        ASSERT_TRUE(loadBytes(current(huge)));
        // The one text that is present counts, although the block never got as far as an entry;
        // the claimed number does not show up in the count.
        EXPECT_EQ(table->getTextCount(), 1u);
    }
    // More long texts claimed than texts.
    std::string bad;
    // One text in total, but five of them long: the counts contradict each other, so the block
    // adds no text, and the load still succeeds.
    u16(bad, 0);
    u32(bad, 1);
    u16(bad, 5);
    ASSERT_TRUE(loadBytes(current(bad)));
    EXPECT_EQ(table->getTextCount(), 0u);
}

TEST_F(StringTable, OlderLayoutMapsAlignmentLettersAndDefaults) {
    // Only the first letter matters, in either case: l gives 0 and r gives 2, t gives 4 and b
    // gives 6. Anything else, including an empty string, means centre, which is 1 across and 5
    // down. So "Left" with "Top" becomes 0 and 4.
    struct Case {
        const char* align;
        const char* valign;
        int h, v;
    } cases[] = {{"l", "t", 0, 4}, {"Left", "Top", 0, 4}, {"R", "B", 2, 6}, {"r", "b", 2, 6},
                 {"x", "", 1, 5},  {"", "m", 1, 5}};
    std::string bytes;
    // Counts the records while naming them k0 to k5, so that the number in a key is also the index
    // of its row in cases.
    int n = 0;
    for (const Case& c : cases)
        bytes += older("k" + std::to_string(n++), "t", "Sans.ttf", 20, c.align, c.valign, "1,2,3,4", "", "");
    ASSERT_TRUE(loadBytes(bytes));
    for (int i = 0; i < n; ++i) {
        const _stringTableData* e = table->getTableData(("k" + std::to_string(i)).c_str());
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->alignment, cases[i].h) << cases[i].align;
        EXPECT_EQ(e->vertAlignment, cases[i].v) << cases[i].valign;
        // The record says "Sans.ttf"; the older layout's font name gets the font/ folder in front
        // when it is read.
        EXPECT_STREQ(e->fontName, "font/Sans.ttf");
    }
    // Starts at 1 because each entry is compared with the one before it.
    for (int i = 1; i < n; ++i) {
        const _stringTableData* e = table->getTableData(("k" + std::to_string(i)).c_str());
        const _stringTableData* before = table->getTableData(("k" + std::to_string(i - 1)).c_str());
        // Compares the two char pointers themselves, not the characters behind them, so equal but
        // separate copies would fail here.
        EXPECT_EQ(e->fontName, before->fontName) << "equal font paths share one string";
        EXPECT_NE(e->style, before->style) << "every older entry has its own style";
    }
}

// Colour strings are comma lists of red, green, blue and alpha; an outline adds its width and a
// shadow its two offsets. The four records leave out different tails of those lists to show what
// takes the place of a missing field.
TEST_F(StringTable, OlderLayoutColourOutlineAndShadowStrings) {
    std::string bytes;
    // Three colour fields leave the alpha to be filled in, and an outline with four fields leaves
    // out its width, which then becomes 0.1.
    bytes += older("outline", "t", "f", 20, "l", "t", "1,2,3", "0,0,0,255", "");
    // The fifth field is the x offset, 2; the missing y offset becomes 0.05.
    bytes += older("shadow", "t", "f", 20, "l", "t", "1,2,3,4", "", "0,0,0,128,2");
    // Nothing is missing from the outline and shadow here, so their numbers must arrive unchanged.
    // The colour has two fields, and "9,8" becomes 9, 8, 255, 255.
    bytes += older("full", "t", "f", 20, "l", "t", "9,8", "5,6,7,8,0.7", "1,1,1,1,0.5,0.25");
    bytes += older("short", "t", "f", 20, "l", "t", "x", "x", "x");
    ASSERT_TRUE(loadBytes(bytes));

    const _stringTableData* o = table->getTableData("outline");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->color, ZqColorB(1, 2, 3, 255)) << "a missing colour field is 255";
    EXPECT_TRUE(o->isUsing(StringTableColorStyle_Outline));
    EXPECT_FLOAT_EQ(o->style->m_outlineWidth, 0.1f);
    EXPECT_FALSE(o->isUsing(StringTableColorStyle_Shadow)) << "an empty shadow string is unused";
    // An empty string does not follow the rule of filling up with 255: the colour is white with
    // alpha 0, and the effect counts as unused.
    EXPECT_EQ(o->style->m_shadowColor, ZqColorB(255, 255, 255, 0));

    const _stringTableData* s = table->getTableData("shadow");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isUsing(StringTableColorStyle_Shadow));
    EXPECT_FLOAT_EQ(s->style->m_shadowOffsetX, 2.0f);
    EXPECT_FLOAT_EQ(s->style->m_shadowOffsetY, 0.05f);

    const _stringTableData* f = table->getTableData("full");
    EXPECT_EQ(f->color, ZqColorB(9, 8, 255, 255));
    EXPECT_EQ(f->style->m_outlineColor, ZqColorB(5, 6, 7, 8));
    EXPECT_FLOAT_EQ(f->style->m_outlineWidth, 0.7f);
    EXPECT_FLOAT_EQ(f->style->m_shadowOffsetX, 0.5f);
    EXPECT_FLOAT_EQ(f->style->m_shadowOffsetY, 0.25f);

    const _stringTableData* x = table->getTableData("short");
    // "x" is treated like an empty string, giving white with alpha 0, not like a colour whose
    // later fields are missing.
    EXPECT_EQ(x->color, ZqColorB(255, 255, 255, 0));
    EXPECT_FALSE(x->isUsing(StringTableColorStyle_Outline));
    EXPECT_FLOAT_EQ(x->style->m_outlineWidth, 0.0f) << "an unused outline leaves the width alone";
}

TEST_F(StringTable, OlderLayoutDropsEmptyAndRepeatedKeysAndStopsAtACut) {
    // The log outlives a single test, so boxes from earlier ones would spoil the exact count
    // below.
    ZqMessageBoxLog::Clear();
    std::string bytes;
    bytes += older("", "nameless", "f", 20, "l", "t", "", "", "");
    bytes += older("k", "first", "f", 20, "l", "t", "", "", "");
    bytes += older("k", "second", "f", 20, "l", "t", "", "", "");
    // Comes after the nameless and the repeated record, so finding it proves that dropping a
    // record does not end the load.
    bytes += older("j", "kept", "f", 20, "l", "t", "", "", "");
    std::string cut = older("z", "lost", "f", 20, "l", "t", "", "", "");
    // Cutting three bytes off leaves the last record incomplete. It is dropped without a message,
    // and the load still succeeds.
    cut.resize(cut.size() - 3);
    ASSERT_TRUE(loadBytes(bytes + cut));
    EXPECT_EQ(text("k"), "first");
    EXPECT_EQ(text("j"), "kept");
    EXPECT_EQ(table->getTableData(""), nullptr);
    EXPECT_EQ(table->getTableData("z"), nullptr);
    // Only the nameless entry is reported, in the library's message box.
    const std::vector<ZqMessageBoxRecord> boxes = ZqMessageBoxLog::Recent();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Notification");
    // "NULL KEY" is the text that getLoadErrorString gives for code 1.
    EXPECT_EQ(boxes[0].message, "StringLoad error : NULL KEY\nString ID : \"\"");
}

// A lookup that finds nothing must still give a visible colour, so the fallback is white with full
// alpha. The three-part form is the same colour without its alpha.
TEST_F(StringTable, ColoursOfUnknownKeysAreWhite) {
    ASSERT_TRUE(loadBytes(current(block({"f"}, {"a"}, {}, {}, {{"k", 0, {10, 20, 30, 40}, 0, 1, 0, 0, 4}}))));
    EXPECT_EQ(table->getFontColor("k"), engine::Color4B(10, 20, 30, 40));
    EXPECT_EQ(table->getFontColor3B("k"), engine::Color3B(10, 20, 30));
    EXPECT_EQ(table->getFontColor("nope"), engine::Color4B(255, 255, 255, 255));
    EXPECT_EQ(table->getFontColor3B(nullptr), engine::Color3B(255, 255, 255));
}

// The arguments after the key are the layout box, the axes to fit and the line spacing; the rest
// of the look comes from the entry. Each is read back from the node that was made.
TEST_F(StringTable, GetFontBuildsTheEntrysLook) {
    ASSERT_TRUE(loadBytes(current(block({kSansBold}, {"Styled", "Shadowed"}, {}, {kOutlined, kShadowed},
                                        {{"outlined", 0, {9, 8, 7, 6}, 0, 22, 0, 2, 6},
                                         {"shadowed", 1, {1, 1, 1, 255}, 1, 14, 0, 1, 4}}))));
    CCZqFontEx* font = table->getFont("outlined", engine::Size(200, 50), 3, 1.5f);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->getFont()->GetResPath(), kSansBold);
    // The face size and the font size are separate: the glyphs come from a 32-pixel face while the
    // node's size is the entry's 22.
    EXPECT_EQ(font->getFont()->GetFaceSize(), 32) << "quality 0 is the default quality, 32-pixel faces";
    EXPECT_EQ(font->getText(), "Styled");
    EXPECT_FLOAT_EQ(font->getFontSize(), 22);
    EXPECT_TRUE(font->isLayoutEnabled());
    EXPECT_FLOAT_EQ(font->getLayoutWidth(), 200);
    EXPECT_FLOAT_EQ(font->getContentSize().height, 50);
    EXPECT_EQ(font->getLayoutAlignment(), 2);
    EXPECT_EQ(font->getVertAlignment(), 6);
    EXPECT_FLOAT_EQ(font->getLayoutLineSpacing(), 1.5f);
    EXPECT_EQ(font->getTextColor(), engine::Color4B(9, 8, 7, 6));
    EXPECT_EQ(testsupport::fittedAxes(font), 3);
    // The outline and the shadow as they are drawn: StringTableDraw below.

    CCZqFontEx* shadowed = table->getFont("shadowed", engine::Size(), 0, 1.0f);
    // The default Size is the empty box; with it the entry's alignment has no layout to act in.
    ASSERT_NE(shadowed, nullptr);
    EXPECT_FALSE(shadowed->isLayoutEnabled()) << "no box, no layout";
    EXPECT_EQ(table->getFont(nullptr, engine::Size(), 0, 1.0f), nullptr);
}

TEST_F(StringTable, AlignmentBytesOutsideTheNodesValuesCountAsLeftAndNone) {
    // Horizontal 9 and vertical 2 are not values the node knows. Both reach it as 0 rather than as
    // the raw byte.
    ASSERT_TRUE(loadBytes(current(block({kSans}, {"a"}, {}, {}, {{"k", 0, {}, 0, 12, 0, 9, 2}}))));
    CCZqFontEx* font = table->getFont("k", engine::Size(10, 10), 0, 1.0f);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->getLayoutAlignment(), 0);
    EXPECT_EQ(font->getVertAlignment(), 0);
}

// For a key the table lacks, the node shows the key itself at the default size, left and
// vertically centred, inside the box it was given. The loaded font kSansBold must not be used for
// it.
TEST_F(StringTable, GetFontOfAnUnknownKeyShowsTheKeyInTheDefaultFont) {
    ASSERT_TRUE(loadBytes(current(block({kSansBold}, {"a"}, {}, {}, {{"k", 0, {}, 0, 1, 0, 0, 4}}))));
    CCZqFontEx* font = table->getFont("no.such.key", engine::Size(100, 30), 0, 1.0f);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->getFont()->GetResPath(), kSans);
    EXPECT_EQ(font->getText(), "no.such.key");
    EXPECT_FLOAT_EQ(font->getFontSize(), CCZqUILayer::s_defaultFontSize);
    EXPECT_EQ(font->getLayoutAlignment(), 0);
    EXPECT_EQ(font->getVertAlignment(), 5);

    // With the last fallback gone there is no node to return, so callers have to expect null. The
    // saved default puts the name back when the fixture is destroyed.
    CCZqUILayer::s_defaultFontName = "/no/such/default.ttf";
    EXPECT_EQ(table->getFont("no.such.key", engine::Size(), 0, 1.0f), nullptr) << "no font can be made";
}

// The table loads without opening the font, so a missing font file shows up only when a node is
// asked for. The node then uses the default font but keeps the entry's text, unlike an unknown
// key, which shows the key.
TEST_F(StringTable, AnEntryWhoseFontFailsFallsBackToTheDefaultFontWithItsText) {
    ASSERT_TRUE(loadBytes(
        current(block({"font/missing.ttf"}, {"text"}, {}, {kOutlined}, {{"k", 0, {5, 5, 5, 5}, 0, 12, 0, 0, 4}}))));
    CCZqFontEx* font = table->getFont("k", engine::Size(), 0, 1.0f);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->getFont()->GetResPath(), kSans);
    EXPECT_EQ(font->getText(), "text");
    // The set is a static member of CCZqFontEx, so a font name noted here stays noted beyond this
    // node.
    EXPECT_TRUE(CCZqFontEx::IgnoreFontNames.count("font/missing.ttf")) << "tried once, then skipped";
}

TEST_F(StringTable, CloneFontPropertyCopiesTheLookButNotTheText) {
    ASSERT_TRUE(loadBytes(current(block({kSans}, {"a"}, {}, {kShadowed}, {{"k", 0, {4, 3, 2, 1}, 0, 40, 0, 0, 4}}))));
    // Font, size and text all differ from the entry's, which shows field by field what is copied:
    // size and colour change, text and font file stay.
    CCZqFontEx* font = CCZqFontEx::fontWithFile(kMono, 12, CCZqFontEx::kFontQuality_Default);
    ASSERT_NE(font, nullptr);
    font->setText("mine");
    table->cloneFontProperty("k", font);
    EXPECT_FLOAT_EQ(font->getFontSize(), 40);
    EXPECT_EQ(font->getTextColor(), engine::Color4B(4, 3, 2, 1));
    EXPECT_EQ(font->getText(), "mine");
    EXPECT_EQ(font->getFont()->GetResPath(), kMono);
    // An unknown key leaves the node as it was instead of giving it the default look; size 40 is
    // still the one copied before. A null node is accepted too.
    table->cloneFontProperty("unknown", font);
    EXPECT_FLOAT_EQ(font->getFontSize(), 40);
    table->cloneFontProperty("k", nullptr);
}

// A resource name is the font path followed by ".ttf_" and a size. That suffix is cut off and the
// remainder compared without regard to case: "font/other.duz.ttf_16" leaves "font/other.duz",
// which matches font/Other.duz.
TEST_F(StringTable, FontResourceNamesMatchTableFontsInAnyCase) {
    ASSERT_TRUE(loadBytes(current(block({"font/Nanum.ttf", "font/Other.duz"}, {}, {}, {}, {}))));
    EXPECT_TRUE(table->isFontUsingStringTable("font/Nanum.ttf.ttf_32"));
    EXPECT_TRUE(table->isFontUsingStringTable("FONT/nanum.TTF.ttf_128"));
    EXPECT_TRUE(table->isFontUsingStringTable("font/other.duz.ttf_16"));
    EXPECT_TRUE(table->isFontUsingStringTable("font/Nanum.ttf")) << "no size suffix: the whole name";
    // Cutting ".ttf_32" off leaves "font/Nanum", which is not a font of the table.
    EXPECT_FALSE(table->isFontUsingStringTable("font/Nanum.ttf_32"));
    EXPECT_FALSE(table->isFontUsingStringTable("font/Third.ttf.ttf_32"));
    EXPECT_FALSE(table->isFontUsingStringTable(nullptr));
}

// The table keeps a share of each of its fonts as the library opens them, and lets go of
// those a reload no longer names.
TEST_F(StringTable, HoldsTheLibraryFontsItNames) {
    // A block with a font and nothing else: being named in the file is enough, no entry has to use
    // the font.
    ASSERT_TRUE(loadBytes(current(block({kSansBold}, {}, {}, {}, {}))));
    ZqFont* mine = ZqFont::Font(kSansBold, 24);
    ZqFont* other = ZqFont::Font(kMono, 24);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(other, nullptr);
    // One share belongs to this test and one to the table. The kMono font is not named by the
    // file, so it has the test's share only.
    EXPECT_EQ(mine->GetShareCount(), 2);
    EXPECT_EQ(other->GetShareCount(), 1);
    // After these two calls only the table can be keeping the kSansBold font alive, which the
    // lookup below relies on.
    mine->Release();
    other->Release();
    // Opened fonts are found by path and by a kind that includes the size, hence kKindFont + 24.
    // The Release that follows gives back the share taken by the lookup, leaving the table's own
    // in place.
    ZqResObj* kept = ZqResManager::Singleton()->Find(kSansBold, ZqFont::kKindFont + 24);
    ASSERT_EQ(kept, mine) << "still alive through the table";
    kept->Release();

    ASSERT_TRUE(loadBytes(current(block({kMono}, {}, {}, {}, {}))));
    EXPECT_EQ(ZqResManager::Singleton()->Find(kSansBold, ZqFont::kKindFont + 24), nullptr)
        << "the reloaded table no longer names it";

    // Opened after the load and at another size: the table takes its share when a font is opened,
    // so the order of load and open does not limit it to fonts that already exist.
    ZqFont* again = ZqFont::Font(kMono, 16);
    ASSERT_NE(again, nullptr);
    again->Release();
    ZqResObj* held = ZqResManager::Singleton()->Find(kMono, ZqFont::kKindFont + 16);
    ASSERT_EQ(held, again) << "still alive through the table";
    held->Release();
    cStringTable::purgeSharedClass();
    // The purge has ended the shared instance, so the fixture's pointer must not be used again.
    table = nullptr;
    EXPECT_EQ(ZqResManager::Singleton()->Find(kMono, ZqFont::kKindFont + 16), nullptr) << "released with the table";
}

// Codes 1 to 4 have their own text; a number outside that range, such as 5 or -1, gets the common
// last one.
TEST(StringTableErrors, LoadErrorStrings) {
    EXPECT_STREQ(getLoadErrorString(1), "NULL KEY");
    EXPECT_STREQ(getLoadErrorString(2), "NULL_VALUE");
    EXPECT_STREQ(getLoadErrorString(3), "DUPLLICATION_KEY");
    EXPECT_STREQ(getLoadErrorString(4), "CONTAIN_SPACE_IN_KEY");
    EXPECT_STREQ(getLoadErrorString(5), "UNKOWN");
    EXPECT_STREQ(getLoadErrorString(-1), "UNKOWN");
}

TEST(StringTableStyle, CompareAndWriteRecord) {
    _StringTableStyle a, b;
    EXPECT_TRUE(a.compare(b));
    EXPECT_FALSE(a.isUsing(StringTableColorStyle_Outline));
    EXPECT_FALSE(a.isUsing(StringTableColorStyle_Color));
    // One differing field is enough to make two styles unequal.
    b.m_shadowOffsetY = 1;
    EXPECT_FALSE(a.compare(b));

    a.m_outlineColor = ZqColorB(1, 2, 3, 4);
    a.m_outlineWidth = 0.5f;
    a.m_shadowColor = ZqColorB(5, 6, 7, 8);
    a.m_shadowOffsetX = 1.25f;
    // A fractional and a negative number among the fields, so that the round trip checks more than
    // small whole values.
    a.m_shadowOffsetY = -2;
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(a.writeTo(f));
    // Back to the start, since the write left the position behind the record.
    std::rewind(f);
    unsigned char rec[_StringTableStyle::kRecordSize];
    ASSERT_EQ(std::fread(rec, 1, sizeof rec, f), sizeof rec);
    std::fclose(f);
    _StringTableStyle c;
    c.readFrom(rec);
    EXPECT_TRUE(c.compare(a));
    // The outline colour takes bytes 0 to 3, so its alpha 4 is at 3. The width takes bytes 4 to 7
    // and the shadow colour 8 to 11, which puts its alpha 8 at 11.
    EXPECT_EQ(rec[3], 4);
    EXPECT_EQ(rec[11], 8);

    _stringTableData d;
    // An entry has a colour of its own and counts as using it even without a style; outline and
    // shadow need one.
    EXPECT_TRUE(d.isUsing(StringTableColorStyle_Color));
    EXPECT_FALSE(d.isUsing(StringTableColorStyle_Shadow));
    // Points at a local object: the entry only borrows its style, and clear() drops the pointer
    // without freeing what it points to.
    d.style = &a;
    d.fontSize = 5;
    d.color = ZqColorB(1, 1, 1, 1);
    EXPECT_TRUE(d.isUsing(StringTableColorStyle_Shadow));
    d.clear();
    EXPECT_EQ(d.style, nullptr);
    EXPECT_EQ(d.fontSize, 0);
    EXPECT_EQ(d.color.a, 0);
}

// Text-table fonts drawn into frames on the headless surface: the shadow a screen shows, or
// none. Skipped where EGL gives no context.
constexpr int kDrawWidth = 160, kDrawHeight = 120;
const char* const kBlock = "\xE2\x96\x88";  // U+2588, a full block: solid ink to find
const Style kRedShadow{{0, 0, 0, 0}, 0, {255, 0, 0, 128}, 0.5f, 0.25f};
const Style kBlueOutline{{0, 0, 255, 255}, 0.2f, {0, 0, 0, 0}, 0, 0};

// The box of the frame pixels that pass a test; empty (x1 < 0) when none does.
struct Ink {
    // The minimums start far beyond the frame and the maximums below it, so the first pixel that
    // passes sets all four.
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
};
template <class Test>
Ink inkOf(const engine::Image& image, Test test) {
    Ink ink;
    for (int y = 0; y < kDrawHeight; ++y)
        for (int x = 0; x < kDrawWidth; ++x) {
            uint8_t p[4];
            testsupport::DrawingSurface::pixelAt(image, x, y, p);
            if (!test(p)) continue;
            ink.x0 = std::min(ink.x0, x), ink.x1 = std::max(ink.x1, x);
            ink.y0 = std::min(ink.y0, y), ink.y1 = std::max(ink.y1, y);
        }
    return ink;
}
// The three tests exclude one another. The bounds for red and blue are low enough for
// half-transparent ink: the shadow at alpha 128 shows as about 128.
bool isWhite(const uint8_t* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; }
bool isRed(const uint8_t* p) { return p[0] > 60 && p[1] < 30 && p[2] < 30; }
bool isBlue(const uint8_t* p) { return p[2] > 60 && p[0] < 30 && p[1] < 30; }

class StringTableDraw : public testsupport::DrawingTest {
protected:
    StringTableDraw() : DrawingTest(kDrawWidth, kDrawHeight) {}
    void SetUp() override {
        DrawingTest::SetUp();
        // A skip or a failure in the base SetUp only returns from that function, so it has to be
        // checked here before the director is used.
        if (IsSkipped() || HasFatalFailure()) return;
        director()->setProjection(engine::Director::Projection::_2D);
        table = cStringTable::sharedClass();
        CCZqUILayer::s_defaultFontName = kSans;
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        director()->mainLoop(0);
    }
    bool loadBytes(const std::string& bytes) {
        root.put("Data/ADD_ALL_EX", bytes);
        return table->load("Data/ADD_ALL_EX");
    }
    // One frame with the label alone, its lower left corner at (30, 30).
    void show(CCZqFontEx* f, engine::Image* image) {
        // An assertion in a helper returns from the helper alone: on a null node the test goes on
        // with an image that was never drawn.
        ASSERT_NE(f, nullptr);
        f->setAnchorPoint(engine::Vec2(0, 0));
        f->setPosition(engine::Vec2(30, 30));
        scene->addChild(f);
        EXPECT_TRUE(drawFrame(scene, image));
        // Takes the node out again so that a second call in the same test draws its own node
        // alone. The picture is already in image by then.
        f->removeFromParent();
    }
    // The white block and its red shadow, at 40 points (drawn directly: above 32 points no
    // picture is cached): (0.5, 0.25) of the size is 20 right and 10 down, and the shadow's
    // half alpha shows as half red where the block leaves it bare.
    void expectRedShadow(const engine::Image& image) {
        const Ink block = inkOf(image, isWhite);
        const Ink shadow = inkOf(image, isRed);
        ASSERT_GE(block.x1, 0) << "the text is drawn";
        ASSERT_GE(shadow.x1, 0) << "the shadow is drawn";
        EXPECT_NEAR(shadow.x1 - block.x1, 20, 2);
        // Rows are counted from the bottom, so the shadow, which lies lower, has the smaller y0.
        EXPECT_NEAR(block.y0 - shadow.y0, 10, 2);
        uint8_t p[4];
        // Three pixels in from the shadow's lower right corner, which the block cannot cover,
        // being 20 further left and 10 higher.
        pixelAt(image, shadow.x1 - 3, shadow.y0 + 3, p);
        EXPECT_NEAR(p[0], 128, 8);
        EXPECT_LT(p[1], 8);
    }

    utiltest::ContentRoot root;
    cStringTable* table = nullptr;
    engine::Scene* scene = nullptr;
    testsupport::ScopedRestore<std::string> savedDefault{CCZqUILayer::s_defaultFontName};
};

TEST_F(StringTableDraw, GetFontDrawsTheEntrysShadowInItsColourAtItsOffset) {
    ASSERT_TRUE(loadBytes(current(block({kSans}, {kBlock}, {}, {kRedShadow},
                                        {{"shadowed", 0, {255, 255, 255, 255}, 0, 40, 0, 0, 0}}))));
    engine::Image image;
    show(table->getFont("shadowed", engine::Size(), 0, 1.0f), &image);
    expectRedShadow(image);
}

// The outline at 40 points: 0.2 of the size is 8 around the block, in eight passes (the one at
// 45 degrees reaches the corner, which four would leave bare), each in the full colour, so a
// spot only the rightmost pass covers is fully blue.
TEST_F(StringTableDraw, GetFontDrawsTheEntrysOutlineAroundTheText) {
    ASSERT_TRUE(loadBytes(current(block({kSans}, {kBlock}, {}, {kBlueOutline},
                                        {{"outlined", 0, {255, 255, 255, 255}, 0, 40, 0, 0, 0}}))));
    engine::Image image;
    show(table->getFont("outlined", engine::Size(), 0, 1.0f), &image);
    const Ink text = inkOf(image, isWhite);
    const Ink outline = inkOf(image, isBlue);
    ASSERT_GE(text.x1, 0) << "the text is drawn";
    ASSERT_GE(outline.x1, 0) << "the outline is drawn";
    EXPECT_NEAR(outline.x1 - text.x1, 8, 2);
    EXPECT_NEAR(text.x0 - outline.x0, 8, 2);
    EXPECT_NEAR(outline.y1 - text.y1, 8, 2);
    EXPECT_NEAR(text.y0 - outline.y0, 8, 2);
    uint8_t p[4];
    // A pass at 45 degrees moves the block by 8 x 0.707, about 5.7 each way, and so covers a point
    // 4 out in both directions. The later sample, 7 to the right, lies beyond 5.7 and is reached
    // only by the pass that moves the full 8.
    pixelAt(image, text.x1 + 4, text.y1 + 4, p);
    EXPECT_GT(p[2], 60) << "the corner is covered";
    pixelAt(image, text.x1 + 7, (text.y0 + text.y1) / 2, p);
    EXPECT_GT(p[2], 240);
    EXPECT_LT(p[0], 8);
}

TEST_F(StringTableDraw, CloneFontPropertyGivesANodeTheEntrysShadow) {
    ASSERT_TRUE(loadBytes(current(block({kSans}, {"a"}, {}, {kRedShadow},
                                        {{"k", 0, {255, 255, 255, 255}, 0, 40, 0, 0, 0}}))));
    // Size 12 on purpose: expectRedShadow() measures for 40, so it can pass only if the entry's
    // size is copied along with the shadow. The entry's own text "a" must not replace the block.
    CCZqFontEx* font = CCZqFontEx::fontWithFile(kMono, 12, CCZqFontEx::kFontQuality_Default);
    ASSERT_NE(font, nullptr);
    font->setText(kBlock);
    table->cloneFontProperty("k", font);
    engine::Image image;
    show(font, &image);
    expectRedShadow(image);
}

// An entry without an outline or a shadow, and a key the table lacks, draw exactly as a plain
// node of the same font, size, colour, text and box.
TEST_F(StringTableDraw, WithoutAnOutlineOrAShadowTheFontDrawsAsAPlainNode) {
    // The entry's font "f" is not one the test supplies, so this case falls back to the default
    // font, as the unknown key does. That is why the node compared with uses kSans for both.
    ASSERT_TRUE(loadBytes(older("k", "Plain text", "f", 20, "l", "t", "255,255,255,255", "", "")));
    // The known key brings its size 20 and top alignment from the record; the unknown one shows
    // itself at the default size, centred.
    const struct {
        const char* key;
        const char* text;
        float size;
        CCZqFont::VertAlignment valign;
    } cases[] = {
        {"k", "Plain text", 20, CCZqFont::kVertAlignment_Top},
        {"no.such.key", "no.such.key", CCZqUILayer::s_defaultFontSize, CCZqFont::kVertAlignment_Center},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const engine::Size box(100, 40);
        engine::Image drawn;
        show(table->getFont(c.key, box, 0, 1.0f), &drawn);
        CCZqFontEx* plain = CCZqFontEx::fontWithFile(kSans, c.size, CCZqFontEx::kFontQuality_Default);
        ASSERT_NE(plain, nullptr);
        plain->setText(c.text);
        plain->setLayoutContent(box, CCZqFont::kTextAlignment_Left, c.valign, 1.0f);
        engine::Image expected;
        show(plain, &expected);
        // Two blank frames would match as well, so there must be ink before the comparison means
        // anything.
        ASSERT_GE(inkOf(drawn, isWhite).x1, 0) << "the text is drawn";
        int differing = 0;
        for (int y = 0; y < kDrawHeight; ++y)
            for (int x = 0; x < kDrawWidth; ++x) {
                uint8_t a[4], b[4];
                pixelAt(drawn, x, y, a);
                pixelAt(expected, x, y, b);
                for (int i = 0; i < 4; ++i)
                    if (std::abs(int(a[i]) - int(b[i])) > 8) {
                        ++differing;
                        // One channel that is off by more than 8 is enough, and the pixel is
                        // counted once.
                        break;
                    }
            }
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
