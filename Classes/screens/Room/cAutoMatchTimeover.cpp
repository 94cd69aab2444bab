/*
 * Builds a popup with two buttons: "<btn>select" destroys it and changes to the class selection,
 * while "<btn>confirm" and the back key just close it.
 */
#include "cAutoMatchTimeover.h"

#include <cstring>

#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/cSoundManager.h"

cAutoMatchTimeover* cAutoMatchTimeover::node() {
    auto* popup = new cAutoMatchTimeover;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cAutoMatchTimeover::init() {
    if (!CCZqPopupEx::init()) return false;
    // Building the layout calls init again.
    if (m_building) return true;
    // Set only around the build, so the nested init returns true right after the base init instead
    // of building again. It is cleared before the result is tested, so a failed build doesn't
    // leave it set.
    m_building = true;
    const bool built = initWithMultiSceneOfFile("spr/character_matching.zqspr", "pop_everyone_class_info", true,
                                                kPopupOpenActionType_Default);
    m_building = false;
    if (!built) return false;
    preventTouchOutside(true);
    setIsKeypad_closePopupEnabled(true);
    setCommandTarget(this, &cAutoMatchTimeover::OnCommand);
    setCommandClickBackKey(this, &cAutoMatchTimeover::onBackKey);
    return true;
}

void cAutoMatchTimeover::onBackKey() { closePopup(nullptr); }

void cAutoMatchTimeover::OnCommand(engine::Node*, void* name) {
    if (!name) return;
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (std::strcmp(static_cast<const char*>(name), "<btn>select") == 0) {
        // The popup may be gone after this, so the rest works on singletons and touches no member.
        destroyUI();
        cSceneManager* scenes = cSceneManager::sharedClass();
        const int current = scenes->getCurSceneID();
        // The room-move flag is set only when leaving from these two scenes.
        if (current == SCENE_ROOM || current == SCENE_EASYMODE) cGlobal::sharedClass()->setIsRoomMove(true);
        scenes->ChangeScene(SCENE_CLASS_SELECT);
    } else if (std::strcmp(static_cast<const char*>(name), "<btn>confirm") == 0) {
        closePopup(nullptr);
    }
}
