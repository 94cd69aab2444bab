// The styled text node and its layout engine without a GL surface: the tag language, the
// index tags, line breaking, three dots, auto size, vertical offsets, the passes it emits and
// the colour rules.
#include <gtest/gtest.h>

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

const ZqColorB kRed(255, 0, 0, 255);
const ZqColorB kGreen(0, 255, 0, 255);

int styleOf(CCZqFontEx* f, int i) {
    const stLetterInfo* l = f->getStyleFont().getLetterList().get(i);
    return l ? l->style : -99;
}

// Letters laid out on the line whose pen y is y (list order).
std::vector<const stLetterInfo*> lineAt(CCZqFontEx* f, float y) {
    std::vector<const stLetterInfo*> out;
    const cLetterList& list = f->getStyleFont().getLetterList();
    for (int i = 0; i < list.size(); ++i)
        if (!list.get(i)->lengthskip && list.get(i)->y == y) out.push_back(list.get(i));
    return out;
}

// Records what the passes send to a batched target.
class RecordingTarget : public ZqFontRenderI {
public:
    struct Call {
        char op;
        float a, b, c, d;
    };
    void FTGlyphRender_BindTexture(unsigned) override {}
    void FTGlyphRender_Begin(unsigned) override {}
    void FTGlyphRender_End() override {}
    void FTGlyphRender_Vertex3fTexCoord2f(float, float, float, float, float) override { ++vertices; }
    void ZqFontRender_Push() override { calls.push_back({'(', 0, 0, 0, 0}); }
    void ZqFontRender_Pop() override { calls.push_back({')', 0, 0, 0, 0}); }
    void ZqFontRender_TextColor(float r, float g, float b, float a) override { calls.push_back({'c', r, g, b, a}); }
    void ZqFontRender_MultMatrix(const ZqMatrix4&) override { calls.push_back({'m', 0, 0, 0, 0}); }
    void ZqFontRender_Scale(float x, float y, float z) override { calls.push_back({'s', x, y, z, 0}); }
    void ZqFontRender_Translate(float x, float y, float z) override { calls.push_back({'t', x, y, z, 0}); }
    void ZqFontRender_addZorder() override { calls.push_back({'z', 0, 0, 0, 0}); }
    std::vector<Call> calls;
    int vertices = 0;
};

}  // namespace

