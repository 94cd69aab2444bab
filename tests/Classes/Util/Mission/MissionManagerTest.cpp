// The mission manager over hand-made event records: which records become missions, how progress
// turns into states, the active list and its completed count, the attendance-kind filter, the
// item chains and the bingo board.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "../Data/DataTestSupport.h"
#include "../PeerLink.h"
#include "wire/NetProtocol.h"
#include "support/LayerLinks.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/MissionTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/GameRuleUtil.h"
#include "model/Mission/cMission.h"
#include "model/Mission/cMissionManager.h"
#include "engine/Log.h"

namespace {

using namespace MissionManagerDefine;

// Feeds hand-made records to the mission manager and checks what it keeps, which state each
// mission reaches and what the lists and counts report. The usual path is checkInsert for the
// event, checkUesrInfo for its progress, update to turn counts into states, then find or the
// active list to read the result. Family missions come in through checkMissionData as play records
// instead. The attendance kind starts at -1, and tests that need an active list or a bingo board
// set it first. Times are offsets from this fixed moment, so windows and expiries do not depend on
// the real clock.
constexpr int64_t kNow = 1700000000;

// The window is 100 either side of kNow, so the mission is open unless a test moves it. The goal
// is 3, and target is the attendance kind the mission is meant for.
_EVENT_INFO_CL event(int64_t sequence, int code, int target = 0) {
    _EVENT_INFO_CL e{};
    e.EVENT_SEQ = sequence;
    e.Mission = code;
    e.ISQUIESCENCE = target;
    e.START_DATETIME = kNow - 100;
    e.END_DATETIME = kNow + 100;
    e.CONDITION[0] = 1;
    e.CONDITION_OPTION[0] = 3;
    return e;
}

// The defaults, 0 of 1 rewards, mean a reward is still to be had. Passing 1, 1 marks it as taken
// and finishes the mission, whatever done says.
_EVENT_USER_INFO_CL progress(int64_t sequence, int code, int done, int rewards = 0, int maxRewards = 1) {
    _EVENT_USER_INFO_CL u{};
    u.EVENT_SEQ = sequence;
    u.Mission = code;
    u.ACCOMPLISH[0] = done;
    u.CURRENT_REWARD_COUNT = rewards;
    u.MAX_REWARD_COUNT = maxRewards;
    return u;
}

class MissionManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is fixed before the manager is made anew. Purging it keeps missions, held
        // progress and the attendance kind of one test out of the next.
        cGlobal::sharedClass()->setDeviceClock([] { return kNow; });
        cMissionManager::purgeSharedClass();
        m = cMissionManager::sharedClass();
    }
    // True means the record was accepted, not that it was stored. A failed assertion in these two
    // helpers returns from the helper only, and the test body goes on.
    void insert(const _EVENT_INFO_CL& e) { ASSERT_TRUE(m->checkInsert(&e)); }
    void report(const _EVENT_USER_INFO_CL& u) { ASSERT_TRUE(m->checkUesrInfo(&u)); }

    cMissionManager* m = nullptr;
    // Captures the log for the length of a test, which lets the sorting test look for the
    // assertion line.
    engine::ScopedLogCapture quiet;
};

