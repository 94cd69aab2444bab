#pragma once
// A social point (clover) the player sent: the server's record, kept whole. Reference counted:
// the sent map of cGlobal owns one reference and releases it when the entry is removed or
// cleared.
#include <cstddef>
#include <cstdint>

#include "engine/Ref.h"

#pragma pack(push, 1)
struct _SendSPointTable {
    int64_t uID;
    int32_t recvDBConnectID;
    int64_t recvUserUID;  // the receiver
    int64_t limitDatetime;
};
#pragma pack(pop)
static_assert(sizeof(_SendSPointTable) == 28, "_SendSPointTable is 28 bytes");
static_assert(offsetof(_SendSPointTable, limitDatetime) == 20, "limitDatetime at 20");

class cSendSocialPointInfo : public engine::Ref {
public:
    cSendSocialPointInfo() = default;
    virtual _SendSPointTable getinfo() const { return m_info; }
    virtual void setinfo(_SendSPointTable info) { m_info = info; }
    _SendSPointTable* GetInfo() { return &m_info; }
    const _SendSPointTable* GetInfo() const { return &m_info; }
    void SetInfo(const _SendSPointTable* info) {
        if (info) m_info = *info;
    }

private:
    _SendSPointTable m_info{};
};
