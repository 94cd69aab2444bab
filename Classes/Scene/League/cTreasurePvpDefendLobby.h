#pragma once
// The treasure defend lobby (id 26). (Its scene and its layer carrying the id; the screen itself
// is not built.)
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
