#pragma once
// The match scene as the shell sees it: children addressed by their z-order tag. (Only that so
// far; the match itself comes with the match engine.)
#include "engine/Node.h"

class CSceneGame : public engine::Node {
public:
    static CSceneGame* create();
    // The child added under the z-order tag (its z-order and tag both), or null.
    engine::Node* getChildWithZorderTag(int tag) const { return getChildByTag(tag); }
    void removeChildWithZorderTag(int tag, bool cleanup);
    void addChildWithZorderTag(engine::Node* node, int tag);
};

// The running match's data; the shell reads its match scene.
class CInGameData {
public:
    static CInGameData* sharedClass();
    static void purgeSharedClass();
    // The current match scene or null; the match sets it (held by reference).
    CSceneGame* getSceneGame() const { return m_sceneGame; }
    void setSceneGame(CSceneGame* scene);

private:
    CInGameData() = default;
    ~CInGameData();
    CSceneGame* m_sceneGame = nullptr;
};
