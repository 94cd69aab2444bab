/*
 * Builds autoreleased menus that can refuse touches at their start.
 */
#include "RenderBridge/CCZqMenu.h"

#include "engine/MenuItem.h"

CCZqMenu* CCZqMenu::create() {
    CCZqMenu* menu = new CCZqMenu();
    if (!menu->initWithArray({})) {
        menu->release();
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

CCZqMenu* CCZqMenu::menuWithItem(engine::MenuItem* item) {
    CCZqMenu* menu = new CCZqMenu();
    std::vector<engine::MenuItem*> items;
    // A null item gives an empty menu, not a list holding null.
    if (item) items.push_back(item);
    if (!menu->initWithArray(items)) {
        menu->release();
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool CCZqMenu::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // Only the start is checked, so setting the flag does not end a touch already tracked.
    if (m_touchIgnore) return false;
    return engine::Menu::onTouchBegan(touch, event);
}
