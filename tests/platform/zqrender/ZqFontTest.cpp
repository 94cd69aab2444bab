#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingGL.h"
#include "engine/Log.h"
#include "zqrender/ZqFont.h"
#include "zqrender/ZqFontText.h"

namespace {

const char* kSans = testsupport::fixturePath("/fonts/DejaVuSans.ttf");

std::vector<uint32_t> cps(const char* s) {
    std::vector<uint32_t> out;
    int i = 0;
    uint32_t cp;
    while (zqUTF8Decode(s, &i, &cp)) out.push_back(cp);
    return out;
}

// Holds one share of a font for a test.
struct FontRef {
    explicit FontRef(int size) : font(ZqFont::Font(kSans, size)) {}
    ~FontRef() { ZqObject::Release(font); }
    ZqFont* font;
};

// Records the batched path's calls.
class Sink : public ZqFontRenderI {
public:
    void FTGlyphRender_BindTexture(unsigned t) override { log += "T" + std::to_string(t) + " "; }
    void FTGlyphRender_Begin(unsigned) override { ++quads; }
    void FTGlyphRender_End() override {}
    void FTGlyphRender_Vertex3fTexCoord2f(float x, float y, float, float, float) override {
        xs.push_back(x + tx);
        ys.push_back(y + ty);
    }
    void ZqFontRender_Push() override {}
    void ZqFontRender_Pop() override { tx = ty = 0; }
    void ZqFontRender_TextColor(float r, float g, float b, float a) override {
        colors.push_back({r, g, b, a});
    }
    void ZqFontRender_MultMatrix(const ZqMatrix4&) override {}
    void ZqFontRender_Scale(float, float, float) override {}
    void ZqFontRender_Translate(float x, float y, float) override { tx += x; ty += y; }
    void ZqFontRender_addZorder() override { ++zorders; }

    std::string log;
    int quads = 0, zorders = 0;
    float tx = 0, ty = 0;
    std::vector<float> xs, ys;
    std::vector<std::vector<float>> colors;
};

// Records the immediate path's callbacks.
class Callbacks : public ZqFontRenderInterface {
public:
    void ZqFontUniformTextColor(float r, float g, float b, float a) override { colors.push_back({r, g, b, a}); }
    void ZqFontMultMatrix(const ZqMatrix4&) override {}
    void ZqFontScale(float x, float, float) override { scales.push_back(x); }
    void ZqFontTranslate(float x, float y, float) override { translates.push_back({x, y}); }
    void ZqFontPushTransform() override { ++depth; }
    void ZqFontPopTransform() override { --depth; }
    std::vector<std::vector<float>> colors, translates;
    std::vector<float> scales;
    int depth = 0;
};

}  // namespace

TEST(ZqFont, FontsAreSharedPerFileAndFaceSize) {
    FontRef a(32), b(32), c(16);
    ASSERT_NE(a.font, nullptr);
    EXPECT_EQ(a.font, b.font);
    EXPECT_NE(a.font, c.font);
    EXPECT_EQ(c.font->GetFaceSize(), 16);

    engine::ScopedLogCapture quiet;
    EXPECT_EQ(ZqFont::Font("/no/such/font.ttf", 32), nullptr);
    EXPECT_EQ(ZqFont::Font(kSans, 0), nullptr);
    // A file that is not a font is refused, not parsed blindly.
    EXPECT_EQ(ZqFont::Font(::testsupport::fixturePath("/zqfont/not-a-font.ttf"), 32), nullptr);
}

TEST(ZqFont, LayoutWrapsAtTheWidthAndAlignsRight) {
    FontRef f(32);
    ASSERT_NE(f.font, nullptr);
    const char* text = "one two three four";
    float width = f.font->GetFTFont()->Advance("one two") + 1;
    std::vector<FTLayout::Line> lines = f.font->GetLayout()->Lines(cps(text), width, FTLayout::ALIGN_RIGHT);
    ASSERT_EQ(lines.size(), 3u);  // "one two" / "three" / "four"
    for (const FTLayout::Line& l : lines) {
        EXPECT_NEAR(l.x + l.width, width, 1e-3);  // every line ends at the right edge
        EXPECT_LE(l.width, width);
    }
    EXPECT_EQ(lines[1].end - lines[1].begin, 5);  // the space where it wrapped is not on a line

    FTBBox box = f.font->GetLayoutBound(text, width, FTLayout::ALIGN_RIGHT, 1.0f);
    EXPECT_NEAR(box.upper[0], width, 1e-3);
    EXPECT_NEAR(box.lower[0], 1, 1e-3);  // the widest line, "one two", sets the left edge
    const FTFont* ft = f.font->GetFTFont();
    EXPECT_NEAR(box.upper[1] - box.lower[1], ft->Ascender() - ft->Descender() + 2 * ft->LineHeight(), 1e-3);
    // Line spacing stretches the block.
    FTBBox spaced = f.font->GetLayoutBound(text, width, FTLayout::ALIGN_RIGHT, 1.5f);
    EXPECT_NEAR(spaced.lower[1], box.lower[1] - ft->LineHeight(), 1e-3);
}

