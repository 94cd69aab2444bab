// The layout mix-in: reading the "<custom>" layout, scroll and group scripts while a UI layer
// builds, and applying them once; the vertical anchors and centring of the layout class.
#include <cstring>
#include <string>
#include <vector>

#include "ui/CCZqSprite.h"
#include "ui/Interface_customBackground.h"
#include "UIFixture.h"
#include "engine/Director.h"
#include "support/DrawingSurface.h"
#include "support/ScopedRestore.h"

namespace {

class LayoutLayer : public CCZqUILayer, public Interface_customBackground {
public:
    static LayoutLayer* create(const char* file, const char* multiScene) {
        auto* layer = new LayoutLayer();
        if (!layer->initWithMultiSceneOfFile(file, multiScene)) {
            layer->release();
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }
    engine::Node* onCreateControl(ControlProperty* property) override {
        const char* name = property->controlName;
        if (std::strncmp(name, "<custom>", 8) == 0 && I_customBackgroundParsing(property, "<custom>", name + 8, 0))
            return nullptr;
        return CCZqUILayer::onCreateControl(property);
    }
    void enterAgain() {
        I_RealignScrollExtInfo(this);
        I_RealignVirtualPositionInfo(this);
    }
};

class LayoutScriptTest : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        m_dir.write("layout.zqspr", nodestest::readFixture("../layout/layout.zqspr"));
        cLayout::setDesignSize(800, 480);
    }
    testsupport::ScopedRestore<cLayout::stScreenArea> savedVirtualSize{cLayout::virtualSize};
    testsupport::ScopedRestore<cLayout::stScreenArea> savedVirtualScreenSize{cLayout::virtualScreenSize};
    testsupport::ScopedRestore<engine::Size> savedDesignSize{cLayout::s_designSize};
    LayoutLayer* build(const char* multiScene = "main") {
        engine::Scene* scene = runScene();
        LayoutLayer* layer = LayoutLayer::create("layout.zqspr", multiScene);
        if (layer) scene->addChild(layer);
        return layer;
    }
    static float x(LayoutLayer* layer, const char* name) { return layer->getControl(name)->getPositionX(); }
};

TEST_F(LayoutScriptTest, ReadsTheLayoutScriptIntoRecords) {
    director()->setLogicalWorldSize(engine::Size(800, 600));  // 120 taller than the design
    cLayout::virtualSize.left = 30;
    cLayout::virtualSize.right = 40;
    LayoutLayer* layer = build();
    ASSERT_NE(layer, nullptr);
    // The script tracks make no controls.
    EXPECT_EQ(layer->getControl("<custom>layout"), nullptr);
    EXPECT_EQ(layer->getControl("<custom>scroll"), nullptr);
    EXPECT_EQ(layer->getControl("<custom>group"), nullptr);
    const float a = x(layer, "<scene>a"), b = x(layer, "<scene>b"), title = x(layer, "<scene>title");
    const float at400 = x(layer, "<scene>at400"), at500 = x(layer, "<scene>at500");
    const float list = layer->getControl("<scene>list")->getPositionY();
    const float half = layer->getControl("<scene>half")->getPositionY();
    layer->enterAgain();
    // " <scene>a = L ": trimmed and read as l; "lr" is no value; "-lr" gives -l then r.
    EXPECT_FLOAT_EQ(x(layer, "<scene>a"), a + 30);
    EXPECT_FLOAT_EQ(x(layer, "<scene>b"), b);
    EXPECT_FLOAT_EQ(x(layer, "<scene>title"), title - 30 + 40);
    // The edge records: ">>" 400 moves only what lies right of 400; "nan" is no edge.
    EXPECT_FLOAT_EQ(x(layer, "<scene>at400"), at400);
    EXPECT_FLOAT_EQ(x(layer, "<scene>at500"), at500 + 40);
    // "eq": b and c take a's width.
    EXPECT_FLOAT_EQ(layer->getControlAsCCZqSprite("<scene>b")->getNativeScale().x, 2);
    EXPECT_FLOAT_EQ(layer->getControlAsCCZqSprite("<scene>c")->getNativeScale().x, 4);
    // The scroll script: "bt" moves by the whole extra height, an unknown option by half the rest.
    EXPECT_FLOAT_EQ(layer->getControl("<scene>list")->getPositionY(), list - 120);
    EXPECT_FLOAT_EQ(layer->getControl("<scene>half")->getPositionY(), half - (half - 120) * 0.5f);
}

