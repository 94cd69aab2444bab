/*
 * Collects the player's owned character cards for a choice list and builds one layout row for
 * each. readyFirst turns the inventory's uids into cards and splits the accepted ones by the rests
 * test, and ownedCardRow then dresses a single card. The owned uid ends up as user value on both
 * row and face, so a touch handler can find the card by walking up from the sender.
 */
#include "TreasureCardRows.h"

#include "ui/CCZqNode.h"
#include "ui/CCZqUILayerEx.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"

namespace treasureui {

namespace {
constexpr int kCharacterCards = 2;
}  // namespace

std::vector<cRondelItem*> readyFirst(int sort, const std::function<bool(cRondelItem*)>& take,
                                     const std::function<bool(cRondelItem*)>& rests) {
    std::vector<cRondelItem*> ready, resting;
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!inventory) return ready;
    std::vector<int64_t> owned;
    inventory->GetHaveItemList(kCharacterCards, owned, sort);
    for (int64_t uid : owned) {
        cRondelItem* card = inventory->GetItem(uid);
        // A uid that finds no card is dropped first, so take and rests never get a null.
        if (!card || !take(card)) continue;
        (rests(card) ? resting : ready).push_back(card);
    }
    // Both parts keep their order: cards 1, 2, 3 with 1 resting come out as 2, 3, 1.
    ready.insert(ready.end(), resting.begin(), resting.end());
    return ready;
}

CCZqUILayerEx* ownedCardRow(const char* file, const char* scene, cRondelItem* card, bool rests,
                            const cCardInfoScene::Handler& handler, int faceTag) {
    CCZqUILayerEx* row = card ? CCZqUILayerEx::simpleUI(file, scene) : nullptr;
    if (!row) return nullptr;
    const stRONDEL_ITEM* item = card->GetHaveItem();
    if (CCZqLayer* holder = row->getControlAsCCZqLayer("<layer>card")) {
        cCardInfoScene* face = cCardInfoScene::create();
        const cCardInfoScene::Handler press = rests ? cCardInfoScene::Handler() : handler;
        if (face && face->InitCardInfo_Treasure(card->getItemInfo(), item->gradeType, item->OwnedItemUID, press)) {
            face->setUserValue(item->OwnedItemUID);
            holder->addChild(face, 0, faceTag);
        }
    }
    row->setUserValue(item->OwnedItemUID);
    return row;
}

}  // namespace treasureui
