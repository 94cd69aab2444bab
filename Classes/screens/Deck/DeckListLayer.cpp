/*
 * Shows the scrolling list of single or dual decks, ends it with a locked slot that can be bought,
 * and runs the mode that copies a single deck into half of a dual one. Requests arrive as deck
 * messages through processDeckMessage and button presses through OnCommand; while the tutorial
 * runs, presses are passed on to it instead. The list's type decides which rows are made and which
 * messages apply. Copy mode lives in the source deck number, which is below 1 outside it, and in
 * the chosen half, which is kept until the question about shared items is answered. Locked rows
 * are left out of mode changes and redraws.
 */
#include "DeckListLayer.h"

#include <algorithm>
#include <cstring>

#include "client/cNet.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqUILayer.h"
#include "DeckInfoRows.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"

namespace {

constexpr const char* kDeckFile = "spr/lobby_dual_control.zqspr";
constexpr int kClickSound = 7;
constexpr int kMessageBoxTag = 788;
constexpr int kAskBoxType = 25;

// A null command matches nothing, so callers may compare without a check.
bool is(const char* command, const char* name) { return command && std::strcmp(command, name) == 0; }

// The script system may not exist yet, so the pointer is tested before it is asked.
bool tutorialRuns() { return g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer(); }

cInventory* inventory() { return cGlobal::sharedClass()->getInventory(); }

cPopUpManager* popups() { return cPopUpManager::sharedClass(); }

// Any type other than EDECK_NORMAL gets a dual row; callers limit the type beforehand.
cDeckRowLayer* makeRow(int type) {
    if (type == EDECK_NORMAL) return SingleDeckInfoLayer::node();
    return DualDeckInfoLayer::node();
}

}  // namespace

DeckListLayer* DeckListLayer::node() {
    auto* layer = new DeckListLayer;
    if (!layer->initWithMultiSceneOfFile(kDeckFile, "back_list")) {
        // The layer has not been handed to autorelease yet, so a failed load has to delete it
        // here.
        delete layer;
        return nullptr;
    }
    layer->setCommandTarget(layer, &DeckListLayer::OnCommand);
    layer->autorelease();
    return layer;
}

// Looked up by name on each call and null when the scene lacks it, which is why callers test the
// result.
CCZqScrollLayer* DeckListLayer::getScroll() const { return getControlAsCCZqScrollLayer("<scroll>slot"); }

int DeckListLayer::getRowCount() const {
    CCZqScrollLayer* scroll = getScroll();
    return scroll ? scroll->getItemCount() : 0;
}

cDeckRowLayer* DeckListLayer::getRow(int index) const { return deckRowAt(getScroll(), index); }

// A type outside single and dual, or a missing inventory or scroll, leaves the current list and
// its type unchanged.
void DeckListLayer::updateList(int deckType) {
    if (!inventory() || !getScroll() || deckType < EDECK_NORMAL || deckType > EDECK_DUAL) return;
    m_type = deckType;
    fillDeckRows(getScroll(), deckType, makeRow, *this, !tutorialRuns());
}

// Adds at most one locked row, for the next slot the player can still buy, and none once the
// option's maximum is reached.
void DeckListLayer::tryAddLockSlot() {
    cInventory* inv = inventory();
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    CCZqScrollLayer* scroll = getScroll();
    RondelItemManager* items = inv ? inv->getRondelItemManager() : nullptr;
    if (!inv || !player || !scroll || !items || (m_type != EDECK_NORMAL && m_type != EDECK_DUAL)) return;
    cGlobal* g = cGlobal::sharedClass();
    const bool single = m_type == EDECK_NORMAL;
    const USERINFO* user = player->GetUserInfo();
    const int64_t usable = single ? user->UsableDeckSlotCount : user->UsableDualDeckSlotCount;
    if (usable >= g->GetOptionGroupValue(OG_DECK, single ? OPT_DECK_Max_Normal_Deck_Count : OPT_DECK_Max_Dual_Deck_Count)) return;
    // Ordinal of the next extra slot. With 3 slots at the start and 5 usable now, two have been
    // added, so n = 5 - 3 + 1 = 3.
    const int64_t n = usable - g->GetOptionGroupValue(OG_DECK, single ? OPT_DECK_Init_Normal_Deck_Count : OPT_DECK_Init_Dual_Deck_Count) + 1;
    const int itemType = single ? ITEM_TYPE_DECK_SINGLE_SLOT : ITEM_TYPE_DECK_DUAL_SLOT;
    for (const auto& entry : items->GetItemInfoMap()) {
        const _ITEM_INFO& row = entry.second;
        // For slot items the duration field holds that ordinal, so this finds the item that opens
        // exactly the next slot.
        if (row.itemType != itemType || row.duration != n) continue;
        cDeckRowLayer* locked = makeRow(m_type);
        if (!locked) return;
        // Connect the row before it is set up and added, so its messages already have a receiver.
        passDeckMessageProcTo(*locked);
        locked->updateUIMode(DECK_ROW_LOCKED, row.itemInfoUID);
        scroll->addItem(locked);
        return;
    }
}

