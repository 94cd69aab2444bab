// The chat window: where it opens, its two forms, the tab row, the keyboard rule, the buttons.
#include "cChatUiPopup.h"

#include <cstring>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "client/cNet.h"
#include "screens/Platform/JniCalls.h"
#include "screens/Platform/JniKeyboard.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqUILayer.h"
#include "ui/StyledInputField.h"
#include "cChatReportPopup.h"
#include "cFamilyChatSettingPopup.h"
#include "screens/Family/Home/cFamilyHomeSlideUI.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Room/cRoomScene.h"
#include "screens/Scene/cSceneManager.h"
#include "shell/SceneID.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cMatchState.h"
#include "model/Account/cPlayer.h"
#include "model/CLocalizeManager.h"
#include "screens/Common/CStateMachine.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "ui/Text/cStringTableData.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "ui/LayoutControls.h"

namespace {

constexpr int kClickSound = 7;
// The open action type for which createPopupOpenAction builds its own slide instead of the base
// class's action.
constexpr int kOpenMoveUp = 7;
constexpr int kListGap = 10;
constexpr int kTextFieldZ = 2;
constexpr int kBackKey = 6;
constexpr int kTabSelectedZ = 4;
constexpr int kEmoticonSlideTag = cFamilyChattingEmoticonSlideUI::kTag;
// Indexed by tab number, 0 to 2. The same string names both the layout scene and, with "<btn>"
// before it, the button inside it, so the two must stay in step.
constexpr const char* kTabScenes[3] = {"chat_btn_friend_off", "chat_btn_watch_off", "chat_btn_guild_off"};
constexpr const char* kRoomTabScene = "chat_btn_waiting_off";

bool is(const char* name, const char* wanted) { return name && std::strcmp(name, wanted) == 0; }
int sceneId() { return static_cast<int>(cSceneManager::sharedClass()->getCurSceneID()); }
void click() { cSoundManager::sharedClass()->PlaySE(kClickSound, false); }

// Null when there is no in-game data or its scene is not a state machine, so callers check before
// they attach to it.
CStateMachine* gameScene() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? dynamic_cast<CStateMachine*>(data->getSceneGame()) : nullptr;
}

// Accepts a null parent and yields null for a child of another type, so lookups can be chained:
// GetTextField passes on whatever GetKeyBoardLayerUI returns.
template <class T>
T* childOf(const engine::Node* parent, int tag) {
    return parent ? dynamic_cast<T*>(parent->getChildByTag(tag)) : nullptr;
}

using uilayout::show;

