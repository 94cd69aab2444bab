/*
 * Loads shared fonts, breaks text into lines, measures it and draws it in up to three styled
 * layers. Every text entry point first decodes its UTF-8 into code points, and the layout variants
 * then pass those to FTLayout::Lines, so drawing and measuring agree on where lines break. The
 * four Render methods all end in Passes, which sets transform and colour for a layer and calls
 * DrawText to send out the glyphs. Glyph positions stay in face units throughout; GetScale is
 * applied once per layer as a transform. Style setters store values that the next Passes reads.
 */
#include "zqrender/ZqFont.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "zqrender/ZqFileUtils.h"
#include "zqrender/ZqFontText.h"

ZqMatrix4* ZqFont::s_pMatTransform = nullptr;

namespace {

// A function-local static is built on first use, so the name can be set or read during static
// initialisation of other files.
std::string& defaultSubFont() {
    static std::string file;
    return file;
}

// Decodes at most kMaxTextBytes of the text.
std::vector<uint32_t> decode(const char* text) {
    std::vector<uint32_t> cps;
    if (!text) return cps;
    // The cut counts bytes and may fall inside a character. Each leftover byte of that character
    // then decodes to its own U+FFFD: two bytes kept of a three-byte character give two of them.
    size_t len = strnlen(text, ZqFont::kMaxTextBytes);
    std::string cut(text, len);
    int i = 0;
    uint32_t cp;
    while (zqUTF8Decode(cut.c_str(), &i, &cp)) cps.push_back(cp);
    return cps;
}

}  // namespace

// Builds the resource when ZqResManager asks for one; the face size travels inside the kind
// number, since onNew has no other parameter for it.
class ZqFontFactory : public ZqResObjFactory {
public:
    ZqResObj* onNew(const char* path, uint32_t kind) override {
        int faceSize = static_cast<int>(kind - ZqFont::kKindFont);
        unsigned long size = 0;
        unsigned char* data = ZqFileUtils::GetFileData(path, "rb", &size);
        if (!data) {
            engine::logError("ZqFont: cannot read font file '%s'", path);
            return nullptr;
        }
        std::unique_ptr<FTFont> ft = FTFont::Open(data, size, faceSize);
        // The file buffer is released before the result is tested, so both outcomes free it.
        delete[] data;
        if (!ft) {
            engine::logError("ZqFont: '%s' is not a font FreeType can open", path);
            return nullptr;
        }
        ZqFont* font = new ZqFont(std::move(ft));
        // A font is not made its own fallback. The name is taken once, at creation, so a later
        // SetDefaultSubFontFile leaves existing fonts as they are.
        if (defaultSubFont() != path) font->m_subFontFile = defaultSubFont();
        return font;
    }
};

// m_layout and m_fontSize are initialised from m_font, which works because m_font is declared
// before them; keep that order in the class. The font size starts equal to the face size, giving a
// scale of 1.
ZqFont::ZqFont(std::unique_ptr<FTFont> font)
    : m_font(std::move(font)), m_layout(m_font.get()), m_fontSize(static_cast<float>(m_font->FaceSize())) {}

ZqFont* ZqFont::Font(const char* file, int faceSize) {
    // The range check also keeps the kinds within 0x8fff0101 to 0x8fff0300, from which onNew
    // recovers the size by subtraction.
    if (!file || !*file || faceSize < 1 || faceSize > 512) {
        engine::logError("ZqFont: no font for '%s' at face size %d", file ? file : "(null)", faceSize);
        return nullptr;
    }
    static ZqFontFactory factory;
    // The size is part of the lookup key, so one file at sizes 12 and 24 makes two separate fonts.
    ZqResObj* obj = ZqResManager::Singleton()->FindOrNew(file, kKindFont + static_cast<uint32_t>(faceSize), &factory);
    return static_cast<ZqFont*>(obj);
}

std::string ZqFont::GetLoadName() const {
    return GetResPath() + ".ttf_" + std::to_string(m_font->FaceSize());
}

void ZqFont::SetDefaultSubFontFile(const char* file) {
    defaultSubFont() = file ? file : "";
}

void ZqFont::SetFontSize(float size) {
    // Zero, negative, infinite and NaN sizes are ignored and the previous size stays; NaN fails
    // the first comparison.
    if (size > 0 && std::isfinite(size)) m_fontSize = size;
}