// Turns the first locked row into a usable one and stops there. If that row already stands for the
// given slot, nothing changes.
void DeckListLayer::unLockSlot(int deckNum) {
    for (int i = 0; i < getRowCount(); ++i) {
        cDeckRowLayer* row = getRow(i);
        if (!row || row->getUIMode() != DECK_ROW_LOCKED) continue;
        if (deckSlotOf(row->getDeckNum()) == deckSlotOf(deckNum)) return;
        // A slot opened during copy mode has to join as a copy target like the rows around it.
        const int mode = m_copySource >= 1 ? DECK_ROW_COPY_TARGET : DECK_ROW_NORMAL;
        row->updateUIMode(mode, 0);
        row->playSlotUnLockEffect(deckNum);
        return;
    }
}

void DeckListLayer::setSingleDeckCopyMode(int singleDeckNum) {
    if (m_type != EDECK_DUAL) return;
    // Cleared first, so a number of 0 or below, or a deck that does not exist, ends copy mode by
    // the same path that starts it.
    m_copySource = -1;
    m_copyDestination = -1;
    cInventory* inv = inventory();
    int mode = DECK_ROW_NORMAL;
    if (singleDeckNum > 0 && inv && inv->getDeckInfo(EDECK_NORMAL, singleDeckNum)) {
        m_copySource = singleDeckNum;
        mode = DECK_ROW_COPY_TARGET;
    }
    if (engine::Node* title = getControl("<layer>deck_copy_title")) {
        // The old title panel goes in both cases, so entering copy mode twice does not stack two
        // panels.
        title->removeAllChildrenWithCleanup(true);
        if (mode == DECK_ROW_COPY_TARGET)
            if (CCZqUILayer* panel = CCZqUILayer::simpleUI(kDeckFile, "deck_copy_title")) {
                panel->setCommandTarget(this, &DeckListLayer::OnCommand);
                title->addChild(panel);
            }
    }
    if (engine::Node* textbg = getControl("<scene>textbg")) textbg->setVisible(mode != DECK_ROW_COPY_TARGET);
    if (engine::Node* mask = getControl("<scene>mask")) mask->setVisible(mode != DECK_ROW_COPY_TARGET);
    for (int i = 0; i < getRowCount(); ++i)
        if (cDeckRowLayer* row = getRow(i))
            if (row->getUIMode() != DECK_ROW_LOCKED) row->updateUIMode(mode, 0);
}

// Copies at once when the source shares nothing with the other half of the dual deck; otherwise it
// asks first.
void DeckListLayer::copySingleDeckToDualDeck(int half) {
    // Drops a question still open from an earlier choice before the destination changes under it.
    popups()->removeInstantPopupByTag(kMessageBoxTag);
    cInventory* inv = inventory();
    const int other = isDeckLeftHalf(half) ? deckRightHalfOf(half) : deckLeftHalfOf(half);
    cDeckInfo* source = inv && m_copySource > 0 ? inv->getDeckInfo(EDECK_NORMAL, m_copySource) : nullptr;
    cDeckInfo* target = inv && half > 0 ? inv->getDeckInfo(EDECK_DUAL, half) : nullptr;
    cDeckInfo* otherHalf = inv && half > 0 ? inv->getDeckInfo(EDECK_DUAL, other) : nullptr;
    // If one of the three decks is missing, copy mode ends instead of staying open without a valid
    // copy.
    if (!source || !target || !otherHalf) {
        setSingleDeckCopyMode(-1);
        return;
    }
    // Stored before asking, because the answer arrives later in onCopyBox and sendCopy takes the
    // destination from here.
    m_copyDestination = half;
    const stDECK_INFO s = *source->GetDeckInfo();
    const stDECK_INFO o = *otherHalf->GetDeckInfo();
    // Empty places must not count as shared, so the source UID has to be above 0 before it is
    // compared.
    bool shared = (s.OwnedCardUID > 0 && o.OwnedCardUID == s.OwnedCardUID) || (s.OwnedDiceUID > 0 && o.OwnedDiceUID == s.OwnedDiceUID);
    // Slots need not line up: a lucky item in source slot 0 and in slot 1 of the other half is
    // still shared.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (s.OwnedSkillUID[i] > 0 && o.OwnedSkillUID[j] == s.OwnedSkillUID[i]) shared = true;
    if (!shared) {
        sendCopy();
        return;
    }
    cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(kAskBoxType, "v67_1089", nullptr, this, &DeckListLayer::onCopyBox);
    if (!box) return;
    box->SetBtnText("v67_1090", "v67_1091");
    popups()->instantPopupCurSceneAddChild(box, kMessageBoxTag, true);
}

