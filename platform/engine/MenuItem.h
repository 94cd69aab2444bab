#pragma once
// Menu items: nodes that a Menu selects while a finger is on them and activates when it lifts.
// activate() fires the item's callback (a function, a member of a target, or a script handler)
// with the item as the sender.
#include <functional>

#include "engine/Node.h"

namespace engine {

class MenuItem : public Node {
public:
    using ClickFunction = std::function<void(Ref*)>;

    static MenuItem* create();
    static MenuItem* create(const ClickFunction& callback);
    static MenuItem* create(const Callback<Ref*>& callback);
    template <class T, class U>
    static MenuItem* create(T* target, void (U::*method)(Ref*)) {
        return create(Callback<Ref*>(target, method));
    }
    bool initWithCallback(const ClickFunction& callback);
    bool initWithTarget(const Callback<Ref*>& callback);
    ~MenuItem() override;

    // The item's area in its parent's space.
    Rect rect() const;
    virtual void activate();
    virtual void selected() { m_selected = true; }
    virtual void unselected() { m_selected = false; }
    virtual bool isSelected() const { return m_selected; }
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    virtual bool isEnabled() const { return m_enabled; }
    void setCallback(const ClickFunction& callback) { m_callback = callback; }
    void setTarget(const Callback<Ref*>& callback);
    template <class T, class U>
    void setTarget(T* target, void (U::*method)(Ref*)) {
        setTarget(Callback<Ref*>(target, method));
    }
    void registerScriptTapHandler(int handler) { m_scriptTapHandler = handler; }
    void unregisterScriptTapHandler() { m_scriptTapHandler = 0; }
    int getScriptTapHandler() const { return m_scriptTapHandler; }

protected:
    MenuItem();
    bool m_selected = false;
    bool m_enabled = true;
    ClickFunction m_callback;
    int m_scriptTapHandler = 0;
};

// An item shown by up to three image nodes, one of which is visible at a time: the selected
// image while pressed, the disabled one while disabled (the normal one when there is none).
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, const ClickFunction& callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, const ClickFunction& callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, const Callback<Ref*>& callback);
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const ClickFunction& callback);

    // The normal image sets the item's content size; images are children with tags 1, 2, 3.
    virtual void setNormalImage(Node* image);
    virtual void setSelectedImage(Node* image);
    virtual void setDisabledImage(Node* image);
    Node* getNormalImage() const { return m_normalImage; }
    Node* getSelectedImage() const { return m_selectedImage; }
    Node* getDisabledImage() const { return m_disabledImage; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    enum { kNormalTag = 0x1, kSelectedTag = 0x2, kDisableTag = 0x3 };

protected:
    MenuItemSprite() = default;
    virtual void updateImagesVisibility();
    void replaceImage(Node*& slot, Node* image, int tag);

    Node* m_normalImage = nullptr;  // children, owned through the child list
    Node* m_selectedImage = nullptr;
    Node* m_disabledImage = nullptr;
};

}  // namespace engine
