// The champion league scene over the loopback peer: the create-room body, the automatic match of
// the created room, the ready and start requests of 4008 and 4301, the season's end, and the
// one-time reward gauge's nodes.
#include "ChampionLeagueFixture.h"

namespace roomtest {
namespace {

// A game mode together with the user limit and team byte that the create-room body must carry for
// it.
struct ModeCase {
    int mode;
    uint8_t maxUsers, team;
};

// Runs the whole fixture once per mode. The parameter is already available in SetUp, so the league
// and setting tables are written with it before the test body starts.
class ChampionLeagueStartTest : public ChampionLeagueSceneTest, public ::testing::WithParamInterface<ModeCase> {
protected:
    int leagueMode() const override { return GetParam().mode; }
};

// Checks the create-room request field by field at fixed byte offsets, and that pressing start
// also resets the match hint and sets the dual mode to suit the league.
TEST_P(ChampionLeagueStartTest, StartSendsTheLeagueRoomOfTheSeasonsModeAndLeague) {
    const ModeCase c = GetParam();
    makeRoom(false, CTEAM_SINGLE, 2, 1, kMe, 6);  // with the player's main deck
    // Mode 5 is the one that must end in dual mode, so the player gets dual decks for it. The flag
    // is cleared first, so that a true at the end can only have been set after this point.
    if (c.mode == 5) addDualDecks();
    g->setDualMode(false);
    cChampionLeagueScene* scene = enterLeague();
    ASSERT_NE(scene, nullptr);
    // A hint that is in use with kind 4 beforehand; without it the two checks for a reset hint
    // would prove nothing.
    cGlobal::stCCMInfo hint;
    hint.bUse = true;
    hint.CCMtype = 4;
    g->setCCMInfo(hint);
    // Drops whatever entering the scene has sent, so that the request counted below comes from the
    // button.
    clearSent();
    press(scene, "<btn>start");
    const auto create = sent(netid::CS_ASK_CREATEROOM);
    ASSERT_EQ(create.size(), 1u);
    EXPECT_EQ(g->getCCMInfo().CCMtype, 0) << "the losing-streak kind is reset";
    EXPECT_FALSE(g->getCCMInfo().bUse);
    // All offsets below count from here, so the user limit at room + 198 is byte 199 of the body
    // and the team byte at room + 197 is byte 198.
    const size_t room = 1;  // after the multi flag
    EXPECT_EQ(read<uint8_t>(create[0], room + 198), c.maxUsers);
    EXPECT_EQ(read<int32_t>(create[0], room + 2), 5) << "the own room-side number";
    EXPECT_EQ(read<int32_t>(create[0], room + 185), 4) << "the league's map";
    EXPECT_EQ(read<int32_t>(create[0], room + 189), 6);
    EXPECT_EQ(read<int32_t>(create[0], room + 193), kLeague);
    EXPECT_EQ(read<uint8_t>(create[0], room + 197), c.team);
    EXPECT_EQ(read<uint8_t>(create[0], room + 200), 1);
    EXPECT_EQ(read<int64_t>(create[0], room + 6), kMe);
    // Expected true for mode 5 and false for modes 1 and 4.
    EXPECT_EQ(g->getDualMode(), c.mode == 5);
}

// Mode 1 is a room for two with team byte 0. Modes 4 and 5 both give four users and team byte 1,
// and differ in the dual mode alone.
INSTANTIATE_TEST_SUITE_P(Modes, ChampionLeagueStartTest,
                         ::testing::Values(ModeCase{1, 2, 0}, ModeCase{4, 4, 1}, ModeCase{5, 4, 1}));

// The fixture lifts the time lock in SetUp. With the lock back on before the scene is entered, the
// press on start must send no create-room request.
TEST_F(ChampionLeagueSceneTest, AClosedLeagueRefusesTheStartWithTheTimeoutText) {
    g->setChampLeagueTimeLockFree(false);
    makeRoom(false, CTEAM_SINGLE, 2, 1, kMe, 6);
    cChampionLeagueScene* scene = enterLeague();
    ASSERT_NE(scene, nullptr);
    clearSent();
    press(scene, "<btn>start");
    EXPECT_TRUE(sent(netid::CS_ASK_CREATEROOM).empty());
}

TEST_F(ChampionLeagueSceneTest, TheCreatedRoomIsPutIntoAutomaticMatching) {
    cChampionLeagueScene* scene = enterLeague();
    ASSERT_NE(scene, nullptr);
    // The reply received below has an empty body, so the room number 12 in the following request
    // has to come from this room, which must exist before the reply arrives.
    makeRoom(false, CTEAM_SINGLE, 2, 1, kMe, 6);
    clearSent();
    receive(netid::SC_CREATEROOM, {});
    const auto insert = sent(netid::CS_INSERT_AUTO_MATCH_ROOM);
    ASSERT_EQ(insert.size(), 1u);
    EXPECT_EQ(read<int32_t>(insert[0], 0), 12);
    EXPECT_TRUE(cLeagueManager::sharedClass()->isCreatedRoom(LEAGUE_SEASON_CHAMPION));
}

// The player is master of a room of four. Ready states from seats 1 and 2 send nothing; the one
// from seat 3 makes three and triggers a single start request, with the room number at byte 0 and
// the master's id at byte 8.
TEST_F(ChampionLeagueSceneTest, TheTeamMasterStartsWhenExactlyThreeOthersAreReady) {
    ASSERT_NE(enterLeague(), nullptr);
    makeRoom(false, CTEAM_TEAM, 4, 4, kMe, 6);
    // The selected game type has to match the room: 1 goes with the team room here, 0 with the
    // solo rooms in the next test.
    g->setSelectGameType(1);
    clearSent();
    readyState(1, 2);
    readyState(2, 2);
    EXPECT_TRUE(sent(netid::CS_ASK_STARTGAME).empty());
    readyState(3, 2);
    const auto start = sent(netid::CS_ASK_STARTGAME);
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(read<int32_t>(start[0], 0), 12);
    EXPECT_EQ(read<int64_t>(start[0], 8), kMe);
}

// Covers both sides of a solo room: first as its master, then as a guest in a room that belongs to
// player 2001.
TEST_F(ChampionLeagueSceneTest, TheSoloMasterStartsWhenTheOtherIsReadyAndAGuestReadiesOnce) {
    ASSERT_NE(enterLeague(), nullptr);
    makeRoom(false, CTEAM_SINGLE, 2, 2, kMe, 6);
    g->setSelectGameType(0);
    clearSent();
    // State 1 is not ready yet, so the master must stay silent; the same seat with state 2 then
    // starts the game.
    readyState(1, 1);
    EXPECT_TRUE(sent(netid::CS_ASK_STARTGAME).empty());
    readyState(1, 2);
    EXPECT_EQ(sent(netid::CS_ASK_STARTGAME).size(), 1u);

    makeRoom(false, CTEAM_SINGLE, 2, 2, 2001, 6);
    g->setSelectGameType(0);
    // Removes the start request of the first half, so that the READY counted next belongs to the
    // guest's entry.
    clearSent();
    receive(netid::SC_ACCEPT_ENTERROOM, std::vector<char>(16, 0));
    EXPECT_EQ(sent(netid::CS_READY).size(), 1u) << "a guest of a solo room sends READY once";
}

TEST_F(ChampionLeagueSceneTest, TheSeasonsEndLeadsBackToTheLobby) {
    ASSERT_NE(enterLeague(), nullptr);
    // Frames with the clock unchanged show that the scene stays while the season runs; otherwise
    // the later change could not be put down to the season's end.
    frames(2, 0.8f);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_CHAMPION_LEAGUE);
    // The clock stood 3600 seconds before the end, so it now equals endTime, and that second
    // already counts as over.
    clock += 3600;
    frames(2, 0.8f);
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
}

// Checks place and size of the reward nodes. A node's centre lies at gauge width times its wins
// divided by the wins of the last reward.
TEST_F(ChampionLeagueSceneTest, TheGaugeNodesSitAtTheirWinsOfTheLastReward) {
    cChampionLeagueScene* scene = enterLeague();
    ASSERT_NE(scene, nullptr);
    CCZqUILayer* bg = scene->getBG();
    ASSERT_NE(bg, nullptr);
    CCZqLayer* holder = bg->getControlAsCCZqLayer("<layer>challenge_progress");
    ASSERT_NE(holder, nullptr);
    // The progress panel is no named control of the match layout; the scene hangs it into the
    // holder layer under a tag, and it is found by that tag.
    auto* progress = dynamic_cast<CCZqUILayer*>(holder->getChildByTag(cChampionLeagueScene::tagProgress));
    ASSERT_NE(progress, nullptr);
    CCZqLayer* nodes = progress->getControlAsCCZqLayer("<_layer>gauge_reward");
    ASSERT_NE(nodes, nullptr);
    // One node for each one-time reward at 3, 5 and 10 wins; the repeat reward gets none.
    ASSERT_EQ(nodes->getChildrenCount(), 3u);
    const float width = progress->getControlAsCCZqLayer("<_layer>gauge")->getContentSize().width;
    ASSERT_EQ(width, 300.0f);
    std::vector<float> xs;
    // Half the width is added because the comparison is about centres: 300 * 3 / 10 = 90, 300 * 5
    // / 10 = 150 and 300 * 10 / 10 = 300.
    for (engine::Node* n : nodes->getChildren()) xs.push_back(n->getPositionX() + n->getContentSize().width / 2);
    EXPECT_EQ(xs, (std::vector<float>{90.0f, 150.0f, 300.0f}));
    // Each node is as large as its layout (not the window), so that it stands on the gauge.
    for (engine::Node* n : nodes->getChildren()) {
        auto* node = dynamic_cast<CCZqUILayer*>(n);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getContentSize(), node->getUIRect().size);
        EXPECT_LT(node->getContentSize().width, engine::Director::getInstance()->getWinSize().width);
    }
    EXPECT_EQ(scene->getMaxAccWinCount(), 10);
    // No league record was set in this test, so the count starts at zero.
    EXPECT_EQ(scene->getCurWinCount(), 0);
}

