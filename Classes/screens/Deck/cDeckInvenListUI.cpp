/*
 * Fills, draws and refreshes the deck inventory's three scrolling lists. An updateList run
 * collects ids from the inventory, sorts and filters them, then calls beginFill, addCell per entry
 * and endFill; the cells hold only an id until addItemInfo hangs a face in them. refreshInvenList
 * later touches up the faces already drawn without rebuilding. The deck type and number from
 * setDeckInfo decide the covers, the dimming and the lucky item stacking, so they have to be set
 * before a fill. While a guide runs, the stored sort choice is bypassed and a suitable item is
 * moved to the first cell.
 */
#include "cDeckInvenListUI.h"

#include <algorithm>

#include "ui/CCZqScrollLayerEx.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/Card/cSlotItemLayer.h"
#include "DeckMessage.h"
#include "DeckUi.h"
#include "cDeckInvenSortPopup.h"
#include "screens/LuckyItem/cDiceItemLayer.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cJewelManager.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"
#include "engine/UserDefault.h"

using namespace deckui;

namespace {

constexpr const char* kCardFile = "spr/lobby_card_character.zqspr";
constexpr const char* kLuckyFile = "spr/lobby_Luckyitem_UI.zqspr";
constexpr const char* kDiceFile = "spr/lobby_dice.zqspr";
// addItemInfo hangs the face under this tag and getCellFace looks it up by the same one, so the
// two must stay in step.
constexpr int kFaceTag = 0;
constexpr int kCardCell = 11, kLuckyCell = 12, kDiceCell = 13;
// The grade value that switches filtering off. It has to match the popup's own kAllGrades, which
// is where the grade filter wraps round to, and the starting m_sortGrade.
constexpr int kAllGrades = 6;

std::string key(const char* pattern, int kind) { return format(pattern, kind); }

cPlayer* lobbyPlayer() { return cGlobal::sharedClass()->GetMyPlayerInfoInLobby(); }

}  // namespace

// ---- the base ----

bool cDeckInvenListUI::initInvenList(const char* scene) {
    // create() calls this on the finished object, so the virtual getInvenKind used by
    // loadSortValue already answers with the derived list's kind. The list is still empty
    // afterwards: the cells come with updateList.
    initList(kDeckFile, scene, "<scroll>item");
    if (CCZqScrollLayerEx* scroll = getScrollLayer()) scroll->setDelegate(this);
    loadSortValue();
    return true;
}

CCZqScrollLayerEx* cDeckInvenListUI::getScrollLayer() { return cItemListLayer::getScrollLayer(); }

// The kind is part of both keys, so the three lists keep separate choices. The current members
// serve as fallbacks: with nothing stored, a new list stays at sort type 0 and grade 6.
void cDeckInvenListUI::loadSortValue() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    m_sortType = store->getIntegerForKey(key("DECK_INVEN_LIST_SORT_TYPE_KEY_%d", getInvenKind()).c_str(), m_sortType);
    m_sortGrade = store->getIntegerForKey(key("DECK_INVEN_LIST_SORT_GRADE_KEY_%d", getInvenKind()).c_str(), m_sortGrade);
}

void cDeckInvenListUI::saveSortValue() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(key("DECK_INVEN_LIST_SORT_TYPE_KEY_%d", getInvenKind()).c_str(), m_sortType);
    store->setIntegerForKey(key("DECK_INVEN_LIST_SORT_GRADE_KEY_%d", getInvenKind()).c_str(), m_sortGrade);
    store->flush();
}

// The popup keeps no sort value of its own. The list hands in its current values for display, and
// OnCommandSort passes them in again on each click and stores what comes back.
void cDeckInvenListUI::showSortPopup() {
    cDeckInvenSortPopup* popup = makeSortPopup();
    if (!popup) return;
    popup->setSortGrade(m_sortGrade, true);
    popup->setSortType(m_sortType);
    popup->setCommandTarget(this, &cDeckInvenListUI::OnCommandSort);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kSortPopupTag, true);
}

