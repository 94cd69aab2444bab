// The own profile's champion and weekly tabs (season figures summed from the league runs, the
// experience gauge rule) and the revive-gift popup (its rows, the choice and what it sends),
// over small layouts and the loopback peer.
#include <string>
#include <vector>

#include "Classes/Scene/Lobby/LobbyPanelFixture.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSpriteEx.h"
#include "ui/CCZqScrollLayer.h"
#include "screens/Friend/cFriendDetail.h"
#include "screens/Friend/cReviveGiftPopup.h"
#include "model/League/cLeagueManager.h"
#include "model/GlobalTags.h"

namespace {

using lobbypanel::LobbyPanelTest;
using lobbypanel::read;

// Checks how season figures are summed and drawn, and how the revive-gift popup turns a choice
// into a message. The league tests put runs into the shared cLeagueManager, then read the sums
// directly or open the own profile and switch its tabs, which refill one scroll list. The revive
// tests set the returned-friend list before the popup builds its rows, press a row and then ok or
// close, and read request 6030. As the league manager is shared, it is cleared before a test adds
// its runs.
std::string textOf(engine::Node* node, const char* name) {
    auto* layer = dynamic_cast<CCZqUILayer*>(node);
    CCZqFont* font = layer ? layer->getControlAsCCZqFont(name) : nullptr;
    return font ? font->getText().str() : std::string("<missing>");
}

class SeasonsAndReviveTest : public LobbyPanelTest {
protected:
    void SetUp() override {
        LobbyPanelTest::SetUp();
        // Runs and seasons left in the shared manager by another test would otherwise be added to
        // this test's sums.
        cLeagueManager::sharedClass()->Clear();
        cStringTable* t = cStringTable::sharedClass();
        for (const auto& kv : std::vector<std::pair<const char*, const char*>>{
                 {"v66_gs0011", "wins ##WINCOUNT##"}, {"v66_gs0013", "games ##TOTALPLAYCNT##"},
                 {"v66_gs0017", "entries ##ENTRYCOUNT##"}, {"v66_gs0018", "this season"},
                 {"v66_gs0019", "last season"}})
            t->setText(kv.first, kv.second);
    }
    void TearDown() override {
        LobbyPanelTest::TearDown();
    }
    // Sets the ids of the current and the previous champion season. A result of 0 means the
    // manager has taken the wrapper; on any other result it is still owned here and is deleted.
    static void setSeason(int current, int previous) {
        ChampionSeasonInfoWrapper* season = cLeagueManager::sharedClass()->createSeasonInfo(LEAGUE_SEASON_CHAMPION);
        ChampionSeason record{};
        record._curSeasonId = current;
        record._prevSeasonId = previous;
        season->setSeasonInfo(&record);
        if (cLeagueManager::sharedClass()->setSeasonInfo(LEAGUE_SEASON_CHAMPION, season) != 0) delete season;
    }
    // Adds one league's run to a season, with the same ownership rule as setSeason(): the wrapper
    // is deleted here only if the manager does not take it.
    static void addRun(int season, int league, int wins, int games, int entries, int streak) {
        ChampionLeagueInfoWrapper* run = cLeagueManager::sharedClass()->createLeagueInfo(LEAGUE_SEASON_CHAMPION);
        ChampionLeague record{};
        record._seasonId = season;
        record._leagueId = league;
        record._totalWinCount = wins;
        record._totalGameCount = games;
        record._participateCount = entries;
        record._maxConsecutiveWin = streak;
        run->setLeagueInfo(&record);
        if (cLeagueManager::sharedClass()->setLeagueInfo(LEAGUE_SEASON_CHAMPION, run) != 0) delete run;
    }
    cReviveGiftPopup* openRevive(const std::vector<int64_t>& returned) {
        // The list must be in place before InitInviteMeFriendList() below, which makes the rows
        // from it.
        g->setReturnedFriendList(returned);
        cReviveGiftPopup* popup = cReviveGiftPopup::node();
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        // Tag 900 is the one the closing test uses to see whether the popup is still open.
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, 900, true);
        popup->InitInviteMeFriendList(false);
        return popup;
    }
    static void press(CCZqUILayer* target, const char* name) {
        EXPECT_TRUE(target->sendCommand(name)) << name;
    }
};

