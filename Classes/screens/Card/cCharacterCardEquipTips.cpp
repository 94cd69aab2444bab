// The equip tab's tooltips and small popups: lucky items and character skills of the main panel,
// the sockets, the buffs, the private-set slots, the card status popup, the collection jump, and
// the lucky-item slots with the private-set places.
#include <cstdio>
#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "cCardInfoScene.h"
#include "cCharacterCardEquipLayer.h"
#include "cCharacterCardInfoPopup.h"
#include "cCharacterCardLuckyItemPopup.h"
#include "cCharacterCardScene.h"
#include "cCollectionScene.h"
#include "cSpecialToolTipPopup.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "screens/LuckyItem/cLuckyItemPrivateSetPopup.h"
#include "screens/LuckyItem/cLuckyItemToolTipPopup.h"
#include "screens/LuckyItem/cPrivateItemUnEquipNoticePopup.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "screens/Account/cItemBuffPopups.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"

namespace {

// A child tag under the main panel's "<layer>iteminfo", unlike the popup tags below, which are
// handed to cPopUpManager.
constexpr int kToolTipTag = 20;
constexpr int kToolTipZ = 2;
constexpr int kPrivateSlotTag = 22;
constexpr int kLuckySlots = 4;
// The popup tags 417, 418 and 420 lie in the range that ClearToolTip closes, and 528 is closed
// there by name. The socket tip (425), the encyclopedia (427) and the private notice (470) lie
// outside it and stay open. Check that range before giving a new popup its tag.
constexpr int kItemBuffTipTag = 417;
constexpr int kEventTargetTipTag = 418;
constexpr int kCharSkillTipTag = 420;
constexpr int kSocketTipTag = 425;
constexpr int kInventoryTipTag = 528;
constexpr int kEncyclopediaTag = 427;
constexpr int kPrivateNoticeTag = 470;
constexpr int kCollectionTab = 2;
constexpr int kMessageOk = 6;
constexpr const char* kJewelFile = "spr/lobby_card_jewel.zqspr";

cPopUpManager* popups() { return cPopUpManager::sharedClass(); }
cInventory* inventory() { return cGlobal::sharedClass()->getInventory(); }
cPlayer* lobbyPlayer() { return cGlobal::sharedClass()->GetMyPlayerInfoInLobby(); }

cRondelItem* owned(int64_t uid) {
    cInventory* inv = inventory();
    return inv && uid != 0 ? inv->GetItem(uid) : nullptr;
}

// Null when there is no lobby player, no user info, or no owned card under the equipped uid. The
// methods below rely on this single check.
cRondelItem* equippedCard() {
    cPlayer* player = lobbyPlayer();
    return player && player->GetUserInfo() ? owned(player->GetUserInfo()->stCharInfo.ownedItemUID) : nullptr;
}

}  // namespace

// Tips live in two places: the lucky item tip is a child of the main panel, while the others are
// popups closed by tag. Both have to be cleared so that a new tip does not overlap an old one.
void cCharacterCardEquipLayer::ClearToolTip() {
    if (CCZqUILayer* main = getEquipCardLayer())
        if (engine::Node* place = main->getControl("<layer>iteminfo")) place->removeChildByTag(kToolTipTag);
    popups()->instantPopupCloseByTag(kInventoryTipTag, true);
    // Covers tags 417 to 424 inclusive, eight in all, so it also closes tags for which this file
    // has no constant.
    for (int tag = kItemBuffTipTag; tag <= 424; ++tag) popups()->instantPopupCloseByTag(tag, true);
}

