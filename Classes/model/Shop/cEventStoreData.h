#pragma once
// The event store data: the event-store and mileage-store buy counts by seq, as the store
// answers bring them. The patch scene calls Init in its order (that order can be read back).
#include <cstdint>
#include <map>

#include "model/Account/OwnedItemRecords.h"

class cEventStoreData {
public:
    static cEventStoreData* sharedClass();
    static void purgeSharedClass();
    static void purgeSharedClassNull() { purgeSharedClass(); }

    // Forgets every buy count of both stores.
    void Init();
    void InitEventStoreBuyCount() { m_counts.clear(); }
    void InitMileageStoreBuyCount() { m_mileageCounts.clear(); }

    // Inserts, or overwrites the record of the same seq.
    void AddEventStoreBuyCount(const EVENT_STORE_BUY_COUNT& count) {
        const int64_t seq = count.eventStoreSeq;
        m_counts[seq] = count;
    }
    void AddMileageStoreBuyCount(const BUY_ITEM_FOR_STORETYPE& count) {
        const int64_t seq = count.seq;
        m_mileageCounts[seq] = count;
    }
    // Fill out for the entry; false (out zeroed, seq set) when no count is kept.
    bool GetEventStoreBuyCount(int64_t eventStoreSeq, EVENT_STORE_BUY_COUNT& out) const;
    bool GetMileageStoreBuyCount(int64_t seq, BUY_ITEM_FOR_STORETYPE& out) const;

private:
    cEventStoreData() = default;
    std::map<int64_t, EVENT_STORE_BUY_COUNT> m_counts;
    std::map<int64_t, BUY_ITEM_FOR_STORETYPE> m_mileageCounts;
};