// In the waiting room tab 0 has its own layout. A number outside 0 to 2 gives "", which the table
// lookup could not handle.
std::string tabScene(int tab) {
    if (tab == 0 && sceneId() == SCENE_ROOM) return kRoomTabScene;
    return tab >= 0 && tab < 3 ? kTabScenes[tab] : "";
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// opening and reaching the window

cChatUiPopup* cChatUiPopup::node() {
    auto* popup = new cChatUiPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cChatUiPopup::init() { return CCZqPopupEx::init(); }

// Looks where show attaches the window: under the game's state machine, in the family home's popup
// order, or among the instant popups. A change to one of the two must be made in the other, or the
// window is not found and can be opened twice.
cChatUiPopup* cChatUiPopup::get() {
    switch (sceneId()) {
        case SCENE_INGAME: {
            CStateMachine* game = gameScene();
            return game ? dynamic_cast<cChatUiPopup*>(game->getChildByFrontBitTag(kTagGameFrontBit)) : nullptr;
        }
        case SCENE_FAMILY_HOME:
            return dynamic_cast<cChatUiPopup*>(
                cPopUpManager::sharedClass()->getChildByOrderAndScene(kOrderFamilyHome, SCENE_FAMILY_HOME));
        default:
            return dynamic_cast<cChatUiPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(kTagInstant));
    }
}

// Returns null when a window is already open or a step fails. The new window is autoreleased, so
// each early return simply drops it. The tab counts only in the room and in the game; other scenes
// get the family form, which has no tab row.
cChatUiPopup* cChatUiPopup::show(int tab) {
    if (get()) return nullptr;
    const int scene = sceneId();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    cChatUiPopup* window = node();
    if (!window) return nullptr;
    const bool tabbed = scene == SCENE_ROOM || scene == SCENE_INGAME;
    // Tested before anything is built, because the in-game case below uses the state machine
    // without another check.
    if (tabbed && scene == SCENE_INGAME && !gameScene()) return nullptr;
    if (!(tabbed ? window->InitChatUiLayer(tab) : window->InitFamilyChatUiLayer())) return nullptr;
    switch (scene) {
        case SCENE_ROOM:
            // A negative result means the popup was not added; the caller then gets null, not a
            // window that stands nowhere.
            if (popups->instantPopupCurSceneAddChild(window, kTagInstant, true) < 0) return nullptr;
            break;
        case SCENE_INGAME: {
            CStateMachine* game = gameScene();
            game->removeChildByTag(kTagGameFrontBit, true);
            game->addChild(window, 0, kTagGameFrontBit);
            break;
        }
        case SCENE_LOBBY:
            // With scene popups open in the lobby, the chat goes on top as an instant popup.
            // Otherwise the scene changes to the player's own family home and the window is queued
            // for that scene, where get() looks it up by order.
            if (popups->getSceneTypePopupCount() != 0) {
                if (popups->instantPopupCurSceneAddChild(window, kTagInstant, true) < 0) return nullptr;
                break;
            }
            {
                cFamilyManager* family = cFamilyManager::sharedClass();
                const stFAMILY_INFO own = family->getFamilyInfo();
                family->changeFamilyHomeScene(&own, 0, false, 0);
            }
            popups->insertOrderPopup(window, kOrderFamilyHome, SCENE_FAMILY_HOME, false, true);
            break;
        case SCENE_FAMILY_HOME:
            popups->insertOrderPopup(window, kOrderFamilyHome, SCENE_FAMILY_HOME, false, true);
            break;
        default:
            if (popups->instantPopupCurSceneAddChild(window, kTagInstant, true) < 0) return nullptr;
            break;
    }
    return window;
}

// If a window is already open, show returns null and the link is not added; callers can tell by
// the result.
cChatUiPopup* cChatUiPopup::show(const stChatLinkCharacterCard& link) {
    cChatUiPopup* window = show(E_CHAT_TAB_FAMILY);
    if (window) window->addLinkCharacterCard(link);
    return window;
}

cChatUiPopup* cChatUiPopup::show(const stChatLinkLuckyItem& link) {
    cChatUiPopup* window = show(E_CHAT_TAB_FAMILY);
    if (window) window->addLinkLuckyItem(link);
    return window;
}

// The pending keyboard action is stopped first; otherwise a delayed showKeyboardAndEnable would
// bring the keyboard back up to half a second later. Returns 1 when an input field was found, 0
// when there is no window or field.
int cChatUiPopup::hideKeyboard() {
    cChatUiPopup* window = get();
    CTextField* field = window ? window->GetTextField() : nullptr;
    if (!field) return 0;
    window->stopActionByTag(kTagKeyboardAction);
    field->onClickTrackMode(false);
    return 1;
}

void cChatUiPopup::showKeyboardAndEnable() {
    cChatUiPopup* window = get();
    CTextField* field = window ? window->GetTextField() : nullptr;
    if (!field || field->getShowKeyboard()) return;
    // Enabled before tracking starts, since ShowChat(false) leaves the field disabled.
    field->setIsEnabled(true);
    field->onClickTrackMode(true);
}

void cChatUiPopup::showFamilyChatSettingPopup() {
    cFamilyChatSettingPopup* settings = cFamilyChatSettingPopup::node();
    if (settings) cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(settings, kTagSettings, true);
}

// ---------------------------------------------------------------------------------------------
// building

bool cChatUiPopup::buildBody() {
    // Every build step reports failure as false, and the Init methods pass it on; show then gives
    // up the half-built window.
    if (!initWithMultiSceneOfFile(kFile, "chatBody", true, kPopupOpenActionType_MoveUpIn)) return false;
    setPopupCloseActionType(kPopupCloseActionType_MoveDownOut);
    CCZqUILayer* list = CCZqUILayer::simpleUI(kFile, "chat_List");
    if (!list) return false;
    list->setCommandTarget(this, &cChatUiPopup::OnCommand);
    addChild(list, 0, kTagListLayer);
    if (CCZqScrollLayer* scroll = list->getControlAsCCZqScrollLayer("<scroll>chatList")) {
        scroll->setDelegate(this);
        scroll->setGapOffSet(kListGap);
        // m_listArea keeps the full list area for good and is the base of each later resize. The
        // two m_ChatArea values hold the area now in use, which at the start is the same.
        m_listArea = scroll->getClippingRect();
        m_ChatAreaPosY = m_listArea.origin.y;
        m_ChatAreaHeight = m_listArea.size.height;
    }
    return true;
}

// Builds the input from two nodes made out of one layout label: entry, which shows the text, and
// field, which tracks the keyboard. The label only lends its place and style, so it is hidden. The
// two forms differ in scene and text colour.
bool cChatUiPopup::buildKeyboardLayer(const char* scene, bool tabbed) {
    CCZqUILayer* keyboard = CCZqUILayer::simpleUI(kFile, scene);
    if (!keyboard) return false;
    keyboard->setCommandTarget(this, &cChatUiPopup::OnCommand);
    addChild(keyboard, 10, kTagKeyboardLayer);
    CCZqFont* label = keyboard->getControlAsCCZqFont("<text>chat");
    if (!label) return false;
    label->setVisible(false);
    const StyledInputField input = StyledInputField::make(label, "in1337", "font/GodoB.ttf",
                                                          engine::TextHAlignment::LEFT, "s1668", kInputLimit);
    CTextFieldTTFExt* entry = input.entry;
    CTextField* field = input.field;
    if (!entry || !field) return false;
    // Sending from the keyboard runs through this callback, while the send button goes through
    // OnCommand.
    entry->setSendChatCallback([this] { callbackSendChat(); });
    field->setCustomIMEDelegate(this);
    field->setResizeChatAreaCallback([this](RESIZE_INFO* info) { resizeChatArea(info); });
    field->setExtendArea(0);
    // The chat input waits for the keyboard height the app's Java side measures.
    field->setUseMeasuredHeight(true);
    engine::Color4B colour = cStringTable::sharedClass()->getFontColor("in1337");
    // Forced opaque, whatever alpha the font table holds.
    colour.a = 255;
    if (tabbed) entry->setTextColor(colour);
    keyboard->addChild(entry, 0, kTagTextNode);
    keyboard->addChild(field, kTextFieldZ, kTagTextField);
    if (CCZqLayer* holder = keyboard->getControlAsCCZqLayer("<layer>family_imoticon_btn")) {
        // A slide already in the holder is removed before the new one takes its tag. A layout
        // without the holder simply has no emoticon slide, and the build still succeeds.
        holder->removeChildByTag(kEmoticonSlideTag, true);
        if (cFamilyChattingEmoticonSlideUI* slide = cFamilyChattingEmoticonSlideUI::node()) {
            slide->InitOpenAndClosePopup();
            holder->addChild(slide, 0, kEmoticonSlideTag);
        }
    }
    return true;
}

// Also builds the input bar, whose buttons UpdateButton, ClearInput and OnCommand work with;
// without it the window cannot be used, so a missing layout fails the build.
bool cChatUiPopup::buildTipLayer(bool family) {
    CCZqUILayer* input = CCZqUILayer::simpleUI(kFile, "chat_input");
    if (!input) return false;
    input->setCommandTarget(this, &cChatUiPopup::OnCommand);
    addChild(input, 1, kTagInputLayer);
    if (!family) {
        CCZqUILayer* tip = CCZqUILayer::simpleUI(kFile, "Qchat_tip");
        if (!tip) return false;
        addChild(tip, 10, kTagTipLayer);
        return true;
    }
    // The family tip plays once, hands over to the family notice bubble and removes itself.
    CCZqAnimationUILayerEx* tip = CCZqAnimationUILayerEx::simpleUI(kFile, "Qchat_tip");
    if (!tip) return false;
    tip->aniSetPlayLoop(false);
    tip->setVolatilize(true);
    tip->playEndTarget(this, &cChatUiPopup::showFaimilyNotice);
    addChild(tip, 10, kTagTipLayer);
    return true;
}

// The layers come first: UpdateTab returns at once without the keyboard layer, and UpdateUI needs
// the list, the input bar and both text nodes.
bool cChatUiPopup::InitChatUiLayer(int tab) {
    m_familyForm = false;
    if (!buildBody() || !buildKeyboardLayer("chat_keyboard_layer", true) || !buildTipLayer(false)) return false;
    UpdateTab(tab);
    ClearInput();
    return true;
}

bool cChatUiPopup::InitFamilyChatUiLayer() {
    m_familyForm = true;
    if (!buildBody() || !buildKeyboardLayer("chat_family_keyboard_layer", false) || !buildTipLayer(true)) return false;
    // False leaves out the unlock step. That step calls UpdateTab, which would put tab buttons on
    // this form and, as the family tab is not available outside the room and the game, fall back
    // to the room tab.
    RunShowKeyboardAction(false);
    UpdateFamilyUI();
    ClearInput();
    cNet::sharedClass()->SendCS_FAM_CHAT_LASTTIME(0, 0);
    cFamilyManager::sharedClass()->updateAllFamilyChatBtn();
    return true;
}

// The family form's counterpart of UpdateTab: the same log, UI and button steps in the same order,
// without building tabs or telling a room or board.
void cChatUiPopup::UpdateFamilyUI() {
    m_currentTab = E_CHAT_TAB_FAMILY;
    makeChatLog();
    UpdateUI(E_CHAT_TAB_FAMILY);
    UpdateButton();
}

void cChatUiPopup::onEnter() {
    CCZqPopupEx::onEnter();
    // A link set before the window stood on a scene reaches the input now.
    setInputType(m_inputType);
}

void cChatUiPopup::onExit() {
    // Neither the delayed keyboard steps nor a scheduled list refresh may be left waiting for a
    // window that has gone off the scene.
    stopActionByTag(kTagKeyboardAction);
    unschedule(&cChatUiPopup::ShowList);
    CCZqPopupEx::onExit();
}

void cChatUiPopup::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    if (static_cast<int>(key) != kBackKey && key != engine::EventKeyboard::KeyCode::KEY_BACK) return;
    // In the game the window hangs on the state machine, not in the popup manager, so it closes
    // itself here; elsewhere the base class handles the key.
    if (sceneId() == SCENE_INGAME) {
        closeLater(this);
        return;
    }
    CCZqPopupEx::onKeyReleased(key, event);
}

