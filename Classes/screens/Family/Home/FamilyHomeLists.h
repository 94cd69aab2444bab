#pragma once
// The list answers the family home reads: a uint16 count, then the records packed without gaps,
// after a leading field for the join answers (int64, not used) and the users entering (uint8
// full-list flag). Set() writes the list (the writing direction, used by the test peers); Get()
// reads a body and is false when the leading field, the count or any record is cut, so a
// short list reads as empty.
#include <cstdint>
#include <cstring>

#include "model/Family/cFamilyMemberInfo.h"
#include "wire/CCommListMsg.h"
#include "model/Readers/FamilyRecords.h"
#include "wire/NetProtocol.h"
#include "wire/PacketRecords.h"
#include "model/Account/cSendSocialPointInfo.h"

template <class T, int Id>
class CFamilyHomeListMsg : public CCommListMsg<T> {
public:
    enum { ID = Id };
    int Set() override { return this->SetHeader(ID) && CCommListMsg<T>::Set(); }
    bool Get(char* data, int length) { return this->GetBody(data, length) != 0; }
};

using CSC_FAM_MEMBER_ADD_LIST = CFamilyHomeListMsg<stFAMILY_MEMBER_INFO, netid::CSC_FAM_MEMBER_ADD_LIST>;
using CSC_FAM_MEMBER_REMOVE_LIST = CFamilyHomeListMsg<UNION_INT64, netid::CSC_FAM_MEMBER_REMOVE_LIST>;
using CSC_FAM_HOME_EXIT_LIST = CFamilyHomeListMsg<UNION_INT64, netid::CSC_FAM_HOME_EXIT_LIST>;
using CSC_FAM_CHAT_LIST = CFamilyHomeListMsg<stSC_FAM_CHAT_LIST, netid::CSC_FAM_CHAT_LIST>;
using CSC_FAMILY_SPOINT_SEND_LIST = CFamilyHomeListMsg<_SendSPointTable, netid::CSC_FAMILY_SPOINT_SEND_LIST>;
using CSC_FAMILY_GET_BUFF_COUNT_LIST = CFamilyHomeListMsg<stGetBuffCount, netid::CSC_FAMILY_GET_BUFF_COUNT_LIST>;
using CSC_FAM_MEMBER_GRADE_LIST = CFamilyHomeListMsg<stSC_FAM_MEMBER_GRADE, netid::CSC_FAM_MEMBER_GRADE_LIST>;

// A list with one leading field of type L before its count.
template <class T, class L, int Id>
class CFamilyHomeLeadListMsg : public CCommListMsg<T> {
public:
    enum { ID = Id };
    int Set(L lead) {
        m_lead = lead;
        return this->SetHeader(ID) && this->PushData(&lead, static_cast<int>(sizeof lead)) && CCommListMsg<T>::Set();
    }
    int GetBody(char* data, int length) override {
        if (!this->BindBody(data, length)) return 0;
        void* p = nullptr;
        if (!this->TakeData(&p, static_cast<int>(sizeof(L)))) return 0;
        std::memcpy(&m_lead, p, sizeof(L));
        return this->_Get();
    }
    bool Get(char* data, int length) { return GetBody(data, length) != 0; }
    L lead() const { return m_lead; }

private:
    using CCommListMsg<T>::Set;
    L m_lead{};
};

using CSC_FAM_JOIN_ANS_LIST = CFamilyHomeLeadListMsg<stSC_FAM_JOIN_ANS, int64_t, netid::CSC_FAM_JOIN_ANS_LIST>;

class CSC_FAM_HOME_ENTER_LIST : public CFamilyHomeLeadListMsg<stFAM_HOME_PLAYER_INFO, uint8_t, netid::CSC_FAM_HOME_ENTER_LIST> {
public:
    bool isAllList() const { return lead() != 0; }
};

// 8219, the families a search found: a uint8 and an int32 the client does not use, then the
// list of 554-byte family records.
class CSC_FAM_SEARCH_LIST : public CCommListMsg<stFAMILY_INFO> {
public:
    enum { ID = netid::CSC_FAM_SEARCH_LIST };
    int Set() override {
        const char lead[5] = {};
        return SetHeader(ID) && PushData(lead, 5) && CCommListMsg<stFAMILY_INFO>::Set();
    }
    int GetBody(char* data, int length) override {
        if (!BindBody(data, length)) return 0;
        void* p = nullptr;
        if (!TakeData(&p, 5)) return 0;
        return _Get();
    }
    bool Get(char* data, int length) { return GetBody(data, length) != 0; }
};
