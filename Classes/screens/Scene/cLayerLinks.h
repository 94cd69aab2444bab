#pragma once
// The screens' side of the interfaces that the layers below them call upward: the scene
// navigator and the popup host (Shell), the match state (the account model), the toolkit host
// (the UI toolkit, screens/Scene/cToolkitLinks.h), the account and client hosts (screens/Scene/cHostLinks.h),
// the client's request sender and the model's own (screens/Scene/cModelLinks.h). Connect() sets them
// all once; the app's start-up calls it. Each implementation forwards to the owner's shared
// object at the time of the call, so purging an owner never leaves a dangling pointer behind.
#include "shell/cPopupHost.h"
#include "shell/cSceneNavigator.h"
#include "model/Account/cMatchState.h"

class cSceneManagerNavigator : public cSceneNavigator {
public:
    SCENE getCurSceneID() const override;
    engine::Node* getCurScene() const override;
    engine::Node* GetSceneBase(SCENE id) const override;
    void OnDisconnect(engine::Node* scene) override;
    SCENE getSceneID(engine::Node* scene) const override;
    void ChangeScene(SCENE id) override;
    void ChangeScene(SCENE id, const std::function<void()>& callback) override;
    void setRestoreSceneID(int id) override;
    void setInGameLoading(bool loading) override;
    bool IsStayReconnected() const override;
    bool StartStayReConnect() override;
    int getPatchMode() const override;
    void ReleaseOutGameLayer() override;
    void sendClientPushMasterVenWarningTime() override;
};

class cScenePopupHost : public cPopupHost {
public:
    void BuildIndicator(bool show) override;
    void BuildIndicator(bool show, int tag) override;
    void BuildIndicatorPopup(bool show) override;
    void HideKeyboard() override;
    void hideChatKeyboard() override;
    void CloseWebViewPopup(int tag) override;
    bool isWebView(engine::Node* node) const override;
};

class cInGameMatchState : public cMatchState {
public:
    bool GetIngameFlagOnOff(int flag) const override;
    cPlayer* GetMyPlayerInfoInGame() const override;
    cPlayer* GetPlayerInfo(int slot) const override;
    int GetMyControlPlayerServerPnumByNowTurn() const override;
};

class cLayerLinks {
public:
    // Sets the interfaces to the screens' implementations.
    static void Connect();
    // Sets them back to their neutral answers.
    static void Disconnect();
};
