// The inventory's sorted lists, stacks and deck recommendation.
#include <set>

#include "AccountTablesFixture.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/InterfaceTableRecords.h"

namespace {

using accounttest::AccountTables;

constexpr int kMaterial = 2;  // any property but none (0) and private (4)

class InventorySort : public AccountTables {
protected:
    void TearDown() override {
        AccountTables::TearDown();
    }
    // Lists item type 2 only, so dice (type 3) never reach the expected lists that use this
    // helper.
    std::vector<int64_t> cards(int sortType) const {
        std::vector<int64_t> out;
        inv->GetHaveItemList(2, out, sortType);
        return out;
    }
    // Each pair is a group number and an item id, written as two 4-byte integers at offsets 0 and
    // 4 of the raw record. The rows go through the real loader, so a layout change there has to be
    // matched here. A failed ASSERT leaves only this helper, and the calling test runs on.
    void putStackTable(const std::vector<std::pair<int, int>>& rows) {
        std::vector<stStackItemData> data;
        data.reserve(rows.size());
        for (const auto& r : rows) {
            stStackItemData d{};
            std::memcpy(d.raw, &r.first, 4);
            std::memcpy(d.raw + 4, &r.second, 4);
            data.push_back(d);
        }
        root.putRecords("Data/StackImpose.dat", data);
        ASSERT_TRUE(gDataFileMan->LoadStackItemGroupInfo("Data/StackImpose.dat"));
    }
};

TEST_F(InventorySort, CardSortsGoGradeByGradeWithTheirKeys) {
    putItems({itemRow(1, 2, 10), itemRow(2, 2, 20), itemRow(3, 3, 0)});
    addCard(1, 1, 4, 50);
    addCard(2, 2, 5, 10);
    addCard(3, 1, 5, 90);
    addCard(4, 2, 4, 5);
    addCard(5, 2, 4, 40);
    addCard(6, 3, 5, 0);  // dice: not a character card
    addCard(7, 1, 9, 0);  // outside grades 0-5
    // Within a grade the higher item goes first and experience breaks the tie. Grade 5 gives 2
    // (item 2) before 3 (item 1) although 3 has more experience. Grade 4 gives 5 and 4 (item 2,
    // experience 40 and 5), then 1. Sort type 1 is the exact reverse.
    EXPECT_EQ(cards(0), (std::vector<int64_t>{2, 3, 5, 4, 1}));
    EXPECT_EQ(cards(1), (std::vector<int64_t>{1, 4, 5, 3, 2}));
    // The plain UID orders do not walk the grades, so card 7 with grade 9 is listed here and
    // missing from the two lists above.
    EXPECT_EQ(cards(2), (std::vector<int64_t>{7, 5, 4, 3, 2, 1}));
    EXPECT_EQ(cards(3), (std::vector<int64_t>{1, 2, 3, 4, 5, 7}));
    EXPECT_TRUE(cards(8).empty());
    std::vector<int64_t> dice;
    inv->GetHaveItemList(3, dice, 3);
    EXPECT_EQ(dice, std::vector<int64_t>{6});

    std::vector<int64_t> grade4;
    // Asks for the run of a single grade. Sort type 1 for grade 4 gives 1, 4, 5, the same three
    // that open the full ascending list.
    inv->SortHaveItemList(2, grade4, 1, 4, false);
    EXPECT_EQ(grade4, (std::vector<int64_t>{1, 4, 5}));
}

TEST_F(InventorySort, LevelSortsAndTheEnchantExperienceSortsNeedTheirScreen) {
    putItems({itemRow(1, 2, 10), itemRow(2, 2, 20)});
    // Both character types need a grade 3 row, the grade of the cards below.
    putCardKinds({{10, 3, 0}, {20, 3, 0}});
    addCard(1, 1, 3, 260);  // level 3
    addCard(2, 2, 3, 120);  // level 2
    addCard(3, 1, 3, 110);  // level 2, less experience
    addCard(4, 2, 3, 0);    // level 1
    // Cards 2 and 3 share level 2, and the one with 120 experience goes ahead of the one with 110.
    // Sort type 5 gives the same order backwards.
    EXPECT_EQ(cards(4), (std::vector<int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(cards(5), (std::vector<int64_t>{4, 3, 2, 1}));
    // Without the card-enchant screen the list keeps its order.
    EXPECT_EQ(cards(6), (std::vector<int64_t>{1, 2, 3, 4}));
    // A list with a single card has nothing to compare and must come back unchanged.
    std::vector<int64_t> one{3};
    inv->SortCharacterCard(one, 0);
    EXPECT_EQ(one, std::vector<int64_t>{3});
}

TEST_F(InventorySort, LuckyItemListsByGradeEnchantNewnessAndExclusiveGroups) {
    // The rows give skill id, grade and, for skill 102, the exclusive group 7. Lucky item 14
    // points to skill 999, which has no row, and so it is missing from every list below.
    putSkills({skillRow(100, 5), skillRow(101, 4), skillRow(102, 4, 7), skillRow(103, 2)});
    addLucky(10, 101, 9);
    addLucky(11, 100, 0);
    addLucky(12, 102, 3);
    addLucky(13, 103, 1);
    addLucky(14, 999, 0);  // no skill row
    std::vector<int64_t> out;
    inv->GetHaveSkillItemList(out, 2, false, false);
    EXPECT_EQ(out, (std::vector<int64_t>{11, 10, 12, 13}));  // grade 5 enchant 0 before grade 4 enchant 9
    out.clear();
    inv->GetHaveSkillItemList(out, 1, false, false);
    EXPECT_EQ(out, (std::vector<int64_t>{13, 12, 10, 11}));
    out.clear();
    // Sort type 6 ignores grade and enchant and goes by descending UID.
    inv->GetHaveSkillItemList(out, 6, false, false);
    EXPECT_EQ(out, (std::vector<int64_t>{13, 12, 11, 10}));
    out.clear();
    inv->GetSkillItem(12)->setIsNew(true);
    inv->GetSkillItem(13)->setIsNew(true);
    // With the newness flag on, the new items 13 and 12 move to the front. Item 13 has grade 2 and
    // still precedes 12 with grade 4, so the grade order does not hold among the new ones. The
    // rest, 11 and 10, keep it.
    inv->GetHaveSkillItemList(out, 2, true, false);
    EXPECT_EQ(out, (std::vector<int64_t>{13, 12, 11, 10}));

    // The equipped card wants group 7 at equip index 0.
    putItems({itemRow(500, 2, 7)});
    putPrivateSkills({privateRow(7, 4, 500, 4, 102)});
    // The equipped card is described by item id and grade in the character info alone; no owned
    // card is added for it.
    me()->stCharInfo.itemInfoUID = 500;
    me()->stCharInfo.gradeType = 4;
    out.clear();
    // Item 12 has skill 102 of group 7 and jumps ahead of the grade 5 item. The others follow by
    // grade and enchant: 11, 10, 13. Items 12 and 13 are still marked new, but the newness flag is
    // off here, so 13 stays last.
    inv->GetHaveSkillItemList(out, 2, false, true);
    EXPECT_EQ(out, (std::vector<int64_t>{12, 11, 10, 13}));
}

TEST_F(InventorySort, IdenticalUnlockedMaterialCardsStackUnderTheFirst) {
    putItems({itemRow(1, 2, 10), itemRow(2, 2, 20), itemRow(3, 2, 30)});
    putCardKinds({{10, 0, kMaterial}, {20, 0, kMaterial}, {30, 0, 0}});
    putStackTable({{5, 2}});
    // All seven start out identical. The next four lines change one property each on cards 4 to 7,
    // which leaves 1, 2 and 3 as the only cards that match.
    for (int64_t uid : {1, 2, 3, 4, 5, 6, 7}) addCard(uid, 1, 0, 0);
    inv->GetItem(4)->setIsLock(true);             // locked material
    inv->GetItem(5)->GetHaveItem()->EnchantExp = 120;  // level 2
    inv->GetItem(6)->GetHaveItem()->ItemInfoUID = 2;   // listed in the stackable-item table
    inv->GetItem(7)->GetHaveItem()->ItemInfoUID = 3;   // not a material
    // The stack list maps the first card to the cards under it. The key itself is not repeated in
    // the members, so three equal cards give one entry with two UIDs.
    inv->SetCharacterCardStackInfo({1, 2, 3, 4, 5, 6, 7});
    ASSERT_EQ(inv->GetStackList().size(), 1u);
    EXPECT_EQ(inv->GetStackList().at(1), (std::vector<int64_t>{2, 3}));
    EXPECT_TRUE(inv->IsStackCharacterCard(2));
    // Only the cards below the key count as stacked. The key lookup is wider: it answers 1 for the
    // member 3 and for the key 1 itself, and 0 for a card in no stack.
    EXPECT_FALSE(inv->IsStackCharacterCard(1));
    EXPECT_EQ(inv->GetStackCharacterCardKey(3), 1);
    EXPECT_EQ(inv->GetStackCharacterCardKey(1), 1);
    for (int64_t loner : {4, 5, 6, 7}) EXPECT_EQ(inv->GetStackCharacterCardKey(loner), 0) << loner;

    // Cards alike in nothing make no stacks.
    inv->SetCharacterCardStackInfo({1, 7});
    EXPECT_TRUE(inv->GetStackList().empty());
}

TEST_F(InventorySort, InterleavedKindsStackUnderTheirFirstInListOrder) {
    putItems({itemRow(1, 2, 10), itemRow(2, 2, 20)});
    putCardKinds({{10, 0, kMaterial}, {10, 1, kMaterial}, {20, 0, kMaterial}});
    // Item 999 belongs to no card in this test, so the table is loaded but leaves the stacking to
    // the cards' own properties.
    putStackTable({{9, 999}});
    addCard(1, 1, 0);
    addCard(2, 2, 0);
    addCard(3, 1, 0);
    addCard(4, 2, 0);
    addCard(5, 1, 0);
    addCard(6, 1, 1);  // another grade of the first kind
    // The list order decides the key, not the UID. Card 5 is met first and takes 3 and 1 in the
    // order they follow; card 2 takes 4. Card 6 shares the item of card 5 but has grade 1 and
    // stays alone.
    inv->SetCharacterCardStackInfo({5, 2, 6, 3, 4, 1});
    ASSERT_EQ(inv->GetStackList().size(), 2u);
    EXPECT_EQ(inv->GetStackList().at(5), (std::vector<int64_t>{3, 1}));
    EXPECT_EQ(inv->GetStackList().at(2), std::vector<int64_t>{4});
    const std::vector<std::pair<int64_t, int64_t>> keys = {{5, 5}, {3, 5}, {1, 5}, {2, 2}, {4, 2}, {6, 0}};
    for (const auto& [uid, key] : keys) EXPECT_EQ(inv->GetStackCharacterCardKey(uid), key) << uid;
    for (int64_t member : {3, 1, 4}) EXPECT_TRUE(inv->IsStackCharacterCard(member)) << member;
    for (int64_t loner : {5, 2, 6}) EXPECT_FALSE(inv->IsStackCharacterCard(loner)) << loner;

    // A rebuild forgets the earlier stacks.
    inv->SetCharacterCardStackInfo({6, 4});
    EXPECT_TRUE(inv->GetStackList().empty());
    EXPECT_EQ(inv->GetStackCharacterCardKey(3), 0);
    EXPECT_FALSE(inv->IsStackCharacterCard(3));
}

TEST_F(InventorySort, TheTutorialStacksItsCardScreenDummies) {
    putItems({itemRow(1, 2, 10)});
    putCardKinds({{10, 0, kMaterial}});
    putStackTable({{9, 999}});
    for (int i = 0; i < cInventory::kCardScreenDummies; ++i) {
        // GetHaveItem gives the dummy's own record, so these writes change the dummy in place. The
        // UIDs run up from 900, and the call below needs at least three dummies to find 900, 901
        // and 902.
        stRONDEL_ITEM* r = inv->getCardScreenDummy(i)->GetHaveItem();
        r->OwnedItemUID = 900 + i;
        r->ItemInfoUID = 1;
    }
    addCard(5, 1, 0);  // an owned card is not a dummy
    // Card 5 has the same item as the dummies and stands in the list, yet it joins no stack,
    // because this variant looks at the dummies alone.
    inv->Script_SetCharacterCardStackInfo({900, 901, 902, 5});
    ASSERT_EQ(inv->GetStackList().size(), 1u);
    EXPECT_EQ(inv->GetStackList().at(900), (std::vector<int64_t>{901, 902}));
}

TEST_F(InventorySort, ListedItemsStackOnlyWithTheirGroup) {
    putItems({itemRow(1, 2, 10), itemRow(2, 2, 20), itemRow(3, 2, 30)});
    putCardKinds({{10, 0, kMaterial}, {20, 0, kMaterial}, {30, 0, kMaterial}});
    // Group 2 holds the items 2 and 3, group 9 only item 1.
    putStackTable({{2, 2}, {2, 3}, {9, 1}});
    addCard(1, 2, 0);
    addCard(2, 3, 0);
    addCard(3, 3, 0, 260);  // level 3: not in a forced stack either
    addCard(4, 1, 0);
    // Cards 1 and 2 have different items but share group 2, so they stack. Card 3 has the item of
    // card 2 and is kept out by its level. Card 4 is alone in group 9.
    inv->SetCharacterCardStackInfo({1, 2, 3, 4});
    ASSERT_EQ(inv->GetStackList().size(), 1u);
    EXPECT_EQ(inv->GetStackList().at(1), std::vector<int64_t>{2});
    EXPECT_EQ(cInventory::StackImposeGroup(3), 2);
    // An item missing from the table answers -1.
    EXPECT_EQ(cInventory::StackImposeGroup(4), -1);
}

TEST_F(InventorySort, LuckyItemStacksFollowTheChosenCondition) {
    putSkills({skillRow(100, 2), skillRow(101, 5)});
    putStackTable({{1, 555}});
    addLucky(1, 100);
    addLucky(2, 100);
    addLucky(3, 100, 1);  // enchanted
    addLucky(4, 101);     // grade 5
    addLucky(5, 100);
    stDECK_INFO deck{};
    deck.DeckType = 0;
    deck.DeckNum = 1;
    deck.OwnedSkillUID[0] = 5;
    // The deck has to be known before the stacks are built, as the first condition keeps item 5
    // out for being in it.
    inv->addDeckInfo(deck);
    // The caller passes the test each item must meet. Items 1, 2, 3 and 5 share skill 100; the
    // enchant rules out 3 and the deck rules out 5, which leaves 2 under 1.
    inv->SetLuckyItemStackInfo({1, 2, 3, 4, 5}, &cInventory::StackLuckyItemCondition);
    ASSERT_EQ(inv->GetStackList().size(), 1u);
    EXPECT_EQ(inv->GetStackList().at(1), std::vector<int64_t>{2});
    // Counting only dual decks, the single deck's item may stack.
    inv->SetLuckyItemStackInfo({1, 2, 3, 4, 5}, &cInventory::StackLuckyItemDualDeckCondition);
    EXPECT_EQ(inv->GetStackList().at(1), (std::vector<int64_t>{2, 5}));
}

TEST_F(InventorySort, TappingAStackPicksTheFirstUnselectedMember) {
    putItems({itemRow(1, 2, 10)});
    putCardKinds({{10, 0, kMaterial}});
    putStackTable({{9, 999}});
    cRondelItem* key = addCard(1, 1, 0);
    addCard(2, 1, 0);
    addCard(3, 1, 0);
    inv->SetCharacterCardStackInfo({1, 2, 3});
    // The count is set by hand; the last branch for the key depends on it being at least 1.
    inv->setStackCount(1, 3);
    int64_t k = 1;
    EXPECT_EQ(inv->SetStackCardRondelItem(key, k, {}), key);  // not selected yet: the card itself
    // The key is passed by reference and moves with the choice: with card 1 selected the answer is
    // card 2 and k becomes 2. It is therefore set back to 1 before the next call.
    EXPECT_EQ(inv->SetStackCardRondelItem(key, k, {1}), inv->GetItem(2));
    EXPECT_EQ(k, 2);
    k = 1;
    EXPECT_EQ(inv->SetStackCardRondelItem(key, k, {1, 2, 3}), key);  // all taken, count at least 1
    EXPECT_EQ(k, 1);
    cRondelItem* member = inv->GetItem(3);
    // Card 3 now counts as selected through its select count, although the list of selected UIDs
    // passed below is empty. With a stack count of 0 nothing is left to pick, so the answer is
    // null.
    inv->setSelectStackCount(3, 1);
    EXPECT_EQ(inv->SetStackCardRondelItem(member, k, {}), nullptr);  // no count, already selected
    EXPECT_EQ(inv->getStackCount(3), 0);
    EXPECT_EQ(inv->SetStackCardRondelItem(nullptr, k, {}), nullptr);
}

TEST_F(InventorySort, EnchantMaterialsComeInThreeRuns) {
    constexpr int kMixFree = 1;
    putItems({itemRow(1, 2, 10), itemRow(2, 2, 20), itemRow(3, 2, 30)});
    putCardKinds({{10, 4, kMaterial}, {20, 4, kMixFree}, {30, 4, 0}});
    cRondelItem* target = addCard(1, 1, 4, 0);
    addCard(2, 1, 4, 300);  // same character, at its limit
    addCard(3, 2, 4, 0);    // free mix
    addCard(4, 1, 4, 120);  // same character
    addCard(5, 3, 4, 300);  // another character at its limit
    addCard(6, 1, 4, 10);   // the excepted card
    addCard(7, 2, 4, 300);  // free mix at its limit: never counts as a limit card
    std::vector<int64_t> out;
    // The last argument puts the cards at their limit first, whatever their character: 2 and 5.
    // Then come the free mix cards 3 and 7, then the same character, 4. Sort type 3 orders each
    // run by ascending UID. The target and the excepted card 6 are in none of them.
    inv->GetHaveItemListforEnchant(6, target, out, 3, true);
    EXPECT_EQ(out, (std::vector<int64_t>{2, 5, 3, 7, 4}));
    out.clear();
    inv->GetHaveItemListforEnchant(6, target, out, 3, false);
    // Without the limit run, card 2 falls back among the same character cards, and card 5, of
    // another character, drops out.
    EXPECT_EQ(out, (std::vector<int64_t>{3, 7, 2, 4}));

    EXPECT_TRUE(inv->checkHaveMaxEnchantCard(0, target));
    EXPECT_TRUE(inv->checkHaveMaxEnchantCard(2, target));    // card 5 is one too
    // Card 2 is excepted, card 5 is the target itself and card 7 is a free mix card, so no limit
    // card remains.
    EXPECT_FALSE(inv->checkHaveMaxEnchantCard(2, inv->GetItem(5)));
    EXPECT_FALSE(inv->checkHaveMaxEnchantCard(0, nullptr));
}

// Adds the tables a recommendation reads: three characters of grades 2, 4 and 5, two dice and the
// grades that open the lucky item slots.
class DeckRecommend : public InventorySort {
protected:
    void SetUp() override {
        InventorySort::SetUp();
        putItems({itemRow(1, 2, 10), itemRow(2, 2, 20), itemRow(3, 2, 30), itemRow(50, 3), itemRow(60, 3)});
        putCardKinds({{10, 2, 0}, {20, 4, 0}, {30, 5, kMaterial}});
        // Slots 0 and 1 open from grade 0, slot 2 from grade 3, slot 3 from grade 5.
        putSlots({0, 0, 3, 5});
    }
    // The answer's fields copied out of the packed record.
    struct Deck {
        int deckNum, mainDeck;
        std::string name;
        int64_t card, dice, skill[4];
    };
    // Runs the recommendation on a deck that already has contents. Number, main mark and name are
    // to be carried over, while the old card 777 and the lucky item 888 in slot 3 are to be
    // replaced. The two sets name UIDs to hold out; null holds out none.
    Deck recommend(const std::set<int64_t>* cards = nullptr, const std::set<int64_t>* lucky = nullptr) {
        stDECK_INFO deck{};
        deck.DeckType = 0;
        deck.DeckNum = 2;
        deck.MainDeck = 1;
        deck.OwnedCardUID = 777;
        deck.OwnedSkillUID[3] = 888;
        std::snprintf(deck.DeckName, sizeof(deck.DeckName), "mine");
        const stDECK_INFO r = inv->getDeckRecommendEquipItem(deck, cards, lucky);
        Deck d{r.DeckNum, r.MainDeck, r.DeckName, r.OwnedCardUID, r.OwnedDiceUID, {}};
        for (int s = 0; s < 4; ++s) d.skill[s] = r.OwnedSkillUID[s];
        return d;
    }
};

TEST_F(DeckRecommend, BestCardAndDiceAndNoLuckyItemsBeyondTheOpenSlots) {
    addCard(1, 1, 2, 100);
    addCard(2, 2, 4, 0);
    addCard(3, 3, 5, 0);  // a material card never leads a deck
    addCard(4, 50, 0);
    addCard(5, 60, 0);
    addCard(6, 60, 1);
    putSkills({skillRow(100, 1, 0, 11), skillRow(101, 2, 0, 21), skillRow(102, 3, 0, 31), skillRow(103, 4, 0, 41)});
    for (int i = 0; i < 4; ++i) addLucky(10 + i, 100 + i);
    const Deck out = recommend();
    EXPECT_EQ(out.deckNum, 2);
    EXPECT_EQ(out.mainDeck, 1);
    EXPECT_EQ(out.name, "mine");
    EXPECT_EQ(out.card, 2);
    // Dice 5 and 6 both have item 60, which beats item 50, so the lower UID decides between them.
    EXPECT_EQ(out.dice, 5);  // the higher item id, the first in UID order
    // Grade 4 opens slots 0-2; by grade the three best distinct type groups are placed.
    EXPECT_EQ(out.skill[0], 13);
    EXPECT_EQ(out.skill[1], 12);
    EXPECT_EQ(out.skill[2], 11);
    EXPECT_EQ(out.skill[3], 0);

    // Holding out card 2 makes the grade 2 card lead, since card 3 is still barred as a material.
    // The leading card's grade governs the slots, so the lucky items shrink from three to two.
    const std::set<int64_t> noBest{2};
    const Deck other = recommend(&noBest);
    EXPECT_EQ(other.card, 1);
    EXPECT_EQ(other.skill[2], 0);  // grade 2 opens two slots
    EXPECT_EQ(other.skill[0], 13);
    EXPECT_EQ(other.skill[1], 12);
}

TEST_F(DeckRecommend, TwoCandidatesPreferringOneSlotPlaceOnlyTheFirst) {
    addCard(2, 2, 4, 0);
    // The character book prefers skill 101 in slot 1.
    _CardDictionary book = datatest::zeroed<_CardDictionary>();
    // Character type 20 and grade 4 match card 2, the only card here, so this book entry is the
    // one that applies.
    book.kind = 1;
    book.bookKey = 1;
    book.characterType = 20;
    book.grade = 4;
    book.recommend[1] = 101;
    root.putRecords("Data/Characterbook.dat", std::vector<_CardDictionary>{book});
    ASSERT_TRUE(gDataFileMan->LoadCardDictionary("Data/Characterbook.dat"));
    putSkills({skillRow(101, 1, 0, 11), skillRow(104, 3, 0, 24), skillRow(105, 5, 0, 21), skillRow(106, 2, 0, 31)});
    addLucky(20, 101);      // prefers slot 1
    addLucky(21, 101, 2);   // prefers slot 1 too, comes first by enchant
    addLucky(22, 104);      // first skill type 24: never recommended
    addLucky(23, 105);
    addLucky(24, 106);
    // Items 21 and 20 both want slot 1. Item 21 gets it, and 20 is dropped rather than moved to a
    // free slot. The rest goes by grade: 22 is barred by its type, 23 (grade 5) takes slot 0 and
    // 24 (grade 2) takes slot 2.
    const Deck out = recommend();
    EXPECT_EQ(out.skill[1], 21);
    EXPECT_EQ(out.skill[0], 23);
    EXPECT_EQ(out.skill[2], 24);
    for (int64_t uid : out.skill) EXPECT_NE(uid, 20);
}

TEST_F(DeckRecommend, ExpiredCardsAndLuckyItemsAreLeftOut) {
    addCard(1, 1, 2, 100);
    cRondelItem* used = addCard(2, 2, 4, 0);
    used->GetHaveItem()->shUseNum = 0;  // no uses left
    cRondelItem* ended = addCard(7, 2, 4, 0);
    // One second before the test clock is enough to end the period.
    ended->GetHaveItem()->shUseDay = now - 1;  // its period is over
    putSkills({skillRow(100, 1, 0, 11), skillRow(101, 2, 0, 21)});
    addLucky(10, 100);
    cSkillItem* spent = addLucky(11, 101);
    spent->GetSkillItem()->RemainCount = 0;
    // Both grade 4 cards would beat card 1 if they still counted. Item 11 has the better skill
    // grade, but with no uses remaining it is passed over, and slot 1 stays empty although grade 2
    // opens it.
    const Deck out = recommend();
    EXPECT_EQ(out.card, 1);
    EXPECT_EQ(out.skill[0], 10);
    EXPECT_EQ(out.skill[1], 0);
}

}  // namespace
