// The ranking lists' admission, cache and order, and the friend ranked below the player.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/SocialRecords.h"
#include "model/Account/cPlayer.h"
#include "model/Social/cSNSManager.h"
#include "model/cUtil.h"
#include "model/cUtilRank.h"
#include "ui/CCZqMutableArray.h"
#include "support/ScopedRestore.h"

namespace {

class UtilRankChecks : public ::testing::Test {
protected:
    void SetUp() override {
        cSNSManager::destroyInstance();
        sns = cSNSManager::getInstance();
        USERINFO* me = gGlobal->GetMyPlayerInfoInLobby()->GetUserInfo();
        std::strncpy(me->snsUID, "me", sizeof(me->snsUID) - 1);
        me->weekRankScore = 50;
    }
    cFriendInfo* messenger(const std::string& key, int64_t score, bool isFriend = true) {
        auto* f = new cFriendInfo();
        f->setUID(key);
        f->setFriendType(FRIEND_TYPE_SNS);
        f->setIsFriend(isFriend);
        f->setScore(score);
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
    testsupport::ScopedRestore<cGlobal*> global{gGlobal, cGlobal::sharedClass()};
    cSNSManager* sns = nullptr;
};

TEST_F(UtilRankChecks, ACachedPageIsAdmittedSortedAndPublishedAtOnce) {
    messenger("a", 0);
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

TEST_F(UtilRankChecks, TheJuniorFriendIsTheOneRankedJustBelowThePlayer) {
    messenger("a", 80);
    messenger("b", 40);
    messenger("c", 30);
    messenger("away", 45, false);
    EXPECT_EQ("b", cUtil::GetJuniorFriendUID()) << "a friend not playing is not ranked";
    messenger("tie", 50);
    EXPECT_EQ("tie", cUtil::GetJuniorFriendUID()) << "an equal value does not pass the player";
    gGlobal->GetMyPlayerInfoInLobby()->GetUserInfo()->weekRankScore = 10;
    EXPECT_EQ("", cUtil::GetJuniorFriendUID());
}

// The watch list keeps this week's ranking order and holds only the friends whose game can be
// watched.
TEST_F(UtilRankChecks, TheWatchListTakesTheRankingOrderOfTheWatchableFriends) {
    int64_t uid = 700;
    for (const char* key : {"a", "b", "c"}) {
        cFriendInfo* f = messenger(key, 0);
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
        gGlobal->addObserveGameInfo(game);
    }
    CCZqMutableArray<cFriendInfo*> array;
    cUtil::getScoreRankFriendObserveGameList(&array);
    std::vector<std::string> keys;
    for (int i = 0; i < array.count(); ++i) keys.push_back(array.getObjectAtIndex(i)->getUID());
    EXPECT_EQ((std::vector<std::string>{"b", "a"}), keys);
    cUtil::getScoreRankFriendObserveGameList(nullptr);
    gGlobal->clearObserveGameInfo();
    cUtil::rankingMan.Clear();
}

}  // namespace
