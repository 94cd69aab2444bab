// The deck scene's life, its tabs and views, the bus and the scene's commands.
#include "cDeckScene.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "ui/CCZqUILayer.h"
#include "screens/CharCreate/cNameInputPopup.h"
#include "screens/Deck/DeckListLayer.h"
#include "screens/Deck/DeckViews.h"
#include "screens/Deck/MainDeckSelectPopup.h"
#include "screens/Deck/cDeckGuidePopup.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/CNewSignManager.h"
#include "model/PopupOrders.h"
#include "model/cPopUpManager.h"
#include "ui/cPreLoadManager.h"
#include "model/cSoundManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Scene.h"
#include "ui/LayoutControls.h"

namespace {

constexpr int kClickSound = 7;
constexpr int kExitNodeTag = 176;
constexpr const char* kTabFile = "spr/lobby_bg.zqspr";
constexpr const char* kDeckFile = "spr/lobby_dual_control.zqspr";


cPopUpManager* popups() { return cPopUpManager::sharedClass(); }

cInventory* inventory() { return cGlobal::sharedClass()->getInventory(); }

void click() { cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false); }

}  // namespace

// Static, so a stored start view outlives the scene object. The messages that keep the current
// view or change the tab fill it; updateTab uses it and then clears it.
DeckViewModeInfo cDeckScene::s_startViewMode;

engine::Scene* cDeckScene::scene() { return createScene<cDeckScene>(SCENE_DECK); }

cDeckScene* cDeckScene::node() {
    auto* layer = new cDeckScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

cDeckScene* cDeckScene::getCurrent() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    // The scene ID is checked before the cast, so the result is null whenever another scene is
    // current.
    if (scenes->getCurSceneID() != SCENE_DECK) return nullptr;
    return dynamic_cast<cDeckScene*>(scenes->getCurScene());
}

bool cDeckScene::tutorialRuns() { return g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer(); }

// The shown view is not held in a member but found by its tag on each call, so replacing the view
// leaves no stale pointer behind. The result is null while no view is attached.
cDeckUILayer* cDeckScene::getMainUILayer() const {
    CCZqUILayer* bg = getBG();
    engine::Node* list = bg ? bg->getControl("<layer>list") : nullptr;
    return list ? dynamic_cast<cDeckUILayer*>(list->getChildByTag(kMainUILayerTag)) : nullptr;
}

// ---- life ----

void cDeckScene::OnStartScene() {
    m_delayed.clear();
    BuildBaseUI("lobbyBg_dual_control", "myInforBg", this, &cDeckScene::OnCommand);
    if (CCZqUILayer* bg = getBG())
        if (engine::Node* buttons = bg->getControl("<layer>button"))
            for (int i = 0; i < 2; ++i) {
                // Tag 0 gets the layout tab_deck1 and tag 1 gets tab_deck2; updateTab later shows
                // the tab whose tag equals the deck type. Removing the old child first keeps a
                // repeated start from stacking tabs, and new tabs stay hidden until updateTab
                // picks one.
                buttons->removeChildByTag(i, true);
                char name[16];
                std::snprintf(name, sizeof(name), "tab_deck%d", i + 1);
                if (CCZqUILayer* tab = CCZqUILayer::simpleUI(kTabFile, name)) {
                    tab->setVisible(false);
                    tab->setCommandTarget(this, &cDeckScene::OnCommand);
                    buttons->addChild(tab, 0, i);
                }
            }
    cGlobal* g = cGlobal::sharedClass();
    const int gotoState = g->getGotoState();
    // The goto state is reset as soon as it is read, so it affects this start only. The value 1
    // makes updateTab keep the view history; other values clear it.
    g->setGotoState(0);
    updateTab(gotoState == 1);
    CNewSignManager::sharedClass()->setNewMarkDeckScene(false);
    std::string key = "spr/Store_Dice.zqspr";
    std::string file = key;
    cPreLoadManager::sharedClass()->AddPreLoadData(key, file, false, SCENE_DECK);
}

