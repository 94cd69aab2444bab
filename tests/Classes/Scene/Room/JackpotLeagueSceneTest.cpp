// The jackpot league scene over the loopback peer: the ranking pages of 8289 and 8290, the rank
// display rule, the league room of the start button, 4007, 4008 and 4301, the opening hours and
// the balloon, the season's end, and the result popups the league manager queues for it.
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
namespace {

constexpr int kLeague = 8;
constexpr int kSeason = 2;
constexpr int kHigh = 5;

class NoDownloads : public MapResPackSource {
public:
    bool isNeedMapDownload(int) override { return false; }
};

stSC_JACKPOT_LEAGUE_RANK_INFO rankRecord(int64_t uid, int rank, int64_t score) {
    stSC_JACKPOT_LEAGUE_RANK_INFO r{};
    r.userUID = uid;
    r.rank = rank;
    r.score = score;
    std::snprintf(r.nickName, sizeof r.nickName, "p%lld", static_cast<long long>(uid));
    return r;
}

std::vector<char> rankPage(int32_t total, const std::vector<stSC_JACKPOT_LEAGUE_RANK_INFO>& records) {
    std::vector<char> body(6 + records.size() * sizeof(stSC_JACKPOT_LEAGUE_RANK_INFO));
    const auto n = static_cast<uint16_t>(records.size());
    std::memcpy(body.data(), &total, 4);
    std::memcpy(body.data() + 4, &n, 2);
    if (!records.empty()) std::memcpy(body.data() + 6, records.data(), records.size() * sizeof records[0]);
    return body;
}

class JackpotLeagueSceneTest : public RoomSceneTest {
protected:
    void SetUp() override {
        RoomSceneTest::SetUp();
        mapres::setPackSource(&packs);
        std::vector<std::string> match = {scene("<btn>start"), scene("<btn>game_play_off"), text("<_text>start"),
                                          text("<_text>start_d", 30), layer("<_layer>time", 160), layer("<layer>win_emblem", 40),
                                          layer("<layer>lose_count", 70), layer("<layer>prize_info", 100),
                                          layer("<layer>tip", 190), layer("<layer>tip2", 210), layer("<layer>highlow", 230),
                                          layer("<layer>ranking", 250), layer("<layer>currency", 270), scene("<scene>title"),
                                          scroll("<scroll>ranking"), scroll("<scroll>ing")};
        std::vector<std::string> row = {scene("<scene>123"), layer("<imgNum>rank", 30), text("<text>id", 50),
                                        text("<text>score", 70), layer("<layer>photo", 90), layer("<layer>emblem_family", 110),
                                        scene("<scene>wend_icon"), scene("<scene>friend_icon"), scene("<btn>reward")};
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
                        multi("jackpot_reward_0_big", {}), multi("jackpot_reward_1_big", {layer("<layer>reward_item1"), text("<text>reward1", 30)})},
                       {"lose_idle", "lose_empty", "rank_1", "rank_2", "rank_3"}));
        dir.write("spr/jackpot_Loading.zqspr",
                  file({multi("bg", {text("<text>time"), text("<text>guide", 30), text("<text>title", 50), layer("<layer>win_emblem", 70),
                                     layer("<layer>lose_count", 90)}),
                        multi("easy_matching", {scene("<btn>Exit")})}));
        loadTables();
        ZqFileUtils::AddSearchPath(dir.path().c_str());  // the table root reset the file paths
        ZqFileUtils::ClearSearchPath();
        clock = tables.FindJackpotChampionSeason(kSeason)->endTime - 86400 + 10 * 3600 + 15 * 60;  // 10:15
        startSeason();
        g->setSelectSeedType(kHigh);
        g->setRgnInfo(std::make_unique<CRgnInfo>());
        MAX_PLAYER_LEVEL = 20;
    }
    void TearDown() override {
        mapres::setPackSource(nullptr);
        RoomSceneTest::TearDown();
    }
    void loadTables() {
        datatest::ContentRoot root;
        JACKPOT_CHAMPION_INFO info{};
        info.leagueId = kLeague;
        info.gameModeId = 1;
        info.loseCondition = 2;
        info.openTimekey = 9;
        info.entranceCurrencyType = 2;
        info.repeatWinreward = 40;
        info.selectMap = 4;
        info.gameAttendanceFeeKey = 30;
        root.putRecords("Data/ji.dat", std::vector<JACKPOT_CHAMPION_INFO>{info});
        ASSERT_TRUE(tables.LoadJackpotChampionInfo("Data/ji.dat"));
        JACKPOT_CHAMPION_SEASON season{kSeason, 20231101000000LL, 20231201000000LL, 80, 90};
        // Ranks up to 10 pay 1 of currency 2; ranks up to 100 pay 500.
        JACKPOT_RANKING_REWARD top{};
        top.Key = 90;
        top.TournamentRankMin = 10;
        top.RewardCurrencyType = 2;
        top.RewardCurrencyValue = 1;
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
        CHAMPION_REWARD repeat{};
        repeat.key = 40;
        repeat.rewardType = 1;
        repeat.winConditionMin = 0;
        repeat.winConditionMax = 99;
        root.putRecords("Data/jr.dat", std::vector<CHAMPION_REWARD>{repeat});
        ASSERT_TRUE(tables.LoadJackpotChampionReward("Data/jr.dat"));
        root.putRecords("Data/jt.dat", std::vector<CHAMPION_MAP_OPEN_TIME>{{9, 10, 0, 10, 30}, {9, 23, 0, 1, 0}});
        ASSERT_TRUE(tables.LoadJackpotChampionMapOpenTime("Data/jt.dat"));
        // Wins 0-2 pay 2,000,000,000 each in currency 2 for a fee of 40.
        root.putRecords("Data/jf.dat", std::vector<JACKPOT_ATTENDANCE_FEE>{{30, kHigh, 0, 2, 2, 40, 2000000000}});
        ASSERT_TRUE(tables.LoadJackpotChampionAttendanceFee("Data/jf.dat"));
    }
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
        record.seedType = kHigh;
        record._rondelScore = score;
        cLeagueManager* leagues = cLeagueManager::sharedClass();
        ChampionLeagueInfoWrapper* w = leagues->createLeagueInfo(LEAGUE_SEASON_JACKPOT);
        w->setLeagueInfo(&record);
        if (leagues->setLeagueInfo(LEAGUE_SEASON_JACKPOT, w) != 0) delete w;
    }
    cJackpotLeagueScene* enterLeague() {
        scenes->ChangeScene(SCENE_JACKPOT_LEAGUE);
        testsupport::finishSceneTransition();
        return dynamic_cast<cJackpotLeagueScene*>(scenes->getCurScene());
    }
    static void press(cJackpotLeagueScene* scene, const char* name) { scene->OnCommand(nullptr, const_cast<char*>(name)); }
    void rankInfo(int32_t total, const stSC_JACKPOT_LEAGUE_RANK_INFO& mine) {
        std::vector<char> body(4 + sizeof mine);
        std::memcpy(body.data(), &total, 4);
        std::memcpy(body.data() + 4, &mine, sizeof mine);
        receive(netid::SC_JACKPOT_LEAGUE_RANK_INFO, body);
    }
    static std::vector<int> tags(CCZqScrollLayer* list) {
        std::vector<int> out;
        for (int i = 0; i < list->getItemCount(); ++i) out.push_back(list->getItemByIndex(i)->getTag());
        return out;
    }

    NoDownloads packs;
    testsupport::ScopedRestore<int> savedMaxLevel{MAX_PLAYER_LEVEL};
};

