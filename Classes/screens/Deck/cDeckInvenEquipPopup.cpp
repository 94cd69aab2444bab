/*
 * Fills and drives the popups through which a card, a lucky item or a dice is put into the deck
 * being edited. An update or init method looks up the records it needs, loads the scene once
 * through build, stores deck type, deck number and item key, and then writes the controls. Button
 * presses arrive in OnCommand, which offers the command to a running guide script first and
 * otherwise closes, equips, buys or enchants. Card and dice popups send the equip request to the
 * server, while the lucky item popup reports its choice as a deck message. The stored keys are
 * looked up again at each action, because the inventory may have changed since the popup opened.
 */
#include "cDeckInvenEquipPopup.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/Card/cCharacterCardLuckyItemPopup.h"
#include "DeckItemFlows.h"
#include "DeckUi.h"
#include "screens/LuckyItem/LuckyItemTexts.h"
#include "screens/LuckyItem/cDiceScene.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cItemBuffManager.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"

using namespace deckui;

namespace {

constexpr int kAbilities = 13;
constexpr int kCardFaceTag = 0, kSkillWidgetTag = 1;

RondelItemManager* itemTables() { return cGlobal::sharedClass()->getRondelItemManager(); }

// Goes from the owned card to its item record; without inventory, card or record the type is 0,
// and callers pass that on as it is.
int characterTypeOf(const stRONDEL_ITEM* card) {
    cInventory* inv = inventory();
    const _ITEM_INFO* row = inv && card ? inv->GetItemInfo(card->ItemInfoUID) : nullptr;
    return row ? row->characterType : 0;
}

// A card's ability values with its item buff, and its three jewel rows; for a card above grade
// 3 ability 0 takes the value of ability 11 in every row. False without the card.
struct CardAbilities {
    int base[kAbilities] = {};
    int jewels[3][kAbilities] = {};
    int grade = 0;
    // Negative jewel entries are left out instead of subtracted: base 10 with jewel values 3, -1
    // and 0 gives 13.
    int total(int i) const {
        int sum = base[i];
        for (const auto& row : jewels)
            if (row[i] > 0) sum += row[i];
        return sum;
    }
};

// Returns before writing anything when the card is missing, so a freshly made CardAbilities stays
// all zero. updateCompareAbility relies on this for a deck without a card.
bool abilitiesOf(int64_t uid, CardAbilities& out) {
    cInventory* inv = inventory();
    RondelItemManager* items = itemTables();
    cRondelItem* card = inv && items && uid > 0 ? inv->GetItem(uid) : nullptr;
    if (!card) return false;
    stRONDEL_ITEM* c = card->GetHaveItem();
    out.grade = c->gradeType;
    items->GetCharacterTypeAbilityInfo(characterTypeOf(c), c->gradeType, c->EnchantExp, out.base);
    if (cJewelBindItem* bind = cJewelManager::sharedClass()->GetJewelBindItem(uid))
        cJewelManager::sharedClass()->GetJewelAbilityInfo(bind->GetHaveItem(), out.jewels, nullptr);
    cItemBuffManager* buffs = cItemBuffManager::sharedClass();
    // The buff call gets the same base array as the plain call above, so it has to come after it.
    // A buff that exists but does not pass the validity check is ignored.
    if (_ITEM_BUFF_INFO* buff = buffs->GetHaveItemBuff(uid); buff && buffs->CheckValidItemBuffApplied(uid))
        items->GetCharacterTypeAbilityInfo(buff, c, out.base);
    // This copy comes last because the jewel and buff calls are handed the same arrays; done
    // earlier, index 0 could miss what they put into index 11.
    if (out.grade > 3) {
        out.base[0] = out.base[11];
        for (auto& row : out.jewels) row[0] = row[11];
    }
    return true;
}

}  // namespace

// Safe to repeat: once a scene is loaded, later calls return true and ignore the name, so a popup
// keeps its first scene. A failed load leaves m_built false, and the next call tries again.
bool cDeckInvenEquipPopup::build(const char* scene) {
    if (m_built) return true;
    if (!initWithMultiSceneOfFile(kDeckFile, scene, true, kPopupOpenActionType_Default)) return false;
    m_built = true;
    adjustUINodeToPivot(true);
    setIsKeypad_closePopupEnabled(true);
    return true;
}

