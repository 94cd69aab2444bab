#pragma once
// The control factory shared by the extended bases: scrolling labels, picture numbers, text
// inputs, extended buttons and scroll lists made from their track tags, and the "<layout>" and
// "<custom>" tracks handed to the layout mix-in instead of becoming controls. Each base calls
// it from its createDefaultControl and falls back on its own base's factory where told to.
#include <string>

#include "engine/Types.h"

namespace engine {
class Node;
}
class CCZqMenuItemSpriteEx;
class CCZqUILayer;
class Interface_customBackground;
class XTrackData;
class cImgNumber;
struct ControlProperty;

class CCZqExControlFactory {
public:
    // Where the bases' factories differ.
    enum eBase { kBaseUILayer = 0, kBasePopup = 1, kBaseResizablePopup = 2, kBaseAnimationLayer = 3 };

    struct Made {
        engine::Node* node = nullptr;
        bool useBase = false;  // the caller's own base makes the control
    };

    // uiRect is the layer's UI rect, which a "<layout>" track replaces.
    static Made create(CCZqUILayer* layer, Interface_customBackground* background, engine::Rect& uiRect,
                       ControlProperty* property, eBase base);

    static CCZqMenuItemSpriteEx* createCCZqMenuItemSpriteEx(CCZqUILayer* layer, ControlProperty* property,
                                                            XTrackData* track);
    static CCZqMenuItemSpriteEx* inheritOpacity(CCZqMenuItemSpriteEx* button, engine::Node* parent);
    // The picture number of an "<imgNum>" track text; null when its file cannot be made.
    static cImgNumber* createImgNumber(ControlProperty* property, const char* text);
    // The looping animation of a popup's "<layer>" text ("fileName:fx,msName:loop"): true with
    // the file under "spr/" and the multi-scene when both parts are there.
    static bool parseLayerAnimation(const char* text, std::string* file, std::string* multiScene);
    // Names from patched track texts are joined to "spr/": only a bare name may be.
    static bool isBareSpriteName(const std::string& name);
};
