/*
 * Runs the guide scene: it shows one of two tabs, remembers which guide pages the player has
 * opened, and carries a mission's jump to a page. UpdateState is the centre: scene start, the tab
 * buttons, closeWebView and, when needed, GotoGuidePage go through it, and it rebuilds the tab
 * body each time. Seen pages live in m_seen as integer keys and are stored in the options object
 * as comma-separated text. A jump is written before the scene change and used by OnStartScene,
 * after the guide layer has been built.
 */
#include "cGuideScene.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "GameGuideEntry.h"
#include "cGameGuide.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/cAsyncThreadManager.h"
#include "model/cOption.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "engine/Scene.h"
#include "ui/LayoutControls.h"

namespace {
cOption* options() { return cGlobal::sharedClass()->getOption(); }
}  // namespace

engine::Scene* cGuideScene::scene() { return createScene<cGuideScene>(SCENE_GUIDE); }

// Gives null when init fails. On success the layer is autoreleased, so the caller has to add it to
// a parent or retain it to keep it.
cGuideScene* cGuideScene::node() {
    auto* layer = new cGuideScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool cGuideScene::OnInit() {
    BuildBaseUI("lobbyBg_Guide_back", "myInforBg", this, &cGuideScene::OnCommand);
    m_tab = kTabGuide;
    // loadSeenKeys only inserts, so without this clear the keys of an earlier init would stay in
    // the set.
    m_seen.clear();
    loadSeenKeys();
    // Headers from an earlier init go first; otherwise two nodes would share a tag and UpdateState
    // would toggle just one of them.
    removeChildByTag(kTabGuideTag);
    removeChildByTag(kTabItemTag);
    if (CCZqUILayer* tab = CCZqUILayer::simpleUI("spr/lobby_bg.zqspr", "tab_guide1")) {
        tab->setCommandTarget(this, &cGuideScene::OnCommand);
        addChild(tab, 1, kTabGuideTag);
    }
    if (CCZqUILayer* tab = CCZqUILayer::simpleUI("spr/lobby_bg.zqspr", "tab_guide2")) {
        tab->setCommandTarget(this, &cGuideScene::OnCommand);
        addChild(tab, 1, kTabItemTag);
    }
    return true;
}

void cGuideScene::OnStartScene() {
    UpdateState(kTabGuide);
    // The jump comes after UpdateState, which replaces the guide layer and would discard a page
    // opened before it.
    if (m_jumpPending) {
        GotoGuidePage(m_jumpCategory, m_jumpPage);
        m_jumpPending = false;
    }
}

void cGuideScene::OnEndScene() { cAsyncThreadManager::sharedClass()->CancelThreadDataWithType(1, false); }

// Works on the existing guide layer, so the open category and page are still known: the page is
// selected again, or the first picture is put back when either value is -1. The item tab needs
// nothing here.
void cGuideScene::OnReconnectAfterProcess() {
    if (m_tab != kTabGuide) return;
    cGameGuide* guide = getGameGuide();
    if (!guide) return;
    if (guide->getOpenCategory() != -1 && guide->getSelectedPage() != -1)
        guide->SelectSubCateogy(guide->getOpenCategory(), guide->getSelectedPage());
    else
        guide->putFirstPicture();
}

// Null while the item tab is up, because UpdateState removes the layer under this tag, so callers
// test the result.
cGameGuide* cGuideScene::getGameGuide() const { return dynamic_cast<cGameGuide*>(getChildByTag(kGuideLayerTag)); }

// Rebuilds the tab even if it is already the current one. The two bodies have different parents,
// the guide layer on the scene and the item layer on the background's holder, so both places are
// emptied first. Any other tab value leaves everything as it was.
void cGuideScene::UpdateState(int tab) {
    if (tab != kTabGuide && tab != kTabItemEvaluate) return;
    removeChildByTag(kGuideLayerTag);
    CCZqUILayer* bg = getBG();
    engine::Node* holder = bg ? bg->getControl("<layer>Gameguide") : nullptr;
    if (holder) holder->removeAllChildren();
    m_tab = tab;
    if (tab == kTabGuide) {
        if (cGameGuide* guide = cGameGuide::create(this)) addChild(guide, 0, kGuideLayerTag);
    } else if (holder) {
        if (cItemUserEvaluate* evaluate = cItemUserEvaluate::create()) holder->addChild(evaluate);
    }
    if (engine::Node* t = getChildByTag(kTabGuideTag)) t->setVisible(tab == kTabGuide);
    if (engine::Node* t = getChildByTag(kTabItemTag)) t->setVisible(tab == kTabItemEvaluate);
}

// Rebuilding the current tab drops the guide layer with its children and puts a fresh one in its
// place.
void cGuideScene::closeWebView() { UpdateState(m_tab); }

void cGuideScene::setPendingJump(int category, int page) {
    m_jumpCategory = category;
    m_jumpPage = page;
    m_jumpPending = true;
}

// The jump is stored before ChangeScene so that an OnStartScene run inside that call finds it. The
// retain keeps the object valid for the write after the change. With no guide scene to be had, no
// change takes place.
void cGuideScene::missionGuideAndChangeScene(int category, int page) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    auto* guide = dynamic_cast<cGuideScene*>(scenes->GetSceneBase(SCENE_GUIDE));
    if (!guide) return;
    guide->retain();
    guide->setPendingJump(category, page);
    scenes->ChangeScene(SCENE_GUIDE);
    // The jump belongs to this request only; a later start must not repeat it.
    guide->m_jumpPending = false;
    guide->release();
}

