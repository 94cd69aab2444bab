/*
 * Builds a running jackpot league around the room fixture, so that a test can enter the scene and
 * talk to it through messages. SetUp writes the sprite layouts, loads the linked tables, sets the
 * clock into an opening window of the season's last day and starts the season. A test then calls
 * run() if the player should have entered the league, calls enterLeague(), and drives the scene
 * with press() and received bodies. The free functions build those bodies byte by byte. Tables,
 * clock, selected seed and league manager are shared state, so a test that changes one of them
 * does so before the step that reads it.
 */
#pragma once
// The jackpot league scene over the loopback peer with its league, season, reward, opening-time
// and fee tables, the player's run and the rank bodies of 8289 and 8290.
#include "RoomSceneFixture.h"

#include "RoomScript.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/cImgNumber.h"
#include "client/cNet.h"
#include "screens/League/cJackpotLeagueMatchingPopup.h"
#include "screens/League/cJackpotLeagueRankingInfoPopup.h"
#include "screens/League/cJackpotLeagueRankViews.h"
#include "screens/League/cJackpotLeagueResultPopups.h"
#include "screens/League/cJackpotLeagueScene.h"
#include "model/League/cLeagueManager.h"
#include "screens/MapRes/MapResDownloadUI.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/LeagueTableRecords.h"
#include "model/PopupOrders.h"

