/*
 * Fills a resizable popup with a line made from the old and new size, and on its button may put
 * the shop popup for a mail on top before closing itself. The calls go in order: node() makes the
 * object, initConfirmPopup() loads the layout and hooks up the button, then updateCount() writes
 * the text and resizes the layout to it.
 */
#include "cMaxSkillInventoryConfirmPopup.h"

#include "screens/Shop/cShopPopUp.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "ui/Text/SafeFormat.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"

namespace {
constexpr int kClickSound = 7;
}

cMaxSkillInventoryConfirmPopup* cMaxSkillInventoryConfirmPopup::node() {
    auto* popup = new cMaxSkillInventoryConfirmPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cMaxSkillInventoryConfirmPopup::initConfirmPopup() {
    if (!initWithMultiSceneOfFile("spr/lobby_pop.zqspr", "system_pop2_ok", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cMaxSkillInventoryConfirmPopup::OnCommand);
    return true;
}

void cMaxSkillInventoryConfirmPopup::updateCount(int oldMax, int newMax) {
    // "ii" stands for the two int arguments, so the table text has to take two integers, old size
    // first.
    SafeFormat::format(m_text, cStringTable::sharedClass()->getText("s2912").c_str(), "ii", oldMax, newMax);
    resizeWithText(m_text.c_str(), nullptr);
}

void cMaxSkillInventoryConfirmPopup::OnCommand(engine::Node*, void*) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    cSceneManager* scenes = cSceneManager::sharedClass();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    cGlobal* g = cGlobal::sharedClass();
    // The shop is offered when the lobby is the current scene, the mailbox popup is open and the
    // selected mail is still in the list. If one of these fails, or the shop cannot be built, the
    // button just closes the notice.
    if (scenes->getCurSceneID() == SCENE_LOBBY && popups->getInstantPopupByTag(kMailBoxTag) &&
        g->getMailBoxList()->count(g->getSelectGiftOwnedMailUid()) != 0)
        if (cShopPopUp* shop = cShopPopUp::node())
            if (shop->InitShopPopUp(false, scenes->getCurScene(), kMailShopKind, nullptr, false, false))
                popups->instantPopupCurSceneAddChild(shop, kShopPopupTag, true);
    closePopup(nullptr);
}
