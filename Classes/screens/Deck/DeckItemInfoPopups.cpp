/*
 * Fills the popups for a deck's equipped card, jewels, dice and lucky item, and turns their
 * buttons into server requests, deck messages or scene changes. A popup is created empty; its
 * update or init method then finds the deck, builds the scene and fills the labels, and stores the
 * deck and item that later button presses work on. Presses enter through OnCommand in the base
 * class, which passes the name to the virtual runCommand; a subclass handles its own names and
 * hands the rest down to the base, which knows the close button. Cards and lucky items are
 * remembered by UID and looked up again on use, so one that has left the inventory comes back as
 * null instead of a stale pointer.
 */
#include "DeckItemInfoPopups.h"

#include <cstdio>
#include <cstring>

#include "client/cNet.h"
#include "ui/CCZqSprite.h"
#include "screens/Card/cCharacterCardLuckyItemPopup.h"
#include "screens/Chat/cChatUiPopup.h"
#include "DeckItemFlows.h"
#include "DeckUi.h"
#include "cDeckInfoLayer.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/LuckyItem/LuckyItemTexts.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Data/DiceJewelRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"

using namespace deckui;

namespace {

// A UID of 0 or below stands for an empty deck slot and gives null, as does a missing inventory. A
// non-null result therefore also proves that the inventory exists.
cRondelItem* owned(int64_t uid) {
    cInventory* inv = inventory();
    return inv && uid > 0 ? inv->GetItem(uid) : nullptr;
}

// The record holds a text key, not the name itself. The key sits in a fixed-size array that may be
// filled to its last byte without a terminator, so its length is bounded by the array size before
// it is looked up. An unknown item gives an empty string.
std::string itemName(int itemId) {
    cInventory* inv = inventory();
    const _ITEM_INFO* row = inv ? inv->GetItemInfo(itemId) : nullptr;
    return row ? text(std::string(row->itemNameIndex, strnlen(row->itemNameIndex, sizeof(row->itemNameIndex))).c_str()) : std::string();
}

RondelItemManager* itemTables() { return cGlobal::sharedClass()->getRondelItemManager(); }

// Falls back to 0 when the card or its item record is missing, so callers can pass the result on
// without a check of their own.
int characterTypeOf(const stRONDEL_ITEM* card) {
    cInventory* inv = inventory();
    const _ITEM_INFO* row = inv && card ? inv->GetItemInfo(card->ItemInfoUID) : nullptr;
    return row ? row->characterType : 0;
}

// The limit depends on both grade and character type. Experience above the limit counts as maximum
// too, while a missing card or missing tables count as not at maximum.
bool atMaxExperience(const stRONDEL_ITEM* card) {
    RondelItemManager* items = itemTables();
    return card && items && card->EnchantExp >= items->GetCharacterTypeMaxLevelExp(card->gradeType, characterTypeOf(card));
}

// Null means the card has no jewel binding, which callers treat as having no jewels. Otherwise the
// pointer leads into the binding's own record, so use it at once and do not store it.
const stSOCKET_INFO* socketsOf(int64_t cardUID) {
    cJewelBindItem* bind = cardUID > 0 ? cJewelManager::sharedClass()->GetJewelBindItem(cardUID) : nullptr;
    return bind ? bind->GetHaveItem()->Socket : nullptr;
}

// Level 3 of 10 reads "3/10" after the level word with withMax, and just "3" without it.
std::string levelText(int level, int max, bool withMax) {
    char out[128];
    if (withMax) std::snprintf(out, sizeof(out), "%s %d/%d", text("s2101").c_str(), level, max);
    else std::snprintf(out, sizeof(out), "%s %d", text("s2101").c_str(), level);
    return out;
}

}  // namespace

