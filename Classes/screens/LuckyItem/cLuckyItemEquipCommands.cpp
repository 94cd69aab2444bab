// The equip tab's commands: the list panel's buttons, a touch on a list row, the slot bars, and
// the equip and unequip requests with the confirmation for an item exclusive to the card.
#include <cstring>
#include <string>

#include "client/cNet.h"
#include "screens/Card/cItemListLayer.h"
#include "screens/Card/cSlotItemLayer.h"
#include "CLuckyItemInvenExtendPopup.h"
#include "LuckyItemTexts.h"
#include "cLuckyItemEquipInfoPopup.h"
#include "cLuckyItemEquipLayer.h"
#include "cLuckyItemInfoPopup.h"
#include "cLuckyItemInfoScene.h"
#include "cLuckyItemInvenScene.h"
#include "cLuckyItemPrivateSetPopup.h"
#include "cLuckyItemSellPopup.h"
#include "screens/Shop/cGotchaPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "ui/Text/StringUtil.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"

namespace {

constexpr int kClickSound = 7;
constexpr int kGachaMusic = 5;
constexpr int kMaxMileageOption = 114;
constexpr int kMessageOk = 6;
constexpr int kMessageYesNo = 5;

bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }

bool scriptLayerUp() { return g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer(); }

cPopUpManager* popups() { return cPopUpManager::sharedClass(); }

void click() { cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false); }

int64_t userValue(engine::Node* node) {
    // List rows and buttons carry a uid or slot index directly in the user data pointer. A null
    // node gives 0, which owned() treats as no item.
    return node ? static_cast<int64_t>(reinterpret_cast<intptr_t>(node->getUserData())) : 0;
}

const _SKILL_UID_INFO* rowOf(cSkillItem* item) {
    SkillManager* skills = cGlobal::sharedClass()->getInventory()->getSkillManager();
    return item && skills ? skills->GetSkillUIDInfo(item->GetSkillItem()->SkillUID) : nullptr;
}

cSkillItem* owned(int64_t uid) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    // Filters out the 0 and -1 that stand for no item before the inventory is asked.
    return inventory && uid > 0 ? inventory->GetSkillItem(uid) : nullptr;
}

}  // namespace

bool cLuckyItemEquipLayer::ownsAnyLuckyItem() {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    return inventory && !inventory->getSkillItemList().empty();
}

void cLuckyItemEquipLayer::showNoSlotItemBox() {
    // The hint appears when the player has items that could fill the slot; with an empty inventory
    // the touch has no answer.
    if (ownsAnyLuckyItem()) cMessageBox::ShowMessageBox(kMessageOk, "s2778", nullptr);
}

void cLuckyItemEquipLayer::OnCommandList(engine::Node* node, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    // Passed on before click(), because OnCommandListLuckyItem plays the sound itself and it would
    // be heard twice.
    if (is(name, "<btn>slot")) return OnCommandListLuckyItem(node, data);
    click();
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* player = g->GetMyPlayerInfoInLobby();
    if (!player) return;
    // While a script layer is up, the button belongs to the script and none of the actions below
    // run.
    if (scriptLayerUp()) {
        CScriptMgr::sharedClass()->OnCommand(node, name, name);
        return;
    }
    popups()->removeInstantPopupByTag(cLuckyItemInvenScene::kSortPopupTag);
    if (is(name, "<btn>add")) {
        CLuckyItemInvenExtendPopup* offer = CLuckyItemInvenExtendPopup::node();
        // The offer is shown when its setup succeeds; otherwise the button has no visible effect.
        if (offer && offer->InitLuckyItemInvenExtendPopup()) popups()->instantPopupCurSceneAddChild(offer, kInvenExtendTag, true);
    } else if (is(name, "<btn>Luckyitem")) {
        if (cGotchaPopup* gacha = cGotchaPopup::node())
            popups()->instantPopupCurSceneAddChild(gacha, cLuckyItemInvenScene::kGachaPopupTag, true);
        // Checked after the gacha popup has been added, so the notice about full mileage opens
        // later than the popup it concerns.
        if (player->GetUserInfo()->tLuckyMileage >= g->GetOptionData(kMaxMileageOption))
            cMessageBox::ShowMessageBoxMaxLuckyMileage();
        cSoundManager::sharedClass()->PlayBGM(kGachaMusic, true, true);
    } else if (is(name, "<btn>sell")) {
        if (cLuckyItemSellPopup* sell = cLuckyItemSellPopup::node()) {
            // A negative result means that the popup was not added, so its selector and tooltip
            // are not opened.
            if (popups()->instantPopupCurSceneAddChild(sell, cLuckyItemInvenScene::kSellPopupTag, true) < 0) return;
            sell->ShowAutoSelecter();
            sell->ShowResellToolTip();
        }
    } else if (is(name, "<btn>sort")) {
        if (cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getCurrent()) scene->ShowSortPopup(false);
    }
}

