// The patch scene's screen: the wait for the start-up check, the patch mode decision, the run
// polled every 0.01 s, the failure boxes, the celebration, the ask message, the size alert,
// the practice dice game and the tips slide show.
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "client/cNet.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "ui/CCZqAnimationUILayer.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "KaroPatchManager.h"
#include "KaroPatchManager_Vestan.h"
#include "PracticeDiceControl.h"
#include "cPatchScene.h"
#include "cPatchSceneWidgets.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CLua.h"
#include "model/Account/cGlobal.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cOption.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "zqrender/ZqFileUtils.h"
#include "zqrender/ZqSystem.h"
#include "ui/LayoutControls.h"

bool cPatchScene::m_bCelebrateAni = false;

namespace {

constexpr int kButtonClickEffect = 7;
constexpr float kPollInterval = 0.01f;
constexpr int kBackKeyCode = 6;

KaroPatchManager* manager() { return KaroPatchManager::getInstance(); }
// Null when the manager's state object is of another type. Callers must test for it:
// handlePatchMode then starts the patch without any question.
KaroPatchManager_Vestan* editionHook() { return dynamic_cast<KaroPatchManager_Vestan*>(manager()->getState()); }

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Texts for the time before the patched string table is loaded. OnStartScene loads them and
// OnEndScene may clear them; without a data manager the key itself is shown.
std::string prePatchText(const char* key) {
    cDataFileManager* data = cDataFileManager::sharedClass();
    return data ? data->getPatchPrevString(key) : std::string(key);
}

bool celebrationDisabled() {
    return engine::UserDefault::getInstance()->getBoolForKey("DisableCelebrateAnimation", false);
}

// Client option 30 as a delay: negative gives 3 s.
float showDelay() {
    cDataFileManager* data = cDataFileManager::sharedClass();
    // Without a data manager the delay is 0, so the message or the dice game appears without a
    // wait.
    double v = data ? data->getClientOption_double(30) : 0;
    return v < 0 ? 3.0f : static_cast<float>(v);
}

using uilayout::setLabel;

}  // namespace

// Both session flags start set, so the first onCreateSession rebuilds the scene list.
bool cPatchScene::OnInit() {
    m_firstConnect = true;
    m_sceneRestore = true;
    m_patchNeeded = true;
    m_checkReservedMapPacks = false;
    return true;
}