void cDeckScene::OnEndScene() {
    if (cInventory* inv = inventory()) inv->clearDummyDeckList();
    m_delayed.clear();
}

void cDeckScene::OnReconnectBeforeProcess() { removeChildByTag(kAddSlotWaitTag, true); }

// ---- deferred steps ----

void cDeckScene::schedule(int tag, void (cDeckScene::*fn)(engine::Node*)) {
    // Stopping the action with the same tag means that two requests made before the step runs end
    // in one call, which uses the latest stored request. The zero delay moves the work out of the
    // current call, so a view can ask for its own replacement without being removed while its code
    // is still running.
    stopActionByTag(tag);
    engine::Sequence* next =
        engine::Sequence::create(engine::DelayTime::create(0.0f), engine::CallFuncN::create(this, fn), nullptr);
    if (!next) return;
    next->setTag(tag);
    runAction(next);
}

void cDeckScene::delayedTabChange(engine::Node*) { updateTab(false); }

void cDeckScene::delayedListRebuild(engine::Node*) { refreshList(true); }

void cDeckScene::delayedViewChange(engine::Node*) {
    // Only a step to a higher view mode is remembered. Going from mode 0 to 2 stores the mode 0
    // view; going back requests 0, and since 2 is not below 0 nothing is stored, so back steps do
    // not refill the history.
    if (m_curViewMode.viewMode < m_requestViewMode.viewMode) m_history.push_back(m_curViewMode);
    // A copy, so the view is built from a fixed request even if a message stores a new one in the
    // member meanwhile.
    const DeckViewModeInfo requested = m_requestViewMode;
    setDeckViewMode(requested);
    // A message parked for after the view change is sent now, when the new view is attached and
    // can receive it.
    if (m_delayed.kind > 0 && m_delayed.param) {
        DeckMessageParam_DelayProcessAfterChangeViewMode pending;
        pending.take(m_delayed);
        processDeckMessage(pending.kind, pending.param);
    }
    m_delayed.clear();
}

// ---- tabs and views ----

void cDeckScene::updateTab(bool keepHistory) {
    // A start view with a deck type above EDECK_DUAL is not opened; the current view, the history
    // and the saved scroll position stay untouched.
    if (s_startViewMode.deckType > EDECK_DUAL) return;
    DeckViewModeInfo start = s_startViewMode;
    // One saved position serves two tabs by swapping. Leaving the first tab at 120 saves 120 and
    // opens the second at the older saved value; switching back opens the first at 120 and saves
    // the position of the second.
    start.listScrollPos = m_savedScrollPos;
    m_savedScrollPos = 0.0f;
    if (cDeckUILayer* layer = getMainUILayer()) {
        DeckMessageParam_Value ask(m_curViewMode.deckType, m_curViewMode.deckNum, 0);
        // The outgoing view has to be asked before setDeckViewMode below replaces it; it writes
        // its answer into the message object.
        layer->processDeckMessage(DECK_MESSAGE_GET_SCROLL_POS, &ask);
        m_savedScrollPos = ask.scrollPos();
    }
    // A view change still waiting would replace the new tab's view shortly after it is built, so
    // it is cancelled first.
    stopActionByTag(kViewChangeActionTag);
    if (CCZqUILayer* bg = getBG())
        if (engine::Node* buttons = bg->getControl("<layer>button"))
            for (int i = 0; i < 2; ++i)
                if (engine::Node* tab = buttons->getChildByTag(i)) tab->setVisible(i == start.deckType);
    checkPlayTutorial(start);
    setDeckViewMode(start);
    if (!keepHistory) m_history.clear();
    s_startViewMode.clear();
}

