#pragma once
// Reads a text-table file into a cStringTable. Two layouts:
//
// Current ("XwS1", bytes 4-5 unused), blocks from byte 6 to the end, little-endian:
//   font names  u16 count, then count × (u8 length, bytes)
//   texts       u32 total T, u16 long L, then (T - L) × (u8 length, bytes), L × (u16 length, bytes)
//   styles      u16 count, then count × 20-byte style record
//   entries     u32 count, then count × (u8 key length, key, 15-byte entry record)
// Entry record: +0 u32 text index, +4 rgba, +8 u16 style index, +10 u16 font size, +12 u8 font
// name index, +13 u8 horizontal, +14 u8 vertical alignment. Indices count in what all earlier
// blocks have added.
//
// Older (no magic): entries to the end, nine fields each, strings as u32 length + bytes: key,
// text, font file (under "font/"), u32 size, horizontal and vertical alignment letters, and
// comma-separated colour, outline and shadow.
//
// Every length and count is checked against the bytes left: a cut block ends the load with
// what was read before it and a log line; an entry whose text or font index is out of range
// is dropped, a style index out of range means no style.
#include <cstddef>

class cStringTable;

class cStringTableLoader {
public:
    cStringTableLoader(cStringTable* table, const char* path);
    // False for a null or empty path or an unreadable file; otherwise parses and returns true.
    bool load(const char* path);
    bool isFailed() const { return m_bFailed; }

    // Parses bytes already in memory (the file's whole content).
    void parse(const unsigned char* data, size_t size);

private:
    void parseCurrent(const unsigned char* data, size_t size);
    void parseOlder(const unsigned char* data, size_t size);

    cStringTable* m_pTable;
    bool m_bFailed = false;
};
