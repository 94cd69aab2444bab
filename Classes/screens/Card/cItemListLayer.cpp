// The list panels and the card lists' lazy filling.
#include "cItemListLayer.h"

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayerEx.h"
#include "cCardInfoScene.h"
#include "cCardInfoSceneCover.h"
#include "cCharacterCardJewelLayer.h"
#include "cCharacterCardEquipLayer.h"
#include "cCharacterCardScene.h"
#include "cCharacterCardSellPopup.h"
#include "cSlotItemLayer.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/cUtil.h"
#include "ui/LayoutControls.h"

namespace {

// Takes a newly created list and hands it back autoreleased, so the caller has to add it to a
// parent or retain it. T keeps the concrete type, which makes the initLayer called here the one of
// the class being made, for instance the sale list's and not the one it inherits.
template <class T>
T* make(T* list) {
    if (!list->initLayer()) {
        list->release();
        return nullptr;
    }
    list->autorelease();
    return list;
}

using uilayout::show;

}  // namespace

// ---- the base ----

bool cItemListLayer::initList(const char* file, const char* scene, const char* scrollControl) {
    // Only the pointer is kept, so the name has to outlive the list; the callers here pass string
    // literals. It is stored because getScrollLayer looks the control up by it on every call.
    m_scrollControl = scrollControl;
    initWithMultiSceneOfFile(file, scene);  // a missing layout leaves its controls out
    return true;
}

CCZqScrollLayerEx* cItemListLayer::getScrollLayer() { return getControlAsCCZqScrollLayerEx(m_scrollControl); }

void cItemListLayer::UpdateItemCount(int current, int maximum, int limit) {
    if (CCZqFont* count = getControlAsCCZqFont("<text>cardea"))
        count->setText(cUtil::ReplaceCurMaxString("s1983", current, maximum).c_str());
    // Depends on the maximum and not on how full the list is: at a limit of 100, a maximum of 99
    // leaves the button enabled and 100 disables it, whatever current is.
    if (auto* add = dynamic_cast<CCZqMenuItemSprite*>(getControl("<btn>add"))) add->setEnabled(maximum < limit);
}

// Cells are wired to this method through cellHandler instead of to the owner, so the target is
// read at the moment of the press. Without a target the press is dropped.
void cItemListLayer::onCellCommand(engine::Node* node, void* name) {
    if (m_commandTarget) m_commandTarget(node, name);
}

// The range is checked before the scroll layer is asked, so a negative or too large index gives
// null, as does an item that is not a cSlotItemLayer.
cSlotItemLayer* cItemListLayer::getSlot(int index) {
    CCZqScrollLayerEx* scroll = getScrollLayer();
    return scroll && index >= 0 && index < scroll->getItemCount()
               ? dynamic_cast<cSlotItemLayer*>(scroll->getItemByIndex(index))
               : nullptr;
}

// ---- the lists whose owners fill the cells ----

cJewelItemListLayer* cJewelItemListLayer::node() { return make(new cJewelItemListLayer()); }
bool cJewelItemListLayer::initLayer() { return initList("spr/lobby_card_jewel.zqspr", "jewel_list", "<_scroll>jewel"); }

cJewelCardListLayer* cJewelCardListLayer::node() { return make(new cJewelCardListLayer()); }
bool cJewelCardListLayer::initLayer() { return initList("spr/lobby_card_jewel.zqspr", "jewel_card_list", "<scroll>card"); }

void cJewelCardListLayer::addItemInfo(cSlotItemLayer* slot, engine::Node* itemLayer) {
    // The list has to be a direct child of the jewel tab when a cell comes into view; under any
    // other parent the cell stays unfilled.
    if (auto* tab = dynamic_cast<cCharacterCardJewelLayer*>(getParent())) tab->fillCardCell(slot, itemLayer);
}

cDiceItemListLayer* cDiceItemListLayer::node() { return make(new cDiceItemListLayer()); }
bool cDiceItemListLayer::initLayer() { return initList("spr/lobby_dice.zqspr", "dice_List", "<scroll>card"); }

// ---- card lists ----

cCharacterCardListLayer* cCharacterCardListLayer::node() { return make(new cCharacterCardListLayer()); }

