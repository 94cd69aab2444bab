// The jackpot league scene over the loopback peer: the ranking pages of 8289 and 8290, the rank
// display rule, the league room of the start button, 4007, 4008 and 4301, the opening hours and
// the balloon, the season's end, and the result popups the league manager queues for it.
#include "JackpotLeagueFixture.h"

namespace roomtest {
namespace {

TEST(JackpotRankRule, RanksShowAsSpriteNumberOrPercentage) {
    struct Case {
        int rank, total;
        const char* scene;
        const char* number;
    };
    // Ranks 1 to 3 have sprites, 4 to 1000 show as numbers, and from 1001 on the share of the
    // total is shown: 1001 * 100 / 2000 is cut to 50%. A total of 0 must not be divided by; it
    // counts as 1, which gives 100100%. Rank 0 shows nothing.
    for (const Case& c : {Case{3, 10, "rank_3", ""}, Case{1, 0, "rank_1", ""}, Case{4, 10, "", "4"}, Case{1000, 2000, "", "1000"},
                          Case{1001, 2000, "", "50%"}, Case{1001, 0, "", "100100%"}, Case{0, 5, "", ""}}) {
        SCOPED_TRACE(c.rank);
        const jackpotrank::Shown shown = jackpotrank::rankText(c.rank, c.total);
        EXPECT_EQ(shown.scene, c.scene);
        EXPECT_EQ(shown.number, c.number);
    }
}

// Follows the ranking from entry to the second page: entering asks for the own rank, its answer
// adds the own row and asks for the first page, and the page fills the list and sets the point
// from which the next request starts.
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
    // Taken from the request instead of being written down here, so the test does not depend on
    // the page length; the second request is compared with it below.
    const int32_t pageLength = read<int32_t>(first[0], 4);
    // The answer with the own rank has already added the own row, before a page has arrived.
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
    // One byte less than the three records announced in the header need, so the page has to be
    // refused as a whole and not listed in part.
    std::vector<char> cut(page.begin(), page.end() - 1);
    receive(netid::CSC_JACKPOT_LEAGUE_RANK_RANGE_INFO, cut);
    EXPECT_EQ(tags(list), (std::vector<int>{7}));
    EXPECT_TRUE(pushedPage().empty()) << "no rank loaded yet";