void cDeckInvenListUI::OnCommandSort(engine::Node*, void* command) {
    clickSound();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (is(command, "<btn>close")) {
        popups->removeInstantPopupByTag(kSortPopupTag);
        return;
    }
    // The popup is looked up by tag on each command rather than kept in a member, so a command
    // arriving after it has gone is ignored.
    auto* popup = dynamic_cast<cDeckInvenSortPopup*>(popups->getInstantPopupByTag(kSortPopupTag));
    if (!popup) return;
    // The two grade buttons do different things: grade1 steps the filter, grade2 picks an order. A
    // button the popup subclass does not override returns the value unchanged, and the list is
    // simply rebuilt as it was.
    if (is(command, "<btn>grade1")) m_sortGrade = popup->clickSortGrade(m_sortGrade);
    else if (is(command, "<btn>latest")) m_sortType = popup->clickSortTypeLatest(m_sortType);
    else if (is(command, "<btn>level")) m_sortType = popup->clickSortTypeLevel(m_sortType);
    else if (is(command, "<btn>grade2")) m_sortType = popup->clickSortTypeGrade(m_sortType);
    else if (is(command, "<btn>exist")) m_sortType = popup->clickSortTypeExist(m_sortType);
    else return;
    // Reached only by a recognised sort button. The choice is applied and stored at once, which is
    // why closing the popup has nothing left to save.
    updateList();
    saveSortValue();
}

// Remembers what the first cell carries, or -1 for an empty list. In the dice list this is an item
// id, not an owned uid. It depends on updateList having rotated the wanted item to the front.
void cDeckInvenListUI::UpdateTutorialOwnedUID() {
    cSlotItemLayer* first = getSlot(0);
    m_tutorialUID = first ? first->getOwnedUID() : -1;
}

int cDeckInvenListUI::getCellCount() {
    CCZqScrollLayerEx* scroll = getScrollLayer();
    return scroll ? scroll->getItemCount() : 0;
}

// Goes from slot to item layer to tagged child and gives null as soon as one step is missing, so
// callers can loop over all cells and skip those not drawn yet.
engine::Node* cDeckInvenListUI::getCellFace(int index) {
    cSlotItemLayer* slot = getSlot(index);
    engine::Node* layer = slot ? getItemLayer(slot) : nullptr;
    return layer ? layer->getChildByTag(kFaceTag) : nullptr;
}

// Locks the scroll layer before emptying it, so that the whole refill happens under one lock. Each
// call needs a matching endFill, which unlocks it; a return in between would leave the list
// locked.
CCZqScrollLayerEx* cDeckInvenListUI::beginFill() {
    CCZqScrollLayerEx* scroll = getScrollLayer();
    if (!scroll) return nullptr;
    scroll->lockUpdateItem();
    scroll->removeAllItems();
    return scroll;
}

// Adds a cell that knows only its type and its id; the face is built later by addItemInfo. Needs a
// scroll layer, which the updateList methods check before they start. False means the slot layout
// could not be made and nothing was added.
bool cDeckInvenListUI::addCell(const char* file, const char* scene, int slotType, int64_t value) {
    cSlotItemLayer* slot = cSlotItemLayer::simpleUI(file, scene);
    if (!slot) return false;
    slot->setSlotType(slotType);
    slot->setOwnedUID(value);
    getScrollLayer()->addItem(slot);
    return true;
}

// Closes a refill. The tutorial id is taken here because the first cell is final only now.
// emptyText says whether this list manages the "no items" text at all; if so, the text shows when
// anyCell is false. Touch scrolling is off while a guide runs, which keeps the first cell in
// place.
void cDeckInvenListUI::endFill(bool emptyText, bool anyCell) {
    CCZqScrollLayerEx* scroll = getScrollLayer();
    UpdateTutorialOwnedUID();
    if (emptyText) show(this, "<text>no_luckyitem", !anyCell);
    if (!scroll) return;
    scroll->setTouchEnabled(!tutorialRuns());
    scroll->unlockUpdateItem();
}

