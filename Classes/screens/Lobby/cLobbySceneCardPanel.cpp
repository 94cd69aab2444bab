// The lobby's card panel: the equipped card's face (front) and its back with the statistics,
// the equipped dice, the special abilities, the lucky-item skills and the four lucky-item slots.
// Everything is read from the account each time; the panel keeps no state of its own beyond the
// lobby's front/back flag and the once-per-visit private-set balloon.
#include <cstring>
#include <string>

#include "ui/CCZqClippingLayer.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/Card/cCardInfoSceneCover.h"
#include "cLobbyScene.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cItemBuffManager.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/GlobalTags.h"
#include "model/cOption.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/MenuItem.h"
#include "ui/LayoutControls.h"

namespace {

constexpr const char* kMainFile = "spr/lobby_main.zqspr";
// The same number as kDiceIconTag, which is no clash because the face and the dice icon are
// children of different layers.
constexpr int kCardFaceTag = 1;
constexpr int kSocketLayerTag = 6;
constexpr int kDiceIconTag = 1;
constexpr int kStatusTexts = 13;
constexpr int kLuckySlots = 4;
constexpr int kSClassGrade = 4;
constexpr int kAlertMax = 5;
constexpr float kAlertLife = 10.0f;

CCZqUILayer::CommandCallback commandOf(cLobbyScene* lobby, void (cLobbyScene::*fn)(engine::Node*, void*)) {
    return CCZqUILayer::CommandCallback(lobby, fn);
}

// A null node gives null back, so a getChildByTag result can be passed in unchecked.
CCZqUILayer* asUI(engine::Node* node) { return dynamic_cast<CCZqUILayer*>(node); }

// The layout may carry the card layer under either of two names. The plain one wins, and the
// underscored one is the fallback.
engine::Node* cardSlot(CCZqUILayer* panel) {
    if (!panel) return nullptr;
    if (engine::Node* slot = panel->getControl("<layer>card")) return slot;
    return panel->getControl("<_layer>card");
}

void fillEffect(CCZqUILayer* panel, const char* layer, const char* scene) {
    engine::Node* slot = panel->getControl(layer);
    if (!slot) return;
    // Emptying the slot first keeps repeated updates from stacking effects, and it also means the
    // effect starts afresh on each call.
    slot->removeAllChildren();
    if (CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(kMainFile, scene)) {
        sprite->aniSetPlayLoop(true);
        sprite->playAnimation();
        slot->addChild(sprite);
    }
}

}  // namespace

