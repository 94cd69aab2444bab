/*
 * Lists the decks of one type and lets the player jump from there into the deck scene. initPopup
 * loads the layout and resets the scroll start, and onEnter fills the list, so a start position
 * must be set between the two. The rows report through processDeckMessage, which answers scroll
 * queries, draws previews or starts the jump. The room-move flag in cGlobal is raised when the
 * popup is set up in a room scene and lowered by the close button.
 */
#include "MainDeckSelectPopup.h"

#include <algorithm>
#include <cstring>

#include "ui/CCZqScrollLayer.h"
#include "DeckInfoRows.h"
#include "screens/LuckyItem/cDeckScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/PopupOrders.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/LayoutControls.h"

namespace {
constexpr int kButtonSound = 7;

// The scenes a room belongs to: leaving them for the deck screen is a room move.
bool inRoomScene() {
    const SCENE id = cSceneManager::sharedClass()->getCurSceneID();
    return id == SCENE_ROOM || id == SCENE_CHAMPION_LEAGUE || id == SCENE_JACKPOT_LEAGUE;
}

// Handed to fillDeckRows as the row factory; every type other than EDECK_NORMAL gets the dual row.
cDeckRowLayer* makeRow(int type) {
    if (type == EDECK_NORMAL) return MainDeckSelectSingleDeckInfoLayer::node();
    return MainDeckSelectDualDeckInfoLayer::node();
}

using uilayout::isCommand;
}  // namespace

MainDeckSelectPopup* MainDeckSelectPopup::node() {
    auto* popup = new MainDeckSelectPopup;
    popup->autorelease();
    return popup;
}

bool MainDeckSelectPopup::initPopup(int deckType, ePopupOpenActionType openAction) {
    // A failed layout returns before the room-move flag is touched, so the caller has nothing to
    // undo.
    if (!initWithMultiSceneOfFile("spr/lobby_dual_control.zqspr", "back_list_pop", true, openAction)) return false;
    adjustUINodeToPivot(true);
    setCommandTarget(this, &MainDeckSelectPopup::OnCommand);
    setDeckMessageProc(this, &MainDeckSelectPopup::processDeckMessage);
    m_deckType = deckType;
    m_startScrollPos = 0.0f;
    if (inRoomScene()) cGlobal::sharedClass()->setIsRoomMove(true);
    return true;
}

// Kept until the next fillList. Values outside the range are pulled in, so 1.4 becomes 1.0.
void MainDeckSelectPopup::setStartListScrollPos(float pos) { m_startScrollPos = std::clamp(pos, 0.0f, 1.0f); }

CCZqScrollLayer* MainDeckSelectPopup::getScroll() const { return getControlAsCCZqScrollLayer("<scroll>slot"); }

int MainDeckSelectPopup::getRowCount() const {
    CCZqScrollLayer* scroll = getScroll();
    return scroll ? scroll->getItemCount() : 0;
}

cDeckRowLayer* MainDeckSelectPopup::getRow(int index) const { return deckRowAt(getScroll(), index); }

void MainDeckSelectPopup::onEnter() {
    CCZqPopupEx::onEnter();
    fillList();
}

void MainDeckSelectPopup::onExit() {
    // The dummy decks live in the shared inventory, not in this popup, so they would outlast it
    // without this call.
    if (cInventory* inv = cGlobal::sharedClass()->getInventory()) inv->clearDummyDeckList();
    CCZqPopupEx::onExit();
}

void MainDeckSelectPopup::fillList() {
    CCZqScrollLayer* scroll = getScroll();
    if (!scroll) return;
    fillDeckRows(scroll, m_deckType, makeRow, *this, true);
    // Set after the rows exist, as there is nothing to scroll before. The position is used once; a
    // later fill starts at 0.
    scroll->setScrollPos(m_startScrollPos);
    m_startScrollPos = 0.0f;
}

void MainDeckSelectPopup::OnCommand(engine::Node*, void* command) {
    // A locked slot gives no sound and no reaction.
    if (isCommand(command, "<btn>slot_lock")) return;
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kButtonSound), false);
    if (isCommand(command, "<btn>close")) {
        if (inRoomScene()) cGlobal::sharedClass()->setIsRoomMove(false);
        closePopup(nullptr);
    }
}

// Redraws the first row that shows the number and stops there; decks of another type are ignored.
void MainDeckSelectPopup::updateDeck(int type, int number) {
    if (type != m_deckType) return;
    for (int i = 0; i < getRowCount(); ++i)
        if (cDeckRowLayer* row = getRow(i))
            if (row->showsDeck(number)) {
                row->redraw();
                return;
            }
}

void MainDeckSelectPopup::preview(DeckMessageParam_AskRecommUI* param) {
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    if (!inv || !param) return;
    // Clears the dummy decks of the preceding preview, so previews do not pile up in the
    // inventory.
    inv->clearDummyDeckList();
    previewDeckRows(getScroll(), m_deckType, *param);
}

void MainDeckSelectPopup::goToDeckScene(const DeckViewModeInfo& view) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    cGlobal* g = cGlobal::sharedClass();
    CCZqScrollLayer* scroll = getScroll();
    // Position and type are read before closePopup, so nothing after it depends on the popup's
    // members or controls.
    const float pos = scroll ? scroll->getScrollPos() : 0.0f;
    const int type = m_deckType;
    closePopup(nullptr);
    // If the deck scene is already running, it only switches its tab, with no scene change and no
    // popup queued. The copy is needed because the message takes a non-const pointer.
    if (cDeckScene* current = cDeckScene::getCurrent()) {
        DeckViewModeInfo tab = view;
        current->processDeckMessage(DECK_MESSAGE_CHANGE_DECK_TAB, &tab);
        return;
    }
    if (inRoomScene()) g->setIsRoomMove(true);
    // Has to be stored before ChangeScene, so that the new scene can start in this view.
    cDeckScene::setStartDeckViewMode(view);
    const SCENE from = scenes->getCurSceneID();
    g->AddPrevScene(from, 0);
    // Captures plain values and not this popup, which is already closed. A new popup is built and
    // queued for the scene that was left.
    scenes->ChangeScene(SCENE_DECK, [type, pos, from]() {
        MainDeckSelectPopup* again = MainDeckSelectPopup::node();
        if (!again || !again->initPopup(type, kPopupOpenActionType_None)) return;
        // Must follow initPopup, which sets the start position back to 0.
        again->setStartListScrollPos(pos);
        cPopUpManager::sharedClass()->insertOrderPopup(again, popup_order_main_deck_select_popup, from, false, true);
    });
}

void MainDeckSelectPopup::processDeckMessage(int kind, DeckMessageParam* param) {
    switch (kind) {
    case DECK_MESSAGE_GET_SCROLL_POS:
        // The answer is written into the sender's own parameter; without a scroll control it is 0.
        if (auto* ask = dynamic_cast<DeckMessageParam_Value*>(param)) {
            CCZqScrollLayer* scroll = getScroll();
            ask->setScrollPos(scroll ? scroll->getScrollPos() : 0.0f);
        }
        break;
    case DECK_MESSAGE_ASK_RECOMM_UI:
        preview(dynamic_cast<DeckMessageParam_AskRecommUI*>(param));
        break;
    case DECK_MESSAGE_ASK_RECOMM_UI_SHOWN:
        if (CCZqScrollLayer* scroll = getScroll()) scroll->restoreTouch();
        break;
    case DECK_MESSAGE_CHANGE_VIEW_MODE:
        if (auto* view = dynamic_cast<DeckViewModeInfo*>(param)) goToDeckScene(*view);
        break;
    default:
        break;
    }
}
