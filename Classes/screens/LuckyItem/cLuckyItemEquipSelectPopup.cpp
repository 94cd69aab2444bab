/*
 * Shows the picked lucky item with its name and effect texts while the player chooses a slot. The
 * popup is created empty by node and filled by InitLuckySelectPopup, which must succeed before it
 * is shown. Cancelling only asks the popup manager to remove it; the equip tab's select mode is
 * ended in onExit, so the popup's lifetime bounds that mode.
 */
#include "cLuckyItemEquipSelectPopup.h"

#include <cstring>

#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "LuckyItemTexts.h"
#include "cLuckyItemEquipLayer.h"
#include "cLuckyItemInfoScene.h"
#include "cLuckyItemInvenScene.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"
#include "ui/LayoutControls.h"

namespace {
constexpr int kGradeSPlus = 5;
bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }
using uilayout::setLabel;
}  // namespace

cLuckyItemEquipSelectPopup* cLuckyItemEquipSelectPopup::node() {
    auto* popup = new cLuckyItemEquipSelectPopup();
    popup->autorelease();
    return popup;
}

bool cLuckyItemEquipSelectPopup::InitLuckySelectPopup(int64_t ownedUID) {
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    cSkillItem* item = inv && ownedUID > 0 ? inv->GetSkillItem(ownedUID) : nullptr;
    SkillManager* skills = inv ? inv->getSkillManager() : nullptr;
    // A null inventory, a uid of 0 or less, an unknown item and a missing row all end up as a null
    // row, so the single test below covers them and makes item usable afterwards.
    const _SKILL_UID_INFO* row = item && skills ? skills->GetSkillUIDInfo(item->GetSkillItem()->SkillUID) : nullptr;
    if (!row) return false;
    m_ownedUID = ownedUID;
    const OWNED_SKILL_INFO record = *item->GetSkillItem();
    const char* scene = row->itemGrade == kGradeSPlus ? "ItemSelect_popup_SS" : "ItemSelect_popup";
    if (!initWithMultiSceneOfFile(cLuckyItemInvenScene::kUiFile, scene, false, kPopupOpenActionType_FadeIn)) return false;
    adjustUINodeToPivot(true);
    setCommandTarget(this, &cLuckyItemEquipSelectPopup::OnCommand);
    if (engine::Node* layer = getControl("<layer>Luckitem"))
        if (cLuckyItemInfoScene* face = cLuckyItemInfoScene::node()) {
            face->InitLuckyItemInfo(item, CCZqUILayer::CommandCallback(), -1);
            face->SetEnhanceMode(true, record.enchantNum);
            face->UpdateSize(layer->getContentSize(), false);
            layer->addChild(face, 0, 1);
        }
    setLabel(this, "<text>itemname", luckyitemtext::Name(record.SkillUID));
    setLabel(this, "<text>itemstat", cUtil::getSkillMainDescriptionByUID(record.SkillUID, record.enchantNum, 0, false, nullptr));
    setLabel(this, "<text>iteminfo_SS", cUtil::getSkillSubDescription(record, nullptr));
    if (CCZqSprite* arrow = getControlAsCCZqSprite("<scene>arrow")) {
        arrow->aniSetPlayLoop(true);
        arrow->playAnimation();
    }
    return true;
}

void cLuckyItemEquipSelectPopup::CloseLuckyItemSelectPopup() { cPopUpManager::sharedClass()->removeInstantPopupByTag(kTag); }

void cLuckyItemEquipSelectPopup::OnCommand(engine::Node*, void* data) {
    // While a script layer is up the cancel button is ignored, so the player can't leave a
    // scripted step this way.
    if (g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer()) return;
    if (is(static_cast<const char*>(data), "<btn>cancle")) CloseLuckyItemSelectPopup();
}

void cLuckyItemEquipSelectPopup::onExit() {
    cLuckyItemInfoPopupBase::onExit();
    // Runs however the popup is removed, not just on cancel. The scene or its equip tab may be
    // absent by then, hence both checks.
    if (cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getBuilt())
        if (cLuckyItemEquipLayer* equip = scene->getLuckyItemEquipLayer()) equip->SetEquipSkillItemSelect(false);
}