TEST_F(StyledTextTest, StyleTagsStyleTheLettersTheyEncloseAndUnknownOrLoneTagsVanish) {
    addStyle("K", kRed);
    addStyle("A", kGreen);
    const struct {
        const char* text;
        const char16_t* letters;
        std::vector<int> styles;  // index into the style list, -1 none
    } cases[] = {
        {"<style=K>ab</style>c", u"abc", {0, 0, -1}},
        {"<style=missing>ab</style>c", u"abc", {-1, -1, -1}},
        {"a<b", u"a<b", {-1, -1, -1}},
        {"x</style>y", u"xy", {-1, -1}},
        {"<style=K>a<style=A>b</style>c</style>d", u"abcd", {0, 1, 0, -1}},
        // The closing tag of an unknown key ends the enclosing style.
        {"<style=K>a<style=nope>b</style>c", u"abc", {0, 0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CCZqFontEx* f = label(c.text);
        ASSERT_NE(f, nullptr);
        f->getTextBounding();
        ASSERT_TRUE(f->getStyleFont().isValid());
        EXPECT_EQ(letters(f), std::u16string(c.letters));
        for (size_t i = 0; i < c.styles.size(); ++i) EXPECT_EQ(styleOf(f, static_cast<int>(i)), c.styles[i]) << i;
    }
    CCZqFontEx* f = label("<style=K>ab</style>c");
    f->getTextBounding();
    // The colours the letters of style 0 are drawn in: K's text colour, and no outline colour.
    engine::Color4B c;
    ASSERT_TRUE(f->getStyleFont().calcColor(0, cStyleFont::eColor_Text, ZqColorB(255, 255, 255, 255), &c));
    EXPECT_EQ(c, engine::Color4B(255, 0, 0, 255));
    EXPECT_FALSE(f->getStyleFont().calcColor(0, cStyleFont::eColor_Outline, ZqColorB(255, 255, 255, 255), &c));
}

TEST_F(StyledTextTest, IndexTagsTakeTheNodesKeysAndVanishForAnIndexOutsideTheList) {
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
        EXPECT_EQ(f->getText().str(), c.out);
    }
}

TEST_F(StyledTextTest, LinesWrapAtTheLastSpaceOrInsideAWordAndNotUnderWidthAutoSize) {
    CCZqFontEx* f = label("aaa bbb ccc");
    const float lineWidth = f->getTextBounding().size.width;
    const float width = lineWidth * 0.6f;
    f->setLayoutContent(engine::Size(width, 200), CCZqFont::kTextAlignment_Left, CCZqFont::kVertAlignment_None, 1);
    const engine::Rect wrapped = f->getTextBounding();
    EXPECT_LE(wrapped.size.width, width);
    const std::vector<const stLetterInfo*> first = lineAt(f, 0);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front()->letter, 'a');
    // The space the line broke at takes no room and is not drawn.
    const cLetterList& list = f->getStyleFont().getLetterList();
    int skipped = 0;
    for (int i = 0; i < list.size(); ++i)
        if (list.get(i)->letter == ' ' && list.get(i)->lengthskip) ++skipped;
    EXPECT_GE(skipped, 1);
    EXPECT_LT(list.get(list.size() - 1)->y, 0) << "the last word is on a later line";

    // A word without spaces is cut before the letter that overflows.
    f->setText("abcdefghijklmnop");
    f->setLayoutContent(engine::Size(40, 200), CCZqFont::kTextAlignment_Left, CCZqFont::kVertAlignment_None, 1);
    f->getTextBounding();
    float previousY = 1;
    int lines = 0;
    for (int i = 0; i < list.size(); ++i) {
        const stLetterInfo* l = list.get(i);
        EXPECT_LE(l->x + l->width, 40.0f + 0.01f) << char(l->letter);
        if (l->y != previousY) ++lines, previousY = l->y;
    }
    EXPECT_GE(lines, 3);

    // With auto size of width (1), nothing wraps.
    f->setSLink(CCZqFontEx::eFontAutoSizeType_Width);
    f->setContentSize(engine::Size(4000, 200));
    f->setText("aaa bbb ccc ddd eee fff");
    f->getTextBounding();
    for (int i = 0; i < list.size(); ++i) EXPECT_EQ(list.get(i)->y, 0);
}

TEST_F(StyledTextTest, ALineFeedStartsALineAndIsNotDrawn) {
    CCZqFontEx* f = label("ab\ncd");
    f->setLayoutContent(engine::Size(500, 200), CCZqFont::kTextAlignment_Left, CCZqFont::kVertAlignment_None, 1);
    f->getTextBounding();
    const cLetterList& list = f->getStyleFont().getLetterList();
    ASSERT_EQ(list.size(), 5);
    EXPECT_TRUE(list.get(2)->renderskip);
    EXPECT_TRUE(list.get(2)->lengthskip);
    EXPECT_EQ(list.get(0)->y, 0);
    EXPECT_LT(list.get(3)->y, 0);
    EXPECT_EQ(list.get(3)->x, 0);
    const stBoundingInfo& info = f->getStyleFont().getBoundingInfo();
    EXPECT_GT(info.lineAdvance, 0);
    EXPECT_FLOAT_EQ(f->getTextBounding().size.height, info.upper + info.lineAdvance - info.lower);
}

