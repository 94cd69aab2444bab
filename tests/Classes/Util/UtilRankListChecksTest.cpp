// The friend ranking lists: their order, admission and cache, the friend ranked below the
// player and the watch list.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/Account/SocialRecords.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Social/cSNSManager.h"
#include "model/cUtil.h"
#include "model/cUtilRank.h"
#include "ui/CCZqMutableArray.h"

namespace {

class UtilRankListChecks : public ::testing::Test {
protected:
    void SetUp() override {
        cSNSManager::destroyInstance();
        sns = cSNSManager::getInstance();
        USERINFO* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby()->GetUserInfo();
        std::strncpy(me->snsUID, "me", sizeof(me->snsUID) - 1);
        me->weekRankScore = 50;
    }
    cFriendInfo* messenger(const std::string& key, bool isFriend = true) {
        auto* f = new cFriendInfo();
        f->setUID(key);
        f->setUserUID(static_cast<int64_t>(std::hash<std::string>()(key) & 0xFFFF));
        f->setFriendType(FRIEND_TYPE_SNS);
        f->setIsFriend(isFriend);
        (*sns->getFriendMap())[key] = f;
        return f;
    }
    cFriendInfo* bookmark(const std::string& key, int32_t type) {
        auto* f = new cFriendInfo();
        f->setUID(key);
        f->setFriendType(FRIEND_TYPE_BOOKMARK);
        BookMarkFriendInfo info{};
        std::strncpy(info.snsUID, key.c_str(), sizeof(info.snsUID) - 1);
        info.friendType = type;
        f->setBookMarkInfo(info);
        (*sns->getFriendMap())[key] = f;
        return f;
    }
    static std::vector<std::string> keys(const CCZqMutableArray<cFriendInfo*>& array) {
        std::vector<std::string> out;
        for (int i = 0; i < array.count(); ++i) out.push_back(array.getObjectAtIndex(i)->getUID());
        return out;
    }
    cSNSManager* sns = nullptr;
};

TEST_F(UtilRankListChecks, ThisWeeksListTakesRankedPlayersFirstThenTheOtherCountingFriends) {
    messenger("a")->setUpdateDateTime(5);
    messenger("b")->setQuiescence(true);
    messenger("c");
    messenger("d");
    messenger("e", false);
    bookmark("f", 4);
    bookmark("g", 1);
    for (const char* key : {"d", "c", "b", "a", "g", "f"}) {
        cUtil::rankingMan.AddScoreInfo({100, key});
    }
    cUtil::rankingMan.Sort();
    cUtil::rankingMan.UpdateRankScoreMyInfo({50, "a"});
    CCZqMutableArray<cFriendInfo*> array;
    cUtil::SortRankList(&array, false);
    EXPECT_EQ((std::vector<std::string>{"b", "a", "c", "d", "f"}), keys(array));
}

TEST_F(UtilRankListChecks, LastWeeksListHoldsOnlyThoseWhoPlayedLastWeek) {
    messenger("a")->setPlayLastWeek(true);
    messenger("b");
    messenger("c")->setPlayLastWeek(true);
    for (const char* key : {"c", "b", "a"}) {
        cUtil::lastWeekRankingMan.AddScoreInfo({10, key});
    }
    CCZqMutableArray<cFriendInfo*> array;
    cUtil::SortRankList(&array, true);
    EXPECT_EQ((std::vector<std::string>{"c", "a"}), keys(array));
}

// Groups by the friend's own popularity points, then activity, each in list order.
TEST_F(UtilRankListChecks, PopularityListGroupsByPointsThenActivity) {
    messenger("a");
    messenger("b")->setQuiescence(true);
    messenger("c")->setUpdateDateTime(9);
    messenger("d")->setPopularPoint(3);
    messenger("e");
    bookmark("f", 2);
    for (const char* key : {"a", "b", "c"}) {
        cUtil::addPopularPointRank(key, 0);
    }
    cUtil::addPopularPointRank("d", 3);
    CCZqMutableArray<cFriendInfo*> array;
    cUtil::getPopularPointRankFriendList(&array);
    EXPECT_EQ((std::vector<std::string>{"d", "c", "b", "a", "e"}), keys(array));
    EXPECT_EQ(-1, cUtil::getPopularPointRank("a"));
    cUtil::getPopularPointRankFriendList(nullptr);
}

TEST_F(UtilRankListChecks, ACachedPageIsAdmittedSortedAndPublishedAtOnce) {
    messenger("a");
    bookmark("one-sided", 1);
    bookmark("mutual", 4);
    cUtilRank rank;
    for (const _RankSortInfo& info : std::initializer_list<_RankSortInfo>{
             {5, "a"}, {9, "stranger"}, {7, "me"}, {8, "one-sided"}, {7, "mutual"}}) {
        rank.AddScoreInfoCache(info);
    }
    EXPECT_EQ(0, rank.GetCount()) << "nothing is published before the page is applied";
    rank.ApplyScoreCache();
    EXPECT_EQ(3, rank.GetCount());
    EXPECT_EQ(1, rank.GetRankScore("me"));
    EXPECT_EQ(2, rank.GetRankScore("mutual")) << "equal scores keep their order of arrival";
    EXPECT_EQ(3, rank.GetRankScore("a"));
    EXPECT_EQ(-1, rank.GetRankScore("stranger"));
    EXPECT_EQ(-1, rank.GetRankScore("one-sided"));

    rank.AddScoreInfoCache({10, "a"});  // a listed key takes its new score at once
    EXPECT_EQ(10, rank.GetRankSortInfo("a").score);
    EXPECT_EQ(3, rank.GetRankScore("a"));
    rank.ApplyScoreCache();
    EXPECT_EQ(1, rank.GetRankScore("a"));
    EXPECT_EQ(3, rank.GetCount()) << "one entry per key";

    rank.UpdateRankScoreMyInfo({-1, "me"});
    EXPECT_EQ(-1, rank.GetRankScore("me")) << "a negative score has no rank";
    rank.UpdateRankScoreMyInfo({99, "nobody"});
    EXPECT_EQ(3, rank.GetCount());
    const _RankSortInfo none = rank.GetRankSortInfo("nobody");
    EXPECT_EQ("", none.uid);
    EXPECT_EQ(0, none.score);

    rank.AddScoreInfoCache({4, "a"});
    rank.AddScoreInfoCache({3, "mutual"});
    rank.Clear();
    EXPECT_EQ(0, rank.GetCount());
    rank.AddScoreInfoCache({6, "me"});
    rank.ApplyScoreCache();
    EXPECT_EQ(1, rank.GetCount()) << "the cleared list takes only the new page";
}

TEST_F(UtilRankListChecks, TheJuniorFriendIsTheOneRankedJustBelowThePlayer) {
    messenger("a")->setScore(80);
    messenger("b")->setScore(40);
    messenger("c")->setScore(30);
    messenger("away", false)->setScore(45);
    EXPECT_EQ("b", cUtil::GetJuniorFriendUID()) << "a friend not playing is not ranked";
    messenger("tie")->setScore(50);
    EXPECT_EQ("tie", cUtil::GetJuniorFriendUID()) << "an equal value does not pass the player";
    cGlobal::sharedClass()->GetMyPlayerInfoInLobby()->GetUserInfo()->weekRankScore = 10;
    EXPECT_EQ("", cUtil::GetJuniorFriendUID());
}

// The watch list keeps this week's ranking order and holds only the friends whose game can be
// watched.
TEST_F(UtilRankListChecks, TheWatchListTakesTheRankingOrderOfTheWatchableFriends) {
    int64_t uid = 700;
    for (const char* key : {"a", "b", "c"}) {
        cFriendInfo* f = messenger(key);
        f->setUserUID(++uid);
        f->setUpdateDateTime(1);
    }
    cUtil::rankingMan.Clear();
    cUtil::rankingMan.AddScoreInfo({10, "a"});
    cUtil::rankingMan.AddScoreInfo({30, "b"});
    cUtil::rankingMan.AddScoreInfo({20, "c"});
    cUtil::rankingMan.Sort();
    for (int64_t watched : {701, 702}) {
        FRIEND_OBSERVE_GAME_INFO_RESULT game{};
        game.iGroupNum = 1;
        game.iChannelNum = 2;
        game.i64UserUID = watched;
        cGlobal::sharedClass()->addObserveGameInfo(game);
    }
    CCZqMutableArray<cFriendInfo*> array;
    cUtil::getScoreRankFriendObserveGameList(&array);
    std::vector<std::string> keys;
    for (int i = 0; i < array.count(); ++i) keys.push_back(array.getObjectAtIndex(i)->getUID());
    EXPECT_EQ((std::vector<std::string>{"b", "a"}), keys);
    cUtil::getScoreRankFriendObserveGameList(nullptr);
    cGlobal::sharedClass()->clearObserveGameInfo();
    cUtil::rankingMan.Clear();
}

}  // namespace