TEST(JackpotRankRule, RanksShowAsSpriteNumberOrPercentage) {
    struct Case {
        int rank, total;
        const char* scene;
        const char* number;
    };
    for (const Case& c : {Case{3, 10, "rank_3", ""}, Case{1, 0, "rank_1", ""}, Case{4, 10, "", "4"}, Case{1000, 2000, "", "1000"},
                          Case{1001, 2000, "", "50%"}, Case{1001, 0, "", "100100%"}, Case{0, 5, "", ""}}) {
        SCOPED_TRACE(c.rank);
        const jackpotrank::Shown shown = jackpotrank::rankText(c.rank, c.total);
        EXPECT_EQ(shown.scene, c.scene);
        EXPECT_EQ(shown.number, c.number);
    }
}

TEST_F(JackpotLeagueSceneTest, TheOwnRankAsksTheFirstPageAndAPageListsOthersOnce) {
    cJackpotLeagueScene* scene = enterLeague();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(sent(netid::CS_JACKPOT_LEAGUE_RANK_INFO).size(), 1u) << "the scene asks for the own rank on entering";
    CCZqScrollLayer* list = scene->getRankList();
    ASSERT_NE(list, nullptr);
    clearSent();
    rankInfo(30, rankRecord(kMe, 7, 500));
    const auto first = sent(netid::CS_JACKPOT_LEAGUE_RANK_RANGE_INFO);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(read<int32_t>(first[0], 0), 0);
    const int32_t pageLength = read<int32_t>(first[0], 4);
    EXPECT_EQ(tags(list), (std::vector<int>{7}));
    // The list pushed 71 points beyond its bottom asks for the page after the highest rank loaded.
    const auto pushedPage = [&] {
        engine::Node* container = list->getContainer();
        container->setPositionY(list->getClippingRect().origin.y + 71);
        clearSent();
        scene->scrollLayerScrolling(false, true);
        return sent(netid::CS_JACKPOT_LEAGUE_RANK_RANGE_INFO);
    };

    // A short page changes nothing.
    std::vector<char> page = rankPage(30, {rankRecord(2001, 2, 900), rankRecord(kMe, 6, 600), rankRecord(2002, 1, 950)});
    std::vector<char> cut(page.begin(), page.end() - 1);
    receive(netid::CSC_JACKPOT_LEAGUE_RANK_RANGE_INFO, cut);
    EXPECT_EQ(tags(list), (std::vector<int>{7}));
    EXPECT_TRUE(pushedPage().empty()) << "no rank loaded yet";

    receive(netid::CSC_JACKPOT_LEAGUE_RANK_RANGE_INFO, page);
    EXPECT_EQ(tags(list), (std::vector<int>{7, 1, 2})) << "the own record is not listed twice; the others by rank";
    auto* season = dynamic_cast<JackpotSeasonInfoWrapper*>(cLeagueManager::sharedClass()->getCurrentSeasonInfo(LEAGUE_SEASON_JACKPOT));
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(val(season->getMyRankInfo().rank), 6) << "the page's own record replaces the stored one";
    EXPECT_EQ(season->getRankList().size(), 2u);
    const auto next = pushedPage();
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(read<int32_t>(next[0], 0), 6) << "from the highest rank loaded";
    EXPECT_EQ(read<int32_t>(next[0], 4), 6 + pageLength) << "a page of the same length";
    auto* top = dynamic_cast<CCZqUILayer*>(list->getItemByIndex(1));
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(visible(top, "<scene>123"));
    EXPECT_EQ(label(top, "<text>id"), "p2002");
}

