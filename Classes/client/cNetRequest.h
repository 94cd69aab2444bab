#pragma once
// Building one request body field by field (little-endian, unpadded) for the request groups
// of cNet (cNetLogin.cpp, cNetRoom.cpp, cNetMatch.cpp, cNetReward.cpp). A failed push (no free
// buffer unit) spoils the request, and a spoilt request is never sent.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "wire/CCommMsg.h"
#include "cNet.h"
#include "wire/NetText.h"
#include "engine/Log.h"

class cNetRequest {
public:
    explicit cNetRequest(int id) : m_id(id) { m_ok = m_msg.SetHeader(id) != 0; }

    cNetRequest& i32(int32_t v) { return raw(&v, 4); }
    cNetRequest& i64(int64_t v) { return raw(&v, 8); }
    cNetRequest& i16(int16_t v) { return raw(&v, 2); }
    cNetRequest& u16(uint16_t v) { return raw(&v, 2); }
    cNetRequest& u8(uint8_t v) { return raw(&v, 1); }
    cNetRequest& boolean(bool v) { return u8(v ? 1 : 0); }
    // A bool the server reads as a four-byte field.
    cNetRequest& wideBool(bool v) { return i32(v ? 1 : 0); }
    cNetRequest& f32(float v) {
        static_assert(sizeof(float) == 4, "float32 on the wire");
        return raw(&v, 4);
    }
    cNetRequest& raw(const void* p, int n) {
        if (m_ok && n > 0) m_ok = m_msg.PushData(p, n) != 0;
        return *this;
    }
    // Fixed-width texts through a zeroed buffer of the field's width.
    cNetRequest& textCut(const char* text, size_t width) {
        std::vector<char> field(width, '\0');
        nettext::WriteFieldCut(field.data(), width, text);
        return raw(field.data(), static_cast<int>(width));
    }
    cNetRequest& textEmptyWhenLonger(const char* text, size_t width) {
        std::vector<char> field(width, '\0');
        nettext::WriteFieldEmptyWhenLonger(field.data(), width, text);
        return raw(field.data(), static_cast<int>(width));
    }
    cNetRequest& zeros(size_t width) {
        std::vector<char> field(width, '\0');
        return raw(field.data(), static_cast<int>(width));
    }
    // A counted text (PushVSTR shape), cut to at most maxChars bytes first.
    cNetRequest& counted(const char* text, size_t maxChars) {
        if (!text) text = "";
        std::string kept(text, nettext::CutLength(text, maxChars));
        CCommMsg::VSTRING s;
        if (m_ok) m_ok = m_msg.PushVSTR(s, kept.c_str()) != 0;
        return *this;
    }

    void toGame(cNet* net) {
        if (ready()) net->sendToGamePacket(m_msg.GetBuffer(), m_msg.GetTotalSize());
    }
    void toMaster(cNet* net) {
        if (ready()) net->sendToMasterPacket(m_msg.GetBuffer(), m_msg.GetTotalSize());
    }
    bool ok() const { return m_ok; }

private:
    bool ready() const {
        if (!m_ok) engine::logError("cNet: request %d could not be built; not sent", m_id);
        return m_ok;
    }
    int m_id;
    bool m_ok = false;
    CCommMsg m_msg;
};
