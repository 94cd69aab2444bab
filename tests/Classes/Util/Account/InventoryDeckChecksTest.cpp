/*
 * Fills the shared inventory with hand-made decks and checks which deck a lookup returns,
 * comparing pointers with those the add calls gave back. It covers finding an equipped item by
 * deck number and finding the main single deck in the real or the dummy list.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "model/Account/AccountRecords.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"

namespace {

stDECK_INFO deck(int type, int num, int main, int64_t card, int64_t dice = 0, int64_t lucky = 0) {
    stDECK_INFO d;
    // Clears the fields not set below, so unused item slots hold 0.
    std::memset(&d, 0, sizeof d);
    d.DeckType = type;
    d.DeckNum = num;
    d.MainDeck = main;
    d.OwnedCardUID = card;
    d.OwnedDiceUID = dice;
    d.OwnedSkillUID[2] = lucky;
    return d;
}

class InventoryDeckChecks : public ::testing::Test {
protected:
    void SetUp() override { inv = cGlobal::sharedClass()->getInventory(); }
    // The inventory outlives the test, so decks left behind would show up in the next one.
    void TearDown() override { inv->clearDeckInfoList(); }
    cInventory* inv = nullptr;
};

TEST_F(InventoryDeckChecks, EquippedItemsAreFoundInTheirDeckOrHalf) {
    cDeckInfo* single = inv->addDeckInfo(deck(0, 3, 1, 100, 200, 300));
    cDeckInfo* first = inv->addDeckInfo(deck(1, 21, 1, 101));
    cDeckInfo* second = inv->addDeckInfo(deck(1, 22, 1, 102, 0, 302));
    EXPECT_EQ(single, inv->checkEquipRondelItemInDeck(0, 3, 100));
    EXPECT_EQ(single, inv->checkEquipRondelItemInDeck(0, 3, 200));
    EXPECT_EQ(nullptr, inv->checkEquipRondelItemInDeck(0, 3, 999));
    EXPECT_EQ(nullptr, inv->checkEquipRondelItemInDeck(0, 4, 100));
    // For type 1, decks 21 and 22 are two halves of one deck: asking with 20, 21 or 22 searches
    // both, while 30 belongs to another.
    EXPECT_EQ(second, inv->checkEquipRondelItemInDeck(1, 20, 102));
    EXPECT_EQ(first, inv->checkEquipRondelItemInDeck(1, 22, 101));
    EXPECT_EQ(nullptr, inv->checkEquipRondelItemInDeck(1, 30, 101));
    EXPECT_EQ(nullptr, inv->checkEquipRondelItemInDeck(2, 3, 100));
    EXPECT_EQ(single, inv->checkEquipSkillItemInDeck(0, 3, 300));
    EXPECT_EQ(second, inv->checkEquipSkillItemInDeck(1, 21, 302));
    EXPECT_EQ(nullptr, inv->checkEquipSkillItemInDeck(0, 3, 100));
}

TEST_F(InventoryDeckChecks, TheMainSingleDeckComesFromTheListAsked) {
    inv->addDeckInfo(deck(0, 3, 0, 100));
    cDeckInfo* realMain = inv->addDeckInfo(deck(0, 5, 1, 101));
    inv->CopyDeckInfoToDummyData();
    // The main flags are swapped between the lists, so an answer from the wrong list gives the
    // wrong deck.
    cDeckInfo* dummyThree = inv->addDummyDeckInfo(deck(0, 3, 1, 100));
    inv->addDummyDeckInfo(deck(0, 5, 0, 101));
    cDeckInfo* found = nullptr;
    ASSERT_TRUE(inv->getMainSingleDeckInfo(&found, false));
    EXPECT_EQ(realMain, found);
    ASSERT_TRUE(inv->getMainSingleDeckInfo(&found, true));
    EXPECT_EQ(dummyThree, found);
    inv->clearDeckInfoList();
    EXPECT_FALSE(inv->getMainSingleDeckInfo(&found, false));
}

}  // namespace
