/*
 * Runs the deck inventory: three tabs with one list each, and the popups opened by touching an
 * entry. A list is created when its tab is first selected, kept as a child tagged with its kind,
 * and afterwards just hidden or shown. Touched entries come in through the list handlers, which
 * remove the open popup and pass the entry's value to a Click method; that method picks an equip
 * popup or the unequip box. Deck messages go to the open popup first and are then handled here.
 * The deck type and number set by updateInvenKind are the context for all of this, so it has to
 * run before any click is handled.
 */
#include "cDeckInvenLayer.h"

#include "ui/CCZqMenuItemSprite.h"
#include "DeckUi.h"
#include "DeckUnEqiupItemPopup.h"
#include "cDeckInvenEquipPopup.h"
#include "cDeckInvenListUI.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cInventory.h"
#include "model/cPopUpManager.h"

using namespace deckui;

namespace {

// Indexed by tab number, so the order has to match the inventory kinds.
constexpr const char* kTabs[3] = {"<btn>card", "<btn>Luckyitem", "<btn>dice"};

cPopUpManager* popups() { return cPopUpManager::sharedClass(); }

}  // namespace

// A failed load is deleted directly because the layer is not in the autorelease pool yet. On
// success the caller must add or retain it to keep it.
cDeckInvenLayer* cDeckInvenLayer::create() {
    auto* layer = new cDeckInvenLayer;
    if (!layer->initWithMultiSceneOfFile(kDeckFile, "inven")) {
        delete layer;
        return nullptr;
    }
    layer->setCommandTarget(layer, &cDeckInvenLayer::OnCommand);
    layer->autorelease();
    return layer;
}

// Null for a kind outside 0 to 2 and for a tab that has not been opened yet, so callers have to
// test the result.
cDeckInvenListUI* cDeckInvenLayer::getInvenListUI(int kind) const {
    engine::Node* holder = getControl("<layer>itemlist");
    return holder && kind >= 0 && kind <= 2 ? dynamic_cast<cDeckInvenListUI*>(holder->getChildByTag(kind)) : nullptr;
}

cDeckInvenEquipPopup* cDeckInvenLayer::GetCurrentEquipPopup() const {
    return dynamic_cast<cDeckInvenEquipPopup*>(getChildByTag(kEquipPopupTag));
}

// Removes the popups first, as they may belong to the deck shown before. A tab outside 0 to 2
// selects the card list.
void cDeckInvenLayer::updateInvenKind(int deckType, int deckNumber, int tab) {
    removePopup();
    m_type = deckType;
    m_number = deckNumber;
    m_kind = tab >= 0 && tab <= 2 ? tab : DECK_INVEN_KIND_CARD;
    for (int i = 0; i < 3; ++i) enable(this, kTabs[i], i != tab);
    // Starts with the selected tab and wraps around: for kind 1 the buttons are reordered as 1, 2,
    // 0.
    for (int step = 0; step < 3; ++step)
        if (engine::Node* button = getControl(kTabs[(m_kind + step) % 3]))
            if (engine::Node* parent = button->getParent()) parent->reorderChild(button, 0);
    engine::Node* holder = getControl("<layer>itemlist");
    for (int kind = 0; kind < 3; ++kind) {
        cDeckInvenListUI* list = getInvenListUI(kind);
        if (list) {
            // An existing list is refreshed just when the deck differs, so switching tabs within
            // one deck keeps the lists as they are.
            if (list->getDeckType() != deckType || list->getDeckNum() != deckNumber) {
                list->setDeckInfo(deckType, deckNumber);
                list->refreshInvenList();
            }
        } else if (kind == m_kind && holder) {
            if (kind == DECK_INVEN_KIND_CARD) {
                list = cDeckInvenCardListLayer::create();
                list->setCommandTarget(this, &cDeckInvenLayer::OnCommandCardList);
            } else if (kind == DECK_INVEN_KIND_LUCKYITEM) {
                list = cDeckInvenSkillItemListLayer::create();
                list->setCommandTarget(this, &cDeckInvenLayer::OnCommandSkillItemList);
            } else {
                list = cDeckInvenDiceListLayer::create();
                list->setCommandTarget(this, &cDeckInvenLayer::OnCommandDiceList);
            }
            // The list needs its deck before it fills its cells. The kind given as tag in addChild
            // is what getInvenListUI searches for later.
            list->setDeckInfo(deckType, deckNumber);
            list->updateList();
            holder->addChild(list, 0, kind);
        }
        if (list) list->setVisible(kind == m_kind);
    }
}

