/*
 * Puts the tutorial list layout on the current scene as an instant popup and handles its exit
 * button. Show builds the popup, routes its commands to OnCommand and hands it to the popup
 * manager. On the channel selection, onEnter also turns the out-game script off and hides the
 * tutorial icon behind the popup.
 */
#include "Util/cTutorialPopup.h"

#include <cstring>

#include "RenderBridge/CCZqUILayer.h"
#include "Scene/Lobby/cClassSelectScene.h"
#include "Scene/cSceneManager.h"
#include "Script/CScriptMgr.h"
#include "Script/cScriptSystem.h"
#include "Util/cPopUpManager.h"
#include "Util/cSoundManager.h"

cTutorialPopup* cTutorialPopup::Show(bool flag) {
    auto* popup = new cTutorialPopup;
    const ePopupOpenActionType open = flag ? kPopupOpenActionType_None : kPopupOpenActionType_Default;
    // Until autorelease is called the popup belongs to this function alone, so a failed load
    // deletes it directly.
    if (!popup->initWithMultiSceneOfFile("spr/lobby_bg.zqspr", "Tuto_bg", true, open)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    popup->setCommandTarget(popup, &cTutorialPopup::OnCommand);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kInstantTag, true);
    return popup;
}

void cTutorialPopup::onEnter() {
    CCZqPopupEx::onEnter();
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (scenes->getCurSceneID() != SCENE_CLASS_SELECT) return;
    CScriptMgr::sharedClass()->SetUseOutGameScript(false);
    if (auto* scene = dynamic_cast<cClassSelectScene*>(scenes->getCurScene()))
        if (auto* layer = dynamic_cast<CCZqUILayer*>(scene->getChildByTag(cClassSelectScene::tagChannelLayer)))
            if (engine::Node* icon = layer->getControl("<_scene>tutoicon")) icon->setVisible(false);
}

void cTutorialPopup::OnCommand(engine::Node*, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!name || std::strcmp(name, "<btn>Exit") != 0) return;
    // While an out-game script is in use and holds touch, the exit press is ignored, with neither
    // sound nor closing.
    if (CScriptMgr::sharedClass()->GetUseOutGameScript() && g_pScriptSystem && g_pScriptSystem->getHoldTouch()) return;
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (auto* scene = dynamic_cast<cClassSelectScene*>(
            cSceneManager::sharedClass()->GetSceneBase(SCENE_CLASS_SELECT)))
        scene->setShowTutorialPopupOnStart(false);
    closePopup(nullptr);
}