TEST(ZqFont, WrappingRulesByMode) {
    FontRef f(32);
    ASSERT_NE(f.font, nullptr);
    FTLayout* layout = f.font->GetLayout();
    float width = f.font->GetFTFont()->Advance("abcd");
    // A word longer than the line breaks inside the word.
    EXPECT_EQ(layout->Lines(cps("abcdefgh"), width, 0).size(), 2u);
    // Without word break lines fill up to the width, spaces or not.
    layout->setUseWordBreak(false);
    std::vector<FTLayout::Line> lines = layout->Lines(cps("ab cdefg"), width, 0);
    layout->setUseWordBreak(true);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].end - lines[0].begin, 4);  // "ab c"
    // A line feed always breaks; no width means no wrapping.
    EXPECT_EQ(layout->Lines(cps("ab\ncd"), 0, 0).size(), 2u);
    EXPECT_EQ(layout->Lines(cps("ab cd ef gh ij"), 0, 0).size(), 1u);
    // Justify spreads the wrapped line to the width and leaves the last one.
    lines = layout->Lines(cps("ab cd efgh"), f.font->GetFTFont()->Advance("ab cd e"), FTLayout::ALIGN_JUSTIFY);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_GT(lines[0].spaceExtra, 0);
    EXPECT_EQ(lines[1].spaceExtra, 0);
    // Centre puts the slack on both sides.
    lines = layout->Lines(cps("ab"), 200, FTLayout::ALIGN_CENTER);
    EXPECT_NEAR(lines[0].x * 2 + lines[0].width, 200, 1e-3);
}

TEST(ZqFont, GlyphCacheRasterisesNothingTheSecondTime) {
    RecordingGL gl;
    FontRef f(24);
    ASSERT_NE(f.font, nullptr);
    Callbacks cb;
    CZqGL::ClearFontDrawCallsVerts();
    const unsigned before = f.font->GetFTFont()->GetRasterizeCount();
    f.font->RenderText(0, 0, "Cached label", &cb);
    const unsigned first = f.font->GetFTFont()->GetRasterizeCount();
    EXPECT_GT(first, before);
    EXPECT_EQ(gl.uploads, 1);
    ASSERT_EQ(CZqGL::GetFontDrawCalls(), 1u);  // one page, one pass: one draw
    EXPECT_EQ(CZqGL::GetFontDrawVertices(), 11u * 4);  // eleven inked letters, the space has none

    f.font->RenderText(0, 0, "Cached label", &cb);
    EXPECT_EQ(f.font->GetFTFont()->GetRasterizeCount(), first);
    EXPECT_EQ(gl.uploads, 1);  // the page is not sent again either
    EXPECT_EQ(CZqGL::GetFontDrawCalls(), 2u);
    EXPECT_EQ(cb.depth, 0);  // every push popped
}

TEST(ZqFont, ScaleColourAndPassesOfTheImmediatePath) {
    RecordingGL gl;
    FontRef f(32);
    ASSERT_NE(f.font, nullptr);
    Callbacks cb;
    f.font->SetFontSize(16);
    f.font->SetTextColor(ZqColorB(255, 0, 0, 255));
    f.font->EnableShadow(true);
    f.font->SetShadow(ZqColorB(0, 0, 0, 128), ZqVector2(0.1f, 0.1f));
    CZqGL::ClearFontDrawCallsVerts();
    f.font->RenderText(5, 6, "Hi", &cb);
    f.font->EnableShadow(false);
    f.font->SetFontSize(32);
    f.font->SetTextColor(ZqColorB());
    ASSERT_EQ(cb.colors.size(), 2u);  // shadow, then text
    EXPECT_NEAR(cb.colors[0][3], 128 / 255.0f, 1e-6);
    EXPECT_EQ(cb.colors[1], (std::vector<float>{1, 0, 0, 1}));
    EXPECT_EQ(cb.scales, (std::vector<float>{0.5f, 0.5f}));
    EXPECT_EQ(cb.translates[0], (std::vector<float>{5, 6}));
    EXPECT_EQ(cb.translates[1], (std::vector<float>{1.6f, -1.6f}));  // size × offset, y down
    EXPECT_EQ(CZqGL::GetFontDrawCalls(), 2u);
}

