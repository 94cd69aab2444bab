// The deck panel's placing of lucky items, its equip requests, its commands and popups, and the
// confirmation before an exclusive lucky item leaves a deck.
#include <cstring>

#include "client/cNet.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "DeckItemInfoPopups.h"
#include "DeckUi.h"
#include "cDeckInfoLayer.h"
#include "screens/LuckyItem/LuckyItemTexts.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cInventory.h"
#include "screens/Account/cItemBuffPopups.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"

using namespace deckui;

namespace {

constexpr int kMessageBoxType = 5;

// Returns null when uid is 0 or negative, the inventory or skill manager is missing, or the
// account has no such item. Callers use that null both as "slot is empty" and as "item cannot be
// placed", so they need no ownership test of their own.
const _SKILL_UID_INFO* skillRowOf(int64_t uid) {
    cInventory* inv = inventory();
    SkillManager* skills = inv ? inv->getSkillManager() : nullptr;
    cSkillItem* item = inv && uid > 0 ? inv->GetSkillItem(uid) : nullptr;
    return item && skills ? skills->GetSkillUIDInfo(item->GetSkillItem()->SkillUID) : nullptr;
}

// Sends one raw request, where uid 0 means empty the position. Without a network object the
// request is silently dropped. No rule is checked here; the expiry and same-group rules sit in
// cDeckInfoLayer::sendEquipSkillItem.
void sendEquip(int type, int number, int position, int64_t uid) {
    if (cNet* net = cNet::sharedClass()) net->SendCS_DECK_EQUIP(type, number, position, uid);
}

}  // namespace

// ---- placing ----

void cDeckInfoLayer::processDeckMessage(int kind, DeckMessageParam* param) {
    switch (kind) {
    case DECK_MESSAGE_SELECT_SKILL_ITEM:
        // Popups close for every selection, even one meant for another deck number; only the start
        // of placing is limited to the matching panel.
        removePopup(true);
        if (auto* p = dynamic_cast<DeckMessageParam_SkillItem*>(param))
            if (p->deckNum == m_number) enableEquipSkillItem(p->itemUID);
        break;
    case DECK_MESSAGE_CANCEL_EQUIP:
        enableEquipSkillItem(-1);
        break;
    case DECK_MESSAGE_EQUIP_SKILL_ITEM:
        // The message carries a slot from 0 to 3, while requests use positions 3 to 6, so slot 2
        // goes out as position 5. Placing ends afterwards whether or not this deck was the one
        // addressed.
        if (auto* p = dynamic_cast<DeckMessageParam_SkillItem*>(param))
            if (p->deckNum == m_number) sendEquipSkillItem(p->slot + EDECKQUIP_SKILL_1, p->itemUID);
        enableEquipSkillItem(-1);
        break;
    default:
        break;
    }
}

// Switches all four slots between normal and placing mode. It can be called again in either mode,
// because each pass rebuilds the state of every slot from uid alone.
void cDeckInfoLayer::enableEquipSkillItem(int64_t uid) {
    m_placing = uid;
    const bool placing = uid > 0;
    for (int i = 0; i < kSlots; ++i) {
        engine::Node* holder = getControl(format("<layer>Epuipitem%d", i + 1).c_str());
        if (!holder) continue;
        // The old twinkle goes first, so selecting a second item while placing does not stack two
        // effects under the same tag.
        holder->removeChildByTag(kTwinkleTag, true);
        if (placing)
            if (CCZqSprite* twinkle = CCZqSprite::spriteSceneWithFile(kDeckFile, "Luckyitem_dual_twinkle")) {
                twinkle->aniSetPlayLoop(true);
                twinkle->playAnimation();
                holder->addChild(twinkle, 2, kTwinkleTag);
            }
        engine::Node* bar = holder->getChildByTag(kSlotBarTag);
        if (auto* filled = dynamic_cast<cDualControlSkillItemInfoSlot*>(bar)) {
            // While placing, this button marks the slot as a target. Otherwise it switches between
            // the two abilities, so it stays enabled only if the item has a second one.
            filled->enableEquipSlotButton(placing || filled->hasSecondAbility());
            filled->enableUnEquipButton(!placing);
        } else if (auto* empty = dynamic_cast<CCZqUILayer*>(bar)) {
            for (const char* button : {"<btn>no_Item", "<btn>no_Item_job"}) {
                auto* b = empty->getControlAsCCZqMenuItemSprite(button);
                auto* normal = b ? dynamic_cast<CCZqSprite*>(b->getNormalImage()) : nullptr;
                if (!normal) continue;
                if (placing) normal->stopAnimation();
                else normal->playAnimation();
            }
        }
    }
}