// Sequences below 100000000 belong to no band and are refused. Within a band the code is the key,
// so the first record of a code wins.
TEST_F(MissionManagerTest, OnlyMissionBandsAreKeptAndAKnownCodeIsNotReplaced) {
    _EVENT_INFO_CL plain = event(99999999, 7);
    EXPECT_FALSE(m->checkInsert(&plain));
    insert(event(100000001, 7));
    _EVENT_INFO_CL again = event(100000002, 7);
    // A different goal would betray a replacement: the check below must still read 3, not 99.
    again.CONDITION_OPTION[0] = 99;
    insert(again);
    ASSERT_NE(m->find(100000001), nullptr);
    EXPECT_EQ(m->find(100000002), nullptr);
    // The unary plus hands EXPECT_EQ a copied value instead of a reference to the record's field.
    EXPECT_EQ(+m->find(MISSION_TYPE_DAILY, 7)->getInfo()->CONDITION_OPTION[0], 3);
    insert(event(100000003, 1));  // code 1 outside a bingo: accepted, not stored
    EXPECT_EQ(m->find(100000003), nullptr);
    insert(event(800000001, 5));  // family: accepted, arrives as play records
    // Of the four records accepted so far only 100000001 is stored. The others were a known code,
    // code 1 and a family sequence.
    EXPECT_EQ(m->getMissionAllCount(), 1);
    EXPECT_FALSE(m->checkErase(800000001));
    EXPECT_FALSE(m->checkErase(42));
    // Outside its window a mission starts in state 0 and leaves at the next update.
    _EVENT_INFO_CL late = event(200000001, 8);
    late.START_DATETIME = kNow + 1;
    insert(late);
    EXPECT_EQ(m->find(200000001)->getState(), STATE_NONE);
    m->update(MISSION_TYPE_WEEK);
    EXPECT_EQ(m->find(200000001), nullptr);
}

// Walks one mission with goal 3 through open, progress at 2, reward ready at 3 and finished once
// its single reward is taken.
TEST_F(MissionManagerTest, ProgressCompletesAMissionWhichCountsUntilItsRewardIsTaken) {
    m->setUserAttendKind(0);
    insert(event(100000001, 7));
    EXPECT_EQ(m->find(100000001)->getState(), STATE_OPEN);
    report(progress(100000001, 7, 2));
    // update returns 0 while nothing has completed. At the next report it returns the sequence of
    // the mission that just became ready.
    EXPECT_EQ(m->update(MISSION_TYPE_DAILY), 0);
    EXPECT_EQ(m->find(100000001)->getState(), STATE_PROGRESS);
    EXPECT_EQ(m->getActiviteMission(), std::vector<int64_t>{100000001});
    EXPECT_EQ(m->getCompletedCount(), 0);

    report(progress(100000001, 7, 3));
    EXPECT_EQ(m->update(MISSION_TYPE_DAILY), 100000001);
    EXPECT_EQ(m->find(100000001)->getState(), STATE_REWARD_READY);
    EXPECT_EQ(m->getCompletedCount(), 1);
    EXPECT_EQ(m->getCompletedMissionType(), MISSION_TYPE_DAILY);

    report(progress(100000001, 7, 3, 1, 1));
    EXPECT_EQ(m->find(100000001)->update(), STATE_FINISH);  // just taken
    // The active list and the completed count are read after the manager's own update, not merely
    // after the mission's.
    m->update(MISSION_TYPE_DAILY);
    EXPECT_TRUE(m->getActiviteMission().empty());
    EXPECT_EQ(m->getCompletedCount(), 0);
    // Progress for a code nobody knows is still claimed.
    const _EVENT_USER_INFO_CL stray = progress(100000009, 99, 1);
    EXPECT_TRUE(m->checkUesrInfo(&stray));
}

// With no progress record both reward counts are 0. Equal counts read as all rewards taken, so the
// mission goes straight to finished.
TEST_F(MissionManagerTest, AMissionWithoutProgressCountsFinishesAtItsFirstUpdate) {
    insert(event(100000001, 7));
    m->update();
    EXPECT_EQ(m->find(100000001)->getState(), STATE_FINISH);
}

TEST_F(MissionManagerTest, WaitingMissionsSortFirstSoonestEndingFirst) {
    m->setUserAttendKind(0);
    _EVENT_INFO_CL a = event(100000001, 1001);
    _EVENT_INFO_CL b = event(100000002, 1002);
    _EVENT_INFO_CL c = event(100000003, 1003);
    // The ends are a at +90, b at +100 and c at +50. Since a ends before b yet must sort last, the
    // order shows that a waiting reward comes before the end time.
    a.END_DATETIME = kNow + 90;
    c.END_DATETIME = kNow + 50;
    for (const auto& e : {a, b, c}) insert(e);
    report(progress(100000001, 1001, 1));  // in progress
    report(progress(100000002, 1002, 3));
    report(progress(100000003, 1003, 3));
    // States have to be brought up to date before sorting, because the order depends on them.
    m->update();
    m->sortActiviteMission();
    const std::vector<int64_t> active = m->getActiviteMission();
    ASSERT_EQ(active.size(), 3u);
    EXPECT_EQ(active[0], 100000003);
    EXPECT_EQ(active[1], 100000002);
    EXPECT_EQ(active[2], 100000001);
    EXPECT_EQ(m->getCompletedCount(), 2);
    // A listed mission that was erased is skipped with an assertion line.
    m->getMission(MISSION_TYPE_DAILY)->erase(1003);
    // Code 1003 is gone from the map while its sequence is still on the active list, so only b is
    // counted.
    EXPECT_EQ(m->getCompletedCount(), 1);
    EXPECT_TRUE(quiet.contains("getCompletedCount"));
}

