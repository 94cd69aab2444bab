/*
 * Shows a picture and a tip while a match's files load, then leads on to the next scene.
 * OnStartScene builds the layers and, after a delay, StartInGameLoading creates the load;
 * UpdateScene polls it once a second and, when it has ended, restarts the app, logs in again or
 * calls leadOn. For seed type 3 leadOn stays here and MatchLoading counts the seconds of waiting
 * for an opponent. The scene owns the load object, and releasing it blocks until the workers have
 * left, so every way out goes through destroyLoadData.
 */
#include "cInGameLoadingScene.h"

#include <cstdlib>
#include <string>

#include "screens/InGame/CSceneGame.h"
#include "client/cNet.h"
#include "ui/CCZqAnimationUILayer.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "model/League/cLeagueManager.h"
#include "cInGameLoadData.h"
#include "screens/Login/cLoginScene.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Account/AccountRecords.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "ui/Text/SafeFormat.h"
#include "model/Data/GlobalGameConstants.h"
#include "screens/Common/cNoticeBox.h"
#include "model/cOption.h"
#include "model/cPopUpManager.h"
#include "ui/cPreLoadManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "zqrender/ZqSprite.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace {

constexpr int kLoadingMusic = 3;
constexpr int kClickSound = 7;
constexpr float kLoadingInterval = 0.05f;
constexpr float kSleepInterval = 1.0f / 30;
constexpr float kAwakeInterval = 0.02f;
constexpr float kLoadingStartDelay = 1.0f;
// MatchLoading counts its ticks as seconds, so another value here would also change its waiting
// times.
constexpr float kPollInterval = 1.0f;
constexpr int kTipFirst = 1000;
constexpr char kLoadingFile[] = "spr/Loading.zqspr";
constexpr char kMatchingFile[] = "spr/character_matching.zqspr";

using uitext::text;

using uilayout::setLabel;

// A missing layer, a layer of another type or a missing control is passed over quietly, because
// each cast then gives null.
void disableButton(engine::Node* layer, const char* name) {
    auto* ui = dynamic_cast<CCZqUILayer*>(layer);
    if (auto* item = dynamic_cast<engine::MenuItem*>(ui ? ui->getControl(name) : nullptr)) item->setEnabled(false);
}

cPlayer* lobbyPlayer() { return cGlobal::sharedClass()->GetMyPlayerInfoInLobby(); }

// Sends nothing when there is no lobby player or it has no user info.
void sendReady(char state) {
    cPlayer* me = lobbyPlayer();
    USERINFO* info = me ? me->GetUserInfo() : nullptr;
    if (!info) return;
    cNet::sharedClass()->SendCS_READY(info->UNum, me->GetPlayerNum(), state);
}

}  // namespace

engine::Scene* cInGameLoadingScene::scene() { return createScene<cInGameLoadingScene>(SCENE_INGAMELOADING); }

// A layer whose init fails is deleted directly, as it has not yet been given to the autorelease
// pool.
cInGameLoadingScene* cInGameLoadingScene::node() {
    auto* layer = new cInGameLoadingScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// A scene dropped without its end (a restart's clean-up) still stops and joins its workers.
cInGameLoadingScene::~cInGameLoadingScene() { destroyLoadData(); }

bool cInGameLoadingScene::OnInit() {
    m_pLoadData = nullptr;
    m_matchingSeconds = 0;
    m_savedLazyTexture = true;
    // With -1 the first OnStartScene turns the counter to 0; after that it alternates between 1
    // and 0.
    m_pictureCounter = -1;
    m_pictureFinished = false;
    return true;
}

// Looked up by tag on each use, so the result is null before OnStartScene and after the layer is
// removed. Callers must allow for that.
CCZqUILayer* cInGameLoadingScene::getTipLayer() const {
    return dynamic_cast<CCZqUILayer*>(getChildByTag(tagLOADING_TIP));
}

CCZqPopupEx* cInGameLoadingScene::getMatchingPopup() const {
    return dynamic_cast<CCZqPopupEx*>(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_MATCHING));
}

