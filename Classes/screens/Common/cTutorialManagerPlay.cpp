// Running a tutorial: the reward popup before it, the practice match or the out-game guide script
// and its layer on the current scene, and the lobby's guide marks at its end. It drives the
// screens and the script system, so it builds with them; the tutorial state is the model's
// (cTutorialManager.cpp).
#include "screens/InGame/CSceneGame.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/Patch/KaroPatchManager.h"
#include "screens/Patch/KaroPatchManager_Vestan.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/cTutorialManager.h"
#include "cTutorialRewardPopup.h"

bool cTutorialManager::playTutorial(int type, bool showPopup, bool queuePopup) {
    TutorialInfoView info;
    if (m_currentTutorial != TUTORIAL_NONE || !getTutorialInfo(type, info)) return false;
    if (!groupFinished() && !CheckFlowTutorialIdx(type)) return false;
    ClearAllTutorialDummyItem();
    if (info.mapKind > kInGameMaxMapKind) {
        cTutorialRewardPopup* popup = !GetTutorialClear(type) && showPopup ? cTutorialRewardPopup::node() : nullptr;
        if (popup && popup->initPop(type, [this, type] { StartOutGameTutorial(type); }, queuePopup)) return true;
        StartOutGameTutorial(type);
        return true;
    }
    m_tutorialGamePlay = type;
    // The practice match's popup shows even for a cleared tutorial.
    cTutorialRewardPopup* popup = showPopup ? cTutorialRewardPopup::node() : nullptr;
    if (popup && popup->initPop(type, [this, type] { StartInGameTutorial(type); }, queuePopup)) return true;
    StartInGameTutorial(type);
    return true;
}

void cTutorialManager::StartInGameTutorial(int type) {
    TutorialInfoView info;
    if (!getTutorialInfo(type, info)) return;
    CScriptMgr* scripts = CScriptMgr::sharedClass();
    scripts->SetUseOutGameScript(false);
    scripts->SetUseInGameScript(true);
    if (auto* game = dynamic_cast<CSceneGame*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_INGAME)))
        game->setTutorialKind(type);
    if (ROOMINFO* room = gGlobal ? gGlobal->getRoomInfo() : nullptr) room->mapKind = info.mapKind;
    m_currentTutorial = type;
    auto* vestan = dynamic_cast<KaroPatchManager_Vestan*>(KaroPatchManager::getInstance()->getState());
    cSceneManager::sharedClass()->ChangeScene(vestan && vestan->getPatchMode() != 0 ? SCENE_INGAME
                                                                                  : SCENE_INGAMELOADING);
}

void cTutorialManager::StartOutGameTutorial(int type) {
    SetTutorialDummyData(type, 0);
    if (g_pScriptSystem) g_pScriptSystem->ReleaseOutGameLayer();
    CScriptMgr* scripts = CScriptMgr::sharedClass();
    SetUseOutGameScriptByManager(true);
    if (type == TUTORIAL_OPEN_ALL_CONTENTS)
        if (auto* lobby = dynamic_cast<cLobbyScene*>(cSceneManager::sharedClass()->getCurScene()))
            lobby->SetAllCloseTutorialGuideEffect();
    int kind = 0;
    // Only the fixed guide scripts above are ever loaded here.
    const char* path = getOutGameScript(type, kind);
    if (g_pScriptSystem) g_pScriptSystem->SetCheckOutGameKind(kind);
    if (!scripts->LoadScript(path)) {
        SetUseOutGameScriptByManager(false);
        m_currentTutorial = TUTORIAL_NONE;
        return;
    }
    m_currentTutorial = type;
    if (g_pScriptSystem) g_pScriptSystem->ShowSkipBtn();
    engine::Node* node = scripts->getManagerNode();
    node->pause();
    if (cLuaScript* script = scripts->getRunningScript()) script->CallFn("Load", type);
    node->resume();
}

void cTutorialManager::SetUseOutGameScriptByManager(bool on) {
    CScriptMgr* scripts = CScriptMgr::sharedClass();
    scripts->SetUseInGameScript(!on);
    scripts->SetUseOutGameScript(on);
    cSceneBase* scene = cSceneManager::sharedClass()->getCurScene();
    if (!scene) return;
    engine::Node* layer = g_pScriptSystem ? g_pScriptSystem->getOutGameScriptLayer() : nullptr;
    // A guide layer the script system no longer holds (a failed load forgets it) is still the
    // scene's child under the guide's tag: it goes, so that one scene never shows two guides.
    const auto children = scene->getChildren();
    for (engine::Node* child : children)
        if (child->getTag() == kOutGameLayerTag && !(on && child == layer)) scene->removeChild(child, true);
    if (on && layer && !layer->getParent()) scene->addChild(layer, kOutGameLayerZOrder, kOutGameLayerTag);
}

void cTutorialManager::endTutorial() {
    m_completeTutorialIdx = m_currentTutorial;
    m_currentTutorial = TUTORIAL_NONE;
    if (auto* lobby = dynamic_cast<cLobbyScene*>(cSceneManager::sharedClass()->getCurScene())) {
        lobby->ShowTutorialGuide();
        lobby->ShowTutorialGuideEffect();
    }
    ClearAllTutorialDummyItem();
}

void cTutorialManager::skipTutorial() {
    if (cLuaScript* script = CScriptMgr::sharedClass()->getRunningScript()) script->CallFn("Skip", m_currentTutorial);
}

void cTutorialManager::CallTutorialUpdateState() {
    if (!g_pScriptSystem || !g_pScriptSystem->getIsOutGameLayer()) return;
    if (cLuaScript* script = CScriptMgr::sharedClass()->getRunningScript()) script->CallFn("UpdateState", m_currentTutorial);
}

bool cTutorialManager::OnCommandByOutGameLayer(engine::Node* sender, const char* name, const char* value) {
    if (!g_pScriptSystem || !g_pScriptSystem->getIsOutGameLayer()) return false;
    CScriptMgr::sharedClass()->OnCommand(sender, name, value);
    return true;
}
