#pragma once
// The render library's font: one font file at one face size, shared through ZqResManager. It
// measures and draws UTF-8 text in face units (pixels at the face size) scaled to the current
// font size, on one line (RenderText) or wrapped into lines of a given length with alignment
// and line spacing (RenderLayout), with an optional shadow or outline pass. Immediate drawing
// reports colour and transform to a ZqFontRenderInterface and draws through CZqGL; the "I"
// variants emit every quad into a ZqFontRenderI instead.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zqrender/FTFont.h"
#include "zqrender/ZqMath.h"
#include "zqrender/ZqResManager.h"

// Callbacks of the immediate path (the text node implements them).
class ZqFontRenderInterface {
public:
    virtual ~ZqFontRenderInterface() = default;
    virtual void ZqFontUniformTextColor(float r, float g, float b, float a) = 0;
    virtual void ZqFontMultMatrix(const ZqMatrix4& m) = 0;
    virtual void ZqFontScale(float x, float y, float z) = 0;
    virtual void ZqFontTranslate(float x, float y, float z) = 0;
    virtual void ZqFontPushTransform() = 0;
    virtual void ZqFontPopTransform() = 0;
};

// The glyph sink of the batched path, with its own transform and colour state.
class ZqFontRenderI : public FTGlyphRenderI {
public:
    virtual void ZqFontRender_Push() = 0;
    virtual void ZqFontRender_Pop() = 0;
    virtual void ZqFontRender_TextColor(float r, float g, float b, float a) = 0;
    virtual void ZqFontRender_MultMatrix(const ZqMatrix4& m) = 0;
    virtual void ZqFontRender_Scale(float x, float y, float z) = 0;
    virtual void ZqFontRender_Translate(float x, float y, float z) = 0;
    // Everything emitted after this draws after everything emitted before.
    virtual void ZqFontRender_addZorder() = 0;
};

// Metrics of one character of a text, in face units.
struct ZqFontMetric {
    float width;     // ink width
    float height;    // ink height
    float corner_x;  // pen position of the character on the line
    float offset_x;  // ink left edge from the pen
    float offset_y;  // ink top above the baseline
};

// The glyph layout object: wraps text into lines.
class FTLayout {
public:
    enum TextAlignment { ALIGN_LEFT = 0, ALIGN_CENTER = 1, ALIGN_RIGHT = 2, ALIGN_JUSTIFY = 3 };

    struct Line {
        int begin = 0, end = 0;  // code point range, trailing spaces and the line feed excluded
        float x = 0;             // start after alignment
        float width = 0;         // advance sum
        float spaceExtra = 0;    // added to each space (justify)
        bool hardBreak = false;  // ended by a line feed
    };

    explicit FTLayout(FTFont* font) : m_font(font) {}
    void setUseWordBreak(bool on) { m_wordBreak = on; }
    bool getUseWordBreak() const { return m_wordBreak; }

    // Splits codepoints into lines no longer than lineLength (<= 0: no wrapping), aligned.
    std::vector<Line> Lines(const std::vector<uint32_t>& text, float lineLength, int align) const;

private:
    FTFont* m_font;
    bool m_wordBreak = true;
};

class ZqFont : public ZqResObj {
public:
    enum : uint32_t { kKindFont = 0x8fff0100u };  // + face size
    enum { kMaxTextBytes = 64 * 1024 };           // longer texts are measured and drawn cut

    // The shared font of (file, face size), or null (and a log line) when it cannot be read.
    static ZqFont* Font(const char* file, int faceSize);
    // The file a fallback font is opened from for characters this one lacks ("" for none).
    static void SetDefaultSubFontFile(const char* file);
    const std::string& GetSubFontFile() const { return m_subFontFile; }

    // Transform applied to every text before its own (null: none); owned by the caller.
    static ZqMatrix4* s_pMatTransform;

    bool m_bInUse = false;  // raised by the text nodes before they measure or draw

    // style
    void SetFontSize(float size);
    float GetFontSize() const { return m_fontSize; }
    int GetFaceSize() const { return m_font->FaceSize(); }
    float GetScale() const { return m_fontSize / m_font->FaceSize(); }
    void SetTextColor(const ZqColorB& c) { m_textColor = c; }
    void EnableShadow(bool on) { m_shadow = on; }
    void SetShadow(const ZqColorB& c, const ZqVector2& offset) { m_shadowColor = c; m_shadowOffset = offset; }
    void EnableOutline(bool on) { m_outline = on; }
    void SetOutline(const ZqColorB& c, float width, int quality);

    FTLayout* GetLayout() { return &m_layout; }
    FTFont* GetFTFont() { return m_font.get(); }

    // drawing; (x, y) is the pen of the first line's baseline, in points
    void RenderText(float x, float y, const char* text, ZqFontRenderInterface* cb);
    void RenderTextI(float x, float y, const char* text, ZqFontRenderI* target);
    void RenderLayout(float x, float y, const char* text, float lineLength, int align, float lineSpacing,
                      ZqFontRenderInterface* cb);
    void RenderLayoutI(float x, float y, const char* text, float lineLength, int align, float lineSpacing,
                       ZqFontRenderI* target);

    // measuring, in face units: x from the pen, y from the first baseline (up)
    FTBBox GetTextBound(const char* text);
    FTBBox GetLayoutBound(const char* text, float lineLength, int align, float lineSpacing);

    // characters
    // Well-formed UTF-8 whose every character this font can draw.
    bool CheckUTF8TextIsValid(const char* text);
    int GetUnicodeCount(const char* text) const;  // code points; 0 for null
    // One metric per character into out (count entries); false when count is too small.
    bool GetSimpleMetric(const char* text, ZqFontMetric* out, int count);

    void OnLost() override;
    bool OnRestore() override { return true; }
    // Fonts are load type 6, named by their file followed by ".ttf_" and the face size (the
    // text table recognises its fonts by that name).
    int GetLoadType() const override { return ZqResManagerLoadTypeFont; }
    std::string GetLoadName() const override;

private:
    friend class ZqFontFactory;
    ZqFont(std::unique_ptr<FTFont> font);

    struct Pass;
    void Passes(float x, float y, const char* text, bool layout, float lineLength, int align, float lineSpacing,
                ZqFontRenderInterface* cb, ZqFontRenderI* target);
    void DrawText(const std::vector<uint32_t>& cps, bool layout, float lineLength, int align, float lineSpacing);

    std::unique_ptr<FTFont> m_font;
    FTLayout m_layout;
    std::string m_subFontFile;
    float m_fontSize;
    ZqColorB m_textColor;
    bool m_shadow = false, m_outline = false;
    ZqColorB m_shadowColor{0, 0, 0, 255};
    ZqVector2 m_shadowOffset{0.03f, 0.02f};
    ZqColorB m_outlineColor{0, 0, 0, 255};
    float m_outlineWidth = 0.05f;
    int m_outlineQuality = 4;
};

// The point at distance from origin in direction radians (counter-clockwise from +x).
ZqVector2 GetApartPoint2D(const ZqVector2& origin, float distance, float radians);
