// The equip tab's commands: touching a list card, equipping the selected card, the sort and
// extension popups, the enhance alert.
#include <cstdio>
#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqUILayer.h"
#include "cCharacterCardEquipLayer.h"
#include "cCharacterCardScene.h"
#include "cCharacterCardJewelLayer.h"
#include "cCharacterCardSellPopup.h"
#include "cDiceInfoPopup.h"
#include "screens/Event/cLimitedTimeItemRewardPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillRecords.h"
#include "screens/Common/cMessageBox.h"
#include "model/cOption.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "ui/Text/UiText.h"

namespace {

constexpr int kClickSound = 7;
constexpr int kSortPopupTag = 534;
constexpr int kRoomLimitCode = 1109;
constexpr int kMessageOk = 6;
constexpr float kAlertLife = 5.0f;
constexpr int kAlertShows = 5;
constexpr int kAlertZ = 2;

using uitext::text;

// A null name matches nothing, so OnCommandEmptyPopupClose can pass its data here unchecked.
bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }

// Yields null when the inventory scene is absent or is of another type, so callers test the result
// before using it.
cCharacterCardScene* cardScene() {
    return dynamic_cast<cCharacterCardScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_INVENTORY));
}

}  // namespace

void cCharacterCardEquipLayer::ShowEquipCardGuideNotice() { cUtil::ShowGuideNotice(text("s3966").c_str(), true, true); }

void cCharacterCardEquipLayer::ShowMaxEnchantLevelGuideNotice() {
    cUtil::ShowGuideNotice(text("s3865").c_str(), true, true);
}

// Fills both swap panels for a comparison: the touched card on one side and, if the player has one
// equipped, the current card on the other. A card without an owned record is ignored and leaves
// the selection as it was.
void cCharacterCardEquipLayer::ShowSelectEquip(cRondelItem* card) {
    if (!card || !card->GetHaveItem()) return;
    UpdateSwapSelectCard(card);
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* player = g->GetMyPlayerInfoInLobby();
    cInventory* inventory = g->getInventory();
    if (player && player->GetUserInfo() && inventory)
        if (cRondelItem* equipped = inventory->GetItem(player->GetUserInfo()->stCharInfo.ownedItemUID))
            UpdateSwapEquipCard(equipped);
    // The opening action runs just for the first selection. While m_select is already true,
    // touching another card only refreshes the panels, which are already open.
    if (!m_select) {
        m_select = true;
        EquipCardShowAction(false, false);
    }
}

// Decides what a touch on a list card means. Default items and cards already equipped are refused
// with a notice, a second touch on the selected card cancels the selection, and any other card
// becomes the selected one. With card A selected, touching A closes the comparison, while touching
// B replaces A and keeps it open.
void cCharacterCardEquipLayer::TouchListCard(int64_t uid) {
    cGlobal* g = cGlobal::sharedClass();
    cInventory* inventory = g->getInventory();
    cPlayer* player = g->GetMyPlayerInfoInLobby();
    cRondelItem* card = inventory ? inventory->GetItem(uid) : nullptr;
    if (!card || !player) return;
    if (cUtil::isDefaultItemInfo(card->getItemInfo())) {
        cUtil::ShowUnusableDefaultItemPopup();
        return;
    }
    // IsEquipCard gives -1 for a card that is not equipped, so any other result means there is
    // nothing to swap.
    if (cUtil::IsEquipCard(player, uid) != -1) {
        ShowEquipCardGuideNotice();
        return;
    }
    if (m_select && uid == m_selectedUID) {
        HideSelectEquip(0);
        return;
    }
    // The effect marks a change from one selected card to another; a first selection goes without
    // it.
    if (m_select) ShowSelectCardEffect();
    SetMaxCardAbilityCompare(1, true);
    // Must run before ShowSelectEquip sets m_select, because fillBuffPanel builds no buff panel
    // while a card is selected.
    if (!m_select) UpdateEquipCard();
    ShowSelectEquip(card);
}

