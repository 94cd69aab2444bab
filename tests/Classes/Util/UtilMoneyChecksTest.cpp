// The price check pays coins for the event store and direct price, gold (both parts) otherwise.
#include <gtest/gtest.h>

#include <cstring>

#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/cUtil.h"

namespace {

TEST(UtilMoneyChecks, DirectPriceTakesCoinsSellPriceTakesBothGoldParts) {
    _ITEM_INFO row;
    std::memset(&row, 0, sizeof row);
    row.itemInfoUID = 500;
    row.directBuyPrice = 100;
    row.sellPrice = 100.0;
    USERINFO user;
    std::memset(&user, 0, sizeof user);
    // Coins equal to the direct price are enough, so the check passes at equality. The player
    // holds no gold yet, so the sell price check (second argument true) fails.
    user.Coin = 100;
    cGlobal* g = cGlobal::sharedClass();
    gGlobal = g;
    g->SetMyPlayerInfo(&user);
    EXPECT_FALSE(cUtil::checkMoney(&row, true));
    EXPECT_TRUE(cUtil::checkMoney(&row, false));
    EXPECT_TRUE(cUtil::checkDiaBalaceForBuyItem(&row));
    user.Coin = 0;
    // Neither part alone reaches the sell price of 100, but 60 + 40 does exactly, so the check
    // below passes just when both parts are summed.
    user.Gold = 60;
    user.Gold_P = 40;
    g->SetMyPlayerInfo(&user);
    EXPECT_TRUE(cUtil::checkMoney(&row, true));
    EXPECT_FALSE(cUtil::checkMoney(&row, false));
    EXPECT_FALSE(cUtil::checkDiaBalaceForBuyItem(&row));
    g->GetMyPlayerInfoInLobby()->Clear();
    gGlobal = nullptr;
}

}  // namespace
