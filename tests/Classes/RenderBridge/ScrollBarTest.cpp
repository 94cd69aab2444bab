// The scroll bar's thumb: its ends along the view, the fade on the toolkit clock, and real
// frames on the shared headless drawing surface (skipped where EGL gives no context) for the
// thumb's pixels and the clipping layer's cut.
#include "ScrollFixture.h"

#include "ui/CCZqClippingLayer.h"
#include "ui/CCZqScrollBar.h"
#include "engine/Image.h"
#include "engine/LayerColor.h"
#include "support/DrawingSurface.h"

using namespace scrolltest;

namespace {

class ScrollBarTest : public ScrollTest {
protected:
    // A vertical 100 × 60 view holding `rows` rows of 20.
    CCZqScrollLayer* vertical(int rows) {
        CCZqScrollLayer* layer =
            CCZqScrollLayer::createScrollLayer(kScrollLayerType_Vertical, engine::Rect(0, 0, 100, 60), nullptr, 0);
        scene->addChild(layer);
        for (int i = 0; i < rows; ++i) layer->addItem(item(100, 20));
        return layer;
    }
    struct Thumb {
        bool drawn;
        engine::Vec2 from, to;
        engine::Color4B color;
    };
    static Thumb thumb(CCZqScrollLayer* layer) {
        Thumb t{};
        t.drawn = layer->getScrollBar()->computeThumb(&t.from, &t.to, &t.color);
        return t;
    }
};

TEST_F(ScrollBarTest, AVerticalThumbRunsJustInsideTheRightEdge) {
    CCZqScrollLayer* layer = vertical(10);  // 200 points in 60
    layer->setScrollPos(0);
    Thumb t = thumb(layer);
    ASSERT_TRUE(t.drawn);
    EXPECT_FLOAT_EQ(t.from.x, 95);
    EXPECT_FLOAT_EQ(t.to.x, 95);
    EXPECT_FLOAT_EQ(t.from.y, 140 * 0.3f);  // (y − by) × h / bh
    EXPECT_FLOAT_EQ(t.to.y, 57.5f);  // h, clamped to h − t / 2
    layer->setScrollPos(1);
    t = thumb(layer);
    EXPECT_FLOAT_EQ(t.from.y, 2.5f);
    EXPECT_FLOAT_EQ(t.to.y, 60 - 140 * 0.3f);
}

TEST_F(ScrollBarTest, BothEndsStayWithinHalfAThicknessOfTheView) {
    CCZqScrollLayer* layer = vertical(10);
    for (float pos : {-0.5f, 0.0f, 0.3f, 1.0f, 1.7f}) {
        layer->setScrollPos(pos);
        Thumb t = thumb(layer);
        ASSERT_TRUE(t.drawn) << pos;
        for (float y : {t.from.y, t.to.y}) {
            EXPECT_GE(y, 2.5f) << pos;
            EXPECT_LE(y, 57.5f) << pos;
        }
    }
    // A list shorter than its view still draws, clamped.
    CCZqScrollLayer* shortList = vertical(1);
    shortList->setScrollPos(0);
    Thumb t = thumb(shortList);
    ASSERT_TRUE(t.drawn);
    EXPECT_FLOAT_EQ(t.from.y, 2.5f);
    EXPECT_FLOAT_EQ(t.to.y, 57.5f);
}

TEST_F(ScrollBarTest, NoThumbForANarrowHorizontalListOrAnEmptyVerticalOne) {
    CCZqScrollLayer* strip =
        CCZqScrollLayer::createScrollLayer(kScrollLayerType_Horizontal, engine::Rect(0, 0, 100, 40), nullptr, 0);
    scene->addChild(strip);
    strip->addItem(item(60, 40));
    strip->getContainer()->setPositionX(1);  // a move, so the bar would show
    EXPECT_FALSE(thumb(strip).drawn);
    strip->addItem(item(140, 40));  // 200 wide: a thumb along the bottom
    strip->setScrollPos(0);
    Thumb t = thumb(strip);
    ASSERT_TRUE(t.drawn);
    EXPECT_FLOAT_EQ(t.from.y, 2.5f);
    EXPECT_FLOAT_EQ(t.to.y, 2.5f);
    EXPECT_FLOAT_EQ(t.from.x, 2.5f);
    EXPECT_FLOAT_EQ(t.to.x, 50);

    CCZqScrollLayer* empty = vertical(0);
    empty->getContainer()->setPositionY(-3);
    EXPECT_FALSE(thumb(empty).drawn);  // no height to divide by
}

TEST_F(ScrollBarTest, TheThumbFadesOverTheSecondAfterTheLastMove) {
    CCZqScrollLayer* layer = vertical(10);
    EXPECT_TRUE(thumb(layer).drawn);  // adding rows moved the container
    wait(1);
    EXPECT_FALSE(thumb(layer).drawn);
    layer->setScrollPos(0.5f);
    Thumb t = thumb(layer);
    ASSERT_TRUE(t.drawn);
    EXPECT_EQ(t.color, engine::Color4B(255, 255, 255, 100));
    wait(0.5);
    t = thumb(layer);
    ASSERT_TRUE(t.drawn);
    EXPECT_EQ(t.color.a, 49);  // fade 127 of alpha 100
    wait(0.5);
    EXPECT_FALSE(thumb(layer).drawn);
    wait(5);
    EXPECT_FALSE(thumb(layer).drawn);
    layer->setScrollPos(0.6f);  // moving again shows it again
    EXPECT_TRUE(thumb(layer).drawn);
}

TEST_F(ScrollBarTest, ColourFollowsTheNodeAndAutoHideOffShowsItAlways) {
    CCZqScrollLayer* layer = vertical(10);
    CCZqScrollBar* bar = layer->getScrollBar();
    bar->setColor(engine::Color3B(255, 128, 0));
    bar->setOpacity(128);
    bar->setAutoHide(false);
    Thumb t = thumb(layer);
    ASSERT_TRUE(t.drawn);
    EXPECT_EQ(t.color, engine::Color4B(255, 128, 0, 50));
    wait(10);
    EXPECT_TRUE(thumb(layer).drawn);
}

// ---- frames ----

constexpr int kFrame = 128;

class ScrollDrawTest : public ScrollTest {
protected:
    void SetUp() override {
        ScrollTest::SetUp();
        if (HasFatalFailure() || !m_surface.setUp()) return;
        // World points 1:1 onto the frame's pixels.
        director()->setProjection(engine::Director::Projection::_2D);
    }
    void TearDown() override {
        m_surface.tearDown();
        ScrollTest::TearDown();
    }
    // A frame at the present virtual time; the red channel at (x, y), y up.
    int redAt(int x, int y) {
        director()->mainLoop(0);
        engine::Image image;
        if (!m_surface.capture(&image)) return -1;
        uint8_t p[4];
        testsupport::DrawingSurface::pixelAt(image, x, y, p);
        return p[0];
    }

