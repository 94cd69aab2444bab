#pragma once
// Decoded rows of the two tables that shape the family home: the furniture layout (one slot a
// row) and the floor (the corners of the walkable polygon, in file order).
#include <cstdint>
#include <string>
#include <vector>

#include "model/Data/ClientTableRecords.h"
#include "engine/Types.h"

struct FamilyLayoutRow {
    int32_t iSlotIndex = 0;
    int32_t iSlotType = 0;     // 0 decoration, 1 system function, 2 buff furniture
    int32_t iSlotSubType = 0;  // type 1: the function; type 0: 1 enables, 2 disables the button
    std::string szSlotName;
    std::string szSlotDesc;
    std::string szDefaultScene;
    int32_t iZOrderOffset = 0;
    int32_t bCollision = 0;
    int32_t iLeftBorderY = 0;
    int32_t iLeftUpperZ = 0;
    int32_t iLeftLowerZ = 0;
    int32_t iRightBorderY = 0;
    int32_t iRightUpperZ = 0;
    int32_t iRightLowerZ = 0;
};

enum eFamilySlotType { FM_FT_NONE = 0, FM_FT_SYSTEM = 1, FM_FT_BUFF = 2 };

// The little-endian fields of a 140-byte layout row; texts end at their field's end.
FamilyLayoutRow readFamilyLayoutRow(const _stFamilyFurnitureLayout& raw);
// A script entry's text read as milliseconds, in seconds; 0 when missing, empty or not a
// positive number.
float familyScriptSeconds(const char* text);
// The corners of the floor polygon (x at offset 4, y at offset 8 of each 12-byte row).
std::vector<engine::Vec2> readFamilyFloor(const std::vector<_stFamilyMoveArea>& rows);
