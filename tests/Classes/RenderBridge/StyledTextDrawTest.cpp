// Styled text drawn into real frames on the headless GL surface: per-letter style colours, the
// node's opacity on the direct path and on the cached picture, and when the picture is made.
// Skipped where EGL gives no context.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ui/CCScrollText.h"
#include "ui/CCZqFontEx.h"
#include "ui/CCZqUILayer.h"
#include "ui/Text/cStringTable.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "support/DrawingSurface.h"
#include "support/DrawnText.h"
#include "support/TempDir.h"
#include "zqrender/ZqFont.h"

namespace {

// Draws styled labels and a ticker into a 200 × 64 frame and reads single pixels, ink bounds or
// colour counts from it. Solid block glyphs make a pixel in the middle of a letter reliable. The
// fixture starts each test with a fresh string table, to which tests add the styles their text or
// script names by key, and with a running scene that takes the labels. Whether text went through a
// cached picture is asked of the label itself, or seen from its child with the picture's tag.
const char* const kMain = testsupport::fixturePath("/fonts/DejaVuSansCondensed.ttf");
const char* const kFallback = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
constexpr int kWidth = 200, kHeight = 64;
const char* const kBlock = "\xE2\x96\x88";  // U+2588, a full block: solid pixels to read

class StyledDraw : public testsupport::DrawingTest {
protected:
    StyledDraw() : DrawingTest(kWidth, kHeight) {}
    void SetUp() override {
        DrawingTest::SetUp();
        // A skipped or failed set-up leaves table and scene null; the test body does not run then.
        if (IsSkipped() || HasFatalFailure()) return;
        // In this projection a node unit is a frame pixel, which letterPixel relies on when it
        // adds glyph and node positions.
        director()->setProjection(engine::Director::Projection::_2D);
        ZqFont::SetDefaultSubFontFile(kFallback);
        // The table is shared by the whole process, so it is purged first; otherwise entries of an
        // earlier test would still be found.
        cStringTable::purgeSharedClass();
        table = cStringTable::sharedClass();
        table->setLoaded(true);
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        director()->mainLoop(0);
    }
    void TearDown() override {
        // The cache type is a static setting that two tests change. It is set back here so that
        // this also happens when a test stops at a failed assertion.
        CCZqFontEx::SetFontCacheType(CCZqFontEx::FONT_CACHE_OUTLINE_SHADOW);
        DrawingTest::TearDown();
    }
    void addStyle(const char* key, ZqColorB color) {
        auto entry = std::make_unique<_stringTableData>();
        entry->text = table->addText("s", 1);
        // Text and font name are handed to the table, and the entry keeps what the table returns.
        // The entry itself then passes into the table's ownership.
        entry->fontName = table->internFontName(kMain);
        entry->color = color;
        table->addEntry(key, std::move(entry));
    }
    CCZqFontEx* label(const std::string& text, float size) {
        CCZqFontEx* f = CCZqFontEx::fontWithFile(kMain, size);
        EXPECT_NE(f, nullptr);
        if (!f) return nullptr;
        // With the anchor at the lower left corner, the node's position is the origin of its glyph
        // positions.
        f->setAnchorPoint(engine::Vec2(0, 0));
        f->setPosition(engine::Vec2(10, 12));
        f->setContentSize(engine::Size(150, 40));
        f->setText(text.c_str());
        scene->addChild(f);
        return f;
    }
    // A fatal assertion can only be used in a function returning void, which is why this helper
    // and letterPixel give their results through parameters.
    void frame(engine::Image* image) { ASSERT_TRUE(drawFrame(scene, image)); }
    // The frame pixel at the middle of letter i's glyph, of the text pass drawn last (after any
    // outline copies), the letters read left to right.
    static void letterPixel(const engine::Image& image, CCZqFontEx* f, int i, uint8_t out[4],
                            int letters = 3) {
        std::vector<testsupport::DrawnGlyph> glyphs = testsupport::styledGlyphs(f);
        // Needed before the erase below, which would otherwise step back past the beginning of the
        // list.
        ASSERT_GE(glyphs.size(), size_t(letters));
        // Keeps the last glyphs only. For one letter drawn with four outline copies before it,
        // five glyphs come in and the first four are dropped.
        glyphs.erase(glyphs.begin(), glyphs.end() - letters);
        const auto lines = testsupport::drawnLines(glyphs);
        ASSERT_EQ(lines.size(), 1u);
        ASSERT_LT(size_t(i), lines[0].size());
        const testsupport::DrawnGlyph& g = lines[0][size_t(i)];
        pixelAt(image, int(f->getPositionX() + g.centreX()), int(f->getPositionY() + g.centreY()), out);
    }

