#pragma once
// The package shop: its package list, as the shop screens receive it, and the sale record of
// an item in it.
#include <array>
#include <vector>

#include "Util/Account/OwnedItemRecords.h"

class cPackageShop {
public:
    static cPackageShop* sharedClass();
    static void purgeSharedClass();

    std::vector<_EVENT_STORE_INFO>& GetPackageItemVector() { return m_packages; }
    // The first row of the item that is current, or a hidden-shop row of the open hidden shop.
    const _EVENT_STORE_INFO* getEventStoreInfo(int itemId) const;

private:
    cPackageShop() = default;
    std::vector<_EVENT_STORE_INFO> m_packages;

    // ---- what the event store and package ticket messages hand over ----
public:
    // Takes a package entry (product type 3) into the package list; false for other entries.
    bool CheckPackageItemList(const _EVENT_STORE_INFO& row);
    void clearPackageItemList() { m_packages.clear(); }
    // A package ticket record (16 bytes) as received, replacing one of the same first 8 bytes.
    void setPackageTicketInfo(const char* record);
    static constexpr int kPackageTicketSize = 16;
    const std::vector<std::array<char, kPackageTicketSize>>& getPackageTickets() const { return m_tickets; }

private:
    std::vector<std::array<char, kPackageTicketSize>> m_tickets;
};