namespace roomtest {


// Ties the league row, the season's league group and the player's run together; a start request
// carries it as well.
inline constexpr int kLeague = 8;
// Has to match in the season row, in the record given to startSeason and in the run, or the run
// would belong to another season.
inline constexpr int kSeason = 2;
// The seed of the run, of the fee row and of the selection made in SetUp. The scene ignores
// messages while another seed is selected.
inline constexpr int kHigh = 5;

class NoDownloads : public MapResPackSource {
public:
    // Answers the same for each map, so no test is held up by a map download.
    bool isNeedMapDownload(int) override { return false; }
};

// The record starts zeroed, so fields not set here are 0. The nickname is derived from the id,
// which lets a test recognise a row by its label: uid 2002 shows as "p2002".
inline stSC_JACKPOT_LEAGUE_RANK_INFO rankRecord(int64_t uid, int rank, int64_t score) {
    stSC_JACKPOT_LEAGUE_RANK_INFO r{};
    r.userUID = uid;
    r.rank = rank;
    r.score = score;
    // The size limit cuts a long name and keeps its terminating zero. The cast makes the argument
    // fit %lld on platforms where int64_t is a long.
    std::snprintf(r.nickName, sizeof r.nickName, "p%lld", static_cast<long long>(uid));
    return r;
}

// Builds a ranking page: the total in bytes 0 to 3, the record count in bytes 4 and 5, the records
// from byte 6. The total is the size of the whole ranking, not of this page, so a page of two
// records can announce 30.
inline std::vector<char> rankPage(int32_t total, const std::vector<stSC_JACKPOT_LEAGUE_RANK_INFO>& records) {
    std::vector<char> body(6 + records.size() * sizeof(stSC_JACKPOT_LEAGUE_RANK_INFO));
    // The count is 16 bits wide, which limits a page to 65,535 records.
    const auto n = static_cast<uint16_t>(records.size());
    std::memcpy(body.data(), &total, 4);
    std::memcpy(body.data() + 4, &n, 2);
    // An empty vector may hand out a null pointer, which memcpy must not be given, so an empty
    // page consists of its six header bytes alone. The size is taken from the element type;
    // records[0] is not evaluated.
    if (!records.empty()) std::memcpy(body.data() + 6, records.data(), records.size() * sizeof records[0]);
    return body;
}

class JackpotLeagueSceneTest : public RoomSceneTest {
protected:
    // The order matters: the base fixture provides the directory and the game objects, the tables
    // give the season's end, and the clock is derived from that end. Tests that need another time,
    // seed or table change it afterwards.
    void SetUp() override {
        RoomSceneTest::SetUp();
        mapres::setPackSource(&packs);
        // Controls of the main match layout. The scene and the tests look them up by these exact
        // names, prefix included, so a control left out here cannot be found by a test.
        std::vector<std::string> match = {scene("<btn>start"), scene("<btn>game_play_off"), text("<_text>start"),
                                          text("<_text>start_d", 30), layer("<_layer>time", 160), layer("<layer>win_emblem", 40),
                                          layer("<layer>lose_count", 70), layer("<layer>prize_info", 100),
                                          layer("<layer>tip", 190), layer("<layer>tip2", 210), layer("<layer>highlow", 230),
                                          layer("<layer>ranking", 250), layer("<layer>currency", 270), scene("<scene>title"),
                                          scroll("<scroll>ranking"), scroll("<scroll>ing")};
        // Used for both "listbar" and "listbar_my", so the player's own row and the rows of others
        // offer the same controls, the reward button among them.
        std::vector<std::string> row = {scene("<scene>123"), layer("<imgNum>rank", 30), text("<text>id", 50),
                                        text("<text>score", 70), layer("<layer>photo", 90), layer("<layer>emblem_family", 110),
                                        scene("<scene>wend_icon"), scene("<scene>friend_icon"), scene("<btn>reward")};
        // One sprite file holds the layouts of the scene, its list rows and its reward and result
        // popups. A test that reads a new control needs it listed here in the layout concerned.
        dir.write("spr/jackpotleague.zqspr",
                  file({multi("jackpot_match", match), multi("listbar", row), multi("listbar_my", row),
                        multi("listbar_my_non", {text("<text>txt"), scene("<scene>trophy")}),
                        multi("listbar_non", {text("<text>noreward"), scene("<scene>noreward")}),
                        multi("lose_count2", {layer("<layer>lose1"), layer("<layer>lose2", 30)}),
                        multi("prize_info_idle", {layer("<layer>current_prize"), text("<text>none", 40)}),
                        multi("current_prize0", {}), multi("highlow", {scene("<scene>font_high"), scene("<scene>font_low")}),
                        multi("ranking", {text("<text>rondel")}),
                        multi("jackpot_ing", {text("<text>time1"), scene("<scene>ing1"), text("<_text>ing1", 40)}),
                        multi("time", {text("<_text>time1")}), multi("info_win_emblem", {layer("<layer>jackpot_emblem")}),
                        multi("pop_challenge_end", {layer("<layer>result_content")}),
                        multi("jackpot_challenge_result",
                              {layer("<layer>win_emblem"), layer("<layer>lose_count", 30), text("<text>best", 50),
                               layer("<layer>season_best_ef", 60), text("<text>guide", 70), text("<_text>mp2", 90),
                               text("<_text>total2", 110), layer("<_layer>currency", 130), scene("<_layer>123"),
                               layer("<_imgNum>rank", 150), text("<_text>norank", 170), scene("<btn>ok")}),
                        multi("challenge_result_1", {layer("<layer>reward"), scene("<scene>noreward"), text("<text>noreward", 30),
                                                     text("<text>guide", 50)}),
                        multi("jackpot_win_reward_pop", {layer("<layer>reward"), scene("<btn>ok")}),
                        multi("ranking_pop", {scene("<scene>reward_info"), layer("<layer>my_reward"), scroll("<scroll>ranking"),
                                              text("<text>time", 50), scene("<btn>close")}),
                        multi("ranking_pop_my", {scene("<scene>123"), layer("<imgNum>rank", 30), text("<text>My", 50),
                                                 text("<text>MyScore", 70), layer("<layer>item_reward", 90)}),
                        multi("ranking_pop_list", {scene("<scene>123"), layer("<imgNum>rank", 30), layer("<layer>item_reward", 50)}),
                        multi("jackpot_reward_1_s", {layer("<layer>item_reward01")}),
                        multi("item_reward_y", {layer("<layer>reward_item"), text("<text>num", 30), scene("<btn>item")}),
                        multi("item_reward_s", {layer("<layer>reward_item"), text("<text>num", 30), scene("<btn>item")}),
                        multi("jackpot_reward_pop", {text("<text>title1"), text("<text>win_info", 20), text("<text>system_message", 40),
                                                     scroll("<scroll>reward"), text("<text>time", 60), scene("<btn>high"),
                                                     scene("<btn>low"), scene("<btn>close")}),
                        multi("jackpot_reward", {layer("<layer>jackpot_emblem"), layer("<layer>currency", 20), text("<text>dia", 40),
                                                 text("<text>reward", 50), layer("<layer>item_reward", 60), scene("<scene>bg_ani"),
                                                 scene("<scene>effect_emblem")}),
                        multi("jackpot_reward_0_big", {}), multi("jackpot_reward_1_big", {layer("<layer>reward_item1"), text("<text>reward1", 30)})},
                       {"lose_idle", "lose_empty", "rank_1", "rank_2", "rank_3"}));
        // The matching popup has its own file; its time label and Exit button are what the
        // countdown test reads.
        dir.write("spr/jackpot_Loading.zqspr",
                  file({multi("bg", {text("<text>time"), text("<text>guide", 30), text("<text>title", 50), layer("<layer>win_emblem", 70),
                                     layer("<layer>lose_count", 90)}),
                        multi("easy_matching", {scene("<btn>Exit")})}));
        loadTables();
        ZqFileUtils::AddSearchPath(dir.path().c_str());  // the table root reset the file paths
        ZqFileUtils::ClearSearchPath();
        // Seconds: a day before the season's end is the last midnight of the season, and 10 hours
        // 15 minutes later lies inside the first opening window, 10:00 to 10:30.
        clock = tables.FindJackpotChampionSeason(kSeason)->endTime - 86400 + 10 * 3600 + 15 * 60;  // 10:15
        startSeason();
        g->setSelectSeedType(kHigh);
        g->setRgnInfo(std::make_unique<CRgnInfo>());
        // Changes a global; savedMaxLevel at the end of the class holds the value it had before.
        MAX_PLAYER_LEVEL = 20;
    }
    void TearDown() override {
        // The pack source points at a member of this fixture, so it is taken away before the
        // fixture is destroyed; left in place it would dangle into the next test.
        mapres::setPackSource(nullptr);
        RoomSceneTest::TearDown();
    }
    // The rows are linked by their keys. The season names group 80 and ranking reward 90, and
    // group 80 leads to league 8. The league names opening times 9, win reward 40 and fee 30.
    // Changing a key in one place breaks the chain unless its partner row follows.
    void loadTables() {
        datatest::ContentRoot root;
        JACKPOT_CHAMPION_INFO info{};
        info.leagueId = kLeague;
        info.gameModeId = 1;
        info.loseCondition = 2;
        info.openTimekey = 9;
        info.entranceCurrencyType = 2;
        info.repeatWinreward = 40;
        // Comes back as the map in the room request that the start button sends.
        info.selectMap = 4;
        info.gameAttendanceFeeKey = 30;
        root.putRecords("Data/ji.dat", std::vector<JACKPOT_CHAMPION_INFO>{info});
        ASSERT_TRUE(tables.LoadJackpotChampionInfo("Data/ji.dat"));
        // Start and end are written as decimal digits from year down to second. Once loaded,
        // endTime is used as a count of seconds, which is why the tests can subtract 86400 from
        // it.
        JACKPOT_CHAMPION_SEASON season{kSeason, 20231101000000LL, 20231201000000LL, 80, 90};
        // Ranks up to 10 pay 1 of currency 2; ranks up to 100 pay 500.
        JACKPOT_RANKING_REWARD top{};
        top.Key = 90;
        top.TournamentRankMin = 10;
        top.RewardCurrencyType = 2;
        top.RewardCurrencyValue = 1;
        // Copied from the first row, so it shares key 90 and the currency; the ranking popup then
        // lists two bands for the season.
        JACKPOT_RANKING_REWARD band = top;
        band.TournamentRankMin = 100;
        band.RewardCurrencyValue = 500;
        root.putRecords("Data/jrr.dat", std::vector<JACKPOT_RANKING_REWARD>{top, band});
        ASSERT_TRUE(tables.LoadJackpotChampionRankingReward("Data/jrr.dat"));
        root.putRecords("Data/js.dat", std::vector<JACKPOT_CHAMPION_SEASON>{season});
        ASSERT_TRUE(tables.LoadJackpotChampionSeason("Data/js.dat"));
        root.putRecords("Data/jg.dat", std::vector<CHAMPION_LEAGUE_GROUP>{{80, kLeague}});
        ASSERT_TRUE(tables.LoadJackpotChampionLeagueGroup("Data/jg.dat"));
        root.putRecords("Data/jset.dat", std::vector<CHAMPION_SETTING>{{1, 0, 0, 0, 0}});
        ASSERT_TRUE(tables.LoadJackpotChampionSetting("Data/jset.dat"));
        // A single row from 0 to 99 wins, so whichever win count a test gives to run() within that
        // range finds a reward.
        CHAMPION_REWARD repeat{};
        repeat.key = 40;
        repeat.rewardType = 1;
        repeat.winConditionMin = 0;
        repeat.winConditionMax = 99;
        root.putRecords("Data/jr.dat", std::vector<CHAMPION_REWARD>{repeat});
        ASSERT_TRUE(tables.LoadJackpotChampionReward("Data/jr.dat"));
        // Both windows carry the league's opening key 9. The first runs from 10:00 to 10:30; the
        // second from 23:00 to 01:00 and so crosses midnight, its end being a smaller time of day
        // than its start.
        root.putRecords("Data/jt.dat", std::vector<CHAMPION_MAP_OPEN_TIME>{{9, 10, 0, 10, 30}, {9, 23, 0, 1, 0}});
        ASSERT_TRUE(tables.LoadJackpotChampionMapOpenTime("Data/jt.dat"));
        // Wins 0-2 pay 2,000,000,000 each in currency 2 for a fee of 40.
        root.putRecords("Data/jf.dat", std::vector<JACKPOT_ATTENDANCE_FEE>{{30, kHigh, 0, 2, 2, 40, 2000000000}});
        ASSERT_TRUE(tables.LoadJackpotChampionAttendanceFee("Data/jf.dat"));
    }
    // Makes the season current: the manager creates the wrapper, the record fills it, and the
    // manager takes it back, with 0 meaning success. The last check stops here if the season does
    // not count as enabled, since the scene tests would otherwise fail in less obvious places.
    void startSeason() {
        cLeagueManager* leagues = cLeagueManager::sharedClass();
        Jackpot_ChampionSeason record{};
        record._curSeasonId = kSeason;
        ChampionSeasonInfoWrapper* wrapper = leagues->createSeasonInfo(LEAGUE_SEASON_JACKPOT);
        wrapper->setSeasonInfo(&record);
        ASSERT_EQ(leagues->setSeasonInfo(LEAGUE_SEASON_JACKPOT, wrapper), 0);
        ASSERT_TRUE(leagues->isEnableSeason(LEAGUE_SEASON_JACKPOT));
    }
    // The player's active run of the league with these wins, losses and score.
    void run(int wins, int losses, int64_t score) {
        Jackpot_ChampionLeague record{};
        record._seasonId = kSeason;
        record._leagueId = kLeague;
        record._bActive = 1;
        record._winCount = wins;
        record._loseCount = losses;
        // Fixed at seed 5, whichever seed is selected at the time, so a test for another seed
        // changes the selection or the popup and not the run.
        record.seedType = kHigh;
        record._rondelScore = score;
        cLeagueManager* leagues = cLeagueManager::sharedClass();
        ChampionLeagueInfoWrapper* w = leagues->createLeagueInfo(LEAGUE_SEASON_JACKPOT);
        w->setLeagueInfo(&record);
        // On 0 the manager has taken the wrapper over. On any other result it still belongs to
        // this function, which deletes it.
        if (leagues->setLeagueInfo(LEAGUE_SEASON_JACKPOT, w) != 0) delete w;
    }
    // Completes the transition before looking at the current scene. The cast gives null if the
    // change ended somewhere else, so callers check the result.
    cJackpotLeagueScene* enterLeague() {
        scenes->ChangeScene(SCENE_JACKPOT_LEAGUE);
        testsupport::finishSceneTransition();
        return dynamic_cast<cJackpotLeagueScene*>(scenes->getCurScene());
    }
    // Calls the command handler directly, with no sender. The handler takes a writable char
    // pointer, hence the cast; the name is a literal and must not be written to.
    static void press(cJackpotLeagueScene* scene, const char* name) { scene->OnCommand(nullptr, const_cast<char*>(name)); }
    // Delivers the player's own rank: the total in the first four bytes, one rank record right
    // after it. Unlike a ranking page this body has no record count.
    void rankInfo(int32_t total, const stSC_JACKPOT_LEAGUE_RANK_INFO& mine) {
        std::vector<char> body(4 + sizeof mine);
        std::memcpy(body.data(), &total, 4);
        std::memcpy(body.data() + 4, &mine, sizeof mine);
        receive(netid::SC_JACKPOT_LEAGUE_RANK_INFO, body);
    }
    // The scene gives each player's row its rank as tag, so the result reads as the list of ranks
    // from top to bottom, for example 7, 1, 2 with the own row first. The list must not be null.
    static std::vector<int> tags(CCZqScrollLayer* list) {
        std::vector<int> out;
        for (int i = 0; i < list->getItemCount(); ++i) out.push_back(list->getItemByIndex(i)->getTag());
        return out;
    }

    // SetUp hands out a pointer to this member, so it has to live until TearDown withdraws it.
    NoDownloads packs;
    // Initialised with the fixture, before SetUp sets the level to 20, so it captures the earlier
    // value.
    testsupport::ScopedRestore<int> savedMaxLevel{MAX_PLAYER_LEVEL};
};

}  // namespace roomtest
