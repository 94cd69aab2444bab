/*
 * Keeps item buff and event buff records in two maps by UID and writes the UID of the matching
 * buff onto the owned cards. The Add methods fill the maps; the Update passes then match each buff
 * to cards by item id and grade. The sign of a card's link tells the kind: positive for an item
 * buff, negative for an event buff, 0 for none. An item buff is linked only if the ability code
 * finds at least one active entry for that card. Links are not cleared when a buff runs out, so
 * readers have to check validity against server time.
 */
#include "cItemBuffManager.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "OwnedItems.h"
#include "cGlobal.h"
#include "cInventory.h"
#include "model/Data/CardTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"

namespace {
cItemBuffManager* s_instance = nullptr;

// Falls back to the key itself while there is no string table, so callers get some text in either
// case.
std::string textOf(const char* key) {
    return gStrTable ? std::string(gStrTable->getText(key).c_str()) : std::string(key);
}

int64_t serverNow() { return cGlobal::sharedClass()->getServerTime(); }

RondelItemManager* itemManager() { return cGlobal::sharedClass()->getRondelItemManager(); }

const _ITEM_INFO* itemRowOf(const stRONDEL_ITEM* card) {
    return card ? cGlobal::sharedClass()->GetItemInfo(card->ItemInfoUID) : nullptr;
}

// The owned cards as a copy of the inventory's map (the links are written while walking).
cInventory::InvenMap ownedCards() {
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    // Without an inventory the map is empty and the linking loops simply do nothing. The copy
    // holds the same card pointers, so links written through it reach the real cards.
    return inv ? inv->getInvenList() : cInventory::InvenMap();
}
}  // namespace


cItemBuffManager* cItemBuffManager::sharedClass() {
    if (!s_instance) s_instance = new cItemBuffManager;
    return s_instance;
}

void cItemBuffManager::purgeSharedClass() {
    if (s_instance) s_instance->release();
    // Cleared so that the next sharedClass call builds a new, empty manager instead of returning
    // the released one.
    s_instance = nullptr;
}

cItemBuffManager::~cItemBuffManager() {
    ClearItemBuffInfo();
    ClearEventBuffInfo();
}

// ---- storage ----

void cItemBuffManager::AddItemBuffInfo(const _ITEM_BUFF_INFO* record) {
    if (!record) return;
    const int64_t key = record->EventBuffUID;
    // The record is copied into the holder, so the caller's buffer need not outlive the call.
    countedmap::findOrCreate(m_itemBuffs, key)->setItemBuffInfo(*record);
}

void cItemBuffManager::AddEventBuffInfo(const _EVENT_ITEM_BUFF_INFO* record) {
    if (!record) return;
    const int64_t key = record->UID;
    countedmap::findOrCreate(m_eventBuffs, key)->setEventBuffInfo(*record);
}

cItemBuffInfo* cItemBuffManager::GetItemBuffInfo(int64_t uid) const { return countedmap::findIn(m_itemBuffs, uid); }

cEventBuffInfo* cItemBuffManager::GetEventBuffInfo(int64_t uid) const {
    // Accepts the UID as stored in the map or as negated in a card link: 42 and -42 find the same
    // buff.
    return countedmap::findIn(m_eventBuffs, uid < 0 ? -uid : uid);
}

void cItemBuffManager::DelItemBuffInfo(int64_t uid) { countedmap::releaseEntry(m_itemBuffs, uid); }

void cItemBuffManager::DelEventBuffInfo(int64_t uid) { countedmap::releaseEntry(m_eventBuffs, uid < 0 ? -uid : uid); }

void cItemBuffManager::Init() {
    ClearItemBuffInfo();
    ClearEventBuffInfo();
}

// Follows the card's link to the record inside the stored holder, so the pointer is good only
// while that holder lives. Whether the buff has expired is not checked here.
_ITEM_BUFF_INFO* cItemBuffManager::GetHaveItemBuff(int64_t cardUid) const {
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    cRondelItem* card = inv ? inv->GetItem(cardUid) : nullptr;
    if (!card || !itemRowOf(card->GetHaveItem())) return nullptr;
    cItemBuffInfo* buff = GetItemBuffInfo(card->getEventBuffUID());
    return buff ? buff->GetItemBuffInfo() : nullptr;
}

