#pragma once
// Pooled message buffers. A pool holds 20 units of 51,200 bytes made when the pool is
// built; units grow only for larger messages and are freed at shutdown. Two pools live
// for the whole run: one for building messages and inflation scratch space, one for the
// receiving sockets' framing. Main thread only; nothing is locked.
#include <memory>

class CBufferUnit {
public:
    CBufferUnit() = default;
    ~CBufferUnit() { Destroy(); }
    CBufferUnit(const CBufferUnit&) = delete;
    CBufferUnit& operator=(const CBufferUnit&) = delete;

    static constexpr int kDefaultSize = 51200;

    // The buffer after making sure it holds n bytes: a unit without a buffer gets
    // max(n, 51,200) bytes, a smaller one is resized to 2 x n keeping its content.
    // Null when n is negative or memory runs out.
    char* Prepare(int n);
    // A fresh buffer of n zeroed bytes (the old one is freed).
    bool Init(int n);
    // A buffer of n bytes that keeps the first min(n, capacity) bytes.
    bool Resize(int n);
    // Forgets the buffer without freeing it (the caller took it over).
    void Clear();
    void Destroy();

    char* GetBuffer() const { return m_pBuf.get(); }
    int GetCapacity() const { return m_nCapacity; }
    bool IsUsed() const { return m_bUsed != 0; }
    void SetUsed(bool used) { m_bUsed = used ? 1 : 0; }
    void Release() { m_bUsed = 0; }

private:
    unsigned char m_bUsed = 0;
    int m_nCapacity = 0;
    std::unique_ptr<char[]> m_pBuf;
};

class CMsgBuffer {
public:
    static constexpr int kUnitCount = 20;

    CMsgBuffer();
    CMsgBuffer(const CMsgBuffer&) = delete;
    CMsgBuffer& operator=(const CMsgBuffer&) = delete;

    // A free unit, marked used, its buffer not cleared; null when all 20 are used. The search
    // starts after the unit handed out last and wraps from 19 to 0. Every caller writes all it
    // reads or sends (a message's header and each pushed body byte, the framing copy), so
    // clearing a whole unit per message would cost more than the message itself.
    CBufferUnit* TakeFreeBuf();
    void Release(CBufferUnit* unit);
    int GetUsedCount() const;

    // The pool for building messages and inflation; the pool for socket framing.
    static CMsgBuffer& MessagePool();
    static CMsgBuffer& FramingPool();

private:
    CBufferUnit m_units[kUnitCount];
    int m_nLast = -1;
};
