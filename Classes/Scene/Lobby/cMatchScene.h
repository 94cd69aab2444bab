#pragma once
// The match scene (id 8): the automatic match search. (So far its scene and its layer carrying the
// id; the screen comes with its own work.)
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cMatchScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cMatchScene* node();
    // How the search was asked for: 2 is a friend match (a refused match asks again for it).
    int getMulti() const { return m_multi; }
    void setMulti(int multi) { m_multi = multi; }

protected:
    cMatchScene() : cSceneBase(SCENE_MATCH) {}

private:
    int m_multi = 0;
};
