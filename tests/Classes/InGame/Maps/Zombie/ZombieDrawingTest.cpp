// The zombie king drawn on the headless surface: its art over its shadow at its square's piece
// place, and at the end square after a run.
#include "ZombieFixture.h"
#include "engine/Image.h"
#include "support/DrawingSurface.h"

namespace zombietest {
namespace {

using namespace zombie;

class KingDrawing : public Zombie {
protected:
    void SetUp() override {
        Zombie::SetUp();
        if (HasFatalFailure() || !surface.setUp()) return;
        receiveGameInfo(4, 1000, 600);
        ASSERT_NE(theKing(), nullptr);
        for (CZombiePlayer* piece : zombiePieces) piece->setVisible(false);
        runFor(300);
    }
    void TearDown() override {
        surface.tearDown();
        Zombie::TearDown();
    }
    // The colour drawn at the king's place.
    ::testing::AssertionResult drawnAt(const engine::Vec2& world, int r, int g, int b) {
        engine::Image frame;
        if (!surface.drawFrame(stage, &frame)) return ::testing::AssertionFailure() << "no frame";
        uint8_t rgba[4];
        testsupport::DrawingSurface::pixelAt(frame, static_cast<int>(world.x), static_cast<int>(world.y), rgba);
        return testsupport::isColor(rgba, r, g, b);
    }
    engine::Vec2 kingInWorld() const { return theKing()->getParent()->convertToWorldSpace(theKing()->getPosition()); }

    testsupport::DrawingSurface surface{320, 240, testsupport::DrawingSurface::Director::Bound};
};

TEST_F(KingDrawing, TheKingIsDrawnOverItsShadowAndFollowsItsRun) {
    if (!surface.view()) GTEST_SKIP();
    const engine::Vec2 start = kingInWorld();
    ASSERT_TRUE(start.x > 0 && start.x < 320 && start.y > 0 && start.y < 240) << start.x << " " << start.y;
    EXPECT_TRUE(drawnAt(start, 200, 0, 0));
    receive(netid::SC_ZOMBI_KING_MOVE, ints({4, 12, EZMT_NONE_MOVE, 0}));
    ASSERT_GE(whenSent(netid::CS_ZOMBIKING_MOVE_EFFECT, 4000), 0);
    const engine::Vec2 end = kingInWorld();
    EXPECT_TRUE(drawnAt(end, 200, 0, 0));
    EXPECT_FALSE(drawnAt(start, 200, 0, 0));
}

}  // namespace
}  // namespace zombietest
