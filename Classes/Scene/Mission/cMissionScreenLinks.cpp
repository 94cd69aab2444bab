/*
 * Connects mission code that knows popups as plain nodes to the real screens: it makes the popups,
 * forwards tab and reward calls to the mission popup, and answers questions about the running
 * scene.
 */
#include "Scene/Mission/cMissionScreenLinks.h"

#include "Scene/Event/cBuffDirectInfoPopup.h"
#include "Scene/Mission/cMissionPopup.h"
#include "Scene/cSceneBase.h"
#include "Scene/cSceneManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"

engine::Node* cSceneMissionScreens::MissionPopup() { return cMissionPopup::node(); }

void cSceneMissionScreens::MissionPopupUpdateTab(engine::Node* popup, int type, int64_t sequence) {
    // The cast gives null for a null node or another kind of popup, and the call is then ignored.
    if (auto* missions = dynamic_cast<cMissionPopup*>(popup)) missions->updateTab(type, sequence);
}

void cSceneMissionScreens::MissionPopupRewardCompleted(engine::Node* popup, int step) {
    if (auto* missions = dynamic_cast<cMissionPopup*>(popup)) missions->rewardCompleted(step);
}

bool cSceneMissionScreens::IsSceneTransition() const {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    // With no running scene yet the answer is false.
    return running && running->isTransition();
}

void cSceneMissionScreens::CheckClosePopup() {
    // The current scene id may have no scene object, in which case there is nothing to check.
    if (cSceneBase* scene = cSceneManager::sharedClass()->GetSceneBase(cSceneManager::sharedClass()->getCurSceneID()))
        scene->checkClosePopup();
}

engine::Node* cSceneMissionScreens::BuffDirectInfoPopup() {
    cBuffDirectInfoPopup* popup = cBuffDirectInfoPopup::node();
    // A popup whose setInfo fails is not handed out, so the caller gets null and need not test it
    // further.
    return popup && popup->setInfo() ? popup : nullptr;
}
