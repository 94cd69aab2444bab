/*
 * Builds the composite tab with its item list as a tagged child and turns the server's composite
 * answer into tab state. OnReceive keeps the result record, drops the chosen main item and marks
 * the effect as running until CompositeEffectEnd or a reset clears it. The list is looked up by
 * tag on each use and may be null, as init succeeds without it.
 */
#include "Scene/LuckyItem/cLuckyItemCompositeLayer.h"

#include "Net/NetProtocol.h"
#include "RenderBridge/CCZqScrollLayerEx.h"
#include "Scene/Card/cItemListLayer.h"
#include "Scene/Lobby/LobbyMessageReader.h"
#include "engine/Log.h"

cLuckyItemCompositeLayer* cLuckyItemCompositeLayer::node() {
    auto* layer = new cLuckyItemCompositeLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool cLuckyItemCompositeLayer::init() {
    if (!cLuckyItemLayer::init()) return false;
    if (cLuckyItemListLayer* list = cLuckyItemListLayer::node()) addChild(list, 0, kListTag);
    return true;
}

cLuckyItemListLayer* cLuckyItemCompositeLayer::getLuckyItemListLayer() const {
    return dynamic_cast<cLuckyItemListLayer*>(getChildByTag(kListTag));
}

void cLuckyItemCompositeLayer::enableItemListTouch(bool on) {
    cLuckyItemListLayer* list = getLuckyItemListLayer();
    if (CCZqScrollLayerEx* scroll = list ? list->getScrollLayer() : nullptr) scroll->setTouchEnabled(on);
}

void cLuckyItemCompositeLayer::resetLuckyItemCompositeLayer() {
    // The sort kind and the last result survive a reset.
    m_compositeItem = -1;
    m_sPlusMode = false;
    m_effectRunning = false;
}

void cLuckyItemCompositeLayer::OnReceive(char* body, int id, int length) {
    if (id != netid::SC_MIX_SKILL_ITEM) return;
    LobbyMessageReader r(body, length);
    // The two uids are read only to move the reader on to the result record; their values are
    // dropped.
    r.take<int64_t>();
    r.take<int64_t>();
    const OWNED_SKILL_INFO result = r.take<OWNED_SKILL_INFO>();
    if (!r.ok()) {
        engine::log("lucky-item composite tab: answer of %d bytes cannot be read whole", length);
        return;
    }
    m_lastResult = result;
    m_compositeItem = -1;
    m_effectRunning = true;
}
