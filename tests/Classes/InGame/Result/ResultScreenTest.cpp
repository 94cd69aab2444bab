// The result screen's follow-up queue, its timers, the way out of the match and the abuse check.
#include "screens/InGame/Result/CWinTimeLinePopup.h"
#include "screens/InGame/Result/cRankUp.h"
#include "screens/InGame/Result/cRecordBreaking.h"
#include "ResultFixture.h"
#include "model/cPopUpManager.h"
#include "model/Account/cGameResultHistoryInfo.h"
#include "model/Account/cInventory.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/GlobalDataRecords.h"
#include "model/Data/GlobalGameConstants.h"
#include "support/SceneTransition.h"
#include "support/TempDir.h"
#include "model/cUtil.h"
#include "ui/cImgNumber.h"

namespace resulttest {
namespace {

using Screen = ResultScreen;

// Channel 1 asks no ticket: every player holds one.
constexpr AUTO_MATCH_CLASS_ENTER_COST kNoTicketCost{1, 0, 70, 0, 0};

// Record, tour share and rank-up queued in that order open as 501, 502, 505, one per tick and
// each only once the one before is gone; the exit opens after the last.
TEST_F(Screen, QueueOpensByTagOnePerTickAfterThePreviousCloses) {
    winningRecord(record);
    me->GetUserInfo()->snsType = 1;
    resultArrived(5000);
    cResult* r = open(&record);
    ASSERT_NE(exitButton(r), nullptr);
    EXPECT_FALSE(exitButton(r)->isEnabled());
    r->pushPopupQueue(RESULT_POP_RECORD_BREAKING);
    r->pushPopupQueue(RESULT_POP_ALL_TOUR);
    r->pushPopupQueue(RESULT_POP_RANKUP);
    r->pushPopupQueue(RESULT_POP_RECORD_BREAKING);  // queued once only

    tick(0.1);
    ASSERT_NE(r->getChildByTag(RESULT_POP_RANKUP), nullptr);
    EXPECT_EQ(r->getChildByTag(RESULT_POP_RECORD_BREAKING), nullptr);
    tick(0.5);  // waits while 501 is open
    EXPECT_EQ(r->getChildByTag(RESULT_POP_RECORD_BREAKING), nullptr);
    dynamic_cast<cRankUp*>(r->getChildByTag(RESULT_POP_RANKUP))->getPopup()->sendCommand("<btn>ok");
    EXPECT_NE(r->getChildByTag(RESULT_POP_RANKUP), nullptr);  // hiding: removed 0.5 s later
    tick(0.6);
    EXPECT_EQ(r->getChildByTag(RESULT_POP_RANKUP), nullptr);
    tick(0.1);
    auto* record502 = dynamic_cast<cRecordBreaking*>(r->getChildByTag(RESULT_POP_RECORD_BREAKING));
    ASSERT_NE(record502, nullptr);
    // The new record is the score the popup draws.
    auto* score = dynamic_cast<cImgNumber*>(record502->getControl("<_imgNum>score"));
    ASSERT_NE(score, nullptr);
    EXPECT_STREQ(score->getText().c_str(), cUtil::NumToMoney(5000, 8, "_").c_str());
    EXPECT_EQ(+me->GetUserInfo()->MaxRankScore, 5000);  // the record becomes the best score
    record502->sendCommand("<btn>ok");
    EXPECT_FALSE(exitButton(r)->isEnabled());
    tick(0.4);  // the record's hiding removes it after 0.3 s; the next tick opens the tour share
    EXPECT_EQ(r->getChildByTag(RESULT_POP_RECORD_BREAKING), nullptr);
    auto* tour = dynamic_cast<CWinTimeLinePopup*>(r->getChildByTag(RESULT_POP_ALL_TOUR));
    ASSERT_NE(tour, nullptr);
    EXPECT_EQ(tour->getTimeLineType(), 1);
    EXPECT_FALSE(exitButton(r)->isEnabled());
    tick(0.1);  // every entry shown: the queue stops and the exit opens
    EXPECT_TRUE(exitButton(r)->isEnabled());
    tick(1.0);  // the record queued twice opened once
    EXPECT_EQ(r->getChildByTag(RESULT_POP_RECORD_BREAKING), nullptr);
}

TEST_F(Screen, TagsOpenInAscendingOrderNotArrival) {
    winningRecord(record);
    resultArrived(10);
    cResult* r = open(&record);
    r->pushPopupQueue(RESULT_POP_ALL_TRIPLE);
    r->pushPopupQueue(RESULT_POP_ALL_LINE);
    tick(0.1);
    EXPECT_NE(r->getChildByTag(RESULT_POP_ALL_LINE), nullptr);
    EXPECT_EQ(r->getChildByTag(RESULT_POP_ALL_TRIPLE), nullptr);
}

// Without 4411 nothing is queued, the exit stays disabled, and the screen leaves at 25.0 s.
TEST_F(Screen, WithoutResultDataTheScreenLeavesAtTwentyFiveSeconds) {
    winningRecord(record);
    me->GetUserInfo()->snsType = 1;
    cGlobal::sharedClass()->setSelectSeedType(4);
    cResult* r = open(&record);
    tick(24.9);
    for (int tag = RESULT_POP_RANKUP; tag <= RESULT_POP_ALL_TRIPLE; ++tag)
        EXPECT_EQ(r->getChildByTag(tag), nullptr) << tag;  // no follow-up popup
    EXPECT_FALSE(exitButton(r)->isEnabled());
    EXPECT_TRUE(nothingSent(2807));
    tick(0.1);
    const std::vector<char> body = sent(2807);
    EXPECT_EQ(body, std::vector<char>(netclient::Bytes().i32(kRoom).i32(kUNum).i64(777)));
    tick(5.0);
    EXPECT_EQ(count(2807), 1);
}

TEST_F(Screen, AReconnectStopsTheCloseTimerSoTheScreenStays) {
    winningRecord(record);
    cResult* r = open(&record);
    ASSERT_NE(r, nullptr);
    game->OnReconnectBeforeProcess();
    EXPECT_FALSE(r->isScheduled(&cResult::closeTimer));
    tick(26.0);
    EXPECT_TRUE(nothingSent(2807)) << "no leave request while the connection is rebuilt";
}

TEST_F(Screen, ApproachTimerWarnsAtFifteenSeconds) {
    winningRecord(record);
    cResult* r = open(&record);
    CCZqLayer* warning = r->getCurResult()->getControlAsCCZqLayer("<layer>dTimer");
    ASSERT_NE(warning, nullptr);
    tick(14.0);
    EXPECT_TRUE(warning->getChildren().empty());
    tick(1.0);
    EXPECT_EQ(warning->getChildren().size(), 1u);
    tick(3.0);
    EXPECT_EQ(warning->getChildren().size(), 1u);  // the timer stopped
}

// Leaving after the screen: the room scene in a money channel with tickets and social points,
// else the leave request with the reason for leaving.
TEST_F(Screen, LeavingWithoutATicketOrOutsideMoneyChannels) {
    featureRPDefence(true);  // social points count as enough
    struct Case {
        int seed;
        bool ai;
        int reason;
    };
    const Case cases[] = {{2, false, 5}, {4, false, 0}, {6, false, 0}, {1, true, 0}};
    winningRecord(record);
    cResult* r = open(&record);
    int leaves = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        cGlobal::sharedClass()->setSelectSeedType(c.seed);
        cGlobal::sharedClass()->setAiPlayFlag(c.ai);
        cGlobal::sharedClass()->SetSelfkickUserDescription(9);
        r->willChangeSceneOrOutRoom();
        EXPECT_TRUE(flushed());
        EXPECT_EQ(count(2807), ++leaves);
        EXPECT_EQ(cGlobal::sharedClass()->getKickUserDesc(), c.reason);
    }
}

// Seed 1 with a ticket and social points: back to the room, unless the room is public and an
// opponent was met too often, which leaves the room.
TEST_F(Screen, MoneyChannelWithATicketGoesBackToTheRoomUnlessAbused) {
    featureRPDefence(true);
    testsupport::TempDir content;
    ASSERT_TRUE(content.write("Data/ClassEntranceCost.dat",
                              std::string(reinterpret_cast<const char*>(&kNoTicketCost), sizeof(kNoTicketCost))));
    GlobalDataManager data;
    const std::string resources = ZqFileUtils::GetResourcePath();
    ZqFileUtils::SetResourcePath(content.path().c_str());
    const bool loaded = data.LoadAutoMatchClassEnterCostData("Data/ClassEntranceCost.dat");
    ZqFileUtils::SetResourcePath(resources.c_str());
    ASSERT_TRUE(loaded);
    cGlobal::sharedClass()->getInventory()->setGlobalDataManager(&data);
    cGlobal::sharedClass()->setSelectSeedType(1);
    ASSERT_TRUE(cGlobal::sharedClass()->CheckHaveTicketCurrent());
    // A room move in progress keeps the registered match scene in place.
    cGlobal::sharedClass()->setIsRoomMove(true);
    winningRecord(record);
    cResult* r = open(&record);
    netclient::RecordingScene* roomScene = netclient::RecordingScene::make(SCENE_ROOM);
    roomScene->onEnter();
    scenes->AddScene(roomScene);
    r->willChangeSceneOrOutRoom();
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_ROOM);
    EXPECT_TRUE(nothingSent(2807));

