// The text node without a GL surface: face sizes, style rules, what it hands the library font,
// shortening, measuring, scale and the legacy code page.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/CCZqFont.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "support/DrawnText.h"
#include "zqrender/ZqFontText.h"

namespace {

const char* const kDejaVu = testsupport::fixturePath("/fonts/DejaVuSans.ttf");

// Only the protected constructor: a node whose font never loaded.
class BareFont : public CCZqFont {
public:
    BareFont() = default;
};

class FontTest : public ::testing::Test {
protected:
    void TearDown() override {
        CCZqFont::setDefaultFontQuality(CCZqFont::kFontQuality_Medium);
        CCZqFont::setDefaultTextEncoding(true);
    }
    static CCZqFont* font(float size = 32, CCZqFont::FontQuality q = CCZqFont::kFontQuality_Default) {
        CCZqFont* f = CCZqFont::fontWithFile(kDejaVu, size, q);
        EXPECT_NE(f, nullptr);
        return f;
    }
    static int alphaByte(const CCZqFontRender::_VertData* bucket) {
        return static_cast<int>(bucket->key.color[3] * 255.0f + 0.5f);
    }
    // How far a pass's first glyph quad lies from the text's own, in points.
    static engine::Vec2 shift(const CCZqFontRender::_VertData* pass, const CCZqFontRender::_VertData* text) {
        return engine::Vec2(pass->positions[0] - text->positions[0], pass->positions[1] - text->positions[1]);
    }
};

TEST_F(FontTest, QualityPicksTheFaceSizeAndDefaultTakesTheClassDefault) {
    const struct {
        int quality;
        int face;
    } cases[] = {{1, 16}, {2, 24}, {3, 32}, {4, 64}, {5, 128}, {0, 32}, {6, 32}, {-1, 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quality);
        EXPECT_EQ(CCZqFont::faceSizeOfQuality(c.quality), c.face);
        CCZqFont* f = font(20, static_cast<CCZqFont::FontQuality>(c.quality));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->getFont()->GetFaceSize(), c.face);
        // Measures in face units become points at size / face size.
        f->setText("Hello");
        EXPECT_NEAR(f->getTextBounding().size.width, 20.0f / c.face * float(f->getFont()->GetTextBound("Hello").upper[0]),
                    1e-3);
    }
    CCZqFont::setDefaultFontQuality(CCZqFont::kFontQuality_High);
    EXPECT_EQ(font(20)->getFont()->GetFaceSize(), 64);
}

TEST_F(FontTest, AFreshNodeHasTheDocumentedDefaults) {
    CCZqFont* f = font(32);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getTextColor(), engine::Color4B(255, 255, 255, 255));
    f->setText("A");
    // Neither shadow nor outline: the white text alone.
    EXPECT_EQ(testsupport::drawnColours(f), std::vector<engine::Color4B>{engine::Color4B(255, 255, 255, 255)});
    // The default shadow: opaque black, moved by (0.03, -0.02) of the size.
    f->enableShadow(true);
    std::vector<CCZqFontRender::_VertData*> drawn = testsupport::drawnBuckets(f);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(testsupport::bucketColour(drawn[0]), engine::Color4B(0, 0, 0, 255));
    EXPECT_NEAR(shift(drawn[0], drawn[1]).x, 32 * 0.03f, 1e-3);
    EXPECT_NEAR(shift(drawn[0], drawn[1]).y, -32 * 0.02f, 1e-3);
    // The default outline: opaque black, four passes around the text at 0.05 of the size, the
    // first along +x.
    f->enableOutline(true);
    drawn = testsupport::drawnBuckets(f);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(testsupport::bucketColour(drawn[0]), engine::Color4B(0, 0, 0, 255));
    EXPECT_EQ(drawn[0]->indices.size(), 6u * 4);
    EXPECT_NEAR(shift(drawn[0], drawn[1]).x, 32 * 0.05f, 1e-3);
    EXPECT_NEAR(shift(drawn[0], drawn[1]).y, 0, 1e-3);
    f->enableOutline(false);
    EXPECT_FALSE(f->isLayoutEnabled());
    EXPECT_FLOAT_EQ(f->getLayoutWidth(), 100.0f);
    // The default box is 100 high: centred, the line's box sits about 50.
    f->enableLayout(true);
    f->setVerticalAlignment(CCZqFont::kVertAlignment_Center);
    f->OnUpdateZqFontRender(&f->getZqFontRenderCommand());
    {
        float x = -1, y = -1;
        f->getOffset(&x, &y);
        FTBBox box = f->getFont()->GetLayoutBound("A", 100, 0, 1.0f);  // scale 1: size 32 on a 32-pixel face
        EXPECT_NEAR(y + float(box.lower[1] + box.upper[1]) / 2, 50, 1e-3);
    }
    f->setVerticalAlignment(CCZqFont::kVertAlignment_None);
    f->enableLayout(false);
    EXPECT_FLOAT_EQ(f->getLayoutLineSpacing(), 1.0f);
    EXPECT_EQ(f->getLayoutAlignment(), CCZqFont::kTextAlignment_Left);
    EXPECT_EQ(f->getVertAlignment(), CCZqFont::kVertAlignment_None);
    EXPECT_TRUE(f->getUseWordBreak());
    f->setText("\xea\xb0\x80 ok");  // UTF-8 by default: taken as it is
    EXPECT_EQ(f->getText(), "\xea\xb0\x80 ok");
    EXPECT_FALSE(f->getRelativeScale());
    EXPECT_FALSE(CCZqFontRender::s_bUseZqFontRender);
}