// Null for a deck that is not dual, so the checkDeemed methods need no extra test before asking
// about the partner deck.
cDeckInfo* cDeckInvenListUI::otherHalf() const { return isDual() ? deckOf(1, otherHalfOf(m_number)) : nullptr; }

// ---- cards ----

cDeckInvenCardListLayer* cDeckInvenCardListLayer::create() {
    auto* list = new cDeckInvenCardListLayer;
    list->autorelease();
    list->initInvenList("inven_card_scroll");
    return list;
}

cDeckInvenSortPopup* cDeckInvenCardListLayer::makeSortPopup() const { return cDeckInvenCardSortPopup::create(); }

void cDeckInvenCardListLayer::updateList() {
    cInventory* inv = inventory();
    if (!inv || !getScrollLayer()) return;
    const bool tutorial = tutorialRuns();
    const int grade = tutorial ? kAllGrades : m_sortGrade;
    std::vector<int64_t> uids;
    // The sort numbers chosen in the popup go straight to the inventory, which does the ordering.
    // A guide uses order 0 and all grades, leaving the stored choice untouched.
    inv->GetHaveItemList(2, uids, tutorial ? 0 : m_sortType);
    if (tutorial) {
        const int64_t equipped = cUtil::getEquipCardOwnedItemUID(lobbyPlayer());
        auto at = std::find(uids.begin(), uids.end(), equipped);
        // Moves the equipped card to the front and keeps the order of the rest: with 9 equipped,
        // 5, 7, 9 becomes 9, 5, 7.
        if (at != uids.end()) std::rotate(uids.begin(), at, at + 1);
    }
    beginFill();
    // Stacks are worked out over the whole sorted list, before the grade filter below. This must
    // come before the stack map and IsStackCharacterCard are read, since both depend on it.
    inv->SetCharacterCardStackInfo(uids);
    const cInventory::StackMap& stacks = inv->GetStackList();
    bool any = false;
    for (int64_t uid : uids) {
        cRondelItem* card = inv->GetItem(uid);
        if (!card) continue;
        if (grade != kAllGrades && card->GetHaveItem()->gradeType != grade) continue;
        // A card lying inside another card's stack gets no cell; it is counted at the head of that
        // stack.
        if (inv->IsStackCharacterCard(uid)) continue;
        auto head = stacks.find(uid);
        // The map lists the cards under a head without the head itself, hence the 1: two cards
        // beneath it give a count of 3. A card without a stack gets 0. addItemInfo reads the
        // number back when the cell is drawn.
        inv->setStackCount(uid, head != stacks.end() ? static_cast<int>(head->second.size()) + 1 : 0);
        // addCell has to stand before the ||. The other way round, the first success would
        // short-circuit the rest and the list would end with one cell.
        any = addCell(kCardFile, "cardList_Item_deck", kCardCell, uid) || any;
    }
    endFill(true, any);
}

// A card is dimmed if its property marks it as material, if it has expired, or if the other half
// of a dual deck holds it as its card. An unknown uid is not dimmed.
bool cDeckInvenCardListLayer::checkDeemed(int64_t uid) const {
    cInventory* inv = inventory();
    cRondelItem* card = inv ? inv->GetItem(uid) : nullptr;
    RondelItemManager* items = inv ? inv->getRondelItemManager() : nullptr;
    if (!card) return false;
    const _ITEM_INFO* row = inv->GetItemInfo(card->GetHaveItem()->ItemInfoUID);
    if (items && row && RondelItemManager::IsCardPropertyMaterial(items->GetCharacterTypePropertyInfo(row->characterType, card->GetHaveItem()->gradeType)))
        return true;
    if (cUtil::checkExpiredCard(uid, false)) return true;
    cDeckInfo* other = otherHalf();
    return other && other->isEquipRondelItem(uid) == EDECKQUIP_CARD;
}