    cStringTable* table = nullptr;
    engine::Scene* scene = nullptr;
};

TEST_F(StyledDraw, StyledLettersTakeTheirStylesColourAndTheRestTheNodes) {
    addStyle("K", ZqColorB(255, 0, 0, 255));
    CCZqFontEx* f = label(std::string("<style=K>") + kBlock + kBlock + "</style>" + kBlock, 28);
    ASSERT_NE(f, nullptr);
    engine::Image image;
    frame(&image);
    testsupport::TempDir dir;
    // The frame goes through a PNG file and back, so the colours below are those of the saved
    // picture.
    ASSERT_TRUE(image.saveToFile(dir.path() + "/styled.png"));
    engine::Image png;
    ASSERT_TRUE(png.initWithImageFile(dir.path() + "/styled.png"));
    uint8_t p[4];
    letterPixel(png, f, 0, p);
    EXPECT_TRUE(testsupport::isColor(p, 255, 0, 0));
    letterPixel(png, f, 1, p);
    EXPECT_TRUE(testsupport::isColor(p, 255, 0, 0));
    letterPixel(png, f, 2, p);
    EXPECT_TRUE(testsupport::isColor(p, 255, 255, 255));
}

TEST_F(StyledDraw, OpacityAppliesOnceDirectlyAndOnTheCachedPicture) {
    CCZqFontEx* direct = label(kBlock, 28);
    ASSERT_NE(direct, nullptr);
    direct->setOpacity(128);
    engine::Image image;
    frame(&image);
    uint8_t p[4];
    // White at an opacity of 128 over black reads about 128. If the opacity were applied twice, by
    // the letter and again by the node, it would read about 64.
    letterPixel(image, direct, 0, p, 1);
    EXPECT_NEAR(p[0], 128, 3);
    EXPECT_NEAR(p[1], 128, 3);
    EXPECT_FALSE(direct->IsMakeRenderTexture());
    // Taken out so that the second label, at the same place, is not drawn on top of it.
    direct->removeFromParent();

    CCZqFontEx* cached = label(kBlock, 28);
    ASSERT_NE(cached, nullptr);
    // The outline is what sends this label through a cached picture; the label before it had none
    // and was drawn directly.
    cached->setOutline(engine::Color4B(0, 0, 0, 255), 0.02f, 4);
    cached->setOpacity(128);
    frame(&image);
    ASSERT_TRUE(cached->IsMakeRenderTexture());
    letterPixel(image, cached, 0, p, 1);
    EXPECT_NEAR(p[0], 128, 3);
    EXPECT_NEAR(p[2], 128, 3);
}

TEST_F(StyledDraw, OutlinedTextOfAtMost32PointsIsShownFromAScaledPicture) {
    CCZqFontEx* small = label("Outlined", 24);
    ASSERT_NE(small, nullptr);
    small->setOutline(engine::Color4B(0, 0, 255, 255), 0.05f, 4);
    CCZqFontEx* big = label("Outlined", 40);
    ASSERT_NE(big, nullptr);
    big->setOutline(engine::Color4B(0, 0, 255, 255), 0.05f, 4);
    engine::Image image;
    frame(&image);

    engine::Node* picture = small->getChildByTag(CCZqFontEx::eTagCacheTextureFont);
    ASSERT_NE(picture, nullptr);
    // The text of 24 points is held in a picture made for 32 and shown at 24 / 32 = 0.75.
    EXPECT_FLOAT_EQ(picture->getScale(), 0.75f);
    auto* texture = dynamic_cast<engine::RenderTexture*>(picture);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide() % 2, 0);
    EXPECT_EQ(big->getChildByTag(CCZqFontEx::eTagCacheTextureFont), nullptr) << "40 points draw directly";

