// A fixture popup drawn into a real frame on a headless EGL surface and saved as PNG: the
// panel, the buttons and the label appear where the file puts them. Skipped where EGL gives no
// context.
#include "UIFixture.h"

#include "ui/CCZqPopup.h"
#include "engine/GLProgramCache.h"
#include "engine/Image.h"
#include "engine/RenderTexture.h"
#include "engine/TextureCache.h"
#include "host/EglView.h"
#include "support/DrawingSurface.h"

using namespace uitest;

namespace {

constexpr int kWidth = 256, kHeight = 128;

class UIRenderTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        if (HasFatalFailure() || !m_surface.setUp()) return;
        m_view = m_surface.view();
        m_scene = engine::Scene::create();
        director()->runWithScene(m_scene);
        director()->mainLoop(0);
    }
    void TearDown() override {
        m_surface.tearDown();
        UITest::TearDown();
    }
    // The pixel at (x, y), y up from the bottom.
    static void pixel(const engine::Image& image, int x, int y, uint8_t rgba[4]) {
        image.getPixel(x, image.getHeight() - 1 - y, &rgba[0], &rgba[1], &rgba[2], &rgba[3]);
    }

    // The program's shared surface: a view of its own would leave its context current for the
    // next drawing test, and the engine's caches holding its programs.
    testsupport::DrawingSurface m_surface{kWidth, kHeight, testsupport::DrawingSurface::Director::Bound};
    host::EglView* m_view = nullptr;
    engine::Scene* m_scene = nullptr;
};

TEST_F(UIRenderTest, APopupDrawsItsPanelButtonsAndLabelWhereTheFilePutsThem) {
    CCZqPopup* popup = CCZqPopup::simplePopup(uiFile().c_str(), "popup", false, kPopupOpenActionType_None);
    ASSERT_NE(popup, nullptr);
    m_scene->addChild(popup);
    director()->mainLoop(1.0f / 60);
    const std::string png = m_dir.path() + "/popup.png";
    ASSERT_TRUE(m_view->captureFrameToFile(png));
    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(png));
    ASSERT_EQ(image.getWidth(), kWidth);

    // The 200 × 100 rect is centred: its origin lands on (28, 14).
    uint8_t rgba[4];
    pixel(image, 128, 100, rgba);  // the panel above the buttons
    EXPECT_LT(rgba[0], 60);
    EXPECT_GT(rgba[2], 200);
    pixel(image, 128, 34, rgba);  // between the two buttons
    EXPECT_GT(rgba[2], 200);
    for (int x : {70, 106, 150, 186}) {  // the button faces (ok at 88, cancel at 168)
        pixel(image, x, 34, rgba);
        EXPECT_GT(rgba[0], 200) << x;
        EXPECT_LT(rgba[2], 60) << x;
    }
    pixel(image, 10, 10, rgba);  // nothing outside the popup
    EXPECT_LT(int(rgba[0]) + rgba[1] + rgba[2], 30);

    // The green label "OK" lies over the ok button, inside its 30 × 20 rect.
    int green = 0, greenOutside = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            pixel(image, x, y, rgba);
            if (rgba[1] > 150 && rgba[0] < 120 && rgba[2] < 120) {
                if (x >= 73 && x <= 103 && y >= 24 && y <= 44)
                    ++green;
                else
                    ++greenOutside;
            }
        }
    EXPECT_GT(green, 10);
    EXPECT_EQ(greenOutside, 0);

    // A capture of the popup alone, with the UI node put back where it was.
    const engine::Vec2 before = popup->getUINode()->getPosition();
    engine::RenderTexture* capture = popup->createPopupCaptureImage(0, 0);
    EXPECT_NE(capture, nullptr);
    EXPECT_FLOAT_EQ(popup->getUINode()->getPosition().x, before.x);
    EXPECT_FLOAT_EQ(popup->getUINode()->getPosition().y, before.y);
    // Still centred in the window: placing it again leaves it there.
    popup->adjustUINodeAgain(false);
    EXPECT_FLOAT_EQ(popup->getUINode()->getPosition().x, before.x);
    EXPECT_FLOAT_EQ(popup->getUINode()->getPosition().y, before.y);
}

}  // namespace
