// The card lists: cells filled once as they first scroll into view, the count line and its add
// button, the cell record's clear values and the sale list's controls.
#include <gtest/gtest.h>

#include "CardFaceFixture.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayerEx.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/Card/cCardInfoSceneCover.h"
#include "screens/Card/cCharacterCardSellPopup.h"
#include "screens/Card/cItemListLayer.h"
#include "screens/Card/cSlotItemLayer.h"
#include "model/Data/GlobalGameConstants.h"
#include "engine/Scene.h"

namespace {

// The list lives in a scene and is the delegate of its own scroll layer. Tests add bare cells
// holding only a kind and a uid, the list puts a card face into those that come into view, and
// getCardListItem returns that face, or null where none was made.
class ItemList : public cardtest::CardFace {
protected:
    void SetUp() override {
        CardFace::SetUp();
        putKinds({{7, 2, {}}});
        scene = engine::Scene::create();
        // Retained ahead of the asserts below: a failed one leaves SetUp early, yet TearDown still
        // runs and releases the scene.
        scene->retain();
        list = cCharacterCardListLayer::node();
        ASSERT_NE(list, nullptr);
        scene->addChild(list);
        list->setCommandTarget(&presses, &cardtest::Presses::on);
        ASSERT_NE(list->getScrollLayer(), nullptr);
        // Set before cells are added, since the list has to be the delegate by the time they come
        // into view.
        list->getScrollLayer()->setDelegate(list);
    }
    void TearDown() override {
        // Reverse order of SetUp: the scene with its list goes before the fixture beneath it.
        scene->release();
        CardFace::TearDown();
    }
    // Cells of kind for owned cards from uid on, added under the scroll lock.
    void fill(int count, int kind = SLOT_ITEM_CARD_EQUIP, int64_t first = 7000) {
        // Replaces the previous cells rather than adding to them. With count 3 and the default
        // first uid the cells stand for cards 7000, 7001 and 7002.
        CCZqScrollLayerEx* scroll = list->getScrollLayer();
        scroll->lockUpdateItem();
        scroll->removeAllItems();
        for (int i = 0; i < count; ++i) {
            owned(first + i);
            cSlotItemLayer* cell = cSlotItemLayer::simpleUI(cCharacterCardListLayer::kFile, "cardList_Item");
            ASSERT_NE(cell, nullptr);
            // Kind and uid go in before the cell joins the scroll layer, because the face is
            // chosen from them and is not drawn a second time.
            cell->setSlotType(kind);
            cell->setOwnedUID(first + i);
            scroll->addItem(cell);
        }
        scroll->unlockUpdateItem();
    }
    int faces() {
        int n = 0;
        // Counts filled cells, not all cells: an index without a face yields null and adds
        // nothing.
        for (int i = 0; i < list->getScrollLayer()->getItemCount(); ++i) n += list->getCardListItem(i) ? 1 : 0;
        return n;
    }
    engine::Scene* scene = nullptr;
    cCharacterCardListLayer* list = nullptr;
};

TEST_F(ItemList, OnlyCellsInViewAreFilledAndEachOnlyOnce) {
    fill(200);
    // Of 200 cells the first six are in view, so indexes 0 to 5 have faces and index 6 is the
    // first without one.
    EXPECT_EQ(faces(), 6);
    cCardInfoScene* first = list->getCardListItem(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getOwnItemUID(), 7000);
    EXPECT_EQ(list->getCardListItem(6), nullptr);
    CCZqScrollLayerEx* scroll = list->getScrollLayer();
    // Jumps straight to the end. The cells passed over get no face, and those at the top keep
    // theirs, so the total is the old six plus at most six new ones, hence the bound of 12.
    scroll->scrollTo(1.0f, 0.0f);
    const int atEnd = faces();
    EXPECT_GT(atEnd, 6);
    EXPECT_LE(atEnd, 12);
    scroll->scrollTo(0.0f, 0.0f);
    EXPECT_EQ(faces(), atEnd);                 // back at the top: nothing drawn again
    EXPECT_EQ(list->getCardListItem(0), first);  // the same face
    EXPECT_EQ(list->getEnchantCardTutorialListItem(0), first);
    // The face fills the cell's item layer and reports presses through the list.
    EXPECT_FLOAT_EQ(first->getScaleX(), 50.0f / 240.0f);
    // The two axes are scaled separately, so the face is stretched to its layer and not kept in
    // proportion: 50/240 is about 0.208 across, 50/400 is 0.125 down.
    EXPECT_FLOAT_EQ(first->getScaleY(), 50.0f / 400.0f);
    // The press starts at the face's back and must arrive at the target that SetUp gave the list.
    first->getCardBack()->sendCommand("<btn>bg");
    EXPECT_EQ(presses.command, "<btn>bg");
}

TEST_F(ItemList, ACardCellGetsItsCoverLockStackAndNewMark) {
    // The stack is set before the cell is filled, as a face already drawn would not pick it up.
    inv->setStackCount(7000, 3);
    fill(1);
    cCardInfoScene* face = list->getCardListItem(0);
    ASSERT_NE(face, nullptr);
    EXPECT_NE(face->getCardInfoSceneCover(), nullptr);
    EXPECT_EQ(cardtest::multiOf(face->getCardBackNode()->getChildByTag(26)), "CardNum_1");
    // A locked, new card.
    fill(1, SLOT_ITEM_CARD_EQUIP, 7100);
    // The fill above is needed for its owned card, which GetItem finds here. Its cell was drawn
    // while the card was still unlocked, so the list is emptied and a new cell made for the same
    // uid.
    inv->GetItem(7100)->setIsLock(true);
    CCZqScrollLayerEx* scroll = list->getScrollLayer();
    scroll->lockUpdateItem();
    scroll->removeAllItems();
    cSlotItemLayer* cell = cSlotItemLayer::simpleUI(cCharacterCardListLayer::kFile, "cardList_Item");
    cell->setSlotType(SLOT_ITEM_CARD_EQUIP);
    cell->setOwnedUID(7100);
    // The lock is read from the inventory's card, but the new mark belongs to the cell and has to
    // be set on it.
    cell->setIsNew(true);
    scroll->addItem(cell);
    scroll->unlockUpdateItem();
    face = list->getCardListItem(0);
    ASSERT_NE(face, nullptr);
    EXPECT_NE(face->getCardInfoSceneCover()->getChildByTag(cCardInfoSceneCover::kLockTag), nullptr);
    bool badge = false;
    // The badge is looked for among the cell's own children, beside the face and not inside it.
    for (engine::Node* child : cell->getChildren()) badge = badge || cardtest::multiOf(child) == "NEW";
    EXPECT_TRUE(badge);
}

TEST_F(ItemList, CellsOfAnotherKindOrAMissingCardStayEmptyButLoaded) {
    // The card itself is owned here, so the kind alone keeps the cell empty.
    fill(1, SLOT_ITEM_DICTIONARY_CARD);
    EXPECT_EQ(list->getCardListItem(0), nullptr);
    // Loaded does not mean filled: the mark is set although there is no face, so a null face
    // cannot be read as a cell still waiting.
    EXPECT_TRUE(list->getSlot(0)->getIsLoadComplete());
    CCZqScrollLayerEx* scroll = list->getScrollLayer();
    scroll->lockUpdateItem();
    scroll->removeAllItems();
    cSlotItemLayer* cell = cSlotItemLayer::simpleUI(cCharacterCardListLayer::kFile, "cardList_Item");
    cell->setSlotType(SLOT_ITEM_CARD_EQUIP);
    cell->setOwnedUID(99999);  // no such card
    scroll->addItem(cell);
    scroll->unlockUpdateItem();
    EXPECT_EQ(list->getCardListItem(0), nullptr);
    EXPECT_TRUE(cell->getIsLoadComplete());
}

TEST_F(ItemList, TheCountLineDisablesAddAtTheCeiling) {
    // The ceiling is a global that other tests share; the guard puts the old value back when this
    // test ends.
    testsupport::ScopedRestore<int> ceiling{MAX_INVENTORY_CHARACTERCARD};
    MAX_INVENTORY_CHARACTERCARD = 10000;
    const struct {
        int maximum;
        bool enabled;
    } cases[] = {{10000, false}, {9999, true}, {12000, false}};
    auto* add = dynamic_cast<CCZqMenuItemSprite*>(list->getControl("<btn>add"));
    ASSERT_NE(add, nullptr);
    for (const auto& c : cases) {
        // Only the maximum decides: 9999 is below the ceiling of 10000 and leaves the button
        // enabled, while 10000 and 12000 disable it, although the count stays at 120 throughout.
        list->UpdateInvenCardCount(120, c.maximum);
        EXPECT_EQ(add->isEnabled(), c.enabled) << c.maximum;
        EXPECT_EQ(cardtest::textOf(list, "<text>cardea"), "120/" + std::to_string(c.maximum));
    }
    // The last case left the button disabled, so this shows that UpdateItemCount enables it again.
    list->UpdateItemCount(3, 5, 6);
    EXPECT_TRUE(add->isEnabled());
}

TEST_F(ItemList, TheCellRecordClearsToItsStartValues) {
    cSlotItemLayer* cell = cSlotItemLayer::simpleUI(cCharacterCardListLayer::kFile, "cardList_Item");
    ASSERT_NE(cell, nullptr);
    // Held by value, so the setters called on the cell further down do not change it.
    const cSlotItemLayer::stSlotItemData fresh = cell->getSlotItemData();
    EXPECT_EQ(fresh.slotType, 0);
    EXPECT_EQ(fresh.itemInfoUID, -1);
    EXPECT_EQ(fresh.cardDictionaryIndex, -1);
    EXPECT_FALSE(fresh.haveItem);
    EXPECT_EQ(fresh.ownedUID, 0);
    EXPECT_EQ(fresh.luckyItemDictionary, 0);
    EXPECT_EQ(fresh.enhanceSelectedType, 0);
    // Starts at 3, and the two indexes above at -1, so filling the record with zeros is not the
    // same as clearing it.
    EXPECT_EQ(fresh.compositeSelectedType, 3);
    EXPECT_FALSE(fresh.isNew || fresh.loadComplete || fresh.isSelect);
    cell->setItemInfo(g->getItemInfo(kCard));
    EXPECT_EQ(cell->getItemInfo(), g->getItemInfo(kCard));
    EXPECT_EQ(cell->getCardDictionary(nullptr), nullptr);
    cSlotItemLayer::stSlotItemData changed = cell->getSlotItemData();
    // Clears a copy taken after setItemInfo; the cell keeps its own record.
    changed.clear();
    EXPECT_EQ(changed.itemInfoUID, -1);
}

TEST_F(ItemList, TheSaleListShowsItsSaleControlsOnly) {
    cCharacterCardSellListLayer* sale = cCharacterCardSellListLayer::node();
    ASSERT_NE(sale, nullptr);
    for (const char* shown : {"<btn>sellcard", "<btn>sell_cancel", "<scene>gold_back"})
        EXPECT_TRUE(sale->getControl(shown)->isVisible()) << shown;
    for (const char* hidden : {"<btn>sell", "<btn>shop", "<btn>add", "<text>cardea", "<text>no_card"})
        EXPECT_FALSE(sale->getControl(hidden)->isVisible()) << hidden;
    // The counterpart on the plain list, where the sale controls are hidden. The no_card text is
    // hidden on both.
    for (const char* hidden : {"<btn>sellcard", "<btn>sell_cancel", "<scene>gold_back", "<text>no_card"})
        EXPECT_FALSE(list->getControl(hidden)->isVisible()) << hidden;
}

}  // namespace