void cChatUiPopup::destroyUI() {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // The notice bubble and the online list are looked up as instant popups of their own, so they
    // would not go away with this window's children.
    popups->instantPopupCloseByTag(kTagNoticeBubble, true);
    popups->instantPopupCloseByTag(kTagOnlineList, true);
    // Keyboard tracking ends before the base class takes the UI down, while the field can still be
    // found.
    if (CTextField* field = GetTextField()) field->onClickTrackMode(false);
    CCZqPopupEx::destroyUI();
}

void cChatUiPopup::onClosePopup() { JRemoveKeyboardExtraEditUI(); }

// Null means no opening animation. For the move-up type the UI starts one screen height below its
// place, fully transparent, then bounces up in 1 second while fading in over 0.2. With home y 360
// and a screen 720 high, it starts at y -360.
engine::Action* cChatUiPopup::createPopupOpenAction() {
    engine::Node* ui = getUINode();
    if (!ui || getPopupOpenActionType() == kPopupOpenActionType_None) return nullptr;
    if (getPopupOpenActionType() != kOpenMoveUp) return CCZqPopupEx::createPopupOpenAction();
    const engine::Vec2 home = ui->getPosition();
    const float height = engine::Director::getInstance()->getWinSize().height;
    ui->setPosition(home.x, home.y - height);
    ui->setOpacity(0);
    engine::FiniteTimeAction* move = engine::Spawn::create(
        engine::EaseBounceOut::create(engine::MoveTo::create(1.0f, home)), engine::FadeTo::create(0.2f, 255), nullptr);
    engine::FiniteTimeAction* sequence = move;
    // When the global popup UI state is 1, input is switched off for the length of the move; the
    // enabling call must stay last in the sequence, or the window would remain locked.
    if (CCZqPopup::getGlobalPopupUIState() == 1)
        sequence = engine::Sequence::create(engine::CallFunc::create(this, &CCZqPopup::disablePopupUI), move,
                                            engine::CallFunc::create(this, &CCZqPopup::enablePopupUI), nullptr);
    return sequence;
}