// Can run again on the same scene object, so each layer it adds first removes the one left from
// before. No file is loaded here; the work starts with the timer set on the last line.
void cInGameLoadingScene::OnStartScene() {
    cSoundManager::sharedClass()->PlayBGM(kLoadingMusic, true, false);
    cLeagueManager::sharedClass()->isCreatedRoom(1, false);
    cLeagueManager::sharedClass()->isCreatedRoom(2, false);

    if (engine::Node* old = getChildByTag(tagLOADING_TIP)) removeChild(old, true);
    CCZqUILayer* tip = CCZqUILayer::simpleUI(kLoadingFile, "loading_tip");
    if (tip) {
        addChild(tip, 2, tagLOADING_TIP);
        setLabel(tip, "<text>loading", "");
    }
    cGlobal* global = cGlobal::sharedClass();
    // Clears an alert left from earlier, so showFriendAlert later shows only one that was set
    // after this point.
    global->setAddFriendAlertIndex(emFriendAlert(0));
    global->setAddFriendNickName(ZqString(""));
    cBookMarkNoticeBox::removeNoticeBox();

    cPopUpManager* popups = cPopUpManager::sharedClass();
    popups->removeInstantPopupByTag(tagPOPMGR_instant_MATCHING);
    // The matching popup is built now but kept hidden, as is its exit button. MatchLoading shows
    // the popup on its first tick and the button later.
    if (CCZqPopupEx* matching = CCZqPopupEx::simplePopup(kMatchingFile, "easy_matching", true)) {
        matching->setCommandTarget(this, &cInGameLoadingScene::OnCommand);
        if (engine::Node* exit = matching->getControl("<btn>Exit")) exit->setVisible(false);
        setLabel(matching, "<text>matching", "");
        setLabel(matching, "<text>matching1", "");
        if (popups->instantPopupCurSceneAddChild(matching, tagPOPMGR_instant_MATCHING, false) != -1)
            matching->setVisible(false);
    }

    if (tip) {
        // Counts the tips by probing keys from t1000 up to the first gap, so tips must be numbered
        // without holes. With t1000 to t1004 present the count is 5 and the random remainder 0 to
        // 4 picks one of them; with none, the label keeps its text and no division by zero occurs.
        int count = 0;
        cStringTable* table = cStringTable::sharedClass();
        while (table->getTableData(("t" + std::to_string(kTipFirst + count)).c_str())) ++count;
        if (count > 0)
            setLabel(tip, "<text>tip", text(("t" + std::to_string(kTipFirst + static_cast<int>(lrand48() % count))).c_str()));
        if (engine::Node* label = tip->getControl("<text>tip")) label->setVisible(true);
    }

    if (engine::Node* old = getChildByTag(1)) removeChild(old, true);
    if (engine::Node* old = getChildByTag(tagLOADING_PICTURE)) removeChild(old, true);
    m_pictureFinished = false;
    engine::Node* picture = nullptr;
    cTutorialManager* tutorials = cTutorialManager::sharedClass();
    // A tutorial game brings its own picture, which must play through once before the scene goes
    // on, so the tip is hidden and m_pictureFinished stays false.
    if (tutorials->getTutorialGamePlay() != -1) {
        picture = tutorials->getTutorialGamePlayLoadingImage();
        if (engine::Node* label = tip ? tip->getControl("<text>tip") : nullptr) label->setVisible(false);
    }
    if (!picture) {
        picture = cUtil::getLoadingImage("spr/InGameLoading.zqspr", "InGameLoading");
        // The ordinary picture holds nothing up: the scene may go on as soon as the files are
        // loaded.
        m_pictureFinished = true;
    }
    if (auto* layer = dynamic_cast<CCZqAnimationUILayer*>(picture)) {
        // The picture loops, so it has no end of its own to wait for. A timed action of one
        // animation length marks it as finished instead.
        layer->aniSetPlayLoop(true);
        if (!m_pictureFinished)
            layer->runAction(engine::Sequence::createWithTwoActions(
                engine::DelayTime::create(layer->aniGetLength()),
                engine::CallFunc::create(this, &cInGameLoadingScene::onPictureFinished)));
        layer->stopAnimation();
        layer->playAnimation();
    } else if (auto* sprite = dynamic_cast<CCZqSprite*>(picture)) {
        sprite->aniSetPlayLoop(true);
        if (!m_pictureFinished)
            sprite->runAction(engine::Sequence::createWithTwoActions(
                engine::DelayTime::create(sprite->aniGetLength()),
                engine::CallFunc::create(this, &cInGameLoadingScene::onPictureFinished)));
        sprite->stopAnimation();
        sprite->playAnimation();
    }
    if (picture) {
        addChild(picture, 0, tagLOADING_PICTURE);
    } else {
        m_pictureFinished = true;  // nothing to wait for
        engine::log("cInGameLoadingScene: no loading picture");
    }

    // A scripted match is set up in the game scene before the load; leadOn changes to that scene
    // afterwards.
    if (CScriptMgr::sharedClass()->GetUseInGameScript())
        if (auto* game = dynamic_cast<CSceneGame*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_INGAME)))
            game->StartScriptGame(1, false);

    m_pictureCounter = m_pictureCounter == 0 ? 1 : 0;
    m_matchingSeconds = 0;
    // Until this fires there is no new load to poll. OnReconnectBeforeProcess unschedules it,
    // since it would otherwise start a load during a reconnect.
    scheduleOnce(&cInGameLoadingScene::StartInGameLoading, kLoadingStartDelay);
}

