/*
 * Keeps one banner popup in the lobby and sends a press on its button to a shop, another scene or
 * nowhere, by the global notice kind. show() reuses the popup found under its tag, or builds one
 * with node() and initUi() and registers it under that tag, which hide() uses to remove it. A
 * press reaches OnCommand(), which hands the notice kind to followNoticeKind().
 */
#include "cLobbyEventTimeoutBox.h"

#include <cstring>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "cLobbyScene.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/GlobalTags.h"
#include "model/cPopUpManager.h"

namespace {
constexpr const char* kFile = "spr/lobby_main.zqspr";
constexpr const char* kScene = "event_banner1";
cSceneManager* scenes() { return cSceneManager::sharedClass(); }
}  // namespace

cLobbyEventTimeoutBox* cLobbyEventTimeoutBox::node() {
    auto* box = new cLobbyEventTimeoutBox();
    if (!box->CCZqPopupEx::init()) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

bool cLobbyEventTimeoutBox::initUi() {
    if (!initWithMultiSceneOfFile(kFile, kScene, false, kPopupOpenActionType_None)) return false;
    adjustUINodeToPivot(true);
    enableAutoCloseByTouch(false, false);
    setCommandTarget(this, &cLobbyEventTimeoutBox::OnCommand);
    return true;
}

void cLobbyEventTimeoutBox::show(const char* text) {
    if (scenes()->getCurSceneID() != SCENE_LOBBY) return;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    auto* box = dynamic_cast<cLobbyEventTimeoutBox*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cLobbyEventTimeoutBox));
    if (!box) {
        box = node();
        if (!box || !box->initUi()) return;
        // On -1 the new banner is dropped without a delete, because node() has already put it in
        // the autorelease pool.
        if (popups->instantPopupCurSceneAddChild(box, tagPOPMGR_instant_cLobbyEventTimeoutBox, false) == -1) return;
    }
    // Null text becomes an empty string. The plain body label is hidden below, so that just this
    // one shows.
    if (CCZqFont* body = box->getControlAsCCZqFont("<_text>body_tied_up")) body->setText(text ? text : "");
    if (CCZqFont* plain = box->getControlAsCCZqFont("<_text>body")) plain->setVisible(false);
}

void cLobbyEventTimeoutBox::hide() {
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cLobbyEventTimeoutBox);
}

// Kinds 2 to 8 return true even when there is no current scene and no shop can open; false means
// the kind has no case here.
bool cLobbyEventTimeoutBox::followNoticeKind(int kind) {
    cSceneBase* scene = scenes()->getCurScene();
    cGlobal* g = cGlobal::sharedClass();
    switch (kind) {
    case 2: if (scene) scene->showItemShopPopup(0, 4); return true;
    case 3: if (scene) scene->showItemShopPopup(1, 6); return true;
    case 4: if (scene) scene->showItemShopPopup(1, 8); return true;
    case 5: if (scene) scene->showItemShopPopup(1, 7); return true;
    case 6: scenes()->ChangeScene(SCENE_INVENTORYDICE); return true;
    case 7:
        // The option data is sent only under this condition, while the lucky item scene opens
        // either way.
        if (g->CheckSPointEvent(9) && !g->getIsSPointChange()) {
            cNet::sharedClass()->SendCS_CHAGE_OPTIONDATA();
            if (auto* lobby = dynamic_cast<cLobbyScene*>(scene)) lobby->setWillShowSPointTag(0);
        }
        g->setForceMoveLuckyItem(true);
        scenes()->ChangeScene(SCENE_LUCKYITEM);
        return true;
    case 8: if (scene) scene->showItemShopPopup(4, 0); return true;
    default: return false;
    }
}

void cLobbyEventTimeoutBox::OnCommand(engine::Node*, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!name || std::strcmp(name, "<btn>event_banner") != 0) return;
    // A press does nothing while the mailbox popup is open.
    if (cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cMailBoxPopup)) return;
    followNoticeKind(cGlobal::sharedClass()->getNoticeKind());
}
