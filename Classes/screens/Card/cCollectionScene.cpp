/*
 * Runs entry to, exit from and travel out of the collection screen, with m_currentTab as the state
 * that links them. ChangeCollectEventScene and show store the wanted tab before changing scene,
 * and OnStartScene then builds the content layer and draws that tab. A trip begun in moveScene
 * raises a flag in cGlobal, which OnStartScene reads on return to restore the tab and then clears.
 * OnEndScene resets the tab, so an entry without a chosen tab or a trip behind it starts on the
 * notice tab.
 */
#include "cCollectionScene.h"

#include "engine/Scene.h"

#include <string>

#include "ui/CCZqUILayerEx.h"
#include "cCollectionInfoList.h"
#include "screens/League/cTreasureSelectScene.h"
#include "screens/Shop/cGotchaRandomItemPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/GlobalTags.h"
#include "model/Mission/cMissionManager.h"
#include "ui/Text/StringUtil.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"

cCollectionScene* cCollectionScene::create() {
    auto* scene = new cCollectionScene;
    // A scene that fails to initialise has not been autoreleased yet, so it is deleted by hand and
    // the caller gets null.
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

void cCollectionScene::load() {
    LoadNotified();
}

engine::Scene* cCollectionScene::scene() { return wrapInScene(create(), SCENE_COLLECTION); }

void cCollectionScene::ChangeCollectEventScene() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    cGlobal* global = cGlobal::sharedClass();
    // The current scene must be recorded before the change, while it is still the one to come back
    // to.
    global->AddPrevScene(scenes->getCurSceneID(), 0);
    if (auto* scene = dynamic_cast<cCollectionScene*>(scenes->GetSceneBase(SCENE_COLLECTION))) scene->m_currentTab = kTabNotice;
    scenes->ChangeScene(SCENE_COLLECTION);
}

void cCollectionScene::show(int tab) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    auto* scene = dynamic_cast<cCollectionScene*>(scenes->GetSceneBase(SCENE_COLLECTION));
    if (!scene) return;
    if (scenes->getCurSceneID() == SCENE_COLLECTION) {
        cPopUpManager::sharedClass()->removeInstantPopupByTag(tagItemShopPopup);
        // Here kTabNone has to be turned into the notice tab at once, as OnStartScene will not
        // run. On the path below, 0 is passed on and OnStartScene replaces it.
        scene->UpdateTabList(tab == kTabNone ? kTabNotice : tab);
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
    constexpr int kNoticeTab = kTabNotice;
    constexpr int kLastTab = kTabGetEvent;
    if (CCZqUILayer* bg = getBG()) {
        // The scene object can be entered again with the same background, so the old content layer
        // is removed first; otherwise layers would pile up under one tag.
        if (engine::Node* old = bg->getChildByTag(tagCOLLECTION_CCZqUILayerEx_UI_Content_Layer)) old->removeFromParent();
        if (CCZqUILayerEx* content = CCZqUILayerEx::simpleUI(cCollectionInfoList::kFile, "event_layer"))
            bg->addChild(content, 0, tagCOLLECTION_CCZqUILayerEx_UI_Content_Layer);
    }
    cGlobal* global = cGlobal::sharedClass();
    // Only a return from a trip uses the goto state. A value from 1 to 5 restores that tab and
    // others are ignored; both values are then cleared so that the next ordinary entry does not
    // reuse them.
    if (global->getIsCollectionSceneMove()) {
        const int back = global->getGotoState();
        if (back >= kNoticeTab && back <= kLastTab) m_currentTab = back;
        global->setGotoState(0);
        global->setIsCollectionSceneMove(false);
    }
    if (m_currentTab == 0) m_currentTab = kNoticeTab;
    // Comes last because it draws from the tab settled above.
    createTab();
}

void cCollectionScene::OnEndScene() {
    removeNoticeWebView();
    m_currentTab = 0;
    m_focusCollection = 0;
}

