// The result screen's follow-up queue, its timers, the way out of the match and the abuse check.
#include "InGame/Result/CWinTimeLinePopup.h"
#include "InGame/Result/cRankUp.h"
#include "InGame/Result/cRecordBreaking.h"
#include "ResultFixture.h"
#include "Util/Account/cGameResultHistoryInfo.h"
#include "Util/Data/GlobalGameConstants.h"

namespace resulttest {
namespace {

using Screen = ResultScreen;

void winningRecord(GAMEOVERRESULT& record) {
    std::memset(&record, 0, sizeof(record));
    record.Gui[0].userUID = 777;
    record.Gui[0].ServPNum = 2;
    record.Gui[0].MyRank = 0;
    record.Gui[1].userUID = 900;
    record.Gui[1].ServPNum = 0;
    record.Gui[1].MyRank = 1;
}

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
    EXPECT_EQ(r->getPopupQueue().size(), 3u);

    tick(0.1);
    ASSERT_NE(r->getChildByTag(RESULT_POP_RANKUP), nullptr);
    EXPECT_EQ(r->getChildByTag(RESULT_POP_RECORD_BREAKING), nullptr);
    tick(0.5);  // waits while 501 is open
    EXPECT_EQ(r->getChildByTag(RESULT_POP_RECORD_BREAKING), nullptr);
    dynamic_cast<cRankUp*>(r->getChildByTag(RESULT_POP_RANKUP))->getPopup()->sendCommand("<btn>ok");
    EXPECT_EQ(r->getChildByTag(RESULT_POP_RANKUP), nullptr);
    tick(0.1);
    auto* record502 = dynamic_cast<cRecordBreaking*>(r->getChildByTag(RESULT_POP_RECORD_BREAKING));
    ASSERT_NE(record502, nullptr);
    EXPECT_EQ(record502->getNewScore(), 5000);
    EXPECT_EQ(+me->GetUserInfo()->MaxRankScore, 5000);  // the record becomes the best score
    record502->sendCommand("<btn>ok");
    EXPECT_FALSE(exitButton(r)->isEnabled());
    tick(0.1);
    auto* tour = dynamic_cast<CWinTimeLinePopup*>(r->getChildByTag(RESULT_POP_ALL_TOUR));
    ASSERT_NE(tour, nullptr);
    EXPECT_EQ(tour->getTimeLineType(), 1);
    EXPECT_FALSE(exitButton(r)->isEnabled());
    tick(0.1);  // every entry shown: the queue stops and the exit opens
    EXPECT_TRUE(exitButton(r)->isEnabled());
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
    EXPECT_TRUE(r->getPopupQueue().empty());
    tick(24.9);
    EXPECT_FALSE(exitButton(r)->isEnabled());
    EXPECT_TRUE(nothingSent(2807));
    tick(0.1);
    const std::vector<char> body = sent(2807);
    EXPECT_EQ(body, std::vector<char>(netclient::Bytes().i32(kRoom).i32(kUNum).i64(777)));
    tick(5.0);
    EXPECT_EQ(count(2807), 1);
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

TEST_F(Screen, AbuseCountsRecentStrongOpponents) {
    MAX_ABUSEDEFENCE_PLAYCOUNT = 1;
    MAX_ABUSEDEFENCE_TIME = 3600;
    MAX_ABUSEDEFENCE_RANKSCORE = 1000;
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

}  // namespace
}  // namespace resulttest
