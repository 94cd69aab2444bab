#include "PlayerTaps.h"

#include <cstdlib>
#include <string>
#include <typeinfo>

#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqClippingLayer.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqPopup.h"
#include "ui/CCZqUILayer.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "host/Host.h"

namespace apprun {

namespace {

bool shownOnScreen(const engine::Node* node) {
    for (const engine::Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// A popup still closing takes the screen's touches until it is gone.
bool popupClosing(const engine::Node* node) {
    if (!node) return false;
    if (auto* popup = dynamic_cast<const CCZqPopup*>(node); popup && popup->getIsClosingPopup()) return true;
    for (const engine::Node* child : node->getChildren())
        if (popupClosing(child)) return true;
    return false;
}

// A button must be enabled; any other control (an area the scene reads touches on) only shown.
engine::Node* search(engine::Node* node, const std::string& name, bool anyControl) {
    if (!node || !node->isVisible()) return nullptr;
    // The top-most layers first: a popup above the screen hides what is under it.
    const auto& children = node->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (engine::Node* found = search(*it, name, anyControl)) return found;
    if (auto* ui = dynamic_cast<CCZqUILayer*>(node)) {
        engine::Node* control = ui->getControl(name.c_str());
        auto* item = dynamic_cast<engine::MenuItem*>(control);
        if (item && item->isEnabled() && shownOnScreen(item)) return item;
        if (anyControl && control && !item && shownOnScreen(control)) return control;
    }
    return nullptr;
}

// "<name>@fx,fy": the control's name and the point of its box touched, as fractions of its width
// and height from its lower left corner; false for a plain name (touched at its centre).
bool splitPoint(const std::string& control, std::string& name, float& fx, float& fy) {
    const size_t at = control.rfind('@');
    if (at == std::string::npos) return false;
    const std::string point = control.substr(at + 1);
    const size_t comma = point.find(',');
    if (comma == std::string::npos) return false;
    char* end = nullptr;
    fx = std::strtof(point.c_str(), &end);
    if (end != point.c_str() + comma) return false;
    fy = std::strtof(point.c_str() + comma + 1, &end);
    if (*end != '\0' || fx < 0 || fx > 1 || fy < 0 || fy > 1) return false;
    name = control.substr(0, at);
    return true;
}

void dump(engine::Node* node, int depth) {
    if (!node) return;
    std::string line(static_cast<size_t>(depth) * 2, ' ');
    engine::log("%s%s tag %d vis %d pos (%.0f,%.0f) size (%.0f,%.0f)", line.c_str(), typeid(*node).name(), node->getTag(),
                node->isVisible(), node->getPosition().x, node->getPosition().y, node->getContentSize().width,
                node->getContentSize().height);
    if (auto* ui = dynamic_cast<CCZqUILayer*>(node))
        for (const char* n : {"<btn>econo", "<btn>Match1", "<btn>PlaySolo1", "<btn>4p", "<btn>start", "<btn>single",
                              "<btn>startSingle"})
            if (engine::Node* c = ui->getControl(n)) {
                auto* item = dynamic_cast<engine::MenuItem*>(c);
                engine::log("%s  control %s vis %d enabled %d shown %d", line.c_str(), n, c->isVisible(),
                            item ? item->isEnabled() : -1, shownOnScreen(c));
            }
    for (engine::Node* child : node->getChildren()) dump(child, depth + 1);
}

}  // namespace

void PlayerTaps::Dump() { dump(engine::Director::getInstance()->getRunningScene(), 0); }

engine::Node* PlayerTaps::FindButton(const std::string& name) {
    // "a|b": the first of the alternatives that is there (a choice the scene offers in one of
    // several places, such as the floors other than the one the elevator stands on).
    const size_t bar = name.find('|');
    if (bar != std::string::npos) {
        if (engine::Node* first = FindButton(name.substr(0, bar))) return first;
        return FindButton(name.substr(bar + 1));
    }
    // The match's roll button stands in the board's own menu, outside any layout.
    if (name == kRollButton) {
        CCZqMenuItemSprite* roll = g_pObjBoard ? g_pObjBoard->getDiceButton() : nullptr;
        return roll && roll->isEnabled() && shownOnScreen(roll) ? roll : nullptr;
    }
    std::string control;
    float fx = 0.5f, fy = 0.5f;
    if (splitPoint(name, control, fx, fy)) return search(engine::Director::getInstance()->getRunningScene(), control, true);
    return search(engine::Director::getInstance()->getRunningScene(), name, false);
}

bool PlayerTaps::Step(host::Host& hostLoop, int currentScene, int windowHeight) {
    if (Done()) return false;
    const Tap& tap = m_taps[m_next];
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (currentScene != tap.scene || !running || running->isTransition() || popupClosing(running)) {
        m_waited = 0;
        return false;
    }
    if (tap.control == kBackKey) {
        if (++m_waited < m_rest) return false;
        engine::log("boot: the player presses the back key");
        hostLoop.backKey();
        ++m_next;
        m_waited = 0;
        return true;
    }
    engine::Node* button = FindButton(tap.control);
    if (!button || !button->getParent()) {
        if (++m_missing == 600 && std::getenv("BOOT_DEBUG")) Dump();
        m_waited = 0;
        return false;
    }
    if (++m_waited < m_rest) return false;
    if (m_lookOnly) {
        ++m_next;
        m_waited = 0;
        return true;
    }
    // A clipped area (a list) is the rectangle it shows, in its parent's space.
    auto* clipped = dynamic_cast<CCZqClippingLayer*>(button);
    const engine::Rect box = clipped ? clipped->getClippingRect() : button->getBoundingBox();
    std::string control;
    float fx = 0.5f, fy = 0.5f;
    splitPoint(tap.control, control, fx, fy);
    const engine::Vec2 centre = button->getParent()->convertToWorldSpace(
        engine::Vec2(box.getMinX() + box.size.width * fx, box.getMinY() + box.size.height * fy));
    const float x = centre.x;
    const float y = static_cast<float>(windowHeight) - centre.y;
    engine::log("boot: the player presses %s at (%.0f, %.0f)", tap.control.c_str(), x, y);
    hostLoop.touchBegan(1, x, y);
    hostLoop.touchEnded(1, x, y);
    ++m_next;
    m_waited = 0;
    return true;
}

}  // namespace apprun