// Reuses a guide layer that is already up and builds one only when needed. The category's menu is
// updated before the page in it is selected.
void cGuideScene::GotoGuidePage(int category, int page) {
    if (m_tab != kTabGuide || !getGameGuide()) UpdateState(kTabGuide);
    cGameGuide* guide = getGameGuide();
    if (!guide) return;
    guide->UpdateMenu(category);
    guide->SelectSubCateogy(category, page);
}

bool cGuideScene::CheckGuideNewState() {
    // An empty set may mean the keys were not read yet, so they are loaded before any entry is
    // judged new.
    if (m_seen.empty()) loadSeenKeys();
    for (const GameGuideEntry& e : loadGameGuideEntries())
        // A hidden entry can never be opened, so its flag would badge the guide for good.
        if (e.category != -1 && e.newFlag > 0 && m_seen.count(e.key()) == 0) return true;
    return false;
}

// Saves at once; addSeenKey alone changes just the set in memory.
void cGuideScene::setShownNewIcon(int category, int page) {
    addSeenKey(GameGuideEntry::makeGameGuideCategoryKey(category, page));
    saveSeenKeys();
}

void cGuideScene::addSeenKey(int key) { m_seen.insert(key); }

void cGuideScene::loadSeenKeys() {
    cOption* option = options();
    if (!option) return;
    const std::string stored = option->getGameGuideNewState();
    std::size_t at = 0;
    // For "12,305," the first pass takes "12" and moves to 3, the second takes "305" and moves to
    // 7, the length, which ends the loop. A last part without a comma is read up to the end of the
    // text.
    while (at < stored.size()) {
        std::size_t end = stored.find(',', at);
        if (end == std::string::npos) end = stored.size();
        const std::string part = stored.substr(at, end - at);
        int key = 0;
        // Empty or non-numeric parts are skipped, and repeated keys merge in the set.
        if (std::sscanf(part.c_str(), "%d", &key) == 1) m_seen.insert(key);
        at = end + 1;
    }
}

void cGuideScene::saveSeenKeys() {
    cOption* option = options();
    if (!option) return;
    std::string text;
    // Room for the largest int: ten digits, the comma and the NUL make 12 bytes.
    char one[16];
    for (int key : m_seen) {
        if (key <= 0) continue;
        std::snprintf(one, sizeof one, "%d,", key);
        text += one;
    }
    // With nothing to write, the stored text is left alone, not erased.
    if (text.empty()) return;
    option->setGameGuideNewState(text);
    option->SaveData();
}

void cGuideScene::goBack() {
    cGlobal* global = cGlobal::sharedClass();
    if (global->getIsRoomMove())
        global->PrevScene(SCENE_LOBBY, 0);
    else
        cSceneManager::sharedClass()->ChangeScene(SCENE_LOBBY);
}

// Shared by the background and both tab headers. The command name alone decides, and names not
// listed here do nothing.
void cGuideScene::OnCommand(engine::Node*, void* command) {
    if (uilayout::isCommand(command, "<btn>lobbyExit") || uilayout::isCommand(command, "<btn>lobbyBack")) {
        goBack();
    } else if (uilayout::isCommand(command, "<btn>Gameguide")) {
        UpdateState(kTabGuide);
    } else if (uilayout::isCommand(command, "<btn>Gameguide2")) {
        UpdateState(kTabItemEvaluate);
    }
}

void cGuideScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK) return;
    cSceneManager* scenes = cSceneManager::sharedClass();
    // The back key waits while a scene changes or a popup is up.
    if (scenes->getIsSceneTransition() ||
        cPopUpManager::sharedClass()->getInstantPopupCount() > 0)
        return;
    cSoundManager::sharedClass()->StopSE();
    goBack();
}