TEST_F(ChampionLeagueSceneTest, AfterAWinTheGaugeWaitsThenRunsToTheNewWins) {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    ChampionLeague record{};
    record._seasonId = 1;
    record._leagueId = kLeague;
    record._bActive = 1;
    // Three wins of which none is rewarded yet; against the last reward at 10 wins the gauge has
    // to end at 3 / 10 = 0.3.
    record._winCount = 3;
    record._rewardWinCount = 0;
    ChampionLeagueInfoWrapper* run = leagues->createLeagueInfo(LEAGUE_SEASON_CHAMPION);
    run->setLeagueInfo(&record);
    // The record and the win flag have to be in place before the scene is entered, because the
    // scene takes the flag over on entry and clears the global one.
    ASSERT_EQ(leagues->setLeagueInfo(LEAGUE_SEASON_CHAMPION, run), 0);
    g->setInGameWinFlag(1);
    cChampionLeagueScene* scene = enterLeague();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(g->getInGameWinFlag(), 0) << "the scene takes the flag";
    // Looks the sprite up afresh on each call, so no pointer is kept across frames; null means
    // that the panel or the sprite is not there.
    auto gauge = [&]() -> CCZqSprite* {
        CCZqLayer* holder = scene->getBG()->getControlAsCCZqLayer("<layer>challenge_progress");
        auto* progress = dynamic_cast<CCZqUILayer*>(holder->getChildByTag(cChampionLeagueScene::tagProgress));
        CCZqLayer* layer = progress ? progress->getControlAsCCZqLayer("<_layer>gauge") : nullptr;
        return layer ? dynamic_cast<CCZqSprite*>(layer->getChildByTag(cChampionLeagueScene::tagGauge)) : nullptr;
    };
    frames(1, 0.5f);  // the result check: nothing queued, so the scene animates now
    ASSERT_NE(gauge(), nullptr);
    EXPECT_TRUE(scene->getDirection()) << "buttons wait while the gauge runs";
    const float before = gauge()->aniGetProgressRatio();
    // Two frames of 0.15 s use up just the 0.3 s wait, so the ratio must still equal the one read
    // before.
    frames(2, 0.15f);
    EXPECT_EQ(gauge()->aniGetProgressRatio(), before) << "the gauge waits 0.3 s";
    frames(6, 0.1f);  // 0.3 s of running, and a frame for each step of the sequence to start
    EXPECT_FLOAT_EQ(gauge()->aniGetProgressRatio(), 0.3f);
    EXPECT_FALSE(scene->getDirection());
}

