#pragma once
// The scene manager: the one owner of every screen. It keeps a registry from scene id to a
// built engine scene (the scene's layer is its child with tag 5000), knows the current scene,
// performs every change of scene (deferred by a frame, refused or re-routed for some requests,
// with a short overlay transition and the six "luaMain.lua" hooks around the steps), rebuilds
// the registry, restarts and shuts the client down, fans each received message out to all
// built scenes, queues server notices and polls for the friend list after a login. It also owns
// the wait indicators. Main thread only.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/ZqString.h"
#include "shell/SceneID.h"
#include "engine/Ref.h"

class cSceneBase;
class cFriendInfo;
struct cJSON;

namespace engine {
class Node;
class Scene;
class RenderTexture;
}  // namespace engine

class cSceneManager : public engine::Ref {
public:
    // Tags and z-orders of the wait indicators.
    static constexpr int kIndicatorTag = 218;
    static constexpr int kIndicatorZOrder = 1033;
    static constexpr int kMatchIndicatorTag = 518;
    static constexpr int kMatchIndicatorZOrder = 1031;
    static constexpr int kDisconnectNoticeTag = 221;
    static constexpr int kTaggedIndicatorZOrder = 0x10000000;
    static constexpr float kIndicatorTimeout = 27.0f;
    static constexpr float kMatchIndicatorTimeout = 8.0f;
    static constexpr int INDICATOR_TAG_QUILLSTARS = 1002;
    // The deferred change's action on the action node.
    static constexpr int kChangeSceneActionTag = 498;
    static constexpr float kTransitionDuration = 0.22f;
    // Friend lists are read up to this many entries.
    static constexpr int kMaxFriendListItems = 500;
    static constexpr float kFriendListPollInterval = 2.0f;

    // One queued server notice: kind 0 system notice, 1 event notice, others dropped unshown.
    struct stSERVERMEG {
        int kind = 0;
        ZqString text;
    };
    // A change asked while a transition was running.
    struct ScheduleChangeSceneInfo {
        SCENE id = SCENE_NONE;
        std::function<void()> callback;
        void clear() {
            id = SCENE_NONE;
            callback = nullptr;
        }
    };
    using SceneRegistry = std::map<SCENE, engine::Scene*>;

    static cSceneManager* sharedClass();
    static void purgeSharedClass();
    static void purgeSharedClassNull();
    // The instance when one exists, without making it.
    static cSceneManager* peekSharedClass();

    virtual bool getInGameLoading() const { return m_bInGameLoading; }
    virtual void setInGameLoading(bool v) { m_bInGameLoading = v; }
    virtual int getMapKind() const { return m_nMapKind; }
    virtual void setMapKind(int v) { m_nMapKind = v; }
    virtual bool getIsSceneTransition() const { return m_bIsSceneTransition; }
    virtual void setIsSceneTransition(bool v) { m_bIsSceneTransition = v; }
    virtual int getRestoreSceneID() const { return m_nRestoreSceneID; }
    virtual void setRestoreSceneID(int v) { m_nRestoreSceneID = static_cast<SCENE>(v); }

    // --- registry ---
    // Builds the start-up scenes (intro, patch, reconnect, game, restart) and the action node.
    void Init();
    // The registered scene; with start set and a layer, that layer becomes current and starts
    // (no transition, no hook).
    engine::Scene* GetScene(SCENE id, bool start = false);
    cSceneBase* GetSceneBase(SCENE id) const;
    // Registers a layer that was built on its own, wrapped in an engine scene of its own (the
    // registry's rebuilds build their scenes through each class's scene()).
    void AddScene(cSceneBase* layer);
    const SceneRegistry* getRegistry() const { return m_pSceneRegistry; }
    cSceneBase* getCurScene() const { return m_pCurScene; }
    void setCurScene(cSceneBase* layer);
    SCENE getCurSceneID() const { return m_curSceneID; }
    // Script operations: the id is written without changing the current layer.
    void setCurSceneID(SCENE id) { m_curSceneID = id; }
    SCENE getPrevSceneID() const { return m_prevSceneID; }
    void clearMapKind() { m_nMapKind = -1; }
    engine::Node* getActionNode() const { return m_pActionNode; }
    engine::Scene* getShownScene() const { return m_pShownScene; }

    // Removes 3 to 33 (the running game scene stays when called from it) and builds them anew.
    void RestoreScene(SCENE from);
    void RestoreResource() {}

