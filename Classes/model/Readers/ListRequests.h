#pragma once
// Requests that carry a list. Each Set() starts the message (SetHeader), pushes the fixed
// fields in order, then opens the list; Add appends one record. Callers cap their lists
// (200 entries a message at most), so the uint16 count never wraps in practice.
#include <cstdint>

#include "wire/CCommListMsg.h"
#include "wire/NetProtocol.h"
#include "wire/PacketRecords.h"
#include "model/Account/AccountRecords.h"

// 3228: uint16 count, 8-byte user numbers.
class CCS_ASK_LOGIN_FRIENDINFO : public CCommListMsg<long long> {
public:
    enum { ID = netid::CS_ASK_LOGIN_FRIENDINFO };
    int Set() override;
};

// 6086: uint32 value; uint16 count, 8-byte entries.
class CCS_ASK_NEW_COLLECTION : public CCommListMsg<UNION_INT64> {
public:
    enum { ID = netid::CS_ASK_NEW_COLLECTION };
    int Set(uint32_t value);

private:
    // The bare list, without this request's header and fixed fields, is no message.
    using CCommListMsg<UNION_INT64>::Set;
};

// 6085: int32 trade box; uint16 count, 8-byte jewels.
class CCS_ASK_JEWEL_TRADE : public CCommListMsg<stRONDEL_JEWEL> {
public:
    enum { ID = netid::CS_ASK_JEWEL_TRADE };
    int Set(int32_t box);

private:
    // The bare list, without this request's header and fixed fields, is no message.
    using CCommListMsg<stRONDEL_JEWEL>::Set;
};

// 6123: uint16 count, uint32 buff ids.
class CCS_BUFF_EXTEND : public CCommListMsg<int> {
public:
    enum { ID = netid::CS_BUFF_EXTEND };
    int Set() override;
};

// 6124: uint16 count, uint32 buff ids.
class CCS_BUFF_EXPIRED : public CCommListMsg<int> {
public:
    enum { ID = netid::CS_BUFF_EXPIRED };
    int Set() override;
};

// 6138: 8-byte family id; uint16 count, 9-byte answers.
class CCS_FAM_JOIN_ANS_LIST : public CCommListMsg<stCS_FAM_JOIN_ANS> {
public:
    enum { ID = netid::CS_FAM_JOIN_ANS_LIST };
    int Set(int64_t familyId);

private:
    // The bare list, without this request's header and fixed fields, is no message.
    using CCommListMsg<stCS_FAM_JOIN_ANS>::Set;
};

// 6172: uint16 count, 125-byte decks.
class CCS_EQUIP_RECOMMEND_ITEMS : public CCommListMsg<stDECK_INFO> {
public:
    enum { ID = netid::CS_EQUIP_RECOMMEND_ITEMS };
    int Set() override;
};

// 6048: uint16 kind, uint16 entry width; uint16 count, entries of exactly that width
// (text NUL-padded and cut to the width).
class CCS_FACEBOOK_INVITE_REGIST : public CCommListMsg<char> {
public:
    enum { ID = netid::CS_FACEBOOK_INVITE_REGIST };
    int Set(unsigned short kind, unsigned short width);
    int Add(const char* text);

private:
    // The bare list, without this request's header and fixed fields, is no message.
    using CCommListMsg<char>::Set;
    unsigned short m_nWidth = 0;
};

// 6084: uint32, uint32; uint16 count, 16-byte treasure items.
class CCS_TREASURE_CARD_DICE_REVIVE : public CCommListMsg<TreasureItem> {
public:
    enum { ID = netid::CS_TREASURE_CARD_DICE_REVIVE };
    int Set(uint32_t first, uint32_t second);
    int Add(TreasureItem* item) { return CCommListMsg<TreasureItem>::Add(item); }

private:
    // The bare list, without this request's header and fixed fields, is no message.
    using CCommListMsg<TreasureItem>::Set;
};

// 6125: 1-byte kind; uint16 count, 64-byte NUL-padded user ids.
class CCS_FRIEND_OBSERVE_LIST : public CCommListMsg<stOBSERVE_USER_ID> {
public:
    enum { ID = netid::CS_FRIEND_OBSERVE_LIST };
    int Set(uint8_t kind);
    // An id of 64 characters or more adds nothing.
    int Add(const char* uid);

private:
    // The bare list, without this request's header and fixed fields, is no message.
    using CCommListMsg<stOBSERVE_USER_ID>::Set;
};