    receive(netid::CSC_JACKPOT_LEAGUE_RANK_RANGE_INFO, page);
    // The page brings ranks 2, 6 and 1 in that order. The own record, rank 6, gets no second row,
    // and the other two are sorted. The own row keeps its place at the top and its tag 7, even
    // though the stored rank becomes 6.
    EXPECT_EQ(tags(list), (std::vector<int>{7, 1, 2})) << "the own record is not listed twice; the others by rank";
    auto* season = dynamic_cast<JackpotSeasonInfoWrapper*>(cLeagueManager::sharedClass()->getCurrentSeasonInfo(LEAGUE_SEASON_JACKPOT));
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(val(season->getMyRankInfo().rank), 6) << "the page's own record replaces the stored one";
    // The season's list holds the two other players; the own record is kept apart from it.
    EXPECT_EQ(season->getRankList().size(), 2u);
    const auto next = pushedPage();
    ASSERT_EQ(next.size(), 1u);
    // The highest rank on the page is the player's own 6, and it counts here although it is not
    // listed among the others.
    EXPECT_EQ(read<int32_t>(next[0], 0), 6) << "from the highest rank loaded";
    EXPECT_EQ(read<int32_t>(next[0], 4), 6 + pageLength) << "a page of the same length";
    // Index 0 is the own row, so index 1 is rank 1, held by uid 2002, which the page carried as
    // its last record.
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
    // Puts the content's top edge the given distance below the top of the visible area. With an
    // area from 0 to 300 and content 500 high, 71 gives y = 300 - 500 - 71 = -271, so the content
    // ends at 229.
    auto pullBy = [&](float beyond) {
        container->setPositionY(clip.origin.y + clip.size.height - container->getContentSize().height - beyond);
    };
    // The counterpart at the other end: the content's bottom edge is lifted the given distance
    // above the bottom of the visible area.
    auto pushBy = [&](float beyond) { container->setPositionY(clip.origin.y + beyond); };
    struct Case {
        bool top;
        float beyond;
        size_t rankAsks, pageAsks;
    };
    // The limit itself does not count: 70 asks for nothing at either end, 71 at the bottom asks
    // for one page. Pulling 71 at the top is tested separately because it empties the list.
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
    // The list is emptied even though the request itself is held back, because the scene already
    // asked for the rank when it was entered.
    EXPECT_EQ(list->getItemCount(), 0);
    EXPECT_TRUE(sent(netid::CS_JACKPOT_LEAGUE_RANK_INFO).empty());
    cNet::sharedClass()->resetPacketSendTime(netid::CS_JACKPOT_LEAGUE_RANK_INFO);
    // The position is worked out again because emptying the list can change the content height
    // that pullBy subtracts.
    pullBy(71);
    scene->scrollLayerScrolling(true, false);
    EXPECT_EQ(sent(netid::CS_JACKPOT_LEAGUE_RANK_INFO).size(), 1u) << "asked once the throttle is lifted";
    // At the total nothing more is asked.
    receive(netid::CSC_JACKPOT_LEAGUE_RANK_RANGE_INFO, rankPage(30, {rankRecord(2003, 30, 1)}));
    clearSent();
    // Well beyond the limit of 70, so it is the loaded rank 30, equal to the total of 30, that
    // holds the request back.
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
    // The own row has rank 0 and therefore tag 0. The second empty page must not add another empty
    // row below it.
    EXPECT_EQ(tags(scene->getRankList()), (std::vector<int>{0, cJackpotLeagueScene::tagEmptyRankRow}));
}

// An answer can arrive after the player has left the scene. The scene object is therefore called
// directly while the lobby is current: the rank and the total have to reach the season's data,
// with no follow-up request for a page.
TEST_F(JackpotLeagueSceneTest, TheOwnRankIsStoredOutsideTheSceneButTheListIsLeftAlone) {
    cJackpotLeagueScene* scene = enterLeague();
    ASSERT_NE(scene, nullptr);
    scenes->ChangeScene(SCENE_LOBBY);
    testsupport::finishSceneTransition();
    clearSent();
    // Nothing to parse and a null pointer; the call has to return without touching the body.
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
    // In the scene the own rank triggers the request for the first page; outside it there is no
    // list to fill, so none is sent.
    EXPECT_TRUE(sent(netid::CS_JACKPOT_LEAGUE_RANK_RANGE_INFO).empty());
}

// Covers both halves of opening a league room: the button sends the room request, and the server's
// answer leads to the matching request and marks the room as created.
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
    // The room record starts one byte into the body, so the offsets below are counted from there:
    // the map at 185 lies at byte 186 of the message.
    const size_t room = 1;
    EXPECT_EQ(read<uint8_t>(create[0], room + 198), 2) << "two players";
    EXPECT_EQ(read<int32_t>(create[0], room + 185), 4) << "the league's map";
    EXPECT_EQ(read<int32_t>(create[0], room + 189), kHigh);
    // The request names the league next to the seed; both have to agree with the active run made
    // by run().
    EXPECT_EQ(read<int32_t>(create[0], room + 193), kLeague);
    EXPECT_EQ(read<uint8_t>(create[0], room + 200), 1);
    EXPECT_EQ(read<int64_t>(create[0], room + 6), kMe);

    clearSent();
    // Sent messages were cleared just before, so the matching request found next is the reaction
    // to this answer and not to the button.
    receive(netid::SC_CREATEROOM, {});
    const auto insert = sent(netid::CS_INSERT_AUTO_MATCH_ROOM);
    ASSERT_EQ(insert.size(), 1u);
    EXPECT_EQ(read<int32_t>(insert[0], 0), 12);
    EXPECT_TRUE(cLeagueManager::sharedClass()->isCreatedRoom(LEAGUE_SEASON_JACKPOT));
}

// Walks through two reasons for not opening a room: first a fee the player cannot pay, then a fee
// of nothing without an active run. The test makes no call to run(), so the player has not entered
// the league in either part.
TEST_F(JackpotLeagueSceneTest, AFeeOfCurrency16ThatCannotBePaidShowsBox283AndNotEnteringShowsNoRoom) {
    {
        datatest::ContentRoot root;
        // The same row as in the fixture except for currency 16 and the payout; the player is
        // given no balance for it, so the fee of 40 is out of reach.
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
        // A fee of 0 takes the price out of the picture, so the missing run is what stops the
        // request.
        root.putRecords("Data/jf.dat", std::vector<JACKPOT_ATTENDANCE_FEE>{{30, kHigh, 0, 2, 2, 0, 10}});
        ASSERT_TRUE(tables.LoadJackpotChampionAttendanceFee("Data/jf.dat"));
    }
    ZqFileUtils::AddSearchPath(dir.path().c_str());
    ZqFileUtils::ClearSearchPath();
    // The scene was entered before the table was loaded again, so this shows that the fee is
    // looked up at the time of the call and not kept from entering.
    EXPECT_TRUE(scene->isAffordableFee());
    press(scene, "<btn>start");
    EXPECT_TRUE(sent(netid::CS_ASK_CREATEROOM).empty());
}

