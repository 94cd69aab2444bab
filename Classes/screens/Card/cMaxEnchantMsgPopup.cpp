/*
 * Shows the maximum-level message and, on OK, opens the lucky-item popup for the reward held in
 * cGlobal. initMaxEnchantMsgPopup must follow node() to load the scene. The reward step is static
 * and uses no popup state, so it also works on its own.
 */
#include "cMaxEnchantMsgPopup.h"

#include <cstring>

#include "screens/Shop/cLuckyItemPopup.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cMailBoxInfo.h"
#include "model/Account/cGlobal.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"

cMaxEnchantMsgPopup* cMaxEnchantMsgPopup::node() {
    auto* popup = new cMaxEnchantMsgPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cMaxEnchantMsgPopup::initMaxEnchantMsgPopup() {
    if (!initWithMultiSceneOfFile(kFile, "maxlevel_pop", true, kPopupOpenActionType_Default)) return false;
    preventTouchOutside(true);
    return true;
}

void cMaxEnchantMsgPopup::onCommand(engine::Ref* sender, const char* name) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(7), false);
    // Only OK leads to the reward, but every command plays the sound and closes the message, even
    // one with a null name.
    if (name && std::strcmp(name, "<btn>okBtn") == 0) GainLevelFullLuckyItem(sender);
    closePopup(nullptr);
}

void cMaxEnchantMsgPopup::GainLevelFullLuckyItem(engine::Ref* sender) {
    (void)sender;
    cGlobal* g = cGlobal::sharedClass();
    const OWNED_SKILL_INFO* reward = g->getIsMaxEnchantReward() ? g->getMaxEnchantRewardItem() : nullptr;
    // The mail is asked for only when a reward exists, and without both of them no popup is
    // created.
    const _MailBoxInfo* mail = reward ? g->getMaxEnchantRewardMail() : nullptr;
    if (!reward || !mail) return;
    cLuckyItemPopup* popup = cLuckyItemPopup::node();
    if (!popup) return;
    const int skillUID = reward->SkillUID;
    const int64_t ownedUID = reward->ownedSkillUID;
    const int64_t mailKey = mail->uID;
    // The mail key is passed only as a yes or no: a uID of 0 gives false, 15 gives true. The popup
    // is shown only if its setup succeeds.
    if (popup->setItemTypeAndCreatePopup(0, skillUID, mailKey > 0, ownedUID))
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kRewardPopupTag, false);
}
