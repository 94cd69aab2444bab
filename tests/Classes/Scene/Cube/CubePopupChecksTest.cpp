// The cube's opening view and fixed rewards as a player meets them: the currency bar frozen only
// while the view is up, and the mailbox button kept away while a room move is under way.
#include "CubeFixture.h"
#include "model/Account/cGlobal.h"
#include "screens/Cube/cCubeRewardPopup.h"
#include "screens/Cube/cCubeViewPopup.h"

namespace cubetest {
namespace {

class CubePopupChecksTest : public CubeSceneTest {};

TEST_F(CubePopupChecksTest, ARoomMoveHidesTheMailboxButton) {
    for (bool roomMove : {false, true}) {
        g->setIsRoomMove(roomMove);
        cubeList({cubeInfo(5, kCube, 0, now - 1, kTime)});
        screen->UpdateCubeScene();
        rewardsDrawn(5, 0, {reward(kCardItem)});
        auto* view = popup<cCubeViewPopup>(tagPOPMGR_instant_cCubeViewPopup);
        ASSERT_NE(view, nullptr) << roomMove;
        view->Opened(nullptr);
        auto* rewards = popup<cCubeRewardPopup>(tagPOPMGR_instant_cCubeRewardPopup);
        ASSERT_NE(rewards, nullptr) << roomMove;
        frames(20, 0.1f);
        EXPECT_EQ(visible(rewards, "<btn>reward1"), !roomMove) << roomMove;
        EXPECT_EQ(enabled(rewards, "<btn>reward1"), !roomMove) << roomMove;
        EXPECT_TRUE(visible(rewards, "<btn>reward_ok")) << roomMove;
        cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cCubeRewardPopup);
        frames(2, 0.1f);
    }
    g->setIsRoomMove(false);
}

TEST_F(CubePopupChecksTest, TheCurrencyBarThawsWhenTheViewGoesWithoutOpening) {
    cubeList({cubeInfo(5, kCube, 0, now - 1, kTime)});
    screen->UpdateCubeScene();
    rewardsDrawn(5, 0, {reward(kCardItem)});
    ASSERT_NE(popup<cCubeViewPopup>(tagPOPMGR_instant_cCubeViewPopup), nullptr);
    EXPECT_EQ(cSceneBase::getCurrencyUIMode(), CURRENCY_UI_MODE_FREEZE);
    showLobby();
    frames(3, 0.1f);
    EXPECT_EQ(popup<cCubeViewPopup>(tagPOPMGR_instant_cCubeViewPopup), nullptr);
    EXPECT_EQ(cSceneBase::getCurrencyUIMode(), CURRENCY_UI_MODE_NORMAL);
}

}  // namespace
}  // namespace cubetest
