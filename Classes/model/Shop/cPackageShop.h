#pragma once
// The package shop: the package rows (a row per package ticket of the ticket table, then the
// package entries of the event store) and the package tickets the player holds.
#include <cstdint>
#include <map>
#include <vector>

#include "model/Account/OwnedItemRecords.h"

// A held package ticket as the server reports it.
#pragma pack(push, 1)
struct stPackageInfo {
    int32_t PackageID;         // item id of the ticket
    int32_t LastRewardTerm;    // days rewarded so far
    int32_t BeforeRewardTerm;  // the previous value
    int32_t BuyCount;
};
#pragma pack(pop)
static_assert(sizeof(stPackageInfo) == 16, "stPackageInfo is 16 bytes");

class cPackageShop {
public:
    static constexpr int kCategoryPackage = 15;
    // The product types the shop writes into ticket rows.
    static constexpr int kTicketNotHeld = -1;
    static constexpr int kTicketHeld = -2;
    // A ticket's rows stay offered while rewarded for at most this many days.
    static constexpr int kTicketLastTerm = 13;
    // A ticket rewards one day's items on each of this many days.
    static constexpr int kTicketDays = 14;
    // Ticket rows' seq: the ticket index above this base.
    static constexpr int64_t kTicketSeqBase = static_cast<int64_t>(0x70000000) << 32;

    static cPackageShop* sharedClass();
    static void purgeSharedClass();
    static void purgeSharedClassNull() { purgeSharedClass(); }

    void Init() { clearPackageSellList(); }
    // Empties the rows and the held tickets, then adds a row per package ticket.
    void clearPackageSellList();
    void clearPackageItemList() { clearPackageSellList(); }
    // Appends an entry whose item is a package (true); false for others.
    bool CheckPackageItemList(const _EVENT_STORE_INFO& row);

    std::vector<_EVENT_STORE_INFO>& GetPackageItemVector() { return m_packages; }
    // The first row of the item that is current, or a hidden-shop row of the open hidden shop.
    const _EVENT_STORE_INFO* getEventStoreInfo(int itemId) const;
    // The buy-count record's counts of the item's current row; 0 without either.
    int GetPackageItemBuyCount(int itemId) const;
    int GetPackageItemRewardCount(int itemId) const;

    // The held ticket, or null.
    const stPackageInfo* getPackageTicketInfo(int packageId) const;
    // A ticket state from the server: a new reward day is announced; a ticket rewarded for at
    // most 13 days (or whose row still sells) is held, and while one is held the other ticket
    // rows are not offered.
    void setPackageTicketInfo(const stPackageInfo& info);

private:
    cPackageShop() = default;
    std::vector<_EVENT_STORE_INFO> m_packages;
    std::map<int, stPackageInfo> m_tickets;
};
