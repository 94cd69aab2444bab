/*
 * Implements the clickable item and its variant made of image nodes. Both kinds of callback end up
 * in the single m_callback, which activate runs before any script handler. In the sprite variant,
 * each change of image, selection or enabled state ends in updateImagesVisibility, which derives
 * what is shown from the flags and the images present.
 */
#include "engine/MenuItem.h"

#include "engine/Log.h"
#include "engine/ScriptEngine.h"

namespace engine {

MenuItem::MenuItem() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

MenuItem::~MenuItem() = default;

MenuItem* MenuItem::create() { return create(ClickFunction()); }

MenuItem* MenuItem::create(const ClickFunction& callback) {
    auto* item = new MenuItem();
    item->initWithCallback(callback);
    item->autorelease();
    return item;
}

MenuItem* MenuItem::create(const Callback<Ref*>& callback) {
    auto* item = new MenuItem();
    item->initWithTarget(callback);
    item->autorelease();
    return item;
}

bool MenuItem::initWithCallback(const ClickFunction& callback) {
    m_callback = callback;
    m_enabled = true;
    m_selected = false;
    return true;
}

bool MenuItem::initWithTarget(const Callback<Ref*>& callback) {
    setTarget(callback);
    return true;
}

void MenuItem::setTarget(const Callback<Ref*>& callback) {
    // Not retained: the target is normally the layer that owns the menu.
    if (callback)
        m_callback = callback;
    else
        m_callback = nullptr;
}

Rect MenuItem::rect() const {
    // The anchor point lies on the position: a 100 by 40 item at (200, 100) with anchor (0.5, 0.5)
    // gives origin (150, 80). Scale and rotation play no part.
    return Rect(m_position.x - m_contentSize.width * m_anchorPoint.x,
                m_position.y - m_contentSize.height * m_anchorPoint.y, m_contentSize.width, m_contentSize.height);
}

void MenuItem::activate() {
    if (!m_enabled) return;
    // The callback may remove the item (a screen closing itself).
    retain();
    if (m_callback) m_callback(this);
    if (m_scriptTapHandler)
        if (auto* script = ScriptEngineManager::getInstance()->getScriptEngine())
            script->executeMenuItemEvent(m_scriptTapHandler, this);
    release();
}

// ----- MenuItemSprite -----

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled) {
    return create(normal, selected, disabled, ClickFunction());
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const ClickFunction& callback) {
    return create(normal, selected, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, const ClickFunction& callback) {
    auto* item = new MenuItemSprite();
    if (!item->initWithNormalSprite(normal, selected, disabled, callback)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       const Callback<Ref*>& callback) {
    // The empty function selects the ClickFunction overload; the target is attached afterwards.
    MenuItemSprite* item = create(normal, selected, disabled, ClickFunction());
    if (item) item->setTarget(callback);
    return item;
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const ClickFunction& callback) {
    initWithCallback(callback);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    if (m_normalImage) setContentSize(m_normalImage->getContentSize());
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

// Puts an image into one of the three slots. A null image just empties the slot, and passing the
// image already there does nothing.
void MenuItemSprite::replaceImage(Node*& slot, Node* image, int tag) {
    if (image == slot) return;
    if (image) {
        // addChild refuses a node that has a parent. Detaching without cleanup keeps the image's
        // actions and timers.
        if (image->getParent()) image->removeFromParentAndCleanup(false);
        addChild(image, 0, tag);
        // Lines the image's lower-left corner up with the item's origin, so the normal image
        // covers exactly the content size taken from it.
        image->setAnchorPoint(Vec2::ZERO);
    }
    if (slot) removeChild(slot, true);
    // Updated before the visibility pass, which would otherwise touch the image just removed.
    slot = image;
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(m_normalImage, image, kNormalTag);
    if (m_normalImage) setContentSize(m_normalImage->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(m_selectedImage, image, kSelectedTag); }

void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(m_disabledImage, image, kDisableTag); }

void MenuItemSprite::selected() {
    // The base call sets the flag that updateImagesVisibility reads, so it comes first.
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    // A pressed item without a selected image keeps showing the normal one. Disabled wins over
    // pressed, as showSelected needs m_enabled.
    bool showSelected = m_enabled && m_selected && m_selectedImage;
    bool showDisabled = !m_enabled && m_disabledImage;
    // The null checks also matter during init, when setting the first image runs this with the
    // other slots still empty.
    if (m_normalImage) m_normalImage->setVisible(!showSelected && !showDisabled);
    if (m_selectedImage) m_selectedImage->setVisible(showSelected);
    if (m_disabledImage) m_disabledImage->setVisible(showDisabled);
}

}  // namespace engine