// Runs when a cell is drawn, so the card is looked up afresh; if it is gone, the cell stays
// without a face. Cover and dimming are set from the current deck here, so cells not drawn at the
// time of a refresh still come out right.
void cDeckInvenCardListLayer::addItemInfo(cSlotItemLayer* slot, engine::Node* itemLayer) {
    cInventory* inv = inventory();
    cRondelItem* card = inv ? inv->GetItem(slot->getOwnedUID()) : nullptr;
    cCardInfoScene* face = card ? cCardInfoScene::create() : nullptr;
    if (!face) return;
    const int64_t uid = slot->getOwnedUID();
    face->InitCardInfo_RondelItem(card, true, cellHandler());
    cJewelBindItem* bind = cJewelManager::sharedClass()->GetJewelBindItem(uid);
    face->InitJewelSocket(uid, bind ? bind->GetHaveItem()->Socket : nullptr, cCardInfoScene::Handler(), true);
    face->createCardInfoCover(card);
    face->SetBuff(card->getEventBuffUID());
    face->UpdateEquipCoverDeckInven(m_type, m_number);
    face->SetDeemed(checkDeemed(uid));
    face->UpdateCardStackCount(inv->getStackCount(uid));
    face->UpdateSize(itemLayer->getContentSize(), true);
    itemLayer->addChild(face, 0, kFaceTag);
}

// Updates only cover and dimming on drawn faces. Order, filter and stacks stay as they are; a
// change to those needs updateList. getSlot needs no null test here, because getCellFace found a
// face through the same slot.
void cDeckInvenCardListLayer::refreshInvenList() {
    for (int i = 0; i < getCellCount(); ++i)
        if (auto* face = dynamic_cast<cCardInfoScene*>(getCellFace(i))) {
            face->UpdateEquipCoverDeckInven(m_type, m_number);
            face->SetDeemed(checkDeemed(getSlot(i)->getOwnedUID()));
        }
    show(this, "<text>no_luckyitem", getCellCount() == 0);
}

// ---- lucky items ----

cDeckInvenSkillItemListLayer* cDeckInvenSkillItemListLayer::create() {
    auto* list = new cDeckInvenSkillItemListLayer;
    list->autorelease();
    list->initInvenList("inven_skillitem_scroll");
    return list;
}

cDeckInvenSortPopup* cDeckInvenSkillItemListLayer::makeSortPopup() const { return cDeckInvenSkillItemSortPopup::create(); }

void cDeckInvenSkillItemListLayer::updateList() {
    cInventory* inv = inventory();
    SkillManager* skills = inv ? inv->getSkillManager() : nullptr;
    if (!inv || !getScrollLayer()) return;
    const bool tutorial = tutorialRuns();
    const int grade = tutorial ? kAllGrades : m_sortGrade;
    std::vector<int64_t> uids;
    inv->GetHaveSkillItemList(uids, tutorial ? 2 : m_sortType, false, false);
    if (tutorial)
        for (auto at = uids.begin(); at != uids.end(); ++at) {
            cSkillItem* item = inv->GetSkillItem(*at);
            if (!item || item->GetSkillItem()->ExpireDate > 0) continue;
            cDeckInfo* holder = cUtil::getEquipSkillItemInDeckList(m_type, *at);
            if (holder && holder->GetDeckInfo()->MainDeck != 0) continue;
            std::rotate(uids.begin(), at, at + 1);
            break;
        }
    beginFill();
    // Which items may stack depends on the deck type, so switching between a single and a dual
    // deck needs a refill, not just a refresh.
    inv->SetLuckyItemStackInfo(uids, isDual() ? &cInventory::StackLuckyItemDualDeckCondition : &cInventory::StackLuckyItemSingleDeckCondition);
    const cInventory::StackMap& stacks = inv->GetStackList();
    bool any = false;
    for (int64_t uid : uids) {
        cSkillItem* item = inv->GetSkillItem(uid);
        if (!item) continue;
        const _SKILL_UID_INFO* row = skills ? skills->GetSkillUIDInfo(item->GetSkillItem()->SkillUID) : nullptr;
        // An item without a skill row still appears under all grades, but drops out under a
        // specific grade because its grade cannot be compared.
        if (grade != kAllGrades && (!row || row->itemGrade != grade)) continue;
        // The stack query named for cards is used for lucky items too; it works on the stack info
        // set just above.
        if (inv->IsStackCharacterCard(uid)) continue;
        auto head = stacks.find(uid);
        inv->setStackCount(uid, head != stacks.end() ? static_cast<int>(head->second.size()) + 1 : 0);
        if (!addCell(kLuckyFile, "lucky_item_slot_deck", kLuckyCell, uid)) break;
        any = true;
    }
    endFill(true, any);
}

