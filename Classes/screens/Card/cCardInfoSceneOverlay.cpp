// Overlays on the background node of a card face, buffs, the treasure mark, equip covers, the
// exclusive-set mark, stack counts, the paid-currency mark, jewel sockets with their taps and
// tooltips, and the tutorial handler.
#include <cstdio>
#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/cImgNumber.h"
#include "cCardInfoScene.h"
#include "cCardInfoSceneCover.h"
#include "cCharacterCardScene.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cItemBuffManager.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cPlayer.h"
#include "model/Account/cTreasureExternInfo.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "ui/Text/UiText.h"

namespace {

constexpr int kButtonSound = 7;

void click() { cSoundManager::sharedClass()->PlaySE(kButtonSound, false); }

using uitext::text;

}  // namespace

// ---- the generic overlay switch ----

bool cCardInfoScene::SetOverlayMSceneImage(int id, bool show, const char* file, const char* scene, bool keepUnscaled,
                                           int z, bool animate) {
    engine::Node* parent = getCardBackNode();
    if (!parent) return false;
    engine::Node* old = parent->getChildByTag(id);
    // Nothing to do when the overlay is already as asked. An overlay that is present keeps its
    // picture even if another scene is passed, so callers that change the picture, such as SetBuff
    // and UpdateTreasureState, remove the old child first.
    if ((old != nullptr) == show) return show;
    if (!show) {
        parent->removeChild(old, true);
        return false;
    }
    if (!file || !scene) return false;
    CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(file, scene);
    if (!sprite) return false;
    // Cancels the face's stored scale: with 0.5 the sprite is scaled by 2.0, which brings it back
    // to full size. A scale of zero skips this, as it can't be divided by.
    if (keepUnscaled && m_originScaleX != 0.0f && m_originScaleY != 0.0f)
        sprite->setScale(1.0f / m_originScaleX, 1.0f / m_originScaleY);
    parent->addChild(sprite, z, id);
    if (animate) {
        sprite->aniSetPlayLoop(true);
        sprite->playAnimation();
    }
    return true;
}

bool cCardInfoScene::SetOverlayMSceneButton(int id, bool show, const char* file, const char* scene, bool keepUnscaled,
                                            int z, const Handler& handler, const char* button, int64_t value) {
    engine::Node* parent = getCardBackNode();
    if (!parent) return false;
    engine::Node* old = parent->getChildByTag(id);
    // As with the picture overlay, a button already shown is left alone, and the handler and value
    // passed with the repeated call are not taken over.
    if ((old != nullptr) == show) return show;
    if (!show) {
        parent->removeChild(old, true);
        m_overlayHandler = Handler();
        return false;
    }
    // A button needs a handler to be shown; without one the call returns false and adds nothing.
    if (!handler || !file || !scene) return false;
    CCZqUILayerEx* layer = CCZqUILayerEx::simpleUI(file, scene);
    if (!layer) return false;
    if (keepUnscaled && m_originScaleX != 0.0f && m_originScaleY != 0.0f)
        layer->setScale(1.0f / m_originScaleX, 1.0f / m_originScaleY);
    m_overlayHandler = handler;
    layer->setCommandTarget(this, &cCardInfoScene::onOverlayCommand);
    // The value as the 64-bit user value, and as the user data that older handlers read.
    if (engine::Node* control = button ? layer->getControl(button) : nullptr) {
        control->setUserValue(value);
        // Where pointers are 32 bits wide this keeps only the low half of the value, so large UIDs
        // should be read from the user value.
        control->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(value)));
    }
    parent->addChild(layer, z, id);
    return true;
}

void cCardInfoScene::onOverlayCommand(engine::Node* node, void* name) {
    // The slot is emptied when a button overlay is hidden, hence the test before the call.
    if (m_overlayHandler) m_overlayHandler(node, name);
}

void cCardInfoScene::onBuffCommand(engine::Node* node, void* name) {
    if (m_buffHandler) m_buffHandler(node, name);
}

