#pragma once
// The login scene (id 3): from the SDK sign-in to an accepted game-server login. (So far its
// scene and the connection progress the scene frame moves; the loading screen, the sign-in
// road and its receiver come with the login's own work.)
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

protected:
    cLoginScene() : cSceneBase(SCENE_LOGIN) {}

private:
    int m_connectState = CONNECTING_STATE_NONE;
    bool m_bLoginToFacebook = false;
    bool m_bBlockContinueGame = false;
    int m_endConnectCount = 0;
};
