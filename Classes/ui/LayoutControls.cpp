#include "LayoutControls.h"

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
    if (auto* item = dynamic_cast<engine::MenuItem*>(node)) item->setEnabled(on);
}

void play(CCZqUILayer* layer, const char* name, bool loop) {
    if (CCZqSprite* sprite = layer ? layer->getControlAsCCZqSprite(name) : nullptr) {
        sprite->aniSetPlayLoop(loop);
        sprite->playAnimation();
    }
}

}  // namespace uilayout