namespace {
constexpr int kWorldTourEvent = 116;
}  // namespace

void cCollectionScene::moveScene(int kind) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    cGlobal* global = cGlobal::sharedClass();
    auto* here = dynamic_cast<cCollectionScene*>(scenes->GetSceneBase(SCENE_COLLECTION));
    // Copied now, since OnEndScene sets the field to 0 when the scene is left.
    const int tab = here ? here->m_currentTab : 0;
    // The item shop's (main, sub) tabs by kind; kinds not listed open (1, 6).
    int mainTab = 1, subTab = 6;
    switch (kind) {
        case 0:
        case 11: return;
        case 7: scenes->ChangeScene(SCENE_LOBBY); return;
        case 8:
            // The popup is made inside the callback because it attaches to whichever scene is
            // current when it runs, and that should be the lobby.
            scenes->ChangeScene(SCENE_LOBBY, []() {
                if (cGotchaRandomItemPopup* popup = cGotchaRandomItemPopup::node())
                    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cGotchaRandomItemPopup,
                                                                               false);
            });
            return;
        case 9:
            if (cMissionManager::sharedClass()->getMissionAllCount() > 0)
                cMissionManager::sharedClass()->showPopup(-1);
            else
                cMessageBox::ShowMessageBoxForPopupManager(6, "v61_1006", nullptr);
            return;
        case 10:
            // Refusals return before the trip flag and the previous scene are set, so a later
            // entry is not mistaken for a return. The level check below keeps the same order.
            if (!global->checkValidEvent(kWorldTourEvent)) {
                cMessageBox::ShowMessageBoxForPopupManager(0, "v57_1268", "s1829");
                return;
            }
            global->setIsCollectionSceneMove(true);
            global->AddPrevScene(SCENE_COLLECTION, tab);
            scenes->ChangeScene(SCENE_WORLD_TOUR);
            return;
        case 12:
        case 13: {
            if (global->GetMyLevel() < TREASURE_LIMIT_JOIN_LEVEL) {
                std::string text = cStringTable::sharedClass()->getText("v61_1008").c_str();
                STRINGUTIL::replace(text, "##joinlevel##", TREASURE_LIMIT_JOIN_LEVEL);
                if (cMessageBox* box = cMessageBox::ShowZqStringMessageBoxNotAddChild(
                        0, ZqString(text.c_str()), cStringTable::sharedClass()->getText("s1829")))
                    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, -1, true);
                return;
            }
            // The tab is chosen before the scene changes: kind 12 gives the stage tab, 13 the PVP
            // tab.
            if (auto* treasure = dynamic_cast<cTreasureSelectScene*>(scenes->GetSceneBase(SCENE_TREASURE_SELECT)))
                treasure->setTab(kind == 12 ? cTreasureSelectScene::TAB_STAGE : cTreasureSelectScene::TAB_PVP);
            global->setIsCollectionSceneMove(true);
            global->AddPrevScene(SCENE_COLLECTION, tab);
            scenes->ChangeScene(SCENE_TREASURE_SELECT);
            return;
        }
        case 2: mainTab = 0, subTab = 5; break;
        case 3: mainTab = 1, subTab = 6; break;
        case 4: mainTab = 1, subTab = 7; break;
        case 5: mainTab = 0, subTab = 4; break;
        case 6: mainTab = 1, subTab = 8; break;
        case 14: mainTab = 3, subTab = 1; break;
        case 15: mainTab = 3, subTab = 2; break;
        case 16: mainTab = 3, subTab = 3; break;
        case 17: mainTab = 2, subTab = 0; break;
        // Kind 1 and unknown kinds end here and keep (1, 6), the same tabs as kind 3.
        default: break;
    }
    // The shop opens as a popup over the current scene, so no previous scene is recorded, unlike
    // the world tour and treasure trips.
    global->setIsCollectionSceneMove(true);
    if (cSceneBase* current = scenes->getCurScene()) current->showItemShopPopup(mainTab, subTab);
}
