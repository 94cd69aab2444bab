#pragma once
// The records of the text table: one entry's look (text, font, colour, size, alignment) and the
// optional outline and shadow style that entries share.
#include <cstdint>
#include <cstdio>

#include "zqrender/ZqMath.h"

enum StringTableColorStyle {
    StringTableColorStyle_Color = 1,
    StringTableColorStyle_Outline = 2,
    StringTableColorStyle_Shadow = 3,
};

class _StringTableStyle {
public:
    enum { kRecordSize = 20 };  // the style record of the table file

    _StringTableStyle() = default;
    virtual ~_StringTableStyle() = default;

    // Outline colour, width, shadow colour and both offsets all equal.
    virtual bool compare(const _StringTableStyle& other) const;
    // Outline (2) or shadow (3) in use: its colour's alpha is not 0.
    virtual bool isUsing(int kind) const;
    // Writes the 20-byte record; false when the file is null or the write fell short.
    virtual bool writeTo(FILE* file) const;

    // Reads a 20-byte record.
    void readFrom(const unsigned char* record);

    ZqColorB m_outlineColor{0, 0, 0, 0};
    float m_outlineWidth = 0;
    ZqColorB m_shadowColor{0, 0, 0, 0};
    float m_shadowOffsetX = 0;
    float m_shadowOffsetY = 0;
};

struct _stringTableData {
    const char* text = nullptr;      // into the table's texts
    const char* fontName = nullptr;  // into the table's font names
    _StringTableStyle* style = nullptr;
    ZqColorB color{0, 0, 0, 0};
    uint16_t fontSize = 0;
    uint8_t alignment = 0;      // 0 left, 1 centre, 2 right
    uint8_t vertAlignment = 0;  // 4 top, 5 middle, 6 bottom

    // The text colour (1) is always in use; outline (2) and shadow (3) ask the style.
    bool isUsing(int kind) const;
    void clear();
};