TEST_F(FontTest, ANodeWithoutAFontDrawsAndMeasuresNothing) {
    engine::ScopedLogCapture quiet;
    EXPECT_EQ(CCZqFont::fontWithFile("/no/such/font.ttf", 20), nullptr);
    EXPECT_EQ(CCZqFont::fontWithFile(nullptr, 20), nullptr);
    BareFont bare;
    bare.setText("Hello");
    EXPECT_EQ(bare.getText(), "Hello");
    EXPECT_EQ(bare.getTextBounding().size, engine::Size(0, 0));
    EXPECT_EQ(bare.getUnicodeCount(), -1);
    EXPECT_FALSE(bare.isValidText());
    EXPECT_EQ(bare.getSimpleMetric(), nullptr);
    EXPECT_TRUE(bare.OnUpdateZqFontRender(&bare.getZqFontRenderCommand()));
    EXPECT_EQ(bare.getZqFontRenderCommand().getBucketCount(), 0u);
    bare.setTextEncoding(false);  // only with a font: the text stays UTF-8
    bare.setText("\xea\xb0\x80 ok");
    EXPECT_EQ(bare.getText(), "\xea\xb0\x80 ok");
    CCZqFont* f = font();
    EXPECT_FALSE(f->initWithFile(kDejaVu, 10));  // already has one
}

TEST_F(FontTest, ShadowAndOutlineAreNeverOnTogether) {
    CCZqFont* f = font();
    f->setText("A");
    using Passes = std::vector<engine::Color4B>;
    const engine::Color4B text(255, 255, 255, 255);
    const engine::Color4B outline(1, 2, 3, 127);  // quality 8 halves the alpha
    const engine::Color4B shadow(0, 0, 0, 128);
    f->setOutline(engine::Color4B(1, 2, 3, 255), 0.1f, 8);
    EXPECT_EQ(testsupport::drawnColours(f), (Passes{outline, text}));
    f->setShadow(shadow, engine::Vec2(0.1f, 0.1f));
    EXPECT_EQ(testsupport::drawnColours(f), (Passes{shadow, text}));
    f->enableOutline(true);
    EXPECT_EQ(testsupport::drawnColours(f), (Passes{outline, text}));
    f->enableShadow(true);
    EXPECT_EQ(testsupport::drawnColours(f), (Passes{shadow, text}));
    f->enableShadow(false);
    EXPECT_EQ(testsupport::drawnColours(f), (Passes{text}));
}