// Retain followed by autorelease keeps the child alive until the pool is next drained. UpdateTab
// needs this: it is reached from a tab button's own command and removes the layer that holds this
// button.
void cChatUiPopup::removeChildLater(engine::Node* parent, int tag) {
    engine::Node* child = parent ? parent->getChildByTag(tag) : nullptr;
    if (!child) return;
    child->retain();
    child->autorelease();
    parent->removeChild(child, true);
}

// The same delay for a whole popup, so a button inside it can close it and its command can still
// return through live objects. Null is ignored.
void cChatUiPopup::closeLater(CCZqPopup* popup) {
    if (!popup) return;
    popup->retain();
    popup->autorelease();
    popup->closePopup(nullptr);
}

// ---------------------------------------------------------------------------------------------
// lookups

CCZqUILayer* cChatUiPopup::GetKeyBoardLayerUI() const { return childOf<CCZqUILayer>(this, kTagKeyboardLayer); }
CCZqUILayer* cChatUiPopup::GetChatInputUI() const { return childOf<CCZqUILayer>(this, kTagInputLayer); }
CCZqUILayer* cChatUiPopup::GetChatListUI() const { return childOf<CCZqUILayer>(this, kTagListLayer); }
CCZqUILayer* cChatUiPopup::GetTipSwearWordUI() const { return childOf<CCZqUILayer>(this, kTagTipLayer); }
CTextField* cChatUiPopup::GetTextField() const { return childOf<CTextField>(GetKeyBoardLayerUI(), kTagTextField); }
CTextFieldTTFExt* cChatUiPopup::GetTextFieldExt() const {
    return childOf<CTextFieldTTFExt>(GetKeyBoardLayerUI(), kTagTextNode);
}
CCZqScrollLayer* cChatUiPopup::GetChatList() const {
    CCZqUILayer* list = GetChatListUI();
    return list ? list->getControlAsCCZqScrollLayer("<scroll>chatList") : nullptr;
}
// Tab layers use consecutive tags from kTagTabBase, one per tab number.
CCZqUILayer* cChatUiPopup::GetTabLayer(int tab) const { return childOf<CCZqUILayer>(this, kTagTabBase + tab); }

