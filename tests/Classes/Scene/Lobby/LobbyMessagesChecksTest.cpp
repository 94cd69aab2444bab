// The lobby's server messages as the scene manager hands them on: the dispatcher's notices,
// result codes and option answers, read from what the client sends, stores and shows.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "LobbyPanelFixture.h"
#include "model/Account/cAllRankInfo.h"
#include "model/Account/cGameResultHistoryInfo.h"
#include "model/Account/cMailBoxInfo.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Account/cInventory.h"
#include "model/Account/cReceiveSocialPointInfo.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/cDataFileManager.h"
#include "model/cOption.h"
#include "wire/NetProtocol.h"

namespace {

using lobbypanel::put;

class LobbyMessagesChecksTest : public lobbypanel::LobbyPanelTest {
protected:
    void SetUp() override {
        LobbyPanelTest::SetUp();
        enterLobby();
        lobby->OnReconnectAfterProcess();
        cPopUpManager::sharedClass()->removeAllOrderPopup();
        clearSent();
    }
    static std::vector<char> code(int32_t rc) {
        std::vector<char> body;
        put(body, 0, rc);
        return body;
    }
};

TEST_F(LobbyMessagesChecksTest, NewPieceOverWarnsOnceWithinItsCycle) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setStringForKey("co_PieceAlert_Warning_Cycle", "0");
    cDataFileManager::sharedClass()->setClientOption(5, 98);  // a five-minute cycle
    receive(netid::SC_RESULT, code(1278));
    const std::string first = settings->getStringForKey("co_PieceAlert_Warning_Cycle");
    const int64_t expected = g->getServerTime() + cDataFileManager::sharedClass()->getClientOption(98) * 60;
    EXPECT_EQ(first, std::to_string(expected));
    clock += 1;
    receive(netid::SC_RESULT, code(1278));
    EXPECT_EQ(settings->getStringForKey("co_PieceAlert_Warning_Cycle"), first);
}

TEST_F(LobbyMessagesChecksTest, ServerTimeStoresItsDifferenceFromTheLocalClock) {
    std::vector<char> body;
    put<int64_t>(body, 0, static_cast<int64_t>(g->getDeviceTime()) + 321);
    receive(netid::SC_SERVER_TIME, body);
    EXPECT_EQ(g->getServerTimeDiff(), 321);
}

TEST_F(LobbyMessagesChecksTest, ForcedOptionsOpenTheGachaPopupOnceWhenAskedFor) {
    lobby->setWillShowSPointTag(cLobbyScene::SPOINT_TAG_GACHA_POPUP);
    std::vector<char> body;
    put<int32_t>(body, 0, 1);
    put<int32_t>(body, 4, 0);
    put<int32_t>(body, 8, 49);
    put<int32_t>(body, 12, 7);
    g->setIsSPointChange(false);
    receive(netid::SC_FORCED_OPTIONS, body);
    EXPECT_TRUE(g->getIsSPointChange());
    EXPECT_EQ(lobby->getWillShowSPointTag(), 0);
    EXPECT_TRUE(cPopUpManager::sharedClass()->getIsInstantPopupByTag(273));
    cPopUpManager::sharedClass()->removeAllInstantPopup();
    receive(netid::SC_FORCED_OPTIONS, body);
    EXPECT_FALSE(cPopUpManager::sharedClass()->getIsInstantPopupByTag(273));
}

TEST_F(LobbyMessagesChecksTest, RestartForgetsTheGuestOnlyWithItsFlag) {
    g->getOption()->setGuestUUID("guest-1");
    std::vector<char> body;
    put<int32_t>(body, 0, 0);
    receive(netid::SC_RESTART, body);
    EXPECT_EQ(g->getOption()->getGuestUUID(), "guest-1");
    put<int32_t>(body, 0, 1);
    receive(netid::SC_RESTART, body);
    EXPECT_EQ(g->getOption()->getGuestUUID(), "");
}

TEST_F(LobbyMessagesChecksTest, AutoRetryAsksTheMatchAgainOnlyUntilTheSecondTry) {
    scenes->ChangeScene(SCENE_MATCH);
    testsupport::finishSceneTransition();
    ASSERT_EQ(scenes->getCurSceneID(), SCENE_MATCH);
    clearSent();
    g->setAutoJoinCount(1);
    receive(netid::SC_RESULT, code(78));
    EXPECT_EQ(g->getAutoJoinCount(), 2);
    EXPECT_EQ(sent(netid::CS_ASK_AUTO_MATCH).size(), 1u);
    receive(netid::SC_RESULT, code(90));
    EXPECT_EQ(g->getAutoJoinCount(), 2);
    EXPECT_EQ(sent(netid::CS_ASK_AUTO_MATCH).size(), 1u);
}

