/*
 * Carries positions and sizes made for a fixed design screen over to the actual window.
 * setDesignSize stores the design size and has updateSizeValues read two shared areas, safe and
 * logical, from the director. The horizontal rules mostly work from those areas, the vertical ones
 * from the difference between window and design size. getDesginedHorizontalPosition picks one rule
 * per control and leaves size changes to stretch or proportional. They start from the node's
 * present position and size, so applying a rule twice shifts or scales twice.
 */
#include "cLayout.h"

#include <strings.h>

#include <vector>

#include "CCZqMenuItemSpriteEx.h"
#include "CCZqNodeUtil.h"
#include "CCZqScrollLayerEx.h"
#include "CCZqSprite.h"
#include "CCZqUILayer.h"
#include "Interface_customBackground.h"
#include "cImgNumber.h"
#include "engine/Director.h"

namespace {
// The world display mode under which the areas are not used for scaling.
constexpr int kModeWithoutAreaScale = 4;
}  // namespace

engine::Size cLayout::s_designSize{0, 0};
cLayout::stScreenArea cLayout::virtualSize;
cLayout::stScreenArea cLayout::virtualScreenSize;
// Indexed by eVerticalAnchor from kAnchorNone to kAnchorCenter, so the order must follow the enum.
// Each entry is the share of the spare window size added to x and y.
engine::Vec2 cLayout::s_anchorPoints[5] = {
    engine::Vec2(0, 0), engine::Vec2(0, 1.0f), engine::Vec2(0, 0.5f), engine::Vec2(0, 0), engine::Vec2(0.5f, 0.5f),
};
int cLayout::ScreenOption = 2;

void cLayout::setDesignSize(float w, float h) {
    s_designSize = engine::Size(w, h);
    // Left alone, the areas stay zero and every "<>" control would be scaled to nothing.
    engine::Director::getInstance()->setViewSizeObserver([] { cLayout::updateSizeValues(); });
    updateSizeValues();
}

void cLayout::updateSizeValues() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Rect safe = director->getSafeAreaRect(1);
    // left and right are offsets to add to a position, so an inset from the right is negative: a
    // safe area starting at x 40 gives 40 and -40. The right offset mirrors the left and is not
    // read from the rect's far edge.
    virtualSize.left = safe.origin.x;
    virtualSize.right = -safe.origin.x;
    virtualSize.area = engine::Rect(0, 0, safe.size.width, safe.size.height);
    const engine::Size win = director->getWinSize();
    const engine::Rect logical = director->getLogicalRect(1);
    virtualScreenSize.left = logical.origin.x;
    // How far the logical area reaches past the window's right edge: origin -100, width 1480 and a
    // window of 1280 give 100.
    virtualScreenSize.right = logical.origin.x + logical.size.width - win.width;
    virtualScreenSize.area = logical;
}

engine::Size cLayout::getScreenSize() { return engine::Director::getInstance()->getLogicalWindowSize(); }

engine::Vec2 cLayout::getScreenCenter() {
    const engine::Size size = getScreenSize();
    return engine::Vec2(size.width * 0.5f, size.height * 0.5f);
}

// ---- centring ----

void cLayout::setPositionToCenter(engine::Node* node) {
    if (!node) return;
    node->setPosition(getScreenCenter());
}

void cLayout::setPositionToCenterBySize(engine::Node* node, const engine::Size& size) {
    if (!node) return;
    const engine::Size window = getScreenSize();
    // The width is capped at the design width, so on a wider window the node is centred within the
    // design part: window 1600, design 1280 and size 400 give x 440, not 600.
    const float w = std::min(window.width, s_designSize.width);
    node->setPosition((w - size.width) * 0.5f, (window.height - size.height) * 0.5f);
}

void cLayout::setPositionToCenterByBoundingSize(CCZqSprite* sprite) {
    if (!sprite) return;
    engine::Rect rect;
    if (!sprite->aniGetBoundingRect(&rect, true)) rect = engine::Rect::ZERO;
    setPositionToCenterBySize(sprite, rect.size);
}

void cLayout::setPositionToCenterByScriptSize(CCZqSprite* sprite, const char* name) {
    if (!sprite) return;
    setPositionToCenterBySize(sprite, sprite->getScriptRect(sprite->aniGetDrawingNo(), name).size);
}

// ---- vertical anchors ----

