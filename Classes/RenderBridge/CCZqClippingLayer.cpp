/*
 * Clips a layer's drawing by queuing one scissor command before the normal visit and one after it.
 */
#include "RenderBridge/CCZqClippingLayer.h"

#include "RenderBridge/CCZqNodeUtil.h"

CCZqClippingLayer* CCZqClippingLayer::create() {
    CCZqClippingLayer* layer = new CCZqClippingLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

engine::Rect CCZqClippingLayer::getClippingRect() {
    engine::Rect rect = m_clippingRect;
    // With the layer at (100, 50), a rectangle origin of (10, 20) becomes (110, 70) in the
    // parent's space.
    if (m_isAdjustPosition) rect.origin += getPosition();
    return rect;
}

void CCZqClippingLayer::visit(engine::Renderer* renderer, const engine::Mat4& parentTransform,
                              uint32_t parentFlags) {
    if (!isVisible()) return;
    // Decided once, so the begin and end commands stay paired even if a child's visit changes the
    // settings. An empty rectangle means no clipping, not an empty picture.
    bool clip = m_clippingEnabled && m_clippingRect.size.width > 0 && m_clippingRect.size.height > 0;
    if (clip) {
        cczqMakeScissorRenderCommand(m_beginScissor, m_endScissor, [this]() {
            return cczqConvertToWorldSpaceRect(getParent(), getClippingRect());
        });
        m_beginScissor.init(getGlobalZOrder());
        renderer->addCommand(&m_beginScissor);
    }
    CCZqLayer::visit(renderer, parentTransform, parentFlags);
    if (clip) {
        m_endScissor.init(getGlobalZOrder());
        renderer->addCommand(&m_endScissor);
    }
}
