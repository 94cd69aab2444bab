/*
 * Appends fields to a std::string used as a byte buffer, so a test can lay out a text-table file
 * exactly. The u8, u16, u32 and f32 writers put the low byte first, and block and older build on
 * them. A file in the current layout comes from passing the result of block to current, which puts
 * the signature in front, while older returns a single entry without any header. Nothing here
 * checks lengths or indices: a value too wide for its field loses its high bits.
 */
#pragma once
// Builds text-table files byte by byte, in the current ("XwS1") and the older layout.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace texttable {

// The mask keeps the low 8 bits: a 300-byte text in the short list would get the length 44 with
// all 300 bytes after it, so texts over 255 bytes belong in longTexts.
inline void u8(std::string& b, uint32_t v) { b += static_cast<char>(v & 0xFF); }
inline void u16(std::string& b, uint32_t v) {
    u8(b, v);
    u8(b, v >> 8);
}
inline void u32(std::string& b, uint32_t v) {
    u16(b, v);
    u16(b, v >> 16);
}
// Copies the bits through an integer, so the bytes come out low byte first whatever the order of
// the host.
inline void f32(std::string& b, float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    u32(b, v);
}

struct Entry {
    std::string key;
    uint32_t text;
    uint8_t rgba[4];
    uint16_t style;
    uint16_t size;
    uint8_t font;
    uint8_t align, valign;
};

struct Style {
    uint8_t outline[4];
    float width;
    uint8_t shadow[4];
    float x, y;
};

// One block: font names, short texts (u8 lengths) then long texts (u16 lengths), styles, entries.
inline std::string block(const std::vector<std::string>& fonts, const std::vector<std::string>& shortTexts,
                         const std::vector<std::string>& longTexts, const std::vector<Style>& styles,
                         const std::vector<Entry>& entries) {
    std::string b;
    u16(b, static_cast<uint32_t>(fonts.size()));
    for (const auto& f : fonts) {
        u8(b, static_cast<uint32_t>(f.size()));
        b += f;
    }
    // This count covers both lists and the next one just the long texts: 3 short and 1 long text
    // give 4, then 1. The short count is the difference.
    u32(b, static_cast<uint32_t>(shortTexts.size() + longTexts.size()));
    u16(b, static_cast<uint32_t>(longTexts.size()));
    for (const auto& t : shortTexts) {
        u8(b, static_cast<uint32_t>(t.size()));
        b += t;
    }
    for (const auto& t : longTexts) {
        u16(b, static_cast<uint32_t>(t.size()));
        b += t;
    }
    u16(b, static_cast<uint32_t>(styles.size()));
    for (const auto& s : styles) {
        for (uint8_t c : s.outline) u8(b, c);
        f32(b, s.width);
        for (uint8_t c : s.shadow) u8(b, c);
        f32(b, s.x);
        f32(b, s.y);
    }
    u32(b, static_cast<uint32_t>(entries.size()));
    // The numbers of an entry are copied unchecked, so a test can also refer to a text, style or
    // font that the block does not hold.
    for (const auto& e : entries) {
        u8(b, static_cast<uint32_t>(e.key.size()));
        b += e.key;
        u32(b, e.text);
        for (uint8_t c : e.rgba) u8(b, c);
        u16(b, e.style);
        u16(b, e.size);
        u8(b, e.font);
        u8(b, e.align);
        u8(b, e.valign);
    }
    return b;
}

// The length 6 is needed because the literal contains zero bytes; without it the string would end
// after the four letters of the signature.
inline std::string current(const std::string& blocks) { return std::string("XwS1\0\0", 6) + blocks; }

inline void str32(std::string& b, const std::string& s) {
    u32(b, static_cast<uint32_t>(s.size()));
    b += s;
}

// One older-layout entry: key, text, font file, size, alignments, colour, outline, shadow.
inline std::string older(const std::string& key, const std::string& text, const std::string& font, uint32_t size,
                         const std::string& align, const std::string& valign, const std::string& colour,
                         const std::string& outline, const std::string& shadow) {
    std::string b;
    str32(b, key);
    str32(b, text);
    str32(b, font);
    u32(b, size);
    str32(b, align);
    str32(b, valign);
    str32(b, colour);
    str32(b, outline);
    str32(b, shadow);
    return b;
}

}  // namespace texttable
