/*
 * Confirms equipping a card, a lucky item or a dice picked from the deck inventory. Each popup
 * first checks that its records exist, then builds its layout through the shared build() and
 * stores the deck and item numbers that its buttons use later. Commands go to the tutorial first
 * while one runs, and otherwise close the popup or reach EquipLogic. Cards and dice are equipped
 * by a network request, lucky items by a deck message.
 */
#include "Scene/Deck/cDeckInvenEquipPopup.h"

#include <cstring>

#include "Net/Client/cNet.h"
#include "Scene/Deck/DeckUi.h"
#include "Scene/LuckyItem/LuckyItemTexts.h"
#include "Scene/cSceneManager.h"
#include "Util/Account/OwnedItems.h"
#include "Util/Account/cInventory.h"
#include "Util/Account/cLuckyItemManager.h"
#include "Util/Data/ItemRecords.h"
#include "Util/Data/SkillManager.h"
#include "Util/Data/SkillRecords.h"
#include "Util/cUtil.h"

using namespace deckui;

// Loads the layout once, so an info update can run again on an open popup; the scene of the first
// successful call stays. m_built is set after the load, so a failed one can be tried again.
bool cDeckInvenEquipPopup::build(const char* scene) {
    if (m_built) return true;
    if (!initWithMultiSceneOfFile(kDeckFile, scene, true, kPopupOpenActionType_Default)) return false;
    m_built = true;
    adjustUINodeToPivot(true);
    setIsKeypad_closePopupEnabled(true);
    return true;
}

// The key is swallowed while the scene manager has the back key off or a tutorial runs, so the
// base class never sees it then.
void cDeckInvenEquipPopup::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    if (!cSceneManager::sharedClass()->GetKeyBackEnable() || tutorialRuns()) return;
    CCZqPopupEx::onKeyReleased(key, event);
}

// True means the tutorial took the command and the caller must stop, so a button neither closes
// nor equips by itself during a tutorial.
bool cDeckInvenEquipPopup::forwardToTutorial(engine::Node* node, const char* command) {
    if (!tutorialRuns()) return false;
    DeckMessageParam_TutorialCommand tutorial(m_type, m_number, node, command);
    sendDeckMessage(DECK_MESSAGE_TUTORIAL_ON_COMMMAND, &tutorial);
    return true;
}

// ---- card ----

cDeckInvenCardEquipPopup* cDeckInvenCardEquipPopup::create() { return autoreleased(new cDeckInvenCardEquipPopup); }

bool cDeckInvenCardEquipPopup::updateInfo(int deckType, int deckNumber, long long uid) {
    cInventory* inv = inventory();
    cRondelItem* card = inv && uid > 0 ? inv->GetItem(uid) : nullptr;
    // Checked before any member is written, so a missing card leaves the earlier deck and uid in
    // place.
    if (!card || !build("card_info")) return false;
    setCommandTarget(this, &cDeckInvenCardEquipPopup::OnCommand);
    m_type = deckType;
    m_number = deckNumber;
    m_uid = uid;
    const _ITEM_INFO* row = inv->GetItemInfo(card->GetHaveItem()->ItemInfoUID);
    if (row) setText(this, "<text>title", text(std::string(row->itemNameIndex, strnlen(row->itemNameIndex, sizeof(row->itemNameIndex))).c_str()));
    setText(this, "<text>status_1", text(card->GetHaveItem()->gradeType < 4 ? "s1623" : "s2387"));
    return true;
}

void cDeckInvenCardEquipPopup::EquipLogic(int) {
    closePopup(nullptr);
    // An expired card ends here without a request. m_uid is read after closePopup, so the popup
    // object has to outlive that call.
    if (cUtil::checkExpiredCard(m_uid, true)) return;
    if (cNet* net = cNet::sharedClass()) net->SendCS_DECK_EQUIP(m_type, m_number, EDECKQUIP_CARD, m_uid);
}

void cDeckInvenCardEquipPopup::OnCommand(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    clickSound();
    if (!name || forwardToTutorial(node, name)) return;
    if (is(name, "<btn>cancel") || is(name, "<btn>close")) closePopup(nullptr);
    else if (is(name, "<btn>Epuipitem")) EquipLogic(0);
}

// ---- lucky item ----

cDeckInvenSkillItemEquipPopup* cDeckInvenSkillItemEquipPopup::create() { return autoreleased(new cDeckInvenSkillItemEquipPopup); }