TEST(LeagueSeasonRecord, SumsTheSeasonsRunsAndKeepsTheLongestStreakWithTheLowerLeagueOnATie) {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    // This test runs without the fixture, so it has to clear the shared manager itself.
    leagues->Clear();
    struct Run {
        int season, league, wins, games, entries, streak;
    } runs[] = {{5, 1, 7, 10, 2, 4}, {5, 2, 3, 5, 1, 6}, {5, 4, 0, 2, 1, 6}, {4, 3, 1, 4, 1, 9}};
    for (const Run& r : runs) {
        ChampionLeagueInfoWrapper* run = leagues->createLeagueInfo(LEAGUE_SEASON_CHAMPION);
        ChampionLeague record{};
        record._seasonId = r.season;
        record._leagueId = r.league;
        record._totalWinCount = r.wins;
        record._totalGameCount = r.games;
        record._participateCount = r.entries;
        record._maxConsecutiveWin = r.streak;
        run->setLeagueInfo(&record);
        // Must be 0, since from then on the manager holds the run and the test does not delete it.
        ASSERT_EQ(leagues->setLeagueInfo(LEAGUE_SEASON_CHAMPION, run), 0);
    }
    struct Case {
        // Season 5 sums to 7+3+0 = 10 wins, 10+5+2 = 17 games and 2+1+1 = 4 entries. Leagues 2 and
        // 4 tie on a streak of 6, so the lower one, 2, is the best. bestWins is that streak of 6,
        // not the run's 3 wins, and bestEntries is that run's own count. Seasons 0 and 7 have no
        // runs and give zeros with league -1.
        int season, wins, games, entries, bestLeague, bestWins, bestEntries;
    } cases[] = {{5, 10, 17, 4, 2, 6, 1}, {4, 1, 4, 1, 3, 9, 1}, {0, 0, 0, 0, -1, 0, 0}, {7, 0, 0, 0, -1, 0, 0}};
    for (const Case& c : cases) {
        const cLeagueManager::SeasonRecord r = leagues->getSeasonRecord(LEAGUE_SEASON_CHAMPION, c.season);
        EXPECT_EQ(r.winCount, c.wins) << c.season;
        EXPECT_EQ(r.playCount, c.games) << c.season;
        EXPECT_EQ(r.entryCount, c.entries) << c.season;
        EXPECT_EQ(r.bestLeagueId, c.bestLeague) << c.season;
        EXPECT_EQ(r.bestWinCount, c.bestWins) << c.season;
        EXPECT_EQ(r.bestEntryCount, c.bestEntries) << c.season;
    }
    // The runs were stored for the champion type, so another type finds none, even for season 5.
    EXPECT_EQ(leagues->getSeasonRecord(LEAGUE_SEASON_JACKPOT, 5).bestLeagueId, -1);
}