TEST_F(LobbyMessagesChecksTest, ShortMessagesAreIgnored) {
    g->setServerTimeDiff(5);
    receive(netid::SC_SERVER_TIME, std::vector<char>(7, 1));
    EXPECT_EQ(g->getServerTimeDiff(), 5);
    lobby->setWillShowSPointTag(cLobbyScene::SPOINT_TAG_GACHA_POPUP);
    std::vector<char> body;
    put<int32_t>(body, 0, 2);
    put<int32_t>(body, 4, 0);
    receive(netid::SC_FORCED_OPTIONS, body);  // two entries announced, none there
    EXPECT_EQ(lobby->getWillShowSPointTag(), cLobbyScene::SPOINT_TAG_GACHA_POPUP);
}

}  // namespace

namespace {

class LobbyPlayerMessagesChecksTest : public LobbyMessagesChecksTest {};

TEST_F(LobbyPlayerMessagesChecksTest, PictureNumbersFromFourOnAreStoredAsZero) {
    for (const auto& c : std::vector<std::pair<int32_t, int32_t>>{{3, 3}, {7, 0}, {4, 0}, {0, 0}}) {
        receive(netid::SC_MYPIC, code(c.first));
        EXPECT_EQ(+me()->nMyPic, c.second) << c.first;
    }
}

TEST_F(LobbyPlayerMessagesChecksTest, CurrencyUpdateCopiesEveryFieldAtItsOffset) {
    std::vector<char> body(136, 0);
    for (int i = 0; i < 8; ++i) put<int32_t>(body, 4 * i, 10 + i);
    for (int i = 0; i < 11; ++i) put<int64_t>(body, 32 + 8 * i, 1000 + i);
    put<int64_t>(body, 120, 999999);
    put<int64_t>(body, 128, 77);
    receive(netid::SC_MENTALITY_REWARD, body);
    EXPECT_EQ(+me()->WinNum, 10);
    EXPECT_EQ(+me()->LooseNum, 11);
    EXPECT_EQ(+me()->iDayLooseNum, 15);
    EXPECT_EQ(+me()->ALGPoint, 17);
    EXPECT_EQ(+me()->tUserMoney, 1000);
    EXPECT_EQ(+me()->sPointChargedTime, 1005);
    EXPECT_EQ(+me()->Gold, 1006);
    EXPECT_EQ(+me()->Gold_P, 1007);
    EXPECT_EQ(+me()->tLuckyMileage, 1009);
    EXPECT_EQ(+me()->piece, 1010);
    EXPECT_EQ(+me()->newPiece, 77);
    // A short update changes nothing.
    std::vector<char> shortBody(135, 0);
    receive(netid::SC_MENTALITY_REWARD, shortBody);
    EXPECT_EQ(+me()->Gold, 1006);
}

TEST_F(LobbyPlayerMessagesChecksTest, NicknameChangeStoresTheNameTicketsAndFlag) {
    std::vector<char> body(65 + 8, 0);
    std::memcpy(body.data(), "newname", 7);
    put<int32_t>(body, 65, 2);
    put<int32_t>(body, 69, 3);
    receive(netid::SC_NICKNAME_CHANGED, body);
    EXPECT_STREQ(me()->NickName, "newname");
    EXPECT_EQ(+me()->FreeNickNameTicketCount, 2);
    EXPECT_EQ(+me()->nationalFlag, 3);
}

TEST_F(LobbyPlayerMessagesChecksTest, ChampionRecordFillsTheSevenCountersAndTheFlag) {
    std::vector<char> body(29, 0);
    for (int i = 0; i < 7; ++i) put<int32_t>(body, 4 * i, 20 + i);
    body[28] = 1;
    receive(netid::SC_CHAMPION_RECORD, body);
    EXPECT_EQ(+me()->iClWinConsecutive, 20);
    EXPECT_EQ(+me()->iClTotalWin, 24);
    EXPECT_EQ(+me()->iClWeekBestWinConsecutive, 26);
    EXPECT_TRUE(g->getChampionRecord());
}

TEST_F(LobbyPlayerMessagesChecksTest, CurrencyAddedIsAcknowledged) {
    receive(netid::SC_CURRENCY_ADDED, {});
    EXPECT_EQ(sent(netid::CS_CURRENCY_ADDED_ANS).size(), 1u);
}

TEST_F(LobbyPlayerMessagesChecksTest, OptionBytesAndSocialPointsAreStored) {
    receive(netid::SC_OPTION, {1, 0, 1});
    EXPECT_EQ(+me()->OPTION.isSPointRejectFlag, 1);
    EXPECT_EQ(+me()->OPTION.isHideFlag, 0);
    EXPECT_EQ(+me()->OPTION.bookmarkFriendOption, 1);
    std::vector<char> body;
    put<int64_t>(body, 0, 4242);
    receive(netid::SC_SPOINT, body);
    EXPECT_EQ(+me()->sPoint, 4242);
}

}  // namespace

