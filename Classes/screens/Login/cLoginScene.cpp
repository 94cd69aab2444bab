/*
 * Carries a player from sign-in to the game server's login request. StartConnect signs in,
 * ConnectMasterServer opens the first connection, and from there each server answer routed by
 * OnReceive triggers the next step: master version, server address, game-server version, map kind,
 * then LoginGameServer. A linked account can interrupt this after the master version, and its
 * answer is settled by a popup or a message box. Handlers look up the current scene because they
 * can also run while the lobby or a game is showing. m_connectState drives the status label and
 * the touch handling.
 */
#include "cLoginScene.h"

#include <cstdio>
#include <cstring>

#include "wire/NetProtocol.h"
#include "client/cNet.h"
#include "model/Readers/LoginAnswerReaders.h"
#include "wire/LoginRecords.h"
#include "wire/MessageRoutes.h"
#include "screens/Platform/CQuillstarCallBack.h"
#include "screens/Platform/JniCalls.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "screens/Card/cCardInfoScene.h"
#include "model/League/cLeagueManager.h"
#include "screens/Patch/KaroPatchManager.h"
#include "screens/Popup/cPolicyPopup.h"
#include "model/Social/cSNSManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/CLocalizeManager.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// The tags below identify children to be found or removed later. Several of them are used on
// whichever scene is current, so they must not clash with tags used by those scenes.
constexpr int kButtonClickEffect = 7;
constexpr int kTagOtherPopup = 29;
constexpr int kTagSDKErrorBox = 191;
constexpr int kTagAccountChoice = 30;
constexpr int kTagWaitIndicator = 1002;
constexpr int kBackKeyCode = 6;
// These names are handed to the bridge as they stand, both to look up an option and to select one,
// so their spelling must match what the bridge expects.
constexpr const char* kLoadOption = "LoadChannelConnection";
constexpr const char* kCreateOption = "CreateChannelConnection";
constexpr const char* kCancelOption = "Cancel";

// Copies at most width - 1 bytes and always terminates.
void copyText(char* out, std::size_t width, const std::string& text) {
    // width must be at least 1, since 0 - 1 wraps to a huge count. With width 4, "abcdef" becomes
    // "abc" plus the terminator. Bytes after the terminator are left alone, so records sent whole
    // have to be zeroed beforehand.
    std::size_t n = text.size() < width - 1 ? text.size() : width - 1;
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

// Copies the front of a message into a record. A shorter body is refused and leaves out untouched,
// while extra bytes at the end are accepted. The memcpy avoids reading through a possibly
// misaligned pointer, and it requires T to be trivially copyable.
template <class T>
bool readBody(const char* body, int length, T& out) {
    if (!body || length < static_cast<int>(sizeof(T))) return false;
    std::memcpy(&out, body, sizeof(T));
    return true;
}

// Eight bytes shared by several answers. In the two version handlers both numbers are compared
// with kProtocolVersion; in onMapKind the first is the map kind and the second the observe value.
struct VersionBody {
    int32_t a;
    int32_t b;
};

cSceneBase* currentScene() { return cSceneManager::sharedClass()->getCurScene(); }
SCENE currentSceneID() { return cSceneManager::sharedClass()->getCurSceneID(); }

}  // namespace

engine::Scene* cLoginScene::scene() { return createScene<cLoginScene>(SCENE_LOGIN); }

