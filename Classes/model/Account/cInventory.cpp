/*
 * Keeps the owned cards, lucky items, cubes and decks in ordered maps keyed by UID or deck number,
 * and answers lookups, prices and rates from them. Server records enter through the Add methods,
 * which find or create the entry and then overwrite its record. LoadItemInfo fetches the table
 * managers behind levels, prices and sprites; without them those queries fall back to 0, false,
 * null or a default text. The current scene, a running script or the tutorial step can divert some
 * lookups to embedded dummies, and the working copy of a deck hides the stored one.
 */
#include "cInventory.h"

#include <cstring>

#include "shell/cSceneNavigator.h"
#include "cGlobal.h"
#include "model/Data/CardTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/CNewSignManager.h"
#include "model/cOutGameScript.h"
#include "model/cTutorialManager.h"

using countedmap::findOrCreate;
using countedmap::releaseEntry;
using countedmap::releaseMap;

namespace {
constexpr int kItemTypeCharacterCard = 2;
constexpr int kCardPropertyMixFree = 1;
constexpr int kMaxGrade = 5;
// Slots run 0 to 3; a slotNum of -1 marks a cube that lies in the inventory instead.
constexpr int kCubeSlots = 4;
constexpr const char* kDefaultHologramFile = "spr/largeCardBg.zqspr";

int currentSceneID() {
    cSceneNavigator& scenes = cSceneNavigator::get();
    return scenes.getSceneID(scenes.getCurScene());
}

// A std::string must not be built from a null pointer, so a missing name becomes an empty text.
std::string textOrEmpty(const char* s) { return s ? std::string(s) : std::string(); }

}  // namespace

cInventory::cInventory() {
    m_unusedList.clear();
    std::memset(m_unusedFlags, 0, sizeof(m_unusedFlags));
    // With -1 a search for a UID of 0 or above cannot match a dummy that has not been filled yet.
    for (cSkillItem& d : m_skillDummies) d.GetSkillItem()->ownedSkillUID = -1;
}

cInventory::~cInventory() {
    clearDeckInfoList();
    ClearItemInfo();
    ClearInven();
    ClearEventInfo();
    ClearEventUserInfo();
    ClearTermEventInfo();
    ClearSkillItemInven();
    ClearCubeItemList();
    m_unusedList.clear();
    std::memset(m_unusedFlags, 0, sizeof(m_unusedFlags));
}

// --- lifecycle ---

void cInventory::ClearItemInfo() {
    if (gDataFileMan) gDataFileMan->clearData();
}

void cInventory::LoadItemInfo() {
    ClearItemInfo();
    if (!gDataFileMan) return;
    gDataFileMan->loadDataFiles();
    // Fetched after the load so that they belong to the tables just read. The pointers are
    // borrowed: no reference is taken and nothing here releases them.
    m_pRondelItemManager = gDataFileMan->getRondelItem();
    m_pSkillManager = gDataFileMan->getSkillItem();
    m_pGlobalDataManager = gDataFileMan->getGlobalData();
}

// Term events survive: the server sends them once a day, not on every login.
void cInventory::Init() {
    // The owned objects go before the tables are reloaded, because lucky items and cubes are
    // handed pointers to table rows when they are added.
    ClearInven();
    ClearEventInfo();
    ClearEventUserInfo();
    ClearSkillItemInven();
    ClearCubeItemList();
    clearDeckInfoList();
    LoadItemInfo();
    CNewSignManager::sharedClass()->InitNewEvent();
    CNewSignManager::sharedClass()->LoadNewPieceItemInfo();
}

// Empties the event store and its buy counts along with the cards and dice, so a caller that only
// wants the cards gone loses those too.
void cInventory::ClearInven() {
    releaseMap(m_InvenList);
    m_StoreEventInfo.clear();
    m_EventStoreBuyCount.clear();
}

void cInventory::ClearEventInfo() { releaseMap(m_EventInfo); }
void cInventory::ClearTermEventInfo() { releaseMap(m_TermEventInfo); }
void cInventory::ClearEventUserInfo() { releaseMap(m_EventUserInfo); }
void cInventory::ClearSkillItemInven() { releaseMap(m_SkillItemList); }
void cInventory::ClearCubeItemList() { releaseMap(m_CubeItemList); }

int cInventory::tutorialNow() const {
    return cTutorialManager::sharedClass()->getCurrentTutorial();
}

