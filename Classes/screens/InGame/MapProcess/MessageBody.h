#pragma once
// Values read out of a match message body at a byte offset. The callers check the body's length
// first; the copies keep packed records and unaligned fields well defined.
#include <cstdint>
#include <cstring>

#include "wire/StructInfo.h"
#include "wire/MatchRecords.h"

namespace msgbody {

inline int32_t i32(const char* body, int at) {
    int32_t v = 0;
    std::memcpy(&v, body + at, sizeof(v));
    return v;
}

inline int64_t i64(const char* body, int at) {
    int64_t v = 0;
    std::memcpy(&v, body + at, sizeof(v));
    return v;
}

inline stSTRUCT_INFO structAt(const char* body, int at) {
    stSTRUCT_INFO info;
    std::memcpy(static_cast<void*>(&info), body + at, sizeof(info));
    return info;
}

inline ACTIVE_SKILL_INFO skillAt(const char* body, int at) {
    ACTIVE_SKILL_INFO skill;
    std::memcpy(static_cast<void*>(&skill), body + at, sizeof(skill));
    return skill;
}

}  // namespace msgbody