bool cLayout::parserLayout(const ZqString& tag, XTrackData* track, eVerticalAnchor& anchor, engine::Rect& rect) {
    // The result says whether the tag was taken, not whether anything was read: a layout tag
    // without script data returns true and leaves anchor and rect as the caller set them.
    if (tag.CompareNoCase("<layout>") != 0 || !track) return false;
    const XTrackScriptData* script = track->GetDataAsScript();
    if (!script) return true;
    switch (script->szText[0]) {
    case 'b': anchor = kAnchorBottom; break;
    case 'c':
    case 'm': anchor = kAnchorMiddle; break;
    case 't': anchor = kAnchorTop; break;
    default: break;
    }
    rect = cczqConvertRECTtoCCRect(script->rect);
    return true;
}

engine::Vec2 cLayout::getAnchorPointByAnchor(eVerticalAnchor anchor) {
    if (anchor == kAnchorZero || anchor < 0 || anchor > kAnchorCenter) return engine::Vec2(0, 0);
    return s_anchorPoints[anchor];
}

engine::Vec2 cLayout::calOffsetForDesignToDevice(eVerticalAnchor anchor) {
    const engine::Vec2 point = getAnchorPointByAnchor(anchor);
    const engine::Size window = getScreenSize();
    // A window of 1280 x 800 on a design of 1280 x 720 adds 80 to y for top, 40 for middle and 0
    // for bottom. With a window smaller than the design the offset turns negative.
    return engine::Vec2((window.width - s_designSize.width) * point.x, (window.height - s_designSize.height) * point.y);
}

void cLayout::addPositionByAnchor(engine::Node* node, eVerticalAnchor anchor) {
    if (!node) return;
    node->setPosition(node->getPosition() + calOffsetForDesignToDevice(anchor));
}

void cLayout::setPositionByAnchor(CCZqUILayer* layer, eVerticalAnchor anchor) {
    if (!layer) return;
    layer->adjustUINodeToPivot(true);
    addPositionByAnchor(layer->getUINode(), anchor);
}

// ---- horizontal anchors ----

float cLayout::areaScaleX(const stScreenArea& area) {
    engine::Director* director = engine::Director::getInstance();
    if (!director->getOpenGLView() || director->getWorldDisplayMode() == kModeWithoutAreaScale) return 1.0f;
    // An area not measured yet (or no design size) scales nothing rather than to nothing.
    if (area.area.size.width == 0 || s_designSize.width == 0) return 1.0f;
    return area.area.size.width / s_designSize.width;
}

float cLayout::GetSafeAreaScaleX() { return areaScaleX(virtualSize); }
float cLayout::GetScreenAreaScaleX() { return areaScaleX(virtualScreenSize); }

// Shifts a node's left edge by a and its right edge by b, and returns the new x. With a 40 and b
// -40, a plain node 1000 wide at x 0 becomes 920 wide at x 40. A sprite keeps its x and is scaled
// instead; a scroll layer takes a in its rect and returns 0.
float cLayout::stretch(engine::Node* node, float x, float a, float b, float scale) {
    if (auto* scroll = dynamic_cast<CCZqScrollLayerEx*>(node)) {
        const engine::Size cs = scroll->getContentSize();
        scroll->resizeScroll(engine::Rect(a, 0, cs.width + b - a, cs.height));
        return 0;
    }
    if (auto* sprite = dynamic_cast<CCZqSprite*>(node)) {
        engine::Vec2 native = sprite->getNativeScale();
        native.x *= scale;
        sprite->setNativeScale(native);
        return x;
    }
    engine::Size cs = node->getContentSize();
    cs.width += b - a;
    node->setContentSize(cs);
    return x + a;
}

