/*
 * Answers the model's requests for popups, scripts, platform data and the login screen. Nodes
 * arrive as plain engine nodes and are cast to the screen type a call needs; a node of another
 * type is ignored or gets a neutral answer. Popups built here are returned without being added to
 * a scene, so the caller places them. modellinks::Connect hands the objects out, and
 * cLayerLinks::Connect calls it.
 */
#include "cModelLinks.h"

#include "screens/Platform/CQuillstarCallBack.h"
#include "screens/Platform/JniCalls.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "screens/League/cLeagueResultPopups.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/Login/cLoginScene.h"
#include "screens/Mail/cMailBoxPopup.h"
#include "screens/Mission/cMissionScreenLinks.h"
#include "cSceneBase.h"
#include "cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "screens/Common/cLimitSeedPopup.h"
#include "screens/Common/cMessageBox.h"
#include "ui/Text/cStringTable.h"

#include <string>

// ---- popups and scenes ----

engine::Node* cScenePopupScreens::LimitSeedPopup(int seed, int deckType, bool dual) {
    // Gives null both when the popup cannot be created and when initPop refuses, so the caller
    // never gets a half-built one.
    cLimitSeedPopup* popup = cLimitSeedPopup::node();
    if (!popup || !popup->initPop(seed, deckType, dual)) return nullptr;
    return popup;
}

engine::Node* cScenePopupScreens::PackageRewardDayBox(int day) {
    std::string body = cStringTable::sharedClass()->getText("v66_gsp0001").c_str();
    const std::string mark = "##packticketday##";
    const std::string value = std::to_string(day);
    // Replaces each mark and goes on searching behind the inserted number, so new text is not
    // scanned again. With day 3, "Day ##packticketday## left" has its mark at 4, becomes "Day 3
    // left", and the search resumes at 5.
    for (size_t at = body.find(mark); at != std::string::npos; at = body.find(mark, at + value.size()))
        body.replace(at, mark.size(), value);
    cMessageBox* box = cMessageBox::ShowZqStringMessageBoxNotAddChild(
        9, ZqString(body.c_str()), cStringTable::sharedClass()->getText("v66_gsp0004"));
    if (box) box->SetBtnText("v66_gsp0005", "");
    return box;
}

int cScenePopupScreens::ShowLeagueResultPopup(int seasonType, int rewardType, int sceneId, int pending) {
    return leaguepopups::ShowResultPopup(seasonType, rewardType, sceneId, pending);
}

// Concerns message boxes alone; other popups and null are left as they are.
void cScenePopupScreens::runOnDestroy(engine::Node* popup) {
    if (auto* box = dynamic_cast<cMessageBox*>(popup)) box->runOnDestroy();
}

// True says that the popup was a mailbox, not that there was any gift info to remove.
bool cScenePopupScreens::RemoveAllGiftInfoScene(engine::Node* popup) {
    auto* mailbox = dynamic_cast<cMailBoxPopup*>(popup);
    if (!mailbox) return false;
    mailbox->RemoveAllGiftInfoScene();
    return true;
}

// The model's interface takes the id as a plain int; SCENE_NONE stands for null or a node that is
// no cSceneBase.
int cScenePopupScreens::getSceneID(engine::Node* scene) const {
    auto* base = dynamic_cast<cSceneBase*>(scene);
    return base ? base->getSceneID() : SCENE_NONE;
}

void cScenePopupScreens::endOrderPopup(engine::Node* scene) {
    if (auto* base = dynamic_cast<cSceneBase*>(scene)) base->endOrderPopup();
}

void cScenePopupScreens::SetAllChildPlayEffect(engine::Node* scene, bool play) {
    cSceneBase::SetAllChildPlayEffect(scene, play, false);
}

// Two things must hold: the node is a cSceneBase, and the lobby layer it reports is really a
// cLobbyScene. A scene showing another layer, or none, gives false.
bool cScenePopupScreens::IsLobbyLayerShown(engine::Node* scene) const {
    auto* base = dynamic_cast<cSceneBase*>(scene);
    return base && dynamic_cast<cLobbyScene*>(base->getCurLobbyLayer());
}

// ---- the out-game script system ----

bool cScriptSystemOutGame::GetUseOutGameScript() const { return CScriptMgr::sharedClass()->GetUseOutGameScript(); }

// The script system may be null; this query and the two like it then answer false.
// GetUseOutGameScript differs and asks the script manager instead.
bool cScriptSystemOutGame::getIsOutGameLayer() const { return g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer(); }

bool cScriptSystemOutGame::GetCheckOutGameKind(int kind) const {
    return g_pScriptSystem && g_pScriptSystem->GetCheckOutGameKind(kind);
}

bool cScriptSystemOutGame::IsScriptLayer() const { return g_pScriptSystem && g_pScriptSystem->IsScriptLayer(); }

void cScriptSystemOutGame::CloseScript() {
    // Existence is asked first, so closing does not call for a manager when there is none.
    if (CScriptMgr::hasSharedClass()) CScriptMgr::sharedClass()->CloseScript(true);
}

// ---- the platform bridges ----

void cScenePlatformBridge::setLanguage(const char* locale) { KaroQuillstarSManager::sharedClass()->setLanguage(locale); }

std::string cScenePlatformBridge::getDeviceKey() const { return CQuillstarCallBack::sharedClass()->getDeviceKey(); }

// The leading :: picks the global function. Without it the name would find this method, which
// would call itself without end.
std::string cScenePlatformBridge::JGetSystemLocale() const { return ::JGetSystemLocale(); }

// ---- the login screen ----

static_assert(cLoginScreen::kConnectingStateFriendLimit == CONNECTING_STATE_FRIEND_LIMIT,
              "the model names the login scene's friend-limit state");

// Peeks at the scene manager and checks the scene's type, so a state that arrives with no manager
// or no login scene is dropped.
void cSceneLoginScreen::UpdateConnect(int state) {
    cSceneManager* scenes = cSceneManager::peekSharedClass();
    if (auto* login = scenes ? dynamic_cast<cLoginScene*>(scenes->GetSceneBase(SCENE_LOGIN)) : nullptr)
        login->UpdateConnect(state);
}

// ---- wiring ----

namespace {
// Kept at namespace scope so that the pointers set below outlive the call to Connect.
cScenePopupScreens g_popupScreens;
cScriptSystemOutGame g_outGameScript;
cScenePlatformBridge g_platformBridge;
cSceneLoginScreen g_loginScreen;
cSceneMissionScreens g_missionScreens;
}  // namespace

// Each interface keeps a pointer to one of the objects above. Keep this list and the one in
// Disconnect in step.
void modellinks::Connect() {
    cPopupScreens::set(&g_popupScreens);
    cOutGameScript::set(&g_outGameScript);
    cPlatformBridge::set(&g_platformBridge);
    cLoginScreen::set(&g_loginScreen);
    cMissionScreens::set(&g_missionScreens);
}

void modellinks::Disconnect() {
    cPopupScreens::set(nullptr);
    cOutGameScript::set(nullptr);
    cPlatformBridge::set(nullptr);
    cLoginScreen::set(nullptr);
    cMissionScreens::set(nullptr);
}
