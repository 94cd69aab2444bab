#pragma once
// One server notice record as the server sends it (875 bytes, little-endian, texts
// NUL-padded).
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct _NOTICE_INFO {
    int64_t NOTICE_SEQ;
    char TITLE[61];
    char CONTENT[513];
    int32_t KIND;
    int32_t STATE;  // 1: on
    int32_t MARKET;
    int64_t START_DATETIME;  // server seconds
    int64_t END_DATETIME;
    int32_t NOTICE_TYPE;
    char SCROLL_IMG_PAHT[257];
    int32_t version;
};
#pragma pack(pop)
typedef _NOTICE_INFO NOTICE_INFO;
static_assert(sizeof(_NOTICE_INFO) == 875, "_NOTICE_INFO is 875 bytes");
static_assert(offsetof(_NOTICE_INFO, KIND) == 582, "KIND at 582");
static_assert(offsetof(_NOTICE_INFO, START_DATETIME) == 594, "START_DATETIME at 594");
static_assert(offsetof(_NOTICE_INFO, version) == 871, "version at 871");