// Must succeed before any control is filled, since the controls come from the scene. The command
// target is set here once for all the popups, so subclasses override runCommand and never register
// a handler themselves.
bool cDeckItemInfoPopup::build(const char* scene, bool pivot) {
    if (!initWithMultiSceneOfFile(kDeckFile, scene, false, kPopupOpenActionType_None)) return false;
    if (pivot) {
        adjustUINodeToPivot(true);
        setIsKeypad_closePopupEnabled(true);
    }
    setCommandTarget(this, &cDeckItemInfoPopup::OnCommand);
    return true;
}

void cDeckItemInfoPopup::setUILabel(UI_LABEL) {}

// The click sound plays for any named command, even one that no runCommand goes on to handle.
void cDeckItemInfoPopup::OnCommand(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    clickSound();
    runCommand(node, name);
}

// End of the chain for subclasses: a name that reaches this point and is not the close button
// returns false.
bool cDeckItemInfoPopup::runCommand(engine::Node*, const char* command) {
    if (!is(command, "<btn>close")) return false;
    closePopup(nullptr);
    return true;
}

// The kind is one of the EDECKQUIP values, and the final 0 of the request stands where an item UID
// would go, which empties that place. When the deck can no longer be found, nothing is sent and
// the popup just closes.
void cDeckItemInfoPopup::unequip(int kind) {
    cDeckInfo* d = deckOf(m_type, m_number);
    if (d && m_type == EDECK_NORMAL && d->GetDeckInfo()->MainDeck != 0) {
        cUtil::ShowGuideNotice(text("v67_1166").c_str(), true, true);
    } else if (d) {
        if (cNet* net = cNet::sharedClass()) net->SendCS_DECK_EQUIP(m_type, m_number, kind, 0);
    }
    closePopup(nullptr);
}

// Only sends the view change; unlike unequip, it does not close the popup itself.
void cDeckItemInfoPopup::openInventory(int kind) {
    DeckViewModeInfo view(2, m_type, m_number, kind, false);
    sendDeckMessage(DECK_MESSAGE_CHANGE_VIEW_MODE, &view);
}

// ---- card ----

DeckCardInfoPopup* DeckCardInfoPopup::create() { return autoreleased(new DeckCardInfoPopup); }
cDualControlEquipCardInfoPopup* cDualControlEquipCardInfoPopup::create() { return autoreleased(new cDualControlEquipCardInfoPopup); }

