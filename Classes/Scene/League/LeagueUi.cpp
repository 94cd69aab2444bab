/*
 * Shared helpers with which the league screens fill layouts by control name: texts, visibility,
 * looping sprites and nested layouts. The helpers that take a layout accept null and skip a
 * control that is not found, so callers need no check of their own. fillLoseMarks builds on
 * putLayout and addScene, and seasonLeftText on text.
 */
#include "Scene/League/LeagueUi.h"

#include <cstdio>
#include <cstring>

#include "RenderBridge/CCZqFont.h"
#include "RenderBridge/CCZqNode.h"
#include "RenderBridge/CCZqSprite.h"
#include "RenderBridge/CCZqUILayer.h"
#include "Util/StringUtil.h"
#include "Util/cStringTable.h"

namespace leagueui {

// The command name arrives as an untyped pointer to a C string; null matches no command.
bool isCommand(void* name, const char* want) { return name && std::strcmp(static_cast<const char*>(name), want) == 0; }

// The pairs are applied one after another to the text changed so far, so an inserted value that
// contains a later pair's placeholder is changed too.
std::string text(const char* key, const std::vector<std::pair<const char*, std::string>>& values) {
    std::string out = cStringTable::sharedClass()->getText(key).c_str();
    for (const auto& value : values) STRINGUTIL::replace(out, value.first, value.second.c_str());
    return out;
}

void setLabel(CCZqUILayer* layout, const char* name, const std::string& value) {
    if (CCZqFont* font = layout ? layout->getControlAsCCZqFont(name) : nullptr) font->setText(value.c_str());
}

void setShown(CCZqUILayer* layout, const char* name, bool shown) {
    if (engine::Node* node = layout ? layout->getControl(name) : nullptr) node->setVisible(shown);
}

// Reads the control's own visible flag; a missing layout or control counts as hidden.
bool isShown(CCZqUILayer* layout, const char* name) {
    engine::Node* node = layout ? layout->getControl(name) : nullptr;
    return node && node->isVisible();
}

CCZqSprite* addScene(CCZqLayer* layer, const char* file, const char* scene, bool loop) {
    if (!layer) return nullptr;
    CCZqSprite* sprite = CCZqSprite::spriteSceneWithFile(file, scene);
    if (!sprite) return nullptr;
    sprite->aniSetPlayLoop(loop);
    sprite->playAnimation();
    const engine::Size size = layer->getContentSize();
    // Half the layer's size is its centre: a 200 x 100 layer puts the sprite at (100, 50).
    sprite->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    layer->addChild(sprite);
    return sprite;
}

void playControl(CCZqUILayer* layout, const char* name, bool loop) {
    if (CCZqSprite* sprite = layout ? layout->getControlAsCCZqSprite(name) : nullptr) {
        sprite->aniSetPlayLoop(loop);
        sprite->playAnimation();
    }
}

CCZqUILayer* putLayout(CCZqUILayer* layout, const char* layerName, const char* file, const char* scene) {
    CCZqLayer* holder = layout ? layout->getControlAsCCZqLayer(layerName) : nullptr;
    if (!holder) return nullptr;
    // The holder is emptied before the new layout loads, so a failed load leaves it empty and
    // returns null.
    holder->removeAllChildren();
    CCZqUILayer* inner = CCZqUILayer::simpleUI(file, scene);
    if (inner) holder->addChild(inner);
    return inner;
}

// The scene name carries the number of marks: prefix "lose2_" and maxLoses 3 load "lose2_count3".
// With losses 1, mark 1 then gets "lose2_idle" and marks 2 and 3 get "lose2_empty".
CCZqUILayer* fillLoseMarks(CCZqUILayer* layout, const char* prefix, int maxLoses, int losses, const char* file) {
    char scene[48];
    std::snprintf(scene, sizeof scene, "%scount%d", prefix, maxLoses);
    CCZqUILayer* marks = putLayout(layout, "<layer>lose_count", file, scene);
    if (!marks) return nullptr;
    const std::string idle = std::string(prefix) + "idle";
    const std::string empty = std::string(prefix) + "empty";
    for (int i = 1; i <= maxLoses; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "<layer>lose%d", i);
        CCZqLayer* mark = marks->getControlAsCCZqLayer(name);
        if (!mark) continue;
        mark->removeAllChildren();
        addScene(mark, file, (i <= losses ? idle : empty).c_str(), false);
    }
    return marks;
}

// Divisions round down and smaller units are dropped: 90000 s shows 1 day, 3725 s shows 1 hour 2
// minutes, 125 s shows 2 minutes 5 seconds.
std::string seasonLeftText(int seconds) {
    if (seconds < 0) return text("v65_gs0036");
    if (seconds >= 86400) return text("v65_gs0027_2", {{"##SeasonEndDay##", std::to_string(seconds / 86400)}});
    if (seconds >= 3600)
        return text("v65_gs0027_1", {{"##SeasonEndHour##", std::to_string(seconds / 3600)},
                                     {"##SeasonEndMin##", std::to_string(seconds % 3600 / 60)}});
    return text("v65_gs0027", {{"##SeasonEndMin##", std::to_string(seconds / 60)}, {"##SeasonEndSec##", std::to_string(seconds % 60)}});
}

// Recurses through the whole subtree and overwrites each descendant's own colour; the node must
// not be null.
void tintAll(engine::Node* node, const engine::Color3B& color) {
    node->setColor(color);
    for (engine::Node* child : node->getChildren()) tintAll(child, color);
}

void loopBackground(CCZqUILayer* layout, const char* name, bool on) {
    CCZqSprite* bg = layout ? layout->getControlAsCCZqSprite(name) : nullptr;
    if (!bg) return;
    // Stopping and hiding come first for both cases, so switching on a background that already
    // plays restarts it.
    bg->stopAnimation();
    bg->setVisible(false);
    if (!on) return;
    bg->aniSetPlayLoop(true);
    bg->playAnimation();
    bg->setVisible(true);
}
}  // namespace leagueui
