// The patch scene's configuration operations: what happens between the end of the patch and

#include "engine/Scene.h"
// the move to the login scene.
#include <strings.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include "client/cNet.h"
#include "screens/Platform/BluetoothInterface.h"
#include "screens/Platform/CVRX.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "screens/Platform/cQuillstarSErrorLogSender.h"
#include "model/Card/cAlbumManager.h"
#include "screens/Card/cCollectionScene.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/LuckyItem/cLuckyMileageSystem.h"
#include "KaroPatchManager.h"
#include "cPatchScene.h"
#include "screens/Popup/cWebViewPopup.h"
#include "model/Shop/cEventStoreData.h"
#include "model/Shop/cNewPieceShop.h"
#include "model/WorldTour/cWorldTourDataManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cItemBuffManager.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/CLocalizeManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/Mission/cMissionManager.h"
#include "model/cBadFilter.h"
#include "screens/Common/cMessageBox.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "zqrender/ZqFileUtils.h"

// The lobby theme is the client's main music; effect 7 is the button click.
static constexpr int kMainMusic = BGM_LOBBY;
static constexpr SE kButtonClickEffect = 7;

namespace {

const CJSONObject& configJson() { return KaroPatchManager::getInstance()->getJsonInfo(PATCH_MANAGER_JSON_CONFIG); }

// The search goes on behind the inserted text, so a replacement that itself contains the token is
// not expanded again. The token must not be empty: an empty one matches at every position and the
// loop would not end.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

// Construction has two steps: a scene whose init() fails is deleted at once and null is returned.
// A good one is handed to the autorelease pool, so a caller that wants to keep it must retain it
// or attach it to a parent.
cPatchScene* cPatchScene::create() {
    cPatchScene* scene = new cPatchScene;
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

// The order matters. The locale is set first, then the search path is cleared, then the string
// table is loaded, and the managers are initialised after that. onCreateSession calls this before
// anything else, because its later checks take their locale and fallback texts from here.
void cPatchScene::setConfig() {
    CLocalizeManager* localize = CLocalizeManager::sharedClass();
    const std::string locale = localize->GetLocaleUserWant();
    localize->SetLocale(locale.c_str());
    KaroQuillstarSManager::sharedClass()->setLanguage(locale.c_str());

    // From here on files come from the patched content.
    ZqFileUtils::ClearSearchPath();
    // A table that fails to load is only logged; the managers below are still initialised and the
    // move to the login scene goes on.
    if (!cStringTable::sharedClass()->load("Data/ADD_ALL_EX")) engine::logError("cPatchScene: Data/ADD_ALL_EX not loaded");

    cGlobal* global = cGlobal::sharedClass();
    if (cBadFilter* filter = global->getBadFilter()) filter->init();
    if (cInventory* inventory = global->getInventory()) inventory->Init();
    cItemBuffManager::sharedClass()->Init();
    cMissionManager::sharedClass()->Init(1);
    cJewelManager::sharedClass()->Init();
    cAlbumManager::sharedClass()->Init();
    cLuckyMileageSystem::sharedClass()->Init();
    cBuffSystemManager::sharedClass()->Init();
    cEventStoreData::sharedClass()->Init();
    cNewPieceShop::sharedClass()->Init();
    cTutorialManager::sharedClass()->init();
    cWorldTourDataManager::sharedClass()->Init();
    cFamilyManager::sharedClass()->init();
    cLuckyItemManager::sharedClass()->Init();
    cUtil::UpdateClientPush();
}

// Returns false only for a state that is off and not QA; a missing state, a QA state or any other
// state lets onCreateSession go on to the build check. Title and message are stored before the
// state is judged, so they are there for the QA case as well as for the closed one.
bool cPatchScene::CheckServerState() {
    cGlobal* global = cGlobal::sharedClass();
    // Reset before the state is read, so that a QA mark from an earlier check does not survive
    // when the record is now missing or no longer says QA.
    global->setIsServerMaintenanceQA(false);
    ServerState state;
    ClientConfigReader::read(KaroPatchManager::getInstance()->getJsonInfo(PATCH_MANAGER_JSON_SERVER_STATE),
                             CLocalizeManager::sharedClass()->GetLocaleUserWant(), state);
    if (!state.present) return true;
    cStringTable* texts = cStringTable::sharedClass();
    // An empty title or description falls back to the string table, which setConfig has loaded by
    // the time onCreateSession gets here.
    global->setServerMaintenanceTitle(state.title.empty() ? std::string(texts->getText("s1960").c_str()) : state.title);
    global->setServerMaintenanceMessage(state.description.empty() ? std::string(texts->getText("s1976").c_str())
                                                                  : state.description);
    // QA is tested before off, so a record that answers yes to both lets the client through.
    if (state.isQA()) {
        global->setIsServerMaintenanceQA(true);
        return true;
    }
    if (state.isOff()) {
        engine::log("cPatchScene: the servers are closed for maintenance");
        // The maintenance message is shown only when the reward check returns false. The result is
        // false either way, so the sign-in stays stopped.
        if (!cSceneManager::sharedClass()->MaintenanceCheckReward()) cNet::sharedClass()->ShowServerMaintenance(nullptr, nullptr);
        return false;
    }
    return true;
}

// The download address and the encouraged version are stored before the comparison, so they are
// set even when the build is turned away. Only the compulsory version blocks, and only when it is
// greater: with kBuildVersion at 70, a compulsory 70 passes, while 71 shows the new-version box
// and returns false.
bool cPatchScene::CheckBuildVersion(const CJSONObject& json) {
    ClientConfig config;
    ClientConfigReader::read(json, CLocalizeManager::sharedClass()->GetLocaleUserWant(), config);
    cGlobal* global = cGlobal::sharedClass();
    global->setPackageDownloadURL(config.packageDownloadURL);
    global->setEncourageVersion(config.encouragePatchVersion);
    global->setUseFriendCache(1);
    if (config.compulsoryPatchVersion > kBuildVersion) {
        engine::log("cPatchScene: build %d is below the compulsory version %d", kBuildVersion, config.compulsoryPatchVersion);
        cMessageBox::ShowMessageBoxNewVersion(1);
        return false;
    }
    return true;
}

// Returns true only when the page is really on screen. onCreateSession then leaves out the move to
// the login scene, and closing the page makes it instead. With no address or no popup the result
// is false and the move is not held up.
bool cPatchScene::CheckNoticeWebView(const CJSONObject& json) {
    CLocalizeManager* localize = CLocalizeManager::sharedClass();
    ClientConfig config;
    ClientConfigReader::read(json, localize->GetLocaleUserWant(), config);
    std::string url = config.noticeWebViewURL;
    // With the locale "en", a part such as "lang=##LANGUAGE##" becomes "lang=en". The result goes
    // into URL slot 1 even when it is empty, which replaces an older notice address.
    replaceAll(url, "##LANGUAGE##", localize->GetLocaleUserWant());
    localize->setURL(1, url);
    if (url.empty()) return false;
    cWebViewPopup* popup = cWebViewPopup::ShowWebViewPopup(url, 0);
    if (!popup) return false;
    // The handler holds a bare pointer to this scene. That relies on the popup being a child of
    // the scene and not sending commands after the scene is gone.
    popup->setCommandHandler([this](const std::string& command) { onNoticeWebViewCommand(command); });
    addChild(popup, kNoticeWebViewZOrder, kNoticeWebViewTag);
    cGlobal::sharedClass()->setWebView(nullptr);
    return true;
}

// Reached from the page's own commands and from the back key in onKeyReleased. Text other than the
// exact close command is ignored. Closing the page carries out the move that onCreateSession held
// back.
void cPatchScene::onNoticeWebViewCommand(const std::string& command) {
    if (command != "<btn>close") return;
    cSoundManager::sharedClass()->PlaySE(kButtonClickEffect, false);
    removeChildByTag(kNoticeWebViewTag);
    m_noticeShown = false;
    // During maintenance or with a build that is too old, the page can be closed but the client
    // stays in this scene.
    if (m_blocked) return;
    moveToLoginScene(0);
}

bool cPatchScene::loginInfoOverrideAllowed() {
#ifdef GAME_DEVELOPER_BUILD
    return true;
#else
    return false;
#endif
}

// For "host\r\n9000\r\n" this gives the address "host" and the port 9000. Blank lines between the
// two are skipped, and a missing second line gives port 0. A text that is empty or starts with a
// line break returns false and leaves both outputs untouched.
bool cPatchScene::parseLoginInfo(const std::string& text, std::string& ip, int& port) {
    const size_t end = text.find_first_of("\r\n");
    std::string first = text.substr(0, end);
    if (first.empty()) return false;
    if (first.size() > kLoginInfoIPLength) first.resize(kLoginInfoIPLength);
    ip = first;
    port = 0;
    if (end != std::string::npos) {
        size_t second = text.find_first_not_of("\r\n", end);
        if (second != std::string::npos) {
            const long v = std::strtol(text.c_str() + second, nullptr, 10);
            // Values outside 0 to 65535 become 0, as does a line without a leading number: 65535
            // is kept, 70000 gives 0.
            port = v < 0 ? 0 : (v > 65535 ? 0 : static_cast<int>(v));
        }
    }
    return true;
}

// Runs after onCreateSession has set the configured master address, so a valid override replaces
// it. Every early return leaves the configured address in force.
void cPatchScene::LoadMasterServerLoginInfo(const std::string& path) {
    struct stat st;
    // A missing file or a directory ends the call without a log line, so the messages below appear
    // only when a regular file exists.
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    // The override changes where the client signs in: release builds never honour it, and a
    // developer build reads it only from the app's own writable root.
    if (!loginInfoOverrideAllowed()) {
        engine::log("cPatchScene: LoginInfo.ini ignored (not a developer build)");
        return;
    }
    const std::string root = CLocalizeManager::sharedClass()->GetWritableRootPath();
    // The comparison is on the exact text, so the caller has to build the path from the same root
    // and file name, as onCreateSession does. An empty root is refused too.
    if (root.empty() || path != root + "LoginInfo.ini") {
        engine::logError("cPatchScene: LoginInfo.ini refused outside the writable root: %s", path.c_str());
        return;
    }
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return;
    char buf[256];
    // Only the first 256 bytes are looked at. The buffer has no terminator, so the string below is
    // built from the byte count.
    const size_t n = std::fread(buf, 1, sizeof buf, f);
    std::fclose(f);
    std::string ip;
    int port = 0;
    if (!parseLoginInfo(std::string(buf, n), ip, port)) {
        engine::logError("cPatchScene: LoginInfo.ini has no master address");
        return;
    }
    engine::log("cPatchScene: master address replaced by LoginInfo.ini: %s:%d", ip.c_str(), port);
    cNet* net = cNet::sharedClass();
    net->setMasterIP(ip);
    net->setMasterPort(port);
}

// Hands the configuration to the managers that use it, once onCreateSession has passed its checks.
// Settings with a "has" flag are applied only when the configuration carries them; otherwise the
// current value stays.
void cPatchScene::applyConfiguration(const ClientConfig& config) {
    cGlobal* global = cGlobal::sharedClass();
    CLocalizeManager* localize = CLocalizeManager::sharedClass();
    cSoundManager* sound = cSoundManager::sharedClass();
    global->setWaterMark(config.waterMarkFlag == 1);
    sound->setIngameBGMVolume(config.ingameBGMVolume);
    sound->setIngameSEVolume(config.ingameSEVolume);
    localize->setURL(3, config.termURL);
    localize->setURL(4, config.privacyURL);
    global->setIllustWebView_URL(config.illustWebViewURL);
    localize->setURL(12, config.dailyEventURL);
    global->setStayReconnect(config.stayReconnect != 0);
    CVRX::setURL(configJson());
    // "on" in any letter case shows the button, and any other text hides it.
    if (config.hasEventButtonVisible) global->setEventButtonVisible(strcasecmp(config.eventButtonVisible.c_str(), "on") == 0);
    const bool useDefault = config.useDefaultItem > 0;
    if (cDataFileManager* data = cDataFileManager::sharedClass()) {
        // The casts give null when the table is absent or of another type, and that table is then
        // skipped.
        if (auto* items = dynamic_cast<RondelItemManagerClient*>(data->getRondelItem())) items->SetUseDefaultItem(useDefault);
        if (auto* skills = dynamic_cast<SkillManagerClient*>(data->getSkillItem())) skills->SetUseDefaultItem(useDefault);
        data->SetUseDefaultItem(useDefault);
    }
    global->setMaxResellCard(config.maxResellCardSlotSize);
    global->setMaxResellLuckyItem(config.maxResellLuckyItemSlotSize);
    if (config.hasUseDelayChangeScene) cSceneManager::sharedClass()->setUseDelayChangeScene(config.useDelayChangeScene == 1);
    cQuillstarSErrorLogSender::setURL(config.authErrorSendLogURL.c_str());
}

// The unused float lets the scheduler call this directly; callers that want the move at once pass
// 0.
void cPatchScene::moveToLoginScene(float) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    scenes->ChangeScene(SCENE_LOGIN);
    // The collection screen keeps its state across the login road: reload it when it is built.
    if (auto* collection = dynamic_cast<cCollectionScene*>(scenes->GetSceneBase(SCENE_COLLECTION))) collection->load();
}

// Ends the patch and prepares the sign-in; the argument is not used. It sets up the managers,
// reads the configuration, checks maintenance, build version and notice, sets the master address,
// applies the settings and requests the move. A blocked client leaves halfway, before the master
// address is touched.
void cPatchScene::onCreateSession(bool) {
    setConfig();
    cSoundManager::sharedClass()->PlayBGM(kMainMusic, true, true);
    unschedule(&cPatchScene::updateProgressDisplay);
    fillProgress();
    // OnInit sets both flags, so the first session rebuilds the scene list even if patchEnd has
    // cleared the restore flag. After that, the restore flag alone decides unless the
    // first-connect flag is set again.
    if (m_firstConnect || m_sceneRestore) {
        cSceneManager::sharedClass()->RestoreScene(SCENE_NONE);
        m_firstConnect = false;
    }
    removeChildByTag(kTipsSlideShowTag);

    const CJSONObject& json = configJson();
    ClientConfig config;
    ClientConfigReader::read(json, CLocalizeManager::sharedClass()->GetLocaleUserWant(), config);

    BluetoothInterface* bluetooth = BluetoothInterface::getInstance();
    if (config.useBluetooth != 0) bluetooth->initBluetooth();
    if (config.ignoreBluetoothToGuest == 1) bluetooth->setIgnoreGuest(true);

    // A build under review skips the maintenance, version and notice checks and uses the review
    // master address. The configuration must carry a review version equal to kBuildVersion, here
    // 70.
    m_review = config.hasReviewVersion && config.reviewVersion == kBuildVersion;
    m_noticeShown = false;
    if (!m_review) {
        // The build check runs only when the server check passes, so the maintenance and
        // new-version boxes are not both requested. The notice is tried in either case.
        bool blocked = true;
        if (CheckServerState()) blocked = !CheckBuildVersion(json);
        m_blocked = blocked;
        m_noticeShown = CheckNoticeWebView(json);
        // The maintenance or update box, and possibly the notice page, stay on screen.
        if (m_blocked) return;
    } else {
        m_blocked = false;
    }

    cNet* net = cNet::sharedClass();
    net->setMasterIP(m_review ? config.reviewMasterIP : config.masterIP);
    net->setMasterPort(m_review ? config.reviewMasterPort : config.masterPort);

    applyConfiguration(config);

    updateProgressDisplay(0);
    LoadMasterServerLoginInfo(CLocalizeManager::sharedClass()->GetWritableRootPath() + "LoginInfo.ini");

    if (!m_noticeShown) {
        // A missing setting counts as delayed. The delayed move runs from the scheduler after this
        // call has returned; only an explicit 0 changes the scene inside it.
        const bool delayed = !config.hasUseDelayChangeLoginScene || config.useDelayChangeLoginScene != 0;
        if (delayed) scheduleOnce(&cPatchScene::moveToLoginScene, 0.0f);
        else moveToLoginScene(0);
    }
    cBuffSystemManager::sharedClass()->LoadBuffInfo();
}

engine::Scene* cPatchScene::scene() { return wrapInScene(create(), SCENE_PATCH); }
