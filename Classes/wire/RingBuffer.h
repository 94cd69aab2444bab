#pragma once
// The network client's store of whole received messages. Write never overwrites unread
// bytes; both operations wrap at the end of the array.
#include <memory>

class RingBuffer {
public:
    explicit RingBuffer(int size);
    ~RingBuffer();
    RingBuffer(const RingBuffer&) = delete;
    RingBuffer& operator=(const RingBuffer&) = delete;

    // Copies up to n bytes in; the count written (0 for null, n <= 0 or a full ring).
    int Write(const char* src, int n);
    // Copies up to n bytes out; the count read (0 for null, n <= 0 or an empty ring).
    int Read(char* dst, int n);
    // Clears the array and frees every byte.
    void Empty();

    int GetSize() const { return m_nSize; }
    int GetWriteAvail() const { return m_nFree; }
    int GetReadAvail() const { return m_nSize - m_nFree; }

private:
    std::unique_ptr<char[]> m_pBuf;
    int m_nSize = 0;
    int m_nRead = 0;
    int m_nWrite = 0;
    int m_nFree = 0;
};