// Each of these draws the outline passes first (one bucket) and the text after it.
TEST_F(FontTest, TheOutlineAlphaIsThinnedByQualityFromFourOn) {
    const struct {
        int quality;
        uint8_t alpha;
        uint8_t opacity;
        int handed;
    } cases[] = {
        {8, 255, 255, 127}, {4, 255, 255, 255}, {7, 255, 255, 255}, {12, 255, 255, 85},
        {8, 0, 255, 0},     {2, 200, 255, 200}, {16, 2, 255, 1},    {4, 255, 128, 128},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "quality " << c.quality << " alpha " << int(c.alpha));
        CCZqFont* f = font();
        f->setText("A");
        f->setOpacity(c.opacity);
        f->setOutline(engine::Color4B(10, 20, 30, c.alpha), 0.05f, c.quality);
        std::vector<CCZqFontRender::_VertData*> drawn = testsupport::drawnBuckets(f);
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ(alphaByte(drawn[0]), c.handed);
        EXPECT_EQ(drawn[0]->indices.size(), 6u * c.quality);  // one quad per pass
        EXPECT_EQ(alphaByte(drawn[1]), c.opacity);            // the text itself
    }
}

TEST_F(FontTest, DrawnColoursAreModulatedByTheNodesColourAndOpacity) {
    CCZqFont* f = font();
    f->setColor(engine::Color3B(128, 255, 0));
    f->setOpacity(51);
    EXPECT_EQ(f->adjustDrawColor(engine::Color4B(200, 100, 255, 255)), ZqColorB(100, 100, 0, 51));
    EXPECT_EQ(f->adjustDrawColor(engine::Color4B(255, 255, 255, 0)), ZqColorB(128, 255, 0, 0));
}

TEST_F(FontTest, OnlyChangesThatAlterTheGlyphsMarkTheBatchedCommandDirty) {
    CCZqFont* f = font();
    f->setText("same");
    struct Change {
        const char* what;
        std::function<void()> apply;
        bool dirty;
    };
    const std::vector<Change> changes = {
        {"same text", [&] { f->setText("same"); }, false},
        {"other text", [&] { f->setText("other"); }, true},
        {"same size", [&] { f->setFontSize(f->getFontSize()); }, false},
        {"size", [&] { f->setFontSize(12); }, true},
        {"same colour", [&] { f->setTextColor(f->getTextColor()); }, false},
        {"text colour", [&] { f->setTextColor(engine::Color4B(1, 2, 3, 4)); }, true},
        {"node colour", [&] { f->setColor(engine::Color3B(9, 9, 9)); }, true},
        {"same opacity", [&] { f->setOpacity(f->getOpacity()); }, false},
        {"opacity", [&] { f->setOpacity(7); }, true},
        {"offset", [&] { f->setOffset(3, 4); }, true},
        {"same offset", [&] { f->setOffset(0, 0); }, false},
        {"layout switch", [&] { f->enableLayout(true); }, true},
        {"vertical alignment", [&] { f->setVerticalAlignment(CCZqFont::kVertAlignment_Top); }, true},
        {"outline", [&] { f->setOutline(engine::Color4B(), 0.1f, 4); }, true},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        // Two rebuilds lower the flag: the first may move the offset back (layout off) or to
        // the vertical alignment, which marks the command once more.
        CCZqFontRender::s_bUseZqFontRender = true;
        for (int i = 0; i < 2; ++i) f->addRenderQueue(nullptr, 0, nullptr, engine::Mat4(), 0);
        CCZqFontRender::s_bUseZqFontRender = false;
        f->addRenderQueue(nullptr, 0, nullptr, engine::Mat4(), 0);
        ASSERT_FALSE(f->isDirtyZqFontRenderState());
        c.apply();
        EXPECT_EQ(f->isDirtyZqFontRenderState(), c.dirty);
    }
}

TEST_F(FontTest, ShorteningKeepsAFittingTextWholeWithNoOriginal) {
    CCZqFont* f = font(20);
    f->setText("Hello");
    const float width = f->getTextBounding().size.width;
    f->setTextCanonical("Hello", width + 20 * 0.15f + 0.5f, "...");
    EXPECT_EQ(f->getText(), "Hello");
    EXPECT_EQ(f->getOriginalText(), "");
}

