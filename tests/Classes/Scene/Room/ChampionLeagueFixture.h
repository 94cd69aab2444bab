/*
 * Puts the league scene on top of the room fixture. SetUp writes the sprite layouts that the tests
 * look controls up in, loads the champion tables and starts the season with the clock one hour
 * before its end. The tables are written as files and read back through the normal loaders, with
 * the game mode taken from leagueMode, which a derived fixture can override. A test then adjusts
 * clock, flags or room, calls enterLeague, and drives the scene with press, readyState or received
 * messages.
 */
#pragma once
// The champion league scene over the loopback peer with its season, league, reward and
// opening-time tables.
#include "RoomSceneFixture.h"

#include "LeagueSeason.h"

#include "RoomScript.h"
#include "wire/NetProtocol.h"
#include "screens/League/cChampionLeagueScene.h"
#include "model/League/cLeagueManager.h"
#include "screens/MapRes/MapResDownloadUI.h"
#include "model/Data/LeagueTableRecords.h"
#include "ui/CCZqScrollLayer.h"
#include "engine/Director.h"
#include "ui/CCZqSprite.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/GlobalGameConstants.h"

namespace roomtest {

// Ties the tables together: season 1 names group 70, and the group row {70, kLeague} leads to the
// CHAMPION_INFO record with this id.
constexpr int kLeague = 7;

// Reports every map as present, whatever its id, so no test depends on map packs.
class ChampionNoDownloads : public MapResPackSource {
public:
    bool isNeedMapDownload(int) override { return false; }
};

class ChampionLeagueSceneTest : public RoomSceneTest {
protected:
    void SetUp() override {
        RoomSceneTest::SetUp();
        // The source is handed over as a pointer to a member of this fixture, so TearDown has to
        // clear it before the fixture is destroyed.
        mapres::setPackSource(&packs);
        std::vector<std::string> match = {scene("<btn>start"), scene("<btn>game_play_off"), layer("<_layer>time", 160),
                                          layer("<layer>win_emblem", 40), layer("<layer>lose_count", 70),
                                          layer("<layer>prize_info", 100), layer("<layer>tip", 190),
                                          R"({"name": "<layer>challenge_progress", "kind": "script", "script": {"text": "l", "rect": [0, 260, 400, 220]}})"};
        // The gauge is 300 wide, the scale for the reward nodes: 3 of 10 wins lands at 90.
        std::vector<std::string> gauge = {
            R"({"name": "<_layer>gauge", "kind": "script", "script": {"text": "l", "rect": [0, 20, 300, 0]}})",
            R"({"name": "<_layer>gauge_reward", "kind": "script", "script": {"text": "l", "rect": [0, 20, 300, 0]}})",
            layer("<_layer>gauge_effect", 40), text("<text>title_progress", 70), scene("<scene>bg_complete")};
        dir.write("spr/Championleague.zqspr",
                  file({multi("champion_match", match), multi("first_win_gauge", gauge),
                        multi("node_gauge_idle", {scene("<btn>item"), layer("<layer>node_on"), scene("<scene>node_off")}),
                        multi("lose_count3", {layer("<layer>lose1"), layer("<layer>lose2", 30), layer("<layer>lose3", 60)}),
                        multi("prize_info_idle", {layer("<layer>current_prize"), text("<text>none", 40), text("<text>max_win", 70),
                                                  scroll("<scroll>ing")}),
                        multi("cp_ing", {text("<text>time1"), scene("<scene>ing1"), text("<_text>ing1", 40)}),
                        multi("time", {text("<_text>time1")}),
                        multi("info_win_emblem", {layer("<layer>champ_emblem")})},
                       {"gauge_champion", "lose_idle", "lose_empty"}));
        ZqFileUtils::ClearSearchPath();
        // SetUp runs after construction, so this virtual call reaches the override of a derived
        // fixture.
        loadTables(leagueMode());
        // The season ends at a midnight, so the clock reads 23:00 of its last day; adding 3600
        // reaches the end exactly.
        clock = tables.FindChampionSeason(1)->endTime - 3600;
        startChampionSeason();
        // Lets tests press start at any hour; the test of the closed league turns this off again.
        g->setChampLeagueTimeLockFree(true);
        // With no level table every player is of the highest level, which the seed admits.
        g->setRgnInfo(std::make_unique<CRgnInfo>());
        MAX_PLAYER_LEVEL = 20;
    }
    void TearDown() override {
        mapres::setPackSource(nullptr);
        RoomSceneTest::TearDown();
    }
    // The season setting's game mode of the league.
    virtual int leagueMode() const { return 1; }
    // League 7 of season 1 in mode `mode` with one-time rewards at 3, 5 and 10 wins.
    void loadTables(int mode = 1) {
        {
            // root lives only to the end of this block, so each file is loaded right after it is
            // written.
            datatest::ContentRoot root;
            CHAMPION_INFO info{};
            info.leagueId = kLeague;
            info.gameModeId = mode;
            info.loseCondition = 3;
            info.selectMap = 4;
            // These numbers are keys into the rows below: 40 and 50 pick the repeat and one-time
            // rewards, 9 the two opening times.
            info.repeatWinreward = 40;
            info.onetimeWinreward = 50;
            info.openTimekey = 9;
            root.putRecords("Data/ci.dat", std::vector<CHAMPION_INFO>{info});
            ASSERT_TRUE(tables.LoadChampionInfo("Data/ci.dat"));
            CHAMPION_SEASON season{1, 20231101000000LL, 20231201000000LL, 70};
            root.putRecords("Data/cs.dat", std::vector<CHAMPION_SEASON>{season});
            ASSERT_TRUE(tables.LoadChampionSeason("Data/cs.dat"));
            root.putRecords("Data/cg.dat", std::vector<CHAMPION_LEAGUE_GROUP>{{70, kLeague}});
            ASSERT_TRUE(tables.LoadChampionLeagueGroup("Data/cg.dat"));
            root.putRecords("Data/cset.dat", std::vector<CHAMPION_SETTING>{{mode, 0, 0, 0, 0}});
            ASSERT_TRUE(tables.LoadChampionSetting("Data/cset.dat"));
            std::vector<CHAMPION_REWARD> rewards;
            // Equal minimum and maximum tie each reward to one exact win count. The last, 10,
            // becomes the full length of the gauge.
            for (int wins : {3, 5, 10}) {
                CHAMPION_REWARD row{};
                row.key = 50;
                row.rewardType = 2;
                row.winConditionMin = wins;
                row.winConditionMax = wins;
                rewards.push_back(row);
            }
            CHAMPION_REWARD repeat{};
            repeat.key = 40;
            repeat.rewardType = 1;
            repeat.winConditionMin = 0;
            repeat.winConditionMax = 99;
            rewards.push_back(repeat);
            root.putRecords("Data/cr.dat", rewards);
            ASSERT_TRUE(tables.LoadChampionReward("Data/cr.dat"));
            // Key, start hour and minute, end hour and minute. The second row closes at 02:00,
            // before its start hour, and so runs into the next day.
            root.putRecords("Data/ct.dat", std::vector<CHAMPION_MAP_OPEN_TIME>{{9, 10, 0, 10, 30}, {9, 22, 0, 2, 0}});
            ASSERT_TRUE(tables.LoadChampionMapOpenTime("Data/ct.dat"));
        }
        ZqFileUtils::AddSearchPath(dir.path().c_str());
        ZqFileUtils::ClearSearchPath();
    }
    // Gives null when the change ended in another scene, so callers assert on the result before
    // using it.
    cChampionLeagueScene* enterLeague() {
        scenes->ChangeScene(SCENE_CHAMPION_LEAGUE);
        testsupport::finishSceneTransition();
        return dynamic_cast<cChampionLeagueScene*>(scenes->getCurScene());
    }
    static void press(cChampionLeagueScene* scene, const char* name) { scene->OnCommand(nullptr, const_cast<char*>(name)); }
    // The state travels as one byte; the tests below show that 2 counts as ready and 1 does not.
    void readyState(int seat, int state) {
        receive(netid::SC_READY, gamepeer::RoomScript::ReadyBody(seat, static_cast<uint8_t>(state)));
    }

    ChampionNoDownloads packs;
    // Takes the global's value before SetUp sets it to 20, and puts it back when the fixture goes.
    testsupport::ScopedRestore<int> savedMaxLevel{MAX_PLAYER_LEVEL};
};

}  // namespace roomtest