TEST_F(ChampionLeagueSceneTest, AnOpeningPastMidnightRunsUntilItsCloseOnTheNextDay) {
    // The text is replaced by a bare pattern, so that the labels show nothing but the filled-in
    // times, such as 10:00-10:30.
    cStringTable::sharedClass()->setText("s6489", "##STARTTIMEHOUR##:##STARTTIMEMIN##-##ENDTIMEHOUR##:##ENDTIMEMIN##");
    const int64_t end = tables.FindChampionSeason(1)->endTime;  // a midnight
    // One day before the end is the midnight that opens the last day. At 00:30 the 22:00 opening
    // of the evening before is still running.
    clock = end - 86400 + 30 * 60;  // 00:30
    cChampionLeagueScene* scene = enterLeague();
    ASSERT_NE(scene, nullptr);
    CCZqLayer* holder = scene->getBG()->getControlAsCCZqLayer("<layer>prize_info");
    auto* prize = dynamic_cast<CCZqUILayer*>(holder->getChildByTag(cChampionLeagueScene::tagPrize));
    ASSERT_NE(prize, nullptr);
    CCZqScrollLayer* list = prize->getControlAsCCZqScrollLayer("<scroll>ing");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItemCount(), 2);
    auto* morning = dynamic_cast<CCZqUILayer*>(list->getItemByIndex(0));
    auto* night = dynamic_cast<CCZqUILayer*>(list->getItemByIndex(1));
    // An idle row shows its times in time1 and hides ing1; the running row does the reverse.
    EXPECT_EQ(label(morning, "<text>time1"), "10:00-10:30");
    EXPECT_FALSE(visible(morning, "<_text>ing1"));
    EXPECT_EQ(label(night, "<_text>ing1"), "22:00-02:00") << "running at 00:30";
    EXPECT_FALSE(visible(night, "<text>time1"));
    // Each row is as large as its layout (not the window), so that the list stacks them one
    // under the other inside its place.
    for (CCZqUILayer* row : {morning, night}) {
        EXPECT_EQ(row->getContentSize(), row->getUIRect().size);
        EXPECT_LT(row->getContentSize().height, engine::Director::getInstance()->getWinSize().height);
    }
}