// ---- validity ----

bool cItemBuffManager::CheckValidItemBuffApplied(int64_t uid) const {
    cItemBuffInfo* buff = GetItemBuffInfo(uid);
    if (!buff) return false;
    const int64_t end = buff->GetItemBuffInfo()->DurationDate;
    // A negative end means no expiry. At server time 1000, an end of 1000 has already expired and
    // 1001 is still valid.
    return end < 0 || end > serverNow();
}

bool cItemBuffManager::CheckValidEventTarget(int64_t uid) const {
    cEventBuffInfo* buff = GetEventBuffInfo(uid);
    if (!buff) return false;
    const int64_t now = serverNow();
    const _EVENT_ITEM_BUFF_INFO* r = buff->GetEventBuffInfo();
    // Both ends are exclusive: with a window of 100 to 200 the buff holds from 101 to 199.
    return r->START_DATETIME < now && now < r->END_DATETIME;
}

// Takes a card's link as it is and lets the sign choose the check. A card without a link, at 0, is
// never valid.
bool cItemBuffManager::CheckVaildBuffUID(int64_t uid) const {
    if (uid > 0) return CheckValidItemBuffApplied(uid);
    if (uid < 0) return CheckValidEventTarget(uid);
    return false;
}

// ---- linking ----

void cItemBuffManager::linkItemBuff(cItemBuffInfo* buff, cRondelItem* card) const {
    if (!buff || !card) return;
    const _ITEM_BUFF_INFO* b = buff->GetItemBuffInfo();
    const stRONDEL_ITEM* r = card->GetHaveItem();
    if (r->ItemInfoUID != b->StockUID || r->gradeType != b->Grade) return;
    // If no ability is active the card keeps the link it had; nothing is cleared. Otherwise the
    // new link replaces whatever was there, including an event buff's.
    if (CheckEnableItemBuffLevel(b, r)) card->setEventBuffUID(b->EventBuffUID);
}

void cItemBuffManager::UpdateRondelItemBuff() {
    const ItemBuffMap buffs = m_itemBuffs;
    const cInventory::InvenMap cards = ownedCards();
    // Buffs are walked in ascending key order, so if several fit one card, the last one that fits
    // sets the link.
    for (const auto& b : buffs)
        for (const auto& c : cards) linkItemBuff(b.second, c.second);
}

void cItemBuffManager::UpdateRondelItemBuff(cRondelItem* card) {
    if (!card) return;
    const ItemBuffMap buffs = m_itemBuffs;
    for (const auto& b : buffs) linkItemBuff(b.second, card);
}

void cItemBuffManager::UpdateRondelItemBuff(int64_t uid) {
    // Item buff links are positive; 0 and negated event UIDs have nothing to link here.
    if (uid <= 0) return;
    cItemBuffInfo* buff = GetItemBuffInfo(uid);
    if (!buff) return;
    const cInventory::InvenMap cards = ownedCards();
    for (const auto& c : cards) linkItemBuff(buff, c.second);
}

// Matches by item id and grade alone. Neither the event's period nor any ability level is tested,
// so a link may name an event that is not running; CheckVaildBuffUID tells.
void cItemBuffManager::UpdateRondelItemEventBuff() {
    const EventBuffMap buffs = m_eventBuffs;
    const cInventory::InvenMap cards = ownedCards();
    for (const auto& b : buffs) {
        if (!b.second) continue;
        const _EVENT_ITEM_BUFF_INFO* e = b.second->GetEventBuffInfo();
        for (const auto& c : cards) {
            cRondelItem* card = c.second;
            if (!card) continue;
            const stRONDEL_ITEM* r = card->GetHaveItem();
            if (r->ItemInfoUID != e->STOCKUID || r->gradeType != e->GRADE) continue;
            if (card->getEventBuffUID() > 0) continue;  // an item buff stays
            // Negated so that it can't be taken for an item buff. The test above lets negative
            // links through, so when events 7 and 9 both fit, the card goes from -7 to -9.
            card->setEventBuffUID(-e->UID);
        }
    }
}

