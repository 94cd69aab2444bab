#pragma once
// The toolkit's menu: an engine menu that tracks one touch for its buttons, with the kit's
// touch rules. A touch is declined while touch ignore is set (a popup above owns the screen)
// or when the menu or an ancestor is invisible. Under a one-by-one listener the swallow mode
// decides the rest: a disabled button declines, and in shared mode (2) also raises the event's
// block flag so later shared listeners (a list beneath) do not take the touch; in modes 0 and
// 2 the touch must also lie inside the clipping layers above the menu. Moves, ends and
// cancels reach the engine menu only while it tracks a touch.
//
// A button's click may tear its own layer down (a popup's "ok"): the menu and the button stay
// alive until touch-ended returns.
#include <vector>

#include "engine/Menu.h"

class CCZqMenu : public engine::Menu {
public:
    static CCZqMenu* node() { return create(); }
    static CCZqMenu* create();
    static CCZqMenu* menuWithItem(engine::MenuItem* item);
    // A null-terminated list; the items get z-orders 0, 1, 2, … in order.
    static CCZqMenu* menuWithItems(engine::MenuItem* item, ...);
    static CCZqMenu* menuWithArray(const std::vector<engine::MenuItem*>& items);
    bool initWithArray(const std::vector<engine::MenuItem*>& items) override;

    void setTouchIgnore(bool ignore) { m_touchIgnore = ignore; }
    // 0 waiting, 1 tracking a touch.
    int getState() const { return static_cast<int>(getMenuState()); }
    // Only stores the flag: it takes effect when the touch listener is next made.
    void setSwallowsTouches(bool swallow) override { m_swallowsTouches = swallow; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

protected:
    CCZqMenu() = default;

    bool m_touchIgnore = false;
};
