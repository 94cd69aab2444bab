#pragma once
// The chat-report request (2926), built whole by the chat screen and sent unchanged by
// cNet::SendCS_CHAT_REPORT: the 134-byte report record, then the room's chat log as a
// counted text. (The message itself; which lines make the log is the chat screen's choice.)
#include <cstdint>

#include "CCommMsg.h"
#include "NetProtocol.h"

#pragma pack(push, 1)
struct CHAT_REPORT_CL {
    char szReporter[65];  // the player's own sns id
    char szPerson[65];    // the reported user's sns id
    int32_t nKind;        // the report reason
};
#pragma pack(pop)
static_assert(sizeof(CHAT_REPORT_CL) == 134, "CHAT_REPORT_CL is 134 bytes");

class CCS_CHAT_REPORT : public CCommMsg {
public:
    enum { ID = netid::CS_CHAT_REPORT };
    // Longest log the server takes, its NUL included.
    static constexpr int kMaxLogLength = 7200;

    // Ids of 65 bytes or more are sent empty; a log too long for the server is cut (never
    // inside a UTF-8 sequence) and still ends in its NUL. 1 when built.
    int Set(const char* reporter, const char* person, int kind, const char* log);
};