// Asks the server to equip the selected card and closes the comparison. Nothing is changed in the
// inventory or the player record here; this method's part ends with the request.
void cCharacterCardEquipLayer::EquipSelectedCard() {
    cGlobal* g = cGlobal::sharedClass();
    cInventory* inventory = g->getInventory();
    cRondelItem* card = inventory ? inventory->GetItem(m_selectedUID) : nullptr;
    const _ITEM_INFO* item = card ? card->getItemInfo() : nullptr;
    if (!item || !card->GetHaveItem()) return;
    // During a room move the card must also meet the limits of the chosen seed type. A refusal
    // returns before HideSelectEquip, so the card stays selected and the player can pick another
    // one.
    if (g->getIsRoomMove() && !cUtil::checkLimitEquipCard(g->getSelectSeedType(), m_selectedUID)) {
        cMessageBox::ShowMessageBox(kMessageOk, cUtil::GetResultCodeKey(kRoomLimitCode).c_str(), nullptr);
        return;
    }
    if (cPlayer* player = g->GetMyPlayerInfoInLobby(); player && player->GetUserInfo())
        cNet::sharedClass()->SendCS_EQUIP_RONDEL_ITEM(player->GetUserInfo()->UNum, item->itemType, m_selectedUID);
    // Has to come after the send, since HideSelectEquip resets m_selectedUID to 0 and the request
    // needs that uid.
    HideSelectEquip(0);
}