TEST_F(LayoutScriptTest, RefusesShortScriptsAndTracksWithoutScriptData) {
    cLayout::virtualSize.left = 30;
    LayoutLayer* layer = build("tiny");
    ASSERT_NE(layer, nullptr);
    // The short script leaves no record: entering moves no control.
    std::vector<float> before;
    for (engine::Node* control : layer->getControls()) before.push_back(control ? control->getPositionX() : 0);
    layer->enterAgain();
    for (std::size_t i = 0; i < before.size(); ++i)
        if (engine::Node* control = layer->getControls()[i]) { EXPECT_FLOAT_EQ(control->getPositionX(), before[i]) << i; }
    ControlProperty* tiny = layer->getControlProperty("<custom>layout");
    ASSERT_NE(tiny, nullptr);
    EXPECT_FALSE(layer->I_customBackgroundParsing(tiny, "<custom>", "layout", 0));
    EXPECT_FALSE(layer->I_customBackgroundParsing(tiny, "<CUSTOM>", "group", 0));
    EXPECT_TRUE(layer->I_customBackgroundParsing(tiny, "<custom>", "group", 0));
    EXPECT_FALSE(layer->I_customBackgroundParsing(tiny, "<custom>", "other", 0));
}

TEST_F(LayoutScriptTest, AppliesTheRecordsOnceWhenEntering) {
    cLayout::virtualSize.left = 30;
    cLayout::virtualSize.right = 40;
    LayoutLayer* layer = build();
    ASSERT_NE(layer, nullptr);
    const float a = x(layer, "<scene>a"), title = x(layer, "<scene>title");
    layer->enterAgain();
    EXPECT_FLOAT_EQ(x(layer, "<scene>a"), a + 30);
    EXPECT_FLOAT_EQ(x(layer, "<scene>title"), title - 30 + 40);  // -l then r
    // ">>" 400: only controls right of 400 move by R; the one at 400 stays; "nan" moves nothing.
    EXPECT_FLOAT_EQ(x(layer, "<scene>at400"), 400);
    EXPECT_FLOAT_EQ(x(layer, "<scene>at500"), 540);
    // Same width: b and c scaled to a's 100; the spaced list finds no controls.
    EXPECT_FLOAT_EQ(layer->getControlAsCCZqSprite("<scene>b")->getNativeScale().x, 2);
    EXPECT_FLOAT_EQ(layer->getControlAsCCZqSprite("<scene>c")->getNativeScale().x, 4);

    // Applied once: entering again, with a's width changed, moves and scales nothing.
    layer->getControlAsCCZqSprite("<scene>a")->setNativeScale(engine::Vec2(2, 1));
    layer->enterAgain();
    EXPECT_FLOAT_EQ(x(layer, "<scene>a"), a + 30);
    EXPECT_FLOAT_EQ(x(layer, "<scene>title"), title - 30 + 40);
    EXPECT_FLOAT_EQ(x(layer, "<scene>at500"), 540);
    EXPECT_FLOAT_EQ(layer->getControlAsCCZqSprite("<scene>c")->getNativeScale().x, 4);
}

TEST_F(LayoutScriptTest, ScrollRecordsMoveByTheExtraHeight) {
    director()->setLogicalWorldSize(engine::Size(800, 600));  // 120 taller than the design
    LayoutLayer* layer = build();
    ASSERT_NE(layer, nullptr);
    const float list = layer->getControl("<scene>list")->getPositionY();
    const float half = layer->getControl("<scene>half")->getPositionY();
    layer->enterAgain();
    EXPECT_FLOAT_EQ(layer->getControl("<scene>list")->getPositionY(), list - 120);
    EXPECT_FLOAT_EQ(layer->getControl("<scene>half")->getPositionY(), half - (half - 120) * 0.5f);
    // Applied once: entering again moves nothing more.
    layer->enterAgain();
    EXPECT_FLOAT_EQ(layer->getControl("<scene>list")->getPositionY(), list - 120);
    EXPECT_FLOAT_EQ(layer->getControl("<scene>half")->getPositionY(), half - (half - 120) * 0.5f);
}

TEST_F(LayoutScriptTest, LayoutTrackSetsTheVerticalAnchorAndRect) {
    CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile("layout.zqspr", "tiny");
    ASSERT_NE(sprite, nullptr);
    cLayout::eVerticalAnchor anchor = cLayout::kAnchorBottom;
    engine::Rect rect;
    EXPECT_TRUE(cLayout::parserLayout("<LAYOUT>", sprite->aniGetTrack("<layout>"), anchor, rect));
    EXPECT_EQ(anchor, cLayout::kAnchorMiddle);
    EXPECT_FLOAT_EQ(rect.size.width, 800);
    EXPECT_TRUE(cLayout::parserLayout("<layout>", sprite->aniGetTrack("<layout>x"), anchor, rect));
    EXPECT_EQ(anchor, cLayout::kAnchorMiddle);
    EXPECT_FLOAT_EQ(rect.origin.x, 10);
    EXPECT_FLOAT_EQ(rect.size.width, 100);
    EXPECT_TRUE(cLayout::parserLayout("<layout>", sprite->aniGetTrack("<custom>plain"), anchor, rect));
    EXPECT_FALSE(cLayout::parserLayout("<scene>", sprite->aniGetTrack("<layout>"), anchor, rect));
    EXPECT_FALSE(cLayout::parserLayout("<layout>", nullptr, anchor, rect));
}

