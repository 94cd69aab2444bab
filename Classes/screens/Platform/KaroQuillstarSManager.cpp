/*
 * Forwards the game's requests to the publisher SDK and keeps the little state that goes with
 * them: the connect options, the selected option type, the last channels and the language. init
 * sets up the SDK and schedules pumpSDK, which delivers queued answers to the listener, so a
 * request normally returns before its result is known. Deployment values are read when a call uses
 * them and must be set before that call. purgeSharedClass undoes the scheduling and detaches the
 * listener.
 */
#include "KaroQuillstarSManager.h"

#include <cjson/cJSON.h>
#include <strings.h>

#include "CQuillstarCallBack.h"
#include "ui/CCZqNodeUtil.h"
#include "model/Social/cSNSManager.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Common/cMessageBox.h"
#include "ui/Text/cStringTable.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"
#include "host/JavaSide.h"
#include "sdk/QuillstarSDK.h"
#include "zqrender/ZqFileUtils.h"
#include "ui/Text/UiText.h"

namespace {
KaroQuillstarSManager* s_instance = nullptr;
sdk::QuillstarSDK& theSDK() { return sdk::QuillstarSDK::instance(); }
using uitext::text;
}  // namespace

bool KaroQuillstarSManager::s_exists = false;
KaroQuillstarSManager::Deployment KaroQuillstarSManager::s_deployment;

KaroQuillstarSManager* KaroQuillstarSManager::sharedClass() {
    if (!s_instance) {
        s_instance = new KaroQuillstarSManager;
        // Lets checkPointer answer whether the manager exists without creating it.
        s_exists = true;
    }
    return s_instance;
}

void KaroQuillstarSManager::purgeSharedClass() {
    // The scheduled lambda holds a raw pointer to this object, so it has to be removed before the
    // delete. peekInstance is used so that a shutdown without a Director does not create one.
    if (s_instance && s_instance->m_initialized && engine::Director::peekInstance())
        engine::Director::peekInstance()->getScheduler()->unschedule("KaroQuillstarSManager", s_instance);
    theSDK().setListener(nullptr);
    delete s_instance;
    s_instance = nullptr;
    s_exists = false;
}

// ---- session and sign-in ----

void KaroQuillstarSManager::init(CQuillstarCallBack* listener) {
    sdk::QuillstarSDK& sdk = theSDK();
    sdk.setJavaVM(host::JavaSide::instance());
    sdk.disUseSimpleLogic();
    sdk.setListener(listener);
    // The options are handed over before createSession, so the session starts with them.
    setSessionOption();
    sdk.createSession();
    m_channelAnswered = false;
    // A repeated init sets the options, creates a session and clears the channel answer again, but
    // stops here, because a second schedule is not needed while the first one runs.
    if (m_initialized) return;
    m_initialized = true;
    // Interval 0 means every frame. The target and the key must stay the same as in
    // purgeSharedClass, or the unschedule there would not find this entry.
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { pumpSDK(dt); }, this, 0, false,
                                                               "KaroQuillstarSManager");
}

void KaroQuillstarSManager::setSessionOption() {
    sdk::QuillstarSDK& sdk = theSDK();
    sdk.setGameCode(s_deployment.gameCode);
    sdk.setHttpTimeOutSec(15);
    sdk.setUsePush(true);
    sdk.setZone("real");
    sdk.setFacebookUrls(s_deployment.facebookAppLink, "");
    sdk.setUseLog(false);
}

std::string KaroQuillstarSManager::getDeviceKey() {
    theSDK().getQVDeviceKey();
    // Returns what the listener holds at this moment; the request above is not waited for.
    return CQuillstarCallBack::sharedClass()->getDeviceKey();
}

void KaroQuillstarSManager::signIn() { theSDK().SignIn(); }

void KaroQuillstarSManager::getQuillstarSInfo() {
    // Either condition alone is enough to skip. After a request without a player id,
    // setInfoRequested(false) is what allows another attempt.
    if (!cSNSManager::getInstance()->getPID().empty() || m_infoRequested) return;
    m_infoRequested = true;
    sdk::QuillstarSDK& sdk = theSDK();
    sdk.getPlayerId();
    sdk.getCountryCode();
    sdk.getGameToken();
    sdk.getSDKVersion();
    sdk.getTimeZone();
    sdk.getLanguage();
    sdk.getZone();
}