    // --- changing scenes ---
    void ChangeScene(SCENE id, const std::function<void()>& callback = nullptr);
    void ChangeSceneForScript(SCENE id, int first, int second, const std::function<void()>& callback);
    void ChangeSceneForScript(SCENE id, int first, int second) { ChangeSceneForScript(id, first, second, nullptr); }
    SCENE checkReplaceSceneID(SCENE id);
    bool CheckCirculationPatch(SCENE id) const;
    bool CheckNetworkScoket(SCENE id) const;
    void TransitionReplaceScene(SCENE id, engine::RenderTexture* snapshot);
    void FinishTransitionReplaceScene(SCENE id);
    void UpdateTransitionReplaceScene(float dt);
    void scheduleChangeScene(float dt);
    void clearScheduleChangeScene();
    const ScheduleChangeSceneInfo& getScheduleChangeSceneInfo() const { return m_scheduleChangeSceneInfo; }
    // Configuration key "UseDelayChangeScene": scene changes one frame late.
    void setUseDelayChangeScene(bool v) { m_bUseDelayChangeScene = v; }
    bool getUseDelayChangeScene() const { return m_bUseDelayChangeScene; }
    void setMapkindFromRoominfo();
    bool GotoIngameTutorial(int tutorialId);
    bool checkUseMargin() const;

    // --- restart and shutdown ---
    // Restarts the client through the restart scene (not from intro, patch or restart).
    void RestartApp(const char* reason, bool force);
    // Called by the restart scene.
    void _RestartApp();
    void ReConnect(engine::Node* node);
    void StartReConnectAction(engine::Node* node);
    void CirculationPatchTimer(float dt);
    void UnscheduleCirculationPatchTimer();
    void OnCommandCirculationPatch(engine::Node* node, void* command);
    void PauseScene();
    void ResumeScene();
    void StopScene();
    // Ends the director and the process (status 0).
    void Exit();

    // --- receiving (cSceneManagerReceive.cpp) ---
    // A message the network client opened: its id, its plain body of length bytes and its
    // 16-byte header as it arrived (receivedHeader; null for a message framed here, which
    // gets the plain header "Vk", id, body length, state 1). Heartbeat 100 is answered on
    // each open connection and goes no further; any other message goes to "BegineReceive",
    // every built scene in ascending id, the item-shop, buff-list and family-mission receivers
    // and "FinishReceive", in that order. The scenes and receivers get the id and the plain
    // body; the two hooks get the message as it was framed: its text (the framed buffer up to
    // its first zero byte), the id, and the framed length (16 + the header's body length, the
    // compressed length for a compressed message).
    void RecvPacketProcess(int id, char* body, int length, const char* receivedHeader);

    // --- server notices ---
    // Queues a notice; a queue already holding client option 102 notices is emptied first.
    void addServerMsg(const char* text, int kind);
    void clearServerMsg() { m_serverMsgs.clear(); }
    // Takes the next notice off the queue when one may roll now (no rolling notice up) and shows
    // it: kind 0 cut to whole characters within 249 bytes in the rolling system notice box, kind
    // 1 in the rolling event notice box, each in its match form in the match scene; an empty
    // text or another kind leaves unshown.
    void ShowServerMessage();
    void setVisibleServerNotice(bool visible) { m_bVisibleServerNotice = visible; }
    bool getVisibleServerNotice() const { return m_bVisibleServerNotice; }
    // A system notice cut to whole UTF-8 characters ending within the first 249 bytes.
    static std::string CutSystemNotice(const std::string& text);

    // --- friends and the SDK's JSON entry points ---
    void GetFriendList();
    void UpdateFriendList(float dt);
    void LoadFriendList(cJSON* list, std::map<std::string, cFriendInfo*>* friends, bool isFriend);
    void UpdateFriendInfo(cJSON* id, cJSON* item, cFriendInfo* info);
    void ParseUserPicture(const std::string& json);
    void UpdateUserPicture(const std::string& uid, const std::string& pictureUrl);
    void ParseOnSendMessage(const std::string& json);
    void ShowTolvoErrorMessagePopup(int status, const std::string& message);

