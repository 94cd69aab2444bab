// The SDK's other answers (session reset, channel disconnect, Facebook, views, common log),
// the promotion handlers, the reports and the JSON helpers.
#include <cjson/cJSON.h>
#include <strings.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "client/cNet.h"
#include "CQuillstarCallBack.h"
#include "cPicturePostWaiter.h"
#include "KaroQuillstarSManager.h"
#include "cQuillstarSErrorLogSender.h"
#include "cQuillstarSLoginErrorPopup.h"
#include "screens/Login/cLoginScene.h"
#include "model/Social/cSNSManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/PercentEncode.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "engine/Utf8Cut.h"

namespace {

constexpr int kWaitIndicator = 1002;
constexpr int kCodeTimeOut = 65540;
constexpr int kCodeFacebookProfile = 196609;
constexpr std::size_t kErrMsgLength = 512;
constexpr std::size_t kInvitesPerMessage = 200;

KaroQuillstarSManager* bridge() { return KaroQuillstarSManager::sharedClass(); }
cSceneManager* scenes() { return cSceneManager::sharedClass(); }
int currentScene() { return scenes()->getCurSceneID(); }

QVXResult readResult(const std::string& json) {
    QVXResult result;
    result.jsonParse(json.c_str());
    return result;
}

}  // namespace

// ---- other answers ----

void CQuillstarCallBack::onResetSession() {
    bridge()->setSignedIn(false);
    bridge()->setChannelSignedIn(false);
    scenes()->BuildIndicator(false, kWaitIndicator);
}

void CQuillstarCallBack::onDisconnectFromChannel(bool ok, const std::string& json) {
    if (!ok) {
        if (readResult(json).getCode() == kCodeTimeOut) bridge()->SendTimeOutLog("QuillstarS Disconnect From Channel");
        scenes()->BuildIndicator(false, kWaitIndicator);
        return;
    }
    cSNSManager* sns = cSNSManager::getInstance();
    const int channel = bridge()->getLastDisconnectedChannel();
    sns->setDisconnectChannel(channel);
    if (channel != KaroQuillstarSManager::kChannelFacebook || currentScene() != SCENE_LOBBY) return;
    cSNSManager::ClearMap(sns->getFriendMap());
    cNet::sharedClass()->SendCS_ASK_BOOKMARK_FRIEND_LIST();
    cGlobal* global = cGlobal::sharedClass();
    global->setFirstFriendDataLoad(true);
    sns->clearInviteInfo();
    scenes()->GetFriendList();
    if (cPlayer* me = global->GetMyPlayerInfoInLobby()) {
        const USERINFO* info = me->GetUserInfo();
        sns->setFacebookName(std::string(info->NickName, strnlen(info->NickName, sizeof info->NickName)));
    }
}

void CQuillstarCallBack::onFacebookMyInfo(bool ok, const std::string& json) {
    KaroQuillstarSManager* b = bridge();
    cSNSManager* sns = cSNSManager::getInstance();
    if (ok) {
        cJSON* root = cJSON_ParseWithLength(json.c_str(), json.size());
        if (!root) return;
        const std::string name = getJsonItem(root, "name");
        const std::string url = getJsonItem(root, "url");
        cJSON_Delete(root);
        sns->setFacebookName(name);
        sns->setFacebookPictureURL(url);
        if (name.empty()) {
            QVXResult result = readResult(json);
            b->showErrorPopup(true, result);
            b->SendErrorLog("STATE_GET_MY_PROFILE", result.getMessage(), true);
            return;
        }
    } else {
        QVXResult result = readResult(json);
        if (sns->getIsFacebookConnected() && result.getCode() == kCodeFacebookProfile) {
            b->showErrorPopup(true, result);
            b->SendErrorLog("STATE_GET_MY_PROFILE", result.getMessage(), true);
            return;
        }
        if (result.getCode() == kCodeTimeOut) b->SendTimeOutLog("QuillstarS channel SignIn");
    }
    const int scene = currentScene();
    if (scene == SCENE_LOGIN) {
        if (auto* login = dynamic_cast<cLoginScene*>(scenes()->getCurScene())) login->LoginGameServer(0);
    } else if (scene == SCENE_LOBBY) {
        if (ok) scenes()->GetFriendList();
        else scenes()->BuildIndicator(false, kWaitIndicator);
    } else if (ok) {
        if (auto* login = dynamic_cast<cLoginScene*>(scenes()->GetSceneBase(SCENE_LOGIN))) login->LoginGameServer(0);
    } else {
        cNet::sharedClass()->ShowMessageBoxDisconnect(1, 0, "", "");
    }
}

