// Last week's ranking result popups as they draw the rank and the play reward.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Scene/Lobby/LobbyPanelFixture.h"
#include "screens/Ranking/RankRewardRecords.h"
#include "screens/Ranking/cLastWeekAllRank.h"
#include "screens/Ranking/cLastWeekRank.h"
#include "ui/CCZqFont.h"

namespace {

std::string textOf(engine::Node* node, const char* control) {
    auto* layer = dynamic_cast<CCZqUILayer*>(node);
    CCZqFont* font = layer ? layer->getControlAsCCZqFont(control) : nullptr;
    return font ? font->getText().c_str() : "<none>";
}
// False means hidden, absent or not a layer at all.
bool shown(engine::Node* node, const char* control) {
    auto* layer = dynamic_cast<CCZqUILayer*>(node);
    engine::Node* n = layer ? layer->getControl(control) : nullptr;
    return n && n->isVisible();
}

class RankingChecks : public lobbypanel::LobbyPanelTest {
protected:
    // The string table is a shared object, so the formats are set for each test, before the lobby
    // is entered.
    void SetUp() override {
        LobbyPanelTest::SetUp();
        cStringTable* t = cStringTable::sharedClass();
        t->setText("s3058", "top %d%%");
        t->setText("s2959", "no. %d");
        t->setText("s2372", "no gold");
        t->setText("s2345", "%d games");
        enterLobby();
    }
};

// 3000 of 10000 is 30 percent, and 1500 of 1000 stops at 100. The last row covers the low end:
// 1001 of 1000000 is about 0.1 percent and shows as 1, not 0. Rank 1000 is still printed as a
// rank.
TEST_F(RankingChecks, AllRankResultShowsAPercentageAboveOneThousandCappedAtOneHundred) {
    struct Case {
        int rank, total;
        const char* text;
    } cases[] = {{3000, 10000, "top 30%"}, {1500, 1000, "top 100%"}, {1000, 5000, "no. 1000"}, {1001, 1000000, "top 1%"}};
    for (const Case& c : cases) {
        g->setMyLastWeekAllRankTotalUser(c.total);
        RESULT_TOTAL_REWARD_INFO info{};
        info.bAllRankSuccess = 1;
        info.nRank = c.rank;
        cLastWeekAllRank* popup = cLastWeekAllRank::node();
        ASSERT_NE(popup, nullptr);
        // The popup joins the lobby before it is initialised, as a child of the running scene.
        lobby->addChild(popup, 100);
        ASSERT_TRUE(popup->InitLastWeekAllRank(info));
        EXPECT_EQ(textOf(popup, "<text>myrank"), c.text) << c.rank << "/" << c.total;
        // Each popup is taken out again so that the next case does not stack on it; the pointer is
        // not used after this.
        popup->removeFromParent();
    }
}

// Nine games bring the no-reward notice even with 500 gold in the record. Ten games remove it, and
// an amount of 0 then turns into the "no gold" text.
TEST_F(RankingChecks, PlayRewardNeedsTenGames) {
    struct Case {
        int games;
        int64_t gold;
        bool noReward;
        const char* goldText;
    } cases[] = {{9, 500, true, nullptr}, {10, 0, false, "no gold"}, {12, 3000, false, "3000"}};
    for (const Case& c : cases) {
        RESULT_TOTAL_REWARD_INFO info{};
        info.bSuccess = 1;
        info.nTotalPlay = c.games;
        info.nPlayRewardGold = c.gold;
        cLastWeekRank* popup = cLastWeekRank::node();
        ASSERT_NE(popup, nullptr);
        lobby->addChild(popup, 100);
        ASSERT_TRUE(popup->InitLastWeekRank(info));
        EXPECT_EQ(shown(popup, "<text>noreward"), c.noReward) << c.games;
        EXPECT_EQ(textOf(popup, "<text>playnum"), std::to_string(c.games) + " games");
        // The row without a reward has no expected gold text, so the label is left unchecked
        // there.
        if (c.goldText) {
            EXPECT_EQ(textOf(popup, "<text>goods3"), c.goldText) << c.games;
        }
        popup->removeFromParent();
    }
}

}  // namespace