// The level is not stored on the card; the tables derive it from character type, grade and
// collected EnchantExp. 0 stands for no card, no table row or no tables.
int cInventory::cardLevel(const cRondelItem* card) const {
    const _ITEM_INFO* row = card ? card->getItemInfo() : nullptr;
    if (!row || !m_pRondelItemManager) return 0;
    const stRONDEL_ITEM* r = card->GetHaveItem();
    return m_pRondelItemManager->GetCharacterCardLevel(row->characterType, r->gradeType, r->EnchantExp);
}

// --- cards and dice ---

cRondelItem* cInventory::AddItem(const stRONDEL_ITEM* record, bool isNew) {
    if (!record) return nullptr;
    bool created = false;
    cRondelItem* card = findOrCreate(m_InvenList, record->OwnedItemUID, &created);
    // Only a card that was not in the map takes the flag, so a refresh of a known card leaves its
    // new mark as it was.
    if (created) card->setIsNew(isNew);
    // The whole record is replaced, OwnedItemUID included, which keeps the UID in the record equal
    // to the map key.
    std::memcpy(card->GetHaveItem(), record, sizeof(stRONDEL_ITEM));
    return card;
}

void cInventory::DelItem(int64_t uid) { releaseEntry(m_InvenList, uid); }

cRondelItem* cInventory::GetItem(int64_t uid) const {
    auto it = m_InvenList.find(uid);
    return it == m_InvenList.end() ? nullptr : it->second;
}

int cInventory::GetCardItemUID(int64_t uid) const {
    cRondelItem* card = GetItem(uid);
    return card ? card->GetHaveItem()->ItemInfoUID : 0;
}

// Walks the map in ascending UID order, so when several copies of an item are owned the one with
// the lowest UID is returned.
cRondelItem* cInventory::GetItemForItemInfoUID(int itemId) const {
    for (const auto& e : m_InvenList) {
        const _ITEM_INFO* row = e.second ? e.second->getItemInfo() : nullptr;
        if (row && row->itemInfoUID == itemId) return e.second;
    }
    return nullptr;
}

cRondelItem* cInventory::GetItemForItemInfoUIDCheckTutorial(int itemId) {
    // During that tutorial step only the scripted cards are searched; an item missing among them
    // gives null even if the player owns it.
    if (tutorialNow() != kTutorialCards) return GetItemForItemInfoUID(itemId);
    for (cRondelItem& card : m_tutorialCards) {
        const _ITEM_INFO* row = card.getItemInfo();
        if (row && row->itemInfoUID == itemId) return &card;
    }
    return nullptr;
}

cRondelItem* cInventory::GetDummyItem(int64_t uid) {
    // The card dummies answer in the inventory scene alone, so a leftover dummy cannot be found
    // from another screen.
    if (currentSceneID() != SCENE_INVENTORY) return nullptr;
    for (cRondelItem& d : m_cardDummies)
        if (d.GetHaveItem()->OwnedItemUID == uid) return &d;
    return nullptr;
}

int cInventory::GetResellingMoney(int64_t uid) const {
    cRondelItem* card = GetItem(uid);
    const _ITEM_INFO* row = card ? card->getItemInfo() : nullptr;
    // Dice and other item types have no resale price here and give 0, the same answer as an
    // unknown UID.
    if (!row || row->itemType != kItemTypeCharacterCard || !m_pRondelItemManager) return 0;
    return m_pRondelItemManager->GetReSellingPrice(card->GetHaveItem()->gradeType, cardLevel(card));
}

bool cInventory::isMaxLevelITEM(const cRondelItem* card) const {
    const _ITEM_INFO* row = card ? card->getItemInfo() : nullptr;
    if (!row || row->itemType != kItemTypeCharacterCard || !m_pRondelItemManager) return false;
    int grade = card->GetHaveItem()->gradeType;
    for (const _CARD_UPGRADE_INFO& u : m_pRondelItemManager->GetCardUpgradeInfoVector())
        if (u.cardGrade == grade) return cardLevel(card) == u.cardLevel;
    return false;
}

// Adds the rates of the asked grade and every grade above it, then divides by 1000. With rates
// 500, 300, 150, 40, 9 and 1 for grades 0 to 5, grade 3 gives 40 + 9 + 1 = 50, returned as 0.05. A
// grade above 5 gives -1, and a negative one starts at 0, since it would index before the array.
float cInventory::GetCardMixPreservationRate(int grade, int mixPoint) const {
    if (grade > kMaxGrade) return -1.0f;
    if (!m_pRondelItemManager) return 0.0f;
    int rates[kMaxGrade + 1] = {};
    int total = 0;
    m_pRondelItemManager->GetCharacterCardMixRate(false, mixPoint, rates, &total);
    int sum = 0;
    for (int g = grade < 0 ? 0 : grade; g <= kMaxGrade; ++g) sum += rates[g];
    return static_cast<float>(sum) / 1000.0f;
}