// Returning without the base call drops the key here, so the popup does not close on it.
void cDeckInvenEquipPopup::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    if (!cSceneManager::sharedClass()->GetKeyBackEnable() || tutorialRuns()) return;
    CCZqPopupEx::onKeyReleased(key, event);
}

// A true result means the command is used up and the caller must not act on it as well. The
// parameter lives on the stack, so a receiver must not keep its address.
bool cDeckInvenEquipPopup::forwardToTutorial(engine::Node* node, const char* command) {
    if (!tutorialRuns()) return false;
    DeckMessageParam_TutorialCommand tutorial(m_type, m_number, node, command);
    sendDeckMessage(DECK_MESSAGE_TUTORIAL_ON_COMMMAND, &tutorial);
    return true;
}

// ---- card ----

cDeckInvenCardEquipPopup* cDeckInvenCardEquipPopup::create() { return autoreleased(new cDeckInvenCardEquipPopup); }

// Finds the card before building, so a missing card leaves the popup untouched. Everything below
// may run again for another card, which is why old child nodes are taken out before new ones are
// added.
bool cDeckInvenCardEquipPopup::updateInfo(int deckType, int deckNumber, long long uid) {
    cInventory* inv = inventory();
    cRondelItem* card = inv && uid > 0 ? inv->GetItem(uid) : nullptr;
    if (!card || !build("card_info")) return false;
    setCommandTarget(this, &cDeckInvenCardEquipPopup::OnCommand);
    m_type = deckType;
    m_number = deckNumber;
    m_uid = uid;
    stRONDEL_ITEM* c = card->GetHaveItem();
    const _ITEM_INFO* row = inv->GetItemInfo(c->ItemInfoUID);
    // The name key sits in a fixed-size array that may be filled to the end, so strnlen bounds the
    // copy instead of relying on a terminating zero.
    if (row) setLabel(this, "<text>title", text(std::string(row->itemNameIndex, strnlen(row->itemNameIndex, sizeof(row->itemNameIndex))).c_str()));
    if (engine::Node* layer = getControl("<layer>card")) {
        // The previous face is removed by its tag, otherwise a second update would stack two
        // faces. If the new face fails to initialise, the layer simply stays without one.
        layer->removeChildByTag(kCardFaceTag, true);
        if (cCardInfoScene* face = cCardInfoScene::create())
            if (face->InitCardInfo_RondelItem(card, true, CommandCallback(this, &cDeckInvenCardEquipPopup::OnCommand))) {
                face->RemoveSpecialAbility();
                face->UpdateSize(layer->getContentSize(), true);
                layer->addChild(face, 0, kCardFaceTag);
            }
    }
    // Same grade boundary as in abilitiesOf: up to grade 3 the first ability is shown under one
    // label, from grade 4 under the other, because its value then comes from index 11.
    setLabel(this, "<text>status_1", text(c->gradeType < 4 ? "s1623" : "s2387"));
    RondelItemManager* items = itemTables();
    const int character = characterTypeOf(c);
    const int level = items ? items->GetCharacterCardLevel(character, c->gradeType, c->EnchantExp) : 0;
    // Index 0 feeds the controls ending in 1 and index 1 those ending in 2. An id below 1 means
    // the card has no such skill, which is also the outcome without item tables.
    const int skills[2] = {items ? items->GetSPlusSkillUID(c->gradeType, character) : 0,
                           items ? items->GetSpecialSkillUID(c->gradeType, character) : 0};
    for (int i = 1; i <= 2; ++i) {
        const int skill = skills[i - 1];
        const std::string info = format("<text>skill_info%d", i);
        if (engine::Node* layer = getControl(format("<layer>skill_item%d", i).c_str())) {
            // Cleared even when there is no skill, so a card without one does not keep the icon of
            // the card shown before.
            layer->removeAllChildrenWithCleanup(true);
            if (skill >= 1)
                if (cLuckyItemInfoScene* widget = cLuckyItemInfoScene::node()) {
                    widget->InitLuckyItemInfo(skill, CommandCallback(), true, false);
                    widget->UpdateSize(layer->getContentSize(), false);
                    layer->addChild(widget, 0, kSkillWidgetTag);
                }
        }
        // With a skill the text is its description at the card's level; without one it is a fixed
        // text per position, and the no_skill marker appears beside it.
        setLabel(this, info.c_str(),
                skill >= 1 ? cUtil::getSkillMainDescriptionByUID(skill, level, 0, false, nullptr) : text(i == 1 ? "v66_1066" : "v66_1067"));
        show(this, format("<scene>no_skill%d", i).c_str(), skill < 1);
    }
    // A card whose property marks it as material can be looked at but not equipped, so its equip
    // button is disabled.
    const bool material = items && RondelItemManager::IsCardPropertyMaterial(items->GetCharacterTypePropertyInfo(character, c->gradeType));
    enable(this, "<btn>Epuipitem", !material);
    cUtil::UpdateAbilityGauge(this, c, nullptr, cJewelManager::sharedClass()->GetJewelBindItem(uid), 1, false);
    // Must follow the assignment of m_type and m_number, since the comparison finds the deck
    // through them.
    updateCompareAbility(uid);
    return true;
}

