#pragma once
// The treasure attack lobby (id 25). (So far its scene and its layer carrying the id; the screen
// comes with its own work.)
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
