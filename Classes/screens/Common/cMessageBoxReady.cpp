// Ready-made boxes: one particular box each, with its own command handler.
#include <cstring>

#include "screens/InGame/CSceneGame.h"
#include "client/cNet.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "screens/LuckyItem/CLuckyItemInvenExtendPopup.h"
#include "screens/Login/cLoginScene.h"
#include "model/Social/cSNSManager.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/GlobalGameConstants.h"
#include "cMessageBox.h"
#include "cNewVersionMessagePopup.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "ui/LayoutControls.h"

namespace {
constexpr int kButtonSound = 7;
constexpr int kResultLoginDiscon = 98;  // RC_LOGIN_DISCON
constexpr int32_t kSnsWendGuest = 7;  // signed in through the partner messenger's guest login
using uilayout::isCommand;
}  // namespace

// The second parameter is unnamed and ignored, so whatever number a caller passes changes nothing.
cMessageBox* cMessageBox::ShowMessageBoxErrorDisconnect(const char* key, int) {
    cMessageBox* box = ShowMessageBox(6, key, nullptr);
    if (box) box->m_commandTarget = CommandCallback(box, &cMessageBox::OnCommandErrorDisconnect);
    return box;
}

void cMessageBox::OnCommandErrorDisconnect(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    // The answer is read before destroyUI, so the scene change depends on neither the box nor the
    // command afterwards. A command other than okBtn just removes the box.
    const bool ok = isCommand(command, "<btn>okBtn");
    destroyUI();
    if (ok) cSceneManager::sharedClass()->ChangeScene(SCENE_INTRO);
}

cMessageBox* cMessageBox::ShowMoveCubeInventory(int scene) {
    // Built without adding it to the scene, because insertOrderPopup below takes it over together
    // with the scene value. Labels and handler are set first, so the box is complete when it is
    // handed on.
    cMessageBox* box = ShowMessageBoxNotAddChild(2, "s3739", nullptr);
    if (!box) return nullptr;
    box->SetBtnText("s3737", "s3738");
    box->m_commandTarget = CommandCallback(box, &cMessageBox::OnCommandMoveCubeInventory);
    cPopUpManager::sharedClass()->insertOrderPopup(box, popup_order_cube_message, scene, false, true);
    return box;
}

void cMessageBox::OnCommandMoveCubeInventory(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (isCommand(command, "<btn>yesBtn")) {
        retain();  // destroyUI lets go of the box; the rest of the handler still runs in it
        destroyUI();
        cSceneManager* scenes = cSceneManager::sharedClass();
        const SCENE current = scenes->getCurSceneID();
        cGlobal* global = cGlobal::sharedClass();
        // Leaving from one of these three scenes marks a room move; from any other scene the flag
        // is left as it was, not cleared.
        if (current == SCENE_ROOM || current == SCENE_CHAMPION_LEAGUE || current == SCENE_JACKPOT_LEAGUE)
            global->setIsRoomMove(true);
        global->AddPrevScene(current, 0);
        scenes->ChangeScene(SCENE_CUBE);
        // Balances the retain above. autorelease puts the release off until after the handler has
        // returned, so the box outlives its own code; a new early return between the two would
        // leak the box.
        autorelease();
        return;
    }
    if (isCommand(command, "<btn>noBtn")) closePopup(nullptr);
}

cNewVersionMessagePopup* cMessageBox::ShowMessageBoxNewVersion(int type) {
    cSceneBase* scene = cSceneManager::sharedClass()->getCurScene();
    if (!scene) return nullptr;
    cNewVersionMessagePopup* popup = cNewVersionMessagePopup::node();
    if (!popup) return nullptr;
    popup->SetType(type);
    // A missing layout is only logged: the popup is still added and returned, so a non-null result
    // does not prove that something is visible.
    if (!popup->getUINode()) engine::logError("cMessageBox: the new-version notice of type %d has no layout", type);
    // The old box under this tag goes only after the new popup exists, so a failure above leaves
    // the old one in place. With the removal, a repeated call replaces the notice instead of
    // stacking a second one.
    scene->removeChildByTag(kTagMessageBox, true);
    scene->addChild(popup, kTagMessageBox, kTagMessageBox);
    return popup;
}

