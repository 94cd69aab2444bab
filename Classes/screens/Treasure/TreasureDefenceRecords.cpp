/*
 * Decodes the defence reward message, checking the fixed head and then the counted tail before any
 * member is written, so a refused body leaves the record as it was.
 */
#include "TreasureDefenceRecords.h"

#include <cstring>

#include "engine/Log.h"

bool CSC_TREASURE_DEF_REWARD::Get(const char* body, int length) {
    if (!body || length < 0 || static_cast<uint64_t>(length) < kHead) {
        engine::log("treasure: defence reward of %d bytes is short; ignored", length);
        return false;
    }
    uint32_t count = 0;
    // The count is the last four bytes of the head, read ahead of the other fields because the
    // size check needs it.
    std::memcpy(&count, body + kHead - 4, sizeof count);
    // In 64 bits: a large count must not wrap into a size the body seems to hold.
    if (kHead + static_cast<uint64_t>(count) * sizeof(TREASURE_REWARD) > static_cast<uint64_t>(length)) {
        engine::log("treasure: defence reward holds %d bytes, its count %u needs more; ignored", length, count);
        return false;
    }
    const char* at = body;
    std::memcpy(&winCount, at, 4);
    at += 4;
    std::memcpy(&defInfo, at, sizeof defInfo);
    at += sizeof defInfo;
    std::memcpy(&flag, at, 4);
    at += 4;
    std::memcpy(&skill, at, sizeof skill);
    // The extra 4 steps over the count read above, leaving at on the first reward.
    at += sizeof skill + 4;
    rewards.clear();
    for (uint32_t i = 0; i < count; ++i) {
        TREASURE_REWARD r;
        std::memcpy(&r, at + i * sizeof r, sizeof r);
        rewards.emplace(static_cast<int>(i), r);
    }
    return true;
}
