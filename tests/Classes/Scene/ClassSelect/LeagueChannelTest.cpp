// The league channels: the league manager's queries, the champion item's windows, countdowns,
// season wait and entry cost, its entry popup, and the jackpot stake popup, with the entry
// requests seen at the loopback peer.
#include "ClassSelectFixture.h"
#include "screens/ClassSelect/ChampSeedLayerItem.h"
#include "screens/ClassSelect/JackpotSeedLayerItem.h"
#include "screens/Shop/cGotoShopPopUp.h"

namespace classselect {
namespace {

// Message number of the entry request, used to count or await it at the loopback peer.
constexpr int kLeagueEntrance = 21025;
// 45 minutes before eleven is 10:15, inside the league's opening window from 10:00 to 10:30.
constexpr int64_t kTenFifteen = kEleven - 45 * 60;

using LeagueChannel = ClassSelectTest;

// Reads a 32-bit field from a request body. memcpy avoids an unaligned access, and a body too
// short for the field gives 0, so a test that expects 0 would have to check the size as well.
int32_t at(const std::vector<char>& body, size_t offset) {
    int32_t v = 0;
    if (body.size() >= offset + 4) std::memcpy(&v, body.data() + offset, 4);
    return v;
}

TEST_F(LeagueChannel, TheManagerAnswersLeagueWindowAndRunQueries) {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    // Before the seasons start there is no league to name: the id query answers -1 and the table
    // query null, so callers have to handle both.
    EXPECT_EQ(leagues->getLeagueID(LEAGUE_SEASON_CHAMPION), -1);
    EXPECT_EQ(leagues->getLeagueTable(LEAGUE_SEASON_CHAMPION, kChampionLeague), nullptr);
    startSeasons();
    EXPECT_EQ(leagues->getLeagueID(LEAGUE_SEASON_CHAMPION), kChampionLeague);
    EXPECT_EQ(leagues->getLeagueID(LEAGUE_SEASON_JACKPOT), kJackpotLeague);
    ASSERT_NE(leagues->getLeagueTable(LEAGUE_SEASON_CHAMPION, kChampionLeague), nullptr);
    EXPECT_EQ(leagues->getLeagueTable(LEAGUE_SEASON_CHAMPION, kChampionLeague)->entranceCost, 500);
    // A league is looked up by season kind and id together; the champion league's id finds nothing
    // under the jackpot kind.
    EXPECT_EQ(leagues->getLeagueTable(LEAGUE_SEASON_JACKPOT, kChampionLeague), nullptr);

    // A running season is not enough. The clock still stands outside the daily window here, and
    // moving it to 10:15 is all that opens the league.
    EXPECT_FALSE(leagues->isEnableLeague(LEAGUE_SEASON_CHAMPION));
    now = kTenFifteen;
    EXPECT_TRUE(leagues->isEnableLeague(LEAGUE_SEASON_CHAMPION));
    const CHAMPION_MAP_OPEN_TIME window = leagues->getLeagueOpenTime(LEAGUE_SEASON_CHAMPION, kChampionLeague, true);
    EXPECT_EQ(window.openTimeKey, 9);
    EXPECT_EQ(window.closeMinute, 30);

    EXPECT_FALSE(leagues->isParticipatingLeague(LEAGUE_SEASON_CHAMPION, kChampionLeague));
    // The run is filed under number 1, which is why the lookup below finds it with 1 and gets null
    // with 2.
    run(LEAGUE_SEASON_CHAMPION, kChampionLeague, 1, true);
    EXPECT_TRUE(leagues->isParticipatingLeague(LEAGUE_SEASON_CHAMPION, kChampionLeague));
    ASSERT_NE(leagues->getLeagueInfo(LEAGUE_SEASON_CHAMPION, 1, kChampionLeague), nullptr);
    EXPECT_EQ(leagues->getLeagueInfo(LEAGUE_SEASON_CHAMPION, 2, kChampionLeague), nullptr);

    // After the season, the league of the run that completed a challenge.
    now = 1702000000;  // December 2023
    EXPECT_FALSE(leagues->isEnableSeason(LEAGUE_SEASON_CHAMPION));
    // The wrapper and its record are locals handed over by pointer, and both stay alive until the
    // last query. The id 42 differs from the table's league, so the answer can only come from the
    // completed run.
    ChampionLeagueInfoWrapper done;
    ChampionLeague record{};
    record._leagueId = 42;
    done.setLeagueInfo(&record);
    leagues->setChallengeCompleteInfo(LEAGUE_SEASON_CHAMPION, &done);
    EXPECT_EQ(leagues->getLeagueID(LEAGUE_SEASON_CHAMPION), 42);
}

TEST_F(LeagueChannel, ClosedAfterItsWindowTheChampionItemWaitsForTomorrowsOpening) {
    cStringTable* texts = cStringTable::sharedClass();
    // The templates hold little more than the placeholders, so the labels show exactly which
    // values were filled in. They are set before the channels are entered, because the item writes
    // its texts as it is built.
    texts->setText("v65_gs0021", "H ##EntryStartHour##:##EntryStartMin##");
    texts->setText("v65_gs0016", "league ##NUMBER##");
    startSeasons();
    cClassSelectScene* scene = enterChannels();
    ASSERT_NE(scene, nullptr);
    auto* champion = dynamic_cast<ChampSeedLayerItem*>(seedItems(scene).at(6));
    ASSERT_NE(champion, nullptr);
    // The countdown runs to tomorrow's opening at 10:00, 23 hours away.
    const int64_t tomorrowTen = kEleven - 3600 + 86400;
    EXPECT_TRUE(visible(champion, "<_text>time2"));
    EXPECT_EQ(label(champion, "<_text>time2"), "H 23:00");
    EXPECT_TRUE(visible(champion, "<_text>guide"));
    EXPECT_FALSE(visible(champion, "<_text>time"));

    // The countdown reaching zero rebuilds the item: the window of its league is open until
    // 10:30, after which the item waits for the next opening again.
    now = tomorrowTen;
    // The clock jumps 23 hours while the tick reports one second, so the item has to measure
    // against the current time and not add up the ticks.
    champion->updateTimer(1.0f);
    EXPECT_TRUE(visible(champion, "<_text>time"));
    // The label may hold more than the league text, so the check searches for the part with the
    // league number instead of comparing the whole string.
    EXPECT_NE(label(champion, "<_text>time").find("league " + std::to_string(kChampionLeague)), std::string::npos);
    EXPECT_FALSE(visible(champion, "<_text>time2"));
    // This is 10:29:59, where a tick must leave the open state alone. The next step, 10:31:00, is
    // the first moment after the closing minute.
    now = tomorrowTen + 30 * 60 - 1;
    champion->updateTimer(1.0f);
    EXPECT_TRUE(visible(champion, "<_text>time"));
    now = tomorrowTen + 31 * 60;  // the window holds through its closing minute
    champion->updateTimer(1.0f);
    EXPECT_FALSE(visible(champion, "<_text>time"));
    EXPECT_TRUE(visible(champion, "<_text>time2"));
}

TEST_F(LeagueChannel, CountdownAndSeasonWaitTextsUseTwoDigits) {
    cStringTable::sharedClass()->setEntries({
        {"v65_gs0021", "H ##EntryStartHour##:##EntryStartMin##"},
        {"v65_gs0021_1", "M ##EntryStartMin##:##EntryStartSec##"},
        {"v65_gs0020", "S ##SeasonStartMin##:##SeasonStartSec##"},
        {"v65_gs0020_1", "SH ##SeasonStartHour##:##SeasonStartMin##"},
        {"v65_gs0020_2", "SD ##SeasonStartDay##"},
        {"v65_gs0045", "none"},
        {"v65_gs0046", "soon"},
    });
    // 3700 seconds are 1 hour, 1 minute and 40 seconds; the hour form drops the seconds. 3599 is
    // the last value below an hour and still uses minutes and seconds.
    EXPECT_EQ(ChampSeedLayerItem::countdownText(3700), "H 01:01");
    EXPECT_EQ(ChampSeedLayerItem::countdownText(1800), "M 30:00");
    EXPECT_EQ(ChampSeedLayerItem::countdownText(3599), "M 59:59");
    // 7500 seconds are 2 hours and 5 minutes, 2400 are 40 minutes, and three days and 5 seconds
    // show just the days. A next of 0 wins over the wait: 100 seconds would otherwise have given
    // the minute form. A negative wait means that the start has passed, and reads as soon.
    const struct {
        int64_t wait, next;
        const char* text;
    } waits[] = {
        {6000, 1, "SH 01:40"},  // 1 h 40 min: below two hours but above one the hours stay
        {7500, 1, "SH 02:05"},
        {2400, 1, "S 40:00"},
        {3 * 86400 + 5, 1, "SD 03"},
        {100, 0, "none"},
        {-1, 1, "soon"},
    };
    for (const auto& w : waits) EXPECT_EQ(ChampSeedLayerItem::seasonWaitText(w.wait, w.next), w.text) << w.wait;
}

TEST_F(LeagueChannel, FreeEntriesLeftAreCountedWhileTheLeagueIsOpen) {
    cStringTable::sharedClass()->setEntries({{"v65_gs0024", "free ##FREEENTRYCNT##"},
                                             {"v65_gs0024_2", "pay ##ENTRYCOST##"}});
    // The clock is put inside the window before the item is built, as the entries are counted
    // while the league is open.
    now = kTenFifteen;
    startSeasons();
    run(LEAGUE_SEASON_CHAMPION, kChampionLeague, 1, false);
    cClassSelectScene* scene = enterChannels();
    ASSERT_NE(scene, nullptr);
    auto* champion = dynamic_cast<ChampSeedLayerItem*>(seedItems(scene).at(6));
    ASSERT_NE(champion, nullptr);
    EXPECT_EQ(label(champion, "<_text>dia"), "free 2");

    // Run number 1 left two free entries and run number 3 leaves none, so the label changes to the
    // league's entrance cost of 500. updateCost is called by hand to redraw the item that is
    // already on screen.
    run(LEAGUE_SEASON_CHAMPION, kChampionLeague, 3, false);
    champion->updateCost();
    EXPECT_EQ(label(champion, "<_text>dia"), "pay 500");
}

TEST_F(LeagueChannel, PayingInGoldWithTooLittleGoldOpensTheShopAndSendsNoEntry) {
    startSeasons();
    enterChannels();
    // One gold short of the entrance cost of 500, the closest amount that has to be refused.
    me()->Gold = 499;
    cChampinLeagueSelectPopup* popup = cChampinLeagueSelectPopup::create();
    ASSERT_NE(popup, nullptr);
    // The entry kind passed to init decides which button is shown: ok for a paid entry, free for a
    // free one.
    ASSERT_TRUE(popup->init(ChampSeedLayerItem::ENTRY_PAY, kChampionLeague, 0));
    EXPECT_TRUE(visible(popup, "<btn>okBtn"));
    EXPECT_FALSE(visible(popup, "<btn>freeBtn"));
    popup->OnCommand(nullptr, const_cast<char*>("<btn>okBtn"));
    auto* shop = dynamic_cast<cGotoShopPopUp*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cSceneManager::kGotoShopTag));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getCurrencyType(), 5);
    // A count of zero proves something only after everything sent so far has reached the peer, so
    // the link is flushed before counting.
    ASSERT_TRUE(link.flushed());
    EXPECT_EQ(link.count(kLeagueEntrance), 0);

    // A free entry sends the request with the league, the map kind and the champion seed.
    cChampinLeagueSelectPopup* free = cChampinLeagueSelectPopup::create();
    ASSERT_NE(free, nullptr);
    // The player still has 499 gold, so this entry also shows that a free one is not held up by
    // the price. The map kind 4 is expected again in the request.
    ASSERT_TRUE(free->init(ChampSeedLayerItem::ENTRY_FREE, kChampionLeague, 4));
    EXPECT_TRUE(visible(free, "<btn>freeBtn"));
    free->OnCommand(nullptr, const_cast<char*>("<btn>freeBtn"));
    const std::vector<char> body = link.waitFor(kLeagueEntrance);
    // Three 32-bit fields make 12 bytes. Checking the size first keeps the zero that at() returns
    // for a short body from being taken for a field.
    ASSERT_EQ(body.size(), 12u);
    EXPECT_EQ(at(body, 0), kChampionLeague);
    EXPECT_EQ(at(body, 4), 4);
    EXPECT_EQ(at(body, 8), 6);
}

