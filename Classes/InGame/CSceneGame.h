#pragma once
// The game scene (id 11): one match on the board. (So far its scene and its layer carrying the id;
// the screen comes with its own work.)
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class CSceneGame : public cSceneBase {
public:
    static engine::Scene* scene();
    static CSceneGame* node();
    // The tutorial the next match plays (0 none).
    void setTutorialKind(int kind) { m_tutorialKind = kind; }
    int getTutorialKind() const { return m_tutorialKind; }

protected:
    CSceneGame() : cSceneBase(SCENE_INGAME) {}

private:
    int m_tutorialKind = 0;
};
