#pragma once
// A social point (clover) the player received: the server's record, kept whole, and the bonus
// time the screens count down. Reference counted: the received map of cGlobal owns one
// reference and releases it when the entry is removed or cleared.
#include <cstddef>
#include <cstdint>

#include "engine/Ref.h"

#pragma pack(push, 1)
struct _ReceiveSPointTable {
    int64_t uID;
    int32_t sendDBConnectID;
    int64_t sendUserUID;
    char nickName[65];
    int64_t receiveDatetime;
    int64_t timeOutDatetime;
    uint8_t isThanks;
    uint8_t isQuiescence;
};
#pragma pack(pop)
static_assert(sizeof(_ReceiveSPointTable) == 103, "_ReceiveSPointTable is 103 bytes");
static_assert(offsetof(_ReceiveSPointTable, receiveDatetime) == 85, "receiveDatetime at 85");
static_assert(offsetof(_ReceiveSPointTable, isQuiescence) == 102, "isQuiescence at 102");

class cReceiveSocialPointInfo : public engine::Ref {
public:
    cReceiveSocialPointInfo() = default;
    virtual _ReceiveSPointTable getinfo() const { return m_info; }
    virtual void setinfo(_ReceiveSPointTable info) { m_info = info; }
    virtual int64_t getBonusLeftTime() const { return m_bonusLeftTime; }
    virtual void setBonusLeftTime(int64_t const& v) { m_bonusLeftTime = v; }
    _ReceiveSPointTable* GetInfo() { return &m_info; }
    const _ReceiveSPointTable* GetInfo() const { return &m_info; }
    void SetInfo(const _ReceiveSPointTable* info) {
        if (info) m_info = *info;
    }

private:
    _ReceiveSPointTable m_info{};
    int64_t m_bonusLeftTime = 0;
};
