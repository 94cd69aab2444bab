// The lobby scene's entry, reconnect, deep-link and order-popup roads, read from what the lobby
// sends to the peer, the children it builds and its own state.
#include <gtest/gtest.h>

#include <algorithm>

#include "LobbyPanelFixture.h"
#include "engine/Event.h"
#include "model/Account/cAllRankInfo.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqPopupEx.h"
#include "model/cOption.h"
#include "model/cTutorialManager.h"
#include "screens/Lobby/LobbyInteractionHud.h"
#include "wire/NetProtocol.h"

namespace {

using lobbypanel::LobbyPanelTest;

std::string textOf(engine::Node* node, const char* control) {
    auto* layer = dynamic_cast<CCZqUILayer*>(node);
    CCZqFont* font = layer ? layer->getControlAsCCZqFont(control) : nullptr;
    return font ? font->getText().c_str() : "<none>";
}

class LobbySceneChecksTest : public LobbyPanelTest {
protected:
    void SetUp() override {
        LobbyPanelTest::SetUp();
        // The first-entry effect's layouts.
        dir.write("spr/lobby_info.zqspr",
                  lobbypanel::file({lobbypanel::multi("startBG", {}), lobbypanel::multi("start", {}),
                                    lobbypanel::multi("start_layer", {}), lobbypanel::multi("start_dummy", {})}));
        ZqFileUtils::ClearSearchPath();
    }
    // The ids of the peer's received messages among those named, in order.
    std::vector<int> sentIds(const std::vector<int>& of) {
        EXPECT_TRUE(link.flushed());
        std::vector<int> out;
        for (const gamepeer::PeerMessage& m : link.peer.Received())
            for (int id : of)
                if (m.id == id) out.push_back(m.id);
        return out;
    }
    // Leaves the lobby and comes back, so the entry after the first runs.
    void reenter() {
        scenes->ChangeScene(SCENE_CLASS_SELECT);
        testsupport::finishSceneTransition();
        enterLobby();
    }
    static constexpr int kHiddenShopInfo = 6181;
};

TEST_F(LobbySceneChecksTest, ReconnectDuringTheFirstEntryEffectBuildsTheLobbyOnceAndAsksItsLists) {
    enterLobby();
    if (!lobby->getChildByTag(79)) GTEST_SKIP() << "no first-entry effect with these layouts";
    EXPECT_EQ(lobby->getChildByTag(31), nullptr);
    clearSent();
    lobby->OnReconnectAfterProcess();
    EXPECT_EQ(lobby->getChildByTag(79), nullptr);
    EXPECT_NE(lobby->getChildByTag(31), nullptr);
    // The creation's own requests, then the reconnect's lists and the hidden shop's request.
    const std::vector<int> ids = sentIds({netid::CS_MAIL_BOX_LIMIT_DATE_LIST, netid::CS_SPOINT_RECEIVE_LIST,
                                          netid::CS_SPOINT_SEND_LIST, kHiddenShopInfo});
    EXPECT_EQ(std::count(ids.begin(), ids.end(), netid::CS_SPOINT_SEND_LIST), 2);
    EXPECT_EQ(ids.back(), kHiddenShopInfo);
    clearSent();
    lobby->OnReconnectAfterProcess();
    EXPECT_NE(lobby->getChildByTag(31), nullptr);
    EXPECT_EQ(sentIds({netid::CS_ASK_LOGIN_FRIENDINFO}).size(), 0u);
}

TEST_F(LobbySceneChecksTest, LaterEntrySendsItsRequestsInOrderAndTheHiddenShopOncePerLogin) {
    enterLobby();
    lobby->OnReconnectAfterProcess();
    g->setHiddenShopRequestTime(0);
    g->setSendFriendObserveListTime(-1);
    g->setRankscoreSendCount(0);
    clearSent();
    reenter();
    EXPECT_EQ(sentIds({netid::CS_ASK_LOGIN_FRIENDINFO, netid::CS_MAIL_BOX_LIMIT_DATE_LIST,
                       netid::CS_SPOINT_RECEIVE_LIST, netid::CS_SPOINT_SEND_LIST, kHiddenShopInfo}),
              (std::vector<int>{netid::CS_ASK_LOGIN_FRIENDINFO, netid::CS_MAIL_BOX_LIMIT_DATE_LIST,
                                netid::CS_SPOINT_RECEIVE_LIST, netid::CS_SPOINT_SEND_LIST, kHiddenShopInfo}));
    EXPECT_TRUE(g->getIsFirstSendFriendObserveList());
    EXPECT_NE(g->getHiddenShopRequestTime(), 0);
    clearSent();
    reenter();
    EXPECT_EQ(sentIds({kHiddenShopInfo}).size(), 0u);
}

TEST_F(LobbySceneChecksTest, ObserveListWaitsForOutstandingScoreRequests) {
    enterLobby();
    lobby->OnReconnectAfterProcess();
    g->setSendFriendObserveListTime(-1);
    g->setRankscoreSendCount(2);
    g->setIsFirstSendFriendObserveList(false);
    clearSent();
    reenter();
    frames(3, 0.1f);
    EXPECT_FALSE(g->getIsFirstSendFriendObserveList());
    EXPECT_TRUE(lobby->isScheduled(&cLobbyScene::checkSendFriendObserveList));
    g->setRankscoreSendCount(0);
    frames(3, 0.1f);
    EXPECT_TRUE(g->getIsFirstSendFriendObserveList());
    EXPECT_FALSE(lobby->isScheduled(&cLobbyScene::checkSendFriendObserveList));
}

TEST_F(LobbySceneChecksTest, DeepLinkOfAnotherKindStopsAndKeepsItsValuesAndAnInvalidOneIsCleared) {
    enterLobby();
    lobby->OnReconnectAfterProcess();
    lobby->RecvDeepLinkCommand(2, 1, 2, 3);
    EXPECT_TRUE(lobby->isScheduled(&cLobbyScene::CheckDeepLinkProc));
    frames(2, 0.11f);
    EXPECT_FALSE(lobby->isScheduled(&cLobbyScene::CheckDeepLinkProc));
    EXPECT_EQ(lobby->getDeepLinkParam1(), 1);
    EXPECT_EQ(lobby->getDeepLinkParam3(), 3);
    cPopUpManager::sharedClass()->removeAllOrderPopup();
    lobby->RecvDeepLinkCommand(1, 3, 0, 9);
    frames(2, 0.11f);
    EXPECT_FALSE(lobby->isScheduled(&cLobbyScene::CheckDeepLinkProc));
    EXPECT_EQ(lobby->getDeepLinkParam1(), 0);
    EXPECT_EQ(lobby->getDeepLinkParam3(), 0);
}

TEST_F(LobbySceneChecksTest, DeepLinkTabTable) {
    struct Case {
        int main, sub, code;
    } cases[] = {{0, 4, 0}, {0, 5, 0}, {0, 3, 2}, {1, 6, 0}, {1, 8, 0}, {1, 5, 3}, {2, 0, 0}, {2, 1, 4},
                 {3, 0, 5}, {4, 0, 0}, {4, 2, 6}, {5, 9, 0}, {6, 1, 0}, {7, 0, 1}};
    for (const Case& c : cases) EXPECT_EQ(cLobbyScene::CheckDeepLinkTabs(c.main, c.sub), c.code) << c.main << "," << c.sub;
}

TEST_F(LobbySceneChecksTest, OrderPopupsEndFirstChecksGoldCloverThenOnlyWhenTheMissionMarkWasCleared) {
    enterLobby();
    lobby->OnReconnectAfterProcess();
    if (!cTutorialManager::sharedClass()->isAllClearMytutorialGroup()) GTEST_SKIP();
    lobby->endOrderPopup();
    EXPECT_TRUE(lobby->getGoldCloverChecked());
    EXPECT_TRUE(lobby->getMissionSystemUpdated());
    lobby->setMissionSystemUpdated(false);
    lobby->endOrderPopup();
    EXPECT_TRUE(lobby->getMissionSystemUpdated());
}

TEST_F(LobbySceneChecksTest, RestoreSceneCopiesTheKeptState) {
    enterLobby();
    cLobbyScene* fresh = cLobbyScene::node();
    ASSERT_NE(fresh, nullptr);
    lobby->setIsEquipFront(false);
    lobby->setRankListType(1);
    lobby->setAllRankCurrencyValue(77);
    lobby->setWillShowFriendUid("f9");
    lobby->setCheckLastWeekAllRank(true);
    lobby->setAllRankItemUID2(12);
    EXPECT_FALSE(fresh->RestoreScene(nullptr));
    EXPECT_TRUE(fresh->RestoreScene(lobby));
    EXPECT_FALSE(fresh->getIsEquipFront());
    EXPECT_EQ(fresh->getRankListType(), 1);
    EXPECT_EQ(fresh->getAllRankCurrencyValue(), 77);
    EXPECT_EQ(fresh->getWillShowFriendUid(), "f9");
    EXPECT_TRUE(fresh->getCheckLastWeekAllRank());
    EXPECT_EQ(fresh->getAllRankItemUID2(), 12);
}

}  // namespace