bool cCharacterCardListLayer::initLayer() {
    initList(kFile, "cardList", "<scroll>card");
    // The "cardList" scene is shared with the sale list, so the controls that belong to selling
    // are hidden here.
    for (const char* name : {"<btn>sellcard", "<btn>sell_cancel", "<scene>gold_back", "<text>no_card"})
        show(this, name, false);
    return true;
}

void cCharacterCardListLayer::UpdateInvenCardCount(int current, int maximum) {
    UpdateItemCount(current, maximum, MAX_INVENTORY_CHARACTERCARD);
}

// Finds the card by the slot's uid at fill time, so a card that has left the inventory since the
// slot was made gives no face. A non-null result also tells the callers that the lobby player
// info, the inventory and the card exist, and they use all three without checking again. Keep
// these tests if this method changes.
cCardInfoScene* cCharacterCardListLayer::addCardFace(cSlotItemLayer* slot, engine::Node* itemLayer) {
    cGlobal* global = cGlobal::sharedClass();
    cInventory* inventory = global->getInventory();
    if (!global->GetMyPlayerInfoInLobby() || !inventory) return nullptr;
    cRondelItem* card = inventory->GetItem(slot->getOwnedUID());
    if (!card) return nullptr;
    cCardInfoScene* face = cCardInfoScene::create();
    if (!face || !face->InitCardInfo_RondelItem(card, false, cellHandler())) return nullptr;
    face->UpdateSize(itemLayer->getContentSize(), false);
    // The last argument is the tag 0 by which getCardListItem finds the face again.
    itemLayer->addChild(face, 0, 0);
    return face;
}

// Fills one cell in three steps: the plain face, then the cover and marks that depend on the tab,
// then the state shared by the three kinds.
void cCharacterCardListLayer::addItemInfo(cSlotItemLayer* slot, engine::Node* itemLayer) {
    const int kind = slot ? slot->getSlotType() : 0;
    // The range test relies on the equip, enchant and compose types being consecutive (1 to 3). A
    // null slot counts as 0 and a sale slot is 4, so both are turned away.
    if (kind < SLOT_ITEM_CARD_EQUIP || kind > SLOT_ITEM_CARD_COMPOSE) return;
    cCardInfoScene* face = addCardFace(slot, itemLayer);
    if (!face) return;
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    cRondelItem* card = inventory->GetItem(slot->getOwnedUID());
    const int64_t uid = slot->getOwnedUID();
    if (kind == SLOT_ITEM_CARD_EQUIP) {
        face->InitJewelSocket(uid, nullptr, CCZqUILayer::CommandCallback(), true);
        if (cCardInfoSceneCover* cover = face->createCardInfoCover(card)) {
            cover->setCardLockSprite(card->getIsLock());
            auto* tab = dynamic_cast<cCharacterCardEquipLayer*>(getParent());
            // Cells are filled lazily, so the selection is read from the tab here; otherwise a
            // selected card whose cell is built later would appear without its highlight.
            if (tab && tab->getSelectedCardUID() == uid) cover->setCardCoverHighLight(CARD_COVER_HIGHLIGHT_SWAP_SELECT, true);
        }
    } else if (kind == SLOT_ITEM_CARD_ENCHANT) {
        cCharacterCardScene* scene = cCharacterCardScene::getCurrent();
        cCharacterCardEnchantLayer* tab = scene ? scene->getCardEnchantLayer() : nullptr;
        // 0 stands for no target, whether the scene or tab is missing or its target flag is off.
        // The tests below therefore ask for target > 0 before comparing uids.
        const int64_t target = tab && tab->getTargetFlag() ? tab->getTargetCardUID() : 0;
        if (cCardInfoSceneCover* cover = face->createCardInfoCover(card)) {
            if (target > 0) {
                cover->addCardCover(CARD_COVER_OPTION);
                // Cards that cannot be used up for enchanting are marked only while a target is
                // set; with no target they look like the others.
                if (!card->getIsConsumableCard(CONSUMABLE_ENCHANT)) face->SetDeemed(true);
            }
            if (target > 0 && target == uid) cover->setCardCoverHighLight(CARD_COVER_HIGHLIGHT_ENCHANT_TARGET, true);
            cover->setCardLockSprite(card->getIsLock());
        }
        // These calls take the finished face, so they come after its cover and highlight. The
        // material notice is needed only when there is a target.
        if (tab) {
            tab->UpdateCheckInventoryCardList(face);
            if (target > 0) tab->updateMaterialNoticeUIInCard(face);
        }
    } else {
        // Only the compose type is left here. The lock mark goes on the cover if there is one;
        // without a cover, the face itself carries both the lock and the equipped mark.
        cCardInfoSceneCover* cover = face->createCardInfoCover(card);
        if (cover) {
            cover->setCardLockSprite(card->getIsLock());
        } else {
            cGlobal* global = cGlobal::sharedClass();
            face->SetEquip(global->GetMyPlayerInfoInLobby()->GetUserInfo()->stCharInfo.ownedItemUID == uid);
            face->SetLock(card->getIsLock());
        }
    }
    face->SetBuff(card->getEventBuffUID());
    // The compose list uses the sale rule to decide which cards are marked, not the enchant rule
    // used above.
    if (kind == SLOT_ITEM_CARD_COMPOSE && !card->getIsConsumableCard(CONSUMABLE_SELL)) face->SetDeemed(true);
    face->UpdateTreasureState();
    face->UpdateEquipCover();
    face->UpdateCardStackCount(inventory->getStackCount(uid));
}