// The deck is checked before the scene is built, so a missing deck leaves the popup unbuilt.
bool DeckCardInfoPopup::updateCardInfo(int type, int number) {
    cDeckInfo* d = deckOf(type, number);
    if (!d || !build(sceneName(), true)) return false;
    m_type = type;
    m_number = number;
    m_cardUID = d->GetDeckInfo()->OwnedCardUID;
    cRondelItem* card = owned(m_cardUID);
    RondelItemManager* items = itemTables();
    // The popup counts as opened even when the card is not owned or the tables are missing; the
    // scene then keeps its initial contents.
    if (!card || !items) return true;
    const stRONDEL_ITEM* c = card->GetHaveItem();
    const int character = characterTypeOf(c), grade = c->gradeType;
    const stSOCKET_INFO* sockets = socketsOf(m_cardUID);
    cLuckyItemManager* lucky = cLuckyItemManager::sharedClass();
    // A character of a private group has its first skill locked until the deck's equipped items
    // meet the manager's condition. This affects row 1 and the job tag below; row 2 is never
    // locked.
    const bool locked = lucky->isPrivateGroupCharacter(character, grade) && !lucky->isApplyCharSkillByEquipPrivateSkill(d);
    setLabel(this, "<text>cardname", itemName(c->ItemInfoUID));
    const int level = items->GetCharacterCardLevel(character, grade, c->EnchantExp);
    const int maxLevel = items->GetCharacterTypeMaxLevel(grade, character);
    // The maximum is shown only while there is room to grow: level 3 of 10 reads "3/10", level 10
    // of 10 reads just "10".
    setLabel(this, "<text>level", levelText(level, maxLevel, level < maxLevel));
    setLabel(this, "<text>status_1", text(grade < 4 ? "s1623" : "s2387"));
    // The order matters: index 0 fills row 1, the one that can be locked, and index 1 fills row 2.
    const int skills[2] = {items->GetSPlusSkillUID(grade, character), items->GetSpecialSkillUID(grade, character)};
    for (int i = 1; i <= 2; ++i) {
        const int skill = skills[i - 1];
        const bool lockedRow = locked && i == 1;
        const std::string info = format("<text>skill_info%d", i), title = format("<text>lock_link_skill_title%d", i),
                          lockInfo = format("<text>lock_link_skill_info%d", i);
        engine::Node* icon = getControl(format("<layer>skill_item%d", i).c_str());
        // The skill widget is added below with tag 0, so removing tag 0 first keeps a second fill
        // from stacking two widgets in one icon.
        if (icon) icon->removeChildByTag(0, true);
        show(this, format("<scene>no_skill%d", i).c_str(), skill < 1);
        // A skill UID below 1 means the card has no such skill. The info label then carries an
        // explanatory text, and both lock labels are hidden even if the row would be locked.
        if (skill < 1) {
            show(this, info.c_str(), true);
            show(this, title.c_str(), false);
            show(this, lockInfo.c_str(), false);
            setLabel(this, info.c_str(), text(i == 1 ? "v66_1066" : "v66_1067"));
            continue;
        }
        if (icon)
            if (cLuckyItemInfoScene* widget = cLuckyItemInfoScene::node()) {
                widget->InitLuckyItemInfo(skill, CCZqUILayer::CommandCallback(), true, false);
                widget->UpdateSize(icon->getContentSize(), false);
                icon->addChild(widget, 0, 0);
            }
        // The card's level is passed as the skill's level, and the sockets go along so that jewels
        // can affect the text.
        const std::string description = cUtil::getSkillMainDescriptionByUID(skill, level, 0, sockets != nullptr, sockets);
        show(this, info.c_str(), !lockedRow);
        show(this, title.c_str(), lockedRow);
        show(this, lockInfo.c_str(), lockedRow);
        // A locked row still shows its description, but in the lock label under a lock title,
        // while the normal info label is hidden.
        if (lockedRow) {
            setLabel(this, title.c_str(), text("v66_1056"));
            setLabel(this, lockInfo.c_str(), description);
        } else {
            setLabel(this, info.c_str(), description);
        }
    }
    show(this, "<scene>require_job_tag", locked);
    // Opens in normal mode, which also puts the comparison buttons in their starting state.
    updateCardAbilityGauge(false);
    return true;
}

// The refusal returns before the gauges and comparison buttons are touched, so the popup stays in
// the mode it was in.
void DeckCardInfoPopup::updateCardAbilityGauge(bool max) {
    cRondelItem* card = owned(m_cardUID);
    if (!card) return;
    if (max && atMaxExperience(card->GetHaveItem())) {
        cUtil::ShowGuideNotice(text("s3865").c_str(), true, true);
        return;
    }
    cJewelBindItem* bind = cJewelManager::sharedClass()->GetJewelBindItem(m_cardUID);
    cUtil::UpdateAbilityGauge(this, card->GetHaveItem(), nullptr, bind, 1, max);
    deckflow::showComparison(this, max, true);
}

// Here label 0 has an arrow of its own, arrow0. Labels 3 and 4 match none of the three and hide
// them all.
void DeckCardInfoPopup::setUILabel(UI_LABEL label) {
    cDeckItemInfoPopup::setUILabel(label);
    for (int i = 0; i <= 2; ++i) show(this, format("<scene>arrow%d", i).c_str(), i == label);
}