TEST_F(SeasonsAndReviveTest, TheChampionTabShowsTheBestRunThenThisAndLastSeason) {
    enterLobby();
    // Season and runs are in place before the popup is opened and the tab pressed.
    setSeason(5, 4);
    addRun(5, 1, 7, 10, 2, 4);
    addRun(5, 2, 3, 5, 1, 6);
    addRun(4, 3, 1, 4, 1, 1);
    cFriendDetail* popup = cFriendDetail::node();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->InitFriendDetailMyInfo(FRIEND_DETAIL_MY_LOBBY));
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cFriendDetail, true);
    popup->OnCommand(popup, const_cast<char*>("<btn>champion"));
    CCZqScrollLayer* content = popup->getControlAsCCZqScrollLayer("<scroll>content");
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->getItemCount(), 3);
    engine::Node* best = content->getItemByIndex(0);
    // The best run is league 2 of season 5, by its streak of 6 over league 1's 4. Its "wins"
    // figure is the streak, and its entries are that run's 1, not the season's 3.
    EXPECT_EQ(textOf(best, "<text>score1"), "wins 6");
    EXPECT_EQ(textOf(best, "<text>score2"), "entries 1");
    struct Case {
        // Season 5 has 7+3 = 10 wins in 10+5 = 15 games from 2+1 = 3 entries; 66.67 is cut to
        // "66%". Season 4 has 1 win in 4 games, so "25%". The rate is in score3 and the entries
        // are in score4.
        int item;
        const char *wins, *games, *entries, *rate, *detail;
    } cases[] = {{1, "wins 10", "games 15", "entries 3", "66%", "this season"},
                 {2, "wins 1", "games 4", "entries 1", "25%", "last season"}};
    for (const Case& c : cases) {
        engine::Node* panel = content->getItemByIndex(c.item);
        EXPECT_EQ(textOf(panel, "<text>score1"), c.wins) << c.item;
        EXPECT_EQ(textOf(panel, "<text>score2"), c.games) << c.item;
        EXPECT_EQ(textOf(panel, "<text>score4"), c.entries) << c.item;
        EXPECT_EQ(textOf(panel, "<text>score3"), c.rate) << c.item;
        EXPECT_EQ(textOf(panel, "<text>detail"), c.detail) << c.item;
    }
    // Back to the week: one panel again, with the level line and the week's likes.
    me()->stGamePlay.WeeklyPopularPoint = 12;
    popup->OnCommand(popup, const_cast<char*>("<btn>weekly"));
    // The same scroll list is reused, so a count of 1 also shows that the three champion panels
    // were removed.
    ASSERT_EQ(content->getItemCount(), 1);
    EXPECT_EQ(textOf(content->getItemByIndex(0), "<text>Level"), "Lv.0");
    EXPECT_EQ(textOf(content->getItemByIndex(0), "<text>like2"), "12");
}

TEST_F(SeasonsAndReviveTest, WithoutASeasonTheChampionPanelsShowZeros) {
    enterLobby();
    cFriendDetail* popup = cFriendDetail::node();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->InitFriendDetailMyInfo(FRIEND_DETAIL_MY_LOBBY));
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cFriendDetail, true);
    // No season was set after the clearing in SetUp, yet the tab must still build its three
    // panels.
    popup->OnCommand(popup, const_cast<char*>("<btn>champion"));
    CCZqScrollLayer* content = popup->getControlAsCCZqScrollLayer("<scroll>content");
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->getItemCount(), 3);
    EXPECT_EQ(textOf(content->getItemByIndex(0), "<text>score1"), "wins 0");
    EXPECT_EQ(textOf(content->getItemByIndex(1), "<text>score3"), "0%");  // no game divides by nothing
}