// Compares totals, that is base with buff plus positive jewel values. With no deck or no current
// card the other side is all zero, so a candidate total of 40 shows an up arrow and 40.
void cDeckInvenCardEquipPopup::updateCompareAbility(long long uid) {
    CardAbilities candidate, current;
    if (!abilitiesOf(uid, candidate)) return;
    cDeckInfo* deck = deckOf(m_type, m_number);
    const bool hasCurrent = deck && abilitiesOf(deck->GetDeckInfo()->OwnedCardUID, current);
    // Index 0 holds a different ability on either side of the grade 3 to 4 boundary, so the two
    // values can't be compared and the row is blanked. Candidate grade 3 against current grade 5
    // is skipped; against current grade 6 it is still compared, as it is when the deck has no
    // card.
    const bool skipFirst = hasCurrent && current.grade != 6 && ((candidate.grade < 4) != (current.grade < 4));
    cStringTable* strings = cStringTable::sharedClass();
    for (int i = 0; i < kAbilities; ++i) {
        // Controls count from 1 and abilities from 0, so ability 0 uses statarrow_up_1 and
        // diceNum_1.
        const std::string up = format("<scene>statarrow_up_%d", i + 1), down = format("<scene>statarrow_down_%d", i + 1);
        CCZqFont* number = getControlAsCCZqFont(format("<text>diceNum_%d", i + 1).c_str());
        if (i == 0 && skipFirst) {
            show(this, up.c_str(), false);
            show(this, down.c_str(), false);
            if (number) number->setText("");
            continue;
        }
        // Candidate minus current: 45 against 52 gives -7, so the down arrow shows and the number
        // reads 7.
        const int difference = candidate.total(i) - current.total(i);
        show(this, up.c_str(), difference > 0);
        show(this, down.c_str(), difference < 0);
        if (!number) continue;
        if (difference == 0) {
            number->setText("-");
            number->setTextColor(engine::Color4B(255, 255, 255, 255));
        } else {
            // The number is written without its sign; arrow and colour carry the direction.
            number->setText(format("%d", difference > 0 ? difference : -difference).c_str());
            number->setTextColor(strings->getFontColor(difference > 0 ? "v61_in1021" : "v61_in1022"));
        }
    }
}

// A card has a single place in the deck, so the slot is ignored. m_uid and the deck keys are read
// after closePopup, so the object has to outlive that call.
void cDeckInvenCardEquipPopup::EquipLogic(int) {
    closePopup(nullptr);
    // A true result ends the call before any request, so an expired card closes the popup without
    // being equipped.
    if (cUtil::checkExpiredCard(m_uid, true)) return;
    if (cNet* net = cNet::sharedClass()) net->SendCS_DECK_EQUIP(m_type, m_number, EDECKQUIP_CARD, m_uid);
}

