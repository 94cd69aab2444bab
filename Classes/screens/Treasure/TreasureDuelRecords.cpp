/*
 * Reads and writes the slots of a 76-byte card set and decodes the attack and revive answers. The
 * set functions copy bytes at fixed offsets, and both Get methods test the length before they
 * touch a member.
 */
#include "TreasureDuelRecords.h"

#include <algorithm>
#include <cstring>

#include "engine/Log.h"

namespace {
// The offsets follow from the record sizes, and the assert below stops the build if a size change
// would shift the dice or the lucky item.
constexpr size_t kDiceAt = 3 * sizeof(TreasureItem);
constexpr size_t kLuckyAt = kDiceAt + sizeof(TreasureItem);
static_assert(kLuckyAt + sizeof(TreasureDiceLuckyItem) == 76, "a set is three cards, the dice and the lucky item");
}  // namespace

TreasureItem TreasureSetCard(const uint8_t (&set)[76], int i) {
    TreasureItem card{};
    if (i >= 0 && i < 3) std::memcpy(&card, set + i * sizeof card, sizeof card);
    return card;
}

void SetTreasureSetCard(uint8_t (&set)[76], int i, const TreasureItem& card) {
    // A write to an index outside 0-2 is dropped, so it cannot spill into the dice slot.
    if (i >= 0 && i < 3) std::memcpy(set + i * sizeof card, &card, sizeof card);
}

TreasureItem TreasureSetDice(const uint8_t (&set)[76]) {
    TreasureItem dice{};
    std::memcpy(&dice, set + kDiceAt, sizeof dice);
    return dice;
}

void SetTreasureSetDice(uint8_t (&set)[76], const TreasureItem& dice) { std::memcpy(set + kDiceAt, &dice, sizeof dice); }

void SetTreasureSetLuckyItem(uint8_t (&set)[76], const TreasureDiceLuckyItem& lucky) {
    std::memcpy(set + kLuckyAt, &lucky, sizeof lucky);
}

bool CSC_TREASURE_ATTACK_START::Get(const char* body, int length) {
    // The negative test must come before the cast, since -1 as size_t would pass as a huge length.
    if (!body || length < 0 || static_cast<size_t>(length) < kSize) {
        engine::log("treasure: attack start of %d bytes is short; ignored", length);
        return false;
    }
    const char* at = body + 4;
    std::memcpy(&info, at, sizeof info);
    at += sizeof info;
    std::memcpy(&skill, at, sizeof skill);
    at += sizeof skill;
    std::memcpy(&dayCount, at, 4);
    std::memcpy(&winCount, at + 4, 4);
    std::memcpy(&conWinCount, at + 12, 4);
    // The reward count indexes a six-entry array.
    const int32_t count = info.rewardNum;
    // A count of 9 becomes 6 and -1 becomes 0, so a loop up to rewardNum stays inside
    // treasureReward.
    info.rewardNum = std::clamp(count, 0, TreasureAttackStartInfo::kRewardCount);
    return true;
}

bool CSC_TREASURE_REVIVE::Get(const char* body, int length) {
    if (!body || length < 0 || static_cast<size_t>(length) < kHead) {
        engine::log("treasure: revive answer of %d bytes is short; ignored", length);
        return false;
    }
    uint32_t count = 0;
    std::memcpy(&count, body + 4, sizeof count);
    if (kHead + static_cast<uint64_t>(count) * sizeof(TreasureReviveItem) > static_cast<uint64_t>(length)) {
        engine::log("treasure: revive answer holds %d bytes, its count %u needs more; ignored", length, count);
        return false;
    }
    std::memcpy(&kind, body, sizeof kind);
    // The check above has bounded count by the body length, so a forged count cannot cause a huge
    // allocation here.
    items.resize(count);
    // An empty vector may return null from data(), so the copy is skipped for a count of 0.
    if (count) std::memcpy(items.data(), body + kHead, count * sizeof(TreasureReviveItem));
    return true;
}