// Redraws the panel for the side that m_IsEquipFront selects. It does not change the flag or flip
// the layers, which is flipUiBg's part. Several widgets are filled only for the back and cleared
// for the front, so the flag must already be right when this is called.
void cLobbyScene::UpdateEquip() {
    CCZqUILayer* panel = getUI();
    CCZqUILayer* ranking = getUIFront();
    CCZqUILayer* back = asUI(getChildByTag(tagLOBBY_UI_HIND));
    cGlobal* g = cGlobal::sharedClass();
    cInventory* inventory = g->getInventory();
    RondelItemManager* cards = inventory ? inventory->getRondelItemManager() : nullptr;
    cPlayer* player = g->GetMyPlayerInfoInLobby();
    // The card and the dice are not part of this check. Without a card the large block below is
    // skipped, but the dice, emblem, name and label steps still run.
    if (!panel || !ranking || !back || !inventory || !cards || !player) return;
    USERINFO* info = player->GetUserInfo();
    const int64_t cardUID = info->stCharInfo.ownedItemUID;
    cRondelItem* card = inventory->GetItem(cardUID);
    cRondelItem* dice = inventory->GetItem(info->stCharInfo.EquipDiceOwnedItemUID);
    const _ITEM_INFO* cardInfo = card ? card->getItemInfo() : nullptr;
    if (card && cardInfo) {
        const int grade = card->GetHaveItem()->gradeType;
        const int character = cardInfo->characterType;
        auto& buffs = *cItemBuffManager::sharedClass();
        engine::Node* slot = cardSlot(panel);
        cCardInfoScene* face = slot ? dynamic_cast<cCardInfoScene*>(slot->getChildByTag(kCardFaceTag)) : nullptr;
        // An existing face is kept, and only its buff is renewed here. The old buff is cleared
        // before the new one is set, and a buff UID that fails the check leaves the face
        // untouched.
        if (face) {
            const int64_t buff = card->getEventBuffUID();
            if (buffs.CheckVaildBuffUID(buff)) {
                face->SetBuff(0, false, CCZqUILayer::CommandCallback(), 0);
                face->SetBuff(buff, true, commandOf(this, &cLobbyScene::OnCommandItemBuff), cardUID);
            }
        } else if (slot) {
            face = cCardInfoScene::create();
            if (face && face->InitCardInfo_RondelItem(card, true, commandOf(this, &cLobbyScene::OnCommand), false, false)) {
                face->setTag(kCardFaceTag);
                face->SetBuff(card->getEventBuffUID(), true, commandOf(this, &cLobbyScene::OnCommandItemBuff), cardUID);
                face->SetActivePrivateSetCharacter(info);
                face->UpdateSize(slot->getContentSize(), false);
                slot->addChild(face, 0, kCardFaceTag);
                // Must follow addChild, because CardSocketVisible finds the face through its slot
                // and tag and would return without effect before that.
                CardSocketVisible(false);
                if (cCardInfoSceneCover* cover = face->getCardInfoSceneCover())
                    cover->setCardCoverHighLight(CARD_COVER_HIGHLIGHT_LOBBY, true);
            } else {
                // A face that failed to set up was never added to the slot. Setting it to null
                // makes the ability calls further down skip it.
                face = nullptr;
            }
        }
        fillEffect(panel, "<_layer>card_eft", "EFT_Logincard");
        fillEffect(panel, "<_layer>nametag_eft", "EFT_nametag");
        // The front empties the gauge and takes the special ability off the face. The back fills
        // the gauge from card, dice and bound jewel together, so it is drawn only when a dice is
        // equipped.
        if (m_IsEquipFront) {
            cUtil::UpdateAbilityGauge(back);
            CardSocketVisible(false);
            if (face) face->RemoveSpecialAbility();
        } else {
            if (dice)
                cUtil::UpdateAbilityGauge(back, card->GetHaveItem(), dice->GetHaveItem(),
                                          cJewelManager::sharedClass()->GetJewelBindItem(cardUID), 0, false);
            CardSocketVisible(true);
            if (face) face->AddSpecialAbility(character, grade);
        }
        CCZqFont* gradeText = back->getControlAsCCZqFont("<text>status_1");
        engine::Node* sClass = back->getControl("<_scene>SclassBG");
        if (gradeText && sClass) {
            // The text and its colour come from the same key, so they change together at grade 4:
            // grade 3 uses s1531 with the S-class background hidden, grade 4 uses s2388 with it
            // visible.
            const char* key = grade < kSClassGrade ? "s1531" : "s2388";
            cStringTable* strings = cStringTable::sharedClass();
            gradeText->setText(strings->getText(key).c_str());
            gradeText->setTextColor(strings->getFontColor(key));
            sClass->setVisible(grade >= kSClassGrade);
        }
        if (engine::Node* special = back->getControl("<layer>special_info")) {
            // Cleared on both sides but refilled only for the back, so turning to the front leaves
            // nothing behind.
            special->removeAllChildren();
            if (!m_IsEquipFront)
                cCardInfoScene::UpdateSpecialInfoUI(special, grade, character, kMainFile, "InfoUI_Back_special");
        }
        cLuckyItemManager* lucky = cLuckyItemManager::sharedClass();
        const bool privateGroup = lucky->isPrivateGroupCharacter(character, grade);
        // A card outside the private group always counts as applied. One inside it depends on the
        // equipped set, and when that does not qualify, its skills are shown as locked.
        const bool applied = !privateGroup || lucky->isApplyCharSkillByEquipPrivateSkill(&info->stCharInfo);
        if (engine::Node* skills = back->getControl("<layer>luckyitem")) {
            skills->removeAllChildren();
            // Null on the front, which skips the rest of this block. The skill rows are then
            // simply gone, and the balloon can appear only while the back is in use.
            CCZqUILayer* ui = m_IsEquipFront ? nullptr : CCZqUILayer::simpleUI(kMainFile, "luckyitem");
            if (ui) {
                const int sPlus = cards->GetSPlusSkillUID(grade, character);
                const int specialSkill = cards->GetSpecialSkillUID(grade, character);
                const int level = cards->GetCharacterCardLevel(character, grade, card->GetHaveItem()->EnchantExp);
                cLuckyItemInfoScene::UpdateCharSkillInfoUI(ui, sPlus, specialSkill, level, true, nullptr, kMainFile,
                                                           "luckyitem_slot_none", "luckyitem_bg_none");
                // With neither skill there is nothing to lock, so the empty layout goes in
                // directly, without clipping and without the lock call.
                if (sPlus <= 0 && specialSkill <= 0) {
                    skills->addChild(ui);
                } else {
                    engine::Node* size = ui->getControl("<layer>size");
                    // The clipping area comes from the layout's size layer, or from the layout's
                    // own rectangle if that layer is missing. If the clipping layer cannot be
                    // created, the skills are added unclipped rather than lost.
                    engine::Rect rect = size ? engine::Rect(size->getPosition(), size->getContentSize()) : ui->getUIRect();
                    if (CCZqClippingLayer* clip = CCZqClippingLayer::createClippingLayer(rect, ui))
                        skills->addChild(clip);
                    else
                        skills->addChild(ui);
                    lucky->updateCharSkillLockByEquipPrivateSkill(
                        ui, applied, kMainFile, "infoUI_Back_lock_job",
                        engine::Callback<engine::Node*, void*>(this, &cLobbyScene::OnCommandPrivateSkillLock),
                        engine::Callback<engine::Node*>());
                    if (privateGroup && !applied && !m_PrivateSetBalloonShown) {
                        // Set before the call, so the balloon is not tried again even if it could
                        // not be created.
                        m_PrivateSetBalloonShown = true;
                        showPrivateSetLuckyItemBallon();
                    }
                }
            }
        }
    }
    const _ITEM_INFO* diceInfo = dice ? dice->getItemInfo() : nullptr;
    if (auto* diceSlot = back->getControlAsCCZqLayer("<_layer>dice")) {
        // The old icon is removed whichever side is showing. It is found by its tag, so the icon
        // added below must carry the same one.
        diceSlot->removeChildByTag(kDiceIconTag);
        if (!m_IsEquipFront && diceInfo) cUtil::AddItemIcon(diceSlot, diceInfo, kDiceIconTag, false);
    }
    uilayout::setLabel(back, "<_text>dicelevel", "");
    addMyEmblem();
    // NickName is a fixed-size array that may be filled to its end, so the copy is bounded before
    // it is used as a C string.
    uilayout::setLabel(panel, "<text>Name", std::string(info->NickName, strnlen(info->NickName, sizeof info->NickName)).c_str());
    if (m_IsEquipFront) {
        uilayout::setLabel(back, "<_text>Money", "");
    } else if (diceInfo) {
        const std::string key(diceInfo->itemNameIndex, strnlen(diceInfo->itemNameIndex, sizeof diceInfo->itemNameIndex));
        // Despite its name, the Money label shows the equipped dice's name, looked up through the
        // item's name key.
        uilayout::setLabel(back, "<_text>Money", cStringTable::sharedClass()->getText(key.c_str()).c_str());
    }
    // Label names count from 1, so this covers status_1 to status_13. Only visibility changes
    // here, and a label missing from the layout is skipped.
    for (int i = 1; i <= kStatusTexts; ++i) {
        const std::string name = "<text>status_" + std::to_string(i);
        if (engine::Node* text = back->getControl(name.c_str())) text->setVisible(!m_IsEquipFront);
    }
}

