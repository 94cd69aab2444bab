#pragma once
// The family ranking answers: a page of ranked families (8241) and the final ranking of a
// period with the own family's row and the reward it earned (8260).
#include <cstdint>
#include <cstring>

#include "wire/CCommListMsg.h"
#include "model/Readers/FamilyRecords.h"
#include "wire/NetProtocol.h"

// 8241: uint16 count, then 65-byte ranked families.
class CSC_FAMILY_RANK_LIST : public CCommListMsg<stSC_FAMILY_RANK_INFO> {
public:
    enum { ID = netid::CSC_FAMILY_RANK_LIST };
};

// 8260: the own FAMILY_RANK_INFO (24 bytes), int32 reward kind, int32 reward row, uint16 count,
// then 65-byte ranked families. Get fails on a body cut anywhere.
class CSC_FAMILY_RANK_REWARD : public CCommListMsg<stSC_FAMILY_RANK_INFO> {
public:
    enum { ID = netid::CSC_FAMILY_RANK_REWARD };
    int Set(const FAMILY_RANK_INFO& own, int32_t kind, int32_t row) {
        myRank = own;
        rewardKind = kind;
        rewardRow = row;
        return SetHeader(ID) && PushData(&own, static_cast<int>(sizeof own)) && PushData(&kind, 4) &&
               PushData(&row, 4) && CCommListMsg<stSC_FAMILY_RANK_INFO>::Set();
    }
    int GetBody(char* data, int len) override {
        if (!BindBody(data, len)) return 0;
        void* p = nullptr;
        if (!TakeData(&p, static_cast<int>(sizeof myRank))) return 0;
        std::memcpy(&myRank, p, sizeof myRank);
        if (!TakeData(&p, 4)) return 0;
        std::memcpy(&rewardKind, p, 4);
        if (!TakeData(&p, 4)) return 0;
        std::memcpy(&rewardRow, p, 4);
        return _Get();
    }

    FAMILY_RANK_INFO myRank{};
    int32_t rewardKind = 0;
    int32_t rewardRow = 0;

private:
    using CCommListMsg<stSC_FAMILY_RANK_INFO>::Set;
};
