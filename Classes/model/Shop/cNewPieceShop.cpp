/*
 * Files the puzzle offers that are on sale in a map by item id, held by one instance made on first
 * use. checkNAdd finds the puzzle row through the inventory's item manager and builds the offer;
 * lookups return pointers into the map, which Init and purgeSharedClass invalidate.
 */
#include "cNewPieceShop.h"

#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/RondelItemManager.h"

namespace {
cNewPieceShop* s_instance = nullptr;
}

cNewPieceShop* cNewPieceShop::sharedClass() {
    if (!s_instance) s_instance = new cNewPieceShop;
    return s_instance;
}

void cNewPieceShop::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

void cNewPieceShop::Init() {
    m_zzimIndex = 0;
    m_maxPieceError = false;
    m_entries.clear();
}

const cNewPieceEventStoreInfo* cNewPieceShop::getNewPieceEventStoreInfo(int itemId) const {
    auto it = m_entries.find(itemId);
    return it == m_entries.end() ? nullptr : &it->second;
}

bool cNewPieceShop::checkNAdd(const _EVENT_STORE_INFO& entry) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    RondelItemManager* items = inventory ? inventory->getRondelItemManager() : nullptr;
    const int itemId = entry.iteminfoUID;
    const NEW_PIECE_STORE* row = items ? items->GetPieceStore(itemId) : nullptr;
    if (!row) return false;
    cNewPieceEventStoreInfo offer(*row, entry);
    // An offer not on sale is skipped, leaving an earlier one of that item in place.
    if (offer.getStateOnOff()) m_entries[itemId] = offer;
    return true;
}