// ---- quitting ----

cMessageBox* cMessageBox::ShowMessageBoxTerminate() {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // A second quit request while the box is up must not stack a second box.
    if (popups->getIsInstantPopupByTag(tagSCENE_cMessageBox_GameOver)) return nullptr;
    cMessageBox* box = ShowMessageBoxNotAddChild(1, "s1724", "s1723");
    if (!box) return nullptr;
    box->SetBtnText("s1726", "s1725");
    box->m_commandTarget = CommandCallback(box, &cMessageBox::OnCommandTerminate);
    // -1 means the manager did not take the box. Callers get nullptr for that and also when a box
    // is already up, so nullptr does not tell them that no quit question is showing.
    if (popups->instantPopupCurSceneAddChild(box, tagSCENE_cMessageBox_GameOver, ZORDER_GAME_END, true) == -1)
        return nullptr;
    return box;
}

namespace {
// Shared by the zip and storage notices. The box gets one label and the same handler as the quit
// question, which accepts okBtn as well as yesBtn, so confirming the notice ends the app.
cMessageBox* showTerminateOk(const char* bodyKey) {
    cMessageBox* box = cMessageBox::ShowMessageBox(6, bodyKey, nullptr);
    if (!box) return nullptr;
    box->SetBtnText("s1726", nullptr);
    box->setCommandTarget(box, &cMessageBox::OnCommandTerminate);
    return box;
}
}  // namespace

cMessageBox* cMessageBox::ShowMessageBoxZipExtractFail() { return showTerminateOk("s4502"); }

cMessageBox* cMessageBox::ShowMessageBoxStorageShortageFail() { return showTerminateOk("v61_1127"); }

void cMessageBox::OnCommandTerminate(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    // Both names count as agreement because the quit question and the one-button notices share
    // this handler. Anything else only removes the box.
    const bool quit = isCommand(command, "<btn>yesBtn") || isCommand(command, "<btn>okBtn");
    destroyUI();
    if (quit) cUtil::Terminate();
}

// Ignores the command: every button only removes the box.
void cMessageBox::OnCommandWithDrawal2(engine::Node*, void*) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    destroyUI();
}

// ---- tutorial ----

cMessageBox* cMessageBox::ShowMessageBoxTutorial() {
    cMessageBox* box = ShowMessageBox(10, "s1848", "s1694");
    if (box) box->m_commandTarget = CommandCallback(box, &cMessageBox::OnCommandTutorial);
    return box;
}

// Looks at no command, so any button that reaches this handler starts the tutorial match; there is
// no declining here.
void cMessageBox::OnCommandTutorial(engine::Node*, void*) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    // The script flag and the map are set before the change to the loading scene, so both are in
    // place when loading begins. Without room info the map is left alone and the change still
    // happens.
    CScriptMgr::sharedClass()->SetUseInGameScript(true);
    destroyUI();
    // The scripted tutorial match plays on the first map.
    if (ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo()) room->mapKind = 0;
    cSceneManager::sharedClass()->ChangeScene(SCENE_INGAMELOADING);
}

cMessageBox* cMessageBox::ShowMessageBoxTutorialStop() {
    cSceneBase* scene = cSceneManager::sharedClass()->getCurScene();
    if (!scene) return nullptr;
    cMessageBox* box = ShowMessageBoxNotAddChild(12, "s2065", nullptr);
    if (!box) return nullptr;
    box->SetBtnText("s2066", "s2067");
    box->m_commandTarget = CommandCallback(box, &cMessageBox::OnCommandTutorialStop);
    // This tag makes the back key answer no.
    box->setTag(kTagMessageBoxTutorialStop);
    // The last argument repeats the tag from setTag, since addChild gives the child the tag it is
    // passed; a different value here would undo the back-key behaviour.
    scene->addChild(box, kMessageBoxTag, kTagMessageBoxTutorialStop);
    return box;
}

void cMessageBox::OnCommandTutorialStop(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    // A no, and a yes without a script system, both just close the box and skip nothing.
    if (isCommand(command, "<btn>yesBtn") && g_pScriptSystem) g_pScriptSystem->InGameSkipProcess();
    destroyUI();
}

// ---- lucky mileage ----

