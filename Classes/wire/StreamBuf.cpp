/*
 * Queues bytes in one array of fixed capacity. Data enters through AddData, or is written at
 * GetTail and then counted with AddUsedSize; DelData drops what has been consumed.
 */
#include "StreamBuf.h"

#include <cstring>
#include <new>

#include "engine/Log.h"

bool CStreamBuf::Init(int n) {
    Destroy();
    if (n <= 0) return false;
    m_pBuf.reset(new (std::nothrow) char[n]);
    if (!m_pBuf) {
        engine::logError("CStreamBuf: out of memory for %d bytes", n);
        return false;
    }
    m_nCapacity = n;
    return true;
}

int CStreamBuf::AddData(const void* src, int n) {
    if (!m_pBuf || !src || n <= 0 || n > GetFreeSize()) return 0;
    std::memcpy(m_pBuf.get() + m_nUsed, src, n);
    m_nUsed += n;
    return n;
}

bool CStreamBuf::AddUsedSize(int n) {
    if (n < 0 || n > GetFreeSize()) return false;
    m_nUsed += n;
    return true;
}

bool CStreamBuf::DelData(int n) {
    if (n < 0 || n > m_nUsed) return false;
    // Source and target can overlap, hence memmove: with 10 used, removing 4 shifts 6 bytes down.
    // Removing everything needs no move.
    if (n > 0 && n < m_nUsed) std::memmove(m_pBuf.get(), m_pBuf.get() + n, m_nUsed - n);
    m_nUsed -= n;
    return true;
}

int CStreamBuf::GetData(void* dst, int cap) {
    int n = PeekData(dst, cap);
    if (n > 0) m_nUsed = 0;
    return n;
}

int CStreamBuf::PeekData(void* dst, int cap) const {
    // All or nothing: a cap below the used size copies nothing, and GetData then keeps the bytes
    // queued.
    if (!dst || !m_pBuf || m_nUsed == 0 || m_nUsed > cap) return 0;
    std::memcpy(dst, m_pBuf.get(), m_nUsed);
    return m_nUsed;
}

void CStreamBuf::Destroy() {
    m_pBuf.reset();
    m_nCapacity = 0;
    m_nUsed = 0;
}