// Brings lists and open popup up to date after a change of inventory or deck. A popup that is
// already closing is left alone, and so is a card popup.
void cDeckInvenLayer::refreshInvenList() {
    for (int kind = 0; kind < 3; ++kind)
        if (cDeckInvenListUI* list = getInvenListUI(kind)) list->refreshInvenList();
    if (cDeckInvenListUI* lucky = getInvenListUI(DECK_INVEN_KIND_LUCKYITEM)) lucky->updateList();
    cDeckInvenEquipPopup* popup = GetCurrentEquipPopup();
    if (!popup || popup->getIsClosingPopup()) return;
    if (auto* dice = dynamic_cast<cDeckInvenDicePopup*>(popup)) {
        dice->refreshUI();
    } else if (auto* lucky = dynamic_cast<cDeckInvenSkillItemEquipPopup*>(popup)) {
        // The lucky item popup is not redrawn; its selection is announced again instead, with slot
        // 0 as in ClickLuckyItem.
        DeckMessageParam_SkillItem select(m_type, m_number, 0, lucky->getSkillItemUID());
        sendDeckMessage(DECK_MESSAGE_SELECT_SKILL_ITEM, &select);
    }
}

// Drops the lists altogether, so the next updateInvenKind creates the selected one from new data.
void cDeckInvenLayer::removeInvenList() {
    removePopup();
    if (engine::Node* holder = getControl("<layer>itemlist"))
        for (int kind = 0; kind < 3; ++kind) holder->removeChildByTag(kind, true);
}

// The two popups live in different places: the unequip box with the popup manager, the equip popup
// as a direct child of this layer.
void cDeckInvenLayer::removePopup() {
    popups()->removeInstantPopupByTag(kUnequipPopupTag);
    removeChildByTag(kEquipPopupTag, true);
}

void cDeckInvenLayer::showSortButton() {
    popups()->removeInstantPopupByTag(kSortPopupTag);
    if (cDeckInvenListUI* list = getInvenListUI(m_kind)) list->showSortPopup();
}

// The popup gets the message procedure before it is added, since its equip, cancel and guide
// messages depend on it. The tag is how GetCurrentEquipPopup and removePopup find it.
void cDeckInvenLayer::openEquipPopup(cDeckInvenEquipPopup* popup) {
    passDeckMessageProcTo(*popup);
    addChild(popup, 10, kEquipPopupTag);
}

// Uses the type and number of the deck that holds the item, which need not be the one being
// edited.
void cDeckInvenLayer::openUnequipBox(const cDeckInfo* holder, int64_t uid, bool luckyItem) {
    DeckUnEqiupItemPopup* box = DeckUnEqiupItemPopup::node();
    const stDECK_INFO* d = holder->GetDeckInfo();
    if (box && box->initPopup(d->DeckType, d->DeckNum, uid, luckyItem)) popups()->instantPopupCurSceneAddChild(box, kUnequipPopupTag, true);
}

// A card already in a deck leads to the unequip box, any other to the equip popup. A popup whose
// update fails is not added, and the autorelease pool frees it.
void cDeckInvenLayer::ClickCard(long long uid) {
    cInventory* inv = inventory();
    if (!inv) return;
    if (cDeckInfo* holder = inv->checkEquipRondelItemInDeck(m_type, m_number, uid)) {
        openUnequipBox(holder, uid, false);
        return;
    }
    cDeckInvenCardEquipPopup* popup = cDeckInvenCardEquipPopup::create();
    if (popup->updateInfo(m_type, m_number, uid)) openEquipPopup(popup);
}

void cDeckInvenLayer::ClickLuckyItem(long long uid) {
    cInventory* inv = inventory();
    if (!inv) return;
    if (cDeckInfo* holder = inv->checkEquipSkillItemInDeck(m_type, m_number, uid)) {
        openUnequipBox(holder, uid, true);
        return;
    }
    cDeckInvenSkillItemEquipPopup* popup = cDeckInvenSkillItemEquipPopup::create();
    if (!popup->initPopup(m_type, m_number, uid)) return;
    openEquipPopup(popup);
    // Sent after the popup has been added, so that a handler asking for the current equip popup
    // finds it.
    DeckMessageParam_SkillItem select(m_type, m_number, 0, uid);
    sendDeckMessage(DECK_MESSAGE_SELECT_SKILL_ITEM, &select);
}

// Takes the item id and not an owned uid, because a dice not yet bought has no uid. Not owned
// opens the buy popup, held by the edited deck the enchant popup, held by no deck the equip popup.
void cDeckInvenLayer::ClickDice(int itemId) {
    cInventory* inv = inventory();
    if (!inv) return;
    cRondelItem* owned = inv->GetItemForItemInfoUID(itemId);
    cDeckInvenDicePopup* popup = nullptr;
    if (!owned) {
        popup = cDeckInvenBuyDicePopup::create();
    } else if (cDeckInfo* holder = inv->checkEquipRondelItemInDeck(m_type, m_number, owned->GetHaveItem()->OwnedItemUID)) {
        // While editing deck 2, a dice held by deck 3 must be taken off there first, so the
        // unequip box opens; one held by deck 2 goes on to the enchant popup.
        if (holder->GetDeckInfo()->DeckNum != m_number) {
            openUnequipBox(holder, owned->GetHaveItem()->OwnedItemUID, false);
            return;
        }
        popup = cDeckInvenEnchantDicePopup::create();
    } else {
        popup = cDeckInvenEquipEnchantDicePopup::create();
    }
    if (popup->updateInfo(m_type, m_number, itemId)) openEquipPopup(popup);
}

