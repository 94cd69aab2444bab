#pragma once
// The treasure select scene (id 7), the treasure mode's hub: the stage tab with the PvE maps and
// the PvP tab with the attack and defence doors, the guide buttons, the treasure login info
// (8105) and the PvE attack-ready answer (8106), which plays the stage map and opens the duel.
#include "screens/Scene/cSceneBase.h"

namespace engine {
class Scene;
}
class CCZqUILayer;
class cTreasurePveStageMenuItem;
class cTreasurePvpMainMenuItem;

class cTreasureSelectScene : public cSceneBase {
public:
    static constexpr int kTabLayerTag = 551;
    static constexpr int kPuzzleEventKind = 96;

    static engine::Scene* scene();
    static cTreasureSelectScene* node();

    enum eTREASURE_SELECT_SCENE_TAB { TAB_STAGE = 0, TAB_PVP = 1 };
    // Stored before the change to this scene; the scene opens on it.
    void setTab(int tab) { m_tab = tab; }
    // Switches the shown tab at once; other values only store the tab.
    void updateTab(int tab);

    bool OnInit() override;
    void OnStartScene() override;
    void OnEndScene() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    void OnCommand(engine::Node* sender, void* command);
    void OnCommandTreasureTutorialPopup(engine::Node* sender, void* command);
    void OnReceive(int id, char* body, int length) override;
    void SkipTreasureSelectTutorial();

    CCZqUILayer* getTabLayer() const;
    // The menus inside the background's "<layer>stage" (552) and "<layer>pvp" (553).
    cTreasurePveStageMenuItem* getPveMenu() const;
    cTreasurePvpMainMenuItem* getPvpMenu() const;

protected:
    cTreasureSelectScene() : cSceneBase(SCENE_TREASURE_SELECT) {}

private:
    void RecvTreasureLoginInfo(char* body, int length);
    void RecvAttackReady(char* body, int length);
    int m_tab = TAB_STAGE;
};