TEST_F(LeagueChannel, TheStakePopupChecksTheCurrencyBeforeSendingTheEntry) {
    startSeasons();
    enterChannels();
    cStringTable::sharedClass()->setEntries({{"v67_gs0132", "min ##MINBETCOST##"}});
    JackpotLeagueSelectSeedPopup* popup = JackpotLeagueSelectSeedPopup::create();
    ASSERT_NE(popup, nullptr);
    // The 40 is the fee that the label shows and that enterLeague compares with the currency; the
    // 3 comes back in the request as the map kind.
    ASSERT_TRUE(popup->init(0, kJackpotLeague, 3, 2, 40, 2));
    EXPECT_EQ(label(popup, "<_text>dia"), "40");
    EXPECT_EQ(label(popup, "<_text>low2"), "min -1");  // no fee record

    me()->Coin = 39;
    // One coin short: the entry returns false, opens the shop popup and sends nothing.
    EXPECT_FALSE(popup->enterLeague(4));
    EXPECT_NE(cPopUpManager::sharedClass()->getInstantPopupByTag(cSceneManager::kGotoShopTag), nullptr);
    ASSERT_TRUE(link.flushed());
    EXPECT_EQ(link.count(kLeagueEntrance), 0);

    // Holding exactly the fee is enough. The same popup is used again, so a refused attempt must
    // leave it able to enter.
    me()->Coin = 40;
    EXPECT_TRUE(popup->enterLeague(5));
    // The chosen stake becomes the selected seed as part of the entry, and the same value goes out
    // as the third field of the request.
    EXPECT_EQ(cGlobal::sharedClass()->getSelectSeedType(), 5);
    const std::vector<char> body = link.waitFor(kLeagueEntrance);
    EXPECT_EQ(at(body, 0), kJackpotLeague);
    EXPECT_EQ(at(body, 4), 3);
    EXPECT_EQ(at(body, 8), 5);
}

