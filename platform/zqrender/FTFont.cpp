/*
 * Renders UTF-8 text from glyphs that FreeType rasterises on first use into shared alpha pages.
 * GetGlyph caches the metrics and texture coordinates, Place finds room in a page, and the pixels
 * stay in memory with a dirty flag until Texture uploads them. RenderGlyph only queues quads;
 * Flush sorts them by page and sends them to the installed renderer or straight to GL. Positions
 * have y upwards, while page rows run downwards.
 */
#include "zqrender/FTFont.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <cmath>
#include <cstring>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/Log.h"
#include "zqrender/ZqFontText.h"
#include "zqrender/ZqGL.h"

namespace {

// One FreeType library for the process, made on first use (thread-safe static init).
FT_Library library() {
    // The result is kept even on failure, so later calls return null without a second attempt.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) {
            engine::logError("FTFont: FreeType does not initialise");
            return static_cast<FT_Library>(nullptr);
        }
        return l;
    }();
    return lib;
}

FT_Face face(void* f) { return static_cast<FT_Face>(f); }

}  // namespace

void FTBBox::Add(double x0, double y0, double x1, double y1) {
    // The first box sets the limits outright, so the initial values do not take part in the
    // minimum and maximum.
    if (IsEmpty()) {
        lower[0] = x0; lower[1] = y0; lower[2] = 0;
        upper[0] = x1; upper[1] = y1; upper[2] = 0;
        return;
    }
    lower[0] = std::min(lower[0], x0); lower[1] = std::min(lower[1], y0);
    upper[0] = std::max(upper[0], x1); upper[1] = std::max(upper[1], y1);
}

std::unique_ptr<FTFont> FTFont::Open(const unsigned char* data, size_t size, int faceSize) {
    FT_Library lib = library();
    if (!lib || !data || size == 0 || faceSize < 1 || faceSize > 512) {
        engine::logError("FTFont: cannot open a face of %zu bytes at size %d", size, faceSize);
        return nullptr;
    }
    std::unique_ptr<FTFont> font(new FTFont());
    // FT_New_Memory_Face does not copy the data, so the font keeps its own bytes, and they must
    // not move or change while the face is open.
    font->m_bytes.assign(data, data + size);
    FT_Face f = nullptr;
    if (FT_New_Memory_Face(lib, font->m_bytes.data(), static_cast<FT_Long>(size), 0, &f) != 0 || !f) {
        engine::logError("FTFont: FreeType rejects the font data (%zu bytes)", size);
        return nullptr;
    }
    // Stored before the next check so that an early return closes the face through the destructor.
    font->m_face = f;
    if (FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(faceSize)) != 0) {
        engine::logError("FTFont: the face has no size %d", faceSize);
        return nullptr;
    }
    font->m_faceSize = faceSize;
    // These FreeType metrics are in 1/64 pixel: 1216 becomes 19.
    font->m_ascender = f->size->metrics.ascender / 64.0f;
    font->m_descender = f->size->metrics.descender / 64.0f;
    font->m_lineHeight = f->size->metrics.height / 64.0f;
    return font;
}

FTFont::~FTFont() {
    // The face goes first: m_bytes, which it reads from, is destroyed only after this body ends.
    if (m_face) FT_Done_Face(face(m_face));
    CZqGL* gl = CZqGL::getInstance();
    for (Page& p : m_pages) {
        if (p.texture && gl) gl->DeleteTextures(1, &p.texture);
    }
}

// Packs glyphs in rows, left to right, on the last page only; space left on earlier pages is not
// revisited. page, x and y are set only on success, and x, y is the corner inside the padding.
bool FTFont::Place(int width, int height, int& page, int& x, int& y) {
    const int w = width + 2 * kPadding, h = height + 2 * kPadding;
    if (w > kPageSize || h > kPageSize) return false;
    if (m_pages.empty()) m_pages.emplace_back();
    Page* p = &m_pages.back();
    if (p->pixels.empty()) p->pixels.assign(kPageSize * kPageSize, 0);
    if (p->penX + w > kPageSize) {  // next row
        p->penX = 0;
        p->penY += p->rowHeight;
        p->rowHeight = 0;
    }
    if (p->penY + h > kPageSize) {  // next page
        if (static_cast<int>(m_pages.size()) >= kMaxPages) return false;
        m_pages.emplace_back();
        // emplace_back may move the pages, so p has to be fetched again.
        p = &m_pages.back();
        p->pixels.assign(kPageSize * kPageSize, 0);
    }
    page = static_cast<int>(m_pages.size()) - 1;
    x = p->penX + kPadding;
    y = p->penY + kPadding;
    p->penX += w;
    p->rowHeight = std::max(p->rowHeight, h);
    return true;
}