// The old tip is cleared before any check, so a call that fails still leaves the screen without a
// stale one. While the main panel is hidden for the comparison, no new tip is made.
void cCharacterCardEquipLayer::ShowLuckyItemToolTip(int slot, int64_t uid) {
    ClearToolTip();
    CCZqUILayer* main = getEquipCardLayer();
    engine::Node* place = main ? main->getControl("<layer>iteminfo") : nullptr;
    cPlayer* player = lobbyPlayer();
    cInventory* inv = inventory();
    if (!place || !player || !inv || !main->isVisible()) return;
    cLuckyItemToolTipPopup* tip = cLuckyItemToolTipPopup::node();
    if (!tip) return;
    cSkillItem* item = uid > 0 ? inv->GetSkillItem(uid) : nullptr;
    bool built = false;
    // An owned item in slots 0 to 3 gets its full tip, provided the player has equip data for that
    // slot. With no item, as for uid 0 in slot 2, the tip describes the empty slot. An item with a
    // slot outside the range builds nothing.
    if (item && slot >= 0 && slot <= 3) {
        OWNED_SKILL_INFO* equipped = cUtil::getEquipSkillItemInfo(player, slot);
        built = equipped && tip->InitLuckyItemToolTipPopup(slot, item->getSkillInfo(), *equipped, 0, -1,
                                                           &player->GetUserInfo()->stCharInfo, nullptr);
    } else if (!item) {
        built = tip->InitLuckyItemToolTipPopup(slot);
    }
    if (built) place->addChild(tip, kToolTipZ, kToolTipTag);
}

// Order 0 shows the S plus skill and order 1 the special skill; other values look up skill 0. The
// grade is taken from charInfo, while the experience behind the level comes from the owned card's
// record.
void cCharacterCardEquipLayer::ShowCharSkillToolTip(stCHARINFO* charInfo, int order) {
    ClearToolTip();
    RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
    SkillManager* skills = cGlobal::sharedClass()->getSkillManager();
    cRondelItem* card = charInfo ? owned(charInfo->ownedItemUID) : nullptr;
    const _ITEM_INFO* item = card ? card->getItemInfo() : nullptr;
    if (!tables || !skills || !item) return;
    const int grade = charInfo->gradeType;
    const int character = item->characterType;
    const int skill = order == 0   ? tables->GetSPlusSkillUID(grade, character)
                      : order == 1 ? tables->GetSpecialSkillUID(grade, character)
                                   : 0;
    const int level = tables->GetCharacterCardLevel(character, grade, card->GetHaveItem()->EnchantExp);
    cLuckyItemManager* lucky = cLuckyItemManager::sharedClass();
    const bool privateSkill = order == 0 && lucky->isPrivateGroupCharacter(character, grade);
    // Just the S plus skill of a private group character depends on the equipped private items.
    // Other skills count as applied, so they are not presented as locked.
    const bool applied = privateSkill ? lucky->isApplyCharSkillByEquipPrivateSkill(charInfo) : true;
    cLuckyItemToolTipPopup* tip = cLuckyItemToolTipPopup::node();
    if (!tip || !tip->InitCharSkillToolTipPopup(skills->GetSkillUIDInfo(skill), skill, level,
                                                static_cast<CHARACTER_SKILL_ORDER>(order), privateSkill, applied))
        return;
    popups()->instantPopupCurSceneAddChild(tip, kCharSkillTipTag, true);
}