namespace {

class LobbyFriendMessagesChecksTest : public LobbyMessagesChecksTest {
protected:
    void TearDown() override {
        for (auto& kv : *g->getReceiveSPList())
            if (kv.second) kv.second->release();
        g->getReceiveSPList()->clear();
        LobbyMessagesChecksTest::TearDown();
    }
    static std::vector<char> receivedList(int32_t total, const std::vector<std::pair<int64_t, const char*>>& entries) {
        std::vector<char> body;
        put<int32_t>(body, 0, total);
        put<int32_t>(body, 4, static_cast<int32_t>(entries.size() * 103));
        put<int32_t>(body, 8, static_cast<int32_t>(entries.size()));
        size_t at = 12;
        for (const auto& e : entries) {
            body.resize(at + 103, 0);
            put<int64_t>(body, at, e.first);
            put<int64_t>(body, at + 12, 700);
            std::memcpy(body.data() + at + 20, e.second, std::strlen(e.second));
            at += 103;
        }
        return body;
    }
    std::string nickOf(int64_t uid) {
        auto it = g->getReceiveSPList()->find(uid);
        return it == g->getReceiveSPList()->end() ? "<none>" : std::string(it->second->GetInfo()->nickName);
    }
};

TEST_F(LobbyFriendMessagesChecksTest, ReceivedPagesKeepKnownEntriesAndMoveTheCursor) {
    g->setLastOwnedReceiveSPUid(-1);
    receive(netid::CSC_SPOINT_RECEIVE_LIST, receivedList(5, {{11, "a"}, {12, "b"}}));
    EXPECT_EQ(g->getTotalReceiveSPCount(), 5);
    EXPECT_EQ(g->getLastOwnedReceiveSPUid(), 12);
    receive(netid::CSC_SPOINT_RECEIVE_LIST, receivedList(5, {{12, "changed"}, {13, "c"}}));
    EXPECT_EQ(nickOf(12), "b");
    EXPECT_EQ(nickOf(13), "c");
    EXPECT_EQ(nickOf(11), "a");
    EXPECT_EQ(g->getLastOwnedReceiveSPUid(), 13);
    // A first page again starts over.
    g->setLastOwnedReceiveSPUid(-1);
    receive(netid::CSC_SPOINT_RECEIVE_LIST, receivedList(1, {{20, "d"}}));
    EXPECT_EQ(g->getReceiveSPList()->size(), 1u);
    EXPECT_EQ(nickOf(20), "d");
}

TEST_F(LobbyFriendMessagesChecksTest, AcceptingAllWithoutCloverButtonsStartsTheListOver) {
    g->setLastOwnedReceiveSPUid(-1);
    receive(netid::CSC_SPOINT_RECEIVE_LIST, receivedList(2, {{11, "a"}, {12, "b"}}));
    clearSent();
    std::vector<char> body;
    put<int32_t>(body, 0, 0);
    put<int64_t>(body, 4, -1);
    receive(netid::SC_ACCEPT_SPOINT, body);
    EXPECT_TRUE(g->getReceiveSPList()->empty());
    EXPECT_EQ(g->getTotalReceiveSPCount(), 0);
    EXPECT_EQ(g->getLastOwnedReceiveSPUid(), -1);
    const auto asks = sent(netid::CS_SPOINT_RECEIVE_LIST);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(lobbypanel::read<int64_t>(asks[0], 0), -1);
}

TEST_F(LobbyFriendMessagesChecksTest, AcceptingOneRemovesItAndLowersTheCount) {
    g->setLastOwnedReceiveSPUid(-1);
    receive(netid::CSC_SPOINT_RECEIVE_LIST, receivedList(2, {{11, "a"}, {12, "b"}}));
    std::vector<char> body;
    put<int32_t>(body, 0, 0);
    put<int64_t>(body, 4, 11);
    receive(netid::SC_ACCEPT_SPOINT, body);
    EXPECT_EQ(nickOf(11), "<none>");
    EXPECT_EQ(nickOf(12), "b");
    EXPECT_EQ(g->getTotalReceiveSPCount(), 1);
}

TEST_F(LobbyFriendMessagesChecksTest, RoomInvitationsFollowTheRefusalOptions) {
    auto invite = [](int32_t type) {
        std::vector<char> body;
        put<int64_t>(body, 0, 900);
        put<int32_t>(body, 8, 1);
        put<int32_t>(body, 12, 2);
        put<int32_t>(body, 16, 3);
        put<int64_t>(body, 20, 44);
        put<int32_t>(body, 28, type);
        put<int32_t>(body, 32, 1);
        body.resize(36 + 65 + 513, 0);
        put<int32_t>(body, 36 + 65 + 513, 4);
        return body;
    };
    me()->OPTION.isHideFlag = 1;
    receive(netid::CSC_INVITE_FRIEND, invite(0));
    EXPECT_FALSE(g->getFriendInvite());
    me()->OPTION.isHideFlag = 0;
    me()->OPTION.bookmarkFriendOption = 1;
    receive(netid::CSC_INVITE_FRIEND, invite(1));
    EXPECT_FALSE(g->getFriendInvite());
    receive(netid::CSC_INVITE_FRIEND, invite(0));
    EXPECT_TRUE(g->getFriendInvite());
    EXPECT_EQ(g->getFriendInviteUID(), 900);
    EXPECT_EQ(g->getFriendInviteRoomNum(), 3);
    EXPECT_EQ(g->getFriendInviteRoomNumUniqueKey(), 44);
    EXPECT_EQ(g->getFriendInviteMapKind(), 4);
    EXPECT_EQ(g->getFriendInviteSeedType(), 1);
}

TEST_F(LobbyFriendMessagesChecksTest, LoginAndLogoutMarkTheFriend) {
    cFriendInfo* f = addFriend(321);
    f->setQuiescence(true);
    std::vector<char> body;
    put<int64_t>(body, 0, 321);
    receive(netid::SC_FRIEND_LOGIN, body);
    EXPECT_TRUE(f->getIsLogin());
    EXPECT_FALSE(f->getQuiescence());
    receive(netid::SC_FRIEND_LOGOUT, body);
    EXPECT_FALSE(f->getIsLogin());
}

TEST_F(LobbyFriendMessagesChecksTest, NewSocialPointsAskTheReceivedList) {
    receive(netid::SC_NEW_SPOINT, std::vector<char>(20, 0));
    EXPECT_EQ(sent(netid::CS_SPOINT_RECEIVE_LIST).size(), 1u);
}

}  // namespace