bool cDeckInvenLayer::forwardToTutorial(engine::Node* node, const void* command) {
    if (!tutorialRuns()) return false;
    DeckMessageParam_TutorialCommand tutorial(m_type, m_number, node, static_cast<const char*>(command));
    sendDeckMessage(DECK_MESSAGE_TUTORIAL_ON_COMMMAND, &tutorial);
    return true;
}

// A command taken by the guide script ends here without a click sound. Closing is requested as a
// change of view mode; the layer does not remove itself.
void cDeckInvenLayer::OnCommand(engine::Node* node, void* command) {
    if (!command || forwardToTutorial(node, command)) return;
    clickSound();
    if (is(command, "<btn>sort")) {
        showSortButton();
    } else if (is(command, "<btn>card")) {
        updateInvenKind(m_type, m_number, DECK_INVEN_KIND_CARD);
    } else if (is(command, "<btn>Luckyitem")) {
        updateInvenKind(m_type, m_number, DECK_INVEN_KIND_LUCKYITEM);
    } else if (is(command, "<btn>dice")) {
        updateInvenKind(m_type, m_number, DECK_INVEN_KIND_DICE);
    } else if (is(command, "<btn>close")) {
        DeckViewModeInfo view(1, m_type, m_number, 0, false);
        sendDeckMessage(DECK_MESSAGE_CHANGE_VIEW_MODE, &view);
    }
}

// Names other than the cell's own button are ignored. The old popup goes first, so that two equip
// popups do not share one tag.
void cDeckInvenLayer::OnCommandCardList(engine::Node* node, void* command) {
    if (!command || forwardToTutorial(node, command) || !is(command, "<btn>bg")) return;
    removePopup();
    ClickCard(valueOf(node));
}

void cDeckInvenLayer::OnCommandSkillItemList(engine::Node* node, void* command) {
    if (!command || forwardToTutorial(node, command) || !is(command, "<btn>slot")) return;
    removePopup();
    ClickLuckyItem(valueOf(node));
}

// The cell's value is an item id here, whereas the other two lists carry owned uids.
void cDeckInvenLayer::OnCommandDiceList(engine::Node* node, void* command) {
    if (!command || forwardToTutorial(node, command) || !is(command, "<btn>dice_back")) return;
    removePopup();
    ClickDice(static_cast<int>(valueOf(node)));
}

// The popup sees the message before the switch does, because a cancel removes it there.
void cDeckInvenLayer::processDeckMessage(int kind, DeckMessageParam* param) {
    if (auto* popup = dynamic_cast<DeckMessage*>(GetCurrentEquipPopup())) popup->processDeckMessage(kind, param);
    switch (kind) {
    case DECK_MESSAGE_CANCEL_EQUIP:
        removePopup();
        break;
    case DECK_MESSAGE_ENCHANT_DICE:
        if (auto* p = dynamic_cast<DeckMessageParam_EnchantDice*>(param))
            if (p->deckType == m_type && p->deckNum == m_number) {
                updateInvenKind(m_type, m_number, DECK_INVEN_KIND_DICE);
                cDeckInvenEnchantDicePopup* popup = cDeckInvenEnchantDicePopup::create();
                if (popup->updateInfo(m_type, m_number, p->diceItemID)) openEquipPopup(popup);
            }
        break;
    case DECK_MESSAGE_GET_SKILL_ITEM_COUNT:
        if (auto* p = dynamic_cast<DeckMessageParam_Value*>(param)) {
            cDeckInvenListUI* lucky = getInvenListUI(DECK_INVEN_KIND_LUCKYITEM);
            // The answer goes back through the parameter; a lucky item list that was not created
            // yet counts as 0.
            p->value = lucky ? lucky->getCellCount() : 0;
        }
        break;
    case DECK_MESSAGE_TUTORIAL_EQUIP:
        if (auto* p = dynamic_cast<DeckMessageParam_Value*>(param))
            if (cDeckInvenEquipPopup* popup = GetCurrentEquipPopup()) popup->EquipLogic(p->value);
        break;
    case DECK_MESSAGE_TUTORIAL_CLICK_ITEM:
        if (auto* p = dynamic_cast<DeckMessageParam_TutorialClickItem*>(param)) {
            cDeckInvenListUI* list = getInvenListUI(p->listKind);
            // The guide may click just the entry the list itself names as its guide item.
            // Otherwise done stays as the sender set it.
            if (!list || list->getTutorialOwnedUID() != p->itemUID) break;
            // Reports that the click was accepted, not that a popup opened.
            p->done = true;
            if (p->listKind == DECK_INVEN_KIND_CARD) ClickCard(p->itemUID);
            else if (p->listKind == DECK_INVEN_KIND_LUCKYITEM) ClickLuckyItem(p->itemUID);
            else ClickDice(static_cast<int>(p->itemUID));
        }
        break;
    default:
        break;
    }
}