TEST_F(JackpotLeagueSceneTest, PullingAndPushingTheListBeyondSeventyPointsAskForTheRankingAndTheNextPage) {
    cJackpotLeagueScene* scene = enterLeague();
    ASSERT_NE(scene, nullptr);
    rankInfo(30, rankRecord(kMe, 7, 500));
    receive(netid::CSC_JACKPOT_LEAGUE_RANK_RANGE_INFO, rankPage(30, {rankRecord(2001, 1, 900), rankRecord(2002, 20, 10)}));
    CCZqScrollLayer* list = scene->getRankList();
    engine::Node* container = list->getContainer();
    ASSERT_NE(container, nullptr);
    const engine::Rect clip = list->getClippingRect();
    auto pullBy = [&](float beyond) {
        container->setPositionY(clip.origin.y + clip.size.height - container->getContentSize().height - beyond);
    };
    auto pushBy = [&](float beyond) { container->setPositionY(clip.origin.y + beyond); };
    struct Case {
        bool top;
        float beyond;
        size_t rankAsks, pageAsks;
    };
    for (const Case& c : {Case{true, 70, 0, 0}, Case{false, 70, 0, 0}, Case{false, 71, 0, 1}}) {
        SCOPED_TRACE(c.beyond);
        clearSent();
        c.top ? pullBy(c.beyond) : pushBy(c.beyond);
        scene->scrollLayerScrolling(c.top, !c.top);
        EXPECT_EQ(sent(netid::CS_JACKPOT_LEAGUE_RANK_INFO).size(), c.rankAsks);
        const auto pages = sent(netid::CS_JACKPOT_LEAGUE_RANK_RANGE_INFO);
        ASSERT_EQ(pages.size(), c.pageAsks);
        if (!pages.empty()) { EXPECT_EQ(read<int32_t>(pages[0], 0), 20) << "from the highest rank loaded"; }
    }
    // Pulled 71 points: the list empties and asks again, throttled within 3 s of the last ask.
    clearSent();
    pullBy(71);
    scene->scrollLayerScrolling(true, false);
    EXPECT_EQ(list->getItemCount(), 0);
    EXPECT_TRUE(sent(netid::CS_JACKPOT_LEAGUE_RANK_INFO).empty());
    cNet::sharedClass()->resetPacketSendTime(netid::CS_JACKPOT_LEAGUE_RANK_INFO);
    pullBy(71);
    scene->scrollLayerScrolling(true, false);
    EXPECT_EQ(sent(netid::CS_JACKPOT_LEAGUE_RANK_INFO).size(), 1u) << "asked once the throttle is lifted";
    // At the total nothing more is asked.
    receive(netid::CSC_JACKPOT_LEAGUE_RANK_RANGE_INFO, rankPage(30, {rankRecord(2003, 30, 1)}));
    clearSent();
    pushBy(80);
    scene->scrollLayerScrolling(false, true);
    EXPECT_TRUE(sent(netid::CS_JACKPOT_LEAGUE_RANK_RANGE_INFO).empty());
}

