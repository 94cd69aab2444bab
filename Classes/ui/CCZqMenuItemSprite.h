#pragma once
// The kit's sprite button: an engine sprite menu item whose normal, selected and disabled
// pictures are sprite-animation nodes cut from one ".zqspr" file. Built from multi-scenes or
// scenes, the pictures come from the file's "<name>", "<name>_s" and "<name>_d" whatever other
// names were passed; the button takes its place and size from the normal picture's bounds (or
// its "<bound>" layer or script entry).
//
// Press, release and click: a press without a selected picture or action grows the button
// elastically (tagged kSelectedActionTag, so a new press stops a running release and back); a
// release shrinks it to the rest transform saved at the press; a click restores the rest
// transform at once, plays the touch sound and fires the click callback with the button as
// the sender. A disabled button ignores all three; disabling greys the whole subtree when
// there is no disabled picture. Targets are not retained.
#include <cstdarg>
#include <string>

#include "CCZqSprite.h"
#include "ZqString.h"
#include "engine/Action.h"
#include "engine/MenuItem.h"

class CCZqMenuItemSprite : public engine::MenuItemSprite {
public:
    using ClickCallback = engine::Callback<engine::Ref*>;

    // The tag of every press and release animation (3233828867 unsigned).
    static constexpr int kSelectedActionTag = static_cast<int>(0xC0C05003u);
    static constexpr int ZORDER_CHILD_PROPERTIES = 1;
    static const engine::Color3B kDefaultDisabledColor;  // (190, 190, 190)

    // ---- factories (autoreleased, null on failure) ----
    // Names of multi-scenes or scenes of the file; sheet numbers (negative: none); ready sprites.
    static CCZqMenuItemSprite* itemWithMultiSceneOfFile(const char* file, const char* normal, const char* selected,
                                                        const char* disabled, const ClickCallback& callback);
    static CCZqMenuItemSprite* itemWithSceneOfFile(const char* file, const char* normal, const char* selected,
                                                   const char* disabled, const ClickCallback& callback);
    static CCZqMenuItemSprite* itemWithSheetOfFile(const char* file, int normal, int selected, int disabled,
                                                   const ClickCallback& callback);
    static CCZqMenuItemSprite* itemWithSprite(CCZqSprite* normal, CCZqSprite* selected, CCZqSprite* disabled,
                                              const ClickCallback& callback);
    template <class T, class U>
    static CCZqMenuItemSprite* itemWithMultiSceneOfFile(const char* file, const char* normal, const char* selected,
                                                        const char* disabled, T* target, void (U::*fn)(engine::Ref*)) {
        return itemWithMultiSceneOfFile(file, normal, selected, disabled, ClickCallback(target, fn));
    }
    template <class T, class U>
    static CCZqMenuItemSprite* itemWithSceneOfFile(const char* file, const char* normal, const char* selected,
                                                   const char* disabled, T* target, void (U::*fn)(engine::Ref*)) {
        return itemWithSceneOfFile(file, normal, selected, disabled, ClickCallback(target, fn));
    }
    template <class T, class U>
    static CCZqMenuItemSprite* itemWithSheetOfFile(const char* file, int normal, int selected, int disabled,
                                                   T* target, void (U::*fn)(engine::Ref*)) {
        return itemWithSheetOfFile(file, normal, selected, disabled, ClickCallback(target, fn));
    }
    template <class T, class U>
    static CCZqMenuItemSprite* itemWithSprite(CCZqSprite* normal, CCZqSprite* selected, CCZqSprite* disabled,
                                              T* target, void (U::*fn)(engine::Ref*)) {
        return itemWithSprite(normal, selected, disabled, ClickCallback(target, fn));
    }

    virtual bool initWithMultiSceneOfFile(const char* file, const char* normal, const char* selected,
                                          const char* disabled, const ClickCallback& callback);
    virtual bool initWithSceneOfFile(const char* file, const char* normal, const char* selected,
                                     const char* disabled, const ClickCallback& callback);
    virtual bool initWithSheetOfFile(const char* file, int normal, int selected, int disabled,
                                     const ClickCallback& callback);
    virtual bool initWithSprite(CCZqSprite* normal, CCZqSprite* selected, CCZqSprite* disabled,
                                const ClickCallback& callback);
    ~CCZqMenuItemSprite() override;

