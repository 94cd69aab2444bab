/*
 * Builds the request in one call, the fixed record first and the counted log after it, and stops
 * at the first push that fails.
 */
#include "CCS_CHAT_REPORT.h"

#include <cstring>
#include <string>

#include "NetText.h"

int CCS_CHAT_REPORT::Set(const char* reporter, const char* person, int kind, const char* log) {
    CHAT_REPORT_CL record{};
    nettext::WriteFieldEmptyWhenLonger(record.szReporter, sizeof record.szReporter, reporter);
    nettext::WriteFieldEmptyWhenLonger(record.szPerson, sizeof record.szPerson, person);
    record.nKind = kind;
    if (!log) log = "";
    // A log past the limit goes out as 7,199 counted bytes, its NUL the last.
    size_t keep = strnlen(log, kMaxLogLength);
    // A log of 7,199 characters passes whole, as 7,199 + 1 equals the limit.
    if (keep + 1 > static_cast<size_t>(kMaxLogLength)) keep = nettext::CutLength(log, kMaxLogLength - 2);
    std::string text(log, keep);
    VSTRING counted;
    return SetHeader(ID) && PushData(&record, sizeof record) && PushVSTR(counted, text.c_str());
}