TEST_F(StyledTextTest, ThreeDotsEndTheTextWithinTheWidthOnlyWithTheLayoutBoxOn) {
    const char* text = "The quick brown fox jumps over the lazy dog";
    CCZqFontEx* f = label(nullptr);
    f->setLayoutContent(engine::Size(100, 40), CCZqFont::kTextAlignment_Left, CCZqFont::kVertAlignment_Center, 1);
    f->setTextCanonical(text, 100, "~unused~");
    f->getTextBounding();
    std::u16string shown = letters(f);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), u"...");
    EXPECT_LE(f->getTextBounding().size.width, 100.0f);
    EXPECT_EQ(f->getText().str(), text) << "the node keeps the whole text";

    CCZqFontEx* plain = label(nullptr);
    plain->setTextCanonical(text, 100, "...");
    plain->getTextBounding();
    EXPECT_EQ(letters(plain), std::u16string(u"The quick brown fox jumps over the lazy dog"));

    CCZqFontEx* roomy = label(nullptr);
    roomy->setLayoutContent(engine::Size(2000, 40), CCZqFont::kTextAlignment_Left, CCZqFont::kVertAlignment_Center, 1);
    roomy->setTextCanonical("short", 2000, "...");
    roomy->getTextBounding();
    EXPECT_EQ(letters(roomy), std::u16string(u"short")) << "a text that fits gets no dots";
}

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
    const engine::Rect bound = f->getTextBounding();
    EXPECT_GE(f->getFontSize(), 8.0f);
    EXPECT_LT(f->getFontSize(), 20.0f);
    EXPECT_LE(bound.size.width, 100.0f);
    EXPECT_FLOAT_EQ(f->getOriginalFontSize(), 20.0f);
    // Half the size no longer fits twice the text: the search had room to find it.
    EXPECT_GT(f->getFontSize(), 8.5f);

    // A text that fits nowhere stays at the last size tried, just above 8.
    std::string longer(200, 'M');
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
    for (const auto& c : cases) EXPECT_EQ(CCZqFontEx::IsIncludeSize(c.type, box, c.text), c.fits) << c.type;
}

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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f->setLayoutContent(engine::Size(300, H), CCZqFont::kTextAlignment_Left, c.valign, 1);
        f->getTextBounding();
        const stBoundingInfo& b = f->getStyleFont().getBoundingInfo();
        const float U = b.upper, A = b.lineAdvance, L = b.lower;
        float expected = 0;
        if (c.valign == CCZqFont::kVertAlignment_Top) expected = H - U;
        if (c.valign == CCZqFont::kVertAlignment_Center) expected = A + (H - (A + U - L)) * 0.5f - L;
        if (c.valign == CCZqFont::kVertAlignment_Bottom) expected = A - L;
        EXPECT_FLOAT_EQ(f->getTextBounding().origin.y, expected);  // the text's rectangle in the node
        EXPECT_LT(L, 0) << "the last line's descent";
    }
}

TEST_F(StyledTextTest, StyledSizesFollowLaterSizeChangesOfTheNode) {
    addStyle("big", kRed, 40);
    addStyle("nosize", kRed, 0);
    CCZqFontEx* f = label("<style=big>a</style>a<style=nosize>a</style>", 20);
    f->getTextBounding();
    const cLetterList& list = f->getStyleFont().getLetterList();
    ASSERT_EQ(list.size(), 3);
    EXPECT_NEAR(list.get(0)->advance, 2 * list.get(1)->advance, 0.01f);
    EXPECT_NEAR(list.get(2)->advance, list.get(1)->advance, 0.01f)
        << "an entry without a size keeps the owner's scale as its own";
    // Shrinking (as auto size does, the original size kept) scales styled letters alike.
    const float plain = list.get(1)->advance;
    f->CCZqFont::setFontSize(10);
    f->getStyleFont().adjustLayout();
    EXPECT_NEAR(list.get(1)->advance, plain * 0.5f, 0.01f);
    EXPECT_NEAR(list.get(0)->advance, 2 * list.get(1)->advance, 0.01f);

    // A style measured against no face size falls back to the owner's scale.
    cStyleList styles;
    _stringTableData entry;
    entry.fontSize = 40;
    styles.push(entry, 0, 0.5f);
    EXPECT_EQ(styles.get(0)->fontScale, 0.0f);
}

