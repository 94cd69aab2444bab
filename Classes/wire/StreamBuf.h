#pragma once
// The byte queue behind a socket's send and receive sides: its bytes always start at the
// array's beginning; removing from the front moves the rest down.
#include <memory>

class CStreamBuf {
public:
    CStreamBuf() = default;
    ~CStreamBuf() { Destroy(); }
    CStreamBuf(const CStreamBuf&) = delete;
    CStreamBuf& operator=(const CStreamBuf&) = delete;

    // Frees any array and allocates n bytes; false (and empty) for n <= 0 or no memory.
    bool Init(int n);
    // Appends n bytes when they fit: n, else 0 and nothing appended.
    int AddData(const void* src, int n);
    // Counts n more bytes as used after the caller wrote them into the free tail.
    bool AddUsedSize(int n);
    // Removes n bytes from the front.
    bool DelData(int n);
    // Copies all used bytes out and empties the buffer when they fit in cap; the count or 0.
    int GetData(void* dst, int cap);
    // As GetData without removing.
    int PeekData(void* dst, int cap) const;
    void Destroy();
    void Reset() { m_nUsed = 0; }

    char* GetBuffer() const { return m_pBuf.get(); }
    char* GetTail() const { return m_pBuf ? m_pBuf.get() + m_nUsed : nullptr; }
    int GetUsedSize() const { return m_nUsed; }
    int GetCapacity() const { return m_nCapacity; }
    int GetFreeSize() const { return m_nCapacity - m_nUsed; }

private:
    std::unique_ptr<char[]> m_pBuf;
    int m_nCapacity = 0;
    int m_nUsed = 0;
};