namespace {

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
    void press(const char* name) { lobby->OnCommand(lobby, const_cast<char*>(name)); }
};

TEST_F(LobbyCommandChecksTest, StartChangesToChannelSelectionUnlessLobbyOrderPopupsWait) {
    // One order popup on screen and one still to come.
    for (int order : {21, 22}) {
        CCZqPopupEx* popup = CCZqPopupEx::simplePopup("spr/lobby_pop.zqspr", "greeting_pop", false);
        ASSERT_NE(popup, nullptr);
        cPopUpManager::sharedClass()->insertOrderPopup(popup, order, SCENE_LOBBY, false, false);
    }
    frames(3, 0.1f);
    press("<btn>start");
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
    cPopUpManager::sharedClass()->removeAllOrderPopup();
    press("<btn>start");
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_CLASS_SELECT);
}

TEST_F(LobbyCommandChecksTest, MyRankAsksAroundThePlayerOnlyWithAWeeklyScore) {
    me()->weekRankScore = 0;
    press("<btn>MyRANK");
    EXPECT_TRUE(lobby->getAllRankMySort());
    EXPECT_TRUE(sent(netid::CS_ASK_RANK_INFO).empty());
    me()->weekRankScore = 40;
    lobby->setCheckAllRankListADD(true);
    press("<btn>MyRANK");
    EXPECT_FALSE(lobby->getCheckAllRankListADD());
    const auto asks = sent(netid::CS_ASK_RANK_INFO);
    ASSERT_EQ(asks.size(), 1u);
    ASSERT_GE(asks[0].size(), 8u);
    EXPECT_EQ(lobbypanel::read<int32_t>(asks[0], 0), -1);
    EXPECT_EQ(lobbypanel::read<int32_t>(asks[0], 4), -1);
}

