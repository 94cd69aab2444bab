/*
 * Opens fonts with FreeType and turns UTF-8 text into wrapped lines and an alpha bitmap with one
 * byte per pixel. create() shares one font object per path and size through a cache, and init()
 * opens its face. layout() breaks text using the advances from glyph(), which rasterises each code
 * point once and keeps it. measure() and renderText() both rely on layout(), so the same text and
 * wrap width give the same lines.
 */
#include "engine/FontFreeType.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>

#include "engine/Log.h"
#include "engine/Utf8Cut.h"

namespace engine {
namespace {

// Largest rasterised text; bigger requests are refused rather than allocated.
constexpr int kMaxBitmapSide = 4096;
// Inclusive limit: init() accepts 512 and refuses 513.
constexpr int kMaxPixelSize = 512;

FT_Library library() {
    static FT_Library lib = nullptr;
    // Remembers the attempt, not the success, so a failed start is logged once and not repeated
    // for each font.
    static bool tried = false;
    if (!tried) {
        tried = true;
        if (FT_Init_FreeType(&lib) != 0) {
            logError("FontFreeType: FreeType failed to start");
            lib = nullptr;
        }
    }
    return lib;
}

// Keys have the form path#size. The cache owns one reference to each font in it.
std::map<std::string, FontFreeType*>& faceCache() {
    static std::map<std::string, FontFreeType*> cache;
    return cache;
}

}  // namespace

struct FontFreeType::FaceHolder {
    FT_Face face = nullptr;
    // Frees the face when the font dies, also after an init() that failed halfway. The pointer is
    // null if the file could not be opened.
    ~FaceHolder() {
        if (face) FT_Done_Face(face);
    }
};

std::vector<uint32_t> utf8ToCodepoints(const std::string& text) {
    std::vector<uint32_t> out;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t n = text.size(), i = 0;
    while (i < n) {
        std::size_t len = utf8SequenceLength(text.data(), n, i);
        // A broken byte yields one U+FFFD and decoding resumes at the next byte, so the loop
        // always advances.
        if (len == 0) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The shift keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. For C3 A9, C3 gives 3, and (3 << 6) | 0x29 is U+00E9.
        uint32_t cp = len == 1 ? s[i] : (s[i] & (0x7F >> len));
        for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

std::size_t utf8Length(const std::string& text) { return utf8ToCodepoints(text).size(); }

std::string utf8Prefix(const std::string& text, std::size_t count) {
    // Broken bytes count as one each, in line with utf8Length().
    return text.substr(0, utf8PrefixLength(text.data(), text.size(), count, Utf8Broken::countsAsOne));
}

// The returned pointer is borrowed from the cache; retain it to keep it past releaseUnused() or
// releaseAll(). A failed load is not cached, so a later call tries again.
FontFreeType* FontFreeType::create(const std::string& fontPath, int pixelSize) {
    std::string key = fontPath + "#" + std::to_string(pixelSize);
    auto& cache = faceCache();
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    auto* font = new FontFreeType();
    if (!font->init(fontPath, pixelSize)) {
        font->release();
        return nullptr;
    }
    cache.emplace(key, font);  // the cache keeps the creation reference
    return font;
}

void FontFreeType::releaseUnused() {
    auto& cache = faceCache();
    for (auto it = cache.begin(); it != cache.end();) {
        // A count of 1 means that only the cache still holds the font.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

void FontFreeType::releaseAll() {
    auto& cache = faceCache();
    // Fonts retained elsewhere live on, but the next create() for the same key makes a separate
    // object.
    for (auto& entry : cache) entry.second->release();
    cache.clear();
}

// Defined here because destroying the owned FaceHolder needs its complete type.
FontFreeType::~FontFreeType() = default;

bool FontFreeType::init(const std::string& fontPath, int pixelSize) {
    if (pixelSize <= 0 || pixelSize > kMaxPixelSize) {
        logError("FontFreeType: pixel size %d refused", pixelSize);
        return false;
    }
    FT_Library lib = library();
    if (!lib) return false;
    m_face = std::make_unique<FaceHolder>();
    if (FT_New_Face(lib, fontPath.c_str(), 0, &m_face->face) != 0) {
        logError("FontFreeType: cannot open font \"%s\"", fontPath.c_str());
        m_face->face = nullptr;
        return false;
    }
    if (FT_Set_Pixel_Sizes(m_face->face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        logError("FontFreeType: \"%s\" has no size %d", fontPath.c_str(), pixelSize);
        return false;
    }
    // glyph() looks characters up by Unicode code point, so this map has to be the active one.
    FT_Select_Charmap(m_face->face, FT_ENCODING_UNICODE);
    m_path = fontPath;
    m_pixelSize = pixelSize;
    const FT_Size_Metrics& metrics = m_face->face->size->metrics;
    // FreeType metrics are in 1/64 pixel; the shift drops the fraction, so 1000 becomes 15.
    m_ascender = static_cast<int>(metrics.ascender >> 6);
    m_lineHeight = static_cast<int>(metrics.height >> 6);
    // A zero line height would draw all lines on top of each other and make the text height 0.
    if (m_lineHeight <= 0) m_lineHeight = pixelSize;
    return true;
}

// Never returns null, which layout() and renderText() rely on. A code point that fails to load is
// cached as an empty glyph and not tried again.
const FontFreeType::Glyph* FontFreeType::glyph(uint32_t codepoint) {
    auto it = m_glyphs.find(codepoint);
    if (it != m_glyphs.end()) return &it->second;
    Glyph g;
    FT_Face face = m_face->face;
    if (FT_Load_Char(face, codepoint, FT_LOAD_RENDER) == 0) {
        // FreeType reuses this slot for the next character, so everything needed is copied out.
        FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        g.width = static_cast<int>(bm.width);
        g.rows = static_cast<int>(bm.rows);
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.advance = static_cast<int>(slot->advance.x >> 6);
        if (bm.pixel_mode == FT_PIXEL_MODE_GRAY && g.width > 0 && g.rows > 0) {
            // Rows in the source are pitch bytes apart and may be padded; copying row by row packs
            // them to exactly width bytes.
            g.bitmap.resize(static_cast<std::size_t>(g.width) * g.rows);
            for (int y = 0; y < g.rows; ++y)
                std::memcpy(g.bitmap.data() + y * g.width, bm.buffer + y * bm.pitch, g.width);
        } else {
            // Covers blanks such as a space and bitmaps that are not 8-bit grey. Zero sizes keep
            // renderText() from reading the empty bitmap, while the advance still moves the pen.
            g.width = g.rows = 0;
        }
    }
    return &m_glyphs.emplace(codepoint, std::move(g)).first->second;
}

std::vector<FontFreeType::Line> FontFreeType::layout(const std::string& text, int maxWidth) {
    // Starting with one line means that empty text still measures one line high.
    std::vector<Line> lines(1);
    std::vector<uint32_t> cps = utf8ToCodepoints(text);
    std::size_t lastSpace = static_cast<std::size_t>(-1);  // index in the current line
    for (uint32_t cp : cps) {
        Line* line = &lines.back();
        if (cp == '\n') {
            lines.emplace_back();
            lastSpace = static_cast<std::size_t>(-1);
            continue;
        }
        // Skipped so that "\r\n" makes a single break.
        if (cp == '\r') continue;
        int advance = glyph(cp)->advance;
        // A maxWidth of 0 or less turns wrapping off. With advances of 10 and maxWidth 50, "aaa
        // bbb" overflows at the second b and becomes "aaa" and "bbb", each 30 wide. A space never
        // wraps, so trailing spaces can push a line past the limit. The empty-line test lets a
        // glyph wider than maxWidth stand alone instead of wrapping forever. With no space to
        // break at, the line is cut before the current glyph.
        if (maxWidth > 0 && line->width + advance > maxWidth && !line->codepoints.empty() && cp != ' ') {
            Line next;
            if (lastSpace != static_cast<std::size_t>(-1)) {
                // Wrap at the last space: the word moves down, the space is dropped.
                next.codepoints.assign(line->codepoints.begin() + lastSpace + 1, line->codepoints.end());
                line->codepoints.resize(lastSpace);
            }
            // Both widths are summed afresh because the split moved code points between the lines.
            line->width = 0;
            for (uint32_t c : line->codepoints) line->width += glyph(c)->advance;
            for (uint32_t c : next.codepoints) next.width += glyph(c)->advance;
            lines.push_back(std::move(next));
            line = &lines.back();
            lastSpace = static_cast<std::size_t>(-1);
        }
        // Taken before the push, so it is the index of the space itself.
        if (cp == ' ') lastSpace = line->codepoints.size();
        line->codepoints.push_back(cp);
        line->width += advance;
    }
    return lines;
}

void FontFreeType::measure(const std::string& text, int maxWidth, int* width, int* height) {
    std::vector<Line> lines = layout(text, maxWidth);
    int w = 0;
    for (const Line& l : lines) w = std::max(w, l.width);
    if (width) *width = w;
    if (height) *height = static_cast<int>(lines.size()) * m_lineHeight;
}

bool FontFreeType::renderText(const std::string& text, int maxWidth, TextHAlignment hAlign, TextVAlignment vAlign,
                              int boxWidth, int boxHeight, TextBitmap* out) {
    if (!out) return false;
    std::vector<Line> lines = layout(text, maxWidth);
    int textWidth = 0;
    for (const Line& l : lines) textWidth = std::max(textWidth, l.width);
    int textHeight = static_cast<int>(lines.size()) * m_lineHeight;
    // A box side of 0 or less shrinks to fit the text.
    int w = boxWidth > 0 ? boxWidth : textWidth;
    int h = boxHeight > 0 ? boxHeight : textHeight;
    // Empty text without a box width ends here: the output is emptied and false returned with no
    // log line.
    if (w <= 0 || h <= 0) {
        out->alpha.clear();
        out->width = out->height = 0;
        return false;
    }
    // A refused size leaves the output as it was.
    if (w > kMaxBitmapSide || h > kMaxBitmapSide) {
        logError("FontFreeType: text of %dx%d pixels refused", w, h);
        return false;
    }
    out->width = w;
    out->height = h;
    out->alpha.assign(static_cast<std::size_t>(w) * h, 0);
    // Text taller than the box gives a negative top: 30 in a box of 20 starts at -5 when centred
    // and -10 at the bottom. The bounds checks below cut off what sticks out.
    int top = vAlign == TextVAlignment::TOP ? 0 : vAlign == TextVAlignment::CENTER ? (h - textHeight) / 2 : h - textHeight;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        int penX = hAlign == TextHAlignment::LEFT ? 0 : hAlign == TextHAlignment::CENTER ? (w - line.width) / 2 : w - line.width;
        int baseline = top + static_cast<int>(li) * m_lineHeight + m_ascender;
        for (uint32_t cp : line.codepoints) {
            const Glyph* g = glyph(cp);
            for (int gy = 0; gy < g->rows; ++gy) {
                // The glyph's top counts upwards from the baseline while rows count down, hence
                // the subtraction: baseline 35 and top 12 put the first row at 23.
                int y = baseline - g->top + gy;
                if (y < 0 || y >= h) continue;
                for (int gx = 0; gx < g->width; ++gx) {
                    int x = penX + g->left + gx;
                    if (x < 0 || x >= w) continue;
                    uint8_t& dst = out->alpha[static_cast<std::size_t>(y) * w + x];
                    // Taking the maximum keeps a neighbour's pixels where glyphs overlap, and the
                    // sum can't overflow a byte.
                    dst = std::max(dst, g->bitmap[static_cast<std::size_t>(gy) * g->width + gx]);
                }
            }
            penX += g->advance;
        }
    }
    return true;
}

}  // namespace engine
