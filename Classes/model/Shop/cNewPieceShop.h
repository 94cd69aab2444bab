#pragma once
// The puzzle shop: the puzzle-store row the player wished for, which the purchase request reads
// to decide whether a wished-item notice may follow, its entries by item id, which the item shop
// asks whether a package may be listed, and Init, which the patch scene calls while it loads.
#include <cstdint>
#include <map>

#include "cNewPieceEventStoreInfo.h"
#include "model/Data/ClientTableRecords.h"

class CCZqLayer;
namespace engine {
class Node;
}

class cNewPieceShop {
public:
    static cNewPieceShop* sharedClass();
    static void purgeSharedClass();
    static void purgeSharedClassNull() { purgeSharedClass(); }

    // Forgets the wish, the entries and the over-the-limit flag.
    void Init();
    // The server refused more puzzle pieces; the shop tells the player when it next shows.
    void setMaxPieceError(bool v) { m_maxPieceError = v; }
    bool getMaxPieceError() const { return m_maxPieceError; }

    // 0 or less: no wish.
    int getShopPieceZzimIndex() const { return m_zzimIndex; }
    void setShopPieceZzimIndex(int index) { m_zzimIndex = index; }

    // Takes an event-store entry that sells a puzzle-store row: stored while on sale, an offer of a
    // later list replacing the earlier one of its index. Stored offers stay until Init, also
    // when a later list leaves them out. False when the entry sells no puzzle-store row.
    bool checkNAdd(const _EVENT_STORE_INFO& entry);

    void setNewPieceEventStoreInfo(int itemId, const cNewPieceEventStoreInfo& entry) { m_entries[itemId] = entry; }
    // Every stored offer by puzzle-store index.
    const std::map<int, cNewPieceEventStoreInfo>& getOffers() const { return m_entries; }
    // The entry of the item, or null.
    const cNewPieceEventStoreInfo* getNewPieceEventStoreInfo(int itemId) const;

private:
    bool m_maxPieceError = false;
    cNewPieceShop() = default;
    int m_zzimIndex = 0;
    std::map<int, cNewPieceEventStoreInfo> m_entries;

    // ---- the sale tests of the puzzle shop screens (cNewPieceShopLimits.cpp) ----
public:
    // A row with more than one present entry (stock id above 0) is a pack; a null row counts as one.
    static bool CheckPieceItemCount(const _NEW_PIECE_STORE* row);
    // 0 buyable, 1 bought out, 2 period over, 4 periodic offer over; 0 for null.
    static int CheckPieceItemLimit(const cNewPieceEventStoreInfo* offer);
    // Limit kind 1, 3 or 4 with the buy count at its limit.
    static bool IsBoughtOut(const cNewPieceEventStoreInfo& offer);
    // Limit kind 2, 3 or 4 with a sale end that has passed.
    static bool IsExpired(const cNewPieceEventStoreInfo& offer);
    // The slide number of a side-menu row (the int32 after the category id).
    static int32_t SlideNumber(const stPieceShopLayout2& row);
    static int32_t SlideNumber(const stPieceShopLayout3& row);
    // Less-than of two side-menu rows by their slide number.
    static bool SortShopPieceSideMenuLayout2(const stPieceShopLayout2& a, const stPieceShopLayout2& b);
    static bool SortShopPieceSideMenuLayout3(const stPieceShopLayout3& a, const stPieceShopLayout3& b);

    // The picture of a single-item row (its first entry) in the layer; true when a touchable
    // card (character or lucky item, pressed towards the puzzle layer commandTarget) was added.
    static bool SetItemUI(engine::Node* commandTarget, const _NEW_PIECE_STORE* row, CCZqLayer* layer);
};