// Builds the screen but does not start the patch; that waits for onEnterTransitionDidFinish. The
// scene can be entered again, so the old loading layer and gauge are removed and a pending move to
// the login scene is cancelled first.
void cPatchScene::OnStartScene() {
    // handlePatchMode sets this flag when the tutorial comes first. It is put back here, and the
    // search path is cleared so that lookups start afresh.
    ZqFileUtils::sm_findOnlyPackage = false;
    ZqFileUtils::ClearSearchPath();
    // Must come before the first prePatchText call below, which reads these texts.
    if (cDataFileManager* data = cDataFileManager::sharedClass()) data->loadPatchPrevString();
    removeChildByTag(kLoadingLayerTag, true);
    removeChildByTag(kGaugeTag, true);
    unschedule(&cPatchScene::moveToLoginScene);
    m_patchNeeded = true;
    m_patchStarted = false;

    // Whether a patch is needed is known only after the start-up check. Until then m_patchNeeded
    // stays true and the celebration is disarmed; a finished check with nothing to download
    // disarms it as well.
    if (manager()->getInitializeState() == PM_INIT_STATE_COMPLETE) {
        m_patchNeeded = manager()->getNeedCDNPatchSize() != 0;
        if (!m_patchNeeded) m_bCelebrateAni = false;
    } else {
        m_bCelebrateAni = false;
    }

    CCZqUILayer* loading = nullptr;
    if (m_bCelebrateAni) loading = CCZqUILayer::simpleUI("spr/Loading.zqspr", "celebrate_ani_ui");
    // When the celebration layout is missing or not armed, the plain loading layout is used. The
    // flag is cleared with it, so the code below does not add sprites for a celebration.
    if (!loading) {
        m_bCelebrateAni = false;
        loading = CCZqUILayer::simpleUI("spr/Loading.zqspr", "Loading");
    }
    if (loading) {
        cUtil::addLoadingBI(loading, this, &cPatchScene::OnCommand);
        loading->setCommandTarget(this, &cPatchScene::OnCommand);
        addChild(loading, 0, kLoadingLayerTag);
        if (m_bCelebrateAni) {
            if (engine::Node* holder = loading->getControl("<layer>animation")) {
                if (CCZqSprite* ani = CCZqSprite::spriteMultiSceneWithFile("spr/Loading.zqspr", "loading_ani"))
                    holder->addChild(ani, 0, kLoadingAniTag);
                if (CCZqSprite* ani = CCZqSprite::spriteMultiSceneWithFile("spr/Loading.zqspr", "celebrate_ani")) {
                    // Stands still above the loading animation until playCelerbrateAnimation
                    // starts it.
                    ani->stopAnimation();
                    holder->addChild(ani, 1, kCelebrateAniTag);
                }
            }
        }
        char version[128];
        std::snprintf(version, sizeof version, "%s v%d", prePatchText("s1861").c_str(), 63);
        setLabel(loading, "<text>version", version);
    }
    setPatchString(prePatchText("s2092"));

    CCZqSprite* gauge = CCZqSprite::spriteMultiSceneWithFile("spr/Loading_BI.zqspr", "LoadingBar");
    if (!gauge) gauge = CCZqSprite::spriteMultiSceneWithFile("spr/Loading.zqspr", "LoadingBar");
    if (gauge) {
        gauge->stopAnimation();
        // Stays hidden until startPatch finds that there is something to download.
        gauge->setVisible(false);
        addChild(gauge, 1, kGaugeTag);
    }
    showPatchString(false);
    m_sceneRestore = true;

    // Offline, only the disconnect box is shown. If an earlier start-up check failed, a new one is
    // begun here, which gives pollInitState a fresh result to wait for after the transition.
    if (!zqCheckNetworkStatus()) {
        cNet::sharedClass()->ShowMessageBoxDisconnect(3, 0, "", "");
    } else if (manager()->getInitializeState() == PM_INIT_STATE_FAIL) {
        manager()->initialize(new KaroPatchManager_Vestan);
    }
}

// The timer is set before the direct call, so that a check which is already finished is handled at
// once and pollInitState can cancel the timer itself.
void cPatchScene::onEnterTransitionDidFinish() {
    playCelerbrateAnimation(true);
    cSceneBase::onEnterTransitionDidFinish();
    schedule(&cPatchScene::pollInitState, kPollInterval);
    pollInitState(0);
}

// Both final states cancel the timer before they act, so the next step or the disconnect box comes
// once. In other states the polling goes on.
void cPatchScene::pollInitState(float) {
    int state = manager()->getInitializeState();
    if (state == PM_INIT_STATE_COMPLETE) {
        unschedule(&cPatchScene::pollInitState);
        onInitComplete();
    } else if (state == PM_INIT_STATE_FAIL) {
        unschedule(&cPatchScene::pollInitState);
        cNet::sharedClass()->ShowMessageBoxDisconnect(3, 0, "", "");
    }
}

// Marks the maps that must be downloaded, then lets handlePatchMode choose how to go on. The marks
// are set first so that they are in place before a patch can start.
void cPatchScene::onInitComplete() {
    setPatchString(prePatchText("s2087"));
    if (cDataFileManager* data = cDataFileManager::sharedClass()) {
        for (int i = 0; i < 20; ++i) {
            const stMapSelectDownloadInfo* row = data->getMapSelectDownlaodInfo(i);
            if (!row) continue;
            int32_t fourth = 0;
            // The fourth 32-bit integer of the raw row, at byte 12, is copied out with memcpy so
            // that the row needs no particular alignment. A value of 1 marks map i for a forced
            // download.
            std::memcpy(&fourth, row->raw + 12, sizeof fourth);
            if (fourth == 1) manager()->setNeedForceMapResDownload(i, true);
        }
    }
    handlePatchMode();
}

