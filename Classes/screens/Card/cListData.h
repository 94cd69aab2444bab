#pragma once
// The lazy filling of a scrolling item list, as the scroll control's delegate: a cell is drawn
// only when it first becomes visible, and only once.
#include "ui/CCZqScrollLayer.h"

class CCZqScrollLayerEx;
class cSlotItemLayer;
namespace engine {
class Node;
}

class cListData : public CCZqScrollLayerDelegate {
public:
    ~cListData() override = default;
    void scrollLayerScrolling(bool isTop, bool isBottom) override { CCZqScrollLayerDelegate::scrollLayerScrolling(isTop, isBottom); }
    void scrollTouchEnded(enScrollLayerSlidingEndType type) override { CCZqScrollLayerDelegate::scrollTouchEnded(type); }
    // Fills a cell that becomes visible and is not yet loaded: load complete first (so it is
    // filled once whatever follows), then the item layer, addItemInfo, afterItemInfo.
    void scrollOnChangeVisible(engine::Node* node, bool visible) override;
    virtual CCZqScrollLayerEx* getScrollLayer() { return nullptr; }
    virtual void addItemInfo(cSlotItemLayer* /*slot*/, engine::Node* /*itemLayer*/) {}
    // A new cell gets the "NEW" layout of the card file on top, its "<scene>new" looping.
    virtual void afterItemInfo(cSlotItemLayer* slot);
    // The cell's "<layer>item".
    virtual engine::Node* getItemLayer(cSlotItemLayer* slot);

protected:
    // The shared steps of scrollOnChangeVisible.
    void fillCell(engine::Node* node, bool visible);
};
