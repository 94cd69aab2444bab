#include "Script/cScriptSystem.h"

#include "engine/Node.h"

cScriptSystem* g_pScriptSystem = nullptr;

cScriptSystem::~cScriptSystem() { ReleaseOutGameLayer(); }

void cScriptSystem::setOutGameScriptLayer(engine::Node* layer) {
    if (layer == m_outGameScriptLayer) return;
    if (layer) layer->retain();
    ReleaseOutGameLayer();
    m_outGameScriptLayer = layer;
}

void cScriptSystem::ReleaseOutGameLayer() {
    if (!m_outGameScriptLayer) return;
    engine::Node* layer = m_outGameScriptLayer;
    m_outGameScriptLayer = nullptr;
    layer->removeFromParentAndCleanup(true);
    layer->release();
}