// The order of the tests decides: a size of 0 gives no mode whatever was set, and the tutorial and
// ask modes are kept before the threshold is looked at. With a threshold of 50 MiB (52,428,800
// bytes), a download of exactly that size gets the size warning and one byte more puts the
// tutorial first. A threshold of 0 or less turns the tutorial choice off.
int cPatchScene::decidePatchMode(int mode, int64_t size, int64_t thresholdMiB, bool finished) {
    if (size == 0) return PATCH_MODE_NONE;
    if (mode == PATCH_MODE_FROM_TUTORIAL) return finished ? PATCH_MODE_NONE : mode;
    if (mode == PATCH_MODE_ASK_PLAYER) return mode;
    if (thresholdMiB > 0 && thresholdMiB * 1048576 < size) return PATCH_MODE_BIG_TUTORIAL_FIRST;
    return PATCH_MODE_WARN_SIZE;
}

// Works out the download size and the final mode, stores the mode back in the manager's state
// object, where OnEndScene reads it, and then takes the matching road. Each road starts the patch,
// polls it, or leaves the start to an answer or to the tutorial.
void cPatchScene::handlePatchMode() {
    KaroPatchManager_Vestan* hook = editionHook();
    if (!hook) {
        startPatch();
        return;
    }
    const PatchDownloadInfo& info = manager()->getMainDownloadInfo();
    int mode = hook->getPatchMode();
    // In the tutorial mode the size comes from the progress record, the same one that tells below
    // whether the run has finished. In the other modes it comes from the manager's download total.
    m_downloadSize = mode == PATCH_MODE_FROM_TUTORIAL ? info.totalZipSize.load()
                                                      : static_cast<int64_t>(manager()->getDownloadTotalZipFileSize());
    bool finished = info.bytesDone.load() == info.totalZipSize.load();
    mode = decidePatchMode(mode, m_downloadSize, hook->getBigPatchCondition(), finished);
    hook->setPatchMode(mode);
    switch (mode) {
        case PATCH_MODE_WARN_SIZE:
            // With the alert switched off through setSizeAlertEnabled, the patch starts without
            // asking.
            if (m_sizeAlertEnabled) {
                showSizeAlert(false);
                return;
            }
            startPatch();
            return;
        case PATCH_MODE_BIG_TUTORIAL_FIRST: {
            // The tutorial plays before the download, so the flag is set and the search path
            // cleared before the strings, the data and the region information are loaded for it.
            ZqFileUtils::sm_findOnlyPackage = true;
            ZqFileUtils::ClearSearchPath();
            cStringTable::sharedClass()->load("Data/ADD_ALL_EX");
            if (cDataFileManager* data = cDataFileManager::sharedClass()) data->loadPatchPrevData();
            cGlobal::sharedClass()->LoadRgnInfo();
            cTutorialManager* tutorial = cTutorialManager::sharedClass();
            tutorial->init();
            // When the tutorial takes over, this scene starts no patch. If it does not play, the
            // patch starts here so that the player is not left waiting.
            if (tutorial->playTutorial(0, false, false)) return;
            startPatch();
            return;
        }
        case PATCH_MODE_ASK_PLAYER:
            // The dice game or the tips fill the wait; the patch starts only after a yes in the
            // size alert that follows the ask message.
            showLoadingType();
            showAskMessage();
            return;
        case PATCH_MODE_FROM_TUTORIAL:
            showLoadingType();
            showPatchString(true);
            // This road only watches the patch: the manager's startPatch is not called, and
            // polling brings the display and the completion handling into step.
            m_polling = true;
            schedule(&cPatchScene::pollPatch, kPollInterval);
            return;
        default:
            startPatch();
            return;
    }
}

// Shows the progress, begins polling and then tells the manager to start. With a download size of
// 0, the gauge and the dice game or tips are left out.
void cPatchScene::startPatch() {
    showPatchString(true);
    if (m_downloadSize > 0) {
        if (engine::Node* gauge = getChildByTag(kGaugeTag)) gauge->setVisible(true);
        showLoadingType();
    }
    m_polling = true;
    m_patchStarted = true;
    schedule(&cPatchScene::pollPatch, kPollInterval);
    manager()->startPatch();
    KaroQuillstarSManager::sharedClass()->SendLogPatchStart();
}

// UpdateScene goes first because it may end the polling on failure or completion. The progress is
// then not refreshed again here, as the completion branch has already done it.
void cPatchScene::pollPatch(float dt) {
    UpdateScene(dt);
    if (m_polling) {
        updateProgressDisplay(dt);
        updateProgressText();
    }
}

