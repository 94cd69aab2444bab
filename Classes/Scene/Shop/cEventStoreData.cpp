/*
 * Keeps event store buy counts by entry in one shared instance, created on first use and again
 * after a purge.
 */
#include "Scene/Shop/cEventStoreData.h"

#include <cstring>

#include "Util/InitOrder.h"

namespace {
cEventStoreData* s_instance = nullptr;
}

cEventStoreData* cEventStoreData::sharedClass() {
    if (!s_instance) s_instance = new cEventStoreData;
    return s_instance;
}

void cEventStoreData::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

void cEventStoreData::Init() {
    // Clears the counts only; the Init counter keeps growing.
    m_counts.clear();
    ++m_initCount;
    m_initStamp = InitOrder::next();
}

bool cEventStoreData::GetEventStoreBuyCount(int64_t eventStoreSeq, EVENT_STORE_BUY_COUNT& out) const {
    auto it = m_counts.find(eventStoreSeq);
    if (it == m_counts.end()) {
        // Zeroed first, since clearing afterwards would wipe the sequence number too.
        std::memset(&out, 0, sizeof(out));
        out.eventStoreSeq = eventStoreSeq;
        return false;
    }
    out = it->second;
    return true;
}