TEST_F(JackpotLeagueSceneTest, AnEmptyRankingShowsOneEmptyRowAlsoAfterMorePages) {
    cJackpotLeagueScene* scene = enterLeague();
    ASSERT_NE(scene, nullptr);
    rankInfo(0, rankRecord(kMe, 0, 0));
    receive(netid::CSC_JACKPOT_LEAGUE_RANK_RANGE_INFO, rankPage(0, {}));
    receive(netid::CSC_JACKPOT_LEAGUE_RANK_RANGE_INFO, rankPage(0, {}));
    EXPECT_EQ(tags(scene->getRankList()), (std::vector<int>{0, cJackpotLeagueScene::tagEmptyRankRow}));
}

TEST_F(JackpotLeagueSceneTest, TheOwnRankIsStoredOutsideTheSceneButTheListIsLeftAlone) {
    cJackpotLeagueScene* scene = enterLeague();
    ASSERT_NE(scene, nullptr);
    scenes->ChangeScene(SCENE_LOBBY);
    testsupport::finishSceneTransition();
    clearSent();
    scene->OnReceive(netid::SC_JACKPOT_LEAGUE_RANK_INFO, nullptr, 0);  // too short: refused by the route
    std::vector<char> body(4 + sizeof(stSC_JACKPOT_LEAGUE_RANK_INFO));
    const int32_t total = 40;
    std::memcpy(body.data(), &total, 4);
    const stSC_JACKPOT_LEAGUE_RANK_INFO mine = rankRecord(kMe, 12, 5);
    std::memcpy(body.data() + 4, &mine, sizeof mine);
    scene->OnReceive(netid::SC_JACKPOT_LEAGUE_RANK_INFO, body.data(), static_cast<int>(body.size()));
    auto* season = dynamic_cast<JackpotSeasonInfoWrapper*>(cLeagueManager::sharedClass()->getCurrentSeasonInfo(LEAGUE_SEASON_JACKPOT));
    EXPECT_EQ(val(season->getMyRankInfo().rank), 12);
    EXPECT_EQ(season->getRankTotalCount(), 40);
    EXPECT_TRUE(sent(netid::CS_JACKPOT_LEAGUE_RANK_RANGE_INFO).empty());
}