// Uses the stored percentage and ratio, so updateProgressDisplay has to run just before it. The
// text is kept in m_progressText even when there is no loading layer to show it.
void cPatchScene::updateProgressText() {
    const PatchDownloadInfo& info = manager()->getMainDownloadInfo();
    std::string text;
    // With no files to download there are no sizes to show, so this text gets the percentage
    // alone.
    if (info.fileCount.load() == 0) {
        text = cStringTable::sharedClass()->getText("tr1009").c_str();
        replaceAll(text, "##PERCENT##", std::to_string(m_progressPercent));
    } else {
        const int64_t received = info.bytesDone.load() + info.currentReceived.load();
        const int64_t total = info.totalZipSize.load();
        // The received amount follows the gauge's curve, as the percentage does.
        double shown = total > 0 ? static_cast<double>(progressCurve(received, total)) * static_cast<double>(total) : 0.0;
        // With 10 of 100 MiB received the curve gives 0.2, so the text shows 20.00 of 100.00. When
        // all bytes are in, the total itself is used, which also keeps the value from passing the
        // maximum.
        if (total > 0 && received >= total) shown = static_cast<double>(total);
        char value[32], max[32];
        std::snprintf(value, sizeof value, "%.2f", shown / 1048576.0);
        std::snprintf(max, sizeof max, "%.2f", static_cast<double>(total) / 1048576.0);
        text = cStringTable::sharedClass()->getText("s99998").c_str();
        replaceAll(text, "##PERCENT##", std::to_string(m_progressPercent));
        replaceAll(text, "##VALUE##", value);
        replaceAll(text, "##MAX##", max);
    }
    m_progressText = text;
    auto* loading = dynamic_cast<CCZqUILayer*>(getChildByTag(kLoadingLayerTag));
    if (!loading) return;
    // The percentage label can have either of two names, depending on the layout.
    CCZqFont* label = loading->getControlAsCCZqFont("<_text>Percent");
    if (!label) label = loading->getControlAsCCZqFont("<text>Percent");
    if (label) label->setText(text.c_str());
    if (auto* gauge = dynamic_cast<CCZqSprite*>(getChildByTag(kGaugeTag))) cUtil::UpdateGauge(this, gauge, m_progressRatio, false);
}

