/*
 * Raises the script system's layer mark when the node enters the scene and lowers it on exit,
 * skipping both while no script system exists.
 */
#include "Script/cScriptLayer.h"

#include "Script/cScriptSystem.h"

cScriptLayer* cScriptLayer::create() {
    auto* layer = new cScriptLayer;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void cScriptLayer::onEnter() {
    engine::Node::onEnter();
    if (g_pScriptSystem) g_pScriptSystem->setIsScriptLayer(true);
}

void cScriptLayer::onExit() {
    if (g_pScriptSystem) g_pScriptSystem->setIsScriptLayer(false);
    engine::Node::onExit();
}