// At 12:00 the first opening is over and the next starts at 22:00, so the balloon shows ten hours.
// The off button stands in place of start although the fixture has lifted the time lock.
TEST_F(ChampionLeagueSceneTest, WhileClosedTheBalloonCountsDownToTheNextOpening) {
    const int64_t end = tables.FindChampionSeason(1)->endTime;  // a midnight
    clock = end - 86400 + 12 * 3600;                            // 12:00, between the two openings
    cChampionLeagueScene* scene = enterLeague();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(visible(scene->getBG(), "<btn>game_play_off"));
    EXPECT_FALSE(visible(scene->getBG(), "<btn>start"));
    CCZqLayer* holder = scene->getBG()->getControlAsCCZqLayer("<_layer>time");
    ASSERT_NE(holder, nullptr);
    auto* balloon = dynamic_cast<CCZqUILayer*>(holder->getChildByTag(cChampionLeagueScene::tagBalloon));
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(label(balloon, "<_text>time1"), "10:00:00");
    // Frames do not move the clock, so it is advanced by hand; the frames after it let the scene
    // redraw the label, one second less.
    clock += 1;
    frames(2, 0.5f);
    EXPECT_EQ(label(balloon, "<_text>time1"), "09:59:59");
}

}  // namespace
}  // namespace roomtest