namespace {

class LobbyRankingMessagesChecksTest : public LobbyMessagesChecksTest {
protected:
    void TearDown() override {
        for (cGameResultHistoryInfo* h : *g->getGameHistory())
            if (h) h->release();
        g->getGameHistory()->clear();
        for (auto* m : {g->getAllRankData(), g->getAllRankAddData()}) {
            for (auto& kv : *m)
                if (kv.second) kv.second->release();
            m->clear();
        }
        LobbyMessagesChecksTest::TearDown();
    }
    static std::vector<char> game(int64_t index, int32_t seed) {
        std::vector<char> body(357, 0);
        put<int64_t>(body, 0, index);
        put<int32_t>(body, 281, seed);
        return body;
    }
    std::vector<int64_t> history() {
        std::vector<int64_t> out;
        for (cGameResultHistoryInfo* h : *g->getGameHistory()) out.push_back(h->getInfo().index);
        return out;
    }
    static std::vector<char> rankPage(const std::vector<std::pair<int64_t, int32_t>>& entries) {
        std::vector<char> body;
        put<int32_t>(body, 0, static_cast<int32_t>(entries.size()));
        size_t at = 4;
        for (const auto& e : entries) {
            body.resize(at + 125, 0);
            put<int64_t>(body, at, e.first);
            put<int32_t>(body, at + 8 + 16 + 65, e.second);
            at += 125;
        }
        return body;
    }
};

TEST_F(LobbyRankingMessagesChecksTest, NewGamesGoFirstWithinThirtyAndMoveWhenKnown) {
    std::vector<char> list;
    put<int32_t>(list, 0, 3);
    for (int i = 0; i < 3; ++i) {
        std::vector<char> one = game(100 + i, i == 1 ? 6 : 0);
        list.insert(list.end(), one.begin(), one.end());
    }
    receive(netid::SC_GAME_HISTORY, list);
    EXPECT_EQ(history(), (std::vector<int64_t>{100, 102}));
    receive(netid::SC_NEW_GAME_HISTORY, game(102, 0));
    EXPECT_EQ(history(), (std::vector<int64_t>{102, 100}));
    receive(netid::SC_NEW_GAME_HISTORY, game(200, 6));
    EXPECT_EQ(history().size(), 2u);
    for (int i = 0; i < 29; ++i) receive(netid::SC_NEW_GAME_HISTORY, game(300 + i, 1));
    ASSERT_EQ(history().size(), 30u);
    EXPECT_EQ(history().front(), 328);
    EXPECT_EQ(history().back(), 102);
}

TEST_F(LobbyRankingMessagesChecksTest, AllRankPageAveragesAreCappedAndNeverZero) {
    g->setMyCurrentAllRankTotalUser(200);
    lobby->setCheckAllRankListADD(false);
    receive(netid::SC_ALL_RANK_INFO, rankPage({{1, 200}, {2, 0}, {3, 50}, {4, 1}}));
    ASSERT_EQ(g->getAllRankData()->size(), 4u);
    EXPECT_EQ(g->GetAllRankInfo(1)->getAverageRank(), 100);
    EXPECT_EQ(g->GetAllRankInfo(2)->getAverageRank(), 1);
    EXPECT_EQ(g->GetAllRankInfo(3)->getAverageRank(), 25);
    EXPECT_EQ(g->GetAllRankInfo(4)->getAverageRank(), 1);
    // A page in add mode keeps the shown entries and holds only itself in the add map.
    lobby->setCheckAllRankListADD(true);
    receive(netid::SC_ALL_RANK_INFO, rankPage({{5, 60}}));
    EXPECT_EQ(g->getAllRankData()->size(), 5u);
    EXPECT_EQ(g->getAllRankAddData()->size(), 1u);
    lobby->setCheckAllRankListADD(false);
    receive(netid::SC_ALL_RANK_INFO, rankPage({{6, 70}}));
    EXPECT_EQ(g->getAllRankData()->size(), 1u);
    EXPECT_EQ(g->getAllRankAddData()->size(), 0u);
}

TEST_F(LobbyRankingMessagesChecksTest, ScoreAfterAGameStoresAtLeastOneUser) {
    std::vector<char> body(76, 0);
    put<int64_t>(body, 0, 555);
    put<int32_t>(body, 12, 3);
    put<int32_t>(body, 16, 4);
    put<int32_t>(body, 28, 17);
    put<int32_t>(body, 32, 0);
    put<int64_t>(body, 36, 66);
    put<int64_t>(body, 44, 77);
    put<int32_t>(body, 72, 2);
    receive(netid::SC_OWN_SCORE_AFTER_GAME, body);
    EXPECT_EQ(+me()->weekRankScore, 555);
    EXPECT_EQ(g->getMywinNum(), 3);
    EXPECT_EQ(g->getMyloseNum(), 4);
    EXPECT_EQ(g->getMyCurrentAllRank(), 17);
    EXPECT_EQ(g->getMyCurrentAllRankTotalUser(), 1);
    EXPECT_EQ(g->getMycurrentWeekScore(), 66);
    EXPECT_EQ(g->getAutoMatchingClass(), 2);
}

TEST_F(LobbyRankingMessagesChecksTest, AllRankRewardStoresTheRewardOnTheLobby) {
    std::vector<char> body(29, 0);
    body[0] = 1;
    put<int32_t>(body, 1, 12);
    put<int32_t>(body, 5, 3);
    put<int64_t>(body, 9, 900);
    put<int32_t>(body, 17, 41);
    put<int32_t>(body, 21, 42);
    put<int32_t>(body, 25, 5000);
    g->setMyAllRankReward(1);
    receive(netid::SC_ALL_RANK_REWARD, body);
    EXPECT_EQ(g->getMyAllRankReward(), 0);
    EXPECT_EQ(lobby->getAllRankPlayRank(), 12);
    EXPECT_EQ(lobby->getAllRankPlayTotalUser(), 5000);
    EXPECT_EQ(lobby->getAllRankCurrencyType(), 3);
    EXPECT_EQ(lobby->getAllRankCurrencyValue(), 900);
    EXPECT_EQ(lobby->getAllRankItemUID1(), 41);
    EXPECT_EQ(lobby->getAllRankItemUID2(), 42);
}

TEST_F(LobbyRankingMessagesChecksTest, FriendScorePagesCompleteOnlyAtTheLastAnswer) {
    g->setRankscoreSendCount(3);
    g->setCompleteScoreRankInfo(false);
    std::vector<char> page;
    put<int32_t>(page, 0, 0);
    put<int32_t>(page, 4, 0);
    receive(netid::CSC_RESULT_SCORE_RANK_INFO_LIST, page);
    receive(netid::CSC_RESULT_SCORE_RANK_INFO_LIST, page);
    EXPECT_FALSE(g->getCompleteScoreRankInfo());
    EXPECT_EQ(g->getRankscoreSendCount(), 1);
    receive(netid::CSC_RESULT_SCORE_RANK_INFO_LIST, page);
    EXPECT_TRUE(g->getCompleteScoreRankInfo());
}

}  // namespace