namespace {

TEST_F(ItemList, SaleCellsMarkLockedCardsAndThePopupsPicks) {
    cCharacterCardSellPopup* popup = cCharacterCardSellPopup::node();
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    cCharacterCardSellListLayer* sale = cCharacterCardSellListLayer::node();
    // The list is placed under the popup before any cell is added, as the picks its cells mark are
    // the popup's.
    popup->addChild(sale);
    CCZqScrollLayerEx* scroll = sale->getScrollLayer();
    ASSERT_NE(scroll, nullptr);
    scroll->setDelegate(sale);
    const struct {
        bool locked;
        bool picked;
    } cases[] = {{false, true}, {true, false}, {false, false}};
    scroll->lockUpdateItem();
    for (int i = 0; i < 3; ++i) {
        // Lock and pick are both in place before the cell is added. Card 7300 is picked, 7301 is
        // locked and 7302 is neither.
        owned(7300 + i)->setIsLock(cases[i].locked);
        if (cases[i].picked) popup->SwapSelectItem(7300 + i, false);
        cSlotItemLayer* cell = cSlotItemLayer::simpleUI(cCharacterCardListLayer::kFile, "cardList_Item");
        cell->setSlotType(SLOT_ITEM_CARD_SELL);
        cell->setOwnedUID(7300 + i);
        scroll->addItem(cell);
    }
    // A cell of another list stays empty here.
    cSlotItemLayer* other = cSlotItemLayer::simpleUI(cCharacterCardListLayer::kFile, "cardList_Item");
    other->setSlotType(SLOT_ITEM_CARD_EQUIP);
    // Reuses the uid of the picked card, which does get a face at index 0, so only the differing
    // kind can leave this cell empty.
    other->setOwnedUID(7300);
    scroll->addItem(other);
    scroll->unlockUpdateItem();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        cCardInfoScene* face = sale->getCardListItem(i);
        ASSERT_NE(face, nullptr);
        engine::Node* bg = face->getCardBackNode();
        EXPECT_EQ(bg->getChildByTag(cCardInfoScene::kLockId) != nullptr, cases[i].locked);
        EXPECT_EQ(bg->getChildByTag(cCardInfoScene::kDeemedId) != nullptr, cases[i].locked);  // a locked card is kept
        cCardInfoSceneCover* cover = face->getCardInfoSceneCover();
        ASSERT_NE(cover, nullptr);
        // Each of the three faces has a cover, but only the picked card's is highlighted; the
        // locked one stays at 0.
        EXPECT_EQ(cover->getCardCoverHighLight(), cases[i].picked ? CARD_COVER_HIGHLIGHT_SWAP_SELECT : 0);
    }
    EXPECT_EQ(sale->getCardListItem(3), nullptr);
}

}  // namespace
