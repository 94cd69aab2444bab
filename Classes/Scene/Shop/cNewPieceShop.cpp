/*
 * Keeps the piece shop's single instance, made on first use, and its entries by item id. Init
 * empties the entries, so a pointer from getNewPieceEventStoreInfo must not be kept across Init or
 * purgeSharedClass.
 */
#include "Scene/Shop/cNewPieceShop.h"

#include "Util/InitOrder.h"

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
    m_entries.clear();
    ++m_initCount;
    m_initStamp = InitOrder::next();
}

const cNewPieceEventStoreInfo* cNewPieceShop::getNewPieceEventStoreInfo(int itemId) const {
    auto it = m_entries.find(itemId);
    return it == m_entries.end() ? nullptr : &it->second;
}