    MAX_ABUSEDEFENCE_PLAYCOUNT = 0;
    MAX_ABUSEDEFENCE_TIME = 3600;
    MAX_ABUSEDEFENCE_RANKSCORE = 0;
    GameResultsHistory h{};
    h.gameEndDate = cGlobal::sharedClass()->getServerTime();
    h.userUID[0] = 900;
    h.score[0] = 10;
    auto* entry = new cGameResultHistoryInfo();
    entry->setInfo(h);
    cGlobal::sharedClass()->getGameHistory()->push_back(entry);
    cGlobal::sharedClass()->getRoomInfo()->Secret = 1;  // a friends' room is never checked
    r->willChangeSceneOrOutRoom();
    EXPECT_TRUE(nothingSent(2807));
    cGlobal::sharedClass()->getRoomInfo()->Secret = 0;
    r->willChangeSceneOrOutRoom();
    EXPECT_EQ(sent(2807), std::vector<char>(netclient::Bytes().i32(kRoom).i32(kUNum).i64(777)));
    cGlobal::sharedClass()->getInventory()->setGlobalDataManager(nullptr);
    cGlobal::sharedClass()->setIsRoomMove(false);
    entry->release();
    cGlobal::sharedClass()->getGameHistory()->clear();
}

TEST_F(Screen, AbuseCountsRecentStrongOpponents) {
    MAX_ABUSEDEFENCE_PLAYCOUNT = 1;
    MAX_ABUSEDEFENCE_TIME = 3600;
    MAX_ABUSEDEFENCE_RANKSCORE = 1000;
    // A fixed clock: the limit's edge must not move while the test runs.
    const int64_t deviceNow = static_cast<int64_t>(time(nullptr));
    cGlobal::sharedClass()->setDeviceClock([deviceNow] { return deviceNow; });
    const int64_t now = cGlobal::sharedClass()->getServerTime();
    auto game = [&](int64_t end, int64_t opponent, int64_t best) {
        GameResultsHistory h{};
        h.gameEndDate = end;
        h.userUID[1] = opponent;
        h.score[0] = 5;
        h.score[2] = best;
        auto* entry = new cGameResultHistoryInfo();
        entry->setInfo(h);
        cGlobal::sharedClass()->getGameHistory()->push_back(entry);
    };
    game(now - 10, 900, 1001);
    game(now - 3600, 900, 5000);  // just within the time limit
    game(now - 3601, 900, 5000);  // too old
    game(0, 900, 5000);           // no end date
    game(now - 10, 900, 1000);    // score not above the limit
    game(now - 10, 901, 9000);
    winningRecord(record);
    cResult* r = open(&record);
    EXPECT_EQ(r->FindHistroyUserCount(900), 2);
    EXPECT_EQ(r->FindHistroyUserCount(901), 1);
    EXPECT_TRUE(r->CheckAbuse());
    MAX_ABUSEDEFENCE_PLAYCOUNT = 2;
    EXPECT_FALSE(r->CheckAbuse());
    // The match's empty rows (user id 0) never match the history's empty opponent places.
    MAX_ABUSEDEFENCE_PLAYCOUNT = 1;
    record.Gui[1].userUID = 0;
    EXPECT_FALSE(r->CheckAbuse());
    for (cGameResultHistoryInfo* entry : *cGlobal::sharedClass()->getGameHistory()) entry->release();
    cGlobal::sharedClass()->getGameHistory()->clear();
    cGlobal::sharedClass()->setDeviceClock({});
}

