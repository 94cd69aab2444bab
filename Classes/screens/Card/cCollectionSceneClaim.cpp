// The claim of a collection: which owned cards or lucky items it consumes, and the request.
#include <set>

#include "client/cNet.h"
#include "cCollectionScene.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/RondelItemManager.h"
#include "model/GlobalTags.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"

namespace {

// Values of achieveType. Types 1 and 2 leave out equipped cards and items, type 4 is sent without
// any material, and other values pick material with no equipped or lock test.
constexpr int kExchangeRepeat = 1;
constexpr int kExchangeOnce = 2;
constexpr int kGetCountRepeat = 4;
constexpr int kCollectCards = 1;
constexpr int kLuckySlots = 4;
constexpr int kItemTypeCube = 26;
// With 7 cubes held the claim of a cube asks first; with 6 it is sent straight away.
constexpr size_t kCubeLimit = 7;

bool consumes(int achieveType) { return achieveType == kExchangeRepeat || achieveType == kExchangeOnce; }

// The card must have a non-null GetHaveItem, which the caller tests beforehand. Without the item
// table or the item info the level is 0, so such a card ranks among the lowest and is picked
// early.
int cardLevel(const cRondelItem* card) {
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    const _ITEM_INFO* info = card->getItemInfo();
    const stRONDEL_ITEM* r = card->GetHaveItem();
    return items && info ? items->GetCharacterCardLevel(info->characterType, r->gradeType, r->EnchantExp) : 0;
}

void showError(const char* key, int tag) { cMessageBox::ShowMessageBoxForPopupManagerTag(6, key, nullptr, tag); }

}  // namespace

namespace {

// What a pick found for one needed material: a uid, nothing (the slot stays short), or a refusal.
enum class Pick { Taken, Short, Refused };

// Asks pick for each material each used slot needs, one at a time, never a uid taken already.
template <class PickFn>
bool chooseMaterials(const NEW_COLLECTION_INFO* row, std::vector<int64_t>& out, PickFn pick) {
    // Shared by all slots of the row, so two slots asking for the same item get different uids:
    // slots of 2 and 1 with three copies owned give three uids. The set is only handed to pick,
    // which must skip what it holds.
    std::set<int64_t> taken;
    for (const NEW_COLLECT_ITEM& slot : row->collectItem) {
        if (slot.itemInfoUID <= 0) continue;
        for (int n = 0; n < slot.count; ++n) {
            int64_t uid = 0;
            const Pick found = pick(slot, taken, uid);
            // The uids found so far stay in out on a refusal, so a caller that gets false must not
            // use them.
            if (found == Pick::Refused) return false;
            // A short slot ends here but the later slots are still asked, and the result is true
            // with fewer uids than the row names.
            if (found == Pick::Short) break;
            taken.insert(uid);
            out.push_back(uid);
        }
    }
    return true;
}

}  // namespace

// Appends to out without clearing it. Each needed card is found by a fresh pass over the inventory
// that keeps the matching card of the lowest level.
bool cCollectionScene::GetMaterialCardUIDList(const NEW_COLLECTION_INFO* row, std::vector<int64_t>& out) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!row || !inventory) return false;
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    const bool exchange = consumes(row->achieveType);
    return chooseMaterials(row, out, [&](const NEW_COLLECT_ITEM& slot, const std::set<int64_t>& taken, int64_t& uid) {
        const cRondelItem* best = nullptr;
        int bestLevel = 0;
        bool metEquipped = false;
        bool lastLocked = false;
        for (const auto& e : inventory->getInvenList()) {
            const cRondelItem* card = e.second;
            const stRONDEL_ITEM* r = card ? card->GetHaveItem() : nullptr;
            // Both the item and the grade must match; a copy of a higher grade does not stand in
            // for a lower one.
            if (!r || r->ItemInfoUID != slot.itemInfoUID || r->gradeType != slot.grade) continue;
            const int64_t id = r->OwnedItemUID;
            if (taken.count(id)) continue;
            // Equipped and locked cards are passed over only when the achieve type consumes them;
            // for the other types they count like any other card.
            if (exchange) {
                if (cUtil::IsEquipCard(me, id) == 0 || cUtil::getEquipRondelItemInDeckListCheckAll(id)) {
                    metEquipped = true;
                    continue;
                }
                lastLocked = card->getIsLock();
                if (lastLocked) continue;
            }
            const int level = cardLevel(card);
            // The strict comparison keeps the first card met on a tie: levels 5, 3, 3 give the
            // second card.
            if (!best || level < bestLevel) {
                best = card;
                bestLevel = level;
            }
        }
        if (best) {
            uid = best->GetHaveItem()->OwnedItemUID;
            return Pick::Taken;
        }
        // Reached only when no usable card was found, so an equipped copy does not stop the claim
        // while a free one is there. This message comes before the one for locked cards.
        if (metEquipped) {
            showError("s9549", tagPOPMGR_instant_Collection_Equip_Error);
            return Pick::Refused;
        }
        if (lastLocked) {
            showError("s4756", tagPOPMGR_instant_Collection_Lock_Error);
            return Pick::Refused;
        }
        // No message here: chooseMaterials goes on with the next slot.
        return Pick::Short;
    });
}

