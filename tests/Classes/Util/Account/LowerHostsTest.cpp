// Without the app's wiring the hosts that the model and the network client declare answer as if
// no screen and no client were there: nothing is refreshed, read or sent.
#include <gtest/gtest.h>

#include "client/cClientHost.h"
#include "shell/cSceneNavigator.h"
#include "model/Account/cAccountHost.h"
#include "model/Account/cMatchState.h"
#include "model/Account/cRequestSender.h"
#include "model/cOutGameScript.h"

namespace {

TEST(LowerHosts, WithoutTheWiringThereIsNoScreenNoMatchAndNoClient) {
    cAccountHost& screens = cAccountHost::get();
    EXPECT_TRUE(screens.getFamilyMemberList() == nullptr);
    EXPECT_FALSE(screens.getIsCloverRPDefenceUse(-1, true));
    EXPECT_FALSE(screens.isNeedMapDownload(3));
    EXPECT_FALSE(screens.hasItemShopPopup());
    EXPECT_FALSE(screens.isListablePackage(7));
    EXPECT_FALSE(screens.hasCardScene());
    EXPECT_EQ(screens.getCardSceneTab(), 0);
    EXPECT_EQ(screens.getEnchantTargetCardUID(), 0);
    EXPECT_EQ(screens.getJewelTabCardUID(), 0);

    EXPECT_EQ(cSceneNavigator::get().getSceneID(nullptr), SCENE_NONE);
    EXPECT_FALSE(cOutGameScript::get().GetCheckOutGameKind(3));

    EXPECT_EQ(cMatchState::get().GetPlayerInfo(0), nullptr);
    EXPECT_EQ(cMatchState::get().GetMyControlPlayerServerPnumByNowTurn(), -1);

    EXPECT_EQ(cRequestSender::get().getGameSocket(), nullptr);
    EXPECT_TRUE(cClientHost::get().makeCommonLogElement().empty());
}

}  // namespace
