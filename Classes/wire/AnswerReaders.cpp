/*
 * Decodes answer bodies field by field through one small reader over the bound message. Each
 * GetBody binds the body first, takes the fields in wire order and checks the reader's state at
 * the end, so the takes between need no checks of their own. A failed read returns 0 but may
 * already have filled the earlier fields, so callers use the values only after a 1. Bytes left
 * after the last field are not checked here.
 */
#include "AnswerReaders.h"

#include <cstring>

#include "NetText.h"

namespace {

// Takes fields in order; once a take fails every later one fails too.
class FieldReader {
public:
    explicit FieldReader(CCommMsg& msg) : m_msg(msg) {}
    bool ok() const { return m_ok; }

    // Copying avoids any alignment need, as wire fields follow one another without padding. After
    // a failed take dst keeps its old value.
    void Bytes(void* dst, int n) {
        const void* p = Block(n);
        if (p) std::memcpy(dst, p, n);
    }
    void U32(uint32_t& v) { Bytes(&v, 4); }
    void I64(int64_t& v) { Bytes(&v, 8); }
    void U8(uint8_t& v) { Bytes(&v, 1); }
    // A fixed-width text into dst of width + 1 bytes.
    void Text(char* dst, int width) {
        const char* p = static_cast<const char*>(Block(width));
        if (p) nettext::CopyField(dst, static_cast<size_t>(width) + 1, p, width);
    }
    // Returns a pointer into the message, or null on failure. A length of 0 also gives null but is
    // no failure, so ok() has to tell the two apart. The length is 64 bits wide so that large
    // unsigned sizes and products reach the range check unwrapped, before the narrowing to int.
    const void* Block(int64_t n) {
        if (!m_ok) return nullptr;
        if (n < 0 || n > m_msg.GetRemaining()) {
            m_ok = false;
            return nullptr;
        }
        void* p = nullptr;
        if (n > 0 && !m_msg.TakeData(&p, static_cast<int>(n))) m_ok = false;
        return p;
    }

private:
    CCommMsg& m_msg;
    bool m_ok = true;
};

}  // namespace

int CSV_SERVERMSG::GetBody(char* data, int len) {
    if (!BindBody(data, len)) return 0;
    FieldReader r(*this);
    uint16_t textLength = 0;
    r.U32(nKind);
    r.Bytes(&textLength, 2);
    // Points into the body; the fields after it shift with the text length. The string is built
    // only once the whole read has succeeded.
    const char* text = static_cast<const char*>(r.Block(textLength));
    r.U8(bFlag);
    r.U32(nValue);
    if (!r.ok()) return 0;
    strText = nettext::FieldString(text, textLength);
    return 1;
}

int SC_RESULT_DAILY_CHARACTER_CARD::GetBody(char* data, int len) {
    if (!BindBody(data, len)) return 0;
    FieldReader r(*this);
    r.U32(nResult);
    r.I64(n64CardUID);
    r.Bytes(cardRecord, CARD_RECORD_SIZE);
    r.Bytes(extraRecord, EXTRA_RECORD_SIZE);
    return r.ok() ? 1 : 0;
}

int CSC_DataBlockAnswer::GetBlock(char* data, int len, bool blockOnlyWhenSet, bool trailer) {
    // Cleared before binding, so a reused object can't keep a pointer into an earlier buffer.
    pData = nullptr;
    if (!BindBody(data, len)) return 0;
    FieldReader r(*this);
    r.U32(nValue0);
    r.U32(nDataSize);
    r.U32(nValue2);
    // When the block is skipped, nDataSize may still be non-zero while pData is null. Success
    // alone therefore doesn't mean there is data; test pData.
    if (r.ok() && (!blockOnlyWhenSet || nValue2 != 0)) {
        pData = static_cast<const char*>(r.Block(nDataSize));
    }
    if (trailer) r.U32(nTrailer);
    if (!r.ok()) pData = nullptr;
    return r.ok() ? 1 : 0;
}

