/*
 * Packs the outline and shadow style into its 20-byte file record and back, and tells which
 * effects an entry uses.
 */
#include "cStringTableData.h"

#include <cstring>

namespace {
// memcpy because the record gives no alignment for a float; the bytes are taken in the machine's
// own order.
float readFloat(const unsigned char* p) {
    float f;
    std::memcpy(&f, p, sizeof f);
    return f;
}
void writeFloat(unsigned char* p, float f) { std::memcpy(p, &f, sizeof f); }
}  // namespace

// Floats are compared exactly, so widths that differ by a rounding step count as different styles.
bool _StringTableStyle::compare(const _StringTableStyle& o) const {
    return m_outlineColor == o.m_outlineColor && m_outlineWidth == o.m_outlineWidth &&
           m_shadowColor == o.m_shadowColor && m_shadowOffsetX == o.m_shadowOffsetX &&
           m_shadowOffsetY == o.m_shadowOffsetY;
}

bool _StringTableStyle::isUsing(int kind) const {
    // Width plays no part: a visible colour with width 0 still counts as in use.
    if (kind == StringTableColorStyle_Outline) return m_outlineColor.a != 0;
    if (kind == StringTableColorStyle_Shadow) return m_shadowColor.a != 0;
    return false;
}

bool _StringTableStyle::writeTo(FILE* file) const {
    if (!file) return false;
    unsigned char r[kRecordSize];
    r[0] = m_outlineColor.r;
    r[1] = m_outlineColor.g;
    r[2] = m_outlineColor.b;
    r[3] = m_outlineColor.a;
    writeFloat(r + 4, m_outlineWidth);
    r[8] = m_shadowColor.r;
    r[9] = m_shadowColor.g;
    r[10] = m_shadowColor.b;
    r[11] = m_shadowColor.a;
    writeFloat(r + 12, m_shadowOffsetX);
    writeFloat(r + 16, m_shadowOffsetY);
    return std::fwrite(r, 1, sizeof r, file) == sizeof r;
}

void _StringTableStyle::readFrom(const unsigned char* r) {
    m_outlineColor = ZqColorB(r[0], r[1], r[2], r[3]);
    m_outlineWidth = readFloat(r + 4);
    m_shadowColor = ZqColorB(r[8], r[9], r[10], r[11]);
    m_shadowOffsetX = readFloat(r + 12);
    m_shadowOffsetY = readFloat(r + 16);
}

bool _stringTableData::isUsing(int kind) const {
    if (kind == StringTableColorStyle_Color) return true;
    return style && style->isUsing(kind);
}

void _stringTableData::clear() {
    text = nullptr;
    fontName = nullptr;
    style = nullptr;
    // Alpha alone is reset; red, green and blue keep their old values.
    color.a = 0;
    fontSize = 0;
    alignment = 0;
    vertAlignment = 0;
}
