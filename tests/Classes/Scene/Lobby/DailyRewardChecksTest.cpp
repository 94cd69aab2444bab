// The daily reward grant over the lobby on a review server: the grant is kept, no popup shows.
#include "LobbyDailyRewardFixture.h"
#include "model/Account/cGlobal.h"

namespace {

using dailyreward::LobbyDailyRewardTest;

class DailyRewardChecksTest : public LobbyDailyRewardTest {};

TEST_F(DailyRewardChecksTest, AReviewServerShowsNoDailyPopup) {
    ASSERT_NE(g->getGameServerInfo(), nullptr);
    g->getGameServerInfo()->bTest = 1;
    grant(500, 9003);
    EXPECT_EQ(shownDaily(), nullptr);
    EXPECT_EQ(cPopUpManager::sharedClass()->getChildByOrderAndScene(popup_order_lobby_daily, SCENE_LOBBY), nullptr);
    g->getGameServerInfo()->bTest = 0;
    grant(500, 9004);
    EXPECT_NE(shownDaily(), nullptr);
}

}  // namespace