cMessageBox* cMessageBox::ShowMessageBoxMaxLuckyMileage() {
    // In the lucky item scene there is nowhere to send the player, so a plain notice is shown;
    // elsewhere the box offers to go there. Both use the same manager tag.
    if (cSceneManager::sharedClass()->getCurSceneID() == SCENE_LUCKYITEM)
        return ShowMessageBoxForPopupManagerTag(6, "s4750", "", tagPOPMGR_instant_Max_Lucky_Mileage_Popup);
    cMessageBox* box = ShowMessageBoxNotAddChild(5, "s4750", "");
    if (!box) return nullptr;
    box->SetBtnText("s9628", "s4762");
    box->m_commandTarget = CommandCallback(box, &cMessageBox::OnCommandMaxLuckyMileage);
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, tagPOPMGR_instant_Max_Lucky_Mileage_Popup,
                                                                  true) == -1)
        return nullptr;
    return box;
}

void cMessageBox::OnCommandMaxLuckyMileage(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (!isCommand(command, "<btn>yesBtn")) {
        closePopup(nullptr);
        return;
    }
    destroyUI();
    cSceneManager::sharedClass()->ChangeScene(SCENE_LUCKYITEM);
}

// ---- channel-connect choices ----

namespace {
// The texts in double quotes are not in the text table and show as written.
cMessageBox* showConnectOption(int type, const char* bodyKey, const char* titleKey, const char* yesKey,
                               const char* noKey, void (cMessageBox::*handler)(engine::Node*, void*)) {
    if (!cSceneManager::sharedClass()->getCurScene()) return nullptr;
    cMessageBox* box = cMessageBox::ShowMessageBox(type, bodyKey, titleKey);
    if (!box) return nullptr;
    box->SetBtnText(yesKey, noKey);
    box->setCommandTarget(box, handler);
    return box;
}

void selectOption(const char* type) { KaroQuillstarSManager::sharedClass()->selectChannelConnectOption(type); }
}  // namespace

cMessageBox* cMessageBox::ShowMessageBoxConnectOptionUpdateCancel() {
    return showConnectOption(2, "Select Connect Option : Update or Cancel", nullptr, "Update", "Cancel",
                             &cMessageBox::OnCommandConnectOptionUpdateCancel);
}

cMessageBox* cMessageBox::ShowMessageBoxConnectOptionLoadUpdate() {
    return showConnectOption(2, "Select Connect Option : Load or Update", nullptr, "Load", "Update",
                             &cMessageBox::OnCommandConnectOptionLoadUpdate);
}

cMessageBox* cMessageBox::ShowMessageBoxConnectOptionLogoutCancel() {
    return showConnectOption(2, "tr1027", "tr1026", "tr1028", "tr1030",
                             &cMessageBox::OnCommandConnectOptionLogoutCancel);
}

cMessageBox* cMessageBox::ShowMessageBoxConnectOptionCancel() {
    return showConnectOption(0, "tr1031", "tr1026", "tr1024", nullptr, &cMessageBox::OnCommandConnectOptionCancel);
}

cMessageBox* cMessageBox::ShowMessageBoxConnectOptionLoadCancel() {
    cMessageBox* box = showConnectOption(2, "tr1020", nullptr, "tr1021", "tr1022",
                                         &cMessageBox::OnCommandConnectOptionLoadCancel);
    // Makes the back key act as the no button, so leaving that way still passes Cancel on through
    // OnCommandConnectOptionLoadCancel.
    if (box) box->setKeyBackClickedSendCommand("<btn>noBtn");
    return box;
}

void cMessageBox::OnCommandConnectOptionUpdateCancel(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (isCommand(command, "<btn>yesBtn") || isCommand(command, "<btn>noBtn")) selectOption("Cancel");
    closePopup(nullptr);
}

void cMessageBox::OnCommandConnectOptionLoadUpdate(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (isCommand(command, "<btn>yesBtn")) selectOption("LoadChannelConnection");
    else if (isCommand(command, "<btn>noBtn")) selectOption("Cancel");
    closePopup(nullptr);
}