bool FTFont::Rasterize(uint32_t codepoint, Glyph& g) {
    FT_Face f = face(m_face);
    FT_UInt index = FT_Get_Char_Index(f, codepoint);
    // Index 0 is the font's missing-glyph shape; it is still rendered, but HasGlyph reports false.
    g.present = index != 0;
    if (FT_Load_Glyph(f, index, FT_LOAD_RENDER) != 0) {
        engine::logError("FTFont: glyph U+%04X does not render", codepoint);
        return false;
    }
    ++m_rasterized;
    FT_GlyphSlot slot = f->glyph;
    g.advance = slot->advance.x / 64.0f;
    g.width = static_cast<int>(slot->bitmap.width);
    g.height = static_cast<int>(slot->bitmap.rows);
    g.bearingX = slot->bitmap_left;
    g.bearingY = slot->bitmap_top;
    // Blank glyphs such as a space keep their advance and take no room in a page.
    if (g.width == 0 || g.height == 0 || slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
        g.width = g.height = 0;
        return true;
    }
    int x, y;
    if (!Place(g.width, g.height, g.page, x, y)) {
        engine::logError("FTFont: no room for glyph U+%04X", codepoint);
        // A glyph without room still moves the pen; RenderGlyph skips it because of the -1.
        g.page = -1;
        return true;
    }
    Page& p = m_pages[static_cast<size_t>(g.page)];
    for (int row = 0; row < g.height; ++row) {
        // pitch is the byte distance between rows and can exceed the width, so rows are copied one
        // at a time.
        const unsigned char* src = slot->bitmap.buffer + row * slot->bitmap.pitch;
        std::memcpy(&p.pixels[static_cast<size_t>(y + row) * kPageSize + static_cast<size_t>(x)], src,
                    static_cast<size_t>(g.width));
    }
    p.dirty = true;
    g.u0 = float(x) / kPageSize;
    g.v0 = float(y) / kPageSize;
    g.u1 = float(x + g.width) / kPageSize;
    g.v1 = float(y + g.height) / kPageSize;
    return true;
}

const FTFont::Glyph& FTFont::GetGlyph(uint32_t codepoint) {
    auto it = m_glyphs.find(codepoint);
    if (it != m_glyphs.end()) return it->second;
    Glyph g;
    if (codepoint != '\n' && codepoint != '\r') Rasterize(codepoint, g);
    // Failed glyphs and line breaks are cached as well, so a failure is logged once and not
    // retried.
    return m_glyphs.emplace(codepoint, g).first->second;
}

bool FTFont::HasGlyph(uint32_t codepoint) {
    if (codepoint == '\n' || codepoint == '\r') return true;
    return GetGlyph(codepoint).present;
}

float FTFont::Advance(const char* utf8) {
    float pen = 0;
    int i = 0;
    uint32_t cp;
    while (utf8 && zqUTF8Decode(utf8, &i, &cp)) pen += GetGlyph(cp).advance;
    return pen;
}

FTBBox FTFont::BBox(const char* utf8) {
    FTBBox box;
    float pen = 0;
    int i = 0;
    uint32_t cp;
    while (utf8 && zqUTF8Decode(utf8, &i, &cp)) {
        const Glyph& g = GetGlyph(cp);
        // With pen 10, bearingX 1, width 8, bearingY 12 and height 15 the box is x 11 to 19, y -3
        // to 12. Blank glyphs move the pen but do not widen the box.
        if (g.width > 0) box.Add(pen + g.bearingX, g.bearingY - g.height, pen + g.bearingX + g.width, g.bearingY);
        pen += g.advance;
    }
    return box;
}

void FTFont::RenderGlyph(uint32_t codepoint, float x, float y) {
    const Glyph& g = GetGlyph(codepoint);
    if (g.page < 0) return;
    // v is swapped: the quad's lower edge y0 takes g.v1, the bitmap's bottom row.
    m_pending.push_back({g.page, x + g.bearingX, y + g.bearingY - g.height, x + g.bearingX + g.width,
                         y + g.bearingY, g.u0, g.v1, g.u1, g.v0});
}

void FTFont::Render(const char* utf8, float x, float y) {
    int i = 0;
    uint32_t cp;
    while (utf8 && zqUTF8Decode(utf8, &i, &cp)) {
        RenderGlyph(cp, x, y);
        x += GetGlyph(cp).advance;
    }
    Flush();
}

unsigned FTFont::Texture(int page) {
    Page& p = m_pages[static_cast<size_t>(page)];
    CZqGL* gl = CZqGL::getInstance();
    if (!gl) return p.texture;
    if (p.texture == 0) {
        gl->GenTextures(1, &p.texture);
        p.dirty = true;
    }
    gl->BindTexture(GL_TEXTURE_2D, p.texture);
    if (p.dirty) {
        gl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gl->PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl->TexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, kPageSize, kPageSize, GL_ALPHA, GL_UNSIGNED_BYTE,
                       p.pixels.data());
        p.dirty = false;
    }
    return p.texture;
}

