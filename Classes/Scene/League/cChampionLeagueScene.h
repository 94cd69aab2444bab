#pragma once
// The champion league scene (id 21): the league's room. (Its scene and its layer carrying the
// id; the screen itself is not built.)
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cChampionLeagueScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cChampionLeagueScene* node();
    // Refreshes the league screen from the league manager (counted until the screen exists).
    void UpdateUI(bool effect) {
        (void)effect;
        ++m_uiUpdates;
    }
    int getUIUpdateCount() const { return m_uiUpdates; }

private:
    int m_uiUpdates = 0;

protected:
    cChampionLeagueScene() : cSceneBase(SCENE_CHAMPION_LEAGUE) {}
};
