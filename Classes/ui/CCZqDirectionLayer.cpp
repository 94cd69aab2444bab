/*
 * Builds the layer, then reads its length from the scene's script.
 */
#include "CCZqDirectionLayer.h"

#include "CCZqAnimationUILayerEx.h"

CCZqDirectionLayer* CCZqDirectionLayer::simpleUI(const char* file, const char* scene) {
    if (!file || !scene) return nullptr;
    auto* layer = new CCZqDirectionLayer();
    if (!layer->initWithMultiSceneOfFile(file, scene)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    // Read once here, so getDirectionTime() needs no further lookup.
    layer->m_length = CCZqAnimationUILayerEx::getScriptDelay(file, scene, kLengthScript, false);
    return layer;
}
