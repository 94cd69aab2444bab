/*
 * Lends out reusable byte buffers from a fixed set. A taker gets a unit from TakeFreeBuf, sizes it
 * through Prepare and hands it back with Release, which drops only the used mark, so the memory
 * stays for the next taker. A pointer from Prepare goes stale once a later call replaces the
 * unit's array.
 */
#include "MsgBuffer.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

#include "engine/Log.h"

char* CBufferUnit::Prepare(int n) {
    if (n < 0) return nullptr;
    if (!m_pBuf) {
        if (!Init(std::max(n, kDefaultSize))) return nullptr;
    } else if (m_nCapacity < n) {
        // The bound keeps 2 * n within int. A 51,200-byte unit asked for 60,000 becomes 120,000;
        // if that fails, the old buffer and its content remain.
        if (n > INT_MAX / 2 || !Resize(2 * n)) return nullptr;
    }
    return m_pBuf.get();
}

bool CBufferUnit::Init(int n) {
    Destroy();
    if (n <= 0) return false;
    m_pBuf.reset(new (std::nothrow) char[n]);
    if (!m_pBuf) {
        engine::logError("CBufferUnit: out of memory for %d bytes", n);
        return false;
    }
    std::memset(m_pBuf.get(), 0, n);
    m_nCapacity = n;
    return true;
}

bool CBufferUnit::Resize(int n) {
    if (n <= 0) return false;
    std::unique_ptr<char[]> grown(new (std::nothrow) char[n]);
    if (!grown) {
        engine::logError("CBufferUnit: out of memory for %d bytes", n);
        return false;
    }
    int keep = std::min(n, m_nCapacity);
    if (m_pBuf && keep > 0) std::memcpy(grown.get(), m_pBuf.get(), keep);
    if (n > keep) std::memset(grown.get() + keep, 0, n - keep);
    m_pBuf = std::move(grown);
    m_nCapacity = n;
    return true;
}

void CBufferUnit::Clear() {
    // The pointer must be fetched with GetBuffer before this call, since the unit keeps no trace
    // of it afterwards.
    static_cast<void>(m_pBuf.release());  // the caller owns it now
    m_nCapacity = 0;
}

void CBufferUnit::Destroy() {
    m_pBuf.reset();
    m_nCapacity = 0;
}

CMsgBuffer::CMsgBuffer() {
    for (CBufferUnit& unit : m_units) unit.Init(CBufferUnit::kDefaultSize);
}

CBufferUnit* CMsgBuffer::TakeFreeBuf() {
    // Counting from 1 to 20 tries the last lent unit last; after unit 19 the search starts at 0.
    for (int step = 1; step <= kUnitCount; ++step) {
        int index = (m_nLast + step) % kUnitCount;
        if (index < 0) index += kUnitCount;
        CBufferUnit& unit = m_units[index];
        if (unit.IsUsed()) continue;
        unit.SetUsed(true);
        m_nLast = index;
        return &unit;
    }
    return nullptr;
}

void CMsgBuffer::Release(CBufferUnit* unit) {
    if (unit) unit->Release();
}

int CMsgBuffer::GetUsedCount() const {
    int used = 0;
    for (const CBufferUnit& unit : m_units) used += unit.IsUsed() ? 1 : 0;
    return used;
}

CMsgBuffer& CMsgBuffer::MessagePool() {
    static CMsgBuffer pool;
    return pool;
}

CMsgBuffer& CMsgBuffer::FramingPool() {
    static CMsgBuffer pool;
    return pool;
}