// A lucky item is dimmed when it has expired or when the other half of a dual deck holds it in
// some slot.
bool cDeckInvenSkillItemListLayer::checkDeemed(int64_t uid) const {
    if (cUtil::checkExpiredLuckyItem(uid, false)) return true;
    cDeckInfo* other = otherHalf();
    return other && other->isEquipSkillItem(uid) != 0;
}

void cDeckInvenSkillItemListLayer::addItemInfo(cSlotItemLayer* slot, engine::Node* itemLayer) {
    cInventory* inv = inventory();
    cSkillItem* item = inv ? inv->GetSkillItem(slot->getOwnedUID()) : nullptr;
    cLuckyItemInfoScene* face = item ? cLuckyItemInfoScene::node() : nullptr;
    if (!face) return;
    face->InitLuckyItemInfo(item, cellHandler(), -1);
    face->SetEnhanceMode(true, item->GetSkillItem()->enchantNum);
    face->UpdateEquipCoverDeckInven(m_type, m_number);
    face->SetDeemed(checkDeemed(slot->getOwnedUID()));
    face->UpdateSize(itemLayer->getContentSize(), false);
    face->UpdateLuckyItemStackCount(item);
    itemLayer->addChild(face, 0, kFaceTag);
}

void cDeckInvenSkillItemListLayer::refreshInvenList() {
    for (int i = 0; i < getCellCount(); ++i)
        if (auto* face = dynamic_cast<cLuckyItemInfoScene*>(getCellFace(i))) {
            face->UpdateEquipCoverDeckInven(m_type, m_number);
            face->SetDeemed(checkDeemed(getSlot(i)->getOwnedUID()));
        }
    show(this, "<text>no_luckyitem", getCellCount() == 0);
}

// ---- dice ----

cDeckInvenDiceListLayer* cDeckInvenDiceListLayer::create() {
    auto* list = new cDeckInvenDiceListLayer;
    list->autorelease();
    list->initInvenList("inven_dice_scroll");
    return list;
}

cDeckInvenSortPopup* cDeckInvenDiceListLayer::makeSortPopup() const { return cDeckInvenDiceSortPopup::create(); }

