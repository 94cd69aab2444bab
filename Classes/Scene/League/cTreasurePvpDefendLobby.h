#pragma once
// The treasure defend lobby (id 26). (So far its scene and its layer carrying the id; the screen
// comes with its own work.)
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cTreasurePvpDefendLobby : public cSceneBase {
public:
    static engine::Scene* scene();
    static cTreasurePvpDefendLobby* node();

protected:
    cTreasurePvpDefendLobby() : cSceneBase(SCENE_TREASUREPVPDEFEND) {}
};
