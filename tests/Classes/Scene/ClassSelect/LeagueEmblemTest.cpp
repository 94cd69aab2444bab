// League emblems: the icon a win count picks through the league's repeat-win rewards, and the
// emblem built from it, still or animated from the previous count's emblem.
#include "ClassSelectFixture.h"
#include "ui/CCZqAnimationUILayer.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/cImgNumber.h"
#include "model/Data/ClientTableRecords.h"
#include "model/cUtil.h"

namespace classselect {
namespace {

// Joins the tables: a league's repeatWinreward holds this number, and the reward rows carry it as
// their key.
constexpr int kRepeatGroup = 30;

// The icons argument is a group number in the icon table, not a single icon; the win count then
// picks a row within that group.
CHAMPION_REWARD reward(int key, int min, int max, int icons) {
    CHAMPION_REWARD r{};
    r.key = key;
    r.rewardType = 1;
    r.winConditionMin = min;
    r.winConditionMax = max;
    r.displayIcon = icons;
    return r;
}

// The record starts zeroed and each copy stops one byte short of its field, so a name that is too
// long is cut but still ends in a null.
LEAGUE_ICON icon(int group, int min, int max, const char* back, const char* front, const char* effect) {
    LEAGUE_ICON r{};
    r.group = group;
    r.minWin = min;
    r.maxWin = max;
    std::strncpy(r.backScene, back, sizeof(r.backScene) - 1);
    std::strncpy(r.frontScene, front, sizeof(r.frontScene) - 1);
    std::strncpy(r.effectScene, effect, sizeof(r.effectScene) - 1);
    return r;
}

// Counts the emblem's end.
class EndProbe : public engine::Node {
public:
    void ended(engine::Node*) { ++calls; }
    int calls = 0;
};

// SetUp builds the whole chain from a win count to a picture: league row, repeat-win group, reward
// row whose range holds the count, icon group, icon row whose range holds the count. The tests
// depend on the ranges set here, so changing one row shifts the expected scene names.
class LeagueEmblem : public ClassSelectTest {
protected:
    void SetUp() override {
        ClassSelectTest::SetUp();
        champion7.leagueId = kChampionLeague;
        champion7.repeatWinreward = kRepeatGroup;
        gDataFileMan = cDataFileManager::sharedClass();
        {
            datatest::ContentRoot root;
            root.putRecords("Data/ci.dat", std::vector<CHAMPION_INFO>{champion7});
            ASSERT_TRUE(tables.LoadChampionInfo("Data/ci.dat"));
            // Rewards 0-4 and 3-9 overlap: a count of 3 or 4 asks the first row's icons first.
            root.putRecords("Data/cr.dat", std::vector<CHAMPION_REWARD>{reward(kRepeatGroup, 0, 4, 100),
                                                                         reward(kRepeatGroup, 3, 9, 101)});
            ASSERT_TRUE(tables.LoadChampionReward("Data/cr.dat"));
            // Group 100 covers counts 0 to 3 and group 101 covers 3 to 9, though reward row 100
            // reaches up to 4. That gap at 4 is what makes the lookup go on to the second reward
            // row.
            root.putRecords("Data/championIconSpr.dat",
                            std::vector<LEAGUE_ICON>{icon(101, 3, 9, "b1", "f1", "e1"), icon(100, 2, 3, "b1", "f1", "e1"),
                                                     icon(100, 0, 1, "b0", "f0", "e0")});
            ASSERT_TRUE(gDataFileMan->LoadLeagueIconSpr("Data/championIconSpr.dat"));
        }
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/classselect"));
        ZqFileUtils::ClearSearchPath();
        startSeasons();
        layer = CCZqLayer::create();
        // Half as wide as the emblem's back layer and just as high, so the width alone decides the
        // scale.
        layer->setContentSize(engine::Size(80, 80));
    }

    // Null stands for a missing holder, for no child or several, and for a child of another type,
    // so a stray extra sprite fails a check as well.
    static CCZqSprite* onlySprite(engine::Node* holder) {
        if (!holder || holder->getChildren().size() != 1) return nullptr;
        return dynamic_cast<CCZqSprite*>(holder->getChildren().front());
    }
    static std::string sceneOf(engine::Node* holder) {
        CCZqSprite* sprite = onlySprite(holder);
        const char* name = sprite ? sprite->getSceneName(sprite->aniGetDrawingNo()) : nullptr;
        return name ? name : "<none>";
    }
    // The count a "numlayer" panel among the holder's children shows.
    static std::string countIn(engine::Node* holder) {
        if (!holder) return "<none>";
        for (engine::Node* child : holder->getChildren())
            if (auto* panel = dynamic_cast<CCZqUILayerEx*>(child))
                if (cImgNumber* digits = panel->getControlAsImgNumber("<imgNum>num")) return digits->getText().c_str();
        // Also reached when a panel is there but has no number control: the loop passes over it
        // and tries the next child. Only direct children are searched.
        return "<none>";
    }

