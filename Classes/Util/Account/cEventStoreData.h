#pragma once
// The event store's buy counts as the shop screens track them. (So far the counts by entry,
// which the owned event-store records ask for.)
#include <cstdint>
#include <map>

#include "Util/Account/OwnedItemRecords.h"

class cEventStoreData {
public:
    static cEventStoreData* sharedClass();
    static void purgeSharedClass();

    void Init() { m_counts.clear(); }
    void SetEventStoreBuyCount(const EVENT_STORE_BUY_COUNT& count) { m_counts[count.eventStoreSeq] = count; }
    // Fills out for the entry; false (out zeroed, seq set) when no count is kept.
    bool GetEventStoreBuyCount(int64_t eventStoreSeq, EVENT_STORE_BUY_COUNT& out) const;

private:
    cEventStoreData() = default;
    std::map<int64_t, EVENT_STORE_BUY_COUNT> m_counts;
};