void cDeckScene::setDeckViewMode(const DeckViewModeInfo& requested) {
    CCZqUILayer* bg = getBG();
    cInventory* inv = inventory();
    engine::Node* list = bg ? bg->getControl("<layer>list") : nullptr;
    // Modes outside 0 to 2 are refused here, before the dummy decks are cleared or the current
    // mode is overwritten.
    if (!list || !inv || requested.viewMode < 0 || requested.viewMode > 2) return;
    inv->clearDummyDeckList();
    DeckViewModeInfo info = requested;
    // The deck number counts only in mode 2. Moving from deck 3 to deck 4 is a change in the
    // editor, but in mode 0 or 1 with the same deck type it is not.
    const bool changed = !(info.deckType == m_curViewMode.deckType && info.viewMode == m_curViewMode.viewMode &&
                           (info.viewMode != 2 || info.deckNum == m_curViewMode.deckNum));
    engine::Node* old = list->getChildByTag(kMainUILayerTag);
    DeckEditLayer* reused = nullptr;
    if (info.viewMode == 2 && m_curViewMode.viewMode == 2)
        if (auto* editor = dynamic_cast<DeckEditLayer*>(old)) {
            // The inventory kind chosen in the open editor is carried over even when the editor
            // itself is about to be replaced.
            if (info.keepInvenKind) info.invenKind = editor->getInvenKind();
            // Slots are compared, not deck numbers, so moving between decks of one slot updates
            // the open editor in place instead of building a new one.
            if (info.deckType == m_curViewMode.deckType && deckSlotOf(info.deckNum) == deckSlotOf(m_curViewMode.deckNum))
                reused = editor;
        }
    // The flag is valid for one request. It is cleared before the mode is stored, so a later
    // return through the history uses the inventory kind stored with it.
    info.keepInvenKind = false;
    m_curViewMode = info;
    cDeckUILayer* made = nullptr;
    if (info.viewMode == 1) {
        if (DualDeckViewLayer* view = DualDeckViewLayer::node()) {
            view->setDeckMessageProc(this, &cDeckScene::processDeckMessage);
            view->updateDeckInfo(info.deckNum);
            made = view;
        }
    } else if (info.viewMode == 2) {
        if (reused) {
            reused->updateDeckInfo(info.deckType, info.deckNum, info.invenKind);
            reused->playDeckFrameEffect(changed);
            // The reused editor is the same object as "old" and is still attached, so the return
            // has to skip the removal below.
            return;
        }
        if (DeckEditLayer* editor = DeckEditLayer::node()) {
            editor->setDeckMessageProc(this, &cDeckScene::processDeckMessage);
            editor->updateDeckInfo(info.deckType, info.deckNum, info.invenKind);
            editor->playDeckFrameEffect(changed);
            made = editor;
        }
    } else if (DeckListLayer* layer = DeckListLayer::node()) {
        layer->setDeckMessageProc(this, &cDeckScene::processDeckMessage);
        layer->updateList(info.deckType);
        layer->tryAddLockSlot();
        layer->setScrollPos(info.listScrollPos);
        layer->setSingleDeckCopyMode(info.copySourceDeckNum);
        made = layer;
    }
    // Both views carry the same tag, so the old one leaves before the new one is added; otherwise
    // the lookup by tag could still find the old view.
    if (old && old->getParent()) old->removeFromParentAndCleanup(true);
    if (made) list->addChild(made, 0, kMainUILayerTag);
}

// ---- the bus ----

