/*
 * Shows one owned item with its resale price and sends the sale request once the player has
 * confirmed. The popup keeps only the item's UID and looks the item and its table row up again at
 * each step, so no item pointer is held between commands. OnCommandResell tries the warnings in a
 * fixed order and shows the first that applies; without one it calls sell() directly. A shown
 * warning box answers to OnCommandResellWarning, which either sells or just closes the box.
 */
#include "CLuckyItemResellPopup.h"

#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "LuckyItemTexts.h"
#include "cLuckyItemEquipInfoPopup.h"
#include "cLuckyItemInfoScene.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "ui/Text/SafeFormat.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "ui/LayoutControls.h"

namespace {

constexpr int kClickSound = 7;
constexpr int kWarningBoxType = 5;

bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }
cPopUpManager* popups() { return cPopUpManager::sharedClass(); }

// Gives null for a UID of 0 or below, for a missing inventory and for an item no longer owned;
// rowOf accepts that null, so the two calls can be chained without a check between them.
cSkillItem* owned(int64_t uid) {
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    return inv && uid > 0 ? inv->GetSkillItem(uid) : nullptr;
}

const _SKILL_UID_INFO* rowOf(const cSkillItem* item) {
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    SkillManager* skills = inv ? inv->getSkillManager() : nullptr;
    return item && skills ? skills->GetSkillUIDInfo(item->GetSkillItem()->SkillUID) : nullptr;
}

using uilayout::setLabel;

void closeInfoPopup() {
    if (auto* info = dynamic_cast<cLuckyItemEquipInfoPopup*>(popups()->getInstantPopupByTag(cLuckyItemEquipInfoPopup::kTag)))
        info->CloseLuckyItemInfoPopup();
}

}  // namespace

CLuckyItemResellPopup* CLuckyItemResellPopup::node() {
    auto* popup = new CLuckyItemResellPopup();
    popup->autorelease();
    return popup;
}

bool CLuckyItemResellPopup::InitLuckyItemResellPopup(int64_t ownedUID) {
    cSkillItem* item = owned(ownedUID);
    const _SKILL_UID_INFO* row = rowOf(item);
    // Checked before the layout is loaded: a row also proves that the item exists, so the code
    // below uses both without further checks.
    if (!row) return false;
    m_ownedUID = ownedUID;
    if (!initWithMultiSceneOfFile("spr/lobby_Luckyitem_UI.zqspr", "itemsell_pop", true, kPopupOpenActionType_Default)) return false;
    adjustUINodeToPivot(true);
    setCommandTarget(this, &CLuckyItemResellPopup::OnCommandResell);
    if (engine::Node* layer = getControl("<layer>Luckitem"))
        if (cLuckyItemInfoScene* face = cLuckyItemInfoScene::node()) {
            face->InitLuckyItemInfo(item, CCZqUILayer::CommandCallback(), -1);
            face->SetEnhanceMode(true, item->GetSkillItem()->enchantNum);
            face->UpdateSize(layer->getContentSize(), false);
            layer->addChild(face, 0, 1);
        }
    setLabel(this, "<text>title", uitext::text("s2604"));
    setLabel(this, "<_text>ok", uitext::text("s2606"));
    setLabel(this, "<_text>cancel", uitext::text("s2607"));
    setLabel(this, "<_text>cost", uitext::text("s2608"));
    setLabel(this, "<text>costnum", std::to_string(row->resellPrice));
    std::string body;
    SafeFormat::format(body, uitext::text("s2605").c_str(), "s", luckyitemtext::Name(row->skillUID).c_str());
    setLabel(this, "<text>itemsell", body);
    return true;
}

bool CLuckyItemResellPopup::IsExistsWarningItem() const {
    const _SKILL_UID_INFO* row = rowOf(owned(m_ownedUID));
    // Grade 1 gives false, grade 2 and up give true; an item or row that cannot be found also
    // gives false.
    return row && row->itemGrade > 1;
}

void CLuckyItemResellPopup::showWarning(const char* key) {
    cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(kWarningBoxType, key, nullptr, this, &CLuckyItemResellPopup::OnCommandResellWarning);
    if (!box) return;
    box->SetBtnText("s7649", "s7637");
    // The box was created without being added to the scene, so its button texts can be set before
    // it is shown here under the tag that the answer handler removes.
    popups()->instantPopupCurSceneAddChild(box, kWarningTag, true);
}

void CLuckyItemResellPopup::sell() {
    cNet::sharedClass()->SendCS_SELL_SKILL_ITEM(std::vector<long long>{m_ownedUID});
    closeInfoPopup();
    // Removing the popup may drop the last reference to this object, so this stays the last
    // statement, and a caller that goes on afterwards must hold its own reference.
    popups()->removeInstantPopupByTag(kTag);
}

void CLuckyItemResellPopup::OnCommandResell(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    const char* name = static_cast<const char*>(data);
    if (!is(name, "<btn>ok")) {
        popups()->removeInstantPopupByTag(kTag);
        return;
    }
    cSkillItem* item = owned(m_ownedUID);
    const _SKILL_UID_INFO* row = rowOf(item);
    if (!row) return;
    // The length is limited to the size of the field, so a text that fills it without a
    // terminating zero is not read past its end.
    const std::string alert(row->alertNum, strnlen(row->alertNum, sizeof(row->alertNum)));
    const OWNED_SKILL_INFO info = *item->GetSkillItem();
    // "-1" marks a row without a warning of its own; any other value is passed on as the text key
    // of the warning.
    if (alert != "-1") {
        showWarning(alert.c_str());
    } else if (cUtil::CheckResellSkillEvent(info.SkillUID, 999, false)) {
        // The check with 999 decides whether to warn at all; the second check, with the item's
        // real enchant level, only picks between the two texts.
        showWarning(cUtil::CheckResellSkillEvent(info.SkillUID, info.enchantNum, false) ? "v67_1080" : "v67_1081");
    } else if (cUtil::CheckAllTypeEventItem(info.SkillUID, -1, true)) {
        showWarning("v64_1031");
    } else if (cMessageBox* box = cUtil::CheckLuckyItemManualSelectWarning(true, m_ownedUID, 3, kWarningTag)) {
        // This helper returns its box ready made and is given the warning tag, so only the command
        // target is left to set.
        box->setCommandTarget(this, &CLuckyItemResellPopup::OnCommandResellWarning);
    } else {
        sell();
    }
}

void CLuckyItemResellPopup::OnCommandResellWarning(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    // The item is looked up again because it may have left the inventory while the box was open.
    // Any other answer closes the box and leaves the resale popup as it is.
    if (is(static_cast<const char*>(data), "<btn>yesBtn") && owned(m_ownedUID)) {
        // sell() removes this popup from the manager while its handler is still running; the extra
        // reference keeps the object alive until the warning box is closed too.
        retain();
        sell();
        popups()->removeInstantPopupByTag(kWarningTag);
        release();
        return;
    }
    popups()->removeInstantPopupByTag(kWarningTag);
}
