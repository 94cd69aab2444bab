#pragma once
// A layer that clips what it and its children draw to a rectangle of its parent's space.
// The node utilities and the menus' touch checks read the rect; the scroll layer builds on it.
#include "CCZqNode.h"

class CCZqClippingLayer : public CCZqLayer {
public:
    static CCZqClippingLayer* create();
    // A clipping layer of the rect holding node (which may be null).
    static CCZqClippingLayer* createClippingLayer(const engine::Rect& rect, engine::Node* node);
    bool init() override;
    // The clipping rect, and the content size to its size.
    void initClippingRect(const engine::Rect& rect);

    // With adjust-position the rect is moved by the layer's position before use.
    virtual engine::Rect getClippingRect();
    virtual void setClippingRect(const engine::Rect& rect) { m_clippingRect = rect; }
    virtual bool getIsAdjustPosition() { return m_isAdjustPosition; }
    virtual void setIsAdjustPosition(bool adjust) { m_isAdjustPosition = adjust; }
    bool GetEnabledClipping() const { return m_clippingEnabled; }
    void SetEnabledClipping(bool enabled) { m_clippingEnabled = enabled; }

    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    CCZqClippingLayer() = default;

    engine::Rect m_clippingRect;
    bool m_isAdjustPosition = false;
    engine::CustomCommand m_beginScissor, m_endScissor;
    bool m_clippingEnabled = true;
};
