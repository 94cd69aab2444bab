/*
 * Builds the enchant tab around a tagged item list and clears its state at two depths.
 * FinishEnhanceResult ends one shown result, while resetLuckyItemEnchantLayer also drops the
 * selection counts, price and failure reward. The skip methods end an event effect and report
 * whether it was running.
 */
#include "Scene/LuckyItem/cLuckyItemEnchantLayer.h"

#include "RenderBridge/CCZqScrollLayerEx.h"
#include "Scene/Card/cItemListLayer.h"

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
    // Copied before the flag is cleared, so after startMaxEnchantEventEffect(true) a first call
    // gives true and a second gives false.
    const bool ran = m_rightEffect;
    m_rightEffect = false;
    return ran;
}

bool cLuckyItemEnchantLayer::MaxEnchantEventEffectLeftMoveSkip() {
    const bool ran = m_leftEffect;
    m_leftEffect = false;
    return ran;
}

bool cLuckyItemEnchantLayer::init() {
    if (!cLuckyItemLayer::init()) return false;
    if (cLuckyItemListLayer* list = cLuckyItemListLayer::node()) addChild(list, 0, kListTag);
    return true;
}

cLuckyItemListLayer* cLuckyItemEnchantLayer::getLuckyItemListLayer() const {
    return dynamic_cast<cLuckyItemListLayer*>(getChildByTag(kListTag));
}

void cLuckyItemEnchantLayer::enableItemListTouch(bool on) {
    cLuckyItemListLayer* list = getLuckyItemListLayer();
    if (CCZqScrollLayerEx* scroll = list ? list->getScrollLayer() : nullptr) scroll->setTouchEnabled(on);
}

void cLuckyItemEnchantLayer::resetLuckyItemEnchantLayer() {
    // The sort kind, the automatic selection run count and the two event effect flags are left as
    // they are.
    m_pendingMaterials.clear();
    for (int& count : m_counts) count = 0;
    m_enchantPrice = 0;
    m_multiResults.clear();
    m_failReward = 0;
    m_effectRunning = false;
}

void cLuckyItemEnchantLayer::FinishEnhanceResult(bool clear) {
    m_effectRunning = false;
    m_multiResults.clear();
    // Without clear the chosen materials stay pending after the result is gone.
    if (clear) m_pendingMaterials.clear();
}
