#pragma once
// One network message: a 16-byte header (MsgHeader.h) and a body of fixed-layout fields.
// Building: SetHeader, then PushData / PushVSTR; the buffer comes from the message pool and
// is released by the destructor. Reading: the network client opens each received packet once
// (OpenPacket: header checked, body descrambled and inflated in place) and hands the body on;
// a reader binds that body (BindBody, or a reader class's GetBody) without copying, then
// TakeData / TakeVSTR point into it. Reading past the body fails with a null pointer. Get
// reads a whole packet (as the peers and codec tests hold one) through OpenPacket and GetBody.
// Main thread only.
#include <cstddef>
#include <string>

#include "MsgBuffer.h"
#include "MsgHeader.h"

class CCommMsg {
public:
    // A counted string inside a message: uint16 length that counts the NUL, then the bytes.
    struct VSTRING {
        char* pLength = nullptr;
        char* pText = nullptr;
        // Bytes of the text including its NUL; 0 when unbound.
        int Length() const;
        // The text, bounded by its length.
        std::string String() const;
    };

    // Uncompressed bodies claimed on the wire above this fail the message.
    static constexpr int kMaxInflatedBodyLength = 4 * 1024 * 1024;
    // Room the network client adds to the work buffer of a compressed message.
    static constexpr int kInflateSlack = 116;
    static constexpr int kMaxCompressSizeLimit = 81920000;

    CCommMsg() = default;
    virtual ~CCommMsg() { Destroy(); }
    CCommMsg(const CCommMsg&) = delete;
    CCommMsg& operator=(const CCommMsg&) = delete;

    // --- building ---
    // Releases what the message held, takes a unit and writes a plain header with an empty
    // body. 1, or 0 when no unit is free.
    int SetHeader(int id);
    int SetHeader(int id, int size);
    // Appends n bytes; `where` gets their address in the buffer (null when nothing is
    // appended: n <= 0, a null src, or no unit). 1 when appended.
    int PushData(void** where, const void* src, int n);
    int PushData(const void* src, int n);
    // Appends a counted string (a null text is written as the empty text: 01 00 00).
    int PushVSTR(VSTRING& s, const char* text);

    // --- reading ---
    // Opens a received packet once: the header is checked against len (the bytes the buffer
    // holds), a scrambled body descrambled and a compressed one inflated in place within len.
    // 1 with the id, the body (just after the header) and its length; 0 with a log line when
    // the packet does not check out (the outputs then untouched).
    static int OpenPacket(char* packet, int len, int* id, char** body, int* bodyLength);
    // Binds a body of len bytes that the network client opened: reading starts at its first
    // byte. 0 for a null body or a negative length.
    int BindBody(char* body, int len);
    // A reader class reads its fields here; this one binds the body alone.
    virtual int GetBody(char* body, int len) { return BindBody(body, len); }
    // A whole packet: OpenPacket, then GetBody on its body.
    int Get(char* packet, int len);
    // Binds a received buffer of len bytes. Fails (0) for a null buffer, a buffer shorter
    // than 16 + its body length, a failed check, or a compressed body that cannot be
    // inflated in place within len bytes.
    int GetHeader(char* data, int len);
    // Points `where` at the next n bytes. n = 0 succeeds with null; n beyond the body fails
    // with null and leaves the position.
    int TakeData(void** where, int n);
    // Fails (position unchanged) unless the text is whole and ends with its NUL.
    int TakeVSTR(VSTRING& s);
    int GetTotalSize() const { return m_pBuf ? m_nTotal : 0; }
    char* GetBuffer() const { return m_pBuf; }
    int GetRemaining() const { return m_pBuf ? m_nTotal - m_nPos : 0; }
    // Releases the unit (if the message owns one) and unbinds.
    void Destroy();

    // --- wire operations ---
    // Scrambles in place after the sender has written sendSeq; 0 for a message already
    // scrambled.
    static int EncodeAll(char* msg);
    // Descrambles in place and verifies the check value; 1 and state 1 on success, 0 (the
    // buffer untouched) when the state is not 2 or the check fails. The first form trusts
    // the header's body length; the second requires 16 + body length <= len.
    static int DecodeAll(char* msg);
    static int DecodeAll(char* msg, int len);
    // For magic "Vk" and state 2: the restored id and body length, 1. Otherwise 0 and
    // the outputs untouched.
    static int CheckInfo(char* msg, int* id, int* bodyLength);
    static bool IsCompress(int bodyLength);
    // Compresses src's body into dst (header already copied, compressType set to the
    // wanted kind): uncompressed length at dst+16, zlib stream from dst+20, compressType x
    // 10. Returns the new body length, the body length for compressType 0, or -1 when the
    // stream does not fit dstCapacity.
    static int CompressAll(unsigned char* src, unsigned char* dst, int dstCapacity);
    // Inflates a compressed body in place within bufLen bytes; the body length afterwards,
    // or -1 when the claim is too large, the buffer cannot hold it or zlib fails (the message
    // is then left as it was).
    static int DePressAll(unsigned char** msg, int bufLen);
    // Prepares the outgoing copy of a message in a send slot (compression when it pays at
    // least 16 bytes; else the sender's message is marked 255). The prepared length, or a
    // negative value: -1 malformed (len below 16 + body length), -2 larger than the slot.
    static int BuildOutgoing(char* msg, int len, char* slot, int slotCapacity);

    static void SetCompressSizeLimit(int n);
    static int GetCompressSizeLimit() { return CompressSizeLimit; }
    static void SetCompressReservedType(int kind) { CompressReservedType = kind; }
    static int GetCompressType() { return CompressReservedType; }

private:
    // A buffer of at least n bytes to inflate a body into, kept by the thread; null without memory.
    static unsigned char* InflateScratch(size_t n);
    char* Reserve(int n);

    static int CompressSizeLimit;
    static int CompressReservedType;

    int m_nTotal = 0;
    char* m_pBuf = nullptr;
    CBufferUnit* m_pUnit = nullptr;
    int m_nPos = 0;
};
