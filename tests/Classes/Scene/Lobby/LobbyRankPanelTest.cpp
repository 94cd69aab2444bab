// The ranking panel and the friend rows: the own bar's rank text, the total ranking's page
// requests, the week's count-down, the login-state refresh, the watch-list notices, the sort
// popup's placement and the friend detail answer, over small layouts and the loopback peer.
#include <vector>

#include "LobbyPanelFixture.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "ui/cImgNumber.h"
#include "screens/Friend/cFriendDetail.h"
#include "screens/Friend/cFriendInfoScene.h"
#include "screens/Friend/cFriendListScene.h"
#include "screens/Friend/cLobbyFriendListSortPopup.h"
#include "screens/Lobby/cLobbyRankText.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cAllRankInfo.h"
#include "model/GlobalTags.h"
#include "model/cUtil.h"
#include "model/cUtilRank.h"

namespace {

using lobbypanel::LobbyPanelTest;
using lobbypanel::read;

// Fills in just the id and the rank and hands back a raw pointer, which the test stores in the
// rank map. The ranks are 1-based, while the requests count positions from 0, so rank 31 stands at
// position 30.
cAllRankInfo* rankEntry(int64_t uid, int rank) {
    auto* e = new cAllRankInfo();
    e->setUserUID(uid);
    e->setRank(rank);
    return e;
}

// The helpers look their controls up again from the lobby at each call, so they stay right when an
// update or a new tab rebuilds part of the panel between two checks.
class RankPanelTest : public LobbyPanelTest {
protected:
    CCZqUILayer* panel() { return lobby->getRankPanel(); }
    // The bar has no control name of its own; it is the child with tag 52 inside the
    // "<layer>list_my" holder. A null panel, holder or child, or a child of another type, gives
    // null.
    CCZqUILayer* ownBar() {
        auto* holder = panel() ? panel()->getControlAsCCZqLayer("<layer>list_my") : nullptr;
        return holder ? dynamic_cast<CCZqUILayer*>(holder->getChildByTag(52)) : nullptr;
    }
    // The scene the own bar's medal draws ("" when hidden) and the rank number it shows ("" when hidden).
    std::string ownMedal() {
        // A bar or medal that was not found gives the same "" as a hidden medal. A test that
        // expects "" should therefore assert first that the bar exists, as the own bar test does.
        CCZqSprite* medal = ownBar() ? ownBar()->getControlAsCCZqSprite("<scene>123") : nullptr;
        if (!medal || !medal->isVisible()) return "";
        const char* name = medal->getSceneName(medal->aniGetDrawingNo());
        return name ? name : "";
    }
    std::string ownNumber() {
        auto* number = ownBar() ? dynamic_cast<cImgNumber*>(ownBar()->getControl("<imgNum>rank")) : nullptr;
        return number && number->isVisible() ? number->getText().c_str() : "";
    }
    // The text of a count-down label of the panel's tab (tag 33 of "<layer>Tap"); "-" when missing.
    std::string countDownText(const char* name) {
        CCZqLayer* tap = panel() ? panel()->getControlAsCCZqLayer("<layer>Tap") : nullptr;
        auto* tab = tap ? dynamic_cast<CCZqUILayer*>(tap->getChildByTag(33)) : nullptr;
        auto* font = tab ? dynamic_cast<CCZqFont*>(tab->getControl(name)) : nullptr;
        // "-" keeps a label that was not found apart from an empty one, because "" is a valid
        // result here: the count-down writes it once the week is over.
        return font ? font->getText().c_str() : "-";
    }
    // Reads every 2919 body as two 32-bit values, the first and the last position asked for, both
    // inclusive: {0, 49} is a page of fifty. {-1, -1} is the request for the page around the
    // player.
    std::vector<std::pair<int, int>> rankRequests() {
        std::vector<std::pair<int, int>> out;
        for (const std::vector<char>& body : sent(2919)) out.emplace_back(read<int32_t>(body, 0), read<int32_t>(body, 4));
        return out;
    }
    // The weekly rows the lobby builds once the friend table has arrived (its list child); they
    // must be the given friends, in order.
    cFriendListScene* weeklyRows(const std::vector<cFriendInfo*>& friends) {
        // The loaded flag and both list types are set before UpdateFriendList, since they decide
        // what it builds: type 2, for example, can end in a notice with no list at all.
        g->setFriendDataLoad(true);
        lobby->setRankListType(0);
        lobby->setLobbyFriendListType(0);
        lobby->UpdateFriendList();
        auto* rows = dynamic_cast<cFriendListScene*>(lobby->getChildByTag(tagLOBBY_RANKING_LIST));
        // A gtest ASSERT needs a function that returns void, so this helper returns null instead
        // and leaves the ASSERT_NE to its callers.
        if (!rows) return nullptr;
        EXPECT_EQ(rows->getFriendListCount(), static_cast<int>(friends.size()));
        for (size_t i = 0; i < friends.size(); ++i) {
            cFriendInfoScene* row = rows->getRow(static_cast<int>(i));
            // Compares pointers, not ids: the row has to hold the very object that addFriend
            // returned, so that later changes to the friend are seen through the row.
            EXPECT_TRUE(row && row->getFriendInfo() == friends[i]) << "row " << i;
        }
        return rows;
    }
};

TEST(LobbyRankText, OwnRankShowsAMedalANumberOrATruncatedPercentile) {
    cStringTable* t = cStringTable::sharedClass();
    t->setText("in1186", "#%d");
    t->setText("s2956", "rank %d");
    t->setText("s3057", "top %d%%");
    // In the total view the percentile is rank * 100 / users, cut to 1..100. 1500 of 2000 gives
    // 75; 1001 of 1000000 gives 0 and is raised to 1; 5000 of 0 users divides by 1 and is capped
    // at 100. Rank 999 still shows as a number, ranks 2 and 3 give a medal in either view, and 0
    // or -1 shows nothing.
    struct Case {
        int rank;
        bool total;
        int users;
        const char* scene;
        const char* number;
    } cases[] = {
        {2, true, 2000, "rank_2", ""},          {3, false, 0, "rank_3", ""},
        {4, false, 0, "", "#4"},                {1500, true, 2000, "", "top 75%"},
        {1001, true, 1000000, "", "top 1%"},    {999, true, 1000000, "", "rank 999"},
        {5000, true, 0, "", "top 100%"},        {0, true, 10, "", ""},
        {-1, false, 0, "", ""},
    };
    for (const Case& c : cases) {
        LobbyRankText shown = LobbyRankText::Make(c.rank, c.total, c.users);
        EXPECT_EQ(shown.scene, c.scene) << c.rank;
        EXPECT_EQ(shown.number, c.number) << c.rank;
    }
    EXPECT_EQ(LobbyRankText::Percentile(1500, 0), 100);  // a total of 0 divides by 1

}

TEST(LobbyRankText, WeekCountDownGivesDaysHoursMinutesAndNothingAfterTheEnd) {
    cStringTable::sharedClass()->setText("s3579", "%d/%d/%d");
    // The sum is one day of 1440 minutes, two hours and three minutes, plus 59 seconds. The rest
    // below a full minute is cut off, not rounded up, which is also why 59 seconds alone give
    // "0/0/0".
    EXPECT_EQ(LobbyRankText::WeekCountDown((1440 + 2 * 60 + 3) * 60 + 59), "1/2/3");
    EXPECT_EQ(LobbyRankText::WeekCountDown(59), "0/0/0");
    EXPECT_EQ(LobbyRankText::WeekCountDown(-61), "");

}

TEST_F(RankPanelTest, TheOwnBarShowsTheMedalOrTheRankOfTheView) {
    enterLobby();
    ASSERT_NE(panel(), nullptr);
    g->setFriendDataLoad(true);
    addFriend(2000)->setScore(500);
    // The second value is the user id as text, and "1000" is the player. After Sort the 900 of
    // "2000" stands before the 700, which puts the player second and leads to "rank_2".
    _RankSortInfo a{900, "2000"}, mine{700, "1000"};
    cUtil::rankingMan.AddScoreInfo(a);
    cUtil::rankingMan.AddScoreInfo(mine);
    cUtil::rankingMan.Sort();
    g->setMyUpdateDateTime(kNow);
    me()->weekRankScore = 700;
    lobby->UpdateMyInfo();
    CCZqUILayer* bar = ownBar();
    ASSERT_NE(bar, nullptr);
    CCZqSprite* medal = bar->getControlAsCCZqSprite("<scene>123");
    ASSERT_NE(medal, nullptr);
    EXPECT_TRUE(medal->isVisible());  // second of two: "rank_2", no number
    EXPECT_EQ(ownMedal(), "rank_2");
    EXPECT_EQ(ownNumber(), "");
    EXPECT_FALSE(bar->getControl("<scene>travel_01")->isVisible());
    EXPECT_FALSE(bar->getControl("<btn>BestRANK")->isVisible());
    EXPECT_TRUE(bar->getControl("<btn>MyRANK")->isVisible());

    g->setMyCurrentAllRank(1500);
    g->setMyCurrentAllRankTotalUser(2000);
    // From here the same bar draws the all-user rank instead of the place among friends: 1500 *
    // 100 / 2000 is 75, and the medal of the weekly view has to go.
    lobby->setRankListType(1);
    lobby->UpdateMyInfo();
    EXPECT_EQ(ownNumber(), "top 75%");
    EXPECT_EQ(ownMedal(), "");

    me()->weekRankScore = 0;  // no score this week: unranked in the total view
    g->setMyUpdateDateTime(0);
    // The stored total rank is still 1500 of 2000, so the empty texts show that the cleared score
    // and update time decide here, not the rank.
    lobby->UpdateMyInfo();
    EXPECT_EQ(ownNumber(), "");
    EXPECT_EQ(ownMedal(), "");
    EXPECT_TRUE(ownBar()->getControl("<scene>travel_01")->isVisible());
}

TEST_F(RankPanelTest, TotalRankingAroundThePlayerWithoutAScoreShowsTheCover) {
    enterLobby();
    // Asking around the player is what makes the own score matter: without one there is no place
    // to centre the page on. The panel then gets the cover as its single child, and no list is
    // built.
    lobby->SendAskRankInfo(true);
    lobby->setRankListType(1);
    lobby->UpdateFriendList();
    CCZqLayer* info = panel()->getControlAsCCZqLayer("<layer>listinfo");
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->getChildrenCount(), 1u);
    auto* cover = dynamic_cast<CCZqUILayer*>(info->getChildren().front());
    ASSERT_NE(cover, nullptr);
    EXPECT_STREQ(cover->getControlAsCCZqFont("<text>info")->getText().c_str(), "no score");
    EXPECT_EQ(lobby->getChildByTag(tagLOBBY_RANKING_LIST), nullptr);
}