void cCardInfoScene::SetEquip(bool show) { SetOverlayMSceneImage(kEquipId, show, kCardBgFile, "equip_slot", false, kEquipZ, false); }
void cCardInfoScene::SetClose(bool show) { SetOverlayMSceneImage(kCloseId, show, kCardBgFile, "close", false, kCloseZ, false); }
void cCardInfoScene::SetSelect(bool show) { SetOverlayMSceneImage(kSelectId, show, kCardBgFile, "select", false, kSelectZ, false); }
// Lets a caller pass one UID to many faces, and each selects or deselects itself. Between the two
// overloads a plain int is ambiguous, so the argument should be a real bool or int64_t.
void cCardInfoScene::SetSelect(int64_t ownedUID) { SetSelect(ownedUID == m_ownedItemUID); }
void cCardInfoScene::SetLock(bool show) { SetOverlayMSceneImage(kLockId, show, kCardBgFile, "lock_card", false, kLockZ, false); }
void cCardInfoScene::SetDeemed(bool show) { SetOverlayMSceneImage(kDeemedId, show, kCardBgFile, "Deemed", false, kDeemedZ, false); }
void cCardInfoScene::SetEventItemTag(bool show) {
    SetOverlayMSceneImage(kEventItemId, show, kCardBgFile, "event_material", false, kEventItemZ, true);
}

// ---- buffs and the treasure mark ----

void cCardInfoScene::SetBuff(int64_t buffId, bool asButton, const Handler& handler, int64_t value) {
    engine::Node* bg = getCardBackNode();
    if (!bg) return;
    // The sign of the id chooses the kind: positive is an item buff, negative an event target, and
    // zero takes the mark away.
    if (buffId == 0) {
        bg->removeChildByTag(kBuffId);
        m_buffUID = 0;
        return;
    }
    cItemBuffManager* buffs = cItemBuffManager::sharedClass();
    const bool item = buffId > 0;
    // An id that isn't in force changes nothing: the mark shown before and m_buffUID both stay.
    // Clearing takes an explicit zero.
    if (item ? !buffs->CheckValidItemBuffApplied(buffId) : !buffs->CheckValidEventTarget(buffId)) return;
    // Must go before the new mark is added, because SetOverlayMSceneImage keeps a child that
    // already has this id and the old picture would remain.
    bg->removeChildByTag(kBuffId);
    m_buffUID = buffId;
    if (asButton && handler) {
        CCZqUILayerEx* layer = CCZqUILayerEx::simpleUI(kCardBgFile, item ? "buff_card_btn" : "event_card_btn");
        if (!layer) return;
        // Buff taps have a handler of their own, so showing or hiding a button overlay doesn't
        // redirect them. With asButton but an empty handler, the code goes on to the plain picture
        // below.
        m_buffHandler = handler;
        layer->setCommandTarget(this, &cCardInfoScene::onBuffCommand);
        if (engine::Node* button = layer->getControl(item ? "<btn>buffcard" : "<btn>eventcard"))
            button->setUserValue(value);
        bg->addChild(layer, kBuffZ, kBuffId);
        return;
    }
    SetOverlayMSceneImage(kBuffId, true, kCardBgFile, item ? "buff_card" : "event_card", false, kBuffZ, true);
}

void cCardInfoScene::UpdateTreasureState() {
    engine::Node* bg = getCardBackNode();
    cGlobal* global = cGlobal::sharedClass();
    if (!bg) return;
    // Removed ahead of the checks, so each early return below leaves the card without a mark.
    bg->removeChildByTag(kTreasureId);
    cPlayer* me = global->GetMyPlayerInfoInLobby();
    // The card of the player's own current character gets no treasure mark.
    if (me && me->GetUserInfo()->stCharInfo.ownedItemUID == m_ownedItemUID) return;
    cInventory* inventory = global->getInventory();
    cRondelItem* card = inventory && m_ownedItemUID > 0 ? inventory->GetItem(m_ownedItemUID) : nullptr;
    if (!card) return;
    // The limit itself counts as passed: with a limit of 1000, server time 999 is before it and
    // 1000 is past it.
    const bool passed = global->getServerTime() >= card->GetHaveItem()->treasureDieItemLimitTime;
    const char* icon = nullptr;
    // A treasure card shows icon 2 once the limit has passed and icon 3 before. Any other card
    // shows icon 1 before the limit and nothing after it.
    if (cTreasureExternInfo::sharedClass()->isTreasureCard(m_ownedItemUID)) {
        icon = passed ? "treasurehunt_icon2" : "treasurehunt_icon3";
    } else if (!passed) {
        icon = "treasurehunt_icon1";
    }
    if (icon) SetOverlayMSceneImage(kTreasureId, true, kCardBgFile, icon, false, kTreasureZ, false);
}

// ---- equip covers ----