TEST(FriendDetailRules, TheExperienceGaugeIsEmptyBeforeLoginOrForAnEmptySpanAndFullForANegativeOne) {
    struct Case {
        bool login;
        int into, span;
        // 50 of 200 gives 0.25. A span of 0 gives 0 without dividing, and a span of -3 gives a
        // full gauge. Without login the same 50 of 200 gives 0, so the login is what decides
        // there.
        float ratio;
    } cases[] = {{true, 50, 200, 0.25f}, {true, 5, 0, 0.0f}, {true, 5, -3, 1.0f}, {false, 50, 200, 0.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(cFriendDetail::ExpRatio(c.login, c.into, c.span), c.ratio) << c.into << "/" << c.span;
}

TEST_F(SeasonsAndReviveTest, ReviveRowsNameMessengerAndBookmarkedFriendsAndTheChoiceSendsItsId) {
    enterLobby();
    cFriendInfo* pal = addFriend(71);
    pal->setName("pal");
    cFriendInfo* marked = addFriend(72, FRIEND_TYPE_BOOKMARK);
    // Not a friend but with a bookmark record: the row must take its name from that record, as no
    // name is set on the friend entry itself.
    marked->setIsFriend(false);
    BookMarkFriendInfo bookmark{};
    bookmark.friendUserUID = 72;
    std::snprintf(bookmark.friendNickName, sizeof bookmark.friendNickName, "%s", "marked");
    bookmark.friendType = 4;
    marked->setBookMarkInfo(bookmark);
    cReviveGiftPopup* popup = openRevive({71, 0, 72, 99});
    ASSERT_NE(popup, nullptr);
    // Rows for the messenger friend and the bookmarked player, in the list's order (the ok request
    // below names 71; the second row's choice is 72): none for the empty id or the stranger.
    CCZqScrollLayer* list = popup->getControlAsCCZqScrollLayer("<scroll>list");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItemCount(), 2);
    auto* first = dynamic_cast<cReviveGiftFriend*>(list->getItemByIndex(0));
    auto* second = dynamic_cast<cReviveGiftFriend*>(list->getItemByIndex(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(textOf(first, "<text>plyer"), "pal");
    EXPECT_EQ(textOf(second, "<text>plyer"), "marked");
    EXPECT_EQ(first->getParentPopup(), popup);
    CCZqMenuItemSpriteEx* ok = popup->getControlAsCCZqMenuItemSpriteEx("<btn>okBtn");
    ASSERT_NE(ok, nullptr);
    // Without a choice ok stays disabled; the first press on a row enables it.
    EXPECT_FALSE(ok->isEnabled());

    press(second, "<btn>inviteBtn");
    EXPECT_EQ(popup->getSelectUid(), 72);
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(textOf(popup, "<text>userName"), "marked");
    // A second choice replaces the first, so the request below must carry 71 and not 72.
    press(first, "<btn>inviteBtn");
    EXPECT_EQ(textOf(popup, "<text>userName"), "pal");
    clearSent();
    press(popup, "<btn>okBtn");
    const std::vector<std::vector<char>> bodies = sent(6030);
    ASSERT_EQ(bodies.size(), 1u);
    // The whole body is the chosen id as one 64-bit number, hence 8 bytes.
    ASSERT_EQ(bodies[0].size(), 8u);
    EXPECT_EQ(read<int64_t>(bodies[0], 0), 71);
}

TEST_F(SeasonsAndReviveTest, ClosingTheReviveGiftAfterAChoiceSendsNoRecommender) {
    enterLobby();
    addFriend(71);
    cReviveGiftPopup* popup = openRevive({71});
    ASSERT_NE(popup, nullptr);
    // Makes the choice directly, without pressing the row.
    popup->setSelctInfo(71);
    clearSent();
    // The friend left in the meantime: ok sends nothing and the popup stays.
    auto* friends = cSNSManager::getInstance()->getFriendMap();
    // The pointer is taken before the erase, as the map entry is what leads to the record, and it
    // is released after the ok press has been checked.
    cFriendInfo* gone = (*friends)["71"];
    friends->erase("71");
    press(popup, "<btn>okBtn");
    EXPECT_TRUE(sent(6030).empty());
    EXPECT_NE(cPopUpManager::sharedClass()->getInstantPopupByTag(900), nullptr);
    gone->release();
    // Closing does send the request, but with id 0, although 71 had been chosen.
    press(popup, "<btn>closeBtn");
    const std::vector<std::vector<char>> bodies = sent(6030);
    ASSERT_EQ(bodies.size(), 1u);
    ASSERT_EQ(bodies[0].size(), 8u);
    EXPECT_EQ(read<int64_t>(bodies[0], 0), 0);
}

}  // namespace
