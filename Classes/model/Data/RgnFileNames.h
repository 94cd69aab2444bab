#pragma once
// The board-table files the client state hands the region tables, in the positions they read
// them (null where none is passed).
#include "RgnRecords.h"

extern const char* const kRgnFileNames[RGN_FILE_COUNT];
