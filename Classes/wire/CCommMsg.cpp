/*
 * Builds, opens, inflates and compresses messages over one buffer pointer, a total length and a
 * position. While building, the buffer is a pool unit the message owns, and Reserve is the one
 * place where it grows. While reading, the pointer is borrowed and no unit is held, so pushes fail
 * and Destroy merely unbinds. A received packet is descrambled first and inflated second, because
 * an outgoing one is compressed before it is scrambled.
 */
#include "CCommMsg.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <new>

#include "Compress.h"
#include "engine/Log.h"

using namespace nethdr;

int CCommMsg::CompressSizeLimit = 200;
int CCommMsg::CompressReservedType = COMPRESS_KIND_ZLIB;

int CCommMsg::VSTRING::Length() const { return pLength ? Read16(pLength) : 0; }

std::string CCommMsg::VSTRING::String() const {
    if (!pText) return std::string();
    // Length() counts the NUL, so strnlen normally stops one byte earlier; the bound keeps the
    // scan inside the field when no NUL is there.
    return std::string(pText, strnlen(pText, static_cast<size_t>(Length())));
}

void CCommMsg::Destroy() {
    if (m_pUnit) CMsgBuffer::MessagePool().Release(m_pUnit);
    m_pUnit = nullptr;
    m_pBuf = nullptr;
    m_nTotal = 0;
    m_nPos = 0;
}

int CCommMsg::SetHeader(int id) { return SetHeader(id, kHeaderSize); }

int CCommMsg::SetHeader(int id, int size) {
    // A message can be built again: the earlier unit goes back first, so pointers taken from
    // earlier pushes are dead after this.
    Destroy();
    // Not cleared: the header is cleared below and every body byte is written by the push
    // that reserves it, so nothing past the written part is ever read or sent. Clearing the
    // whole 51,200-byte unit cost more than compressing a small body.
    CBufferUnit* unit = CMsgBuffer::MessagePool().TakeFreeBuf();
    if (!unit) {
        engine::logError("CCommMsg::SetHeader(%d): no free message buffer", id);
        return 0;
    }
    char* buf = unit->Prepare(std::max(size, kHeaderSize));
    if (!buf) {
        // m_pUnit is not set yet, so Destroy would not give this unit back.
        unit->Release();
        return 0;
    }
    m_pUnit = unit;
    m_pBuf = buf;
    std::memset(buf, 0, kHeaderSize);
    buf[0] = 'V';
    buf[1] = 'k';
    SetMsgIdField(buf, static_cast<uint16_t>(id));
    SetState(buf, kStatePlain);
    m_nTotal = kHeaderSize;
    m_nPos = kHeaderSize;
    return 1;
}

// Room for n more body bytes at the end; the buffer may move.
char* CCommMsg::Reserve(int n) {
    // Written as a subtraction so the test cannot overflow; it also refuses to grow a message that
    // was bound for reading.
    if (!m_pUnit || n <= 0 || n > INT_MAX / 4 - m_nTotal) return nullptr;
    char* buf = m_pUnit->Prepare(m_nTotal + n);
    if (!buf) return nullptr;
    // Addresses handed out by earlier pushes still point at the old place if the buffer moved;
    // keep offsets across pushes, as PushVSTR does.
    m_pBuf = buf;
    char* at = buf + m_nTotal;
    m_nTotal += n;
    m_nPos += n;
    // The header's length follows each push, so the message is consistent after any of them:
    // pushing 134 bytes into an empty one gives total 150, body length 134.
    SetBodyLength(buf, BodyLength(buf) + static_cast<uint32_t>(n));
    return at;
}

int CCommMsg::PushData(void** where, const void* src, int n) {
    char* at = (src && n > 0) ? Reserve(n) : nullptr;
    if (at) std::memcpy(at, src, n);
    if (where) *where = at;
    return at ? 1 : 0;
}

int CCommMsg::PushData(const void* src, int n) { return PushData(nullptr, src, n); }

int CCommMsg::PushVSTR(VSTRING& s, const char* text) {
    s = VSTRING();
    if (!text) text = "";
    // The cap keeps chars + 1 within the uint16 count: 65,534 + 1 = 65,535. "abc" is written as 04
    // 00 61 62 63 00.
    int chars = static_cast<int>(strnlen(text, 65534));
    int at = m_nTotal;
    char* p = Reserve(2 + chars + 1);
    if (!p) return 0;
    Write16(p, static_cast<uint16_t>(chars + 1));
    std::memcpy(p + 2, text, chars);
    p[2 + chars] = '\0';
    s.pLength = m_pBuf + at;
    s.pText = m_pBuf + at + 2;
    return 1;
}