float cLayout::proportional(eHorizontalAnchor anchor, engine::Node* node, float x,
                            Interface_customBackground* background) {
    const float d = s_designSize.width;
    const float l = virtualSize.left, r = virtualSize.right;
    if (d == 0) return x;  // no design width: nothing to be proportional to
    // f is the usable width over the design width, and x is mapped into the usable span. With
    // design 1000, left 40 and right -40, f is 0.92; x 0 goes to 40, 500 stays and 1000 goes to
    // 960.
    const float f = (d - l + r) / d;
    const float result = l + (d - l + r) * x / d;
    auto* button = dynamic_cast<CCZqMenuItemSpriteEx*>(node);
    CCZqUILayer* layer = background ? dynamic_cast<CCZqUILayer*>(background) : nullptr;
    ControlProperty* property = layer && button ? layer->getControlProperty(button) : nullptr;
    if (anchor == kH_VR) {
        if (button) {
            // Both are read before scaling: y is put back afterwards, and the old width gives the
            // growth that the button's other children must follow.
            const float y = button->getPositionY();
            const float oldWidth = button->getContentSize().width;
            if (CCZqSprite* normal = button->getNormalSprite()) {
                const engine::Vec2 native = normal->getNativeScale();
                button->setNativeScale(engine::Vec2(native.x * f, native.y));
                button->setPositionY(y);
            }
            moveChildPositionByResize(button, button->getContentSize().width - oldWidth);
            if (property) {
                auto* record = new _groupedBttonEmptySpace();
                record->resize = true;
                record->name = property->controlName;
                background->getButtonGroup().insert(record);
            }
        } else if (auto* sprite = dynamic_cast<CCZqSprite*>(node)) {
            engine::Vec2 native = sprite->getNativeScale();
            native.x *= f;
            sprite->setNativeScale(native);
        } else {
            node->setScaleX(node->getScaleX() * f);
        }
    } else if (button && property) {
        const float width = button->getContentSize().width;
        auto* record = new _groupedBttonEmptySpace();
        // kH_V moves the button without scaling it, so half of the width change it did not get is
        // noted for each side: width 200 at f 0.92 gives -8.
        record->left = record->right = (width * f - width) * 0.5f;
        record->name = property->controlName;
        background->getButtonGroup().insert(record);
    }
    return result;
}

float cLayout::getDesginedHorizontalPosition(eHorizontalAnchor anchor, engine::Node* node, bool setX,
                                             Interface_customBackground* background) {
    if (!node) return 0;
    const float x = node->getPositionX();
    const float l = virtualSize.left, r = virtualSize.right;
    const float sl = virtualScreenSize.left, sr = virtualScreenSize.right;
    float result = 0;
    switch (anchor) {
    case kH_L: result = x + l; break;
    case kH_M: result = x + calOffsetForDesignToDevice(kAnchorCenter).x; break;
    case kH_R: result = x + r; break;
    case kH_MinusL: result = x - l; break;
    case kH_MinusR: result = x - r; break;
    case kH_Stretch: result = stretch(node, x, l, r, GetSafeAreaScaleX()); break;
    case kH_HalfL: result = x + l * 0.5f; break;
    case kH_HalfR: result = x + r * 0.5f; break;
    case kH_V:
    case kH_VR: result = proportional(anchor, node, x, background); break;
    case kH_ScreenStretch: result = stretch(node, x, sl, sr, GetScreenAreaScaleX()); break;
    case kH_ScreenLeftStretch: result = stretch(node, x, sl, r, GetSafeAreaScaleX()); break;
    case kH_ScreenRightStretch: result = stretch(node, x, l, sr, GetSafeAreaScaleX()); break;
    case kH_ScreenL: result = x + sl; break;
    case kH_ScreenR: result = x + sr; break;
    case kH_ScreenL2: result = x + 2 * sl; break;
    case kH_ScreenR2: result = x + 2 * sr; break;
    default: result = 0; break;
    }
    // Has to run before setPositionX, since the shift is taken from the node's old x. It also
    // happens when setX is false, as do the size changes made by stretch and proportional.
    if (auto* number = dynamic_cast<cImgNumber*>(node)) number->AddOriginPositionX(result - node->getPositionX());
    if (setX) node->setPositionX(result);
    return result;
}

void cLayout::moveChildPositionByResize(engine::Node* node, float dx) {
    if (!node) return;
    auto* button = dynamic_cast<CCZqMenuItemSpriteEx*>(node);
    // A retained copy of the child list keeps the loop valid even if the list changes while
    // children move. A button's state images stay put; the others move by half the change, so 20
    // more width shifts them by 10.
    std::vector<engine::Node*> children(node->getChildren().begin(), node->getChildren().end());
    for (engine::Node* child : children) child->retain();
    for (engine::Node* child : children) {
        if (!button || (child != button->getNormalImage() && child != button->getDisabledImage() &&
                        child != button->getSelectedImage()))
            child->setPositionX(child->getPositionX() + dx * 0.5f);
    }
    for (engine::Node* child : children) child->release();
}