// ---------------------------------------------------------------------------------------------
// tabs

bool cChatUiPopup::tabAvailable(int tab) const {
    const int scene = sceneId();
    switch (tab) {
        case E_CHAT_TAB_ROOM:
            return true;
        case E_CHAT_TAB_WATCH:
            return scene != SCENE_ROOM && cGlobal::sharedClass()->GetOptionGroupValue(2, 2) != 0;
        case E_CHAT_TAB_FAMILY:
            return cFamilyManager::sharedClass()->isFamilyMember() && (scene == SCENE_ROOM || scene == SCENE_INGAME);
        default:
            return false;
    }
}

// Rebuilds the whole tab row and then everything that depends on the selected tab.
// E_CHAT_TAB_CURRENT keeps the present tab, which is checked again, so a tab that has become
// unavailable turns into the room tab.
void cChatUiPopup::UpdateTab(int tab) {
    CCZqUILayer* keyboard = GetKeyBoardLayerUI();
    if (!keyboard) return;
    if (tab == E_CHAT_TAB_CURRENT) tab = m_currentTab;
    if (!tabAvailable(tab)) tab = E_CHAT_TAB_ROOM;
    // The list holds plain pointers to buttons inside the layers removed below, so it is emptied
    // before they go.
    m_tabButtons.clear();
    int placed = 0;
    for (int t = 0; t < 3; ++t) {
        removeChildLater(this, kTagTabBase + t);
        if (!tabAvailable(t)) continue;
        const std::string scene = tabScene(t);
        CCZqUILayer* layer = CCZqUILayer::simpleUI(kFile, scene.c_str());
        if (!layer) continue;
        // Counts only tabs that were built, so the row has no gaps: if tab 1 is unavailable, tab 0
        // sits at "tab_1" and tab 2 at "tab_2".
        ++placed;
        const std::string holder = "<layer>tab_" + std::to_string(placed);
        if (engine::Node* at = keyboard->getControl(holder.c_str())) layer->setPosition(at->getPosition());
        // Unselected tabs overlap from left to right with depths 3, 2 and 1, and the selected one
        // lies above them at 4. With tab 1 selected the depths are 3, 4 and 1.
        addChild(layer, t == tab ? kTabSelectedZ : 3 - t, kTagTabBase + t);
        layer->setCommandTarget(this, &cChatUiPopup::OnTabCommand);
        const std::string name = "<btn>" + scene;
        if (auto* button = dynamic_cast<CCZqMenuItemSprite*>(layer->getControl(name.c_str()))) {
            // The tab number travels in the button's user data; OnTabCommand casts it back.
            button->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(t)));
            // The selected tab cannot be tapped, so tapping never rebuilds the row for the tab
            // already shown.
            button->setEnabled(t != tab);
            m_tabButtons.push_back(button);
        }
        if (t == E_CHAT_TAB_FAMILY)
            if (engine::Node* setting = layer->getControl("<_btn>setting_off")) {
                setting->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(E_CHAT_TAB_FAMILY)));
                setting->setVisible(t == tab);
            }
    }
    m_currentTab = tab;
    // The choice is also passed to the room scene or the game board, whichever is current.
    if (sceneId() == SCENE_ROOM) {
        if (auto* room = dynamic_cast<cRoomScene*>(cSceneManager::sharedClass()->getCurScene()))
            room->setSelectChatTab(static_cast<E_CHAT_TAB>(tab));
    } else if (sceneId() == SCENE_INGAME && g_pObjBoard) {
        g_pObjBoard->setSelectChatTab(tab);
    }
    makeChatLog();
    UpdateUI(tab);
    UpdateButton();
    updateNew();
}