int cInventory::getNomalCardCount() const {
    if (!m_pRondelItemManager) return 0;
    int n = 0;
    for (const auto& e : m_InvenList) {
        const _ITEM_INFO* row = e.second ? e.second->getItemInfo() : nullptr;
        if (!row || row->itemType != kItemTypeCharacterCard) continue;
        const stRONDEL_ITEM* r = e.second->GetHaveItem();
        if (m_pRondelItemManager->GetCharacterTypePropertyInfo(row->characterType, r->gradeType) == kCardPropertyMixFree)
            continue;
        // Both limits must be negative for the card to count; a value of 0 or more in either one
        // leaves it out.
        if (r->shUseDay < 0 && r->shUseNum < 0) ++n;
    }
    return n;
}

std::string cInventory::GetCardBackSprite(int type, int grade) const {
    return m_pRondelItemManager ? textOrEmpty(m_pRondelItemManager->GetCardBackSprite(type, grade)) : "";
}
std::string cInventory::GetCardHologramFront(int type, int grade) const {
    return m_pRondelItemManager ? textOrEmpty(m_pRondelItemManager->GetCardHologramFront(type, grade)) : "";
}
std::string cInventory::GetCardHologramBack(int type, int grade) const {
    return m_pRondelItemManager ? textOrEmpty(m_pRondelItemManager->GetCardHologramBack(type, grade)) : "";
}
std::string cInventory::GetCardHologramFile(int type, int grade) const {
    std::string file = m_pRondelItemManager ? textOrEmpty(m_pRondelItemManager->GetCardHologramFile(type, grade)) : "";
    // A name shorter than two characters counts as missing, so callers get the default file when
    // the tables are absent or hold no usable name.
    return file.size() < 2 ? std::string(kDefaultHologramFile) : file;
}

int cInventory::GetDiceEnchantPrice(int a, int b) const {
    return m_pRondelItemManager ? m_pRondelItemManager->GetDiceEnchantPrice(a, b) : 0;
}

const _FIRST_CREATE_CARD_INFO* cInventory::GetFristCreateCardInfo(int index) const {
    if (!m_pRondelItemManager || index < 0) return nullptr;
    const auto& v = m_pRondelItemManager->GetFirstCharacterCardInfoVector();
    return static_cast<size_t>(index) < v.size() ? &v[index] : nullptr;
}

const _ITEM_INFO* cInventory::GetItemInfo(int itemId) const {
    return m_pRondelItemManager ? m_pRondelItemManager->GetItemInfo(itemId) : nullptr;
}

// --- lucky items ---

cSkillItem* cInventory::AddSkillItem(const OWNED_SKILL_INFO* record) {
    if (!record) return nullptr;
    cSkillItem* item = findOrCreate(m_SkillItemList, record->ownedSkillUID);
    item->setSkillItem(*record);
    // The row is replaced only when the table knows this SkillUID; otherwise the item keeps the
    // row it had.
    if (m_pSkillManager)
        if (const _SKILL_UID_INFO* row = m_pSkillManager->GetSkillUIDInfo(record->SkillUID)) item->setSkillInfo(row);
    item->setIsNew(true);
    return item;
}

void cInventory::DelSkillItem(int64_t uid) { releaseEntry(m_SkillItemList, uid); }

cSkillItem* cInventory::GetSkillItem(int64_t uid) {
    // A running out-of-match script (the lucky-item tutorial) sees its dummies first.
    if (cOutGameScript::get().getIsOutGameLayer())
        if (cSkillItem* d = GetDummySkillItem(uid)) return d;
    auto it = m_SkillItemList.find(uid);
    return it == m_SkillItemList.end() ? nullptr : it->second;
}

cSkillItem* cInventory::GetDummySkillItem(int64_t uid) {
    // Needs only the lucky-item scene, whereas GetSkillItem also wants a running script before it
    // asks here.
    if (currentSceneID() != SCENE_LUCKYITEM) return nullptr;
    for (cSkillItem& d : m_skillDummies)
        if (d.GetSkillItem()->ownedSkillUID == uid) return &d;
    return nullptr;
}