// Shows the side that m_IsEquipFront already names, so the caller must change the flag first. Of
// the back's contents only the lucky-item slots are refilled here. The gauge, skills and dice come
// from UpdateEquip.
void cLobbyScene::flipUiBg() {
    CardSocketVisible(!m_IsEquipFront);
    if (CCZqUILayer* ranking = getUIFront()) {
        ranking->setVisible(m_IsEquipFront);
        for (int tag : {tagLOBBY_RANKING_LIST, tagLOBBY_CCZqPopupEx_GOLD_CLOVER_EVENT, tagLOBBY_ROOT_CCZqPopupEx_COMMON_EVENT_BANNER})
            if (engine::Node* child = getChildByTag(tag)) child->setVisible(m_IsEquipFront);
    }
    if (engine::Node* back = getChildByTag(tagLOBBY_UI_HIND)) {
        back->setVisible(!m_IsEquipFront);
        if (!m_IsEquipFront) updateEquipLuckyItem();
    }
    if (auto* effect = dynamic_cast<CCZqSprite*>(getChildByTag(tagLOBBY_ROOT_CCZqSprite_FRIENDLIST_EFFECT_SPR))) {
        effect->setVisible(m_IsEquipFront);
        if (m_IsEquipFront) {
            // Stopping and rewinding to time 0 makes the effect play from its start each time the
            // front returns, instead of resuming where it was hidden.
            effect->stopAnimation();
            effect->aniSetCurrentTime(0);
            effect->playAnimation();
        }
    }
    // Both event popups are dropped on a flip in either direction, whatever visibility they were
    // given above. showEventBanner does not bring the common banner back while its shown flag in
    // cGlobal is still set.
    removeChildByTag(tagLOBBY_CCZqPopupEx_GOLD_CLOVER_EVENT);
    removeChildByTag(tagLOBBY_ROOT_CCZqPopupEx_COMMON_EVENT_BANNER);
}

