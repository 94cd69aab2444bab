#pragma once
// The event store data. So far the buy counts by entry, which the owned event-store records ask
// for, and Init, which the patch scene calls in its order (that order can be read back).
#include <cstdint>
#include <map>

#include "Util/Account/OwnedItemRecords.h"

class cEventStoreData {
public:
    static cEventStoreData* sharedClass();
    static void purgeSharedClass();

    // Forgets every buy count.
    void Init();
    int getInitCount() const { return m_initCount; }
    // The InitOrder number of the last Init, 0 before the first.
    int getInitStamp() const { return m_initStamp; }

    void SetEventStoreBuyCount(const EVENT_STORE_BUY_COUNT& count) { m_counts[count.eventStoreSeq] = count; }
    // Fills out for the entry; false (out zeroed, seq set) when no count is kept.
    bool GetEventStoreBuyCount(int64_t eventStoreSeq, EVENT_STORE_BUY_COUNT& out) const;

private:
    cEventStoreData() = default;
    int m_initCount = 0;
    int m_initStamp = 0;
    std::map<int64_t, EVENT_STORE_BUY_COUNT> m_counts;
};
