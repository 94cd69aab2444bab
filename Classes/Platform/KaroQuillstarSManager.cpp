/*
 * Relays the game's requests to the SDK singleton and keeps small local records of what was asked.
 * init installs the listener and schedules pumpSDK for each frame, and the pump is what lets
 * queued SDK reports reach that listener. Connect options are stored by type until an answer is
 * selected, which clears them. The error popup runs apart from this, through the scene manager,
 * and its buttons go to a static handler that outlives the instance.
 */
#include "Platform/KaroQuillstarSManager.h"

#include <strings.h>

#include "Net/Client/cNet.h"
#include "Platform/CQuillstarCallBack.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "sdk/QuillstarSDK.h"
#include "Scene/cSceneBase.h"
#include "Scene/cSceneManager.h"
#include "Util/cMessageBox.h"
#include "Util/cStringTable.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace {
KaroQuillstarSManager* s_instance = nullptr;
}

bool KaroQuillstarSManager::s_exists = false;
KaroQuillstarSManager::ErrorBoxHandler KaroQuillstarSManager::s_errorBoxHandler = nullptr;

namespace {

// The error box's button target: hands the command to the handler, or just closes the box.
class ErrorBoxTarget : public engine::Ref {
public:
    // Created once and kept for the life of the process, so a box still open after
    // purgeSharedClass has a live target.
    static ErrorBoxTarget* shared() {
        static ErrorBoxTarget* target = new ErrorBoxTarget;
        return target;
    }
    KaroQuillstarSManager::ErrorBoxHandler handler = nullptr;
    void OnCommand(engine::Node* sender, void* command) {
        if (handler) {
            handler(sender, command);
            return;
        }
        if (cSceneBase* scene = cSceneManager::sharedClass()->getCurScene())
            scene->removeChildByTag(KaroQuillstarSManager::kErrorBoxTag, true);
    }
};

}  // namespace

void KaroQuillstarSManager::showErrorPopup(bool withDetail, const std::string& message) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    scenes->BuildIndicator(false, 1002);
    cSceneBase* scene = scenes->getCurScene();
    if (!scene || scene->getChildByTag(kErrorBoxTag)) return;
    const bool lobby = scenes->getCurSceneID() == SCENE_LOBBY;
    cStringTable* texts = cStringTable::sharedClass();
    ZqString body = texts->getText(withDetail ? "tr1076" : "tr1078");
    if (withDetail) body = body + "\n" + message.c_str();
    ZqString title = texts->getText(withDetail ? "tr1075" : "tr1077");
    // Type 1 needs both the detail text and a scene other than the lobby: withDetail true gives 0
    // in the lobby and 1 elsewhere.
    const int type = withDetail && !lobby ? 1 : 0;
    ErrorBoxTarget* target = ErrorBoxTarget::shared();
    // The shared target takes the handler anew for each box, so a handler set while a box is open
    // takes effect from the next one.
    target->handler = s_errorBoxHandler;
    cMessageBox* box = cMessageBox::ShowZqStringMessageBoxNotAddChild(
        type, body, title, cMessageBox::CommandCallback(target, &ErrorBoxTarget::OnCommand));
    if (!box) return;
    if (type == 1) box->setKeyBackClickedSendCommand("<btn>noBtn");
    if (lobby) box->SetBtnText("s1219", "");
    else box->SetBtnText("tr1080", "tr1079");
    scene->addChild(box, cMessageBox::kMessageBoxTag, kErrorBoxTag);
}

KaroQuillstarSManager* KaroQuillstarSManager::sharedClass() {
    if (!s_instance) {
        s_instance = new KaroQuillstarSManager;
        s_exists = true;
    }
    return s_instance;
}

void KaroQuillstarSManager::purgeSharedClass() {
    // The scheduled lambda captures the instance, so it must be unscheduled before the delete, or
    // the next frame would call into freed memory. The key and target are the same pair that init
    // registered.
    if (s_instance && s_instance->m_initialized && engine::Director::peekInstance())
        engine::Director::peekInstance()->getScheduler()->unschedule("KaroQuillstarSManager", s_instance);
    sdk::QuillstarSDK::instance().setListener(nullptr);
    delete s_instance;
    s_instance = nullptr;
    s_exists = false;
}

