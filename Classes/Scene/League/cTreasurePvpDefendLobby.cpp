#include "Scene/League/cTreasurePvpDefendLobby.h"

#include "engine/Scene.h"

engine::Scene* cTreasurePvpDefendLobby::scene() { return createScene<cTreasurePvpDefendLobby>(SCENE_TREASUREPVPDEFEND); }

cTreasurePvpDefendLobby* cTreasurePvpDefendLobby::node() {
    auto* layer = new cTreasurePvpDefendLobby;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
