// During the dice guide the deck search of every kind looks at the guide's deck copies.
#include <gtest/gtest.h>

#include <cstring>

#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"

namespace {

// Everything not passed in is zeroed, so the deck holds one card and its other slots are empty.
stDECK_INFO deck(int type, int num, int64_t card) {
    stDECK_INFO d;
    std::memset(&d, 0, sizeof d);
    d.DeckType = type;
    d.DeckNum = num;
    d.OwnedCardUID = card;
    return d;
}

TEST(UtilEquipChecks, TheDiceGuideSearchesTheDeckCopies) {
    gGlobal = cGlobal::sharedClass();
    cInventory* inv = gGlobal->getInventory();
    inv->addDeckInfo(deck(0, 3, 500));
    inv->addDummyDeckInfo(deck(1, 21, 700));
    // Card 700 is only in the copies, so the normal search misses it until the guide, tutorial 29,
    // is the current one.
    EXPECT_EQ(cUtil::getEquipRondelItemInDeckListCheckAll(700), nullptr);
    cTutorialManager::sharedClass()->setCurrentTutorial(29);
    cDeckInfo* found = cUtil::getEquipRondelItemInDeckListCheckAll(700);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetDeckInfo()->DeckNum, 21);
    // The tutorial manager and the inventory are shared, so both are put back for later tests. The
    // inventory's list is cleared before gGlobal is dropped.
    cTutorialManager::sharedClass()->setCurrentTutorial(0);
    inv->clearDeckInfoList();
    gGlobal = nullptr;
}

}  // namespace