TEST_F(RankPanelTest, RankRequestsAskAroundThePlayerTheTopOrTheNextPageOfFifty) {
    enterLobby();
    // Drops what entering the lobby has sent, so that the list compared at the end holds just the
    // requests made below.
    clearSent();
    lobby->SendAskRankInfo(true);
    lobby->SendAskRankInfo(false);
    EXPECT_FALSE(lobby->getCheckAllRankListADD());
    // Needed before the page requests: the downward one compares the lowest row held with the last
    // position, total - 1.
    g->setMyCurrentAllRankTotalUser(200);
    auto* data = g->getAllRankData();
    (*data)[1] = rankEntry(1, 31);  // top position 30
    (*data)[2] = rankEntry(2, 80);  // bottom position 79
    // Upwards from position 30 a full page would start at -19, so the request is clipped to {0,
    // 30}. Downwards from 79 it is {79, 128}, fifty positions counting the row already held.
    lobby->SendAskADDRankInfo(true);
    EXPECT_TRUE(lobby->getCheckAllRankListADD());
    EXPECT_TRUE(lobby->getCheckIsUpAllRankListADD());
    lobby->SendAskADDRankInfo(false);
    (*data)[3] = rankEntry(3, 1);    // top position 0: nothing above
    (*data)[4] = rankEntry(4, 200);  // bottom at total - 1: nothing below
    // The two added entries stretch the held range to both ends, 0 and 199, so neither call sends
    // anything and four requests remain, not six.
    lobby->SendAskADDRankInfo(true);
    lobby->SendAskADDRankInfo(false);
    EXPECT_EQ(rankRequests(), (std::vector<std::pair<int, int>>{{-1, -1}, {0, 49}, {0, 30}, {79, 128}}));
}

