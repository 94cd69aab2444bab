/*
 * Runs the start of the client: splash animations, the choice of data storage, the first language
 * setup and the change to the patch scene. The animations are chained by end callbacks, from
 * EndSplash() to EndIntro() to EndLogo(), which asks ZqFileUtils whether the data should move. The
 * ways through that step meet in EndResourceCopy(), which leads to the scene change. A move runs
 * on a worker thread that shares only atomic counters and a status with its popup; the popup polls
 * them and reports back to the scene.
 */
#include "cIntroScene.h"

#include <cinttypes>
#include <cstdio>

#include "client/cNet.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "ui/CCZqAnimationUILayer.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "screens/Patch/KaroPatchManager.h"
#include "screens/Patch/KaroPatchManager_Vestan.h"
#include "screens/Patch/cPatchScene.h"
#include "model/WorldTour/cWorldTourDataManager.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/CLocalizeManager.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/SafeFormat.h"
#include "screens/Common/cMessageBox.h"
#include "model/cSoundManager.h"
#include "screens/Common/cStaticScheduler.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "ui/Text/UiText.h"

namespace {

constexpr int kButtonClickEffect = 7;
constexpr int kCelebrationMusic = 8;
constexpr int kMainMusic = 4;

// The search resumes behind the inserted text, so a replacement that contains the marker is not
// expanded again. The marker must not be empty, or the loop would never end.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

using uitext::text;

// Null when another scene is current; the popup's poll uses this and so never calls into an intro
// that has already gone.
cIntroScene* currentIntro() {
    cSceneBase* scene = cSceneManager::sharedClass()->getCurScene();
    return dynamic_cast<cIntroScene*>(scene);
}

}  // namespace

engine::Scene* cIntroScene::scene() { return createScene<cIntroScene>(SCENE_INTRO); }

