// The channel list: items with their scenes and buttons, the scroll target, entering and
// recording a channel, the scene's messages, the novice bonus and the automatic-match guide.
#include "ClassSelectFixture.h"
#include "ClientRoad.h"
#include "GamePeer.h"
#include "wire/NetProtocol.h"
#include "wire/CCommMsg.h"
#include "screens/ClassSelect/AutoMatchGuidePopup.h"
#include "screens/ClassSelect/SeedLayerItem.h"
#include "screens/League/cJackpotLeagueRankingInfoPopup.h"
#include "model/NoticeRecords.h"

namespace classselect {
namespace {

// A message as the server sends it, through the client's receive road to every built scene.
void receive(int id, const void* bytes, size_t n) {
    const char* p = static_cast<const char*>(bytes);
    EXPECT_TRUE(gamepeer::DeliverToScenes(id, std::vector<char>(p, p + n)));
}

using ChannelList = ClassSelectTest;

TEST_F(ChannelList, FiveItemsAreBuiltAndTheNormalOnesPreferTheirManualMatchScene) {
    cClassSelectScene* scene = enterChannels();
    ASSERT_NE(scene, nullptr);
    const auto& items = seedItems(scene);
    std::vector<int> seeds;
    for (const auto& entry : items) seeds.push_back(entry.first);
    // No item for seed 5; the champion and jackpot items need their league layouts.
    EXPECT_EQ(seeds, (std::vector<int>{0, 1, 2, 4, 6}));
    EXPECT_EQ(items.at(0)->getMultiSceneName(), "channel_btn_01_n");
    EXPECT_EQ(items.at(1)->getMultiSceneName(), "channel_btn_02");  // no "_n" layout: the plain one
    EXPECT_EQ(items.at(2)->getMultiSceneName(), "channel_btn_03_n");
    // The enter button each item answers with is the seed's own control of its layout.
    const std::vector<std::pair<int, const char*>> buttons = {
        {0, "<btn>econo"}, {4, "<btn>jackpot2"}, {6, "<btn>champion2"}};
    for (const auto& [seed, button] : buttons) {
        ASSERT_NE(items.at(seed)->getControl(button), nullptr) << button;
        EXPECT_EQ(items.at(seed)->getEnterButton(), items.at(seed)->getControl(button)) << button;
    }
    EXPECT_EQ(items.at(6)->getTag(), 5);
    EXPECT_EQ(items.at(4)->getTag(), 3);
    EXPECT_EQ(scene->GetSeedButton(5), items.at(6));
    EXPECT_EQ(scene->GetSeedButton(6), nullptr);  // no channel has tag 6
}

TEST_F(ChannelList, TicketTextsCountEachChannelsTickets) {
    cStringTable::sharedClass()->setEntries({{"s1677", "business %d"}, {"s1678", "tickets %d"}});
    me()->BusinessTicketCount = 4;
    me()->iChampionTicketCount = 2;
    me()->iChampionTicketCount_Gold = 3;
    cClassSelectScene* scene = enterChannels();
    ASSERT_NE(scene, nullptr);
    scene->UpdateTicketCount();
    EXPECT_EQ(label(seedItems(scene).at(1), "<_text>myticket"), "business 4");
    EXPECT_NE(label(seedItems(scene).at(0), "<_text>myticket"), "tickets 0");  // economy shows none
}

TEST_F(ChannelList, TheScrollTargetFollowsTheSeasonAndTheStoredChannel) {
    // Matching off: the list is the open panel, so a stored normal channel is kept.
    struct Case {
        const char* what;
        bool season;
        int stored;
        int expected;
    } cases[] = {
        {"nothing stored, champion season, level above option 0", true, -1, 5},
        {"stored jackpot", false, 3, 3},
        {"stored jackpot during a champion season", true, 3, 3},
        {"stored economy", false, 0, 0},
        {"nothing stored, no season", false, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cLeagueManager::sharedClass()->Clear();
        if (c.season) startSeasons();
        store()->setIntegerForKey("lastEnterSEED", c.stored);
        cClassSelectScene* scene = enterChannels();
        ASSERT_NE(scene, nullptr);
        float time = 0;
        EXPECT_EQ(scene->scrollTargetTag(&time), c.expected);
        EXPECT_FLOAT_EQ(time, 0.15f);
        scenes->ChangeScene(SCENE_LOBBY);
        testsupport::finishSceneTransition();
        scenes->RestoreScene(SCENE_NONE);
    }
    // A level at or below client option 0 goes to the first channel instead.
    MAX_PLAYER_LEVEL = 0;
    startSeasons();
    store()->setIntegerForKey("lastEnterSEED", -1);
    cClassSelectScene* scene = enterChannels();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->scrollTargetTag(nullptr), 0);
}

TEST_F(ChannelList, SelectingASeedChangesToItsSceneAndStoresItsTag) {
    const struct {
        int seed;
        SCENE next;
        int tag;
    } cases[] = {{0, SCENE_MATCH, 0}, {3, SCENE_MATCH, -1}, {4, SCENE_JACKPOT_LEAGUE, 3},
                 {5, SCENE_JACKPOT_LEAGUE, 4}, {6, SCENE_CHAMPION_LEAGUE, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        cClassSelectScene* scene = enterChannels();
        ASSERT_NE(scene, nullptr);
        scene->SelectSeed(c.seed, true);
        EXPECT_EQ(scenes->getCurSceneID(), c.next);
        EXPECT_EQ(cGlobal::sharedClass()->getSelectSeedType(), c.seed);
        EXPECT_TRUE(cGlobal::sharedClass()->getIsAutoMatching());
        EXPECT_EQ(reopened()->getIntegerForKey("lastEnterSEED", -7), c.tag);
        testsupport::finishSceneTransition();
    }
}

TEST_F(ChannelList, TheLastTagIsReadFromTheStoreOnlyWhileUnknown) {
    store()->setIntegerForKey("lastEnterSEED", 3);
    cClassSelectScene* scene = enterChannels();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->scrollTargetTag(nullptr), 3) << "the list scrolls to the stored channel";
    scene->updateLastEnterSeedTAG(6);
    EXPECT_EQ(reopened()->getIntegerForKey("lastEnterSEED", -7), 5);
    store()->setIntegerForKey("lastEnterSEED", 4);
    scenes->ChangeScene(SCENE_LOBBY);
    testsupport::finishSceneTransition();
    scene = enterChannels();
    ASSERT_NE(scene, nullptr);
    // The known tag 5 (the champion league, not running: the first channel) holds over the stored 4.
    EXPECT_EQ(scene->scrollTargetTag(nullptr), 0);
}

TEST_F(ChannelList, MessagesFillTheirFieldsAndShortBodiesAreIgnored) {
    cClassSelectScene* scene = enterChannels();
    ASSERT_NE(scene, nullptr);
    // Each message as the server sends it, through the client's receive road.
    int32_t tutorial = 44;
    receive(netid::SC_TUTORIAL_CLEAR, &tutorial, sizeof tutorial);
    EXPECT_TRUE(cTutorialManager::sharedClass()->isInClearList(44));
    int64_t day = 123456789;
    receive(netid::SC_FREE_CHARGED_DAY, &day, sizeof day);
    int64_t charged = me()->FreeChargedDay;
    EXPECT_EQ(charged, 123456789);
    day = 5;
    receive(netid::SC_FREE_CHARGED_DAY, &day, sizeof day - 1);  // short: untouched
    charged = me()->FreeChargedDay;
    EXPECT_EQ(charged, 123456789);

    startSeasons();
    {
        // The ranking popup shows the season's ranking reward rows (group 0 of season 2).
        datatest::ContentRoot root;
        JACKPOT_RANKING_REWARD band{};
        band.TournamentRankMin = 100;
        root.putRecords("Data/jrr.dat", std::vector<JACKPOT_RANKING_REWARD>{band});
        ASSERT_TRUE(tables.LoadJackpotChampionRankingReward("Data/jrr.dat"));
    }
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/classselect"));  // the table root restores the paths as it goes
    std::vector<char> body(4 + sizeof(stSC_JACKPOT_LEAGUE_RANK_INFO), 0);
    const int32_t total = 200;
    std::memcpy(body.data(), &total, 4);
    stSC_JACKPOT_LEAGUE_RANK_INFO rank{};
    rank.rank = 17;
    std::memcpy(body.data() + 4, &rank, sizeof rank);
    receive(netid::SC_JACKPOT_LEAGUE_RANK_INFO, body.data(), body.size() - 1);  // short
    auto* season = dynamic_cast<JackpotSeasonInfoWrapper*>(
        cLeagueManager::sharedClass()->getCurrentSeasonInfo(LEAGUE_SEASON_JACKPOT));
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(season->getRankTotalCount(), 1);
    receive(netid::SC_JACKPOT_LEAGUE_RANK_INFO, body.data(), body.size());
    EXPECT_EQ(season->getRankTotalCount(), 200);
    const int32_t ranked = season->getMyRankInfo().rank;
    EXPECT_EQ(ranked, 17);
    auto* popup = dynamic_cast<cJackpotLeagueRankingInfoPopup*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(cClassSelectScene::tagJackpotRankingPopup));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getRankTotalCount(), 200);
}

