/*
 * Keeps a byte queue in one circular array. The free count, not the two positions, tells full from
 * empty, because the positions are equal in both cases.
 */
#include "RingBuffer.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/Log.h"

RingBuffer::RingBuffer(int size) {
    if (size > 0) m_pBuf.reset(new (std::nothrow) char[size]);
    if (!m_pBuf) {
        if (size > 0) engine::logError("RingBuffer: out of memory for %d bytes", size);
        // Size and free count stay 0 here, so Write and Read return 0 before reaching the modulo
        // by size.
        return;
    }
    m_nSize = size;
    Empty();
}

RingBuffer::~RingBuffer() = default;

int RingBuffer::Write(const char* src, int n) {
    if (!src || n <= 0 || m_nFree == 0) return 0;
    n = std::min(n, m_nFree);
    // Bytes that fit before the array's end: with size 10, position 8 and n 5, 2 go to 8 and 3 to
    // 0.
    int first = std::min(n, m_nSize - m_nWrite);
    std::memcpy(m_pBuf.get() + m_nWrite, src, first);
    if (n > first) std::memcpy(m_pBuf.get(), src + first, n - first);
    m_nWrite = (m_nWrite + n) % m_nSize;
    m_nFree -= n;
    return n;
}

int RingBuffer::Read(char* dst, int n) {
    if (!dst || n <= 0 || GetReadAvail() == 0) return 0;
    n = std::min(n, GetReadAvail());
    int first = std::min(n, m_nSize - m_nRead);
    std::memcpy(dst, m_pBuf.get() + m_nRead, first);
    if (n > first) std::memcpy(dst + first, m_pBuf.get(), n - first);
    m_nRead = (m_nRead + n) % m_nSize;
    m_nFree += n;
    return n;
}

void RingBuffer::Empty() {
    if (m_pBuf) std::memset(m_pBuf.get(), 0, m_nSize);
    m_nRead = 0;
    m_nWrite = 0;
    m_nFree = m_nSize;
}