// The click sound comes before the null and guide checks, so it is heard for commands that are
// then forwarded or ignored.
void cDeckInvenCardEquipPopup::OnCommand(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    clickSound();
    if (!name || forwardToTutorial(node, name)) return;
    if (is(name, "<btn>cancel") || is(name, "<btn>close")) {
        closePopup(nullptr);
    } else if (is(name, "<btn>Epuipitem")) {
        EquipLogic(0);
    } else if (is(name, "<btn>enchant")) {
        cInventory* inv = inventory();
        // Fetched again by uid, as the card may have left the inventory while the popup was open;
        // nothing happens then.
        cRondelItem* card = inv ? inv->GetItem(m_uid) : nullptr;
        if (!card) return;
        // A refused enchant just closes the popup; otherwise control passes to the card scene
        // along with the deck keys.
        if (deckflow::cardEnchantRefused(card)) closePopup(nullptr);
        else deckflow::toCardScene(*this, m_type, m_number, 2, 2, m_uid);
    }
}

// ---- lucky item ----

cDeckInvenSkillItemEquipPopup* cDeckInvenSkillItemEquipPopup::create() { return autoreleased(new cDeckInvenSkillItemEquipPopup); }

// Every lookup that can fail runs before build, and the members are set after it. The item's grade
// picks the scene, and the slot is worked out from the deck and its card before the controls are
// filled.
bool cDeckInvenSkillItemEquipPopup::initPopup(int deckType, int deckNumber, long long uid) {
    cInventory* inv = inventory();
    SkillManager* skills = inv ? inv->getSkillManager() : nullptr;
    cSkillItem* item = skills && uid > 0 ? inv->GetSkillItem(uid) : nullptr;
    const _SKILL_UID_INFO* row = item ? skills->GetSkillUIDInfo(item->GetSkillItem()->SkillUID) : nullptr;
    cDeckInfo* deck = deckOf(deckType, deckNumber);
    if (!row || !deck || !luckyitemtext::HasDictionary(item->GetSkillItem()->SkillUID)) return false;
    if (!build(row->itemGrade == 5 ? "luckyitem_info" : "luckyitem_info2")) return false;
    setCommandTarget(this, &cDeckInvenSkillItemEquipPopup::OnCommand);
    setCommandClickBackKey(this, &cDeckInvenSkillItemEquipPopup::clickBackKeyCallBack);
    m_type = deckType;
    m_number = deckNumber;
    m_uid = uid;
    const stDECK_INFO* d = deck->GetDeckInfo();
    // 4 stands for no free slot, as valid slots run from 0 to 3. Skill uids of 12, 0, 7 and 0 give
    // slot 1; zero and negative uids both count as empty.
    m_slot = 4;
    for (int i = 0; i < 4; ++i)
        if (d->OwnedSkillUID[i] <= 0) {
            m_slot = i;
            break;
        }
    cRondelItem* card = d->OwnedCardUID > 0 ? inv->GetItem(d->OwnedCardUID) : nullptr;
    const _ITEM_INFO* cardRow = card ? inv->GetItemInfo(card->GetHaveItem()->ItemInfoUID) : nullptr;
    cLuckyItemManager* lucky = cLuckyItemManager::sharedClass();
    // For an exclusive-group card the group's own position replaces the slot found above, whether
    // or not that position is occupied. If the item's group matches at index 2, m_slot becomes 2
    // even when slot 0 was empty; with no match the first empty slot stands.
    if (cardRow && lucky->isPrivateGroupCharacter(cardRow->characterType, card->GetHaveItem()->gradeType)) {
        const int cardId = card->GetHaveItem()->ItemInfoUID, grade = card->GetHaveItem()->gradeType;
        const int count = lucky->getMaxPrivateLuckyItemCount(cardId, grade);
        for (int e = 0; e < count; ++e) {
            const PRIVATE_CLASS_FILE_INFO* info = lucky->getPrivateSkillInfoByEquipIndex(cardId, grade, e);
            // The check for a group above 0 keeps an item without a group from matching an entry
            // that has none either.
            if (info && row->privateGroupID > 0 && info->iPrivateGroupID == row->privateGroupID) {
                m_slot = e;
                break;
            }
        }
    }
    if (engine::Node* layer = getControl("<layer>Luckitem")) {
        layer->removeAllChildrenWithCleanup(true);
        if (cLuckyItemInfoScene* widget = cLuckyItemInfoScene::node()) {
            widget->InitLuckyItemInfo(item, CommandCallback(), 0);
            widget->SetEnhanceMode(true, item->GetSkillItem()->enchantNum);
            widget->UpdateSize(layer->getContentSize(), false);
            layer->addChild(widget);
        }
    }
    const OWNED_SKILL_INFO* owned = item->GetSkillItem();
    // Only the itemstat description follows an exchanged skill; name, info text and link button
    // stay with the owned item. A result below 1 means no exchange, and the owned skill is
    // described.
    int skill = owned->SkillUID;
    if (cardRow && lucky->isPrivateGroupCharacter(cardRow->characterType, card->GetHaveItem()->gradeType)) {
        const int exchanged = lucky->getActiveExchangedPrivateSetSkillUID(card->GetHaveItem()->ItemInfoUID, card->GetHaveItem()->gradeType, row);
        if (exchanged >= 1) skill = exchanged;
    }
    setLabel(this, "<text>itemname", luckyitemtext::Name(owned->SkillUID));
    setLabel(this, "<text>itemstat", cUtil::getSkillMainDescriptionByUID(skill, owned->enchantNum, 0, false, nullptr));
    setLabel(this, "<text>iteminfo", row->itemGrade == 5 ? cUtil::getSkillSubDescription(*owned, nullptr) : luckyitemtext::Info(owned->SkillUID));
    show(this, "<btn>link", row->privateGroupID >= 1);
    // The group id is stored on the button because OnCommand reads it back from the pressed node.
    setValue(this, "<btn>link", row->privateGroupID);
    // The slot travels with the button in the same way. At 4 the button is disabled, and the layer
    // for the case without automatic equipping replaces the other one.
    setValue(this, "<_btn>eae_Epuipitem", m_slot);
    enable(this, "<_btn>eae_Epuipitem", m_slot < 4);
    show(this, "<layer>enableAutoEquip", m_slot < 4);
    show(this, "<layer>disableAutoEquip", m_slot >= 4);
    return true;
}