int CCommMsg::GetHeader(char* data, int len) {
    Destroy();
    if (!data) return 0;
    // Widened to 64 bits because the length is an unsigned 32-bit claim from the wire and adding
    // 16 could wrap.
    if (len < kHeaderSize || static_cast<int64_t>(BodyLength(data)) + kHeaderSize > len) {
        engine::logError("CCommMsg::GetHeader: message longer than its buffer (%d bytes)", len);
        return 0;
    }
    if (State(data) == kStateScrambled && !DecodeAll(data, len)) {
        engine::logError("CCommMsg::GetHeader: check value mismatch");
        return 0;
    }
    if (IsCompressedType(CompressType(data))) {
        unsigned char* p = reinterpret_cast<unsigned char*>(data);
        if (DePressAll(&p, len) < 0) return 0;
    }
    m_pBuf = data;
    // The length is read only now, since inflation rewrites it in the header.
    m_nTotal = kHeaderSize + static_cast<int>(BodyLength(data));
    m_nPos = kHeaderSize;
    return 1;
}

int CCommMsg::OpenPacket(char* packet, int len, int* id, char** body, int* bodyLength) {
    // The reader serves only for its checks; it owns no unit, so its destructor leaves the packet
    // alone.
    CCommMsg reader;
    if (!reader.GetHeader(packet, len)) return 0;
    if (id) *id = MsgIdField(packet);
    if (body) *body = packet + kHeaderSize;
    if (bodyLength) *bodyLength = static_cast<int>(BodyLength(packet));
    return 1;
}

int CCommMsg::BindBody(char* body, int len) {
    Destroy();
    if (!body || len < 0) return 0;
    m_pBuf = body;
    m_nTotal = len;
    // Positions count from the body here, not from a header as after GetHeader, so GetTotalSize is
    // then the body length alone.
    m_nPos = 0;
    return 1;
}

int CCommMsg::Get(char* packet, int len) {
    char* body = nullptr;
    int bodyLength = 0;
    if (!OpenPacket(packet, len, nullptr, &body, &bodyLength)) {
        // Drops any earlier binding, so a failed Get does not leave the previous message readable.
        Destroy();
        return 0;
    }
    return GetBody(body, bodyLength);
}

int CCommMsg::TakeData(void** where, int n) {
    if (where) *where = nullptr;
    if (!m_pBuf || n < 0 || n > m_nTotal - m_nPos) return 0;
    if (n == 0) return 1;
    if (where) *where = m_pBuf + m_nPos;
    m_nPos += n;
    return 1;
}

int CCommMsg::TakeVSTR(VSTRING& s) {
    s = VSTRING();
    int start = m_nPos;
    void* lenField = nullptr;
    if (!TakeData(&lenField, 2)) return 0;
    int count = Read16(lenField);
    void* text = nullptr;
    // The count includes the NUL, so even an empty text has 1. Zero is refused before count - 1 is
    // used as an index.
    if (count == 0 || !TakeData(&text, count) || static_cast<char*>(text)[count - 1] != '\0') {
        engine::logError("CCommMsg::TakeVSTR: counted string cut short or unterminated");
        // Gives back the two length bytes already taken.
        m_nPos = start;
        return 0;
    }
    s.pLength = static_cast<char*>(lenField);
    s.pText = static_cast<char*>(text);
    return 1;
}

bool CCommMsg::IsCompress(int bodyLength) {
    // The limit itself is still sent plain: with 200, compression is tried from 201 bytes.
    return bodyLength > CompressSizeLimit && CompressReservedType != 0;
}

void CCommMsg::SetCompressSizeLimit(int n) {
    if (n > kMaxCompressSizeLimit) return;
    CompressSizeLimit = n;
}

int CCommMsg::CompressAll(unsigned char* src, unsigned char* dst, int dstCapacity) {
    uint32_t bodyLength = BodyLength(src);
    // The wanted kind is read from dst, not src, so the caller must have copied and marked the
    // header there first.
    int kind = CompressType(dst);
    if (kind == 0) return static_cast<int>(bodyLength);
    if (dstCapacity < kHeaderSize + 4) return -1;
    Write32(dst + kHeaderSize, bodyLength);
    unsigned long out = static_cast<unsigned long>(dstCapacity - kHeaderSize - 4);
    if (!UtilCompress(kind, dst + kHeaderSize + 4, out, src + kHeaderSize, bodyLength)) return -1;
    SetCompressType(dst, static_cast<uint8_t>(kind * 10));
    // The four bytes of the uncompressed length belong to the new body.
    return static_cast<int>(out) + 4;
}

