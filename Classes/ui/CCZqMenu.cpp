/*
 * Builds menus and filters touches before the engine's menu handles them. The factories all end in
 * menuWithArray, which returns an autoreleased menu, or null when init fails. onTouchBegan decides
 * whether a touch is taken at all, and the later handlers go by the menu state, so they drop a
 * touch that was declined.
 */
#include "CCZqMenu.h"

#include <cstdarg>

#include "CCZqNodeUtil.h"
#include "engine/Event.h"
#include "engine/EventListener.h"
#include "engine/MenuItem.h"

CCZqMenu* CCZqMenu::create() { return menuWithArray({}); }

CCZqMenu* CCZqMenu::menuWithItem(engine::MenuItem* item) {
    return menuWithArray(item ? std::vector<engine::MenuItem*>{item} : std::vector<engine::MenuItem*>{});
}

CCZqMenu* CCZqMenu::menuWithItems(engine::MenuItem* item, ...) {
    std::vector<engine::MenuItem*> items;
    va_list args;
    va_start(args, item);
    // Stops at the first null: a null first item gives an empty menu, and the caller must close
    // the list with a null.
    for (engine::MenuItem* i = item; i; i = va_arg(args, engine::MenuItem*)) items.push_back(i);
    va_end(args);
    return menuWithArray(items);
}

CCZqMenu* CCZqMenu::menuWithArray(const std::vector<engine::MenuItem*>& items) {
    CCZqMenu* menu = new CCZqMenu();
    if (!menu->initWithArray(items)) {
        menu->release();
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool CCZqMenu::initWithArray(const std::vector<engine::MenuItem*>& items) {
    m_touchIgnore = false;
    m_swallowsTouches = true;
    return engine::Menu::initWithArray(items);
}

bool CCZqMenu::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (m_touchIgnore || !cczqGetIsVisibleFromAncestor(this)) return false;
    engine::MenuItem* item = getItemForTouch(touch);
    if (!item) return false;
    auto* listener = dynamic_cast<engine::EventListenerTouchOneByOne*>(getTouchListener());
    // Without a one-by-one listener there is no swallow mode to read, so only the enabled check
    // applies.
    if (!listener) return item->isEnabled() && engine::Menu::onTouchBegan(touch, event);
    const int mode = listener->getSwallowMode();
    if (!item->isEnabled()) {
        if (mode == 2)
            if (auto* touchEvent = dynamic_cast<engine::EventTouch*>(event)) touchEvent->setBlock(true);
        return false;
    }
    // Mode 1 skips the clipping test below.
    if (mode == 1) return engine::Menu::onTouchBegan(touch, event);
    if (!cczqTouchOfClippingArea(this, touch)) return false;
    return engine::Menu::onTouchBegan(touch, event);
}

void CCZqMenu::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (getState() != 1) return;
    engine::Menu::onTouchMoved(touch, event);
}

void CCZqMenu::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (getState() != 1) return;
    // The click may remove this menu's layer; nothing here runs after the last release.
    retain();
    engine::Menu::onTouchEnded(touch, event);
    release();
}

void CCZqMenu::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    if (getState() != 1) return;
    // A cancel gets the same protection as an end: the menu must outlive the engine call.
    retain();
    engine::Menu::onTouchCancelled(touch, event);
    release();
}
