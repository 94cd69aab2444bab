#pragma once
// Moving a UI from its design screen to the device: the design size, the safe area and the
// logical screen area, the vertical anchors that shift a whole UI, and the horizontal anchors
// of the layout script that place single controls.
#include <string>

#include "ZqString.h"
#include "engine/Types.h"

namespace engine {
class Node;
}
class CCZqSprite;
class CCZqUILayer;
class XTrackData;
class Interface_customBackground;

class cLayout {
public:
    enum eVerticalAnchor { kAnchorNone = 0, kAnchorTop = 1, kAnchorMiddle = 2, kAnchorBottom = 3, kAnchorCenter = 4,
                           kAnchorZero = 5 };
    // The layout script's values 1-20 (13 is never produced); 21 is none and never stored.
    enum eHorizontalAnchor {
        kH_L = 1, kH_M = 2, kH_R = 3, kH_MinusL = 4, kH_MinusR = 5, kH_Stretch = 6, kH_RightOf = 7, kH_LeftOf = 8,
        kH_HalfL = 9, kH_HalfR = 10, kH_V = 11, kH_VR = 12, kH_ScreenStretch = 14, kH_ScreenLeftStretch = 15,
        kH_ScreenRightStretch = 16, kH_ScreenL = 17, kH_ScreenR = 18, kH_ScreenL2 = 19, kH_ScreenR2 = 20,
        kH_None = 21,
    };

    struct stScreenArea {
        float left = 0;
        float right = 0;
        engine::Rect area;
    };

    struct _groupedBttonEmptySpace {
        float left = 0;
        float right = 0;
        bool resize = false;
        _groupedBttonEmptySpace* previous = nullptr;  // not owned
        _groupedBttonEmptySpace* next = nullptr;      // not owned
        std::string name;
    };

    static engine::Size s_designSize;
    static stScreenArea virtualSize;        // the safe area
    static stScreenArea virtualScreenSize;  // the logical screen area
    static engine::Vec2 s_anchorPoints[5];
    static int ScreenOption;

    // Also keeps the areas current: they are recomputed now and whenever the director's view,
    // world or safe area changes.
    static void setDesignSize(float w, float h);
    static engine::Size getDesignSize() { return s_designSize; }
    static void updateSizeValues();
    static engine::Size getScreenSize();
    static engine::Vec2 getScreenCenter();

    static void setPositionToCenter(engine::Node* node);
    static void setPositionToCenterBySize(engine::Node* node, const engine::Size& size);
    static void setPositionToCenterByBoundingSize(CCZqSprite* sprite);
    static void setPositionToCenterByScriptSize(CCZqSprite* sprite, const char* name);

    static bool parserLayout(const ZqString& tag, XTrackData* track, eVerticalAnchor& anchor, engine::Rect& rect);
    static engine::Vec2 getAnchorPointByAnchor(eVerticalAnchor anchor);
    static engine::Vec2 calOffsetForDesignToDevice(eVerticalAnchor anchor);
    static void addPositionByAnchor(engine::Node* node, eVerticalAnchor anchor);
    static void setPositionByAnchor(CCZqUILayer* layer, eVerticalAnchor anchor);

    static float GetSafeAreaScaleX();
    static float GetScreenAreaScaleX();
    static float getDesginedHorizontalPosition(eHorizontalAnchor anchor, engine::Node* node, bool setX,
                                               Interface_customBackground* background);
    static void moveChildPositionByResize(engine::Node* node, float dx);

private:
    static float areaScaleX(const stScreenArea& area);
    static float stretch(engine::Node* node, float x, float a, float b, float scale);
    static float proportional(eHorizontalAnchor anchor, engine::Node* node, float x,
                              Interface_customBackground* background);
};
