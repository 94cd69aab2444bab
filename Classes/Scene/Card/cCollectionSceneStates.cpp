// The collection progress the server keeps, and whether a collection can be claimed now.
#include <cstring>

#include "Net/NetProtocol.h"
#include "Scene/Card/cCollectionScene.h"
#include "Util/Account/OwnedItems.h"
#include "Util/Account/PlayerRecords.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cInventory.h"
#include "engine/Log.h"

namespace {

// The first two are collectType values and the other three achieveType values, so the two
// constants equal to 2 never meet in one comparison.
constexpr int kCollectCards = 1;
constexpr int kCollectLuckyItems = 2;
constexpr int kExchangeOnce = 2;
constexpr int kOwnedOnce = 3;
constexpr int kGetCountRepeat = 4;

constexpr int kNotYet = 0;
constexpr int kClaimable = 1;
constexpr int kDone = 2;

}  // namespace

//   8129 body: uint16 count, then count x {int32 collectUID, int32 accomplish, int32 complete}
void cCollectionScene::OnReceive(int id, char* data, int length) {
    if (id != netid::CSC_NEW_COLLECTION_LIST || !data || length < 0) return;
    uint16_t count = 0;
    if (length < static_cast<int>(sizeof count)) {
        engine::logError("collection: list of %d bytes is short", length);
        return;
    }
    std::memcpy(&count, data, sizeof count);
    // The whole list is measured before the old one is dropped, so a short message leaves the
    // stored progress as it was. A count of 3 needs 2 + 3 * 12 = 38 bytes; extra bytes at the end
    // are ignored.
    const size_t need = sizeof count + static_cast<size_t>(count) * sizeof(stNewCollection);
    if (need > static_cast<size_t>(length)) {
        engine::logError("collection: list of %u entries does not fit %d bytes", count, length);
        return;
    }
    // The list replaces the stored progress and is not merged: a collection missing from it has no
    // entry afterwards.
    m_collections.clear();
    for (uint16_t i = 0; i < count; ++i) {
        stNewCollection entry{};
        std::memcpy(&entry, data + sizeof count + i * sizeof entry, sizeof entry);
        // The id is copied out because a field of a packed struct should not be bound to the
        // reference that operator[] takes. If an id comes twice, the later entry wins.
        const int collectId = entry.collectUID;
        m_collections[collectId] = entry;
    }
}

// The pointer leads into m_collections, so it must not be kept across the next list, which clears
// the map.
const stNewCollection* cCollectionScene::GetCollection(int collectId) const {
    auto it = m_collections.find(collectId);
    return it == m_collections.end() ? nullptr : &it->second;
}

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
    if (achieve == kGetCountRepeat) {
        if (!state) return kNotYet;
        const int64_t need = row->collectItem[0].count;
        // Every claim uses up one full need of the running counter. With need 10, accomplish 25
        // and complete 1, 15 are left and a claim is open; after the second claim 5 are left and
        // it is not. This kind therefore never reports done.
        const int64_t left = static_cast<int64_t>(state->accomplish) - need * state->complete;
        return left >= need ? kClaimable : kNotYet;
    }
    // Other achieve types ignore earlier claims and depend only on the materials owned now.
    if ((achieve == kExchangeOnce || achieve == kOwnedOnce) && state && state->complete > 0) return kDone;
    for (const NEW_COLLECT_ITEM& item : row->collectItem) {
        const int itemId = item.itemInfoUID;
        // An item id of 0 or less marks an unused place in the row and asks for nothing.
        if (itemId <= 0) continue;
        if (GetCollectOwendMaterialCount(row->collectType, itemId, item.grade) < item.count) return kNotYet;
    }
    return kClaimable;
}
