#include "Scene/Card/cCollectionScene.h"

#include "engine/Scene.h"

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
}

engine::Scene* cCollectionScene::scene() { return wrapInScene(create(), SCENE_COLLECTION); }
