// The lobby's event board: the friend-ranking kind's digits, minimum-player texts and reward
// marks, the all-user kind's rank texts and claim, the invitation kind's counters, and the week
// count-down.
#include <string>

#include "LobbyPanelFixture.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Lobby/cLobbyEvent.h"
#include "model/GlobalTags.h"
#include "model/cUtil.h"
#include "model/cUtilRank.h"
#include "zqrender/XSprAniData.h"

namespace {

using lobbypanel::LobbyPanelTest;
using lobbypanel::read;

// The ranking is filled through rankFriends and rankMe before a board is opened, since nothing
// here refreshes the digits of a board that is already open. The static readers take the layer to
// search as a parameter, because the ranking kind keeps its controls in the layer from
// getpContent, while the all-user and invitation kinds are read on the board itself.
class EventBoardTest : public LobbyPanelTest {
protected:
    void SetUp() override {
        LobbyPanelTest::SetUp();
        // cUtil::rankingMan is shared by the whole process, so entries left by an earlier test
        // would shift the ranks and the player count expected here. It is emptied before the test
        // adds its own.
        cUtil::rankingMan.ApplyScoreCache();
        cUtil::rankingMan.Clear();
        cStringTable* t = cStringTable::sharedClass();
        // Short formats stand in for the game's strings, so that a test can compare a whole text:
        // s1875 with 11 gives "11 players", s1680 gives "1d 2h 3m". They are set before the lobby
        // is entered, and so before a board builds its texts.
        for (const auto& kv : std::vector<std::pair<const char*, const char*>>{
                 {"s1875", "%d players"}, {"s1874", "top %d"}, {"gs1024", "at least %d"}, {"gs1025", "need %d"},
                 {"s1680", "%dd %dh %dm"}})
            t->setText(kv.first, kv.second);
        enterLobby();
    }
    // Builds a board of the given kind and hangs it into the current scene under the reward popup
    // tag. Tests that open several boards in a loop remove the popup by that same tag before the
    // next round.
    cLobbyEvent* open(int kind) {
        cLobbyEvent* board = cLobbyEvent::node();
        EXPECT_NE(board, nullptr);
        EXPECT_TRUE(board->InitLobbyEvent(kind));
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(board, tagPOPMGR_instant_cLobbyEvent_RANK_REWARD_POPUP,
                                                                   false);
        return board;
    }
    // n friends ranked above every later entry.
    void rankFriends(int n) {
        // Friend i gets the id 3000 + i and the score 10000 - i, so scores fall without ties. With
        // n = 36 they run from 10000 to 9965, far above the score 1 that the tests give the
        // player. The entries are not sorted here; rankMe does that.
        for (int i = 0; i < n; ++i) {
            cFriendInfo* f = addFriend(3000 + i);
            f->setScore(10000 - i);
            f->setUpdateDateTime(1);
            _RankSortInfo info;
            info.score = 10000 - i;
            info.uid = std::to_string(3000 + i);
            cUtil::rankingMan.AddScoreInfo(info);
        }
    }
    // Adds the player, whose id is 1000, and then sorts. Call it after rankFriends, because the
    // sort covers just the entries added so far.
    void rankMe(int64_t score) {
        _RankSortInfo info;
        info.score = score;
        info.uid = "1000";
        cUtil::rankingMan.AddScoreInfo(info);
        cUtil::rankingMan.Sort();
    }
    // A missing control gives "<missing>" and not an empty string, so a test that expects "" fails
    // if the control's name no longer exists.
    static std::string textOf(CCZqUILayer* layer, const char* name) {
        CCZqFont* font = layer ? layer->getControlAsCCZqFont(name) : nullptr;
        return font ? std::string(font->getText().c_str()) : std::string("<missing>");
    }
    // A missing control counts as not visible, so an expected false does not prove that the
    // control exists.
    static bool visible(CCZqUILayer* layer, const char* name) {
        engine::Node* node = layer ? layer->getControl(name) : nullptr;
        return node && node->isVisible();
    }
    // The one digit layer a digit sprite draws; -1 for none or several.
    static int digitOf(CCZqUILayer* layer, const char* name) {
        CCZqSprite* sprite = layer ? layer->getControlAsCCZqSprite(name) : nullptr;
        if (!sprite) return -1;
        int shown = -1;
        // A digit sprite carries the layers 0 to 9 and shows a number by hiding the other nine.
        // For a 7, nine layers are skipped and 7 is returned; a sprite whose digit was never set
        // still has ten layers showing and gives -1 at the second one.
        for (int i = 0; i < 10; ++i) {
            XOVERRIDELAYERINFO* info = sprite->aniGetOverrideLayerInfo(i);
            if (!info) return -1;
            // bHidden counts only together with its flag; without the flag the layer is taken as
            // drawn.
            if ((info->byFlags & kOverrideVisible) && info->bHidden) continue;
            if (shown != -1) return -1;
            shown = i;
        }
        return shown;
    }
};

TEST_F(EventBoardTest, ExactlyTheMinimumOfPlayersHidesTheGreyedGiftsAndTheMinimumTexts) {
    // Ten friends and the player make eleven, exactly the minimum, so this is the lowest count at
    // which the greyed gifts disappear.
    rankFriends(10);
    g->setMyUpdateDateTime(kNow);
    rankMe(1);
    cLobbyEvent* board = open(cLobbyEvent::kModeRanking);
    CCZqUILayerEx* content = board->getpContent();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(textOf(content, "<text>playnum"), "11 players");
    EXPECT_FALSE(visible(content, "<scene>gift1_d"));
    EXPECT_FALSE(visible(content, "<scene>gift2_d"));
    EXPECT_EQ(textOf(content, "<text>lanktext1"), "");
    EXPECT_EQ(textOf(content, "<text>lanktext3"), "");
    EXPECT_EQ(textOf(content, "<text>lanktext4"), "");
}

TEST_F(EventBoardTest, BelowTheMinimumTheGreyedGiftsAndTheMinimumTextsShow) {
    // Nine friends and the player make ten, one short of the minimum. The texts name the minimum
    // itself, 11, and not how many players are missing.
    rankFriends(9);
    g->setMyUpdateDateTime(kNow);
    rankMe(1);
    CCZqUILayerEx* content = open(cLobbyEvent::kModeRanking)->getpContent();
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(visible(content, "<scene>gift1_d"));
    EXPECT_TRUE(visible(content, "<scene>gift2_d"));
    EXPECT_EQ(textOf(content, "<text>lanktext1"), "");
    EXPECT_EQ(textOf(content, "<text>lanktext3"), "at least 11");
    EXPECT_EQ(textOf(content, "<text>lanktext4"), "need 11");
}

// The player's rank is the number of friends above plus one. So 36 above gives rank 37 with the
// digits 3 and 7, 8 above gives rank 9 with the tens hidden, and 104 above gives rank 105, which
// is drawn as 99. An unranked player gets a single 0.
TEST_F(EventBoardTest, TheRankDigitsShowTensAndUnitsAndNinetyNineFromAHundredOn) {
    struct Case {
        int above;  // friends ranked above the player; -1: the player is not ranked
        bool tensShown;
        int tens;
        int units;
    } cases[] = {{-1, false, -1, 0}, {36, true, 3, 7}, {8, false, -1, 9}, {104, true, 9, 9}};
    for (const Case& c : cases) {
        // Both the ranking and the friend map are emptied, because rankFriends hands out the same
        // ids from 3000 again and the last case's entries would change this case's rank.
        cUtil::rankingMan.Clear();
        cSNSManager::ClearMap(cSNSManager::getInstance()->getFriendMap());
        if (c.above >= 0) {
            rankFriends(c.above);
            rankMe(1);
        }
        CCZqUILayerEx* content = open(cLobbyEvent::kModeRanking)->getpContent();
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(visible(content, "<scene>num1"), c.tensShown) << c.above;
        // The tens digit is compared only where it shows; the -1 in the other rows of the table is
        // a filler.
        if (c.tensShown) { EXPECT_EQ(digitOf(content, "<scene>num1"), c.tens) << c.above; }
        EXPECT_EQ(digitOf(content, "<scene>num2"), c.units) << c.above;
        cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cLobbyEvent_RANK_REWARD_POPUP);
    }
}

