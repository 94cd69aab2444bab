/*
 * Checks cUtil::CheckExpiredDualDeck on a main dual deck kept as two type 1 decks, 21 and 22. The
 * answer is false without decks and with usable items. It turns true once deck 22 has a card with
 * no uses left or a lucky item past its date. TearDown clears the deck list before the base
 * fixture's own teardown.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Account/AccountTablesFixture.h"
#include "model/Account/AccountRecords.h"
#include "model/cUtil.h"

namespace {

stDECK_INFO dualHalf(int num, int64_t card, int64_t lucky) {
    stDECK_INFO d;
    std::memset(&d, 0, sizeof d);
    d.DeckType = 1;
    d.DeckNum = num;
    d.MainDeck = 1;
    d.OwnedCardUID = card;
    d.OwnedSkillUID[3] = lucky;
    return d;
}

class UtilExpiryChecks : public accounttest::AccountTables {
protected:
    void TearDown() override {
        inv->clearDeckInfoList();
        accounttest::AccountTables::TearDown();
    }
};

// Either half of the main dual deck makes the deck expired, through its card or a lucky item.
TEST_F(UtilExpiryChecks, TheMainDualDeckHasExpiredWhenEitherHalfHolds) {
    putItems({itemRow(20001, ITEM_TYPE_CHARACTERCARD, 7), itemRow(20002, ITEM_TYPE_CHARACTERCARD, 8)});
    EXPECT_FALSE(cUtil::CheckExpiredDualDeck());
    addCard(1, 20001, 2);
    cRondelItem* second = addCard(2, 20002, 2);
    addLucky(10, 5001);
    inv->addDeckInfo(dualHalf(21, 1, 0));
    inv->addDeckInfo(dualHalf(22, 2, 10));
    EXPECT_FALSE(cUtil::CheckExpiredDualDeck());

    stRONDEL_ITEM used = *second->GetHaveItem();
    used.shUseNum = 0;
    inv->AddItem(&used, false);
    EXPECT_TRUE(cUtil::CheckExpiredDualDeck());

    // The card gets -1 uses back, so only the lucky item, just past its date, can make the deck
    // expired.
    used.shUseNum = -1;
    inv->AddItem(&used, false);
    OWNED_SKILL_INFO lucky{};
    lucky.ownedSkillUID = 10;
    lucky.SkillUID = 5001;
    lucky.ExpireDate = now - 1;
    lucky.RemainCount = -1;
    inv->AddSkillItem(&lucky);
    EXPECT_TRUE(cUtil::CheckExpiredDualDeck());
}

}  // namespace