TEST_F(JackpotLeagueSceneTest, AGuestReadiesOnceAndTheMasterStartsWhenTheOtherIsReady) {
    ASSERT_NE(enterLeague(), nullptr);
    // The master is 2001 and not the player, which makes the player the guest of a full two-player
    // room.
    makeRoom(false, CTEAM_SINGLE, 2, 2, 2001, kHigh);
    g->setSelectGameType(0);
    g->setSelectSeedType(kHigh);
    clearSent();
    receive(netid::SC_ACCEPT_ENTERROOM, std::vector<char>(16, 0));
    EXPECT_EQ(sent(netid::CS_READY).size(), 1u) << "a guest of a solo room sends READY once";

    // The same room with the player as master. Game type and seed are set again after it, as for
    // the first room.
    makeRoom(false, CTEAM_SINGLE, 2, 2, kMe, kHigh);
    g->setSelectGameType(0);
    g->setSelectSeedType(kHigh);
    clearSent();
    // The first READY must not start the game; the request is expected after the second one.
    receive(netid::SC_READY, gamepeer::RoomScript::ReadyBody(1, 1));
    EXPECT_TRUE(sent(netid::CS_ASK_STARTGAME).empty());
    receive(netid::SC_READY, gamepeer::RoomScript::ReadyBody(1, 2));
    const auto start = sent(netid::CS_ASK_STARTGAME);
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(read<int32_t>(start[0], 0), 12);
}

TEST_F(JackpotLeagueSceneTest, AnotherSeedIgnoresEveryMessage) {
    ASSERT_NE(enterLeague(), nullptr);
    // Changed after entering, so the seed has to be compared when a message arrives. Both a rank
    // answer and a created room, which would each lead to a request, then stay without effect.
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
    // Belongs to the window that opened at 23:00 the evening before. Comparing for a time after
    // 23:00 and before 01:00 of the same day would miss it.
    clock = midnight + 30 * 60;  // 00:30
    cJackpotLeagueScene* scene = enterLeague();
    ASSERT_NE(scene, nullptr);
    CCZqScrollLayer* hours = scene->getBG()->getControlAsCCZqScrollLayer("<scroll>ing");
    ASSERT_NE(hours, nullptr);
    ASSERT_EQ(hours->getItemCount(), 2);
    // The rows follow the order of the opening-time table, so index 1 is the window from 23:00 to
    // 01:00.
    auto* night = dynamic_cast<CCZqUILayer*>(hours->getItemByIndex(1));
    EXPECT_EQ(label(night, "<_text>ing1"), "23:00-01:00") << "running at 00:30";
    EXPECT_FALSE(visible(night, "<text>time1"));

    // The scene is left and entered again after the clock is changed, so that it is built for the
    // closed hours.
    clock = midnight + 9 * 3600;  // 09:00, closed until 10:00
    scenes->ChangeScene(SCENE_LOBBY);
    testsupport::finishSceneTransition();
    scene = enterLeague();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(visible(scene->getBG(), "<btn>game_play_off"));
    CCZqLayer* holder = scene->getBG()->getControlAsCCZqLayer("<_layer>time");
    // The holder may be missing; in that case the balloon becomes null and the assertion below
    // reports it.
    auto* balloon = holder ? dynamic_cast<CCZqUILayer*>(holder->getChildByTag(cJackpotLeagueScene::tagBalloon)) : nullptr;
    ASSERT_NE(balloon, nullptr);
    // From 09:00 to the opening at 10:00 is one hour. The night window ended at 01:00 and must not
    // be taken for the next opening.
    EXPECT_EQ(label(balloon, "<_text>time1"), "01:00:00");
}

TEST_F(JackpotLeagueSceneTest, TheSeasonsEndLeadsBackToTheLobby) {
    ASSERT_NE(enterLeague(), nullptr);
    // Frames inside the season must leave the scene alone; this separates the effect of the end
    // from that of frames passing.
    frames(2, 0.1f);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_JACKPOT_LEAGUE);
    // One second past the end. The scene notices it while frames run, so no message is needed.
    clock = tables.FindJackpotChampionSeason(kSeason)->endTime + 1;
    frames(2, 0.1f);
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
}