cIntroScene* cIntroScene::node() {
    auto* layer = new cIntroScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool cIntroScene::OnInit() {
    m_nStorageDecision = 0;
    return true;
}

void cIntroScene::OnStartScene() {
    cSoundManager::sharedClass()->StopBGM();
    // Children left from an earlier start go first, so the tag lookups in the end callbacks find
    // the pieces created below.
    removeChildByTag(kTagLogoSprite, true);
    removeChildByTag(kTagLoadingLogo, true);
    removeChildByTag(kTagIntroLayer, true);

    CCZqAnimationUILayer* intro = CCZqAnimationUILayer::simpleUI("spr/CI.zqspr", "intro", false);
    if (intro) {
        // The pieces are created stopped, with their end callback already set; each one is played
        // only when its turn in the chain comes.
        intro->stopAnimation();
        intro->playEndTarget(this, &cIntroScene::EndSplash);
        addChild(intro, 1, kTagIntroLayer);
    }
    CCZqSprite* logo = CCZqSprite::spriteMultiSceneWithFile("spr/CI.zqspr", "CI");
    if (logo) {
        logo->stopAnimation();
        logo->playEndTarget(this, &cIntroScene::EndIntro);
        addChild(logo, 1, kTagLogoSprite);
    }
    CCZqAnimationUILayer* loading = CCZqAnimationUILayer::simpleUI("spr/Loading.zqspr", "Logo_Ani", false);
    if (loading) {
        cUtil::addLoadingBI(loading);
        loading->stopAnimation();
        // Stays hidden until EndIntro() shows it.
        loading->setVisible(false);
        loading->playEndTarget(this, &cIntroScene::EndLogo);
        addChild(loading, 1, kTagLoadingLogo);
    }

    // Only the first piece starts here. The logo waits hidden for EndSplash(), unless the intro
    // layer is missing and the logo has to open the chain.
    if (intro) {
        intro->setVisible(true);
        intro->playAnimation();
        if (logo) logo->setVisible(false);
    } else if (logo) {
        logo->setVisible(true);
        logo->playAnimation();
    }

    // A fresh client: no timers, no connections, no signed-in state, no script.
    cGlobal* global = cGlobal::sharedClass();
    global->UnscheduleCubeEndStateTimer();
    cStaticScheduler::sharedClass()->Stop();
    cSceneManager::sharedClass()->clearScheduleChangeScene();
    cNet* net = cNet::sharedClass();
    net->closeMasterServerSocket();
    net->closeGameServerSocket();
    net->setTimeOutCount(0);
    global->Init();
    CScriptMgr* scripts = CScriptMgr::sharedClass();
    if (scripts->GetUseInGameScript() && g_pScriptSystem) {
        g_pScriptSystem->GAME_OVER();
        scripts->SetUseOutGameScript(false);
    }
    if (scripts->GetUseOutGameScript() && g_pScriptSystem) scripts->SetUseOutGameScript(false);
    if (engine::GLView* view = engine::Director::getInstance()->getOpenGLView()) view->setIMEKeyboardState(false);

    // Must come before the direct EndLogo() call below: that call can run straight through to the
    // scene change, which reads the celebration flag set in here.
    LoadClientData();
    cSceneManager::sharedClass()->UnscheduleCirculationPatchTimer();
    cWorldTourDataManager::sharedClass()->UnscheduleTravelingArrivalEndTimer();

    // Without any splash piece nothing would ever end the chain.
    if (!intro && !logo && !loading) EndLogo(nullptr);
}

bool cIntroScene::LoadClientData() {
    cDataFileManager* data = cDataFileManager::sharedClass();
    if (!data) return false;
    // The argument is true as long as no earlier run has left a saved locale.
    data->LoadIntroClientData(!CLocalizeManager::sharedClass()->getLastLocaleLoaded());
    // The flag is only ever switched on here; an option value of 0 leaves it as it was.
    if (data->getClientOption(76) != 0) cPatchScene::m_bCelebrateAni = true;
    return true;
}

void cIntroScene::EndSplash(engine::Node*) {
    if (auto* logo = dynamic_cast<CCZqSprite*>(getChildByTag(kTagLogoSprite))) {
        logo->setVisible(true);
        logo->playAnimation();
    } else {
        // A missing logo must not stop the chain, so its end callback is called directly;
        // EndIntro() does the same for a missing loading layer.
        EndIntro(nullptr);
    }
}

void cIntroScene::EndIntro(engine::Node*) {
    auto* loading = dynamic_cast<CCZqAnimationUILayer*>(getChildByTag(kTagLoadingLogo));
    if (!loading) {
        EndLogo(nullptr);
        return;
    }
    loading->setVisible(true);
    loading->playAnimation();
    // The layer may hold an animated control of the same name, which is started as well.
    if (auto* ani = dynamic_cast<CCZqAnimationUILayer*>(loading->getControl("Logo_Ani"))) ani->playAnimation();
}

void cIntroScene::EndLogo(engine::Node*) {
    // The two callbacks let ZqFileUtils judge a folder by the data version stored in it: whether
    // it is valid, and which of two is newer. Result 0 goes on without a move, 1 moves without
    // asking, and 2 and 3 ask the player first.
    m_nStorageDecision = ZqFileUtils::initOptimize(&_DataStorageUtils::checkValidDataStorage,
                                                   &_DataStorageUtils::greaterDataStorageVersion);
    switch (m_nStorageDecision) {
        case 0:
            EndResourceCopy();
            break;
        case 1:
            startMove();
            break;
        case 2:
        case 3: {
            // Cases 2 and 3 are the same question with the two storage names swapped.
            const char* from = m_nStorageDecision == 2 ? "tr5377" : "tr5376";
            const char* to = m_nStorageDecision == 2 ? "tr5376" : "tr5377";
            std::string question = text("tr5375");
            replaceAll(question, "##FROM##", text(from));
            replaceAll(question, "##TO##", text(to));
            replaceAll(question, "##volume##", getFileSizeString(ZqFileUtils::getUsedSizeCurrentStorage()));
            cMessageBox* box = cMessageBox::ShowZqStringMessageBoxNotAddChild(
                1, ZqString(question), cStringTable::sharedClass()->getText("s1829"),
                cMessageBox::CommandCallback(this, &cIntroScene::OnAcceptMoveFileCommand));
            if (!box) break;
            box->SetBtnText("s1842", "s1843");
            // The back key sends a command of its own, so OnAcceptMoveFileCommand() can tell it
            // from a real refusal and keep the question open.
            box->setKeyBackClickedSendCommand("<btn>noBtn2");
            removeChildByTag(kTagMoveQuestion, true);
            // The very high z-order puts the question above the splash pieces, which sit at 1.
            addChild(box, 0x10000000, kTagMoveQuestion);
            break;
        }
        default:
            break;
    }
}

void cIntroScene::OnAcceptMoveFileCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonClickEffect, false);
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (name == "<btn>yesBtn") {
        int64_t avail = ZqFileUtils::getAvailSizeToMoveStorage();
        int64_t used = ZqFileUtils::getUsedSizeCurrentStorage();
        engine::log("availableSize : %" PRId64 " resourceSize : %" PRId64, avail, used);
        // With too little room the question stays open behind the notice, so the player can free
        // space and retry or refuse. Exactly enough room is accepted.
        if (avail < used) {
            cMessageBox::ShowMessageBox(0, "tr5378", "s1829");
            return;
        }
        startMove();
    } else if (name == "<btn>noBtn" || name == "<btn>closeBtn") {
        // A refusal can still start the worker: when ZqFileUtils reports that only a cleanup is
        // left, that runs without the player's consent to a move.
        if (ZqFileUtils::checkOptimizeOnlyDataStorageCleanup()) startMove();
        else EndResourceCopy();
    } else if (name == "<btn>noBtn2") {
        return;  // the back key: the question stays
    }
    removeChildByTag(kTagMoveQuestion, true);
}