    // The same text again rebuilds nothing; another text does (held, so no new picture
    // can take the old one's address).
    texture->retain();
    small->setText("Outlined");
    EXPECT_EQ(small->getChildByTag(CCZqFontEx::eTagCacheTextureFont), texture);
    small->setText("Other");
    EXPECT_NE(small->getChildByTag(CCZqFontEx::eTagCacheTextureFont), texture);
    EXPECT_NE(small->getChildByTag(CCZqFontEx::eTagCacheTextureFont), nullptr);
    // Gives back the reference taken above; the label has already replaced this picture, so the
    // pointer is not used after this line.
    texture->release();

    // Without caching outlines, the small label draws directly too.
    CCZqFontEx::SetFontCacheType(CCZqFontEx::FONT_CACHE_NONE);
    CCZqFontEx* uncached = label("Outlined", 24);
    uncached->setOutline(engine::Color4B(0, 0, 255, 255), 0.05f, 4);
    frame(&image);
    EXPECT_FALSE(uncached->IsMakeRenderTexture());
}

// The ink's bounding box in a frame: lowest and highest x and y with any red above 40.
struct Ink {
    // Starts inside out; an x1 still at -1 means that no ink was found.
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
};
Ink inkOf(const engine::Image& image) {
    Ink ink;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            uint8_t p[4];
            testsupport::DrawingSurface::pixelAt(image, x, y, p);
            // A pure blue outline has no red, so it is left out and the box measures the white
            // text alone.
            if (p[0] <= 40) continue;
            ink.x0 = std::min(ink.x0, x), ink.x1 = std::max(ink.x1, x);
            ink.y0 = std::min(ink.y0, y), ink.y1 = std::max(ink.y1, y);
        }
    return ink;
}

bool isWhite(const uint8_t* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; }
// The low limits on red and green keep out white text and its blended edges, which have as much
// red as blue.
bool isBlue(const uint8_t* p) { return p[2] > 60 && p[0] < 30 && p[1] < 30; }
template <class Test>
int countPixels(const engine::Image& image, Test test) {
    int n = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            uint8_t p[4];
            testsupport::DrawingSurface::pixelAt(image, x, y, p);
            if (test(p)) ++n;
        }
    return n;
}

// A copy draws the original's outline colour made opaque: an alpha of 4 barely shows on the
// original, fully on the copy (at 40 points both draw directly).
TEST_F(StyledDraw, ACopyDrawsTheOriginalsOutlineColourMadeOpaque) {
    CCZqFontEx* f = label(kBlock, 40);
    ASSERT_NE(f, nullptr);
    // With an alpha of 4 out of 255, a layer of full blue adds only about 4, far below the 60 that
    // counts as blue.
    f->setOutline(engine::Color4B(0, 0, 255, 4), 0.1f, 8);
    engine::Image image;
    frame(&image);
    ASSERT_GT(countPixels(image, isWhite), 0) << "the text is drawn";
    EXPECT_EQ(countPixels(image, isBlue), 0);

    CCZqFontEx* copy = CCZqFontEx::createCopy(*f);
    ASSERT_NE(copy, nullptr);
    // Removed only after the copy was made from it, and before the next frame, so that the pixels
    // counted there belong to the copy alone.
    f->removeFromParent();
    copy->setAnchorPoint(engine::Vec2(0, 0));
    copy->setPosition(engine::Vec2(10, 12));
    scene->addChild(copy);
    frame(&image);
    ASSERT_GT(countPixels(image, isWhite), 0) << "the copy's text is drawn";
    EXPECT_GT(countPixels(image, isBlue), 20) << "the copy's outline is drawn";
}

