// The tutorial match's background download: the offer box, the question, the progress box
// with its gauge, and what the download's end or failure shows.
#include <cstring>

#include "CSceneGame.h"
#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqSprite.h"
#include "screens/Patch/KaroPatchManager.h"
#include "screens/Patch/KaroPatchManager_Vestan.h"
#include "screens/Patch/cPatchSceneWidgets.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Data/cDataFileManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace {

constexpr const char* kFile = "spr/LoadingPlay.zqspr";
constexpr int kReplacedOfferTag = 377;
constexpr int kOfferTag = 18;
constexpr int kAskTag = 16;
constexpr int kProgressTag = 19;
constexpr int kProgressZOrder = 0x800000;
constexpr int kGaugeTag = 20;
constexpr int kDoneTag = 21;
constexpr int kCommandSound = 7;
constexpr float kPollInterval = 0.01f;

// The cast gives null when the manager's current state is of another type, so callers must test
// the result before they read or set the patch mode.
KaroPatchManager_Vestan* editionHook() {
    return dynamic_cast<KaroPatchManager_Vestan*>(KaroPatchManager::getInstance()->getState());
}

// Without the data manager the key itself becomes the label's text.
std::string prePatch(const char* key) {
    cDataFileManager* data = cDataFileManager::sharedClass();
    return data ? data->getPatchPrevString(key) : std::string(key);
}

using uitext::text;

using uilayout::setLabel;

// One box of the download's screen; null (logged) when its layout is missing.
CCZqPopupEx* box(const char* scene) {
    CCZqPopupEx* popup = CCZqPopupEx::simplePopup(kFile, scene, true);
    if (!popup) engine::logError("CSceneGame: no download box \"%s\" in %s", scene, kFile);
    return popup;
}

// A null command counts as no, and only the exact name of the yes button counts as yes.
bool isYes(const void* command) { return command && std::strcmp(static_cast<const char*>(command), "<btn>yes") == 0; }

}  // namespace

// The offer is made only in the first-tutorial mode. The mode changes before the box is built, so
// a second call returns at once, even if the layout was missing the first time.
void CSceneGame::OfferBackgroundPatch() {
    KaroPatchManager_Vestan* hook = editionHook();
    if (!hook || hook->getPatchMode() != PATCH_MODE_BIG_TUTORIAL_FIRST) return;
    hook->setPatchMode(PATCH_MODE_ASK_PLAYER);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    popups->removeInstantPopupByTag(kReplacedOfferTag);
    CCZqPopupEx* offer = box("Pop_info1");
    if (!offer) return;
    setLabel(offer, "<text>info1", prePatch("v62_gs3353"));
    setLabel(offer, "<_text>yesBtnText", prePatch("gs3357"));
    setLabel(offer, "<text>info3",
            GetDownloadSizeText(static_cast<int64_t>(KaroPatchManager::getInstance()->getDownloadTotalZipFileSize()),
                                "B, KB, MB, GB"));
    // Any command of the offer box leads to the question, because OnCommandPatchAsk does not look
    // at which button sent it.
    offer->setCommandTarget(this, &CSceneGame::OnCommandPatchAsk);
    popups->instantPopupCurSceneAddChild(offer, kOfferTag, false);
}

// Opens the question over the offer, which stays until PatchStart removes it. An earlier question
// is removed first, so repeated taps leave one question on the screen.
void CSceneGame::OnCommandPatchAsk(engine::Node*, void*) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    popups->removeInstantPopupByTag(kAskTag);
    cPatchSizeAlertPopup* ask = cPatchSizeAlertPopup::create();
    if (!ask) {
        engine::logError("CSceneGame: the download question has no layout");
        return;
    }
    ask->setAnswerTarget(this, &CSceneGame::OnCommandStartPatchDownload);
    popups->instantPopupCurSceneAddChild(ask, kAskTag, false);
}

// Both answers close the question, but only yes starts the download. After a no the offer box is
// still there, so the player can ask again.
void CSceneGame::OnCommandStartPatchDownload(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kCommandSound, false);
    if (isYes(command)) PatchStart();
    cPopUpManager::sharedClass()->removeInstantPopupByTag(kAskTag);
}