// Receives the commands of the list and of the three panels made in init, and picks the action by
// the control's name, passed in data as a C string. The click sound comes before any check, so it
// is heard even when the command is then dropped.
void cCharacterCardEquipLayer::OnCommand(engine::Node* node, void* data) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    // While a script holds the out-of-game layer it gets the command instead of the tab, so none
    // of the branches below run.
    if (g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer()) {
        CScriptMgr::sharedClass()->OnCommand(node, name, name);
        return;
    }
    // The sort popup goes away on whatever command comes next. Doing this ahead of the branches
    // lets the sort button open a new popup after the old one is removed.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(kSortPopupTag);
    if (is(name, "<btn>equipCard")) {
        EquipSelectedCard();
    } else if (is(name, "<btn>bg")) {
        // The list card's uid travels in the node's user data as a pointer-sized integer. A
        // missing node gives uid 0, and TouchListCard drops a uid for which the inventory has no
        // card.
        auto uid = static_cast<int64_t>(reinterpret_cast<intptr_t>(node ? node->getUserData() : nullptr));
        TouchListCard(uid);
    } else if (is(name, "<btn>close")) {
        HideSelectEquip(0);
    } else if (is(name, "<btn>sort")) {
        if (cCharacterCardScene* scene = cardScene()) scene->ShowSortPopup(false);
    } else if (is(name, "<btn>add")) {
        if (cCharacterCardScene* scene = cardScene()) scene->ShowInvenExtendPopup();
    } else if (is(name, "<btn>subcard")) {
        UpdateEquipCard();
    } else if (is(name, "<btn>max_comparison")) {
        // The two comparison buttons pass false as the second argument, while the tab's own resets
        // in TouchListCard and HideSelectEquip pass true.
        SetMaxCardAbilityCompare(1, false);
    } else if (is(name, "<btn>max_example")) {
        SetMaxCardAbilityCompare(0, false);
    } else if (is(name, "<btn>char_luckyitem_empty")) {
        ShowEmptyNote("popup_special_empty1", "v58_1230", "v58_1231", 422);
    } else if (is(name, "<btn>special")) {
        ShowSpecialToolTip();
    } else if (is(name, "<btn>special_empty")) {
        ShowEmptyNote("popup_special_empty2", "v58_1232", "v58_1233", 423);
    } else if (is(name, "<btn>buffcard_empty")) {
        ShowEmptyNote("popup_special_empty3", "v58_1234", "v58_1235", 424);
    } else if (is(name, "<btn>close_btn")) {
        cPopUpManager::sharedClass()->instantPopupCloseByTag(425, true);
    } else if (is(name, "<btn>shop")) {
        if (cSceneBase* now = cSceneManager::sharedClass()->getCurScene()) now->showItemShopPopup(0, 4);
    } else if (is(name, "<btn>sell")) {
        // The selector is opened only once the popup manager has accepted the popup, which it
        // reports with a result of 0 or more.
        if (cCharacterCardSellPopup* sell = cCharacterCardSellPopup::node())
            if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(sell, cCharacterCardSellPopup::kTag, true) >= 0)
                sell->ShowAutoSelecter();
    } else if (is(name, "<btn>i")) {
        showCardStatusInfoPopup();
    } else if (is(name, "<btn>slot") || is(name, "<btn>slot_job")) {
        // The slot widget's parent's parent carries the slot index as its tag.
        engine::Node* holder = node && node->getParent() ? node->getParent()->getParent() : nullptr;
        // A missing node or parent leaves -1, which the check below rejects together with any
        // negative tag.
        const int index = holder ? holder->getTag() : -1;
        cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
        if (!player || !player->GetUserInfo() || index < 0) return;
        stCHARINFO& card = player->GetUserInfo()->stCharInfo;
        if (is(name, "<btn>slot_job")) {
            // Only the four lucky item slots, 0 to 3, can be set for the character; higher indexes
            // are the card's own skills.
            if (index <= 3) ShowPrivateSetLuckyItemPopup(card.itemInfoUID, card.gradeType, index);
        } else if (index >= 4) {
            // Tags 4 and 5 are the two character skills that fillCharacterSkills places, so 4
            // becomes skill 0 and 5 becomes skill 1.
            ShowCharSkillToolTip(&card, index - 4);
        } else {
            // The node needs no null test here: an index of 0 or more can only have come from a
            // real node's grandparent.
            ShowLuckyItemToolTip(index, static_cast<int64_t>(reinterpret_cast<intptr_t>(node->getUserData())));
        }
    } else if (is(name, "<btn>eventcard")) {
        ShowEventBuffTargetToolTip(1);
    } else if (is(name, "<btn>buffcard")) {
        ShowItemBuffToolTip(static_cast<int64_t>(reinterpret_cast<intptr_t>(node ? node->getUserData() : nullptr)), 1);
    } else if (is(name, "<btn>card_jewel_1") || is(name, "<btn>card_jewel_2") || is(name, "<btn>card_jewel_3")) {
        // The last character of the name gives the socket, counted from zero: "<btn>card_jewel_3"
        // ends in '3', and '3' - '1' is 2.
        ShowSocketInfoToolTip(name[std::strlen(name) - 1] - '1');
    } else if (is(name, "<btn>jewel_go")) {
        cCharacterCardScene* scene = cardScene();
        if (!scene || scene->getCurrentTab() != cCharacterCardScene::kTabEquip) return;
        // A selection still open on the jewel tab is restored before UpdateState switches to that
        // tab.
        if (cCharacterCardJewelLayer* jewels = scene->getCardJewelLayer())
            if (jewels->getIsSelectShow()) jewels->RestoreSelectEquip();
        cPopUpManager::sharedClass()->instantPopupCloseByTag(425, true);
        scene->UpdateState(cCharacterCardScene::kTabJewel, true);
    } else if (is(name, "<btn>diceinfo")) {
        // Closing the popup with this tag first keeps repeated touches from stacking dice popups.
        cPopUpManager::sharedClass()->instantPopupCloseByTag(cDiceInfoPopup::kInstantTag, true);
        if (cDiceInfoPopup* dice = cDiceInfoPopup::node())
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(dice, cDiceInfoPopup::kInstantTag, true);
    } else if (is(name, "<btn>end")) {
        // A spent period card is turned in for its reward.
        cInventory* inventory = cGlobal::sharedClass()->getInventory();
        const cRondelItem* card = inventory ? inventory->GetItem(m_selectedUID) : nullptr;
        if (!card || !card->GetHaveItem()) return;
        const int grade = card->GetHaveItem()->gradeType;
        if (cLimitedTimeItemRewardPopup* reward = cLimitedTimeItemRewardPopup::node())
            reward->showPopup(cLimitedTimeItemRewardPopup::kKindCard, m_selectedUID, grade);
    }
}