void cInGameLoadingScene::onPictureFinished() { m_pictureFinished = true; }

// With 80 files and 20 left it shows 60 loaded and 75 percent. The percentage is cut, not rounded:
// 2 of 3 gives 66. An empty load counts as 100 percent, which also avoids dividing by zero.
std::string cInGameLoadingScene::ProgressText(int maxCount, int left) {
    const int loaded = maxCount - left;
    const int percent = maxCount == 0 ? 100 : static_cast<int>(static_cast<double>(loaded) * 100.0 / maxCount);
    // The local string hides the lookup function of the same name, hence the qualified call.
    std::string text = uitext::text("tr1008");
    ReplaceAll(text, "##CUR##", std::to_string(loaded));
    ReplaceAll(text, "##MAX##", std::to_string(maxCount));
    ReplaceAll(text, "##PERCENT##", std::to_string(percent));
    return text;
}

void cInGameLoadingScene::writeProgress() {
    if (!m_pLoadData) return;
    setLabel(getTipLayer(), "<text>loading", ProgressText(m_pLoadData->getMaxCount(), m_pLoadData->getCurCount()));
}

void cInGameLoadingScene::StartInGameLoading(float) {
    // Draws only 20 frames a second during the load. restoreFrameInterval sets the normal rate
    // again when the scene ends or a reconnect begins.
    engine::Director::getInstance()->setAnimationInterval(kLoadingInterval);
    cGlobal* global = cGlobal::sharedClass();
    const int seed = global->getSelectSeedType();
    // The first ready message is left out for seed types 4 to 6 and when the game connection was
    // lost.
    if (lobbyPlayer() && !global->getIsPlaydisconnect() && (seed < 4 || seed > 6)) sendReady(0);

    // Waits for the workers of an earlier load, so two loads never share the name queue.
    destroyLoadData();
    m_pLoadData = new cInGameLoadData;
    m_pLoadData->Init(cPreLoadManager::sharedClass());
    // The old mode is kept for UpdateScene to put back. The switch must come before StartLoad,
    // because the workers begin reading sprites as soon as it runs.
    m_savedLazyTexture = ZqSprite::GetLazyCreateTextureMode();
    ZqSprite::SetLazyCreateTextureMode(true);
    m_pLoadData->StartLoad();

    writeProgress();
    schedule(&cInGameLoadingScene::UpdateScene, kPollInterval);
}

