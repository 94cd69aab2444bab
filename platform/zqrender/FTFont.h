#pragma once
// One FreeType face at one pixel size ("face units" are pixels at that size) with its glyph
// cache: each glyph is rasterised once into an alpha texture page and reused by every later
// measure and draw. Text renders as quads, either through the registered CZqGL handler or
// into a glyph sink (FTGlyphRenderI) set with setRenderer.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// Box in face units: lower and upper corners. A new box is empty (lower above upper).
struct FTBBox {
    double lower[3] = {1, 1, 1};
    double upper[3] = {-1, -1, -1};
    bool IsEmpty() const { return lower[0] > upper[0] || lower[1] > upper[1]; }
    void Add(double x0, double y0, double x1, double y1);
};

// A sink for glyph quads: texture, then runs of four vertices per quad.
class FTGlyphRenderI {
public:
    virtual ~FTGlyphRenderI() = default;
    virtual void FTGlyphRender_BindTexture(unsigned texture) = 0;
    virtual void FTGlyphRender_Begin(unsigned mode) = 0;
    virtual void FTGlyphRender_End() = 0;
    virtual void FTGlyphRender_Vertex3fTexCoord2f(float x, float y, float z, float u, float v) = 0;
};

class FTFont {
public:
    enum { kPageSize = 512, kMaxPages = 16, kPadding = 1 };

    struct Glyph {
        bool present = false;   // the face has it (else it draws nothing but may advance)
        int page = -1;          // -1: no ink (spaces)
        int width = 0, height = 0;
        int bearingX = 0, bearingY = 0;  // from the pen to the bitmap's top-left, y up
        float advance = 0;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    };

    // Null (and a log line) when FreeType cannot open the bytes or the size is out of 1..512.
    // The font keeps its own copy of the bytes.
    static std::unique_ptr<FTFont> Open(const unsigned char* data, size_t size, int faceSize);
    ~FTFont();
    FTFont(const FTFont&) = delete;
    FTFont& operator=(const FTFont&) = delete;

    int FaceSize() const { return m_faceSize; }
    float Ascender() const { return m_ascender; }
    float Descender() const { return m_descender; }  // negative
    float LineHeight() const { return m_lineHeight; }

    // The cached glyph, rasterised on first use.
    const Glyph& GetGlyph(uint32_t codepoint);
    bool HasGlyph(uint32_t codepoint);
    float Advance(const char* utf8);
    // Ink box of the text laid out on one line from the origin.
    FTBBox BBox(const char* utf8);

    // Draws the text on one line from the pen (x, y); line feeds draw nothing.
    void Render(const char* utf8, float x = 0, float y = 0);
    // Draws one glyph with its pen at (x, y), extra advance ignored.
    void RenderGlyph(uint32_t codepoint, float x, float y);
    // Begins collecting quads; Flush draws what was collected (one call per page).
    void Flush();

    // The sink that takes quads instead of CZqGL; returns the previous one.
    FTGlyphRenderI* setRenderer(FTGlyphRenderI* renderer);
    FTGlyphRenderI* getRenderer() const { return m_renderer; }

    // How many glyphs have been rasterised in this font's life (the cache's misses).
    unsigned GetRasterizeCount() const { return m_rasterized; }
    // GL textures are gone (device lost): upload every page again on the next draw.
    void ForgetTextures();

private:
    struct Page {
        std::vector<uint8_t> pixels;
        unsigned texture = 0;
        bool dirty = true;
        int penX = 0, penY = 0, rowHeight = 0;
    };
    struct Quad { int page; float x0, y0, x1, y1, u0, v0, u1, v1; };

    FTFont() = default;
    bool Rasterize(uint32_t codepoint, Glyph& out);
    bool Place(int width, int height, int& page, int& x, int& y);
    unsigned Texture(int page);

    std::vector<unsigned char> m_bytes;
    void* m_face = nullptr;  // FT_Face
    int m_faceSize = 0;
    float m_ascender = 0, m_descender = 0, m_lineHeight = 0;
    std::map<uint32_t, Glyph> m_glyphs;
    std::vector<Page> m_pages;
    std::vector<Quad> m_pending;
    FTGlyphRenderI* m_renderer = nullptr;
    unsigned m_rasterized = 0;
};
