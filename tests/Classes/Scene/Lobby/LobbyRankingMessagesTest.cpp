// The lobby's ranking, score and history messages: the game history's cap and order, the
// friend score answers and their count-down, the all-user page's average rank, the own score
// after a game, the new week and last week's rewards.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "LobbyPanelFixture.h"
#include "screens/Lobby/LobbyScoreRecords.h"
#include "screens/Ranking/RankRewardRecords.h"
#include "screens/Ranking/cLastWeekAllRank.h"
#include "screens/Ranking/cLastWeekRank.h"
#include "model/Account/cAllRankInfo.h"
#include "model/Account/cGameResultHistoryInfo.h"
#include "model/PopupOrders.h"
#include "model/cUtil.h"
#include "model/cUtilRank.h"

namespace {

using lobbypanel::LobbyPanelTest;
using lobbypanel::put;

// Seed type 0 makes a game that the history keeps; the tests pass 6 for a champion league game,
// which it filters out.
GameResultsHistory gameOf(int64_t index, int32_t seed = 0) {
    GameResultsHistory r{};
    r.index = index;
    r.seedType = seed;
    return r;
}

// The message body is the plain memory image of the record, so the struct has to stay trivially
// copyable and its layout is the wire layout.
std::vector<char> bytesOf(const GameResultsHistory& game) {
    std::vector<char> body(sizeof game);
    std::memcpy(body.data(), &game, sizeof game);
    return body;
}

// The key has to be a decimal number, as std::stoll throws on anything else. The id is stored both
// as a number and as text, and the fixed popularity of 3 is what the score cache test expects
// back.
UserScoreInfo scoreOf(const std::string& key, int64_t score) {
    UserScoreInfo e{};
    e.DBConnectID = -1;
    e.userUID = std::stoll(key);
    e.currentScore = score;
    e.updateDateTime = 5;
    e.WeeklyPopularPoint = 3;
    std::snprintf(e.snsUID, sizeof e.snsUID, "%s", key.c_str());
    return e;
}

// A score list: n entries, then m (user id, last week's rank) pairs.
std::vector<char> scoreList(const std::vector<UserScoreInfo>& entries, const std::vector<int32_t>& ranks,
                            int claimed = -1) {
    // Two 32-bit counts come first, then the entries from byte 8, then 12 bytes for each rank. A
    // claimed count of 0 or more replaces the true number of entries, to build a body that
    // promises more than it holds. The ids beside the ranks are written as 0, since ranks are
    // matched by place and not by id.
    std::vector<char> body;
    put<int32_t>(body, 0, claimed < 0 ? static_cast<int32_t>(entries.size()) : claimed);
    put<int32_t>(body, 4, static_cast<int32_t>(ranks.size()));
    size_t at = 8;
    for (const UserScoreInfo& e : entries) {
        put(body, at, e);
        at += sizeof e;
    }
    for (int32_t rank : ranks) {
        put<int64_t>(body, at, 0);
        put<int32_t>(body, at + 8, rank);
        at += 12;
    }
    return body;
}

class RankingMessagesTest : public LobbyPanelTest {
protected:
    void SetUp() override {
        LobbyPanelTest::SetUp();
        // The ranking lists are the program's own: start each test empty.
        cUtil::rankingMan.ApplyScoreCache();
        // Clear comes after ApplyScoreCache: scores still waiting in the cache are moved into the
        // list and removed with it. In the other order they could turn up in a later test.
        cUtil::rankingMan.Clear();
        cUtil::lastWeekRankingMan.ApplyScoreCache();
        cUtil::lastWeekRankingMan.Clear();
    }
    std::vector<int64_t> historyIndices() {
        std::vector<int64_t> out;
        for (cGameResultHistoryInfo* e : *g->getGameHistory()) out.push_back(e->getInfo().index);
        return out;
    }
    // Sends the games one at a time with rising indices, so the history ends up newest first:
    // count at the front and 1 at the back.
    void fillHistory(int count) {
        for (int i = 1; i <= count; ++i) receive(4728, bytesOf(gameOf(i)));
    }
};

TEST_F(RankingMessagesTest, ANewGameGoesFirstAndTheCapOfThirtyDropsOnlyTheOldest) {
    fillHistory(30);
    ASSERT_EQ(g->getGameHistory()->size(), 30u);
    EXPECT_EQ(historyIndices().front(), 30);
    EXPECT_EQ(historyIndices().back(), 1);

    // The 31st game goes over the cap, so index 1 falls off the end and 2 becomes the oldest.
    receive(4728, bytesOf(gameOf(31)));
    std::vector<int64_t> indices = historyIndices();
    ASSERT_EQ(indices.size(), 30u);
    EXPECT_EQ(indices.front(), 31);
    EXPECT_EQ(indices.back(), 2);

    // A stored game moves to the front; with 30 stored no other game is lost.
    receive(4728, bytesOf(gameOf(10)));
    indices = historyIndices();
    ASSERT_EQ(indices.size(), 30u);
    EXPECT_EQ(indices.front(), 10);
    EXPECT_EQ(indices.back(), 2);
    // The repeated game must have been taken from its old place; a plain insert would leave index
    // 10 in the list twice.
    EXPECT_EQ(std::count(indices.begin(), indices.end(), 10), 1);

    receive(4728, bytesOf(gameOf(99, 6)));  // a champion league game is not kept
    EXPECT_EQ(historyIndices().front(), 10);
}

TEST_F(RankingMessagesTest, TheHistoryListReplacesTheStoredGamesWithoutChampionGamesAndDropsAShortBody) {
    // Leaves games 3, 2 and 1 stored, so that the {7, 9} below shows a replacement and not an
    // addition. The list keeps the order of the body, without game 8 of seed type 6.
    fillHistory(3);
    std::vector<char> body;
    put<int32_t>(body, 0, 3);
    const GameResultsHistory games[] = {gameOf(7), gameOf(8, 6), gameOf(9)};
    for (int i = 0; i < 3; ++i) put(body, 4 + i * sizeof(GameResultsHistory), games[i]);
    receive(4727, body);
    EXPECT_EQ(historyIndices(), (std::vector<int64_t>{7, 9}));

    put<int32_t>(body, 0, 4);  // claims a fourth game the body does not hold
    receive(4727, body);
    EXPECT_EQ(historyIndices(), (std::vector<int64_t>{7, 9}));
}

TEST_F(RankingMessagesTest, TheScoreCacheIsAppliedOnlyAtTheLastOfTheOutstandingAnswers) {
    for (int64_t uid : {2001, 2002, 2003}) addFriend(uid);
    // Three answers are outstanding and each one lowers the count. Until it reaches 0 the scores
    // wait in the cache, so no half-filled ranking is seen.
    g->setRankscoreSendCount(3);
    const char* keys[] = {"2001", "2002", "2003"};
    for (int i = 0; i < 3; ++i) {
        // Checked before each answer is received: the round with i = 2 proves that two of three
        // answers still leave the ranking empty.
        EXPECT_FALSE(g->getCompleteScoreRankInfo()) << i;
        EXPECT_EQ(cUtil::rankingMan.GetCount(), 0) << i;
        receive(4406, scoreList({scoreOf(keys[i], 100 + i)}, {}));
    }
    EXPECT_TRUE(g->getCompleteScoreRankInfo());
    EXPECT_EQ(g->getRankscoreSendCount(), 0);
    EXPECT_EQ(cUtil::rankingMan.GetCount(), 3);
    cFriendInfo* f = g->getFriendInfo(std::string("2003"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getScore(), 102);
    EXPECT_EQ(f->getPopularPoint(), 3);
    EXPECT_EQ(sent(6130).size(), 3u);  // each answer asks for the sent cheer-ups
}

TEST_F(RankingMessagesTest, LastWeekRanksComeFromTheParallelListOnlyWhileItHoldsOne) {
    for (int64_t uid : {2001, 2002, 2003}) addFriend(uid);
    g->setRankscoreSendCount(1);
    // Three entries but a single rank. Entry 0 takes the 7, and entries 1 and 2 find nothing at
    // their place and carry on with the value read last.
    receive(4406, scoreList({scoreOf("2001", 1), scoreOf("2002", 2), scoreOf("2003", 3)}, {7}));
    EXPECT_EQ(g->getFriendInfo(std::string("2001"))->getLastWeekRank(), 7);
    // Past the list's end the previous value stays.
    EXPECT_EQ(g->getFriendInfo(std::string("2002"))->getLastWeekRank(), 7);
    EXPECT_EQ(g->getFriendInfo(std::string("2003"))->getLastWeekRank(), 7);

    // Claiming more entries than the body holds drops the message.
    receive(4406, scoreList({scoreOf("2001", 50)}, {1}, 2));
    // The header claims two entries and the body holds one, so nothing of it is applied: the score
    // stays 1 and does not become 50.
    EXPECT_EQ(g->getFriendInfo(std::string("2001"))->getScore(), 1);
}

TEST_F(RankingMessagesTest, TheOwnEntryOfAScoreAnswerGoesToTheOwnRecord) {
    g->setRankscoreSendCount(1);
    // 1000 is the player's own id. The entry therefore updates the player's record instead of a
    // friend, and the answer empties this stored id.
    g->setSendFriendLastUID("1000");
    UserScoreInfo own = scoreOf("1000", 4321);
    // The second option byte is the one that arrives as isHideFlag.
    own.OPTION[1] = 1;
    own.lastWeekScore = 77;
    own.playLastWeek = 1;
    receive(4406, scoreList({own}, {}));
    EXPECT_EQ(int64_t{me()->weekRankScore}, 4321);
    EXPECT_EQ(int{me()->OPTION.isHideFlag}, 1);
    EXPECT_EQ(g->getMyLastWeekRankScore(), 77);
    EXPECT_TRUE(g->getMyPlayLastWeek());
    EXPECT_EQ(g->getSendFriendLastUID(), "");
}

TEST_F(RankingMessagesTest, TheAverageRankIsTruncatedAtLeastOneAndAtMostAHundred) {
    g->setMyCurrentAllRankTotalUser(200);
    struct Case {
        int64_t uid;
        int32_t rank;
        int average;
    } cases[] = {{11, 200, 100}, {12, 0, 1}, {13, 1, 1}, {14, 3, 1}, {15, 101, 50}, {16, 5000, 100}};
    // With 200 users the value is rank * 100 / 200, truncated and cut to 1..100. Rank 101 gives
    // 50.5 and so 50, rank 1 gives 0 and is raised to 1, and rank 5000 gives 2500 and is capped at
    // 100.
    std::vector<char> body;
    put<int32_t>(body, 0, static_cast<int32_t>(std::size(cases)));
    size_t at = 4;
    for (const Case& c : cases) {
        put<int64_t>(body, at, c.uid);
        put<int32_t>(body, at + 89, c.rank);
        // Each entry takes 125 bytes, with the id at 0 and the rank at 89. The rank ends at byte
        // 93, so the resize after the loop is needed to fill the last entry to its full length.
        at += 125;
    }
    body.resize(at);
    receive(4216, body);
    for (const Case& c : cases) {
        cAllRankInfo* info = g->GetAllRankInfo(c.uid);
        ASSERT_NE(info, nullptr) << c.uid;
        EXPECT_EQ(info->getAverageRank(), c.average) << c.rank;
    }
    // Without the add mode a page replaces the map; the own entry sets the own rank.
    std::vector<char> page;
    put<int32_t>(page, 0, 1);
    put<int64_t>(page, 4, 1000);
    put<int32_t>(page, 4 + 89, 42);
    page.resize(4 + 125);
    receive(4216, page);
    EXPECT_EQ(g->getAllRankData()->size(), 1u);
    EXPECT_EQ(g->getMyCurrentAllRank(), 42);

    // The total now counts as 1, which makes rank 42 come to 4200 percent, capped at 100.
    g->setMyCurrentAllRankTotalUser(0);  // no total: still a percentage of at least one user
    put<int64_t>(page, 4, 1001);
    receive(4216, page);
    EXPECT_EQ(g->GetAllRankInfo(1001)->getAverageRank(), 100);
}

TEST_F(RankingMessagesTest, TheScoreAfterAGameTakesItsFieldsAndStoresATotalBelowOneAsOne) {
    // The last field starts at byte 72, right behind this size, so put has to lengthen the body
    // for it. The values differ from field to field, so a swapped offset shows up in the checks.
    std::vector<char> body(72);
    put<int64_t>(body, 0, 900);
    put<int32_t>(body, 12, 4);
    put<int32_t>(body, 16, 5);
    put<int32_t>(body, 20, 6);
    put<int32_t>(body, 24, 7);
    put<int32_t>(body, 28, 33);
    // A total of 0 is stored as 1, which keeps later percentages from dividing by zero.
    put<int32_t>(body, 32, 0);
    put<int64_t>(body, 36, 111);
    put<int64_t>(body, 44, 222);
    put<int32_t>(body, 72, 3);
    receive(4418, body);
    EXPECT_EQ(int64_t{me()->weekRankScore}, 900);
    EXPECT_EQ(int64_t{me()->MaxRankScore2}, 222);
    EXPECT_EQ(g->getMywinNum(), 4);
    EXPECT_EQ(g->getMyTeamLoseNum(), 7);
    EXPECT_EQ(g->getMycurrentWeekScore(), 111);
    EXPECT_EQ(g->getMycurrentWeekScore2(), 222);
    EXPECT_EQ(g->getMyCurrentAllRank(), 33);
    EXPECT_EQ(g->getMyCurrentAllRankTotalUser(), 1);
    EXPECT_EQ(g->getAutoMatchingClass(), 3);
}

TEST_F(RankingMessagesTest, TheOwnScoreRecordMarksLastWeeksRankOnlyForAPlayedWeekWithAScore) {
    // The mark needs a played week and a last-week score above 0. On top of that, a nonzero marker
    // at byte 32 blocks it unless the rewardible field is set: {5, 1} passes and {5, 0} does not.
    struct Case {
        int64_t marker;
        int32_t rewardible;
        int32_t played;
        int64_t lastWeek;
        bool check;
    } cases[] = {{0, 0, 1, 10, true}, {5, 1, 1, 10, true}, {5, 0, 1, 10, false}, {0, 0, 0, 10, false},
                 {0, 0, 1, 0, false}};
    for (const Case& c : cases) {
        // Reset in each round; otherwise the true of an earlier case would carry over into the
        // cases that expect false.
        g->setCheckLastWeekRank(false);
        std::vector<char> body(123);
        put<int64_t>(body, 8, 500);
        put<int64_t>(body, 16, c.lastWeek);
        put<int64_t>(body, 32, c.marker);
        put<int32_t>(body, 40, c.played);
        put<int32_t>(body, 72, 12);  // last week's all-user rank
        put<int32_t>(body, 76, 400);
        put<int32_t>(body, 80, c.rewardible);
        put<int32_t>(body, 123, 2);
        receive(4417, body);
        EXPECT_EQ(g->getCheckLastWeekRank(), c.check) << c.marker << " " << c.rewardible << " " << c.played;
        EXPECT_EQ(int64_t{me()->weekRankScore}, 500);
        EXPECT_EQ(int32_t{me()->lastWeek_AllRank}, 12);
        EXPECT_EQ(g->getMyLastWeekAllRankTotalUser(), 400);
        EXPECT_EQ(g->getPreRPGrade(), 2);
    }
}

TEST_F(RankingMessagesTest, LastWeeksRewardsQueueTheirPopupsAndKeepTheRank) {
    enterLobby();
    RESULT_TOTAL_REWARD_INFO info{};
    info.bSuccess = 1;
    info.bAllRankSuccess = 1;
    info.nRank = 1500;
    // Starts as true so that the reset can be seen: the answer clears the global flag and sets the
    // lobby's own one.
    g->setCheckLastWeekRank(true);
    std::vector<char> body;
    put(body, 0, info);
    // The number of users follows directly behind the reward record, so its offset moves with the
    // size of that struct.
    put<int32_t>(body, sizeof info, 3000);
    receive(8028, body);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Both success flags are set, so both popups are queued. They are looked up by order and
    // scene, and the cast checks that the right class sits at each order.
    EXPECT_NE(dynamic_cast<cLastWeekRank*>(popups->getChildByOrderAndScene(popup_order_lobby_lastweekrank, SCENE_LOBBY)),
              nullptr);
    EXPECT_NE(dynamic_cast<cLastWeekAllRank*>(
                  popups->getChildByOrderAndScene(popup_order_lobby_lastweekallrank, SCENE_LOBBY)),
              nullptr);
    EXPECT_FALSE(g->getCheckLastWeekRank());
    EXPECT_EQ(g->getMyLastWeekAllRank(), 1500);
    EXPECT_EQ(g->getMyLastWeekAllRankTotalUser(), 3000);
    EXPECT_EQ(int32_t{me()->lastWeek_TotalUser}, 3000);
    EXPECT_TRUE(lobby->getCheckLastWeekRank());
}

TEST_F(RankingMessagesTest, ANewWeekStoresItsDatesAndMarksLastWeekForAPlayedWeek) {
    // This week's score becomes last week's at the change.
    g->setMyUpdateDateTime(kNow);
    me()->weekRankScore = 40;
    g->setMyAllRankReward(0);
    std::vector<char> body;
    // The body holds the week's number, then its start at byte 4 and its end at byte 12, seven
    // days of 86400 seconds later.
    put<int32_t>(body, 0, 9);
    put<int64_t>(body, 4, kNow);
    put<int64_t>(body, 12, kNow + 7 * 86400);
    receive(4503, body);
    EXPECT_EQ(int32_t{g->getWeekData()->m_Week}, 9);
    EXPECT_EQ(int64_t{g->getWeekData()->m_WeekEndTime}, kNow + 7 * 86400);
    EXPECT_TRUE(g->getCheckLastWeekReward());
    EXPECT_TRUE(g->getCheckLastWeekRank());
    EXPECT_EQ(g->getMyAllRankReward(), 1);

    // A week without a score marks nothing.
    g->setCheckLastWeekReward(false);
    g->setCheckLastWeekRank(false);
    // The same message again, but the first one has already moved the 40 points to last week. This
    // week's score is now 0, so both flags stay false.
    receive(4503, body);
    EXPECT_FALSE(g->getCheckLastWeekReward());
    EXPECT_FALSE(g->getCheckLastWeekRank());
}

}  // namespace
