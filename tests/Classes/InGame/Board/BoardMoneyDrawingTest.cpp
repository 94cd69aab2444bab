// The money piles and a flight drawn on the headless surface: each corner's pile where its
// scene puts it, and the payer's coin half-way along its path half-way through the flight.
#include <gtest/gtest.h>

#include "BoardMoneyFixture.h"
#include "support/DrawingSurface.h"

namespace {

using moneyboard::g_now;

class BoardMoneyDrawing : public moneyboard::BoardMoney {
protected:
    void SetUp() override {
        moneyboard::BoardMoney::SetUp();
        if (HasFatalFailure()) return;
        m_surface.setUp();
    }
    void TearDown() override {
        m_surface.tearDown();
        moneyboard::BoardMoney::TearDown();
    }
    std::string fixtureDir() const override { return ::testsupport::fixturePath("/moneydraw"); }
    // The colour drawn where a point of the board's sprite space lands (the sprites stand 25 up).
    ::testing::AssertionResult drawnAt(const engine::Image& image, float x, float y, int r, int g, int b) {
        const engine::Vec2 at = board->convertToWorldSpace(engine::Vec2(x, y + 25));
        uint8_t rgba[4] = {};
        testsupport::DrawingSurface::pixelAt(image, static_cast<int>(at.x), static_cast<int>(at.y), rgba);
        return testsupport::isColor(rgba, r, g, b);
    }
    bool frame(engine::Image* image) {
        m_surface.clear();
        return m_surface.drawFrame(stage, image);
    }
    testsupport::DrawingSurface m_surface{320, 240, testsupport::DrawingSurface::Director::Bound};
};

TEST_F(BoardMoneyDrawing, PilesStandAtTheirCornersAndTheFlightCrossesBetweenThem) {
    if (!m_surface.view()) GTEST_SKIP();
    setCash(0, 600000);  // class 6 on corner 0: scene 24
    setCash(2, 100000);  // class 2 on corner 2: scene 10
    board->setNowMoneySpr(0);
    board->setNowMoneySpr(2);
    engine::Image image;
    ASSERT_TRUE(frame(&image));
    EXPECT_TRUE(drawnAt(image, 60, 60, 230, 30, 30));
    EXPECT_TRUE(drawnAt(image, 260, 60, 30, 30, 230));
    EXPECT_TRUE(drawnAt(image, 160, 150, 0, 0, 0));  // no flight yet

    // 300,000 from corner 1 to corner 0: the payer's coin flies over 1.2 s of scene time at 1.2x.
    setCash(1, 700000);
    const SScPlayMoneyView v = view(kServers[1], kServers[0], 300000, 4, 1000000, 100000);
    board->BOARD_PLAY_MONEY(0, nullptr, &v);
    ASSERT_EQ(flightScenes(), (std::vector<int>{29, 53}));
    run(500);
    ASSERT_TRUE(frame(&image));
    EXPECT_TRUE(drawnAt(image, 160, 150, 30, 200, 30));
    EXPECT_TRUE(drawnAt(image, 60, 150, 0, 0, 0));
    EXPECT_TRUE(drawnAt(image, 260, 150, 0, 0, 0));
    run(600);
    ASSERT_TRUE(frame(&image));
    EXPECT_TRUE(drawnAt(image, 160, 150, 0, 0, 0));  // the flight has gone
}

}  // namespace