TEST_F(StyledTextTest, FixedDigitsMeasureEveryDigitAsOneCharacter) {
    CCZqFontEx* f = label("1W8");
    f->getTextBounding();
    const cLetterList& list = f->getStyleFont().getLetterList();
    const float one = list.get(0)->advance;
    ASSERT_GT(list.get(1)->advance, one);
    f->getStyleFont().setFixedNumberFontSize('W', true);
    f->getStyleFont().adjustLayout();
    EXPECT_FLOAT_EQ(list.get(0)->advance, list.get(1)->advance);
    EXPECT_FLOAT_EQ(list.get(2)->advance, list.get(1)->advance);
    EXPECT_EQ(list.get(0)->letter, '1') << "the letter itself stays";
    f->getStyleFont().setFixedNumberFontSize('W', false);
    f->getStyleFont().adjustLayout();
    EXPECT_FLOAT_EQ(list.get(0)->advance, one);
}

TEST_F(StyledTextTest, ALongTextIsCutAtACharacterBoundary) {
    std::string text;
    for (int i = 0; i < 1500; ++i) text += "\xC3\xA9";  // é, two bytes
    CCZqFontEx* f = label(text.c_str());
    f->getTextBounding();
    const cLetterList& list = f->getStyleFont().getLetterList();
    EXPECT_EQ(list.size(), 511) << "1,023 bytes hold 511 whole letters";
    for (int i = 0; i < list.size(); ++i) ASSERT_EQ(list.get(i)->letter, 0x00E9) << i;
}

TEST_F(StyledTextTest, PassesGoShadowThenOutlineAroundACircleThenText) {
    CCZqFontEx* f = label("ab", 20);
    f->setOutline(engine::Color4B(0, 0, 255, 255), 0.1f, 4);
    f->getTextBounding();
    RecordingTarget target;
    f->getStyleFont().OnUpdateZqFontRender(&target);
    // Outline translations at distance 20 × 0.1 in quarter turns, then one z-order break.
    std::vector<RecordingTarget::Call> moves;
    int zorders = 0;
    for (const auto& c : target.calls) {
        if (c.op == 't') moves.push_back(c);
        if (c.op == 'z') ++zorders;
    }
    EXPECT_EQ(zorders, 1);
    ASSERT_GE(moves.size(), 5u);
    for (int i = 0; i < 4; ++i) {
        const float angle = 90.0f * 0.017453f * i;
        const RecordingTarget::Call& m = moves[1 + static_cast<size_t>(i) * 3];
        EXPECT_NEAR(m.a, 2.0f * std::cos(angle), 1e-4f) << i;
        EXPECT_NEAR(m.b, 2.0f * std::sin(angle), 1e-4f) << i;
    }
    EXPECT_GT(target.vertices, 0);
    // The last colour set is the text's (white).
    float lastR = -1, lastB = -1;
    for (const auto& c : target.calls)
        if (c.op == 'c') lastR = c.a, lastB = c.c;
    EXPECT_EQ(lastR, 1.0f);
    EXPECT_EQ(lastB, 1.0f);

    CCZqFontEx* s = label("ab", 20);
    s->setShadow(engine::Color4B(0, 0, 0, 255), engine::Vec2(0.5f, 0.25f));
    s->getTextBounding();
    RecordingTarget shadowTarget;
    s->getStyleFont().OnUpdateZqFontRender(&shadowTarget);
    std::vector<RecordingTarget::Call> shadowMoves;
    for (const auto& c : shadowTarget.calls)
        if (c.op == 't') shadowMoves.push_back(c);
    ASSERT_GE(shadowMoves.size(), 2u);
    EXPECT_FLOAT_EQ(shadowMoves[1].a, 10.0f);
    EXPECT_FLOAT_EQ(shadowMoves[1].b, -5.0f);
}

