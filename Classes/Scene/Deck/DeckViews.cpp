/*
 * Drives two layers made from the same layout scene, one for a dual deck and one for the deck
 * editor, and shows the deck's name in both. Each layer stores deck numbers, not a deck pointer,
 * and looks the deck up in the account's inventory on every refresh. Button commands arrive in
 * OnCommand as C strings and go out again as deck messages. Changes come back through updateDeck,
 * which refreshes the view if the changed deck is the one shown.
 */
#include "Scene/Deck/DeckViews.h"

#include <cstring>
#include <string>

#include "RenderBridge/CCZqFont.h"
#include "RenderBridge/CCZqSprite.h"
#include "Util/Account/OwnedItems.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cInventory.h"
#include "Util/StringUtil.h"
#include "Util/cSoundManager.h"
#include "Util/cStringTable.h"

namespace {

constexpr const char* kDeckFile = "spr/lobby_dual_control.zqspr";
constexpr int kClickSound = 7;

bool is(const void* command, const char* name) { return command && std::strcmp(static_cast<const char*>(command), name) == 0; }

cDeckInfo* deckOf(int type, int number) {
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    return inv ? inv->getDeckInfo(type, number) : nullptr;
}

// Owns the new layer until its layout is loaded: a failed load deletes it and gives null, a good
// one hands it to the autorelease pool. The caller must then attach or retain it to keep it.
template <class T>
T* made(T* layer, const char* scene) {
    if (!layer->initWithMultiSceneOfFile(kDeckFile, scene)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

}  // namespace

void showDeckName(CCZqUILayer* layer, const stDECK_INFO* deck) {
    CCZqFont* font = layer ? layer->getControlAsCCZqFont("<text>deckname") : nullptr;
    if (!font) return;
    font->setVisible(true);
    // strnlen stops at the field's width, so a name that fills the array without a terminator is
    // not read past its end.
    std::string name(deck ? deck->DeckName : "", deck ? strnlen(deck->DeckName, sizeof(deck->DeckName)) : 0);
    std::string text = cStringTable::sharedClass()->getText(name.empty() ? "v67_1088_1" : "v67_1088").c_str();
    if (!name.empty()) ReplaceAll(text, "##UserName##", name);
    font->setText(text.c_str());
}

// ---- the dual deck view ----

DualDeckViewLayer* DualDeckViewLayer::node() {
    DualDeckViewLayer* layer = made(new DualDeckViewLayer, "back_list_edit");
    if (layer) layer->setCommandTarget(layer, &DualDeckViewLayer::OnCommand);
    return layer;
}

bool DualDeckViewLayer::updateDeckInfo(int number) {
    m_left = deckLeftHalfOf(number);
    m_right = deckRightHalfOf(number);
    // The name is looked up under the left half's number; the right half's is kept for matching in
    // updateDeck.
    cDeckInfo* left = deckOf(EDECK_DUAL, m_left);
    showDeckName(this, left ? left->GetDeckInfo() : nullptr);
    return true;
}

void DualDeckViewLayer::updateDeck(int type, int number) {
    if (type == EDECK_DUAL && (number == m_left || number == m_right)) updateDeckInfo(m_left);
}

void DualDeckViewLayer::refreshDeck() { updateDeckInfo(m_left); }

void DualDeckViewLayer::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    if (is(command, "<btn>close")) {
        sendDeckMessage(DECK_MESSAGE_GO_TO_PREV_VIEW_MODE, nullptr);
    } else if (is(command, "<btn>change_deckname")) {
        DeckMessageParam name(EDECK_DUAL, m_left);
        sendDeckMessage(DECK_MESSAGE_OPEN_CHANGE_DECKNAME, &name);
    }
}

// ---- the deck editor ----

DeckEditLayer* DeckEditLayer::node() {
    DeckEditLayer* layer = made(new DeckEditLayer, "back_list_edit");
    if (layer) layer->setCommandTarget(layer, &DeckEditLayer::OnCommand);
    return layer;
}

void DeckEditLayer::updateDeckInfo(int type, int number, int invenKind) {
    m_type = type;
    m_number = number;
    m_invenKind = invenKind;
    cDeckInfo* deck = deckOf(type, type == EDECK_DUAL ? deckLeftHalfOf(number) : number);
    showDeckName(this, deck ? deck->GetDeckInfo() : nullptr);
}

void DeckEditLayer::playDeckFrameEffect(bool changed) {
    if (!changed) return;
    // Counted before the sprite lookup, so a changed view counts even where the layout has no
    // frame effect.
    ++m_frameEffects;
    if (CCZqSprite* frame = getControlAsCCZqSprite("<scene>deck_frame_eff")) {
        frame->setVisible(true);
        frame->playAnimation();
    }
}

void DeckEditLayer::updateDeck(int type, int number) {
    // Compares slots, not raw numbers, and refreshes with the stored values, so the number under
    // edit stays as it was.
    if (type == m_type && deckSlotOf(number) == deckSlotOf(m_number)) updateDeckInfo(m_type, m_number, m_invenKind);
}

void DeckEditLayer::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    if (is(command, "<btn>close")) {
        sendDeckMessage(DECK_MESSAGE_GO_TO_PREV_VIEW_MODE, nullptr);
    } else if (is(command, "<btn>change_deckname")) {
        DeckMessageParam name(m_type, m_type == EDECK_DUAL ? deckLeftHalfOf(m_number) : m_number);
        sendDeckMessage(DECK_MESSAGE_OPEN_CHANGE_DECKNAME, &name);
    }
}