// Acts on the patch state: a failure stops the polling and shows one box, a running patch returns
// at once, and a complete one leads through the reserved map packs to the ending that fits the
// screen.
void cPatchScene::UpdateScene(float) {
    int state = manager()->getPatchState();
    if (state >= 4 && state <= 12) {
        // The polling has to stop before the box is shown; otherwise the same failure would raise
        // a new box every 0.01 s.
        unschedule(&cPatchScene::pollPatch);
        m_polling = false;
        cNet* net = cNet::sharedClass();
        switch (state) {
            case PM_PATCH_STATE_FAIL_NETWORK:
                net->ShowMessageBoxDisconnect(8, 0, "", "");
                break;
            case PM_PATCH_STATE_FAIL_DISK_FULL:
                cMessageBox::ShowMessageBoxStorageShortageFail();
                break;
            case PM_PATCH_STATE_FAIL_EXTRACT:
                cMessageBox::ShowMessageBoxZipExtractFail();
                break;
            case PM_PATCH_STATE_FAIL_OPEN_FILE:
            case PM_PATCH_STATE_FAIL_DOWNLOAD:
                net->ShowMessageBoxDisconnect(9, 0, "", "");
                break;
            default:
                net->ShowMessageBoxDisconnect(0, 0, "", "");
                break;
        }
        return;
    }
    if (state != PM_PATCH_STATE_COMPLETE) return;
    // While popup 578 is open the state stays complete and the next poll comes back here. The flag
    // is cleared before a second run starts, so that run's completion goes on to the normal
    // ending.
    if (m_checkReservedMapPacks) {
        if (cPopUpManager::sharedClass()->getInstantPopupByTag(578)) return;
        m_checkReservedMapPacks = false;
        if (manager()->isExistForceMapResPatch()) {
            showPatchString(true);
            setPatchString(prePatchText("v68_1042"));
            // The poll timer is still running, so it follows this second run without being
            // scheduled again.
            manager()->startPatch();
            return;
        }
    }
    unschedule(&cPatchScene::pollPatch);
    m_polling = false;
    updateProgressDisplay(0);
    updateProgressText();
    // With the mode back to none, OnEndScene may clear the pre-patch texts.
    if (KaroPatchManager_Vestan* hook = editionHook()) hook->setPatchMode(PATCH_MODE_NONE);
    engine::Node* gauge = getChildByTag(kGaugeTag);
    if (m_bCelebrateAni) {
        CCZqSprite* celebration = nullptr;
        if (auto* loading = dynamic_cast<CCZqUILayer*>(getChildByTag(kLoadingLayerTag)))
            if (engine::Node* holder = loading->getControl("<layer>animation"))
                celebration = dynamic_cast<CCZqSprite*>(holder->getChildByTag(kCelebrateAniTag));
        if (gauge) gauge->setVisible(false);
        // A celebration that is still playing is left to finish and its end callback goes on; one
        // that is missing, hidden or stopped is replaced by a short wait.
        if (!celebration || !celebration->isVisible() || !celebration->aniIsPlaying()) {
            scheduleOnce(&cPatchScene::endLoadingPlay, 0.3f);
        } else {
            celebration->playEndTarget(this, &cPatchScene::onCelebrationEnd);
        }
        if (!m_patchNeeded) patchEnd();
    } else if (m_downloadSize > 0) {
        // The full gauge stays for 0.2 s, and hideGaugeThenEnd adds 0.3 s, so the session is
        // prepared about half a second after completion.
        scheduleOnce(&cPatchScene::hideGaugeThenEnd, 0.2f);
    } else {
        // With nothing downloaded and no celebration there is nothing to let the player see, so
        // the ending runs at once.
        patchEnd();
        endLoadingPlay(0);
    }
}

void cPatchScene::hideGaugeThenEnd(float) {
    if (engine::Node* gauge = getChildByTag(kGaugeTag)) gauge->setVisible(false);
    scheduleOnce(&cPatchScene::endLoadingPlay, 0.3f);
}

void cPatchScene::onCelebrationEnd(engine::Node*) {
    if (engine::Node* gauge = getChildByTag(kGaugeTag)) gauge->setVisible(false);
    endLoadingPlay(0);
}

// Last step before the session: it waits for the dice game, removes it, logs the end of the patch
// and calls onCreateSession. The dice control is looked for in the layer and then in the scene,
// the two places where showLoadingType may put it.
void cPatchScene::endLoadingPlay(float) {
    PracticeDiceControl* dice = nullptr;
    if (auto* loading = dynamic_cast<CCZqUILayer*>(getChildByTag(kLoadingLayerTag)))
        if (engine::Node* holder = loading->getControl("<layer>dice"))
            dice = dynamic_cast<PracticeDiceControl*>(holder->getChildByTag(kDiceControlTag));
    if (!dice) dice = dynamic_cast<PracticeDiceControl*>(getChildByTag(kDiceControlTag));
    if (dice && dice->isGameRunning()) {
        // A running game is told to stop and this function tries again every 0.5 s, so the control
        // is not removed in the middle of a game.
        dice->enableGame(false);
        scheduleOnce(&cPatchScene::endLoadingPlay, 0.5f);
        return;
    }
    if (dice) dice->removeControl();
    KaroQuillstarSManager::sharedClass()->SendLogPatchEnd();
    onCreateSession(true);
}

// Clearing the restore flag means that onCreateSession rebuilds the scene list only for a first
// connection.
void cPatchScene::patchEnd() {
    showPatchString(false);
    m_sceneRestore = false;
    if (auto* gauge = dynamic_cast<CCZqSprite*>(getChildByTag(kGaugeTag))) cUtil::UpdateGauge(this, gauge, 0.0f, false);
}

