#pragma once
// A layer holding menu items. It tracks one touch at a time with a one-by-one listener
// (swallowing by default): touch-began selects the item under the finger, moving changes the
// selection, lifting activates the selected item, a cancel only unselects.
#include <vector>

#include "engine/Layer.h"

namespace engine {

class MenuItem;

class Menu : public Layer {
public:
    enum class State { WAITING = 0, TRACKING_TOUCH = 1 };

    // Null-terminated list.
    static Menu* create(MenuItem* item, ...);
    static Menu* create();
    static Menu* createWithItem(MenuItem* item);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    virtual bool initWithArray(const std::vector<MenuItem*>& items);
    bool init() override { return initWithArray({}); }

    void addChild(Node* child) override;
    void addChild(Node* child, int zOrder) override;
    void addChild(Node* child, int zOrder, int tag) override;
    void addChild(Node* child, int zOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    State getMenuState() const { return m_state; }
    MenuItem* getSelectedItem() const { return m_selectedItem; }

    // The visible item under the touch (enabled or not), front-most first; null when none.
    virtual MenuItem* getItemForTouch(Touch* touch);

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void onExit() override;

    void alignItemsVertically() { alignItemsVerticallyWithPadding(5); }
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(5); }
    void alignItemsHorizontallyWithPadding(float padding);

protected:
    Menu() = default;
    bool m_enabled = true;
    State m_state = State::WAITING;
    MenuItem* m_selectedItem = nullptr;  // a child; not retained separately
};

}  // namespace engine
