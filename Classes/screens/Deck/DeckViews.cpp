/*
 * Builds two views of the deck scene, one with both halves of a dual deck and one with a single
 * panel beside the inventory. node() makes an empty layer, and updateDeckInfo then has to run to
 * store the deck numbers, replace the title and fill the slots. Children are found again through
 * their slot control and tag instead of stored pointers, so the getters give null until that fill.
 * Bus messages are passed down to the children, while button commands leave as deck messages, or
 * go to the tutorial alone while it runs.
 */
#include "DeckViews.h"

#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/cImgNumber.h"
#include "DeckUi.h"
#include "cDeckInfoLayer.h"
#include "cDeckInvenLayer.h"
#include "model/Account/OwnedItems.h"

using namespace deckui;

namespace {

constexpr int kTitleTag = 1;
constexpr int kPanelTag = 0;

// Takes over a layer fresh from new. If the layout fails to load, the layer is deleted and null
// comes back; otherwise it is autoreleased, so the caller must add it to a parent or retain it to
// keep it alive.
template <class T>
T* made(T* layer, const char* scene) {
    if (!layer->initWithMultiSceneOfFile(kDeckFile, scene)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Replaces the title panel in "<layer>back_name" and shows the slot number in it.
template <class T>
CCZqUILayer* titlePanel(T* owner, const char* scene, int number) {
    engine::Node* holder = owner->getControl("<layer>back_name");
    if (!holder) return nullptr;
    // The old title has to go first, because shownTitle looks the title up by this same tag.
    holder->removeChildByTag(kTitleTag, true);
    CCZqUILayerEx* title = CCZqUILayerEx::simpleUI(kDeckFile, scene);
    if (!title) return nullptr;
    title->setCommandTarget(owner, &T::OnCommand);
    // The slot number is shown, not the deck number, so both halves of a dual deck give the same
    // figure. A control that is no cImgNumber is skipped.
    if (auto* num = dynamic_cast<cImgNumber*>(title->getControl("<_imgNum>num"))) num->SetText(format("%d", deckSlotOf(number)).c_str(), false);
    holder->addChild(title, 0, kTitleTag);
    return title;
}

// Null when no title has been built; the callers then write the name into the layer's own text
// control.
CCZqUILayer* shownTitle(CCZqUILayer* owner) {
    engine::Node* holder = owner->getControl("<layer>back_name");
    return holder ? dynamic_cast<CCZqUILayer*>(holder->getChildByTag(kTitleTag)) : nullptr;
}

// Replaces the tag-0 child of a slot control by a new deck panel.
cDeckInfoLayer* newPanel(CCZqUILayer* owner, const char* slot, int number, const DeckMessage& messages) {
    engine::Node* holder = owner->getControl(slot);
    if (!holder) return nullptr;
    holder->removeChildByTag(kPanelTag, true);
    // The remainder of the deck number tells which half it is. A right half takes its own scene,
    // every other remainder takes "deckInfo".
    cDeckInfoLayer* panel = cDeckInfoLayer::create(number % DECK_SLOT_NUMBER_DELIMETER == EDECKLOW_DUAL_RIGHT ? "deckInfo_dual2" : "deckInfo");
    if (!panel) return nullptr;
    // Wired before the caller fills the panel, so the panel already reaches the owner's receiver
    // when updateDeckInfo runs on it.
    messages.passDeckMessageProcTo(*panel);
    holder->addChild(panel, 0, kPanelTag);
    return panel;
}

cDeckInfoLayer* panelIn(CCZqUILayer* owner, const char* slot) {
    engine::Node* holder = owner->getControl(slot);
    return holder ? dynamic_cast<cDeckInfoLayer*>(holder->getChildByTag(kPanelTag)) : nullptr;
}

}  // namespace

// A null layer or a missing control is ignored. A null deck is still passed on, which gives the
// text for a deck without a name.
void showDeckName(CCZqUILayer* layer, const stDECK_INFO* deck, const char* control) {
    CCZqFont* font = layer ? layer->getControlAsCCZqFont(control) : nullptr;
    if (!font) return;
    font->setVisible(true);
    font->setText(deckNameText(deck).c_str());
}

// ---- the dual deck view ----

DualDeckViewLayer* DualDeckViewLayer::node() {
    DualDeckViewLayer* layer = made(new DualDeckViewLayer, "back_list_edit");
    if (layer) layer->setCommandTarget(layer, &DualDeckViewLayer::OnCommand);
    return layer;
}

// The cast is needed because panelIn takes a non-const owner; nothing is changed through it. Any
// half other than the right one is answered with slot_1.
cDeckInfoLayer* DualDeckViewLayer::getDeckInfoLayer(int half) const {
    return panelIn(const_cast<DualDeckViewLayer*>(this), half == EDECKLOW_DUAL_RIGHT ? "<layer>slot_2" : "<layer>slot_1");
}

bool DualDeckViewLayer::updateDeckInfo(int number) {
    // Either half's number may be passed, since both members are derived from it. They must be set
    // before updateHalf, which picks the slot by comparing with m_left.
    m_left = deckLeftHalfOf(number);
    m_right = deckRightHalfOf(number);
    titlePanel(this, "back_list_edit_dual", m_left);
    updateHalf(m_left);
    updateHalf(m_right);
    updateName();
    return true;
}

void DualDeckViewLayer::updateHalf(int number) {
    const bool left = number == m_left;
    // The final argument 1 makes the dual frame show its edit button; the editor passes 2 and gets
    // the change-slot button.
    if (cDeckInfoLayer* panel = newPanel(this, left ? "<layer>slot_1" : "<layer>slot_2", number, *this))
        panel->updateDeckInfo(EDECK_DUAL, number, 1);
}

// A dual deck is named by its left half. The name goes into the title panel if there is one, so
// this has to run after titlePanel has replaced it.
void DualDeckViewLayer::updateName() {
    cDeckInfo* left = deckOf(EDECK_DUAL, m_left);
    CCZqUILayer* title = shownTitle(this);
    showDeckName(title ? title : this, left ? left->GetDeckInfo() : nullptr, title ? "<_text>deckname" : "<text>deckname");
}

void DualDeckViewLayer::updateDeck(int type, int number) {
    // Before the first fill both halves are -1, so the check for a negative number keeps a -1 from
    // matching them.
    if (type != EDECK_DUAL || number < 0 || (number != m_left && number != m_right)) return;
    updateName();
    updateHalf(number);
}

void DualDeckViewLayer::refreshDeck() {
    updateHalf(m_left);
    updateHalf(m_right);
}

void DualDeckViewLayer::processDeckMessage(int kind, DeckMessageParam* param) {
    for (int half : {EDECKLOW_DUAL_LEFT, EDECKLOW_DUAL_RIGHT})
        if (cDeckInfoLayer* panel = getDeckInfoLayer(half)) panel->processDeckMessage(kind, param);
    auto* dice = dynamic_cast<DeckMessageParam_EnchantDice*>(param);
    if (kind != DECK_MESSAGE_ENCHANT_DICE || !dice) return;
    // This view has no inventory, so a dice enchant request is moved to the editor, opened with
    // the dice list for the same deck.
    DeckViewModeInfo editor(2, dice->deckType, dice->deckNum, DECK_INVEN_KIND_DICE, false);
    sendDeckMessage(DECK_MESSAGE_CHANGE_VIEW_MODE, &editor);
    // Sent after the view change, so that the request is repeated once the editor is there. It
    // carries a newly made parameter with the same deck and dice, not the one received here.
    DeckMessageParam_DelayProcessAfterChangeViewMode later(
        dice->deckType, dice->deckNum, DECK_MESSAGE_ENCHANT_DICE,
        new DeckMessageParam_EnchantDice(dice->deckType, dice->deckNum, dice->diceItemID));
    sendDeckMessage(DECK_MESSAGE_DELAY_PROCESS_AFTER_CHANGE_VIEW_MODE, &later);
}

void DualDeckViewLayer::OnCommand(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    // While the tutorial runs, it gets every named command along with its node, and nothing below
    // is carried out, not even closing.
    if (tutorialRuns()) {
        DeckMessageParam_TutorialCommand tutorial(EDECK_DUAL, m_left, node, name);
        sendDeckMessage(DECK_MESSAGE_TUTORIAL_ON_COMMMAND, &tutorial);
        return;
    }
    // A tap on the background is dropped before the click sound.
    if (is(name, "<btn>popup_bg")) return;
    clickSound();
    if (is(name, "<btn>close")) {
        sendDeckMessage(DECK_MESSAGE_GO_TO_PREV_VIEW_MODE, nullptr);
    } else if (is(name, "<btn>change_deckname")) {
        // The left half is renamed, as that is the half updateName reads.
        DeckMessageParam rename(EDECK_DUAL, m_left);
        sendDeckMessage(DECK_MESSAGE_OPEN_CHANGE_DECKNAME, &rename);
    }
}

// ---- the deck editor ----

DeckEditLayer* DeckEditLayer::node() {
    // Uses the same scene as the dual view; here slot_2 holds the inventory instead of the right
    // half.
    DeckEditLayer* layer = made(new DeckEditLayer, "back_list_edit");
    if (layer) layer->setCommandTarget(layer, &DeckEditLayer::OnCommand);
    return layer;
}

cDeckInfoLayer* DeckEditLayer::getDeckInfoLayer() const { return panelIn(const_cast<DeckEditLayer*>(this), "<layer>slot_1"); }

cDeckInvenLayer* DeckEditLayer::getDeckInvenLayer() const {
    engine::Node* holder = getControl("<layer>slot_2");
    return holder ? dynamic_cast<cDeckInvenLayer*>(holder->getChildByTag(kPanelTag)) : nullptr;
}

// The inventory is asked first because its kind may have changed since the last fill. The stored
// kind serves only while there is no inventory.
int DeckEditLayer::getInvenKind() const {
    cDeckInvenLayer* inven = getDeckInvenLayer();
    return inven ? inven->getInvenKind() : m_invenKind;
}

void DeckEditLayer::updateDeckInfo(int type, int number, int invenKind) {
    m_type = type;
    m_number = number;
    // A kind outside the card to dice range is remembered as the card list.
    m_invenKind = invenKind < DECK_INVEN_KIND_CARD || invenKind > DECK_INVEN_KIND_DICE ? DECK_INVEN_KIND_CARD : invenKind;
    titlePanel(this, type == EDECK_DUAL ? "back_list_edit_dual" : "back_list_edit_single", number);
    if (cDeckInfoLayer* panel = newPanel(this, "<layer>slot_1", number, *this)) panel->updateDeckInfo(type, number, 2);
    // Unlike the panel, an existing inventory is kept and merely pointed at the new deck. It is
    // created on the first fill and gets its message receiver before it is filled.
    if (cDeckInvenLayer* inven = getDeckInvenLayer()) {
        inven->updateInvenKind(type, number, invenKind);
    } else if (engine::Node* holder = getControl("<layer>slot_2")) {
        if (cDeckInvenLayer* made = cDeckInvenLayer::create()) {
            passDeckMessageProcTo(*made);
            made->updateInvenKind(type, number, invenKind);
            holder->addChild(made, 0, kPanelTag);
        }
    }
    updateDeckName(type, number);
}

// Any half of a dual deck is accepted; the number is turned into the left half, which holds the
// name.
void DeckEditLayer::updateDeckName(int type, int number) {
    cDeckInfo* deck = deckOf(type, type == EDECK_DUAL ? deckLeftHalfOf(number) : number);
    CCZqUILayer* title = shownTitle(this);
    showDeckName(title ? title : this, deck ? deck->GetDeckInfo() : nullptr, title ? "<_text>deckname" : "<text>deckname");
}

void DeckEditLayer::playDeckFrameEffect(bool changed) {
    if (cDeckInfoLayer* panel = getDeckInfoLayer()) panel->playFrameEffect(changed);
}

void DeckEditLayer::updateDeck(int type, int number) {
    // Slots are compared instead of numbers, so a change in the other half of the shown dual deck
    // passes. It leaves the panel alone but still refreshes the name and the list.
    if (type != m_type || deckSlotOf(number) != deckSlotOf(m_number)) return;
    if (number == m_number)
        if (cDeckInfoLayer* panel = getDeckInfoLayer()) panel->updateDeckInfo(m_type, m_number, 2);
    updateDeckName(m_type, m_number);
    refreshList(false);
}

void DeckEditLayer::refreshDeck() {
    if (cDeckInfoLayer* panel = getDeckInfoLayer()) panel->updateDeckInfo(m_type, m_number, 2);
}

void DeckEditLayer::refreshList(bool recreate) {
    cDeckInvenLayer* inven = getDeckInvenLayer();
    if (!inven) return;
    if (!recreate) {
        inven->refreshInvenList();
        return;
    }
    // Read before the list is removed, so the rebuilt inventory opens on the kind the player was
    // looking at.
    const int kind = inven->getInvenKind();
    inven->removeInvenList();
    inven->updateInvenKind(m_type, m_number, kind);
}

void DeckEditLayer::processDeckMessage(int kind, DeckMessageParam* param) {
    if (cDeckInfoLayer* panel = getDeckInfoLayer()) panel->processDeckMessage(kind, param);
    if (cDeckInvenLayer* inven = getDeckInvenLayer()) inven->processDeckMessage(kind, param);
}

void DeckEditLayer::OnCommand(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    if (tutorialRuns()) {
        DeckMessageParam_TutorialCommand tutorial(m_type, m_number, node, name);
        sendDeckMessage(DECK_MESSAGE_TUTORIAL_ON_COMMMAND, &tutorial);
        return;
    }
    if (is(name, "<btn>popup_bg")) return;
    clickSound();
    if (is(name, "<btn>close")) {
        sendDeckMessage(DECK_MESSAGE_GO_TO_PREV_VIEW_MODE, nullptr);
    } else if (is(name, "<btn>change_deckname")) {
        // For a dual deck the rename always targets the left half, even when the right half is
        // being edited.
        DeckMessageParam rename(m_type, m_type == EDECK_DUAL ? deckLeftHalfOf(m_number) : m_number);
        sendDeckMessage(DECK_MESSAGE_OPEN_CHANGE_DECKNAME, &rename);
    }
}
