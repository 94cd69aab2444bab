#pragma once
// The champion league scene (id 21): the league's room. (So far its scene and its layer carrying
// the id; the screen comes with its own work.)
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cChampionLeagueScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cChampionLeagueScene* node();

protected:
    cChampionLeagueScene() : cSceneBase(SCENE_CHAMPION_LEAGUE) {}
};