void CSceneGame::PatchStart() {
    if (KaroPatchManager_Vestan* hook = editionHook()) hook->setPatchMode(PATCH_MODE_FROM_TUTORIAL);
    KaroPatchManager::getInstance()->startPatch();
    // Polling starts before the progress box is built. If that layout is missing, the method
    // returns early, yet UpdatePercent still runs and reports the end or the failure.
    schedule(&CSceneGame::UpdatePercent, kPollInterval);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    popups->removeInstantPopupByTag(kOfferTag);
    CCZqPopupEx* progress = box("Pop_info2");
    if (!progress) return;
    setLabel(progress, "<text>info1", text("s2087"));
    setLabel(progress, "<text>info3", text("s99998"));
    // The gauge hangs under the holder with its own tag because ShowPatchProgress looks it up
    // there on each poll. Without the holder or the sprite the text alone shows the progress.
    if (engine::Node* holder = progress->getControl("<_layer>gauge"))
        if (CCZqSprite* gauge = CCZqSprite::spriteSceneWithFile(kFile, "gauge")) holder->addChild(gauge, 0, kGaugeTag);
    popups->instantPopupCurSceneAddChild(progress, kProgressTag, kProgressZOrder, false);
}

// Runs on the schedule set by PatchStart. The done amount is the sum of two counters, and each
// value has its own load, so together they are not one consistent snapshot.
void CSceneGame::UpdatePercent(float) {
    const PatchDownloadInfo& info = KaroPatchManager::getInstance()->getMainDownloadInfo();
    ShowPatchProgress(KaroPatchManager::getInstance()->getPatchState(),
                      info.bytesDone.load() + info.currentReceived.load(), info.totalZipSize.load(),
                      info.fileCount.load());
}

// States 1 to 3 draw progress, and 3 also ends the download with the completion box. States above
// 3 are failures. Zero and below change nothing and leave the polling on.
void CSceneGame::ShowPatchProgress(int state, int64_t done, int64_t total, int files) {
    if (state >= 1 && state <= 3) {
        const GaugeView view = GetGaugeView(done, total, files, text("tr1009"), text("s99998"));
        auto* progress = dynamic_cast<CCZqUILayer*>(cPopUpManager::sharedClass()->getInstantPopupByTag(kProgressTag));
        // A missing progress box skips only the drawing; state 3 must still reach the completion
        // step below.
        if (progress) {
            setLabel(progress, "<text>info3", view.text);
            engine::Node* holder = progress->getControl("<_layer>gauge");
            if (auto* gauge = dynamic_cast<CCZqSprite*>(holder ? holder->getChildByTag(kGaugeTag) : nullptr))
                cUtil::UpdateGauge(holder, gauge, static_cast<float>(view.ratio), false);
        }
        if (state != 3) return;
        // Polling stops before the box is shown; otherwise the next poll would see state 3 again
        // and add another completion box.
        unschedule(&CSceneGame::UpdatePercent);
        // From here the name done means the box and hides the byte count, which was already used
        // for the gauge view above.
        if (CCZqPopupEx* done = box("Pop_info3")) {
            setLabel(done, "<text>info1", text("v62_gs3354"));
            setLabel(done, "<_text>noBtnText", text("v70_0212"));
            setLabel(done, "<_text>yesBtnText", text("v70_0203"));
            done->setCommandTarget(this, &CSceneGame::OnCommandPatchComplete);
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(done, kDoneTag, false);
        }
        return;
    }
    if (state <= 3) return;
    // The schedule ends first, so a failure brings up one message rather than one on every poll.
    unschedule(&CSceneGame::UpdatePercent);
    // States 8 and 9 have message boxes of their own. The others share the disconnect box with a
    // differing first argument: 8 for state 6, 9 for states 5 and 7, and 0 for the rest, such as 4
    // or 10.
    switch (state) {
        case 6:
            cNet::sharedClass()->ShowMessageBoxDisconnect(8, 0, "", "");
            break;
        case 8:
            cMessageBox::ShowMessageBoxStorageShortageFail();
            break;
        case 9:
            cMessageBox::ShowMessageBoxZipExtractFail();
            break;
        case 5:
        case 7:
            cNet::sharedClass()->ShowMessageBoxDisconnect(9, 0, "", "");
            break;
        default:
            cNet::sharedClass()->ShowMessageBoxDisconnect(0, 0, "", "");
            break;
    }
}

void CSceneGame::OnCommandPatchComplete(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kCommandSound, false);
    // The box's buttons do not close it themselves once it has a command target.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(kDoneTag);
    // Yes hands over to the script system to skip the tutorial match. Any other command has only
    // closed the box, and the match goes on.
    if (isYes(command) && g_pScriptSystem) g_pScriptSystem->InGameSkipProcess();
}