void cChatUiPopup::OnTabCommand(engine::Node* node, void* name) {
    click();
    if (!node) return;
    // Read before UpdateTab, which takes this node's layer out of the window.
    const int tab = static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData()));
    // The settings button opens its popup and leaves the selected tab as it is.
    if (is(static_cast<const char*>(name), "<_btn>setting_off")) {
        showFamilyChatSettingPopup();
        return;
    }
    UpdateTab(tab);
}

void cChatUiPopup::LockTabBtn() {
    for (CCZqMenuItemSprite* button : m_tabButtons) button->setEnabled(false);
}

// Goes through UpdateTab rather than enabling the buttons one by one: the selected tab must stay
// disabled, and the available tabs may have changed while the row was locked.
void cChatUiPopup::UnlockTabBtn() { UpdateTab(m_currentTab); }

// Shows or hides the parts for a tab and, in the game, decides whether typing is possible. If one
// of the needed controls is missing, nothing changes.
void cChatUiPopup::UpdateUI(int tab) {
    CCZqUILayer* list = GetChatListUI();
    CCZqUILayer* input = GetChatInputUI();
    CTextField* field = GetTextField();
    CTextFieldTTFExt* entry = GetTextFieldExt();
    CCZqFont* noTalk = list ? list->getControlAsCCZqFont("<text>notalkinfo") : nullptr;
    CCZqScrollLayer* scroll = GetChatList();
    if (!list || !input || !field || !entry || !noTalk || !scroll) return;
    // Everything is shown first, so the branches below only hide; without this, parts hidden by
    // the previous tab would stay hidden.
    input->setVisible(true);
    field->setVisible(true);
    entry->setVisible(true);
    scroll->setVisible(true);
    noTalk->setVisible(false);
    cGlobal* g = cGlobal::sharedClass();
    if (tab == E_CHAT_TAB_FAMILY) cFamilyManager::sharedClass()->updateFamilyChatViewTime();
    if (sceneId() == SCENE_INGAME) {
        bool open = false;
        if (tab == E_CHAT_TAB_ROOM) {
            const ROOMINFO* room = g->getRoomInfo();
            // The room tab takes input in the game when there is no room record, or when the room
            // is secret and the player has an in-game record.
            open = !room || (room->Secret != 0 && cMatchState::get().GetMyPlayerInfoInGame());
        } else if (tab == E_CHAT_TAB_WATCH) {
            // Three cases for the watch tab: a value of 0 or less shows the notice in place of log
            // and input, watchers present open the input, and no watchers leave the log readable
            // without an input.
            if (g->getObserverValue() <= 0) {
                noTalk->setText(cStringTable::sharedClass()->getText("v62_1089").c_str());
                noTalk->setVisible(true);
                input->setVisible(false);
                field->setVisible(false);
                scroll->setVisible(false);
                entry->setVisible(false);
            } else if (g->getObserverUserCount() > 0) {
                open = true;
            } else {
                input->setVisible(false);
                field->setVisible(false);
                entry->setVisible(false);
            }
        } else {
            open = true;
        }
        if (open) {
            // A keyboard already up is left alone, so changing tabs does not restart the delayed
            // action.
            if (!field->getShowKeyboard()) RunShowKeyboardAction(true);
        } else {
            // This finds the window through get(), so during the first build, before show has
            // attached it, it does nothing.
            hideKeyboard();
        }
    }
    CCZqUILayer* keyboard = GetKeyBoardLayerUI();
    const bool family = tab == E_CHAT_TAB_FAMILY;
    uilayout::show(keyboard, "<btn>family_notice", family);
    uilayout::show(keyboard, "<btn>connection_user", family);
    const ROOMINFO* room = g->getRoomInfo();
    // The room invitation needs all of these at once: the waiting room, the family tab, a room
    // record with Secret exactly 1, and the player being its master.
    uilayout::show(keyboard, "<btn>enter_game",
               sceneId() == SCENE_ROOM && family && room && room->Secret == 1 && g->IsMaster());
    uilayout::show(keyboard, "<btn>enter_watch", sceneId() == SCENE_INGAME && family && !g->getWatchingObserveGame());
}