// Sends no server request itself. The uid and deck keys are read after closePopup, and the message
// parameter is valid just for the duration of the send.
void cDeckInvenSkillItemEquipPopup::EquipLogic(int slot) {
    closePopup(nullptr);
    DeckMessageParam_SkillItem equip(m_type, m_number, slot, m_uid);
    sendDeckMessage(DECK_MESSAGE_EQUIP_SKILL_ITEM, &equip);
}

// The back key cancels as the cancel buttons do.
void cDeckInvenSkillItemEquipPopup::clickBackKeyCallBack() {
    closePopup(nullptr);
    DeckMessageParam cancel(m_type, m_number);
    sendDeckMessage(DECK_MESSAGE_CANCEL_EQUIP, &cancel);
}

// Cancelling has to send a message besides closing, because the rest of the deck screen was told
// of the selected item when the popup opened and must drop that selection.
void cDeckInvenSkillItemEquipPopup::OnCommand(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    clickSound();
    if (!name || forwardToTutorial(node, name)) return;
    if (is(name, "<_btn>dae_cancel") || is(name, "<_btn>eae_cancel") || is(name, "<btn>close")) {
        closePopup(nullptr);
        DeckMessageParam cancel(m_type, m_number);
        sendDeckMessage(DECK_MESSAGE_CANCEL_EQUIP, &cancel);
    } else if (is(name, "<_btn>eae_Epuipitem")) {
        const int slot = static_cast<int>(valueOf(node));
        // The range test keeps the value 4, stored when no slot is free, from reaching the deck as
        // a slot.
        if (slot >= 0 && slot < 4) EquipLogic(slot);
    } else if (is(name, "<btn>link")) {
        // Items without an exclusive group carry 0 here, so there is no group for the book to
        // open.
        if (valueOf(node) <= 0) return;
        if (cCharacterCardLuckyItemPopup* book = cCharacterCardLuckyItemPopup::node()) {
            book->setLinkGroupID(static_cast<int>(valueOf(node)));
            book->ChangeTab(1);
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(book, deckflow::kLinkPopupTag, true);
        }
    } else if (is(name, "<_btn>dae_enchant") || is(name, "<_btn>eae_enchant")) {
        cInventory* inv = inventory();
        cSkillItem* item = inv ? inv->GetSkillItem(m_uid) : nullptr;
        // The item can be gone by now; the popup then stays as it is.
        if (!item) return;
        if (deckflow::luckyEnchantRefused(item)) closePopup(nullptr);
        else deckflow::toLuckyItemEnchant(*this, m_type, m_number, 1, m_uid, true);
    }
}

