// The lobby's bonus-time marks and the gold clover check, over the notice layouts.
#include <gtest/gtest.h>

#include "LobbyNoticeFixture.h"
#include "model/Account/cSendSocialPointInfo.h"
#include "support/ShownScene.h"

namespace {

// Checks which bonus mark is built on the card panel, and under which conditions the gold clover
// check sets its flag in the global state.
class LobbyBannersChecksTest : public lobbynotice::LobbyNoticeTest {
protected:
    // Completes the lobby's build, then drops the queued popups and the messages sent on the way,
    // so that a test sees only what its own calls cause.
    void enterBuilt() {
        enterLobby();
        lobby->OnReconnectAfterProcess();
        cPopUpManager::sharedClass()->removeAllOrderPopup();
        clearSent();
    }
};

TEST_F(LobbyBannersChecksTest, OneBonusMarkLoopsAndAMarkNotEnabledByAccomplishmentIsNotBuilt) {
    addEvent(21, 1);
    addEvent(87, 2, 0);  // its target is met by no progress: not enabled
    CCZqUILayer* panel = cardPanel();
    ASSERT_NE(panel, nullptr);
    lobby->ShowBonusEvent(nullptr);
    auto* mark = dynamic_cast<CCZqSprite*>(panel->getChildByTag(56));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(testsupport::shownScene(mark), "BonusTimeEvent3");
    EXPECT_TRUE(mark->aniGetPlayLoop());
    // Only one mark may exist for it to loop by itself; these tags must stay empty.
    EXPECT_EQ(panel->getChildByTag(58), nullptr);
    EXPECT_EQ(panel->getChildByTag(55), nullptr);
}

TEST_F(LobbyBannersChecksTest, TheGoldCloverCheckIsMarkedOnlyWhenItCouldOffer) {
    enterBuilt();
    addEvent(24, 5);
    // The map is empty: no friend has been sent anything yet.
    std::map<int64_t, cSendSocialPointInfo*> sent;
    g->setIsShowGoldCloverBanner(false);
    lobby->setLobbyFriendListType(0);
    lobby->showGoldCloverEvent(&sent);
    EXPECT_FALSE(g->getIsShowGoldCloverBanner());  // no dormant friend
    cFriendInfo* dormant = addFriend(601);
    dormant->setQuiescence(true);
    me()->sendSPointQuiescenceCount = 0;
    lobby->showGoldCloverEvent(&sent);
    EXPECT_FALSE(g->getIsShowGoldCloverBanner());  // no dormant sends left
    lobby->setLobbyFriendListType(2);
    me()->sendSPointQuiescenceCount = 2;
    lobby->showGoldCloverEvent(&sent);
    EXPECT_FALSE(g->getIsShowGoldCloverBanner());  // the watch rows are shown
    lobby->setLobbyFriendListType(0);
    // Everything now allows an offer except the missing map. The same call with the map sets the
    // flag, which shows that the null alone held it back here.
    lobby->showGoldCloverEvent(nullptr);
    EXPECT_FALSE(g->getIsShowGoldCloverBanner());
    lobby->showGoldCloverEvent(&sent);
    EXPECT_TRUE(g->getIsShowGoldCloverBanner());
}

}  // namespace
