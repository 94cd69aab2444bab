#pragma once
// List messages the map process reads: the space-travel result (one layout for the travel
// handlers and the map process alike: server player, destination square, u16 count, int32
// travel kinds). The count is checked against the body before any kind is read.
#include <cstdint>
#include <cstring>
#include <vector>

#include "wire/CCommListMsg.h"
#include "wire/NetProtocol.h"

class CSC_SPACE_TRAVEL : public CCommListMsg<int32_t> {
public:
    static constexpr int kId = netid::SC_SPACE_TRAVEL;

    // Builds the message as the server sends it (the script system uses this too).
    using CCommListMsg<int32_t>::Set;
    bool Set(int32_t serverPnum, int32_t destination, const std::vector<int32_t>& kinds) {
        if (!SetHeader(kId)) return false;
        if (!PushData(&serverPnum, 4) || !PushData(&destination, 4)) return false;
        if (!CCommListMsg<int32_t>::Set()) return false;
        for (int32_t kind : kinds)
            if (!Add(&kind)) return false;
        return true;
    }
    // False for a bad header, a short fixed part or a count the body cannot hold.
    bool Read(char* data, int length) {
        if (!BindBody(data, length)) return false;
        void* fixed = nullptr;
        if (!TakeData(&fixed, 8) || !fixed) return false;
        std::memcpy(&m_serverPnum, fixed, 4);
        std::memcpy(&m_destination, static_cast<char*>(fixed) + 4, 4);
        return _Get() != 0;
    }
    int32_t getServerPnum() const { return m_serverPnum; }
    int32_t getDestination() const { return m_destination; }
    std::vector<int32_t> getKinds() const {
        std::vector<int32_t> kinds;
        int32_t kind = 0;
        for (int i = 0; GetAt(i, &kind); ++i) kinds.push_back(kind);
        return kinds;
    }

private:
    int32_t m_serverPnum = -1;
    int32_t m_destination = -1;
};
