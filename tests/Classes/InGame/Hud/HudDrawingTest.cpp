// The four HUDs drawn in their corners, the moving player's without the shade of the others; the
// HUD of a special map drawn in that map's own layout.
#include <gtest/gtest.h>

#include <array>

#include "HudFixture.h"
#include "support/DrawingSurface.h"
#include "support/TempDir.h"

namespace hudtest {
namespace {

class HudDrawing : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        if (HasFatalFailure()) return;
        m_surface.setUp();
    }
    void TearDown() override {
        // The HUDs go before the surface drops the director they run on.
        HudTest::TearDown();
        m_surface.tearDown();
    }
    // Pixels of a colour in each corner region of the frame, by screen position: 0 lower right,
    // 1 lower left, 2 upper left, 3 upper right.
    static std::array<int, 4> corners(const engine::Image& image, int r, int g, int b) {
        std::array<int, 4> n{};
        const int w = static_cast<int>(image.getWidth()), h = static_cast<int>(image.getHeight());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool left = x < w / 3, right = x >= w - w / 3, low = y < h / 3, high = y >= h - h / 3;
                if (!(left || right) || !(low || high)) continue;
                uint8_t rgba[4];
                testsupport::DrawingSurface::pixelAt(image, x, y, rgba);
                if (rgba[3] < 240 || rgba[0] != r || rgba[1] != g || rgba[2] != b) continue;
                n[right && low ? 0 : left && low ? 1 : left && high ? 2 : 3]++;
            }
        return n;
    }
    testsupport::DrawingSurface m_surface{320, 240, testsupport::DrawingSurface::Director::Bound};
    testsupport::TempDir m_dir;
};

TEST_F(HudDrawing, FourHudsInTheirCornersAndTheMoverUnshaded) {
    if (!m_surface.view()) GTEST_SKIP();
    engine::Director::getInstance()->runWithScene(static_cast<engine::Scene*>(m_matchRoot));
    CUIHud* huds[4] = {};
    for (int slot = 0; slot < 4; ++slot) {
        huds[slot] = makeHud(slot, slot);
        ASSERT_NE(huds[slot], nullptr);
        huds[slot]->setHud(player(slot), 10, 4, false);
    }
    // The first start takes the start banner off the portraits.
    for (CUIHud* hud : huds) {
        hud->setRankingOn(true);
        hud->setRanking();
    }
    advance(1.0f);
    for (int mover = 0; mover < 4; ++mover) {
        SCOPED_TRACE(mover);
        for (int slot = 0; slot < 4; ++slot) huds[slot]->setTurn(slot == mover ? 10 : -1);
        advance(0.6f);
        m_surface.clear();
        engine::Image image;
        ASSERT_TRUE(m_surface.drawFrame(static_cast<engine::Scene*>(m_matchRoot), &image));
        const std::array<int, 4> panel = corners(image, 60, 60, 90);
        const std::array<int, 4> shade = corners(image, 0, 255, 255);
        // The visible part of each HUD lies in its corner: the mover's shows its body, the
        // others the shade over theirs.
        for (int position = 0; position < 4; ++position) {
            SCOPED_TRACE(position);
            EXPECT_GT(position == mover ? panel[position] : shade[position], 500);
            EXPECT_EQ(position == mover ? shade[position] : panel[position], 0);
        }
    }
}

TEST_F(HudDrawing, TheHudOfASpecialMapIsDrawnInThatMapsLayout) {
    if (!m_surface.view()) GTEST_SKIP();
    engine::Director::getInstance()->runWithScene(static_cast<engine::Scene*>(m_matchRoot));
    // The layout's body, by its colour: the plain panel, the adventure map's purple, the conquest
    // map's green.
    struct Case {
        int kind;
        int r, g, b;
        const char* png;
    } cases[] = {{1, 60, 60, 90, "plain.png"}, {5, 160, 0, 160, "adventure.png"}, {6, 0, 160, 0, "conquest.png"}};
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        room()->mapKind = c.kind;
        CUIHud* hud = makeHud(0, 0);  // this device's seat, lower right
        ASSERT_NE(hud, nullptr);
        hud->setHud(player(0), 10, 4, false);
        hud->setTurn(10);
        advance(0.6f);
        m_surface.clear();
        engine::Image image;
        ASSERT_TRUE(m_surface.drawFrame(static_cast<engine::Scene*>(m_matchRoot), &image));
        // The body's lower right part, clear of the HUD's buttons and texts.
        const engine::Vec2 at = hud->convertToWorldSpace(engine::Vec2(-10, 10));
        const int x = static_cast<int>(at.x * image.getWidth() / win.width);
        const int y = static_cast<int>(at.y * image.getHeight() / win.height);
        EXPECT_TRUE(testsupport::frameColorAt(image, x, y, c.r, c.g, c.b, m_dir.file(c.png)));
        hud->removeFromParent();
    }
}

}  // namespace
}  // namespace hudtest
