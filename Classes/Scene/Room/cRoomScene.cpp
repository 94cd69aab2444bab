/*
 * Builds the room scene around its autoreleased layer and keeps the members' picture addresses.
 */
#include "Scene/Room/cRoomScene.h"

#include "engine/Scene.h"

engine::Scene* cRoomScene::scene() { return createScene<cRoomScene>(SCENE_ROOM); }

cRoomScene* cRoomScene::node() {
    auto* layer = new cRoomScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void cRoomScene::UpdateUserPicture(const std::string& uid, const std::string& picture) {
    // A later picture for the same user replaces the earlier one.
    m_userPictures[uid] = picture;
}
