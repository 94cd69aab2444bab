#pragma once
// Small game-rule functions shared by the tables and the match.
#include <cstdint>

#include "InGame/Board/StructInfo.h"

// True when the square's built flag of the property kind 0-4 is 1 (false for other kinds).
bool IsStructBuild(const stSTRUCT_INFO& s, int kind);

// a + trunc(lrand48() / (2^31 - 1) × (b - a)) for a < b, else a: a value from a to b.
int GetBigRandomValue(int a, int b);

// A 14-digit number YYYYMMDDhhmmss as local-time epoch seconds; 0 for any other length.
int64_t timeValueToEpoch(int64_t value);
