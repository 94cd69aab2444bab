// The collection progress the server keeps, and whether a collection can be claimed now.
#include <algorithm>
#include <cstring>

#include "wire/NetProtocol.h"
#include "cCollectionInfoList.h"
#include "cCollectionScene.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/GlobalTags.h"
#include "screens/Common/cMessageBox.h"
#include "engine/Log.h"

namespace {

// Values of a row's collectType. They decide which inventory list GetCollectOwendMaterialCount
// searches; a row with another type counts no materials at all.
constexpr int kCollectCards = 1;
constexpr int kCollectLuckyItems = 2;
// Values of a row's achieveType. The first two can be finished for good, the repeat kind never is;
// a type not listed here is judged by its materials alone and cannot reach kDone.
constexpr int kExchangeOnce = 2;
constexpr int kOwnedOnce = 3;
constexpr int kGetCountRepeat = 4;

// The results of GetCollectState, which also returns -1 for a null row. GetCollectSortList groups
// by these three values, so a new state would need its own pass there or its rows would drop out
// of the list.
constexpr int kNotYet = 0;
constexpr int kClaimable = 1;
constexpr int kDone = 2;

}  // namespace

//   8129 body: uint16 count, then count x {int32 collectUID, int32 accomplish, int32 complete}
void cCollectionScene::OnReceive(int id, char* data, int length) {
    if (!data || length < 0) return;
    if (id == netid::CSC_NEW_COLLECTION_RESULT) {
        OnReceiveClaimResult(data, length);
        return;
    }
    if (id != netid::CSC_NEW_COLLECTION_LIST) return;
    uint16_t count = 0;
    if (length < static_cast<int>(sizeof count)) {
        engine::logError("collection: list of %d bytes is short", length);
        return;
    }
    std::memcpy(&count, data, sizeof count);
    // The whole body is measured before anything is stored. Three entries of 12 bytes need 2 + 3 *
    // 12 = 38 bytes; a body of 37 is refused, while extra bytes at the end are ignored.
    const size_t need = sizeof count + static_cast<size_t>(count) * sizeof(stNewCollection);
    if (need > static_cast<size_t>(length)) {
        engine::logError("collection: list of %u entries does not fit %d bytes", count, length);
        return;
    }
    // The list replaces all earlier progress instead of merging with it. Clearing comes after the
    // length checks, so a malformed message leaves the previous progress in place. If an id occurs
    // twice, the later entry wins.
    m_collections.clear();
    for (uint16_t i = 0; i < count; ++i) {
        stNewCollection entry{};
        std::memcpy(&entry, data + sizeof count + i * sizeof entry, sizeof entry);
        const int collectId = entry.collectUID;
        m_collections[collectId] = entry;
    }
}

// Null means the server has reported no progress for this id. The pointer leads into m_collections
// and must not be kept across messages, since the next list clears the map.
const stNewCollection* cCollectionScene::GetCollection(int collectId) const {
    auto it = m_collections.find(collectId);
    return it == m_collections.end() ? nullptr : &it->second;
}

// Counts inventory entries, one per entry. A card must match both item id and grade, while a lucky
// item is matched by its SkillUID alone and grade is ignored. Without an inventory the count is 0,
// so a required material reads as not owned.
int cCollectionScene::GetCollectOwendMaterialCount(int collectType, int itemId, int grade) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!inventory) return 0;
    int owned = 0;
    if (collectType == kCollectCards) {
        for (const auto& e : inventory->getInvenList()) {
            const stRONDEL_ITEM* card = e.second ? e.second->GetHaveItem() : nullptr;
            if (card && card->ItemInfoUID == itemId && card->gradeType == grade) ++owned;
        }
    } else if (collectType == kCollectLuckyItems) {
        for (const auto& e : inventory->getSkillItemList())
            if (e.second && e.second->GetSkillItem()->SkillUID == itemId) ++owned;
    }
    return owned;
}

