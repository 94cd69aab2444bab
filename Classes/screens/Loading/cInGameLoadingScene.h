#pragma once
// The in-game loading scene (id 10): shows a loading picture and a tip, preloads the match's
// sprite files on worker threads, reports the player ready and, once loading has ended, leads on
// into the match, a single-play request, the easy channel's matching wait, the room or the lobby.
// Built once and kept by the scene manager.
#include <string>

#include "screens/Scene/cSceneBase.h"

namespace engine {
class Scene;
}
class cInGameLoadData;
class CCZqUILayer;
class CCZqPopupEx;

class cInGameLoadingScene : public cSceneBase {
public:
    static constexpr int tagLOADING_TIP = 356;
    static constexpr int tagLOADING_PICTURE = 355;
    static constexpr int tagPOPMGR_instant_MATCHING = 357;
    static constexpr int tagOK_LAYER = 10006;
    static constexpr int tagPLAY_LAYER = 10007;
    static constexpr int kMatchingExitSeconds = 10;
    static constexpr int kMatchingGiveUpSeconds = 60;

    static engine::Scene* scene();
    static cInGameLoadingScene* node();
    ~cInGameLoadingScene() override;

    bool OnInit() override;
    void OnStartScene() override;
    void OnEndScene() override;
    void UpdateScene(float dt) override;
    void OnReconnectBeforeProcess() override;
    void OnReconnectAfterProcess() override;
    void OnCommand(engine::Node* node, void* command);

    // A restart asked during loading waits for the workers (true); this scene restarts then.
    bool reserveRestartApp();

    void StartInGameLoading(float dt);
    void MatchLoading(float dt);

    // The progress line for a load with `maxCount` files of which `left` are still queued.
    static std::string ProgressText(int maxCount, int left);

    cInGameLoadData* getLoadData() const { return m_pLoadData; }
    bool getPictureFinished() const { return m_pictureFinished; }
    int getPictureCounter() const { return m_pictureCounter; }
    CCZqUILayer* getTipLayer() const;
    CCZqPopupEx* getMatchingPopup() const;

protected:
    cInGameLoadingScene() : cSceneBase(SCENE_INGAMELOADING) {}

private:
    void destroyLoadData();
    void restoreFrameInterval();
    void writeProgress();
    void leadOn();
    void showFriendAlert();
    void sendLeaveRoom();
    void sendSingleMatch();
    void goLobbyDisconnected();
    void onPictureFinished();

    cInGameLoadData* m_pLoadData = nullptr;
    bool m_savedLazyTexture = true;
    int m_pictureCounter = -1;
    int m_matchingSeconds = 0;
    bool m_pictureFinished = false;
};