// The slot the player touched only counts on a card without exclusive groups, or when no group
// matches. For example, an item whose group is registered at exclusive index 2 returns 2 even if
// it was dropped on slot 0, and is then sent to position 5.
int cDeckInfoLayer::changePrivateGroupSlotIndex(int slot, int64_t uid) {
    if (!isPrivateGroupCard()) return slot;
    const _SKILL_UID_INFO* row = skillRowOf(uid);
    if (!row) return slot;
    cLuckyItemManager* lucky = cLuckyItemManager::sharedClass();
    const int count = privateSlotCount();
    for (int e = 0; e < count; ++e) {
        const PRIVATE_CLASS_FILE_INFO* info = lucky->getPrivateSkillInfoByEquipIndex(cardItemId(), cardGrade(), e);
        if (info && info->iPrivateGroupID == row->privateGroupID) return e;
    }
    return slot;
}

void cDeckInfoLayer::placeInto(int slot) {
    if (slot < 0 || slot >= kSlots || m_placing <= 0) return;
    // The uid is copied because the cancel message below leads back to processDeckMessage, which
    // resets m_placing to -1.
    const int64_t uid = m_placing;
    const int target = changePrivateGroupSlotIndex(slot, uid);
    sendEquipSkillItem(target + EDECKQUIP_SKILL_1, uid);
    DeckMessageParam cancel(m_type, m_number);
    sendDeckMessage(DECK_MESSAGE_CANCEL_EQUIP, &cancel);
}

// Needs both the deck copy and the inventory to know the item. The slot is written as soon as the
// deck matches, so it may be set even when the result is false.
bool cDeckInfoLayer::ownsLuckyItem(int64_t uid, int* slot) const {
    for (int i = 0; i < kSlots; ++i)
        if (uid > 0 && m_deck.OwnedSkillUID[i] == uid) {
            if (slot) *slot = i;
            cInventory* inv = inventory();
            return inv && inv->GetSkillItem(uid);
        }
    return false;
}

// Translates the uid held by a slot widget back to its index. An unknown uid leaves the index at
// -1, which placeInto rejects.
void cDeckInfoLayer::changeSkillSlotItem(int64_t slotItemUid) {
    int slot = -1;
    for (int i = 0; i < kSlots; ++i)
        if (m_deck.OwnedSkillUID[i] == slotItemUid) slot = i;
    placeInto(slot);
}

void cDeckInfoLayer::changeSkillSlotAbilityInfo(int64_t uid, bool main) {
    for (int i = 0; i < kSlots; ++i) {
        engine::Node* holder = getControl(format("<layer>Epuipitem%d", i + 1).c_str());
        auto* widget = holder ? dynamic_cast<cDualControlSkillItemInfoSlot*>(holder->getChildByTag(kSlotBarTag)) : nullptr;
        if (!widget || widget->getSkillItemUID() != uid) continue;
        // The choice is also kept in m_layout, so that getSlotLayout reports it independently of
        // the widget.
        m_layout[i] = main;
        widget->showAbilityType(main);
    }
}

// Emptying a slot and filling it share this path. A uid of 0 or less skips all item checks and
// goes out as 0; a positive one must have a skill record and must not be expired.
void cDeckInfoLayer::sendEquipSkillItem(int position, int64_t uid) {
    if (position < EDECKQUIP_SKILL_1 || position > EDECKQUIP_SKILL_4 || !m_hasDeck) return;
    if (uid > 0) {
        const _SKILL_UID_INFO* placed = skillRowOf(uid);
        if (!placed || cUtil::checkExpiredLuckyItem(uid, true)) return;
        cInventory* inv = inventory();
        SkillManager* skills = inv ? inv->getSkillManager() : nullptr;
        // A deck keeps one lucky item per type group, so matching items are taken out before the
        // new one is sent. Placing into position 5 while slot 0 holds the same group sends
        // position 3 with uid 0, then position 5 with the new uid. Empty slots have no record and
        // are skipped. m_deck is not changed here.
        for (int s = 0; s < kSlots && skills; ++s) {
            const _SKILL_UID_INFO* current = skillRowOf(m_deck.OwnedSkillUID[s]);
            if (current && skills->IsSameTypeGroup(current, placed)) sendEquip(m_type, m_number, s + EDECKQUIP_SKILL_1, 0);
        }
    }
    sendEquip(m_type, m_number, position, uid > 0 ? uid : 0);
}