void FTFont::Flush() {
    if (m_pending.empty()) return;
    std::vector<Quad> quads;
    // The queue is emptied before any renderer call, so glyphs queued from a callback wait for the
    // next Flush.
    quads.swap(m_pending);
    // Sorting lets each page be bound once; being stable, it keeps the queue order within a page,
    // though not across pages.
    std::stable_sort(quads.begin(), quads.end(), [](const Quad& a, const Quad& b) { return a.page < b.page; });
    CZqGL* gl = CZqGL::getInstance();
    size_t start = 0;
    while (start < quads.size()) {
        size_t end = start;
        while (end < quads.size() && quads[end].page == quads[start].page) ++end;
        unsigned tex = Texture(quads[start].page);
        if (m_renderer) {
            m_renderer->FTGlyphRender_BindTexture(tex);
            for (size_t q = start; q < end; ++q) {
                const Quad& k = quads[q];
                // One quad per Begin and End, as four corners counter-clockwise from the lower
                // left, not as six triangle vertices.
                m_renderer->FTGlyphRender_Begin(GL_TRIANGLES);
                m_renderer->FTGlyphRender_Vertex3fTexCoord2f(k.x0, k.y0, 0, k.u0, k.v0);
                m_renderer->FTGlyphRender_Vertex3fTexCoord2f(k.x1, k.y0, 0, k.u1, k.v0);
                m_renderer->FTGlyphRender_Vertex3fTexCoord2f(k.x1, k.y1, 0, k.u1, k.v1);
                m_renderer->FTGlyphRender_Vertex3fTexCoord2f(k.x0, k.y1, 0, k.u0, k.v1);
                m_renderer->FTGlyphRender_End();
            }
        } else if (gl) {
            // 16-bit indices: at most 16,383 quads per call.
            for (size_t chunk = start; chunk < end; chunk += 16383) {
                // 16383 * 4 = 65532 vertices, so the highest index, 65531, fits in 16 bits.
                size_t n = std::min(end - chunk, size_t(16383));
                std::vector<float> pos, uv;
                std::vector<uint16_t> idx;
                pos.reserve(n * 12); uv.reserve(n * 8); idx.reserve(n * 6);
                for (size_t q = 0; q < n; ++q) {
                    const Quad& k = quads[chunk + q];
                    const float p[12] = {k.x0, k.y0, 0, k.x1, k.y0, 0, k.x1, k.y1, 0, k.x0, k.y1, 0};
                    const float t[8] = {k.u0, k.v0, k.u1, k.v0, k.u1, k.v1, k.u0, k.v1};
                    pos.insert(pos.end(), p, p + 12);
                    uv.insert(uv.end(), t, t + 8);
                    uint16_t b = static_cast<uint16_t>(q * 4);
                    // Two triangles share the diagonal: q = 2 gives b = 8 and indices 8, 9, 10, 8,
                    // 10, 11.
                    const uint16_t i6[6] = {b, uint16_t(b + 1), uint16_t(b + 2), b, uint16_t(b + 2), uint16_t(b + 3)};
                    idx.insert(idx.end(), i6, i6 + 6);
                }
                gl->EnableVertexAttribArray(CZqGL::kAttribPosition);
                gl->EnableVertexAttribArray(CZqGL::kAttribTexCoord);
                // These are client-side pointers, so pos and uv must live until DrawElements
                // returns and no array buffer may be bound.
                gl->VertexAttribPointer(CZqGL::kAttribPosition, 3, GL_FLOAT, false, 0, pos.data());
                gl->VertexAttribPointer(CZqGL::kAttribTexCoord, 2, GL_FLOAT, false, 0, uv.data());
                gl->DrawElements(GL_TRIANGLES, static_cast<int>(idx.size()), GL_UNSIGNED_SHORT, idx.data());
                CZqGL::AddFontDrawCall(static_cast<unsigned>(n * 4));
            }
        }
        start = end;
    }
}

// Returns the old renderer so the caller can put it back; null selects the direct GL path.
FTGlyphRenderI* FTFont::setRenderer(FTGlyphRenderI* renderer) {
    FTGlyphRenderI* previous = m_renderer;
    m_renderer = renderer;
    return previous;
}

// Drops the ids without deleting them, as suits a lost GL context; the pixels in memory are
// uploaded again on next use. Cached glyphs stay valid because their page positions do not change.
void FTFont::ForgetTextures() {
    for (Page& p : m_pages) {
        p.texture = 0;
        p.dirty = true;
    }
}
