#pragma once
// The dice scene (id 13): the player's dice skins. (So far its scene and its layer carrying the id;
// the screen comes with its own work.)
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cDiceScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cDiceScene* node();
    // A popup of the dice screen about an item (kind 9: the purchase failed); so far the last
    // one asked for is kept.
    void ShowPopUp(int kind, const void* item) {
        m_lastPopupKind = kind;
        m_lastPopupItem = item;
    }
    int getLastPopupKind() const { return m_lastPopupKind; }

protected:
    cDiceScene() : cSceneBase(SCENE_INVENTORYDICE) {}

private:
    int m_lastPopupKind = -1;
    const void* m_lastPopupItem = nullptr;
};