void KaroQuillstarSManager::resetSession() {
    cSNSManager::getInstance()->clear();
    theSDK().resetSession();
}

void KaroQuillstarSManager::setLanguage(const char* code) {
    std::string language = code ? code : "";
    // The whole string is compared, so "TR" becomes "TR_TR", while "tr_TR" matches neither case
    // and is not extended twice. Null is treated as the empty text.
    if (strcasecmp(language.c_str(), "tr") == 0) language += "_TR";
    else if (strcasecmp(language.c_str(), "ar") == 0) language += "_EG";
    m_language = language;
    theSDK().setLanguage(language);
}

void KaroQuillstarSManager::commonLogSetEventListener() { theSDK().commonLogSetEventListener(); }
void KaroQuillstarSManager::commonLogGetElements() { theSDK().commonLogGetElements(); }
void KaroQuillstarSManager::getAllowPushNotification() { theSDK().getAllowPushNotification(); }
void KaroQuillstarSManager::setAllowPushNotification(bool a, bool b, bool c) {
    theSDK().setAllowPushNotification(a, b, c);
}

void KaroQuillstarSManager::pumpSDK(float) { theSDK().pump(); }

// ---- channels ----

void KaroQuillstarSManager::connectToChannel(int channel) {
    // Remembered before the SDK is called, so the listener can already read the number when the
    // answer comes.
    m_lastConnectedChannel = channel;
    theSDK().connectToChannel(channel);
}


void KaroQuillstarSManager::disconnectFromChannel(int channel) {
    m_lastDisconnectedChannel = channel;
    theSDK().disconnectFromChannel(channel);
}

void KaroQuillstarSManager::disconnectFromChannel(const std::string& name) { theSDK().disconnectFromChannel(name); }

// ---- connect options ----

void KaroQuillstarSManager::setQVXChannelConnectOptionMap(const std::string& json) {
    // Cleared before parsing, so text that is not valid JSON or has no "connectOptions" leaves an
    // empty table and no selected type instead of options from an earlier answer.
    clearQVXChannelConnectOptionMap();
    cJSON* root = cJSON_ParseWithLength(json.c_str(), json.size());
    if (!root) return;
    const cJSON* options = cJSON_GetObjectItemCaseSensitive(root, "connectOptions");
    if (!options) {
        cJSON_Delete(root);
        return;
    }
    CQuillstarCallBack::sharedClass()->QuillstarSAuthErrorSendLog(1, 327683, json.c_str(),
                                                                 "setQVXChannelConnectOptionMap");
    const cJSON* member = nullptr;
    cJSON_ArrayForEach(member, options) {
        // Elements of a JSON array have no name and so no key; they are skipped.
        if (!member->string) continue;
        QVXChannelConnectOption option;
        option.jsonParse(member);
        // The name "3" gives key 3. A name that does not start with a number gives 0, so several
        // such names share one entry.
        m_connectOptions[std::atoi(member->string)] = option;
    }
    cJSON_Delete(root);
}

void KaroQuillstarSManager::setQVXChannelConnectOption(const QVXChannelConnectOption& option) {
    // Continues after the highest key and does not fill gaps: keys 1, 2 and 5 give 6.
    const int key = m_connectOptions.empty() ? 1 : m_connectOptions.rbegin()->first + 1;
    m_connectOptions[key] = option;
}

const QVXChannelConnectOption* KaroQuillstarSManager::getQVXChannelConnectOption(const std::string& type) const {
    // The map is walked in ascending key order, so the lowest key wins among equal types. The
    // returned pointer refers into the map and becomes invalid when the table is cleared or
    // replaced.
    for (const auto& entry : m_connectOptions)
        if (entry.second.getType() == type) return &entry.second;
    return nullptr;
}

