#pragma once
// The package shop. (So far its package list, as the shop screens receive it, and the sale
// record of an item in it.)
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
};