TEST_F(JackpotLeagueSceneTest, StartSendsTheTwoPlayerLeagueRoomAndTheCreatedRoomJoinsMatching) {
    run(0, 0, 0);
    makeRoom(false, CTEAM_SINGLE, 2, 1, kMe, kHigh);
    g->setSelectSeedType(kHigh);
    me()->Coin = 100;
    me()->Coin_P = 0;
    cJackpotLeagueScene* scene = enterLeague();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(visible(scene->getBG(), "<btn>start"));
    clearSent();
    press(scene, "<btn>start");
    const auto create = sent(netid::CS_ASK_CREATEROOM);
    ASSERT_EQ(create.size(), 1u);
    const size_t room = 1;
    EXPECT_EQ(read<uint8_t>(create[0], room + 198), 2) << "two players";
    EXPECT_EQ(read<int32_t>(create[0], room + 185), 4) << "the league's map";
    EXPECT_EQ(read<int32_t>(create[0], room + 189), kHigh);
    EXPECT_EQ(read<int32_t>(create[0], room + 193), kLeague);
    EXPECT_EQ(read<uint8_t>(create[0], room + 200), 1);
    EXPECT_EQ(read<int64_t>(create[0], room + 6), kMe);

    clearSent();
    receive(netid::SC_CREATEROOM, {});
    const auto insert = sent(netid::CS_INSERT_AUTO_MATCH_ROOM);
    ASSERT_EQ(insert.size(), 1u);
    EXPECT_EQ(read<int32_t>(insert[0], 0), 12);
    EXPECT_TRUE(cLeagueManager::sharedClass()->isCreatedRoom(LEAGUE_SEASON_JACKPOT));
}

TEST_F(JackpotLeagueSceneTest, AFeeOfCurrency16ThatCannotBePaidShowsBox283AndNotEnteringShowsNoRoom) {
    {
        datatest::ContentRoot root;
        root.putRecords("Data/jf.dat", std::vector<JACKPOT_ATTENDANCE_FEE>{{30, kHigh, 0, 2, 16, 40, 10}});
        ASSERT_TRUE(tables.LoadJackpotChampionAttendanceFee("Data/jf.dat"));
    }
    ZqFileUtils::AddSearchPath(dir.path().c_str());
    ZqFileUtils::ClearSearchPath();
    makeRoom(false, CTEAM_SINGLE, 2, 1, kMe, kHigh);
    g->setSelectSeedType(kHigh);
    cJackpotLeagueScene* scene = enterLeague();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->isAffordableFee());
    clearSent();
    press(scene, "<btn>game_play_off");
    EXPECT_NE(cPopUpManager::sharedClass()->getInstantPopupByTag(cJackpotLeagueScene::tagUnaffordableBox), nullptr);
    EXPECT_TRUE(sent(netid::CS_ASK_CREATEROOM).empty());
    // A fee of nothing, but not entered in the league: no room.
    {
        datatest::ContentRoot root;
        root.putRecords("Data/jf.dat", std::vector<JACKPOT_ATTENDANCE_FEE>{{30, kHigh, 0, 2, 2, 0, 10}});
        ASSERT_TRUE(tables.LoadJackpotChampionAttendanceFee("Data/jf.dat"));
    }
    ZqFileUtils::AddSearchPath(dir.path().c_str());
    ZqFileUtils::ClearSearchPath();
    EXPECT_TRUE(scene->isAffordableFee());
    press(scene, "<btn>start");
    EXPECT_TRUE(sent(netid::CS_ASK_CREATEROOM).empty());
}

TEST_F(JackpotLeagueSceneTest, AGuestReadiesOnceAndTheMasterStartsWhenTheOtherIsReady) {
    ASSERT_NE(enterLeague(), nullptr);
    makeRoom(false, CTEAM_SINGLE, 2, 2, 2001, kHigh);
    g->setSelectGameType(0);
    g->setSelectSeedType(kHigh);
    clearSent();
    receive(netid::SC_ACCEPT_ENTERROOM, std::vector<char>(16, 0));
    EXPECT_EQ(sent(netid::CS_READY).size(), 1u) << "a guest of a solo room sends READY once";

    makeRoom(false, CTEAM_SINGLE, 2, 2, kMe, kHigh);
    g->setSelectGameType(0);
    g->setSelectSeedType(kHigh);
    clearSent();
    receive(netid::SC_READY, gamepeer::RoomScript::ReadyBody(1, 1));
    EXPECT_TRUE(sent(netid::CS_ASK_STARTGAME).empty());
    receive(netid::SC_READY, gamepeer::RoomScript::ReadyBody(1, 2));
    const auto start = sent(netid::CS_ASK_STARTGAME);
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(read<int32_t>(start[0], 0), 12);
}

