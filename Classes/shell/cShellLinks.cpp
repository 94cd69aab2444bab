// The reach-up interfaces' slots and the neutral implementations that answer until the app's
// start-up sets the real ones.
#include "cPopupHost.h"
#include "cSceneNavigator.h"

namespace {
class NoSceneNavigator final : public cSceneNavigator {
public:
    SCENE getCurSceneID() const override { return SCENE_NONE; }
    engine::Node* getCurScene() const override { return nullptr; }
    engine::Node* GetSceneBase(SCENE) const override { return nullptr; }
    void OnDisconnect(engine::Node*) override {}
    SCENE getSceneID(engine::Node*) const override { return SCENE_NONE; }
    void ChangeScene(SCENE) override {}
    // The callback is dropped, not run: it is promised for the moment a new scene is shown, and
    // here none is.
    void ChangeScene(SCENE, const std::function<void()>&) override {}
    void setRestoreSceneID(int) override {}
    void setInGameLoading(bool) override {}
    bool IsStayReconnected() const override { return false; }
    bool StartStayReConnect() override { return false; }
    int getPatchMode() const override { return 0; }
    void ReleaseOutGameLayer() override {}
    void sendClientPushMasterVenWarningTime() override {}
};

class NoPopupHost final : public cPopupHost {
public:
    void BuildIndicator(bool) override {}
    void BuildIndicator(bool, int) override {}
    void BuildIndicatorPopup(bool) override {}
    void HideKeyboard() override {}
    void hideChatKeyboard() override {}
    void CloseWebViewPopup(int) override {}
    bool isWebView(engine::Node*) const override { return false; }
};

NoSceneNavigator g_noSceneNavigator;
NoPopupHost g_noPopupHost;
// Both slots are null before any global constructor runs, so a get() made that early takes the
// neutral branch.
cSceneNavigator* g_sceneNavigator = nullptr;
cPopupHost* g_popupHost = nullptr;
}  // namespace

// The slot is read on each call. A reference kept from before a set() still leads to the earlier
// implementation, so ask again instead of storing it.
cSceneNavigator& cSceneNavigator::get() { return g_sceneNavigator ? *g_sceneNavigator : g_noSceneNavigator; }
// Takes no ownership: the implementation replaced here is not deleted, and its owner must keep the
// new one alive while it is set.
void cSceneNavigator::set(cSceneNavigator* navigator) { g_sceneNavigator = navigator; }

cPopupHost& cPopupHost::get() { return g_popupHost ? *g_popupHost : g_noPopupHost; }
void cPopupHost::set(cPopupHost* host) { g_popupHost = host; }