void CQuillstarCallBack::onFacebookFriendList(bool, const std::string& json) {
    scenes()->BuildIndicator(false, kWaitIndicator);
    cSNSManager* sns = cSNSManager::getInstance();
    sns->ParseFriendInfo(json);
    if (cGlobal::sharedClass()->getUseFriendCache()) {
        const std::string key = "facebook_" + sns->getPID();
        cUtil::myDb_UpdateDb_Excute(key.c_str(), json.c_str(), cGlobal::sharedClass()->getDeviceTime(),
                                    static_cast<int>(json.size()) + 1, 4);
    }
}

void CQuillstarCallBack::onFacebookInvite(bool ok, const std::string&) {
    if (ok) cNet::sharedClass()->SendCS_USE_SNS(0, "");
    cUtil::setFullscreen(true);
}

void CQuillstarCallBack::onFacebookInviters(bool ok, const std::string& json) {
    if (!ok) return;
    cSNSManager* sns = cSNSManager::getInstance();
    sns->clearRequestFriendList();
    cJSON* root = cJSON_ParseWithLength(json.c_str(), json.size());
    if (!root) return;
    std::vector<std::string> players;
    if (cJSON_IsArray(root)) {
        const cJSON* element = nullptr;
        cJSON_ArrayForEach(element, root) {
            facebookInviterInfo info{getJsonItem(element, "facebookID"), getJsonItem(element, "dataID"),
                                     getJsonItem(element, "playerID")};
            bool seen = false;
            for (const std::string& p : players) seen = seen || p == info.playerID;
            if (!seen) players.push_back(info.playerID);
            sns->addRequestFriendList(info);
        }
    }
    cJSON_Delete(root);
    if (players.empty()) return;
    cNet::sharedClass()->SendCS_FACEBOOK_INVITE_REGIST(players);
    sns->setRegisterCount(static_cast<int>((players.size() + kInvitesPerMessage - 1) / kInvitesPerMessage));
}

void CQuillstarCallBack::onFacebookDeleteInviters(bool ok, const std::string&) {
    if (ok) cSNSManager::getInstance()->clearRequestFriendList();
}

void CQuillstarCallBack::onFacebookPostImage(bool ok, const std::string&) {
    cMessageBox::ShowMessageBox(6, ok ? "tr2608" : "tr1572", "");
    cPicturePostWaiter::finish(ok);
}

void CQuillstarCallBack::refreshOnReward(int state) {
    if (state == 3) cNet::sharedClass()->SendCS_REFRESH_BILLING_REWARD();
}

void CQuillstarCallBack::onUiViewPromotion(int state, int location) {
    for (const XwPromotionWebViewInfo& entry : m_promotionHandlers) {
        if (entry.location != location || !entry.handler) continue;
        switch (state) {
        case 0: entry.handler->onOpend(); break;
        case 1: entry.handler->onClosed(); break;
        case 2: entry.handler->onFailed(); break;
        case 3: entry.handler->onRewarded(); break;
        default: break;
        }
    }
}

void CQuillstarCallBack::onCommonLogEvent() { sdk::QuillstarSDK::instance().commonLogGetElements(); }

void CQuillstarCallBack::onCommonLogElement(const std::string& element) {
    m_commonLogElement = element;
    if (bridge()->getNotifyOnCommonLog()) {
        // The engine has no notification centre; nothing in this system sets the flag.
        engine::log("CQuillstarCallBack: common-log element announced");
        return;
    }
    if (cGlobal::sharedClass()->getIsLogin()) cNet::sharedClass()->SendCS_REFRESH_COMMONLOG();
}

// ---- promotion handlers ----

void XwPromotionWebViewEvent_StopBGM_OnWebView::onOpend() {
    cSoundManager* sound = cSoundManager::sharedClass();
    m_savedBGM = sound->getCurBGM();
    sound->StopBGM();
}

void XwPromotionWebViewEvent_StopBGM_OnWebView::onClosed() {
    if (m_savedBGM == 0) return;
    cSoundManager::sharedClass()->PlayBGM(m_savedBGM, true, true);
    m_savedBGM = 0;
}

void XwPromotionWebViewEvent_RefreshBillingReward::onRewarded() { cNet::sharedClass()->SendCS_REFRESH_BILLING_REWARD(); }