// ---- abilities ----

int cItemBuffManager::GetBuffAbilityTableCount(int buffUid) const {
    RondelItemManager* items = itemManager();
    const BUFF_ABILITY_INFO* row = items ? items->GetBuffAbilityInfo(buffUid) : nullptr;
    if (!row) return 0;
    int n = 0;
    // Counts only the slots whose level and value are both positive.
    for (const ABILITY_LEVEL& p : row->ability)
        if (p.Level > 0 && p.Value > 0) ++n;
    return n;
}

int cItemBuffManager::cardLevel(const stRONDEL_ITEM* card) const {
    RondelItemManager* items = itemManager();
    const _ITEM_INFO* row = itemRowOf(card);
    // -1 stands for a level that can't be worked out, and callers have to test for it before
    // comparing levels.
    if (!items || !row) return -1;
    return items->GetCharacterCardLevel(row->characterType, card->gradeType, card->EnchantExp);
}

// Builds the text for one entry. Active entries state the effect; locked ones also name the level
// that unlocks them. For the skill kind, Value is a skill id, not an amount.
std::string cItemBuffManager::abilityText(const BUFF_ABILITY_INFO_CL& e, int level,
                                          const stRONDEL_ITEM_SOCKET* socket) const {
    std::string text;
    if (e.kind == kSkillKind) {
        // The skill's strength at the card's own level: the current-level description.
        constexpr int kMode = cUtil::SKILL_DESCRIPTION_MODE_CURRENTLEVEL;
        if (e.active) {
            // Without the card's sockets no jewel bonus: null sockets would mean the own equipped card.
            if (!socket) return cUtil::getSkillMainDescriptionByUID(e.Value, level, kMode, false, nullptr);
            stSOCKET_INFO sockets[3];
            std::memcpy(sockets, socket->Socket, sizeof(sockets));  // never point into the packed record
            return cUtil::getSkillMainDescriptionByUID(e.Value, level, kMode, true, sockets);
        }
        text = textOf("s6698");
        STRINGUTIL::replace(text, "##LEVEL##", e.Level);
        // A locked skill shows the unlock text followed by the skill's description, if it has an
        // id. Sockets are not considered for it.
        if (e.Value >= 1) text += cUtil::getSkillMainDescriptionByUID(e.Value, level, kMode, false, nullptr);
        return text;
    }
    char key[16];
    // Kind 12 has its own keys because the formula below would give s6698 for its locked text,
    // which the skill kind already uses. For the others the key is computed: kind 3 gives s6605
    // when active and s6689 when locked.
    if (e.kind == 12) std::snprintf(key, sizeof(key), "%s", e.active ? "gs3166" : "gs3167");
    else std::snprintf(key, sizeof(key), "s%d", (e.active ? 6602 : 6686) + e.kind);
    text = textOf(key);
    if (!e.active) STRINGUTIL::replace(text, "##LEVEL##", e.Level);
    STRINGUTIL::replace(text, "##VALUE##", e.Value);
    return text;
}

