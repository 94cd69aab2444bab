#pragma once
// The login scene (id 3): from the SDK sign-in to an accepted game-server login. It shows a
// loading screen with a status line, signs in through the SDK bridge, connects to the master,
// checks the protocol version, asks for the game server, connects there, checks again, asks
// whether a running match is to be re-entered and sends the login request. Its receiver is
// offered every message of the run, also while other scenes are current.
#include <cstdint>
#include <string>

#include "ui/CCZqPopupEx.h"
#include "screens/Scene/cSceneBase.h"

namespace engine {
class Scene;
}
struct USERINFO;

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

    static constexpr int kTagLoadingLayer = 28;
    static constexpr int kTagChoicePopup = 101;
    static constexpr int kTagConnectOptionBox = 190;
    static constexpr int kTagFriendLimitNotice = 1000;
    static constexpr int kTagPolicyPopup = 1001;
    static constexpr int kZOrderPolicyPopup = 10;
    static constexpr int kProtocolVersion = 63;
    static constexpr int kBuildVersion = 70;

    bool OnInit() override;
    void OnStartScene() override;
    void OnEndScene() override;
    void OnReceive(int id, char* body, int length) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void OnLoadingCommand(engine::Node* sender, void* command);

    // Shows a state on the loading screen's status line; the value is kept also before the
    // loading screen exists (but not when the screen lacks its status control).
    void UpdateConnect(int state);
    void StartConnect();
    // Before the first sign-in on a device with a terms address configured: the terms consent,
    // whose OK starts the connection (true when it is shown).
    bool ShowPolicyConsent();
    void ConnectMasterServer();
    void LoginMasterServer();
    bool CheckEncourageVersion();
    bool sendCheckSNSUID();
    void processCheckSNSUID(int result, int value, const USERINFO* account);
    void resultCheckSNSUID(const USERINFO* account);
    void onCommandConnectOptionLoad(engine::Node* sender, void* command);
    void showConnectOptionNew(const char* text, const char* firstButton, const char* secondButton);
    void onCommandConnectOptionNew(engine::Node* sender, void* command);
    void onQuitCommand(engine::Node* sender, void* command);
    void LoginGameServerCheck();
    void LoginGameServer(int withdrawalRollback);
    // "<path of downloaded content>_LanguagePack/<locale>/spr/Loading.zqspr" when it exists,
    // else "spr/Loading.zqspr".
    static std::string GetFullPathLoginZqSprByLang();

    // The handlers of the connection road (bodies as received, lengths checked).
    void onMasterVersion(const char* body, int length);
    void onGameServerAddress(const char* body, int length);
    void onGameServerVersion(const char* body, int length);
    void onMapKind(const char* body, int length);
    void onCheckAccount(char* data, int length);
    // The friend data of the first load arrived: progress 7, then the step to the first scene.
    void EndConnect();

    // ---- login answers and the step to the first scene (cLoginSceneAnswers.cpp) ----
    void StartGame();
    void PreLoad();
    void OnCallBackPreLoadComplete() override;
    void ChangeLobbyScene();
    // The board tables' failure box while this scene is current: back to the intro.
    void OnRghLoadFailed(engine::Node* node, void* data);
    // The sprite files the step to the first scene preloads, in order.
    static const char* const kPreLoadFiles[9];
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

private:
    int m_nPendingAccountChecks = 0;
    int m_connectState = CONNECTING_STATE_NONE;
    bool m_bLoginToFacebook = false;
    bool m_bBlockContinueGame = false;
};

// Another account's money, dice and character, for the choice between it and the current one.
class LoginSelectInfoPopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 101;
    static LoginSelectInfoPopup* create();
    bool Init(const USERINFO* account, const char* channel, bool flag);
    void OnCommand(engine::Node* sender, void* command);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    const std::string& getSceneName() const { return m_sceneName; }
    bool getFlag() const { return m_flag; }

private:
    LoginSelectInfoPopup() = default;
    std::string m_sceneName;
    bool m_flag = false;
};
