#pragma once
// The UI layer most panels and list rows derive from: the extended controls (scrolling labels,
// picture numbers, inputs, extended buttons and lists), the layout mix-in applied each time it
// enters the scene, placement by the "<layout>" track's vertical anchor, and commands routed to
// script functions. The command handler stage is on.
#include <string>

#include "CCZqUILayer.h"
#include "CLuaCommandEx.h"
#include "Interface_customBackground.h"

class CCZqFontEx;
class CCScrollText;
class CCZqMenuItemSpriteEx;
class CCZqScrollLayerEx;
class CCZqTextFieldEx;
class cImgNumber;

class CCZqUILayerEx : public CCZqUILayer, public CLuaCommandEx, public Interface_customBackground {
public:
    static CCZqUILayerEx* simpleUI(const char* file, const char* scene);
    // The file name goes through the preload manager first.
    static CCZqUILayerEx* simpleUIForIngame(const char* file, const char* scene);
    // The UI layer's build, then placement by the vertical anchor; the build's result.
    bool initWithMultiSceneOfFile(const char* file, const char* scene);
    ~CCZqUILayerEx() override;

    virtual bool getRecursiveTouchEnabled() const { return m_recursiveTouchEnabled; }
    virtual void setRecursiveTouchEnabled(bool enabled) { m_recursiveTouchEnabled = enabled; }
    using CLuaCommandEx::setLuaCommandTarget;
    void setLuaCommandTarget(const std::string& name) override;
    void OnLuaCommandTarget() override;
    void OnCommand(engine::Node* node, void* name) { CLuaCommandEx::OnCommand(node, name); }

    void onEnter() override;
    engine::Node* createDefaultControl(ControlProperty* property) override;
    void onCommandHandler(engine::Ref* sender, const char* name, XTrackData* handlerTrack, bool& handled) override;
    void onCommandScript(engine::Ref* sender, const char* name, XTrackData* track, bool& handled) override;
    CCZqMenuItemSpriteEx* createCCZqMenuItemSpriteEx(ControlProperty* property, XTrackData* track);

    CCZqFontEx* getControlAsCCZqFontEx(const char* name) const;
    cImgNumber* getControlAsImgNumber(const char* name) const;
    CCScrollText* getControlAsScrollText(const char* name) const;
    CCZqTextFieldEx* getControlAsCCZqTextFieldEx(const char* name) const;
    CCZqScrollLayerEx* getControlAsCCZqScrollLayerEx(const char* name) const;
    CCZqMenuItemSpriteEx* getControlAsCCZqMenuItemSpriteEx(const char* name) const;

    void setControlDataVisible(bool visible);
    // Stretches the panel vertically when the styled label's text is taller than the label.
    void resizeHeightbyFont(const char* name);

protected:
    CCZqUILayerEx();

    bool m_recursiveTouchEnabled = false;
};