// Any state other than 1 means the load is over, whether the files ran out or the socket was lost;
// what follows does not tell the two apart, so leadOn checks the socket itself where it matters.
void cInGameLoadingScene::UpdateScene(float) {
    if (!m_pLoadData) return;
    writeProgress();
    if (m_pLoadData->getState() == 1) return;

    // When a tutorial picture is still playing the poll stays scheduled, and the steps below run
    // again each second until it has finished.
    const bool proceed = cTutorialManager::sharedClass()->getTutorialGamePlay() == -1 || m_pictureFinished;
    if (proceed) unschedule(&cInGameLoadingScene::UpdateScene);
    // A restart asked for during the load is carried out only here, after the load has ended.
    if (m_pLoadData->getReserveStop()) {
        cSceneManager::sharedClass()->RestartApp(nullptr, true);
        return;
    }
    ZqSprite::SetLazyCreateTextureMode(m_savedLazyTexture);

    cGlobal* global = cGlobal::sharedClass();
    // After a lost game connection the login scene takes over, and neither leadOn nor the friend
    // alert runs in this call.
    if (global->getIsPlaydisconnect()) {
        if (auto* login = dynamic_cast<cLoginScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_LOGIN)))
            login->LoginGameServerCheck();
        else
            engine::log("cInGameLoadingScene: no login scene to log into the game server again");
        global->setIsPlaydisconnect(false);
        return;
    }
    // The alert is shown even while a tutorial picture still holds the scene back. It clears
    // itself, so repeated polls do not show it twice.
    if (proceed) leadOn();
    showFriendAlert();
}

// The cases are tested in order: a script or a watched game wins over the AI flag, and that over
// the seed type. Seed types 4 to 6 change scene here only when the socket is down; with it up they
// stay on this scene.
void cInGameLoadingScene::leadOn() {
    cGlobal* global = cGlobal::sharedClass();
    cSceneManager* scenes = cSceneManager::sharedClass();
    cNet* net = cNet::sharedClass();
    const int seed = global->getSelectSeedType();
    if (CScriptMgr::sharedClass()->GetUseInGameScript() || global->getWatchingObserveGame()) {
        const bool watching = global->getWatchingObserveGame();
        scenes->ChangeScene(SCENE_INGAME);
        if (watching)
            if (auto* game = dynamic_cast<CSceneGame*>(scenes->GetSceneBase(SCENE_INGAME))) game->setObserveMode();
    } else if (global->getAiPlayFlag()) {
        sendSingleMatch();
    } else if (seed == 3) {
        setLabel(getTipLayer(), "<text>loading", "Game Matching....");
        sendReady(1);
        cPlayer* me = lobbyPlayer();
        USERINFO* info = me ? me->GetUserInfo() : nullptr;
        // A player who is not the room's master sends state 2 right after state 1; the master
        // sends only 1.
        if (info && info->userUID != global->getMasterPlayerUID()) sendReady(2);
        schedule(&cInGameLoadingScene::MatchLoading, kPollInterval);
    } else if (seed < 3 || seed > 6) {
        if (net->checkServerScoket())
            scenes->ChangeScene(SCENE_ROOM);
        else
            goLobbyDisconnected();
    } else if (!net->checkServerScoket()) {
        goLobbyDisconnected();
    }
}

void cInGameLoadingScene::goLobbyDisconnected() {
    cSceneManager::sharedClass()->ChangeScene(SCENE_LOBBY);
    cNet* net = cNet::sharedClass();
    net->closeGameServerSocket();
    net->ShowMessageBoxDisconnect(0, 0, "", "");
}

void cInGameLoadingScene::sendSingleMatch() {
    // Without a room the request goes out with map kind 0.
    ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    cNet::sharedClass()->SendCS_SINGLE_MATCH(room ? room->mapKind : 0, cGlobal::sharedClass()->getAiDifficulty());
}