void cMessageBox::OnCommandConnectOptionLogoutCancel(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    // Both buttons answer with Cancel; yes also resets the session, after the answer has been
    // given.
    if (isCommand(command, "<btn>yesBtn")) {
        selectOption("Cancel");
        KaroQuillstarSManager::sharedClass()->resetSession();
    } else if (isCommand(command, "<btn>noBtn")) {
        selectOption("Cancel");
    }
    closePopup(nullptr);
}

void cMessageBox::OnCommandConnectOptionCancel(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (isCommand(command, "<btn>okBtn")) selectOption("Cancel");
    closePopup(nullptr);
}

void cMessageBox::OnCommandConnectOptionLoadCancel(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    // Yes passes LoadChannelConnection, while no or the back key passes Cancel. An unmatched
    // command closes the box with no choice passed on.
    if (isCommand(command, "<btn>yesBtn")) selectOption("LoadChannelConnection");
    else if (isCommand(command, "<btn>noBtn")) selectOption("Cancel");
    closePopup(nullptr);
}

// ---- notices ----

cMessageBox* cMessageBox::ShowMessageBoxTimeLineResult(bool success) {
    cGlobal* global = cGlobal::sharedClass();
    if (!global->getReqTimeLine()) return nullptr;
    const cPlayer* player = global->GetMyPlayerInfoInLobby();
    // Guests get no notice, and the request flag stays set because this return comes before it is
    // cleared. A missing player record counts as not a guest.
    if (player && player->GetUserInfo()->snsType == kSnsWendGuest) return nullptr;
    // Cleared before the box is made, so one request gives at most one notice, even when making
    // the box fails.
    global->setReqTimeLine(false);
    cMessageBox* box = ShowMessageBox(0, success ? "gs1049" : "gs1050", "gs1048");
    if (box) box->SetBtnText("gs1051", nullptr);
    return box;
}

cMessageBox* cMessageBox::ShowMessageBoxVipPeriodItemReward(const std::string& text) {
    // Takes finished text rather than a text key, hence build instead of ShowMessageBox. The empty
    // callback means that no command handler is attached here.
    cMessageBox* box = build(6, text, nullptr, CommandCallback());
    if (!box) return nullptr;
    cPopUpManager::sharedClass()->insertOrderPopup(box, popup_order_lobby_vip_grade_warning, -1, true, true);
    return box;
}

cMessageBox* cMessageBox::ShowMessageBoxNotEnoughSkillInventory() {
    if (!cSceneManager::sharedClass()->getCurScene()) return nullptr;
    cMessageBox* box = ShowMessageBox(kNotEnoughSkillInventoryType, "s9156", "s1835");
    if (!box) return nullptr;
    box->SetBtnText("s9542", "s9541");
    box->m_commandTarget = CommandCallback(box, &cMessageBox::OnCommandNotEnoughSkillInventory);
    const cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    // At the limit the inventory cannot grow further, so the yes button is disabled.
    // MaxSkillInventory equal to MAX_SKILL_INVENTORY already disables it; one below does not.
    // Without player info the button stays enabled.
    if (player && player->GetUserInfo()->MaxSkillInventory >= MAX_SKILL_INVENTORY) {
        if (auto* yes = dynamic_cast<engine::MenuItem*>(box->getControl("<btn>yesBtn"))) yes->setEnabled(false);
    }
    return box;
}

void cMessageBox::OnCommandNotEnoughSkillInventory(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    // noBtn is not a refusal here: it leads to the lucky item scene, while yesBtn offers to extend
    // the inventory. Both are read before destroyUI, and any other command just closes the box.
    const bool toScene = isCommand(command, "<btn>noBtn");
    const bool offer = isCommand(command, "<btn>yesBtn");
    destroyUI();
    if (offer && cSceneManager::sharedClass()->getCurScene()) {
        CLuckyItemInvenExtendPopup* popup = CLuckyItemInvenExtendPopup::node();
        // The popup is added only if its own setup succeeds; this box is already gone by then, so
        // on failure the player sees neither.
        if (popup && popup->InitLuckyItemInvenExtendPopup())
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(
                popup, tagPOPMGR_instant_CLuckyItemInvenExtendPopup, true);
    }
    if (toScene) cSceneManager::sharedClass()->ChangeScene(SCENE_LUCKYITEM);
}