void KaroQuillstarSManager::selectChannelConnectOption(const std::string& type) {
    const std::pair<const int, QVXChannelConnectOption>* found = nullptr;
    for (const auto& entry : m_connectOptions)
        if (entry.second.getType() == type) {
            found = &entry;
            break;
        }
    // An unknown type leaves the earlier selection in place and does not reach the SDK.
    if (!found) {
        engine::log("KaroQuillstarSManager: no connect option <%s>", type.c_str());
        return;
    }
    const int key = found->first;
    // For this type the stored channel id is emptied before the SDK learns of the choice.
    if (type == "LoadChannelConnection") cSNSManager::getInstance()->setQuillstarSChannelID("");
    m_selectedOptionType = type;
    // The SDK is given the number, not the type: with key 1 for type A and key 2 for type B,
    // selecting B sends 2.
    theSDK().selectChannelConnectOption(key);
}

void KaroQuillstarSManager::clearQVXChannelConnectOptionMap() {
    m_connectOptions.clear();
    m_selectedOptionType.clear();
}

// ---- views ----

void KaroQuillstarSManager::displayNoticeView(int location) {
    if (cSceneManager::sharedClass()->IsStayReconnected()) return;
    theSDK().displayNoticeView(location);
}

void KaroQuillstarSManager::displayPromotionView(int location, bool flag, const std::string& nickName) {
    if (cSceneManager::sharedClass()->IsStayReconnected()) return;
    sdk::PromotionConfiguration config;
    // The only setting taken from the caller; the others are fixed here.
    config.fullScreen = flag;
    config.transparent = false;
    config.color = "#FFCC00";
    config.showTitle = false;
    config.showClose = false;
    config.showToday = true;
    config.landscape = false;
    config.debug = false;
    config.mode = "NONE";
    sdk::QuillstarSDK& sdk = theSDK();
    sdk.setPromotionConfiguration(config);
    // Configuration and cookie are handed over before the view is opened, so its first page load
    // can use them.
    sdk.setCookie(s_deployment.webDomain, "/", "nickName", nickName);
    sdk.displayPromotionView(location);
}

void KaroQuillstarSManager::displayCouponView() { theSDK().displayCouponView(); }
void KaroQuillstarSManager::displayCustomerSupportView(int location) { theSDK().displayCustomerSupportView(location); }
void KaroQuillstarSManager::displayGameReviewView() { theSDK().displayGameReviewView(); }
bool KaroQuillstarSManager::openLink(const std::string& a, const std::string& b) { return theSDK().openLink(a, b); }
void KaroQuillstarSManager::googlePlusShowLeaderBoard() {
    theSDK().customGooglePlusShowLeaderBoard(s_deployment.leaderboardId);
}

// ---- Facebook and push ----

void KaroQuillstarSManager::getFacebookMyInfo() { theSDK().getFacebookMyInfo(); }

void KaroQuillstarSManager::getFacebookFriendList() {
    if (cSNSManager::getInstance()->getIsFacebookConnected()) theSDK().getFacebookFriendList();
}

void KaroQuillstarSManager::getFacebookInviters() { theSDK().facebookInviters(); }

void KaroQuillstarSManager::getFacebookInviteFriends(const std::string& titleKey, const std::string& messageKey) {
    // The arguments are string table keys; the SDK receives the texts found for them.
    theSDK().facebookInviteFriends(text(titleKey), text(messageKey));
}

void KaroQuillstarSManager::facebookPostFeed(const std::string& key1, const std::string& key2) {
    theSDK().facebookPostUIFeed(text(key1), "", text(key2), "", "", "");
}

void KaroQuillstarSManager::facebookPostPhoto(const std::string& message, engine::Node* node) {
    engine::Director* director = engine::Director::getInstance();
    if (node) {
        if (engine::RenderTexture* capture = cczqCreateCaptureImage(node, 0, 0, 0, 0)) {
            const std::string path = ZqFileUtils::GetTmpPath() + "facebookCaptureImage.jpg";
            // The callback may run after this function has returned, so it holds its own copy of
            // the message. Posting from inside it ensures that the file has been written first.
            capture->saveToFile(path, engine::Image::Format::JPG, true,
                                [message](bool saved, const std::string& file) {
                                    if (saved) theSDK().facebookPostUIImage(message, file);
                                    else engine::logError("KaroQuillstarSManager: the photo could not be saved");
                                });
        } else {
            engine::logError("KaroQuillstarSManager: the photo could not be captured");
        }
    }
    if (director->getRenderer()) director->getRenderer()->render();
}

