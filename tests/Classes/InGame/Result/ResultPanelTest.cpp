// The panel, the rows, my summary, the bonus or penalty and the bonus icon grid.
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqFont.h"
#include "ui/cImgNumber.h"
#include "Classes/Util/Data/DataTestSupport.h"
#include "ResultFixture.h"
#include "model/League/cLeagueManager.h"
#include "model/Account/cInventory.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/Data/GlobalDataManager.h"

namespace resulttest {
namespace {

using Panel = ResultScreen;

std::string label(CCZqUILayer* layer, const char* name) {
    CCZqFont* font = layer ? layer->getControlAsCCZqFont(name) : nullptr;
    return font ? font->getText().c_str() : "<none>";
}

// A null layer or an unknown control name reads as hidden. A true result proves that the control
// exists, a false one does not.
bool visible(CCZqUILayer* layer, const char* name) {
    engine::Node* node = layer ? layer->getControl(name) : nullptr;
    return node && node->isVisible();
}

TEST_F(Panel, ListSizeByStartUsers) {
    struct Case {
        int start, size;
    };
    // Counts from 2 to 4 keep their own size, a single starter still gets the list for two, and
    // counts outside 1 to 4 (here 0 and 7) fall back to 4.
    for (const Case& c : {Case{0, 4}, Case{1, 2}, Case{2, 2}, Case{3, 3}, Case{4, 4}, Case{7, 4}})
        EXPECT_EQ(cResult::listSizeFor(c.start), c.size) << c.start;
}

// Three starting players: the panel sits in its clipping chain, my row on top, the others a
// third of the list height apart.
TEST_F(Panel, ThreePlayersRowsAThirdApart) {
    // The start count has to be in the room info before open(), which builds the panel and places
    // the rows.
    cGlobal::sharedClass()->getRoomInfo()->startUserNum = 3;
    row(record, 0, 777, kServer, 0, 500);
    row(record, 1, 900, 0, 1, 300);
    row(record, 2, 901, 1, 2, 100);
    cResult* r = open(&record);
    CCZqUILayerEx* panel = r->getResultInfoUI();
    ASSERT_NE(panel, nullptr);
    CCZqLayer* info = r->getCurResult()->getControlAsCCZqLayer("<_layer>info");
    // The y axis points up, so this offset puts the panel's top edge on the top edge of its info
    // layer: with heights of 400 and 300 the panel would sit at y = 100.
    EXPECT_FLOAT_EQ(panel->getPositionY(), info->getContentSize().height - panel->getContentSize().height);
    CCZqLayer* list = panel->getControlAsCCZqLayer("<layer>userlist");
    ASSERT_NE(list, nullptr);
    const float h = list->getContentSize().height;
    ASSERT_EQ(list->getChildren().size(), 3u);
    ASSERT_NE(r->getMyResult(), nullptr);
    const float rowHeight = r->getMyResult()->getContentSize().height;
    // With a list 300 high and rows 90 high, the three rows would stand at y = 210, 110 and 10.
    // The step is a third of the list, not the row height.
    EXPECT_FLOAT_EQ(r->getMyResult()->getPositionY(), h - rowHeight);
    // Collected in the list's child order, so the checks below also need the higher of the two
    // rows to come first among the children.
    std::vector<float> others;
    for (engine::Node* child : list->getChildren())
        if (child != r->getMyResult()) others.push_back(child->getPositionY());
    ASSERT_EQ(others.size(), 2u);
    EXPECT_FLOAT_EQ(others[0], h - rowHeight - h / 3);
    EXPECT_FLOAT_EQ(others[1], h - rowHeight - 2 * h / 3);
    EXPECT_EQ(label(r->getMyResult(), "<_text>UserName"), "p777");
    EXPECT_TRUE(visible(r->getMyResult(), "<_scene>mvp"));
    ASSERT_NE(r->getResultMyInfoUI(), nullptr);
    EXPECT_EQ(r->getResultMyInfoUI()->getTag(), cResult::kMyInfoTag);
}

// With a start count of 0 the panel is still built, but its user list stays empty even though the
// record holds a row of mine.
TEST_F(Panel, StartUserCountZeroPlacesNoRow) {
    cGlobal::sharedClass()->getRoomInfo()->startUserNum = 0;
    row(record, 0, 777, kServer, 0);
    cResult* r = open(&record);
    ASSERT_NE(r->getResultInfoUI(), nullptr);
    EXPECT_TRUE(r->getResultInfoUI()->getControlAsCCZqLayer("<layer>userlist")->getChildren().empty());
}

TEST_F(Panel, EmptyRowShowsBankruptcyOnly) {
    // Two players started but only one row is filled in, so the second place in the list is built
    // from an empty record row.
    cGlobal::sharedClass()->getRoomInfo()->startUserNum = 2;
    row(record, 0, 777, kServer, 0);
    cResult* r = open(&record);
    CCZqLayer* list = r->getResultInfoUI()->getControlAsCCZqLayer("<layer>userlist");
    ASSERT_EQ(list->getChildren().size(), 2u);
    for (engine::Node* child : list->getChildren()) {
        if (child == r->getMyResult()) continue;
        // If the child is of another type, the cast gives null and visible() answers false. The
        // bankruptcy check then fails, so the three negative checks can't pass unnoticed on a
        // wrong node.
        auto* empty = dynamic_cast<CCZqUILayerEx*>(child);
        EXPECT_TRUE(visible(empty, "<_scene>bankruptcy"));
        EXPECT_FALSE(visible(empty, "<_text>UserName"));
        EXPECT_FALSE(visible(empty, "<_imgNum>rank"));
        EXPECT_FALSE(visible(empty, "<_scene>mvp"));
    }
}

// The champion channel: its frame, no rank-score numbers, no week score, no bonus icons.
TEST_F(Panel, ChampionChannel) {
    cGlobal::sharedClass()->setSelectSeedType(6);
    row(record, 0, 777, kServer, 0);
    // Score, points and relative bonus are all non-zero, so the score and bonus hidden below are
    // missing because of the channel and not because there was nothing to show. Only the 7 of
    // tGetCp appears, in the lp label.
    record.Gui[0].getRankScore = 40;
    record.Gui[0].tGetCp = 7;
    record.Gui[0].shRelativeBonus = 20;
    cResult* r = open(&record);
    ASSERT_NE(r->getCurResult(), nullptr);
    CCZqUILayerEx* mine = r->getMyResult();
    ASSERT_NE(mine, nullptr);
    EXPECT_FALSE(visible(mine, "<_text>record"));
    EXPECT_FALSE(visible(mine, "<_imgNum>record"));
    EXPECT_EQ(label(mine, "<_text>lp"), "7");
    EXPECT_EQ(label(mine, "<_text>weekScore"), "");
    ASSERT_NE(r->getBonusScrollListLayer(), nullptr);
    EXPECT_EQ(r->getBonusScrollListLayer()->getItemCount(), 0);
    CCZqLayer* bonus = r->getResultMyInfoUI()->getControlAsCCZqLayer("<layer>bonus");
    EXPECT_TRUE(bonus->getChildren().empty());  // no bonus or penalty in the champion channel
}

// The sign is dropped from the text, so -15 reads "15%", and a bonus of 0 adds no child to the
// holder at all.
TEST_F(Panel, RelativeBonusShowsItsMagnitude) {
    struct Case {
        int myRank;
        int16_t bonus;
        const char* text;
    };
    for (const Case& c : {Case{0, -15, "15%"}, Case{1, 8, "8%"}, Case{0, 0, nullptr}}) {
        SCOPED_TRACE(c.bonus);
        GAMEOVERRESULT r{};
        row(r, 0, 777, kServer, c.myRank);
        row(r, 1, 900, 0, 1 - c.myRank);
        r.Gui[0].shRelativeBonus = c.bonus;
        // Both rows carry the same bonus, so the outcome does not hang on the row order: with rank
        // 1, open() sorts my row behind the other player's.
        r.Gui[1].shRelativeBonus = c.bonus;
        cResult* screen = open(&r);
        CCZqLayer* holder = screen->getResultMyInfoUI()->getControlAsCCZqLayer("<layer>bonus");
        ASSERT_NE(holder, nullptr);
        if (!c.text) {
            EXPECT_TRUE(holder->getChildren().empty());
            continue;
        }
        ASSERT_EQ(holder->getChildren().size(), 1u);
        EXPECT_EQ(label(dynamic_cast<CCZqUILayer*>(holder->getChildren().front()), "<text>percent"), c.text);
    }
}

// My row shows the VIP bonus only with a rate: the label and the rate by team and outcome.
TEST_F(Panel, MyRowShowsTheVipBonusOnlyWithARate) {
    // The texts come in pairs, a plain label and a format that takes the rate. A solo loss with
    // rate 12 therefore gives "solo" and "solo 12". Teams have separate pairs for a win and a
    // loss.
    addText("sc1005", "team win");
    addText("sc1006", "team win %d");
    addText("sc1007", "team loss");
    addText("sc1008", "team loss %d");
    addText("sc1009", "solo");
    addText("sc1010", "solo %d");
    struct Case {
        int team;
        int myRank;
        int rate;
        const char* bonus;  // null: hidden
        const char* percent;
    };
    for (const Case& c : {Case{0, 0, 0, nullptr, nullptr}, Case{0, 1, 12, "solo", "solo 12"},
                          Case{1, 0, 7, "team win", "team win 7"}, Case{1, 1, 9, "team loss", "team loss 9"}}) {
        SCOPED_TRACE(c.rate);
        cGlobal::sharedClass()->getRoomInfo()->cTeamFlag = static_cast<char>(c.team);
        GAMEOVERRESULT r{};
        row(r, 0, 777, kServer, c.myRank);
        row(r, 1, 900, 0, 1 - c.myRank);
        r.Gui[0].morvaneVIPBonusRate = c.rate;
        cResult* screen = open(&r);
        CCZqUILayerEx* mine = screen->getMyResult();
        ASSERT_NE(mine, nullptr);
        EXPECT_EQ(visible(mine, "<_scene>vip"), c.bonus != nullptr);
        EXPECT_EQ(visible(mine, "<_text>percent"), c.bonus != nullptr);
        // The expected texts are null in the hidden case and must not reach the string comparison.
        if (c.bonus) {
            EXPECT_EQ(label(mine, "<_text>bonus"), c.bonus);
            EXPECT_EQ(label(mine, "<_text>percent"), c.percent);
        }
        // The screen keeps the pointer to the record it was given, and r ends with this pass, so
        // the screen is taken out of the scene first.
        screen->removeFromParent();
    }
    // The room info is shared and outlives the loop, whose last cases leave the team flag at 1.
    cGlobal::sharedClass()->getRoomInfo()->cTeamFlag = 0;
}

// Dual control with equal gold: seat 1 leads and shows normally, seat 2 is greyed.
TEST_F(Panel, DualControlEqualGold) {
    cGlobal::sharedClass()->getRoomInfo()->cTeamFlag = 1;
    row(record, 0, 777, kServer, 0);
    row(record, 1, 777, 3, 0);
    row(record, 2, 900, 0, 1);
    for (int i : {0, 1}) {
        // Rows 0 and 1 have the same user and team and differ in their dual control number, 1 and
        // 2. With 250 gold on both sides only that seat can break the tie.
        record.Gui[i].cTeamNo = 1;
        record.Gui[i].getUserGold = 250;
        record.Gui[i].stPs.cDualControl = static_cast<uint8_t>(i + 1);
    }
    record.Gui[2].cTeamNo = 2;
    // This screen only receives the record and is not opened, because the lookups and the row
    // filling are called on it directly.
    cResult* r = cResult::node();
    r->setResult(&record);
    for (int seat : {0, 1}) {
        SCOPED_TRACE(seat);
        const GAMEOVERUSERINFO& mine = record.Gui[seat];
        const int64_t other = r->getOtherPlayerGold_ForDualControl(mine);
        EXPECT_EQ(other, 250);
        EXPECT_EQ(r->leadsDualControl(mine, cResult::getTotalGold(&mine), other), seat == 0);
        CCZqUILayerEx* layer = CCZqUILayerEx::simpleUI(cResult::kFile, "_myWinList_team");
        ASSERT_NE(layer, nullptr);
        r->setResultCharInfo(layer, mine, 0, false);
        // The two money controls exclude each other: the leading seat shows the normal number, the
        // other seat the disabled one.
        EXPECT_EQ(visible(layer, "<_imgNum>money"), seat == 0);
        EXPECT_EQ(visible(layer, "<_imgNum>money_disable"), seat == 1);
    }
    // A row outside dual control always leads; a partner missing gives -1.
    EXPECT_TRUE(r->leadsDualControl(record.Gui[2], 0, 100));
    EXPECT_EQ(r->getOtherPlayerRP_ForDualControl(record.Gui[2]), -1);
}

TEST_F(Panel, FinishMultiplierSceneNames) {
    cResult* r = cResult::node();
    struct Case {
        int finish;
        const char* name;
    };
    // Finish types 0 and 17 put their own number into a "finish" name, the others tried here map
    // to fixed icon names, and 6 and 15 have no scene, which gives an empty string.
    const Case cases[] = {{0, "bonus_icon_finish_0"}, {17, "bonus_icon_finish_17"}, {1, "bonus_icon19"}, {4, "bonus_icon20"},
                          {5, "bonus_icon21"}, {8, "bonus_icon22"}, {11, "bonus_icon25"}, {12, "bonus_icon2"},
                          {14, "bonus_icon4"}, {6, ""}, {15, ""}};
    for (const Case& c : cases) EXPECT_EQ(r->getMonopolyMultiSceneName(static_cast<EFinishType>(c.finish)), c.name);
}

// The bonus grid on a loss: the loss icon only; on a win without a multiplier table the win icon.
TEST_F(Panel, BonusGridEndsWithTheOutcomeIcon) {
    RondelItemManager tables;  // the grid is built only with the item table
    cGlobal::sharedClass()->getInventory()->setRondelItemManager(&tables);
    row(record, 0, 777, kServer, 1);
    row(record, 1, 900, 0, 0);
    cResult* lost = open(&record);
    ASSERT_NE(lost->getBonusScrollListLayer(), nullptr);
    ASSERT_EQ(lost->getBonusScrollListLayer()->getItemCount(), 1);
    // A defence writes the week score and the uncovered loss, and adds the defence icon on a loss.
    lost->DefencMyRp(-5, -40);
    EXPECT_EQ(lost->getBonusScrollListLayer()->getItemCount(), 2);
    // The second argument ends up in the record label with its minus sign, unlike the relative
    // bonus, which loses it.
    EXPECT_EQ(label(lost->getResultMyInfoUI(), "<_text>record"), "-40");
    // The table object is a local of this test, so the shared inventory must let go of its address
    // before the test ends.
    cGlobal::sharedClass()->getInventory()->setRondelItemManager(nullptr);
}

// In the champion channel the panel's champ layer shows the league emblem of the run that
// completed the challenge: league 7 with two wins picks the icon of the range 0-3.
TEST_F(Panel, TheChampionPanelShowsTheCompletedRunsLeagueEmblem) {
    RondelItemManager tables;
    cGlobal::sharedClass()->getInventory()->setRondelItemManager(&tables);
    // The global must point at the data file manager before the league icons are loaded through it
    // below.
    gDataFileMan = cDataFileManager::sharedClass();
    {
        // The temporary content root is needed only while the tables load, so each file is written
        // and read back inside this block.
        datatest::ContentRoot root;
        // The records link up by id: season 1 names league group 70, which holds league 7; its
        // repeat reward 30 is the key of the reward whose display icon is 100; and icon 100 covers
        // 0 to 3 wins. The completed run has 2 wins, so it falls into that range. Changing one id
        // breaks the chain.
        CHAMPION_INFO league{};
        league.leagueId = 7;
        league.repeatWinreward = 30;
        root.putRecords("Data/ci.dat", std::vector<CHAMPION_INFO>{league});
        ASSERT_TRUE(tables.LoadChampionInfo("Data/ci.dat"));
        root.putRecords("Data/cg.dat", std::vector<CHAMPION_LEAGUE_GROUP>{{70, 7}});
        ASSERT_TRUE(tables.LoadChampionLeagueGroup("Data/cg.dat"));
        CHAMPION_SEASON season{};
        season.seasonId = 1;
        season.leagueGroupId = 70;
        season.startTime = 20231101000000LL;
        season.endTime = 20231201000000LL;
        root.putRecords("Data/cs.dat", std::vector<CHAMPION_SEASON>{season});
        ASSERT_TRUE(tables.LoadChampionSeason("Data/cs.dat"));
        CHAMPION_REWARD reward{};
        reward.key = 30;
        reward.winConditionMax = 5;
        reward.displayIcon = 100;
        root.putRecords("Data/cr.dat", std::vector<CHAMPION_REWARD>{reward});
        ASSERT_TRUE(tables.LoadChampionReward("Data/cr.dat"));
        LEAGUE_ICON icon{100, 0, 3, "b1", "f1", "e1"};
        root.putRecords("Data/li.dat", std::vector<LEAGUE_ICON>{icon});
        ASSERT_TRUE(gDataFileMan->LoadLeagueIconSpr("Data/li.dat"));
    }
    for (const char* dir : {::testsupport::fixturePath("/result"), ::testsupport::fixturePath("/ingame"), ::testsupport::fixturePath("/classselect")})
        ZqFileUtils::AddSearchPath(dir);
    ZqFileUtils::ClearSearchPath();
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    ChampionSeason current{1, 0, 0, 0};
    ChampionSeasonInfoWrapper* wrapper = leagues->createSeasonInfo(LEAGUE_SEASON_CHAMPION);
    wrapper->setSeasonInfo(&current);
    ASSERT_EQ(leagues->setSeasonInfo(LEAGUE_SEASON_CHAMPION, wrapper), 0);
    ChampionLeague done{};
    // Season and league must match the ids in the tables above and the current season set just
    // before.
    done._seasonId = 1;
    done._leagueId = 7;
    done._winCount = 2;
    ChampionLeagueInfoWrapper completed;
    completed.setLeagueInfo(&done);
    leagues->setChallengeCompleteInfo(LEAGUE_SEASON_CHAMPION, &completed);

    cGlobal::sharedClass()->setSelectSeedType(6);
    row(record, 0, 777, kServer, 0, 500);
    row(record, 1, 900, 0, 1, 300);
    cResult* r = open(&record);
    CCZqUILayerEx* panel = r->getResultInfoUI();
    ASSERT_NE(panel, nullptr);
    CCZqLayer* champ = panel->getControlAsCCZqLayer("<_layer>champ");
    ASSERT_NE(champ, nullptr);
    ASSERT_EQ(champ->getChildren().size(), 1u);
    auto* emblem = dynamic_cast<CCZqUILayer*>(champ->getChildren().front());
    ASSERT_NE(emblem, nullptr);
    engine::Node* back = emblem->getControl("<layer>back");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getChildren().size(), 1u);
    // The manager was handed addresses of locals of this test, so it is purged while they still
    // exist. That also keeps the season and the completed run from reaching later tests.
    cLeagueManager::purgeSharedClass();
    cGlobal::sharedClass()->getInventory()->setRondelItemManager(nullptr);
}

}  // namespace
}  // namespace resulttest
