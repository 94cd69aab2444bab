/*
 * Keeps the package rows and ticket records in the order they arrive and finds the row of an item
 * that can be sold now. One item may have several rows, and the first that qualifies wins.
 */
#include "Scene/Shop/cPackageShop.h"

#include <cstring>

#include "Util/Account/cGlobal.h"

namespace {
cPackageShop* s_instance = nullptr;
}

cPackageShop* cPackageShop::sharedClass() {
    if (!s_instance) s_instance = new cPackageShop;
    return s_instance;
}

void cPackageShop::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

// A hidden-shop row answers while its hidden shop is open; any other row while it is current
// (its end excluded).
const _EVENT_STORE_INFO* cPackageShop::getEventStoreInfo(int itemId) const {
    constexpr int kHiddenProduct = 3;
    const cGlobal* g = cGlobal::sharedClass();
    const int64_t now = g->getServerTime();
    for (const _EVENT_STORE_INFO& p : m_packages) {
        if (p.iteminfoUID != itemId) continue;
        // The -1 test keeps a row with no hidden index from matching a global index that is also
        // -1. A hidden row that fails here can still qualify by its dates below.
        if (p.ProductType == kHiddenProduct && p.HiddenIDX != -1 && p.HiddenIDX == g->getHiddenProductIndex()) return &p;
        if (p.start_DateTime <= now && now < p.end_DateTime) return &p;
    }
    return nullptr;
}

bool cPackageShop::CheckPackageItemList(const _EVENT_STORE_INFO& row) {
    constexpr int kPackageProduct = 3;
    if (row.ProductType != kPackageProduct) return false;
    // Growing the list can move its rows, so a pointer from getEventStoreInfo must not be used
    // after this.
    m_packages.push_back(row);
    return true;
}

void cPackageShop::setPackageTicketInfo(const char* record) {
    if (!record) return;
    std::array<char, kPackageTicketSize> ticket{};
    std::memcpy(ticket.data(), record, ticket.size());
    // The first 8 bytes act as the key: a known ticket is overwritten in its place, so each key is
    // kept once.
    for (auto& kept : m_tickets)
        if (std::memcmp(kept.data(), ticket.data(), 8) == 0) {
            kept = ticket;
            return;
        }
    m_tickets.push_back(ticket);
}