TEST_F(RankPanelTest, TheWeekCountDownReachesBothTexts) {
    enterLobby();
    // The lobby's start named the locale's font; the tab is built again with the test's.
    CCZqUILayer::s_defaultFontName = kTestFont;
    lobby->SetInfoUIFrontTab(panel());
    WEEK_DATA week{};
    // 1563 minutes ahead is one day, two hours and three minutes. The 10 seconds on top keep the
    // value off the minute's edge and are cut from the text.
    week.m_WeekEndTime = g->getServerTime() + (1440 + 2 * 60 + 3) * 60 + 10;
    g->setWeekData(&week);
    lobby->UpdateWeekClearTimeCounter();
    EXPECT_EQ(countDownText("<_text>count_ranking"), "1/2/3");
    EXPECT_EQ(countDownText("<_text>count_ranking_k"), "1/2/3");
    week.m_WeekEndTime = g->getServerTime() - 120;
    g->setWeekData(&week);
    lobby->UpdateWeekClearTimeCounter();
    EXPECT_EQ(countDownText("<_text>count_ranking"), "");
    EXPECT_EQ(countDownText("<_text>count_ranking_k"), "");
}

TEST_F(RankPanelTest, RowsAskedLessThanAMinuteAgoAreNotAskedAgainAndOneRequestCoversTheDue) {
    enterLobby();
    g->setCompleteScoreRankInfo(true);
    cFriendInfo* a = addFriend(2001);
    cFriendInfo* b = addFriend(2002);
    cFriendListScene* rows = weeklyRows({a, b});
    ASSERT_NE(rows, nullptr);
    // Set after the rows are built, and followed by clearSent, so that only the calls below count.
    // At kNow both rows are 59 seconds old, one short of the limit.
    a->setLastLoginUpdateTime(static_cast<long>(kNow - 59));
    b->setLastLoginUpdateTime(static_cast<long>(kNow - 59));
    clearSent();
    lobby->UpdateFriendLoginState(0);
    EXPECT_EQ(sent(3228).size(), 0u);
    clock = kNow + 1;  // now 60 s for both
    lobby->UpdateFriendLoginState(0);
    EXPECT_EQ(sent(3228).size(), 1u);
    // The single request stamps both friends with the new time. That is why the next call at the
    // same clock finds nobody due and the count stays at 1.
    EXPECT_EQ(a->getLastLoginUpdateTime(), kNow + 1);
    EXPECT_EQ(b->getLastLoginUpdateTime(), kNow + 1);
    lobby->UpdateFriendLoginState(0);
    EXPECT_EQ(sent(3228).size(), 1u);
}

