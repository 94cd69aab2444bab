/*
 * Joins a piece-store row with its event-store entry and tells whether the offer is on. Both rows
 * are copied in, so the offer doesn't depend on the lifetime of its sources, while the buy counts
 * are looked up in cEventStoreData by the entry's seq at each call and so follow later purchases.
 */
#include "cNewPieceEventStoreInfo.h"

#include <cstring>

#include "cEventStoreData.h"
#include "model/Account/cGlobal.h"

namespace {
constexpr int kKindCountLimited = 1;
}

cNewPieceEventStoreInfo::cNewPieceEventStoreInfo(const _NEW_PIECE_STORE& row, const _EVENT_STORE_INFO& entry)
    : m_kind(row.iStore_Type),
      m_start(entry.start_DateTime),
      m_end(entry.end_DateTime),
      m_resetCycle(entry.BuyResetCycleDate),
      m_buyLimit(entry.buyLimit) {
    std::memcpy(&m_row, &row, sizeof m_row);
    std::memcpy(&m_entry, &entry, sizeof m_entry);
}

namespace {
EVENT_STORE_BUY_COUNT buyCount(const _EVENT_STORE_INFO& entry) {
    EVENT_STORE_BUY_COUNT count{};
    const int64_t seq = entry.eventStoreSeq;
    // Zeroed again after a failed lookup, so the getters give 0 whatever the call left in count.
    if (!cEventStoreData::sharedClass()->GetEventStoreBuyCount(seq, count)) std::memset(&count, 0, sizeof count);
    return count;
}
}  // namespace

int cNewPieceEventStoreInfo::getBuyCount() const { return buyCount(m_entry).BuyCount; }
int cNewPieceEventStoreInfo::getRewardCount() const { return buyCount(m_entry).RewardCount; }
// The whole 64-bit time: its low 32 bits alone would wrap.
int64_t cNewPieceEventStoreInfo::getNextBuyTime() const { return buyCount(m_entry).NextBuyTime; }

bool cNewPieceEventStoreInfo::getStateOnOff() const {
    const int64_t now = cGlobal::sharedClass()->getServerTime();
    if (now < m_start || now > m_end) return false;
    if (m_kind == kKindCountLimited) {
        EVENT_STORE_BUY_COUNT count{};
        const int64_t seq = m_entry.eventStoreSeq;
        // With a limit of 3, counts 0 to 2 keep the offer on and 3 turns it off; without a record
        // it stays on.
        if (cEventStoreData::sharedClass()->GetEventStoreBuyCount(seq, count) && count.BuyCount >= m_buyLimit)
            return false;
    }
    return true;
}