TEST_F(LeagueChannel, TakingPartWithTheHighStakeShowsItAndEntersTheJackpotScene) {
    now = kTenFifteen;
    startSeasons();
    // The last argument is the seed of the high stake. The run is marked as taking part, so the
    // item has a stake to show.
    run(LEAGUE_SEASON_JACKPOT, kJackpotLeague, 1, true, 5);
    cClassSelectScene* scene = enterChannels();
    ASSERT_NE(scene, nullptr);
    // One item at index 4 stands for both stakes, so the high stake, seed 5, is seen through its
    // font picture and not through an item of its own.
    auto* jackpot = dynamic_cast<JackpotSeedLayerItem*>(seedItems(scene).at(4));
    ASSERT_NE(jackpot, nullptr);
    EXPECT_TRUE(visible(jackpot, "<_scene>font_high"));
    EXPECT_FALSE(visible(jackpot, "<_scene>font_low"));
    // The player already takes part, so the press leads straight to the jackpot scene without a
    // stake being chosen again.
    jackpot->OnCommand(nullptr, const_cast<char*>("<btn>jackpot2"));
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_JACKPOT_LEAGUE);
}

}  // namespace
}  // namespace classselect

namespace classselect {
namespace {

TEST_F(LeagueChannel, TheRankButtonAsksForTheJackpotRankOnlyWhenTheLevelMayEnter) {
    constexpr int kJackpotRankRequest = 6182;
    startSeasons();
    cClassSelectScene* scene = enterChannels();
    ASSERT_NE(scene, nullptr);
    auto* jackpot = dynamic_cast<JackpotSeedLayerItem*>(seedItems(scene).at(4));
    ASSERT_NE(jackpot, nullptr);
    MAX_PLAYER_LEVEL = 0;  // level 0 may enter no channel
    // The cover is updated by this call after the level limit changes, and the press below has to
    // meet the updated state.
    jackpot->updateUserLevelDisableEnterCover();
    EXPECT_TRUE(visible(jackpot, "<scene>disCover"));
    jackpot->OnCommand(nullptr, const_cast<char*>("<btn>rank"));
    // The flush makes the zero count meaningful: a request sent by the press would have arrived by
    // now.
    ASSERT_TRUE(link.flushed());
    EXPECT_EQ(link.count(kJackpotRankRequest), 0);

    // With the limit at 20 the cover goes away, and the same press on the same item now sends the
    // rank request, so the level was what held it back before.
    MAX_PLAYER_LEVEL = 20;
    jackpot->updateUserLevelDisableEnterCover();
    EXPECT_FALSE(visible(jackpot, "<scene>disCover"));
    jackpot->OnCommand(nullptr, const_cast<char*>("<btn>rank"));
    EXPECT_FALSE(link.waitFor(kJackpotRankRequest).empty());
}

}  // namespace
}  // namespace classselect
