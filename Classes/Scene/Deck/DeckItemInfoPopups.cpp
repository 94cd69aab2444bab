/*
 * Builds the deck's info popups for a card, its jewels, a dice and a lucky item. Each fill method
 * looks up the deck by type and number, gives up with false if something it needs is missing,
 * loads the layout through build(), and then sets its texts. setUILabel() shows and hides arrows
 * of that layout, so it belongs after a successful fill.
 */
#include "Scene/Deck/DeckItemInfoPopups.h"

#include <cstring>

#include "Scene/Deck/DeckUi.h"
#include "Scene/LuckyItem/LuckyItemTexts.h"
#include "Util/Account/OwnedItems.h"
#include "Util/Account/cInventory.h"
#include "Util/Account/cJewelManager.h"
#include "Util/Account/cLuckyItemManager.h"
#include "Util/Data/ItemRecords.h"
#include "Util/Data/RondelItemManager.h"
#include "Util/Data/SkillManager.h"
#include "Util/Data/SkillRecords.h"
#include "Util/cUtil.h"

using namespace deckui;

namespace {

// A uid of 0 or less stands for nothing equipped and gives null without a lookup.
cRondelItem* owned(int64_t uid) {
    cInventory* inv = inventory();
    return inv && uid > 0 ? inv->GetItem(uid) : nullptr;
}

std::string itemName(int itemId) {
    cInventory* inv = inventory();
    const _ITEM_INFO* row = inv ? inv->GetItemInfo(itemId) : nullptr;
    // The name index is a fixed-size field that may be full with no terminator, so its length is
    // bounded before it becomes a string. An unknown item gives an empty name.
    return row ? text(std::string(row->itemNameIndex, strnlen(row->itemNameIndex, sizeof(row->itemNameIndex))).c_str()) : std::string();
}

}  // namespace

bool cDeckItemInfoPopup::build(const char* scene, bool pivot) {
    if (!initWithMultiSceneOfFile(kDeckFile, scene, false, kPopupOpenActionType_None)) return false;
    // Closing by keypad is switched on only together with the pivot placement.
    if (pivot) {
        adjustUINodeToPivot(true);
        setIsKeypad_closePopupEnabled(true);
    }
    setCommandTarget(this, &cDeckItemInfoPopup::OnCommand);
    return true;
}

void cDeckItemInfoPopup::setUILabel(UI_LABEL label) { m_label = label; }

void cDeckItemInfoPopup::OnCommand(engine::Node*, void* command) {
    clickSound();
    if (is(command, "<btn>close")) closePopup(nullptr);
}

// ---- card ----

DeckCardInfoPopup* DeckCardInfoPopup::create() { return autoreleased(new DeckCardInfoPopup); }
cDualControlEquipCardInfoPopup* cDualControlEquipCardInfoPopup::create() { return autoreleased(new cDualControlEquipCardInfoPopup); }

bool DeckCardInfoPopup::updateCardInfo(int type, int number) {
    cDeckInfo* d = deckOf(type, number);
    if (!d || !build(sceneName(), true)) return false;
    m_type = type;
    m_number = number;
    m_cardUID = d->GetDeckInfo()->OwnedCardUID;
    // A deck without a card still opens the popup; the two texts then stay as the layout has them.
    if (cRondelItem* card = owned(m_cardUID)) {
        const stRONDEL_ITEM* c = card->GetHaveItem();
        setText(this, "<text>cardname", itemName(c->ItemInfoUID));
        setText(this, "<text>status_1", text(c->gradeType < 4 ? "s1623" : "s2387"));
    }
    return true;
}

void DeckCardInfoPopup::setUILabel(UI_LABEL label) {
    cDeckItemInfoPopup::setUILabel(label);
    // At most one arrow is visible: label 1 shows arrow1 and hides arrow0 and arrow2, and a label
    // outside 0 to 2 hides all three.
    for (int i = 0; i <= 2; ++i) show(this, format("<scene>arrow%d", i).c_str(), i == label);
}

// ---- jewels ----

DeckJewelInfoPopup* DeckJewelInfoPopup::create() { return autoreleased(new DeckJewelInfoPopup); }
cDualControlEquipJewelInfoPopup* cDualControlEquipJewelInfoPopup::create() { return autoreleased(new cDualControlEquipJewelInfoPopup); }

bool DeckJewelInfoPopup::updateJewelInfo(int type, int number) {
    cDeckInfo* d = deckOf(type, number);
    if (!d || !build(sceneName(), pivot())) return false;
    m_type = type;
    m_number = number;
    m_cardUID = d->GetDeckInfo()->OwnedCardUID;
    return true;
}

void DeckJewelInfoPopup::setUILabel(UI_LABEL label) {
    cDeckItemInfoPopup::setUILabel(label);
    for (int i = 0; i <= 2; ++i) show(this, format("<scene>arrow%d", i).c_str(), i == label);
}

// ---- dice ----

DeckDiceInfoPopup* DeckDiceInfoPopup::create() { return autoreleased(new DeckDiceInfoPopup); }
cDualControlEquipDiceInfoPopup* cDualControlEquipDiceInfoPopup::create() { return autoreleased(new cDualControlEquipDiceInfoPopup); }

bool DeckDiceInfoPopup::updateDiceInfo(int type, int number) {
    cDeckInfo* d = deckOf(type, number);
    // The dice is required here, unlike the card in the card popup: with none equipped the method
    // returns false before a layout is loaded.
    cRondelItem* dice = d ? owned(d->GetDeckInfo()->OwnedDiceUID) : nullptr;
    if (!dice || !build(sceneName(), pivot())) return false;
    m_type = type;
    m_number = number;
    m_diceItemID = dice->GetHaveItem()->ItemInfoUID;
    setText(this, "<text>dicename", itemName(m_diceItemID));
    return true;
}