// Sockets are counted from 0 to 2. The uid comes from the face on the main panel, so that face
// must have been built before a tip can appear.
void cCharacterCardEquipLayer::ShowSocketInfoToolTip(int socket) {
    cCardInfoScene* face = getMainEquipCardInfoScene();
    if (!face || socket < 0 || socket > 2) return;
    cJewelBindItem* bind = cJewelManager::sharedClass()->GetJewelBindItem(face->getOwnItemUID());
    if (!bind) return;
    const stSOCKET_INFO entry = bind->GetHaveItem()->Socket[socket];
    // A socket with no group gets no tip at all, which differs from a socket with a group but no
    // jewel: that one gets the "no jewel" text below.
    if (entry.GroupID < 1) return;
    CCZqResizablePopupEx* tip = CCZqResizablePopupEx::simplePopup(kJewelFile, "pop_jewel_info", false);
    if (!tip) return;
    tip->adjustUINodeToPivot(true);
    tip->enableAutoCloseByTouch(true, true);
    tip->setCommandTarget(this, &cCharacterCardEquipLayer::OnCommand);
    for (int i = 1; i <= 3; ++i) {
        char arrow[24];
        std::snprintf(arrow, sizeof arrow, "<scene>arrow%d", i);
        // The arrows are named from 1 and the sockets from 0, so socket 1 shows arrow2 and hides
        // the other two.
        if (engine::Node* node = tip->getControl(arrow)) node->setVisible(i == socket + 1);
    }
    auto show = [tip](const char* name, bool on) {
        if (engine::Node* node = tip->getControl(name)) node->setVisible(on);
    };
    // A JewelID below 1 is an empty socket. Both branches set the visibility of the body and of
    // the "no jewel" text, so the result does not depend on how the scene was laid out.
    if (entry.JewelID < 1) {
        show("<_text>jewel_name", false);
        show("<_text>body", false);
        show("<_text>no_jewel_info", true);
    } else {
        cJewelManager* jewels = cJewelManager::sharedClass();
        const JEWEL_INFO* info = jewels->GetJewelInfo(entry.JewelID);
        cJewelManager::AddJewelIcon(tip->getControl("<_layer>jewel"), info, 255);
        cJewelManager::AddJewelName(tip->getControlAsCCZqFont("<_text>jewel_name"), info);
        show("<_text>no_jewel_info", false);
        show("<_text>body", true);
        if (CCZqFont* body = tip->getControlAsCCZqFont("<_text>body")) {
            const engine::Size size = body->getContentSize();
            // Lets the popup grow to five times the body's laid-out height at the same width: a
            // body of 200 by 20 gives a limit of 200 by 100. The limit is set before
            // resizeWithText fits the popup to the ability text.
            tip->setMaxPopupSize(engine::Size(size.width, size.height * 5));
            tip->resizeWithText(jewels->GetJewelAbilityInfoByText(entry.JewelID).c_str(), nullptr);
        }
    }
    popups()->instantPopupCurSceneAddChild(tip, kSocketTipTag, true);
}

void cCharacterCardEquipLayer::ShowEventBuffTargetToolTip(int kind) {
    ClearToolTip();
    cEventTargetToolTipPopup* tip = cEventTargetToolTipPopup::node();
    if (tip && tip->InitEventTargetToolTipPopup(kind)) popups()->instantPopupCurSceneAddChild(tip, kEventTargetTipTag, true);
}

// The other tips are closed before the uid is checked, so a card that is no longer owned leaves no
// tip on screen.
void cCharacterCardEquipLayer::ShowItemBuffToolTip(int64_t uid, int kind) {
    ClearToolTip();
    cRondelItem* card = owned(uid);
    if (!card || !card->getItemInfo()) return;
    cItemBuffToolTipPopup* tip = cItemBuffToolTipPopup::node();
    if (tip && tip->InitBuffToolTipPopup(uid, kind)) popups()->instantPopupCurSceneAddChild(tip, kItemBuffTipTag, true);
}

// Does not call ClearToolTip, so tips that are already open stay. The popup is shown just when its
// initialisation succeeds.
void cCharacterCardEquipLayer::ShowPrivateSetLuckyItemPopup(int itemId, int grade, int slot) {
    cLuckyItemPrivateSetPopup* popup = cLuckyItemPrivateSetPopup::node();
    if (popup && popup->InitLuckyItemPrivateSetPopup(0, itemId, grade, slot))
        popups()->instantPopupCurSceneAddChild(popup, cLuckyItemPrivateSetPopup::kTag, true);
}

// Also serves as the callback of the popup opened by ShowCardDescription. It does nothing once
// this layer has no parent.
void cCharacterCardEquipLayer::showCardStatusInfoPopup() {
    if (!getParent()) return;
    cCharacterCardLuckyItemPopup* popup = cCharacterCardLuckyItemPopup::node();
    if (!popup) return;
    // The tab is chosen before the popup is added, so it opens directly on tab 1.
    popup->ChangeTab(1);
    popups()->instantPopupCurSceneAddChild(popup, kEncyclopediaTag, true);
}

// Describes the equipped card, not the one selected in the list.
void cCharacterCardEquipLayer::ShowSpecialToolTip() {
    ClearToolTip();
    cRondelItem* card = equippedCard();
    const _ITEM_INFO* item = card ? card->getItemInfo() : nullptr;
    if (!item) return;
    cSpecialToolTipPopup* tip = cSpecialToolTipPopup::node();
    if (tip && tip->InitSpecialToolTipPopup(item->characterType, card->GetHaveItem()->gradeType))
        popups()->instantPopupCurSceneAddChild(tip, cSpecialToolTipPopup::kInstantTag, true);
}