void cDeckScene::processDeckMessage(int kind, DeckMessageParam* param) {
    // The visible view receives each message before the scene acts on it, including the kinds
    // handled below.
    if (cDeckUILayer* layer = getMainUILayer()) layer->processDeckMessage(kind, param);
    switch (kind) {
    case DECK_MESSAGE_CHANGE_VIEW_MODE:
        // The cast gives null for a null or differently typed parameter, and the request is then
        // ignored.
        if (auto* view = dynamic_cast<DeckViewModeInfo*>(param)) {
            stopActionByTag(kViewChangeActionTag);
            m_requestViewMode = *view;
            schedule(kViewChangeActionTag, &cDeckScene::delayedViewChange);
        }
        break;
    case DECK_MESSAGE_KEEP_CURRENT_DECKVIEWMODE:
        cGlobal::sharedClass()->AddPrevScene(SCENE_DECK, 1);
        s_startViewMode = m_curViewMode;
        break;
    case DECK_MESSAGE_CHANGE_DECK_TAB:
        if (auto* view = dynamic_cast<DeckViewModeInfo*>(param)) {
            // The deferred step takes no request of its own: updateTab reads the static start
            // view, so it must be filled before the step is scheduled.
            s_startViewMode = *view;
            m_requestViewMode = *view;
            schedule(kTabChangeActionTag, &cDeckScene::delayedTabChange);
        }
        break;
    case DECK_MESSAGE_GO_TO_PREV_VIEW_MODE:
        goBack();
        break;
    case DECK_MESSAGE_OPEN_CHANGE_DECKNAME:
    case DECK_MESSAGE_OPEN_CHANGE_DUALDECK_NAME:
        openNameInput(kind, param);
        break;
    case DECK_MESSAGE_DELAY_PROCESS_AFTER_CHANGE_VIEW_MODE:
        if (auto* delayed = dynamic_cast<DeckMessageParam_DelayProcessAfterChangeViewMode*>(param)) m_delayed.take(*delayed);
        break;
    case DECK_MESSAGE_TUTORIAL_ON_COMMMAND:
        tutorialCommand(dynamic_cast<DeckMessageParam_TutorialCommand*>(param));
        break;
    default:
        break;
    }
}

void cDeckScene::refreshUILayer() {
    DeckViewModeInfo current = m_curViewMode;
    // Rebuilding goes the way of a tab change, so it happens in a deferred step and clears the
    // view history. The handler copies the view, so a local object is enough.
    processDeckMessage(DECK_MESSAGE_CHANGE_DECK_TAB, &current);
}

void cDeckScene::resetAskRecommUI() {
    // The message goes out only while this scene is the current one; the deck selection popup is
    // handled separately because it can be open without this scene.
    if (getCurrent() == this) {
        DeckMessageParam_AskRecommUI end(m_curViewMode.deckType, 0);
        processDeckMessage(DECK_MESSAGE_ASK_RECOMM_UI, &end);
    }
    if (auto* popup = dynamic_cast<MainDeckSelectPopup*>(popups()->getChildByOrder(popup_order_main_deck_select_popup))) {
        DeckMessageParam_AskRecommUI end(popup->getDeckType(), 0);
        popup->processDeckMessage(DECK_MESSAGE_ASK_RECOMM_UI, &end);
    }
}

void cDeckScene::refreshDeck() {
    DeckMessageParam_AskRecommUI end(m_curViewMode.deckType, 0);
    // The recommendation message is sent first, so the view has dealt with it before its deck is
    // drawn again.
    processDeckMessage(DECK_MESSAGE_ASK_RECOMM_UI, &end);
    if (cDeckUILayer* layer = getMainUILayer()) layer->refreshDeck();
}

void cDeckScene::refreshList(bool recreate) {
    if (cDeckUILayer* layer = getMainUILayer()) layer->refreshList(recreate);
}

void cDeckScene::updateDeckInfo(int type, int number) {
    // The same deck may be on display in the view and in the selection popup, so both are told.
    if (cDeckUILayer* layer = getMainUILayer()) layer->updateDeck(type, number);
    if (auto* popup = dynamic_cast<MainDeckSelectPopup*>(popups()->getChildByOrder(popup_order_main_deck_select_popup)))
        popup->updateDeck(type, number);
}

void cDeckScene::goBack() {
    // With no remembered view left, back leaves the scene itself, with the lobby passed as the
    // scene to use.
    if (m_history.empty()) {
        m_savedScrollPos = 0.0f;
        cGlobal::sharedClass()->PrevScene(SCENE_LOBBY, 0);
        return;
    }
    // Copied before pop_back destroys the entry. The change then runs through the message bus, so
    // it is deferred like any other view change.
    DeckViewModeInfo last = m_history.back();
    m_history.pop_back();
    processDeckMessage(DECK_MESSAGE_CHANGE_VIEW_MODE, &last);
}