    // ===== overlays, back key, popups, reconnect state (cSceneManagerIndicators.cpp,
    // cSceneManagerBackKey.cpp, cSceneManagerPopups.cpp, cSceneManagerOverlays*.cpp) =====
    static constexpr int kOptionPopupTag = 183;
    static constexpr int kGuidePopupTag = 1010;  // a child of the current layer, not an instant popup
    static constexpr int kGuidePopupZOrder = 5;
    static constexpr int kFriendInviteTag = 266;
    static constexpr int kFriendInviteZOrder = 1025;
    static constexpr int kGotoShopTag = 365;
    static constexpr int kBackNoticeTag = 368;
    static constexpr int kBookMarkFriendTag = 517;
    static constexpr int kReconnectPopupTag = 220;
    static constexpr int kReconnectPopupZOrder = 1032;
    static constexpr int kReconnectGameBits = 0x10000000;  // the game scene's reconnect family
    static constexpr int kLeagueMatchingPopupTag = 303;
    static constexpr int kMemoryInfoTag = 215;
    static constexpr int kMemoryInfoZOrder = 1000000;
    static constexpr int kWebEventUrlKind = 12;
    static constexpr float kBackNoticeLife = 1.0f;
    static constexpr std::size_t kInviteTextMax = 1023;

    void BuildIndicator(bool show);
    void BuildIndicator(bool show, int tag);
    void BuildIndicatorPopup(bool show);
    // A stay-reconnect is shown: the global switch is on and its popup is up (inside the game
    // scene under its reconnect family, elsewhere instant popup 220).
    bool IsStayReconnected() const;
    // Pins the answer on for callers that need the state without a popup (false unpins).
    void setStayReconnected(bool v) { m_bStayReconnecting = v; }
    void HideKeyboard();
    // Whether the back key may act now: not during a transition, a wait indicator (which
    // shows the back-key notice) or a blocking popup.
    bool GetKeyBackEnable();
    void ShowKeyBackNotice();
    void CloseKeyBackNotice();
    // Invitations: the pending invitation's popup, the declined answer's explanation and the
    // answer rule run after each scene change and on arrival.
    void BuildFriendInvite(bool show, int kind);
    void BuildSomeOneFriendInvite(int type);
    void CheckFriendInviteResponse(int type);
    // The notice text for an inviter's name: "s2341" used as a format only with exactly one %s,
    // cut to whole UTF-8 characters within 1,023 bytes.
    static std::string FormatInviteNotice(const std::string& format, const std::string& name);
    void BuildBookMarkFriend(bool show);
    void refreshBookMarkFriend();
    void HideBookMarkFriendBtn(bool visible);
    void CreateOptionPopup();
    void RemoveOptionPopup();
    void BuildOption(bool show);
    void HideOptionBtn(bool visible);
    void UpdateOption();
    void CreateGuidePopup();
    void RemoveGuidePopup();
    // The go-to-shop popup for a shortage kind; -1 only removes it.
    void BuildGotoShop(int kind, bool flag);
    // Shows the server-check reward notice when the data files hold one; true when shown.
    bool MaintenanceCheckReward();
    bool IsWebEventOn() const;
    void OpenWebEventUrl();
    void closeWebView();
    // Developer overlay of the render library's sprite count and resource size.
    void showMemoryInfo(float dt);
    // The screen-recording bridge's status callback.
    void updateRecordStatus(int state);
    // The restart scene runs the registry's release step.
    friend class cRestartScene;
    // ===== end of the overlays block =====

private:
    cSceneManager();
    ~cSceneManager() override;

    void _InitScene();
    void _InsertScene(SCENE id, engine::Scene* scene);
    void _RemoveScene(SCENE id);
    void _RemoveScenesByRestart();
    void _processChangeScene(SCENE id, const std::function<void()>& callback);
    void callSceneHook(const char* hook, SCENE from, SCENE requested);
    static bool isTransitionRunning();

    bool m_bVisibleServerNotice = true;
    std::vector<stSERVERMEG> m_serverMsgs;
    SceneRegistry* m_pSceneRegistry = nullptr;
    SCENE m_pendingTransitionTarget = SCENE_NONE;
    engine::Scene* m_pShownScene = nullptr;
    engine::Node* m_pActionNode = nullptr;  // retained
    bool m_bUseDelayChangeScene = true;
    bool m_bInGameLoading = false;
    int m_nMapKind = -1;
    bool m_bIsSceneTransition = false;
    SCENE m_nRestoreSceneID = SCENE_NONE;

public:
    // Read and written by scripts.
    SCENE m_curSceneID = SCENE_NONE;
    SCENE m_prevSceneID = SCENE_NONE;
    ScheduleChangeSceneInfo m_scheduleChangeSceneInfo;
    cSceneBase* m_pCurScene = nullptr;

private:
    bool m_bStayReconnecting = false;
};

// The SCENE constants and the scene manager's script operations for the hook scripts.
struct lua_State;
int tolua_SceneFrame_open(lua_State* L);