// Kind 2 drops daily code 12 (target 0) and code 13 (target 3) from their maps. Codes 14, 15 and
// 16 stay in theirs, where the kind decides only about the active list.
TEST_F(MissionManagerTest, TheAttendanceKindFiltersTargetedMissionsAndTheActiveList) {
    insert(event(100000001, 11, 2));
    insert(event(100000002, 12, 0));
    insert(event(500000001, 13, 3));
    insert(event(700000001, 14, 1));
    insert(event(700000002, 15, 2));
    insert(event(900000001, 16, 0));
    // These three need progress with a reward outstanding. Without it the update would finish
    // them, and their absence from the active list would say nothing about the kind.
    for (const auto& [seq, code] : std::vector<std::pair<int64_t, int>>{{700000001, 14}, {700000002, 15}, {900000001, 16}})
        report(progress(seq, code, 1));
    m->update();
    // -1 means no kind is known, so it must not filter anything out, as the loop below confirms
    // for all six missions.
    m->setUserAttendKind(-1);  // changes nothing
    for (int64_t seq : {100000001, 100000002, 500000001, 700000001, 700000002, 900000001})
        EXPECT_NE(m->find(seq), nullptr) << seq;
    m->setUserAttendKind(2);
    EXPECT_NE(m->find(100000001), nullptr);
    EXPECT_EQ(m->find(100000002), nullptr);  // 0 is another kind for these maps
    EXPECT_EQ(m->find(500000001), nullptr);
    EXPECT_NE(m->find(700000001), nullptr);  // all-user and item maps are kept
    const std::vector<int64_t>& active = m->getActiviteMission();
    auto listed = [&](int64_t s) { return std::find(active.begin(), active.end(), s) != active.end(); };
    // Codes 14 and 15 lie in the same map and differ only in target, 1 against 2, so the kind
    // alone keeps 14 off the list. Item code 16 is listed although its target is 0.
    EXPECT_FALSE(listed(700000001));
    EXPECT_TRUE(listed(700000002));
    EXPECT_TRUE(listed(900000001));
}

TEST_F(MissionManagerTest, ItemChainsLockUntilThePreviousFinishesAndTheFirstStandsForItsChain) {
    m->setUserAttendKind(0);
    _EVENT_INFO_CL first = event(900000001, 21);
    _EVENT_INFO_CL second = event(900000002, 22);
    // This link makes 21 and 22 one chain. Code 31 has no predecessor and forms a chain of its
    // own.
    second.BeforeEventSEQ = 900000001;
    _EVENT_INFO_CL other = event(900000003, 31);
    for (const auto& e : {first, second, other}) insert(e);
    // -1 counts all three missions, while 1 gives 2, the number of chains.
    EXPECT_EQ(m->getItemMissionCount(-1), 3);
    EXPECT_EQ(m->getItemMissionCount(1), 2);
    // For chain 0, true gives its first mission and false the one after it. Chain 1 has a single
    // mission, which is returned even with false.
    EXPECT_EQ(m->getItemMissionSequence(0, true), 900000001);
    EXPECT_EQ(m->getItemMissionSequence(0, false), 900000002);
    EXPECT_EQ(m->getItemMissionSequence(1, false), 900000003);
    report(progress(900000001, 21, 1));
    // The second has already reached its goal of 3, so only the unfinished first can be holding it
    // at open.
    report(progress(900000002, 22, 3));
    m->update(MISSION_TYPE_ITEM);
    EXPECT_EQ(m->find(900000002)->getStoredState(), STATE_OPEN);  // locked behind the first
    report(progress(900000001, 21, 3, 1, 1));
    // The unlocking is checked after two updates, so the test does not promise that one is enough.
    m->update(MISSION_TYPE_ITEM);
    m->update(MISSION_TYPE_ITEM);
    EXPECT_EQ(m->find(900000002)->getStoredState(), STATE_REWARD_READY);
    // The first has had its own reward, but getState answers for the whole chain and reports the
    // reward waiting on the second. getStoredState gives a mission's own state.
    EXPECT_EQ(m->find(900000001)->getState(), STATE_CHAIN_REWARD_READY);
}

