// Square effects the map process starts: a forced move's reason and the one-moment stop of an
// owner's landmark (on the taxi map, where the taxi piece's own delay holds every effect back),
// the olympic moving between squares and a cancelled travel.
#include <gtest/gtest.h>

#include <vector>

#include "screens/InGame/Board/BlockTelegrams.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "StagedMapFixture.h"
#include "support/SeatPiece.h"

namespace {

using netclient::Bytes;

constexpr int kTaxiMap = 17;
// Each piece gets this hold-back, so the delays expected on the taxi map read as this value plus
// the effect's own offset, for example 300 + 1000 = 1300 ms for the emergency call.
constexpr int kTaxiDelayMs = 300;

class MapSquareEffectsTest : public maptest::StagedMap {
protected:
    void SetUp() override {
        maptest::StagedMap::SetUp();
        // A fatal assertion in the base set-up only returns from that function, so this check
        // keeps the rest from running on a half-built match. The check after placeSquares does the
        // same for this fixture's own steps.
        if (HasFatalFailure()) return;
        cGlobal::sharedClass()->getRoomInfo()->mapKind = kTaxiMap;
        gGlobal = cGlobal::sharedClass();
        helper->setMyPosPNum(kServer);
        seatOthers();
        placeSquares(32);
        if (HasFatalFailure()) return;
        for (int slot = 0; slot < 4; ++slot) {
            pieces[slot] = testsupport::seatPiece(slot);
            pieces[slot]->setTaxiMoveDelay(kTaxiDelayMs);
            stage->addChild(pieces[slot]);
            CInGameData::sharedClass()->setObjectPlayer(slot, pieces[slot]);
        }
        board = standBoard();
        ASSERT_NE(board, nullptr);
    }
    void TearDown() override {
        // Takes back the pointer set in SetUp before the base tears the match down, so it can't
        // leak into the next test.
        gGlobal = nullptr;
        maptest::StagedMap::TearDown();
    }
    // Sends the forced move through the message path rather than calling the map directly. The
    // body is three 32-bit integers, and their order here (mover, square, reason) is the layout
    // the handler reads.
    void forceMove(int serverPnum, int square, int reason) {
        Bytes body;
        body.i32(serverPnum).i32(square).i32(reason);
        receive(4515, body);
    }
    // Folds "not pending" into -1, so one table column can hold either a delay or no effect, and a
    // real delay of 0 stays distinct from both.
    int delayOf(int id) { return pending(id) ? CMessenger::sharedClass()->GetMessageDelay(id) : -1; }