// Brings up the keyboard after 0.5 seconds and, if asked, rebuilds the tabs 1 second later, 1.5 in
// total. A pending run is replaced, so two never overlap.
void cChatUiPopup::RunShowKeyboardAction(bool unlock) {
    stopActionByTag(kTagKeyboardAction);
    std::vector<engine::FiniteTimeAction*> steps = {
        engine::DelayTime::create(0.5f), engine::CallFunc::create([] { cChatUiPopup::showKeyboardAndEnable(); })};
    if (unlock) {
        steps.push_back(engine::DelayTime::create(1.0f));
        steps.push_back(engine::CallFunc::create(this, &cChatUiPopup::UnlockTabBtn));
    }
    engine::Action* action = engine::Sequence::create(steps);
    if (!action) return;
    // The tag is what lets hideKeyboard, onExit and the next run stop this action.
    action->setTag(kTagKeyboardAction);
    runAction(action);
}

void cChatUiPopup::resizeChatArea(void* data) {
    auto* info = static_cast<RESIZE_INFO*>(data);
    CCZqScrollLayer* scroll = GetChatList();
    if (!info || !scroll) return;
    const int lastVisible = scroll->getItemCount() - 1;
    const float position = scroll->getScrollPos();
    // Always worked out from the full area, not the present one, so repeated calls do not add up.
    // With y 100 and height 600, a keyboard of 250 gives y 350 and height 350: the bottom rises
    // and the top stays at 700. Hiding gives 100 and 600 again.
    engine::Rect area = m_listArea;
    if (info->show != 0) {
        area.origin.y += info->height;
        area.size.height -= info->height;
    }
    // The keyboard may report the same height again; an unchanged area is not applied twice, which
    // leaves the scrolling untouched.
    if (area.origin.y == m_ChatAreaPosY && area.size.height == m_ChatAreaHeight) return;
    m_ChatAreaPosY = area.origin.y;
    m_ChatAreaHeight = area.size.height;
    scroll->updateClippingRect(area);
    // An empty list gives index -1 and is skipped. The scroll position was read before the
    // clipping changed and is set back last.
    if (lastVisible >= 0) scroll->ensureVisibleItemByIndex(lastVisible, 0);
    scroll->setScrollPos(position);
}

// ---------------------------------------------------------------------------------------------
// input controls, showing and muting

void cChatUiPopup::ClearInput() { uilayout::show(GetChatInputUI(), "<btn>cancle", true); }

void cChatUiPopup::UpdateButton() {
    CCZqUILayer* input = GetChatInputUI();
    if (!input) return;
    uilayout::show(input, "<btn>ok", false);
    uilayout::show(input, "<btn>erase", true);
    CTextField* field = GetTextField();
    // Send can be tapped only when the field holds at least one character; a missing field or null
    // text counts as empty.
    const bool typed = field && field->getContext() && field->getContext()[0] != '\0';
    if (auto* send = dynamic_cast<CCZqMenuItemSprite*>(input->getControl("<btn>send"))) {
        send->setVisible(true);
        send->setEnabled(typed);
    }
    if (auto* report = dynamic_cast<CCZqMenuItemSprite*>(input->getControl("<btn>112"))) report->setEnabled(true);
}

void cChatUiPopup::TextFieldAttachWithIME(engine::TextFieldTTF*) {
    UpdateButton();
    m_CancelChatInput = false;
    // While the keyboard is attached the entry is hidden; TextFieldDetachWithIME shows it again.
    if (CTextFieldTTFExt* entry = GetTextFieldExt()) entry->setVisible(false);
}