TEST_F(ChannelList, NoviceBonusRoundsItsRemainingTime) {
    cStringTable::sharedClass()->setEntries({{"s10056", "x%.1f ##RemainTime## d"}, {"s10055", "x%.1f ##Remaintime## h"}});
    const struct {
        int64_t remaining;
        const char* text;
    } cases[] = {
        {86400 + 13 * 3600, "x2.0 2 d"},
        {86400 + 12 * 3600, "x2.0 1 d"},
        {2 * 3600 + 31 * 60, "x2.0 3 h"},
        {2 * 3600 + 30 * 60, "x2.0 2 h"},
    };
    for (const auto& c : cases) EXPECT_EQ(cClassSelectScene::noviceRemainText(c.remaining, 1.0f), c.text) << c.remaining;
    // A text that is not a one-number format is shown as it is.
    cStringTable::sharedClass()->setEntries({{"s10055", "%s ##Remaintime##"}});
    EXPECT_EQ(cClassSelectScene::noviceRemainText(60, 1.0f), "%s 0");
}

TEST_F(ChannelList, TheGuideBoundsThePlayCountAndShowsThePercentileAboveRank1000) {
    cStringTable::sharedClass()->setEntries({{"v66_1063", "##Current##/##Max##"},
                                             {"v66_1210", "rank ##MyRank##"},
                                             {"v66_1211", "top ##MyRank##%"}});
    EXPECT_EQ(AutoMatchGuidePopup::rankText(1000, 200000), "rank 1000");
    EXPECT_EQ(AutoMatchGuidePopup::rankText(1001, 200000), "top 1%");
    EXPECT_EQ(AutoMatchGuidePopup::rankText(150000, 200000), "top 75%");
    EXPECT_EQ(AutoMatchGuidePopup::rankText(250000, 200000), "top 100%");

    cGlobal* g = cGlobal::sharedClass();
    g->setAutoMatchingClass(1);
    g->setMywinNum(7);
    g->setMyloseNum(5);
    enterChannels();
    AutoMatchGuidePopup* guide = AutoMatchGuidePopup::node();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(visible(guide, "<scene>my_business"));
    EXPECT_FALSE(visible(guide, "<scene>my_economy"));
    // No option table: the maximum reads -1, and the count of 12 is bounded to it.
    EXPECT_EQ(label(guide, "<_text>business_image"), "-1/-1");
    // A positive week score but no update time: no rank.
    me()->weekRankScore = 10;
    EXPECT_TRUE(visible(guide, "<text>my_ranking_NoNum"));
    EXPECT_FALSE(visible(guide, "<text>my_ranking_num"));
}