// Walks from the card slot to the face, its back, the background button and that button's normal
// image, where the socket layer hangs. A missing link up to the image ends the call, so it can be
// made before a face exists.
void cLobbyScene::CardSocketVisible(bool visible) {
    engine::Node* slot = getUI() ? getUI()->getControl("<layer>card") : nullptr;
    auto* face = slot ? dynamic_cast<cCardInfoScene*>(slot->getChildByTag(kCardFaceTag)) : nullptr;
    CCZqUILayer* faceBack = face ? face->getCardBack() : nullptr;
    auto* button = faceBack ? dynamic_cast<engine::MenuItemSprite*>(faceBack->getControl("<btn>bg")) : nullptr;
    engine::Node* normal = button ? button->getNormalImage() : nullptr;
    if (!normal) return;
    if (auto* sockets = asUI(normal->getChildByTag(kSocketLayerTag))) sockets->setVisible(visible);
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* player = g->GetMyPlayerInfoInLobby();
    if (!g->getInventory() || !player) return;
    // The socket contents are refreshed whether the sockets are being shown or hidden, but only if
    // jewels are bound to the equipped card.
    if (cJewelBindItem* bind = cJewelManager::sharedClass()->GetJewelBindItem(player->GetUserInfo()->stCharInfo.ownedItemUID))
        face->setJewelSocketInfo(bind->GetHaveItem()->Socket);
}

