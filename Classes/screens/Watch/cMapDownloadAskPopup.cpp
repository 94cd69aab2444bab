/*
 * Runs the ask, download and downloaded steps for a missing map, leaving the final texts and the
 * way into the room to derived classes. A derived init calls initDownload, which records the map
 * and the bytes needed and shows the question. The yes button starts the download and the
 * per-frame update, which refreshes the percent until the pack source reports the end. From then
 * on the same yes button enters the room. m_state decides what buttons and the back key do, so it
 * is changed through updateUi together with the controls.
 */
#include "cMapDownloadAskPopup.h"

#include <cstring>

#include "ui/CCZqFont.h"
#include "ui/LayoutControls.h"
#include "ui/Text/UiText.h"
#include "screens/MapRes/MapResDownloadUI.h"
#include "model/Account/cGlobal.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"

namespace {
constexpr const char* kWatchFile = "spr/watch_result_ui.zqspr";
constexpr uint64_t kMegabyte = 1048576;

}  // namespace

// Rounds up without adding to bytes first, so a value near the 64-bit limit cannot overflow.
// 1048576 bytes give 1, 1048577 give 2 and 0 stays 0.
uint64_t cMapDownloadAskPopup::megabytes(uint64_t bytes) { return bytes / kMegabyte + (bytes % kMegabyte != 0 ? 1 : 0); }

bool cMapDownloadAskPopup::initDownload(int mapKind) {
    if (!initWithMultiSceneOfFile(kWatchFile, "pop_map_download", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cMapDownloadAskPopup::onCommand);
    setCommandClickBackKey(this, &cMapDownloadAskPopup::onKeyBack);
    // The map kind and the byte count must be set before updateUi, which puts both into the
    // question. The count is taken once, so the size on screen stays the same while the download
    // goes on.
    m_mapKind = mapKind;
    m_needBytes = mapres::packs()->getNeedMapResourceCapacity(mapKind, nullptr, true);
    updateUi(DOWNLOAD_STATE_ASK);
    return true;
}

void cMapDownloadAskPopup::updateUi(eDownloadState state) {
    m_state = state;
    const std::string map = cGlobal::sharedClass()->getMapNameString(m_mapKind);
    const std::string size = cUtil::NumToMoney(static_cast<int64_t>(megabytes(m_needBytes)), -1, "_").c_str();
    switch (state) {
        case DOWNLOAD_STATE_ASK:
            updateInfo(uitext::replaced("v62_1051", "##MapName##", map), uitext::replaced("v62_1052", "##MapSize##", size));
            viewButton("v62_1053");
            break;
        case DOWNLOAD_STATE_DOWNLOADING:
            updateInfo(uitext::replaced("v62_1051", "##MapName##", map), uitext::replaced("v62_1052", "##MapSize##", size));
            viewPercent();
            break;
        // The size is left out here; the second line and the button text come from the derived
        // class, since watching and joining word them differently.
        case DOWNLOAD_STATE_DOWNLOADED:
            updateInfo(uitext::replaced("v62_1054", "##MapName##", map), uitext::text(downloadedMoreKey()));
            viewButton(downloadedButtonKey());
            break;
    }
}

void cMapDownloadAskPopup::updateInfo(std::string question, std::string more) {
    uilayout::setLabel(this, "<text>Q_download", question);
    uilayout::setLabel(this, "<text>more_map", more);
}

// Counterpart of viewPercent: each sets the visibility of the same four controls, so either can
// follow the other without leftovers. A control added to one needs its opposite in the other.
void cMapDownloadAskPopup::viewButton(std::string textKey) {
    uilayout::show(this, "<btn>yesBtn", true);
    uilayout::setLabel(this, "<_text>yesBtnText", uitext::text(textKey.c_str()));
    uilayout::show(this, "<btn>noBtn", true);
    uilayout::show(this, "<scene>percent", false);
    uilayout::show(this, "<_text>percent", false);
}

void cMapDownloadAskPopup::viewPercent() {
    uilayout::show(this, "<btn>yesBtn", false);
    uilayout::show(this, "<btn>noBtn", false);
    uilayout::show(this, "<scene>percent", true);
    uilayout::show(this, "<_text>percent", true);
    // Shows 0 until the first update call brings the real figure.
    uilayout::setLabel(this, "<_text>percent", uitext::replaced("v62_1057", "##Percent##", "0"));
}

// Runs once per frame between scheduleUpdate in onCommand and unscheduleUpdate below. The percent
// is that of this map, whereas the end is taken from the pack source's overall finished flag and
// not from the percent reaching 100.
void cMapDownloadAskPopup::update(float) {
    MapResPackSource* patch = mapres::packs();
    uilayout::setLabel(this, "<_text>percent",
                       uitext::replaced("v62_1057", "##Percent##", std::to_string(patch->getMapResDownloadProgressPercent(m_mapKind))));
    if (!patch->isFinishAllMapResDownload()) return;
    // Stopped before the state changes, so later frames do not ask for the percent again or repeat
    // the switch to the downloaded state.
    unscheduleUpdate();
    updateUi(DOWNLOAD_STATE_DOWNLOADED);
}

void cMapDownloadAskPopup::onCommand(engine::Node*, void* name) {
    // Placed before the sound, so a press during the download is silent as well as without effect.
    if (m_state == DOWNLOAD_STATE_DOWNLOADING) return;
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (uilayout::isCommand(name, "<btn>yesBtn")) {
        if (m_state == DOWNLOAD_STATE_DOWNLOADED) {
            enterRoom();
            closePopup(nullptr);
            return;
        }
        const int result = mapres::packs()->startPatchMapResource(m_mapKind);
        // Result 0 means the download has started. kNoSpaceResult swaps this popup for the notice,
        // or simply closes it if the notice cannot be built. Any other result changes nothing: the
        // question stays open and yes can be pressed again.
        if (result == 0) {
            updateUi(DOWNLOAD_STATE_DOWNLOADING);
            scheduleUpdate();
        } else if (result == kNoSpaceResult) {
            if (cObserveGameMapDownloadFailPopup* notice = cObserveGameMapDownloadFailPopup::node())
                cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(notice, kNoSpaceTag, true);
            closePopup(nullptr);
        }
        return;
    }
    if (uilayout::isCommand(name, "<btn>noBtn")) closePopup(nullptr);
}

void cMapDownloadAskPopup::onKeyBack() {
    // Same rule as in onCommand: the popup cannot be dismissed while the download runs.
    if (m_state != DOWNLOAD_STATE_DOWNLOADING) closePopup(nullptr);
}

cObserveGameMapDownloadFailPopup* cObserveGameMapDownloadFailPopup::node() {
    auto* popup = new cObserveGameMapDownloadFailPopup;
    // initLayout runs only after init succeeded. The popup is not yet in the autorelease pool at
    // this point, so a failure deletes it directly.
    if (!popup->init() || !popup->initLayout()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cObserveGameMapDownloadFailPopup::initLayout() {
    if (!initWithMultiSceneOfFile(kWatchFile, "pop_capacity", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cObserveGameMapDownloadFailPopup::onCommand);
    setIsKeypad_closePopupEnabled(true);
    return true;
}

void cObserveGameMapDownloadFailPopup::onCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (uilayout::isCommand(name, "<btn>ok")) closePopup(nullptr);
}
