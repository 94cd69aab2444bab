// The odd/even buttons beside my dice button in a running match: the uses they take and give
// back and the choices they send.
#include <gtest/gtest.h>

#include <string>

#include "RegionSceneGame.h"
#include "ui/CCZqMenuItemSprite.h"

namespace ingamescene {
namespace {

class DiceChecks : public RegionSceneGame {
protected:
    // My turn with three odd/even uses of five, the buttons shown.
    cPlayer* offerMyDice() {
        startMatch();
        seatPieces();
        cInGameHelper* helper = cInGameHelper::sharedClass();
        helper->setNowTurnPNum(0);
        cPlayer* me = helper->GetPlayerInfo(0);
        me->SetOddEvenRemain(3);
        me->SetOddEvenTotal(5);
        g_pObjBoard->BOARD_VISIBLE_DICE_BTN(0, g_pObjBoard, 2);
        EXPECT_NE(nullptr, g_pObjBoard->getOddButton());
        EXPECT_TRUE(g_pObjBoard->getOddButton() && g_pObjBoard->getOddButton()->isEnabled());
        return me;
    }
};

// Odd then even takes one use; the server hears odd, then even from the odd button the even
// press releases, then even from the even press.
TEST_F(DiceChecks, OddThenEvenTakesOneUseAndEndsOnEven) {
    cPlayer* me = offerMyDice();
    CObjectBoard* b = g_pObjBoard;
    b->pressOddButton(b->getOddButton());
    EXPECT_EQ(2, me->GetOddEvenRemain());
    b->pressEvenButton(b->getEvenButton());
    EXPECT_EQ(2, me->GetOddEvenRemain());
    EXPECT_EQ(2, b->getOddEvenState().choice);
    EXPECT_NE(0, b->getOddEvenState().evenSelected);
    EXPECT_EQ(0, b->getOddEvenState().oddSelected);
    EXPECT_EQ(nullptr, b->getOddButton()->getChildByTag(100));
    EXPECT_NE(nullptr, b->getEvenButton()->getChildByTag(100));
    steps("expect 3214 i32:77 i32:1 i32:2\nexpect 3214 i32:77 i32:2 i32:2\nexpect 3214 i32:77 i32:2 i32:2\n");
}

TEST_F(DiceChecks, OddTwiceGivesTheUseBackAndSendsNoChoice) {
    cPlayer* me = offerMyDice();
    CObjectBoard* b = g_pObjBoard;
    b->pressOddButton(b->getOddButton());
    b->pressOddButton(b->getOddButton());
    EXPECT_EQ(3, me->GetOddEvenRemain());
    EXPECT_EQ(0, b->getOddEvenState().choice);
    EXPECT_EQ(0, b->getOddEvenState().counted);
    EXPECT_EQ(nullptr, b->getOddButton()->getChildByTag(100));
    steps("expect 3214 i32:77 i32:1 i32:2\nexpect 3214 i32:77 i32:0 i32:2\n");
}

// Hiding the dice also closes an open purchase of odd/even uses.
TEST_F(DiceChecks, HidingTheDiceClosesTheUsePurchase) {
    offerMyDice();
    engine::Node* purchase = engine::Node::create();
    game()->addChild(purchase, 0x4000 | 48, 0x4000 | 48);
    g_pObjBoard->BOARD_INVISIBLE_DICE_BTN(0, g_pObjBoard);
    EXPECT_EQ(nullptr, game()->getChildByTag(0x4000 | 48));
    EXPECT_FALSE(g_pObjBoard->getOddButton()->isEnabled());
    EXPECT_FALSE(g_pObjBoard->getDiceButton()->isEnabled());
}

}  // namespace
}  // namespace ingamescene
