#pragma once
// The toolkit's menu: an engine menu that can be told to decline every touch (a popup above it
// owns the screen). Started here with the part the node utilities need; the buttons' own touch
// rules grow on it.
#include "engine/Menu.h"

class CCZqMenu : public engine::Menu {
public:
    static CCZqMenu* node() { return create(); }
    static CCZqMenu* create();
    static CCZqMenu* menuWithItem(engine::MenuItem* item);

    void setTouchIgnore(bool ignore) { m_touchIgnore = ignore; }
    bool getTouchIgnore() const { return m_touchIgnore; }
    // 0 waiting, 1 tracking a touch.
    int getState() const { return static_cast<int>(getMenuState()); }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    CCZqMenu() = default;

    bool m_touchIgnore = false;
};