void ZqFont::SetOutline(const ZqColorB& c, float width, int quality) {
    m_outlineColor = c;
    m_outlineWidth = width;
    m_outlineQuality = std::max(0, std::min(quality, 64));  // passes; a cap keeps a bad value cheap
}

// Works greedily in one pass: it adds up advances and closes a line when the next glyph would not
// fit, then aligns the finished lines in a second loop. Empty text still gives one empty line, and
// a line feed at the very end gives an extra empty one.
std::vector<FTLayout::Line> FTLayout::Lines(const std::vector<uint32_t>& text, float lineLength, int align) const {
    std::vector<Line> lines;
    const int n = static_cast<int>(text.size());
    std::vector<float> adv(text.size());
    for (int i = 0; i < n; ++i) adv[static_cast<size_t>(i)] = m_font->GetGlyph(text[static_cast<size_t>(i)]).advance;
    auto sum = [&](int b, int e) {
        float w = 0;
        for (int i = b; i < e; ++i) w += adv[static_cast<size_t>(i)];
        return w;
    };
    // Trailing spaces are trimmed before the width is summed, so they neither shift centred or
    // right-aligned text nor take a share of the justify space.
    auto close = [&](int b, int e, bool hard) {
        Line l;
        while (e > b && text[static_cast<size_t>(e - 1)] == ' ') --e;
        l.begin = b;
        l.end = e;
        l.width = sum(b, e);
        l.hardBreak = hard;
        lines.push_back(l);
    };
    int lineStart = 0, lastSpace = -1;
    float w = 0;
    for (int i = 0; i < n; ++i) {
        uint32_t cp = text[static_cast<size_t>(i)];
        if (cp == '\n') {
            close(lineStart, i, true);
            lineStart = i + 1;
            w = 0;
            lastSpace = -1;
            continue;
        }
        float a = adv[static_cast<size_t>(i)];
        // Spaces may overrun the limit because they get trimmed, and i > lineStart keeps at least
        // one glyph on a line even when that glyph alone is too wide. With advances of 10 and a
        // limit of 50, "hello world" reaches 60 at the space without breaking and breaks at the
        // 'w'.
        if (lineLength > 0 && cp != ' ' && i > lineStart && w + a > lineLength) {
            if (m_wordBreak && lastSpace > lineStart) {
                close(lineStart, lastSpace, false);
                lineStart = lastSpace + 1;
                // The part of the word already passed moves to the new line, so its width is
                // summed again. In "aa bbb" with the same numbers, the break comes at the last 'b'
                // and w restarts at 20 for the two before it.
                w = sum(lineStart, i);
            } else {
                close(lineStart, i, false);
                lineStart = i;
                w = 0;
            }
            lastSpace = -1;
        }
        if (cp == ' ') lastSpace = i;
        w += a;
    }
    // The last line counts as a hard break, which keeps justify from stretching it.
    close(lineStart, n, true);

    float box = lineLength;
    // Without a limit, the widest line serves as the box, so centre and right alignment still have
    // something to align against.
    if (box <= 0) {
        box = 0;
        for (const Line& l : lines) box = std::max(box, l.width);
    }
    for (Line& l : lines) {
        switch (align) {
        case ALIGN_CENTER: l.x = (box - l.width) * 0.5f; break;
        case ALIGN_RIGHT: l.x = box - l.width; break;
        case ALIGN_JUSTIFY: {
            int spaces = 0;
            for (int i = l.begin; i < l.end; ++i) spaces += text[static_cast<size_t>(i)] == ' ';
            // Only wrapped lines are stretched. A box of 100, a width of 80 and two spaces give 10
            // extra per space; width itself stays 80, so users of the line must add spaceExtra
            // themselves.
            if (!l.hardBreak && spaces > 0 && box > l.width) l.spaceExtra = (box - l.width) / spaces;
            break;
        }
        default: break;
        }
    }
    return lines;
}