void cCardInfoScene::UpdateEquipCover() {
    cCardInfoSceneCover* cover = getCardInfoSceneCover();
    // Null when no cover was created, or when the paid-currency mark has taken its place; the face
    // then shows no equip cover.
    if (!cover) return;
    // EQUIP_SINGLE stands for all five equip states here, since they share a tag. Clearing first
    // means a card taken out of its deck loses its cover.
    cover->removeCardCover(CARD_COVER_EQUIP_SINGLE);
    if (m_ownedItemUID <= 0) return;
    // Kind 0 decks are searched first, so a card that is in both kinds shows its kind 0 deck; kind
    // 1 is tried only when that finds none.
    if (cDeckInfo* deck = cUtil::getEquipRondelItemInDeckList(0, m_ownedItemUID)) {
        cover->addEquipCardCover(deck->GetDeckInfo()->MainDeck != 0 ? CARD_COVER_EQUIP_MAIN : CARD_COVER_EQUIP_SINGLE,
                                 deck->getDeckSlotNum(), Handler());
    } else if ((deck = cUtil::getEquipRondelItemInDeckList(1, m_ownedItemUID)) != nullptr) {
        cover->addEquipCardCover(CARD_COVER_EQUIP_DUAL, deck->getDeckSlotNum(), Handler());
    }
}

// Shows the cover for one given deck rather than searching all of them. In deckNum the tens hold
// the slot number and, for kind 1, the last digit holds the half, 1 or 2. An unknown kind returns
// before the old cover is touched.
void cCardInfoScene::UpdateEquipCoverDeckInven(int deckKind, int deckNum) {
    cCardInfoSceneCover* cover = getCardInfoSceneCover();
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!cover || !inventory || (deckKind != 0 && deckKind != 1)) return;
    cover->removeCardCover(CARD_COVER_EQUIP_SINGLE);
    if (m_ownedItemUID <= 0) return;
    if (deckKind == 0) {
        cDeckInfo* deck = inventory->getDeckInfo(0, deckNum);
        if (!deck || deck->isEquipRondelItem(m_ownedItemUID) == 0) return;
        cover->addEquipCardCover(deck->GetDeckInfo()->MainDeck != 0 ? CARD_COVER_EQUIP_MAIN : CARD_COVER_EQUIP_SINGLE,
                                 deckNum / 10, Handler());
        return;
    }
    for (int half : {1, 2}) {
        // Both halves are tried whichever one was passed: 32 gives 31 and then 32. A card found in
        // 32 gets the second-half cover with the number 3.
        const int number = deckNum / 10 * 10 + half;
        cDeckInfo* deck = inventory->getDeckInfo(1, number);
        if (!deck || deck->isEquipRondelItem(m_ownedItemUID) == 0) continue;
        cover->addEquipCardCover(number % 10 == 1 ? CARD_COVER_EQUIP_DUAL_FIRST : CARD_COVER_EQUIP_DUAL_SECOND,
                                 deckNum / 10, Handler());
        return;
    }
}

// ---- the exclusive-set mark ----

void cCardInfoScene::setVisiblePrivateSetCharacter(bool show, int grade) {
    engine::Node* bg = getCardBackNode();
    if (!bg) return;
    // Taken off even when the mark is to be shown again, so that a change of grade swaps the
    // picture: grade 3 uses the first scene, grade 4 the second.
    bg->removeChildByTag(kPrivateSetTag);
    if (!show) return;
    if (CCZqSprite* mark =
            CCZqSprite::spriteMultiSceneWithFile(kCardBgFile, grade < 4 ? "back_C_A+_active_job" : "back_S_S+_active_job")) {
        mark->aniSetPlayLoop(true);
        mark->playAnimation();
        bg->addChild(mark, kPrivateSetZ, kPrivateSetTag);
    }
}

void cCardInfoScene::SetActivePrivateSetCharacter(const USERINFO* owner) {
    cLuckyItemManager* lucky = cLuckyItemManager::sharedClass();
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    // The owner's card decides: its character at its grade, with the owner's private skills.
    const _ITEM_INFO* card = owner && items ? items->GetItemInfo(owner->stCharInfo.itemInfoUID) : nullptr;
    // The fallback to m_grade only fills the argument: without an owner there is no card, so the
    // mark is just removed.
    const int grade = owner ? owner->stCharInfo.gradeType : m_grade;
    const bool exclusive = card && lucky->isPrivateGroupCharacter(card->characterType, grade);
    // A found card implies a non-null owner, so the address is taken only when there is one.
    const bool show = exclusive && lucky->isApplyCharSkillByEquipPrivateSkill(&owner->stCharInfo);
    setVisiblePrivateSetCharacter(show, grade);
}