TEST_F(LayoutScriptTest, CentresWithinTheDesignWidthAndOffsetsByAnchor) {
    director()->setLogicalWorldSize(engine::Size(1000, 600));
    engine::Node* node = engine::Node::create();
    cLayout::setPositionToCenterBySize(node, engine::Size(200, 100));
    EXPECT_FLOAT_EQ(node->getPositionX(), 300);
    EXPECT_FLOAT_EQ(node->getPositionY(), 250);
    cLayout::setPositionToCenter(node);
    EXPECT_FLOAT_EQ(node->getPositionX(), 500);

    const struct {
        cLayout::eVerticalAnchor anchor;
        float dx, dy;
    } cases[] = {{cLayout::kAnchorTop, 0, 120},  {cLayout::kAnchorMiddle, 0, 60}, {cLayout::kAnchorBottom, 0, 0},
                 {cLayout::kAnchorCenter, 100, 60}, {cLayout::kAnchorZero, 0, 0}};
    for (const auto& c : cases) {
        const engine::Vec2 offset = cLayout::calOffsetForDesignToDevice(c.anchor);
        EXPECT_FLOAT_EQ(offset.x, c.dx) << c.anchor;
        EXPECT_FLOAT_EQ(offset.y, c.dy) << c.anchor;
    }
    // Without a view the areas are the window itself: nothing to scale.
    cLayout::updateSizeValues();
    EXPECT_FLOAT_EQ(cLayout::virtualSize.area.size.width, 1000);
    EXPECT_FLOAT_EQ(cLayout::virtualScreenSize.right, 0);
    EXPECT_FLOAT_EQ(cLayout::GetSafeAreaScaleX(), 1);
}

// With a view the areas come from the frame: they follow the director's changes, and an area
// of no width scales by 1 rather than to nothing.
class LayoutAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!m_surface.setUp()) return;
        m_ready = true;
    }
    void TearDown() override { m_surface.tearDown(); }
    testsupport::ScopedRestore<cLayout::stScreenArea> savedVirtualSize{cLayout::virtualSize};
    testsupport::ScopedRestore<cLayout::stScreenArea> savedVirtualScreenSize{cLayout::virtualScreenSize};
    testsupport::ScopedRestore<engine::Size> savedDesignSize{cLayout::s_designSize};
    // 320 x 240: a 4:3 frame for the 5:3 design.
    testsupport::DrawingSurface m_surface{320, 240, testsupport::DrawingSurface::Director::Bound};
    bool m_ready = false;
};

TEST_F(LayoutAreaTest, AreasFollowTheViewAndAnEmptyAreaScalesByOne) {
    if (!m_ready) GTEST_SKIP();
    engine::Director* director = engine::Director::getInstance();
    director->setLogicalWorldSize(engine::Size(800, 480));
    cLayout::setDesignSize(800, 480);
    director->setWorldDisplayMode(2);  // letterbox: the frame shows more height than the world
    const engine::Rect logical = director->getLogicalRect(1);
    EXPECT_FLOAT_EQ(cLayout::virtualScreenSize.area.size.height, logical.size.height);
    EXPECT_GT(logical.size.height, 480);
    EXPECT_FLOAT_EQ(cLayout::getScreenSize().height, logical.size.height);
    EXPECT_NEAR(cLayout::GetScreenAreaScaleX(), logical.size.width / 800, 1e-4);

    // A safe area 16 pixels in from each side of the 320-pixel frame: 2.5 world points a pixel.
    director->setSafeAreaRect(engine::Rect(16, 0, 288, 240));
    EXPECT_NEAR(cLayout::virtualSize.left, logical.origin.x + 40, 1e-3);
    EXPECT_NEAR(cLayout::virtualSize.right, -cLayout::virtualSize.left, 1e-3);
    EXPECT_NEAR(cLayout::GetSafeAreaScaleX(), 720.0f / 800, 1e-4);
    director->setSafeAreaRect(engine::Rect(0, 0, 0, 240));
    EXPECT_FLOAT_EQ(cLayout::GetSafeAreaScaleX(), 1);
}

}  // namespace
