#pragma once
// Readers of the lobby's social and mail answers and a few other fixed shapes. Each
// GetBody(body, len) binds the body and takes the fields in order; any failed take fails
// the whole read. Numbers are copied out; blocks point into the message buffer (valid while
// it lives); texts are copied into terminated arrays one byte wider than their field.
#include <cstdint>
#include <string>

#include "CCommMsg.h"
#include "NetProtocol.h"

// 102: uint32 kind, uint16 text length, the text, 1 byte, uint32.
class CSV_SERVERMSG : public CCommMsg {
public:
    enum { ID = netid::CSV_SERVERMSG };
    int GetBody(char* data, int len) override;
    uint32_t nKind = 0;
    std::string strText;  // bounded by its length and the first NUL
    uint8_t bFlag = 0;
    uint32_t nValue = 0;
};

// 4011: uint32 result, 8-byte card unique id, 184-byte card record, 36-byte record.
class SC_RESULT_DAILY_CHARACTER_CARD : public CCommMsg {
public:
    enum { ID = netid::SC_RESULT_DAILY_CHARACTER_CARD, CARD_RECORD_SIZE = 184, EXTRA_RECORD_SIZE = 36 };
    int GetBody(char* data, int len) override;
    uint32_t nResult = 0;
    int64_t n64CardUID = 0;
    unsigned char cardRecord[CARD_RECORD_SIZE] = {};
    unsigned char extraRecord[EXTRA_RECORD_SIZE] = {};
};

// uint32, uint32 data size, uint32, then the block of data-size bytes (and optionally a
// trailing uint32): the shape of 4401, 4405, 4416 and 8023.
class CSC_DataBlockAnswer : public CCommMsg {
public:
    uint32_t nValue0 = 0;
    uint32_t nDataSize = 0;
    uint32_t nValue2 = 0;
    const char* pData = nullptr;  // nDataSize bytes, null when none
    uint32_t nTrailer = 0;

protected:
    // blockOnlyWhenSet: the block follows only when nValue2 is not 0 (4401).
    int GetBlock(char* data, int len, bool blockOnlyWhenSet, bool trailer);
};

class CSC_ASK_FRIEND_LIST : public CSC_DataBlockAnswer {
public:
    enum { ID = netid::CSC_ASK_FRIEND_LIST };
    int GetBody(char* data, int len) override { return GetBlock(data, len, true, false); }
};
class CSC_SPOINT_RECEIVE_LIST : public CSC_DataBlockAnswer {
public:
    enum { ID = netid::CSC_SPOINT_RECEIVE_LIST };
    int GetBody(char* data, int len) override { return GetBlock(data, len, false, false); }
};
class CSC_MAIL_BOX_LIST : public CSC_DataBlockAnswer {
public:
    enum { ID = netid::CSC_MAIL_BOX_LIST };
    int GetBody(char* data, int len) override { return GetBlock(data, len, false, true); }
};
class CSC_MAIL_BOX_TODAY_LIST : public CSC_DataBlockAnswer {
public:
    enum { ID = netid::CSC_MAIL_BOX_TODAY_LIST };
    int GetBody(char* data, int len) override { return GetBlock(data, len, false, true); }
};

// 4406 and 4731: uint32 rank count, uint32 second count, 146-byte rank records, 12-byte records.
class CSC_RESULT_SCORE_RANK_INFO_LIST : public CCommMsg {
public:
    enum { ID = netid::CSC_RESULT_SCORE_RANK_INFO_LIST, RANK_RECORD_SIZE = 146, SECOND_RECORD_SIZE = 12 };
    int GetBody(char* data, int len) override;
    uint32_t nRankCount = 0;
    uint32_t nSecondCount = 0;
    const char* pRanks = nullptr;
    const char* pSeconds = nullptr;
};
class CSC_RESULT_BOOKMARK_WEEKSCORE_LIST : public CSC_RESULT_SCORE_RANK_INFO_LIST {
public:
    enum { ID = netid::CSC_RESULT_BOOKMARK_WEEKSCORE_LIST };
};

// 4414: 8-byte, uint32, uint32, uint32, 8-byte, uint32, uint32, 65-byte text, 513-byte text, uint32.
class CSC_INVITE_FRIEND : public CCommMsg {
public:
    enum { ID = netid::CSC_INVITE_FRIEND };
    int GetBody(char* data, int len) override;
    int64_t n64Value0 = 0;
    uint32_t nValue1 = 0, nValue2 = 0, nValue3 = 0;
    int64_t n64Value4 = 0;
    uint32_t nValue5 = 0, nValue6 = 0;
    char szText65[66] = {};
    char szText513[514] = {};
    uint32_t nValue9 = 0;
};

// 4502: uint32, uint32, 65-byte text, uint32, uint32, 8-byte.
class CSC_SNS_INVITE_FRIEND : public CCommMsg {
public:
    enum { ID = netid::CSC_SNS_INVITE_FRIEND };
    int GetBody(char* data, int len) override;
    uint32_t nValue0 = 0, nValue1 = 0;
    char szText65[66] = {};
    uint32_t nValue3 = 0, nValue4 = 0;
    int64_t n64Value5 = 0;
};

// 4504: uint32 x 4, 8-byte, uint32, uint32.
class CSC_UPDATE_SEND_SPOINT_EXP : public CCommMsg {
public:
    enum { ID = netid::CSC_UPDATE_SEND_SPOINT_EXP };
    int GetBody(char* data, int len) override;
    uint32_t nValue[4] = {};
    int64_t n64Value = 0;
    uint32_t nTail[2] = {};
};

// 4505: uint32 x 4, 8-byte, uint32 x 4.
class CSC_UPDATE_INSTANT_ITEM : public CCommMsg {
public:
    enum { ID = netid::CSC_UPDATE_INSTANT_ITEM };
    int GetBody(char* data, int len) override;
    uint32_t nValue[4] = {};
    int64_t n64Value = 0;
    uint32_t nTail[4] = {};
};

// 8027: uint32, uint32, uint32, 8-byte.
class CSC_ATTEND_LIST : public CCommMsg {
public:
    enum { ID = netid::CSC_ATTEND_LIST };
    int GetBody(char* data, int len) override;
    uint32_t nValue[3] = {};
    int64_t n64Value = 0;
};

// 8211: 8-byte, 8-byte, uint32, uint32.
class CSC_SENT_CHEERUP_POINT : public CCommMsg {
public:
    enum { ID = netid::CSC_SENT_CHEERUP_POINT };
    int GetBody(char* data, int len) override;
    int64_t n64Value[2] = {};
    uint32_t nValue[2] = {};
};

// 8038: uint32, uint32, uint32.
class CSCL45_MULTI_ATTEND_LIST : public CCommMsg {
public:
    enum { ID = netid::CSCL45_MULTI_ATTEND_LIST };
    int GetBody(char* data, int len) override;
    uint32_t nValue[3] = {};
};

// 8123: one 32-byte item buff record, kept as its bytes for the account model to read.
class CSC_ITEM_BUFF_INFO : public CCommMsg {
public:
    enum { ID = netid::CSC_ITEM_BUFF_INFO, RECORD_SIZE = 32 };
    int GetBody(char* data, int len) override;
    unsigned char record[RECORD_SIZE] = {};
};

// 8125: uint32.
class CSC_RESULT_RPS : public CCommMsg {
public:
    enum { ID = netid::CSC_RESULT_RPS };
    int GetBody(char* data, int len) override;
    uint32_t nValue = 0;
};
