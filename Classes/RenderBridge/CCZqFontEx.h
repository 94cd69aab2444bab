#pragma once
// The styled text node, so far only what the text table's font nodes need: a library font
// opened at a quality's face size (falling back on the UI default font once a file has failed),
// the text, size, colour, layout box with alignments and line spacing, outline xor shadow, and
// the auto-size type. Measuring, drawing, style tags and the picture cache come with the font
// node, whose CCZqFont carries the font fields below under the same names and signatures.
#include <cstdint>
#include <set>
#include <string>

#include "RenderBridge/CCZqNode.h"
#include "RenderBridge/ZqString.h"
#include "engine/Types.h"

class ZqFont;

class CCZqFontEx : public CCZqNode {
public:
    enum FontQuality {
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
    enum eFontAutoSizeType { eFontAutoSizeType_None = 0, eFontAutoSizeType_Width = 1, eFontAutoSizeType_Height = 2 };

    static int s_defaultFontQuality;  // what kFontQuality_Default stands for (3)
    // Pixel face size of a quality: 16, 24, 32, 64, 128 for 1 to 5, else 32.
    static int faceSizeOfQuality(int quality);

    // Null when neither the file nor the default font opens.
    static CCZqFontEx* fontWithFile(const char* file, float size, FontQuality quality = kFontQuality_Default);
    virtual bool initWithFile(const char* file, float size, FontQuality quality = kFontQuality_Default);
    ~CCZqFontEx() override;

    // --- text and look ---
    virtual void setText(const char* text);
    virtual const ZqString& getText() const { return m_strText; }
    virtual void setFontSize(float size);
    virtual float getFontSize() const { return m_fontSize; }
    virtual void setTextColor(const engine::Color4B& color) { m_textColor = color; }
    virtual const engine::Color4B& getTextColor() const { return m_textColor; }

    // --- layout box ---
    void setLayoutContent(const engine::Size& size, TextAlignment align, VertAlignment valign, float lineSpacing);
    bool isLayoutEnabled() const { return m_bEnableLayout; }
    int getLayoutAlignment() const { return m_layoutAlign; }
    int getVertAlignment() const { return m_vertAlignment; }
    float getLayoutWidth() const { return m_layoutWidth; }
    float getLayoutHeight() const { return m_layoutHeight; }
    float getLayoutLineSpacing() const { return m_layoutLineSpacing; }

    // --- shadow xor outline ---
    void setShadow(const engine::Color4B& color, const engine::Vec2& offset);
    void enableShadow(bool on);
    bool isShadowEnabled() const { return m_bEnableShadow; }
    const engine::Color4B& getShadowColor() const { return m_shadowColor; }
    const engine::Vec2& getShadowOffset() const { return m_shadowOffset; }
    void setOutline(const engine::Color4B& color, float width, int quality);
    void enableOutline(bool on);
    bool isOutlineEnabled() const { return m_bEnableOutline; }
    const engine::Color4B& getOutlineColor() const { return m_outlineColor; }
    float getOutlineOffset() const { return m_outlineOffset; }
    int getOutlineQuality() const { return m_outlineQuality; }

    // --- auto size ---
    void setSLink(int type) { m_sLink = type; }
    int getSLink() const { return m_sLink; }

    ZqFont* getFont() const { return m_pFont; }
    int getTextureFaceSize() const { return m_textureFaceSize; }

    // Font files that failed once; later nodes go straight to the default font.
    static std::set<std::string> IgnoreFontNames;

protected:
    CCZqFontEx() = default;

    // Font-node fields (CCZqFont's).
    ZqFont* m_pFont = nullptr;  // one share, released on destruction
    int32_t m_textureFaceSize = 32;
    float m_fontSize = 32.0f;
    float m_fontScale = 1.0f;
    ZqString m_strText;
    engine::Color4B m_textColor{255, 255, 255, 255};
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

    // Styled-node fields.
    float m_oriFontSize = 32.0f;
    int32_t m_sLink = eFontAutoSizeType_None;

private:
    bool openFont(const char* file, float size, int quality);
};
