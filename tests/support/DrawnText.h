#pragma once
// What a text node hands to the drawing, read without a GL surface: the glyph quads its text
// emits into its batched command, one bucket per glyph page and colour, in drawing order (the
// shadow or the outline passes first, the text last). Both drawing paths draw these same quads.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Types.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqFontEx.h"
#include "ui/cStyleFont.h"

namespace testsupport {

inline std::vector<CCZqFontRender::_VertData*> drawnBuckets(CCZqFontRender* font) {
    CCZqFontRender::CCZqFontRenderCommand& command = font->getZqFontRenderCommand();
    command.clear();
    font->OnUpdateZqFontRender(&command);
    command.complete();
    return command.getDrawnList();
}

// A bucket's colour as the four bytes it was given.
inline engine::Color4B bucketColour(const CCZqFontRender::_VertData* bucket) {
    auto byte = [&](int i) { return static_cast<uint8_t>(bucket->key.color[i] * 255.0f + 0.5f); };
    return engine::Color4B(byte(0), byte(1), byte(2), byte(3));
}

// The colour of every bucket drawn, in order.
inline std::vector<engine::Color4B> drawnColours(CCZqFont* font) {
    std::vector<engine::Color4B> out;
    for (const CCZqFontRender::_VertData* bucket : drawnBuckets(font)) out.push_back(bucketColour(bucket));
    return out;
}

// The axes a styled label fits its text to, as its font shows them: at 40 points the font
// shrinks when the text overflows a box one point wide but very tall (1, the width), or very
// wide but one point high (2, the height); 3 for both, 0 when it never shrinks. The label gets
// its box and size back afterwards.
inline int fittedAxes(CCZqFontEx* label) {
    const engine::Size box = label->getContentSize();
    const float size = label->getFontSize();
    const float probeSize = 40;
    auto shrinksIn = [&](const engine::Size& probe) {
        label->setContentSize(probe);
        label->setFontSize(probeSize + 1);  // a new size lays the text out afresh at that size
        label->setFontSize(probeSize);
        label->getTextBounding();
        return label->getFontSize() < probeSize;
    };
    int axes = 0;
    if (shrinksIn(engine::Size(1, 100000))) axes |= 1;
    if (shrinksIn(engine::Size(100000, 1))) axes |= 2;
    label->setContentSize(box);
    label->setFontSize(size + 1);
    label->setFontSize(size);
    return axes;
}

// One glyph quad a text node draws: its pass colour, its glyph page, the rectangle it covers in
// the node's own space, and the corner of the glyph picture it shows (the same glyph of the
// same font shows the same corner).
struct DrawnGlyph {
    engine::Color4B colour;
    uint32_t page = 0;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float u = 0, v = 0;
    float centreX() const { return (x0 + x1) * 0.5f; }
    float centreY() const { return (y0 + y1) * 0.5f; }
    bool sameGlyph(const DrawnGlyph& o) const {
        return page == o.page && std::fabs(u - o.u) < 1e-6f && std::fabs(v - o.v) < 1e-6f;
    }
};

// Every glyph quad drawn, bucket by bucket in drawing order (shadow, outline, then text).
inline std::vector<DrawnGlyph> drawnGlyphs(CCZqFontRender* font) {
    std::vector<DrawnGlyph> out;
    for (const CCZqFontRender::_VertData* bucket : drawnBuckets(font)) {
        for (std::size_t k = 0; k + 6 <= bucket->indices.size(); k += 6) {
            DrawnGlyph g;
            g.colour = bucketColour(bucket);
            g.page = bucket->key.texture;
            const std::size_t corners[4] = {bucket->indices[k], bucket->indices[k + 1],
                                            bucket->indices[k + 2], bucket->indices[k + 5]};
            for (int c = 0; c < 4; ++c) {
                const float x = bucket->positions[corners[c] * 3], y = bucket->positions[corners[c] * 3 + 1];
                const float u = bucket->texCoords[corners[c] * 2], v = bucket->texCoords[corners[c] * 2 + 1];
                if (c == 0 || x < g.x0) g.x0 = x;
                if (c == 0 || x > g.x1) g.x1 = x;
                if (c == 0 || y < g.y0) g.y0 = y;
                if (c == 0 || y > g.y1) g.y1 = y;
                if (c == 0 || u < g.u) g.u = u;
                if (c == 0 || v < g.v) g.v = v;
            }
            out.push_back(g);
        }
    }
    return out;
}

// What a styled node's layout engine draws: a layout engine given the node (as the node gives
// its own), laid out from the node's text, size, box, styles and three-dot width once the node
// has settled them (auto size), drawn into its batched command.
inline std::vector<DrawnGlyph> styledGlyphs(CCZqFontEx* label) {
    label->getTextBounding();
    // A shrunk node (auto size) parsed at its original size and then shrank. The engine takes
    // that road too: it parses at the original size, the node is laid out afresh there and
    // fits itself again (the engine's parse lowered its layout mark), and the engine follows
    // it to the fitted size.
    const float original = label->getOriginalFontSize();
    const bool shrunk = label->getFontSize() != original;
    if (shrunk) label->CCZqFont::setFontSize(original);
    cStyleFont engine;
    engine.setCCZqFont(label);
    engine.parse();
    if (shrunk) {
        label->CCZqFont::setFontSize(original + 1);
        label->CCZqFont::setFontSize(original);
        label->getTextBounding();
        engine.adjustLayout();
    }
    return drawnGlyphs(&engine);
}

// The glyphs drawn in one colour (one pass of a text whose passes differ in colour).
inline std::vector<DrawnGlyph> glyphsIn(const std::vector<DrawnGlyph>& glyphs,
                                        const engine::Color4B& colour) {
    std::vector<DrawnGlyph> out;
    for (const DrawnGlyph& g : glyphs)
        if (g.colour == colour) out.push_back(g);
    return out;
}

// Glyphs split into lines, the top line first, each line left to right. A glyph joins a line
// when its middle lies within the height of the line's highest-centred glyph.
inline std::vector<std::vector<DrawnGlyph>> drawnLines(std::vector<DrawnGlyph> glyphs) {
    std::stable_sort(glyphs.begin(), glyphs.end(),
                     [](const DrawnGlyph& a, const DrawnGlyph& b) { return a.centreY() > b.centreY(); });
    std::vector<std::vector<DrawnGlyph>> lines;
    for (const DrawnGlyph& g : glyphs) {
        if (lines.empty() || g.centreY() < lines.back().front().y0) lines.emplace_back();
        lines.back().push_back(g);
    }
    for (auto& line : lines)
        std::stable_sort(line.begin(), line.end(),
                         [](const DrawnGlyph& a, const DrawnGlyph& b) { return a.x0 < b.x0; });
    return lines;
}

// The glyph one letter draws alone, in a new styled node of the font file at size.
inline bool glyphOfLetter(const char* file, float size, char16_t letter, DrawnGlyph* out) {
    std::string utf8;
    if (letter < 0x80) {
        utf8 += char(letter);
    } else if (letter < 0x800) {
        utf8 += char(0xC0 | (letter >> 6)), utf8 += char(0x80 | (letter & 0x3F));
    } else {
        utf8 += char(0xE0 | (letter >> 12)), utf8 += char(0x80 | ((letter >> 6) & 0x3F));
        utf8 += char(0x80 | (letter & 0x3F));
    }
    CCZqFontEx* alone = CCZqFontEx::fontWithFile(file, size);
    if (!alone) return false;
    alone->setText(utf8.c_str());
    const std::vector<DrawnGlyph> glyphs = styledGlyphs(alone);
    if (glyphs.size() != 1) return false;
    *out = glyphs[0];
    return true;
}

// The letters a styled node's engine draws, read in lines top to bottom and left to right,
// each glyph named by the letter of alphabet that draws the same glyph alone in file at the
// node's size ('?' for none). Spaces and line feeds draw nothing and so never appear. With only, the
// glyphs of that colour alone (the text pass of an outlined or shadowed node).
inline std::u16string drawnLetters(CCZqFontEx* label, const char* file, const std::u16string& alphabet,
                                   const engine::Color4B* only = nullptr) {
    label->getTextBounding();
    std::vector<std::pair<char16_t, DrawnGlyph>> known;
    for (char16_t c : alphabet) {
        bool seen = c == u' ' || c == u'\n';
        for (const auto& k : known) seen = seen || k.first == c;
        DrawnGlyph g;
        if (!seen && glyphOfLetter(file, label->getFontSize(), c, &g)) known.emplace_back(c, g);
    }
    std::u16string out;
    std::vector<DrawnGlyph> glyphs = styledGlyphs(label);
    if (only) glyphs = glyphsIn(glyphs, *only);
    for (const auto& line : drawnLines(glyphs))
        for (const DrawnGlyph& g : line) {
            char16_t name = u'?';
            for (const auto& k : known)
                if (k.second.sameGlyph(g)) name = k.first;
            out += name;
        }
    return out;
}

}  // namespace testsupport