// Handles alert 1, 2 or 3 and ignores other values, 0 being the cleared state. Number 2 fills in
// the friend's name and then the player's own; the other two take the friend's name alone.
void cInGameLoadingScene::showFriendAlert() {
    cGlobal* global = cGlobal::sharedClass();
    const int index = static_cast<int>(global->getAddFriendAlertIndex());
    if (index < 1 || index > 3) return;
    static const char* const keys[] = {"s3104", "s2917", "s2916"};
    // Fetched before the string named text is declared below, which hides the lookup function from
    // there on.
    const std::string format = text(keys[index - 1]);
    const std::string friendName = global->getAddFriendNickName().str();
    std::string text;
    if (index == 2) {
        cPlayer* me = lobbyPlayer();
        USERINFO* info = me ? me->GetUserInfo() : nullptr;
        // The length is bounded by the array, so a nickname that fills it without a closing zero
        // is not read past its end.
        const std::string own = info ? std::string(info->NickName, strnlen(info->NickName, sizeof info->NickName)) : "";
        SafeFormat::format(text, format.c_str(), "ss", friendName.c_str(), own.c_str());
    } else {
        SafeFormat::format(text, format.c_str(), "s", friendName.c_str());
    }
    if (!text.empty()) cBookMarkNoticeBox::ShowNoticeBox(text.c_str());
    // Both values are cleared after showing, even when the text came out empty, so one alert is
    // handled once.
    global->setAddFriendNickName(ZqString(""));
    global->setAddFriendAlertIndex(emFriendAlert(0));
}

// Runs once a second for seed type 3. If the popup has gone, the counting stops and no leave
// message is sent.
void cInGameLoadingScene::MatchLoading(float) {
    CCZqPopupEx* popup = getMatchingPopup();
    if (!popup) {
        unschedule(&cInGameLoadingScene::MatchLoading);
        return;
    }
    popup->setVisible(true);
    ++m_matchingSeconds;
    // Tested for equality, so the exit button fades in on one tick only and is not made
    // transparent again on later ones.
    if (m_matchingSeconds == kMatchingExitSeconds)
        if (engine::Node* exit = popup->getControl("<btn>Exit")) {
            exit->setVisible(true);
            exit->setOpacity(0);
            exit->runAction(engine::FadeIn::create(1.0f));
        }
    if (CCZqFont* label = popup->getControlAsCCZqFont("<text>matching")) {
        label->setText(text("s3313").c_str());
        // The text fades in anew on every third tick and stands still in between.
        if (m_matchingSeconds % 3 == 0) {
            label->setOpacity(0);
            label->runAction(engine::FadeIn::create(0.4f));
        }
    }
    setLabel(popup, "<text>matching1", std::to_string(kMatchingGiveUpSeconds - m_matchingSeconds));
    // Stops its own timer before asking to leave, so the request goes out once. The value 1 marks
    // giving up by timeout, where the exit button stores 0.
    if (m_matchingSeconds >= kMatchingGiveUpSeconds) {
        unschedule(&cInGameLoadingScene::MatchLoading);
        popup->setVisible(false);
        cGlobal::sharedClass()->SetSelfkickUserDescription(1);
        sendLeaveRoom();
    }
}

// Needs the room and the player's user info; without either nothing is sent.
void cInGameLoadingScene::sendLeaveRoom() {
    cGlobal* global = cGlobal::sharedClass();
    ROOMINFO* room = global->getRoomInfo();
    cPlayer* me = lobbyPlayer();
    USERINFO* info = me ? me->GetUserInfo() : nullptr;
    if (!room || !info) return;
    cNet::sharedClass()->SendCS_ASK_OUTROOM(room->RoomNum, info->UNum, info->userUID);
}

