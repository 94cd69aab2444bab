#pragma once
// The guide scene (id 28): the game guide tab, an accordion of categories whose pages open in a
// web view, and the item evaluation tab with the two encyclopedia entries. The guide entries
// the player has opened are remembered in the options object so their new marks stay off.
#include <set>

#include "screens/Scene/cSceneBase.h"

namespace engine {
class Scene;
}
class cGameGuide;

class cGuideScene : public cSceneBase {
public:
    static constexpr int kGuideLayerTag = 210;
    static constexpr int kTabGuideTag = 211;
    static constexpr int kTabItemTag = 212;
    static constexpr int kTabGuide = 0;
    static constexpr int kTabItemEvaluate = 1;

    static engine::Scene* scene();
    static cGuideScene* node();

    bool OnInit() override;
    void OnStartScene() override;
    void OnEndScene() override;
    void OnReconnectAfterProcess() override;
    void closeWebView() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

    void UpdateState(int tab);
    int getCurrentTab() const { return m_tab; }
    cGameGuide* getGameGuide() const;

    // A mission's jump: the guide opens on the page once the scene has started.
    static void missionGuideAndChangeScene(int category, int page);
    void setPendingJump(int category, int page);
    void GotoGuidePage(int category, int page);

    bool CheckGuideNewState();
    void setShownNewIcon(int category, int page);
    void addSeenKey(int key);
    const std::set<int>& getSeenKeys() const { return m_seen; }
    void loadSeenKeys();
    void saveSeenKeys();

    void OnCommand(engine::Node* sender, void* command);

protected:
    cGuideScene() : cSceneBase(SCENE_GUIDE) {}

private:
    void goBack();

    int m_tab = kTabGuide;
    std::set<int> m_seen;
    int m_jumpCategory = -1;
    int m_jumpPage = -1;
    bool m_jumpPending = false;
};
