#pragma once
// The toolkit's text node: one string in a library font (ZqFont) with size, colour, an optional
// layout box (wrap width, horizontal and vertical alignment, line spacing), a shadow or an
// outline (never both) and a drawing offset. It measures its text, shortens a text to a width
// with a suffix, and draws either immediately (the library calls back the ZqFontRenderInterface
// members while it draws) or, with CCZqFontRender's switch on, through the batched command.
//
// Sizes: the font opens at a face size chosen by quality; library measures are in face units
// and become points by m_fontScale = font size / face size.
// Scale: with relative scale on, every scale the node is given or reports is relative to its
// native scale (the engine scale is logical × native); Z scale is never affected.
#include <cstdint>
#include <deque>

#include "CCZqFontRender.h"
#include "CCZqNode.h"
#include "ZqString.h"
#include "engine/Types.h"
#include "zqrender/ZqFont.h"

class CCZqFont : public CCZqNode, public ZqFontRenderInterface, public CCZqFontRender {
public:
    // A fixed underlying type: a quality from a layout or a caller may be out of range, and the
    // face size falls back to the medium one rather than the value being one the type cannot hold.
    enum FontQuality : int {
        kFontQuality_Default = 0,
        kFontQuality_VeryLow = 1,
        kFontQuality_Low = 2,
        kFontQuality_Medium = 3,
        kFontQuality_High = 4,
        kFontQuality_VeryHigh = 5,
    };
    enum TextAlignment {
        kTextAlignment_Left = 0,
        kTextAlignment_Center = 1,
        kTextAlignment_Right = 2,
        kTextAlignment_Justify = 3,
    };
    enum VertAlignment {
        kVertAlignment_None = 0,
        kVertAlignment_Top = 4,
        kVertAlignment_Center = 5,
        kVertAlignment_Bottom = 6,
    };
    using FontMetric = ZqFontMetric;

    // ---- creation ----
    // Autoreleased, null when the font cannot be opened.
    static CCZqFont* fontWithFile(const char* fontFile, float size, FontQuality quality = kFontQuality_Default);
    virtual bool initWithFile(const char* fontFile, float size, FontQuality quality = kFontQuality_Default);
    ~CCZqFont() override;

    static void setDefaultFontQuality(FontQuality quality) { s_defaultFontQuality = quality; }
    static int getDefaultFontQuality() { return s_defaultFontQuality; }
    static void setDefaultTextEncoding(bool utf8) { s_bDefaultTextEncodingIsUTF8 = utf8; }
    static bool getDefaultTextEncoding() { return s_bDefaultTextEncodingIsUTF8; }
    // Face size in pixels of a quality: 16, 24, 32, 64, 128 for 1–5, else 32.
    static int faceSizeOfQuality(int quality);

    // ---- text ----
    virtual void setText(const char* text);
    virtual const ZqString& getText() const { return m_strText; }
    // Shows text, or its longest UTF-8 prefix that fits in width followed by suffix.
    virtual void setTextCanonical(const char* text, float width, const char* suffix);
    const ZqString& getOriginalText() const { return m_strOriText; }
    // Only with a font.
    void setTextEncoding(bool utf8);
    bool isValidText();
    int getUnicodeCount();
    // One metric per character of the text, built once per text; null when unavailable.
    const FontMetric* getSimpleMetric();

    // ---- style ----
    virtual void setFontSize(float size);
    virtual float getFontSize() const { return m_fontSize; }
    virtual void setTextColor(const engine::Color4B& color);
    virtual const engine::Color4B& getTextColor() const { return m_textColor; }
    void setShadow(const engine::Color4B& color, const engine::Vec2& offset);
    void enableShadow(bool on);
    void setOutline(const engine::Color4B& color, float width, int quality);
    void enableOutline(bool on);
    ZqFont* getFont() const { return m_pFont; }

