#pragma once
// The 16-byte message header and little-endian access to it. Every field is read and
// written byte by byte, so a header may sit at any address.
#include <cstdint>
#include <cstring>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "records are pushed in host order, which must be the wire's");

namespace nethdr {

#pragma pack(push, 1)
struct stMSG_HEADER {
    char magic[2];          // "Vk"
    uint16_t msgId;         // id; id + signed table byte while scrambled
    uint32_t bodyLength;    // body bytes on the wire
    uint8_t state;          // 1 plain, 2 scrambled
    uint8_t compressType;   // 0 plain, kind x 10 compressed, 255 tried and not paid
    uint16_t sendSeq;       // written by the sending socket
    uint32_t checkValue;    // form code in bits 0-3, check sum above
};
#pragma pack(pop)
static_assert(sizeof(stMSG_HEADER) == 16, "the header is 16 bytes on the wire");

constexpr int kHeaderSize = 16;
constexpr int kOffMsgId = 2;
constexpr int kOffBodyLength = 4;
constexpr int kOffState = 8;
constexpr int kOffCompressType = 9;
constexpr int kOffSendSeq = 10;
constexpr int kOffCheckValue = 12;

constexpr uint8_t kStatePlain = 1;
constexpr uint8_t kStateScrambled = 2;
constexpr uint8_t kCompressNone = 0;
constexpr uint8_t kCompressNotPaid = 255;
constexpr uint8_t kCompressedFrom = 8;  // a compressType of 8 or more (but 255) marks a compressed body

inline uint16_t Read16(const void* p) {
    const uint8_t* b = static_cast<const uint8_t*>(p);
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}
inline uint32_t Read32(const void* p) {
    const uint8_t* b = static_cast<const uint8_t*>(p);
    return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
           (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
}
inline void Write16(void* p, uint16_t v) {
    uint8_t* b = static_cast<uint8_t*>(p);
    b[0] = static_cast<uint8_t>(v);
    b[1] = static_cast<uint8_t>(v >> 8);
}
inline void Write32(void* p, uint32_t v) {
    uint8_t* b = static_cast<uint8_t*>(p);
    for (int i = 0; i < 4; ++i) b[i] = static_cast<uint8_t>(v >> (8 * i));
}

inline bool HasMagic(const void* msg) {
    const char* c = static_cast<const char*>(msg);
    return c[0] == 'V' && c[1] == 'k';
}
inline uint16_t MsgIdField(const void* m) { return Read16(static_cast<const char*>(m) + kOffMsgId); }
inline uint32_t BodyLength(const void* m) { return Read32(static_cast<const char*>(m) + kOffBodyLength); }
inline uint8_t State(const void* m) { return static_cast<const uint8_t*>(m)[kOffState]; }
inline uint8_t CompressType(const void* m) { return static_cast<const uint8_t*>(m)[kOffCompressType]; }
inline uint16_t SendSeq(const void* m) { return Read16(static_cast<const char*>(m) + kOffSendSeq); }
inline uint32_t CheckValue(const void* m) { return Read32(static_cast<const char*>(m) + kOffCheckValue); }

inline void SetMsgIdField(void* m, uint16_t v) { Write16(static_cast<char*>(m) + kOffMsgId, v); }
inline void SetBodyLength(void* m, uint32_t v) { Write32(static_cast<char*>(m) + kOffBodyLength, v); }
inline void SetState(void* m, uint8_t v) { static_cast<uint8_t*>(m)[kOffState] = v; }
inline void SetCompressType(void* m, uint8_t v) { static_cast<uint8_t*>(m)[kOffCompressType] = v; }
inline void SetSendSeq(void* m, uint16_t v) { Write16(static_cast<char*>(m) + kOffSendSeq, v); }
inline void SetCheckValue(void* m, uint32_t v) { Write32(static_cast<char*>(m) + kOffCheckValue, v); }

// A compressType that says the body is a length prefix and a zlib stream.
inline bool IsCompressedType(uint8_t type) { return type >= kCompressedFrom && type != kCompressNotPaid; }

}  // namespace nethdr