// The armed flag is cleared first and set again only if the celebration sprite exists, the player
// has not disabled it and a patch is needed. Later code can therefore read the flag as "a
// celebration belongs to this run".
void cPatchScene::playCelerbrateAnimation(bool fromEntry) {
    bool armed = m_bCelebrateAni;
    m_bCelebrateAni = false;
    CCZqUILayer* loading = dynamic_cast<CCZqUILayer*>(getChildByTag(kLoadingLayerTag));
    CCZqSprite* celebration = nullptr;
    if (loading)
        if (engine::Node* holder = loading->getControl("<layer>animation"))
            celebration = dynamic_cast<CCZqSprite*>(holder->getChildByTag(kCelebrateAniTag));
    (void)armed;
    if (celebration && !celebrationDisabled() && m_patchNeeded) {
        m_bCelebrateAni = true;
        // On entry in a fresh install the celebration stays armed but is not started, and the main
        // music plays instead.
        if (fromEntry && manager()->isFreshInstall()) {
            cSoundManager::sharedClass()->PlayBGM(kMainMusicID, true, true);
            return;
        }
        celebration->setVisible(true);
        celebration->playEndTarget(this, &cPatchScene::onCelebrationEnd);
        celebration->playAnimation();
        cSoundManager::sharedClass()->PlayBGM(kCelebrationMusicID, false, false);
        return;
    }
    // Without a celebration, its sprite and the button that disables it are both hidden, and the
    // main music plays.
    if (celebration) celebration->setVisible(false);
    if (loading)
        if (engine::Node* button = loading->getControl("<btn>disable_ani")) button->setVisible(false);
    cSoundManager::sharedClass()->PlayBGM(kMainMusicID, true, true);
}

// The command is a C string with the name of the pressed control. Null becomes an empty name,
// which matches nothing.
void cPatchScene::OnCommand(engine::Node*, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    auto* loading = dynamic_cast<CCZqUILayer*>(getChildByTag(kLoadingLayerTag));
    if (name == "<btn>skip") {
        if (loading)
            if (engine::Node* button = loading->getControl("<btn>disable_ani")) button->setVisible(false);
        // The disable button is hidden on skip in any case; the rest applies only while a
        // celebration is armed.
        if (!m_bCelebrateAni) return;
        if (engine::Node* gauge = getChildByTag(kGaugeTag)) gauge->setVisible(false);
        CCZqSprite* celebration = nullptr;
        if (loading)
            if (engine::Node* holder = loading->getControl("<layer>animation"))
                celebration = dynamic_cast<CCZqSprite*>(holder->getChildByTag(kCelebrateAniTag));
        if (celebration && celebration->isVisible()) celebration->runAction(engine::FadeOut::create(0.1f));
        cSoundManager::sharedClass()->PlayBGM(kMainMusicID, true, true);
        // The delay matches the 0.1 s fade. If the patch is still running nothing is scheduled,
        // and UpdateScene takes care of the ending once it completes.
        if (manager()->getPatchState() == PM_PATCH_STATE_COMPLETE) scheduleOnce(&cPatchScene::endLoadingPlay, 0.1f);
    } else if (name == "<btn>disable_ani") {
        engine::UserDefault::getInstance()->setBoolForKey("DisableCelebrateAnimation", true);
        // Written out at once so that the choice outlasts this run. It is read when
        // playCelerbrateAnimation is next called; an animation already playing goes on.
        engine::UserDefault::getInstance()->flush();
        if (loading)
            if (engine::Node* button = loading->getControl("<btn>disable_ani")) button->setVisible(false);
    }
}

void cPatchScene::onDicePressed(int pressCount) {
    // Before the patch starts, the ask message returns on presses 3, 6, 9 and so on. The test
    // above zero is needed because 0 is also divisible by 3.
    if (!m_patchStarted && pressCount > 0 && pressCount % 3 == 0) showAskMessage();
}

// An older message is removed first, so one message at most has the tag even though the dice
// presses can ask for it repeatedly. The new one is added hidden and transparent, and
// showAskMessageNow fades it in after the delay.
void cPatchScene::showAskMessage() {
    removeChildByTag(kAskMessageTag, true);
    CCZqUILayer* ask = CCZqUILayer::simpleUI("spr/LoadingPlay.zqspr", "Cancle_pop");
    if (!ask) {
        engine::log("cPatchScene: the ask message has no screen");
        return;
    }
    setLabel(ask, "<text>info1", prePatchText("v62_gs3353"));
    setLabel(ask, "<_text>noBtnText", prePatchText("gs3356"));
    setLabel(ask, "<_text>yesBtnText", prePatchText("gs3357"));
    setLabel(ask, "<text>info3", getSizeText(m_downloadSize));
    ask->setCommandTarget(this, &cPatchScene::onAskCommand);
    ask->setVisible(false);
    ask->setOpacity(0);
    addChild(ask, 12, kAskMessageTag);
    scheduleOnce(&cPatchScene::showAskMessageNow, showDelay());
}