namespace {

class LobbyMailMessagesChecksTest : public LobbyMessagesChecksTest {
protected:
    void TearDown() override {
        for (auto& kv : *g->getMailBoxList())
            if (kv.second) kv.second->release();
        g->getMailBoxList()->clear();
        LobbyMessagesChecksTest::TearDown();
    }
    static std::vector<char> page(int32_t total, int64_t firstId, int n) {
        std::vector<char> body;
        put<int32_t>(body, 0, total);
        put<int32_t>(body, 4, n * 463);
        put<int32_t>(body, 8, n);
        body.resize(12 + n * 463, 0);
        for (int i = 0; i < n; ++i) put<int64_t>(body, 12 + i * 463 + offsetof(_MailBoxInfo, uID), firstId + i);
        put<int32_t>(body, 12 + n * 463, 0);
        return body;
    }
};

TEST_F(LobbyMailMessagesChecksTest, ALimitedPageOfFewerThanTwentyAsksTheUnlimitedPage) {
    g->setLastLimitDateMailUid(-1);
    g->setLastNoLimitMailUid(-1);
    receive(netid::CSC_MAIL_BOX_TODAY_LIST, page(40, 100, 20));
    EXPECT_EQ(g->getMailBoxList()->size(), 20u);
    EXPECT_EQ(g->getLastLimitDateMailUid(), 119);
    EXPECT_EQ(g->getTotalMailBoxCount(), 40);
    EXPECT_TRUE(sent(netid::CS_MAIL_BOX_LIST).empty());
    receive(netid::CSC_MAIL_BOX_TODAY_LIST, page(40, 200, 19));
    EXPECT_EQ(g->getMailBoxList()->size(), 39u);
    EXPECT_EQ(sent(netid::CS_MAIL_BOX_LIST).size(), 1u);
    receive(netid::CSC_MAIL_BOX_LIST, page(40, 300, 1));
    EXPECT_EQ(g->getLastNoLimitMailUid(), 300);
    EXPECT_EQ(g->getLastLimitDateMailUid(), 218);
}

TEST_F(LobbyMailMessagesChecksTest, ATakenMailLeavesTheMapAndTheCount) {
    receive(netid::CSC_MAIL_BOX_TODAY_LIST, page(3, 100, 3));
    std::vector<char> body;
    put<int64_t>(body, 0, -1);
    receive(netid::SC_MAIL_TAKEN, body);
    EXPECT_EQ(g->getTotalMailBoxCount(), 3);
    put<int64_t>(body, 0, 101);
    receive(netid::SC_MAIL_TAKEN, body);
    EXPECT_EQ(g->getMailBoxList()->count(101), 0u);
    EXPECT_EQ(g->getMailBoxList()->size(), 2u);
    EXPECT_EQ(g->getTotalMailBoxCount(), 2);
}

TEST_F(LobbyMailMessagesChecksTest, NewMailAsksTheMailbox) {
    clearSent();
    receive(netid::SC_NEW_MAIL, std::vector<char>(12, 0));
    EXPECT_EQ(sent(netid::CS_MAIL_BOX_LIMIT_DATE_LIST).size(), 1u);
}

TEST_F(LobbyMailMessagesChecksTest, DailyBonusGameOffSwitchesTheGameOffThroughTheResultCode) {
    testsupport::ScopedRestore<int> saved{DAILY_BONUS_GAME_ON_OFF};
    DAILY_BONUS_GAME_ON_OFF = 1;
    std::vector<char> body(37, 0);
    put<int32_t>(body, 0, 1269);
    receive(netid::SC_DAILY_BONUS_GAME_RESULT, body);
    EXPECT_EQ(DAILY_BONUS_GAME_ON_OFF, 0);
}

}  // namespace