void cDeckScene::openNameInput(int kind, DeckMessageParam* param) {
    if (!param) return;
    // An input popup that is still open under this tag is removed first, so there is at most one.
    popups()->removeInstantPopupByTag(kNamePopupTag);
    cNameInputPopup* popup = cNameInputPopup::node();
    if (!popup) return;
    const bool paid = kind == DECK_MESSAGE_OPEN_CHANGE_DUALDECK_NAME;
    // Only renaming a dual deck looks up an item, from the deck options; the other rename passes 0
    // and a different input mode.
    const int item = paid ? static_cast<int>(cGlobal::sharedClass()->GetOptionGroupValue(OG_DECK, OPT_DECK_Change_DeckName_ItemUID)) : 0;
    if (!popup->InitNameInputByDeck(paid ? 2 : 3, param->deckType, param->deckNum, item)) return;
    popups()->instantPopupCurSceneAddChild(popup, kNamePopupTag, true);
}

// ---- keys and commands ----

void cDeckScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK) return;
    // The list view gets the back key first, even while back is disabled or a tutorial runs. If it
    // uses the key, the event stops here and the scene does not go back as well.
    if (cDeckUILayer* layer = getMainUILayer())
        if (auto* list = dynamic_cast<DeckListLayer*>(layer))
            if (list->onBackKey()) {
                if (event) event->stopPropagation();
                return;
            }
    // When back is disabled or a tutorial runs, the event is left to travel on to other listeners.
    if (!cSceneManager::sharedClass()->GetKeyBackEnable() || tutorialRuns()) return;
    if (event) event->stopPropagation();
    OnKeyBack();
}

void cDeckScene::OnKeyBack() { processDeckMessage(DECK_MESSAGE_GO_TO_PREV_VIEW_MODE, nullptr); }

void cDeckScene::exitScene(engine::Node* node) {
    m_savedScrollPos = 0.0f;
    cGlobal* g = cGlobal::sharedClass();
    // During a room move the player returns to the previous scene rather than straight to the
    // lobby, and the deck selection popup is removed only if the sender carries the exit tag.
    if (g->getIsRoomMove()) {
        if (node && node->getTag() == kExitNodeTag) popups()->removeByOrder(popup_order_main_deck_select_popup);
        g->PrevScene(SCENE_LOBBY, 0);
        return;
    }
    cSceneManager::sharedClass()->ChangeScene(SCENE_LOBBY);
}

void cDeckScene::OnCommand(engine::Node* node, void* command) {
    click();
    // The click sound has already played by now, so a press that is ignored during a tutorial is
    // still heard.
    if (!command || tutorialRuns()) return;
    if (uilayout::isCommand(command, "<btn>lobbyExit")) {
        exitScene(node);
    } else if (uilayout::isCommand(command, "<btn>lobbyBack")) {
        processDeckMessage(DECK_MESSAGE_GO_TO_PREV_VIEW_MODE, nullptr);
    } else if (uilayout::isCommand(command, "<btn>tab_deck_single") || uilayout::isCommand(command, "<btn>tab_deck_dual")) {
        // A tab button starts from a fresh view request, so the deck number and inventory kind of
        // the current view are not carried over.
        DeckViewModeInfo tab(0, uilayout::isCommand(command, "<btn>tab_deck_dual") ? EDECK_DUAL : EDECK_NORMAL, 0, 0, false);
        processDeckMessage(DECK_MESSAGE_CHANGE_DECK_TAB, &tab);
    } else if (uilayout::isCommand(command, "<btn>guide_single") || uilayout::isCommand(command, "<btn>guide_dual")) {
        const bool single = uilayout::isCommand(command, "<btn>guide_single");
        popups()->removeInstantPopupByTag(kGuidePopupTag);
        cDeckGuidePopup* guide = cDeckGuidePopup::node();
        // The two guides share one layout file and differ in their names: "guide_single_bg" goes
        // with the prefix "guide_single_", and the dual guide follows the same pattern. A guide
        // that fails to build is not shown.
        if (!guide || !guide->initGuide(kDeckFile, single ? "guide_single_bg" : "guide_dual_bg", single ? "guide_single_" : "guide_dual_"))
            return;
        if (single) guide->adjustUINodeToPivot(true);
        popups()->instantPopupCurSceneAddChild(guide, kGuidePopupTag, true);
    }
}