    // ---- layout ----
    void setLayoutContent(const engine::Size& size, TextAlignment align, VertAlignment valign, float lineSpacing);
    void setLayoutWrapWidth(float width, TextAlignment align, float lineSpacing);
    void setTextAlignment(TextAlignment align) { m_layoutAlign = align; }
    void setLineSpacing(float spacing) { m_layoutLineSpacing = spacing; }
    void setLayoutWidth(float width) { m_layoutWidth = width; }
    void setUseWordBreak(bool on) { m_useWordBreak = on; }
    void setVerticalAlignment(VertAlignment valign);
    void enableLayout(bool on);
    bool isLayoutEnabled() const { return m_bEnableLayout; }
    int getLayoutAlignment() const { return m_layoutAlign; }
    float getLayoutWidth() const { return m_layoutWidth; }
    float getLayoutLineSpacing() const { return m_layoutLineSpacing; }
    int getVertAlignment() const { return m_vertAlignment; }
    bool getUseWordBreak() const { return m_useWordBreak; }
    bool isLayoutDirty() const { return m_bLayoutDirty; }
    void setOffset(float x, float y);
    void getOffset(float* x, float* y) const;

    // ---- colour (the node's own, modulating every drawn colour) ----
    void setOpacity(uint8_t opacity) override;
    void setColor(const engine::Color3B& color) override;
    // c modulated by the node's colour and opacity.
    ZqColorB adjustDrawColor(const engine::Color4B& c) const;

    // ---- scale ----
    void setScaleX(float scaleX) override;
    float getScaleX() const override;
    void setScaleY(float scaleY) override;
    float getScaleY() const override;
    void setScaleZ(float scaleZ) override;
    float getScaleZ() const override;
    void setScale(float scale) override;
    float getScale() const override;
    void setScale(float scaleX, float scaleY) override;
    void setRelativeScale(bool relative);
    bool getRelativeScale() const { return m_isRelativeScale; }
    void setNativeScale(const engine::Vec2& scale);
    const engine::Vec2& getNativeScale() const { return m_nativeScale; }

    // ---- measuring and drawing ----
    // The text's rectangle in node space (points).
    virtual engine::Rect getTextBounding();
    // Hands the whole text to the library font: drawn at once through this node's callbacks
    // when target is null, emitted into target otherwise. Returns true.
    bool OnUpdateZqFontRender(ZqFontRenderI* target) override;
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;
    void onDraw(const engine::Mat4& transform, uint32_t flags) override;

    // ---- the immediate path's callbacks ----
    void ZqFontUniformTextColor(float r, float g, float b, float a) override;
    void ZqFontMultMatrix(const ZqMatrix4& m) override;
    void ZqFontScale(float x, float y, float z) override;
    void ZqFontTranslate(float x, float y, float z) override;
    void ZqFontPushTransform() override;
    void ZqFontPopTransform() override;
    const engine::Mat4& getCurrentTransform() const { return m_transform; }

    static int s_defaultFontQuality;
    static bool s_bDefaultTextEncodingIsUTF8;

protected:
    CCZqFont();
    // Raises both dirty flags.
    void markDirty();
    void adjustOffsetByVAlign();
    void loadTransform();
    void freeMetrics();

    ZqFont* m_pFont = nullptr;  // one share, released on destruction
    int32_t m_textureFaceSize = 32;
    float m_fontSize = 32.0f;
    float m_fontScale = 1.0f;
    bool m_bTextEncodingIsUTF8;
    ZqString m_strText;
    ZqString m_strOriText;
    engine::Vec2 m_offset{0, 0};
    engine::Color4B m_textColor{255, 255, 255, 255};
    bool m_bLayoutDirty = false;
    bool m_bEnableLayout = false;
    bool m_bEnableShadow = false;
    bool m_bEnableOutline = false;
    int32_t m_vertAlignment = kVertAlignment_None;
    float m_layoutHeight = 100.0f;
    int32_t m_layoutAlign = kTextAlignment_Left;
    float m_layoutWidth = 100.0f;
    float m_layoutLineSpacing = 1.0f;
    engine::Color4B m_shadowColor{0, 0, 0, 255};
    engine::Vec2 m_shadowOffset{0.03f, 0.02f};
    engine::Color4B m_outlineColor{0, 0, 0, 255};
    float m_outlineOffset = 0.05f;
    int32_t m_outlineQuality = 4;
    bool m_useWordBreak = true;
    int32_t m_textColorLocation = -1;
    engine::Mat4 m_transform;
    std::deque<engine::Mat4> m_transformStack;
    FontMetric* m_pMetrics = nullptr;  // owned array, one per character
    bool m_isRelativeScale = false;
    engine::Vec2 m_nativeScale{1.0f, 1.0f};
};
