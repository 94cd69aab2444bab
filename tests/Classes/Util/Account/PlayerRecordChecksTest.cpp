/*
 * Checks the limits of a player record: how much of a currency still fits, and whether the
 * account's own record can pay an amount or would pass a piece maximum.
 */
#include <gtest/gtest.h>

#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/GlobalGameConstants.h"

namespace {

TEST(PlayerRecordChecks, CoinPartRoomCountsThePartAloneAgainstTheCoinMaximum) {
    cPlayer p;
    p.GetUserInfo()->Coin = 10;
    p.GetUserInfo()->Coin_P = 1;
    // Reaching the maximum exactly still fits. The part alone holds 1, so MAX_COIN - 1 more is
    // allowed; the whole holds 10 + 1, so only MAX_COIN - 11 is.
    EXPECT_TRUE(p.getEnoughSpaceCurrency(CURRENCY_COIN_P, MAX_COIN - 1));
    EXPECT_FALSE(p.getEnoughSpaceCurrency(CURRENCY_COIN_P, MAX_COIN));
    EXPECT_TRUE(p.getEnoughSpaceCurrency(CURRENCY_COIN, MAX_COIN - 11));
    EXPECT_FALSE(p.getEnoughSpaceCurrency(CURRENCY_COIN, MAX_COIN - 10));
}

TEST(PlayerRecordChecks, OwnRecordAnswersCurrencyAndNewPieceCountChecks) {
    cPlayer* own = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    // The static checks read this shared record. Standing at the maximum is not over it, so adding
    // 0 gives false and adding 1 true.
    own->GetUserInfo()->newPiece = MAX_NEW_PIECE_NOMAL;
    own->GetUserInfo()->Coin = 5;
    EXPECT_FALSE(cPlayer::checkMyCurrencyTypeMaxCount(CURRENCY_NEW_PIECE, 0));
    EXPECT_TRUE(cPlayer::checkMyCurrencyTypeMaxCount(CURRENCY_NEW_PIECE, 1));
    EXPECT_TRUE(cPlayer::checkMyCurrency(CURRENCY_COIN, 5));
    EXPECT_FALSE(cPlayer::checkMyCurrency(CURRENCY_COIN, 6));
    // The own record outlives the test and is emptied for the next one.
    own->Clear();
}

}  // namespace