// The reward game: the exit hides, 6023 goes out at 22.0 s without a pick, once per screen.
TEST_F(Screen, RewardRequestAtTwentyTwoSecondsOnce) {
    winningRecord(record);
    me->setRewardGameFlag(true);
    resultArrived(10);
    cResult* r = open(&record);
    EXPECT_FALSE(exitButton(r)->isVisible());
    tick(21.9);
    EXPECT_TRUE(nothingSent(6023));
    tick(0.1);
    EXPECT_EQ(sent(6023), std::vector<char>());
    r->askRewardResult();  // a late pick asks nothing more
    tick(1.0);
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(6023), 1);
}

TEST_F(Screen, TelegramsOpenTheirPopups) {
    winningRecord(record);
    resultArrived(10);
    cResult* r = open(&record);
    r->ResultPopGameOverAllTour(3, 0, nullptr);
    EXPECT_NE(r->getChildByTag(RESULT_POP_ALL_TRIPLE), nullptr);
    r->ResultPopGameOverAllTour(4, 0, nullptr);  // no such share
    r->ResultPopGameOverAllTour(2, 300, nullptr);
    EXPECT_EQ(r->getChildByTag(RESULT_POP_ALL_LINE), nullptr);
    at(nowMs + 300);  // the messenger delivers once the due time has passed
    EXPECT_EQ(r->getChildByTag(RESULT_POP_ALL_LINE), nullptr);
    at(nowMs + 1);
    EXPECT_NE(r->getChildByTag(RESULT_POP_ALL_LINE), nullptr);
    r->RESULT_POP_GAMEOVER_RANKUP(100, nullptr, 2, 4, 777);
    at(nowMs + 101);
    auto* rank = dynamic_cast<cRankUp*>(r->getChildByTag(RESULT_POP_RANKUP));
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->getHighScore(), 777);
}

