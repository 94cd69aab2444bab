#pragma once
// A piece-shop offer: the piece-store row, the event-store entry that sells it, its kind, sale
// window, buy limit and reset cycle.
#include <cstdint>
#include <string>

#include "model/Account/OwnedItemRecords.h"
#include "model/Data/ShopTableRecords.h"

class cNewPieceEventStoreInfo {
public:
    static constexpr int kKindReset = 4;  // the buy count resets every cycle

    cNewPieceEventStoreInfo() = default;
    cNewPieceEventStoreInfo(int kind, int64_t start, int64_t end, int64_t resetCycle)
        : m_kind(kind), m_start(start), m_end(end), m_resetCycle(resetCycle) {}
    // The offer of a piece-store row as an event-store entry sells it.
    cNewPieceEventStoreInfo(const _NEW_PIECE_STORE& row, const _EVENT_STORE_INFO& entry);
    virtual ~cNewPieceEventStoreInfo() = default;

    const _NEW_PIECE_STORE& getPieceStore() const { return m_row; }
    const _EVENT_STORE_INFO& getEventStoreInfo() const { return m_entry; }
    int getBuyLimit() const { return m_buyLimit; }
    // The buy count, reward count and next buy time of the entry's record, 0 without one.
    int getBuyCount() const;
    int getRewardCount() const;
    int64_t getNextBuyTime() const;
    // The row's name text; for the name "-1" the names of its entries joined by ", ".
    std::string getName() const;

    int getKind() const { return m_kind; }
    int64_t getStartTime() const { return m_start; }
    int64_t getEndTime() const { return m_end; }
    // Seconds; 0 counts as 1.
    int64_t getResetCycle() const { return m_resetCycle; }
    // On sale now (start and end included), and a count-limited offer not bought out.
    bool getStateOnOff() const;

private:
    int m_kind = 0;
    int64_t m_start = 0;
    int64_t m_end = 0;
    int64_t m_resetCycle = 0;
    int m_buyLimit = 0;
    _NEW_PIECE_STORE m_row{};
    _EVENT_STORE_INFO m_entry{};
};