void cCardInfoScene::SetActivePrivateSetCharacter(const cDeckInfo* deck) {
    cLuckyItemManager* lucky = cLuckyItemManager::sharedClass();
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    // The deck's character card is looked up in the player's own inventory. A null deck, or a card
    // not found there, ends in the mark being hidden.
    cRondelItem* card = deck && inventory ? inventory->GetItem(deck->GetDeckInfo()->OwnedCardUID) : nullptr;
    const _ITEM_INFO* item = card ? card->getItemInfo() : nullptr;
    const int grade = card ? card->GetHaveItem()->gradeType : m_grade;
    const bool show = item && lucky->isPrivateGroupCharacter(item->characterType, grade) &&
                      lucky->isApplyCharSkillByEquipPrivateSkill(deck);
    setVisiblePrivateSetCharacter(show, grade);
}

// ---- stack counts and the paid-currency mark ----

void cCardInfoScene::UpdateCardStackCount(int count) {
    engine::Node* bg = getCardBackNode();
    if (!bg) return;
    bg->removeChildByTag(kStackTag);
    if (count <= 0) return;
    CCZqUILayer* layer =
        CCZqUILayer::simpleUI(kCardBgFile, count < 10 ? "CardNum_1" : count < 100 ? "CardNum_2" : "CardNum_3");
    if (!layer) return;
    if (CCZqFont* text = layer->getControlAsCCZqFont("<_text>num")) text->setText(std::to_string(count).c_str());
    // The tag doubles as the z order, so changing the constant also moves the count in the stack.
    bg->addChild(layer, kStackTag, kStackTag);
}

void cCardInfoScene::UpdateCardStackSelectCount(int count) {
    engine::Node* bg = getCardBackNode();
    if (!bg) return;
    bg->removeChildByTag(kSelectCountTag);
    // Zero or less removes the number and adds none, so a deselected card needs no separate call.
    if (count < 1) return;
    CCZqUILayerEx* layer = CCZqUILayerEx::simpleUI(kCardBgFile, "CardSelect");
    if (!layer) return;
    if (cImgNumber* digits = layer->getControlAsImgNumber("<_imgNum>SelectNum"))
        digits->SetText(ZqString(std::to_string(count).c_str()), false);
    bg->addChild(layer, kSelectCountTag, kSelectCountTag);
}

void cCardInfoScene::updatePaidCurrency() {
    engine::Node* bg = getCardBackNode();
    if (!bg) return;
    // One child holds tag 10: the mark replaces a cover or an earlier mark, so refreshing it
    // does not stack copies.
    CCZqUILayer* gold = CCZqUILayer::simpleUI(kCardBgFile, "gold_bg");
    // The mark is built before the old child is removed, so a failed load leaves the present cover
    // in place.
    if (!gold) return;
    bg->removeChildByTag(kCoverTag, true);
    bg->addChild(gold, kCoverZ, kCoverTag);
}

// ---- jewel sockets ----

void cCardInfoScene::InitJewelSocket(int64_t ownedUID, const stSOCKET_INFO* sockets, const Handler& handler,
                                     bool touchOff) {
    engine::Node* bg = getCardBackNode();
    if (!bg) return;
    // A null argument keeps the pointer stored earlier, though the null itself is still what goes
    // to the jewel manager below.
    if (sockets) m_sockets = sockets;
    cJewelManager* jewels = cJewelManager::sharedClass();
    // The handler serves only as a switch: it is neither stored nor called here. Taps go to
    // onSocketCommand of this face, and touchOff turns them off even with a handler.
    if (handler && !touchOff) {
        jewels->AddJewelAndSocketImage(bg, ownedUID, kSocketZ, sockets, this, &cCardInfoScene::onSocketCommand, false);
    } else {
        jewels->AddJewelAndSocketImage(bg, ownedUID, kSocketZ, sockets);
    }
}

void cCardInfoScene::onSocketCommand(engine::Node* node, void* data) { OnCommandJewelInfo(node, data); }

// Handles a tap on a jewel or socket. The jewel id travels in the node's user value and the socket
// number is read from the button name. On the inventory's jewel tab the tap drives that tab;
// elsewhere it opens a tooltip, except in the scenes excluded below.
void cCardInfoScene::OnCommandJewelInfo(engine::Node* node, void* data) {
    click();
    if (!node) return;
    const int jewelId = static_cast<int>(node->getUserValue());
    const char* name = static_cast<const char*>(data);
    int socket = 0;
    if (name) {
        static const char* const kButtons[] = {"<btn>card_jewel_1", "<btn>card_jewel_2", "<btn>card_jewel_3"};
        // "<btn>card_jewel_2" gives socket 2. A null or unknown name leaves 0, for which no
        // tooltip is shown.
        for (int i = 0; i < 3; ++i)
            if (std::strcmp(name, kButtons[i]) == 0) socket = i + 1;
    }
    cSceneManager* scenes = cSceneManager::sharedClass();
    const SCENE current = scenes->getCurSceneID();
    if (current == SCENE_INVENTORY) {
        cCharacterCardScene* cards = cCharacterCardScene::getCurrent();
        // On the jewel tab the tapped jewel refreshes the jewel list (unless the tab already shows a
        // socket); a socket of the tab's chosen card opens its take-out panel.
        if (cards && cards->getCurrentTab() == cCharacterCardScene::kTabJewel) {
            cCharacterCardJewelLayer* tab = cards->getCardJewelLayer();
            if (!tab) return;
            if (tab->geteJewelState() != cCharacterCardJewelLayer::kStateSocket) tab->RefreshJewelList(jewelId, true);
            if (socket >= 1 && m_ownedItemUID > 0 && m_ownedItemUID == tab->getSelectCardOwnItemUID())
                tab->OnSocketTap(socket - 1);
            return;
        }
    }
    // The click has sounded by now, but these scenes get no tooltip.
    if (current == 9 || current == 21 || current == 33) return;
    ShowJewelInfoToolTip(socket, jewelId);
}