// ---- dice ----

cDeckInvenEquipEnchantDicePopup* cDeckInvenEquipEnchantDicePopup::create() { return autoreleased(new cDeckInvenEquipEnchantDicePopup); }
cDeckInvenEnchantDicePopup* cDeckInvenEnchantDicePopup::create() { return autoreleased(new cDeckInvenEnchantDicePopup); }
cDeckInvenBuyDicePopup* cDeckInvenBuyDicePopup::create() { return autoreleased(new cDeckInvenBuyDicePopup); }

// Serves first display and refresh alike. The dice need not be owned: its record supplies name and
// icon, while the owned item, if there is one, supplies level, price and button states.
bool cDeckInvenDicePopup::updateInfo(int deckType, int deckNumber, int itemId) {
    cInventory* inv = inventory();
    const _ITEM_INFO* row = inv ? inv->GetItemInfo(itemId) : nullptr;
    cDeckInfo* deck = deckOf(deckType, deckNumber);
    if (!row || !deck) return false;
    const bool fresh = !m_built;
    if (!build(sceneName())) return false;
    // Gauge preparation belongs to a newly loaded scene and must not run again on a refresh, so
    // the flag is read before build changes it.
    if (fresh) deckflow::prepareDiceGauges(this);
    setCommandTarget(this, &cDeckInvenDicePopup::OnCommand);
    m_type = deckType;
    m_number = deckNumber;
    m_itemId = itemId;
    if (engine::Node* icon = getControl("<layer>dice")) {
        icon->removeAllChildrenWithCleanup(true);
        if (auto* layer = dynamic_cast<CCZqLayer*>(icon)) cUtil::AddItemIcon(layer, row, -1, false);
    }
    setLabel(this, "<text>dicename", text(std::string(row->itemNameIndex, strnlen(row->itemNameIndex, sizeof(row->itemNameIndex))).c_str()));
    cRondelItem* dice = inv->GetItemForItemInfoUID(itemId);
    const int level = dice ? dice->GetHaveItem()->EnchantNum : 0;
    const int max = dice ? dice->GetHaveItem()->MaxEnchantNum : 0;
    const bool maxed = dice && level >= max;
    show(this, "<btn>buy", !dice);
    show(this, "<btn>Epuipitem", dice != nullptr);
    // Equipping is blocked when this deck already holds the dice; one held by no deck or another
    // deck leaves the button enabled.
    if (dice) enable(this, "<btn>Epuipitem", deck->isEquipRondelItem(dice->GetHaveItem()->OwnedItemUID) != EDECKQUIP_DICE);
    char levelText[128];
    // Stored levels count from 0 and the display from 1: level 0 of maximum 9 reads 1/10, and a
    // dice not owned reads 1/1.
    std::snprintf(levelText, sizeof(levelText), "%s %d/%d", text("s2101").c_str(), level + 1, max + 1);
    setLabel(this, "<text>level", levelText);
    enable(this, "<btn>enchant", !maxed);
    show(this, "<_text>enchant", !maxed);
    // A price is shown just for an owned dice below its maximum; otherwise the text is emptied, so
    // that a refresh after the last enchant leaves no old price behind.
    setLabel(this, "<_text>enchant", dice && !maxed ? std::string(cUtil::NumToMoney(inv->GetDiceEnchantPrice(itemId, level), -1, "_").c_str()) : "");
    // Every update goes back to the normal gauge, even if the maximum comparison was showing.
    updateDiceAbilityGauge(false);
    return true;
}

