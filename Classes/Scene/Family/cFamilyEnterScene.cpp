#include "Scene/Family/cFamilyEnterScene.h"

#include "engine/Scene.h"

engine::Scene* cFamilyEnterScene::scene() { return createScene<cFamilyEnterScene>(SCENE_FAMILY_ENTER); }

cFamilyEnterScene* cFamilyEnterScene::node() {
    auto* layer = new cFamilyEnterScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