TEST_F(StyledDraw, AnOutlinedVerticalTickerCarriesItsPictureWithTheOffset) {
    auto style = std::make_unique<_StringTableStyle>();
    style->m_outlineColor = ZqColorB(0, 0, 255, 255);
    style->m_outlineWidth = 0.05f;
    // The table takes ownership of the style and returns a plain pointer, which the entry refers
    // to further down.
    _StringTableStyle* outline = table->addStyle(std::move(style));
    auto entry = std::make_unique<_stringTableData>();
    // Six lines of 16 points are far taller than the box of 30, which makes the ticker scroll.
    const std::string text = "one\ntwo\nthree\nfour\nfive\nsix";
    entry->text = table->addText(text.c_str(), text.size());
    entry->fontName = table->internFontName(kMain);
    entry->color = ZqColorB(255, 255, 255, 255);
    entry->fontSize = 16;
    entry->alignment = 1;
    entry->vertAlignment = 5;
    entry->style = outline;
    // The entry must be in the table before the ticker is made, because the script finds it by the
    // key "tall".
    table->addEntry("tall", std::move(entry));

    auto* ticker = dynamic_cast<CCScrollText*>(
        CCScrollText::CreateWithScript("scrolltype:auto,dir:u,speed:30,font:tall", engine::Rect(0, 0, 80, 30),
                                       engine::Vec2(100, 32)));
    ASSERT_NE(ticker, nullptr);
    scene->addChild(ticker);
    ASSERT_TRUE(ticker->IsScrollable());
    engine::Image image;
    frame(&image);
    engine::Node* picture = ticker->getChildByTag(CCZqFontEx::eTagCacheTextureFont);
    ASSERT_NE(picture, nullptr) << "the entry's outline puts the text into a cached picture";
    EXPECT_LT(ticker->getLocalPosition().y, ticker->getContentSize().height * 0.5f)
        << "the picture is taller than the box: it waits below the box's middle";
    EXPECT_EQ(picture->getPosition(), ticker->getLocalPosition());
    // Remembered to show movement: after two more frames the text must stand higher, as the
    // script's upward direction asks, and the picture must have moved by the same amount.
    const float before = ticker->getLocalPosition().y;
    frame(&image);
    frame(&image);
    EXPECT_GT(ticker->getLocalPosition().y, before);
    EXPECT_EQ(picture->getPosition(), ticker->getLocalPosition());
}

TEST_F(StyledDraw, TheCachedPictureLandsWhereDirectDrawingDoes) {
    Ink inks[2];
    for (int cached = 0; cached < 2; ++cached) {
        SCOPED_TRACE(cached);
        // Chosen before the label is made: the first pass draws directly, the second through a
        // picture.
        CCZqFontEx::SetFontCacheType(cached ? CCZqFontEx::FONT_CACHE_OUTLINE_SHADOW : CCZqFontEx::FONT_CACHE_NONE);
        CCZqFontEx* f = label("Agy", 24);
        ASSERT_NE(f, nullptr);
        f->setLayoutContent(engine::Size(150, 40), CCZqFont::kTextAlignment_Center, CCZqFont::kVertAlignment_Center, 1);
        f->setOutline(engine::Color4B(0, 0, 255, 255), 0.05f, 4);
        engine::Image image;
        frame(&image);
        EXPECT_EQ(f->IsMakeRenderTexture(), cached == 1);
        inks[cached] = inkOf(image);
        // Two empty boxes would agree with each other, so both passes must have drawn something
        // before they are compared.
        ASSERT_GE(inks[cached].x1, 0) << "something was drawn";
        // Leaves the frame empty for the second pass, whose ink would otherwise be mixed with the
        // first label's.
        f->removeFromParent();
    }
    // Two pixels of play allow for the picture being scaled down to its shown size, which softens
    // and shifts the edges a little.
    EXPECT_NEAR(inks[1].x0, inks[0].x0, 2);
    EXPECT_NEAR(inks[1].x1, inks[0].x1, 2);
    EXPECT_NEAR(inks[1].y0, inks[0].y0, 2);
    EXPECT_NEAR(inks[1].y1, inks[0].y1, 2);
}

}  // namespace
