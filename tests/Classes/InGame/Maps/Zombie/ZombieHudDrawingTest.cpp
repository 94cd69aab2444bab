// The zombie HUD drawn on the headless surface: a zombie's icon shows the picture of its player's
// colour (entry 196 + colour of the HUD art), a human's icon is not drawn.
#include <gtest/gtest.h>

#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/Maps/Zombie/CZombieUIHud.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqSprite.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "engine/Scene.h"
#include "support/DrawingSurface.h"
#include "support/TestRoot.h"
#include "zqrender/ZqFileUtils.h"

namespace {

class ZombieHudDrawing : public ::testing::Test {
protected:
    // When the surface cannot be set up, the test finds no view and skips itself, so the search
    // path for the art is not needed.
    void SetUp() override {
        if (!surface.setUp()) return;
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/zombiepieces"));
        ZqFileUtils::ClearSearchPath();
    }
    // GoogleTest calls this after a skipped test too, so it also runs when the surface was never
    // set up. Removing the search paths keeps this fixture's art out of later tests.
    void TearDown() override {
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        surface.tearDown();
    }
    testsupport::DrawingSurface surface{testsupport::DrawingSurface::kSurfaceWidth,
                                        testsupport::DrawingSurface::kSurfaceHeight,
                                        testsupport::DrawingSurface::Director::Bound};
};

TEST_F(ZombieHudDrawing, AZombiesIconShowsItsPlayersColour) {
    if (!surface.view()) GTEST_SKIP();
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const int server = helper->GetServPNum_ByPN(0);
    cPlayer* player = helper->GetPlayerInfo(0);
    ASSERT_NE(player, nullptr);
    // The colour has to be set before doHud, as the HUD's own colour index is checked against it
    // right after.
    player->SetPlayerColorIndex(3);  // green (17, 209, 86)
    engine::Scene* scene = engine::Scene::create();
    // The scene is held by this test across all the drawn frames and let go at the end.
    scene->retain();
    CZombieUIHud* hud = CZombieUIHud::node();
    ASSERT_NE(hud, nullptr);
    scene->addChild(hud);
    _ITEM_INFO card{};
    hud->doHud(&card, server, 1, false);  // the lower left corner
    ASSERT_NE(hud->getHudPopup(), nullptr);
    ASSERT_EQ(hud->getPlayerColorIndex(), 3);
    auto* icon = dynamic_cast<CCZqSprite*>(hud->getHudPopup()->getControlX("<_scene>zombie_icon"));
    ASSERT_NE(icon, nullptr);
    const struct {
        bool zombie;
        int r, g, b;
    } cases[] = {{true, 17, 209, 86}, {false, 0, 0, 0}};
    // Both states run on the same HUD, zombie first, so the second pass proves that the icon
    // disappears again: its pixel must fall back to black.
    for (const auto& c : cases) {
        hud->setZombieState(c.zombie, false);
        engine::Image frame;
        // The HUD slides in from its corner first.
        for (int n = 0; n < 90; ++n) ASSERT_TRUE(surface.drawFrame(scene, &frame));
        // The icon's position is relative to its parent, so it is converted to world space before
        // it serves as a pixel position. It is read after the frames, when the HUD has stopped
        // sliding.
        const engine::Vec2 at = icon->getParent()->convertToWorldSpace(icon->getPosition());
        uint8_t rgba[4];
        testsupport::DrawingSurface::pixelAt(frame, static_cast<int>(at.x), static_cast<int>(at.y), rgba);
        EXPECT_TRUE(testsupport::isColor(rgba, c.r, c.g, c.b)) << c.zombie;
    }
    scene->release();
}

}  // namespace