// Reads the owned list alone, so the UID of a tutorial dummy gives 0 even where GetSkillItem would
// find it.
int cInventory::GetLuckyItemUID(int64_t uid) const {
    auto it = m_SkillItemList.find(uid);
    return it == m_SkillItemList.end() || !it->second ? 0 : it->second->GetSkillItem()->SkillUID;
}

bool cInventory::CheckSkillSlotEnable(int slot, int grade) const {
    return m_pSkillManager && m_pSkillManager->CheckSkillSlotEnable(slot, grade);
}

// --- reward cubes ---

cCubeItem* cInventory::AddCubeItem(const _CUBE_INFO* record) {
    if (!record) return nullptr;
    cCubeItem* cube = findOrCreate(m_CubeItemList, record->cubeUID);
    cube->setCubeItem(*record);
    // Set on every add, so a refreshed cube follows its new cubeStockID; without tables the row
    // becomes null.
    cube->setCubeInfo(m_pRondelItemManager ? m_pRondelItemManager->GetCubeDataInfo(record->cubeStockID) : nullptr);
    return cube;
}

void cInventory::DelCubeItem(int64_t uid) { releaseEntry(m_CubeItemList, uid); }

cCubeItem* cInventory::GetCubeItem(int64_t uid) {
    // In the cube tutorial the UID is ignored and every request gets the scripted cube.
    if (tutorialNow() == kTutorialCube) return &m_tutorialCube;
    auto it = m_CubeItemList.find(uid);
    return it == m_CubeItemList.end() ? nullptr : it->second;
}

cCubeItem* cInventory::GetCubeItemInSlot(int slot) {
    // Also turns away -1, which would otherwise match the first cube that is in no slot.
    if (slot < 0 || slot >= kCubeSlots) return nullptr;
    if (tutorialNow() == kTutorialCube) return m_tutorialCube.GetCubeItem()->slotNum == slot ? &m_tutorialCube : nullptr;
    for (auto& e : m_CubeItemList)
        if (e.second && e.second->GetCubeItem()->slotNum == slot) return e.second;
    return nullptr;
}

// Appends to the list without clearing it, so the caller passes an empty one for a fresh result.
// The reverse walk puts the highest cube UID first.
void cInventory::GetCubeItemListInInven(std::vector<cCubeItem*>& out) {
    if (tutorialNow() == kTutorialCube) {
        if (m_tutorialCube.GetCubeItem()->slotNum == -1) out.push_back(&m_tutorialCube);
        return;
    }
    for (auto it = m_CubeItemList.rbegin(); it != m_CubeItemList.rend(); ++it)
        if (it->second && it->second->GetCubeItem()->slotNum == -1) out.push_back(it->second);
}

// --- decks ---

cInventory::DeckMap* cInventory::getDeckList(int kind, bool dummy) {
    // The kind indexes two-element arrays and may come straight from a record's DeckType, so
    // anything but 0 or 1 is refused.
    if (kind != 0 && kind != 1) return nullptr;
    return dummy ? &m_dummyDecks[kind] : &m_decks[kind];
}

cDeckInfo* cInventory::getDummyDeckInfo(int kind, int deckNum) {
    DeckMap* list = getDeckList(kind, true);
    if (!list) return nullptr;
    auto it = list->find(deckNum);
    return it == list->end() ? nullptr : it->second;
}

// A working copy takes precedence over the stored deck of the same number; the stored one shows
// again once clearDummyDeckList has run.
cDeckInfo* cInventory::getDeckInfo(int kind, int deckNum) {
    if (cDeckInfo* d = getDummyDeckInfo(kind, deckNum)) return d;
    DeckMap* list = getDeckList(kind, false);
    if (!list) return nullptr;
    auto it = list->find(deckNum);
    return it == list->end() ? nullptr : it->second;
}

cDeckInfo* cInventory::addDeckInfo(const stDECK_INFO& record) {
    // This lookup sees working copies first: while one exists for the deck, the record is written
    // into it and the stored deck keeps its contents.
    cDeckInfo* deck = getDeckInfo(record.DeckType, record.DeckNum);
    if (!deck) {
        DeckMap* list = getDeckList(record.DeckType, false);
        if (!list) return nullptr;
        deck = findOrCreate(*list, record.DeckNum);
    }
    deck->setDeckInfo(record);
    return deck;
}

