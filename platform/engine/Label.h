#pragma once
// Text in a TrueType font (FreeType, through the shared face cache). The text is rasterised
// into one alpha texture whenever text, font, size, box or alignment change, and drawn in the
// text colour modulated by the node's displayed colour and opacity. The content size is the
// box given by setDimensions, or the text's own size when the box is zero; it is measured at
// once on every change, while the texture is made at the next draw.
#include <string>

#include "engine/FontFreeType.h"
#include "engine/Node.h"
#include "engine/RenderTypes.h"
#include "engine/Renderer.h"

namespace engine {

class Texture2D;

class Label : public Node {
public:
    static Label* create();
    // Null when the font file cannot be opened.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);

    bool init() override;
    virtual bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                             const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);
    bool setTTFConfig(const std::string& fontFile, float fontSize);

    virtual void setString(const std::string& text);
    virtual const std::string& getString() const { return m_text; }
    std::size_t getStringLength() const { return utf8Length(m_text); }

    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return m_textColor; }
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return m_dimensions; }
    void setAlignment(TextHAlignment h) { setHorizontalAlignment(h); }
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h);
    void setVerticalAlignment(TextVAlignment v);
    TextHAlignment getHorizontalAlignment() const { return m_hAlignment; }
    TextVAlignment getVerticalAlignment() const { return m_vAlignment; }
    // Wrapping width without fixing the height (0: no wrapping).
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return m_maxLineWidth; }

    const std::string& getFontFile() const { return m_fontFile; }
    float getFontSize() const { return m_fontSize; }
    bool hasFont() const { return m_font != nullptr; }
    // The rasterised text (null while the text is empty).
    Texture2D* getTexture();

    void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
    ~Label() override;

protected:
    Label() = default;
    // Text, font, box or alignment changed: measure now, rasterise at the next draw.
    void markDirty();
    void updateLayoutSize();
    void updateTexture();
    int wrapWidth() const;
    virtual void alignText() { m_textureDirty = true; }
    void onDraw(const Mat4& transform);

    FontFreeType* m_font = nullptr;
    std::string m_fontFile;
    float m_fontSize = 0;
    std::string m_text;
    Color4B m_textColor = Color4B::WHITE;
    Size m_dimensions;
    float m_maxLineWidth = 0;
    TextHAlignment m_hAlignment = TextHAlignment::LEFT;
    TextVAlignment m_vAlignment = TextVAlignment::TOP;
    bool m_textureDirty = true;
    Texture2D* m_texture = nullptr;
    BlendFunc m_blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    TexturedQuad m_quad{};
    CustomCommand m_command;
    Renderer* m_renderer = nullptr;
};

}  // namespace engine
