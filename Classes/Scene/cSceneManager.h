#pragma once
// The scene manager: keeps every built scene, knows the current one, fans each received
// message out to all of them, and owns the wait indicators. A change of scene tells the popup
// manager before the old scene ends and after the new one started. (So far a change of scene is
// immediate: no transition, no delayed change, no Lua hooks.)
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Scene/SceneID.h"

class cSceneBase;

class cSceneManager {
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

    static cSceneManager* sharedClass();
    static void purgeSharedClass();

    // --- scenes ---
    // Keeps a built scene (retained) under its id; a scene is built once.
    void AddScene(cSceneBase* scene);
    cSceneBase* GetSceneBase(SCENE id) const;
    cSceneBase* getCurScene() const;
    SCENE getCurSceneID() const { return m_curSceneID; }
    SCENE getPrevSceneID() const { return m_prevSceneID; }
    // Ends the current scene, starts the new one and runs onDone.
    void ChangeScene(SCENE id, const std::function<void()>& onDone = nullptr);
    void setRestoreSceneID(int id) { m_restoreSceneID = id; }
    int getRestoreSceneID() const { return m_restoreSceneID; }
    // True when it showed its own maintenance reward popup (none is built yet: false).
    bool MaintenanceCheckReward() { return false; }
    // Configuration key "UseDelayChangeScene": scene changes one frame late.
    void setUseDelayChangeScene(bool v) { m_bUseDelayChangeScene = v; }
    bool getUseDelayChangeScene() const { return m_bUseDelayChangeScene; }
    // Restarts the client through the restart scene (not from intro, patch or restart).
    void RestartApp(const char* message, int code);
    // How a scene is built again by RestoreScene.
    using SceneFactory = std::function<cSceneBase*()>;
    void registerSceneFactory(SCENE id, SceneFactory factory) { m_factories[id] = std::move(factory); }
    // Removes the scenes 3-15, 20-22 and 25-33 other than keep (0 keeps none) and builds those
    // that have a factory anew.
    void RestoreScene(SCENE keep);

    // --- server notices ---
    // Queues a notice; a queue already holding client option 102 notices is emptied first.
    void addServerMsg(const char* text, int kind);
    void clearServerMsg() { m_serverMsgs.clear(); }
    // Takes the next notice off the queue when notices are visible and a scene is shown. (The
    // notice box and the rolling notice that show it come with the notice screens.)
    void ShowServerMessage();
    std::size_t getServerMsgCount() const { return m_serverMsgs.size(); }
    void setVisibleServerNotice(bool visible) { m_bVisibleServerNotice = visible; }
    bool getVisibleServerNotice() const { return m_bVisibleServerNotice; }

    // --- receiving ---
    // Heartbeat 100 is answered on each open connection and goes no further; any other
    // message goes to the Lua hook "BegineReceive", every built scene, the long-lived popups'
    // receivers and the Lua hook "FinishReceive", in that order.
    void RecvPacketProcess(char* data, int id, int size);
    // The hook engine's entry ("BegineReceive" / "FinishReceive" of "luaMain.lua").
    using LuaReceiveHook = std::function<void(const char* hook, char* data, int id, int size)>;
    void setLuaReceiveHook(LuaReceiveHook hook) { m_luaReceiveHook = std::move(hook); }
    // The static receivers of the item shop tab, the buff list and the family mission popups.
    using StaticReceiver = std::function<void(char* data, int id, int size)>;
    void addStaticReceiver(StaticReceiver receiver) { m_staticReceivers.push_back(std::move(receiver)); }

    // --- indicators ---
    void BuildIndicator(bool show);
    void BuildIndicator(bool show, int tag);
    void BuildIndicatorPopup(bool show);
    bool IsStayReconnected() const { return m_bStayReconnecting; }
    void setStayReconnected(bool v) { m_bStayReconnecting = v; }
    void HideKeyboard();
    // Set while the in-game loading is under way (a return to a VIP room counts as one).
    void setInGameLoading(bool v) { m_bInGameLoading = v; }
    bool getInGameLoading() const { return m_bInGameLoading; }

private:
    cSceneManager() = default;
    ~cSceneManager();

    struct ServerMsg {
        std::string text;
        int kind;
    };
    std::map<int, cSceneBase*> m_scenes;
    std::map<int, SceneFactory> m_factories;
    std::deque<ServerMsg> m_serverMsgs;
    bool m_bVisibleServerNotice = true;
    LuaReceiveHook m_luaReceiveHook;
    std::vector<StaticReceiver> m_staticReceivers;
    SCENE m_curSceneID = SCENE_NONE;
    SCENE m_prevSceneID = SCENE_NONE;
    int m_restoreSceneID = 0;
    bool m_bStayReconnecting = false;
    bool m_bUseDelayChangeScene = false;
    bool m_bInGameLoading = false;
};
