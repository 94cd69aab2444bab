/*
 * Keeps the buy counts of two stores in separate maps behind one lazily created instance. Lookups
 * copy records out, so callers hold no references into the maps.
 */
#include "cEventStoreData.h"

#include <cstring>


namespace {
cEventStoreData* s_instance = nullptr;
}

cEventStoreData* cEventStoreData::sharedClass() {
    if (!s_instance) s_instance = new cEventStoreData;
    return s_instance;
}

void cEventStoreData::purgeSharedClass() {
    // Pointers obtained earlier dangle after this; the next sharedClass call creates an empty
    // store.
    delete s_instance;
    s_instance = nullptr;
}

void cEventStoreData::Init() {
    InitEventStoreBuyCount();
    InitMileageStoreBuyCount();
}

bool cEventStoreData::GetEventStoreBuyCount(int64_t eventStoreSeq, EVENT_STORE_BUY_COUNT& out) const {
    auto it = m_counts.find(eventStoreSeq);
    if (it == m_counts.end()) {
        // A caller that ignores the false result still reads zero counts.
        std::memset(&out, 0, sizeof(out));
        out.eventStoreSeq = eventStoreSeq;
        return false;
    }
    out = it->second;
    return true;
}

bool cEventStoreData::GetMileageStoreBuyCount(int64_t seq, BUY_ITEM_FOR_STORETYPE& out) const {
    auto it = m_mileageCounts.find(seq);
    if (it == m_mileageCounts.end()) {
        std::memset(&out, 0, sizeof(out));
        out.seq = seq;
        return false;
    }
    out = it->second;
    return true;
}
