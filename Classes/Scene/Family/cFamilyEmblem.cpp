/*
 * Builds an emblem node whose content size is the base size and whose scale stretches it to the
 * holder.
 */
#include "Scene/Family/cFamilyEmblem.h"

#include "RenderBridge/CCZqSprite.h"

cFamilyEmblem* cFamilyEmblem::create(const engine::Size& size, const stEMBLEM_INFO& emblem) {
    auto* node = new cFamilyEmblem();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    node->m_emblem = emblem;
    engine::Size base = size;
    if (CCZqSprite* frame = CCZqSprite::spriteMultiSceneWithFile(kFile, "size", false)) {
        const engine::Rect rect = frame->getScriptRect("size", "size");
        if (rect.size.width > 0 && rect.size.height > 0) base = rect.size;
    }
    node->setContentSize(base);
    // Width and height scale separately: a 50 x 50 holder over a 100 x 200 base gives 0.5 and
    // 0.25. Without a usable rect the base is the holder itself and the scale is 1.
    if (base.width > 0 && base.height > 0) node->setScale(size.width / base.width, size.height / base.height);
    return node;
}
