#include "Scene/Card/cCollectionScene.h"

#include "engine/Scene.h"

#include "Scene/cSceneManager.h"
#include "Util/Account/cGlobal.h"
#include "Util/InitOrder.h"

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