    CHAMPION_INFO champion7{};
    CCZqLayer* layer = nullptr;
};

// Count 3 fits both reward rows and takes group 100, whose 2-3 row gives b1. Count 7 fits only the
// second row and takes group 101. Counts 10 and -1 lie outside both ranges.
TEST_F(LeagueEmblem, TheIconIsTheFirstOfTheRewardRowsThatHoldsTheCount) {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    const struct {
        int wins;
        const char* back;  // null: no icon
    } cases[] = {
        {0, "b0"}, {1, "b0"}, {3, "b1"},
        {4, "b1"},     // first row's icons have no range for 4, the second row's do
        {7, "b1"}, {10, nullptr}, {-1, nullptr},
    };
    for (const auto& c : cases) {
        const LEAGUE_ICON* found = leagues->getLeagueIcon(LEAGUE_SEASON_CHAMPION, kChampionLeague, c.wins);
        if (!c.back) {
            EXPECT_EQ(found, nullptr) << c.wins;
            continue;
        }
        ASSERT_NE(found, nullptr) << c.wins;
        EXPECT_STREQ(found->backScene, c.back) << c.wins;
    }
    EXPECT_EQ(leagues->getLeagueIcon(LEAGUE_SEASON_CHAMPION, 99, 1), nullptr);
    EXPECT_EQ(leagues->getLeagueIcon(LEAGUE_SEASON_JACKPOT, kJackpotLeague, 1), nullptr);  // no reward rows
    ASSERT_NE(leagues->getRewardTableList(LEAGUE_SEASON_CHAMPION, kRepeatGroup), nullptr);
    // Rows with the same key are all kept, even where their ranges overlap.
    EXPECT_EQ(leagues->getRewardTableList(LEAGUE_SEASON_CHAMPION, kRepeatGroup)->size(), 2U);
}

TEST_F(LeagueEmblem, AStillEmblemLoopsItsPicturesAndIsCentredAndFitted) {
    ASSERT_TRUE(cUtil::LeagueEmblem(LEAGUE_SEASON_CHAMPION, layer, kChampionLeague, 3, false));
    ASSERT_EQ(layer->getChildren().size(), 1U);
    auto* emblem = dynamic_cast<CCZqUILayer*>(layer->getChildren().front());
    ASSERT_NE(emblem, nullptr);
    EXPECT_EQ(sceneOf(emblem->getControl("<layer>back")), "b1");
    EXPECT_EQ(sceneOf(emblem->getControl("<layer>effect")), "e1");
    // Checked first because the next line dereferences the same result.
    ASSERT_NE(onlySprite(emblem->getControl("<layer>effect")), nullptr);
    EXPECT_TRUE(onlySprite(emblem->getControl("<layer>effect"))->aniGetPlayLoop());
    engine::Node* front = emblem->getControl("<layer>front");
    ASSERT_NE(front, nullptr);
    ASSERT_EQ(front->getChildren().size(), 1U);
    auto* face = dynamic_cast<CCZqAnimationUILayerEx*>(front->getChildren().front());
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->aniGetPlayLoop());
    EXPECT_EQ(countIn(face), "3");
    // The back layer is 160 x 80: centred in 80 x 80 by that size, then halved to fit.
    EXPECT_FLOAT_EQ(emblem->getContentSize().width, 160);
    // The scale is the smaller of 80/160 and 80/80. The position comes from the unscaled size: x
    // is (80 - 160) / 2 = -40 and y is (80 - 80) / 2 = 0.
    EXPECT_FLOAT_EQ(emblem->getScale(), 0.5F);
    EXPECT_FLOAT_EQ(emblem->getPosition().x, -40);
    EXPECT_FLOAT_EQ(emblem->getPosition().y, 0);
}

TEST_F(LeagueEmblem, NoEmblemWithoutAnIconOrAnEffectLayer) {
    // Count 12 is past the last reward range, which ends at 9, so there is no icon. The next call
    // has an icon for count 3 but no layer to put the emblem on.
    EXPECT_FALSE(cUtil::LeagueEmblem(LEAGUE_SEASON_CHAMPION, layer, kChampionLeague, 12, false));
    EXPECT_FALSE(cUtil::LeagueEmblem(LEAGUE_SEASON_CHAMPION, nullptr, kChampionLeague, 3, false));
    EXPECT_TRUE(layer->getChildren().empty());

    // The jackpot's still layout has no effect layer: with an icon it still fails.
    JACKPOT_CHAMPION_INFO jackpot{};
    jackpot.leagueId = kJackpotLeague;
    jackpot.repeatWinreward = kRepeatGroup;
    {
        datatest::ContentRoot root;
        root.putRecords("Data/ji.dat", std::vector<JACKPOT_CHAMPION_INFO>{jackpot});
        ASSERT_TRUE(tables.LoadJackpotChampionInfo("Data/ji.dat"));
        // Count 1 falls in this 0-4 row and then in the 0-1 row of icon group 100, which the
        // fixture has already loaded.
        root.putRecords("Data/jr.dat", std::vector<CHAMPION_REWARD>{reward(kRepeatGroup, 0, 4, 100)});
        ASSERT_TRUE(tables.LoadJackpotChampionReward("Data/jr.dat"));
    }
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/classselect"));
    ZqFileUtils::ClearSearchPath();
    // Shows that the icon lookup succeeds, so the failure below must come from the layout. Without
    // this check a broken table would pass the test too.
    ASSERT_NE(cLeagueManager::sharedClass()->getLeagueIcon(LEAGUE_SEASON_JACKPOT, kJackpotLeague, 1), nullptr);
    EXPECT_FALSE(cUtil::LeagueEmblem(LEAGUE_SEASON_JACKPOT, layer, kJackpotLeague, 1, false));
    EXPECT_TRUE(layer->getChildren().empty());
}

// Count 2 is the one step where the icon changes, from b0 at 1 to b1 at 2, so the new and the
// previous emblem can be told apart by their scenes.
TEST_F(LeagueEmblem, TheAnimatedEmblemShowsThePreviousCountAndCallsBackOnceAtItsEnd) {
    // Created with new and not autoreleased, so the test holds its own reference. It is released
    // only after the last update, since the callback points at it until then.
    EndProbe* probe = new EndProbe();
    const engine::Callback<engine::Node*> onEnd(probe, &EndProbe::ended);
    ASSERT_TRUE(cUtil::LeagueEmblem(LEAGUE_SEASON_CHAMPION, layer, kChampionLeague, 2, true, onEnd));
    ASSERT_EQ(layer->getChildren().size(), 1U);
    auto* emblem = dynamic_cast<CCZqAnimationUILayer*>(layer->getChildren().front());
    ASSERT_NE(emblem, nullptr);
    EXPECT_EQ(sceneOf(emblem->getControl("<_layer>back")), "b1");
    EXPECT_EQ(countIn(emblem->getControl("<_layer>nextnum")), "2");
    // The previous count (1) is a still emblem of its own icon.
    engine::Node* previous = emblem->getControl("<_layer>prevemblem");
    ASSERT_NE(previous, nullptr);
    ASSERT_EQ(previous->getChildren().size(), 1U);
    auto* before = dynamic_cast<CCZqUILayer*>(previous->getChildren().front());
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(sceneOf(before->getControl("<layer>back")), "b0");

    EXPECT_TRUE(emblem->isPlaying());
    EXPECT_FALSE(emblem->aniGetPlayLoop());
    // The updates add up to 0.2, 0.5 and 0.8 s: before the end, just past it, and well after it,
    // where a second call would show.
    emblem->update(0.2F);
    EXPECT_EQ(probe->calls, 0);
    emblem->update(0.3F);  // past the 0.4 s layout
    EXPECT_EQ(probe->calls, 1);
    emblem->update(0.3F);
    EXPECT_EQ(probe->calls, 1);
    probe->release();
}

TEST_F(LeagueEmblem, AnAnimatedEmblemFailsWholeWhenThePreviousCountHasNoIcon) {
    // Count 0 has an icon of its own, b0, but the previous count is -1 and has none. The layer
    // must stay empty, with no half-built emblem left on it.
    EXPECT_FALSE(cUtil::LeagueEmblem(LEAGUE_SEASON_CHAMPION, layer, kChampionLeague, 0, true));
    EXPECT_TRUE(layer->getChildren().empty());
}

}  // namespace
}  // namespace classselect
