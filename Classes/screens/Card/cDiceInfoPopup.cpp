/*
 * Builds a small popup from the lobby layout and routes the presses on its two buttons. node()
 * returns it autoreleased, or null when the layout cannot be loaded, so the caller must attach it
 * to keep it. Every command passes through OnCommand, which tells the buttons apart by widget
 * name.
 */
#include "cDiceInfoPopup.h"

#include <cstring>

#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/cSoundManager.h"

namespace {
constexpr int kClickSound = 7, kCardScene = 12, kDiceScene = 13, kEquipTab = 1;
}

cDiceInfoPopup* cDiceInfoPopup::node() {
    auto* popup = new cDiceInfoPopup;
    if (!popup->initPopup()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cDiceInfoPopup::initPopup() {
    if (!initWithMultiSceneOfFile("spr/lobby_pop.zqspr", "dice_pop", false, kPopupOpenActionType_VerticalScaleIn)) return false;
    adjustUINodeToPivot(true);
    enableAutoCloseByTouch(true, true);
    setCommandTarget(this, &cDiceInfoPopup::OnCommand);
    return true;
}

void cDiceInfoPopup::OnCommand(engine::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    if (!name) return;
    if (std::strcmp(name, "<btn>dice_btn") == 0) {
        cGlobal* g = cGlobal::sharedClass();
        g->setGotoState(0);
        // The way back is recorded before the scene change is requested, so it is already in place
        // when the new scene takes over.
        g->AddPrevScene(kCardScene, kEquipTab);
        cSceneManager::sharedClass()->ChangeScene(static_cast<SCENE>(kDiceScene));
    } else if (std::strcmp(name, "<btn>close_btn") == 0) {
        closePopup(nullptr);
    }
}
