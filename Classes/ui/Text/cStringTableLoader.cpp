/*
 * Turns the bytes of a text-table file into strings, styles and entries of a cStringTable. The
 * constructor runs load, which reads the whole file and hands it to parse; parse picks the layout
 * by the first four bytes. Both parsers walk the data with a bounds-checked Reader and stop at the
 * first cut, keeping what they had added. The table copies the strings it is given, so the file
 * buffer can be freed straight after parsing.
 */
#include "cStringTableLoader.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "StringUtil.h"
#include "cStringTable.h"
#include "engine/Log.h"
#include "zqrender/ZqFileUtils.h"
#include "zqrender/ZqMessageBox.h"

namespace {

// Reads little-endian values and byte runs; every read checks the bytes left and fails closed.
class Reader {
public:
    Reader(const unsigned char* data, size_t size) : m_data(data), m_size(size) {}
    size_t left() const { return m_size - m_pos; }
    size_t pos() const { return m_pos; }
    bool atEnd() const { return m_pos >= m_size; }

    bool u8(uint32_t& v) { return uint(v, 1); }
    bool u16(uint32_t& v) { return uint(v, 2); }
    bool u32(uint32_t& v) { return uint(v, 4); }
    bool bytes(const unsigned char*& p, size_t n) {
        // Compared with the bytes left instead of adding n to the position, a sum that could wrap.
        // A refused read moves nothing.
        if (n > left()) return false;
        p = m_data + m_pos;
        m_pos += n;
        return true;
    }

private:
    bool uint(uint32_t& v, size_t n) {
        if (n > left()) return false;
        v = 0;
        // Lowest byte first: the bytes 0x34 0x12 give 0x1234.
        for (size_t i = 0; i < n; ++i) v |= static_cast<uint32_t>(m_data[m_pos + i]) << (8 * i);
        m_pos += n;
        return true;
    }