void cDeckInvenDiceListLayer::updateList() {
    cInventory* inv = inventory();
    if (!inv || !getScrollLayer()) return;
    const bool tutorial = tutorialRuns();
    const int type = tutorial ? 2 : m_sortType;
    std::vector<const _ITEM_INFO*> rows;
    // Starts from item rows rather than owned items, so dice the player does not have can be
    // listed as well. That is also why these cells carry item ids.
    inv->GetItemTypeItemList(3, rows);
    auto owned = [inv](const _ITEM_INFO* r) { return inv->GetItemForItemInfoUID(r->itemInfoUID) != nullptr; };
    auto order = [](const _ITEM_INFO* a, const _ITEM_INFO* b) { return a->displayOrder > b->displayOrder; };
    if (type == 0) std::stable_sort(rows.begin(), rows.end(), order);
    else if (type == 1) std::stable_sort(rows.begin(), rows.end(), [](const _ITEM_INFO* a, const _ITEM_INFO* b) { return a->displayOrder < b->displayOrder; });
    else if (type == 2 || type == 3)
        std::stable_sort(rows.begin(), rows.end(), [&](const _ITEM_INFO* a, const _ITEM_INFO* b) {
            const bool oa = owned(a) == (type == 2), ob = owned(b) == (type == 2);
            if (oa != ob) return oa;
            return order(a, b);
        });
    if (tutorial) {
        const int equipped = cUtil::getEquipDiceItemInfoUID(lobbyPlayer());
        auto at = std::find_if(rows.begin(), rows.end(), [equipped](const _ITEM_INFO* r) { return r->itemInfoUID == equipped; });
        if (at != rows.end()) std::rotate(rows.begin(), at, at + 1);
    }
    beginFill();
    for (const _ITEM_INFO* row : rows) {
        // An owned dice is listed whether or not it is on sale. One not owned must be on sale, and
        // if it is an event dice its event store entry must also exist and be enabled.
        bool listed = owned(row);
        if (!listed && row->isOnSale != 0)
            listed = row->isEventSale != 1 || (inv->GetEventStoreInfo(row->itemInfoUID) && inv->CheckEventStoreEnable(row->itemInfoUID));
        if (!listed) continue;
        if (!addCell(kDiceFile, "dice_list_item_deck", kDiceCell, row->itemInfoUID)) break;
    }
    // The first false leaves the "no items" text alone, so the second has no effect. The grade
    // filter plays no part in this list either.
    endFill(false, false);
}

// Decks record the owned uid, so the item id is first turned into the owned dice. A dice not
// owned, or a deck that is not dual, is not dimmed.
bool cDeckInvenDiceListLayer::checkDeemed(int itemId) const {
    cInventory* inv = inventory();
    cRondelItem* dice = inv && isDual() ? inv->GetItemForItemInfoUID(itemId) : nullptr;
    cDeckInfo* other = otherHalf();
    return dice && other && other->isEquipRondelItem(dice->GetHaveItem()->OwnedItemUID) == EDECKQUIP_DICE;
}

void cDeckInvenDiceListLayer::addItemInfo(cSlotItemLayer* slot, engine::Node* itemLayer) {
    cDiceItemLayer* face = cDiceItemLayer::node();
    const int itemId = static_cast<int>(slot->getOwnedUID());
    if (!face || !face->InitDiceItem(itemId, cellHandler())) return;
    face->UpdateHave(true);
    face->UpdateName();
    face->UpdatePrice();
    face->UpdateNew();
    face->UpdateEquipCoverDeckInven(m_type, m_number);
    face->SetDeemed(checkDeemed(itemId));
    face->setAnchorPoint(engine::Vec2(0, 0));
    face->setPosition(engine::Vec2(0, 0));
    const engine::Size cell = itemLayer->getContentSize(), own = face->getContentSize();
    // Stretches the face to fill the cell, each axis by itself: a 200 by 100 face in a 100 by 80
    // cell gets scales 0.5 and 0.8. The test avoids dividing by zero. With the anchor and position
    // at the corner, the scaled face covers the cell exactly.
    if (own.width > 0 && own.height > 0) {
        face->setScaleX(cell.width / own.width);
        face->setScaleY(cell.height / own.height);
    }
    itemLayer->addChild(face, 0, kFaceTag);
}

// Ownership and price are redone along with cover and dimming, so a dice acquired since the fill
// shows as owned. It keeps its place until updateList sorts again.
void cDeckInvenDiceListLayer::refreshInvenList() {
    for (int i = 0; i < getCellCount(); ++i)
        if (auto* face = dynamic_cast<cDiceItemLayer*>(getCellFace(i))) {
            face->UpdateHave(true);
            face->UpdatePrice();
            face->UpdateEquipCoverDeckInven(m_type, m_number);
            face->SetDeemed(checkDeemed(face->getDiceItemID()));
        }
}