bool cDeckInvenSkillItemEquipPopup::initPopup(int deckType, int deckNumber, long long uid) {
    cInventory* inv = inventory();
    SkillManager* skills = inv ? inv->getSkillManager() : nullptr;
    cSkillItem* item = skills && uid > 0 ? inv->GetSkillItem(uid) : nullptr;
    // Each lookup yields null when the one before it failed, so testing row below also covers the
    // inventory, the skill manager and the item.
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
    // 4 means no free slot. The loop takes the first slot whose uid is not positive: uids 501, 0,
    // 733, 0 give slot 1.
    m_slot = 4;
    for (int i = 0; i < 4; ++i)
        if (d->OwnedSkillUID[i] <= 0) {
            m_slot = i;
            break;
        }
    cRondelItem* card = d->OwnedCardUID > 0 ? inv->GetItem(d->OwnedCardUID) : nullptr;
    const _ITEM_INFO* cardRow = card ? inv->GetItemInfo(card->GetHaveItem()->ItemInfoUID) : nullptr;
    cLuckyItemManager* lucky = cLuckyItemManager::sharedClass();
    // For a private-group character the item's own equip index replaces the free slot found above,
    // even if that slot is taken. With slot 1 free and a match at index 2, m_slot becomes 2.
    if (cardRow && lucky->isPrivateGroupCharacter(cardRow->characterType, card->GetHaveItem()->gradeType)) {
        const int cardId = card->GetHaveItem()->ItemInfoUID, grade = card->GetHaveItem()->gradeType;
        const int count = lucky->getMaxPrivateLuckyItemCount(cardId, grade);
        for (int e = 0; e < count; ++e) {
            const PRIVATE_CLASS_FILE_INFO* info = lucky->getPrivateSkillInfoByEquipIndex(cardId, grade, e);
            // The test for a positive group keeps items without a group from matching entries
            // whose group is 0.
            if (info && row->privateGroupID > 0 && info->iPrivateGroupID == row->privateGroupID) {
                m_slot = e;
                break;
            }
        }
    }
    // The slot travels on the button: OnCommand reads it back from the clicked node.
    setValue(this, "<_btn>eae_Epuipitem", m_slot);
    enable(this, "<_btn>eae_Epuipitem", m_slot < 4);
    show(this, "<layer>enableAutoEquip", m_slot < 4);
    show(this, "<layer>disableAutoEquip", m_slot >= 4);
    return true;
}

void cDeckInvenSkillItemEquipPopup::EquipLogic(int slot) {
    closePopup(nullptr);
    DeckMessageParam_SkillItem equip(m_type, m_number, slot, m_uid);
    sendDeckMessage(DECK_MESSAGE_EQUIP_SKILL_ITEM, &equip);
}

// Sends the same cancel message as the cancel buttons, so the deck side hears of it either way.
void cDeckInvenSkillItemEquipPopup::clickBackKeyCallBack() {
    DeckMessageParam cancel(m_type, m_number);
    sendDeckMessage(DECK_MESSAGE_CANCEL_EQUIP, &cancel);
}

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
        // Stops 4, the value for no free slot, from reaching EquipLogic.
        if (slot >= 0 && slot < 4) EquipLogic(slot);
    }
}

// ---- dice ----

cDeckInvenEquipEnchantDicePopup* cDeckInvenEquipEnchantDicePopup::create() { return autoreleased(new cDeckInvenEquipEnchantDicePopup); }
cDeckInvenEnchantDicePopup* cDeckInvenEnchantDicePopup::create() { return autoreleased(new cDeckInvenEnchantDicePopup); }
cDeckInvenBuyDicePopup* cDeckInvenBuyDicePopup::create() { return autoreleased(new cDeckInvenBuyDicePopup); }

bool cDeckInvenDicePopup::updateInfo(int deckType, int deckNumber, int itemId) {
    cInventory* inv = inventory();
    const _ITEM_INFO* row = inv ? inv->GetItemInfo(itemId) : nullptr;
    if (!row || !deckOf(deckType, deckNumber)) return false;
    if (!build(sceneName())) return false;
    setCommandTarget(this, &cDeckInvenDicePopup::OnCommand);
    m_type = deckType;
    m_number = deckNumber;
    m_itemId = itemId;
    const bool owned = inv->GetItemForItemInfoUID(itemId) != nullptr;
    // Ownership decides which one of the two buttons is seen.
    show(this, "<btn>buy", !owned);
    show(this, "<btn>Epuipitem", owned);
    return true;
}

// build() returns at once on a built popup, so this just tests ownership again and swaps buy for
// equip once the dice is in the inventory.
void cDeckInvenDicePopup::refreshUI() { updateInfo(m_type, m_number, m_itemId); }

void cDeckInvenDicePopup::EquipLogic(int) {
    cInventory* inv = inventory();
    // The request needs the uid of the owned dice, not the item id, so it is looked up at the
    // press. Without a dice nothing is sent, yet the popup still closes.
    if (cRondelItem* dice = inv ? inv->GetItemForItemInfoUID(m_itemId) : nullptr)
        if (cNet* net = cNet::sharedClass()) net->SendCS_DECK_EQUIP(m_type, m_number, EDECKQUIP_DICE, dice->GetHaveItem()->OwnedItemUID);
    closePopup(nullptr);
}

void cDeckInvenDicePopup::OnCommand(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    clickSound();
    if (!name || forwardToTutorial(node, name)) return;
    if (is(name, "<btn>cancel") || is(name, "<btn>close")) closePopup(nullptr);
    else if (is(name, "<btn>Epuipitem")) EquipLogic(0);
}