namespace {

class LobbyShopWatchChecksTest : public LobbyMessagesChecksTest {
protected:
    static std::vector<char> hiddenShop(int32_t count, int64_t end, int64_t later) {
        std::vector<char> body(36, 0);
        put<int32_t>(body, 4, count);
        put<int64_t>(body, 16, end);
        put<int64_t>(body, 24, later);
        return body;
    }
    static std::vector<char> observeList(uint8_t status, int n) {
        std::vector<char> body(3 + n * 48, 0);
        body[0] = static_cast<char>(status);
        put<uint16_t>(body, 1, static_cast<uint16_t>(n));
        for (int i = 0; i < n; ++i) {
            put<int32_t>(body, 3 + i * 48 + 8, 10 + i);
            put<int64_t>(body, 3 + i * 48 + 20, 500 + i);
        }
        return body;
    }
};

TEST_F(LobbyShopWatchChecksTest, HiddenShopOfferMarksOnlyANewCountAndRestartsTheCountDown) {
    g->setHiddenShopCount(0);
    g->setHiddenShopNewOffer(false);
    lobby->schedule(&cLobbyScene::UpdateRequestHiddenShopInfo, 30.0f);
    receive(netid::SC_HIDDEN_SHOP_INFO, hiddenShop(2, g->getServerTime() + 100, 0));
    EXPECT_TRUE(g->getHiddenShopNewOffer());
    EXPECT_EQ(g->getHiddenShopCount(), 2);
    EXPECT_EQ(g->getHiddenShopEndTime(), g->getServerTime() + 100);
    EXPECT_TRUE(lobby->isScheduled(&cLobbyScene::UpdateHiddenShop));
    EXPECT_FALSE(lobby->isScheduled(&cLobbyScene::UpdateRequestHiddenShopInfo));
    EXPECT_TRUE(lobby->IsHiddenShopServiceReady());
    g->setHiddenShopNewOffer(false);
    receive(netid::SC_HIDDEN_SHOP_INFO, hiddenShop(2, g->getServerTime() + 100, 0));
    EXPECT_FALSE(g->getHiddenShopNewOffer());
}

TEST_F(LobbyShopWatchChecksTest, HiddenShopRunsOutAndPollsOnlyWhenAnotherOfferIsAnnounced) {
    for (int64_t later : {int64_t{1}, int64_t{0}}) {
        g->setHiddenShopNewOffer(false);
        receive(netid::SC_HIDDEN_SHOP_INFO, hiddenShop(1, g->getServerTime() + 1, later));
        g->setHiddenShopNewOffer(false);
        lobby->UpdateHiddenShop(1.0f);
        EXPECT_TRUE(lobby->isScheduled(&cLobbyScene::UpdateHiddenShop)) << later;
        clock += 1;
        lobby->UpdateHiddenShop(1.0f);
        EXPECT_FALSE(lobby->isScheduled(&cLobbyScene::UpdateHiddenShop)) << later;
        EXPECT_EQ(lobby->isScheduled(&cLobbyScene::UpdateRequestHiddenShopInfo), later > 0) << later;
        EXPECT_FALSE(lobby->IsHiddenShopServiceReady());
        lobby->unschedule(&cLobbyScene::UpdateRequestHiddenShopInfo);
    }
}

TEST_F(LobbyShopWatchChecksTest, WatchListStatusTwelveChangesNothing) {
    g->setSendFriendObserveListCount(2);
    const int before = g->getObserveGameCount();
    receive(netid::CSC_FRIEND_OBSERVE_LIST, observeList(12, 2));
    EXPECT_EQ(g->getSendFriendObserveListCount(), 2);
    EXPECT_EQ(g->getObserveGameCount(), before);
}

TEST_F(LobbyShopWatchChecksTest, LastWatchListAnswerPicksTheRowsOrTellsThereIsNoGame) {
    g->setIsFirstSendFriendObserveList(false);
    g->setSendFriendObserveListCount(1);
    receive(netid::CSC_FRIEND_OBSERVE_LIST, observeList(0, 1));
    EXPECT_EQ(lobby->getLobbyFriendListType(), 2);
    EXPECT_EQ(g->getSendFriendObserveListCount(), 0);
    g->setSendFriendObserveListCount(1);
    lobby->removeChildByTag(533);
    receive(netid::CSC_FRIEND_OBSERVE_LIST, observeList(0, 0));
    EXPECT_EQ(lobby->getLobbyFriendListType(), 0);
    EXPECT_NE(lobby->getChildByTag(533), nullptr);
}

TEST_F(LobbyShopWatchChecksTest, WatchingEndedWithSuccessStillLeavesTheGame) {
    g->setWatchingObserveGame(true);
    g->setMasterPlayerUID(55);
    std::vector<char> body(52, 0);
    put<int64_t>(body, 20, 1);
    put<int32_t>(body, 48, 31);
    receive(netid::SC_OBSERVE_ENDED, body);
    EXPECT_FALSE(g->getWatchingObserveGame());
    EXPECT_EQ(g->getMasterPlayerUID(), -1);
}

TEST_F(LobbyShopWatchChecksTest, OwnCheerUpPointsAreStored) {
    std::vector<char> body;
    put<int32_t>(body, 0, 9);
    put<int64_t>(body, 4, 12345);
    receive(netid::SC_OWN_CHEERUP_POINT, body);
    EXPECT_EQ(+me()->GiftCheerUpPoint, 9);
    EXPECT_EQ(+me()->GiftCheerUpNextResetTime, 12345);
}

}  // namespace