cLoginScene* cLoginScene::node() {
    auto* layer = new cLoginScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool cLoginScene::OnInit() {
    m_connectState = CONNECTING_STATE_NONE;
    m_bLoginToFacebook = false;
    m_bBlockContinueGame = false;
    return true;
}

std::string cLoginScene::GetFullPathLoginZqSprByLang() {
    // With a locale of "de" the path ends in "_LanguagePack/de/spr/Loading.zqspr" under the
    // downloaded data. When that file does not exist, the layout is loaded from the plain relative
    // path instead.
    std::string path = ZqFileUtils::GetCDNDataPath() + "_LanguagePack/" + CLocalizeManager::sharedClass()->GetLocale() +
                       "/spr/Loading.zqspr";
    if (ZqFileUtils::IsFileExist(path.c_str())) return path;
    return "spr/Loading.zqspr";
}

void cLoginScene::OnStartScene() {
    // A restarted scene would otherwise hold two layers under one tag, and getChildByTag in
    // UpdateConnect could then write to the wrong one.
    removeChildByTag(kTagChoicePopup, true);
    removeChildByTag(kTagLoadingLayer, true);
    const std::string file = GetFullPathLoginZqSprByLang();
    if (CCZqUILayer* loading = CCZqUILayer::simpleUI(file.c_str(), "Connecting")) {
        cUtil::addLoadingBI(loading, this, &cLoginScene::OnLoadingCommand);
        loading->setCommandTarget(this, &cLoginScene::OnLoadingCommand);
        addChild(loading, 4, kTagLoadingLayer);
    }
    // This has to follow addChild, because UpdateConnect finds the label through the loading
    // layer's tag.
    UpdateConnect(CONNECTING_STATE_NONE);
    m_bLoginToFacebook = false;
    m_bBlockContinueGame = false;
    cUtil::CancelNotifications();
    // While the consent popup is up, no connection is started from here. A false result means
    // there is no popup to wait for, so sign-in begins at once.
    if (!ShowPolicyConsent()) StartConnect();
    KaroPatchManager::getInstance()->removeTrashData();
    setTouchMode(TouchMode::ONE_BY_ONE);
    setTouchEnabled(true);
}

void cLoginScene::OnEndScene() {
    removeChildByTag(kTagLoadingLayer, true);
    removeChildByTag(kTagChoicePopup, true);
    removeChildByTag(kTagOtherPopup, true);
    removeChildByTag(kTagSDKErrorBox, true);
    removeChildByTag(kTagPolicyPopup, true);
}

bool cLoginScene::ShowPolicyConsent() {
    if (!cPolicyPopup::NeedsConsent()) return false;
    removeChildByTag(kTagPolicyPopup, true);
    cPolicyPopup* policy = cPolicyPopup::createPolicyPopup();
    if (!policy) return false;
    // The popup is added to the scene before its web view is started. True is returned just when
    // the popup is really showing, as the caller holds back the connection on it.
    addChild(policy, kZOrderPolicyPopup, kTagPolicyPopup);
    policy->StartWebView(cPolicyPopup::kModeLogin);
    return true;
}

void cLoginScene::UpdateConnect(int state) {
    // Without a loading layer there is nothing to draw, but the state is still stored because
    // onTouchBegan reads it.
    auto* loading = dynamic_cast<CCZqUILayer*>(getChildByTag(kTagLoadingLayer));
    if (!loading) {
        m_connectState = state;
        return;
    }
    CCZqFont* label = loading->getControlAsCCZqFont("<text>state");
    if (!label) return;
    // The array is indexed by state, and states 2 to 9 use their entry as a string-table key:
    // state 4 looks up "s1552". Entries 0 and 1 are placeholders that keep the positions aligned,
    // since those two states are handled by their own branches.
    static const char* const kTexts[] = {nullptr, "Touch", "tr1081", "tr1082", "s1552", "s1551",
                                         "s1539", "s1555",  "s1544",  "s2148"};
    if (state == CONNECTING_STATE_NONE) {
        label->setText("");
    } else if (state == CONNECTING_STATE_TOUCH) {
        label->setText("Touch");
    } else if (state >= 2 && state <= 9) {
        label->setText(cStringTable::sharedClass()->getText(kTexts[state]).c_str());
    } else if (state == CONNECTING_STATE_FRIEND_LIMIT && m_connectState != CONNECTING_STATE_FRIEND_LIMIT) {
        if (CCZqUILayer* notice = CCZqUILayer::simpleUI("spr/lobby_bg.zqspr", "guide_1")) {
            if (CCZqFont* body = notice->getControlAsCCZqFont("<text>desc"))
                body->setText(cStringTable::sharedClass()->getText("s2222").c_str());
            loading->addChild(notice, 1, kTagFriendLimitNotice);
        }
    }
    m_connectState = state;
}

void cLoginScene::EndConnect() {
    UpdateConnect(CONNECTING_STATE_GAME_START);
    StartGame();
}

void cLoginScene::StartConnect() {
    // Clearing the count drops any account check left from an earlier attempt. The sockets are
    // closed before sign-in because ConnectMasterServer returns early when it finds one already
    // open.
    m_nPendingAccountChecks = 0;
    cNet::sharedClass()->CloseAllSocket(true);
    UpdateConnect(CONNECTING_STATE_SIGN_IN);
    KaroQuillstarSManager::sharedClass()->signIn();
}

void cLoginScene::ConnectMasterServer() {
    UpdateConnect(CONNECTING_STATE_MASTER);
    cNet* net = cNet::sharedClass();
    // An existing connection to either server is kept and no second one is opened; the label has
    // been updated by then in both cases.
    if (net->checkServerScoket() || net->checkMasterScoket()) return;
    net->connectToMaster();
}

void cLoginScene::LoginMasterServer() {
    const std::string pid = cSNSManager::getInstance()->getPID();
    // An empty PID is reported to the error log, and the request is sent either way.
    if (pid.empty()) {
        char message[160];
        std::snprintf(message, sizeof message, "++ Check PID : PID : %s", pid.c_str());
        CQuillstarCallBack::sharedClass()->QuillstarSAuthErrorSendLog(0, 14000000, message, "LoginMasterServer");
    }
    cNet::sharedClass()->SendMS_ASK_DESTSERVERINFO(11, pid.c_str(), 0);
}

bool cLoginScene::CheckEncourageVersion() {
    int encouraged = cGlobal::sharedClass()->getEncourageVersion();
    // Advises an update just in the login scene, and false tells onMasterVersion to stop there. An
    // encouraged version equal to kBuildVersion passes; one higher stops the login.
    if (currentSceneID() == SCENE_LOGIN && encouraged > kBuildVersion) {
        cMessageBox::ShowMessageBoxNewVersion(2);
        engine::log("Encourage patch run!!, %d, %d", encouraged, kBuildVersion);
        return false;
    }
    return true;
}

// Each message the login scene handles with the least body its handler reads, sorted by id.
void cLoginScene::OnReceive(int id, char* message, int length) {
    using Handler = void (*)(cLoginScene& scene, char* data, int length);
    // Eight bytes, the size of two int32. It is a minimum: the account checks use it too, although
    // a full account may follow those two numbers.
    static constexpr int kVersion = static_cast<int>(sizeof(VersionBody));
    static constexpr int kLeagueHead = 8;  // two int32 before a league record
    static constexpr int kListCount = 2;   // a list's uint16 count
    // The lambdas capture nothing, so they convert to plain function pointers and the table can be
    // constexpr. Champion and jackpot messages share their handlers and differ in the season
    // argument. To add a message, give its least length and put it in its place by id.
    static constexpr netroute::Route<Handler> kRoutes[] = {
        {netid::MC_VERSION, kVersion, [](cLoginScene& scene, char* data, int length) { scene.onMasterVersion(data, length); }},
        {netid::SC_GAME_SERVER_VERSION, kVersion,
         [](cLoginScene& scene, char* data, int length) { scene.onGameServerVersion(data, length); }},
        {netid::MC_GAME_SERVER_ADDRESS, static_cast<int>(sizeof(int32_t)),
         [](cLoginScene& scene, char* data, int length) { scene.onGameServerAddress(data, length); }},
        {netid::SC_CHECK_ACCOUNT, kVersion,
         [](cLoginScene& scene, char* data, int length) { scene.onCheckAccount(data, length); }},
        {netid::SC_MAPKIND, kVersion, [](cLoginScene& scene, char* data, int length) { scene.onMapKind(data, length); }},
        {netid::SC_ACCEPT_LOGIN_ID, CSC_ACCEPT_LOGIN::kBodyLength,
         [](cLoginScene& scene, char* data, int length) { scene.onAcceptLogin(data, length); }},
        {netid::SC_NO_GAME_CHAR, 0, [](cLoginScene& scene, char*, int) { scene.onNoGameChar(); }},
        {netid::SC_SERVER_TIME, static_cast<int>(sizeof(int64_t)),
         [](cLoginScene& scene, char* data, int length) { scene.onServerTime(data, length); }},
        {netid::SC_CHECK_SNSUID, kVersion,
         [](cLoginScene& scene, char* data, int length) { scene.onCheckAccount(data, length); }},
        {netid::CSC_COMMON_ATTEND_LIST_ID, kListCount,
         [](cLoginScene& scene, char* data, int length) { scene.onCommonAttendList(data, length); }},
        {netid::SC_CHAMPION_SEASON_INFO, kLeagueHead + static_cast<int>(sizeof(ChampionSeason)),
         [](cLoginScene& scene, char* data, int length) { scene.onSeasonInfo(LEAGUE_SEASON_CHAMPION, data, length); }},
        {netid::SC_CHAMPION_LEAGUE_INFO, kLeagueHead + static_cast<int>(sizeof(ChampionLeague)),
         [](cLoginScene& scene, char* data, int length) { scene.onLeagueInfo(LEAGUE_SEASON_CHAMPION, data, length); }},
        {netid::CSC_CHAMPION_LEAGUE_INFO_LIST_ID, 4 + kListCount,
         [](cLoginScene& scene, char* data, int length) {
             scene.onLeagueInfoList(LEAGUE_SEASON_CHAMPION, data, length);
         }},
        {netid::SC_CHAMPION_SEASON_REWARD, 6 * static_cast<int>(sizeof(int32_t)),
         [](cLoginScene& scene, char* data, int length) { scene.onSeasonReward(LEAGUE_SEASON_CHAMPION, data, length); }},
        {netid::SC_JACKPOT_SEASON_INFO, kLeagueHead + static_cast<int>(sizeof(Jackpot_ChampionSeason)),
         [](cLoginScene& scene, char* data, int length) { scene.onSeasonInfo(LEAGUE_SEASON_JACKPOT, data, length); }},
        {netid::SC_JACKPOT_LEAGUE_INFO, kLeagueHead + static_cast<int>(sizeof(Jackpot_ChampionLeague)),
         [](cLoginScene& scene, char* data, int length) { scene.onLeagueInfo(LEAGUE_SEASON_JACKPOT, data, length); }},
        {netid::CSC_JACKPOT_CHAMPION_LEAGUE_INFO_LIST_ID, 4 + kListCount,
         [](cLoginScene& scene, char* data, int length) {
             scene.onLeagueInfoList(LEAGUE_SEASON_JACKPOT, data, length);
         }},
        {netid::SC_JACKPOT_SEASON_REWARD, 6 * static_cast<int>(sizeof(int32_t)),
         [](cLoginScene& scene, char* data, int length) { scene.onSeasonReward(LEAGUE_SEASON_JACKPOT, data, length); }},
        {netid::SC_JACKPOT_RANK_REWARD_ASK, 0,
         [](cLoginScene&, char*, int) { cNet::sharedClass()->SendCS_JACKPOT_LEAGUE_RANK_REWARD(); }},
        {netid::SC_JACKPOT_RANK_REWARD, 12 * static_cast<int>(sizeof(int32_t)),
         [](cLoginScene& scene, char* data, int length) { scene.onJackpotRankReward(data, length); }},
    };
    // A row in the wrong place becomes a build error instead of a lookup that fails while running.
    static_assert(netroute::Sorted(kRoutes), "routes are sorted by id");
    if (length < 0) return;
    // A null route means the message is not handled here. Handlers whose records are longer than
    // the admitted minimum still have to check the length themselves.
    if (auto* route = netroute::Admit(kRoutes, "cLoginScene", id, message, length)) route->handler(*this, message, length);
}

// 4001 and 8069: the account check's result and value, then the account when one exists.
void cLoginScene::onCheckAccount(char* data, int length) {
    struct CheckHead {
        int32_t result;
        int32_t value;
    } head{};
    if (!readBody(data, length, head)) {
        engine::logError("cLoginScene: account check answer of %d bytes", length);
        return;
    }
    USERINFO account{};
    // The account counts as present just when the whole record fits behind the eight-byte head. A
    // shorter body still goes on with its result and value and a null account, which
    // processCheckSNSUID treats as no match.
    bool hasAccount = length >= static_cast<int>(sizeof head + sizeof account);
    if (hasAccount) std::memcpy(&account, data + sizeof head, sizeof account);
    processCheckSNSUID(head.result, head.value, hasAccount ? &account : nullptr);
}

void cLoginScene::onMasterVersion(const char* body, int length) {
    VersionBody v{};
    if (!readBody(body, length, v)) {
        engine::logError("cLoginScene: master version of %d bytes", length);
        return;
    }
    if (v.b < 0) return;
    // A client is refused when b differs from its protocol version and a is above it. For a
    // protocol version of 50: a 51 with b 50 passes, a 49 with b 52 passes, and a 51 with b 52 is
    // refused. A negative b was dropped before this point.
    if (v.b != kProtocolVersion && v.a > kProtocolVersion) {
        cMessageBox::ShowMessageBoxNewVersion(1);
        cNet::sharedClass()->closeGameServerSocket();
        return;
    }
    if (!CheckEncourageVersion()) return;
    // The linked-account check comes first. When it has been sent, the request for a game server
    // is held back, and the answer decides how to go on; when there is nothing to check, the login
    // continues directly.
    if (!sendCheckSNSUID()) LoginMasterServer();
}

void cLoginScene::onGameServerAddress(const char* body, int length) {
    int32_t result = 0;
    if (!readBody(body, length, result)) {
        engine::logError("cLoginScene: game-server address of %d bytes", length);
        return;
    }
    cNet* net = cNet::sharedClass();
    const std::string pid = cSNSManager::getInstance()->getPID();
    char message[160];
    // Code 0 is followed by a server record and the other codes stand alone, which is why the
    // route admits four bytes. A bad record sets result to -1 and breaks, so it ends in the same
    // fallback as an unknown code.
    switch (result) {
        case 0: {
            Ms_DestServerInfo info{};
            if (length < static_cast<int>(sizeof result + sizeof info)) {
                engine::logError("cLoginScene: game-server address of %d bytes", length);
                result = -1;
                break;
            }
            // The record is copied out so that its host field can be terminated without changing
            // the message, and so that it can be read at any alignment.
            std::memcpy(&info, body + sizeof result, sizeof info);
            // The host text is read within its field; a port outside 1-65535 cannot be used.
            info.IP[sizeof info.IP - 1] = '\0';
            if (info.Port < 1 || info.Port > 65535 || info.IP[0] == '\0') {
                engine::logError("cLoginScene: unusable game-server address (port %d)", info.Port);
                result = -1;
                break;
            }
            UpdateConnect(CONNECTING_STATE_SERVER_ADDRESS);
            cGlobal* global = cGlobal::sharedClass();
            global->ClearGameServerInfo();
            // The kept copy is needed later: LoginGameServer takes SeqNo, GroupNo, ChanNo and SNum
            // from it. The old record is cleared first. The master socket stays open here and is
            // closed once the game server's version has been accepted.
            if (Ms_DestServerInfo* kept = global->getGameServerInfo()) std::memcpy(kept, &info, sizeof info);
            net->connectToGameServer(info.IP, static_cast<unsigned short>(info.Port));
            return;
        }
        case 1:
            net->ShowServerMaintenance(nullptr, nullptr);
            net->closeMasterServerSocket();
            return;
        case 2:
            cMessageBox::ShowMessageBoxErrorDisconnect("s1961", 0);
            net->closeMasterServerSocket();
            return;
        // Unlike codes 1, 2 and 5 to 7, this one leaves the master socket open; it shows its box
        // and sends a log entry.
        case 3:
            cMessageBox::ShowMessageBoxDoubleConnection();
            CQuillstarCallBack::sharedClass()->QuillstarSAuthErrorSendLog(
                0, 14000002, "CMC_DESTSERVERINFO::ERR_DOUBLE, Double Connection", "MC_DESTSERVERINFO");
            return;
        case 5:
        case 6:
        case 7:
            std::snprintf(message, sizeof message, "CMC_DESTSERVERINFO::ERR_SNSUID_ERROR, PID : %s", pid.c_str());
            CQuillstarCallBack::sharedClass()->QuillstarSAuthErrorSendLog(0, 14000000, message, "MC_DESTSERVERINFO");
            cMessageBox::ShowMessageBoxErrorDisconnect("s1963", 0);
            net->closeMasterServerSocket();
            return;
        default:
            break;
    }
    // 4, negative, above 7, or an address that cannot be used: back to the intro.
    net->HideIndicator(4000);
    cSceneManager::sharedClass()->ChangeScene(SCENE_INTRO);
}

void cLoginScene::onGameServerVersion(const char* body, int length) {
    VersionBody v{};
    if (!readBody(body, length, v)) {
        engine::logError("cLoginScene: game-server version of %d bytes", length);
        return;
    }
    if (v.b < 0) return;
    cNet* net = cNet::sharedClass();
    // The same rule as in onMasterVersion, written the other way round: this is the accepting
    // case. A change to one condition has to be made in both.
    if (v.b == kProtocolVersion || v.a <= kProtocolVersion) {
        net->closeMasterServerSocket();
        cGlobal* global = cGlobal::sharedClass();
        // During a move between game servers the move record replaces the map-kind question. The
        // flag is cleared after sending, so the next game-server version takes the ordinary path.
        if (global->getIsGameServerMove()) {
            net->SendCS_CONNECT_MOVECHAN(global->GetGameServerMoveInfo());
            global->setIsGameServerMove(false);
        } else {
            net->SendCS_ASK_MAPKIND(11, cSNSManager::getInstance()->getPID().c_str());
        }
        return;
    }
    cMessageBox::ShowMessageBoxNewVersion(1);
    net->closeGameServerSocket();
}

void cLoginScene::onMapKind(const char* body, int length) {
    VersionBody v{};  // map kind, observe
    if (!readBody(body, length, v)) {
        engine::logError("cLoginScene: map-kind answer of %d bytes", length);
        return;
    }
    cGlobal* global = cGlobal::sharedClass();
    ROOMINFO* room = global->getRoomInfo();
    if (!room) {
        LoginGameServer(0);
        return;
    }
    room->mapKind = v.a;
    // -1 stands for no map to go back to, so the ordinary login follows. Any other kind continues
    // below towards a game.
    if (v.a == -1) {
        LoginGameServerCheck();
        return;
    }
    // The flag must be set before the test further down, which reads it to log an observer in at
    // once.
    if (v.b > 0) global->setWatchingObserveGame(true);
    // Without the map's data the game cannot be entered, so no login is sent and the box's command
    // handler quits the application.
    if (KaroPatchManager::getInstance()->isNeedMapDownload(v.a)) {
        cMessageBox::ShowMessageBox(0, "v60_1057", "s1829", this, &cLoginScene::onQuitCommand);
        return;
    }
    cSceneManager* scenes = cSceneManager::sharedClass();
    // A player still inside the game scene after a reconnect, or an observer, logs in right away.
    // The others are marked as having been disconnected from play and sent to the loading scene,
    // with no login request from this method.
    if ((scenes->IsStayReconnected() && scenes->getCurSceneID() == SCENE_INGAME) || global->getWatchingObserveGame()) {
        LoginGameServer(0);
    } else {
        global->setIsPlaydisconnect(true);
        if (scenes->getCurSceneID() != SCENE_INGAME) scenes->ChangeScene(SCENE_INGAMELOADING);
    }
    // The braces build a plain int from the record's field, so the call receives a temporary value
    // and not a reference into the record.
    global->setSelectMapKind(int{room->mapKind});
}

void cLoginScene::LoginGameServerCheck() {
    // A reconnect outside the login scene goes straight to the login request and skips the
    // Facebook lookup.
    if (currentSceneID() != SCENE_LOGIN && cGlobal::sharedClass()->getStayReconnect()) {
        LoginGameServer(0);
        return;
    }
    // With a Facebook ID the profile is requested first and nothing is sent to the game server
    // here. LoginGameServer puts the Facebook name and picture address into its record.
    if (cSNSManager::getInstance()->getFacebookID().empty()) LoginGameServer(0);
    else KaroQuillstarSManager::sharedClass()->getFacebookMyInfo();
}

// The record carries the SDK's game token: it is never logged.
void cLoginScene::LoginGameServer(int withdrawalRollback) {
    ASK_LOGININFO_QUILLSTAR record;
    // The whole record is zeroed because copyText and snprintf leave the bytes after each
    // terminator as they were; stack contents would otherwise go out with the message. Fields
    // without a source also stay 0.
    std::memset(&record, 0, sizeof record);
    cSNSManager* sns = cSNSManager::getInstance();
    CQuillstarCallBack* sdk = CQuillstarCallBack::sharedClass();
    // Filled apart and copied in: the login part is a field of a packed record.
    ASK_LOGININFO base;
    std::memset(&base, 0, sizeof base);
    base.IAPType = 0;
    base.snsType = 11;
    copyText(base.snsUID, sizeof base.snsUID, sns->getPID());
    copyText(base.snsPicURL, sizeof base.snsPicURL, sns->getFacebookPictureURL());
    copyText(base.snsNickName, sizeof base.snsNickName, sns->getFacebookName());
    // Without a stored server record these four fields keep the zeros from the memset.
    if (const Ms_DestServerInfo* info = cGlobal::sharedClass()->getGameServerInfo()) {
        base.SeqNo = info->SeqNo;
        base.GroupNo = info->GroupNo;
        base.ChanNo = info->ChanNo;
        base.SNum = info->SNum;
    }
    base.nWithDrawal_rollback = withdrawalRollback;
    base.nVersion = kProtocolVersion;
    std::memcpy(&record.loginInfo, &base, sizeof base);
    copyText(record.reqStr, sizeof record.reqStr, sdk->getGameToken());
    // The device's own country and language, as the Java side reports them.
    std::string country, language;
    JGetDeviceCountryCode(country);
    JGetDeviceLanguage(language);
    // Cut to two characters before it is used twice, in Nation and in LanguageCD. An empty country
    // is fine, as substr(0, 2) of an empty string is empty.
    country = country.substr(0, 2);
    copyText(record.Nation, sizeof record.Nation, country);
    copyText(record.Language, sizeof record.Language, language);
    // This is the game's chosen locale, which can differ from the device language stored just
    // before it.
    copyText(record.LanguagePackCode, sizeof record.LanguagePackCode, CLocalizeManager::sharedClass()->GetLocale());
    record.isGetNationFromDevice = 1;
    // A language "en" with a country reported as "USA" gives "en_US". snprintf cuts the text to
    // the field and terminates it.
    std::snprintf(record.LanguageCD, sizeof record.LanguageCD, "%s_%s", language.c_str(), country.c_str());
    copyText(record.SDKVersion, sizeof record.SDKVersion, sdk->getSDKVersion());
    std::snprintf(record.GameVersion, sizeof record.GameVersion, "%d", kBuildVersion);
    copyText(record.TimeZone, sizeof record.TimeZone, sdk->getTimeZone());
    record.nChannelType = 0;
    copyText(record.FacebookChannelID, sizeof record.FacebookChannelID, sns->getFacebookID());
    cNet::sharedClass()->SendCS_ASK_LOGIN(&record);
}

// ---- linked-account check ----

bool cLoginScene::sendCheckSNSUID() {
    KaroQuillstarSManager* bridge = KaroQuillstarSManager::sharedClass();
    // The return value tells onMasterVersion whether a check is on its way. False covers no load
    // option, an option without a player ID, a reconnect, and no open socket; the first three also
    // clear the bridge's stored options.
    const QVXChannelConnectOption* option = bridge->getQVXChannelConnectOption(kLoadOption);
    if (!option) {
        bridge->clearQVXChannelConnectOptionMap();
        return false;
    }
    // The count starts again at 0 and is raised just before sending, so exactly one answer is
    // expected afterwards however many checks went before.
    m_nPendingAccountChecks = 0;
    if (option->getPlayerID().empty() || cSceneManager::sharedClass()->IsStayReconnected()) {
        bridge->clearQVXChannelConnectOptionMap();
        cPopUpManager::sharedClass()->instantPopupCloseByTag(kTagAccountChoice, true);
        return false;
    }
    const std::string pid = option->getPlayerID();
    cNet* net = cNet::sharedClass();
    // The game server is preferred when both sockets are open; the master server is asked
    // otherwise.
    if (net->checkServerScoket()) {
        ++m_nPendingAccountChecks;
        net->SendCS_CHECK_SNSUID(pid.c_str(), true);
    } else if (net->checkMasterScoket()) {
        ++m_nPendingAccountChecks;
        net->SendCM_CHECK_SNSUID(pid.c_str(), true);
    } else {
        return false;
    }
    return true;
}

void cLoginScene::processCheckSNSUID(int result, int value, const USERINFO* account) {
    // Late answers are sorted out by this count. If a second check is sent before the first
    // answer, the count is 1 again: the first answer brings it to 0 and is compared with the
    // current option, and the second brings it to -1 and is ignored.
    --m_nPendingAccountChecks;
    KaroQuillstarSManager* bridge = KaroQuillstarSManager::sharedClass();
    const QVXChannelConnectOption* option = bridge->getQVXChannelConnectOption(kLoadOption);
    if (result != 0 && value != 0 && account && option) {
        // One byte longer than the field, because snsUID may be full and have no terminator of its
        // own.
        char uid[sizeof account->snsUID + 1];
        std::memcpy(uid, account->snsUID, sizeof account->snsUID);
        uid[sizeof account->snsUID] = '\0';
        if (m_nPendingAccountChecks == 0 && option->getPlayerID() == uid) resultCheckSNSUID(account);
        // An account that is out of turn or belongs to another player ID is dropped here without
        // reaching the no-match handling below.
        return;
    }
    SCENE scene = currentSceneID();
    if (scene == SCENE_LOGIN) {
        CQuillstarCallBack::sharedClass()->QuillstarSAuthErrorSendLog(1, 14000001, "No match user data.",
                                                                      "processCheckSNSUID in Login");
        // In the login scene the load option is selected without asking. In the lobby the player
        // gets a message box, and in other scenes nothing more happens.
        bridge->selectChannelConnectOption(kLoadOption);
    } else if (scene == SCENE_LOBBY) {
        CQuillstarCallBack::sharedClass()->QuillstarSAuthErrorSendLog(0, 14000001, "No match user data.",
                                                                      "processCheckSNSUID in Lobby");
        cMessageBox::ShowMessageBoxConnectOptionLoadCancel();
    }
}

void cLoginScene::resultCheckSNSUID(const USERINFO* account) {
    if (!account) return;
    KaroQuillstarSManager* bridge = KaroQuillstarSManager::sharedClass();
    const QVXChannelConnectOption* option = bridge->getQVXChannelConnectOption(kLoadOption);
    // Both texts are copied, so they stay usable after selectChannelConnectOption below, whatever
    // that call does to the stored option.
    const std::string optionPid = option ? option->getPlayerID() : std::string();
    const std::string optionChannel = option ? option->getChannel() : std::string();
    const bool facebook = !cSNSManager::getInstance()->getFacebookID().empty();
    // c chooses the dialog for an account with a character: 2 opens the account choice, 3 the
    // confirmation box and 0 neither. f is handed to the popup. selection is an option to pick at
    // once without asking, so in the login scene a player ID without a Facebook ID selects the
    // load option and leaves c at 0.
    int c = 0;
    bool f = false;
    const char* selection = nullptr;
    SCENE scene = currentSceneID();
    if (scene == SCENE_LOBBY) {
        if (!optionPid.empty()) c = 2;
        else {
            c = 3;
            if (optionChannel != "Facebook") selection = kCancelOption;
        }
    } else if (scene == SCENE_LOGIN) {
        if (!optionPid.empty()) {
            if (facebook) {
                c = 2;
                f = true;
            } else {
                selection = kLoadOption;
            }
        } else if (facebook) {
            selection = kCancelOption;
            f = true;
        } else {
            selection = kLoadOption;
        }
    }
    if (selection) bridge->selectChannelConnectOption(selection);

    // An ownedItemUID of -1 means no character. Such an account skips the tests on c and gets the
    // confirmation box in every case.
    const bool hasCharacter = account->stCharInfo.ownedItemUID != -1;
    if (hasCharacter) {
        if (c == 2) {
            // The copy lives until this block ends, so Init has to take what it needs from it and
            // keep no pointer.
            auto copy = std::make_unique<USERINFO>();
            std::memcpy(copy.get(), account, sizeof(USERINFO));
            LoginSelectInfoPopup* popup = LoginSelectInfoPopup::create();
            if (popup && popup->Init(copy.get(), optionChannel.c_str(), f))
                cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kTagAccountChoice, false);
            return;
        }
        if (c != 3) return;
    }
    // The box goes onto the current scene, which may be the lobby and not this one. An older box
    // with the same tag is removed first, so two of them do not pile up.
    cSceneBase* current = currentScene();
    if (!current) return;
    current->removeChildByTag(kTagConnectOptionBox, true);
    cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(2, "s15225", "", this, &cLoginScene::onCommandConnectOptionLoad);
    if (!box) return;
    // The back key answers like the No button; the text must match the one that
    // onCommandConnectOptionLoad compares with.
    box->setKeyBackClickedSendCommand("<btn>noBtn");
    box->SetBtnText("tr1021", "tr1022");
    current->addChild(box, cMessageBox::kMessageBoxTag, kTagConnectOptionBox);
}

