// The opening flight of the purchase offer, drawn on the headless surface: it leaves the square
// small and transparent and stands centred and opaque 0.4 s later.
#include <gtest/gtest.h>

#include "DecisionFixture.h"
#include "screens/InGame/Popup/CPurchasePopUp.h"
#include "support/DrawingSurface.h"

namespace ingamepopup {
namespace {

class PurchaseFlight : public Decision {
protected:
    void SetUp() override {
        Decision::SetUp();
        if (HasFatalFailure() || !m_surface.setUp()) return;
    }
    void TearDown() override {
        m_surface.tearDown();
        Decision::TearDown();
    }
    // Whether the popup's grey frame shows at frame point (x, y).
    static bool frameAt(const engine::Image& image, int x, int y) {
        uint8_t rgba[4];
        testsupport::DrawingSurface::pixelAt(image, x, y, rgba);
        return rgba[3] > 240 && testsupport::isColor(rgba, 220, 220, 220);
    }
    testsupport::DrawingSurface m_surface{320, 240, testsupport::DrawingSurface::Director::Bound};
};

TEST_F(PurchaseFlight, FromTheSquareToTheWindowCentre) {
    if (!m_surface.view()) GTEST_SKIP();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(scene, nullptr);
    // Corners of the 300 x 200 frame once it stands centred in the 320 x 240 window.
    const int probes[][2] = {{20, 210}, {300, 30}, {300, 210}};
    struct Step {
        float at;
        bool centred;
    } steps[] = {{0.1f, false}, {0.4f, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        CPurchasePopUp* popup = CPurchasePopUp::node();
        ASSERT_TRUE(popup->initPurchasePopUp(5, kServer));
        show(popup, 0);
        engine::Director::getInstance()->mainLoop(0);  // the flight starts with the first frame
        for (int i = static_cast<int>(s.at * 10 + 0.5f); i > 0; --i) engine::Director::getInstance()->mainLoop(0.1f);
        m_surface.clear();
        engine::Image image;
        ASSERT_TRUE(m_surface.drawFrame(scene, &image));
        for (const auto& p : probes) EXPECT_EQ(frameAt(image, p[0], p[1]), s.centred) << p[0] << "," << p[1];
        engine::Node* body = popup->getUINode();
        if (s.centred) {
            EXPECT_FLOAT_EQ(body->getPosition().x, 160);
            EXPECT_FLOAT_EQ(body->getPosition().y, 120);
            EXPECT_FLOAT_EQ(body->getScale(), 1.0f);
            EXPECT_EQ(body->getOpacity(), 255);
        } else {
            EXPECT_LT(body->getScale(), 0.5f);
            EXPECT_NE(body->getPosition().x, 160);
            EXPECT_LT(body->getOpacity(), 200);
        }
        popup->removeFromParent();
    }
}

}  // namespace
}  // namespace ingamepopup