int CSC_RESULT_SCORE_RANK_INFO_LIST::GetBody(char* data, int len) {
    pRanks = pSeconds = nullptr;
    if (!BindBody(data, len)) return 0;
    FieldReader r(*this);
    r.U32(nRankCount);
    r.U32(nSecondCount);
    // Widened before multiplying: a count of 4294967295 gives 627065225070 bytes, which fails the
    // range check instead of wrapping to a small size. Two ranks and three seconds take 292 + 36
    // bytes after the 8 bytes of counts.
    const void* ranks = r.Block(static_cast<int64_t>(nRankCount) * RANK_RECORD_SIZE);
    const void* seconds = r.Block(static_cast<int64_t>(nSecondCount) * SECOND_RECORD_SIZE);
    if (!r.ok()) return 0;
    // Both pointers are set only after both blocks fit. The records lie back to back without
    // alignment, so copy their fields out.
    pRanks = static_cast<const char*>(ranks);
    pSeconds = static_cast<const char*>(seconds);
    return 1;
}

int CSC_INVITE_FRIEND::GetBody(char* data, int len) {
    if (!BindBody(data, len)) return 0;
    FieldReader r(*this);
    r.I64(n64Value0);
    r.U32(nValue1);
    r.U32(nValue2);
    r.U32(nValue3);
    r.I64(n64Value4);
    r.U32(nValue5);
    r.U32(nValue6);
    // The width is the size on the wire; the array has one more byte for the terminator.
    r.Text(szText65, 65);
    r.Text(szText513, 513);
    r.U32(nValue9);
    return r.ok() ? 1 : 0;
}

int CSC_SNS_INVITE_FRIEND::GetBody(char* data, int len) {
    if (!BindBody(data, len)) return 0;
    FieldReader r(*this);
    r.U32(nValue0);
    r.U32(nValue1);
    r.Text(szText65, 65);
    r.U32(nValue3);
    r.U32(nValue4);
    r.I64(n64Value5);
    return r.ok() ? 1 : 0;
}

int CSC_UPDATE_SEND_SPOINT_EXP::GetBody(char* data, int len) {
    if (!BindBody(data, len)) return 0;
    FieldReader r(*this);
    // The array lengths in the header set how many fields are taken, so changing one changes the
    // wire layout.
    for (uint32_t& v : nValue) r.U32(v);
    r.I64(n64Value);
    for (uint32_t& v : nTail) r.U32(v);
    return r.ok() ? 1 : 0;
}

int CSC_UPDATE_INSTANT_ITEM::GetBody(char* data, int len) {
    if (!BindBody(data, len)) return 0;
    FieldReader r(*this);
    for (uint32_t& v : nValue) r.U32(v);
    r.I64(n64Value);
    for (uint32_t& v : nTail) r.U32(v);
    return r.ok() ? 1 : 0;
}

int CSC_ATTEND_LIST::GetBody(char* data, int len) {
    if (!BindBody(data, len)) return 0;
    FieldReader r(*this);
    for (uint32_t& v : nValue) r.U32(v);
    // This value starts at byte 12, where a plain struct would usually pad to 16, so the fields
    // are taken singly.
    r.I64(n64Value);
    return r.ok() ? 1 : 0;
}

int CSC_SENT_CHEERUP_POINT::GetBody(char* data, int len) {
    if (!BindBody(data, len)) return 0;
    FieldReader r(*this);
    for (int64_t& v : n64Value) r.I64(v);
    for (uint32_t& v : nValue) r.U32(v);
    return r.ok() ? 1 : 0;
}

int CSCL45_MULTI_ATTEND_LIST::GetBody(char* data, int len) {
    if (!BindBody(data, len)) return 0;
    FieldReader r(*this);
    for (uint32_t& v : nValue) r.U32(v);
    return r.ok() ? 1 : 0;
}

int CSC_ITEM_BUFF_INFO::GetBody(char* data, int len) {
    if (!BindBody(data, len)) return 0;
    FieldReader r(*this);
    // Taken whole or not at all: a body shorter than 32 bytes leaves the record unchanged.
    r.Bytes(record, RECORD_SIZE);
    return r.ok() ? 1 : 0;
}

int CSC_RESULT_RPS::GetBody(char* data, int len) {
    if (!BindBody(data, len)) return 0;
    FieldReader r(*this);
    r.U32(nValue);
    return r.ok() ? 1 : 0;
}