void cIntroScene::optimizeDataStorageInfo(bool move) {
    if (move) startMove();
    else EndResourceCopy();
}

// Needs the popup, because the popup owns the worker's start and the polling. Without one the
// status is set to failed and the client goes on with the data where it is.
void cIntroScene::startMove() {
    cResourceCopyPopup* popup = cResourceCopyPopup::create();
    if (!popup) {
        cResourceCopyPopup::m_iAOSMoveFileStatus = 3;
        EndResourceCopy();
        return;
    }
    removeChildByTag(kTagMovePopup, true);
    addChild(popup, 1, kTagMovePopup);
    popup->start();
}

// A failed move does not block the start: once the notice is answered, the client continues just
// as after a success.
void cIntroScene::ResourceCopyFailProc(engine::Node*, void*) {
    removeChildByTag(kTagMoveFailure, true);
    EndResourceCopy();
}

// The common exit of the storage step, reached without a move, after a refusal, after a finished
// move and after a failed one. The writable root is set before the locale calls and the scene
// change that follow.
void cIntroScene::EndResourceCopy() {
    ZqFileUtils::saveDataStorageInfo();
    CLocalizeManager* localize = CLocalizeManager::sharedClass();
    localize->SetWritableRootPath(ZqFileUtils::GetAppSupportPath());
    // First run only. The event knows three languages while the locale itself is kept: "de" is
    // tracked as FIRST_LANGUAGE_EN, yet "de" is what gets set as the language.
    if (!localize->getLastLocaleLoaded()) {
        const std::string locale = localize->GetLocale();
        const char* event = locale == "ar" ? "FIRST_LANGUAGE_AR" : locale == "tr" ? "FIRST_LANGUAGE_TR" : "FIRST_LANGUAGE_EN";
        cUtil::AdjustTrackEvent(event, 0);
        KaroQuillstarSManager::sharedClass()->setLanguage(locale.c_str());
        localize->SetLocale(locale.c_str());
        localize->SetLocaleUserWant(locale.c_str());
    }
    EndCheckLanguage();
}

void cIntroScene::EndCheckLanguage() {
    cSceneManager::sharedClass()->ChangeScene(SCENE_PATCH);
    // The celebration music needs both the client option's flag and a player who has not switched
    // the animation off; a missing setting reads as false.
    bool disabled = engine::UserDefault::getInstance()->getBoolForKey("DisableCelebrateAnimation", false);
    if (cPatchScene::m_bCelebrateAni && !disabled) cSoundManager::sharedClass()->PlayBGM(kCelebrationMusic, false, false);
    else cSoundManager::sharedClass()->PlayBGM(kMainMusic, true, false);
}