// Runs the full update with the stored keys, so a changed level, price or ownership is picked up
// without loading the scene again.
void cDeckInvenDicePopup::refreshUI() { updateInfo(m_type, m_number, m_itemId); }

void cDeckInvenDicePopup::updateDiceAbilityGauge(bool max) { deckflow::drawDiceGauges(this, m_itemId, max, false); }

// The popup keeps the item id, so the owned uid the server needs is looked up at this moment.
// Without an owned dice nothing is sent, but the popup still closes.
void cDeckInvenDicePopup::EquipLogic(int) {
    cInventory* inv = inventory();
    if (cRondelItem* dice = inv ? inv->GetItemForItemInfoUID(m_itemId) : nullptr)
        if (cNet* net = cNet::sharedClass()) net->SendCS_DECK_EQUIP(m_type, m_number, EDECKQUIP_DICE, dice->GetHaveItem()->OwnedItemUID);
    closePopup(nullptr);
}

// The first matching case wins: a default item is refused, a type 3 item opens its own purchase
// popup once the player's level is high enough, and the rest depends on the dia balance. A type 3
// item with limit 20 at player level 15 therefore falls through to the dia check. An already owned
// dice ends the call at once.
void cDeckInvenDicePopup::checkBuyDiceItem() {
    cInventory* inv = inventory();
    const _ITEM_INFO* row = inv ? inv->GetItemInfo(m_itemId) : nullptr;
    if (!row || inv->GetItemForItemInfoUID(m_itemId)) return;
    if (cUtil::isDefaultItemInfo(row)) {
        cUtil::ShowUnusableDefaultItemPopup();
    } else if (row->itemType == 3 && cGlobal::sharedClass()->GetMyLevel() >= row->limitLevel) {
        cDiceScene::ShowPopUp(3, row);
    } else if (cUtil::checkDiaBalaceForBuyItem(row)) {
        cDiceScene::ShowPopUp(1, row);
    } else {
        cSceneManager::sharedClass()->BuildGotoShop(2, false);
    }
}

// Sends the request and changes nothing locally; the popup shows the new level when refreshUI runs
// again.
void cDeckInvenDicePopup::checkEnchantDiceItem() {
    cInventory* inv = inventory();
    cRondelItem* dice = inv ? inv->GetItemForItemInfoUID(m_itemId) : nullptr;
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!dice || !player || !player->GetUserInfo()) return;
    if (cUtil::isDefaultItemInfo(inv->GetItemInfo(m_itemId))) {
        cUtil::ShowUnusableDefaultItemPopup();
        return;
    }
    const int64_t price = inv->GetDiceEnchantPrice(m_itemId, dice->GetHaveItem()->EnchantNum);
    // Gold equal to the price is enough: 500 gold at a price of 500 sends the request, 499 opens
    // the shop.
    if (player->GetHaveGold() < price) {
        cSceneManager::sharedClass()->BuildGotoShop(5, false);
        return;
    }
    if (cNet* net = cNet::sharedClass()) net->SendCS_RONDEL_ITEM_DICE_ENCHANT(player->GetUserInfo()->UNum, dice->GetHaveItem()->OwnedItemUID);
}

// Buying closes this popup whatever checkBuyDiceItem decided, whereas enchanting leaves it open so
// that the dice can be enchanted again.
void cDeckInvenDicePopup::OnCommand(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    clickSound();
    if (!name || forwardToTutorial(node, name)) return;
    if (is(name, "<btn>cancel") || is(name, "<btn>close")) {
        closePopup(nullptr);
    } else if (is(name, "<btn>Epuipitem")) {
        EquipLogic(0);
    } else if (is(name, "<btn>normal_comparison") || is(name, "<btn>max_comparison")) {
        // One branch serves both comparison buttons; the name decides whether the gauges show the
        // maximum.
        updateDiceAbilityGauge(is(name, "<btn>max_comparison"));
    } else if (is(name, "<btn>buy")) {
        checkBuyDiceItem();
        closePopup(nullptr);
    } else if (is(name, "<btn>enchant")) {
        checkEnchantDiceItem();
    }
}