TEST_F(ChannelList, AGuideForAClassOutsideTheThreeMarksNothing) {
    cGlobal::sharedClass()->setAutoMatchingClass(3);
    cGlobal::sharedClass()->setMyUpdateDateTime(5);
    cGlobal::sharedClass()->setMyCurrentAllRank(12);
    me()->weekRankScore = 10;
    cStringTable::sharedClass()->setEntries({{"v66_1210", "rank ##MyRank##"}});
    enterChannels();
    AutoMatchGuidePopup* guide = AutoMatchGuidePopup::node();
    ASSERT_NE(guide, nullptr);
    for (const char* name : {"<scene>my_economy", "<scene>my_business", "<scene>my_first", "<scene>first_image"})
        EXPECT_FALSE(visible(guide, name)) << name;
    EXPECT_EQ(label(guide, "<text>my_ranking_num"), "rank 12");
}

}  // namespace
}  // namespace classselect

namespace classselect {
namespace {

TEST_F(ChannelList, ANoticeListPutsTheEventBannerIntoItsLayer) {
    cClassSelectScene* scene = enterChannels();
    ASSERT_NE(scene, nullptr);
    engine::Node* holder = scene->getChannelLayer()->getControl("<layer>banner");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->getChildByTag(cClassSelectScene::tagEventBanner), nullptr);  // no notices

    NOTICE_INFO notice{};
    notice.STATE = 1;
    notice.START_DATETIME = kEleven - 10;
    notice.END_DATETIME = kEleven + 10;
    cGlobal::sharedClass()->getNoticeList(1)->push_back(notice);
    scenes->ChangeScene(SCENE_LOBBY);
    testsupport::finishSceneTransition();
    scene = enterChannels();
    holder = scene->getChannelLayer()->getControl("<layer>banner");
    EXPECT_NE(holder->getChildByTag(cClassSelectScene::tagEventBanner), nullptr);
}

}  // namespace
}  // namespace classselect