void cLoginScene::onCommandConnectOptionLoad(engine::Node*, void* command) {
    if (cSceneBase* current = currentScene()) current->removeChildByTag(kTagConnectOptionBox, true);
    cSoundManager::sharedClass()->PlaySE(kButtonClickEffect, false);
    // A null command becomes an empty name, which matches no button, so nothing is selected.
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (name == "<btn>yesBtn" || name == "<btn>okBtn") {
        KaroQuillstarSManager::sharedClass()->selectChannelConnectOption(kLoadOption);
    } else if (name == "<btn>noBtn") {
        // Declining puts up the wait indicator before the cancel option is passed to the bridge;
        // accepting selects the load option without one.
        cSceneManager::sharedClass()->BuildIndicator(false, kTagWaitIndicator);
        KaroQuillstarSManager::sharedClass()->selectChannelConnectOption(kCancelOption);
    }
}

void cLoginScene::showConnectOptionNew(const char* text, const char* firstButton, const char* secondButton) {
    cSceneBase* current = currentScene();
    if (!current) return;
    current->removeChildByTag(kTagConnectOptionBox, true);
    // A null secondButton gives a one-button box of kind 0, otherwise kind 2 with two buttons. The
    // back key follows the same choice: it declines when there is a second button, and with one
    // button it counts as OK and so selects the create option.
    cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(secondButton ? 2 : 0, text, "", this,
                                                              &cLoginScene::onCommandConnectOptionNew);
    if (!box) return;
    box->SetBtnText(firstButton ? firstButton : "", secondButton ? secondButton : "");
    box->setKeyBackClickedSendCommand(secondButton ? "<btn>noBtn" : "<btn>okBtn");
    current->addChild(box, cMessageBox::kMessageBoxTag, kTagConnectOptionBox);
}

