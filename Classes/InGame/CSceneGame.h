#pragma once
// The match scene as the shell sees it: children addressed by their z-order tag. (Only that so
// far; the match itself comes with the match engine.)
#include "InGame/Framework/CInGameData.h"
#include "InGame/Framework/CInGameSceneLink.h"
#include "engine/Node.h"

class CSceneGame : public engine::Node, public CInGameSceneLink {
public:
    bool getInVisibleProcess() const override { return false; }
    static CSceneGame* create();
    // The child added under the z-order tag (its z-order and tag both), or null.
    engine::Node* getChildWithZorderTag(int tag) const { return getChildByTag(tag); }
    void removeChildWithZorderTag(int tag, bool cleanup);
    void addChildWithZorderTag(engine::Node* node, int tag);
};
