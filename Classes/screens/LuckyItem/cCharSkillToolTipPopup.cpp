/*
 * Fills a tooltip layout with the two skills that belong to a character's kind and grade, then
 * adds the lock state for characters of a private group. node() only creates the popup;
 * InitCharSkillToolTipPopup loads the layout and has to succeed before the popup is shown.
 */
#include "cCharSkillToolTipPopup.h"

#include <strings.h>

#include "cLuckyItemInfoScene.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Data/RondelItemManager.h"
#include "engine/Log.h"

cCharSkillToolTipPopup* cCharSkillToolTipPopup::node() {
    auto* popup = new cCharSkillToolTipPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cCharSkillToolTipPopup::InitCharSkillToolTipPopup(int cardKind, int grade, int level, const stCHARINFO* card,
                                                       const stSOCKET_INFO* sockets) {
    if (!initWithMultiSceneOfFile(kFile, "pop_skillinfo_card", false, kPopupOpenActionType_Default)) {
        engine::log("character skill tooltip: no layout \"pop_skillinfo_card\" in %s", kFile);
        return false;
    }
    enableAutoCloseByTouch(true, true);
    setCommandTarget(this, &cCharSkillToolTipPopup::onCommand);
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    RondelItemManager* items = inventory ? inventory->getRondelItemManager() : nullptr;
    // Without the item tables the popup still counts as built, but its skill lines and lock state
    // are not filled in.
    if (!items) return true;
    const int sPlus = items->GetSPlusSkillUID(grade, cardKind);
    const int special = items->GetSpecialSkillUID(grade, cardKind);
    cLuckyItemInfoScene::UpdateCharSkillInfoUI(this, sPlus, special, level, true, sockets, kFile,
                                               "pop_skillinfo_card_none", nullptr);
    cLuckyItemManager* lucky = cLuckyItemManager::sharedClass();
    const bool privateSet = lucky->isPrivateGroupCharacter(cardKind, grade);
    // Unlocking needs both a private-group character and a card to test; with a null card such a
    // character is shown as locked.
    const bool unlocked = privateSet && card && lucky->isApplyCharSkillByEquipPrivateSkill(card);
    if (privateSet)
        lucky->updateCharSkillLockByEquipPrivateSkill(this, unlocked, kFile, "pop_skillinfo_lock_job",
                                                      engine::Callback<engine::Node*, void*>(),
                                                      engine::Callback<engine::Node*>());
    // The tag is visible only for a private-group character that is still locked; for other
    // characters it is hidden.
    if (engine::Node* tag = getControl("<scene>require_job_tag")) tag->setVisible(privateSet && !unlocked);
    return true;
}

void cCharSkillToolTipPopup::onCommand(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    // The name is compared without regard to case, and a null command is ignored.
    if (command && strcasecmp(command, "<btn>close") == 0) closePopup(nullptr);
}