TEST_F(StyledTextTest, TheNodesOpacityEntersTheTextAlphaOnce) {
    addStyle("K", ZqColorB(200, 100, 50, 200));
    CCZqFontEx* f = label("<style=K>a</style>b");
    f->getTextBounding();
    const cStyleFont& engine = f->getStyleFont();
    engine::Color4B c;
    ASSERT_TRUE(engine.calcColor(-1, cStyleFont::eColor_Text, ZqColorB(255, 255, 255, 128), &c));
    EXPECT_EQ(c, engine::Color4B(255, 255, 255, 128));
    ASSERT_TRUE(engine.calcColor(0, cStyleFont::eColor_Text, ZqColorB(255, 128, 255, 255), &c));
    EXPECT_EQ(c, engine::Color4B(200, 50, 50, 200));
    EXPECT_FALSE(engine.calcColor(-1, cStyleFont::eColor_Outline, ZqColorB(255, 255, 255, 255), &c))
        << "no outline, no outline colour";
    EXPECT_FALSE(engine.calcColor(0, cStyleFont::eColor_Shadow, ZqColorB(255, 255, 255, 255), &c));
}

TEST_F(StyledTextTest, SpecialStringFormsRestyleANodeShowingTheirTextAndDropMissingStyles) {
    addStyle("form.style", ZqColorB(0, 0, 255, 255), 26);
    table->setText("text.key", "Special\nText");
    CCZqFontEx* f = label("SpecialText", 20);
    f->setSpecialStrForm({{"text.key", "form.style"}, {"other.key", "x"}});
    f->updateSpecialStringForm();
    EXPECT_FLOAT_EQ(f->getFontSize(), 26);
    EXPECT_EQ(f->getTextColor(), engine::Color4B(0, 0, 255, 255));
    EXPECT_EQ(f->getLayoutAlignment(), 1);

    CCZqFontEx* g = label("SpecialText", 20);
    g->setSpecialStrForm({{"text.key", "no.such.style"}});
    g->updateSpecialStringForm();
    EXPECT_FLOAT_EQ(g->getFontSize(), 20);
    addStyle("no.such.style", ZqColorB(0, 255, 0, 255), 30);
    g->updateSpecialStringForm();
    EXPECT_FLOAT_EQ(g->getFontSize(), 20) << "the form was dropped: the style added later changes nothing";
}

TEST_F(StyledTextTest, CopiesTakeTheSettingsButNoPictureAndConstructionMakesAlphasOpaque) {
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
    EXPECT_EQ(copy->getFont(), f->getFont());
    // The copy's engine lays out the copy's own text.
    copy->setText("<style=K>yz</style>");
    copy->getTextBounding();
    f->getTextBounding();
    EXPECT_EQ(letters(copy), std::u16string(u"yz"));
    EXPECT_EQ(letters(f), std::u16string(u"x"));
    copy->setText(f->getText().c_str());
    EXPECT_FALSE(copy->IsMakeRenderTexture());

    CCZqFontEx* assigned = label("other", 12);
    assigned->setTextColor(engine::Color4B(0, 0, 0, 7));
    assigned->assign(*f);
    EXPECT_EQ(assigned->getTextColor(), engine::Color4B(10, 20, 30, 7)) << "assignment keeps the alpha";

    // The copy took the special form: showing the text of key "a", it takes the style "b".
    addStyle("b", ZqColorB(0, 0, 255, 255), 30);
    table->setText("a", "<style=K>x</style>");
    copy->updateSpecialStringForm();
    EXPECT_FLOAT_EQ(copy->getFontSize(), 30);
}

TEST_F(StyledTextTest, AFontNoFileOpensShowsTheNotificationBox) {
    ZqMessageBoxLog::Clear();
    CCZqUILayer::s_defaultFontName = "/no/such/default.ttf";
    EXPECT_EQ(CCZqFontEx::fontWithFile("/no/such/font.ttf", 20), nullptr);
    const std::vector<ZqMessageBoxRecord> boxes = ZqMessageBoxLog::Recent();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().title, "Notification");
    EXPECT_EQ(boxes.back().message, "Get Font data from file(/no/such/font.ttf) failed!");
    EXPECT_TRUE(CCZqFontEx::IgnoreFontNames.count("/no/such/font.ttf"));
}