// ---- double login and account withdrawal ----

cMessageBox* cMessageBox::ShowMessageBoxDoubleConnection() {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (popups->getIsInstantPopupByTag(tagPOPMGR_instant_cMessageBox_DOUBLE_MESSAGE_POPUP)) return nullptr;
    cMessageBox* box = ShowMessageBoxNotAddChild(5, "s1962", nullptr);
    if (!box) return nullptr;
    box->SetBtnText("s1964", "s1965");
    box->m_commandTarget = CommandCallback(box, &cMessageBox::OnCommandDoubleConnection);
    if (popups->instantPopupCurSceneAddChild(box, tagPOPMGR_instant_cMessageBox_DOUBLE_MESSAGE_POPUP, true) == -1)
        return nullptr;
    return box;
}

void cMessageBox::OnCommandDoubleConnection(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    cNet* net = cNet::sharedClass();
    if (isCommand(command, "<btn>yesBtn")) {
        net->SendMS_ASK_DESTSERVERINFO(11, cSNSManager::getInstance()->getPID().c_str(), 1);
    } else if (isCommand(command, "<btn>noBtn")) {
        net->closeMasterServerSocket();
        net->DisConnectScene(nullptr, nullptr);
    }
    // Comes last here, so the box is still whole while the branches run; an unknown command also
    // ends up here and only closes it.
    destroyUI();
}

namespace {
cMessageBox* showWithdrawal(int type, const char* bodyKey, const char* yesKey, const char* noKey) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Both withdrawal boxes share this tag, so while either is up a call for the other also
    // returns nullptr.
    if (popups->getIsInstantPopupByTag(tagPOPMGR_instant_cMessageBox_DRAWAL_MESSAGE_POPUP)) return nullptr;
    cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(type, bodyKey, "s1829");
    if (!box) return nullptr;
    box->SetBtnText(yesKey, noKey);
    box->setCommandTarget(box, &cMessageBox::OnCommandWithDrawalRollback);
    if (popups->instantPopupCurSceneAddChild(box, tagPOPMGR_instant_cMessageBox_DRAWAL_MESSAGE_POPUP, true) == -1)
        return nullptr;
    return box;
}
}  // namespace

cMessageBox* cMessageBox::ShowMessageWithDrawalRollback() { return showWithdrawal(1, "s1884", "s1885", "s1886"); }

cMessageBox* cMessageBox::ShowMessageWithDrawal2() { return showWithdrawal(0, "s1888", "s1889", nullptr); }

void cMessageBox::OnCommandWithDrawalRollback(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const bool yes = isCommand(command, "<btn>yesBtn");
    const bool no = isCommand(command, "<btn>noBtn");
    destroyUI();
    if (yes) {
        // Set before LoginGameServer, so the flag is in place when the login starts. Outside the
        // login scene only the flag is set and no login starts from here.
        cGlobal::sharedClass()->setWithDrawlRollback(true);
        if (auto* login = dynamic_cast<cLoginScene*>(cSceneManager::sharedClass()->getCurScene()))
            login->LoginGameServer(1);
    } else if (no) {
        cNet* net = cNet::sharedClass();
        // Both connections are closed before the return to the intro, so it does not begin with
        // sockets left over from the declined login.
        net->closeGameServerSocket();
        net->closeMasterServerSocket();
        cSceneManager::sharedClass()->ChangeScene(SCENE_INTRO);
    }
}

cMessageBox* cMessageBox::ShowMessageBoxErrorLoginDiscon() {
    if (!cSceneManager::sharedClass()->getCurScene()) return nullptr;
    cMessageBox* box = ShowZqStringMessageBoxNotAddChild(6, cUtil::GetStringForResultCode(kResultLoginDiscon), ZqString(""));
    if (!box) return nullptr;
    box->setLabel("<_text>okBtnText", "tr1024");
    box->m_commandTarget = CommandCallback(box, &cMessageBox::OnCommandErrorLoginDiscon);
    // Its tag is also its instant-popup tag, which gives it the login-cut back key.
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, kTagMessageBoxLoginDisconnect, true) == -1)
        return nullptr;
    return box;
}

