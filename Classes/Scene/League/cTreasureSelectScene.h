#pragma once
// The treasure select scene (id 7): the treasure mode's entry. (Its scene and its layer
// carrying the id; the screen itself is not built.)
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cTreasureSelectScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cTreasureSelectScene* node();

protected:
    cTreasureSelectScene() : cSceneBase(SCENE_TREASURE_SELECT) {}

    // ---- the tab it opens with ----
public:
    enum eTREASURE_SELECT_SCENE_TAB { TAB_STAGE = 0, TAB_PVP = 1 };
    // Stored before the change to this scene; the scene opens on it.
    void setTab(int tab) { m_tab = tab; }
    int getTab() const { return m_tab; }
    void OnEndScene() override;
    // 8105, the treasure login info: taken in whenever the scene is built.
    void OnReceive(int id, char* body, int length) override;

private:
    void RecvTreasureLoginInfo(char* body, int length);
    int m_tab = TAB_STAGE;
};
