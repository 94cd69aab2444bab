#pragma once
// The family mission messages: the family's whole mission list (8249), a step's reward (8251)
// and the missions removed (8253). Steps completed (8250) and progress (8252) carry one
// FAMILY_MISSION_PLAY_INFO alone. Each reader fails on a body cut anywhere; each writer builds
// the same body after its header.
#include <cstdint>
#include <cstring>

#include "wire/CCommListMsg.h"
#include "model/Readers/FamilyRecords.h"
#include "wire/NetProtocol.h"

// 8249: uint16 count, then 36-byte play records.
class CSC_FAMILY_MISSION_LIST : public CCommListMsg<FAMILY_MISSION_PLAY_INFO> {
public:
    enum { ID = netid::CSC_FAMILY_MISSION_LIST };
    int Set() override { return SetHeader(ID) && CCommListMsg<FAMILY_MISSION_PLAY_INFO>::Set(); }
};

// 8251: an int32 the client does not use, then the 36-byte play record.
class CSC_FAMILY_MISSION_REWARD : public CCommMsg {
public:
    enum { ID = netid::CSC_FAMILY_MISSION_REWARD };
    int Set(int32_t value, const FAMILY_MISSION_PLAY_INFO& record) {
        nValue = value;
        info = record;
        return SetHeader(ID) && PushData(&value, 4) && PushData(&record, static_cast<int>(sizeof record));
    }
    int GetBody(char* data, int len) override {
        if (!BindBody(data, len)) return 0;
        void* p = nullptr;
        if (!TakeData(&p, 4)) return 0;
        std::memcpy(&nValue, p, 4);
        if (!TakeData(&p, static_cast<int>(sizeof info))) return 0;
        std::memcpy(&info, p, sizeof info);
        return 1;
    }
    int32_t nValue = 0;
    FAMILY_MISSION_PLAY_INFO info{};
};

// 8253: uint16 count, then int32 mission codes.
class CSC_FAMILY_MISSION_DELETE : public CCommListMsg<int32_t> {
public:
    enum { ID = netid::CSC_FAMILY_MISSION_DELETE };
    int Set() override { return SetHeader(ID) && CCommListMsg<int32_t>::Set(); }
};
