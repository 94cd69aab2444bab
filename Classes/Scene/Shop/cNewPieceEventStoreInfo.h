#pragma once
// A piece-store entry. (So far its kind, sale window and reset cycle, which the inventory reads
// to tell when the entry's buy count resets.)
#include <cstdint>

class cNewPieceEventStoreInfo {
public:
    static constexpr int kKindReset = 4;  // the buy count resets every cycle

    cNewPieceEventStoreInfo() = default;
    cNewPieceEventStoreInfo(int kind, int64_t start, int64_t end, int64_t resetCycle)
        : m_kind(kind), m_start(start), m_end(end), m_resetCycle(resetCycle) {}
    virtual ~cNewPieceEventStoreInfo() = default;

    int getKind() const { return m_kind; }
    int64_t getStartTime() const { return m_start; }
    int64_t getEndTime() const { return m_end; }
    // Seconds; 0 counts as 1.
    int64_t getResetCycle() const { return m_resetCycle; }
    // On sale now (start and end included).
    bool getStateOnOff() const;

private:
    int m_kind = 0;
    int64_t m_start = 0;
    int64_t m_end = 0;
    int64_t m_resetCycle = 0;
};