void cPatchScene::showAskMessageNow(float) {
    // Looked up by tag again, because the message may have been removed or replaced during the
    // delay.
    if (engine::Node* ask = getChildByTag(kAskMessageTag)) {
        ask->setVisible(true);
        ask->runAction(engine::FadeIn::create(0.25f));
    }
}

// A yes does not start the patch yet; it opens the size alert. Other controls make the click sound
// and leave the message as it is.
void cPatchScene::onAskCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonClickEffect, false);
    if (command && std::strcmp(static_cast<const char*>(command), "<btn>yes") == 0) showSizeAlert(true);
}

// The argument records whether the ask message led here, because a no is answered differently in
// that case.
void cPatchScene::showSizeAlert(bool askFirst) {
    m_askFromSizeAlert = askFirst;
    cPatchSizeAlertPopup* alert = cPatchSizeAlertPopup::create();
    if (!alert) {
        // Without the alert's screen the player cannot be asked: the patch goes on.
        startPatch();
        return;
    }
    alert->setAnswerTarget(this, &cPatchScene::onSizeAlertCommand);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(alert, kSizeAlertTag, 11, false);
}

// A yes closes the alert and the ask message and starts the patch. After a no, the ask message is
// still there if it led to the alert; if the alert came straight from handlePatchMode, the dice
// game or tips and the ask message are now put up. Other commands leave the alert open.
void cPatchScene::onSizeAlertCommand(engine::Node*, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (name == "<btn>yes") {
        popups->instantPopupCloseByTag(kSizeAlertTag, true);
        removeChildByTag(kAskMessageTag, true);
        startPatch();
    } else if (name == "<btn>no") {
        popups->instantPopupCloseByTag(kSizeAlertTag, true);
        if (!m_askFromSizeAlert) {
            showLoadingType();
            showAskMessage();
        }
    }
}

// Type 0 gives the tips, type 2 gives them to a player whose run count is at least 1, and the
// other cases, including the default type 1, give the dice game. Repeated calls are expected,
// first for the ask message and again in startPatch, so whatever is already there is kept.
void cPatchScene::showLoadingType() {
    int type = m_loadingType;
    cOption* option = cGlobal::sharedClass()->getOption();
    bool returning = option && option->getAppRuncount() >= 1;
    if (type == 0 || (type == 2 && returning)) {
        if (!getChildByTag(kTipsSlideShowTag))
            if (cSlideShowTips* tips = cSlideShowTips::create(m_bCelebrateAni)) addChild(tips, 2, kTipsSlideShowTag);
        return;
    }
    auto* loading = dynamic_cast<CCZqUILayer*>(getChildByTag(kLoadingLayerTag));
    engine::Node* holder = loading ? loading->getControl("<layer>dice") : nullptr;
    // The scene itself holds the dice when the layout has no dice layer. showDiceControl and
    // endLoadingPlay repeat this rule and must be changed together with it.
    if (!holder) holder = this;
    if (holder->getChildByTag(kDiceControlTag)) return;
    PracticeDiceControl* dice = PracticeDiceControl::node();
    if (!dice) return;
    dice->setPressTarget(this, &cPatchScene::onDicePressed);
    dice->playDiceGame();
    // Added hidden and transparent although the game is already started; showDiceControl fades it
    // in after the delay.
    dice->setVisible(false);
    dice->setOpacity(0);
    holder->addChild(dice, 3, kDiceControlTag);
    scheduleOnce(&cPatchScene::showDiceControl, showDelay());
}