bool CQuillstarCallBack::addPromotionWebViewEvent(int location, XW_PROMOTION_WEBVIEW_EVENT kind) {
    if (location == 0) {
        m_promotionHandlers.remove_if([kind](const XwPromotionWebViewInfo& e) { return e.kind == kind; });
    } else {
        for (const XwPromotionWebViewInfo& e : m_promotionHandlers)
            if (e.kind == kind && (e.location == 0 || e.location == location)) return false;
    }
    std::unique_ptr<XwPromotionWebViewEvent> handler;
    if (kind == XW_PROMOTION_WEBVIEW_EVENT_STOP_BGM) handler = std::make_unique<XwPromotionWebViewEvent_StopBGM_OnWebView>();
    else if (kind == XW_PROMOTION_WEBVIEW_EVENT_REFRESH_BILLING_REWARD)
        handler = std::make_unique<XwPromotionWebViewEvent_RefreshBillingReward>();
    else return false;
    m_promotionHandlers.push_back({location, kind, std::move(handler)});
    return true;
}

// ---- reports ----

std::string CQuillstarCallBack::MakeReportBody(int kind, int64_t code, const std::string& message,
                                               const std::string& function, const std::string& cid,
                                               const std::string& pid) {
    const std::string errMsg = engine::utf8Cut("Func : " + function + "\nErrMsg : " + message, kErrMsgLength);
    const std::string build = cUtil::GetVersionName(true, true).c_str();
    return "OS=AOS&VERSION=63&BUILDNUM=" + percentEncode(build) + "&KIND=" + std::to_string(kind) +
           "&ERRORCODE=" + std::to_string(code) + "&ERRMSG=" + percentEncode(errMsg) + "&CID=" + percentEncode(cid) +
           "&PID=" + percentEncode(pid);
}

void CQuillstarCallBack::QuillstarSAuthErrorSendLog(int kind, int64_t code, const char* message,
                                                    const char* function) {
    KaroQuillstarSLoginUserIDInfo ids;
    ids.load();
    const std::string fn = function ? function : "";
    const std::string body = MakeReportBody(kind, code, message ? message : "", fn, ids.getCID(), ids.getPID());
    cQuillstarSErrorLogSender::sharedClass()->addQue(body.c_str());
}

void CQuillstarCallBack::QuillstarSLoginError(int64_t code) {
    engine::Node* popup = nullptr;
    if (bridge()->getGuestSignIn()) {
        popup = CQuillstarSGuestLoginErrorPopup::node();
    } else if (cQuillstarSLoginErrorPopup* error = cQuillstarSLoginErrorPopup::node()) {
        error->UpdateUI(code);
        popup = error;
    }
    if (popup) cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, -1, true);
}

// ---- helpers ----

std::string CQuillstarCallBack::makeCommonLogElement() const {
    if (m_commonLogElement.empty()) return std::string();
    cJSON* root = cJSON_ParseWithLength(m_commonLogElement.c_str(), m_commonLogElement.size());
    if (!root) return m_commonLogElement;
    cJSON* world = cJSON_GetObjectItemCaseSensitive(root, "I_World");
    if (cJSON_IsString(world)) {
        std::string port = std::to_string(cNet::sharedClass()->getGameServerPort());
        cJSON_ReplaceItemInObjectCaseSensitive(root, "I_World", cJSON_CreateString(port.c_str()));
    }
    std::string out;
    if (char* printed = cJSON_Print(root)) {
        out = printed;
        cJSON_free(printed);
    } else {
        out = m_commonLogElement;
    }
    cJSON_Delete(root);
    return out;
}

bool CQuillstarCallBack::CheckUserCancelLogin(const std::string& message) {
    return !message.empty() && message.find("user canceled.") != std::string::npos;
}

void CQuillstarCallBack::CallParseOnSendMessage(const std::string& json) {
    QVXResult result = readResult(json);
    cJSON* object = cJSON_CreateObject();
    cJSON_AddNumberToObject(object, "status", result.getCode());
    cJSON_AddStringToObject(object, "message", result.getMessage().c_str());
    std::string text;
    if (char* printed = cJSON_PrintUnformatted(object)) {
        text = printed;
        cJSON_free(printed);
    }
    cJSON_Delete(object);
    scenes()->ParseOnSendMessage(text);
}

std::string CQuillstarCallBack::getJsonItem(const cJSON* object, const char* name) {
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, name);
    return cJSON_IsString(item) && item->valuestring ? item->valuestring : "";
}

int CQuillstarCallBack::getJsonItemInt(const cJSON* object, const char* name) {
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, name);
    return cJSON_IsNumber(item) ? item->valueint : -1;
}

bool CQuillstarCallBack::getJsonItemBool(const cJSON* object, const char* name) {
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, name);
    return cJSON_IsString(item) && item->valuestring && strcasecmp(item->valuestring, "true") == 0;
}