void cChatUiPopup::TextFieldDetachWithIME(engine::TextFieldTTF*) {
    // Runs before the field's title is cleared, so the send button is set from the text as it was
    // when the keyboard went away.
    UpdateButton();
    if (CTextFieldTTFExt* entry = GetTextFieldExt()) entry->setVisible(true);
    if (CTextField* field = GetTextField()) field->setTitle("");
}

// Shows or mutes the chat. Muting empties the list and disables the field, so showing has to
// refill the one and enable the other. m_Mute is kept as the opposite of show.
void cChatUiPopup::ShowChat(bool show) {
    CCZqUILayer* list = GetChatListUI();
    if (!list) return;
    list->setVisible(show);
    m_Mute = !show;
    CTextField* field = GetTextField();
    if (!show) {
        if (CCZqScrollLayer* scroll = GetChatList()) scroll->removeAllItems();
        if (field) {
            field->onClickTrackMode(false);
            field->setIsEnabled(false);
        }
        return;
    }
    // The report is a child of this window and would otherwise still cover the chat when it
    // returns.
    removeChildByTag(kTagReportPopup, true);
    ClearInput();
    UpdateChat();
    if (field) {
        field->setIsEnabled(true);
        if (!field->getShowKeyboard()) field->onClickTrackMode(true);
    }
    if (CCZqUILayer* tip = GetTipSwearWordUI())
        if (CCZqSprite* bg = tip->getControlAsCCZqSprite("<scene>bg")) {
            // Stopped first so that the tip plays from its start each time the chat is shown.
            bg->stopAnimation();
            bg->playAnimation();
        }
}

void cChatUiPopup::UpdateChat() {
    // In other chat modes the log is not rebuilt from here.
    if (m_RoomChatMode == 0) makeChatLog();
}

void cChatUiPopup::OnRetry(engine::Node*, void*) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // The cast makes sure that the popup under this tag is a message box before it is closed.
    if (dynamic_cast<cMessageBox*>(popups->getInstantPopupByTag(kTagReportRefused)))
        popups->instantPopupCloseByTag(kTagReportRefused, true);
}

// One handler for the list, the keyboard layer and the input bar, told apart by control name;
// names not listed here only make the click sound.
void cChatUiPopup::OnCommand(engine::Node*, void* data) {
    click();
    const char* name = static_cast<const char*>(data);
    CTextField* field = GetTextField();
    if (is(name, "<btn>send")) {
        sendChat();
        // The button belongs to the window it closes, hence closeLater; the message goes out
        // first, while the input still exists.
        closeLater(this);
    } else if (is(name, "<btn>cancle")) {
        closeLater(this);
    } else if (is(name, "<btn>erase") || is(name, "<btn>chat_erase")) {
        // Both erase buttons clear the field, tell the platform keyboard that the text is empty
        // and return the input to plain text, so a link waiting to be sent is dropped as well.
        if (field) field->setTitle("");
        JRefreshImeFocus("");
        m_CancelChatInput = true;
        setInputType(INPUT_TEXT);
    } else if (is(name, "<btn>112")) {
        openReport();
    } else if (is(name, "<btn>mute")) {
        if (g_pObjBoard) g_pObjBoard->setMuteChat(!m_Mute);
        // ShowChat sets m_Mute to the opposite of its argument, so passing m_Mute flips it: false
        // calls ShowChat(false) and leaves true. The board is told the new value before the flip,
        // with !m_Mute, and the next line reads it after.
        ShowChat(m_Mute);
        m_CancelChatInput = m_Mute;
    } else if (is(name, "<btn>family_notice")) {
        // Null stands for the node argument, since the same method is also the end callback of the
        // family tip.
        showFaimilyNotice(nullptr);
    } else if (is(name, "<btn>connection_user")) {
        engine::Node* holder = onlineHolder();
        // A list that is already open is kept; it is opened only when the holder has none.
        if (!holder || !holder->getChildByTag(kTagOnlineList)) showOnlineFamily();
    } else if (is(name, "<btn>enter_game")) {
        sendFamChatGameInvite();
    } else if (is(name, "<btn>enter_watch")) {
        sendFamChatGameObserve();
    } else if (is(name, "<btn>setting") || is(name, "<_btn>setting")) {
        showFamilyChatSettingPopup();
    }
}
