/*
 * Loads the mileage shop layout for the place it was opened from and routes its button commands to
 * one handler, which closes the popup on the close button.
 */
#include "Scene/LuckyItem/cLuckyMileagePopup.h"

#include <cstring>

#include "Util/cSoundManager.h"
#include "engine/Log.h"

namespace {
constexpr int kClickSound = 7;
}

cLuckyMileagePopup* cLuckyMileagePopup::node() {
    auto* popup = new cLuckyMileagePopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cLuckyMileagePopup::initLuckyMileagePopup(bool gacha) {
    const char* scene = gacha ? "mileage_popup_gacha" : "mileage_popup";
    // Without the layout this returns false before the command target is set, so the caller must
    // not show the popup.
    if (!initWithMultiSceneOfFile("spr/lobby_Luckyitem_UI.zqspr", scene, true, kPopupOpenActionType_Default)) {
        engine::log("lucky-mileage shop: no layout \"%s\"", scene);
        return false;
    }
    adjustUINodeToPivot(true);
    setCommandTarget(this, &cLuckyMileagePopup::OnCommand);
    return true;
}

void cLuckyMileagePopup::OnCommand(engine::Node*, void* data) {
    // The click sounds for any command, also one without a name.
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    const char* name = static_cast<const char*>(data);
    if (name && std::strcmp(name, "<btn>close") == 0) closePopup(nullptr);
}
