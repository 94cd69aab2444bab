// What the money messages ask of the squares and the board beyond the records: the monopoly's
// fireworks one after another and its text, and the bank's loan offer against a toll owed.
#include <cstring>

#include "screens/InGame/Board/BlockTelegrams.h"
#include "MoneyMatchFixture.h"

namespace {

using netclient::Bytes;

class MoneyEffects : public moneytest::Match {
protected:
    void editSquares(std::vector<stRgnInfo>& squares) override {
        squares[5].cColorGroup = 7;
        squares[8].cColorGroup = 7;
    }
};

TEST_F(MoneyEffects, AMonopolyFiresItsSquaresInTurnAndWritesItsTextAfterHalfASecond) {
    at(1000);
    receive(4618, Bytes().i32(7).u8(1));
    EXPECT_TRUE(pending(BLOCK_TEL_EFFECT_BLOCK_FIREWORKS));
    EXPECT_TRUE(pending(BLOCK_TEL_MONOPOLY_TEXT));
    // A telegram falls due once its time has passed.
    at(1301);  // the first square's fireworks (300 ms)
    EXPECT_TRUE(pending(BLOCK_TEL_EFFECT_BLOCK_FIREWORKS));
    at(1302);  // the second's (301 ms)
    EXPECT_FALSE(pending(BLOCK_TEL_EFFECT_BLOCK_FIREWORKS));
    at(1500);
    EXPECT_TRUE(pending(BLOCK_TEL_MONOPOLY_TEXT));
    at(1501);
    EXPECT_FALSE(pending(BLOCK_TEL_MONOPOLY_TEXT));

    // A monopoly lost plays nothing.
    receive(4618, Bytes().i32(7).u8(0));
    EXPECT_FALSE(pending(BLOCK_TEL_EFFECT_BLOCK_FIREWORKS));
    EXPECT_FALSE(pending(BLOCK_TEL_MONOPOLY_TEXT));
}

TEST_F(MoneyEffects, ATollOwedSetsTheLoanOfferKeepingItsGoldPrice) {
    ACTIVE_SKILL_INFO none{};
    board->setLoanOffer(0, 300, none);
    me->SetPlayMoney(100000);
    Bytes owed;
    owed.i32(kServer).i64(350000).i64(2500000).zeros(4).raw(skill(17, 88).get().data(), 32).u8(2);
    receive(4610, owed);
    const CObjectBoard::LoanOffer& offer = board->getLoanOffer();
    EXPECT_EQ(offer.amount, 2500000);
    EXPECT_EQ(offer.goldPrice, 300);
    EXPECT_EQ(offer.luckyItem.iSkillUID, 17);
    EXPECT_EQ(offer.luckyItem.iSkillType, 88);
}

}  // namespace