TEST_F(RankPanelTest, TheRefreshNoticeShowsOnceAndGoesAfterTwoSeconds) {
    enterLobby();
    lobby->showNotPassObserveRefreshTimeNoti(12);
    auto* notice = dynamic_cast<CCZqUILayer*>(lobby->getChildByTag(tagLOBBY_UI_Not_Pass_LimitTime_Observe));
    ASSERT_NE(notice, nullptr);
    EXPECT_STREQ(notice->getControlAsCCZqFont("<text>no_player0")->getText().c_str(), "wait 12 s");
    lobby->showNotPassObserveRefreshTimeNoti(11);
    // The same pointer proves that a call while the notice is up neither stacks a second one nor
    // replaces the first.
    EXPECT_EQ(lobby->getChildByTag(tagLOBBY_UI_Not_Pass_LimitTime_Observe), notice);
    // 19 frames make 1.9 s and three more make 2.2 s. Staying clear of exactly 2.0 keeps the test
    // independent of how the 0.1 steps add up in floating point.
    frames(19, 0.1f);
    EXPECT_NE(lobby->getChildByTag(tagLOBBY_UI_Not_Pass_LimitTime_Observe), nullptr);
    frames(3, 0.1f);
    EXPECT_EQ(lobby->getChildByTag(tagLOBBY_UI_Not_Pass_LimitTime_Observe), nullptr);
}