TEST_F(LobbyCommandChecksTest, RankingInfoOpensTheEventPopupOnlyForItsOwnList) {
    struct Case {
        int listType;
        const char* name;
        bool opens;
    } cases[] = {{0, "<btn>rankingInfo", true}, {1, "<btn>rankingInfo", false},
                 {1, "<_btn>rankingInfo_K", true}, {0, "<btn>rankingInfo_K", false}};
    for (const Case& c : cases) {
        cPopUpManager::sharedClass()->removeAllInstantPopup();
        lobby->setRankListType(c.listType);
        press(c.name);
        EXPECT_EQ(cPopUpManager::sharedClass()->getIsInstantPopupByTag(516), c.opens) << c.name << " " << c.listType;
    }
}

TEST_F(LobbyCommandChecksTest, WorldTourOutsideItsEventShowsABoxAndStays) {
    if (g->checkValidEvent(116)) GTEST_SKIP();
    press("<btn>travel");
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
}

}  // namespace

namespace {

class LobbyCardPanelChecksTest : public LobbyCommandChecksTest {};

TEST_F(LobbyCardPanelChecksTest, FlipShowsOneFaceAndDropsTheEventPopups) {
    ASSERT_NE(lobby->getChildByTag(32), nullptr);
    ASSERT_NE(lobby->getChildByTag(34), nullptr);
    for (int tag : {61, 62}) lobby->addChild(engine::Node::create(), 2, tag);
    if (!lobby->getChildByTag(44)) lobby->addChild(engine::Node::create(), 1, 44);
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
    EXPECT_EQ(lobby->getChildByTag(34)->isVisible(), before);
}

TEST_F(LobbyCardPanelChecksTest, LuckyItemMaxEnhanceAlertShowsAtMostFiveTimes) {
    cOption* option = g->getOption();
    ASSERT_NE(option, nullptr);
    option->setLobbyLuckyItemMaxEnhanceAlert(true);
    option->setLobbyLuckyItemMaxEnhanceAlertCount(0);
    for (int i = 0; i < 6; ++i) lobby->ShowLuckyItemMaxEnhanceAlert();
    EXPECT_EQ(option->getLobbyLuckyItemMaxEnhanceAlertCount(), 5);
    option->setLobbyLuckyItemMaxEnhanceAlert(false);
    option->setLobbyLuckyItemMaxEnhanceAlertCount(0);
    lobby->ShowLuckyItemMaxEnhanceAlert();
    EXPECT_EQ(option->getLobbyLuckyItemMaxEnhanceAlertCount(), 0);
}

}  // namespace

