/*
 * Connects the lower layers to the screens by giving each of their interfaces an implementation
 * from this side. The implementations fetch the scene manager, the match helper or another owner
 * on every call, and answer with a neutral value where an optional owner is absent. Connect must
 * run before a lower layer expects real answers, and Disconnect takes back what Connect set.
 */
#include "cLayerLinks.h"

#include "screens/InGame/cInGameHelper.h"
#include "client/cNetRequestSender.h"
#include "screens/Platform/cVkWebView.h"
#include "ui/CCZqWebViewLayer.h"
#include "screens/Chat/cChatUiPopup.h"
#include "screens/Family/cFamilyManager.h"
#include "cHostLinks.h"
#include "screens/Patch/KaroPatchManager.h"
#include "screens/Patch/KaroPatchManager_Vestan.h"
#include "screens/Popup/cWebViewPopup.h"
#include "screens/Reconnect/cReConnectScene.h"
#include "cModelLinks.h"
#include "cSceneBase.h"
#include "cSceneManager.h"
#include "cToolkitLinks.h"
#include "screens/Script/cScriptSystem.h"

// ---- scene navigator ----

SCENE cSceneManagerNavigator::getCurSceneID() const { return cSceneManager::sharedClass()->getCurSceneID(); }

engine::Node* cSceneManagerNavigator::getCurScene() const { return cSceneManager::sharedClass()->getCurScene(); }

engine::Node* cSceneManagerNavigator::GetSceneBase(SCENE id) const {
    return cSceneManager::sharedClass()->GetSceneBase(id);
}

// A null node, or one that is not a cSceneBase, is ignored.
void cSceneManagerNavigator::OnDisconnect(engine::Node* scene) {
    if (auto* base = dynamic_cast<cSceneBase*>(scene)) base->OnDisconnect();
}

// Gives SCENE_NONE for null and for nodes that are not a cSceneBase, so callers may pass any node.
SCENE cSceneManagerNavigator::getSceneID(engine::Node* scene) const {
    auto* base = dynamic_cast<cSceneBase*>(scene);
    return base ? base->getSceneID() : SCENE_NONE;
}

void cSceneManagerNavigator::ChangeScene(SCENE id) { cSceneManager::sharedClass()->ChangeScene(id); }

void cSceneManagerNavigator::ChangeScene(SCENE id, const std::function<void()>& callback) {
    cSceneManager::sharedClass()->ChangeScene(id, callback);
}

void cSceneManagerNavigator::setRestoreSceneID(int id) { cSceneManager::sharedClass()->setRestoreSceneID(id); }

void cSceneManagerNavigator::setInGameLoading(bool loading) { cSceneManager::sharedClass()->setInGameLoading(loading); }

bool cSceneManagerNavigator::IsStayReconnected() const { return cSceneManager::sharedClass()->IsStayReconnected(); }

// Starts only when the reconnect scene exists. True means that the start was requested, not that
// the connection is back.
bool cSceneManagerNavigator::StartStayReConnect() {
    if (!cSceneManager::sharedClass()->GetSceneBase(SCENE_RECONNECT)) return false;
    cReConnectScene::StartStayReConnect();
    return true;
}

// Only one kind of patch state has a mode. With no patch manager, no state, or a state of another
// type, the cast chain ends in null and the answer is 0.
int cSceneManagerNavigator::getPatchMode() const {
    KaroPatchManager* patch = KaroPatchManager::getInstance();
    auto* vestan = patch ? dynamic_cast<KaroPatchManager_Vestan*>(patch->getState()) : nullptr;
    return vestan ? vestan->getPatchMode() : 0;
}

// The script system is a global that may be null, in which case there is no layer to release.
void cSceneManagerNavigator::ReleaseOutGameLayer() {
    if (g_pScriptSystem) g_pScriptSystem->ReleaseOutGameLayer();
}

void cSceneManagerNavigator::sendClientPushMasterVenWarningTime() {
    cFamilyManager::sharedClass()->sendClientPushMasterVenWarningTime();
}

// ---- popup host ----

void cScenePopupHost::BuildIndicator(bool show) { cSceneManager::sharedClass()->BuildIndicator(show); }

void cScenePopupHost::BuildIndicator(bool show, int tag) { cSceneManager::sharedClass()->BuildIndicator(show, tag); }

void cScenePopupHost::BuildIndicatorPopup(bool show) { cSceneManager::sharedClass()->BuildIndicatorPopup(show); }

void cScenePopupHost::HideKeyboard() { cSceneManager::sharedClass()->HideKeyboard(); }

void cScenePopupHost::hideChatKeyboard() {
    if (cChatUiPopup* chat = cChatUiPopup::get()) chat->hideKeyboard();
}

void cScenePopupHost::CloseWebViewPopup(int tag) { cWebViewPopup::CloseWebViewPopup(tag); }

// The two web view classes are tested separately, and either one is enough. Null gives false,
// since a cast of null stays null.
bool cScenePopupHost::isWebView(engine::Node* node) const {
    return dynamic_cast<CCZqWebViewLayer*>(node) || dynamic_cast<cVkWebView*>(node);
}

// ---- match state ----

bool cInGameMatchState::GetIngameFlagOnOff(int flag) const {
    // The helper may be null, and then the four queries here answer false, null, null and -1.
    return gInGameHelper && gInGameHelper->GetIngameFlagOnOff(flag);
}

cPlayer* cInGameMatchState::GetMyPlayerInfoInGame() const {
    return gInGameHelper ? gInGameHelper->GetMyPlayerInfoInGame() : nullptr;
}

cPlayer* cInGameMatchState::GetPlayerInfo(int slot) const {
    return gInGameHelper ? gInGameHelper->GetPlayerInfo(slot) : nullptr;
}

// Test for -1 before using the result as an index or sending it on.
int cInGameMatchState::GetMyControlPlayerServerPnumByNowTurn() const {
    return gInGameHelper ? gInGameHelper->GetMyControlPlayerServerPnumByNowTurn() : -1;
}

// ---- wiring ----

namespace {
// These objects live at namespace scope, so the addresses given out by Connect stay valid after it
// returns. The interfaces get plain pointers to them; nothing is allocated or freed here.
cSceneManagerNavigator g_navigator;
cScenePopupHost g_popupHost;
cInGameMatchState g_matchState;
cGameToolkitHost g_toolkitHost;
cSceneAccountHost g_accountHost;
cSceneClientHost g_clientHost;
cNetRequestSender g_requestSender;
}  // namespace

// Sets the model's own links first and then the seven interfaces of this file. A second call just
// sets the same addresses again.
void cLayerLinks::Connect() {
    modellinks::Connect();
    cSceneNavigator::set(&g_navigator);
    cPopupHost::set(&g_popupHost);
    cMatchState::set(&g_matchState);
    cToolkitHost::set(&g_toolkitHost);
    cAccountHost::set(&g_accountHost);
    cClientHost::set(&g_clientHost);
    cRequestSender::set(&g_requestSender);
}

// Mirrors Connect line by line. An interface added there needs its null here too, or it would go
// on reaching the screens after the disconnect.
void cLayerLinks::Disconnect() {
    modellinks::Disconnect();
    cSceneNavigator::set(nullptr);
    cPopupHost::set(nullptr);
    cMatchState::set(nullptr);
    cToolkitHost::set(nullptr);
    cAccountHost::set(nullptr);
    cClientHost::set(nullptr);
    cRequestSender::set(nullptr);
}