namespace {

std::vector<char> scoreRecord(int64_t uid, const std::string& sns, int64_t score, uint8_t opt0, uint8_t opt1) {
    std::vector<char> r(146, 0);
    put<int32_t>(r, 0, 3);
    put<int32_t>(r, 4, 12);
    put<int64_t>(r, 8, uid);
    put<int64_t>(r, 16, score);
    put<int64_t>(r, 24, 40);
    put<int64_t>(r, 32, 1700000000);
    r[40] = 1;
    r[41] = 1;
    r[42] = static_cast<char>(opt0);
    r[43] = static_cast<char>(opt1);
    std::memcpy(r.data() + 45, sns.data(), sns.size());
    put<int32_t>(r, 110, 2);
    put<int32_t>(r, 114, 82);
    put<int32_t>(r, 118, 4);
    put<int32_t>(r, 122, 5);
    put<int32_t>(r, 126, 66);
    put<int64_t>(r, 130, 9);
    return r;
}

TEST_F(LobbyRankingMessagesChecksTest, FriendScoresFillTheFriendAndTheOwnEntryFillsTheRecord) {
    cFriendInfo* f = addFriend(501);
    g->setRankscoreSendCount(1);
    std::vector<char> body;
    put<int32_t>(body, 0, 2);
    put<int32_t>(body, 4, 1);
    std::vector<char> friendScore = scoreRecord(501, "501", 700, 1, 0);
    std::vector<char> own = scoreRecord(1000, "1000", 333, 0, 1);
    body.insert(body.end(), friendScore.begin(), friendScore.end());
    body.insert(body.end(), own.begin(), own.end());
    std::vector<char> rank(12, 0);
    put<int64_t>(rank, 0, 501);
    put<int32_t>(rank, 8, 7);
    body.insert(body.end(), rank.begin(), rank.end());
    receive(netid::CSC_RESULT_SCORE_RANK_INFO_LIST, body);
    EXPECT_EQ(f->getScore(), 700);
    EXPECT_EQ(f->getLastWeekScore(), 40);
    EXPECT_EQ(f->getLevel(), 12);
    EXPECT_EQ(f->getDBConnectID(), 3);
    EXPECT_TRUE(f->getSPBlocked());
    EXPECT_FALSE(f->getHideLoginInfo());
    EXPECT_TRUE(f->getQuiescence());
    EXPECT_TRUE(f->getPlayLastWeek());
    EXPECT_EQ(f->getNationNum(), 82);
    EXPECT_EQ(f->getConsecutiveWin(), 4);
    EXPECT_EQ(f->getClConsecutiveWin(), 5);
    EXPECT_EQ(f->getPopularPoint(), 66);
    EXPECT_EQ(f->getMyPic(), 2);
    EXPECT_EQ(f->getLastWeekRank(), 7);
    EXPECT_EQ(+me()->weekRankScore, 333);
    EXPECT_EQ(g->getMyUpdateDateTime(), 1700000000);
    EXPECT_EQ(+me()->OPTION.isHideFlag, 1);
    EXPECT_TRUE(g->getCompleteScoreRankInfo());
    // One changed score: the friend's score and the own record again.
    receive(netid::SC_USER_SCORE, scoreRecord(501, "501", 900, 0, 1));
    EXPECT_EQ(f->getScore(), 900);
    EXPECT_FALSE(f->getSPBlocked());
    EXPECT_TRUE(f->getHideLoginInfo());
    receive(netid::SC_USER_SCORE, scoreRecord(1000, "1000", 444, 0, 0));
    EXPECT_EQ(+me()->weekRankScore, 444);
}

}  // namespace