void DeckDiceInfoPopup::setUILabel(UI_LABEL label) {
    cDeckItemInfoPopup::setUILabel(label);
    const char* arrows[4] = {"<scene>s_arrow1", "<scene>s_arrow2", "<scene>d_arrow1", "<scene>d_arrow2"};
    // Labels count from 1 here, so label 3 shows d_arrow1 and label 0 hides all four.
    for (int i = 0; i < 4; ++i) show(this, arrows[i], i + 1 == label);
}

// ---- lucky item ----

DeckSkillItemInfoPopup* DeckSkillItemInfoPopup::create() { return autoreleased(new DeckSkillItemInfoPopup); }
cDualControlEquipSkillItemInfoPopup* cDualControlEquipSkillItemInfoPopup::create() {
    return autoreleased(new cDualControlEquipSkillItemInfoPopup);
}

bool DeckSkillItemInfoPopup::initInfoPopup(int type, int number, int slot) {
    cDeckInfo* d = deckOf(type, number);
    cInventory* inv = inventory();
    // The slot is checked before it indexes OwnedSkillUID below.
    if (slot < 0 || slot > 3 || !d || !inv) return false;
    const int64_t uid = d->GetDeckInfo()->OwnedSkillUID[slot];
    cSkillItem* item = uid > 0 ? inv->GetSkillItem(uid) : nullptr;
    SkillManager* skills = inv->getSkillManager();
    // A missing item or skill manager ends up as a null row, so the one test of row below also
    // covers them and the item can be used freely after it.
    const _SKILL_UID_INFO* row = item && skills ? skills->GetSkillUIDInfo(item->GetSkillItem()->SkillUID) : nullptr;
    if (!row || !luckyitemtext::HasDictionary(item->GetSkillItem()->SkillUID)) return false;
    // This id may be exchanged below. It feeds the jewel test and the description, while the name
    // and info texts keep the item's own SkillUID.
    int skill = item->GetSkillItem()->SkillUID;
    cRondelItem* card = owned(d->GetDeckInfo()->OwnedCardUID);
    const stSOCKET_INFO* sockets = nullptr;
    if (card) {
        const stRONDEL_ITEM* c = card->GetHaveItem();
        const _ITEM_INFO* cardRow = inv->GetItemInfo(c->ItemInfoUID);
        cLuckyItemManager* lucky = cLuckyItemManager::sharedClass();
        // Only a card whose character and grade belong to a private group can exchange the skill,
        // and a result below 1 keeps the item's own.
        if (cardRow && lucky->isPrivateGroupCharacter(cardRow->characterType, c->gradeType)) {
            const int exchanged = lucky->getActiveExchangedPrivateSetSkillUID(c->ItemInfoUID, c->gradeType, row);
            if (exchanged >= 1) skill = exchanged;
        }
        // The sockets belong to the equipped card, so without a card or a jewel binding they stay
        // null and the item cannot count as jewelled.
        if (cJewelBindItem* bind = cJewelManager::sharedClass()->GetJewelBindItem(c->OwnedItemUID)) sockets = bind->GetHaveItem()->Socket;
    }
    // A jewel counts if it matches the skill itself or the type of the row's first effect. Skill
    // kind 2 is left out, and the null test has to stand before both socket calls.
    const bool jewelled = row->skillKind != 2 && sockets &&
                          (cUtil::haveJewelWithSkillUID(skill, sockets) || cUtil::haveJewelWithSkillType(row->effect[0].skillType, sockets));
    // The layout name is put together in a fixed order: grade 5 with a jewel gives
    // pop_iteminfo_SS_jewel, followed by the suffix.
    m_scene = row->itemGrade == 5 ? "pop_iteminfo_SS" : "pop_iteminfo";
    if (jewelled) m_scene += "_jewel";
    m_scene += getSuffixMultisceneName();
    if (!build(m_scene.c_str(), false)) return false;
    m_type = type;
    m_number = number;
    m_slot = slot;
    m_itemUID = uid;
    setText(this, "<text>itemname", luckyitemtext::Name(item->GetSkillItem()->SkillUID));
    setText(this, "<text>itemstat", cUtil::getSkillMainDescriptionByUID(skill, item->GetSkillItem()->enchantNum, 0, jewelled, sockets));
    setText(this, "<text>iteminfo", luckyitemtext::Info(item->GetSkillItem()->SkillUID));
    // Slots count from 0 and arrows from 1, so slot 2 shows arrow3.
    for (int i = 1; i <= 4; ++i) show(this, format("<scene>arrow%d", i).c_str(), i == slot + 1);
    return true;
}

void DeckSkillItemInfoPopup::setUILabel(UI_LABEL label) {
    cDeckItemInfoPopup::setUILabel(label);
    const char* patterns[4] = {"<scene>arrowL%d", "<scene>arrowR%d", "<scene>s_arrowR%d", "<scene>s_arrowL%d"};
    // Of these sixteen arrows at most one is visible, the row coming from the slot and the kind
    // from the label: slot 1 with label 3 shows s_arrowR2. initInfoPopup() must have set m_slot
    // first.
    for (int row = 1; row <= 4; ++row)
        for (int i = 0; i < 4; ++i) show(this, format(patterns[i], row).c_str(), row == m_slot + 1 && i + 1 == label);
}
