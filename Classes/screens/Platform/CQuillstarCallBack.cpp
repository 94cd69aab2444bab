// The sign-in road: the SDK's answers to the session, sign-in, channel and player-id requests,
// and the connect-option choice.
#include "CQuillstarCallBack.h"

#include <cjson/cJSON.h>

#include <cctype>
#include <string>

#include "client/cNet.h"
#include "KaroQuillstarSManager.h"
#include "screens/Login/cLoginScene.h"
#include "screens/Patch/cPatchScene.h"
#include "model/Social/cSNSManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "sdk/QuillstarSDK.h"

namespace {

CQuillstarCallBack* s_instance = nullptr;
// The same id raises and lowers the waiting indicator, so an answer takes down the one that was
// put up under it.
constexpr int kWaitIndicator = 1002;
// The result codes that get their own treatment below; other failures are only logged, and the
// sign-in then goes on where the scene allows it.
constexpr int kCodeUserCancel = 13;
constexpr int kCodeTimeOut = 65540;
constexpr int kCodeAccountUsed = 327682;
constexpr int kCodeAccountNew = 327683;

KaroQuillstarSManager* bridge() { return KaroQuillstarSManager::sharedClass(); }
cSceneManager* scenes() { return cSceneManager::sharedClass(); }
int currentScene() { return scenes()->getCurSceneID(); }

// Null unless the login scene is the current one, so callers have to check. Code that needs the
// login scene from the lobby asks the manager through GetSceneBase instead.
cLoginScene* currentLogin() {
    if (currentScene() != SCENE_LOGIN) return nullptr;
    return dynamic_cast<cLoginScene*>(scenes()->getCurScene());
}

QVXResult readResult(const std::string& json) {
    QVXResult result;
    result.jsonParse(json.c_str());
    return result;
}

// The channel ids of an answer: each of "Facebook", "AppleGameCenter", "GooglePlus" with a
// non-empty string value, in that order.
struct ChannelId {
    // Points at one of the literals in channelIds, so it needs no owner and stays valid after the
    // JSON tree is freed.
    const char* name;
    std::string id;
};
// present separates an answer without a "channelIds" object from one whose entries are empty. If
// only "GooglePlus" has a value, the result is one entry and present is true; with text that
// cannot be parsed the list is empty and present stays false.
std::vector<ChannelId> channelIds(const std::string& json, bool* present) {
    std::vector<ChannelId> out;
    *present = false;
    cJSON* root = cJSON_ParseWithLength(json.c_str(), json.size());
    if (!root) return out;
    const cJSON* ids = cJSON_GetObjectItemCaseSensitive(root, "channelIds");
    if (ids && !cJSON_IsNull(ids)) {
        *present = true;
        for (const char* name : {"Facebook", "AppleGameCenter", "GooglePlus"}) {
            std::string id = CQuillstarCallBack::getJsonItem(ids, name);
            if (!id.empty()) out.push_back({name, id});
        }
    }
    // Frees ids as well, which is a part of root and must not be deleted on its own. The values in
    // out are copies and outlive the tree.
    cJSON_Delete(root);
    return out;
}

// Any name but the first two counts as Google. That holds because channelIds produces just the
// three names; a fourth one would need its own branch here and in trackEventOf.
void storeChannelId(const ChannelId& channel) {
    cSNSManager* sns = cSNSManager::getInstance();
    const std::string name = channel.name;
    if (name == "Facebook") sns->setFacebookChannelID(channel.id);
    else if (name == "AppleGameCenter") sns->setAppleChannelID(channel.id);
    else sns->setGoogleChannelID(channel.id);
}

const char* trackEventOf(const std::string& channel) {
    if (channel == "Facebook") return "FACEBOOK_CONNECT";
    if (channel == "AppleGameCenter") return "GAMECENTER_CONNECT";
    return "GOOGLEPLUS_CONNECT";
}

}  // namespace

CQuillstarCallBack* CQuillstarCallBack::sharedClass() {
    if (!s_instance) s_instance = new CQuillstarCallBack;
    return s_instance;
}

void CQuillstarCallBack::purgeSharedClass() {
    // The SDK keeps a plain pointer to its listener, so it is detached before the delete. The
    // comparison leaves a different listener registered.
    if (s_instance && sdk::QuillstarSDK::instance().getListener() == s_instance)
        sdk::QuillstarSDK::instance().setListener(nullptr);
    delete s_instance;
    s_instance = nullptr;
}

CQuillstarCallBack::CQuillstarCallBack() {
    addPromotionWebViewEvent(0, XW_PROMOTION_WEBVIEW_EVENT_REFRESH_BILLING_REWARD);
}

CQuillstarCallBack::~CQuillstarCallBack() { clearPromotionWebViewEvent(); }

void CQuillstarCallBack::onCreateSession(bool ok) {
    m_sessionCreated = ok;
    // After a failed session only the flag is recorded; the language, the scope and the log
    // listeners are set up on success alone.
    if (!ok) return;
    sdk::QuillstarSDK& sdk = sdk::QuillstarSDK::instance();
    sdk.setLanguage("ar_EG");
    sdk.commonLogSetEventListener();
    sdk.setAddPlusScope(true);
    bridge()->commonLogSetEventListener();
}