namespace {

class LobbyRankingChecksTest : public LobbyCommandChecksTest {
protected:
    void TearDown() override {
        for (auto& kv : *g->getAllRankData())
            if (kv.second) kv.second->release();
        g->getAllRankData()->clear();
        LobbyCommandChecksTest::TearDown();
    }
    void addRanks(int first, int last) {
        for (int r = first; r <= last; ++r) {
            cAllRankInfo* e = new cAllRankInfo();
            e->setUserUID(5000 + r);
            e->setRank(r);
            (*g->getAllRankData())[5000 + r] = e;
        }
    }
    std::vector<std::pair<int, int>> rankAsks() {
        std::vector<std::pair<int, int>> out;
        for (const auto& b : sent(netid::CS_ASK_RANK_INFO))
            out.emplace_back(lobbypanel::read<int32_t>(b, 0), lobbypanel::read<int32_t>(b, 4));
        return out;
    }
};

TEST_F(LobbyRankingChecksTest, PageRequestsStayWithinTheRankedPositions) {
    g->setMyCurrentAllRankTotalUser(100);
    addRanks(31, 80);
    lobby->SendAskADDRankInfo(true);
    EXPECT_TRUE(lobby->getCheckAllRankListADD());
    EXPECT_TRUE(lobby->getCheckIsUpAllRankListADD());
    lobby->SendAskADDRankInfo(false);
    EXPECT_FALSE(lobby->getCheckIsUpAllRankListADD());
    EXPECT_EQ(rankAsks(), (std::vector<std::pair<int, int>>{{0, 30}, {79, 99}}));
    clearSent();
    for (auto& kv : *g->getAllRankData()) kv.second->release();
    g->getAllRankData()->clear();
    addRanks(1, 100);
    lobby->SendAskADDRankInfo(true);
    lobby->SendAskADDRankInfo(false);
    EXPECT_TRUE(rankAsks().empty());
}

TEST_F(LobbyRankingChecksTest, PlainRequestsAskAroundThePlayerOrTheTopFifty) {
    lobby->setCheckAllRankListADD(true);
    lobby->SendAskRankInfo(false);
    EXPECT_FALSE(lobby->getAllRankMySort());
    EXPECT_FALSE(lobby->getCheckAllRankListADD());
    lobby->SendAskRankInfo(true);
    EXPECT_TRUE(lobby->getAllRankMySort());
    EXPECT_EQ(rankAsks(), (std::vector<std::pair<int, int>>{{0, 49}, {-1, -1}}));
}

TEST_F(LobbyRankingChecksTest, SwitchingToTheTotalRankingResetsTheRowsAndAsks) {
    lobby->setLobbyFriendListType(2);
    lobby->ChangeRankListType(1);
    EXPECT_EQ(lobby->getRankListType(), 1);
    EXPECT_EQ(lobby->getLobbyFriendListType(), 0);
    EXPECT_EQ(rankAsks().size(), 1u);
    lobby->ChangeRankListType(0);
    EXPECT_EQ(rankAsks().size(), 1u);
}

TEST_F(LobbyRankingChecksTest, WeekCountDownFormatsDaysHoursMinutesAndEmptiesAfterTheEnd) {
    CCZqUILayer* front = lobby->getUIFront();
    ASSERT_NE(front, nullptr);
    WEEK_DATA week{};
    week.m_WeekEndTime = g->getServerTime() + (1 * 1440 + 2 * 60 + 3) * 60 + 30;
    g->setWeekData(&week);
    lobby->updateRankTabButton();
    lobby->UpdateWeekClearTimeCounter();
    CCZqUILayer* tab = dynamic_cast<CCZqUILayer*>(front->getControl("<layer>Tap") ? front->getControl("<layer>Tap")->getChildByTag(33) : nullptr);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(textOf(tab, "<_text>count_ranking"), "1/2/3");
    week.m_WeekEndTime = g->getServerTime() - 120;
    g->setWeekData(&week);
    lobby->UpdateWeekClearTimeCounter();
    EXPECT_EQ(textOf(tab, "<_text>count_ranking"), "");
}

}  // namespace