void cCardInfoScene::ShowJewelInfoToolTip(int socket, int jewelId) {
    // Both numbers start at 1, so a tap on a socket that carries no jewel id shows nothing.
    if (socket < 1 || jewelId < 1) return;
    cJewelManager* jewels = cJewelManager::sharedClass();
    const _ITEM_INFO* jewel = cGlobal::sharedClass()->getItemInfo(jewelId);
    // The name index is a fixed-size array that may fill its whole length without a terminator, so
    // the copy is bounded by sizeof. An unknown jewel gives an empty title and the tooltip still
    // opens.
    const std::string title =
        jewel ? text(std::string(jewel->itemNameIndex, strnlen(jewel->itemNameIndex, sizeof(jewel->itemNameIndex))).c_str())
              : std::string();
    const std::string body = text(jewels->GetJewelAbilityInfoByText(jewelId).c_str());
    char scene[48];
    constexpr const char* kFile = "spr/lobby_card_character.zqspr";
    if (jewels->getJewelType(jewelId) != 0) {
        // Several abilities: a popup sized to its text, at most the body's width and five lines.
        std::snprintf(scene, sizeof(scene), "jewel_info_%d_multi", socket);
        CCZqResizablePopupEx* tip = CCZqResizablePopupEx::simplePopup(kFile, scene, false);
        if (!tip) return;
        if (CCZqFont* t = tip->getControlAsCCZqFont("<text>jewel_title")) t->setText(title.c_str());
        if (ControlProperty* bodyBox = tip->getControlProperty("<text>body")) {
            const engine::Size box = bodyBox->boundRect.size;
            // A body box of 200 by 20 allows a popup of up to 200 by 100. The limit is set before
            // resizeWithText, which does the sizing.
            tip->setMaxPopupSize(engine::Size(box.width, box.height * 5.0f));
        }
        tip->resizeWithText(body.c_str(), nullptr);
        // Comes after the resize so that it works on the popup's final size.
        tip->adjustUINodeToPivot(true);
        addChild(tip);
        return;
    }
    // The third socket has its own scene name: 3 gives "jewel_info_3_single", while 1 gives
    // "jewel_info_1".
    std::snprintf(scene, sizeof(scene), socket == 3 ? "jewel_info_%d_single" : "jewel_info_%d", socket);
    CCZqUILayer* tip = CCZqUILayer::simpleUI(kFile, scene);
    if (!tip) return;
    if (CCZqFont* t = tip->getControlAsCCZqFont("<text>jewel_title")) t->setText(title.c_str());
    if (CCZqFont* b = tip->getControlAsCCZqFont("<text>jewel_info")) b->setText(body.c_str());
    addChild(tip);
}

// ---- the tutorial handler ----

void cCardInfoScene::OnScriptCommand(engine::Node* node, void* data) {
    // Without a script system, or outside its out-of-game layer, the tap is dropped without even a
    // sound.
    if (!g_pScriptSystem || !g_pScriptSystem->getIsOutGameLayer()) return;
    click();
    // Set before OnCommand so that code receiving the node can get from it to this face. It
    // replaces any user data the node had.
    if (node) node->setUserData(this);
    CScriptMgr* scripts = CScriptMgr::sharedClass();
    scripts->OnCommand(node, static_cast<const char*>(data), nullptr);
    const char* function = g_pScriptSystem->GetCheckOutGameKind(3) ? "ExtendCardClick" : "EnchantCardClick";
    // The script gets the tag of this face, not that of the tapped node. It is fetched after
    // OnCommand has run, and with no script running the call is skipped.
    if (cLuaScript* script = scripts->getRunningScript()) script->CallFn(function, getTag());
}