void cLoginScene::onCommandConnectOptionNew(engine::Node*, void* command) {
    if (cSceneBase* current = currentScene()) current->removeChildByTag(kTagConnectOptionBox, true);
    cSoundManager::sharedClass()->PlaySE(kButtonClickEffect, false);
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (name == "<btn>yesBtn" || name == "<btn>okBtn") {
        // The login flag is reset before the create option is selected, so the bridge's work
        // starts with the player marked as not logged in.
        cGlobal::sharedClass()->setIsLogin(false);
        KaroQuillstarSManager::sharedClass()->selectChannelConnectOption(kCreateOption);
    } else if (name == "<btn>noBtn") {
        cSceneManager::sharedClass()->BuildIndicator(false, kTagWaitIndicator);
        KaroQuillstarSManager::sharedClass()->selectChannelConnectOption(kCancelOption);
    }
}

void cLoginScene::onQuitCommand(engine::Node*, void*) { cUtil::Terminate(); }

// ---- input ----

bool cLoginScene::onTouchBegan(engine::Touch*, engine::Event*) { return m_connectState == CONNECTING_STATE_NONE; }

// Runs for touches that onTouchBegan has claimed, which it does while the state is
// CONNECTING_STATE_NONE.
void cLoginScene::onTouchEnded(engine::Touch*, engine::Event*) {
    cSoundManager::sharedClass()->PlaySE(kButtonClickEffect, false);
}