bool DeckCardInfoPopup::runCommand(engine::Node* node, const char* command) {
    // The two comparison buttons share one path; the name alone decides whether maximum or current
    // values are drawn.
    if (is(command, "<btn>max_comparison") || is(command, "<btn>normal_comparison")) {
        updateCardAbilityGauge(is(command, "<btn>max_comparison"));
    } else if (is(command, "<btn>unequip")) {
        unequip(EDECKQUIP_CARD);
    } else if (is(command, "<btn>enchant")) {
        cRondelItem* card = owned(m_cardUID);
        // The command was this popup's even though the card is gone, so it returns true and does
        // nothing more.
        if (!card) return true;
        // The check shows its own notice, so all that is left here is to close the popup.
        if (deckflow::cardEnchantRefused(card)) {
            closePopup(nullptr);
            return true;
        }
        // Go-to state 2 and tab 2 lead to enchanting; the jewel popup uses the same jump with 4
        // and 4.
        deckflow::toCardScene(*this, m_type, m_number, 2, 2, m_cardUID);
    } else if (is(command, "<btn>goInven")) {
        openInventory(DECK_INVEN_KIND_CARD);
    } else {
        return cDeckItemInfoPopup::runCommand(node, command);
    }
    return true;
}

// ---- jewels ----

DeckJewelInfoPopup* DeckJewelInfoPopup::create() { return autoreleased(new DeckJewelInfoPopup); }
cDualControlEquipJewelInfoPopup* cDualControlEquipJewelInfoPopup::create() { return autoreleased(new cDualControlEquipJewelInfoPopup); }

// An empty card slot is not a failure: without sockets the popup opens with all three rows showing
// their empty text.
bool DeckJewelInfoPopup::updateJewelInfo(int type, int number) {
    cDeckInfo* d = deckOf(type, number);
    if (!d || !build(sceneName(), pivot())) return false;
    m_type = type;
    m_number = number;
    m_cardUID = d->GetDeckInfo()->OwnedCardUID;
    const stSOCKET_INFO* sockets = socketsOf(m_cardUID);
    cJewelManager* jewels = cJewelManager::sharedClass();
    for (int i = 1; i <= 3; ++i) {
        const JEWEL_INFO* jewel = nullptr;
        // A socket counts as filled only when both its group and its jewel ID are above 0. With
        // JewelID 0 in sockets[1], row 2 shows no_gem2 instead of icon, name and ability.
        if (sockets && sockets[i - 1].GroupID > 0 && sockets[i - 1].JewelID > 0) jewel = jewels->GetJewelInfo(sockets[i - 1].JewelID);
        const std::string icon = format("<layer>gem_icon%d", i), name = format("<text>gem_name%d", i), ability = format("<text>gem%d", i);
        if (engine::Node* layer = getControl(icon.c_str())) {
            // Icons are added as children, so the old one is cleared even when the socket is now
            // empty.
            layer->removeAllChildrenWithCleanup(true);
            if (jewel) cJewelManager::AddJewelIcon(layer, jewel, 255);
        }
        if (jewel) {
            setLabel(this, name.c_str(), itemName(jewel->JewelID));
            setLabel(this, ability.c_str(), jewels->GetJewelAbilityInfoByText(jewel->JewelID));
        }
        // The jewel's controls and the empty text are switched as opposites, so a row shows one or
        // the other and never both.
        for (const std::string& control : {icon, name, ability}) show(this, control.c_str(), jewel != nullptr);
        show(this, format("<text>no_gem%d", i).c_str(), jewel == nullptr);
    }
    return true;
}

void DeckJewelInfoPopup::setUILabel(UI_LABEL label) {
    cDeckItemInfoPopup::setUILabel(label);
    for (int i = 0; i <= 2; ++i) show(this, format("<scene>arrow%d", i).c_str(), i == label);
}

bool DeckJewelInfoPopup::runCommand(engine::Node* node, const char* command) {
    // Despite its name, this button leaves for the card scene with the deck's card selected, not
    // for the deck editor's inventory as in the other popups.
    if (!is(command, "<btn>goinven")) return cDeckItemInfoPopup::runCommand(node, command);
    deckflow::toCardScene(*this, m_type, m_number, 4, 4, m_cardUID);
    return true;
}

// ---- dice ----