void DeckListLayer::sendCopy() {
    if (cNet* net = cNet::sharedClass()) net->SendCS_COPY_SINGLE_TO_DUAL(EDECK_NORMAL, m_copySource, EDECK_DUAL, m_copyDestination);
}

void DeckListLayer::onCopyBox(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    const char* name = static_cast<const char*>(command);
    // Both names count as yes. Any other button just closes the box, and copy mode stays on.
    if (is(name, "<btn>yes") || is(name, "<btn>yesBtn")) sendCopy();
    popups()->removeInstantPopupByTag(kMessageBoxTag);
}

// The old preview decks are cleared even when the request is for the other deck type; only the
// drawing depends on the type.
void DeckListLayer::setAskRecommUI(DeckMessageParam_AskRecommUI* param) {
    cInventory* inv = inventory();
    if (!inv || !param) return;
    inv->clearDummyDeckList();
    if (param->deckType == m_type) previewDeckRows(getScroll(), m_type, *param);
}

void DeckListLayer::setScrollPos(float pos) {
    // Positions are fractions of the list, so 1.3 is brought down to 1.0.
    if (CCZqScrollLayer* scroll = getScroll()) scroll->setScrollPos(std::clamp(pos, 0.0f, 1.0f));
}

float DeckListLayer::getScrollPos() const {
    CCZqScrollLayer* scroll = getScroll();
    return scroll ? scroll->getScrollPos() : 0.0f;
}

// Redraws the first unlocked row that shows the deck. Touch is restored even when no row matched,
// but not when the type is another list's.
void DeckListLayer::updateDeck(int type, int number) {
    if (type != m_type) return;
    for (int i = 0; i < getRowCount(); ++i)
        if (cDeckRowLayer* row = getRow(i))
            if (row->getUIMode() != DECK_ROW_LOCKED && row->showsDeck(number)) {
                row->redraw();
                break;
            }
    if (CCZqScrollLayer* scroll = getScroll()) scroll->restoreTouch();
}

void DeckListLayer::refreshDeck() {
    for (int i = 0; i < getRowCount(); ++i)
        if (cDeckRowLayer* row = getRow(i))
            if (row->getUIMode() != DECK_ROW_LOCKED) row->redraw();
}

// Parameters may be null or of another type, so they are tested or cast with dynamic_cast, which
// gives null on a mismatch.
void DeckListLayer::processDeckMessage(int kind, DeckMessageParam* param) {
    switch (kind) {
    case DECK_MESSAGE_COPY_SINGLE_TO_DUAL:
        if (param) copySingleDeckToDualDeck(param->deckNum);
        break;
    case DECK_MESSAGE_UNLOCK_SLOT:
        if (param && param->deckType == m_type) unLockSlot(param->deckNum);
        break;
    case DECK_MESSAGE_ADD_LOCK_SLOT:
        tryAddLockSlot();
        break;
    case DECK_MESSAGE_GET_SCROLL_POS:
        // The answer is written into the sender's own parameter, to be read back after the message
        // returns.
        if (auto* ask = dynamic_cast<DeckMessageParam_Value*>(param)) ask->setScrollPos(getScrollPos());
        break;
    case DECK_MESSAGE_ASK_RECOMM_UI:
        setAskRecommUI(dynamic_cast<DeckMessageParam_AskRecommUI*>(param));
        break;
    case DECK_MESSAGE_ASK_RECOMM_UI_SHOWN:
        if (CCZqScrollLayer* scroll = getScroll()) scroll->restoreTouch();
        break;
    default:
        break;
    }
}

// Leaves by asking for the single-deck tab on the source deck. The source number is not reset
// here.
void DeckListLayer::leaveCopyMode() {
    DeckViewModeInfo single(0, EDECK_NORMAL, m_copySource, 0, false);
    sendDeckMessage(DECK_MESSAGE_CHANGE_DECK_TAB, &single);
}

// Back is used up only in copy mode and outside the tutorial. An open question is removed first,
// so it does not outlive the mode it belongs to.
bool DeckListLayer::onBackKey() {
    if (m_copySource < 1 || tutorialRuns()) return false;
    popups()->removeInstantPopupByTag(kMessageBoxTag);
    leaveCopyMode();
    return true;
}

void DeckListLayer::OnCommand(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    // The tutorial gets the pressed control along with its name, and the list itself does nothing,
    // not even play the click sound.
    if (tutorialRuns()) {
        DeckMessageParam_TutorialCommand tutorial(m_type, 0, node, name);
        sendDeckMessage(DECK_MESSAGE_TUTORIAL_ON_COMMMAND, &tutorial);
        return;
    }
    // A press on the popup background is swallowed without a sound.
    if (is(name, "<btn>popup_bg")) return;
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    if (is(name, "<btn>deck_copy_close")) leaveCopyMode();
}
