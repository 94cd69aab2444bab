/*
 * Turns one touch at a time into selecting and activating a child item. A touch that begins on an
 * enabled item moves the state from WAITING to TRACKING_TOUCH; moves, end and cancel do nothing
 * outside that state. Leaving the scene or removing the selected item also returns the menu to
 * WAITING. Children are kept to MenuItem types, and the two align methods lay them out around the
 * menu's origin.
 */
#include "engine/Menu.h"

#include <cstdarg>

#include "engine/Director.h"
#include "engine/EventListener.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"

namespace engine {

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::create(MenuItem* item, ...) {
    std::vector<MenuItem*> items;
    va_list args;
    va_start(args, item);
    for (MenuItem* i = item; i; i = va_arg(args, MenuItem*)) items.push_back(i);
    va_end(args);
    return createWithArray(items);
}

Menu* Menu::createWithItem(MenuItem* item) { return createWithArray(item ? std::vector<MenuItem*>{item} : std::vector<MenuItem*>{}); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (!menu->initWithArray(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    m_enabled = true;
    Size win = Director::getInstance()->getWinSize();
    // With the anchor ignored, the position places the menu's own origin, so the origin sits at
    // half the window size and an item at (0, 0) is centred there.
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(win);
    setPosition(win.width / 2, win.height / 2);
    int z = 0;
    // Later items get a higher z, so they draw in front and are also hit first by getItemForTouch.
    for (MenuItem* item : items) addChild(item, z++);
    m_selectedItem = nullptr;
    m_state = State::WAITING;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setTouchMode(TouchMode::ONE_BY_ONE);
    setTouchEnabled(true);
    return true;
}

void Menu::addChild(Node* child) { addChild(child, child ? child->getLocalZOrder() : 0, child ? child->getTag() : 0); }

void Menu::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->getTag() : 0); }

void Menu::addChild(Node* child, int zOrder, int tag) {
    if (child && !dynamic_cast<MenuItem*>(child)) {
        logError("Menu::addChild: only menu items can be added to a menu");
        return;
    }
    Layer::addChild(child, zOrder, tag);
}

void Menu::addChild(Node* child, int zOrder, const std::string& name) {
    if (child && !dynamic_cast<MenuItem*>(child)) {
        logError("Menu::addChild: only menu items can be added to a menu");
        return;
    }
    Layer::addChild(child, zOrder, name);
}

void Menu::removeChild(Node* child, bool cleanup) {
    if (child && child == m_selectedItem) {
        // Dropped before the child goes, as the pointer holds no reference; the rest of the
        // current touch is then ignored.
        m_selectedItem = nullptr;
        m_state = State::WAITING;
    }
    Layer::removeChild(child, cleanup);
}

MenuItem* Menu::getItemForTouch(Touch* touch) {
    if (!touch) return nullptr;
    const Vec2 location = touch->getLocation();
    const auto& children = getChildren();
    // Children are sorted back to front, so the reverse walk meets the front-most item first. A
    // disabled item is still returned and so hides the ones behind it.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible()) continue;
        Vec2 local = item->convertToNodeSpace(location);
        Rect r = item->rect();
        // The touch is already in the item's own space, where its area starts at zero; only the
        // size of rect() matters here.
        r.origin = Vec2::ZERO;
        if (r.containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    // A second finger is refused while the first is tracked.
    if (m_state != State::WAITING || !m_visible || !m_enabled) return false;
    for (Node* p = m_parent; p; p = p->getParent())
        if (!p->isVisible()) return false;
    MenuItem* item = getItemForTouch(touch);
    if (!item || !item->isEnabled()) return false;
    m_selectedItem = item;
    m_state = State::TRACKING_TOUCH;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    if (m_state != State::TRACKING_TOUCH) return;
    MenuItem* item = getItemForTouch(touch);
    // A disabled item counts as no item, so sliding onto it clears the selection; tracking goes
    // on, and sliding back selects again.
    if (item && !item->isEnabled()) item = nullptr;
    if (item == m_selectedItem) return;
    if (m_selectedItem) m_selectedItem->unselected();
    m_selectedItem = item;
    if (m_selectedItem) m_selectedItem->selected();
}

void Menu::onTouchEnded(Touch*, Event*) {
    if (m_state != State::TRACKING_TOUCH) return;
    // Kept alive through activation, which may tear the menu down.
    retain();
    MenuItem* item = m_selectedItem;
    // Reset before the callback runs, so that an onExit it causes finds no touch to undo.
    m_state = State::WAITING;
    if (item) {
        item->retain();
        item->unselected();
        item->activate();
        item->release();
    }
    release();
}

void Menu::onTouchCancelled(Touch*, Event*) {
    if (m_state != State::TRACKING_TOUCH) return;
    retain();
    if (m_selectedItem) m_selectedItem->unselected();
    m_state = State::WAITING;
    release();
}

void Menu::onExit() {
    if (m_state == State::TRACKING_TOUCH) {
        if (m_selectedItem) {
            m_selectedItem->unselected();
            m_selectedItem = nullptr;
        }
        m_state = State::WAITING;
    }
    Layer::onExit();
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    // Starts at minus one padding because n items have n - 1 gaps. Three items 40 high with
    // padding 5 give 130, so y starts at 65 and the centres land at 45, 0 and -45.
    float height = -padding;
    for (Node* child : getChildren()) height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2;
    for (Node* child : getChildren()) {
        float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    float width = -padding;
    for (Node* child : getChildren()) width += child->getContentSize().width * child->getScaleX() + padding;
    float x = -width / 2;
    for (Node* child : getChildren()) {
        float w = child->getContentSize().width * child->getScaleX();
        // Places the item's centre, which relies on the middle anchor that the MenuItem
        // constructor sets.
        child->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

}  // namespace engine