// ---- popups ----

void cDeckInfoLayer::removePopup(bool collapse) {
    // The ability popup has tag 6, outside the range removed below, so it has to be collapsed
    // separately.
    if (collapse && m_expanded) showAbilityInfoPopup(false);
    // Relies on the popup tags being consecutive, 12 to 16. A new popup needs a tag inside this
    // range, or it will stay open.
    for (int tag = kCardInfoTag; tag <= kBuffTipTag; ++tag) removeChildByTag(tag, true);
}

void cDeckInfoLayer::openInfoPopup(engine::Node* popup, int tag) {
    if (!popup) return;
    // Popups that send deck messages get this panel's receiver before they are shown, so their
    // requests arrive where the panel's own do.
    if (auto* message = dynamic_cast<DeckMessage*>(popup)) passDeckMessageProcTo(*message);
    addChild(popup, 10, tag);
}

// Both command handlers call this first and stop on true, so while a guide script runs a click
// does none of its normal work here.
bool cDeckInfoLayer::tutorialCommand(engine::Node* node, const char* name) {
    if (!name) return true;
    clickSound();
    if (!tutorialRuns()) return false;
    DeckMessageParam_TutorialCommand tutorial(m_type, m_number, node, name);
    sendDeckMessage(DECK_MESSAGE_TUTORIAL_ON_COMMMAND, &tutorial);
    return true;
}

// ---- commands ----

void cDeckInfoLayer::OnCommand(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    if (tutorialCommand(node, name)) return;
    auto openEditor = [this](int number, int kind, bool keep) {
        DeckViewModeInfo editor(2, m_type, number, kind, keep);
        sendDeckMessage(DECK_MESSAGE_CHANGE_VIEW_MODE, &editor);
    };
    if (is(name, "<btn>edit") || is(name, "<btn>no_card")) {
        openEditor(m_number, DECK_INVEN_KIND_CARD, false);
    } else if (is(name, "<btn>no_dice")) {
        openEditor(m_number, DECK_INVEN_KIND_DICE, false);
    } else if (is(name, "<btn>changeSlot")) {
        // Opens the editor on the other half of the dual deck, and is the only case here that
        // passes keep as true.
        openEditor(otherHalfOf(m_number), DECK_INVEN_KIND_CARD, true);
    } else if (is(name, "<btn>abilityInfo_down")) {
        showAbilityInfoPopup(true);
    } else if (is(name, "<btn>abilityInfo_up")) {
        showAbilityInfoPopup(false);
    } else if (is(name, "<btn>jewelInfo")) {
        removePopup(true);
        cDualControlEquipJewelInfoPopup* popup = cDualControlEquipJewelInfoPopup::create();
        // The popup is attached only if it could be filled for this deck; otherwise the click just
        // closes whatever was open.
        if (popup && popup->updateJewelInfo(m_type, m_number)) openInfoPopup(popup, kJewelInfoTag);
    } else if (is(name, "<btn>dice_bg")) {
        removePopup(true);
        cDualControlEquipDiceInfoPopup* popup = cDualControlEquipDiceInfoPopup::create();
        if (popup && popup->updateDiceInfo(m_type, m_number)) openInfoPopup(popup, kDiceInfoTag);
    } else if (is(name, "<btn>nick")) {
        DeckMessageParam nick(m_type, m_number);
        sendDeckMessage(DECK_MESSAGE_OPEN_CHANGE_DUALDECK_NAME, &nick);
    }
}