void cLobbyScene::updateEquipLuckyItem() {
    CCZqUILayer* back = asUI(getChildByTag(tagLOBBY_UI_HIND));
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* player = g->GetMyPlayerInfoInLobby();
    cInventory* inventory = g->getInventory();
    if (!back || !player || !inventory) return;
    USERINFO* info = player->GetUserInfo();
    cRondelItem* card = inventory->GetItem(info->stCharInfo.ownedItemUID);
    // The grade decides which slots are open. If the card is not in the inventory, the grade
    // stored with the character info is used instead.
    const int grade = card ? card->GetHaveItem()->gradeType : info->stCharInfo.gradeType;
    // The layout counts slots from 1 and the account data from 0. For n = 3 the layer is
    // Epuipitem3, the data is skillSlotinfo[2], the button's tag is 2 and the lock number, if
    // closed, is 3.
    for (int n = 1; n <= kLuckySlots; ++n) {
        const std::string name = "<layer>Epuipitem" + std::to_string(n);
        engine::Node* layer = back->getControl(name.c_str());
        if (!layer) continue;
        // The old scene goes first, so a slot whose item is not found in the inventory ends up
        // empty instead of showing the previous item.
        layer->removeChildByTag(tagLOBBY_UI_HIND_Node_cLuckyItemInfoScene);
        cLuckyItemInfoScene* scene = cLuckyItemInfoScene::node();
        if (!scene) continue;
        const int64_t uid = info->skillSlotinfo[n - 1].ownedSkillUID;
        if (uid <= 0) {
            // An empty slot still gets a scene with the equip command attached, just without an
            // item.
            scene->InitLuckyItemInfo(nullptr, commandOf(this, &cLobbyScene::OnCommandEquip), -1);
        } else {
            cSkillItem* item = inventory->GetSkillItem(uid);
            if (!item) continue;
            scene->InitLuckyItemInfo(item, commandOf(this, &cLobbyScene::OnCommandEquip), -1);
            scene->SetEnhanceMode(true, item->GetSkillItem()->enchantNum);
            scene->SetActivePrivateSetLuckyItem(info);
        }
        layer->addChild(scene, 0, tagLOBBY_UI_HIND_Node_cLuckyItemInfoScene);
        scene->UpdateSize(layer->getContentSize(), false);
        // -1 means unlocked. A closed slot passes its number counted from 1.
        scene->SetLock(inventory->CheckSkillSlotEnable(n - 1, grade) ? -1 : n);
        // The four slots share one command, and this zero-based tag is what sets their buttons
        // apart.
        if (engine::Node* button = scene->getSlotButton()) button->setTag(n - 1);
    }
}

void cLobbyScene::addMyEmblem() {
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    CCZqLayer* layer = getUI() ? getUI()->getControlAsCCZqLayer("<layer>emblem") : nullptr;
    if (!player || !layer) return;
    const USERINFO* info = player->GetUserInfo();
    cUtil::addEmblem(layer, info->lastWeek_AllRank, info->lastWeek_TotalUser, true, false, EDECKLOW_NORMAL);
}

void cLobbyScene::refreshEmblem() {
    if (CCZqUILayer* panel = getUI())
        if (engine::Node* layer = panel->getControl("<layer>emblem")) layer->removeAllChildren();
    addMyEmblem();
}

// The balloon hangs in a layer of the back, so it is visible only with that side. Earlier balloons
// are not removed here; the flag in UpdateEquip is what prevents a second one.
void cLobbyScene::showPrivateSetLuckyItemBallon() {
    CCZqUILayer* back = asUI(getChildByTag(tagLOBBY_UI_HIND));
    engine::Node* slot = back ? back->getControl("<layer>text_ballon") : nullptr;
    if (!slot) return;
    CCZqPopupEx* balloon = CCZqPopupEx::simplePopup(kMainFile, "infoUI_Back_text_ballon", false, kPopupOpenActionType_None);
    if (!balloon) return;
    balloon->enableAutoCloseByTouch(true, false);
    balloon->adjustUINodeToPivot(false);
    slot->addChild(balloon);
}

void cLobbyScene::ShowLuckyItemMaxEnhanceAlert() {
    CCZqUILayer* panel = getUI();
    cOption* option = cGlobal::sharedClass()->getOption();
    if (!panel || !option || !option->getLobbyLuckyItemMaxEnhanceAlert()) return;
    if (option->getLobbyLuckyItemMaxEnhanceAlertCount() >= kAlertMax) return;
    // Counted before the popup is created, so a failed creation also uses up one of the five
    // showings. Counts 0 to 4 pass the check above, and 5 stops the alert.
    option->AddLobbyLuckyItemMaxEnhanceAlertCount();
    CCZqResizablePopupEx* alert = CCZqResizablePopupEx::simplePopup("spr/lobby_bg.zqspr", "Lucky_alert", false);
    if (!alert) return;
    alert->resizeWithText(cStringTable::sharedClass()->getText("s3534").c_str(), nullptr);
    alert->enableAutoCloseByTouch(true, false);
    alert->adjustUINodeToPivot(false);
    panel->addChild(alert);
    // The alert removes itself after ten seconds if no touch has closed it earlier.
    alert->runAction(engine::Sequence::create(engine::DelayTime::create(kAlertLife), engine::RemoveSelf::create(), nullptr));
}
