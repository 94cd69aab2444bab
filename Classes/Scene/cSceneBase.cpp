/*
 * Puts a scene's layer into a new engine scene under the fixed layer tag, walks node trees to
 * switch effect views, and passes the reconnect steps on to the popup manager.
 */
#include "Scene/cSceneBase.h"

#include "Scene/cPlayEffectView.h"
#include "Util/GlobalTags.h"
#include "Util/cPopUpManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"

engine::Scene* cSceneBase::wrapInScene(cSceneBase* layer, SCENE id) {
    if (!layer) {
        engine::log("cSceneBase: scene %d has no layer", static_cast<int>(id));
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    layer->setTag(kLayerTag);
    layer->setSceneID(id);
    scene->addChild(layer);
    return scene;
}

void cSceneBase::SetAllChildPlayEffect(engine::Node* root, bool play, bool unused) {
    if (!root) return;
    // play is a local copy, so forcing it on reaches this popup and everything below it, while its
    // siblings keep the caller's value.
    if (root->getTag() == tagPOPMGR_instant_cCharacterCardLuckyItemPopup) play = true;
    if (auto* view = dynamic_cast<cPlayEffectView*>(root)) view->setPlayEffect(play);
    for (engine::Node* child : root->getChildren()) SetAllChildPlayEffect(child, play, unused);
}

void cSceneBase::ReconnectBeforeProcess() { cPopUpManager::sharedClass()->OnReconnectBeforeProcess(); }

void cSceneBase::ReconnectAfterProcess() { cPopUpManager::sharedClass()->OnReconnectAfterProcess(); }
