/*
 * Each call looks a control up by name on the layer and changes it only when the lookup gives one
 * of the wanted kind. Nothing is kept between calls, so a caller can use these again after the
 * layout changes. The overloads taking a std::string name forward to the const char* ones, while
 * addScene builds a new sprite instead of finding one.
 */
#include "LayoutControls.h"

#include <cstring>

#include "CCZqFont.h"
#include "CCZqMenuItemSprite.h"
#include "CCZqSprite.h"
#include "CCZqUILayer.h"
#include "engine/MenuItem.h"

namespace uilayout {

void setLabel(CCZqUILayer* layer, const char* name, const std::string& value) {
    if (CCZqFont* font = layer ? layer->getControlAsCCZqFont(name) : nullptr) font->setText(value.c_str());
}
void setLabel(CCZqUILayer* layer, const std::string& name, const std::string& value) {
    setLabel(layer, name.c_str(), value);
}

void setLabel(CCZqUILayer* layer, const char* name, const char* value) {
    if (CCZqFont* font = layer ? layer->getControlAsCCZqFont(name) : nullptr) font->setText(value ? value : "");
}

void show(CCZqUILayer* layer, const char* name, bool visible) {
    if (engine::Node* node = layer ? layer->getControl(name) : nullptr) node->setVisible(visible);
}
void show(CCZqUILayer* layer, const std::string& name, bool visible) { show(layer, name.c_str(), visible); }

void enable(CCZqUILayer* layer, const char* name, bool enabled) {
    if (CCZqMenuItemSprite* button = layer ? layer->getControlAsCCZqMenuItemSprite(name) : nullptr)
        button->setEnabled(enabled);
}
void enable(CCZqUILayer* layer, const std::string& name, bool enabled) { enable(layer, name.c_str(), enabled); }

void showButton(CCZqUILayer* layer, const char* name, bool on) {
    engine::Node* node = layer ? layer->getControl(name) : nullptr;
    if (!node) return;
    node->setVisible(on);
    // Only menu items have an enabled state, so a label or a plain sprite passed here is just
    // shown or hidden.
    if (auto* item = dynamic_cast<engine::MenuItem*>(node)) item->setEnabled(on);
}

void play(CCZqUILayer* layer, const char* name, bool loop) {
    if (CCZqSprite* sprite = layer ? layer->getControlAsCCZqSprite(name) : nullptr) {
        sprite->aniSetPlayLoop(loop);
        sprite->playAnimation();
    }
}

bool isShown(const CCZqUILayer* layer, const char* name) {
    engine::Node* node = layer ? layer->getControl(name) : nullptr;
    return node && node->isVisible();
}

// The pointer is read as a NUL-ended string, so a handler may pass only a command that really is a
// control name.
bool isCommand(const void* command, const char* name) {
    return command && name && std::strcmp(static_cast<const char*>(command), name) == 0;
}

CCZqSprite* addScene(CCZqLayer* layer, const char* file, const char* scene, bool loop) {
    if (!layer) return nullptr;
    CCZqSprite* sprite = CCZqSprite::spriteSceneWithFile(file, scene);
    if (!sprite) return nullptr;
    sprite->aniSetPlayLoop(loop);
    sprite->playAnimation();
    const engine::Size size = layer->getContentSize();
    // The position is in the layer's own coordinates: a 640 by 960 layer puts the sprite at (320,
    // 480).
    sprite->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    layer->addChild(sprite);
    return sprite;
}

}  // namespace uilayout