TEST_F(MissionManagerTest, BingoLinesAreNewOnlyWhenEveryNewCellLiesOnThem) {
    m->setUserAttendKind(0);
    _EVENT_INFO_CL board = event(100000050, 2, 0);
    board.KIND = EVENT_KIND_BINGO_MISSION;
    // A board names its nine cells by mission code: eight in CONDITION, 101 to 108, and the ninth
    // in CONDITION2. The loop also overwrites the condition that event() had set.
    for (int i = 0; i < 8; ++i) board.CONDITION[i] = 101 + i;
    board.CONDITION2[0] = 109;
    insert(board);
    for (int cell = 1; cell <= 9; ++cell) insert(event(100000100 + cell, 100 + cell));
    EXPECT_EQ(m->getBingoMissionVec(MISSION_TYPE_DAILY).size(), 9u);
    // Cells 1 to 3 finish (their counts are equal), the others stay in progress.
    for (int cell = 4; cell <= 9; ++cell) report(progress(100000100 + cell, 100 + cell, 0));
    cMission* bingo = m->find(MISSION_TYPE_DAILY, 2);
    ASSERT_NE(bingo, nullptr);
    bingo->setClientBingoLine(true);
    EXPECT_EQ(+bingo->getUserInfo()->ACCOMPLISH[0], 0x7);
    EXPECT_TRUE(bingo->checkBingoLine(1));
    EXPECT_FALSE(bingo->checkBingoLine(2));
    EXPECT_EQ(bingo->getBingoCount(), 1);
    report(progress(100000105, 105, 0, 1, 1));  // cell 5 too: a new cell off line 1
    bingo->setClientBingoLine(true);
    EXPECT_FALSE(bingo->checkBingoLine(1));
    bingo->setClientBingoLine(false);  // shown now: nothing new
    EXPECT_FALSE(bingo->checkBingoLine(1));
}

TEST_F(MissionManagerTest, NoBannerOrPopupBeforeTheAttendanceKindOrInExceptedScenes) {
    // Scene 6 is excepted here only because no kind has been set; the last loop finds it allowed
    // under kind 1.
    EXPECT_TRUE(m->isExceptScene(6));
    m->setUserAttendKind(1);
    for (int scene : {0, 1, 2, 3, 5, 7, 10, 11, 24, 25, 26, 27, 28, 29, 35, 36}) EXPECT_TRUE(m->isExceptScene(scene)) << scene;
    for (int scene : {-1, 6, 9, 12, 13}) EXPECT_FALSE(m->isExceptScene(scene)) << scene;
}

// The type is the sequence divided by 100000000, with two exceptions: the 800 million band is type
// 9, and from 900 million upwards it is type 8. So 450000000 gives 4, and 4000000000 still gives
// 8.
TEST_F(MissionManagerTest, SequenceBandsGiveTheMissionType) {
    const struct {
        int64_t sequence;
        int type;
    } cases[] = {{-5, 0},         {99999999, 0},  {100000000, 1}, {299999999, 2}, {450000000, 4},
                 {799999999, 7},  {800000000, 9}, {899999999, 9}, {900000000, 8}, {4000000000LL, 8}};
    for (const auto& c : cases) EXPECT_EQ(GetMissionType(c.sequence), c.type) << c.sequence;
}

