#pragma once
// The animated panel most timeline screens derive from: the extended controls and the layout
// mix-in over the animation layer, a play speed, a layer that removes itself when a play
// without loop ends (volatilize), one colour for all its sprites, and a reduced control set
// whose other controls are hidden and no longer looked up or moved by the timeline.
#include <set>
#include <string>

#include "CCZqAnimationUILayer.h"
#include "Interface_customBackground.h"

class CCZqFontEx;
class CCZqMenuItemSpriteEx;
class CCZqScrollLayerEx;
class CCZqTextFieldEx;
class cImgNumber;

class CCZqAnimationUILayerEx : public CCZqAnimationUILayer, public Interface_customBackground {
public:
    // Built playing.
    static CCZqAnimationUILayerEx* simpleUI(const char* file, const char* scene);
    // The same with the file name through the preload manager.
    static CCZqAnimationUILayerEx* createGameUI(const char* file, const char* scene);
    ~CCZqAnimationUILayerEx() override;

    virtual bool getRecursiveTouchEnabled() const { return m_recursiveTouchEnabled; }
    virtual void setRecursiveTouchEnabled(bool enabled) { m_recursiveTouchEnabled = enabled; }
    virtual bool getVolatilize() const { return m_volatilize; }
    virtual void setVolatilize(bool on) { m_volatilize = on; }
    void aniSetSpeed(float speed) { m_speed = speed; }
    float aniGetSpeed() const { return m_speed; }

    void update(float dt) override;
    void setVisible(bool visible) override;
    void onEnter() override;
    engine::Node* createDefaultControl(ControlProperty* property) override;
    CCZqMenuItemSpriteEx* createCCZqMenuItemSpriteEx(ControlProperty* property, XTrackData* track);

    // The main sprite's delay of that script entry of the layer's multi-scene; 0 without one.
    float getScriptDelay(const char* scriptName);
    // 0 unless all three names are given; byMap takes the file of the current map first.
    static float getScriptDelay(const char* file, const char* multiScene, const char* scriptName, bool byMap);
    void SetColor(const engine::Color3B& color);

    // Only the named controls stay shown and findable; the list ends at the first null:
    // setUseControl("<btn>ok", "<text>title", nullptr).
    template <class... Rest>
    void setUseControl(const char* first, Rest... rest) {
        const char* names[] = {first, rest...};
        std::set<std::string> used;
        for (const char* name : names) {
            if (!name) break;
            used.insert(name);
        }
        useControls(used);
    }
    void useControls(const std::set<std::string>& names);

    CCZqFontEx* getControlAsCCZqFontEx(const char* name) const;
    cImgNumber* getControlAsImgNumber(const char* name) const;
    CCZqTextFieldEx* getControlAsCCZqTextFieldEx(const char* name) const;
    CCZqScrollLayerEx* getControlAsCCZqScrollLayerEx(const char* name) const;
    CCZqMenuItemSpriteEx* getControlAsCCZqMenuItemSpriteEx(const char* name) const;

protected:
    CCZqAnimationUILayerEx() = default;

    bool m_recursiveTouchEnabled = false;
    float m_speed = 1.0f;
    bool m_volatilize = false;
    bool m_leaving = false;  // the removal is under way
};
