/*
 * Holds references to popups in two stores: a map with one instant popup per tag, and a list of
 * order popups sorted by number. Each store retains a node on entry and releases it on removal.
 * Instant popups are also added to the current scene; order popups are not, and stay in the list
 * until removed.
 */
#include "Util/cPopUpManager.h"

#include <algorithm>

#include "Scene/cSceneBase.h"
#include "Scene/cSceneManager.h"
#include "engine/Node.h"

cPopUpManager* gPopMgr = nullptr;

namespace {
cPopUpManager* s_instance = nullptr;
}

cPopUpManager* cPopUpManager::sharedClass() {
    if (!s_instance) s_instance = new cPopUpManager;
    return s_instance;
}

void cPopUpManager::purgeSharedClass() {
    if (gPopMgr == s_instance) gPopMgr = nullptr;
    delete s_instance;
    s_instance = nullptr;
}

cPopUpManager::~cPopUpManager() {
    for (auto& entry : m_instants) entry.second->release();
    removeAllOrderPopup();
}

void cPopUpManager::instantPopupCurSceneAddChild(engine::Node* node, int tag, int zOrder, bool) {
    if (!node) return;
    // Retained before the old entry is removed: if the same node is shown again under its tag, the
    // release in that removal could otherwise free it.
    node->retain();
    removeInstantPopupByTag(tag);
    m_instants[tag] = node;
    if (cSceneBase* scene = cSceneManager::sharedClass()->getCurScene()) scene->addChild(node, zOrder, tag);
}

engine::Node* cPopUpManager::getInstantPopupByTag(int tag) const {
    auto it = m_instants.find(tag);
    return it == m_instants.end() ? nullptr : it->second;
}

void cPopUpManager::removeInstantPopupByTag(int tag) {
    auto it = m_instants.find(tag);
    if (it == m_instants.end()) return;
    engine::Node* node = it->second;
    m_instants.erase(it);
    // The node may have no parent: it was registered without a scene, or took itself off, as a
    // timed notice does.
    if (node->getParent()) node->removeFromParentAndCleanup(true);
    node->release();
}

void cPopUpManager::instantPopupCloseByTag(int tag, bool) { removeInstantPopupByTag(tag); }

void cPopUpManager::insertOrderPopup(engine::Node* node, int order, int scene, bool, bool,
                                     const std::function<void()>& onShow) {
    if (!node) return;
    node->retain();
    // upper_bound gives the place after equal numbers: inserting 20 into 10, 20, 30 puts it
    // between 20 and 30.
    auto at = std::upper_bound(m_orders.begin(), m_orders.end(), order,
                               [](int o, const OrderPopup& p) { return o < p.order; });
    m_orders.insert(at, OrderPopup{node, order, scene, onShow});
}

engine::Node* cPopUpManager::getChildByOrder(int order) const {
    for (const OrderPopup& p : m_orders)
        if (p.order == order) return p.node;
    return nullptr;
}

void cPopUpManager::removeByOrder(int order) {
    for (auto it = m_orders.begin(); it != m_orders.end();) {
        if (it->order == order) {
            it->node->release();
            it = m_orders.erase(it);
        } else {
            ++it;
        }
    }
}

void cPopUpManager::removeAllOrderPopup() {
    // The list is emptied before the releases, so code run by a node's destruction finds no
    // released entries in it.
    std::vector<OrderPopup> dropped;
    dropped.swap(m_orders);
    for (OrderPopup& p : dropped) p.node->release();
}

void cPopUpManager::onDisconnect() { removeAllOrderPopup(); }