void cLoginScene::OnLoadingCommand(engine::Node*, void*) {
    cSoundManager::sharedClass()->PlaySE(kButtonClickEffect, false);
}

void cLoginScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    if (static_cast<int>(key) == kBackKeyCode) {
        // The key is consumed here even when the back key is disabled; other keys go to the base
        // class.
        if (cSceneManager::sharedClass()->GetKeyBackEnable()) cMessageBox::ShowMessageBoxTerminate();
        return;
    }
    cSceneBase::onKeyReleased(key, event);
}

// ---- the account-choice popup ----

LoginSelectInfoPopup* LoginSelectInfoPopup::create() {
    // The popup joins the autorelease pool before Init runs. When Init fails, the caller can
    // simply drop the pointer, and the pool frees it.
    auto* popup = new LoginSelectInfoPopup;
    popup->autorelease();
    return popup;
}

// Fills the popup from account and keeps no pointer to it, which the caller relies on because its
// copy is freed soon after. The layout has to load before any control is looked up. Controls that
// the layout lacks are skipped, and missing item data leaves out the dice or the card but still
// returns true.
bool LoginSelectInfoPopup::Init(const USERINFO* account, const char* channel, bool flag) {
    if (!account) return false;
    m_flag = flag;
    // A null channel selects "popup_log", since the null test comes before strcmp.
    m_sceneName = channel && std::strcmp(channel, "AppleGameCenter") == 0 ? "popup_log_ios" : "popup_log";
    if (!initWithMultiSceneOfFile("spr/lobby_pop.zqspr", m_sceneName.c_str(), true, kPopupOpenActionType_Default))
        return false;
    setCommandTarget(this, &LoginSelectInfoPopup::OnCommand);
    setTag(kTag);
    // Each balance is held in two parts and shown as one sum: a Coin of 1200 and a Coin_P of 300
    // are formatted as 1500. The int64_t parameters widen both parts before they are added.
    auto setMoney = [this](const char* control, int64_t a, int64_t b) {
        if (CCZqFont* label = getControlAsCCZqFont(control)) label->setText(cUtil::NumToMoney(a + b).c_str());
    };
    setMoney("<text>dia", account->Coin, account->Coin_P);
    setMoney("<text>gold", account->Gold, account->Gold_P);
    setMoney("<text>sp", account->sPoint, account->sPoint_P);
    const stCHARINFO character = account->stCharInfo;
    RondelItemManager* items = cDataFileManager::sharedClass()->getRondelItem();
    if (const _ITEM_INFO* dice = items ? items->GetItemInfo(character.EquipDiceItemInfoUID) : nullptr) {
        if (CCZqFont* level = getControlAsCCZqFont("<text>dicelevel"))
            level->setText(cUtil::ReplaceCurMaxString("s1732", character.EquipDiceEnchantNum + 1,
                                                      character.EquipDiceMaxEnchantNum + 1)
                               .c_str());
        if (CCZqFont* name = getControlAsCCZqFont("<text>dicename")) {
            // itemNameIndex may fill its field without a terminator, so the key gets one extra
            // byte for it before the string-table lookup.
            char key[sizeof dice->itemNameIndex + 1];
            std::memcpy(key, dice->itemNameIndex, sizeof dice->itemNameIndex);
            key[sizeof dice->itemNameIndex] = '\0';
            name->setText(cStringTable::sharedClass()->getText(key).c_str());
        }
        if (CCZqLayer* icon = getControlAsCCZqLayer("<layer>dice")) cUtil::AddItemIcon(icon, dice, 0, false);
    }
    CCZqLayer* cardLayer = getControlAsCCZqLayer("<layer>card");
    const _ITEM_INFO* card = items && cardLayer ? items->GetItemInfo(character.itemInfoUID) : nullptr;
    // The card face is built just when the item data, the layer and the card's own entry all
    // exist, and it is attached only after its own setup succeeds. It is sized to the layer it
    // sits in.
    if (cCardInfoScene* face = card ? cCardInfoScene::create() : nullptr) {
        if (face->InitCardInfo_ItemInfo_Enchant(card, character.gradeType)) {
            face->UpdateSize(cardLayer->getContentSize(), true);
            cardLayer->addChild(face);
        }
    }
    return true;
}

void LoginSelectInfoPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonClickEffect, false);
    const std::string name = command ? static_cast<const char*>(command) : "";
    // Two button names lead to each choice: ok and select2 take the linked account, cancel and
    // select1 keep the current one. Other commands just play the sound and leave the popup open.
    if (name == "<btn>ok" || name == "<btn>select2") {
        KaroQuillstarSManager::sharedClass()->selectChannelConnectOption(kLoadOption);
        closePopup(nullptr);
    } else if (name == "<btn>cancel" || name == "<btn>select1") {
        KaroQuillstarSManager::sharedClass()->selectChannelConnectOption(kCancelOption);
        closePopup(nullptr);
    }
}

void LoginSelectInfoPopup::onKeyReleased(engine::EventKeyboard::KeyCode, engine::Event* event) {
    // Stopping the event keeps the key from listeners further down the line, such as a scene's own
    // back-key handling.
    if (event) event->stopPropagation();
    if (isVisible()) {
        const char* command = "<btn>noBtn";
        OnCommand(this, const_cast<char*>(command));
    }
}
