/*
 * Asks whether an item should be taken out of one deck or out of all decks holding it, then sends
 * one request per deck. The initPopup overload chosen decides which callback the box gets, and
 * both callbacks end in answer. Decks and positions are looked up only after a yes, so the
 * requests follow the decks as they are then.
 */
#include "DeckUnEqiupItemPopup.h"

#include <cstring>
#include <string>
#include <vector>

#include "client/cNet.h"
#include "DeckMessage.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "ui/LayoutControls.h"

namespace {

constexpr int kBoxType = 25;


// The result is an EDECK_EQUIP_KIND number, with EDECKQUIP_NONE when the deck does not hold the
// item. The same number is later sent as the position to clear.
int positionIn(const cDeckInfo* deck, int64_t uid, bool isLuckyItem) {
    return isLuckyItem ? deck->isEquipSkillItem(uid) : deck->isEquipRondelItem(uid);
}

// A card or dice of the main single deck stays in it.
bool heldByMainSingle(const cDeckInfo* deck, int position, bool isLuckyItem) {
    const stDECK_INFO* d = deck->GetDeckInfo();
    return !isLuckyItem && d->DeckType == EDECK_NORMAL && d->MainDeck != 0 &&
           (position == EDECKQUIP_CARD || position == EDECKQUIP_DICE);
}

void refuse() { cUtil::ShowGuideNotice(cStringTable::sharedClass()->getText("v67_1166").c_str(), true, true); }

}  // namespace

DeckUnEqiupItemPopup* DeckUnEqiupItemPopup::node() {
    auto* box = new DeckUnEqiupItemPopup;
    if (!box->init()) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

// The callback bound here fixes the scope of the box, one deck or all, for as long as it is open.
bool DeckUnEqiupItemPopup::build(const char* textKey, bool allDecks) {
    InitMessageBox(kBoxType);
    const std::string body = cStringTable::sharedClass()->getText(textKey).c_str();
    applyTexts(body, nullptr,
               allDecks ? CommandCallback(this, &DeckUnEqiupItemPopup::OnCommandAllDeck)
                        : CommandCallback(this, &DeckUnEqiupItemPopup::OnCommandOneDeck));
    SetBtnText("v67_1100", "v67_1101");
    return true;
}

// The deck type and number are left alone, since the all-decks path does not read them.
bool DeckUnEqiupItemPopup::initPopup(int64_t uid, bool isLuckyItem) {
    m_uid = uid;
    m_isLuckyItem = isLuckyItem;
    return build("v67_1098", true);
}

bool DeckUnEqiupItemPopup::initPopup(int deckType, int deckNum, int64_t uid, bool isLuckyItem) {
    m_deckType = deckType;
    m_deckNum = deckNum;
    m_uid = uid;
    m_isLuckyItem = isLuckyItem;
    const char* key = "v67_1098";
    // A dual deck's text depends on the half: 31 is a left half and takes "v66_1036", 32 takes
    // "v66_1037".
    if (deckType == EDECK_DUAL) key = isDeckLeftHalf(deckNum) ? "v66_1036" : "v66_1037";
    return build(key, false);
}

void DeckUnEqiupItemPopup::OnCommandAllDeck(engine::Node*, void* command) { answer(command, true); }

void DeckUnEqiupItemPopup::OnCommandOneDeck(engine::Node*, void* command) { answer(command, false); }

void DeckUnEqiupItemPopup::answer(void* command, bool allDecks) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(7), false);
    // Either of two control names is accepted for each answer. Other commands play the sound but
    // leave the box open.
    const bool yes = uilayout::isCommand(command, "<btn>yes") || uilayout::isCommand(command, "<btn>yesBtn");
    if (!yes && !uilayout::isCommand(command, "<btn>no") && !uilayout::isCommand(command, "<btn>noBtn")) return;
    if (yes && allDecks) unEquipAllDeck();
    else if (yes) unEquipOneDeck();
    closePopup(nullptr);
}

void DeckUnEqiupItemPopup::unEquipOneDeck() {
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    cDeckInfo* deck = inv ? inv->getDeckInfo(m_deckType, m_deckNum) : nullptr;
    if (!deck) return;
    // If the item has left this deck while the box was open, nothing is sent.
    const int position = positionIn(deck, m_uid, m_isLuckyItem);
    if (position == EDECKQUIP_NONE) return;
    if (heldByMainSingle(deck, position, m_isLuckyItem)) {
        refuse();
        return;
    }
    // The final 0 stands where an item's UID would go, so the position is left empty.
    if (cNet* net = cNet::sharedClass()) net->SendCS_DECK_EQUIP(m_deckType, m_deckNum, position, 0);
}

void DeckUnEqiupItemPopup::unEquipAllDeck() {
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    if (!inv || m_uid <= 0) return;
    struct Held {
        int type, number, position;
    };
    // All decks are checked before the first request goes out. If the item is in two dual decks
    // and also held by the main single deck, the player sees the notice and none of the three
    // decks changes.
    std::vector<Held> held;
    for (int type : {EDECK_NORMAL, EDECK_DUAL})
        for (const auto& entry : *inv->getDeckList(type, false)) {
            const cDeckInfo* deck = entry.second;
            const int position = deck ? positionIn(deck, m_uid, m_isLuckyItem) : EDECKQUIP_NONE;
            if (position == EDECKQUIP_NONE) continue;
            if (heldByMainSingle(deck, position, m_isLuckyItem)) {
                refuse();
                return;
            }
            // The list is keyed by deck number, so entry.first is the number the request needs.
            held.push_back({type, entry.first, position});
        }
    cNet* net = cNet::sharedClass();
    if (!net) return;
    for (const Held& h : held) net->SendCS_DECK_EQUIP(h.type, h.number, h.position, 0);
}
