#pragma once
// A layer filled with one colour, drawn over its content size (the world size by default) in
// the node's displayed colour and opacity.
#include "engine/Layer.h"
#include "engine/RenderTypes.h"
#include "engine/Renderer.h"

namespace engine {

class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);
    void setContentSize(const Size& size) override;

    void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    LayerColor() = default;
    void onDraw(const Mat4& transform);

    BlendFunc m_blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    TexturedVertex2 m_vertices[6]{};
    CustomCommand m_command;
    Renderer* m_renderer = nullptr;
};

}  // namespace engine
