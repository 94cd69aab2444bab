/*
 * Keeps two maps of owned objects, jewels by jewel id and socket records by card UID, and answers
 * questions about them from the jewel table. Records enter through the Add methods, which merge
 * into or replace an existing entry; an entry leaves when its quantity reaches zero, when it is
 * deleted, or when the lists are cleared. While the tutorial script runs, the lookups answer with
 * dummy objects held by the manager instead of map entries. The ability methods read only table
 * rows, so they work for jewels the player does not own.
 */
#include "cJewelManager.h"

#include <limits>

#include "cAccountHost.h"
#include "cGlobal.h"
#include "cInventory.h"
#include "model/CNewSignManager.h"
#include "model/Data/DiceJewelRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "ui/Text/StringUtil.h"
#include "model/cOutGameScript.h"
#include "ui/Text/cStringTable.h"

namespace {
cJewelManager* s_instance = nullptr;
constexpr int kOutGameJewelTutorial = 3;
constexpr int kAbilityTextFirst = 6602;  // "s6602" for ability 0 ... "s6613" for ability 11
constexpr int kAbilityTexts = 12;

RondelItemManager* items() { return cGlobal::sharedClass()->getRondelItemManager(); }

// A quantity sum that cannot wrap: the server's deltas are outside input.
int32_t saturatedSum(int32_t a, int32_t b) {
    // Two 32-bit values always fit their sum in 64 bits, so the limits are tested before
    // narrowing: 2147483640 + 10 gives 2147483647 instead of a negative number.
    int64_t s = static_cast<int64_t>(a) + b;
    if (s > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (s < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(s);
}
}  // namespace

const JEWEL_INFO* cJewelItem::GetHaveItemInfo() const {
    RondelItemManager* m = items();
    return m ? m->GetJewelInfo(m_item.JewelID) : nullptr;
}

cJewelManager* cJewelManager::sharedClass() {
    if (!s_instance) s_instance = new cJewelManager;
    return s_instance;
}

void cJewelManager::purgeSharedClass() {
    delete s_instance;
    // Without this reset the next sharedClass() would hand out the deleted object; with it, a new
    // and empty manager is built.
    s_instance = nullptr;
}

// The maps hold plain pointers, so their own destructors would not release the objects.
cJewelManager::~cJewelManager() {
    ClearJewelItemList();
    ClearJewelBindItemList();
}

bool cJewelManager::scriptJewelTutorial() const {
    const cOutGameScript& script = cOutGameScript::get();
    return script.getIsOutGameLayer() && script.GetCheckOutGameKind(kOutGameJewelTutorial);
}

// --- storage ---

void cJewelManager::AddJewelItem(stRONDEL_JEWEL* record, bool isNew) {
    // For a jewel already held, Quantity is a change and not a total: holding 3, a record of 2
    // gives 5, and a record of -3 gives 0 and removes the entry.
    if (!record) return;
    const int jewelId = record->JewelID;
    auto it = m_jewels.find(jewelId);
    if (it != m_jewels.end() && it->second) {
        int32_t sum = saturatedSum(it->second->GetHaveItem()->Quantity, record->Quantity);
        // The caller's record is overwritten too, so after the call it carries the new total
        // instead of the change.
        record->Quantity = sum;
        if (sum == 0) {
            DelJewelItem(jewelId);
        } else {
            // The newest record decides the mark: a later record that is not new clears it.
            it->second->setIsNew(isNew);
            it->second->setHaveItem(stRONDEL_JEWEL{jewelId, sum});
        }
    } else {
        // A first record must bring at least one jewel; otherwise nothing is stored and nothing is
        // announced.
        if (record->Quantity < 1) return;
        cJewelItem* jewel = new cJewelItem;
        jewel->setHaveItem(*record);
        jewel->setIsNew(isNew);
        m_jewels[jewelId] = jewel;
    }
    if (!isNew) return;
    CNewSignManager::sharedClass()->setNewJewel(true);
    cAccountHost::get().UpdateJewelTab(1);
}

// Releases the object before erasing the entry, because the entry holds the pointer. This
// invalidates iterators to it, so AddJewelItem must not touch its own iterator after calling here.
void cJewelManager::DelJewelItem(int jewelId) {
    auto it = m_jewels.find(jewelId);
    if (it == m_jewels.end()) return;
    if (it->second) it->second->release();
    m_jewels.erase(it);
}

cJewelItem* cJewelManager::GetJewelItem(int jewelId) {
    // During the tutorial every id gets the dummy, even one the player owns or one that does not
    // exist.
    if (scriptJewelTutorial()) return &m_dummyJewel;
    auto it = m_jewels.find(jewelId);
    return it == m_jewels.end() ? nullptr : it->second;
}

void cJewelManager::AddJewelBindItem(const stRONDEL_ITEM_SOCKET* record) {
    // A card is stored only if its first socket is open. A record that fails this leaves an
    // earlier binding of the same card as it was.
    if (!record || record->OwnedItemUID == 0 || record->Socket[0].GroupID == 0) return;
    const int64_t cardUid = record->OwnedItemUID;
    auto it = m_binds.find(cardUid);
    if (it != m_binds.end() && it->second) {
        // Refilled in place, so pointers handed out earlier by GetJewelBindItem stay valid and see
        // the new sockets.
        it->second->setHaveItem(*record);
        return;
    }
    cJewelBindItem* bind = new cJewelBindItem;
    bind->setHaveItem(*record);
    m_binds[cardUid] = bind;
}

void cJewelManager::DelJewelBindItem(int64_t cardUid) {
    auto it = m_binds.find(cardUid);
    if (it == m_binds.end()) return;
    if (it->second) it->second->release();
    m_binds.erase(it);
}

cJewelBindItem* cJewelManager::GetJewelBindItem(int64_t cardUid) {
    // Unlike GetJewelItem, the dummy answers only for its own card UID; other cards are still
    // looked up in the map during the tutorial.
    if (scriptJewelTutorial() && m_dummySocketCard.GetHaveItem()->OwnedItemUID == cardUid) return &m_dummySocketCard;
    auto it = m_binds.find(cardUid);
    return it == m_binds.end() ? nullptr : it->second;
}

void cJewelManager::ClearSocketCardDummyList() {
    // The card dummies belong to the inventory and are skipped when it does not exist; the socket
    // card below is the manager's own and is reset either way.
    if (gGlobal && gGlobal->getInventory())
        for (int i = 0; i < cInventory::kCardScreenDummies; ++i) {
            stRONDEL_ITEM* r = gGlobal->getInventory()->getCardScreenDummy(i)->GetHaveItem();
            r->OwnedItemUID = 0;
            r->ItemInfoUID = 0;
        }
    stRONDEL_ITEM_SOCKET* d = m_dummySocketCard.GetHaveItem();
    d->OwnedItemUID = 0;
    for (stSOCKET_INFO& s : d->Socket) s = stSOCKET_INFO{0, 0};
}

// Takes the dummy's quantity off the owned jewel of the same id, then wipes the dummy: with 5
// owned and a dummy of 2, 3 remain. The wipe must come last, since both the id and the amount are
// read from the dummy.
void cJewelManager::ClearJewelDummyList() {
    stRONDEL_JEWEL* dummy = m_dummyJewel.GetHaveItem();
    auto it = m_jewels.find(dummy->JewelID);
    if (it != m_jewels.end() && it->second && it->second->GetHaveItem()->Quantity > 0) {
        stRONDEL_JEWEL* owned = it->second->GetHaveItem();
        owned->Quantity = saturatedSum(owned->Quantity, -dummy->Quantity);
    }
    std::memset(dummy, 0, sizeof(*dummy));
}

void cJewelManager::Init() {
    // The jewel list is emptied before ClearJewelDummyList runs, so that step finds no owned jewel
    // to subtract from and only wipes the dummy.
    ClearJewelItemList();
    ClearJewelBindItemList();
    ClearSocketCardDummyList();
    ClearJewelDummyList();
    ClearDummyJewelBindItem();
}

// Appends to out without clearing it, sorted by the table's display order. The first argument is
// ignored, and jewels lacking a jewel row or an item row are left out.
void cJewelManager::GetHaveItemList(int, std::vector<cJewelItem*>& out) const {
    std::map<int, cJewelItem*> byOrder;  // the lowest jewel id of a display order is listed
    for (const auto& e : m_jewels) {
        if (!e.second || !GetJewelInfo(e.first)) continue;
        const _ITEM_INFO* row = cGlobal::sharedClass()->getItemInfo(e.first);
        if (!row) continue;
        // emplace does not overwrite, and m_jewels is walked by rising id: if jewels 10 and 12
        // share display order 5, only 10 is listed.
        byOrder.emplace(static_cast<int>(row->displayOrder), e.second);
    }
    for (const auto& e : byOrder) out.push_back(e.second);
}

// --- sockets and abilities ---

int cJewelManager::GetActiveSocketCount(const stSOCKET_INFO* three) {
    // Counts open sockets whether or not a jewel is set in them: groups 4, 0, 2 give 2. A non-null
    // pointer must lead to three entries.
    if (!three) return 0;
    int n = 0;
    for (int i = 0; i < kSocketCount; ++i)
        if (three[i].GroupID > 0) ++n;
    return n;
}

int cJewelManager::GetActiveSocketCount(int64_t cardUid) {
    cJewelBindItem* bind = GetJewelBindItem(cardUid);
    return bind ? GetActiveSocketCount(bind->GetHaveItem()->Socket) : 0;
}

const JEWEL_INFO* cJewelManager::GetJewelInfo(int jewelId) const {
    RondelItemManager* m = items();
    return m ? m->GetJewelInfo(jewelId) : nullptr;
}

// The skill is looked at only when there is no ability at all, so a row with one ability and a
// SkillType still answers 0.
int cJewelManager::getJewelType(int jewelId) const {
    const JEWEL_INFO* row = GetJewelInfo(jewelId);
    if (!row) return -1;
    int k = 0;
    for (int v : row->ability)
        if (v != 0) ++k;
    if (k > 1) return 1;
    if (k == 0 && row->SkillType >= 1) return 2;
    return 0;
}

// A found ability never has the value 0, so test the second number to see whether there is one;
// index 0 alone can also mean the first ability.
std::pair<int, int> cJewelManager::GetJewelAbility(int jewelId) const {
    const JEWEL_INFO* row = GetJewelInfo(jewelId);
    if (row)
        for (int i = 0; i < kAbilityCount; ++i)
            if (row->ability[i] != 0) return {i, row->ability[i]};
    return {0, 0};
}

// Given sockets take precedence over the record. Rows of out that belong to empty sockets are not
// written, so the caller has to set the array beforehand.
bool cJewelManager::GetJewelAbilityInfo(const stRONDEL_ITEM_SOCKET* record, int out[kSocketCount][13],
                                        const stSOCKET_INFO* sockets) const {
    static_assert(kAbilityCount == 13, "thirteen ability slots");
    if (!record && !sockets) return false;
    const stSOCKET_INFO* use = sockets ? sockets : record->Socket;
    // From a record only the first n sockets are read, n being the number of open ones, which
    // relies on open sockets standing at the front.
    int n = sockets ? kSocketCount : GetActiveSocketCount(record->Socket);
    for (int i = 0; i < n; ++i) {
        int jewel = use[i].JewelID;
        if (jewel < 1) continue;
        const _ITEM_INFO* row = cGlobal::sharedClass()->getItemInfo(jewel);
        const JEWEL_INFO* info = GetJewelInfo(jewel);
        // One unknown jewel fails the whole call, though rows of earlier sockets may already be
        // filled.
        if (!row || row->itemType != kItemTypeJewel || !info) return false;
        for (int j = 0; j < kAbilityCount; ++j) out[i][j] = info->ability[j];
    }
    return true;
}

// Skill jewels (type 2) are described by the skill type's text, which the skill table of this
// client does not name yet: they answer the empty text.
std::string cJewelManager::GetJewelAbilityInfoByText(int jewelId) const {
    int type = getJewelType(jewelId);
    // Type -1, a missing row, also ends here, which is why the row below is used without a null
    // test.
    if (type != 0 && type != 1) return "";
    const JEWEL_INFO* row = GetJewelInfo(jewelId);
    std::string text;
    // Covers twelve of the thirteen slots; the last one adds no line. A value of 5 in slot 2 takes
    // the text "s6604" and puts 5 in place of ##VALUE##.
    for (int j = 0; j < kAbilityTexts; ++j) {
        if (row->ability[j] == 0) continue;
        std::string key = "s" + std::to_string(kAbilityTextFirst + j);
        std::string line = gStrTable ? std::string(gStrTable->getText(key.c_str()).c_str()) : key;
        STRINGUTIL::replace(line, "##VALUE##", std::to_string(row->ability[j]).c_str());
        if (!text.empty()) text += "\n";
        text += line;
    }
    return text;
}