// A failure is reported and ends here. A success takes one of three ways: with Apple already
// connected it asks for the player's info, with a linked channel in the answer it stores that
// channel and waits, and otherwise it either asks for the info or starts connecting to the
// system's channel.
void CQuillstarCallBack::onSignIn(bool ok, const std::string& json) {
    KaroQuillstarSManager* b = bridge();
    b->setSignedIn(ok);
    if (!ok) {
        QVXResult result = readResult(json);
        QuillstarSLoginError(result.getCode());
        QuillstarSAuthErrorSendLog(0, result.getCode(), result.getMessage().c_str(), "onSignin");
        // A timeout has its own log; for other codes the raw answer is logged along with the
        // title.
        if (result.getCode() == kCodeTimeOut) b->SendTimeOutLog("QuillstarS Sign In Fail");
        else b->SendErrorLog("QuillstarS Sign In Fail", json, false);
        return;
    }
    b->commonLogGetElements();
    b->setAllowPushNotification(true, true, true);
    cSNSManager* sns = cSNSManager::getInstance();
    if (sns->getIsAppleConnected()) {
        sns->setQuillstarSChannelID("");
        b->getQuillstarSInfo();
        return;
    }
    // The clearing comes before the answer's channel is stored, so that it concerns the earlier
    // state and not the new id.
    sns->clear();
    bool present = false;
    std::vector<ChannelId> ids = channelIds(json, &present);
    if (!ids.empty()) {
        // Only the first linked channel: the SDK goes on with that channel's sign-in.
        storeChannelId(ids.front());
        return;
    }
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // onConnectToChannel sets this flag when the player cancels the connection. Such a player goes
    // straight on to the info and is not asked to connect again; without the flag, or without
    // settings, the connection is tried.
    if (settings && settings->getBoolForKey("googlepluslogin_usercancel", false)) b->getQuillstarSInfo();
    else b->connectToOSChannel();
}

// Both outcomes end with the request for the player's info, so a failed channel does not stop the
// sign-in. If the answer names the channel, it is recorded and disconnected; otherwise the error
// is logged.
void CQuillstarCallBack::onChannelSignIn(bool ok, const std::string& json) {
    KaroQuillstarSManager* b = bridge();
    b->setChannelSignedIn(ok);
    if (ok) {
        if (currentScene() == SCENE_PATCH)
            if (auto* patch = dynamic_cast<cPatchScene*>(scenes()->getCurScene())) patch->MoveToLoginScene();
    } else {
        QVXResult result = readResult(json);
        std::string channel;
        // Text that cannot be parsed leaves the channel empty and so leads to the logging branch
        // below.
        if (cJSON* root = cJSON_ParseWithLength(json.c_str(), json.size())) {
            channel = getJsonItem(root, "channel");
            cJSON_Delete(root);
        }
        if (!channel.empty()) {
            cSNSManager::getInstance()->setDisconnectChannel(channel);
            b->disconnectFromChannel(channel);
        } else {
            QuillstarSAuthErrorSendLog(1, result.getCode(), result.getMessage().c_str(), "onChannelSignin");
        }
        if (result.getCode() == kCodeTimeOut) b->SendTimeOutLog("QuillstarS channel SignIn");
    }
    b->getQuillstarSInfo();
}

