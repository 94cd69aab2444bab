#pragma once
// The login scene (id 3): from the SDK sign-in to an accepted game-server login. (So far its
// scene and the connection progress the scene frame moves; the loading screen, the sign-in
// road and its receiver come with the login's own work.)
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

// The status the loading screen shows; 10 also reports a friend list cut to 500.
enum ConnectingState : int {
    CONNECTING_STATE_NONE = 0,
    CONNECTING_STATE_TOUCH = 1,
    CONNECTING_STATE_SIGN_IN = 2,
    CONNECTING_STATE_3 = 3,
    CONNECTING_STATE_4 = 4,
    CONNECTING_STATE_FRIEND_LIST = 5,
    CONNECTING_STATE_SERVER_ADDRESS = 6,
    CONNECTING_STATE_GAME_START = 7,
    CONNECTING_STATE_8 = 8,
    CONNECTING_STATE_MASTER = 9,
    CONNECTING_STATE_FRIEND_LIMIT = 10,
};

class cLoginScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cLoginScene* node();

    virtual int getConnectState() const { return m_connectState; }
    virtual void setConnectState(int v) { m_connectState = v; }
    virtual bool getLoginToFacebook() const { return m_bLoginToFacebook; }
    virtual void setLoginToFacebook(bool v) { m_bLoginToFacebook = v; }
    virtual bool getBlockContinueGame() const { return m_bBlockContinueGame; }
    virtual void setBlockContinueGame(bool v) { m_bBlockContinueGame = v; }

    // Moves the connection progress to a state; the value is kept even before the loading
    // screen exists.
    void UpdateConnect(int state);
    // The friend data of the first load arrived: progress 7, then the step to the first scene
    // (counted until that step is built).
    void EndConnect();
    int getEndConnectCount() const { return m_endConnectCount; }

    // ---- login answers and the step to the first scene (cLoginSceneAnswers.cpp) ----
    void OnReceive(char* data, int id, int length) override;
    // The ids of the login answers, the server time, the common attendance and the leagues;
    // false for any other id.
    bool OnReceiveLoginAnswer(char* data, int id, int length);
    void StartGame();
    void PreLoad();
    void OnCallBackPreLoadComplete() override;
    void ChangeLobbyScene();
    // The board tables' failure box while this scene is current: back to the intro.
    void OnRghLoadFailed(engine::Node* node, void* data);
    // The sprite files the step to the first scene preloads, in order.
    static const char* const kPreLoadFiles[9];
    int getPreLoadCount() const { return m_preLoadCount; }
    int getPromotionViewCount() const { return m_promotionViews; }
    // Seconds until the season-opening notification: 300 s before an opening more than 300 s
    // ahead of the server time; 0 for none.
    static int64_t SeasonNoticeDelay(int64_t open, int64_t now);

protected:
    cLoginScene() : cSceneBase(SCENE_LOGIN) {}
    void onAcceptLogin(char* data, int length);
    void onNoGameChar();
    void onServerTime(char* data, int length);
    void onCommonAttendList(char* data, int length);
    void onSeasonInfo(int type, char* data, int length);
    void onLeagueInfo(int type, char* data, int length);
    void onLeagueInfoList(int type, char* data, int length);
    void onSeasonReward(int type, char* data, int length);
    void onJackpotRankReward(char* data, int length);
    void onPreLoadDone();
    int m_preLoadCount = 0;
    int m_promotionViews = 0;
    std::unique_ptr<std::vector<std::string>> m_preLoadKeys;

private:
    int m_connectState = CONNECTING_STATE_NONE;
    bool m_bLoginToFacebook = false;
    bool m_bBlockContinueGame = false;
    int m_endConnectCount = 0;
};
