/*
 * Draws one deck from its record and opens info popups for what it shows. An update hands the same
 * record to the card, lucky-item and dice steps, which look the owned items up in the inventory by
 * UID. Each step removes the child it added before under its own tag, so updates can be repeated.
 * The deck type and number kept by the last successful update are what a later press uses to find
 * the deck again.
 */
#include "DeckSimpleInfoLayer.h"

#include <cstring>

#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "screens/Card/cCardInfoScene.h"
#include "DeckItemInfoPopups.h"
#include "DeckMessage.h"
#include "DeckUi.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cInventory.h"
#include "model/Account/cJewelManager.h"
#include "model/Data/ItemRecords.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"
#include "engine/Director.h"

using namespace deckui;

namespace {

// Each tag is looked up only inside its own container control. The four item layers can therefore
// share kItemTag, since each holds at most one tagged child, either an item widget or a lock
// picture.
constexpr int kCardTag = 0, kDiceTag = 1, kItemTag = 2;
constexpr const char* kLuckyFile = "spr/LuckyItem.zqspr";

}  // namespace

// A layer whose setup fails is deleted directly because it has not been autoreleased yet. On
// success the caller gets an autoreleased layer and must add it to a parent or retain it to keep
// it.
DeckSimpleInfoLayer* DeckSimpleInfoLayer::create(const char* file, const char* scene, const CommandCallback& handler) {
    auto* layer = new DeckSimpleInfoLayer;
    if (!layer->initInfo(file, scene, handler)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool DeckSimpleInfoLayer::initInfo(const char* file, const char* scene, const CommandCallback& handler) {
    if (!file || !scene || !initWithMultiSceneOfFile(file, scene)) return false;
    m_commandTarget = handler;
    return true;
}

// A deck that does not exist changes nothing: the old picture stays, and so do the type and number
// that OnCommand works with.
void DeckSimpleInfoLayer::updateDeckInfo(int type, int number) {
    cDeckInfo* d = deckOf(type, number);
    if (!d) return;
    m_deckType = type;
    m_deckNum = number;
    const stDECK_INFO deck = *d->GetDeckInfo();
    updateCardInfo(deck);
    updateSkillItemInfo(deck);
    updateDiceInfo(deck);
}

// Draws a record with zero UIDs, so no card, item or dice is found. The type and number are kept
// in it because the buttons still carry the deck number as their value.
void DeckSimpleInfoLayer::updateEmptyDeckInfo() {
    stDECK_INFO empty{};
    empty.DeckType = m_deckType;
    empty.DeckNum = m_deckNum;
    updateCardInfo(empty);
    updateSkillItemInfo(empty);
    updateDiceInfo(empty);
}

// A UID of 0 and a UID the inventory does not know both count as no card. The old face is removed
// first, so in that case the card layer is left empty and the no_card button becomes enabled.
void DeckSimpleInfoLayer::updateCardInfo(const stDECK_INFO& deck) {
    cInventory* inv = inventory();
    engine::Node* layer = getControl("<layer>card");
    if (layer) layer->removeChildByTag(kCardTag, true);
    cRondelItem* card = inv && deck.OwnedCardUID > 0 ? inv->GetItem(deck.OwnedCardUID) : nullptr;
    // The jewel binding belongs to the owned card, so it is looked up by the card's UID. Null
    // hides and disables the jewel button and skips the sockets on the face.
    cJewelBindItem* bind = card ? cJewelManager::sharedClass()->GetJewelBindItem(deck.OwnedCardUID) : nullptr;
    if (card && layer)
        if (cCardInfoScene* face = cCardInfoScene::create()) {
            face->InitCardInfo_RondelItem(card, true, CommandCallback(this, &DeckSimpleInfoLayer::OnCommand));
            face->RemoveSpecialAbility();
            face->UpdateSize(layer->getContentSize(), true);
            if (cDeckInfo* d = deckOf(deck.DeckType, deck.DeckNum)) face->SetActivePrivateSetCharacter(d);
            if (bind) face->InitJewelSocket(deck.OwnedCardUID, bind->GetHaveItem()->Socket, cCardInfoScene::Handler(), true);
            layer->addChild(face, 0, kCardTag);
        }
    setValue(this, "<btn>no_card", deck.DeckNum);
    enable(this, "<btn>no_card", !card);
    setValue(this, "<btn>jewelInfo", deck.DeckNum);
    show(this, "<btn>jewelInfo", bind != nullptr);
    enable(this, "<btn>jewelInfo", bind != nullptr);
}

void DeckSimpleInfoLayer::updateSkillItemInfo(const stDECK_INFO& deck) {
    cInventory* inv = inventory();
    cRondelItem* card = inv && deck.OwnedCardUID > 0 ? inv->GetItem(deck.OwnedCardUID) : nullptr;
    // Without a card the slots are judged with grade 5, so an empty deck still gets a definite
    // open or locked state for each slot.
    const int grade = card ? card->GetHaveItem()->gradeType : 5;
    cDeckInfo* d = deckOf(deck.DeckType, deck.DeckNum);
    for (int slot = 1; slot <= 4; ++slot) {
        // Slots count from 1 in control names and from 0 in the record and the inventory call:
        // slot 3 uses "<layer>item3" and "<btn>no_item3", but OwnedSkillUID[2] and
        // CheckSkillSlotEnable(2, grade).
        engine::Node* layer = getControl(format("<layer>item%d", slot).c_str());
        const std::string button = format("<btn>no_item%d", slot);
        setValue(this, button.c_str(), deck.DeckNum);
        bool shown = false;
        if (layer) {
            layer->removeChildByTag(kItemTag, true);
            const bool usable = inv && inv->CheckSkillSlotEnable(slot - 1, grade);
            const int64_t uid = deck.OwnedSkillUID[slot - 1];
            cSkillItem* item = inv && uid > 0 ? inv->GetSkillItem(uid) : nullptr;
            if (item) {
                if (cLuckyItemInfoScene* widget = cLuckyItemInfoScene::node()) {
                    widget->InitLuckyItemInfo(item, CommandCallback(this, &DeckSimpleInfoLayer::OnCommand), 0);
                    widget->SetEnhanceMode(true, item->GetSkillItem()->enchantNum);
                    if (d) widget->SetActivePrivateSetLuckyItem(d);
                    widget->UpdateSize(layer->getContentSize(), false);
                    // An item can sit in a slot that the card's grade does not open. It is still
                    // drawn, with the slot number as its lock; -1 stands for an open slot.
                    widget->SetLock(usable ? -1 : slot);
                    layer->addChild(widget, 0, kItemTag);
                    shown = true;
                }
            } else if (!usable) {
                if (CCZqUILayerEx* lock = CCZqUILayerEx::simpleUI(kLuckyFile, "Slot_lock_re")) {
                    lock->setAnchorPoint(engine::Vec2(0, 0));
                    const engine::Size own = lock->getContentSize(), size = layer->getContentSize();
                    // The lock picture is stretched to fill the slot layer: a picture 200 wide in
                    // a layer 100 wide gets a scale of 0.5. The check keeps a picture without a
                    // size from causing a division by zero.
                    if (own.width > 0 && own.height > 0) {
                        lock->setScaleX(size.width / own.width);
                        lock->setScaleY(size.height / own.height);
                    }
                    setScene(lock, "<scene>lock", format("slot_lock_%d", slot));
                    layer->addChild(lock, 0, kItemTag);
                }
            }
        }
        // The button is disabled only when an item widget was really added. It stays enabled for
        // an empty slot, for a locked one and when the widget could not be made.
        enable(this, button.c_str(), !shown);
    }
}

void DeckSimpleInfoLayer::updateDiceInfo(const stDECK_INFO& deck) {
    cInventory* inv = inventory();
    bool added = false;
    if (auto* layer = dynamic_cast<CCZqLayer*>(getControl("<layer>dice"))) {
        layer->removeChildByTag(kDiceTag, true);
        cRondelItem* dice = inv && deck.OwnedDiceUID > 0 ? inv->GetItem(deck.OwnedDiceUID) : nullptr;
        // A dice can only be found through an inventory, so a non-null dice also guarantees that
        // inv may be used here.
        const _ITEM_INFO* row = dice ? inv->GetItemInfo(dice->GetHaveItem()->ItemInfoUID) : nullptr;
        added = row && cUtil::AddItemIcon(layer, row, kDiceTag, false);
    }
    // The dice background and its button appear together with the icon, and no_dice takes their
    // place otherwise. A dice whose item row or icon is missing is shown as no dice.
    show(this, "<scene>bg_dice", added);
    show(this, "<btn>dice_bg", added);
    show(this, "<btn>no_dice", !added);
    setValue(this, "<btn>dice_bg", deck.DeckNum);
    setValue(this, "<btn>no_dice", deck.DeckNum);
}

int DeckSimpleInfoLayer::showInfoPopup(CCZqPopupEx* popup, const char* firstAnchor, int firstLabel, const char* secondAnchor,
                                       int secondLabel) {
    if (!popup) return 0;
    // The popup is added to the current scene, not to this layer, so the anchor positions below
    // are converted from their parent's space to world space.
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kInfoPopupTag, true);
    engine::Node* first = getControl(firstAnchor);
    engine::Vec2 at(0, 0);
    int label = 0;
    if (first) {
        const engine::Node* parent = first->getParent();
        at = parent ? parent->convertToWorldSpace(first->getPosition()) : first->getPosition();
        label = firstLabel;
        const float width = popup->getUIRect().size.width;
        const float origin = popup->getUIRect().origin.x;
        // With the first anchor at x 900, a popup width of 300, an origin of 0 and a window width
        // of 1136, the sum 1200 passes the edge and the second anchor is used. If that anchor is
        // missing, the popup stays at the first one.
        if (at.x + width + origin >= engine::Director::getInstance()->getWinSize().width)
            if (engine::Node* second = getControl(secondAnchor)) {
                const engine::Node* p = second->getParent();
                at = p ? p->convertToWorldSpace(second->getPosition()) : second->getPosition();
                // The popup is shifted left by its width to open on the other side: a second
                // anchor at x 700 and a width of 300 put it at 400.
                at.x -= width;
                label = secondLabel;
            }
    }
    popup->setPosition(at);
    // Only a cDeckItemInfoPopup receives the label; for another kind of popup the label is just
    // returned.
    if (auto* info = dynamic_cast<cDeckItemInfoPopup*>(popup)) info->setUILabel(label);
    return label;
}

void DeckSimpleInfoLayer::OnCommand(engine::Node* node, void* command) {
    clickSound();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    const bool dual = m_deckType == EDECK_DUAL;
    // An info popup that is already open is removed before a new one is made, because they share
    // one tag. The card popup is shown only if it could be filled from the stored deck.
    if (is(command, "<btn>bg")) {
        popups->removeInstantPopupByTag(kInfoPopupTag);
        DeckCardInfoPopup* popup = DeckCardInfoPopup::create();
        if (popup->updateCardInfo(m_deckType, m_deckNum)) showInfoPopup(popup, "<layer>card1_pop_R", 1, "<layer>card1_pop_L", 2);
    } else if (is(command, "<btn>slot")) {
        popups->removeInstantPopupByTag(kInfoPopupTag);
        cDeckInfo* d = deckOf(m_deckType, m_deckNum);
        // The pressed node carries the item's UID, not its slot, so the deck is searched for the
        // slot. An item that has since left the deck or the inventory opens nothing.
        const int64_t uid = valueOf(node);
        cInventory* inv = inventory();
        for (int slot = 0; d && inv && uid > 0 && slot < 4; ++slot)
            if (d->GetDeckInfo()->OwnedSkillUID[slot] == uid && inv->GetSkillItem(uid)) {
                DeckSkillItemInfoPopup* popup = DeckSkillItemInfoPopup::create();
                if (popup->initInfoPopup(m_deckType, m_deckNum, slot))
                    showInfoPopup(popup, "<layer>item1_pop_L", dual ? 1 : 3, "<layer>item1_pop_R", dual ? 2 : 4);
                break;
            }
    }
}