TEST_F(JackpotLeagueSceneTest, ThePayoutSumsTheWinsIn64Bits) {
    int currency = 0;
    // Three wins of 2,000,000,000 each. A single payout still fits in a signed 32-bit number,
    // whose limit is 2,147,483,647, but the sum of two does not.
    EXPECT_EQ(cJackpotLeagueChallengeResultPopup::totalPayout(kHigh, kLeague, 3, &currency), 6000000000LL);
    EXPECT_EQ(currency, 2);
    EXPECT_EQ(cJackpotLeagueChallengeResultPopup::totalPayout(kHigh, kLeague, 0, &currency), 0);
}

// The two results follow each other: the win reward waits until the league scene is current, and
// confirming it brings up the challenge result. The return value of showResultPopup tells the
// cases apart, 1 for waiting and 0 for shown.
TEST_F(JackpotLeagueSceneTest, TheWinRewardIsQueuedOnlyOnTheSceneAndItsCloseQueuesTheChallengeResult) {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    run(2, 2, 300);
    auto* win = dynamic_cast<WinRewardInfo*>(leagues->getRewardInfo(LEAGUE_SEASON_JACKPOT, SEASON_REWARD_WIN));
    ASSERT_NE(win, nullptr);
    win->rewardCurrencyType = 2;
    win->rewardValue = 50;
    // Marks the win reward as waiting to be shown. The call from the lobby must not use it up,
    // since the same reward is shown after entering the league.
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
    // Has to be set before the button is pressed, because closing the win reward is what looks for
    // a waiting challenge result.
    challenge->resultPending = 1;
    popup->OnCommand(nullptr, const_cast<char*>("<btn>ok"));
    // Fetched again instead of reading through win, because closing the popup replaced that
    // object.
    auto* fresh = dynamic_cast<WinRewardInfo*>(leagues->getRewardInfo(LEAGUE_SEASON_JACKPOT, SEASON_REWARD_WIN));
    EXPECT_EQ(fresh->rewardValue, 0) << "the win reward info is made anew";
    EXPECT_EQ(challenge->resultPending, 0) << "the challenge result follows";
    EXPECT_NE(dynamic_cast<cJackpotLeagueChallengeResultPopup*>(popups->getChildByOrder(popup_order_league_result_popup)), nullptr);
}

TEST_F(JackpotLeagueSceneTest, TheChallengeResultShowsTheRunAndItsSecondOkLeavesForTheLobby) {
    cStringTable::sharedClass()->setText("v67_gs0114", "best ##BESTRONDEL##");
    cStringTable::sharedClass()->setText("v67_gs0139", "no rank");
    // Two losses without a win or a score, so the popup has neither a best score nor a rank to
    // show.
    run(0, 2, 0);
    cJackpotLeagueScene* scene = enterLeague();
    ASSERT_NE(scene, nullptr);
    rankInfo(10, rankRecord(kMe, 0, 0));
    // Sets the mark by hand, without a room request, so that the second OK has something to clear.
    cLeagueManager::sharedClass()->isCreatedRoom(LEAGUE_SEASON_JACKPOT, true);
    cJackpotLeagueChallengeResultPopup* popup = cJackpotLeagueChallengeResultPopup::create(kLeague);
    ASSERT_NE(popup, nullptr);
    // The test goes on using the popup while it leaves for the lobby, so it holds a reference of
    // its own, given back by the release at the end.
    popup->retain();
    CCZqLayer* content = popup->getControlAsCCZqLayer("<layer>result_content");
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->getChildrenCount(), 1u);
    auto* result = dynamic_cast<CCZqUILayer*>(content->getChildren().front());
    EXPECT_EQ(label(result, "<text>best"), "best 0") << "a season best of 0 is none";
    EXPECT_EQ(label(result, "<_text>norank"), "no rank");
    popup->OnCommand(nullptr, const_cast<char*>("<btn>ok"));
    // The first OK turns to the second page and stays in the popup; the second one leaves.
    EXPECT_EQ(popup->getPage(), 1);
    popup->OnCommand(nullptr, const_cast<char*>("<btn>ok"));
    testsupport::finishSceneTransition();
    EXPECT_FALSE(cLeagueManager::sharedClass()->isCreatedRoom(LEAGUE_SEASON_JACKPOT));
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
    popup->release();
}