namespace {

TEST_F(LobbyFriendMessagesChecksTest, UserOptionsGoToTheOwnRecordOrTheFriend) {
    cFriendInfo* f = addFriend(502);
    auto options = [](int64_t uid, uint8_t a, uint8_t b, uint8_t c) {
        std::vector<char> body(23, 0);
        put<int64_t>(body, 12, uid);
        body[20] = static_cast<char>(a);
        body[21] = static_cast<char>(b);
        body[22] = static_cast<char>(c);
        return body;
    };
    receive(netid::SC_USER_OPTION, options(502, 1, 1, 0));
    EXPECT_TRUE(f->getSPBlocked());
    EXPECT_TRUE(f->getHideLoginInfo());
    receive(netid::SC_USER_OPTION, options(502, 0, 0, 1));
    EXPECT_FALSE(f->getSPBlocked());
    EXPECT_FALSE(f->getHideLoginInfo());
    receive(netid::SC_USER_OPTION, options(1000, 1, 0, 1));
    EXPECT_EQ(+me()->OPTION.isSPointRejectFlag, 1);
    EXPECT_EQ(+me()->OPTION.isHideFlag, 0);
    EXPECT_EQ(+me()->OPTION.bookmarkFriendOption, 1);
}

TEST_F(LobbyFriendMessagesChecksTest, SocialExperienceStoresTheCountsAndQueuesTheTicketRewardInTheEvent) {
    _EVENT_INFO_CL e{};
    e.EVENT_SEQ = 71;
    e.KIND = 7;
    e.STATE = 1;
    e.START_DATETIME = g->getServerTime() - 10;
    e.END_DATETIME = g->getServerTime() + 10;
    g->getInventory()->AddEventInfo(&e);
    me()->characterTicketCount = 1;
    std::vector<char> body;
    put<int32_t>(body, 0, 55);
    put<int32_t>(body, 4, 2);
    put<int32_t>(body, 8, 3);
    put<int32_t>(body, 12, 0);
    put<int64_t>(body, 16, 0);
    put<int32_t>(body, 24, 0);
    put<int32_t>(body, 28, 0);
    receive(netid::CSC_UPDATE_SEND_SPOINT_EXP, body);
    EXPECT_EQ(+me()->sendSPointExp, 55);
    EXPECT_EQ(+me()->characterTicketCount, 2);
    EXPECT_EQ(+me()->sendSPointQuiescenceCount, 3);
    EXPECT_NE(cPopUpManager::sharedClass()->getChildByOrderAndScene(13, SCENE_LOBBY), nullptr);
}

}  // namespace
