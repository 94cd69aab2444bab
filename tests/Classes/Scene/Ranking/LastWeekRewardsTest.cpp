// Last week's reward popups and the reward tier rows: the play reward rule, the podium counts,
// the all-user rank or percentile, and the tier labels.
#include <string>

#include "Classes/Scene/Lobby/LobbyPanelFixture.h"
#include "ui/CCZqFont.h"
#include "screens/Ranking/cAllRankRewardInfoScene.h"
#include "screens/Ranking/cExtendLastWeekRankReward.h"
#include "screens/Ranking/cLastWeekAllRank.h"
#include "screens/Ranking/cLastWeekRank.h"
#include "model/cUtil.h"
#include "model/cUtilRank.h"

namespace {

using lobbypanel::LobbyPanelTest;

class LastWeekRewardsTest : public LobbyPanelTest {
protected:
    // The ranking manager is a static member and outlives a test, so it is emptied first;
    // otherwise a score added by the podium test could rank the player in another one. The texts
    // go in before the lobby is entered. They are the formats behind the expected strings: "%d
    // games" with 12 gives "12 games", and "%%" prints one percent sign.
    void SetUp() override {
        LobbyPanelTest::SetUp();
        cUtil::lastWeekRankingMan.ApplyScoreCache();
        cUtil::lastWeekRankingMan.Clear();
        cStringTable* t = cStringTable::sharedClass();
        for (const auto& kv : std::vector<std::pair<const char*, const char*>>{
                 {"s2372", "no gold"}, {"s2345", "%d games"}, {"s3058", "top %d%%"}, {"s2959", "no. %d"},
                 {"s3060", "%d place"}, {"s3063", "%d%%"}, {"s2371", "reward"}})
            t->setText(kv.first, kv.second);
        enterLobby();
    }
    // A control that is absent reads as "<missing>", which keeps it apart from a label that exists
    // but holds no text.
    static std::string textOf(CCZqUILayer* layer, const char* name) {
        CCZqFont* font = layer ? layer->getControlAsCCZqFont(name) : nullptr;
        return font ? std::string(font->getText().c_str()) : std::string("<missing>");
    }
    // An absent layer or control counts as not visible, so a false result alone does not prove
    // that the control exists.
    static bool visible(CCZqUILayer* layer, const char* name) {
        engine::Node* node = layer ? layer->getControl(name) : nullptr;
        return node && node->isVisible();
    }
    // The braces zero all fields not set here, so the popup sees a friend result and no all-user
    // result.
    cLastWeekRank* friendResult(int games, int64_t gold) {
        RESULT_TOTAL_REWARD_INFO info{};
        info.bSuccess = 1;
        info.nTotalPlay = games;
        info.nPlayRewardGold = gold;
        cLastWeekRank* popup = cLastWeekRank::node();
        // ASSERT_NE would not compile here: it leaves by a plain return, and this function has to
        // return a pointer.
        EXPECT_NE(popup, nullptr);
        EXPECT_TRUE(popup->InitLastWeekRank(info));
        return popup;
    }
};

// The limit lies between 9 and 10 games. With 9 games the 500 gold is not shown at all; from 10
// games on, an amount of 0 or below is replaced by the "no gold" text, and 1234 is printed as it
// is.
TEST_F(LastWeekRewardsTest, ThePlayRewardShowsOnlyAboveNineGamesAndNamesAMissingGold) {
    struct Case {
        int games;
        int64_t gold;
        bool rewardShown;
        const char* goldText;
    } cases[] = {{9, 500, false, ""}, {10, 0, true, "no gold"}, {10, -3, true, "no gold"}, {12, 1234, true, "1234"}};
    for (const Case& c : cases) {
        cLastWeekRank* popup = friendResult(c.games, c.gold);
        EXPECT_EQ(visible(popup, "<text>noreward"), !c.rewardShown) << c.games;
        EXPECT_EQ(textOf(popup, "<text>goods3"), c.goldText) << c.games << " " << c.gold;
        // The number of games is shown on either side of the limit.
        EXPECT_EQ(textOf(popup, "<text>playnum"), std::to_string(c.games) + " games");
    }
}

TEST_F(LastWeekRewardsTest, APodiumPlaceCountsIntoTheOwnRecordAndNoRankShowsTheTravelMark) {
    me()->rankRecordCount1 = 4;
    // The ranking is still empty, so the player has no place: the own row shows the travel mark in
    // place of a rank, and the record stays at 4.
    cLastWeekRank* unranked = friendResult(0, 0);
    auto* row = dynamic_cast<CCZqUILayer*>(unranked->getControlAsCCZqLayer("<layer>list_my")->getChildByTag(1));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(visible(row, "<scene>travel_01"));
    EXPECT_FALSE(visible(row, "<scene>123"));
    EXPECT_FALSE(visible(row, "<imgNum>rank"));
    EXPECT_EQ(int32_t{me()->rankRecordCount1}, 4);

    // As the only entry, this score takes first place. Creating the popup is itself what counts
    // it: the first-place record goes from 4 to 5 and the second-place record stays at 0.
    _RankSortInfo own;
    own.score = 50;
    own.uid = "1000";
    cUtil::lastWeekRankingMan.AddScoreInfo(own);
    friendResult(0, 0);
    EXPECT_EQ(int32_t{me()->rankRecordCount1}, 5);
    EXPECT_EQ(int32_t{me()->rankRecordCount2}, 0);
}

// Ranks up to 1000 are shown as a number, even 1000 out of 50. Beyond that the share is rank times
// 100 divided by the total: 3000 of 10000 gives 30. 1500 of 1000 would give 150 and is held at
// 100, and a total of 0 also gives 100, with no division by zero.
TEST_F(LastWeekRewardsTest, TheAllUserResultShowsItsPercentileAboveAThousand) {
    struct Case {
        int rank, total;
        const char* text;
    } cases[] = {{3000, 10000, "top 30%"}, {1500, 1000, "top 100%"}, {1001, 0, "top 100%"}, {1000, 50, "no. 1000"},
                 {1, 10000, "no. 1"}};
    for (const Case& c : cases) {
        // The number of users comes from the global state and not from the result record, so it
        // has to be set before the popup is initialised.
        g->setMyLastWeekAllRankTotalUser(c.total);
        RESULT_TOTAL_REWARD_INFO info{};
        info.bAllRankSuccess = 1;
        info.nRank = c.rank;
        cLastWeekAllRank* popup = cLastWeekAllRank::node();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->InitLastWeekAllRank(info));
        EXPECT_EQ(textOf(popup, "<text>myrank"), c.text) << c.rank << "/" << c.total;
    }
}