void cMessageBox::OnCommandErrorLoginDiscon(engine::Node*, void*) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    // Runs for any button. The continue block is lifted only if the login scene is current; the
    // box closes either way.
    if (auto* login = dynamic_cast<cLoginScene*>(cSceneManager::sharedClass()->getCurScene()))
        login->setBlockContinueGame(false);
    closePopup(nullptr);
}

// ---- tutorial offers and skips ----

cMessageBox* cMessageBox::ShowMessageBoxTutorialPopup(bool matchSceneChange) {
    cSceneBase* scene = cSceneManager::sharedClass()->getCurScene();
    if (!scene) return nullptr;
    const bool firstCleared = cTutorialManager::sharedClass()->GetTutorialClear(TUTORIAL_DEFAULT_RULE);
    cMessageBox* box = ShowMessageBox(11, firstCleared ? "s1848" : "s1695", "s1694");
    if (!box) return nullptr;
    box->SetBtnText("s1849", "s1850");
    box->m_commandTarget = CommandCallback(box, &cMessageBox::OnCommandTutorialPopup);
    // Kept on the box because the handler runs later and is not told how the box was opened.
    box->setisMatchsceneChange(matchSceneChange);
    return box;
}

void cMessageBox::OnCommandTutorialPopup(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const bool yes = isCommand(command, "<btn>yesBtn");
    const bool no = isCommand(command, "<btn>noBtn");
    // Copied out before destroyUI, since the value lives in the box.
    const bool matchSceneChange = getisMatchsceneChange();
    destroyUI();
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (yes) {
        CScriptMgr::sharedClass()->SetUseInGameScript(true);
        // The game scene is fetched by ID, since it is not the current scene while this box is
        // answered. If it does not exist or has another class, this step is skipped and the
        // loading scene still follows.
        if (auto* game = dynamic_cast<CSceneGame*>(scenes->GetSceneBase(SCENE_INGAME))) game->setTutorialKind(0);
        if (ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo()) room->mapKind = 0;
        scenes->ChangeScene(SCENE_INGAMELOADING);
    } else if (no && matchSceneChange && !cTutorialManager::sharedClass()->GetTutorialClear(TUTORIAL_DEFAULT_RULE)) {
        // Three things must hold: the no button, the flag from ShowMessageBoxTutorialPopup and an
        // uncleared default tutorial. A player who has cleared it and says no stays in the present
        // scene, as does one whose box was opened with false.
        scenes->ChangeScene(SCENE_CLASS_SELECT);
    }
}

cMessageBox* cMessageBox::ShowMessageBoxTutorialSkip(bool inGame) {
    if (!cSceneManager::sharedClass()->getCurScene()) return nullptr;
    // The script may name its own text through SkipStrKey. No script system or an empty answer
    // falls back to s2065, the text ShowMessageBoxTutorialStop uses. The key is held in a local
    // string so that c_str() below stays valid during the call.
    std::string key = g_pScriptSystem ? g_pScriptSystem->ScriptFunctionReturnStrCall("SkipStrKey", 0) : std::string();
    if (key.empty()) key = "s2065";
    cMessageBox* box = ShowMessageBox(12, key.c_str(), nullptr);
    if (!box) return nullptr;
    box->preventTouchOutside(true);
    box->SetBtnText("v68_1528", "gs1142");
    // Yes goes through the script system inside a match and through cTutorialManager outside one,
    // so inGame must match where the box is shown.
    box->m_commandTarget = inGame ? CommandCallback(box, &cMessageBox::OnCommandTutorialSkip)
                                  : CommandCallback(box, &cMessageBox::OnCommandOutTutorialSkip);
    return box;
}

void cMessageBox::OnCommandTutorialSkip(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (isCommand(command, "<btn>yesBtn")) {
        if (g_pScriptSystem) g_pScriptSystem->InGameSkipProcess();
        // Takes away the script's skip button too, so it cannot be pressed again after the skip.
        // On no it stays, and the player can ask again.
        cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_CCZqPopupX_ScriptSkipBtn);
    }
    destroyUI();
}

void cMessageBox::OnCommandOutTutorialSkip(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (isCommand(command, "<btn>yesBtn")) cTutorialManager::sharedClass()->skipTutorial();
    destroyUI();
}