// Plays a one-shot effect on the tab itself. The old effect is removed by tag first, so quick
// changes of card restart it and at most one exists; HideSelectEquip removes the last one.
void cCharacterCardEquipLayer::ShowSelectCardEffect() {
    if (!getSwapSelectCardLayer()) return;
    removeChildByTag(kSelectEffectTag);
    if (CCZqSprite* effect = CCZqSprite::spriteMultiSceneWithFile(kFile, "swap_selectCard_in_card")) {
        effect->aniSetPlayLoop(false);
        effect->playAnimation();
        addChild(effect, 0, kSelectEffectTag);
    }
}

// Shared by the three empty-slot notes, which differ in scene, texts and tag. A tag used here must
// also be in the list in OnCommandEmptyPopupClose, or the note's close button will not close it.
void cCharacterCardEquipLayer::ShowEmptyNote(const char* scene, const char* titleKey, const char* textKey, int tag) {
    CCZqPopupEx* note = CCZqPopupEx::simplePopup(kFile, scene, false);
    if (!note) return;
    note->adjustUINodeToPivot(true);
    if (CCZqFont* title = note->getControlAsCCZqFont("<text>title")) title->setText(text(titleKey).c_str());
    if (CCZqFont* info = note->getControlAsCCZqFont("<text>info")) info->setText(text(textKey).c_str());
    // The note gets its own handler because its button is also called "<btn>close", which
    // OnCommand would take as a request to cancel the card selection.
    note->setCommandTarget(this, &cCharacterCardEquipLayer::OnCommandEmptyPopupClose);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(note, tag, true);
}

void cCharacterCardEquipLayer::OnCommandEmptyPopupClose(engine::Node*, void* data) {
    if (!is(static_cast<const char*>(data), "<btn>close")) return;
    // The command does not say which note it came from, so all three tags are closed.
    for (int tag : {422, 423, 424}) cPopUpManager::sharedClass()->instantPopupCloseByTag(tag, true);
}

// Shows a hint beside the first lucky item slot whose item is above level 4 but below its maximum,
// and returns whether such a slot was found. With a maximum of 10, levels 5 to 9 qualify, while 4
// and 10 do not. At most one slot is handled per call.
bool cCharacterCardEquipLayer::ShowEnhanceAlert() {
    cGlobal* g = cGlobal::sharedClass();
    cOption* option = g->getOption();
    cPlayer* player = g->GetMyPlayerInfoInLobby();
    cInventory* inventory = g->getInventory();
    CCZqUILayer* main = getEquipCardLayer();
    if (!option || !player || !inventory || !main || !option->getInvenLuckyItemMaxEnhanceAlert()) return false;
    // The count is kept in the options and grows with each qualifying call: a stored count of 4
    // allows one more alert, and 5 ends them.
    if (option->getInvenLuckyItemMaxEnhanceAlertCount() >= kAlertShows) return false;
    for (int i = 0; i < 4; ++i) {
        const int64_t uid = cUtil::getEquipSkillItemOwnedItemUID(player, i);
        cSkillItem* item = uid > 0 ? inventory->GetSkillItem(uid) : nullptr;
        if (!item) continue;
        const int level = item->GetSkillItem()->enchantNum;
        if (level <= 4 || !item->getSkillInfo() || level >= item->getSkillInfo()->MaxEnchantNum) continue;
        option->AddInvenLuckyItemMaxEnhanceAlertCount();
        char scene[16];
        // The scenes are numbered from 1, so slot 0 uses "alert1" and slot 3 uses "alert4".
        std::snprintf(scene, sizeof scene, "alert%d", i + 1);
        if (CCZqResizablePopupEx* alert = CCZqResizablePopupEx::simplePopup(kFile, scene, false)) {
            alert->resizeWithText(text("s3535").c_str(), nullptr);
            alert->enableAutoCloseByTouch(true, true);
            alert->adjustUINodeToPivot(true);
            main->addChild(alert, kAlertZ);
            // The alert closes itself after kAlertLife seconds if no touch has closed it sooner.
            alert->runAction(engine::Sequence::create(engine::DelayTime::create(kAlertLife),
                                                      engine::CallFunc::create(alert, &CCZqUILayer::destroyUI), nullptr));
        }
        return true;
    }
    return false;
}