TEST_F(FontTest, ShorteningCutsBeforeTheCharacterThatOverflowsAndKeepsTheFirst) {
    CCZqFont* f = font(20);
    const std::string text = "\xc3\xa9t\xc3\xa9 \xc3\xa0 Paris";  // "été à Paris": two-byte characters
    f->enableLayout(true);
    f->setTextCanonical(text.c_str(), 1.0f, "...");
    EXPECT_EQ(f->getText(), "\xc3\xa9...");
    EXPECT_EQ(f->getOriginalText(), text.c_str());
    EXPECT_TRUE(f->isLayoutEnabled());  // put back after the measuring

    // A middle width: the longest prefix whose text plus suffix fits.
    f->enableLayout(false);
    f->setText("\xc3\xa9t\xc3\xa9...");
    const float fits = f->getTextBounding().size.width;
    f->setText("\xc3\xa9t\xc3\xa9 ...");
    const float tooWide = f->getTextBounding().size.width;
    ASSERT_LT(fits, tooWide);
    f->setTextCanonical(text.c_str(), (fits + tooWide) / 2, "...");
    EXPECT_EQ(f->getText(), "\xc3\xa9t\xc3\xa9...");
    EXPECT_TRUE(zqUTF8IsValid(f->getText().c_str()));

    // Too narrow for the whole text plus 15 % but no prefix with the suffix passes the width.
    f->setText("Hi");
    const float whole = f->getTextBounding().size.width;
    f->setTextCanonical("Hi", whole + 1.0f, nullptr);
    EXPECT_EQ(f->getText(), "Hi");
    EXPECT_EQ(f->getOriginalText(), "");
}

TEST_F(FontTest, TheBoundingBoxScalesFaceUnitsToPoints) {
    CCZqFont* f = font(16, CCZqFont::kFontQuality_High);  // face 64, scale 0.25
    f->setText("Hello");
    FTBBox box = f->getFont()->GetTextBound("Hello");
    engine::Rect r = f->getTextBounding();
    EXPECT_EQ(r.origin, engine::Vec2(0, 0));
    EXPECT_NEAR(r.size.width, 0.25 * box.upper[0], 1e-4);
    EXPECT_NEAR(r.size.height, 0.25 * (box.upper[1] - box.lower[1]), 1e-4);
    f->setText("");
    EXPECT_EQ(f->getTextBounding().size, engine::Size(0, 0));
}

TEST_F(FontTest, VerticalAlignmentPlacesTheLinesBoxInTheLayoutBox) {
    const struct {
        CCZqFont::VertAlignment align;
        float bottom, top, centre;  // the expected edge (negative: not checked)
    } cases[] = {
        {CCZqFont::kVertAlignment_Center, -1, -1, 50},
        {CCZqFont::kVertAlignment_Top, -1, 100, -1},
        {CCZqFont::kVertAlignment_Bottom, 0, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.align);
        CCZqFont* f = font(20);
        f->setText("Centre me");
        f->setLayoutContent(engine::Size(300, 100), CCZqFont::kTextAlignment_Left, c.align, 1.0f);
        EXPECT_EQ(f->getContentSize(), engine::Size(300, 100));
        EXPECT_TRUE(f->isLayoutDirty());
        f->OnUpdateZqFontRender(&f->getZqFontRenderCommand());
        EXPECT_FALSE(f->isLayoutDirty());
        float x = -1, y = -1;
        f->getOffset(&x, &y);
        const float s = 20.0f / 32;  // size 20 on the 32-pixel face of the default quality
        FTBBox box = f->getFont()->GetLayoutBound("Centre me", 300 / s, 0, 1.0f);
        const float bottom = y + s * float(box.lower[1]), top = y + s * float(box.upper[1]);
        EXPECT_EQ(x, 0);
        if (c.centre >= 0) {
            EXPECT_NEAR((bottom + top) / 2, c.centre, 1e-3);
        }
        if (c.top >= 0) {
            EXPECT_NEAR(top, c.top, 1e-3);
        }
        if (c.bottom >= 0) {
            EXPECT_NEAR(bottom, c.bottom, 1e-3);
        }
    }
    // With the layout off the offset goes back to the origin.
    CCZqFont* f = font(20);
    f->setText("x");
    f->setOffset(5, 5);
    f->OnUpdateZqFontRender(&f->getZqFontRenderCommand());
    float x = -1, y = -1;
    f->getOffset(&x, &y);
    EXPECT_EQ(engine::Vec2(x, y), engine::Vec2(0, 0));
}