void KaroQuillstarSManager::init(CQuillstarCallBack* listener) {
    sdk::QuillstarSDK::instance().setListener(listener);
    // The listener above is replaced on each call, but the pump is scheduled only the first time.
    if (m_initialized) return;
    m_initialized = true;
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { pumpSDK(dt); }, this, 0, false,
                                                               "KaroQuillstarSManager");
}

// Each call also refreshes the key held by the callback singleton, so this getter has a side
// effect.
std::string KaroQuillstarSManager::getDeviceKey() {
    std::string key = sdk::QuillstarSDK::instance().deviceKey();
    CQuillstarCallBack::sharedClass()->setDeviceKey(key);
    return key;
}

void KaroQuillstarSManager::signIn() { sdk::QuillstarSDK::instance().signIn(); }

void KaroQuillstarSManager::getFacebookMyInfo() { sdk::QuillstarSDK::instance().requestFacebookMyInfo(); }

void KaroQuillstarSManager::pumpSDK(float) { sdk::QuillstarSDK::instance().pump(); }

void KaroQuillstarSManager::setQVXChannelConnectOption(const QVXChannelConnectOption& option) {
    // A later option of the same type replaces the earlier one.
    m_connectOptions[option.getType()] = option;
}

// The pointer refers into the map: it is null for an unknown type and dangles once the options are
// cleared, as selectChannelConnectOption does.
const QVXChannelConnectOption* KaroQuillstarSManager::getQVXChannelConnectOption(const std::string& type) const {
    auto it = m_connectOptions.find(type);
    return it == m_connectOptions.end() ? nullptr : &it->second;
}

void KaroQuillstarSManager::displayNoticeView(int ref, int location) {
    sdk::QuillstarSDK::instance().recordCall("displayNoticeView " + std::to_string(ref) + " " + std::to_string(location));
}

void KaroQuillstarSManager::displayCustomerSupportView(int ref, int location) {
    sdk::QuillstarSDK::instance().recordCall("displayCustomerSupportView " + std::to_string(ref) + " " +
                                             std::to_string(location));
}

void KaroQuillstarSManager::SendLogPatchStart() { sdk::QuillstarSDK::instance().recordCall("SendLogPatchStart"); }

void KaroQuillstarSManager::SendLogPatchEnd() { sdk::QuillstarSDK::instance().recordCall("SendLogPatchEnd"); }

void KaroQuillstarSManager::SendDisconnectLog(const std::string& where) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    cNet* net = cNet::sharedClass();
    DisconnectLog entry{scenes->getCurSceneID(), scenes->getPrevSceneID(), net->getLastSendPacketID(),
                        net->getLastRecvPacketID(), where};
    engine::log("Disconnect: scene %d prev %d sent %d recv %d %s", entry.scene, entry.prevScene, entry.lastSentId,
                entry.lastRecvId, where.c_str());
    // Keeps the newest 32 entries: with 32 stored, the oldest is erased before the push, so the
    // count stays at 32.
    if (m_logs.size() >= kKeptLogs) m_logs.erase(m_logs.begin());
    m_logs.push_back(std::move(entry));
}

void KaroQuillstarSManager::resetSession() { ++m_nSessionResets; }

void KaroQuillstarSManager::selectChannelConnectOption(const std::string& type) {
    engine::log("KaroQuillstarSManager: connect option <%s>", type.c_str());
    if (m_selectedConnectOptions.size() >= kKeptLogs) m_selectedConnectOptions.erase(m_selectedConnectOptions.begin());
    m_selectedConnectOptions.push_back(type);
    sdk::QuillstarSDK::instance().recordCall("selectChannelConnectOption " + type);
    // Cleared last, because type may be a reference to the string inside a stored option.
    m_connectOptions.clear();
}

// Only the bare codes are mapped, so "TR" becomes "tr_TR", while "en" or "tr_TR" is stored
// unchanged and null becomes an empty string.
void KaroQuillstarSManager::setLanguage(const char* code) {
    const char* c = code ? code : "";
    if (strcasecmp(c, "tr") == 0) m_language = "tr_TR";
    else if (strcasecmp(c, "ar") == 0) m_language = "ar_EG";
    else m_language = c;
}

void KaroQuillstarSManager::facebookPostPhoto(const std::string& text, engine::Node* node) {
    if (!node) return;
    // Only the text and the child count are kept, so the record does not depend on the node
    // staying alive.
    m_photoPosts.push_back({text, static_cast<int>(node->getChildrenCount())});
}
