/*
 * Builds the attack lobby's scene and layer; node hands out an autoreleased layer, or null when
 * init fails.
 */
#include "Scene/League/cTreasurePvpAttackLobby.h"

#include "engine/Scene.h"

engine::Scene* cTreasurePvpAttackLobby::scene() { return createScene<cTreasurePvpAttackLobby>(SCENE_TREASUREPVPATTACK); }

cTreasurePvpAttackLobby* cTreasurePvpAttackLobby::node() {
    auto* layer = new cTreasurePvpAttackLobby;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