TEST_F(JackpotLeagueSceneTest, AnotherSeedIgnoresEveryMessage) {
    ASSERT_NE(enterLeague(), nullptr);
    g->setSelectSeedType(6);
    clearSent();
    rankInfo(30, rankRecord(kMe, 7, 500));
    receive(netid::SC_CREATEROOM, {});
    EXPECT_TRUE(sent(netid::CS_JACKPOT_LEAGUE_RANK_RANGE_INFO).empty());
    EXPECT_TRUE(sent(netid::CS_INSERT_AUTO_MATCH_ROOM).empty());
}

TEST_F(JackpotLeagueSceneTest, AWindowPastMidnightRunsAndTheBalloonCountsToTheNextOpening) {
    cStringTable::sharedClass()->setText("s6489", "##STARTTIMEHOUR##:##STARTTIMEMIN##-##ENDTIMEHOUR##:##ENDTIMEMIN##");
    const int64_t midnight = tables.FindJackpotChampionSeason(kSeason)->endTime - 86400;
    clock = midnight + 30 * 60;  // 00:30
    cJackpotLeagueScene* scene = enterLeague();
    ASSERT_NE(scene, nullptr);
    CCZqScrollLayer* hours = scene->getBG()->getControlAsCCZqScrollLayer("<scroll>ing");
    ASSERT_NE(hours, nullptr);
    ASSERT_EQ(hours->getItemCount(), 2);
    auto* night = dynamic_cast<CCZqUILayer*>(hours->getItemByIndex(1));
    EXPECT_EQ(label(night, "<_text>ing1"), "23:00-01:00") << "running at 00:30";
    EXPECT_FALSE(visible(night, "<text>time1"));

    clock = midnight + 9 * 3600;  // 09:00, closed until 10:00
    scenes->ChangeScene(SCENE_LOBBY);
    testsupport::finishSceneTransition();
    scene = enterLeague();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(visible(scene->getBG(), "<btn>game_play_off"));
    CCZqLayer* holder = scene->getBG()->getControlAsCCZqLayer("<_layer>time");
    auto* balloon = holder ? dynamic_cast<CCZqUILayer*>(holder->getChildByTag(cJackpotLeagueScene::tagBalloon)) : nullptr;
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(label(balloon, "<_text>time1"), "01:00:00");
}

TEST_F(JackpotLeagueSceneTest, TheSeasonsEndLeadsBackToTheLobby) {
    ASSERT_NE(enterLeague(), nullptr);
    frames(2, 0.1f);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_JACKPOT_LEAGUE);
    clock = tables.FindJackpotChampionSeason(kSeason)->endTime + 1;
    frames(2, 0.1f);
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
}

TEST_F(JackpotLeagueSceneTest, ThePayoutSumsTheWinsIn64Bits) {
    int currency = 0;
    EXPECT_EQ(cJackpotLeagueChallengeResultPopup::totalPayout(kHigh, kLeague, 3, &currency), 6000000000LL);
    EXPECT_EQ(currency, 2);
    EXPECT_EQ(cJackpotLeagueChallengeResultPopup::totalPayout(kHigh, kLeague, 0, &currency), 0);
}

