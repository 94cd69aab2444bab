/*
 * Shows decks as rows of a list and turns their buttons into deck messages or server requests. A
 * row is made by node(), bound to a deck by updateDeckInfo and then put into a mode by
 * updateUIMode, which decides which buttons, lock, panel or effect are visible. The shared base
 * does this for single and dual decks; the two kinds differ in how they draw, and a dual row
 * stands for two decks while storing the number of the left one. Rows read decks from the
 * inventory by number on demand and report to their list through sendDeckMessage. The functions at
 * the end fill such lists and switch one row to a preview.
 */
#include "DeckInfoRows.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "client/cNet.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "ui/cImgNumber.h"
#include "DeckItemInfoPopups.h"
#include "DeckSlotBuyPopup.h"
#include "DeckUi.h"
#include "screens/Room/cRoomItemScene.h"
#include "screens/Room/cRoomScene.h"
#include "screens/Scene/cSceneManager.h"
#include "DeckViews.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"

using namespace deckui;

namespace {

constexpr int kMessageBoxTag = 788;
constexpr int kAskBoxType = 25;
// Tags are unique only within their holder: a dual unlock effect uses 2, the same as
// kAskRecommTag, without a clash because the two hang under different layers.
constexpr int kUnlockEffectTag = 1;
constexpr int kAskRecommTag = 2, kAskRecommDualTag = 3;

cPopUpManager* popups() { return cPopUpManager::sharedClass(); }

// A row that fails to build is deleted at once, as it has not been autoreleased yet; a finished
// one must be added to a parent to survive.
template <class T>
T* made(T* row) {
    if (!row->initRow()) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

}  // namespace

SingleDeckInfoLayer* SingleDeckInfoLayer::node() { return made(new SingleDeckInfoLayer); }
DualDeckInfoLayer* DualDeckInfoLayer::node() { return made(new DualDeckInfoLayer); }
MainDeckSelectSingleDeckInfoLayer* MainDeckSelectSingleDeckInfoLayer::node() { return made(new MainDeckSelectSingleDeckInfoLayer); }
MainDeckSelectDualDeckInfoLayer* MainDeckSelectDualDeckInfoLayer::node() { return made(new MainDeckSelectDualDeckInfoLayer); }

bool cDeckRowLayer::initRow() { return initInfo(kDeckFile, getPanelSceneName(), CommandCallback(this, &cDeckRowLayer::OnCommand)); }

// Null for a number of 0 or below, for a missing inventory, or when the inventory has no such deck
// of this row's type; callers use this as their test that a deck exists.
cDeckInfo* cDeckRowLayer::deck(int number) const {
    cInventory* inv = inventory();
    return inv && number > 0 ? inv->getDeckInfo(m_type, number) : nullptr;
}

// A dual row answers for both of its halves, because slots are compared instead of deck numbers. A
// negative m_number matches nothing.
bool cDeckRowLayer::showsDeck(int number) const {
    if (m_number < 0) return false;
    if (m_type == EDECK_DUAL) return deckSlotOf(number) == deckSlotOf(m_number);
    return number == m_number;
}

bool cDeckRowLayer::isMain() const {
    // For a dual row this is the left half, whose MainDeck flag speaks for the pair.
    cDeckInfo* d = deck(m_number);
    return d && d->GetDeckInfo()->MainDeck != 0;
}

bool cDeckRowLayer::isComplete() const {
    cDeckInfo* d = deck(m_number);
    if (!d || !d->isSetMinEquipItem()) return false;
    if (m_type != EDECK_DUAL) return true;
    // A dual deck counts as complete only if both halves exist and each has its minimum equipment.
    cDeckInfo* right = deck(deckRightHalfOf(m_number));
    return right && right->isSetMinEquipItem();
}

bool SingleDeckInfoLayer::updateDeckInfo(int number) {
    // An unknown number leaves the row as it was. Below, m_number must be set first, because the
    // name, the picture and the mode all read it.
    if (!deck(number)) return false;
    m_number = number;
    showName();
    drawDeck();
    updateUIMode(DECK_ROW_NORMAL, 0);
    return true;
}

void SingleDeckInfoLayer::drawDeck() {
    // The qualified name is needed: this class's own updateDeckInfo(int) hides the two-argument
    // one that draws the picture.
    if (m_lockOn) updateEmptyDeckInfo();
    else DeckSimpleInfoLayer::updateDeckInfo(m_type, m_number);
}

// Accepts the number of either half and stores the left one. Unlike the single row it does not
// test that the deck exists, so it always returns true; drawDeck checks each half.
bool DualDeckInfoLayer::updateDeckInfo(int number) {
    m_number = deckLeftHalfOf(number);
    showName();
    drawDeck();
    updateUIMode(DECK_ROW_NORMAL, 0);
    return true;
}

// Any value other than the right half means the left. The picture is the child with tag 0 that
// newHalf put there, so this is null until the half has been drawn.
DeckSimpleInfoLayer* DualDeckInfoLayer::getSlotDeckInfoLayer(int half) const {
    engine::Node* holder = getControl(half == EDECKLOW_DUAL_RIGHT ? "<layer>dual_02" : "<layer>dual_01");
    return holder ? dynamic_cast<DeckSimpleInfoLayer*>(holder->getChildByTag(0)) : nullptr;
}

// Replaces the picture of one half: the remainder by DECK_SLOT_NUMBER_DELIMETER tells the half,
// and any remainder but the right one counts as left. The old picture is removed first, so a
// holder never has two.
DeckSimpleInfoLayer* DualDeckInfoLayer::newHalf(int number) {
    const int half = number % DECK_SLOT_NUMBER_DELIMETER == EDECKLOW_DUAL_RIGHT ? EDECKLOW_DUAL_RIGHT : EDECKLOW_DUAL_LEFT;
    char name[24];
    std::snprintf(name, sizeof(name), "<layer>dual_%02d", half);
    engine::Node* holder = getControl(name);
    if (!holder) return nullptr;
    holder->removeChildByTag(0, true);
    std::snprintf(name, sizeof(name), "dual_%02d", half);
    DeckSimpleInfoLayer* picture = DeckSimpleInfoLayer::create(kDeckFile, name, CommandCallback(this, &DualDeckInfoLayer::OnCommand));
    if (picture) holder->addChild(picture, 0, 0);
    return picture;
}

// Only the record's DeckNum is used; it selects both the half to replace and the deck the new
// picture shows.
void DualDeckInfoLayer::updateDeckSlot(const stDECK_INFO& record) {
    if (DeckSimpleInfoLayer* picture = newHalf(record.DeckNum)) picture->updateDeckInfo(EDECK_DUAL, record.DeckNum);
}

void DualDeckInfoLayer::drawDeck() {
    for (int half : {m_number, deckRightHalfOf(m_number)}) {
        cDeckInfo* d = deck(half);
        // While locked, both halves are drawn empty even if no deck exists for them. Otherwise a
        // half without a deck keeps whatever its holder contains.
        if (m_lockOn) {
            if (DeckSimpleInfoLayer* picture = newHalf(half)) picture->updateEmptyDeckInfo();
        } else if (d) {
            updateDeckSlot(*d->GetDeckInfo());
        }
    }
}

void DualDeckInfoLayer::refreshDeckSimpleInfo() { drawDeck(); }

DeckSimpleInfoLayer* DualDeckInfoLayer::pictureOf(int number) {
    return getSlotDeckInfoLayer(isDeckLeftHalf(number) ? EDECKLOW_DUAL_LEFT : EDECKLOW_DUAL_RIGHT);
}

void cDeckRowLayer::showName() {
    if (cImgNumber* num = dynamic_cast<cImgNumber*>(getControl("<imgNum>num"))) {
        char text[16];
        // The slot number is shown, not the deck number, so the two halves of a dual deck appear
        // under one number.
        std::snprintf(text, sizeof(text), "%d", deckSlotOf(m_number));
        num->SetText(text, false);
        // upadateLockUI hides the number, so it has to be shown again here.
        num->setVisible(true);
    }
    cDeckInfo* d = deck(m_number);
    showDeckName(this, d ? d->GetDeckInfo() : nullptr);
}

// Draws the name and picture if the row has a deck, then applies the current mode once more, with
// the remembered lock item, so that the mode's buttons and panels match the new content.
void cDeckRowLayer::redraw() {
    if (m_number > 0 && deck(m_number)) {
        showName();
        drawDeck();
    }
    const int mode = m_mode;
    m_mode = DECK_ROW_NORMAL;
    updateUIMode(mode, m_lockItem);
}

// Every change of a row's look goes through here. The old mode is examined before it is
// overwritten, because a row that leaves the preview must first have its name and picture drawn
// again.
void cDeckRowLayer::updateUIMode(int mode, int lockItemId) {
    if (m_mode == DECK_ROW_PREVIEW && mode != DECK_ROW_PREVIEW && m_number > 0) {
        showName();
        drawDeck();
    }
    m_mode = mode;
    switch (mode) {
    case DECK_ROW_LOCKED:
        upadateLockUI(true, lockItemId);
        updateMainDeckUI(false, false);
        updateDeckCopyUI(false);
        updateAskRecommUI(false);
        break;
    case DECK_ROW_COPY_TARGET:
        // A single row only takes the mode.
        if (m_type != EDECK_DUAL) break;
        upadateLockUI(false, 0);
        updateDeckCopyUI(true);
        updateAskRecommUI(false);
        break;
    case DECK_ROW_PREVIEW:
        updateAskRecommUI(true);
        break;
    default:
        // Lock and copy states are cleared before the main-deck buttons are set, since
        // updateDeckCopyUI can hide those buttons and does not bring them back.
        upadateLockUI(false, 0);
        updateDeckCopyUI(false);
        // A dual row without a right half shows as neither main nor complete, whatever its left
        // half says.
        if (m_type == EDECK_DUAL && !deck(deckRightHalfOf(m_number))) updateMainDeckUI(false, false);
        else updateMainDeckUI(isMain(), isComplete());
        updateAskRecommUI(false);
        break;
    }
}

// Works on the row itself as well as on the unlock effect, as both carry the price text. An item
// without a row in the table is shown with an amount of 0.
void cDeckRowLayer::showSlotPrice(CCZqUILayer* layer, int slotItemId) {
    cInventory* inv = inventory();
    RondelItemManager* items = inv ? inv->getRondelItemManager() : nullptr;
    const _ITEM_INFO* row = items ? items->GetItemInfo(slotItemId) : nullptr;
    if (CCZqFont* price = layer->getControlAsCCZqFont("<_text>unlock"))
        price->setText(("_" + std::string(cUtil::NumToMoney(row ? static_cast<int64_t>(row->sellPrice) : 0).c_str())).c_str());
}

void cDeckRowLayer::upadateLockUI(bool on, int lockItemId) {
    m_lockItem = lockItemId;
    m_lockOn = on;
    // Unlocking resets m_lockItem to 0 but leaves this copy alone, so playSlotUnLockEffect can
    // still show the price of the slot just bought.
    if (on) m_soldSlotItem = lockItemId;
    show(this, "<btn>slot_lock", on);
    show(this, "<btn>unlock", on);
    enable(this, "<btn>recom_equip", !on);
    // Unlocking ends here; the number hidden below returns only with the next showName.
    if (!on) return;
    showSlotPrice(this, lockItemId);
    show(this, "<imgNum>num", false);
    show(this, "<text>deckname", false);
    // Must come after m_lockOn is set, because drawDeck reads it to choose the empty picture.
    drawDeck();
}

// Exactly one of three controls is shown: "selecting" for the main deck, "selet" for a complete
// other deck, "selet_d" for an incomplete one.
void cDeckRowLayer::updateMainDeckUI(bool main, bool complete) {
    show(this, "<btn>selet", !main && complete);
    show(this, "<btn>selet_d", !main && !complete);
    show(this, "<scene>selecting", main);
    if (m_type == EDECK_NORMAL) {
        show(this, "<btn>dual_export", complete);
        show(this, "<btn>dual_export_d", !complete);
        enable(this, "<btn>dual_export_d", !complete);
    }
    if (engine::Node* effect = getControl("<layer>selecting_eff")) {
        // Cleared on each call, so repeated updates of a main deck don't stack looping sprites.
        effect->removeAllChildrenWithCleanup(true);
        if (main)
            if (CCZqSprite* sprite = CCZqSprite::spriteSceneWithFile(kDeckFile, getMainSelectEffetcName())) {
                sprite->aniSetPlayLoop(true);
                sprite->playAnimation();
                effect->addChild(sprite);
            }
    }
}

// Switching on plays an intro effect whose end brings up the panel with the yes and cancel
// buttons; switching off removes whichever of the two is there, as both use the same tag.
void cDeckRowLayer::updateAskRecommUI(bool on) {
    const int tag = m_type == EDECK_DUAL ? kAskRecommDualTag : kAskRecommTag;
    engine::Node* ask = getControl("<layer>ask_recomm");
    if (ask) ask->removeChildByTag(tag, true);
    if (!on) return;
    if (ask) {
        if (CCZqSprite* effect = CCZqSprite::spriteSceneWithFile(kDeckFile, getAskRecommEffectName())) {
            effect->playEndTarget(this, &cDeckRowLayer::askRecommEffectEnd);
            effect->playAnimation();
            ask->addChild(effect, 0, tag);
        } else {
            // With no effect there is no end callback, so the panel is built directly and no
            // "shown" message is sent.
            buildAskRecommPanel(false);
        }
    }
    // The preview shows the disabled twin of the export button and also blocks its clicks, which
    // updateMainDeckUI leaves possible for an incomplete deck.
    if (m_type == EDECK_NORMAL) {
        show(this, "<btn>dual_export", false);
        show(this, "<btn>dual_export_d", true);
        enable(this, "<btn>dual_export_d", false);
    }
    drawDeck();
}

void cDeckRowLayer::askRecommEffectEnd(engine::Node*) { buildAskRecommPanel(true); }

void cDeckRowLayer::buildAskRecommPanel(bool fromEffect) {
    const int tag = m_type == EDECK_DUAL ? kAskRecommDualTag : kAskRecommTag;
    engine::Node* ask = getControl("<layer>ask_recomm");
    if (!ask) return;
    // When called at the effect's end, this removes the finished effect itself to make room for
    // the panel.
    ask->removeChildByTag(tag, true);
    if (CCZqUILayerEx* panel = CCZqUILayerEx::simpleUI(kDeckFile, getAskRecommPanelName())) {
        panel->setCommandTarget(this, &cDeckRowLayer::OnCommand);
        ask->addChild(panel, 0, tag);
    }
    if (fromEffect) sendDeckMessage(DECK_MESSAGE_ASK_RECOMM_UI_SHOWN, nullptr);
}

// Called with true it offers the recommendation as a preview, with false, after the player's yes,
// it sends the equip request. A deck with nothing equipped has nothing to replace, so it skips the
// preview. For a dual deck both halves must exist, or nothing is sent.
void cDeckRowLayer::recommendEquip(bool ask) {
    cInventory* inv = inventory();
    cDeckInfo* first = deck(m_number);
    if (!inv || !first) return;
    std::vector<stDECK_INFO> records;
    bool empty = first->isEmptyAllItem();
    const stDECK_INFO left = inv->getDeckRecommendEquipItem(*first->GetDeckInfo(), nullptr, nullptr);
    records.push_back(left);
    if (m_type == EDECK_DUAL) {
        cDeckInfo* second = deck(deckRightHalfOf(m_number));
        if (!second) return;
        empty = empty && second->isEmptyAllItem();
        // The left half's card, dice and items are handed to the second call, so the right half's
        // recommendation is made with knowledge of them. The left half must therefore be computed
        // first.
        const std::set<int64_t> cards = {left.OwnedCardUID, left.OwnedDiceUID};
        int64_t leftItems[4];
        std::memcpy(leftItems, left.OwnedSkillUID, sizeof(leftItems));
        const std::set<int64_t> lucky(leftItems, leftItems + 4);
        records.push_back(inv->getDeckRecommendEquipItem(*second->GetDeckInfo(), &cards, &lucky));
    }
    if (!ask || empty) {
        // Deck number 0 ends a preview: in previewDeckRows it matches no row, so a row still in
        // preview goes back to normal.
        DeckMessageParam_AskRecommUI end(m_type, 0);
        sendDeckMessage(DECK_MESSAGE_ASK_RECOMM_UI, &end);
        if (cNet* net = cNet::sharedClass()) net->SendCS_EQUIP_RECOMMEND_ITEMS(records);
        return;
    }
    DeckMessageParam_AskRecommUI preview(m_type, m_number);
    // The message carries pointers into the local vector: receivers must use them during the call,
    // and nothing may be added to records after this loop.
    for (size_t i = 0; i < records.size(); ++i) preview.decks[i] = &records[i];
    sendDeckMessage(DECK_MESSAGE_ASK_RECOMM_UI, &preview);
}

void cDeckRowLayer::showItemInfo(const char* command, int number) {
    DeckSimpleInfoLayer* picture = pictureOf(number);
    if (!picture) return;
    // The info popups and the slot purchase share one tag, so the previous one is removed before
    // another opens.
    popups()->removeInstantPopupByTag(kInfoPopupTag);
    const bool dual = m_type == EDECK_DUAL;
    if (is(command, "<btn>dice_bg")) {
        DeckDiceInfoPopup* popup = DeckDiceInfoPopup::create();
        if (popup->updateDiceInfo(m_type, number))
            picture->showInfoPopup(popup, "<layer>dice1_pop_R", dual ? 3 : 1, "<layer>dice1_pop_L", dual ? 4 : 2);
    } else {
        DeckJewelInfoPopup* popup = DeckJewelInfoPopup::create();
        if (popup->updateJewelInfo(m_type, number)) picture->showInfoPopup(popup, "<layer>card1_pop_R", 1, "<layer>card1_pop_L", 2);
    }
}

// Affects dual rows only. Switching on reveals the two half buttons as copy targets and hides the
// main-deck controls; switching off leaves those controls to updateMainDeckUI.
void cDeckRowLayer::updateDeckCopyUI(bool on) {
    if (m_type != EDECK_DUAL) return;
    show(this, "<btn>recom_equip", !on);
    show(this, "<btn>dual_01", on);
    show(this, "<btn>dual_02", on);
    if (!on) return;
    show(this, "<btn>selet", false);
    show(this, "<btn>selet_d", false);
    show(this, "<scene>selecting", false);
    if (engine::Node* effect = getControl("<layer>selecting_eff")) effect->removeAllChildrenWithCleanup(true);
}

// Takes the number of either half and binds the row to the new deck at once. The redraw and the
// request for a further locked slot wait for the end of the effect, or follow immediately if there
// is no effect.
void cDeckRowLayer::playSlotUnLockEffect(int number) {
    m_number = m_type == EDECK_DUAL ? deckLeftHalfOf(number) : number;
    engine::Node* layer = getControl("<layer>unlock_eff");
    const int tag = m_type == EDECK_DUAL ? kUnlockEffectTag + 1 : kUnlockEffectTag;
    CCZqAnimationUILayerEx* effect = layer ? CCZqAnimationUILayerEx::simpleUI(kDeckFile, getOpenEffectName()) : nullptr;
    if (!effect) {
        upadateLockUI(false, 0);
        redraw();
        sendDeckMessage(DECK_MESSAGE_ADD_LOCK_SLOT, nullptr);
        return;
    }
    layer->removeChildByTag(tag, true);
    showSlotPrice(effect, m_soldSlotItem);
    effect->aniSetPlayLoop(false);
    // The callback removes the effect, redraws the row and only then sends
    // DECK_MESSAGE_ADD_LOCK_SLOT.
    effect->playEndTarget(this, &cDeckRowLayer::unLockEffectEndCallBack);
    effect->playAnimation();
    layer->addChild(effect, 0, tag);
    upadateLockUI(false, 0);
    sendDeckMessage(DECK_MESSAGE_ASK_RECOMM_UI_SHOWN, nullptr);
}

void cDeckRowLayer::unLockEffectEndCallBack(engine::Node* effect) {
    if (effect) effect->removeFromParentAndCleanup(true);
    redraw();
    sendDeckMessage(DECK_MESSAGE_ADD_LOCK_SLOT, nullptr);
}

void cDeckRowLayer::openDualView() {
    cGlobal* g = cGlobal::sharedClass();
    cSceneManager* scenes = cSceneManager::sharedClass();
    const SCENE current = scenes->getCurSceneID();
    // The state belonging to the scene is stored before the message goes out, so receivers of the
    // view change already find it. In a room this includes the main dual slot, or 0 if there is no
    // item scene.
    if (current == SCENE_ROOM) {
        if (auto* room = dynamic_cast<cRoomScene*>(scenes->getCurScene())) {
            cRoomItemScene* items = room->getRoomItemScene();
            room->setDualDeckMainSlot(items ? items->getDualMainSlot() : 0);
            room->setDeckEditReturnType(2);
        }
        g->setIsRoomMove(true);
    } else if (current == SCENE_CHAMPION_LEAGUE || current == SCENE_JACKPOT_LEAGUE) {
        g->setIsRoomMove(true);
    }
    DeckViewModeInfo view(1, EDECK_DUAL, m_number, 0, false);
    sendDeckMessage(DECK_MESSAGE_CHANGE_VIEW_MODE, &view);
}

void cDeckRowLayer::openEditor(int number, int invenKind) {
    DeckViewModeInfo editor(2, m_type, number, invenKind, false);
    sendDeckMessage(DECK_MESSAGE_CHANGE_VIEW_MODE, &editor);
}

// The answer arrives later through onEditBox, so the deck number and inventory kind wait in
// m_askNumber and m_askKind. Any earlier box with this tag is removed first, which leaves a single
// question these values can belong to.
void cDeckRowLayer::askToEdit(const char* textKey, int number, int invenKind) {
    popups()->removeInstantPopupByTag(kMessageBoxTag);
    cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(kAskBoxType, textKey, nullptr, this, &cDeckRowLayer::onEditBox);
    if (!box) return;
    box->SetBtnText("v67_1093", "v67_1094");
    m_askNumber = number;
    m_askKind = invenKind;
    popups()->instantPopupCurSceneAddChild(box, kMessageBoxTag, true);
}

void cDeckRowLayer::onEditBox(engine::Node*, void* command) {
    clickSound();
    const char* name = static_cast<const char*>(command);
    // Either spelling of the yes and no buttons is accepted; any other command leaves the box
    // open.
    if (!is(name, "<btn>yes") && !is(name, "<btn>no") && !is(name, "<btn>yesBtn") && !is(name, "<btn>noBtn")) return;
    popups()->removeInstantPopupByTag(kMessageBoxTag);
    if (is(name, "<btn>yes") || is(name, "<btn>yesBtn")) openEditor(m_askNumber, m_askKind);
}

// Sends the request only if the deck is not yet the main one and has its minimum equipment; an
// incomplete deck leads to the question whether to edit it instead.
void cDeckRowLayer::selectMainDeck() {
    if (m_type == EDECK_NORMAL) {
        cDeckInfo* d = deck(m_number);
        if (!d || d->GetDeckInfo()->MainDeck != 0) return;
        if (!d->isSetMinEquipItem()) {
            // Opens on the part that is missing: with a card equipped the editor starts at the
            // dice, without one at the cards.
            askToEdit("v67_1095", m_number, d->GetDeckInfo()->OwnedCardUID > 0 ? DECK_INVEN_KIND_DICE : DECK_INVEN_KIND_CARD);
            return;
        }
    } else {
        // The left half is examined first, so if both are incomplete the question concerns the
        // left one.
        for (int half : {m_number, deckRightHalfOf(m_number)}) {
            cDeckInfo* d = deck(half);
            if (!d || d->GetDeckInfo()->MainDeck != 0) return;
            if (!d->isSetMinEquipItem()) {
                const stDECK_INFO* r = d->GetDeckInfo();
                // Only a half with a card but no dice starts at the dice; one with neither, or
                // with both, starts at the cards.
                askToEdit("v67_1095", half, r->OwnedCardUID > 0 && r->OwnedDiceUID <= 0 ? DECK_INVEN_KIND_DICE : DECK_INVEN_KIND_CARD);
                return;
            }
        }
    }
    DeckMessageParam_AskRecommUI end(m_type, 0);
    sendDeckMessage(DECK_MESSAGE_ASK_RECOMM_UI, &end);
    if (cNet* net = cNet::sharedClass()) net->SendCS_SELECT_MAIN_DECK(m_type, m_number);
}

void cDeckRowLayer::copyDeckToDualDeck() {
    cDeckInfo* d = deck(m_number);
    if (!d) return;
    if (!d->isSetMinEquipItem()) {
        // Here the dice are tested first, so a deck with neither dice nor card opens at the dice,
        // while selectMainDeck would start at the cards.
        askToEdit("v67_1092", m_number, d->GetDeckInfo()->OwnedDiceUID <= 0 ? DECK_INVEN_KIND_DICE : DECK_INVEN_KIND_CARD);
        return;
    }
    DeckViewModeInfo dual(0, EDECK_DUAL, 0, 0, false);
    // Nothing is copied yet: the source number travels with the tab change, and the copy is
    // requested when a half button of a dual row is pressed.
    dual.copySourceDeckNum = m_number;
    sendDeckMessage(DECK_MESSAGE_CHANGE_DECK_TAB, &dual);
}

void cDeckRowLayer::checkBuyDeckSlot() {
    if (m_mode != DECK_ROW_LOCKED) return;
    popups()->removeInstantPopupByTag(kInfoPopupTag);
    DeckSlotBuyPopup* popup = DeckSlotBuyPopup::node();
    // The purchase concerns m_lockItem, the item of the lock now shown; a popup that can't be set
    // up for it is not displayed.
    if (popup && popup->initPopup(m_type, m_lockItem)) popups()->instantPopupCurSceneAddChild(popup, kInfoPopupTag, true);
}

void cDeckRowLayer::OnCommand(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    // While the script system reports its out-of-game layer, clicks are only forwarded as a
    // message; the row neither acts nor plays a sound.
    if (g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer()) {
        DeckMessageParam_TutorialCommand tutorial(m_type, m_number, node, name);
        sendDeckMessage(DECK_MESSAGE_TUTORIAL_ON_COMMMAND, &tutorial);
        return;
    }
    // The lock picture swallows its click silently; the purchase opens only from "<btn>unlock".
    if (is(name, "<btn>slot_lock")) return;
    clickSound();
    // A dual row's half buttons carry the half's number.
    const int64_t carried = valueOf(node);
    // A carried number counts only if it belongs to this row's slot; for 0, a negative value or
    // another slot, the command applies to m_number, which in a dual row is the left half.
    const int half = m_type == EDECK_DUAL && carried > 0 && deckSlotOf(static_cast<int>(carried)) == deckSlotOf(m_number)
                         ? static_cast<int>(carried)
                         : m_number;
    if (is(name, "<btn>deckedit") || is(name, "<btn>no_card")) {
        openEditor(half, DECK_INVEN_KIND_CARD);
    } else if (is(name, "<btn>no_dice")) {
        openEditor(half, DECK_INVEN_KIND_DICE);
    } else if (std::strstr(name, "<btn>no_item")) {
        // Matched by strstr, so a name with a suffix, such as "<btn>no_item3", opens the same
        // inventory.
        openEditor(half, DECK_INVEN_KIND_LUCKYITEM);
    } else if (is(name, "<btn>dice_bg") || is(name, "<btn>jewelInfo")) {
        showItemInfo(name, half);
    } else if (is(name, "<btn>recom_equip")) {
        recommendEquip(true);
    } else if (is(name, "<btn>yes_ask_recomm")) {
        recommendEquip(false);
    } else if (m_type == EDECK_DUAL && is(name, "<btn>dual_edit")) {
        openDualView();
    } else if (is(name, "<btn>selet") || is(name, "<btn>selet_d")) {
        selectMainDeck();
    } else if (is(name, "<btn>cancel_ask_recomm")) {
        DeckMessageParam_AskRecommUI end(m_type, 0);
        sendDeckMessage(DECK_MESSAGE_ASK_RECOMM_UI, &end);
    } else if (is(name, "<btn>dual_export") || is(name, "<btn>dual_export_d")) {
        // The greyed button comes here too: for an incomplete deck copyDeckToDualDeck then asks
        // whether to edit it.
        if (m_type == EDECK_NORMAL) copyDeckToDualDeck();
    } else if (is(name, "<btn>unlock")) {
        checkBuyDeckSlot();
    } else if (m_type == EDECK_DUAL && (is(name, "<btn>dual_01") || is(name, "<btn>dual_02"))) {
        // The first button names the left half as the target, the second the right half of the
        // same slot.
        DeckMessageParam copy(EDECK_DUAL, is(name, "<btn>dual_01") ? m_number : deckRightHalfOf(m_number));
        sendDeckMessage(DECK_MESSAGE_COPY_SINGLE_TO_DUAL, &copy);
    }
}

// ---- lists of rows ----

cDeckRowLayer* deckRowAt(CCZqScrollLayer* scroll, int index) {
    // Null for a missing list and for an item that is not a deck row, so callers can walk mixed
    // lists.
    return scroll ? dynamic_cast<cDeckRowLayer*>(scroll->getItemByIndex(index)) : nullptr;
}

void fillDeckRows(CCZqScrollLayer* scroll, int type, DeckRowMaker make, const DeckMessage& owner, bool allowTouch) {
    cInventory* inv = inventory();
    if (!inv || !scroll || type < EDECK_NORMAL || type > EDECK_DUAL) return;
    // Updates are held back while the rows are replaced and released once at the end; a return
    // added in between would leave the list locked.
    scroll->lockUpdateItem();
    scroll->removeAllItems();
    scroll->setTouchEnabled(allowTouch);
    for (const auto& entry : *inv->getDeckList(type, false)) {
        // The list has an entry for each half of a dual deck, but a row covers both: two entries
        // of one slot give one row.
        if (type == EDECK_DUAL && !isDeckLeftHalf(entry.first)) continue;
        cDeckRowLayer* row = make(type);
        if (!row) continue;
        // The message handler is passed on before the row is filled, so that messages sent from
        // then on reach the owner.
        owner.passDeckMessageProcTo(*row);
        row->updateDeckInfo(entry.first);
        scroll->addItem(row);
    }
    scroll->unlockUpdateItem();
}

// Puts at most the matching row into preview and returns any other previewing row to normal; with
// a deck number of 0 it only ends the preview. Locked rows are left alone.
void previewDeckRows(CCZqScrollLayer* scroll, int type, const DeckMessageParam_AskRecommUI& param) {
    cInventory* inv = inventory();
    if (!inv) return;
    // The dummy records go into the inventory before any row changes mode, since entering the
    // preview draws the deck right away.
    for (const stDECK_INFO* d : param.decks)
        if (d) inv->addDummyDeckInfo(*d);
    // Dual rows are stored under their left half, so a right-half number is translated before the
    // comparison.
    const int shown = type == EDECK_DUAL ? deckLeftHalfOf(param.deckNum) : param.deckNum;
    for (int i = 0; scroll && i < scroll->getItemCount(); ++i) {
        cDeckRowLayer* row = deckRowAt(scroll, i);
        if (!row || row->getUIMode() == DECK_ROW_LOCKED) continue;
        if (param.deckNum > 0 && row->getDeckNum() == shown) row->updateUIMode(DECK_ROW_PREVIEW, 0);
        else if (row->getUIMode() == DECK_ROW_PREVIEW) row->updateUIMode(DECK_ROW_NORMAL, 0);
    }
    if (scroll) scroll->restoreTouch();
}