int cCollectionScene::GetCollectState(const NEW_COLLECTION_INFO* row) const {
    if (!row) return -1;
    const int achieve = row->achieveType;
    const stNewCollection* state = GetCollection(row->collectID);
    // The repeat kind ignores the inventory and works from the server's counters. Each claim uses
    // up one batch: with need 10, accomplish 25 and complete 1, 15 are left and it is claimable;
    // with complete 2 only 5 are left and it is not. The 64-bit product keeps large counters from
    // overflowing.
    if (achieve == kGetCountRepeat) {
        if (!state) return kNotYet;
        const int64_t need = row->collectItem[0].count;
        const int64_t left = static_cast<int64_t>(state->accomplish) - need * state->complete;
        return left >= need ? kClaimable : kNotYet;
    }
    // Tested before the materials, because a player may still own the items after claiming and the
    // row would otherwise look claimable again.
    if ((achieve == kExchangeOnce || achieve == kOwnedOnce) && state && state->complete > 0) return kDone;
    for (const NEW_COLLECT_ITEM& item : row->collectItem) {
        const int itemId = item.itemInfoUID;
        // An id of zero or less marks an unused slot, which asks for nothing.
        if (itemId <= 0) continue;
        if (GetCollectOwendMaterialCount(row->collectType, itemId, item.grade) < item.count) return kNotYet;
    }
    return kClaimable;
}

//   8130 body: uint32 result (1 success with notice, 2 success), stNewCollection, uint8 notice,
//   uint32 n, n x int64 consumed uid, uint16 m, m x 8 bytes not used here
void cCollectionScene::OnReceiveClaimResult(const char* data, int length) {
    // With a 12-byte entry the fixed part is 4 + 12 + 1 + 4 = 21 bytes. The first consumed uid
    // starts right after it, and even a refusal must be this long to be read.
    constexpr size_t kHead = 4 + sizeof(stNewCollection) + 1 + 4;
    const size_t size = static_cast<size_t>(length);
    if (size < kHead) {
        engine::logError("collection: claim answer of %d bytes is short", length);
        return;
    }
    uint32_t result = 0;
    std::memcpy(&result, data, sizeof result);
    if (result != 1 && result != 2) {
        cMessageBox::ShowMessageBoxForPopupManagerTag(6, "s9548", nullptr, tagPOPMGR_instant_Collection_Reward_Error);
        return;
    }
    stNewCollection entry{};
    std::memcpy(&entry, data + 4, sizeof entry);
    uint32_t consumed = 0;
    std::memcpy(&consumed, data + 4 + sizeof entry + 1, sizeof consumed);
    // Dividing the remaining bytes avoids multiplying a count taken from the message. The
    // subtraction cannot wrap because size was checked against kHead above. A 40-byte answer
    // leaves 19 bytes, room for 2 uids, so a count of 3 is refused before any state changes.
    if (consumed > (size - kHead) / sizeof(int64_t)) {
        engine::logError("collection: claim answer of %u items does not fit %d bytes", consumed, length);
        return;
    }
    const int collectId = entry.collectUID;
    const bool notice = data[4 + sizeof entry] != 0;
    if (result == 1) checkShowRewardItemPopup(collectId, notice);
    m_collections[collectId] = entry;
    if (cInventory* inventory = cGlobal::sharedClass()->getInventory())
        for (uint32_t i = 0; i < consumed; ++i) {
            int64_t uid = 0;
            std::memcpy(&uid, data + kHead + i * sizeof uid, sizeof uid);
            // The message gives only uids, not which kind of item each belongs to, so removal is
            // tried for both kinds.
            inventory->DelSkillItem(uid);
            inventory->DelItem(uid);
        }
    // Refreshed last, so that states worked out from now on see both the new progress and the
    // reduced inventory.
    if (m_currentTab != kTabNone) UpdateTabList(m_currentTab);
}