void cCharacterCardEquipLayer::ShowCardDescription() {
    ClearToolTip();
    // The description popup is closed by its own tag in addition to ClearToolTip, so a second call
    // replaces it rather than stacking another copy.
    popups()->instantPopupCloseByTag(cCharacterCardInfoPopup::kInstantTag, true);
    cRondelItem* card = equippedCard();
    cCharacterCardInfoPopup* popup = card ? cCharacterCardInfoPopup::node() : nullptr;
    // A popup whose updateInfo fails is never shown; the link to the status popup is set after
    // that check.
    if (!popup || !popup->updateInfo(card->GetHaveItem()->OwnedItemUID)) return;
    popup->setGotoCardFunc(this, &cCharacterCardEquipLayer::showCardStatusInfoPopup);
    popups()->instantPopupCurSceneAddChild(popup, cCharacterCardInfoPopup::kInstantTag, true);
}

// Works on the selected card, unlike the description and special tips, which use the equipped one.
// Without an owned selection it does nothing.
void cCharacterCardEquipLayer::JumpToCollection() {
    cRondelItem* card = owned(m_selectedUID);
    if (!card) return;
    const stRONDEL_ITEM* record = card->GetHaveItem();
    // A card that is no collection material gets a message, and the player stays on the current
    // scene.
    if (!cUtil::CheckCollectionMaterial(record->ItemInfoUID, record->gradeType, false)) {
        cMessageBox::ShowMessageBox(kMessageOk, "v59_1048", nullptr);
        return;
    }
    // The current tab is read while the card scene is still the current one, before the collection
    // is shown. From any other scene no return entry is added.
    if (auto* cards = dynamic_cast<cCharacterCardScene*>(cSceneManager::sharedClass()->getCurScene()))
        cGlobal::sharedClass()->AddPrevScene(SCENE_INVENTORY, cards->getCurrentTab());
    cCollectionScene::show(kCollectionTab);
}

