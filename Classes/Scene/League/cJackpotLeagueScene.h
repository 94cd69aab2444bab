#pragma once
// The jackpot league scene (id 33): the league's room. (So far its scene and its layer carrying the
// id; the screen comes with its own work.)
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cJackpotLeagueScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cJackpotLeagueScene* node();

protected:
    cJackpotLeagueScene() : cSceneBase(SCENE_JACKPOT_LEAGUE) {}
};
