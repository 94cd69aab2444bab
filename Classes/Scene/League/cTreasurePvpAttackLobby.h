#pragma once
// The treasure attack lobby (id 25). (Its scene and its layer carrying the id; the screen itself
// is not built.)
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cTreasurePvpAttackLobby : public cSceneBase {
public:
    static engine::Scene* scene();
    static cTreasurePvpAttackLobby* node();

protected:
    cTreasurePvpAttackLobby() : cSceneBase(SCENE_TREASUREPVPATTACK) {}
};