int CCommMsg::DePressAll(unsigned char** msg, int bufLen) {
    if (!msg || !*msg) return -1;
    unsigned char* p = *msg;
    int64_t bodyLength = BodyLength(p);
    if (!IsCompressedType(CompressType(p))) return static_cast<int>(bodyLength);
    if (bodyLength < 4 || kHeaderSize + bodyLength > bufLen) {
        engine::logError("CCommMsg::DePressAll: compressed body does not fit its buffer");
        return -1;
    }
    // The claim is tested against both the fixed ceiling and the caller's buffer before memory is
    // asked for.
    int64_t claimed = Read32(p + kHeaderSize);
    if (claimed > kMaxInflatedBodyLength || kHeaderSize + claimed > bufLen) {
        engine::logError("CCommMsg::DePressAll: uncompressed length %lld too large for %d bytes",
                         static_cast<long long>(claimed), bufLen);
        return -1;
    }
    // Inflated into a scratch buffer kept by the thread, not a pool unit: a unit is cleared
    // whole each time it is handed out, which cost more than the inflation of a small body.
    // The message is only written once inflation succeeded, so a failure leaves it as it was.
    const int capacity = static_cast<int>(claimed) + kInflateSlack;
    unsigned char* out = InflateScratch(static_cast<size_t>(capacity));
    if (!out) {
        engine::logError("CCommMsg::DePressAll: no memory for %d bytes of scratch", capacity);
        return -1;
    }
    unsigned long outLen = static_cast<unsigned long>(capacity);
    bool ok = UtilDecompress(CompressType(p), out, outLen, p + kHeaderSize + 4, static_cast<unsigned long>(bodyLength - 4));
    // The produced length is tested again, because the slack lets the output run up to 116 bytes
    // past the claim.
    if (!ok || kHeaderSize + static_cast<int64_t>(outLen) > bufLen) {
        engine::logError("CCommMsg::DePressAll: inflation failed");
        return -1;
    }
    std::memcpy(p + kHeaderSize, out, outLen);
    SetBodyLength(p, static_cast<uint32_t>(outLen));
    // With the type cleared, a second call returns the length without inflating again.
    SetCompressType(p, kCompressNone);
    return static_cast<int>(outLen);
}

unsigned char* CCommMsg::InflateScratch(size_t n) {
    // One per thread, kept between messages: receiving allocates only when a body is larger
    // than any before it.
    thread_local std::unique_ptr<unsigned char[]> buffer;
    thread_local size_t capacity = 0;
    if (n > capacity) {
        // Grows by doubling from 64 KiB: a need of 1,000 gives 65,536, then 70,000 gives 131,072,
        // then 300,000 gives exactly 300,000.
        size_t grown = std::max(n, std::max<size_t>(capacity * 2, 64 * 1024));
        buffer.reset(new (std::nothrow) unsigned char[grown]);
        // Zero after a failed allocation, so the next call tries again instead of returning the
        // null buffer.
        capacity = buffer ? grown : 0;
        if (!buffer) return nullptr;
    }
    return buffer.get();
}

int CCommMsg::BuildOutgoing(char* msg, int len, char* slot, int slotCapacity) {
    if (!msg || !slot || len < kHeaderSize) return -1;
    int64_t bodyLength = BodyLength(msg);
    int64_t whole = kHeaderSize + bodyLength;
    if (whole > len) return -1;
    // Tested on the uncompressed size, since the plain copy below must fit whenever compression
    // does not pay.
    if (whole > slotCapacity) return -2;
    uint8_t type = CompressType(msg);
    if (type == kCompressNone && IsCompress(static_cast<int>(bodyLength))) {
        std::memcpy(slot, msg, kHeaderSize);
        SetCompressType(slot, static_cast<uint8_t>(CompressReservedType));
        int packed = CompressAll(reinterpret_cast<unsigned char*>(msg),
                                 reinterpret_cast<unsigned char*>(slot), slotCapacity);
        // For a body of 1,000 bytes a packed body of up to 984 is used; at 985 the message goes
        // out plain.
        if (packed > 0 && kHeaderSize + packed <= bodyLength) {
            SetBodyLength(slot, static_cast<uint32_t>(packed));
            return kHeaderSize + packed;
        }
        // Marked on the sender's own message so that sending it again does not retry.
        SetCompressType(msg, kCompressNotPaid);
    }
    // Overwrites whatever an unhelpful compression left in the slot, header included.
    std::memcpy(slot, msg, static_cast<size_t>(whole));
    return static_cast<int>(whole);
}