TEST_F(Screen, ResultGuideClosesTheOpenExplanationFirst) {
    winningRecord(record);
    record.FinishType = 1;
    cResult* r = open(&record);
    ASSERT_NE(r->getMonopolyBtn(), nullptr);
    r->OnCommand(nullptr, const_cast<char*>("<btn>resultGuide"));
    CCZqPopupX* first = r->getExpPop();
    ASSERT_NE(first, nullptr);
    first->retain();
    r->OnCommand(nullptr, const_cast<char*>("<btn>resultGuide"));
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_NE(r->getExpPop(), nullptr);
    first->release();
    r->OnExpCommand(nullptr, const_cast<char*>("<btn>x"));
    EXPECT_EQ(r->getExpPop(), nullptr);
}

TEST_F(Screen, GuideButtonByFinishType) {
    struct Case {
        int finish;
        int myRank;
        bool button;
    };
    const Case cases[] = {{1, 0, true}, {5, 1, true}, {9, 1, true}, {17, 0, true}, {17, 1, false}, {0, 0, false}, {6, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finish);
        winningRecord(record);
        record.FinishType = c.finish;
        record.Gui[0].MyRank = static_cast<uint8_t>(c.myRank);
        record.Gui[1].MyRank = static_cast<uint8_t>(1 - c.myRank);
        cResult* r = open(&record);
        EXPECT_EQ(r->getMonopolyBtn() != nullptr, c.button);
    }
}