void CQuillstarCallBack::onConnectToChannel(bool ok, const std::string& json) {
    KaroQuillstarSManager* b = bridge();
    cSceneManager* sm = scenes();
    // Lowered before the outcome is known, as the wait is over either way. The lobby branch for
    // Facebook raises it again for the lists it asks for.
    sm->BuildIndicator(false, kWaitIndicator);
    b->setChannelSignedIn(ok);
    b->setChannelAnswered(true);
    if (ok) {
        bool present = false;
        std::vector<ChannelId> ids = channelIds(json, &present);
        if (!present) return;
        // Every linked channel is stored here, while onSignIn takes only the first. A present but
        // empty list skips the loop and still goes on to the scene's step.
        for (const ChannelId& id : ids) {
            storeChannelId(id);
            cUtil::AdjustTrackEvent(trackEventOf(id.name), 0);
        }
        if (currentScene() == SCENE_LOGIN) {
            b->getQuillstarSInfo();
        } else if (currentScene() == SCENE_LOBBY) {
            cSNSManager* sns = cSNSManager::getInstance();
            sns->sendChannelIDToServer();
            if (sns->getIsFacebookConnected()) {
                // The old friends are dropped before the new lists are requested, so entries from
                // before the connection do not mix with the answers.
                cSNSManager::ClearMap(sns->getFriendMap());
                cGlobal::sharedClass()->setFirstFriendDataLoad(true);
                cNet* net = cNet::sharedClass();
                net->SendCS_ASK_BOOKMARK_FRIEND_LIST();
                b->getFacebookMyInfo();
                b->getFacebookInviters();
                sns->clearRequestFriendList();
                net->SendCS_ASK_FACEBOOK_INVITE_LIST(0);
                sm->BuildIndicator(true, kWaitIndicator);
            }
        }
        return;
    }
    QVXResult result = readResult(json);
    const int code = result.getCode();
    if (code == kCodeUserCancel) {
        if (engine::UserDefault* settings = engine::UserDefault::getInstance()) {
            settings->setBoolForKey("googlepluslogin_usercancel", true);
            settings->flush();
        }
    } else if (code == kCodeAccountNew) {
        // The options are kept for onSelectChannelConnectOption, which looks up the player's
        // choice among them.
        b->setQVXChannelConnectOptionMap(json);
        if (auto* login = dynamic_cast<cLoginScene*>(sm->GetSceneBase(SCENE_LOGIN)))
            login->showConnectOptionNew("tr1088", "tr1089",
                                        b->getLastConnectedChannel() == KaroQuillstarSManager::kChannelApple ? nullptr
                                                                                                             : "tr1022");
        // The request at the end of the method is skipped on purpose: the sign-in goes on only
        // after the player has chosen.
        return;
    } else if (code == kCodeAccountUsed) {
        b->setQVXChannelConnectOptionMap(json);
        // On the login scene the server is connected first. In the lobby the login scene is not
        // the current one, so it is fetched from the manager and asked to check the id directly; a
        // missing scene or a refused check is logged.
        if (cLoginScene* login = currentLogin()) {
            login->ConnectMasterServer();
        } else if (currentScene() == SCENE_LOBBY) {
            auto* login = dynamic_cast<cLoginScene*>(sm->GetSceneBase(SCENE_LOGIN));
            if (!login || !login->sendCheckSNSUID())
                QuillstarSAuthErrorSendLog(0, code, "sendCheckSNSUID Error", "onConnectToChannel");
        }
        return;
    } else {
        QuillstarSAuthErrorSendLog(0, code, result.getMessage().c_str(), "onConnectToChannel");
        if (code == kCodeTimeOut) b->SendTimeOutLog("QuillstarS connectToChannel");
    }
    // Reached after a cancel or a code without its own branch: on the login scene the sign-in goes
    // on without the channel, elsewhere nothing more happens.
    if (currentScene() == SCENE_LOGIN) b->getQuillstarSInfo();
}

void CQuillstarCallBack::onGetPlayerId(const std::string& playerId) {
    bridge()->setInfoRequested(false);
    // Stored whatever the scene; only the login scene goes on to the master server, logging in if
    // the socket check passes and connecting first if it does not.
    cSNSManager::getInstance()->setQuillstarSChannelID(playerId);
    cLoginScene* login = currentLogin();
    if (!login) return;
    if (cNet::sharedClass()->checkMasterScoket()) login->LoginMasterServer();
    else login->ConnectMasterServer();
}

void CQuillstarCallBack::onSelectChannelConnectOption(bool ok, const std::string&) {
    KaroQuillstarSManager* b = bridge();
    const QVXChannelConnectOption* found = ok ? b->getQVXChannelConnectOption(b->getSelectedOptionType()) : nullptr;
    if (found) {
        // A copy, so that the steps below do not depend on the bridge's map, which is cleared at
        // the end.
        const QVXChannelConnectOption option = *found;
        // Gives the same names as trackEventOf: "Facebook" becomes "FACEBOOK_CONNECT" and
        // "AppleGameCenter" becomes "GAMECENTER_CONNECT".
        std::string event = option.getChannel() == "AppleGameCenter" ? "GAMECENTER" : option.getChannel();
        event += "_CONNECT";
        // toupper is undefined for negative values other than EOF, hence the cast through unsigned
        // char.
        for (char& c : event) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        cUtil::AdjustTrackEvent(event.c_str(), 0);
        const std::string& type = option.getType();
        const bool login = currentScene() == SCENE_LOGIN;
        // Loading a connection restarts the app unless the login scene is current, where the
        // sign-in can simply go on. Creating one restarts it from any scene; a cancel never does,
        // and an unknown type changes nothing.
        bool restart = false;
        if (type == "LoadChannelConnection") {
            cSNSManager::getInstance()->connectToChannel(option.getChannel(), option.getChannelID());
            if (login) b->getQuillstarSInfo();
            else restart = true;
        } else if (type == "Cancel") {
            if (login) b->getQuillstarSInfo();
        } else if (type == "CreateChannelConnection") {
            restart = true;
        }
        if (restart) {
            // Reset before the restart, so that the new start already finds the setting.
            if (option.getChannel() == "Facebook")
                if (engine::UserDefault* settings = engine::UserDefault::getInstance())
                    settings->setBoolForKey("facebookinfo", false);
            scenes()->RestartApp(nullptr, false);
        }
    }
    // Runs for a failed answer and an unknown option too, so the stored options do not outlive
    // this choice and the waiting indicator comes down.
    b->clearQVXChannelConnectOptionMap();
    scenes()->BuildIndicator(false, kWaitIndicator);
}