TEST_F(MissionManagerTest, ProgressArrivingBeforeItsMissionIsHeldAndAppliedOnInsert) {
    m->setUserAttendKind(0);
    // No mission has this code yet, so the record waits under its type and code, and the next one
    // overwrites it.
    report(progress(100000001, 7, 1));
    report(progress(100000001, 7, 3));  // the latest is the one kept
    report(progress(800000001, 8, 3));  // family progress has no map: not held
    insert(event(100000001, 7));
    EXPECT_EQ(+m->find(100000001)->getUserInfo()->ACCOMPLISH[0], 3);
    // The held progress of 3 meets the goal, so the first update already reports the mission as
    // completed.
    EXPECT_EQ(m->update(MISSION_TYPE_DAILY), 100000001);
    // Applied once: a second record of the same code (ignored) brings nothing held along.
    insert(event(100000002, 7));
    EXPECT_EQ(m->find(100000002), nullptr);
    // A type's map keeps codes apart: progress for another type's code is not taken.
    report(progress(200000001, 9, 3));
    // The held record for code 9 is weekly by its sequence, whereas this mission is daily, so its
    // count stays at 0.
    insert(event(100000003, 9));
    EXPECT_EQ(+m->find(100000003)->getUserInfo()->ACCOMPLISH[0], 0);
}

TEST_F(MissionManagerTest, BingoBoardsExistOnlyForAttendanceKindsZeroToThree) {
    _EVENT_INFO_CL board = event(100000050, 2, 3);
    board.KIND = EVENT_KIND_BINGO_MISSION;
    board.REWARD_ITEM[0] = 44;
    for (int i = 0; i < 8; ++i) board.CONDITION[i] = 101 + i;
    board.CONDITION2[0] = 109;
    insert(board);
    _EVENT_INFO_CL outside = board;
    // Moved to the weekly band, so an empty weekly board at the end can only come from the target
    // 5.
    outside.EVENT_SEQ = 200000050;
    outside.ISQUIESCENCE = 5;  // no such row: accepted, no board
    insert(outside);
    EXPECT_TRUE(m->getBingoMissionVec(MISSION_TYPE_DAILY).empty());  // kind -1: no board yet
    EXPECT_EQ(m->getBingoRewardGroup(MISSION_TYPE_DAILY), 0);
    // Both boards were inserted before the kind was known. Setting kind 3 makes the daily one,
    // whose target is 3, the current board.
    m->setUserAttendKind(3);
    // The code from CONDITION2 comes last, after the eight from CONDITION.
    EXPECT_EQ(m->getBingoMissionVec(MISSION_TYPE_DAILY).back(), 109);
    EXPECT_EQ(m->getBingoRewardGroup(MISSION_TYPE_DAILY), 44);
    EXPECT_TRUE(m->getBingoMissionVec(MISSION_TYPE_WEEK).empty());
    // The received-rewards bits: bit n-1 is the reward for n lines.
    _EVENT_USER_INFO_CL got = progress(100000050, 2, 0);
    // On a board this field holds bits, not a count. 0x4 is bit 2, the reward for 3 lines; the
    // reward for 1 line is not set, and 0 lines has no bit at all.
    got.CURRENT_REWARD_COUNT = 0x4;
    report(got);
    const cMission* bingo = m->find(MISSION_TYPE_DAILY, 2);
    EXPECT_TRUE(bingo->isBingoReward(3));
    EXPECT_FALSE(bingo->isBingoReward(1));
    EXPECT_FALSE(bingo->isBingoReward(0));
}

