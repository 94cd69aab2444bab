#include "InGame/CSceneGame.h"

CSceneGame* CSceneGame::create() {
    auto* scene = new CSceneGame();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

void CSceneGame::removeChildWithZorderTag(int tag, bool cleanup) {
    while (engine::Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void CSceneGame::addChildWithZorderTag(engine::Node* node, int tag) {
    if (node) addChild(node, tag, tag);
}
