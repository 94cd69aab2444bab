#pragma once
// The class select scene (id 6): the channel grades a player may enter. (So far its scene and its
// layer carrying the id; the screen comes with its own work.)
#include <utility>
#include <vector>

#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cClassSelectScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cClassSelectScene* node();
    // Enters a class (seed type) of the scene. (The entry itself comes with the class screen;
    // until then the classes asked for are kept in order.)
    void EnterClassLogic(int seed, bool force) { m_enteredClasses.push_back({seed, force}); }
    const std::vector<std::pair<int, bool>>& getEnteredClasses() const { return m_enteredClasses; }
    // Whether its next start shows its tutorial popup (the lobby clears it on each entry).
    bool getShowTutorialPopupOnStart() const { return m_showTutorialPopupOnStart; }
    void setShowTutorialPopupOnStart(bool v) { m_showTutorialPopupOnStart = v; }

private:
    std::vector<std::pair<int, bool>> m_enteredClasses;
    bool m_showTutorialPopupOnStart = false;

protected:
    cClassSelectScene() : cSceneBase(SCENE_CLASS_SELECT) {}
};