TEST_F(RankPanelTest, TheRefreshButtonComesBackByItselfAfterTheCoolDown) {
    enterLobby();
    // Without the option table the cool-down reads as -1 s: 2 s remain of a send 3 s ahead.
    g->setSendFriendObserveListTime(g->getServerTime() + 3);
    lobby->checkScheduleOrVisibleObserveRefreshBtn(0);
    CCZqUILayer* p = panel();
    EXPECT_FALSE(p->getControl("<_btn>search_wach")->isVisible());
    EXPECT_TRUE(p->getControl("<_btn>search_wach_d")->isVisible());
    // The clock and the frames are moved separately. The clock now lies past the cool-down, yet
    // after 1.5 s of frames the button is still the disabled one: the swap waits for the scheduled
    // call, due after 2 s of frames. It has happened by 2.5 s.
    clock += 3;
    frames(15, 0.1f);
    EXPECT_TRUE(p->getControl("<_btn>search_wach_d")->isVisible());
    frames(10, 0.1f);
    EXPECT_TRUE(p->getControl("<_btn>search_wach")->isVisible());
    EXPECT_FALSE(p->getControl("<_btn>search_wach_d")->isVisible());
}

TEST_F(RankPanelTest, WatchRowsWithoutAWatchableGameShowTheNoticeAndNoList) {
    enterLobby();
    g->setFriendDataLoad(true);
    // Type 2 is the watch list. No friend was added, so there is no game to watch and the notice
    // takes the list's place.
    lobby->setLobbyFriendListType(2);
    lobby->UpdateFriendList();
    EXPECT_EQ(lobby->getChildByTag(tagLOBBY_RANKING_LIST), nullptr);
    EXPECT_NE(lobby->getChildByTag(tagLOBBY_UI_No_Observe_Room_noti), nullptr);
}

