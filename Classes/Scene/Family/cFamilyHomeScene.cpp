#include "Scene/Family/cFamilyHomeScene.h"

#include "engine/Scene.h"

engine::Scene* cFamilyHomeScene::scene() { return createScene<cFamilyHomeScene>(SCENE_FAMILY_HOME); }

cFamilyHomeScene* cFamilyHomeScene::node() {
    auto* layer = new cFamilyHomeScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
