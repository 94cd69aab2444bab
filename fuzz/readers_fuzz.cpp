// Feeds arbitrary bytes to the receive side: the header check, descrambling and inflation
// of GetHeader, the counted-string and field takes, and the list and answer readers.
//
// Input: one control byte, then the message bytes.
//   bit 0     scramble the message first (so that the check passes and inflation runs)
//   bits 1-2  room after the message: 0, 116, 4096 or 65536 bytes
//   bits 3-7  the pattern of takes the plain reader performs
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "wire/AnswerReaders.h"
#include "wire/CCommListMsg.h"
#include "wire/CCommMsg.h"
#include "model/Readers/ListRequests.h"
#include "engine/Log.h"

using namespace nethdr;

namespace {

void WalkFields(CCommMsg& msg, uint8_t pattern) {
    for (int i = 0; i < 64 && msg.GetRemaining() > 0; ++i) {
        void* p = nullptr;
        if ((pattern >> (i % 5)) & 1) {
            CCommMsg::VSTRING s;
            if (msg.TakeVSTR(s)) {
                (void)s.String();
            } else if (!msg.TakeData(&p, 1)) {
                return;
            }
        } else {
            int n = 1 + (i * 7 + pattern) % 13;
            if (!msg.TakeData(&p, n)) msg.TakeData(&p, msg.GetRemaining());
        }
    }
}

template <typename Reader>
void Read(std::vector<char>& buf, int len) {
    Reader reader;
    reader.Get(buf.data(), len);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](engine::LogLevel, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t control = data[0];
    static const size_t kRoom[4] = {0, 116, 4096, 65536};
    std::vector<char> buf(data + 1, data + size);
    size_t messageLength = buf.size();
    buf.resize(messageLength + kRoom[(control >> 1) & 3]);
    int len = static_cast<int>(buf.size());

    if ((control & 1) && messageLength >= 16) {
        buf[0] = 'V';
        buf[1] = 'k';
        SetState(buf.data(), kStatePlain);
        if (BodyLength(buf.data()) > messageLength - 16) SetBodyLength(buf.data(), static_cast<uint32_t>(messageLength - 16));
        CCommMsg::EncodeAll(buf.data());
    }

    // CheckInfo reads a header without a length, as its callers always hold 16 bytes.
    int id = 0, bodyLength = 0;
    if (len >= 16) CCommMsg::CheckInfo(buf.data(), &id, &bodyLength);

    {
        CCommMsg msg;
        if (msg.GetHeader(buf.data(), len)) WalkFields(msg, static_cast<uint8_t>(control >> 3));
    }
    // Later readers of the same buffer, as every scene reads the shared receive buffer.
    Read<CCommListMsg<stDECK_INFO>>(buf, len);
    Read<CCommListMsg<int>>(buf, len);
    Read<CCommListMsg32<UNION_INT64>>(buf, len);
    Read<CSV_SERVERMSG>(buf, len);
    Read<CSC_INVITE_FRIEND>(buf, len);
    Read<CSC_ASK_FRIEND_LIST>(buf, len);
    Read<CSC_MAIL_BOX_LIST>(buf, len);
    Read<CSC_RESULT_SCORE_RANK_INFO_LIST>(buf, len);
    Read<SC_RESULT_DAILY_CHARACTER_CARD>(buf, len);
    {
        CCommListMsg<TreasureItem> list;
        if (list.Get(buf.data(), len)) {
            TreasureItem item;
            for (int i = 0; i < list.GetCount() && i < 8; ++i) list.GetAt(i, &item);
        }
    }
    return 0;
}