void cLuckyItemEquipLayer::OnCommandListLuckyItem(engine::Node* node, void* data) {
    click();
    const char* name = static_cast<const char*>(data);
    if (scriptLayerUp()) {
        CScriptMgr::sharedClass()->OnCommand(node, "luckyitem", "luckyitem");
        return;
    }
    popups()->removeInstantPopupByTag(cLuckyItemInvenScene::kSortPopupTag);
    // While m_select is on, the tab waits for a slot for the item already picked, so touches on
    // rows are ignored.
    if (!is(name, "<btn>slot") || m_select) return;
    const int64_t uid = userValue(node);
    cSkillItem* item = owned(uid);
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!item || !player) return;
    for (int i = 0; i < kSlots; ++i)
        if (cUtil::IsEquipSkillItem(player, uid, i)) return ShowInfoPopup(1, uid);
    // Default items stop here with a notice and do not become the selected item.
    if (cUtil::IsDefaultSkillUIDInfo(rowOf(item))) {
        cUtil::ShowUnusableDefaultItemPopup();
        return;
    }
    // Set before the popup opens, because a later touch on a slot equips m_selectedUID.
    m_selectedUID = uid;
    markSelected(uid, true);
    ShowInfoPopup(0, uid);
}

// Handles the slot bars in two states. With m_select on, touching a slot sends the selected item
// there; with it off, the touch shows the item in the slot, or a hint or set popup when the slot
// is empty.
void cLuckyItemEquipLayer::OnCommandMainLuckyItem(engine::Node* node, void* data) {
    click();
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    const bool scripts = scriptLayerUp();
    if (scripts) {
        CScriptMgr::sharedClass()->OnCommand(node, name, name);
        return;
    }
    popups()->removeInstantPopupByTag(cLuckyItemInvenScene::kSortPopupTag);
    const Card card = equippedCard();
    if (is(name, "<btn>slot")) {
        // This button carries its slot index in the tag, while equip_slot and unequip carry it in
        // the user data.
        const int slot = node ? node->getTag() : -1;
        // The index needs no range check here, since EquipLuckyItem rejects values outside 0 to
        // kSlots - 1.
        if (m_select) return EquipLuckyItem(slot, m_selectedUID);
        const int64_t uid = slot >= 0 && slot < kSlots ? slotUID(slot) : 0;
        if (owned(uid)) return ShowInfoPopup(1, uid);
        showNoSlotItemBox();
    } else if (is(name, "<btn>equip_slot")) {
        int slot = static_cast<int>(userValue(node));
        if (slot < 0 || slot >= kSlots) return;
        if (m_select) {
            // For a card with a private group the manager may direct the item to another slot than
            // the one touched. If slot 1 is touched and the manager answers 0, the item goes to
            // slot 0; an answer of -1 keeps slot 1.
            if (card.privateGroup) {
                const int assigned = cLuckyItemManager::sharedClass()->getEquipIndexPrivateSetLuckyItem(
                    card.itemId, card.grade, rowOf(owned(m_selectedUID)));
                if (assigned >= 0 && assigned < kSlots) slot = assigned;
            }
            return EquipLuckyItem(slot, m_selectedUID);
        }
        const int64_t uid = slotUID(slot);
        if (owned(uid)) return ShowInfoPopup(1, uid);
        // An empty slot within the card's private slots shows which set belongs there; other empty
        // slots fall through to the general hint.
        if (card.privateGroup && slot < card.privateSlots) return ShowPrivateSetLuckyItemPopup(card.itemId, card.grade, slot);
        showNoSlotItemBox();
    } else if (is(name, "<btn>unequip")) {
        const int slot = static_cast<int>(userValue(node));
        const int64_t uid = slot >= 0 && slot < kSlots ? slotUID(slot) : 0;
        if (owned(uid)) UnEquipLuckyItem(uid);
    }
}

void cLuckyItemEquipLayer::EquipLuckyItem(int slot, long long uid) {
    cGlobal* g = cGlobal::sharedClass();
    cInventory* inventory = g->getInventory();
    SkillManager* skills = inventory ? inventory->getSkillManager() : nullptr;
    cPlayer* player = g->GetMyPlayerInfoInLobby();
    cSkillItem* item = owned(uid);
    const _SKILL_UID_INFO* row = rowOf(item);
    // All conditions are tested before anything is sent, so a bad slot or an unknown item does not
    // unequip another one.
    if (!item || !row || !skills || !player || slot < 0 || slot >= kSlots) return;
    for (int i = 0; i < kSlots; ++i) {
        const int64_t there = slotUID(i);
        // Two different ids are in play: slotUID gives the uid of the owned item, getSkillItemUID
        // the record id that the lookup needs.
        const _SKILL_UID_INFO* other = there > 0 ? skills->GetSkillUIDInfo(player->getSkillItemUID(i)) : nullptr;
        // Two items of the same type group may not be worn together, so the one already in place
        // is asked to leave before the equip request goes out.
        if (other && skills->IsSameTypeGroup(other, row)) UnEquipLuckyItem(there);
    }
    cNet::sharedClass()->SendCS_EQUIP_SKILL_SLOT(slot, uid);
    // The pick is used up, so a later slot touch cannot send the same item again.
    m_selectedUID = -1;
    if (auto* info = dynamic_cast<cLuckyItemEquipInfoPopup*>(popups()->getInstantPopupByTag(cLuckyItemInvenScene::kEquipInfoPopupTag)))
        info->CloseLuckyItemInfoPopup();
}