// Play records are keyed by mission code, and the mission tables decide whether one can expire.
// Removal takes three ways: by expiry, by deleted status and by code.
TEST_F(MissionManagerTest, FamilyPlayRecordsAreReplacedCountedAndDroppedWhenExpiredOrDeleted) {
    datatest::ContentRoot root;
    _MISSION daily{};
    daily.MissionCD = 1;
    daily.MissionType = 1;
    _MISSION lasting = daily;
    lasting.MissionCD = 2;
    lasting.MissionType = 2;
    root.putRecords("Data/m.dat", std::vector<_MISSION>{daily, lasting});
    _MISSION_ITEM step{};
    step.MissionCD = 1;
    step.DayNo = 1;
    step.SeqNo = 1;
    root.putRecords("Data/mi.dat", std::vector<_MISSION_ITEM>{step});
    RondelItemManager tables;
    // Data/none.dat is not written here, and the load is still expected to succeed without it.
    ASSERT_TRUE(tables.LoadMissionTables("Data/m.dat", "Data/mi.dat", "Data/none.dat"));
    // The inventory now points at a local object, so the pointer is set back to null at the end,
    // before tables goes out of scope. The checks in between are EXPECTs, which do not leave the
    // test early.
    cGlobal::sharedClass()->getInventory()->setRondelItemManager(&tables);
    auto play = [](int code, int status, int64_t expire) {
        MISSION_PLAY_INFO r{};
        r.MissionCD = code;
        r.PlayStatus = static_cast<uint8_t>(status);
        r.ExpireTime = expire;
        return r;
    };
    m->checkMissionData(play(1, 1, kNow + 10));
    m->checkMissionData(play(1, 2, kNow - 10));  // replaces: now expired
    m->checkMissionData(play(2, 1, kNow - 10));  // type 2 rows do not expire here
    m->checkMissionData(play(3, 4, kNow - 10));  // no row, deleted
    m->checkMissionData(play(4, 3, kNow - 10));  // finished
    EXPECT_EQ(m->getMissionPlayMap().size(), 4u);
    // The map holds four records, but code 3 with status 4 is not counted. The finished code 4
    // still is.
    EXPECT_EQ(m->getFamilyMissionCount(), 3);
    EXPECT_EQ(m->getMissionCount(MISSION_TYPE_FAMILY, -1), 3);
    // Codes 1 and 2 are equally past their time, but only code 1 has a type 1 row, so it alone of
    // the two goes.
    m->checkDeleteMission();
    EXPECT_EQ(m->getMissionPlayInfo(1), nullptr);
    EXPECT_NE(m->getMissionPlayInfo(2), nullptr);
    m->removeAllDeleteStateMission();
    EXPECT_EQ(m->getMissionPlayInfo(3), nullptr);
    EXPECT_NE(m->getMissionPlayInfo(4), nullptr);
    m->deleteMissionData(4);
    // Codes 1, 3 and 4 have each gone by a different call, which leaves only code 2.
    EXPECT_EQ(m->getMissionPlayMap().size(), 1u);
    EXPECT_TRUE(m->InsertShowSlideEffect(9));
    EXPECT_EQ(m->getSlideEffectMap().at(9), 1);
    cGlobal::sharedClass()->getInventory()->setRondelItemManager(nullptr);
}

// The request body is 12 bytes: the 64-bit sequence followed by a 32-bit value that is 0.
TEST_F(MissionManagerTest, AskingForTheRewardSendsTheMissionsSequenceToTheServer) {
    testsupport::LayerLinks links;
    popuptest::PeerLink link;
    ASSERT_TRUE(link.connect());
    insert(event(300000007, 17));
    m->find(300000007)->getReward();
    const std::vector<char> body = link.waitFor(netid::CS_EVENT_REWARD_SELF);
    ASSERT_EQ(body.size(), 12u);
    int64_t sequence = 0;
    // Starts at -1, so the 0 checked below must have come from the message.
    int32_t value = -1;
    std::memcpy(&sequence, body.data(), 8);
    std::memcpy(&value, body.data() + 8, 4);
    EXPECT_EQ(sequence, 300000007);
    EXPECT_EQ(value, 0);
    link.stop();
}