cDeckInfo* cInventory::addDummyDeckInfo(const stDECK_INFO& record) {
    DeckMap* list = getDeckList(record.DeckType, true);
    if (!list) return nullptr;
    cDeckInfo* deck = findOrCreate(*list, record.DeckNum);
    deck->setDeckInfo(record);
    return deck;
}

void cInventory::CopyDeckInfoToDummyData() {
    // Copies from an earlier edit are dropped first, so a deck that has since disappeared does not
    // linger and no old object is overwritten unreleased.
    clearDummyDeckList();
    for (int kind = 0; kind < 2; ++kind)
        for (const auto& e : m_decks[kind]) {
            if (!e.second) continue;
            // Each copy is an object with its own record, so edits leave m_decks untouched. The
            // reference from new passes to the map, and clearDummyDeckList drops it.
            cDeckInfo* copy = new cDeckInfo;
            copy->setDeckInfo(*e.second->GetDeckInfo());
            m_dummyDecks[kind][e.first] = copy;
        }
}

void cInventory::clearDummyDeckList() {
    releaseMap(m_dummyDecks[0]);
    releaseMap(m_dummyDecks[1]);
}

void cInventory::clearDeckInfoList() {
    clearDummyDeckList();
    releaseMap(m_decks[0]);
    releaseMap(m_decks[1]);
}

// Returns the flagged deck with the lowest number. On false the out pointer is left untouched, so
// callers must test the result first.
bool cInventory::getMainSingleDeckInfo(cDeckInfo** out, bool dummy) {
    // Kind 0 always has a list, so the pointer needs no null check.
    for (const auto& e : *getDeckList(0, dummy)) {
        const stDECK_INFO* d = e.second ? e.second->GetDeckInfo() : nullptr;
        if (d && d->DeckType == 0 && d->MainDeck != 0) {
            if (out) *out = e.second;
            return true;
        }
    }
    return false;
}

// A dual deck is two entries numbered slot * 10 + 1 and slot * 10 + 2. The first flagged entry
// picks the slot, and no other slot is tried if that pair fails the check.
bool cInventory::getMainDualDeckInfo(cDeckInfo** first, cDeckInfo** second) {
    int n = -1;
    for (const auto& e : m_decks[1]) {
        const stDECK_INFO* d = e.second ? e.second->GetDeckInfo() : nullptr;
        if (d && d->MainDeck != 0 && d->DeckType == 1) {
            n = d->DeckNum;
            break;
        }
    }
    if (n == -1) return false;
    // Integer division strips the half: 32 / 10 * 10 is 30, giving decks 31 and 32. The halves
    // come through getDeckInfo, so working copies replace the stored ones here.
    cDeckInfo* a = getDeckInfo(1, n / 10 * 10 + 1);
    cDeckInfo* b = getDeckInfo(1, n / 10 * 10 + 2);
    // Both halves must exist and carry the main flag; otherwise neither out pointer is written.
    if (!a || !b || a->GetDeckInfo()->MainDeck == 0 || b->GetDeckInfo()->MainDeck == 0) return false;
    if (first) *first = a;
    if (second) *second = b;
    return true;
}

// Returns the deck that holds the card, or null. For a dual deck either half's number will do,
// since both halves are searched and the one holding the card is returned.
cDeckInfo* cInventory::checkEquipRondelItemInDeck(int kind, int deckNum, int64_t uid) {
    if (kind == 0) {
        cDeckInfo* d = getDeckInfo(0, deckNum);
        return d && d->isEquipRondelItem(uid) ? d : nullptr;
    }
    if (kind != 1) return nullptr;
    // Deck 32 gives slot 3, so decks 31 and 32 are checked in that order.
    int slot = deckNum / 10;
    for (int half = 1; half <= 2; ++half) {
        cDeckInfo* d = getDeckInfo(1, slot * 10 + half);
        if (d && d->isEquipRondelItem(uid)) return d;
    }
    return nullptr;
}

// Follows the same numbering as the card check, but asks each deck about a lucky item's UID.
cDeckInfo* cInventory::checkEquipSkillItemInDeck(int kind, int deckNum, int64_t uid) {
    if (kind == 0) {
        cDeckInfo* d = getDeckInfo(0, deckNum);
        return d && d->isEquipSkillItem(uid) ? d : nullptr;
    }
    if (kind != 1) return nullptr;
    int slot = deckNum / 10;
    for (int half = 1; half <= 2; ++half) {
        cDeckInfo* d = getDeckInfo(1, slot * 10 + half);
        if (d && d->isEquipSkillItem(uid)) return d;
    }
    return nullptr;
}