void cIntroScene::OnEndScene() { KaroPatchManager::getInstance()->initialize(new KaroPatchManager_Vestan); }

// Sizes: the one-decimal band runs to 2 MiB and truncates, so a larger size never reads as a
// smaller number than a smaller size does.
std::string cIntroScene::getFileSizeString(int64_t n) {
    char buffer[64];
    if (n < 1024) std::snprintf(buffer, sizeof buffer, "%lld Byte", static_cast<long long>(n));
    else if (n < 524288) std::snprintf(buffer, sizeof buffer, "%lld KByte", static_cast<long long>(n >> 10));
    else if (n < 2097152) {
        // Whole KiB are turned into tenths of a MiB by integer division. 524288 bytes are 512 KiB,
        // giving 5 tenths or "0.5 MB"; 2097151 bytes give 19 tenths or "1.9 MB", and one byte more
        // reads "2 MB".
        int64_t tenths = (n >> 10) * 10 / 1024;
        std::snprintf(buffer, sizeof buffer, "%lld.%lld MB", static_cast<long long>(tenths / 10),
                      static_cast<long long>(tenths % 10));
    } else std::snprintf(buffer, sizeof buffer, "%lld MB", static_cast<long long>(n >> 20));
    return buffer;
}

// ---- storage callbacks ----

int64_t _DataStorageUtils::ReadVersionFromWritablePath(const char* folder) {
    // A version can be read only while the patch manager's state is a KaroPatchManager_Vestan.
    // Otherwise the answer is 0, which checkValidDataStorage() treats as no valid data.
    if (!dynamic_cast<KaroPatchManager_Vestan*>(KaroPatchManager::getInstance()->getState())) return 0;
    std::string path = std::string(folder ? folder : "") + "/";
    return KaroPatchManager_Vestan::ReadVersion(CLocalizeManager::sharedClass()->makeDownloadCachePath(path.c_str()));
}

bool _DataStorageUtils::checkValidDataStorage(const char* folder) { return ReadVersionFromWritablePath(folder) > 0; }

bool _DataStorageUtils::greaterDataStorageVersion(const char* a, const char* b) {
    // Strictly greater: with equal versions neither folder wins, and a folder without a version
    // counts as 0.
    return ReadVersionFromWritablePath(a) > ReadVersionFromWritablePath(b);
}

// ---- the move's popup ----

std::atomic<int> cResourceCopyPopup::m_iAOSMoveFileStatus{0};
// Written by the worker and read by the popup's poll on another thread, hence atomic. They are
// static, so values from an earlier move remain until start() resets them.
std::atomic<int64_t> cResourceCopyPopup::m_i64AOSMoveFileTotalCount{0};
std::atomic<int64_t> cResourceCopyPopup::m_i64AOSMoveFileCurrenctCount{0};

