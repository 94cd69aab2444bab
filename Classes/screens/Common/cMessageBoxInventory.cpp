// Ready-made boxes that lead to the inventories and the deck selection, and the handlers that
// other screens install on boxes of their own (the deck, album and publisher-SDK error boxes).
#include <cstring>
#include <string>

#include "client/cNet.h"
#include "screens/Login/cLoginScene.h"
#include "model/Card/cAlbumManager.h"
#include "screens/Card/cCharacterCardScene.h"
#include "screens/Deck/MainDeckSelectPopup.h"
#include "screens/Shop/cItemShopTabPopup.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/GlobalTags.h"
#include "model/PopupOrders.h"
#include "cLowGradeRemovePopup.h"
#include "cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace {
constexpr int kButtonSound = 7;
constexpr int kJewelState = 4;
constexpr int kAlbumState = 5;

using uitext::text;

using uilayout::isCommand;

// The character-card scene when it is the current inventory scene.
cCharacterCardScene* currentCardScene() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    // The scene ID and the class must both match. Callers read nullptr as the card scene not being
    // on screen, and having no current scene gives the same result, since dynamic_cast of null is
    // null.
    if (scenes->getCurSceneID() != SCENE_INVENTORY) return nullptr;
    return dynamic_cast<cCharacterCardScene*>(scenes->getCurScene());
}

// Switches the card scene to the state, or marks it and goes to the card scene.
void gotoCardState(int state) {
    if (cCharacterCardScene* cards = currentCardScene()) {
        cards->UpdateState(state, true);
        return;
    }
    // Stored before the change, so the state is already there when the inventory scene comes up
    // and can look for it.
    cGlobal::sharedClass()->setGotoState(state);
    cSceneManager::sharedClass()->ChangeScene(SCENE_INVENTORY);
}

// The current scene's item shop, when it is open.
void closeItemShop() {
    cSceneBase* scene = cSceneManager::sharedClass()->getCurScene();
    engine::Node* shop = scene ? scene->getChildByTag(tagItemShopPopup) : nullptr;
    // dynamic_cast of null gives null, so having no scene, no child under the tag or a child of
    // another class all end here without touching anything.
    if (!dynamic_cast<cItemShopTabPopup*>(shop)) return;
    // The popup's own closePopup is tried first; taking the node out of the tree directly is the
    // fallback for a shop that is not a CCZqPopup.
    if (auto* popup = dynamic_cast<CCZqPopup*>(shop))
        popup->closePopup(nullptr);
    else
        shop->removeFromParentAndCleanup(true);
}
}  // namespace

cMessageBox* cMessageBox::ShowMoveInventory() {
    cMessageBox* box = node();
    if (!box) return nullptr;
    // Its own layout, not one of the box types: the type stays 0.
    if (!box->initWithMultiSceneOfFile("spr/lobby_pop.zqspr", "pop_sell", true, kPopupOpenActionType_VerticalScaleIn))
        return nullptr;
    box->preventTouchOutside(true);
    const std::string title = text("s1835");
    box->applyTexts(text("s1836"), &title, CommandCallback(box, &cMessageBox::OnCommandMoveInventory));
    box->SetBtnText("s1837", nullptr);
    // The manager answers -1 when it did not take the box, and the caller then gets nullptr
    // instead of a pointer to a box that is not on screen.
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, -1, true) == -1) return nullptr;
    return box;
}

void cMessageBox::OnCommandMoveInventory(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (isCommand(command, "<btn>yesBtn")) {
        // destroyUI lets go of the box, so what follows works only through singletons and must not
        // read members.
        destroyUI();
        cSceneManager::sharedClass()->ChangeScene(SCENE_INVENTORY);
    } else if (isCommand(command, "<btn>noBtn")) {
        closePopup(nullptr);
    } else if (isCommand(command, "<btn>keepBtn")) {
        // With nothing to sell, the notice appears and the box stays open, so the player can still
        // choose another button.
        if (cLowGradeRemovePopup::CollectSellableCards(-1).ids.empty()) {
            cUtil::ShowGuideNotice(cStringTable::sharedClass()->getText("v61_1126").c_str(), true, true);
            return;
        }
        if (cLowGradeRemovePopup* sale = cLowGradeRemovePopup::node()) {
            sale->InitLowGradeRemove();
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(
                sale, tagPOPMGR_instant_CCZqPopupEx_C_B_Remove_Pop, true);
        }
        closePopup(nullptr);
    }
}

cMessageBox* cMessageBox::ShowMoveInventoryJewel() {
    cMessageBox* box = ShowMessageBox(1, "s9659", "s1835");
    if (!box) return nullptr;
    box->SetBtnText("s1837", "s1838");
    box->m_commandTarget = CommandCallback(box, &cMessageBox::OnCommandMoveInventoryJewel);
    return box;
}

void cMessageBox::OnCommandMoveInventoryJewel(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (isCommand(command, "<btn>yesBtn")) {
        destroyUI();
        gotoCardState(kJewelState);
    } else if (isCommand(command, "<btn>noBtn")) {
        closePopup(nullptr);
    }
}

void cMessageBox::OnCommandMoveInventoryAlbum(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (isCommand(command, "<btn>yesBtn")) {
        destroyUI();
        // Must be read before gotoCardState, which may start a scene change. When the card scene
        // was already current, only its state switches and an item shop open over it would stay
        // up, so it is closed below.
        const bool inCardScene = currentCardScene() != nullptr;
        gotoCardState(kAlbumState);
        if (inCardScene) closeItemShop();
    } else if (isCommand(command, "<btn>noBtn")) {
        // Declining drops the album choice by setting it to -1; the yes branch leaves the choice
        // as it is.
        cAlbumManager::sharedClass()->setSelectAlbum(-1);
        closePopup(nullptr);
    }
}

void cMessageBox::OnCommandDualSetting(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (isCommand(command, "<btn>ok")) {
        MainDeckSelectPopup* decks = MainDeckSelectPopup::node();
        if (decks->initPopup(1, kPopupOpenActionType_Default))
            popups->insertOrderPopup(decks, popup_order_main_deck_select_popup, -1, false, true);
    }
    // Runs for every command, not just ok. It closes by tag through the manager, so the box must
    // have been added under tagROOM_DUAL_NOT_SETTING; under another tag it would stay up.
    popups->instantPopupCloseByTag(tagROOM_DUAL_NOT_SETTING, true);
}

void cMessageBox::onQuillstarErrorPopupCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (cSceneBase* scene = scenes->getCurScene()) {
        engine::Node* child = scene->getChildByTag(tagSCENE_QUILLSTAR_ERROR);
        if (auto* box = dynamic_cast<cMessageBox*>(child)) box->closePopup(nullptr);
        // Also takes out a child under this tag that is not a cMessageBox and so was not closed
        // above. The box may be gone after this, so the rest uses no members.
        scene->removeChildByTag(tagSCENE_QUILLSTAR_ERROR, true);
    }
    auto* login = dynamic_cast<cLoginScene*>(scenes->getCurScene());
    // Outside the login scene the box is just closed, whichever button was pressed.
    if (!login) return;
    if (isCommand(command, "<btn>yesBtn") || isCommand(command, "<btn>okBtn")) {
        login->StartConnect();
        cNet::sharedClass()->CloseAllSocket(true);
    } else if (isCommand(command, "<btn>noBtn")) {
        scenes->RestartApp(nullptr, 0);
    }
}