DeckDiceInfoPopup* DeckDiceInfoPopup::create() { return autoreleased(new DeckDiceInfoPopup); }
cDualControlEquipDiceInfoPopup* cDualControlEquipDiceInfoPopup::create() { return autoreleased(new cDualControlEquipDiceInfoPopup); }

bool DeckDiceInfoPopup::updateDiceInfo(int type, int number) {
    cDeckInfo* d = deckOf(type, number);
    cRondelItem* dice = d ? owned(d->GetDeckInfo()->OwnedDiceUID) : nullptr;
    cInventory* inv = inventory();
    // Everything is checked before building, so a failure leaves no half-filled popup. The
    // inventory needs no null test here, because a dice can only have been found through it.
    if (!dice || !inv->GetItemInfo(dice->GetHaveItem()->ItemInfoUID) || !build(sceneName(), pivot())) return false;
    // The hidden bars must exist before updateDiceAbilityGauge draws them, and their layers exist
    // only once the scene is built.
    deckflow::prepareDiceGauges(this);
    m_type = type;
    m_number = number;
    const stRONDEL_ITEM* r = dice->GetHaveItem();
    // The gauges and the enchant message work by item ID, so that is kept and not the dice's owned
    // UID.
    m_diceItemID = r->ItemInfoUID;
    setLabel(this, "<text>dicename", itemName(m_diceItemID));
    // Enchant counts start at 0 while shown levels start at 1, so both numbers are raised by one:
    // 0 enchants of at most 9 reads "1/10".
    setLabel(this, "<text>level", levelText(r->EnchantNum + 1, r->MaxEnchantNum + 1, true));
    updateDiceAbilityGauge(false);
    return true;
}

void DeckDiceInfoPopup::updateDiceAbilityGauge(bool max) { deckflow::drawDiceGauges(this, m_diceItemID, max, true); }

// Labels 1 to 4 map to the arrows in array order, so label 3 shows d_arrow1; label 0 shows none.
void DeckDiceInfoPopup::setUILabel(UI_LABEL label) {
    cDeckItemInfoPopup::setUILabel(label);
    const char* arrows[4] = {"<scene>s_arrow1", "<scene>s_arrow2", "<scene>d_arrow1", "<scene>d_arrow2"};
    for (int i = 0; i < 4; ++i) show(this, arrows[i], i + 1 == label);
}

bool DeckDiceInfoPopup::runCommand(engine::Node* node, const char* command) {
    if (is(command, "<btn>normal_comparison") || is(command, "<btn>max_comparison")) {
        updateDiceAbilityGauge(is(command, "<btn>max_comparison"));
    } else if (is(command, "<btn>unequip")) {
        unequip(EDECKQUIP_DICE);
    } else if (is(command, "<btn>buyitem")) {
        DeckMessageParam keep(m_type, m_number);
        // The deck view is kept before the scene changes, so that this deck can be shown again on
        // return.
        sendDeckMessage(DECK_MESSAGE_KEEP_CURRENT_DECKVIEWMODE, &keep);
        cGlobal::sharedClass()->setGotoState(0);
        cSceneManager::sharedClass()->ChangeScene(static_cast<SCENE>(deckflow::kDiceScene));
    } else if (is(command, "<btn>goInven")) {
        openInventory(DECK_INVEN_KIND_DICE);
    } else if (is(command, "<btn>enchant")) {
        DeckMessageParam_EnchantDice enchant(m_type, m_number, m_diceItemID);
        sendDeckMessage(DECK_MESSAGE_ENCHANT_DICE, &enchant);
        closePopup(nullptr);
    } else {
        return cDeckItemInfoPopup::runCommand(node, command);
    }
    return true;
}

// ---- lucky item ----

DeckSkillItemInfoPopup* DeckSkillItemInfoPopup::create() { return autoreleased(new DeckSkillItemInfoPopup); }
cDualControlEquipSkillItemInfoPopup* cDualControlEquipSkillItemInfoPopup::create() {
    return autoreleased(new cDualControlEquipSkillItemInfoPopup);
}