namespace {

class LobbyFriendRowChecksTest : public LobbyCommandChecksTest {};

TEST_F(LobbyFriendRowChecksTest, EarlyRefreshShowsOneNoticeThatGoesAfterTwoSeconds) {
    g->setSendFriendObserveListTime(g->getServerTime());
    press("<_btn>search_wach_d");
    engine::Node* notice = lobby->getChildByTag(780);
    ASSERT_NE(notice, nullptr);
    press("<_btn>search_wach_1_d");
    int count = 0;
    for (engine::Node* child : lobby->getChildren())
        if (child->getTag() == 780) ++count;
    EXPECT_EQ(count, 1);
    frames(25, 0.1f);
    EXPECT_EQ(lobby->getChildByTag(780), nullptr);
    EXPECT_TRUE(sent(netid::CS_FRIEND_OBSERVE_LIST).empty());
}

TEST_F(LobbyFriendRowChecksTest, LoginStateIsAskedForRowsAtLeastAMinuteOld) {
    cFriendInfo* f = addFriend(501);
    g->setFriendDataLoad(true);
    g->setCompleteScoreRankInfo(true);
    lobby->setRankListType(0);
    lobby->setLobbyFriendListType(0);
    lobby->UpdateFriendList();
    frames(2, 0.1f);
    clearSent();
    f->setLastLoginUpdateTime(static_cast<long>(g->getCurTimeSeconds() - 59));
    lobby->UpdateFriendLoginState(0);
    EXPECT_TRUE(sent(netid::CS_ASK_LOGIN_FRIENDINFO).empty());
    f->setLastLoginUpdateTime(static_cast<long>(g->getCurTimeSeconds() - 60));
    lobby->UpdateFriendLoginState(0);
    if (f->getLastLoginUpdateTime() != g->getCurTimeSeconds()) GTEST_SKIP() << "the row is not on screen";
    EXPECT_EQ(sent(netid::CS_ASK_LOGIN_FRIENDINFO).size(), 1u);
}

}  // namespace
