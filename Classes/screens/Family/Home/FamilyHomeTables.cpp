/*
 * Turns raw rows of the family home tables into typed values by reading integers and texts at
 * fixed byte offsets, and converts script texts from milliseconds to seconds. The functions keep
 * no state and can be called in any order.
 */
#include "FamilyHomeTables.h"

#include <cstdlib>
#include <cstring>

namespace {

int32_t readInt(const uint8_t* raw, size_t offset) {
    int32_t v = 0;
    // Copying the bytes avoids an unaligned read through a cast pointer.
    std::memcpy(&v, raw + offset, sizeof v);  // the tables are little-endian, as the hosts are
    return v;
}

// Stops at the first zero byte or at the field's width, so a 16-byte field with no terminator
// yields 16 characters and never runs into the next field.
std::string readText(const uint8_t* raw, size_t offset, size_t width) {
    const char* start = reinterpret_cast<const char*>(raw + offset);
    size_t n = 0;
    while (n < width && start[n] != '\0') ++n;
    return std::string(start, n);
}

}  // namespace

FamilyLayoutRow readFamilyLayoutRow(const _stFamilyFurnitureLayout& raw) {
    const uint8_t* r = raw.raw;
    FamilyLayoutRow row;
    row.iSlotIndex = readInt(r, 0);
    row.iSlotType = readInt(r, 4);
    row.iSlotSubType = readInt(r, 8);
    row.szSlotName = readText(r, 12, 16);
    row.szSlotDesc = readText(r, 28, 16);
    row.szDefaultScene = readText(r, 44, 108 - 44);  // bytes 44 .. 107
    row.iZOrderOffset = readInt(r, 108);
    row.bCollision = readInt(r, 112);
    row.iLeftBorderY = readInt(r, 116);
    row.iLeftUpperZ = readInt(r, 120);
    row.iLeftLowerZ = readInt(r, 124);
    row.iRightBorderY = readInt(r, 128);
    row.iRightUpperZ = readInt(r, 132);
    row.iRightLowerZ = readInt(r, 136);
    return row;
}

// Keeps the order of the rows, since the order of the corners defines the polygon's edges.
std::vector<engine::Vec2> readFamilyFloor(const std::vector<_stFamilyMoveArea>& rows) {
    std::vector<engine::Vec2> corners;
    corners.reserve(rows.size());
    for (const _stFamilyMoveArea& a : rows)
        corners.emplace_back(static_cast<float>(readInt(a.raw, 4)), static_cast<float>(readInt(a.raw, 8)));
    return corners;
}

// "1500" gives 1.5. Text after the number is ignored, so "250ms" gives 0.25.
float familyScriptSeconds(const char* text) {
    if (!text || !*text) return 0;
    char* end = nullptr;
    const double ms = std::strtod(text, &end);
    // When no digits were read, end still equals text. Writing the test as !(ms > 0) also turns
    // away NaN, which ms <= 0 would let through.
    if (end == text || !(ms > 0)) return 0;
    return static_cast<float>(ms / 1000.0);
}
