#pragma once
// A textured rectangle: a texture (or a part of it) drawn at the node's content size with the
// node's displayed colour and opacity. Flipping swaps texture coordinates only; the content
// size and anchor stay. Without a texture a sprite draws nothing.
#include <string>

#include "engine/Node.h"
#include "engine/QuadCommand.h"
#include "engine/Renderer.h"
#include "engine/RenderTypes.h"

namespace engine {

class Texture2D;

class Sprite : public Node {
public:
    static Sprite* create();
    // From a picture file through the texture cache; null when it cannot be loaded.
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    // rect in texture pixels, measured from the picture's top-left corner.
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);

    bool init() override;
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithFile(const std::string& filename);

    // Keeps the current rect when one was set, else takes the whole texture.
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture; }
    virtual void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return m_rect; }

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }
    void setFlipX(bool flipped) { setFlippedX(flipped); }
    void setFlipY(bool flipped) { setFlippedY(flipped); }

    void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }

    void setOpacityModifyRGB(bool modify) override;
    bool isOpacityModifyRGB() const override { return m_opacityModifyRGB; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

    const TexturedQuad& getQuad() const { return m_quad; }
    ~Sprite() override;

protected:
    Sprite() = default;
    void updateColor() override;
    void updateQuad();

    Texture2D* m_texture = nullptr;
    Rect m_rect;
    bool m_rectSet = false;
    bool m_flippedX = false;
    bool m_flippedY = false;
    bool m_opacityModifyRGB = false;
    BlendFunc m_blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    TexturedQuad m_quad{};
    // Consecutive sprites of one texture draw in one call.
    QuadCommand m_command;
};

}  // namespace engine
