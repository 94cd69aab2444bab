/*
 * Offers the two ReplayKitWrapper actions in a popup: build() enables each button by what the
 * recorder reports, open() puts the popup on the current scene, and OnCommand starts the chosen
 * action and closes the popup.
 */
#include "cRecordPopup.h"

#include <cstring>

#include "ReplayKitWrapper.h"
#include "ui/CCZqMenuItemSprite.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/LayoutControls.h"

namespace {
constexpr int kButtonSound = 7;
using uilayout::enable;
}  // namespace

cRecordPopup* cRecordPopup::node() {
    auto* popup = new cRecordPopup;
    if (!popup->build()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cRecordPopup::build() {
    if (!initWithMultiSceneOfFile("spr/ChatUI.zqspr", "pop_recording", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cRecordPopup::OnCommand);
    ReplayKitWrapper* recorder = ReplayKitWrapper::sharedClass();
    enable(this, "<btn>recording", recorder->isSupportRecordFunction());
    enable(this, "<btn>streaming", recorder->isSupportBroadcastFunction());
    return true;
}

cRecordPopup* cRecordPopup::open() {
    cRecordPopup* popup = node();
    // A failed node() and a manager result of -1 both end in null, so callers have one case to
    // test. A rejected popup is left to the autorelease pool.
    if (popup && cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kInstantTag, true) == -1) return nullptr;
    return popup;
}

void cRecordPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    // A null command becomes an empty name, which matches no button and closes nothing.
    const char* name = command ? static_cast<const char*>(command) : "";
    ReplayKitWrapper* recorder = ReplayKitWrapper::sharedClass();
    if (std::strcmp(name, "<btn>recording") == 0)
        recorder->startRecord();
    else if (std::strcmp(name, "<btn>streaming") == 0)
        recorder->startBroadcast();
    // This runs after the choices above, so starting either action closes the popup too, as does
    // any other "<btn>" command.
    if (std::strstr(name, "<btn>")) closePopup(nullptr);
}