TEST_F(RankPanelTest, TheSortPopupHangsFromTheButtonsTopEdgeAndChoosingWatchWithoutGamesKeepsTheType) {
    enterLobby();
    engine::Node* button = panel()->getControl("<btn>sorting");
    ASSERT_NE(button, nullptr);
    lobby->showLobbyFriendListSortPopup(button);
    auto* popup = dynamic_cast<cLobbyFriendListSortPopup*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(tagLOBBY_CCZqPopupEx_FRIEND_LIST_SORT_POPUP));
    ASSERT_NE(popup, nullptr);
    // The button's position is relative to its own parent, so it goes through world space into the
    // lobby's space, in which the popup's position is compared. The popup's y plus its height must
    // meet the button's upper edge.
    const engine::Vec2 at =
        lobby->convertToNodeSpace(button->getParent()->convertToWorldSpace(button->getPosition()));
    EXPECT_FLOAT_EQ(popup->getPositionY() + popup->getContentSize().height, at.y + button->getContentSize().height);
    EXPECT_EQ(popup->getSortType(), 0);

    // Set to 1 beforehand so that the fall back to 0 can be seen. The refused choice leaves the
    // sort type at 0 in both the popup and the lobby, and the notice tells the player why.
    lobby->setRankListType(1);
    popup->selectSortType(2);
    EXPECT_EQ(popup->getSortType(), 0);
    EXPECT_EQ(lobby->getLobbyFriendListType(), 0);
    EXPECT_EQ(lobby->getRankListType(), 0);  // the stored value only
    EXPECT_NE(lobby->getChildByTag(tagLOBBY_UI_No_Observe_Room_noti), nullptr);

    popup->selectSortType(1);
    EXPECT_EQ(popup->getSortType(), 1);
    EXPECT_EQ(lobby->getLobbyFriendListType(), 1);
    // The chosen entry shows its "_s" control and hides the plain one, so exactly one of the pair
    // is visible.
    EXPECT_TRUE(popup->getControl("<_btn>like_s")->isVisible());
    EXPECT_FALSE(popup->getControl("<_btn>like")->isVisible());
}

TEST_F(RankPanelTest, ADetailAnswerForAUserWithoutACardShowsTheNoPlayStateAndNoPopup) {
    enterLobby();
    cFriendInfo* f = addFriend(2001);
    cFriendListScene* rows = weeklyRows({f});
    ASSERT_NE(rows, nullptr);
    _FRIEND_DETAIL_INFO detail{};
    detail.userUID = 2001;
    // An item id of 0 means that the user has no card: the answer then switches the friend's row
    // to its no-play scene instead of opening the popup. Any row change needs the list built
    // above.
    detail.charInfo.itemInfoUID = 0;
    lobby->SetFriendDetail(&detail);
    engine::Node* noPlay = rows->getRow(0) ? rows->getRow(0)->getControl("<scene>listoff") : nullptr;
    ASSERT_NE(noPlay, nullptr);
    EXPECT_TRUE(noPlay->isVisible());
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cFriendDetail), nullptr);

    // The same answer with a nonzero id opens the popup, bound to the friend found through
    // userUID.
    detail.charInfo.itemInfoUID = 7;
    std::snprintf(detail.NickName, sizeof detail.NickName, "%s", "pal");
    lobby->SetFriendDetail(&detail);
    auto* popup = dynamic_cast<cFriendDetail*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cFriendDetail));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getType(), FRIEND_DETAIL_FRIEND);
    EXPECT_EQ(popup->getFriendInfo(), f);
    // A null answer is ignored: the popup already open stays, and it is the same object.
    lobby->SetFriendDetail(nullptr);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cFriendDetail), popup);
}

TEST_F(RankPanelTest, TheCloverCheckFindsOnlyAVisibleButton) {
    enterLobby();
    g->setFriendDataLoad(true);
    cFriendInfo* f = addFriend(2001);
    g->setIsRecvSPSendList(true);
    cFriendListScene* rows = weeklyRows({f});
    ASSERT_NE(rows, nullptr);
    // The row has three variants of the button and all of them must be off to get null. Turning
    // one back on is enough for the check to return the friend; an id without a row gives null as
    // well.
    for (const char* button : {"<btn>send", "<btn>sendBtn2", "<btn>sendBtn3"})
        rows->getRow(0)->EnableMenuItemSprite(button, false);
    EXPECT_EQ(lobby->CheckFriendListCloverButtonVisible(2001), nullptr);
    rows->getRow(0)->EnableMenuItemSprite("<btn>send", true);
    EXPECT_EQ(lobby->CheckFriendListCloverButtonVisible(2001), f);
    EXPECT_EQ(lobby->CheckFriendListCloverButtonVisible(2002), nullptr);
}

}  // namespace
