/*
 * Clips by putting a pair of scissor commands around the drawing of the layer and its children.
 * The rect is read through getClippingRect() and converted from the parent's space to world space.
 */
#include "CCZqClippingLayer.h"

#include "CCZqNodeUtil.h"

CCZqClippingLayer* CCZqClippingLayer::create() {
    CCZqClippingLayer* layer = new CCZqClippingLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

CCZqClippingLayer* CCZqClippingLayer::createClippingLayer(const engine::Rect& rect, engine::Node* node) {
    CCZqClippingLayer* layer = create();
    if (!layer) return nullptr;
    layer->initClippingRect(rect);
    if (node) layer->addChild(node);
    return layer;
}

bool CCZqClippingLayer::init() {
    if (!CCZqLayer::init()) return false;
    // Makes the layer's position refer to its anchor point.
    ignoreAnchorPointForPosition(false);
    return true;
}

void CCZqClippingLayer::initClippingRect(const engine::Rect& rect) {
    setClippingRect(rect);
    setContentSize(rect.size);
}

engine::Rect CCZqClippingLayer::getClippingRect() {
    // Works on a copy, so the stored rect does not drift: (10, 20) with the layer at (30, 0) gives
    // (40, 20) on every call.
    engine::Rect rect = m_clippingRect;
    if (m_isAdjustPosition) rect.origin += getPosition();
    return rect;
}

void CCZqClippingLayer::visit(engine::Renderer* renderer, const engine::Mat4& parentTransform,
                              uint32_t parentFlags) {
    if (!isVisible()) return;
    if (!m_clippingEnabled) {
        CCZqLayer::visit(renderer, parentTransform, parentFlags);
        return;
    }
    m_beginScissor.init(getGlobalZOrder());
    m_endScissor.init(getGlobalZOrder());
    const bool built = cczqMakeScissorRenderCommand(m_beginScissor, m_endScissor, [this]() {
        return cczqConvertToWorldSpaceRect(getParent(), getClippingRect());
    });
    // Without a scissor pair the layer still draws, only unclipped.
    if (!built) {
        CCZqLayer::visit(renderer, parentTransform, parentFlags);
        return;
    }
    // Run at once as well, so whatever draws while the children are visited is clipped too.
    m_beginScissor.func();
    // Queued before the children's commands, with the end queued after them. The renderer is given
    // pointers, which is why both commands are members and not locals.
    renderer->addCommand(&m_beginScissor);
    CCZqLayer::visit(renderer, parentTransform, parentFlags);
    m_endScissor.func();
    renderer->addCommand(&m_endScissor);
}
