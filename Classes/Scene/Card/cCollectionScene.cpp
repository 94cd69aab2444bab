/*
 * Opens the collection scene and settles which tab it starts on. show() writes the tab into the
 * scene object held by the scene manager before changing scene, and OnStartScene() then keeps it,
 * replaces it with the global goto state, or falls back to the first tab. OnEndScene() puts the
 * tab back to 0, which stands for no tab chosen.
 */
#include "Scene/Card/cCollectionScene.h"

#include "engine/Scene.h"

#include "Scene/cSceneManager.h"
#include "Util/Account/cGlobal.h"
#include "Util/GlobalTags.h"
#include "Util/InitOrder.h"
#include "Util/cPopUpManager.h"

cCollectionScene* cCollectionScene::create() {
    auto* scene = new cCollectionScene;
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

void cCollectionScene::load() {
    ++m_loadCount;
    m_loadStamp = InitOrder::next();
    LoadNotified();
}

engine::Scene* cCollectionScene::scene() { return wrapInScene(create(), SCENE_COLLECTION); }

void cCollectionScene::ChangeCollectEventScene() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    cGlobal* global = cGlobal::sharedClass();
    global->AddPrevScene(scenes->getCurSceneID(), 0);
    global->setIsCollectionSceneMove(true);
    scenes->ChangeScene(SCENE_COLLECTION);
}

void cCollectionScene::show(int tab) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    auto* scene = dynamic_cast<cCollectionScene*>(scenes->GetSceneBase(SCENE_COLLECTION));
    if (!scene) return;
    if (scenes->getCurSceneID() == SCENE_COLLECTION) {
        // Already on the screen, so the tab is switched in place and no scene change is asked for.
        cPopUpManager::sharedClass()->removeInstantPopupByTag(tagItemShopPopup);
        scene->m_currentTab = tab;
        return;
    }
    if (scenes->getCurSceneID() == SCENE_ROOM) {
        cGlobal* global = cGlobal::sharedClass();
        global->setIsRoomMove(true);
        global->AddPrevScene(SCENE_ROOM, 0);
    }
    scene->m_currentTab = tab;
    scenes->ChangeScene(SCENE_COLLECTION);
}

void cCollectionScene::OnStartScene() {
    constexpr int kNoticeTab = 1;
    constexpr int kLastTab = 5;
    cGlobal* global = cGlobal::sharedClass();
    if (global->getIsCollectionSceneMove()) {
        const int back = global->getGotoState();
        // A goto state of 3 opens tab 3, while 0 or 6 leaves the tab as it was. State and flag are
        // both reset afterwards, so they act on one start only.
        if (back >= kNoticeTab && back <= kLastTab) m_currentTab = back;
        global->setGotoState(0);
        global->setIsCollectionSceneMove(false);
    }
    if (m_currentTab == 0) m_currentTab = kNoticeTab;
}

void cCollectionScene::OnEndScene() {
    m_currentTab = 0;
    m_focusCollection = 0;
}
