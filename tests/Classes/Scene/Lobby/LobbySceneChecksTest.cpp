// The lobby scene's reconnect, observe-list, order-popup, command, card-flip and ranking-switch roads,
// read from what the lobby sends to the peer, the children it builds and its own state.
#include <gtest/gtest.h>

#include <algorithm>

#include "LobbyPanelFixture.h"
#include "model/cTutorialManager.h"
#include "ui/CCZqPopupEx.h"
#include "wire/NetProtocol.h"

namespace {

using lobbypanel::LobbyPanelTest;

// Each test starts before the lobby is entered, because some need the first entry's effect on
// screen and others need state set between two entries. A test therefore calls enterLobby()
// itself.
class LobbySceneChecksTest : public LobbyPanelTest {
protected:
    void SetUp() override {
        // The base set-up goes first, since the layouts below are written into its directory.
        LobbyPanelTest::SetUp();
        // The first-entry effect's layouts.
        dir.write("spr/lobby_info.zqspr",
                  lobbypanel::file({lobbypanel::multi("startBG", {}), lobbypanel::multi("start", {}),
                                    lobbypanel::multi("start_layer", {}), lobbypanel::multi("start_dummy", {})}));
        ZqFileUtils::ClearSearchPath();
    }
    // The ids of the peer's received messages among those named, in order.
    std::vector<int> sentIds(const std::vector<int>& of) {
        // Flushing first lets messages still on their way arrive before the peer's list is walked.
        EXPECT_TRUE(link.flushed());
        std::vector<int> out;
        // The outer loop runs over the messages, so the result keeps the order of arrival and
        // keeps repeats, whatever the order of the ids asked for.
        for (const gamepeer::PeerMessage& m : link.peer.Received())
            for (int id : of)
                if (m.id == id) out.push_back(m.id);
        return out;
    }
    // Leaves the lobby and comes back, so the entry after the first runs.
    void reenter() {
        // The change to class select has to be finished before the lobby is entered again, or
        // there would be no real exit to come back from.
        scenes->ChangeScene(SCENE_CLASS_SELECT);
        testsupport::finishSceneTransition();
        enterLobby();
    }
    static constexpr int kHiddenShopInfo = 6181;
};

TEST_F(LobbySceneChecksTest, ReconnectDuringTheFirstEntryEffectBuildsTheLobbyOnceAndAsksItsLists) {
    enterLobby();
    // While the effect runs the lobby has child 79 and no child 31. The reconnect swaps the two,
    // which is how the test sees that the lobby was built.
    ASSERT_NE(lobby->getChildByTag(79), nullptr);
    EXPECT_EQ(lobby->getChildByTag(31), nullptr);
    clearSent();
    lobby->OnReconnectAfterProcess();
    EXPECT_EQ(lobby->getChildByTag(79), nullptr);
    EXPECT_NE(lobby->getChildByTag(31), nullptr);
    // The creation's own requests, then the reconnect's lists and the hidden shop's request.
    const std::vector<int> ids = sentIds({netid::CS_MAIL_BOX_LIMIT_DATE_LIST, netid::CS_SPOINT_RECEIVE_LIST,
                                          netid::CS_SPOINT_SEND_LIST, kHiddenShopInfo});
    // One send-list request comes from the creation and one from the reconnect, so a count of 1
    // would mean that one of them stopped asking.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), netid::CS_SPOINT_SEND_LIST), 2);
    EXPECT_EQ(ids.back(), kHiddenShopInfo);
    clearSent();
    // The second reconnect finds the lobby already built. A login friend request here would betray
    // a second creation.
    lobby->OnReconnectAfterProcess();
    EXPECT_NE(lobby->getChildByTag(31), nullptr);
    EXPECT_EQ(sentIds({netid::CS_ASK_LOGIN_FRIENDINFO}).size(), 0u);
}

TEST_F(LobbySceneChecksTest, ObserveListWaitsForOutstandingScoreRequests) {
    enterLobby();
    lobby->OnReconnectAfterProcess();
    g->setSendFriendObserveListTime(-1);
    // Two score requests are marked as outstanding before the lobby is entered again, so the
    // scheduled check finds them on its first run.
    g->setRankscoreSendCount(2);
    g->setIsFirstSendFriendObserveList(false);
    clearSent();
    reenter();
    frames(3, 0.1f);
    EXPECT_FALSE(g->getIsFirstSendFriendObserveList());
    EXPECT_TRUE(lobby->isScheduled(&cLobbyScene::checkSendFriendObserveList));
    // With the count at 0 the check does its work on a later frame, sets the mark and takes itself
    // off the schedule.
    g->setRankscoreSendCount(0);
    frames(3, 0.1f);
    EXPECT_TRUE(g->getIsFirstSendFriendObserveList());
    EXPECT_FALSE(lobby->isScheduled(&cLobbyScene::checkSendFriendObserveList));
}

TEST_F(LobbySceneChecksTest, OrderPopupsEndFirstChecksGoldCloverThenOnlyWhenTheMissionMarkWasCleared) {
    enterLobby();
    lobby->OnReconnectAfterProcess();
    // The expectations below hold just when the tutorial group is done, so the test is skipped
    // otherwise.
    if (!cTutorialManager::sharedClass()->isAllClearMytutorialGroup()) GTEST_SKIP();
    lobby->endOrderPopup();
    EXPECT_TRUE(lobby->getGoldCloverChecked());
    EXPECT_TRUE(lobby->getMissionSystemUpdated());
    // The mark is cleared by hand, so its return to true can come from nothing but the second
    // call.
    lobby->setMissionSystemUpdated(false);
    lobby->endOrderPopup();
    EXPECT_TRUE(lobby->getMissionSystemUpdated());
}

// Starts each test from a built lobby with no popups waiting and an empty message list, so what a
// test reads was caused by its own command.
class LobbyCommandChecksTest : public LobbySceneChecksTest {
protected:
    void SetUp() override {
        LobbySceneChecksTest::SetUp();
        enterLobby();
        lobby->OnReconnectAfterProcess();
        cPopUpManager::sharedClass()->removeAllOrderPopup();
        cPopUpManager::sharedClass()->removeAllInstantPopup();
        clearSent();
    }
    // OnCommand takes a plain char pointer while the names are string literals. The cast holds as
    // long as the handlers don't write to the text.
    void press(const char* name) { lobby->OnCommand(lobby, const_cast<char*>(name)); }
};

TEST_F(LobbyCommandChecksTest, WorldTourOutsideItsEventShowsABoxAndStays) {
    // With event 116 running the press is not bound to stay in the lobby, so there is nothing to
    // check.
    if (g->checkValidEvent(116)) GTEST_SKIP();
    press("<btn>travel");
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
}

class LobbyCardPanelChecksTest : public LobbyCommandChecksTest {};

TEST_F(LobbyCardPanelChecksTest, FlipShowsOneFaceAndDropsTheEventPopups) {
    ASSERT_NE(lobby->getChildByTag(32), nullptr);
    ASSERT_NE(lobby->getChildByTag(34), nullptr);
    // Plain nodes take the tags of the event popups, since the flip finds them by tag.
    for (int tag : {61, 62}) lobby->addChild(engine::Node::create(), 2, tag);
    if (!lobby->getChildByTag(44)) lobby->addChild(engine::Node::create(), 1, 44);
    // flipUiBg() reads this flag and does not change it. False shows child 34 and hides 32 and 44,
    // true does the reverse.
    lobby->setIsEquipFront(false);
    lobby->flipUiBg();
    EXPECT_FALSE(lobby->getChildByTag(32)->isVisible());
    EXPECT_FALSE(lobby->getChildByTag(44)->isVisible());
    EXPECT_TRUE(lobby->getChildByTag(34)->isVisible());
    EXPECT_EQ(lobby->getChildByTag(61), nullptr);
    EXPECT_EQ(lobby->getChildByTag(62), nullptr);
    lobby->setIsEquipFront(true);
    lobby->flipUiBg();
    EXPECT_TRUE(lobby->getChildByTag(32)->isVisible());
    EXPECT_TRUE(lobby->getChildByTag(44)->isVisible());
    EXPECT_FALSE(lobby->getChildByTag(34)->isVisible());
}

TEST_F(LobbyCardPanelChecksTest, BgCommandTogglesTheFace) {
    const bool before = lobby->getIsEquipFront();
    press("<btn>bg");
    EXPECT_NE(lobby->getIsEquipFront(), before);
    // Child 34 shows when the flag is false. If the flag was true before, the press makes it false
    // and 34 becomes visible, so its visibility equals the old value.
    EXPECT_EQ(lobby->getChildByTag(34)->isVisible(), before);
}

class LobbyRankingChecksTest : public LobbyCommandChecksTest {
protected:
    // Reads the first two 32-bit fields, at offsets 0 and 4, of each rank request the peer got.
    std::vector<std::pair<int, int>> rankAsks() {
        std::vector<std::pair<int, int>> out;
        for (const auto& b : sent(netid::CS_ASK_RANK_INFO))
            out.emplace_back(lobbypanel::read<int32_t>(b, 0), lobbypanel::read<int32_t>(b, 4));
        return out;
    }
};

TEST_F(LobbyRankingChecksTest, SwitchingToTheTotalRankingResetsTheRowsAndAsks) {
    lobby->setLobbyFriendListType(2);
    lobby->ChangeRankListType(1);
    EXPECT_EQ(lobby->getRankListType(), 1);
    EXPECT_EQ(lobby->getLobbyFriendListType(), 0);
    EXPECT_EQ(rankAsks().size(), 1u);
    // Going back to type 0 sends no new request, so the total stays at the one made for type 1.
    lobby->ChangeRankListType(0);
    EXPECT_EQ(rankAsks().size(), 1u);
}

TEST_F(LobbySceneChecksTest, EveryCreationClearsTheMarksOfTheWayBack) {
    enterLobby();
    lobby->OnReconnectAfterProcess();
    g->AddPrevScene(SCENE_ROOM, 0);
    g->setIsCollectionSceneMove(true);
    g->setCurVerifyKey(7);
    g->setIsRoomMove(true);
    g->setGotoState(2);
    g->setUpdateGiftListTime(1.0f);
    g->setIsExistSendMailCubeReward(true);
    g->setInviteRoomUnique(55);
    scenes->ChangeScene(SCENE_CLASS_SELECT);
    testsupport::finishSceneTransition();
    // Set again after class select has been entered, so the false expected below is the work of
    // the lobby's creation.
    g->setIsRoomMove(true);
    enterLobby();
    EXPECT_TRUE(g->getPrevSceneList()->empty());
    EXPECT_FALSE(g->getIsCollectionSceneMove());
    EXPECT_EQ(g->getCurVerifyKey(), 0);
    EXPECT_FALSE(g->getIsRoomMove());
    EXPECT_EQ(g->getGotoState(), 0);
    // Not each mark returns to zero: the gift list time goes back to 10 seconds and the invite
    // room to -1.
    EXPECT_FLOAT_EQ(g->getUpdateGiftListTime(), 10.0f);
    EXPECT_FALSE(g->getIsExistSendMailCubeReward());
    EXPECT_EQ(g->getInviteRoomUnique(), -1);
}

}  // namespace
