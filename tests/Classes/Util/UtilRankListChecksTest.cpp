#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/Account/cFriendInfo.h"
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

}  // namespace