void cPatchScene::showDiceControl(float) {
    auto* loading = dynamic_cast<CCZqUILayer*>(getChildByTag(kLoadingLayerTag));
    engine::Node* holder = loading ? loading->getControl("<layer>dice") : nullptr;
    if (!holder) holder = this;
    // Found again by tag, since endLoadingPlay may have removed the control before the delay ran
    // out.
    if (engine::Node* dice = holder->getChildByTag(kDiceControlTag)) {
        dice->setVisible(true);
        dice->runAction(engine::FadeIn::create(0.25f));
    }
}

void cPatchScene::showPatchString(bool visible) {
    auto* loading = dynamic_cast<CCZqUILayer*>(getChildByTag(kLoadingLayerTag));
    if (!loading) return;
    // The list covers both names of the percentage label; controls that the layout lacks are
    // skipped.
    for (const char* name : {"<_text>Percent", "<text>Percent", "<text>notice"})
        if (engine::Node* control = loading->getControl(name)) control->setVisible(visible);
}

void cPatchScene::setPatchString(const std::string& text) {
    setLabel(dynamic_cast<CCZqUILayer*>(getChildByTag(kLoadingLayerTag)), "<text>notice", text);
}

// Counts how often the size can be divided by 1024, then formats it with that unit. For 1,572,864
// bytes the steps are 1,536 and 1, so the result is "1.50MB"; sizes below 1,024, including 0, stay
// whole bytes.
std::string cPatchScene::getSizeText(int64_t bytes) {
    char count[32];
    std::snprintf(count, sizeof count, "%lld", static_cast<long long>(bytes));
    std::vector<std::string> units;
    std::string list = "B, KB, MB, GB";
    // Cuts the list at the commas and trims the blanks, so " KB" becomes "KB". After the last
    // unit, start lies past the end of the list and the loop stops.
    for (size_t start = 0; start <= list.size();) {
        size_t comma = list.find(',', start);
        if (comma == std::string::npos) comma = list.size();
        std::string unit = list.substr(start, comma - start);
        size_t a = unit.find_first_not_of(' '), b = unit.find_last_not_of(' ');
        units.push_back(a == std::string::npos ? std::string() : unit.substr(a, b - a + 1));
        start = comma + 1;
    }
    size_t power = 0;
    // The first condition stops at the last unit, so 5,120 GB is shown as "5120.00GB" and the
    // index below stays in range.
    for (int64_t v = bytes; power + 1 < units.size() && v / 1024 != 0; v /= 1024) ++power;
    std::string value = count;
    if (power > 0) {
        double d = static_cast<double>(bytes);
        for (size_t i = 0; i < power; ++i) d /= 1024.0;
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.2lf", d);
        value = buffer;
    }
    return value + units[power];
}

void cPatchScene::MoveToLoginScene() {
    // With the delay the change happens on a later scheduler tick, not within the caller.
    if (m_delayLoginChange) scheduleOnce(&cPatchScene::moveToLoginScene, 0.0f);
    else moveToLoginScene(0);
}

// Cancels the polling and the pending move so that they do not fire after the scene has been left.
void cPatchScene::OnEndScene() {
    removeChildByTag(kTipsSlideShowTag, true);
    removeChildByTag(kNoticeWebViewTag, true);
    unschedule(&cPatchScene::moveToLoginScene);
    unschedule(&cPatchScene::pollPatch);
    unschedule(&cPatchScene::pollInitState);
    m_polling = false;
    CLua::sharedClass()->release();
    KaroPatchManager_Vestan* hook = editionHook();
    // The pre-patch texts are cleared only when no patch mode is left. In another mode, such as
    // with the tutorial played first, the patch is not finished and they are kept.
    if (!hook || hook->getPatchMode() == PATCH_MODE_NONE)
        if (cDataFileManager* data = cDataFileManager::sharedClass()) data->clearPatchPrevString();
}

// Keys other than back go to the base class. Back does nothing while the scene manager has it
// disabled; with the notice page open it acts like the page's close button, and otherwise it asks
// about quitting.
void cPatchScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    if (static_cast<int>(key) != kBackKeyCode) {
        cSceneBase::onKeyReleased(key, event);
        return;
    }
    if (!cSceneManager::sharedClass()->GetKeyBackEnable()) return;
    if (getChildByTag(kNoticeWebViewTag)) onNoticeWebViewCommand("<btn>close");
    else cMessageBox::ShowMessageBoxTerminate();
}