bool DeckSkillItemInfoPopup::initInfoPopup(int type, int number, int slot) {
    cDeckInfo* d = deckOf(type, number);
    cInventory* inv = inventory();
    // The slot indexes OwnedSkillUID below, so its range has to be checked first.
    if (slot < 0 || slot > 3 || !d || !inv) return false;
    const int64_t uid = d->GetDeckInfo()->OwnedSkillUID[slot];
    cSkillItem* item = uid > 0 ? inv->GetSkillItem(uid) : nullptr;
    SkillManager* skills = inv->getSkillManager();
    const _SKILL_UID_INFO* row = item && skills ? skills->GetSkillUIDInfo(item->GetSkillItem()->SkillUID) : nullptr;
    if (!row || !luckyitemtext::HasDictionary(item->GetSkillItem()->SkillUID)) return false;
    // Starts as the item's own skill and may be exchanged below. The exchanged skill is used for
    // the main description and the jewel search, while the name and the info text stay with the
    // item's own UID.
    int skill = item->GetSkillItem()->SkillUID;
    cRondelItem* card = owned(d->GetDeckInfo()->OwnedCardUID);
    const stSOCKET_INFO* sockets = nullptr;
    if (card) {
        const stRONDEL_ITEM* c = card->GetHaveItem();
        cLuckyItemManager* lucky = cLuckyItemManager::sharedClass();
        if (lucky->isPrivateGroupCharacter(characterTypeOf(c), c->gradeType)) {
            const int exchanged = lucky->getActiveExchangedPrivateSetSkillUID(c->ItemInfoUID, c->gradeType, row);
            // A result below 1 means there is no exchange, and the item's own skill stays.
            if (exchanged >= 1) skill = exchanged;
        }
        sockets = socketsOf(c->OwnedItemUID);
    }
    const int skillType = row->effect[0].skillType;
    const bool byUID = sockets && cUtil::haveJewelWithSkillUID(skill, sockets);
    // Items of skill kind 2 never count as jewelled. For the others, one jewel on the card that
    // matches the skill UID or the skill type is enough.
    const bool jewelled = row->skillKind != 2 && sockets && (byUID || cUtil::haveJewelWithSkillType(skillType, sockets));
    // The scene name is put together from grade, jewel and popup variant, so it has to be settled
    // before build. A grade 5 item with a matching jewel gives "pop_iteminfo_SS_jewel_deck" in the
    // deck rows; the panel variant adds no suffix.
    m_scene = row->itemGrade == 5 ? "pop_iteminfo_SS" : "pop_iteminfo";
    if (jewelled) m_scene += "_jewel";
    m_scene += getSuffixMultisceneName();
    if (!build(m_scene.c_str(), false)) return false;
    m_type = type;
    m_number = number;
    m_slot = slot;
    m_itemUID = uid;
    // From here on owned names the item's record and hides the helper function of the same name.
    const OWNED_SKILL_INFO* owned = item->GetSkillItem();
    setLabel(this, "<text>itemname", luckyitemtext::Name(owned->SkillUID));
    setLabel(this, "<text>itemstat", cUtil::getSkillMainDescriptionByUID(skill, owned->enchantNum, 0, jewelled, sockets));
    setLabel(this, "<text>iteminfo_ss", cUtil::getSkillSubDescription(*owned, sockets));
    setLabel(this, "<text>iteminfo", luckyitemtext::Info(owned->SkillUID));
    if (jewelled) {
        // A match on the exact skill UID wins over one on the skill type.
        const JEWEL_INFO* jewel = byUID ? cUtil::getJewelInfoWithSkillUID(skill, sockets) : cUtil::getJewelInfoWithSkillType(skillType, sockets);
        if (engine::Node* layer = getControl("<layer>jewel")) {
            layer->removeAllChildrenWithCleanup(true);
            if (jewel) cJewelManager::AddJewelIcon(layer, jewel, 255);
        }
        if (jewel) setLabel(this, "<text>iteminfo_jewel", cJewelManager::sharedClass()->GetJewelAbilityInfoByText(jewel->JewelID));
    }
    for (int i = 1; i <= 4; ++i) show(this, format("<scene>arrow%d", i).c_str(), i == slot + 1);
    // Sharing goes through the chat popup, so it is offered only to family members and only while
    // that popup is not already open.
    show(this, "<btn>sharing", cFamilyManager::sharedClass()->isFamilyMember() && !cChatUiPopup::get());
    show(this, "<btn>link", row->privateGroupID >= 1);
    // The group ID is stored on the button itself, and runCommand reads it back from the pressed
    // node.
    setValue(this, "<btn>link", row->privateGroupID);
    return true;
}