TEST_F(MissionManagerTest, AResetEmptiesTheMissionsAndTheBannerStateButKeepsItsQueuedRequests) {
    m->setUserAttendKind(1);
    insert(event(100000001, 11, 1));
    report(progress(100000001, 11, 1));
    m->update();
    ASSERT_EQ(m->getActiviteMission().size(), 1u);
    // Gives the state a reset must clear some value other than its default, or the checks after
    // Init would pass without it doing anything.
    m->familyDisplay()[0] = 501;
    m->setSlideAction(cMissionManager::ACTION_IN);
    m->setDelayOutAction(true);
    m->setBingoDirection(true);
    m->addSlideState(cMissionManager::SLIDE_OUT);
    m->Init(0);
    EXPECT_EQ(m->getUserAttendKind(), -1);
    EXPECT_EQ(m->getMissionAllCount(), 0);
    EXPECT_TRUE(m->getActiviteMission().empty());
    EXPECT_TRUE(m->familyDisplay().empty());
    EXPECT_EQ(m->getSlideAction(), cMissionManager::ACTION_IDLE);
    EXPECT_FALSE(m->getDelayOutAction());
    EXPECT_FALSE(m->getBingoDirection());
    // The queued slide request outlives the reset, while the slide action is back to idle. Once
    // the only entry is removed, getSlideState gives 0 for the empty queue.
    EXPECT_EQ(m->getSlideState(), cMissionManager::SLIDE_OUT);
    m->removeFrontSlideState();
    EXPECT_EQ(m->getSlideState(), 0);
}


TEST_F(MissionManagerTest, TheDescriptionFileLoadsWholeRowsAndARefusedFileKeepsTheRowsOfTheLastLoad) {
    datatest::ContentRoot root;
    std::vector<std::string> errors;
    // The hook captures errors by reference. This guard is declared after errors and so is
    // destroyed first, which removes the hook in time even when a failed ASSERT returns early.
    struct HookReset {
        ~HookReset() { cDataFileManager::sharedClass()->setLoadErrorHook(nullptr); }
    } resetHook;
    cDataFileManager::sharedClass()->setLoadErrorHook([&](const std::string& text) { errors.push_back(text); });
    auto row = [](int code) {
        cMission::stMissionDescription d{};
        d.missionCode = code;
        std::snprintf(d.guideTextKey, sizeof d.guideTextKey, "guide_%d", code);
        return d;
    };
    // Lists the codes in the table's own order, so the comparisons check the order as well as the
    // contents.
    auto codes = [] {
        std::vector<int> out;
        for (const auto& entry : cMission::descriptions()) out.push_back(entry.first);
        return out;
    };
    const char* file = "Data/MissionDescription.dat";
    // No file: nothing to describe, and no error.
    cMission::descriptions()[1] = row(1);
    // The row with code 1 was put in by hand. Its disappearance shows that a load without a file
    // empties the table and still reports success.
    EXPECT_TRUE(cMission::loadData());
    EXPECT_TRUE(codes().empty());
    root.putRecords(file, std::vector<cMission::stMissionDescription>{row(5), row(7), row(9)});
    EXPECT_TRUE(cMission::loadData());
    EXPECT_EQ(codes(), (std::vector<int>{5, 7, 9}));
    insert(event(100000001, 7));
    const cMission::stMissionDescription* described = m->find(100000001)->getDescription();
    ASSERT_NE(described, nullptr);
    EXPECT_STREQ(described->guideTextKey, "guide_7");
    EXPECT_TRUE(errors.empty());

    // A refused file, by a repeated code or by a cut record, leaves the rows of the last load.
    root.putRecords(file, std::vector<cMission::stMissionDescription>{row(5), row(7), row(5), row(9)});
    // Code 5 appears twice, and the whole file is refused. None of its rows may replace those
    // already loaded.
    EXPECT_FALSE(cMission::loadData());
    EXPECT_EQ(codes(), (std::vector<int>{5, 7, 9}));
    // One whole record plus one byte, so the size is not a multiple of the record size.
    root.put(file, datatest::ContentRoot::bytesOf(std::vector<cMission::stMissionDescription>{row(5)}) + "x");
    EXPECT_FALSE(cMission::loadData());
    EXPECT_EQ(codes(), (std::vector<int>{5, 7, 9}));
    // Looked up again instead of reusing the earlier pointer, since the two loads in between could
    // have replaced the rows it pointed to.
    described = m->find(100000001)->getDescription();
    ASSERT_NE(described, nullptr);
    EXPECT_STREQ(described->guideTextKey, "guide_7");
    // One error for each refused file; the missing file and the good one reported none.
    EXPECT_EQ(errors.size(), 2u);
}

}  // namespace
