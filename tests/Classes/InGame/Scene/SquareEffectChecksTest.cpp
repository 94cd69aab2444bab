// The squares of a running match: the state telegrams, the chance-card choices this device
// makes and which states show the selectable mark.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "RegionSceneGame.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/Framework/CMessenger.h"

namespace ingamescene {
namespace {

using SquareEffectChecks = RegionSceneGame;

// Drives single squares of a started match by calling their telegram handlers and changeState
// directly, then reads the outcome back through getState, the selectable mark and the attack
// fields. Each test calls startMatch before it fetches a square from CInGameData. The attack
// fields are static members of CObjectBlock, so one set of values is shared by all squares, and a
// test has to seed them before it can tell whether a call wrote them.
TEST_F(SquareEffectChecks, StateTelegramsSetTheirStates) {
    startMatch();
    CObjectBlock* block = CInGameData::sharedClass()->getObjectBlock(5);
    ASSERT_NE(nullptr, block);
    struct Case {
        int state;
        std::function<void()> call;
    } cases[] = {
        {1, [&] { block->BLOCK_IDLE(0, nullptr); }},
        {2, [&] { block->BLOCK_SELECT_OLYMPIC(0, nullptr); }},
        {3, [&] { block->BLOCK_SPACE_TRAVEL_SELECT(0, nullptr); }},
        {4, [&] { block->BLOCK_SELECT_FREE_BUILD(0, nullptr); }},
        {20, [&] { block->BLOCK_DONT_TOUCH_ME(0, nullptr); }},
    };
    for (const Case& c : cases) {
        // The square starts in a state other than the expected one, so a handler that does nothing
        // cannot pass: the case for state 1 starts from 20, the others from 1.
        block->changeState(c.state == 1 ? 20 : 1);
        c.call();
        EXPECT_EQ(c.state, block->getState());
    }
}

// A choice for the player this device controls takes the attacker and the card; another
// player's choice leaves the square as it was.
TEST_F(SquareEffectChecks, ChanceCardChoicesOnlyForMyPlayer) {
    startMatch();
    cInGameHelper::sharedClass()->setNowTurnPNum(0);
    // The handlers compare server player numbers, so the local players 0 and 1 are translated
    // first.
    const int me = cInGameHelper::sharedClass()->GetServPNum_ByPN(0);
    const int other = cInGameHelper::sharedClass()->GetServPNum_ByPN(1);
    CObjectBlock* block = CInGameData::sharedClass()->getObjectBlock(6);
    struct Case {
        void (CObjectBlock::*call)(int, CStateMachine*, int, int);
        int state;
    } cases[] = {
        {&CObjectBlock::BLOCK_SELECT_CHANCECARD_ATTACK, 5},
        {&CObjectBlock::BLOCK_SELECT_CHANCECARD_TRANSFERCITY, 6},
        {&CObjectBlock::BLOCK_SELECT_CHANCECARD_CHANGECITY, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        block->changeState(1);
        // No call passes -7, so finding it afterwards proves that the refused choice wrote
        // nothing.
        CObjectBlock::m_AttackerSvrPNum = -7;
        (block->*c.call)(0, nullptr, other, 11);
        EXPECT_EQ(1, block->getState());
        EXPECT_EQ(-7, CObjectBlock::m_AttackerSvrPNum);
        // Seeded with 9 so that the 0 expected below shows that an accepted choice resets the
        // flag.
        CObjectBlock::m_AttackFlag = 9;
        (block->*c.call)(0, nullptr, me, 11 + c.state);
        EXPECT_EQ(c.state, block->getState());
        EXPECT_EQ(me, CObjectBlock::m_AttackerSvrPNum);
        // The card number differs per case (16, 17 and 18 for states 5, 6 and 7), so a value left
        // by the previous case cannot pass.
        EXPECT_EQ(11 + c.state, CObjectBlock::m_AttackGKNum);
        EXPECT_EQ(kMyUNum, CObjectBlock::m_AttackUserNum);
        EXPECT_EQ(0, CObjectBlock::m_AttackFlag);
    }
}

TEST_F(SquareEffectChecks, SelectableMarkStates) {
    startMatch();
    CObjectBlock* block = CInGameData::sharedClass()->getObjectBlock(5);
    for (int state = 0; state <= 40; ++state) {
        // The sweep also visits the neighbours of each range: 3 and 10 must be off around 4 to 9,
        // and 21 and 25 around 22 to 24.
        const bool shown = state == 2 || (state >= 4 && state <= 9) || state == 19 || (state >= 22 && state <= 24) ||
                           state == 26 || state == 28 || state == 29 || state == 34 || state == 35;
        block->changeState(state);
        EXPECT_EQ(shown, block->GetIsShowPossibleSelectBlockMark()) << state;
    }
    block->changeState(1);
}

}  // namespace
}  // namespace ingamescene
