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

namespace {
CInGameData* s_inGameData = nullptr;
}

CInGameData* CInGameData::sharedClass() {
    if (!s_inGameData) s_inGameData = new CInGameData;
    return s_inGameData;
}

void CInGameData::purgeSharedClass() {
    delete s_inGameData;
    s_inGameData = nullptr;
}

CInGameData::~CInGameData() {
    setSceneGame(nullptr);
}

void CInGameData::setSceneGame(CSceneGame* scene) {
    if (scene == m_sceneGame) return;
    if (scene) scene->retain();
    if (m_sceneGame) m_sceneGame->release();
    m_sceneGame = scene;
}