TEST_F(FontTest, RelativeScaleWorksInUnitsOfTheNativeScale) {
    CCZqFont* f = font();
    f->setRelativeScale(true);
    f->setNativeScale(engine::Vec2(2, 2));
    f->setScale(1.0f);
    const engine::Mat4& m = f->getNodeToParentTransform();
    EXPECT_FLOAT_EQ(m.m[0], 2.0f);  // the engine scale
    EXPECT_FLOAT_EQ(f->getScale(), 1.0f);
    f->setScale(1.5f, 0.5f);
    EXPECT_FLOAT_EQ(f->engine::Node::getScaleX(), 3.0f);
    EXPECT_FLOAT_EQ(f->getScaleY(), 0.5f);
    // Switching off keeps the logical scale and drops the native factor.
    f->setRelativeScale(false);
    EXPECT_FLOAT_EQ(f->engine::Node::getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(f->getScaleX(), 1.5f);
    // A new native scale re-applies the logical scale.
    f->setRelativeScale(true);
    f->setNativeScale(engine::Vec2(4, 1));
    EXPECT_FLOAT_EQ(f->engine::Node::getScaleX(), 6.0f);
    EXPECT_FLOAT_EQ(f->getScaleX(), 1.5f);
    f->setScaleZ(3.0f);
    EXPECT_FLOAT_EQ(f->getScaleZ(), 3.0f);
    EXPECT_FLOAT_EQ(f->getNodeToParentTransform().m[10], 3.0f);
}

TEST_F(FontTest, MetricsAreBuiltOncePerText) {
    CCZqFont* f = font();
    f->setText("\xc3\xa9t\xc3\xa9");
    EXPECT_EQ(f->getUnicodeCount(), 3);
    const CCZqFont::FontMetric* m = f->getSimpleMetric();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(f->getSimpleMetric(), m);
    EXPECT_GT(m[0].width, 0);
    EXPECT_GT(m[1].corner_x, m[0].corner_x);
    f->setText("ab");
    const CCZqFont::FontMetric* again = f->getSimpleMetric();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(f->getUnicodeCount(), 2);
    f->setText("");
    EXPECT_EQ(f->getSimpleMetric(), nullptr);
    EXPECT_EQ(f->getUnicodeCount(), -1);
}

TEST_F(FontTest, ValidTextIsWellFormedUtf8TheFontCanDraw) {
    CCZqFont* f = font();
    f->setText("fine");
    EXPECT_TRUE(f->isValidText());
    f->setText("bad \xff byte");
    EXPECT_FALSE(f->isValidText());
}

// "가" is B0 A1 in the legacy code page and three bytes in UTF-8.
TEST_F(FontTest, LegacyCodePageTextIsConvertedAndCutAtACharacterBoundary) {
    CCZqFont* f = font();
    f->setTextEncoding(false);
    f->setText("\xb0\xa1 ok");
    EXPECT_EQ(f->getText(), "\xea\xb0\x80 ok");
    std::string legacy;
    for (int i = 0; i < 1500; ++i) legacy += "\xb0\xa1";  // 4,500 bytes once converted
    f->setText(legacy.c_str());
    EXPECT_EQ(f->getText().GetLength(), 2046);  // 682 whole characters of the 2,047 bytes
    EXPECT_TRUE(zqUTF8IsValid(f->getText().c_str()));
    CCZqFont::setDefaultTextEncoding(false);
    CCZqFont* legacyByDefault = font();
    legacyByDefault->setText("\xb0\xa1 ok");
    EXPECT_EQ(legacyByDefault->getText(), "\xea\xb0\x80 ok");
}

}  // namespace