// Rebuilds the lucky item slots from the player's equip data and the equipped card. Without an
// equipped card it returns early, leaving the old slots and the enhance alert as they were.
void cCharacterCardEquipLayer::UpdateEquipLuckyItem() {
    CCZqUILayer* main = getEquipCardLayer();
    cPlayer* player = lobbyPlayer();
    cInventory* inv = inventory();
    RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
    cRondelItem* card = equippedCard();
    const _ITEM_INFO* item = card ? card->getItemInfo() : nullptr;
    if (!main || !player || !inv || !tables || !item) return;
    const int character = item->characterType;
    const int grade = card->GetHaveItem()->gradeType;
    const int itemId = card->GetHaveItem()->ItemInfoUID;
    cLuckyItemManager* lucky = cLuckyItemManager::sharedClass();
    const bool privateSet = lucky->isPrivateGroupCharacter(character, grade);
    const int privateCount = lucky->getMaxPrivateLuckyItemCount(itemId, grade);
    const CCZqUILayer::CommandCallback onSlot(this, &cCharacterCardEquipLayer::OnCommand);
    for (int i = 0; i < kLuckySlots; ++i) {
        char name[24];
        std::snprintf(name, sizeof name, "<layer>Luckyitem%d", i + 1);
        engine::Node* layer = main->getControl(name);
        if (!layer) continue;
        // Despite its name, this tag marks the widget in ordinary slots too, so the removal covers
        // whichever kind was added last time.
        layer->removeChildByTag(kPrivateSlotTag);
        cLuckyItemInfoScene* widget = cLuckyItemInfoScene::node();
        if (!widget) continue;
        const int64_t uid = cUtil::getEquipSkillItemOwnedItemUID(player, i);
        cSkillItem* equipped = uid > 0 ? inv->GetSkillItem(uid) : nullptr;
        // An equipped item wins over a placeholder. For a private group character with a count of
        // 3, an empty slot 1 shows the private item that belongs there, while an empty slot 3 gets
        // the plain empty picture.
        if (equipped) {
            widget->InitLuckyItemInfo(equipped, onSlot, -1);
            widget->SetEnhanceMode(true, equipped->GetSkillItem()->enchantNum);
            widget->SetActivePrivateSetLuckyItem(player->GetUserInfo());
        } else if (privateSet && i < privateCount) {
            widget->InitEmptyPrivateSetLuckyItemInfo(itemId, grade, i, true, onSlot);
        } else {
            widget->InitLuckyItemInfo(nullptr, onSlot, -1);
            // The plain empty widget has its button picture replaced by this screen's own
            // "Slot_empty"; if that sprite cannot be loaded, the widget keeps the picture it came
            // with.
            if (auto* button = dynamic_cast<CCZqMenuItemSprite*>(widget->getSlotButton()))
                if (CCZqSprite* empty = CCZqSprite::spriteMultiSceneWithFile(kFile, "Slot_empty")) button->setNormalSprite(empty);
        }
        layer->addChild(widget, 0, kPrivateSlotTag);
        widget->UpdateSize(layer->getContentSize(), false);
        // -1 means unlocked; otherwise the lock gets the slot number counted from 1, so a closed
        // slot at index 2 passes 3. Whether a slot is open depends on the equipped card's grade.
        widget->SetLock(inv->CheckSkillSlotEnable(i, grade) ? -1 : i + 1);
        // The tag holds the index counted from 0, unlike the layer name and the lock number. All
        // the slots share one handler, and the tag is what tells their buttons apart.
        if (engine::Node* button = widget->getSlotButton()) button->setTag(i);
    }
    // Updates the lock on the character skill panel, which must already be attached under
    // kCharSkillTag; if it is not, this step is skipped. PrivateReleaseEffectCallbackFunc is
    // passed along to take over when the release effect ends.
    if (privateSet && tables->GetSPlusSkillUID(grade, character) > 0)
        if (engine::Node* skills = main->getControl("<layer>Luckyitem"))
            if (auto* panel = dynamic_cast<CCZqUILayer*>(skills->getChildByTag(kCharSkillTag)))
                lucky->updateCharSkillLockByEquipPrivateSkill(
                    panel, lucky->isApplyCharSkillByEquipPrivateSkill(&player->GetUserInfo()->stCharInfo), kFile,
                    "char_luckyitem_lock_job", engine::Callback<engine::Node*, void*>(),
                    engine::Callback<engine::Node*>(this, &cCharacterCardEquipLayer::PrivateReleaseEffectCallbackFunc));
    ShowEnhanceAlert();
}

// Takes the finished effect away, then shows the notice about the private skill if that skill is
// active for the equipped card.
void cCharacterCardEquipLayer::PrivateReleaseEffectCallbackFunc(engine::Node* effect) {
    // Comes before the checks so that the effect is removed even when no notice follows. The
    // pointer must not be used after this line, as the removal may release the node.
    if (effect) effect->removeFromParentAndCleanup(true);
    cPlayer* player = lobbyPlayer();
    cRondelItem* card = equippedCard();
    RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
    const _ITEM_INFO* item = card ? card->getItemInfo() : nullptr;
    // The state is asked for again here rather than carried over from the start of the effect,
    // because the equipment can change in between.
    if (!player || !item || !tables || !cLuckyItemManager::sharedClass()->getIsActivePrivateSkill(&player->GetUserInfo()->stCharInfo))
        return;
    const stCHARINFO& info = player->GetUserInfo()->stCharInfo;
    const int skill = tables->GetSPlusSkillUID(info.gradeType, item->characterType);
    // The level shown is derived from the card's enchant experience, as in ShowCharSkillToolTip,
    // so the notice and the skill tip agree.
    const int level = tables->GetCharacterCardLevel(item->characterType, info.gradeType, card->GetHaveItem()->EnchantExp);
    cPrivateItemUnEquipNoticePopup* notice = cPrivateItemUnEquipNoticePopup::node();
    if (notice && notice->initPrivateItemUnEquipNoticePopup(skill, level))
        popups()->instantPopupCurSceneAddChild(notice, kPrivateNoticeTag, true);
}