cResourceCopyPopup* cResourceCopyPopup::create() {
    auto* popup = new cResourceCopyPopup;
    // The popup is not yet autoreleased at this point, so a failed load has to delete it by hand.
    if (!popup->initWithMultiSceneOfFile("spr/lobby_notice.zqspr", "data_loading", true, kPopupOpenActionType_Default)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

void cResourceCopyPopup::start() {
    m_i64AOSMoveFileTotalCount = 0;
    m_i64AOSMoveFileCurrenctCount = 0;
    // Status 1 means running, 2 finished and 3 failed. It must be reset before the polling and the
    // worker begin, or a 2 or 3 left from an earlier move would end this one at the first poll.
    m_iAOSMoveFileStatus = 1;
    schedule(&cResourceCopyPopup::updateFileMove, 0);
    auto* worker = new cOptimizeDataStorageThread;
    worker->autorelease();
    if (worker->IsThreadRunning()) return;
    // The thread needs its own reference, since the autoreleased one may go while it still runs.
    // ThreadProc() gives it back at its end; if the thread cannot be created, ThreadProc() never
    // runs and the reference is returned here.
    worker->onNeedRetain();
    if (!worker->CreateThread(nullptr)) {
        worker->onError();
        worker->onNeedRelease();
    }
}

// Runs on each scheduler tick while the move lasts. Scene and popup are changed only here, never
// from the worker thread.
void cResourceCopyPopup::updateFileMove(float) {
    int status = m_iAOSMoveFileStatus.load();
    cIntroScene* intro = currentIntro();
    if (status == 2) {
        unschedule(&cResourceCopyPopup::updateFileMove);
        // EndResourceCopy() and closePopup() may drop the last outside reference to this popup, so
        // it holds itself until both have returned. Unscheduling first keeps the end from being
        // handled twice.
        retain();
        if (intro) intro->EndResourceCopy();
        closePopup(nullptr);
        release();
        return;
    }
    if (status == 3) {
        unschedule(&cResourceCopyPopup::updateFileMove);
        retain();
        // The popup closes before the failure notice opens; the notice belongs to the scene and so
        // does not depend on the popup's life.
        closePopup(nullptr);
        if (intro) {
            // The table's text is a printf format: used only when it takes exactly one integer.
            std::string formatted;
            SafeFormat::format(formatted, cStringTable::sharedClass()->getText("sc4066").c_str(), "i", 209);
            if (formatted.size() > 255) formatted.resize(255);
            cMessageBox* box = cMessageBox::ShowZqStringMessageBoxNotAddChild(
                0, ZqString(formatted), cStringTable::sharedClass()->getText("error"),
                cMessageBox::CommandCallback(intro, &cIntroScene::ResourceCopyFailProc));
            if (box) {
                // The back key counts as OK, so it too reaches ResourceCopyFailProc() and the
                // start goes on.
                box->setKeyBackClickedSendCommand("<btn>OK");
                intro->removeChildByTag(cIntroScene::kTagMoveFailure, true);
                intro->addChild(box, 0x10000000, cIntroScene::kTagMoveFailure);
            }
        }
        release();
        return;
    }
    if (status != 1) return;
    int64_t total = m_i64AOSMoveFileTotalCount.load();
    int64_t done = m_i64AOSMoveFileCurrenctCount.load();
    // Until the worker has reported a total the gauge shows full, which also avoids dividing by 0.
    // With 30 of 120 done f is 0.25 and the text shows 25.
    float f = total > 0 ? static_cast<float>(static_cast<double>(done) / static_cast<double>(total)) : 1.0f;
    // The two counters are loaded one after the other and may not belong together, so the ratio is
    // clamped.
    if (f < 0) f = 0;
    if (f > 1) f = 1;
    if (engine::Node* gauge = getControl("<layer>gauge")) {
        // The bar is created on the first poll and found again by its tag later.
        auto* bar = dynamic_cast<CCZqSprite*>(gauge->getChildByTag(10));
        if (!bar) {
            bar = CCZqSprite::spriteSceneWithFile("spr/gauge.zqspr", "gauge_20");
            if (bar) gauge->addChild(bar, 0, 10);
        }
        if (bar) cUtil::UpdateGauge(gauge, bar, f, false);
    }
    int percent = static_cast<int>(f * 100);
    if (percent > 100) percent = 100;
    std::string shown = text("tr_in1002");
    replaceAll(shown, "##PERCENT##", std::to_string(percent));
    // The poll runs far more often than the whole percent changes, so the label is touched only
    // when its text differs.
    if (shown != m_shownText) {
        m_shownText = shown;
        if (CCZqFont* label = getControlAsCCZqFont("<text>contenys")) label->setText(shown.c_str());
    }
}

// Runs on the worker thread and passes itself as the listener that receives onInit() and
// onProgress(). The release comes last because it may destroy the worker.
void cResourceCopyPopup::cOptimizeDataStorageThread::ThreadProc(void*) {
    ZqFileUtils::optimizeDataStorageInfo(this);
    onNeedRelease();
}

void cResourceCopyPopup::cOptimizeDataStorageThread::onInit(uint64_t total) {
    m_i64AOSMoveFileTotalCount = static_cast<int64_t>(total);
    m_i64AOSMoveFileCurrenctCount = 0;
}

// The value is the amount done so far, not a step: it replaces the count.
void cResourceCopyPopup::cOptimizeDataStorageThread::onProgress(uint64_t done) {
    m_i64AOSMoveFileCurrenctCount = static_cast<int64_t>(done);
}