void ZqFont::DrawText(const std::vector<uint32_t>& cps, bool layout, float lineLength, int align, float lineSpacing) {
    if (!layout) {
        float pen = 0;
        for (uint32_t cp : cps) {
            m_font->RenderGlyph(cp, pen, 0);
            pen += m_font->GetGlyph(cp).advance;
        }
        m_font->Flush();
        return;
    }
    std::vector<FTLayout::Line> lines = m_layout.Lines(cps, lineLength, align);
    float y = 0;
    for (const FTLayout::Line& l : lines) {
        float pen = l.x;
        for (int i = l.begin; i < l.end; ++i) {
            uint32_t cp = cps[static_cast<size_t>(i)];
            m_font->RenderGlyph(cp, pen, y);
            pen += m_font->GetGlyph(cp).advance + (cp == ' ' ? l.spaceExtra : 0);
        }
        // The y axis points up, so following lines have lower y values.
        y -= m_font->LineHeight() * lineSpacing;
    }
    // Flushing here finishes this layer's glyphs before Passes changes the transform or colour for
    // the next one.
    m_font->Flush();
}

// Colour and transform go to the node's callbacks or to the sink's own state.
struct ZqFont::Pass {
    ZqFontRenderInterface* cb;
    ZqFontRenderI* target;
    // In each of these helpers the sink takes precedence over the callbacks, and with neither
    // present the call does nothing.
    void push() { if (target) target->ZqFontRender_Push(); else if (cb) cb->ZqFontPushTransform(); }
    void pop() { if (target) target->ZqFontRender_Pop(); else if (cb) cb->ZqFontPopTransform(); }
    void translate(float x, float y) {
        if (target) target->ZqFontRender_Translate(x, y, 0); else if (cb) cb->ZqFontTranslate(x, y, 0);
    }
    void scale(float s) { if (target) target->ZqFontRender_Scale(s, s, 1); else if (cb) cb->ZqFontScale(s, s, 1); }
    void mult(const ZqMatrix4& m) { if (target) target->ZqFontRender_MultMatrix(m); else if (cb) cb->ZqFontMultMatrix(m); }
    void color(const ZqColorB& c) {
        float r = c.r / 255.0f, g = c.g / 255.0f, b = c.b / 255.0f, a = c.a / 255.0f;
        if (target) target->ZqFontRender_TextColor(r, g, b, a); else if (cb) cb->ZqFontUniformTextColor(r, g, b, a);
    }
    // The callback interface has no counterpart, so this has an effect for a sink only.
    void zorder() { if (target) target->ZqFontRender_addZorder(); }
};

void ZqFont::Passes(float x, float y, const char* text, bool layout, float lineLength, int align, float lineSpacing,
                    ZqFontRenderInterface* cb, ZqFontRenderI* target) {
    std::vector<uint32_t> cps = decode(text);
    if (cps.empty()) return;
    // The font is shared, so its renderer is swapped just for this call and put back at the end.
    // In the immediate path target is null. Any early return added below must restore it too.
    FTGlyphRenderI* previous = m_font->getRenderer();
    m_font->setRenderer(target);
    Pass p{cb, target};
    const float s = GetScale();
    p.push();
    // Applied before the translation, so the shared transform also acts on the text's position.
    if (s_pMatTransform) p.mult(*s_pMatTransform);
    p.translate(x, y);
    if (m_shadow) {
        p.push();
        // Offsets are fractions of the font size, and a positive y moves the shadow down. At size
        // 20 the default (0.03, 0.02) gives 0.6 right and 0.4 down. Translating before scaling
        // keeps these distances independent of the face size.
        p.translate(m_fontSize * m_shadowOffset.x, -m_fontSize * m_shadowOffset.y);
        p.color(m_shadowColor);
        p.scale(s);
        DrawText(cps, layout, lineLength, align, lineSpacing);
        p.pop();
        p.zorder();
    }
    if (m_outline && m_outlineQuality > 0) {
        p.color(m_outlineColor);
        // Draws copies evenly spaced on a circle around the text; 0.017453 converts degrees to
        // radians. Quality 4 gives 0, 90, 180 and 270 degrees, and size 20 with width 0.05 gives a
        // radius of 1. The push and pop around each copy stop the offsets from adding up.
        for (int i = 0; i < m_outlineQuality; ++i) {
            ZqVector2 d = GetApartPoint2D(ZqVector2(), m_fontSize * m_outlineWidth,
                                          (360.0f / m_outlineQuality) * 0.017453f * i);
            p.push();
            p.translate(d.x, d.y);
            p.scale(s);
            DrawText(cps, layout, lineLength, align, lineSpacing);
            p.pop();
        }
        p.zorder();
    }
    // The text itself goes last so that it covers its shadow and outline.
    p.push();
    p.color(m_textColor);
    p.scale(s);
    DrawText(cps, layout, lineLength, align, lineSpacing);
    p.pop();
    p.pop();
    m_font->setRenderer(previous);
}