    CObjectBoard* board = nullptr;
    CObjectPlayer* pieces[4] = {};
};

TEST_F(MapSquareEffectsTest, EachReasonStartsItsSquareEffectsAfterTheTaxiDelay) {
    // -1: the effect is not started.
    struct Case {
        int reason;
        int emergency;
        int shadowStart;
        int shadowEnd;
        int rushUp;
        int rushDown;
    } cases[] = {
        {0, -1, -1, -1, -1, -1},
        {2, kTaxiDelayMs + 1000, -1, -1, -1, -1},
        {3, -1, kTaxiDelayMs, kTaxiDelayMs, -1, -1},
        {4, -1, kTaxiDelayMs, kTaxiDelayMs, -1, -1},
        {12, -1, kTaxiDelayMs, kTaxiDelayMs, -1, -1},
        // Without the lucky-item effect file the rush's step is 0 s long.
        {7, -1, -1, -1, kTaxiDelayMs, kTaxiDelayMs},
        {13, -1, -1, -1, kTaxiDelayMs, kTaxiDelayMs},
        {15, -1, -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        // Telegrams from the previous row would otherwise still be pending, and a row that expects
        // -1 would find them.
        CMessenger::sharedClass()->clear();
        // Every row moves to square 9, so the destination is put back to 4 first. The last check
        // then proves that the move shifts the old destination into the previous one, even for
        // reasons 0 and 15, which start no effect.
        pieces[0]->setDestBlockNum(4);
        forceMove(kServer, 9, c.reason);
        EXPECT_EQ(delayOf(BLOCK_TEL_EFFECT_LUCKY_ITEM_EMERGENCY_CALL), c.emergency) << c.reason;
        EXPECT_EQ(delayOf(BLOCK_TEL_EFFECT_LUCKY_ITEM_SHADOW_INSUKSZA_START), c.shadowStart) << c.reason;
        EXPECT_EQ(delayOf(BLOCK_TEL_EFFECT_LUCKY_ITEM_SHADOW_INSUKSZA_END), c.shadowEnd) << c.reason;
        EXPECT_EQ(delayOf(BLOCK_TEL_EFFECT_VICTORY_RUSH_UP), c.rushUp) << c.reason;
        EXPECT_EQ(delayOf(BLOCK_TEL_EFFECT_VICTORY_RUSH_DOWN), c.rushDown) << c.reason;
        EXPECT_EQ(pieces[0]->getPrevDestBlockNum(), 4) << c.reason;
    }
}

TEST_F(MapSquareEffectsTest, AnOwnerLandingOnHisLandmarkWithTheSkillStartsTheOneMomentStop) {
    CObjectBlock* square = CInGameData::sharedClass()->getObjectBlock(9);
    ASSERT_NE(square, nullptr);
    // This is a copy, so the changes below reach the square only through setStructInfo. The copy
    // is reused further down to take the landmark away.
    stSTRUCT_INFO info = square->getStructInfo();
    info.bOwnerFlag = 1;
    info.OwnerServPNum = kServer;  // slot 0
    info.stStruct[PROPERTY_LANDMARK] = 1;
    square->setStructInfo(info);

    struct Case {
        int skill;
        int mover;  // server number
        bool starts;
    } cases[] = {
        {114, kServer, true}, {709, kServer, true}, {186, kServer, true},  // the police car counts on the taxi map
        {0, kServer, false},  {114, 0, false},                             // another player lands there
    };
    for (const Case& c : cases) {
        CMessenger::sharedClass()->clear();
        // A skill value stays set between rows, so all three are zeroed first. Without this the
        // row with skill 0 would still hold 186 from the row before it and the stop would start.
        for (int skill : {114, 709, 186}) helper->setApplySkillValue(skill, 0, 0);
        if (c.skill) helper->setApplySkillValue(c.skill, 0, 1);
        forceMove(c.mover, 9, 0);
        // A start is expected at 300 + 1200 = 1500 ms. In the last row the skill is held but the
        // mover is server number 0, not the owner, so nothing may be pending.
        EXPECT_EQ(delayOf(BLOCK_TEL_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_START), c.starts ? kTaxiDelayMs + 1200 : -1)
            << c.skill << " " << c.mover;
    }
    // Without a landmark nothing starts.
    info.stStruct[PROPERTY_LANDMARK] = 0;
    square->setStructInfo(info);
    CMessenger::sharedClass()->clear();
    // Skill and mover are those of the first table row, which did start the stop, so the missing
    // landmark is the only difference.
    helper->setApplySkillValue(114, 0, 1);
    forceMove(kServer, 9, 0);
    EXPECT_FALSE(pending(BLOCK_TEL_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_START));
}

TEST_F(MapSquareEffectsTest, TheOlympicMovesOffEveryMarkedSquareOntoTheNewOne) {
    // Leaves the taxi map that SetUp chose, so the 400 ms expected below has no taxi delay in it.
    cGlobal::sharedClass()->getRoomInfo()->mapKind = 0;
    ASSERT_NE(CInGameData::getMapData(), nullptr);
    // Two squares carry the olympic count beforehand, so the move starts with more than one marked
    // square.
    for (int i : {3, 5}) {
        CObjectBlock* square = CInGameData::sharedClass()->getObjectBlock(i);
        stSTRUCT_INFO info = square->getStructInfo();
        info.cOlympicCnt = 1;
        square->setStructInfo(info);
    }
    struct Case {
        bool keep;
        bool celebrated;
    } cases[] = {{false, true}, {true, false}};
    for (const Case& c : cases) {
        CMessenger::sharedClass()->clear();
        // With keep set, only the removal and the opening on the new square are scheduled. Without
        // it the fireworks, the olympic effect and its end are added, all at the same 400 ms.
        map->ChangeOlympic(CInGameData::getMapData(), 1, 9, c.keep);
        EXPECT_EQ(delayOf(BLOCK_TEL_DELETE_EFFECT_OLYMPIC), 400) << c.keep;
        EXPECT_EQ(delayOf(BLOCK_TEL_EFFECT_BLOCK_FIREWORKS), c.celebrated ? 400 : -1) << c.keep;
        EXPECT_EQ(delayOf(BLOCK_TEL_EFFECT_OLYMPIC), c.celebrated ? 400 : -1) << c.keep;
        EXPECT_EQ(delayOf(BLOCK_TEL_EFFECT_END_OLYMPIC), c.celebrated ? 400 : -1) << c.keep;
        EXPECT_EQ(delayOf(BLOCK_TEL_OPEN_OLYMPIC), 400) << c.keep;
    }
    // A square off the map moves nothing.
    CMessenger::sharedClass()->clear();
    // Only 32 squares were placed, so 40 is out of range and even the removal of the old effect
    // must not be scheduled.
    map->ChangeOlympic(CInGameData::getMapData(), 1, 40, false);
    const int olympicSteps[] = {BLOCK_TEL_DELETE_EFFECT_OLYMPIC, BLOCK_TEL_EFFECT_BLOCK_FIREWORKS,
                                BLOCK_TEL_EFFECT_OLYMPIC, BLOCK_TEL_EFFECT_END_OLYMPIC,
                                BLOCK_TEL_OPEN_OLYMPIC};
    for (int id : olympicSteps) EXPECT_EQ(delayOf(id), -1) << id;
}

TEST_F(MapSquareEffectsTest, ACancelledTravelEndsTheTourEffectUnlessAnotherPieceWaitsThere) {
    cGlobal::sharedClass()->getRoomInfo()->mapKind = 0;
    ASSERT_NE(CInGameData::getMapData(), nullptr);
    const int tour = CInGameData::getMapData()->iTravelPos;
    struct Case {
        int standing;
        bool ends;
    } cases[] = {{0, true}, {1, true}, {2, false}};
    for (const Case& c : cases) {
        CMessenger::sharedClass()->clear();
        // The first c.standing slots are put on the tour square and the rest on square 1. With 1,
        // only slot 0 is there and the effect ends; with 2, slot 1 still waits beside it and the
        // effect stays.
        for (int slot = 0; slot < 4; ++slot) pieces[slot]->setCurBlockNum(slot < c.standing ? tour : 1);
        map->SpaceTravelCancel(600);
        // The 600 passed to the cancel comes back unchanged as the telegram's delay.
        EXPECT_EQ(delayOf(BLOCK_TEL_DELETE_EFFECT_START_TOUR), c.ends ? 600 : -1) << c.standing;
    }
}

}  // namespace
