/*
 * Takes the publisher SDK's events and moves the login on. The player id is stored, then leads to
 * the master server; the Facebook answer leads to the game server. Both steps need the login scene
 * to be current and otherwise do nothing further. It also builds the common-log text and keeps a
 * bounded queue of authentication errors.
 */
#include "Platform/CQuillstarCallBack.h"

#include <cjson/cJSON.h>

#include <cstdlib>
#include <string>

#include "Net/Client/cNet.h"
#include "Scene/Login/cLoginScene.h"
#include "Scene/Social/cSNSManager.h"
#include "Scene/cSceneManager.h"
#include "engine/Log.h"

namespace {
CQuillstarCallBack* s_instance = nullptr;
}

CQuillstarCallBack* CQuillstarCallBack::sharedClass() {
    if (!s_instance) s_instance = new CQuillstarCallBack;
    return s_instance;
}

void CQuillstarCallBack::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

// Text that does not parse as JSON is returned unchanged. With game port 9000, a string "I_World"
// becomes "9000"; a member of another type is left alone.
std::string CQuillstarCallBack::makeCommonLogElement() const {
    if (m_commonLogElement.empty()) return std::string();
    cJSON* root = cJSON_ParseWithLength(m_commonLogElement.c_str(), m_commonLogElement.size());
    if (!root) return m_commonLogElement;
    cJSON* world = cJSON_GetObjectItemCaseSensitive(root, "I_World");
    if (cJSON_IsString(world)) {
        std::string port = std::to_string(cNet::sharedClass()->getGameServerPort());
        // The replacement frees the old item, so world must not be used after this call.
        cJSON_ReplaceItemInObjectCaseSensitive(root, "I_World", cJSON_CreateString(port.c_str()));
    }
    std::string out;
    if (char* printed = cJSON_Print(root)) {
        out = printed;
        // cJSON allocated the printed text, so it is copied first and then given back through
        // cJSON_free.
        cJSON_free(printed);
    } else {
        out = m_commonLogElement;
    }
    cJSON_Delete(root);
    return out;
}

namespace {

constexpr std::size_t kKeptAuthErrorLogs = 32;
constexpr std::size_t kAuthErrorMessageLength = 512;

// Null unless the login scene is current, so late SDK answers cannot drive a login from another
// scene.
cLoginScene* currentLogin() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (scenes->getCurSceneID() != SCENE_LOGIN) return nullptr;
    return dynamic_cast<cLoginScene*>(scenes->getCurScene());
}

}  // namespace

void CQuillstarCallBack::onGetPlayerId(const std::string& playerId) {
    // Stored before the scene check, so the id is kept even when no login is under way.
    cSNSManager::getInstance()->setPID(playerId);
    cLoginScene* login = currentLogin();
    if (!login) return;
    // An existing master connection is used for the login; otherwise connecting comes first.
    if (cNet::sharedClass()->checkMasterScoket()) login->LoginMasterServer();
    else login->ConnectMasterServer();
}

void CQuillstarCallBack::onSignInFailed(int code) { engine::logError("CQuillstarCallBack: sign-in failed (%d)", code); }

void CQuillstarCallBack::onFacebookMyInfo(bool, const std::string&) {
    if (cLoginScene* login = currentLogin()) login->LoginGameServer(0);
}

void CQuillstarCallBack::QuillstarSAuthErrorSendLog(int kind, int64_t code, const char* message, const char* function) {
    AuthErrorLog entry;
    entry.os = "AOS";
    entry.protocolVersion = 63;
    entry.build = 70;
    entry.kind = kind;
    entry.code = code;
    entry.message = message ? message : "";
    if (entry.message.size() > kAuthErrorMessageLength) entry.message.resize(kAuthErrorMessageLength);
    entry.function = function ? function : "";
    entry.cid = m_cid;
    entry.pid = cSNSManager::getInstance()->getPID();
    // Drops the oldest entry at 32, so the push below brings the queue back to 32 and never
    // beyond.
    if (m_authErrorLogs.size() >= kKeptAuthErrorLogs) m_authErrorLogs.pop_front();
    m_authErrorLogs.push_back(std::move(entry));
}