// A win: the win effect on the screen, the coins on the match scene at 0x400000 and the
// fireworks at 0x800000 for twice their length; a loss shows the lose effect only.
TEST_F(Screen, EndEffects) {
    winningRecord(record);
    open(&record);
    int coins = 0, fireworks = 0;
    for (engine::Node* child : game->getChildren()) {
        if (child->getLocalZOrder() == 0x400000 && !dynamic_cast<cResult*>(child)) ++coins;
        if (child->getLocalZOrder() == 0x800000) ++fireworks;
    }
    EXPECT_EQ(coins, 1);
    ASSERT_EQ(fireworks, 1);
    tick(0.9);
    fireworks = 0;
    for (engine::Node* child : game->getChildren())
        if (child->getLocalZOrder() == 0x800000) ++fireworks;
    EXPECT_EQ(fireworks, 1);
    tick(0.2);
    fireworks = 0;
    for (engine::Node* child : game->getChildren())
        if (child->getLocalZOrder() == 0x800000) ++fireworks;
    EXPECT_EQ(fireworks, 0);

    GAMEOVERRESULT lost{};
    row(lost, 0, 777, kServer, 1);
    row(lost, 1, 900, 0, 0);
    const size_t before = game->getChildren().size();
    cResult* r = open(&lost);
    EXPECT_EQ(game->getChildren().size(), before + 1);  // the screen only
    EXPECT_FALSE(r->getMyWinFlag());
}

// A loss with a social login opens the defence offer from the screen's queue, except in the
// champion channel, where the exit opens at once.
TEST_F(Screen, DefenceOfferAfterALoss) {
    me->GetUserInfo()->snsType = 1;
    // The offer's layout of the result fixtures comes before the shared popups' own.
    ZqFileUtils::RemoveAllSearchPaths();
    for (const char* folder : {"/result", "/ingame", "/popups"})
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath(folder));
    ZqFileUtils::ClearSearchPath();
    for (int seed : {3, 6}) {
        SCOPED_TRACE(seed);
        cGlobal::sharedClass()->setSelectSeedType(seed);
        GAMEOVERRESULT lost{};
        row(lost, 0, 777, kServer, 1);
        row(lost, 1, 900, 0, 0);
        resultArrived(10);
        cResult* r = open(&lost);
        EXPECT_EQ(exitButton(r)->isEnabled(), seed == 6);
        tick(0.1);
        EXPECT_EQ(r->getChildByTag(RESULT_POP_DEFENCE_RP) != nullptr, seed != 6);
    }
}

// A win with a level-up queues the level-up popup for the scene the player lands in and takes
// the new experience.
TEST_F(Screen, LevelUpIsQueuedForTheNextScene) {
    me->GetUserInfo()->snsType = 1;
    winningRecord(record);
    cMapBase::ResultPlayerData data;
    data.newRankScore = 10;
    data.newExp = 345;
    data.levelUp = true;
    data.arrived = true;
    map->setResultPlayerData(data);
    const int before =
        cPopUpManager::sharedClass()->getNotShowPopupCountByOrder(popup_order_level_up_roomscene);
    open(&record);
    EXPECT_EQ(cPopUpManager::sharedClass()->getNotShowPopupCountByOrder(popup_order_level_up_roomscene),
              before + 1);
    EXPECT_EQ(+me->GetUserInfo()->exp, 345);
}

}  // namespace
}  // namespace resulttest
