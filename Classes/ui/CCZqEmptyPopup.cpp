/*
 * Builds a popup with no multi-scene: a plain node serves as its UI root, over an optional black
 * layer that fades in.
 */
#include "CCZqEmptyPopup.h"

#include "CCZqNode.h"
#include "engine/ActionInterval.h"
#include "engine/LayerColor.h"

namespace {
constexpr uint8_t kDimOpacity = 130;
constexpr float kDimSeconds = 0.1f;
}  // namespace

CCZqEmptyPopup* CCZqEmptyPopup::node(bool dim, ePopupOpenActionType openType) {
    auto* popup = new CCZqEmptyPopup();
    if (!popup->initEmptyPopup(dim, openType)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool CCZqEmptyPopup::initEmptyPopup(bool dim, ePopupOpenActionType openType) {
    if (!CCZqPopupEx::init()) return false;
    CCZqNode* content = CCZqNode::node();
    if (!content) return false;
    addChild(content);
    // Stands in for the root that a scene would supply, so content can be added under it.
    m_UINode = content;
    setTouchEnabled(true);
    preventTouchInside(true);
    setKeyboardEnabled(true);
    if (dim) {
        m_layerColorBG = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
        if (m_layerColorBG) {
            // Order -1 puts the dimming layer behind the content. If it cannot be created, the
            // popup opens without it.
            addChild(m_layerColorBG, -1);
            m_layerColorBG->runAction(engine::FadeTo::create(kDimSeconds, kDimOpacity));
        }
    }
    setPopupOpenActionType(openType);
    return true;
}