// Steps through the countdown in seconds: Exit is hidden at 9 and visible at 10, the label reaches
// 0 at 60 with nothing sent, and the request to leave goes out at 61.
TEST_F(JackpotLeagueSceneTest, TheMatchingPopupShowsExitAtTenAndLeavesTheRoomOnceAfterSixty) {
    makeRoom(false, CTEAM_AUTOSINGLE, 2, 1, kMe, kHigh);
    receive(netid::SC_LEAGUE_MATCHING, {});
    frames(1, 0.0f);
    auto* popup = dynamic_cast<cJackpotLeagueMatchingPopup*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(cJackpotLeagueScene::tagMatchingPopup));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), cJackpotLeagueMatchingPopup::kZOrder);
    // The Exit button is looked up in the layout child, found by its tag, while the time label is
    // read through the popup itself.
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
    // Reaching 0 is not yet the moment of leaving; the request comes with the next second.
    EXPECT_TRUE(sent(netid::CS_ASK_OUTROOM).empty());
    seconds(1);
    const auto out = sent(netid::CS_ASK_OUTROOM);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(read<int32_t>(out[0], 0), 12);
    EXPECT_EQ(read<int32_t>(out[0], 4), 5);
    EXPECT_EQ(read<int64_t>(out[0], 8), kMe);
    // Further seconds after the request must not repeat it.
    seconds(3);
    EXPECT_EQ(sent(netid::CS_ASK_OUTROOM).size(), 1u);
}

TEST_F(JackpotLeagueSceneTest, TheSeasonEndingClosesTheMatchingPopup) {
    makeRoom(false, CTEAM_AUTOSINGLE, 2, 1, kMe, 4);
    receive(netid::SC_LEAGUE_MATCHING, {});
    frames(1, 0.0f);
    ASSERT_NE(cPopUpManager::sharedClass()->getInstantPopupByTag(cJackpotLeagueScene::tagMatchingPopup), nullptr);
    clearSent();
    // While the season runs, short frames send nothing. They add up to 0.3 seconds, far from the
    // 60-second limit, so the request found later comes from the season's end.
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
    // The scene sent the same request on entering, less than 3 seconds ago, so this one is held
    // back. It shows that the throttle is active before the popup opens.
    cNet::sharedClass()->SendCS_JACKPOT_LEAGUE_RANK_INFO();
    EXPECT_TRUE(sent(netid::CS_JACKPOT_LEAGUE_RANK_INFO).empty()) << "throttled for 3 s";
    // The own row is the first entry of the list; no page has been received, so it is also the
    // sole player's row.
    auto* own = dynamic_cast<cJackpotLeagueRankListSlot*>(scene->getRankList()->getItemByIndex(0));
    ASSERT_NE(own, nullptr);
    own->OnCommand(nullptr, const_cast<char*>("<btn>reward"));
    auto* popup = dynamic_cast<cJackpotLeagueRankingInfoPopup*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(cJackpotLeagueRankingInfoPopup::kTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(val(popup->getMyRankInfo().rank), 7);
    CCZqScrollLayer* bands = popup->getControlAsCCZqScrollLayer("<scroll>ranking");
    ASSERT_NE(bands, nullptr);
    // One row for each of the two bands in the fixture's ranking reward table.
    EXPECT_EQ(bands->getItemCount(), 2);
    CCZqLayer* mine = popup->getControlAsCCZqLayer("<layer>my_reward");
    ASSERT_NE(mine, nullptr);
    ASSERT_EQ(mine->getChildrenCount(), 1u);
    auto* myRow = dynamic_cast<CCZqUILayer*>(mine->getChildren().front());
    EXPECT_EQ(label(myRow, "<text>My"), "p1000");
    popup->OnCommand(nullptr, const_cast<char*>("<btn>close"));
    // A full second of frames, so the popup has finished closing and is gone from the manager.
    frames(10, 0.1f);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(cJackpotLeagueRankingInfoPopup::kTag), nullptr);
    clearSent();
    // The clock was not moved and resetPacketSendTime was not called, so it is the popup's closing
    // that lets this request through.
    cNet::sharedClass()->SendCS_JACKPOT_LEAGUE_RANK_INFO();
    EXPECT_EQ(sent(netid::CS_JACKPOT_LEAGUE_RANK_INFO).size(), 1u) << "asked again at once after the popup closed";
}

// Building the layout runs the popup's init(); an init() that built the layout itself would
// recurse until the stack ends. Without the season's ranking reward there is no popup.
TEST(JackpotSeasonRankingResult, BuildsItsLayoutOnceAndIsNullWithoutTheRankingReward) {
    // This test uses no fixture, so the engine's director is created here before the popup is
    // asked for.
    engine::Director::getInstance();
    EXPECT_EQ(cJackpotSeasonRankingResultPopup::create(), nullptr);
}

}  // namespace
}  // namespace roomtest
