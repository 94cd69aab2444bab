#include "Scene/LuckyItem/cLuckyItemEnchantLayer.h"

cLuckyItemEnchantLayer* cLuckyItemEnchantLayer::create() {
    auto* layer = new cLuckyItemEnchantLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool cLuckyItemEnchantLayer::MaxEnchantEventEffectRightMoveSkip() {
    const bool ran = m_rightEffect;
    m_rightEffect = false;
    return ran;
}

bool cLuckyItemEnchantLayer::MaxEnchantEventEffectLeftMoveSkip() {
    const bool ran = m_leftEffect;
    m_leftEffect = false;
    return ran;
}