    const unsigned char* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

constexpr size_t kEntryRecordSize = 15;

void logCut(const char* what, size_t offset) {
    engine::logError("cStringTable: the table file ends inside its %s at byte %zu; the rest is ignored", what,
                     offset);
}

}  // namespace

cStringTableLoader::cStringTableLoader(cStringTable* table, const char* path) : m_pTable(table) {
    m_bFailed = !load(path);
}

bool cStringTableLoader::load(const char* path) {
    if (!m_pTable || !path || !*path) return false;
    unsigned long size = 0;
    unsigned char* data = ZqFileUtils::GetFileData(path, "rb", &size);
    if (!data) return false;
    // Has no result: a cut file still counts as loaded, with the entries read up to the cut.
    parse(data, size);
    delete[] data;
    m_pTable->setLoaded(true);
    return true;
}

void cStringTableLoader::parse(const unsigned char* data, size_t size) {
    if (!data || size <= 6) return;  // an empty table that still counts as loaded
    if (std::memcmp(data, "XwS1", 4) == 0)
        parseCurrent(data + 6, size - 6);
    else
        parseOlder(data, size);
}

// data starts after the six-byte header, so 6 is added back to report offsets in the file. Indices
// run over the table's whole lists, so the table must be empty at the start: with 100 texts from
// the first block, index 100 is the second block's first text.
void cStringTableLoader::parseCurrent(const unsigned char* data, size_t size) {
    Reader r(data, size);
    size_t dropped = 0;
    while (!r.atEnd()) {
        uint32_t count = 0, length = 0;
        const unsigned char* p = nullptr;
        // font names
        if (!r.u16(count)) return logCut("font names", r.pos() + 6);
        for (uint32_t i = 0; i < count; ++i) {
            if (!r.u8(length) || !r.bytes(p, length)) return logCut("font names", r.pos() + 6);
            m_pTable->addFontName(reinterpret_cast<const char*>(p), length);
        }
        // texts: short ones with a one-byte length first, then the long ones
        uint32_t total = 0, longCount = 0;
        if (!r.u32(total) || !r.u16(longCount)) return logCut("texts", r.pos() + 6);
        // Without this test total - longCount would wrap below zero to a huge count of short
        // texts.
        if (longCount > total) {
            engine::logError("cStringTable: a block claims %u long texts of %u; the rest is ignored", longCount, total);
            return;
        }
        for (uint32_t i = 0; i < total; ++i) {
            // With 5 texts of which 2 are long, texts 0 to 2 have one-byte lengths and 3 and 4
            // two-byte ones.
            const bool ok = (i < total - longCount) ? r.u8(length) : r.u16(length);
            if (!ok || !r.bytes(p, length)) return logCut("texts", r.pos() + 6);
            m_pTable->addText(reinterpret_cast<const char*>(p), length);
        }
        // styles
        if (!r.u16(count)) return logCut("styles", r.pos() + 6);
        for (uint32_t i = 0; i < count; ++i) {
            if (!r.bytes(p, _StringTableStyle::kRecordSize)) return logCut("styles", r.pos() + 6);
            auto style = std::make_unique<_StringTableStyle>();
            style->readFrom(p);
            m_pTable->addStyle(std::move(style));
        }
        // entries
        if (!r.u32(count)) return logCut("entries", r.pos() + 6);
        for (uint32_t i = 0; i < count; ++i) {
            const unsigned char* key = nullptr;
            const unsigned char* rec = nullptr;
            if (!r.u8(length) || !r.bytes(key, length) || !r.bytes(rec, kEntryRecordSize))
                return logCut("entries", r.pos() + 6);
            // The top byte is widened before the shift, since rec[3] << 24 on a plain int could
            // run into the sign bit.
            const uint32_t textIndex = rec[0] | rec[1] << 8 | rec[2] << 16 | static_cast<uint32_t>(rec[3]) << 24;
            const uint32_t styleIndex = rec[8] | rec[9] << 8;
            const char* text = m_pTable->getTextAt(textIndex);
            const char* fontName = m_pTable->getFontNameAt(rec[12]);
            // The record has been read in full, so skipping it leaves the reader at the next
            // entry.
            if (!text || !fontName) {
                ++dropped;
                continue;
            }
            auto entry = std::make_unique<_stringTableData>();
            entry->text = text;
            entry->fontName = fontName;
            entry->style = m_pTable->getStyleAt(styleIndex);
            entry->color = ZqColorB(rec[4], rec[5], rec[6], rec[7]);
            entry->fontSize = static_cast<uint16_t>(rec[10] | rec[11] << 8);
            entry->alignment = rec[13];
            entry->vertAlignment = rec[14];
            m_pTable->addEntry(std::string(reinterpret_cast<const char*>(key), length), std::move(entry));
        }
        if (dropped) {
            engine::logError("cStringTable: %zu entries point past the table's texts or fonts and are dropped", dropped);
            dropped = 0;
        }
    }
}

namespace {

// Colour fields of an older-layout string: missing colour fields are 255; a string shorter
// than 2 characters is unused (255, 255, 255, 0) and leaves the extra values alone.
bool parseColorFields(const std::string& text, ZqColorB& color, float* extra, const float* extraDefault,
                      int extraCount) {
    if (text.size() < 2) {
        color = ZqColorB(255, 255, 255, 0);
        return false;
    }
    std::string copy = text;
    char* fields[10] = {};
    FILEREADFUNC::ParseTok(fields, &copy[0], static_cast<int>(copy.size()) + 1, 10);
    auto channel = [&](int i) -> uint8_t { return fields[i] ? static_cast<uint8_t>(std::atoi(fields[i])) : 255; };
    // "10,20,30" gives alpha 255, and the extras take their defaults.
    color = ZqColorB(channel(0), channel(1), channel(2), channel(3));
    // Extras start at the fifth field, and ten slots leave room for six of them.
    for (int i = 0; i < extraCount; ++i)
        extra[i] = fields[4 + i] ? static_cast<float>(std::atof(fields[4 + i])) : extraDefault[i];
    return true;
}

}  // namespace

void cStringTableLoader::parseOlder(const unsigned char* data, size_t size) {
    Reader r(data, size);
    while (!r.atEnd()) {
        std::string fields[9];
        uint32_t fontSize = 0;
        for (int f = 0; f < 9; ++f) {
            uint32_t length = 0;
            const unsigned char* p = nullptr;
            // The fourth field is the size itself, not a length, so fields[3] stays empty.
            if (f == 3) {
                if (!r.u32(fontSize)) return logCut("entries", r.pos());
                continue;
            }
            if (!r.u32(length) || !r.bytes(p, length)) return logCut("entries", r.pos());
            fields[f].assign(reinterpret_cast<const char*>(p), length);
        }
        const std::string& key = fields[0];
        // The nine fields are already consumed, so after the message the loop goes on with the
        // next entry.
        if (key.empty()) {
            char message[256];
            std::snprintf(message, sizeof message, "StringLoad error : %s\nString ID : \"%s\"", getLoadErrorString(1),
                          key.c_str());
            ZqMessageBox(message, "Notification");
            continue;
        }
        // Tested before anything is added, so a repeated key leaves no unused text or style
        // behind.
        if (m_pTable->getTableData(key.c_str())) continue;  // the first entry of a key stays

        auto entry = std::make_unique<_stringTableData>();
        entry->text = m_pTable->addText(fields[1].data(), fields[1].size());
        // Entries with the same font file share one name string.
        entry->fontName = m_pTable->internFontName("font/" + fields[2]);
        entry->fontSize = static_cast<uint16_t>(fontSize);
        // Only the first letter counts, in either case: "Right" gives 2, while an empty or unknown
        // field gives centre, 1.
        const char h = fields[4].empty() ? '\0' : fields[4][0];
        entry->alignment = (h == 'L' || h == 'l') ? 0 : (h == 'R' || h == 'r') ? 2 : 1;
        const char v = fields[5].empty() ? '\0' : fields[5][0];
        entry->vertAlignment = (v == 'T' || v == 't') ? 4 : (v == 'B' || v == 'b') ? 6 : 5;
        // A count of 0 keeps the null arrays from being touched.
        parseColorFields(fields[6], entry->color, nullptr, nullptr, 0);

        auto style = std::make_unique<_StringTableStyle>();
        static const float kOutlineDefault[1] = {0.1f};
        static const float kShadowDefault[2] = {0.03f, 0.05f};
        // "0,0,0,255" has no fifth field and gets width 0.1; an unused string leaves the width at
        // 0.
        parseColorFields(fields[7], style->m_outlineColor, &style->m_outlineWidth, kOutlineDefault, 1);
        float offsets[2] = {style->m_shadowOffsetX, style->m_shadowOffsetY};
        // "0,0,0" gives an opaque black shadow offset by 0.03 and 0.05.
        if (parseColorFields(fields[8], style->m_shadowColor, offsets, kShadowDefault, 2)) {
            style->m_shadowOffsetX = offsets[0];
            style->m_shadowOffsetY = offsets[1];
        }
        // An entry gets its own style even with both effects unused; their alpha of 0 then makes
        // isUsing answer false.
        entry->style = m_pTable->addStyle(std::move(style));
        m_pTable->addEntry(key, std::move(entry));
    }
}