// SelectMark is static and depends on the count alone, so this runs without the lobby fixture. The
// marks begin at 10, 30, 50, 70, 90 and 100, and pairs such as 9 and 10 or 89 and 90 pin the exact
// edge. Past 100 the mark stays 6.
TEST(EventBoardRules, TheRewardMarkFollowsTheThresholds) {
    struct Case {
        int count, mark;
    } cases[] = {{0, 0}, {9, 0}, {10, 1}, {29, 1}, {30, 2}, {50, 3}, {70, 4}, {89, 4}, {90, 5}, {100, 6}, {5000, 6}};
    for (const Case& c : cases) EXPECT_EQ(cLobbyEvent::SelectMark(c.count), c.mark) << c.count;
}

TEST_F(EventBoardTest, TheSelectedRewardMarkIsTheOnlyOneShown) {
    // 72 lies between the thresholds 70 and 90 and so selects mark 4. The loop looks at the six
    // marks in turn, so a second one left visible fails too.
    g->setRankEventSelectCount(72);
    CCZqUILayerEx* content = open(cLobbyEvent::kModeRanking)->getpContent();
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(visible(content, ("<scene>select2_" + std::to_string(i)).c_str()), i == 4) << i;
}

TEST_F(EventBoardTest, TheWeekCountDownCountsWholeMinutesAndIsEmptyOnceOver) {
    cLobbyEvent* board = open(cLobbyEvent::kModeRanking);
    const int64_t now = g->getServerTime();
    // The remaining 93839 seconds are one day, two hours, three minutes and 59 seconds. The 59
    // seconds must be dropped, not rounded up to a fourth minute.
    g->getWeekData()->m_WeekEndTime = now + 86400 + 2 * 3600 + 3 * 60 + 59;
    board->UpdateWeekClearTimeCounter();
    EXPECT_EQ(textOf(board->getpContent(), "<text>time"), "1d 2h 3m");
    // An end equal to the current time leaves zero seconds, which already counts as over.
    g->getWeekData()->m_WeekEndTime = now;
    board->UpdateWeekClearTimeCounter();
    EXPECT_EQ(textOf(board->getpContent(), "<text>time"), "");
}

