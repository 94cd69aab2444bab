#pragma once
// One mail of the mailbox: the server's record, kept whole. Reference counted: the mail map of
// cGlobal owns one reference and releases it when the entry is removed or cleared.
#include <cstddef>
#include <cstdint>

#include "engine/Ref.h"

// Kinds of a mail (_MailBoxInfo::mailBoxKind): a USESTRING mail carries the box of its boxType,
// every other kind its item or currency.
enum MAIL_BOX_KIND {
    MAIL_BOX_KIND_NORMAL = 0,
    MAIL_BOX_KIND_USESTRING = 1,
    MAIL_BOX_KIND_DISCONNECT_IAP = 2,
    MAIL_BOX_KIND_ADMIN = 3,
    MAIL_BOX_KIND_NEW_USESTRING = 4,
    MAIL_BOX_KIND_NEW_USESTRING2 = 5,
};

#pragma pack(push, 1)
struct _MailBoxInfo {
    int32_t DBConnectID;
    int64_t uID;
    int64_t recvUserUID;
    char snsUID[65];
    char nickName[65];
    char message[257];
    int64_t sendDate;
    int64_t limitDate;  // server seconds; negative: no limit
    int32_t itemInfoUID;
    int32_t currencyType;
    int64_t currencyValue;
    int32_t mailBoxKind;  // MAIL_BOX_KIND
    int32_t boxType;
    int32_t skillStoreIndex;
    int32_t logkind;
    int64_t eventSeq;
};
#pragma pack(pop)
static_assert(sizeof(_MailBoxInfo) == 463, "_MailBoxInfo is 463 bytes");
static_assert(offsetof(_MailBoxInfo, message) == 150, "message at 150");
static_assert(offsetof(_MailBoxInfo, limitDate) == 415, "limitDate at 415");
static_assert(offsetof(_MailBoxInfo, skillStoreIndex) == 447, "skillStoreIndex at 447");
static_assert(offsetof(_MailBoxInfo, eventSeq) == 455, "eventSeq at 455");

class cMailBoxInfo : public engine::Ref {
public:
    cMailBoxInfo() = default;
    virtual _MailBoxInfo getinfo() const { return m_info; }
    virtual void setinfo(_MailBoxInfo info) { m_info = info; }
    _MailBoxInfo* GetInfo() { return &m_info; }
    const _MailBoxInfo* GetInfo() const { return &m_info; }
    void SetInfo(const _MailBoxInfo* info) {
        if (info) m_info = *info;
    }

private:
    _MailBoxInfo m_info{};
};