// The command is the control's name as a C string. A null one becomes an empty name that matches
// no branch, though the click sound still plays.
void cInGameLoadingScene::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    const std::string name = command ? static_cast<const char*>(command) : "";
    cSceneManager* scenes = cSceneManager::sharedClass();
    cGlobal* global = cGlobal::sharedClass();
    if (name == "<btn>Exit") {
        // Stopping the count first keeps the timeout from sending a second leave request.
        unschedule(&cInGameLoadingScene::MatchLoading);
        global->SetSelfkickUserDescription(0);
        sendLeaveRoom();
    } else if (name == "<btn>ok") {
        // Disabled at once so a second tap cannot ask for the scene change again.
        disableButton(getChildByTag(tagOK_LAYER), "<btn>ok");
        scenes->ChangeScene(SCENE_INGAME);
    } else if (name == "<btn>play") {
        if (scenes->getCurSceneID() == SCENE_LOBBY) return;
        disableButton(getChildByTag(tagPLAY_LAYER), "<btn>play");
        disableButton(getChildByTag(tagPLAY_LAYER), "<btn>lobby");
        sendSingleMatch();
    } else if (name == "<btn>lobby") {
        // The flag also guards against a repeated tap: the first one clears it, so the next
        // returns before sending anything.
        if (!global->getAiPlayFlag()) return;
        global->setAiPlayFlag(false);
        disableButton(getChildByTag(tagPLAY_LAYER), "<btn>play");
        disableButton(getChildByTag(tagPLAY_LAYER), "<btn>lobby");
        cNet::sharedClass()->SendCS_SCRIPT_TUTORIAL(SINGLE_TUTORIAL_INDEX, true);
        cUtil::SetTutorialState(3);
        scenes->ChangeScene(SCENE_LOBBY);
    }
}

// Returns true when a load is running and UpdateScene will do the restart once it ends. False
// means nothing was reserved, so the caller cannot count on a later restart.
bool cInGameLoadingScene::reserveRestartApp() {
    if (!m_pLoadData || m_pLoadData->getState() == 0) return false;
    m_pLoadData->setReserveStop(true);
    return true;
}

// Sleep mode draws 30 frames a second; otherwise, and when no option object exists, it is 50.
void cInGameLoadingScene::restoreFrameInterval() {
    cOption* option = cGlobal::sharedClass()->getOption();
    engine::Director::getInstance()->setAnimationInterval(option && option->getSleepMode() ? kSleepInterval
                                                                                         : kAwakeInterval);
}

void cInGameLoadingScene::destroyLoadData() {
    if (!m_pLoadData) return;
    cInGameLoadData* load = m_pLoadData;
    // The member is cleared before the release, so code that runs while the load shuts down sees
    // no load instead of a dying one. Calling this twice is harmless.
    m_pLoadData = nullptr;
    load->release();  // its destructor stops and joins the workers
}

void cInGameLoadingScene::OnEndScene() {
    if (engine::Node* child = getChildByTag(0)) removeChild(child, true);
    restoreFrameInterval();
    destroyLoadData();
}

// All three timers go first, so none can start, poll or count during the reconnect. The load is
// then stopped, and destroying it waits for the files still in the workers' hands.
void cInGameLoadingScene::OnReconnectBeforeProcess() {
    unschedule(&cInGameLoadingScene::UpdateScene);
    unschedule(&cInGameLoadingScene::StartInGameLoading);
    unschedule(&cInGameLoadingScene::MatchLoading);
    if (m_pLoadData) m_pLoadData->setState(0);
    restoreFrameInterval();
    destroyLoadData();
}

// The AI flag is asked before the seed type. Without it, 6 leads to the champion league, 4 and 5
// to the jackpot league and any other value to the class select scene.
void cInGameLoadingScene::OnReconnectAfterProcess() {
    cGlobal* global = cGlobal::sharedClass();
    const int seed = global->getSelectSeedType();
    SCENE next = SCENE_CLASS_SELECT;
    if (global->getAiPlayFlag())
        next = SCENE_AIMATCH;
    else if (seed == 6)
        next = SCENE_CHAMPION_LEAGUE;
    else if (seed == 4 || seed == 5)
        next = SCENE_JACKPOT_LEAGUE;
    cSceneManager::sharedClass()->ChangeScene(next);
}