    testsupport::DrawingSurface m_surface{kFrame, kFrame, testsupport::DrawingSurface::Director::Bound};
};

TEST_F(ScrollDrawTest, HalfASecondAfterTheContentStopsTheThumbReadsAbout49OverBlack) {
    CCZqScrollLayer* layer =
        CCZqScrollLayer::createScrollLayer(kScrollLayerType_Vertical, engine::Rect(0, 0, 100, 60), nullptr, 0);
    scene->addChild(layer);
    for (int i = 0; i < 10; ++i) layer->addItem(item(100, 20));
    layer->setScrollPos(0);  // the thumb runs at x 95 from y 42 to 57.5
    EXPECT_NEAR(redAt(95, 50), 255 * 100 / 255, 2);
    EXPECT_LT(redAt(85, 50), 3);  // only the 5-point line is drawn
    wait(0.5);
    EXPECT_NEAR(redAt(95, 50), 49, 2);
    EXPECT_LT(redAt(95, 30), 3);  // below the thumb
    wait(0.5);
    EXPECT_LT(redAt(95, 50), 3);
}

TEST_F(ScrollDrawTest, AClippingLayerShowsItsChildOnlyInsideItsRect) {
    engine::LayerColor* red = engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), kFrame * 2, kFrame * 2);
    red->setPosition(-kFrame, -kFrame);
    CCZqClippingLayer* clip = CCZqClippingLayer::createClippingLayer(engine::Rect(20, 20, 40, 40), red);
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(clip->getContentSize(), engine::Size(40, 40));
    EXPECT_EQ(red->getParent(), clip);
    scene->addChild(clip);
    EXPECT_GT(redAt(30, 30), 250);
    EXPECT_GT(redAt(58, 58), 250);
    EXPECT_LT(redAt(10, 30), 3);
    EXPECT_LT(redAt(30, 70), 3);
    EXPECT_LT(redAt(70, 70), 3);
    // With adjust-position the rect follows the layer's position.
    clip->setIsAdjustPosition(true);
    clip->setPosition(40, 0);
    EXPECT_LT(redAt(30, 30), 3);
    EXPECT_GT(redAt(70, 30), 250);
    clip->SetEnabledClipping(false);
    EXPECT_GT(redAt(10, 100), 250);
}

TEST_F(ScrollDrawTest, ItemsOutsideTheViewAreCutAtItsEdge) {
    CCZqScrollLayer* layer =
        CCZqScrollLayer::createScrollLayer(kScrollLayerType_Vertical, engine::Rect(10, 10, 60, 50), nullptr, 0);
    scene->addChild(layer);
    layer->getScrollBar()->setAutoHide(false);
    layer->getScrollBar()->setVisible(false);
    for (int i = 0; i < 4; ++i)
        layer->addItem(engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 60, 30));
    layer->setScrollPos(0);  // rows at 30 … 60, 0 … 30 of the view; the second cut at y 10
    EXPECT_GT(redAt(40, 15), 250);
    EXPECT_LT(redAt(40, 5), 3);
    EXPECT_LT(redAt(40, 65), 3);
    EXPECT_LT(redAt(75, 30), 3);
}

}  // namespace