// A row shows either the podium scene or a text label, never both. Row 3 shows the scene although
// it covers ranks 51 to 100, so the scene is not reserved for the first three ranks. In percent
// rows a lower bound of 0 is dropped: 0 to 5 reads "5%", while 5 to 10 reads "5~10%".
TEST_F(LastWeekRewardsTest, TierRowsShowThePodiumScenesOrTheirRangeLabel) {
    struct Case {
        int row;
        bool percent;
        int minRank, maxRank;
        bool podium;
        const char* label;
    } cases[] = {{0, false, 1, 1, true, nullptr},       {3, false, 51, 100, true, nullptr},
                 {5, false, 201, 300, false, "201~300 place"}, {13, true, 0, 5, false, "5%"},
                 {14, true, 5, 10, false, "5~10%"}};
    for (const Case& c : cases) {
        // The zeroed tier carries no reward, which is why the reward line is expected to be hidden
        // in each row.
        ALLRANK_REWARD_INFO tier{};
        tier.minRank = c.minRank;
        tier.maxRank = c.maxRank;
        cAllRankRewardInfoScene* row = cAllRankRewardInfoScene::node();
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->InitAllRankRewardInfo(c.row, &tier, c.percent));
        EXPECT_EQ(visible(row, "<scene>rank"), c.podium) << c.row;
        EXPECT_EQ(visible(row, "<text>rank"), !c.podium) << c.row;
        if (c.label) { EXPECT_EQ(textOf(row, "<text>rank"), c.label) << c.row; }
        EXPECT_FALSE(visible(row, "<text>rewardinfo")) << c.row;  // no reward: no line
    }
}

TEST_F(LastWeekRewardsTest, TheRewardNoticeWithoutABoxRecordShowsNothingMore) {
    // The notice's layout is written before the node is created.
    lobbypanel::writeRewardNotice(dir);
    RESULT_REWARD_INFO info{};
    info.nBoxType = 77;
    // Twelve games would pass the limit of ten, so the texts left blank below are due to the
    // missing box record. Initialising still succeeds; only a null record makes it return false.
    info.nTotalPlay = 12;
    cExtendLastWeekRankReward* notice = cExtendLastWeekRankReward::node();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->InitExtendLastWeekRankReward(&info));
    EXPECT_EQ(textOf(notice, "<text>playnum"), "");
    EXPECT_EQ(textOf(notice, "<text>goods3"), "");
    EXPECT_FALSE(notice->InitExtendLastWeekRankReward(nullptr));
}

}  // namespace