void cDeckInfoLayer::OnCommandItem(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    if (tutorialCommand(node, name)) return;
    const bool placing = m_placing > 0;
    if (is(name, "<btn>bg")) {
        removePopup(true);
        cDualControlEquipCardInfoPopup* popup = cDualControlEquipCardInfoPopup::create();
        if (popup && popup->updateCardInfo(m_type, m_number)) openInfoPopup(popup, kCardInfoTag);
    } else if (is(name, "<btn>slot")) {
        // The button's value differs by control: slot and ability buttons carry the item's uid,
        // while the unequip and empty-slot buttons further down carry a slot index.
        const int64_t uid = valueOf(node);
        if (placing) {
            changeSkillSlotItem(uid);
            return;
        }
        removePopup(true);
        int slot = -1;
        // The button may still hold a uid that has since left the deck or the inventory; in that
        // case no popup opens.
        if (!ownsLuckyItem(uid, &slot)) return;
        cDualControlEquipSkillItemInfoPopup* popup = cDualControlEquipSkillItemInfoPopup::create();
        if (popup && popup->initInfoPopup(m_type, m_number, slot)) {
            popup->adjustUINodeToPivot(true);
            popup->setIsKeypad_closePopupEnabled(true);
            openInfoPopup(popup, kSkillItemInfoTag);
        }
    } else if (is(name, "<btn>equip_slot1") || is(name, "<btn>equip_slot2")) {
        const int64_t uid = valueOf(node);
        // Each button leads to the other layout: equip_slot1 belongs to layout 1 and shows layout
        // 2, and equip_slot2 goes back to the main ability.
        if (placing) changeSkillSlotItem(uid);
        else changeSkillSlotAbilityInfo(uid, !is(name, "<btn>equip_slot1"));
    } else if (is(name, "<btn>buffcard")) {
        removePopup(true);
        cItemBuffToolTipPopup* tip = cItemBuffToolTipPopup::node();
        if (tip && tip->InitBuffToolTipPopup(m_deck.OwnedCardUID, 4)) {
            tip->setIsKeypad_closePopupEnabled(true);
            addChild(tip, 10, kBuffTipTag);
        }
    } else if (contains(name, "<_btn>unequip_skillitem")) {
        const int slot = static_cast<int>(valueOf(node));
        if (slot < 0 || slot >= kSlots) return;
        // An exclusive item is not removed at once. The notice takes over, and the request goes
        // out only when the player confirms.
        if (cLuckyItemManager::sharedClass()->getIsPrivateLuckItem(m_type, m_number, slot)) {
            removePopup(true);
            cDeckSkillItemPrivateUnEquipNoticePopup* notice = cDeckSkillItemPrivateUnEquipNoticePopup::node();
            if (notice && notice->InitPopup(m_type, m_number, slot))
                cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(notice, kPrivateUnequipPopupTag, true);
            return;
        }
        sendEquipSkillItem(slot + EDECKQUIP_SKILL_1, 0);
    } else if (is(name, "<btn>no_Item") || is(name, "<btn>no_Item_job")) {
        const int slot = static_cast<int>(valueOf(node));
        if (slot < 0 || slot >= kSlots) return;
        if (placing) {
            placeInto(slot);
        } else if (is(name, "<btn>no_Item")) {
            DeckViewModeInfo editor(2, m_type, m_number, DECK_INVEN_KIND_LUCKYITEM, false);
            sendDeckMessage(DECK_MESSAGE_CHANGE_VIEW_MODE, &editor);
        }
    }
}

// ---- the exclusive unequip notice ----

cDeckSkillItemPrivateUnEquipNoticePopup* cDeckSkillItemPrivateUnEquipNoticePopup::node() {
    auto* box = new cDeckSkillItemPrivateUnEquipNoticePopup;
    if (!box->init()) {
        delete box;
        return nullptr;
    }
    // The box is handed out autoreleased, so the caller must attach it to a parent to keep it
    // alive.
    box->autorelease();
    return box;
}

bool cDeckSkillItemPrivateUnEquipNoticePopup::InitPopup(int type, int number, int slot) {
    cDeckInfo* d = deckOf(type, number);
    if (!d || slot < 0 || slot > 3) return false;
    const int64_t uid = d->GetDeckInfo()->OwnedSkillUID[slot];
    cInventory* inv = inventory();
    cSkillItem* item = inv && uid > 0 ? inv->GetSkillItem(uid) : nullptr;
    if (!item || !skillRowOf(uid)) return false;
    // The deck and slot are stored because the answer comes later, through OnCommand, when the
    // arguments are gone.
    m_type = type;
    m_number = number;
    m_slot = slot;
    InitMessageBox(kMessageBoxType);
    std::string body = text("v62_1264");
    ReplaceAll(body, "##LinkItem##", luckyitemtext::Name(item->GetSkillItem()->SkillUID));
    applyTexts(body, nullptr, CommandCallback(this, &cDeckSkillItemPrivateUnEquipNoticePopup::OnCommand));
    SetBtnText("s5571", "s5572");
    return true;
}

void cDeckSkillItemPrivateUnEquipNoticePopup::OnCommand(engine::Node*, void* command) {
    clickSound();
    // Any button closes the box, but only yes sends the request; slot 1, for instance, empties
    // position 4. Removal comes last because it can release this object, and the members must be
    // read before that.
    if (is(command, "<btn>yesBtn")) sendEquip(m_type, m_number, m_slot + EDECKQUIP_SKILL_1, 0);
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cDeckInfoLayer::kPrivateUnequipPopupTag);
}
