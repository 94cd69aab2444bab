// Ready-made boxes: one particular box each, with its own command handler.
#include <cstring>

#include "Scene/cSceneBase.h"
#include "Scene/cSceneManager.h"
#include "Util/Account/cGlobal.h"
#include "Util/cMessageBox.h"
#include "Util/cPopUpManager.h"
#include "Util/cSoundManager.h"

namespace {
constexpr int kButtonSound = 7;
// The command must be a null-terminated string; a null command matches nothing.
bool isCommand(void* command, const char* name) {
    return command && std::strcmp(static_cast<const char*>(command), name) == 0;
}
}  // namespace

// The box gets no button handler; its commands go to OnCommandErrorDisconnect, bound once the box
// exists.
cMessageBox* cMessageBox::ShowMessageBoxErrorDisconnect(const char* key, int) {
    cMessageBox* box = ShowMessageBox(6, key, nullptr);
    if (box) box->m_commandTarget = CommandCallback(box, &cMessageBox::OnCommandErrorDisconnect);
    return box;
}

void cMessageBox::OnCommandErrorDisconnect(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    // The command is compared before destroyUI, so its text is not read once the UI is gone.
    const bool ok = isCommand(command, "<btn>okBtn");
    destroyUI();
    if (ok) cSceneManager::sharedClass()->ChangeScene(SCENE_INTRO);
}

// The box is not added to the scene here but queued with the popup manager, whose reference keeps
// the autoreleased box alive when the pool drains.
cMessageBox* cMessageBox::ShowMoveCubeInventory(int scene) {
    cMessageBox* box = ShowMessageBoxNotAddChild(2, "s3739", nullptr);
    if (!box) return nullptr;
    box->SetBtnText("s3737", "s3738");
    box->m_commandTarget = CommandCallback(box, &cMessageBox::OnCommandMoveCubeInventory);
    cPopUpManager::sharedClass()->insertOrderPopup(box, popup_order_cube_message, scene, false, true);
    return box;
}

void cMessageBox::OnCommandMoveCubeInventory(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (isCommand(command, "<btn>yesBtn")) {
        retain();  // destroyUI lets go of the box; the rest of the handler still runs in it
        destroyUI();
        cSceneManager* scenes = cSceneManager::sharedClass();
        const SCENE current = scenes->getCurSceneID();
        cGlobal* global = cGlobal::sharedClass();
        // Leaving one of these three scenes marks a room move before the scene changes.
        if (current == SCENE_ROOM || current == SCENE_CHAMPION_LEAGUE || current == SCENE_JACKPOT_LEAGUE)
            global->setIsRoomMove(true);
        // The id was read before ChangeScene, so the scene being left is recorded, not the cube
        // scene.
        global->AddPrevScene(current, 0);
        scenes->ChangeScene(SCENE_CUBE);
        // Balances the retain above, but only when the pool drains, after the handler has
        // returned.
        autorelease();
        return;
    }
    // Any other command only plays the sound.
    if (isCommand(command, "<btn>noBtn")) closePopup(nullptr);
}

cMessageBox* cMessageBox::ShowMessageBoxNewVersion(int type) {
    cMessageBox* box = ShowMessageBox(kNewVersionType, nullptr, nullptr);
    if (box) box->m_newVersionType = type;
    return box;
}

cMessageBox* cMessageBox::ShowMessageBoxNotEnoughSkillInventory() {
    return ShowMessageBox(kNotEnoughSkillInventoryType, nullptr, nullptr);
}