// An arrow shows only where both the item's row and the label match: slot 1 with label 3 shows
// s_arrowR2 and hides the other fifteen. The slot comes from initInfoPopup, so call that first.
void DeckSkillItemInfoPopup::setUILabel(UI_LABEL label) {
    cDeckItemInfoPopup::setUILabel(label);
    const char* patterns[4] = {"<scene>arrowL%d", "<scene>arrowR%d", "<scene>s_arrowR%d", "<scene>s_arrowL%d"};
    for (int row = 1; row <= 4; ++row)
        for (int i = 0; i < 4; ++i) show(this, format(patterns[i], row).c_str(), row == m_slot + 1 && i + 1 == label);
}

bool DeckSkillItemInfoPopup::runCommand(engine::Node* node, const char* command) {
    cInventory* inv = inventory();
    cSkillItem* item = inv && m_itemUID > 0 ? inv->GetSkillItem(m_itemUID) : nullptr;
    if (is(command, "<btn>unequip")) {
        // A private lucky item is not taken out directly; a notice popup for the slot opens
        // instead. This popup closes in either case.
        if (cLuckyItemManager::sharedClass()->getIsPrivateLuckItem(m_type, m_number, m_slot)) {
            cDeckSkillItemPrivateUnEquipNoticePopup* notice = cDeckSkillItemPrivateUnEquipNoticePopup::node();
            if (notice && notice->InitPopup(m_type, m_number, m_slot))
                cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(notice, deckflow::kPrivateUnequipTag, true);
        } else if (cNet* net = cNet::sharedClass()) {
            // The skill kinds follow one another from EDECKQUIP_SKILL_1, so slot 2 becomes
            // EDECKQUIP_SKILL_1 + 2.
            net->SendCS_DECK_EQUIP(m_type, m_number, m_slot + EDECKQUIP_SKILL_1, 0);
        }
        closePopup(nullptr);
    } else if (is(command, "<btn>enchant")) {
        if (!item) return true;
        if (deckflow::luckyEnchantRefused(item)) {
            closePopup(nullptr);
            return true;
        }
        deckflow::toLuckyItemEnchant(*this, m_type, m_number, 1, m_itemUID, false);
    } else if (is(command, "<btn>goInven")) {
        openInventory(DECK_INVEN_KIND_LUCKYITEM);
    } else if (is(command, "<btn>sharing")) {
        if (!item) return true;
        // The link carries the item's skill UID and enchant count as values, so it does not depend
        // on the owned item afterwards.
        stChatLinkLuckyItem link{};
        link.itemId = item->GetSkillItem()->SkillUID;
        link.subValue = item->GetSkillItem()->enchantNum;
        link.owned = 1;
        cChatUiPopup::show(link);
    } else if (is(command, "<btn>link")) {
        const int group = static_cast<int>(valueOf(node));
        if (group <= 0) return true;
        if (cCharacterCardLuckyItemPopup* book = cCharacterCardLuckyItemPopup::node()) {
            book->setLinkGroupID(group);
            book->ChangeTab(1);
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(book, deckflow::kLinkPopupTag, true);
        }
    } else {
        return cDeckItemInfoPopup::runCommand(node, command);
    }
    return true;
}
