/*
 * Builds the layer from a multi-scene, deleting it when the scene fails, and lets a caller drop
 * single controls from the inherited name-to-node list afterwards.
 */
#include "TaxiMinigameAnimationLayer.h"

#include <new>
#include <strings.h>

#include "ui/CCZqSprite.h"
#include "ui/cPreLoadManager.h"

TaxiMinigameAnimationLayer* TaxiMinigameAnimationLayer::createGameUI(const char* file, const char* scene) {
    if (!file || !scene) return nullptr;
    const ZqString name = cPreLoadManager::sharedClass()->getFileNameByPreLoad(file);
    auto* layer = new (std::nothrow) TaxiMinigameAnimationLayer();
    if (!layer) return nullptr;
    if (!layer->initWithMultiSceneOfFile(name.c_str(), scene, true)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void TaxiMinigameAnimationLayer::unuseControl(const char* name) {
    if (!name) return;
    for (auto it = m_nameToNode.begin(); it != m_nameToNode.end(); ++it) {
        if (strcasecmp(it->first.c_str(), name) != 0) continue;
        // The first name match decides: a control that is no sprite stays visible and listed, and
        // the search ends there.
        auto* sprite = dynamic_cast<CCZqSprite*>(it->second);
        if (!sprite) return;
        sprite->setVisible(false);
        // The erase invalidates the iterator, so the loop must not go on after it.
        m_nameToNode.erase(it);
        ++m_nameToNodeChanges;
        return;
    }
}
