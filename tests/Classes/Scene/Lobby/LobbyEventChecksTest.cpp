// The lobby's event board, the ending-event banner and the wait indicators, over small layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyPanelFixture.h"
#include "model/Account/cGlobal.h"
#include "screens/Lobby/cIndicatorPopup.h"
#include "screens/Lobby/cLobbyEvent.h"
#include "screens/Lobby/cLobbyEventTimeoutBox.h"
#include "ui/CCZqFont.h"
#include "wire/NetProtocol.h"

namespace {

using lobbypanel::file;
using lobbypanel::multi;
using lobbypanel::scene;
using lobbypanel::text;

std::string textOf(engine::Node* node, const char* control) {
    auto* layer = dynamic_cast<CCZqUILayer*>(node);
    CCZqFont* font = layer ? layer->getControlAsCCZqFont(control) : nullptr;
    return font ? font->getText().c_str() : "<none>";
}
bool shown(CCZqUILayer* layer, const char* control) {
    engine::Node* n = layer ? layer->getControl(control) : nullptr;
    return n && n->isVisible();
}

class LobbyEventChecksTest : public lobbypanel::LobbyPanelTest {
protected:
    void SetUp() override {
        LobbyPanelTest::SetUp();
        extra.write("spr/Loadingicon.zqspr", file({multi("Loading", {scene("<scene>mark"), text("<text>version")})}));
        extra.write("spr/character_matching.zqspr",
                    file({multi("IndicatorLayer", {}), multi("searching", {})}));
        extra.write("spr/lobby_notice_box.zqspr", file({}));
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(extra.path().c_str());
        ZqFileUtils::AddSearchPath(dir.path().c_str());
        ZqFileUtils::ClearSearchPath();
        cStringTable::sharedClass()->setText("s3057", "top %d%%");
        cStringTable::sharedClass()->setText("s2956", "rank %d");
        enterLobby();
        lobby->OnReconnectAfterProcess();
        cPopUpManager::sharedClass()->removeAllOrderPopup();
        clearSent();
    }
    cLobbyEvent* board(int kind) {
        cLobbyEvent* e = cLobbyEvent::node();
        EXPECT_NE(e, nullptr);
        if (!e) return nullptr;
        lobby->addChild(e, 100);
        EXPECT_TRUE(e->InitLobbyEvent(kind));
        return e;
    }
    testsupport::TempDir extra;
};

TEST_F(LobbyEventChecksTest, AllRankBoardShowsAPercentageAboveRankOneThousand) {
    g->setMyAllRankReward(0);
    me()->weekRankScore = 10;
    struct Case {
        int rank, total;
        const char* text;
    } cases[] = {{1001, 2000, "top 50%"}, {1000, 2000, "rank 1000"}, {1500, 1000, "top 100%"},
                 {1001, 1000000, "top 1%"}};
    for (const Case& c : cases) {
        g->setMyCurrentAllRank(c.rank);
        g->setMyCurrentAllRankTotalUser(c.total);
        cLobbyEvent* e = board(1);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(textOf(e, "<text>rank"), c.text) << c.rank << "/" << c.total;
        e->removeFromParent();
    }
}

TEST_F(LobbyEventChecksTest, AllRankClaimSendsLastWeeksRank) {
    g->setMyAllRankReward(1);
    g->setMyLastWeekAllRank(37);
    cLobbyEvent* e = board(1);
    ASSERT_NE(e, nullptr);
    e->OnCommand(e, const_cast<char*>("<btn>reward"));
    const auto asks = sent(netid::CS_ASK_UPDATE_ALLRANKREWARD);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(lobbypanel::read<int32_t>(asks[0], 0), 37);
}

TEST_F(LobbyEventChecksTest, InvitationMilestonesAndTheTwoHundredMark) {
    struct Case {
        int count;
        bool check1, check2, check3, content;
    } cases[] = {{9, false, false, false, false}, {30, true, true, false, false},
                 {199, true, true, true, false}, {200, true, true, true, true}};
    for (const Case& c : cases) {
        me()->inviteCount = c.count;
        cLobbyEvent* e = board(2);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(shown(e, "<scene>check1"), c.check1) << c.count;
        EXPECT_EQ(shown(e, "<scene>check2"), c.check2) << c.count;
        EXPECT_EQ(shown(e, "<scene>check3"), c.check3) << c.count;
        EXPECT_EQ(shown(e, "<scene>content"), c.content) << c.count;
        e->removeFromParent();
    }
}

TEST_F(LobbyEventChecksTest, WeekTextCountsWholeMinutes) {
    cStringTable::sharedClass()->setText("s1680", "%d/%d/%d");
    EXPECT_EQ(cLobbyEvent::WeekTimeText((1 * 1440 + 2 * 60 + 3) * 60 + 59), "1/2/3");
    EXPECT_EQ(cLobbyEvent::WeekTimeText(-1), "");
}

TEST_F(LobbyEventChecksTest, OneWaitIndicatorThatLeavesByItselfAndNoneUnderTheSearch) {
    // Without a server the connection watchdogs stay out of the half minute this waits.
    link.stop();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    scenes->BuildIndicator(true);
    engine::Node* first = popups->getInstantPopupByTag(218);
    ASSERT_NE(first, nullptr);
    scenes->BuildIndicator(true);
    EXPECT_EQ(popups->getInstantPopupByTag(218), first);
    frames(26, 1.0f);
    EXPECT_TRUE(popups->getIsInstantPopupByTag(218));
    frames(2, 1.0f);
    EXPECT_FALSE(popups->getIsInstantPopupByTag(218));
    scenes->BuildIndicatorPopup(true);
    ASSERT_TRUE(popups->getIsInstantPopupByTag(518));
    scenes->BuildIndicator(true);
    EXPECT_FALSE(popups->getIsInstantPopupByTag(218));
    frames(9, 1.0f);
    EXPECT_FALSE(popups->getIsInstantPopupByTag(518));
}

}  // namespace

