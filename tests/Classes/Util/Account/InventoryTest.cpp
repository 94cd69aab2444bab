// The inventory's maps, decks and event store, the owned-item wrappers and the time texts.
#include <gtest/gtest.h>

#include <cstring>

#include "model/Account/OwnedItems.h"
#include "model/Shop/cEventStoreData.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/RondelItemManager.h"
#include "model/cTutorialManager.h"
#include "engine/Log.h"

namespace {

// Builds a permanent card: everything is zeroed first, then both period fields are set to -1,
// which IsPeriodItem reads as no period. Leaving them at 0 would not say the same.
stRONDEL_ITEM card(int64_t uid, int itemId, int exp = 0) {
    stRONDEL_ITEM r;
    std::memset(&r, 0, sizeof(r));
    r.OwnedItemUID = uid;
    r.ItemInfoUID = itemId;
    r.EnchantExp = exp;
    r.shUseDay = -1;
    r.shUseNum = -1;
    return r;
}

// Builds a sale that is open at any clock value, since its window runs from 0 to INT64_MAX. Tests
// about the window narrow it themselves. A change id of 0 means the entry has no second item.
_EVENT_STORE_INFO storeEntry(int64_t seq, int itemId, int change = 0) {
    _EVENT_STORE_INFO r;
    std::memset(&r, 0, sizeof(r));
    r.eventStoreSeq = seq;
    r.iteminfoUID = itemId;
    r.changeItemInfoUID = change;
    r.start_DateTime = 0;
    r.end_DateTime = INT64_MAX;
    r.HiddenIDX = -1;
    return r;
}

class Inventory : public ::testing::Test {
protected:
    void SetUp() override {
        g = cGlobal::sharedClass();
        // The clock reads the member on each call, so a test moves time just by changing now.
        g->setDeviceClock([this] { return now; });
        inv = g->getInventory();
    }
    void TearDown() override {
        // The tutorial manager is shared by all tests, so a tutorial started in one would
        // otherwise still be running in the next.
        cTutorialManager::sharedClass()->setCurrentTutorial(0);
    }
    cGlobal* g = nullptr;
    cInventory* inv = nullptr;
    int64_t now = 1700000000;
};

TEST_F(Inventory, AddingACardTwiceRefreshesTheOneObjectAndKeepsItsClientFlags) {
    stRONDEL_ITEM first = card(10, 500, 1);
    cRondelItem* a = inv->AddItem(&first, true);
    a->setIsLock(true);
    a->setEventBuffUID(-77);
    stRONDEL_ITEM second = card(10, 501, 9);
    // The second add finds UID 10, writes the new record into the existing object and returns that
    // same object. Lock and event buff live outside the record and survive. The new mark also
    // stays, although this call passes false.
    cRondelItem* b = inv->AddItem(&second, false);
    EXPECT_EQ(a, b);
    EXPECT_EQ(inv->GetItemCount(), 1);
    EXPECT_EQ(b->GetHaveItem()->ItemInfoUID, 501);
    EXPECT_EQ(b->GetHaveItem()->EnchantExp, 9);
    EXPECT_TRUE(b->getIsLock());
    EXPECT_EQ(b->getEventBuffUID(), -77);
    EXPECT_TRUE(b->getIsNew());
    // Takes the owned UID and answers the item id of that card, or 0 when the card is not held, as
    // after the deletion below.
    EXPECT_EQ(inv->GetCardItemUID(10), 501);
    inv->DelItem(10);
    inv->DelItem(10);  // not held: nothing
    EXPECT_EQ(inv->GetItem(10), nullptr);
    EXPECT_EQ(inv->GetCardItemUID(10), 0);
}

TEST_F(Inventory, PeriodItemNeedsOneOfItsTwoFields) {
    stRONDEL_ITEM r = card(1, 1);
    EXPECT_FALSE(r.IsPeriodItem());
    // The day field is still -1; a use count alone makes it a period item.
    r.shUseNum = 3;
    EXPECT_TRUE(r.IsPeriodItem());
}

TEST_F(Inventory, DeckSlotsAnswerTheirCodes) {
    cDeckInfo deck;
    stDECK_INFO* d = deck.GetDeckInfo();
    d->DeckNum = 32;
    d->OwnedCardUID = 5;
    d->OwnedDiceUID = 6;
    for (int i = 0; i < 4; ++i) d->OwnedSkillUID[i] = 100 + i;
    // The answer names the place: 1 for the card, 2 for the dice, and 3 plus the slot index for
    // lucky items, so UID 103 in slot 3 gives 6. Zero means not in the deck, and the UIDs 0 and -1
    // always answer that.
    EXPECT_EQ(deck.isEquipRondelItem(5), 1);
    EXPECT_EQ(deck.isEquipRondelItem(6), 2);
    EXPECT_EQ(deck.isEquipRondelItem(0), 0);
    EXPECT_EQ(deck.isEquipSkillItem(100), 3);
    EXPECT_EQ(deck.isEquipSkillItem(103), 6);
    EXPECT_EQ(deck.isEquipSkillItem(-1), 0);
    // Deck number 32 answers 3, its tens digit.
    EXPECT_EQ(deck.getDeckSlotNum(), 3);
    EXPECT_TRUE(deck.isSetMinEquipItem());
    EXPECT_FALSE(deck.isEmptyAllItem());
    cDeckInfo empty;
    // A card UID of -1 counts as no card, just like 0.
    empty.GetDeckInfo()->OwnedCardUID = -1;
    EXPECT_TRUE(empty.isEmptyAllItem());
    EXPECT_FALSE(empty.isSetMinEquipItem());
}

TEST_F(Inventory, DummyDeckCopiesShadowTheRealDecksUntilCleared) {
    stDECK_INFO rec{};
    rec.DeckType = 0;
    rec.DeckNum = 1;
    rec.OwnedCardUID = 11;
    cDeckInfo* real = inv->addDeckInfo(rec);
    ASSERT_NE(real, nullptr);
    // From here until the dummies are cleared, lookups and edits by type and number reach the
    // copies. The real deck keeps card 11 while the copy gets 22, so clearing the dummies discards
    // the edit.
    inv->CopyDeckInfoToDummyData();
    cDeckInfo* copy = inv->getDeckInfo(0, 1);
    EXPECT_NE(copy, real);
    rec.OwnedCardUID = 22;
    EXPECT_EQ(inv->addDeckInfo(rec), copy);  // the edit goes to the copy only
    EXPECT_EQ(copy->GetDeckInfo()->OwnedCardUID, 22);
    EXPECT_EQ(real->GetDeckInfo()->OwnedCardUID, 11);
    inv->clearDummyDeckList();
    EXPECT_EQ(inv->getDeckInfo(0, 1), real);
    // An unknown deck type is refused with null instead of being stored.
    rec.DeckType = 7;
    EXPECT_EQ(inv->addDeckInfo(rec), nullptr);
    EXPECT_EQ(inv->getDeckList(2, false), nullptr);
}

TEST_F(Inventory, MainDualDeckNeedsBothHalvesMarked) {
    stDECK_INFO half{};
    half.DeckType = 1;
    half.DeckNum = 21;
    half.MainDeck = 1;
    inv->addDeckInfo(half);
    cDeckInfo* a = nullptr;
    cDeckInfo* b = nullptr;
    EXPECT_FALSE(inv->getMainDualDeckInfo(&a, &b));
    half.DeckNum = 22;
    half.MainDeck = 0;
    inv->addDeckInfo(half);
    EXPECT_FALSE(inv->getMainDualDeckInfo(&a, &b));
    half.MainDeck = 1;
    // Adding a number that is already there updates that deck, so this marks the second half. The
    // pair 21 and 22 is answered only now that both carry the mark, with the lower number first.
    inv->addDeckInfo(half);
    ASSERT_TRUE(inv->getMainDualDeckInfo(&a, &b));
    EXPECT_EQ(a->GetDeckInfo()->DeckNum, 21);
    EXPECT_EQ(b->GetDeckInfo()->DeckNum, 22);
}

TEST_F(Inventory, EventStoreEntryIsListedUnderBothItemIds) {
    _EVENT_STORE_INFO r = storeEntry(900, 5001, 6001);
    // One record makes two entries. The one under 5001 keeps its change id; the one under 6001 is
    // a copy whose own item id is 6001 and whose change id is cleared to 0.
    inv->AddEventStoreInfo(&r);
    auto& store = inv->getStoreEventInfo();
    ASSERT_EQ(store.count(5001), 1u);
    ASSERT_EQ(store.count(6001), 1u);
    // The unary plus makes a temporary value, so the macro's reference binds to that and not to
    // the field itself.
    EXPECT_EQ(+store.find(5001)->second.GetStoreInfoRef()->changeItemInfoUID, 6001);
    const _EVENT_STORE_INFO* copy = store.find(6001)->second.GetStoreInfoRef();
    EXPECT_EQ(+copy->iteminfoUID, 6001);
    EXPECT_EQ(+copy->changeItemInfoUID, 0);
    // A second record for an item already listed leaves the old entry.
    _EVENT_STORE_INFO later = storeEntry(901, 5001);
    inv->AddEventStoreInfo(&later);
    EXPECT_EQ(store.count(5001), 1u);
    EXPECT_EQ(+store.find(5001)->second.GetStoreInfoRef()->eventStoreSeq, 900);
}

TEST_F(Inventory, SaleOutsideItsWindowIsDroppedOnTheSpot) {
    _EVENT_STORE_INFO r = storeEntry(1, 70);
    r.start_DateTime = now - 10;
    r.end_DateTime = now + 10;
    inv->AddEventStoreInfo(&r);
    EXPECT_TRUE(inv->CheckEventStoreEnable(70));
    EXPECT_EQ(inv->GetEventStoreInfoBySeq(1)->GetStoreInfoRef()->iteminfoUID, 70);
    // Moves the clock to one second past the end of the window.
    now += 11;
    EXPECT_EQ(inv->GetEventStoreInfoBySeq(1), nullptr);
    EXPECT_FALSE(inv->CheckEventStoreEnable(70));
    // The entry has left the map itself and is not merely hidden by the two lookups before.
    EXPECT_EQ(inv->getStoreEventInfo().count(70), 0u);
}

TEST_F(Inventory, BuyCountsAreSetBySequenceAndJudgeOneTimeEntries) {
    _EVENT_STORE_INFO r = storeEntry(44, 1);
    r.onetime = 1;
    r.buyLimit = 5;
    // False means this one-time entry has not been bought yet. With no count stored, the full
    // limit of 5 remains.
    EXPECT_FALSE(inv->CheckEventStoreBuyCount(&r));
    EXPECT_EQ(inv->getRemainEventStoreBuyCount(&r), 5);
    EVENT_STORE_BUY_COUNT c{};
    c.eventStoreSeq = 44;
    c.BuyCount = 2;
    inv->AddEventStoreBuyCount(c);
    c.BuyCount = 3;
    // The update replaces the count of sequence 44 and does not add to it: 3 bought of 5 leaves 2,
    // where a sum would leave none.
    inv->UpdateEventStoreBuyCount(&c);
    EXPECT_EQ(inv->getEventStoreBuyCount().size(), 1u);
    EXPECT_TRUE(inv->CheckEventStoreBuyCount(&r));
    EXPECT_EQ(inv->getRemainEventStoreBuyCount(&r), 2);
    // A null record counts as already bought, with nothing remaining, so callers offer no purchase
    // for it.
    EXPECT_TRUE(inv->CheckEventStoreBuyCount(nullptr));
    EXPECT_EQ(inv->getRemainEventStoreBuyCount(nullptr), 0);
}

TEST_F(Inventory, RewardQueriesOfAnEventStoreRecord) {
    _EVENT_STORE_INFO r = storeEntry(3, 1);
    EXPECT_EQ(cEventStoreInfo::getFirstRewardItem(&r), -1);
    EXPECT_EQ(cEventStoreInfo::getCountRewardItem(&r), 0);
    EXPECT_FALSE(cEventStoreInfo::isActiveRewardItem(&r));
    // Slot 2 gets an item but no count, slot 4 gets both. The first reward only looks for an item
    // and answers 9, while the reward count takes slot 4 alone and gives 1.
    r.rewardItemInfoUID[2] = 9;
    r.rewardItemInfoUID[4] = 12;
    r.rewardItemCount[4] = 1;
    EXPECT_EQ(cEventStoreInfo::getFirstRewardItem(&r), 9);
    EXPECT_EQ(cEventStoreInfo::getCountRewardItem(&r), 1);
    EXPECT_TRUE(cEventStoreInfo::isActiveRewardItem(&r));
    r.buyLimit = 1;
    EVENT_STORE_BUY_COUNT bought{};
    bought.eventStoreSeq = 3;
    bought.BuyCount = 1;
    // The query takes nothing but the record, so the purchase count must be in the shared event
    // store data. One bought against a limit of 1 makes the reward inactive.
    cEventStoreData::sharedClass()->AddEventStoreBuyCount(bought);
    EXPECT_FALSE(cEventStoreInfo::isActiveRewardItem(&r));
    EXPECT_EQ(cEventStoreInfo::getFirstRewardItem(nullptr), -1);
}

TEST_F(Inventory, TermEventResetFlagClearsOnlyForAFutureReset) {
    TERM_EVENT_INFO t{};
    t.eventSeq = 8;
    t.eventKind = 3;
    t.resetDate = now - 5;
    cTermEventInfo* e = inv->AddTermEventInfo(&t);
    e->setIsResetted(true);
    // The same past reset date comes in again, so the flag must stay; otherwise each refresh from
    // the server data would undo it. Only a date ahead of the clock clears it.
    inv->AddTermEventInfo(&t);
    EXPECT_TRUE(e->getIsResetted());
    t.resetDate = now + 5;
    inv->AddTermEventInfo(&t);
    EXPECT_FALSE(e->getIsResetted());
    EXPECT_EQ(inv->GetTermEventInfoByKind(3), e);
    // Term events survive Init; cards and events do not.
    stRONDEL_ITEM c = card(1, 1);
    inv->AddItem(&c, false);
    _EVENT_INFO_CL ev{};
    ev.EVENT_SEQ = 4;
    inv->AddEventInfo(&ev);
    {
        engine::ScopedLogCapture quiet;
        inv->Init();
    }
    // The very same object is still there, so the pointer from before Init remains valid.
    EXPECT_EQ(inv->GetTermEventInfo(8), e);
    EXPECT_EQ(inv->GetItemCount(), 0);
    EXPECT_EQ(inv->GetEventInfo(4), nullptr);
}

TEST_F(Inventory, TutorialCubeStandsInForEveryCubeAndIsNeverRemoved) {
    // One record is reused for all three cubes, so each add has to copy it. Slot -1 means the cube
    // waits in the inventory; cube 70 sits in slot 2 and is therefore not in the waiting list.
    _CUBE_INFO c{};
    c.cubeUID = 50;
    c.slotNum = -1;
    inv->AddCubeItem(&c);
    c.cubeUID = 60;
    inv->AddCubeItem(&c);
    c.cubeUID = 70;
    c.slotNum = 2;
    inv->AddCubeItem(&c);
    std::vector<cCubeItem*> waiting;
    inv->GetCubeItemListInInven(waiting);
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_EQ(+waiting[0]->GetCubeItem()->cubeUID, 60);  // highest UID first
    EXPECT_EQ(+inv->GetCubeItemInSlot(2)->GetCubeItem()->cubeUID, 70);
    EXPECT_EQ(inv->GetCubeItemInSlot(4), nullptr);

    // While this tutorial runs, any UID answers the tutorial cube, and the slots see it alone. It
    // is placed in slot 1, so slot 2 is empty although cube 70 is still there.
    cTutorialManager::sharedClass()->setCurrentTutorial(cInventory::kTutorialCube);
    inv->getTutorialCube()->GetCubeItem()->slotNum = 1;
    EXPECT_EQ(inv->GetCubeItem(12345), inv->getTutorialCube());
    EXPECT_EQ(inv->GetCubeItemInSlot(1), inv->getTutorialCube());
    EXPECT_EQ(inv->GetCubeItemInSlot(2), nullptr);
    // The deletion must leave the tutorial cube in place, which the next lookup shows with yet
    // another UID.
    inv->DelCubeItem(12345);
    EXPECT_EQ(inv->GetCubeItem(0), inv->getTutorialCube());
}

TEST_F(Inventory, ReplacingAMapReleasesTheObjectsItHeld) {
    stRONDEL_ITEM c = card(1, 1);
    cRondelItem* old = inv->AddItem(&c, false);
    // Without this hold the object would be destroyed when the map lets go, and its count could no
    // longer be read. The two references are the map's and this one.
    old->retain();  // the test's own hold
    ASSERT_EQ(old->getReferenceCount(), 2u);
    inv->setInvenList(cInventory::InvenMap());
    EXPECT_EQ(old->getReferenceCount(), 1u);
    old->release();
}

TEST_F(Inventory, RemainTimeTextsChooseByRange) {
    engine::ScopedLogCapture quiet;  // no text table: the keys come back
    const struct {
        int64_t seconds;
        // Each limit belongs to the longer range: 3599 still gets the shortest text and 3600 the
        // next, and likewise 86399 and 86400. Negative times are treated like the shortest range.
        const char* text;
    } cases[] = {{-5, "v57_1278"}, {3599, "v57_1278"}, {3600, "v57_1277"}, {86399, "v57_1277"}, {86400, "v57_1276"}};
    for (const auto& c : cases) {
        std::string out;
        cInventory::PackageItemRemainTimeToString(c.seconds, out);
        EXPECT_EQ(out, c.text) << c.seconds;
    }
    // This variant takes an end time and measures it against the clock, where the one above takes
    // the seconds left. An end equal to now already counts as over, and 31536000 seconds ahead is
    // the last value before the text changes again. The flag picks between two sets of texts.
    EXPECT_EQ(cInventory::PackageItemRemainTimeToStringNew(now, true), "v66_1168_1");
    EXPECT_EQ(cInventory::PackageItemRemainTimeToStringNew(now + 31536000, true), "v66_1168");
    EXPECT_EQ(cInventory::PackageItemRemainTimeToStringNew(now + 31536001, true), "v70_2006");
    EXPECT_EQ(cInventory::PackageItemRemainTimeToStringNew(now + 31536001, false), "v70_2006_1");
    EXPECT_EQ(cInventory::PackageItemRemainTimeToStringNew(now + 100, false), "v66_1176");
}

}  // namespace