// The counterpart of GetMaterialCardUIDList for lucky items: it matches on SkillUID alone, with no
// grade or lock test, and prefers the lowest enchantNum.
bool cCollectionScene::GetMaterialItemUIDList(const NEW_COLLECTION_INFO* row, std::vector<int64_t>& out) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!row || !inventory) return false;
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    const bool exchange = consumes(row->achieveType);
    // An item counts as equipped if it sits in one of the four slots, 0 to 3, or in deck list 0 or
    // 1.
    auto equipped = [&](int64_t id) {
        for (int s = 0; s < kLuckySlots; ++s)
            if (cUtil::IsEquipSkillItem(me, id, s)) return true;
        return cUtil::getEquipSkillItemInDeckList(0, id) != nullptr || cUtil::getEquipSkillItemInDeckList(1, id) != nullptr;
    };
    return chooseMaterials(row, out, [&](const NEW_COLLECT_ITEM& slot, const std::set<int64_t>& taken, int64_t& uid) {
        const OWNED_SKILL_INFO* best = nullptr;
        bool lastEquipped = false;
        for (const auto& e : inventory->getSkillItemList()) {
            const OWNED_SKILL_INFO* item = e.second ? e.second->GetSkillItem() : nullptr;
            if (!item || item->SkillUID != slot.itemInfoUID) continue;
            const int64_t id = item->ownedSkillUID;
            if (taken.count(id)) continue;
            lastEquipped = exchange && equipped(id);
            if (lastEquipped) continue;
            // The first item met wins a tie in enchantNum, as with the cards.
            if (!best || item->enchantNum < best->enchantNum) best = item;
        }
        if (best) {
            uid = best->ownedSkillUID;
            return Pick::Taken;
        }
        if (lastEquipped) {
            showError("s9549", tagPOPMGR_instant_Collection_Equip_Error);
            return Pick::Refused;
        }
        return Pick::Short;
    });
}

// Returns true once the request has been handed to cNet, which says nothing yet about the answer.
// False means nothing was sent.
bool cCollectionScene::sendCS_ASK_NEW_COLLECTION(int collectId) {
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    const NEW_COLLECTION_INFO* row = items ? items->GetNewCollectionInfo(collectId) : nullptr;
    // The state is tested again at this point because the player may have answered one or two
    // popups since the row was offered.
    if (!row || GetCollectState(row) != 1) return false;
    std::vector<int64_t> chosen;
    // For type 4 chosen stays empty and the request goes out with an empty uid list.
    if (row->achieveType != kGetCountRepeat) {
        const bool ok = row->collectType == kCollectCards ? GetMaterialCardUIDList(row, chosen)
                                                          : GetMaterialItemUIDList(row, chosen);
        if (!ok) return false;
    }
    // The request takes long long elements, and int64_t may be a different type on some platforms,
    // so the uids are copied one by one.
    std::vector<long long> uids;
    for (int64_t uid : chosen)
        if (uid > 0) uids.push_back(uid);
    cNet::sharedClass()->SendCS_ASK_NEW_COLLECTION(collectId, &uids);
    return true;
}

// Ends in one of three ways: a message that the reward cannot be held, a question about the cube
// limit, or the request itself.
void cCollectionScene::ConfirmClaim(int collectId) {
    cGlobal* g = cGlobal::sharedClass();
    RondelItemManager* items = g->getRondelItemManager();
    const NEW_COLLECTION_INFO* row = items ? items->GetNewCollectionInfo(collectId) : nullptr;
    // A row with no reward item gives 0, which skips both limit tests and goes on to the request.
    const int rewardItem = row ? row->rewardItemUID : 0;
    const _ITEM_INFO* reward = rewardItem > 0 ? g->GetItemInfo(rewardItem) : nullptr;
    std::vector<cCubeItem*> cubes;
    if (cInventory* inventory = g->getInventory()) inventory->GetCubeItemListInInven(cubes);
    if (rewardItem > 0 && g->CheckInstantItemMaxCount(rewardItem)) {
        if (cMessageBox* box = cMessageBox::ShowMessageBox(6, "s3969", nullptr)) box->SetBtnText("s3970", nullptr);
    } else if (reward && reward->itemType == kItemTypeCube && cubes.size() >= kCubeLimit) {
        cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(5, "s11431", "", this, &cCollectionScene::OnCommandCubeLimit);
        if (box) {
            box->SetBtnText("s5571", "s5572");
            // The answer arrives later in OnCommandCubeLimit, which gets no collection id, so the
            // id waits here. If the box cannot be added (-1) it is cleared again, as no answer
            // will come.
            m_pendingClaim = collectId;
            if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, tagPOPMGR_instant_cMessageBox_Max_Cube_Error, true) == -1)
                m_pendingClaim = 0;
        }
    } else {
        sendCS_ASK_NEW_COLLECTION(collectId);
    }
    // Closes the reward popup on every path, also when no request was sent. collectId was passed
    // by value, so it does not depend on that popup.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_REWARD_POPUP);
}

void cCollectionScene::OnCommandCubeLimit(engine::Node* node, void* data) {
    (void)node;
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    // A copy of the command, so that the test after the popup's removal does not read the caller's
    // buffer.
    const std::string command = name;
    // Other commands leave both the popup and the waiting claim as they are.
    if (command != "<btn>yesBtn" && command != "<btn>noBtn") return;
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cMessageBox_Max_Cube_Error);
    // Taken and cleared before the send, so a second answer finds 0 and sends nothing.
    const int collectId = m_pendingClaim;
    m_pendingClaim = 0;
    if (command == "<btn>yesBtn" && collectId != 0) sendCS_ASK_NEW_COLLECTION(collectId);
}