cCardInfoScene* cCharacterCardListLayer::getCardListItem(int index) {
    cSlotItemLayer* slot = getSlot(index);
    engine::Node* layer = slot ? getItemLayer(slot) : nullptr;
    return layer ? dynamic_cast<cCardInfoScene*>(layer->getChildByTag(0)) : nullptr;
}

// Unlike getCardListItem this does not depend on tag 0: it walks the children in order and returns
// the first that is a card face, or null for an unfilled cell.
cCardInfoScene* cCharacterCardListLayer::getEnchantCardTutorialListItem(int index) {
    cSlotItemLayer* slot = getSlot(index);
    engine::Node* layer = slot ? getItemLayer(slot) : nullptr;
    if (!layer) return nullptr;
    for (engine::Node* child : layer->getChildren())
        if (auto* face = dynamic_cast<cCardInfoScene*>(child)) return face;
    return nullptr;
}

// ---- the sale list ----

cCharacterCardSellListLayer* cCharacterCardSellListLayer::node() { return make(new cCharacterCardSellListLayer()); }

// Sets the scene up itself instead of calling the inherited initLayer, which would hide the sale
// controls. The count text and add button are hidden, so UpdateItemCount has no visible effect on
// this list.
bool cCharacterCardSellListLayer::initLayer() {
    initList(kFile, "cardList", "<scroll>card");
    for (const char* name : {"<btn>sellcard", "<btn>sell_cancel", "<scene>gold_back"}) show(this, name, true);
    for (const char* name : {"<btn>sell", "<btn>shop", "<btn>add", "<text>cardea", "<text>no_card"})
        show(this, name, false);
    return true;
}

void cCharacterCardSellListLayer::addItemInfo(cSlotItemLayer* slot, engine::Node* itemLayer) {
    // The inherited version refuses sale slots, so this override replaces it completely and shares
    // only addCardFace with it.
    if (!slot || slot->getSlotType() != SLOT_ITEM_CARD_SELL) return;
    cCardInfoScene* face = addCardFace(slot, itemLayer);
    if (!face) return;
    cRondelItem* card = cGlobal::sharedClass()->getInventory()->GetItem(slot->getOwnedUID());
    cCardInfoSceneCover* cover = face->createCardInfoCover(card);
    face->SetLock(card->getIsLock());
    face->SetBuff(card->getEventBuffUID());
    if (!card->getIsConsumableCard(CONSUMABLE_SELL)) face->SetDeemed(true);
    face->UpdateTreasureState();
    face->UpdateEquipCover();
    if (cover) {
        cover->addCardCover(CARD_COVER_OPTION);
        auto* popup = dynamic_cast<cCharacterCardSellPopup*>(getParent());
        // Asked at fill time so that a card already picked for sale is highlighted when its cell
        // first scrolls into view. This needs the sale popup as the direct parent.
        if (popup && popup->IsSelectedCard(slot->getOwnedUID()))
            cover->setCardCoverHighLight(CARD_COVER_HIGHLIGHT_SWAP_SELECT, true);
    }
}