TEST_F(JackpotLeagueSceneTest, TheWinRewardIsQueuedOnlyOnTheSceneAndItsCloseQueuesTheChallengeResult) {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    run(2, 2, 300);
    auto* win = dynamic_cast<WinRewardInfo*>(leagues->getRewardInfo(LEAGUE_SEASON_JACKPOT, SEASON_REWARD_WIN));
    ASSERT_NE(win, nullptr);
    win->rewardCurrencyType = 2;
    win->rewardValue = 50;
    win->resultPending = 1;
    EXPECT_EQ(leagues->showResultPopup(SCENE_LOBBY, LEAGUE_SEASON_JACKPOT, SEASON_REWARD_WIN), 1) << "waits for scene 33";
    cJackpotLeagueScene* scene = enterLeague();
    ASSERT_NE(scene, nullptr);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    EXPECT_EQ(leagues->showResultPopup(SCENE_JACKPOT_LEAGUE, LEAGUE_SEASON_JACKPOT, SEASON_REWARD_WIN), 0);
    auto* popup = dynamic_cast<cJackpotLeagueWinRewardPopup*>(popups->getChildByOrder(popup_order_league_onetime_reward_popup));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getTag(), 324);

    auto* challenge = dynamic_cast<SeasonRewardInfo*>(leagues->getRewardInfo(LEAGUE_SEASON_JACKPOT, SEASON_REWARD_CHALLENGE));
    challenge->resultPending = 1;
    popup->OnCommand(nullptr, const_cast<char*>("<btn>ok"));
    auto* fresh = dynamic_cast<WinRewardInfo*>(leagues->getRewardInfo(LEAGUE_SEASON_JACKPOT, SEASON_REWARD_WIN));
    EXPECT_EQ(fresh->rewardValue, 0) << "the win reward info is made anew";
    EXPECT_EQ(challenge->resultPending, 0) << "the challenge result follows";
    EXPECT_NE(dynamic_cast<cJackpotLeagueChallengeResultPopup*>(popups->getChildByOrder(popup_order_league_result_popup)), nullptr);
}

TEST_F(JackpotLeagueSceneTest, TheChallengeResultShowsTheRunAndItsSecondOkLeavesForTheLobby) {
    cStringTable::sharedClass()->setText("v67_gs0114", "best ##BESTRONDEL##");
    cStringTable::sharedClass()->setText("v67_gs0139", "no rank");
    run(0, 2, 0);
    cJackpotLeagueScene* scene = enterLeague();
    ASSERT_NE(scene, nullptr);
    rankInfo(10, rankRecord(kMe, 0, 0));
    cLeagueManager::sharedClass()->isCreatedRoom(LEAGUE_SEASON_JACKPOT, true);
    cJackpotLeagueChallengeResultPopup* popup = cJackpotLeagueChallengeResultPopup::create(kLeague);
    ASSERT_NE(popup, nullptr);
    popup->retain();
    CCZqLayer* content = popup->getControlAsCCZqLayer("<layer>result_content");
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->getChildrenCount(), 1u);
    auto* result = dynamic_cast<CCZqUILayer*>(content->getChildren().front());
    EXPECT_EQ(label(result, "<text>best"), "best 0") << "a season best of 0 is none";
    EXPECT_EQ(label(result, "<_text>norank"), "no rank");
    popup->OnCommand(nullptr, const_cast<char*>("<btn>ok"));
    EXPECT_EQ(popup->getPage(), 1);
    popup->OnCommand(nullptr, const_cast<char*>("<btn>ok"));
    testsupport::finishSceneTransition();
    EXPECT_FALSE(cLeagueManager::sharedClass()->isCreatedRoom(LEAGUE_SEASON_JACKPOT));
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
    popup->release();
}

TEST_F(JackpotLeagueSceneTest, TheMatchingPopupShowsExitAtTenAndLeavesTheRoomOnceAfterSixty) {
    makeRoom(false, CTEAM_AUTOSINGLE, 2, 1, kMe, kHigh);
    receive(netid::SC_LEAGUE_MATCHING, {});
    frames(1, 0.0f);
    auto* popup = dynamic_cast<cJackpotLeagueMatchingPopup*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(cJackpotLeagueScene::tagMatchingPopup));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), cJackpotLeagueMatchingPopup::kZOrder);
    auto* layout = dynamic_cast<CCZqUILayer*>(popup->getChildByTag(cJackpotLeagueMatchingPopup::kLayoutTag));
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(label(popup, "<text>time"), "60");
    clearSent();
    seconds(9);
    EXPECT_FALSE(visible(layout, "<btn>Exit"));
    seconds(1);
    EXPECT_TRUE(visible(layout, "<btn>Exit"));
    seconds(50);
    EXPECT_EQ(label(popup, "<text>time"), "0");
    EXPECT_TRUE(sent(netid::CS_ASK_OUTROOM).empty());
    seconds(1);
    const auto out = sent(netid::CS_ASK_OUTROOM);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(read<int32_t>(out[0], 0), 12);
    EXPECT_EQ(read<int32_t>(out[0], 4), 5);
    EXPECT_EQ(read<int64_t>(out[0], 8), kMe);
    seconds(3);
    EXPECT_EQ(sent(netid::CS_ASK_OUTROOM).size(), 1u);
}