TEST(ZqFont, OutlinePassesGoAroundTheTextIntoTheBatchedSink) {
    FontRef f(32);
    ASSERT_NE(f.font, nullptr);
    Sink sink;
    f.font->EnableOutline(true);
    f.font->SetOutline(ZqColorB(0, 0, 255, 255), 0.1f, 4);
    f.font->RenderTextI(0, 0, "ab", &sink);
    f.font->EnableOutline(false);
    EXPECT_EQ(sink.quads, 5 * 2);  // four outline passes and the text, two letters each
    EXPECT_EQ(sink.zorders, 1);    // outlines draw before the text
    ASSERT_EQ(sink.colors.size(), 2u);
    EXPECT_EQ(sink.colors[0], (std::vector<float>{0, 0, 1, 1}));
}

TEST(ZqFont, Utf8ValidityCountsAndMetrics) {
    FontRef f(32);
    ASSERT_NE(f.font, nullptr);
    EXPECT_TRUE(f.font->CheckUTF8TextIsValid("h\xC3\xA9llo\n"));
    EXPECT_FALSE(f.font->CheckUTF8TextIsValid("bad \xFF byte"));
    EXPECT_FALSE(f.font->CheckUTF8TextIsValid("\xC0\xAF"));  // overlong '/'
    EXPECT_FALSE(f.font->CheckUTF8TextIsValid("\xE6\xBC\xA2"));  // a CJK letter DejaVu lacks
    EXPECT_EQ(f.font->GetUnicodeCount("h\xC3\xA9llo"), 5);
    EXPECT_EQ(f.font->GetUnicodeCount(""), 0);

    ZqFontMetric m[3];
    EXPECT_FALSE(f.font->GetSimpleMetric("abcd", m, 3));
    ASSERT_TRUE(f.font->GetSimpleMetric("a b", m, 3));
    EXPECT_EQ(m[0].corner_x, 0);
    EXPECT_NEAR(m[2].corner_x, f.font->GetFTFont()->Advance("a "), 1e-4);
    EXPECT_EQ(m[1].width, 0);  // a space has no ink
    EXPECT_GT(m[2].height, 0);

    FTBBox line = f.font->GetTextBound("ab");
    EXPECT_NEAR(line.upper[0], f.font->GetFTFont()->Advance("ab"), 1e-4);
    EXPECT_TRUE(f.font->GetTextBound("").IsEmpty());
}

TEST(ZqFontText, StepsByCharacter) {
    const char* s = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    EXPECT_EQ(zqUTF8CharNextIndex(s, 0), 1);
    EXPECT_EQ(zqUTF8CharNextIndex(s, 1), 3);
    EXPECT_EQ(zqUTF8CharNextIndex(s, 3), 6);
    EXPECT_EQ(zqUTF8CharNextIndex(s, 6), 10);
    EXPECT_EQ(zqUTF8CharNextIndex(s, 10), 10);
    EXPECT_EQ(zqUTF8CharNextIndex("\xE2\x82", 0), 1);  // a cut sequence steps one byte
    EXPECT_TRUE(zqUTF8IsValid(s));
    EXPECT_FALSE(zqUTF8IsValid("\xED\xA0\x80"));  // a surrogate
}

namespace {

struct FontLoads {
    std::vector<std::string> names;
    static void record(void* user, ZqResObj*, const char* name, int type) {
        if (type == ZqResManagerLoadTypeFont) static_cast<FontLoads*>(user)->names.push_back(name);
    }
};

// The text table recognises its fonts by this name: the file, ".ttf_" and the face size.
TEST(ZqFontLoad, FontsAreLoadTypeSixNamedByFileAndFaceSize) {
    FontLoads loads;
    ZqResManager::Singleton()->AddLoadCallback(&FontLoads::record, &loads);
    {
        FontRef font(17);
        ASSERT_NE(font.font, nullptr);
        EXPECT_EQ(font.font->GetLoadType(), 6);
        EXPECT_EQ(font.font->GetLoadName(), std::string(kSans) + ".ttf_17");
    }
    ZqResManager::Singleton()->RemoveLoadCallback(&FontLoads::record, &loads);
    ASSERT_EQ(loads.names.size(), 1u);
    EXPECT_EQ(loads.names[0], std::string(kSans) + ".ttf_17");
}

}  // namespace