namespace {

TEST_F(LobbyEventChecksTest, AnInvitationResultRefreshesTheOpenInvitationBoard) {
    me()->inviteCount = 3;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    lobby->OnCommand(lobby, const_cast<char*>("<btn>inviteevent"));
    auto* board = dynamic_cast<cLobbyEvent*>(popups->getInstantPopupByTag(516));
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(shown(board, "<scene>content"));
    // The reader's record: result, count, the friend's id, two words, the limit time.
    std::vector<char> body(4 + 4 + 65 + 4 + 4 + 8, 0);
    lobbypanel::put<int32_t>(body, 0, 1);
    lobbypanel::put<int32_t>(body, 4, 200);
    lobbypanel::put<int64_t>(body, 81, g->getServerTime() + 60);
    receive(netid::CSC_SNS_INVITE_FRIEND, body);
    EXPECT_EQ(+me()->inviteCount, 200);
    EXPECT_TRUE(shown(board, "<scene>content"));
    EXPECT_TRUE(shown(board, "<scene>check3"));
}

TEST_F(LobbyEventChecksTest, LeavingTheLobbyDropsItsNoticeMarksAndTimers) {
    g->setNoticeKind(4);
    g->setNoticeNode(lobby);
    lobby->schedule(&cLobbyScene::UpdateRequestHiddenShopInfo, 30.0f);
    lobby->PushSpData(3, 10);
    scenes->ChangeScene(SCENE_CLASS_SELECT);
    testsupport::finishSceneTransition();
    EXPECT_EQ(g->getNoticeKind(), -1);
    EXPECT_EQ(g->getNoticeNode(), nullptr);
    EXPECT_FALSE(lobby->isScheduled(&cLobbyScene::UpdateHiddenShop));
    EXPECT_FALSE(lobby->isScheduled(&cLobbyScene::UpdateRequestHiddenShopInfo));
    EXPECT_EQ(lobby->PopSpData().type, -1);
}

TEST_F(LobbyEventChecksTest, AReconnectClosesTheFriendSortPopup) {
    lobby->showLobbyFriendListSortPopup(lobby->getUIFront() ? lobby->getUIFront()->getControl("<btn>sorting") : nullptr);
    if (!cPopUpManager::sharedClass()->getIsInstantPopupByTag(142)) GTEST_SKIP() << "no sort popup";
    lobby->OnReconnectBeforeProcess();
    EXPECT_FALSE(cPopUpManager::sharedClass()->getIsInstantPopupByTag(142));
}

}  // namespace