// Fills out with one entry for each ability slot of the buff's table row. On false, out has not
// been touched.
bool cItemBuffManager::GetCharacterBuffAbilityInfo(const _ITEM_BUFF_INFO* buff, const stRONDEL_ITEM* card,
                                                   BUFF_ABILITY_INFO_CL out[kAbilityEntries], bool sortByLevel,
                                                   bool makeTexts, const stRONDEL_ITEM_SOCKET* socket) const {
    if (!buff || !card || !out) return false;
    RondelItemManager* items = itemManager();
    const BUFF_ABILITY_INFO* row = items ? items->GetBuffAbilityInfo(buff->BuffUID) : nullptr;
    if (!row || !itemRowOf(card)) return false;
    const int level = cardLevel(card);
    if (level == -1) return false;
    for (int i = 0; i < kAbilityEntries; ++i) {
        BUFF_ABILITY_INFO_CL& e = out[i];
        // The slot index is kept as the kind because sorting moves the entries away from their
        // slots.
        e.kind = i;
        e.Level = row->ability[i].Level;
        e.Value = row->ability[i].Value;
        // Both the card's level and the buff's apply level must reach the entry. An entry of level
        // 5 stays locked on a level 7 card if ApplyLevel is 4. A negative level marks an entry
        // that is never active.
        e.active = e.Level >= 0 && level >= e.Level && buff->ApplyLevel >= e.Level;
        e.text.clear();
        if (makeTexts) e.text = abilityText(e, level, socket);
    }
    // Sorts in place by ascending level, so entries with a negative level come first.
    if (sortByLevel) {
        for (int i = 0; i + 1 < kAbilityEntries; ++i)
            for (int j = i + 1; j < kAbilityEntries; ++j)
                if (out[j].Level < out[i].Level) std::swap(out[i], out[j]);
    }
    return true;
}

bool cItemBuffManager::CheckEnableItemBuffLevel(const _ITEM_BUFF_INFO* buff, const stRONDEL_ITEM* card) const {
    BUFF_ABILITY_INFO_CL entries[kAbilityEntries];
    // The null socket is fine here because no texts are requested.
    if (!GetCharacterBuffAbilityInfo(buff, card, entries, false, false, nullptr)) return false;
    for (const BUFF_ABILITY_INFO_CL& e : entries)
        if (e.active) return true;
    return false;
}

// Compares the abilities active before and after an enchant. The caller must pass out zeroed,
// since the highest and lowest levels are built up from the values already in it.
bool cItemBuffManager::GetItemBuffGainLevel(int64_t uid, const stRONDEL_ITEM* card, int comparedExp,
                                            int comparedApplyLevel, BUFF_ENCHANT_COMPARE_LEVEL* out) const {
    cItemBuffInfo* holder = GetItemBuffInfo(uid);
    if (!holder || !card || !out) return false;
    const _ITEM_BUFF_INFO* buff = holder->GetItemBuffInfo();
    RondelItemManager* items = itemManager();
    const BUFF_ABILITY_INFO* row = items ? items->GetBuffAbilityInfo(buff->BuffUID) : nullptr;
    const _ITEM_INFO* itemRow = itemRowOf(card);
    if (!row || !itemRow) return false;
    const int nowLevel = items->GetCharacterCardLevel(itemRow->characterType, card->gradeType, card->EnchantExp);
    const int comparedLevel = items->GetCharacterCardLevel(itemRow->characterType, card->gradeType, comparedExp);
    if (nowLevel == -1 || comparedLevel == -1) return false;
    out->comparedApplyLevel = comparedApplyLevel;
    out->applyLevel = buff->ApplyLevel;
    for (const ABILITY_LEVEL& p : row->ability) {
        const int lv = p.Level;
        if (lv <= comparedLevel && lv <= comparedApplyLevel) out->comparedActiveLevel = std::max(out->comparedActiveLevel, lv);
        // An ability is locked if either the card level or the apply level falls short. Take slots
        // of 1, 5 and 10, with the card at level 6 and ApplyLevel 8: the highest active level is 5
        // and the lowest locked one is 10.
        if (lv > nowLevel || lv > buff->ApplyLevel) {
            // 0 means no locked level has been found yet, so the first one is taken as it is and
            // later ones can only lower it.
            if (out->lockedLevel <= 0) out->lockedLevel = lv;
            else if (lv != -1) out->lockedLevel = std::min(out->lockedLevel, lv);
        } else {
            out->activeLevel = std::max(out->activeLevel, lv);
        }
    }
    // True when the highest active level differs between the two states. If the compared card
    // level in that example was 4 with the same apply level, 1 against 5 gives true.
    return out->comparedActiveLevel != out->activeLevel;
}