void ZqFont::RenderText(float x, float y, const char* text, ZqFontRenderInterface* cb) {
    Passes(x, y, text, false, 0, 0, 1, cb, nullptr);
}

void ZqFont::RenderTextI(float x, float y, const char* text, ZqFontRenderI* target) {
    if (target) Passes(x, y, text, false, 0, 0, 1, nullptr, target);
}

void ZqFont::RenderLayout(float x, float y, const char* text, float lineLength, int align, float lineSpacing,
                          ZqFontRenderInterface* cb) {
    Passes(x, y, text, true, lineLength, align, lineSpacing, cb, nullptr);
}

void ZqFont::RenderLayoutI(float x, float y, const char* text, float lineLength, int align, float lineSpacing,
                           ZqFontRenderI* target) {
    if (target) Passes(x, y, text, true, lineLength, align, lineSpacing, nullptr, target);
}

FTBBox ZqFont::GetTextBound(const char* text) {
    FTBBox box;
    std::vector<uint32_t> cps = decode(text);
    if (cps.empty()) return box;
    float pen = 0;
    for (uint32_t cp : cps) pen += m_font->GetGlyph(cp).advance;
    // The height is the font's full ascender to descender, whatever glyphs occur, and the shadow
    // and outline are not counted.
    box.Add(0, m_font->Descender(), pen, m_font->Ascender());
    return box;
}

FTBBox ZqFont::GetLayoutBound(const char* text, float lineLength, int align, float lineSpacing) {
    FTBBox box;
    std::vector<uint32_t> cps = decode(text);
    if (cps.empty()) return box;
    std::vector<FTLayout::Line> lines = m_layout.Lines(cps, lineLength, align);
    float minX = 0, maxX = 0;
    bool first = true;
    for (const FTLayout::Line& l : lines) {
        float width = l.width;
        if (l.spaceExtra > 0) {
            for (int i = l.begin; i < l.end; ++i) width += cps[static_cast<size_t>(i)] == ' ' ? l.spaceExtra : 0;
        }
        // The first line sets the range instead of widening one that starts at 0: a line of width
        // 40 centred in 100 gives 30 to 70.
        minX = first ? l.x : std::min(minX, l.x);
        maxX = first ? l.x + width : std::max(maxX, l.x + width);
        first = false;
    }
    // Lines returns at least one line, so the subtraction cannot wrap. Three lines with descender
    // -5, line height 20 and spacing 1 reach down to -45.
    float below = m_font->Descender() - (lines.size() - 1) * m_font->LineHeight() * lineSpacing;
    box.Add(minX, below, maxX, m_font->Ascender());
    return box;
}

bool ZqFont::CheckUTF8TextIsValid(const char* text) {
    // Validity is tested on the raw bytes, because decode turns malformed ones into U+FFFD and
    // hides them.
    if (!text || !zqUTF8IsValid(text)) return false;
    for (uint32_t cp : decode(text)) {
        // Control characters such as the line feed need no glyph.
        if (cp >= 0x20 && !m_font->HasGlyph(cp)) return false;
    }
    return true;
}

int ZqFont::GetUnicodeCount(const char* text) const {
    return static_cast<int>(decode(text).size());
}

bool ZqFont::GetSimpleMetric(const char* text, ZqFontMetric* out, int count) {
    std::vector<uint32_t> cps = decode(text);
    // The size is checked before anything is written, so a failed call leaves out untouched.
    if (!out || count < static_cast<int>(cps.size())) return false;
    float pen = 0;
    for (size_t i = 0; i < cps.size(); ++i) {
        const FTFont::Glyph& g = m_font->GetGlyph(cps[i]);
        out[i] = {static_cast<float>(g.width), static_cast<float>(g.height), pen, static_cast<float>(g.bearingX),
                  static_cast<float>(g.bearingY)};
        pen += g.advance;
    }
    return true;
}

void ZqFont::OnLost() {
    // Only the FTFont is told; style, layout settings and the fallback name stay as they were.
    m_font->ForgetTextures();
}

ZqVector2 GetApartPoint2D(const ZqVector2& origin, float distance, float radians) {
    return ZqVector2(origin.x + distance * std::cos(radians), origin.y + distance * std::sin(radians));
}