// Rank 1001 of 2000 is 50.05 percent and shows as 50, while rank 1000 still shows its number. Rank
// 5000 of 10 would be far over 100 percent and is held at 100. A total of 0 also gives 100, so it
// must not be used as a divisor.
TEST_F(EventBoardTest, TheAllUserRankShowsItsPercentileAboveAThousandAndItsNumberUpToIt) {
    struct Case {
        int rank, total;
        const char* text;
    } cases[] = {{1001, 2000, "top 50%"}, {1000, 2000, "rank 1000"}, {5000, 10, "top 100%"}, {1500, 0, "top 100%"}};
    for (const Case& c : cases) {
        g->setMyAllRankReward(0);
        g->setMyCurrentAllRank(c.rank);
        g->setMyCurrentAllRankTotalUser(c.total);
        cLobbyEvent* board = open(cLobbyEvent::kModeAllRank);
        EXPECT_EQ(textOf(board, "<text>rank"), c.text) << c.rank << "/" << c.total;
        cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cLobbyEvent_RANK_REWARD_POPUP);
    }
}

TEST_F(EventBoardTest, TheClaimSendsLastWeeksRankAndCloses) {
    g->setMyAllRankReward(1);
    g->setMyLastWeekAllRank(77);
    cLobbyEvent* board = open(cLobbyEvent::kModeAllRank);
    EXPECT_FALSE(visible(board, "<text>Rankinfo"));
    // Messages sent while entering the lobby and opening the board are dropped, so that the single
    // 2918 found below comes from the button. Its first four bytes hold last week's rank.
    clearSent();
    board->OnCommand(board, const_cast<char*>("<btn>reward"));
    const auto claims = sent(2918);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(read<int32_t>(claims[0], 0), 77);
    EXPECT_TRUE(board->getIsClosingPopup());
}

// Here num1, num2 and num3 are hundreds, tens and units, unlike the ranking kind, where num1 is
// the tens. Leading places are hidden, but the units show even for 0. At 30 two milestones are
// checked; at 200 the third and the full mark join them.
TEST_F(EventBoardTest, TheInvitationCountersShowTheDigitsMilestonesAndTheFullMark) {
    struct Case {
        int count;
        bool hundreds, tens;
        int units;
        bool checks[3];
        bool full;
    } cases[] = {{0, false, false, 0, {false, false, false}, false},
                 {30, false, true, 0, {true, true, false}, false},
                 {200, true, true, 0, {true, true, true}, true}};
    for (const Case& c : cases) {
        me()->inviteCount = c.count;
        cLobbyEvent* board = open(cLobbyEvent::kModeInvite);
        EXPECT_EQ(visible(board, "<scene>num1"), c.hundreds) << c.count;
        EXPECT_EQ(visible(board, "<scene>num2"), c.tens) << c.count;
        EXPECT_TRUE(visible(board, "<scene>num3")) << c.count;
        EXPECT_EQ(digitOf(board, "<scene>num3"), c.units) << c.count;
        if (c.hundreds) { EXPECT_EQ(digitOf(board, "<scene>num1"), c.count / 100); }
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(visible(board, ("<scene>check" + std::to_string(i + 1)).c_str()), c.checks[i]) << c.count << i;
        EXPECT_EQ(visible(board, "<scene>content"), c.full) << c.count;
        cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cLobbyEvent_RANK_REWARD_POPUP);
    }
}

}  // namespace