void KaroQuillstarSManager::getFacebookDeleteInviters() {
    const auto& inviters = cSNSManager::getInstance()->getRequestFriendList();
    if (inviters.empty()) return;
    cJSON* keys = cJSON_CreateArray();
    // Only the map keys are sent: entries "a" and "b" become ["a","b"]. The array owns the added
    // strings, so the single cJSON_Delete below frees them too.
    for (const auto& entry : inviters) cJSON_AddItemToArray(keys, cJSON_CreateString(entry.first.c_str()));
    std::string json;
    if (char* printed = cJSON_PrintUnformatted(keys)) {
        json = printed;
        // The printed text is a separate allocation that cJSON_Delete does not cover.
        cJSON_free(printed);
    }
    cJSON_Delete(keys);
    if (!json.empty()) theSDK().facebookDeleteInviters(json);
}

void KaroQuillstarSManager::sendPushNotification(const std::string& message, const std::string& playerKey) {
    cJSON* keys = cJSON_CreateArray();
    // The SDK call takes a JSON array even for one player, so "k1" is sent as ["k1"], with quotes
    // in the key escaped by cJSON.
    cJSON_AddItemToArray(keys, cJSON_CreateString(playerKey.c_str()));
    std::string json;
    if (char* printed = cJSON_PrintUnformatted(keys)) {
        json = printed;
        cJSON_free(printed);
    }
    cJSON_Delete(keys);
    theSDK().sendPushNotification(message, json);
}

void KaroQuillstarSManager::sendPushNotification(const std::string& message,
                                                 const std::vector<std::string>& playerKeys) {
    theSDK().sendPushNotification(message, playerKeys);
}

// ---- the error box ----

namespace {

// The error box's button target: the message box's SDK-error handler.
class ErrorBoxTarget : public engine::Ref {
public:
    static ErrorBoxTarget* shared() {
        // Created once and kept, so the button callback still has a valid target however many
        // boxes and scenes come and go.
        static ErrorBoxTarget* target = new ErrorBoxTarget;
        return target;
    }
    void OnCommand(engine::Node* sender, void* command) { cMessageBox::onQuillstarErrorPopupCommand(sender, command); }
};

}  // namespace

void KaroQuillstarSManager::showErrorPopup(bool withDetail, const QVXResult& result) {
    showErrorPopup(withDetail, result.getMessage());
}

void KaroQuillstarSManager::showErrorPopup(bool withDetail, const std::string& message) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    // Placed before the early returns, so it takes effect even when no box is shown.
    scenes->BuildIndicator(false, 1002);
    cSceneBase* scene = scenes->getCurScene();
    // Allows one error box per scene: while one is open, a further error is dropped and the first
    // message stays visible.
    if (!scene || scene->getChildByTag(kErrorBoxTag)) return;
    const bool lobby = scenes->getCurSceneID() == SCENE_LOBBY;
    cStringTable* texts = cStringTable::sharedClass();
    ZqString body = texts->getText(withDetail ? "tr1076" : "tr1078");
    // The message appears only in the detailed form, on a new line below the general text;
    // otherwise it is ignored.
    if (withDetail) body = body + "\n" + message.c_str();
    ZqString title = texts->getText(withDetail ? "tr1075" : "tr1077");
    // Type 1 needs both detail and a scene other than the lobby; detail in the lobby gives 0, and
    // so does any box without detail.
    const int type = withDetail && !lobby ? 1 : 0;
    ErrorBoxTarget* target = ErrorBoxTarget::shared();
    cMessageBox* box = cMessageBox::ShowZqStringMessageBoxNotAddChild(
        type, body, title, cMessageBox::CommandCallback(target, &ErrorBoxTarget::OnCommand));
    if (!box) return;
    // For type 1 the Back key sends this command to the box's handler.
    if (type == 1) box->setKeyBackClickedSendCommand("<btn>noBtn");
    if (lobby) box->SetBtnText("s1219", "");
    else box->SetBtnText("tr1080", "tr1079");
    // The box was built without being attached, so it is added here, with the tag that the check
    // above looks for.
    scene->addChild(box, cMessageBox::kMessageBoxTag, kErrorBoxTag);
}