TEST_F(JackpotLeagueSceneTest, TheSeasonEndingClosesTheMatchingPopup) {
    makeRoom(false, CTEAM_AUTOSINGLE, 2, 1, kMe, 4);
    receive(netid::SC_LEAGUE_MATCHING, {});
    frames(1, 0.0f);
    ASSERT_NE(cPopUpManager::sharedClass()->getInstantPopupByTag(cJackpotLeagueScene::tagMatchingPopup), nullptr);
    clearSent();
    frames(3, 0.1f);
    EXPECT_TRUE(sent(netid::CS_ASK_OUTROOM).empty());
    clock = tables.FindJackpotChampionSeason(kSeason)->endTime + 1;
    frames(2, 0.1f);
    EXPECT_EQ(sent(netid::CS_ASK_OUTROOM).size(), 1u);
}

TEST_F(JackpotLeagueSceneTest, TheOwnRowOpensTheRankingPopupWhoseCloseLiftsTheRankingThrottle) {
    cJackpotLeagueScene* scene = enterLeague();
    ASSERT_NE(scene, nullptr);
    rankInfo(30, rankRecord(kMe, 7, 500));
    clearSent();
    cNet::sharedClass()->SendCS_JACKPOT_LEAGUE_RANK_INFO();
    EXPECT_TRUE(sent(netid::CS_JACKPOT_LEAGUE_RANK_INFO).empty()) << "throttled for 3 s";
    auto* own = dynamic_cast<cJackpotLeagueRankListSlot*>(scene->getRankList()->getItemByIndex(0));
    ASSERT_NE(own, nullptr);
    own->OnCommand(nullptr, const_cast<char*>("<btn>reward"));
    auto* popup = dynamic_cast<cJackpotLeagueRankingInfoPopup*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(cJackpotLeagueRankingInfoPopup::kTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(val(popup->getMyRankInfo().rank), 7);
    CCZqScrollLayer* bands = popup->getControlAsCCZqScrollLayer("<scroll>ranking");
    ASSERT_NE(bands, nullptr);
    EXPECT_EQ(bands->getItemCount(), 2);
    CCZqLayer* mine = popup->getControlAsCCZqLayer("<layer>my_reward");
    ASSERT_NE(mine, nullptr);
    ASSERT_EQ(mine->getChildrenCount(), 1u);
    auto* myRow = dynamic_cast<CCZqUILayer*>(mine->getChildren().front());
    EXPECT_EQ(label(myRow, "<text>My"), "p1000");
    popup->OnCommand(nullptr, const_cast<char*>("<btn>close"));
    frames(10, 0.1f);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(cJackpotLeagueRankingInfoPopup::kTag), nullptr);
    clearSent();
    cNet::sharedClass()->SendCS_JACKPOT_LEAGUE_RANK_INFO();
    EXPECT_EQ(sent(netid::CS_JACKPOT_LEAGUE_RANK_INFO).size(), 1u) << "asked again at once after the popup closed";
}

// Building the layout runs the popup's init(); an init() that built the layout itself would
// recurse until the stack ends. Without the season's ranking reward there is no popup.
TEST(JackpotSeasonRankingResult, BuildsItsLayoutOnceAndIsNullWithoutTheRankingReward) {
    engine::Director::getInstance();
    EXPECT_EQ(cJackpotSeasonRankingResultPopup::create(), nullptr);
}

}  // namespace
}  // namespace roomtest
