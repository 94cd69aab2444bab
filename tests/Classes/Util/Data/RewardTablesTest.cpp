/*
 * Tests reward tables through mgr: loading them from record files, fetching rows by index, key or
 * position, and drawing a daily gold amount. The loaders do not share one rule for absent files,
 * surplus rows or repeated loads, so the tests pin down each case for the table concerned. Files
 * are often rewritten under the same path, and what an earlier load left behind is part of what
 * the next check relies on.
 */
#include <climits>
#include <cstring>
#include <string>

#include "ItemTablesTestSupport.h"
#include "model/GameRuleUtil.h"
#include "model/MathUtil.h"

namespace {

using itemtest::item;

class RewardTablesTest : public itemtest::ItemTablesTest {};

PLAY_REWARD_INFO playRow(int minPlay) {
    PLAY_REWARD_INFO r = datatest::zeroed<PLAY_REWARD_INFO>();
    r.minPlay = minPlay;
    return r;
}

TEST_F(RewardTablesTest, FixedRowTablesNeedTheirRowCount) {
    std::vector<PLAY_REWARD_INFO> rows;
    // Five rows are one short of the six needed. With seven the load succeeds, but the seventh is
    // dropped, so index 5 is the last valid one.
    for (int i = 0; i < 5; ++i) rows.push_back(playRow(i + 1));
    root.putRecords("Data/PlayRewardInfo.dat", rows);
    EXPECT_FALSE(mgr.LoadPlayRewardInfo("Data/PlayRewardInfo.dat"));
    rows.push_back(playRow(6));
    rows.push_back(playRow(7));
    root.putRecords("Data/PlayRewardInfo.dat", rows);
    ASSERT_TRUE(mgr.LoadPlayRewardInfo("Data/PlayRewardInfo.dat"));
    EXPECT_EQ(+mgr.GetPlayRewardInfo(5)->minPlay, 6);
    EXPECT_EQ(mgr.GetPlayRewardInfo(6), nullptr);
    // An absent file reports success here and leaves the rows as they were, so row 0 still has the
    // value 1.
    EXPECT_TRUE(mgr.LoadPlayRewardInfo("Data/Missing.dat"));
    EXPECT_EQ(+mgr.GetPlayRewardInfo(0)->minPlay, 1);

    std::vector<ALLRANK_REWARD_INFO> ranks(13, datatest::zeroed<ALLRANK_REWARD_INFO>());
    ranks[12].minRank = 77;
    root.putRecords("Data/AllRankRewardInfoPro.dat", ranks);
    // The flag picks one of two separate tables. Loading the one for true leaves the other at its
    // zeroed rows, which can be fetched even though no file was read for them.
    ASSERT_TRUE(mgr.LoadAllRankRewardInfo("Data/AllRankRewardInfoPro.dat", true));
    EXPECT_EQ(+mgr.GetAllRankRewardInfo(12, true)->minRank, 77);
    EXPECT_EQ(+mgr.GetAllRankRewardInfo(12, false)->minRank, 0);
    EXPECT_EQ(mgr.GetAllRankRewardInfo(13, true), nullptr);
    ranks.pop_back();
    root.putRecords("Data/AllRankRewardInfo.dat", ranks);
    EXPECT_FALSE(mgr.LoadAllRankRewardInfo("Data/AllRankRewardInfo.dat", false));

    // The first array is the price of one piece and the second what each further piece adds. Four
    // pieces of grade 2 cost 30 + 3 * 3 = 39.
    RESELLING_PRICE resell = {{10, 20, 30, 40, 50, 60}, {1, 2, 3, 4, 5, INT_MAX}};
    root.putRecords("Data/Reselling.dat", std::vector<RESELLING_PRICE>{resell});
    ASSERT_TRUE(mgr.LoadReSelling("Data/Reselling.dat"));
    EXPECT_EQ(mgr.GetReSellingPrice(2, 1), 30);
    EXPECT_EQ(mgr.GetReSellingPrice(2, 4), 39);
    // A count of zero and a grade past the six columns both give a price of 0.
    EXPECT_EQ(mgr.GetReSellingPrice(2, 0), 0);
    EXPECT_EQ(mgr.GetReSellingPrice(6, 1), 0);
    EXPECT_EQ(mgr.GetReSellingPrice(5, 3), INT_MAX);  // saturates instead of wrapping
    EXPECT_FALSE(mgr.LoadReSelling("Data/Missing.dat"));
}

TEST_F(RewardTablesTest, AppendingTablesAddToWhatIsThere) {
    RANK_REWARD_INFO rank = datatest::zeroed<RANK_REWARD_INFO>();
    root.putRecords("Data/RankRewardInfo.dat", std::vector<RANK_REWARD_INFO>{rank});
    ASSERT_TRUE(mgr.LoadRankRewardInfo("Data/RankRewardInfo.dat"));
    // Loading the same one-row file again adds a second row instead of replacing the first, so
    // index 1 exists and index 2 does not.
    ASSERT_TRUE(mgr.LoadRankRewardInfo("Data/RankRewardInfo.dat"));
    EXPECT_NE(mgr.GetRankRewardInfo(1), nullptr);
    EXPECT_EQ(mgr.GetRankRewardInfo(2), nullptr);
    EXPECT_FALSE(mgr.LoadRankRewardInfo("Data/Missing.dat"));

    auto achievement = [](int kind, int count) {
        ACHIEVEMENT_INFO a = datatest::zeroed<ACHIEVEMENT_INFO>();
        a.kind = kind;
        a.count = count;
        return a;
    };
    root.putRecords("Data/achievementkind.dat", std::vector<ACHIEVEMENT_INFO>{achievement(1, 5), achievement(2, 1), achievement(1, 9)});
    ASSERT_TRUE(mgr.LoadAchievementInfo("Data/achievementkind.dat"));
    // Two rows have kind 1, and the single lookup returns the one that comes first in the file.
    EXPECT_EQ(+mgr.GetAchievementKind(1)->count, 5);
    // The vector starts with a dummy entry to show that it is emptied before filling: two entries
    // remain, with counts 5 and 9, not three.
    std::vector<const ACHIEVEMENT_INFO*> all = {nullptr};
    mgr.GetAllAchievementByKind(1, all);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(+all[1]->count, 9);
    EXPECT_EQ(mgr.GetAchievementKind(3), nullptr);

    NEWPLAYER_REWARD_INFO np = datatest::zeroed<NEWPLAYER_REWARD_INFO>();
    np.userType = 2;
    root.putRecords("Data/NewPlayer.dat", std::vector<NEWPLAYER_REWARD_INFO>{np});
    ASSERT_TRUE(mgr.LoadNewPlayerRewardItem("Data/NewPlayer.dat"));
    EXPECT_NE(mgr.GetNewPlayerReward(2), nullptr);
    EXPECT_EQ(mgr.GetNewPlayerReward(1), nullptr);
}

TEST_F(RewardTablesTest, TutorialRewardsByKeyAndByPosition) {
    auto row = [](int key) {
        TUTORIAL_REWARD_INFO t = datatest::zeroed<TUTORIAL_REWARD_INFO>();
        t.tutorialIndex = key;
        return t;
    };
    // The rows are deliberately out of order. Access by position follows ascending keys, so
    // position 0 is key 10 and position 2 is key 30.
    root.putRecords("Data/tutorial.dat", std::vector<TUTORIAL_REWARD_INFO>{row(30), row(10), row(20)});
    ASSERT_TRUE(mgr.LoadTutorialReward("Data/tutorial.dat"));
    EXPECT_EQ(mgr.GetTutorialInfoSize(), 3);
    EXPECT_EQ(+mgr.GetIndexToTutorialInfo(0)->tutorialIndex, 10);
    EXPECT_EQ(+mgr.GetIndexToTutorialInfo(2)->tutorialIndex, 30);
    EXPECT_EQ(mgr.GetIndexToTutorialInfo(3), nullptr);
    EXPECT_NE(mgr.GetTutorialInfo(20), nullptr);
    EXPECT_FALSE(mgr.LoadTutorialReward("Data/Missing.dat"));
    root.putRecords("Data/tutorial.dat", std::vector<TUTORIAL_REWARD_INFO>{row(1), row(1)});
    EXPECT_FALSE(mgr.LoadTutorialReward("Data/tutorial.dat"));
}

TEST_F(RewardTablesTest, AlbumsKeepTheirTableOnAnEmptyFile) {
    ALBUM_REWARD_INFO album = datatest::zeroed<ALBUM_REWARD_INFO>();
    album.albumNum = 4;
    root.putRecords("Data/AlbumReward.dat", std::vector<ALBUM_REWARD_INFO>{album});
    ASSERT_TRUE(mgr.LoadAlbumRewardInfo("Data/AlbumReward.dat"));
    // A file of zero bytes is accepted and album 4 stays, whereas an absent file is an error for
    // this loader.
    root.put("Data/AlbumReward.dat", "");
    EXPECT_TRUE(mgr.LoadAlbumRewardInfo("Data/AlbumReward.dat"));
    EXPECT_NE(mgr.GetAlbuminfo(4), nullptr);
    // 115 bytes do not make up whole records, so the length alone gets the file refused.
    root.put("Data/AlbumReward.dat", std::string(115, '\0'));
    EXPECT_FALSE(mgr.LoadAlbumRewardInfo("Data/AlbumReward.dat"));
    EXPECT_FALSE(mgr.LoadAlbumRewardInfo("Data/Missing.dat"));
    root.putRecords("Data/AlbumReward.dat", std::vector<ALBUM_REWARD_INFO>{album, album});
    EXPECT_FALSE(mgr.LoadAlbumRewardInfo("Data/AlbumReward.dat"));
}

TEST_F(RewardTablesTest, PeriodItemsIgnoreTheGradeOfLowStockIds) {
    auto row = [](int stock, uint8_t grade, int64_t from) {
        stPERIOD_ITEM p = datatest::zeroed<stPERIOD_ITEM>();
        p.stockID = stock;
        p.grade = grade;
        p.ActiveFromDT = from;
        p.UseDay = stock;
        return p;
    };
    // The key is stock id * 10 + grade. For the low id 500 the grade is taken as 0 both when
    // storing and when asking, so asking for grade 3 still finds the row.
    root.putRecords("Data/PeriodItem.dat", std::vector<stPERIOD_ITEM>{row(500, 0, 20260102030405LL), row(20001, 3, 0)});
    ASSERT_TRUE(mgr.LoadPeriodItemTables("Data/PeriodItem.dat"));
    ASSERT_NE(mgr.GetPeriodItem(500, 3), nullptr);  // key 5000
    // The start time is stored in the file as decimal date and time digits and converted to epoch
    // seconds during the load.
    EXPECT_EQ(+mgr.GetPeriodItem(500, 3)->ActiveFromDT, timeValueToEpoch(20260102030405LL));
    ASSERT_NE(mgr.GetPeriodItem(20001, 3), nullptr);  // key 200013
    EXPECT_EQ(+mgr.GetPeriodItem(20001, 3)->UseDay, 20001);
    // For the high id the grade is part of the key, so grade 0 does not find the row stored under
    // grade 3.
    EXPECT_EQ(mgr.GetPeriodItem(20001, 0), nullptr);
}

TEST_F(RewardTablesTest, DailyGoldDrawWalksTheRatesInFileOrder) {
    DAILY_GOLD_REWARD a = {1, 10, 20, 70, "sceneA"};
    DAILY_GOLD_REWARD b = {2, 30, 40, 30, "sceneB"};
    root.putRecords("Data/DailyRewardGoldTable.dat", std::vector<DAILY_GOLD_REWARD>{a, b});
    ASSERT_TRUE(mgr.LoadDailyReward("Data/DailyRewardGoldTable.dat"));
    // Each reward takes two draws: one from 1 to 100 for the row, one within that row's amounts.
    // With rates 70 and 30, 71 is the first value that reaches row 2, and 70 is the last for row
    // 1.
    fixDraws({71, 35});
    int index = 0;
    EXPECT_EQ(mgr.GetDailyGoldReward(&index), 35);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(drawRanges(), (std::vector<std::pair<int, int>>{{1, 100}, {30, 40}}));
    fixDraws({70, 12});
    EXPECT_EQ(mgr.GetDailyGoldReward(&index), 12);
    EXPECT_EQ(index, 1);
    // 101 is above the rate total of 100, so no row matches. The result is 0, no amount is drawn,
    // and the caller's index keeps its 9.
    fixDraws({101});
    index = 9;
    EXPECT_EQ(mgr.GetDailyGoldReward(&index), 0);
    EXPECT_EQ(index, 9);
    char scene[64] = "untouched";
    mgr.GetSceneName(2, scene);
    EXPECT_STREQ(scene, "sceneB");
    // An unknown index leaves the caller's buffer alone, so the text from the call before is still
    // in it.
    mgr.GetSceneName(3, scene);
    EXPECT_STREQ(scene, "sceneB");
    // Rates whose total passes 32 bits cannot be drawn from: the file is refused and the
    // table held before stays.
    DAILY_GOLD_REWARD huge = {3, 0, 0, INT_MAX, ""};
    root.putRecords("Data/DailyRewardGoldTable.dat", std::vector<DAILY_GOLD_REWARD>{a, huge});
    EXPECT_FALSE(mgr.LoadDailyReward("Data/DailyRewardGoldTable.dat"));
    fixDraws({71, 33});
    EXPECT_EQ(mgr.GetDailyGoldReward(&index), 33);
    EXPECT_EQ(index, 2);
}

TEST_F(RewardTablesTest, RankItemListAndSingleRows) {
    putItems({item(20001, ITEM_TYPE_CHARACTERCARD)});
    root.putRecords("Data/RankItems.dat", std::vector<int32_t>{20001, 20001});
    // The entry 5 is there to show that a successful load replaces the caller's list. Repeated ids
    // in the file are kept.
    std::vector<int> ids = {5};
    ASSERT_TRUE(mgr.LoadRankRewardItemList("Data/RankItems.dat", ids));
    EXPECT_EQ(ids, (std::vector<int>{20001, 20001}));
    root.putRecords("Data/RankItems.dat", std::vector<int32_t>{20001, 20002});
    EXPECT_FALSE(mgr.LoadRankRewardItemList("Data/RankItems.dat", ids));
    EXPECT_FALSE(mgr.LoadRankRewardItemList("Data/Missing.dat", ids));
    // The absent file is what empties the list; a refusal over an unknown item leaves it as it
    // was.
    EXPECT_TRUE(ids.empty());

    RETURN_RECOMMENDER_REWARD back = datatest::zeroed<RETURN_RECOMMENDER_REWARD>();
    back.currencyValue = 500;
    std::strcpy(back.message_Index_Item, "msg");
    root.putRecords("Data/ReturnRecommenderReward.dat", std::vector<RETURN_RECOMMENDER_REWARD>{back});
    ASSERT_TRUE(mgr.LoadReturnRecommenderRewardInfo("Data/ReturnRecommenderReward.dat"));
    EXPECT_EQ(+mgr.GetReturnRecommenderReward()->currencyValue, 500);
    EXPECT_STREQ(mgr.GetReturnRecommenderReward()->message_Index_Item, "msg");

    // Before its load this getter returns null, not a zeroed row, so callers have to check the
    // pointer.
    EXPECT_EQ(mgr.GetServerCheckRewardInfo(), nullptr);
    SERVER_CHECK_REWARD_INFO check = datatest::zeroed<SERVER_CHECK_REWARD_INFO>();
    check.nStockNum = 7;
    root.putRecords("Data/ServerCheck.dat", std::vector<SERVER_CHECK_REWARD_INFO>{check});
    ASSERT_TRUE(mgr.LoadServerCheckReward("Data/ServerCheck.dat"));
    EXPECT_EQ(+mgr.GetServerCheckRewardInfo()->nStockNum, 7);
    EXPECT_EQ(mgr.GetPKWinnerRewardInfoSize(), 0);
    EXPECT_EQ(mgr.GetPKWinnerRewardInfo(0), nullptr);

    REWARD_GAME_RESULT result = {1, 2, "mail"};
    // These rows have no key that must be unique, so two identical ones are both kept.
    root.putRecords("Data/RewardGameResult.dat", std::vector<REWARD_GAME_RESULT>{result, result});
    ASSERT_TRUE(mgr.LoadRewardGameResult("Data/RewardGameResult.dat"));
    EXPECT_EQ(mgr.GetRewardGameResultVector().size(), 2u);
    EXPECT_FALSE(mgr.LoadRewardGameResult("Data/Missing.dat"));
}

}  // namespace