    // ---- pictures ----
    // A picture per given name or number, selected and played; null or negative leaves one alone.
    void setMultiSceneOfFile(const char* file, const char* normal, const char* selected, const char* disabled);
    void setSceneOfFile(const char* file, const char* normal, const char* selected, const char* disabled);
    void setSheetOfFile(const char* file, int normal, int selected, int disabled);
    // The new picture takes the content size, native offset and tag of the picture it replaces
    // (the normal one for a first selected or disabled picture). Null is ignored.
    void setNormalSprite(CCZqSprite* sprite);
    void setSelectedSprite(CCZqSprite* sprite);
    void setDisabledSprite(CCZqSprite* sprite);
    CCZqSprite* getNormalSprite() const;
    CCZqSprite* getSelectedSprite() const;
    CCZqSprite* getDisabledSprite() const;
    void setNativeScale(const engine::Vec2& scale);
    // Lays the button out from its normal picture; false without one.
    bool autoInitByToolRelated();

    // ---- properties ----
    void setCommandID(int id) { m_commandID = id; }
    int getCommandID() const { return m_commandID; }
    void setTouchSound(const char* file) { m_touchSound = file; }
    const ZqString& getTouchSound() const { return m_touchSound; }
    // Replaces the default press animation; retained.
    void setSelectedAction(engine::Action* action);
    engine::Action* getSelectedAction() const { return m_selectedAction; }
    void setDisabledColor(const engine::Color3B& color) { m_disabledColor = color; }
    const engine::Color3B& getDisabledColor() const { return m_disabledColor; }
    float getRestScaleY() const { return m_restScaleY; }
    float getRestRotation() const { return m_restRotation; }

    // ---- press, release, click, enable ----
    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    virtual void setIsEnabled(bool enabled) { setEnabled(enabled); }

protected:
    CCZqMenuItemSprite() = default;

    // The common end of every initialisation.
    bool initWithPictures(CCZqSprite* normal, CCZqSprite* selected, CCZqSprite* disabled,
                          const ClickCallback& callback);
    bool initWithNamesOfFile(const char* file, const char* normal, const char* selected, const char* disabled,
                             const ClickCallback& callback, bool multiScene);
    // Fires the click callback (and a script handler) as the engine item does.
    void fireClick() { engine::MenuItem::activate(); }
    bool hasClickCallback() const { return m_callback || m_scriptTapHandler; }
    // Stops all actions and puts the rest transform back.
    void restoreRestTransform();
    void playTouchSound();

    // What the extended button changes of the base rules.
    virtual bool loopsSelectedPicture() const { return false; }
    virtual engine::ActionInterval* defaultPressAction();
    virtual bool changesColorWhenEnabling() const { return true; }

    int32_t m_commandID = 0;
    ZqString m_touchSound;
    engine::Action* m_selectedAction = nullptr;  // retained
    engine::Color3B m_disabledColor = engine::Color3B::WHITE;
    engine::Color3B m_colorBeforeDisabled = engine::Color3B::WHITE;
    float m_restScaleX = 1.0f;
    float m_restScaleY = 1.0f;
    float m_restRotation = 0.0f;
};

// Small formatting helpers of the buttons' assertion boxes.
namespace CCZqMenuItemSpriteUtil {
// Formats a printf argument list into out (left empty for an empty result). The list is
// copied for the measuring pass, so it is still whole for the writing pass.
void _stringToPrintV(std::string& out, const char* format, va_list args);
// When condition is false, shows the formatted message (if not empty) in the library's
// message box under title. Returns condition.
bool _AssertMsgBox(bool condition, const char* title, const char* format, ...) __attribute__((format(printf, 3, 4)));
}  // namespace CCZqMenuItemSpriteUtil