// Takes an item off by uid. An ordinary item is requested off at once; one exclusive to the card
// opens a confirmation first, and the request then comes from OnCommandUnEquip.
void cLuckyItemEquipLayer::UnEquipLuckyItem(long long uid) {
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!player) return;
    if (player->GetUserInfo() && cLuckyItemManager::sharedClass()->getIsPrivateLuckItem(player->getCardOwnedItemInfo(), uid)) {
        std::string body = uitext::text("v62_1264");
        STRINGUTIL::replace(body, "##LinkItem##", luckyitemtext::Name(owned(uid) ? owned(uid)->GetSkillItem()->SkillUID : 0).c_str());
        cMessageBox* box = cMessageBox::ShowZqStringMessageBoxNotAddChild(
            kMessageYesNo, ZqString(body.c_str()), ZqString(""),
            CCZqUILayer::CommandCallback(this, &cLuckyItemEquipLayer::OnCommandUnEquip));
        if (!box) return;
        box->SetBtnText("s5571", "s5572");
        // The uid travels in the yes button's user data, since that button is the node
        // OnCommandUnEquip receives with the answer.
        if (engine::Node* yes = box->getControl("<btn>yesBtn")) yes->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(uid)));
        popups()->instantPopupCurSceneAddChild(box, kUnEquipConfirmTag, true);
        return;
    }
    for (int i = 0; i < kSlots; ++i)
        if (slotUID(i) == uid) {
            // Sending -1 as the item empties the slot. An item sits in one slot, so the search
            // ends at the first match.
            cNet::sharedClass()->SendCS_EQUIP_SKILL_SLOT(i, -1);
            return;
        }
}

void cLuckyItemEquipLayer::OnCommandUnEquip(engine::Node* node, void* data) {
    if (is(static_cast<const char*>(data), "<btn>yesBtn")) {
        const int64_t uid = userValue(node);
        // The slot is searched at the time of the answer because the box kept just the uid; if the
        // item is no longer in a slot, nothing is sent.
        for (int i = 0; i < kSlots; ++i)
            if (uid > 0 && slotUID(i) == uid) {
                cNet::sharedClass()->SendCS_EQUIP_SKILL_SLOT(i, -1);
                break;
            }
    }
    // The box is removed for any answer, after the uid has been read from its button.
    popups()->removeInstantPopupByTag(kUnEquipConfirmTag);
}

void cLuckyItemEquipLayer::ShowInfoPopup(int type, long long uid) { OpenInfoPopup(type, uid, false); }

// Types 0 and 1 open the equip popup for an item that is free or equipped, type 2 the general item
// popup. Other types, like an item that is not owned, open nothing.
void cLuckyItemEquipLayer::OpenInfoPopup(int type, int64_t uid, bool anyScene) {
    cSkillItem* item = owned(uid);
    if (!item) return;
    // Removed first so that switching from one item to another does not leave two info popups
    // stacked.
    popups()->removeInstantPopupByTag(cLuckyItemInvenScene::kEquipInfoPopupTag);
    if (type == 0 || type == 1) {
        cLuckyItemEquipInfoPopup* info = cLuckyItemEquipInfoPopup::node();
        if (info && info->InitLuckyItemPopup(type, uid, -1, -1))
            popups()->instantPopupCurSceneAddChild(info, cLuckyItemInvenScene::kEquipInfoPopupTag, true);
    } else if (type == 2) {
        const SCENE now = cSceneManager::sharedClass()->getCurSceneID();
        // Unless anyScene is set, type 2 is limited to the lobby, inventory and cube scenes.
        // ShowInfoPopup passes false, so the limit applies to calls made through it.
        if (!anyScene && now != SCENE_LOBBY && now != SCENE_INVENTORY && now != SCENE_CUBE) return;
        cLuckyItemInfoPopup* info = cLuckyItemInfoPopup::node();
        if (!info) return;
        info->setOwnedSkill(*item->GetSkillItem());
        info->setItemTypeAndCreatePopup(-1, item->GetSkillItem()->SkillUID, false);
        popups()->instantPopupCurSceneAddChild(info, cLuckyItemInvenScene::kMailInfoPopupTag, true);
    }
}

void cLuckyItemEquipLayer::ShowPrivateSetLuckyItemPopup(int kind, int grade, int slot) {
    cLuckyItemPrivateSetPopup* popup = cLuckyItemPrivateSetPopup::node();
    // The popup is added when its setup for this card, grade and slot succeeds; otherwise nothing
    // is shown.
    if (popup && popup->InitLuckyItemPrivateSetPopup(1, kind, grade, slot))
        popups()->instantPopupCurSceneAddChild(popup, kPrivateSetPopupTag, true);
}
