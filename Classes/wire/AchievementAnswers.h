#pragma once
// The server's achievement progress: the whole list after login and single steps.
#include <cstdint>

#include "CCommListMsg.h"
#include "NetProtocol.h"

#pragma pack(push, 1)
struct ACHIEVE_PROGRESS {
    int32_t kind;
    int32_t value;
};
#pragma pack(pop)
static_assert(sizeof(ACHIEVE_PROGRESS) == 8, "ACHIEVE_PROGRESS is 8 bytes");

// 8071: uint32 count, then kind and progress value per achievement.
class CSC_ACHIEVE_LIST : public CCommListMsg32<ACHIEVE_PROGRESS> {
public:
    enum { ID = netid::CSC_ACHIEVE_LIST };
};

// 8072: int32 kind, int32 progress value.
class CSC_ACHIEVE : public CCommMsg {
public:
    enum { ID = netid::CSC_ACHIEVE };
    int GetBody(char* data, int len) override {
        if (!BindBody(data, len)) return 0;
        return TakeInt(&nKind) && TakeInt(&nValue) ? 1 : 0;
    }
    int32_t nKind = 0;
    int32_t nValue = 0;

private:
    int TakeInt(int32_t* out) {
        void* p = nullptr;
        if (!TakeData(&p, static_cast<int>(sizeof(int32_t)))) return 0;
        std::memcpy(out, p, sizeof(int32_t));
        return 1;
    }
};