void cCollectionScene::checkShowRewardItemPopup(int collectId, bool notice) {
    constexpr int kTopLuckyGrade = 5;
    cGlobal* g = cGlobal::sharedClass();
    RondelItemManager* items = g->getRondelItemManager();
    const NEW_COLLECTION_INFO* row = items ? items->GetNewCollectionInfo(collectId) : nullptr;
    if (!row) return;
    const int rewardId = row->rewardItemUID;
    const _ITEM_INFO* item = rewardId > 0 ? g->getItemInfo(rewardId) : nullptr;
    // Top lucky: the reward is a lucky-item store entry (not the default lucky item) of no lucky item or of the top grade.
    bool topLucky = false;
    int skillId = 0;
    if (cCollectionInfoList::GetRewardStoreLuckyItem(row, skillId)) {
        SkillManager* skills = g->getSkillManager();
        const _SKILL_UID_INFO* lucky = skillId != 0 && skills ? skills->GetSkillUIDInfo(skillId) : nullptr;
        topLucky = skillId == 0 || (lucky && lucky->itemGrade == kTopLuckyGrade);
    }
    const int type = item ? int{item->itemType} : 0;
    // For item types 1, 2 and 40 the box depends on the notice flag; other types, including a
    // reward without an item row (type 0), pass this test. A top lucky reward needs the flag as
    // well. So without notice, type 3 gets the "v59_1294" box, while type 1 or a top lucky reward
    // gets none.
    const bool shown = (type == 1 || type == 2 || type == 40) ? notice : true;
    if (!topLucky) {
        if (shown) cMessageBox::ShowMessageBoxForPopupManager(0, notice ? "v59_1384" : "v59_1294", "s9469");
    } else if (notice && shown) {
        cMessageBox::ShowMessageBoxForPopupManager(0, "v59_1384", "s9469");
    }
}

// The returned pointers refer to rows inside the item manager's map; the caller does not own them.
// Rows that are switched off or of another type are left out, and without an item manager the list
// is empty.
std::vector<const NEW_COLLECTION_INFO*> cCollectionScene::GetCollectSortList(int collectType) const {
    std::vector<const NEW_COLLECTION_INFO*> rows;
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    if (!items) return rows;
    for (const auto& e : items->GetNewCollectionInfoMap())
        if (e.second.onoff != 0 && e.second.collectType == collectType) rows.push_back(&e.second);
    // The stable sort keeps rows with equal collectOrder in the map's order, so ties do not swap
    // places between calls.
    std::stable_sort(rows.begin(), rows.end(), [](const NEW_COLLECTION_INFO* a, const NEW_COLLECTION_INFO* b) {
        return a->collectOrder < b->collectOrder;
    });
    // Four groups, each in collectOrder: the focus collection when claimable, claimable, open, done.
    std::vector<const NEW_COLLECTION_INFO*> sorted;
    auto take = [&](auto keep) {
        for (const NEW_COLLECTION_INFO* row : rows)
            if (keep(row)) sorted.push_back(row);
    };
    const int focus = m_focusCollection;
    // A focus of 0 means no focus. A focus row that is not claimable gets no special place and
    // falls into the open or done group. With A open, B claimable, C done and D the claimable
    // focus, the result is D, B, A, C.
    auto isFocus = [&](const NEW_COLLECTION_INFO* r) { return focus != 0 && r->collectID == focus; };
    take([&](const NEW_COLLECTION_INFO* r) { return isFocus(r) && GetCollectState(r) == kClaimable; });
    take([&](const NEW_COLLECTION_INFO* r) { return !isFocus(r) && GetCollectState(r) == kClaimable; });
    take([&](const NEW_COLLECTION_INFO* r) { return GetCollectState(r) == kNotYet; });
    take([&](const NEW_COLLECTION_INFO* r) { return GetCollectState(r) == kDone; });
    return sorted;
}
